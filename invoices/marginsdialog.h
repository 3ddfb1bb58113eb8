#pragma once
// frm發票列印作業_邊界設定 (caption "設定"): the invoice print settings that
// every workstation shares, the one row of 發票設定: the top and left
// margins of the form in twips, the format of the layouts ("Win 2000" the
// first, "Win XP" the second) and whether the time is left off. 確定 saves
// and closes, 取消 closes; the next print reads the table again. Settings
// another workstation saved since the dialog read them are not written
// over: the save is refused and the dialog stays open as typed. 還原 asks,
// then shows the settings as stored now, what was typed given up.

#include <QDialog>
#include <array>

#include "common/transaction.h"
#include "core/settingsstore.h"
#include "platform/db/db.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn::invoices {

class frm發票列印作業_邊界設定 : public QDialog {
 public:
  explicit frm發票列印作業_邊界設定(QWidget* parent = nullptr);

  QLineEdit* txt上;
  QLineEdit* txt左;
  std::array<QRadioButton*, 2> opt作業系統{};  // "Win 2000", "Win XP"
  QCheckBox* chk不印時間;
  QPushButton* scmd確定;
  QPushButton* scmd還原;
  QPushButton* scmd取消;

  // The stored settings into the boxes; an empty margin shows its default.
  void 取得資料();
  // The boxes as the one row of 發票設定 (an empty margin saved as its
  // default). False when nothing was saved (shown).
  bool 儲存資料();
  // 還原: "確定要還原此筆資料?" answered Yes empties the margins and reads
  // the settings again as 取得資料 does; the next save compares with them.
  void 還原資料();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The table as read when the boxes were filled, then as last saved.
  qn::common::整表資料 設定列_{qn::core::讀取發票設定列};
};

}  // namespace qn::invoices
