/*
 * Shows one positive number, the divisor of the price formula, in a modal dialog and writes it
 * back when asked. The first show reads the stored row into the box through 設定列_; a save checks
 * the text and writes through the same 設定列_, which compares with the row it last read, so the box
 * has to be filled before it is saved. The copy in g設定值 follows only after the commit, so the
 * running program does not calculate with a factor the table refused.
 */
#include "admin/pricefactor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/records.h"
#include "common/toolbar.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/settingsstore.h"
#include "core/windowutil.h"
#include "platform/db/db.h"
#include "platform/ui/dialogs.h"

namespace qn::admin {

frm設定::frm設定(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm設定"));
  setWindowTitle(QStringLiteral("設定"));
  auto* outer = new QVBoxLayout(this);
  Frame1 = new QGroupBox(this);
  auto* row = new QHBoxLayout(Frame1);
  Label1 = new QLabel(QStringLiteral("設定值:"), Frame1);
  txt設定值 = new QLineEdit(Frame1);
  txt設定值->setObjectName(QStringLiteral("txt設定值"));
  txt設定值->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txt設定值->setMaxLength(10);
  設定欄位行為(txt設定值, 數字規則(10));
  row->addWidget(Label1);
  row->addWidget(txt設定值);
  outer->addWidget(Frame1);
  auto* buttons = new QHBoxLayout;
  scmd確定 = new QPushButton(QStringLiteral("確 定"), this);
  scmd確定->setObjectName(QStringLiteral("scmd確定"));
  scmd還原 = new QPushButton(QStringLiteral("還 原"), this);
  scmd還原->setObjectName(QStringLiteral("scmd還原"));
  scmd取消 = new QPushButton(QStringLiteral("取 消"), this);
  scmd取消->setObjectName(QStringLiteral("scmd取消"));
  for (QPushButton* b : {scmd確定, scmd還原, scmd取消}) {
    // Enter presses the button that has the focus (the shared behaviour of
    // buttons); no button is pressed from the box.
    b->setAutoDefault(false);
    b->setDefault(false);
    buttons->addWidget(b);
  }
  outer->addLayout(buttons);
  setTabOrder(txt設定值, scmd確定);
  setTabOrder(scmd確定, scmd還原);
  setTabOrder(scmd還原, scmd取消);
  // Key presses reach the focused child first, so the filter sits on each widget that can take the
  // focus; otherwise F8 would depend on the child passing it on.
  for (QWidget* w : {static_cast<QWidget*>(txt設定值), static_cast<QWidget*>(scmd確定), static_cast<QWidget*>(scmd還原),
                     static_cast<QWidget*>(scmd取消)})
    w->installEventFilter(this);
  connect(scmd確定, &QPushButton::clicked, this, [this] {
    if (儲存設定值() == 0) accept();
  });
  connect(scmd還原, &QPushButton::clicked, this, [this] { 還原設定值(); });
  connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
  // Wide enough for its three buttons.
  resize(QSize(qn::core::twips(3600), qn::core::twips(1900)).expandedTo(minimumSizeHint()));
  清除畫面資料(this);
  表單置中(this);
}

void frm設定::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A show event comes again whenever the dialog is hidden and shown; the flag keeps a later one
  // from reading over what was typed.
  if (!首次啟動_) return;
  首次啟動_ = false;
  setEnabled(false);
  取得設定值();
  setEnabled(true);
  txt設定值->setFocus();
}

void frm設定::取得設定值() {
  // Emptied before the read, so that a failed read or an empty table does not leave an older
  // number standing as if it were stored.
  清除畫面資料(this);
  qn::ui::repaint();
  設定列_.讀取(QStringLiteral("取得密碼資料錯誤"), [this](const qn::db::RecordArray& 列) {
    // The first row is the factor.
    if (!列.isEmpty()) txt設定值->setText(qn::db::numberText(qn::db::val(列(0, 0))));
  });
}

void frm設定::還原設定值() {
  if (qn::common::確定還原()) 取得設定值();
}

int frm設定::儲存設定值() {
  // The test that follows is written as !(x > 0) because every comparison with NaN is false, so
  // NaN is refused together with 0 and negatives; isfinite then refuses infinity.
  const double 設定值 = qn::db::val(txt設定值->text());
  // The factor divides prices: nothing but a positive number is ever stored.
  if (!(設定值 > 0) || !std::isfinite(設定值)) {
    qn::ui::error(QStringLiteral("「設定值」欄位不可為 0 !"));
    txt設定值->setFocus();
    return 1;
  }
  if (設定列_.儲存(QStringLiteral("儲存錯誤"), [&](qn::db::Connection& c) { qn::core::寫入設定值(c, 設定值); }) !=
      qn::common::交易結果::完成)
    return 9;
  g設定值 = 設定值;
  return 0;
}

bool frm設定::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  switch (k->key()) {
    case Qt::Key_F8:
      儲存設定值();
      return true;
    case Qt::Key_Escape:
      reject();
      return true;
    default:
      return QDialog::eventFilter(o, e);
  }
}

}  // namespace qn::admin
