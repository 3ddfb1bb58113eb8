#include "orders/copydialog.h"

#include <QGridLayout>
#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/general.h"
#include "core/globals.h"

namespace qn::orders {

frm複製訂單::frm複製訂單(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm複製訂單"));
  setWindowTitle(QStringLiteral("複製訂單"));
  auto* outer = new QVBoxLayout(this);
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(Frame1);
  txt訂單單號 = new QLineEdit(Frame1);
  txt訂單單號->setObjectName(QStringLiteral("txt訂單單號"));
  設定欄位行為(txt訂單單號, 代號規則(9));
  txt訂單日期 = new QLineEdit(Frame1);
  txt訂單日期->setObjectName(QStringLiteral("txt訂單日期"));
  設定欄位行為(txt訂單日期, 日期規則());
  grid->addWidget(new QLabel(QStringLiteral("新訂單單號:"), Frame1), 0, 0);
  grid->addWidget(txt訂單單號, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("訂單日期:"), Frame1), 1, 0);
  grid->addWidget(txt訂單日期, 1, 1);
  outer->addWidget(Frame1);
  auto* buttons = new QHBoxLayout;
  scmd取消 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral(" 取 消 "), this);
  scmd取消->setObjectName(QStringLiteral("scmd取消"));
  scmd複製 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral(" 複 製 "), this);
  scmd複製->setObjectName(QStringLiteral("scmd複製"));
  for (QPushButton* b : {scmd取消, scmd複製}) b->setAutoDefault(false);
  buttons->addWidget(scmd取消);
  buttons->addStretch(1);
  buttons->addWidget(scmd複製);
  outer->addLayout(buttons);
  setTabOrder(txt訂單單號, txt訂單日期);
  setTabOrder(txt訂單日期, scmd複製);
  setTabOrder(scmd複製, scmd取消);
  connect(scmd複製, &QPushButton::clicked, this, [this] { 複製(); });
  connect(scmd取消, &QPushButton::clicked, this, [this] { 取消(); });
  for (QWidget* w : {static_cast<QWidget*>(txt訂單單號), static_cast<QWidget*>(txt訂單日期),
                     static_cast<QWidget*>(scmd複製), static_cast<QWidget*>(scmd取消)})
    w->installEventFilter(this);
  清除畫面資料(this);
  adjustSize();
  setFixedSize(sizeHint());
  表單置中(this);
}

void frm複製訂單::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!firstActivation_) return;
  firstActivation_ = false;
  setEnabled(false);
  txt訂單單號->setText(g複製訂單單號);
  txt訂單日期->setText(取得今日日期());
  setEnabled(true);
  txt訂單單號->setFocus();
  選取全部文字(txt訂單單號);
}

// Enter moves on (a button it presses); a box holding its full number of
// bytes takes no key but Enter, Backspace, Delete, Insert, Home and End; the
// dialog has no Esc and no function keys.
bool frm複製訂單::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  const int key = k->key();
  if (key == Qt::Key_Escape) return true;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (auto* b = qobject_cast<QPushButton*>(o)) {
      b->click();
      return true;
    }
    return false;  // the boxes move on by their own behaviours
  }
  if (auto* box = qobject_cast<QLineEdit*>(o)) {
    static const int kPass[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Home,
                                Qt::Key_End,       Qt::Key_Tab,    Qt::Key_Backtab};
    const int limit = 欄位位元組上限(box);
    if (limit > 0 && 位元組長度(box->text()) >= limit &&
        std::find(std::begin(kPass), std::end(kPass), key) == std::end(kPass))
      return true;
  }
  return QDialog::eventFilter(o, e);
}

void frm複製訂單::複製() {
  日期補零(txt訂單日期, 7);
  g複製訂單單號 = txt訂單單號->text().trimmed();
  g複製訂單日期 = txt訂單日期->text().trimmed();
  g複製訂單確認 = true;
  accept();
}

void frm複製訂單::取消() {
  g複製訂單確認 = false;
  reject();
}

bool 詢問複製訂單(QWidget* caller, const QString& 建議單號) {
  g複製訂單確認 = false;
  g複製訂單單號 = 建議單號;
  frm複製訂單 dialog(caller);
  dialog.exec();
  return g複製訂單確認;
}

}  // namespace qn::orders
