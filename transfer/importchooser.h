#pragma once
// frm資料匯入 (caption "資料匯入"): the choice between importing customers and
// vendors; "確     定 " opens the matching import window modally, and the
// chooser is in front again, with the same choice, when it closes.
// "回前畫面" closes the chooser.
// The dot in the lower left corner (lbl轉檔) is the hidden entry to the
// database conversion: for the administrator only, it asks for the access
// code (frm通關密碼1) and, once accepted, closes the chooser and opens the
// conversion window.

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qn::transfer {

class frm資料匯入 : public QDialog {
 public:
  explicit frm資料匯入(QWidget* parent = nullptr);

  QGroupBox* Frame1;
  std::array<QRadioButton*, 2> opt匯入資料;  // "客戶資料", "廠商資料"
  QPushButton* scmd確定;
  QPushButton* scmd離開;
  QLabel* lbl轉檔;

  void 確定();
  // The click on lbl轉檔.
  void 轉檔入口();
};

}  // namespace qn::transfer
