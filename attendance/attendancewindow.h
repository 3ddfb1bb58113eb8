#pragma once
// The attendance record window, one design configured three times:
//   frm加班作業系統   overtime: start and end time, the minutes worked
//   frm請假作業系統   leave: kind, reason, days and hours as typed
//   frm遲到扣款作業   lateness: one quantity
// Each record names an employee and the pay date (發薪月份) of the payroll run
// that counts it. The number is today's YYYMMDD and a serial of the day,
// issued by the first save inside its transaction; the number box is
// read-only but for a confirmed change of a shown record's number. The
// employee is taken by Enter (the exact code or name, else the look-up) or
// through "員工視窗"; the name is stored from the label beside the code,
// which every change of the code empties.

#include <QString>

#include "attendance/attendanceprint.h"
#include "attendance/attendancestore.h"
#include "common/documentnumber.h"
#include "common/recordwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn::attendance {

class 出勤視窗 : public qn::common::RecordWindow {
 public:
  出勤視窗(出勤種類 種類, QList<qn::common::欄位> 欄位, 出勤列印面板::Settings 列印, QWidget* parent);

  const 出勤表格& 表格() const { return 表格_; }

  // ---- The record panel's common boxes ------------------------------------------------
  QLineEdit* txt單號;       // txt加班單號 / txt請假單號 / txt遲到單號
  QLineEdit* txt員工代號;
  QPushButton* scmd員工代號;  // "員工視窗"
  QLabel* lbl員工姓名;
  QLineEdit* txt日期;       // txt加班日期 / txt請假日期 / txt遲到日期
  QLineEdit* txt發薪月份;
  出勤列印面板* 列印面板_出勤;

  // ---- Procedures -----------------------------------------------------------------------
  void 新增資料() override;
  void 查詢資料() override;
  void 設定查詢條件(int index) override;
  int 顯示資料(const QString& key) override;

 protected:
  // Before the checks: dates (and the window's own boxes) padded; then an
  // unpicked code dropped, the number, the employee and date, the date, the
  // pay date, each stopping the save with its message.
  bool 檢核資料() override;
  void 填入預設值() override;
  void 配發代號(qn::db::Connection& c) override;
  void 存檔完成(bool 修改, bool 改號) override;
  // The window's own steps: leading zeros of its boxes before the checks,
  // what it works out once the checks passed, the boxes it keeps read-only.
  virtual void 補零() {}
  virtual void 檢核後() {}
  virtual void 設定唯讀() {}

 private:
  void 取得員工();
  void 開啟員工視窗();

  出勤表格 表格_;
  qn::common::單號配發 單號_;
  bool 首次查詢_ = true;
};

class frm加班作業系統 : public 出勤視窗 {
 public:
  explicit frm加班作業系統(QWidget* parent = nullptr);
  QLineEdit* txt加班單號;
  QLineEdit* txt加班日期;
  QLineEdit* txt開始時;
  QLineEdit* txt開始分;
  QLineEdit* txt結束時;
  QLineEdit* txt結束分;
  QLineEdit* txt加班時間;  // minutes
  QLineEdit* txt加班工時;  // hours: hidden, read-only
  QLineEdit* txt備註;
  // Minutes and hours from the four time boxes, when all four hold text.
  void 計算加班時間();

 protected:
  void 補零() override;
  void 檢核後() override { 計算加班時間(); }
  void 設定唯讀() override;
};

class frm請假作業系統 : public 出勤視窗 {
 public:
  explicit frm請假作業系統(QWidget* parent = nullptr);
  QLineEdit* txt請假單號;
  QLineEdit* txt請假日期;
  QComboBox* cbo請假類別;
  QLineEdit* txt請假工時1;  // days
  QLineEdit* txt請假工時2;  // hours
  QLineEdit* txt請假原因;
  // Hidden: carried from the stored record and back, never typed.
  QLineEdit* txt開始時;
  QLineEdit* txt開始分;
  QLineEdit* txt結束時;
  QLineEdit* txt結束分;

 protected:
  // The hidden times get their leading zero; days and hours stay as typed.
  void 補零() override;
};

class frm遲到扣款作業 : public 出勤視窗 {
 public:
  explicit frm遲到扣款作業(QWidget* parent = nullptr);
  QLineEdit* txt遲到單號;
  QLineEdit* txt遲到日期;
  QLineEdit* txt遲到時間;
  QLineEdit* txt備註;
};

}  // namespace qn::attendance
