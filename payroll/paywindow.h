#pragma once
// frm薪資發放系統: the monthly payslips, one row of 發薪資料 per employee and
// pay date, a configuration of the record window.
//
//   - It opens in 新增: the days due are the days of this month (the days
//     present the same), the pay date the one last shown or saved in this
//     window, else the 5th of this month (YYYMM05), the basis "日薪".
//   - The employee is taken by Enter in its box (the exact code or name,
//     else the look-up with the typed text) or through the button beside it
//     (the look-up at once). Taking one loads the employee's rates and fixed
//     amounts, and sums the overtime, lateness and leave whose 發薪月份 is the
//     pay date on screen (paystore.h); a code typed without taking the
//     employee empties the name, and the save refuses it.
//   - Every box recomputes what follows from it as it changes (the rules of
//     paycompute.h): quantity × rate into the amount, days present into the
//     base pay and the full bonus, every amount into the totals and the net
//     pay. While a stored payslip is being shown the rules hold back, except
//     that the employee box empties the name and the basis recomputes the
//     base pay (the stored values filled afterwards replace what it gave).
//   - The hidden key 薪資單號 is the pay date followed by the employee code,
//     rebuilt whenever the pay date changes or an employee is taken; a shown
//     payslip saved under another key replaces the stored one. One payslip
//     per employee and pay date: a second one is refused as a duplicate.
//   - The save and the delete keep the employee's 已休天數 in step with the
//     payslip's 特休 (paystore.h), in the one transaction of the save.
//   - "預覽" previews the payslip shown; the print panel prints every payslip
//     of a pay date whose code begins with a prefix, on the half-size form
//     or A4 (payprint.h); the query lists the payslips of a pay-date range or
//     of an employee.

#include <QString>

#include "common/recordwindow.h"
#include "payroll/paycompute.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn::payroll {

struct 薪資資料;
class 薪資列印面板;

class frm薪資發放系統 : public qn::common::RecordWindow {
 public:
  explicit frm薪資發放系統(QWidget* parent = nullptr);

  // ---- The record panel, in tab order --------------------------------------------------
  QLineEdit* txt薪資單號;  // hidden: the key
  QLineEdit* txt應到天數;  // hidden: the days due
  QLineEdit* txt薪資月份;
  QLineEdit* txt員工代號;
  QPushButton* scmd員工代號;
  QLabel* lbl員工姓名;
  QComboBox* cbo日月薪;
  QLineEdit* txt實到天數;
  QLineEdit* txt本薪;
  QLabel* lbl本薪;
  QLineEdit* txt全勤獎金;
  QLineEdit* txt職務加給;
  QLineEdit* txt其他加項;
  QLineEdit* txt加班費1時;
  QLabel* lbl加班1;
  QLineEdit* txt加班費1元;
  QLineEdit* txt加班費2時;
  QLabel* lbl加班2;
  QLineEdit* txt加班費2元;
  QLabel* lbl加項1;
  QLineEdit* txt加項1;
  QLabel* lbl加項2;
  QLineEdit* txt加項2;
  QLineEdit* txt所得稅;
  QLineEdit* txt勞保費;
  QLineEdit* txt健保費;
  QLineEdit* txt事假1;
  QLineEdit* txt事假2;
  QLineEdit* txt病假1;
  QLineEdit* txt病假2;
  QLineEdit* txt特休;
  QLineEdit* txt遲到扣款1;
  QLabel* lbl遲到扣款3;
  QLineEdit* txt遲到扣款2;
  QLineEdit* txt曠職1;
  QLineEdit* txt曠職2;
  QLabel* lbl減項1;
  QLineEdit* txt減項1;
  QLineEdit* txt借支;
  QLineEdit* txt其他減項;
  QLabel* lbl減項2;
  QLineEdit* txt減項2;
  QLineEdit* txt加項合計;
  QLineEdit* txt減項合計;
  QLineEdit* txt實發金額;
  QLineEdit* txt備註;
  // The query panel's employee list: the empty item, then each employee's
  // code padded to 12 characters and the name.
  QComboBox* cbo員工代號;
  // The print panel: pay date, employee prefix, paper.
  薪資列印面板* pic列印面板;

  // ---- State -------------------------------------------------------------------------------
  // The computation: the employee's rates and the last totals.
  const 薪資計算& 計算() const { return 計算_; }
  // The pay date of the payslip last shown or saved since the window opened.
  QString 上次發薪日期() const { return m上次發薪日期; }
  // "列印" or "預覽列印", and "單筆" when only the payslip shown is printed:
  // what the payslip printout reads.
  QString m列印方式;
  QString m列印對象;

  // ---- Procedures ---------------------------------------------------------------------------
  void 新增資料() override;
  void 查詢資料() override;
  void 設定查詢條件(int index) override;
  QueryStatement 產生查詢語法() override;
  // The names of the custom pay items into their labels and g加項名稱1 …
  // g減項名稱2; only the named items show.
  void 取得加減項名稱();
  // The employee list of the query: 0 filled, 1 no employee, 9 failed (shown).
  int 取得所有員工代號資料(QComboBox* 清單);
  // Takes the employee whose 23 pay settings g輔助視窗結果 holds.
  void 填入員工資料();
  // The payslip shown, previewed (the toolbar key 預覽).
  void 預覽列印();
  // Prints as m列印方式 says: the payslip shown when m列印對象 is "單筆",
  // else every payslip of the panel's pay date and employee prefix, on the
  // panel's paper, the custom item names read afresh. m列印對象 is emptied
  // however it ends.
  void 列印員工薪資表();

 protected:
  void 首次啟動() override;
  bool 讀取資料(qn::db::Connection& c, const QString& key) override;
  bool 檢核資料() override;
  void 寫入新資料(qn::db::Connection& c) override;
  int 寫入修改資料(qn::db::Connection& c, const QString& oldKey, const QString& newKey, bool rename) override;
  int 刪除記錄(qn::db::Connection& c, const QString& key) override;
  void 填入預設值() override;
  void 存檔完成(bool 修改, bool 改號) override;
  void 預覽資料() override { 預覽列印(); }

 private:
  void 建立版面();
  void 建立規則();
  // The print panel of the window.
  void 建立列印面板();
  // Enter in the employee box: true when an employee was taken.
  bool 取得員工();
  void 開啟員工視窗();
  void 依員工代號取得加班遲到時間(const QString& 員工代號, const QString& 發薪日期);
  void 依員工代號取得請假天數(const QString& 員工代號, const QString& 發薪日期);
  void 計算薪資合計();
  void 更新薪資單號();
  // The payslip on screen as the save writes it.
  薪資資料 畫面資料() const;

  薪資計算 計算_;
  bool m顯示中 = false;
  QString m上次發薪日期;
};

}  // namespace qn::payroll
