#pragma once
// frm客戶發票登錄 and frm廠商發票登錄: the registers of invoices issued to
// customers and received from vendors, two configurations of one record
// window over 客戶發票登錄 / 廠商發票登錄. A row is one invoice: its number
// (typed by the clerk), date, partner (code and short name), amount, tax,
// total and a remark.
//
//   - The window opens in 新增 with today's date; 修改 shows the newest
//     invoice (latest date, then highest number), and the moves go in date
//     and number order.
//   - The partner box takes a partner by Enter (the exact code or short
//     name, else the look-up with the typed text) or through the button
//     beside it (the look-up of all partners); a typed code counts only once
//     a look-up has put the short name beside it.
//   - Enter in the amount box computes the tax at the partner's rate and
//     the total; a typed tax corrects the total at once. The partner's rate
//     is this window's own: the partner it took last, or the stored row's.
//   - A save replaces the stored row (a changed number included) by
//     deleting it and inserting the row on screen, in one transaction.
//   - The query lists the invoices of a date range by number, partner code
//     or partner name; the print panel prints the list of a date range,
//     number range and partner.

#include <QString>
#include <functional>

#include "common/recordwindow.h"
#include "registers/registerprint.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn::registers {

class 發票登錄視窗 : public qn::common::RecordWindow {
 public:
  struct 設定 {
    QString 對象;  // "客戶" or "廠商": the partner, its table 對象 + "資料", the register 對象 + "發票登錄"
    int 稅率序;    // where the partner's tax rate stands in the look-up's result
    // The partner by Enter: the one whose code or short name is the text,
    // else the look-up with the text. True when one was taken.
    std::function<bool(QWidget* caller, const QString& text)> 選取;
    // The look-up alone, with a search text. True when a partner was chosen.
    std::function<bool(QWidget* caller, const QString& text)> 輔助視窗;
    std::function<std::unique_ptr<qn::report::Report>()> 報表;
  };

  explicit 發票登錄視窗(設定 s, QWidget* parent = nullptr);

  // ---- The record panel, in tab order -------------------------------------------------
  QLineEdit* txt發票號碼;
  QLineEdit* txt發票日期;
  QLineEdit* txt往來代號;     // txt客戶代號 / txt廠商代號
  QPushButton* scmd往來代號;  // scmd客戶代號 / scmd廠商代號
  QLabel* lbl往來簡稱;        // lbl客戶簡稱 / lbl廠商簡稱: the only source of the stored short name
  QLineEdit* txt金額;
  QLineEdit* txt發票稅額;
  QLineEdit* txt發票總額;
  QLineEdit* txt說明;
  發票列印面板* 列印面板_發票;

  const 登錄表格& 表格() const { return 表格_; }
  // The tax rate (percent) of the partner on screen: the partner taken last
  // in this window, or the stored row's partner when a row was shown.
  double 發票稅率() const { return 稅率_; }

  // ---- Procedures -------------------------------------------------------------------
  QString 目前發票號碼() const { return 目前代號(); }
  bool 變更發票號碼() const { return 允許修改代號(); }
  int 取得所有發票號碼() { return 取得所有代號(); }
  void 設定查詢條件(int index) override;

 protected:
  // The row with its partner as the partner's table holds it now.
  bool 讀取資料(qn::db::Connection& c, const QString& key) override;
  // A partner code without its short name is dropped; the date gets its
  // lost leading zero back before it is checked.
  bool 檢核資料() override;
  // The stored row is deleted and the row on screen inserted in its place.
  int 寫入修改資料(qn::db::Connection& c, const QString& oldKey, const QString& newKey, bool rename) override;

 private:
  void 取得往來對象();
  void 開啟往來輔助視窗();
  void 填入往來對象();
  void 計算稅額();
  void 計算總額();

  設定 s_;
  登錄表格 表格_;
  double 稅率_ = 0;
};

class frm客戶發票登錄 : public 發票登錄視窗 {
 public:
  explicit frm客戶發票登錄(QWidget* parent = nullptr);
};

class frm廠商發票登錄 : public 發票登錄視窗 {
 public:
  explicit frm廠商發票登錄(QWidget* parent = nullptr);
};

// The tax of an amount at a rate in percent as the box shows it: rounded to
// whole units, halves away from zero, without separators (core's 整數文字).
QString 計算發票稅額(double 稅率, double 金額);

}  // namespace qn::registers
