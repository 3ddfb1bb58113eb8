/*
 * Builds the shared frame of the printing windows and its keyboard handling. The constructor lays
 * out toolbar, panel, buttons and status bar but leaves the criteria grid empty for the derived
 * window. The first show event runs 首次啟動 once, and both print buttons end in the derived window's
 * 列印, told apart by its flag. An event filter handles Esc and Enter before the focused control
 * sees them.
 */
#include "invoices/criteriawindow.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/general.h"
#include "platform/base/clock.h"
#include "platform/ui/dialogs.h"

namespace qn::invoices {

報表條件視窗::報表條件視窗(const QString& 名稱, const QString& 標題, const QString& 關閉標題, QWidget* parent)
    : QWidget(parent) {
  setObjectName(名稱);
  setWindowTitle(標題);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  QAction* exit = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("   離開   "));
  exit->setObjectName(QStringLiteral("exit"));
  exit->setToolTip(QStringLiteral("離開(ESC)"));
  connect(exit, &QAction::triggered, this, [this] { close(); });
  layout->addWidget(Toolbar1);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(12, 12, 12, 12);
  條件設定 = new QGroupBox(QStringLiteral("條件設定"), this);
  條件設定->setObjectName(QStringLiteral("Frame1"));
  條件格 = new QGridLayout(條件設定);
  body->addWidget(條件設定);
  auto* buttons = new QHBoxLayout;
  ssc列印 = new QPushButton(QStringLiteral("列印"), this);
  ssc列印->setObjectName(QStringLiteral("ssc列印"));
  ssc預覽列印 = new QPushButton(QStringLiteral("預覽列印"), this);
  ssc預覽列印->setObjectName(QStringLiteral("ssc預覽列印"));
  ssc回前畫面_列印 = new QPushButton(關閉標題, this);
  ssc回前畫面_列印->setObjectName(QStringLiteral("ssc回前畫面_列印"));
  buttons->addStretch(1);
  for (QPushButton* b : {ssc列印, ssc預覽列印, ssc回前畫面_列印}) buttons->addWidget(b);
  body->addLayout(buttons);
  body->addStretch(1);
  layout->addLayout(body, 1);
  connect(ssc列印, &QPushButton::clicked, this, [this] { 列印(false); });
  connect(ssc預覽列印, &QPushButton::clicked, this, [this] { 列印(true); });
  connect(ssc回前畫面_列印, &QPushButton::clicked, this, [this] { close(); });

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  auto* date = new QLabel(qn::clock::today().toString(QStringLiteral("yyyy/MM/dd")), StatusBar1);
  date->setObjectName(QStringLiteral("Panel1"));
  StatusBar1->addPermanentWidget(date);
  layout->addWidget(StatusBar1);
  // Installed on the application because a key press goes to the focused child, not to this
  // window. The filter therefore sees other windows' keys too and must pass them on.
  qApp->installEventFilter(this);
}

// A window hidden and shown again gets another show event, so 首次_ limits centring and 首次啟動 to the
// first. It is cleared before the hook runs, so a show event arriving meanwhile cannot start it
// twice.
void 報表條件視窗::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!首次_) return;
  首次_ = false;
  表單置中(this);
  setEnabled(false);
  {
    qn::ui::Hourglass wait;
    首次啟動();
  }
  setEnabled(true);
}

bool 報表條件視窗::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(o);
  // A dialog opened from here is a window of its own, so it keeps its own Esc and Enter.
  if (w->window() != this) return false;
  const int key = static_cast<QKeyEvent*>(e)->key();
  if (key == Qt::Key_Escape) {
    close();
    return true;
  }
  // The boxes move on by themselves; every other control as Tab does.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !是文字方塊(w) && !是下拉方塊(w)) {
    // Outside a QDialog a QPushButton does not answer Enter by default, so it is clicked here.
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      b->click();
      return true;
    }
    focusNextChild();
    return true;
  }
  return false;
}

}  // namespace qn::invoices
