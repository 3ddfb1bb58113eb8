#pragma once
// frm歷史資料刪除 (caption "歷史資料刪除"), shown modally by the maintenance
// window: deletes the orders (with their pricing lines and extra charges),
// delivery notes (with their lines), quotations (with their lines) and
// expense vouchers (with their lines) dated up to and including the month
// typed (YYYMM), and the customers' and vendors' ledger months up to that
// month left without any billing or voucher, after two questions and after
// a compacted safety copy of the whole database ("Backup.mdb" in the home
// folder; "Backup-1.mdb", "Backup-2.mdb" … when that name is taken, so that
// an earlier copy stays), which the closing message names. Everything is
// deleted in one transaction; nothing is deleted when the copy cannot be
// made, and the run needs every other workstation out of the program.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace qn::admin {

// The first name the safety copy is given.
QString 安全備份檔();

// Makes the safety copy and deletes everything up to the month `年月`
// (YYYMM: the limit is the month followed by "31"); reports the outcome
// itself. True when the deletion was committed.
bool 刪除歷史資料(const QString& 年月);

class frm歷史資料刪除 : public QDialog {
 public:
  explicit frm歷史資料刪除(QWidget* parent = nullptr);

  QLineEdit* txt年月;
  QLabel* Label2;
  QPushButton* scmd開始;
  QPushButton* scmd離開;
  QStatusBar* StatusBar1;

  void 開始();

 protected:
  // The window has no keys of its own: Esc does not close it.
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace qn::admin
