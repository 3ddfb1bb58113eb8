#pragma once
// frm設定: the price factor, the divisor of the full-sheet unit-price
// formula, kept as the one row of 設定 and held in g設定值 while the program
// runs. Shown modally (the full-sheet price window's button "設定").
//   確 定   saves; closes when the save succeeds
//   F8      saves; stays open
//   還 原   asks, then shows the factor as stored now, what was typed given up
//   取 消 / Esc  closes without saving
// A factor of 0 (an empty box included) or below is refused, so no such
// value ever reaches the table or g設定值.

#include <QDialog>

#include "common/transaction.h"
#include "core/settingsstore.h"
#include "platform/db/db.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn::admin {

class frm設定 : public QDialog {
 public:
  explicit frm設定(QWidget* parent = nullptr);

  QGroupBox* Frame1;
  QLabel* Label1;
  QLineEdit* txt設定值;
  QPushButton* scmd確定;
  QPushButton* scmd還原;
  QPushButton* scmd取消;

  // Shows the stored factor in the box (an empty table leaves it empty).
  void 取得設定值();
  // 0 saved, 1 refused (the user has been told why), 9 the database failed
  // or another workstation changed the factor since it was shown (nothing
  // written, the box keeps what was typed).
  int 儲存設定值();
  // 還 原: "確定要還原此筆資料?" answered Yes reads the factor again as
  // 取得設定值 does; the next save compares with it.
  void 還原設定值();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool 首次啟動_ = true;
  // The table as read when the box was filled, then as last saved.
  qn::common::整表資料 設定列_{qn::core::讀取設定列};
};

}  // namespace qn::admin
