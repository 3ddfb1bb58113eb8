#pragma once
// frm人事管理系統: the employee master 員工資料 in a record window. One field
// table holds the 34 columns in their stored order; the Enter order follows
// the panel. What is the window's own:
//  - the four unit combos take typed text, and show a stored unit that is
//    none of their items as it stands;
//  - 日薪 is rewritten as 月薪 ÷ 30, rounded to a whole number, whenever 月薪
//    changes (a shown employee keeps the stored 日薪: 月薪 is shown first);
//  - Enter in 通訊地址 copies it into an empty 戶籍地址;
//  - the custom pay items take their captions from 自訂加項 / 自訂減項 and
//    show only when named; a hidden item is still shown and saved;
//  - 已休天數, which payroll moves too, is a running figure of the field
//    table (欄位::累計): left as shown it is left to the payslips; typed
//    over, it is stored as typed while it stands as shown, and refused like
//    a stale screen once a payslip elsewhere moved it;
//  - the print panel offers the roster (one, all or a range of codes, the
//    range boxes locked on entry) and the birthday list over a month-day range.
// A save of a changed employee carries the code and the name into the pay
// and attendance records (the reference map's employee entry), and a delete
// is refused while any of them holds the code.

#include <QString>
#include <array>

#include "common/recordwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace qn::common {
class RecordPrintPanel;
}

namespace qn::personnel {

class frm人事管理系統 : public qn::common::RecordWindow {
 public:
  explicit frm人事管理系統(QWidget* parent = nullptr);

  // ---- The record panel, in the stored order of the columns --------------------------
  QLineEdit* txt員工代號;
  QLineEdit* txt員工姓名;
  QLineEdit* txt到職日期;
  QLineEdit* txt身份證號;
  QLineEdit* txt聯絡電話;
  QLineEdit* txt離職日期;
  QLineEdit* txt轉帳帳號;
  QLineEdit* txt出生日期;
  QComboBox* cbo日月薪;
  QLineEdit* txt行動電話;
  QLineEdit* txt月薪;
  QLineEdit* txt日薪;
  QLineEdit* txt加項1;
  QLineEdit* txt加項2;
  QLineEdit* txt全勤獎金;
  QLineEdit* txt加班費1;
  QComboBox* cbo加班1;
  QLineEdit* txt加班費2;
  QComboBox* cbo加班2;
  QLineEdit* txt職務加給;
  QLineEdit* txt扣勞保費;
  QLineEdit* txt扣健保費;
  QLineEdit* txt所得稅;
  QLineEdit* txt事假;
  QLineEdit* txt病假;
  QLineEdit* txt曠職;
  QLineEdit* txt遲到扣款;
  QComboBox* cbo遲到扣款2;
  QLineEdit* txt減項1;
  QLineEdit* txt減項2;
  QLineEdit* txt通訊地址;
  QLineEdit* txt戶籍地址;
  QLineEdit* txt特休天數;
  QLineEdit* txt已休天數;
  // The custom items' captions.
  QLabel* lbl加項1;
  QLabel* lbl加項2;
  QLabel* lbl減項1;
  QLabel* lbl減項2;

  // ---- The print panel ---------------------------------------------------------------
  qn::common::RecordPrintPanel* 列印面板_員工;
  QWidget* span壽星表;
  QLineEdit* txt出生月日_起;
  QLineEdit* txt出生月日_末;

  // ---- Procedures ---------------------------------------------------------------------
  int 取得所有員工代號() { return 取得所有代號(); }
  int 顯示員工資料(const QString& code) { return 顯示資料(code); }
  void 儲存員工資料() { 儲存資料(); }
  void 刪除員工資料(const QString& code) { 刪除資料(code); }
  QString 取得員工代號流水號() { return 取得代號流水號(); }
  // The custom items' captions, and whether each shows.
  void 取得加減項名稱();
  void 設定列印畫面() override;
  void 列印員工報表();

 protected:
  void 首次啟動() override;
  bool 檢核資料() override;

 private:
  void 列印壽星明細表();
};

}  // namespace qn::personnel
