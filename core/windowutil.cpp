#include "core/windowutil.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cmath>

#include "platform/base/units.h"

namespace qn::core {
int twips(double t) { return int(std::lround(units::twipsToPixels(t, 96))); }

QStatusBar* 建立狀態列(QWidget* window) {
  auto* bar = new QStatusBar(window);
  bar->setObjectName(QStringLiteral("StatusBar1"));
  bar->setSizeGripEnabled(false);
  bar->setContentsMargins(twips(60), 0, twips(60), twips(15));
  return bar;
}

QVBoxLayout* 建立選項欄(QLabel* 標題) {
  auto* column = new QVBoxLayout;
  column->addWidget(標題);
  column->addSpacing(twips(90));
  return column;
}

void 設定清單列距(QComboBox* list) {
  if (auto* rows = qobject_cast<QListView*>(list->view())) rows->setSpacing(1);
}
}
