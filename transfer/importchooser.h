#pragma once
// frm資料匯入 (caption "資料匯入"): the choice between importing customers and
// vendors; "確     定 " opens the matching import window modally, and the
// chooser is in front again, with the same choice, when it closes.
// "回前畫面" closes the chooser.

#include <QDialog>
#include <array>

class QGroupBox;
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

  void 確定();
};

}  // namespace qn::transfer
