#include "core/windowutil.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QStatusBar>
#include <QStyledItemDelegate>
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

namespace {
// The rows of a drop-down list drawn as rows, each with room above and
// below its text: the frame the style draws around the highlighted row runs
// clear of the characters.
class RoomyRows : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 2 * kRoom);
  }

 private:
  static constexpr int kRoom = 3;  // pixels above and below the text
};
}  // namespace

void 設定清單列距(QComboBox* list) {
  if (auto* rows = qobject_cast<QListView*>(list->view())) rows->setSpacing(1);
  // A list drawn as menu entries keeps the menu's own room.
  QAbstractItemDelegate* drawn = list->itemDelegate();
  if (qobject_cast<QStyledItemDelegate*>(drawn) && !dynamic_cast<RoomyRows*>(drawn))
    list->setItemDelegate(new RoomyRows(list));
}
}
