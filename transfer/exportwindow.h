#pragma once
// frm資料匯出 (caption "資料匯出"): writes every row of the customers, the
// vendors or the staff to a comma-separated Big5 text file the user names
// (exportformat.h). A chosen file that exists is replaced only when the
// user says so, and only by a whole file: the rows are read first and
// written beside it, then put in its place. A character Big5 cannot hold is
// written as "?"; the closing message counts them and names their rows.

#include <QDialog>
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qn::transfer {

class frm資料匯出 : public QDialog {
 public:
  explicit frm資料匯出(QWidget* parent = nullptr);

  QGroupBox* Frame1;
  std::array<QRadioButton*, 3> opt匯出資料;  // "客戶資料", "廠商資料", "司機資料"
  QPushButton* scmd確定;                      // "開始匯出"
  QPushButton* scmd離開;                      // "回前畫面"

  // The file to write, "" when the dialog was cancelled.
  QString 選擇匯出檔案();
  // One export run; it reports its outcome itself.
  void 匯出資料();

 private:
  int 選項() const;
};

}  // namespace qn::transfer
