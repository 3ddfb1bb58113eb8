#pragma once
// frm發票列印作業: the uniform invoice (發票列印作業, its lines 發票明細), kept in
// a document window that opens on a new invoice.
//
//  - 新增 dates the invoice today (098-12-21), times it, puts it in the
//    current period and proposes the period's next number; a proposal that
//    another workstation has used meanwhile is issued anew inside the save.
//  - The header's customer is taken by Enter (exact code or short name,
//    else the look-up) or by the button beside it; the four lines take their
//    items by Enter on a code or name, by F9 or by 輔助(F9); the amount of a
//    line is its quantity times its price, and the totals and the tax (5 %,
//    added or included, none for 零稅率 and 免稅) follow every change.
//  - A printed invoice (列印 "Y") shows read-only except its void flag, which
//    can still be saved; its lines take no key.
//  - Invoices are shown newest first (date, time, number) and move in the
//    order they were entered; the query lists them by number, customer, tax
//    id, period or tax kind within a date range, voided ones alone on demand,
//    in four orders.
//  - Printing marks the chosen invoices printed and prints them on the
//    pre-printed form, four lines a form, in one of four layouts chosen by
//    the print settings (發票設定) and the length of the company name; each
//    workstation's print rows stay its own.

#include <QList>
#include <QString>

#include "common/documentnumber.h"
#include "common/documentwindow.h"
#include "platform/grid/sheetgrid.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace qn::common {
class RecordPrintPanel;
}

namespace qn::invoices {

class frm發票列印作業 : public qn::common::DocumentWindow {
 public:
  explicit frm發票列印作業(QWidget* parent = nullptr);

  // ---- The invoice panel, in tab order (the field table is in the .cpp) ----------------
  QLineEdit* txt發票號碼;
  QLineEdit* txt建檔日期;
  QLineEdit* txt發票月份;
  QLineEdit* txt客戶代號;
  QPushButton* scmd客戶代號;
  QLabel* lbl客戶簡稱;
  QComboBox* cbo課稅別;
  QCheckBox* chk內稅;
  QComboBox* cbo作廢;
  QLineEdit* txt備註1;
  QLineEdit* txt備註2;
  QLineEdit* txt備註3;
  QLineEdit* txt統一編號;
  QLabel* lbl建檔時間;
  QLabel* lbl合計;
  QLabel* lbl稅額;
  QLabel* lbl總計;
  QLineEdit* txt內稅;  // hidden: "1" or "0" as the save stores 內稅, set from chk內稅
  QPushButton* scmd輔助;  // 輔助(F9); the row delete is cmd刪除 ("明細刪除")
  QToolBar* Toolbar2;     // 客戶
  // ---- The query panel's own controls -------------------------------------------------
  QComboBox* cbo查詢_課稅別;
  QPushButton* scmd客戶查詢;
  QCheckBox* chk作廢;
  QList<QRadioButton*> opt排序;
  // ---- The print panel ------------------------------------------------------------------
  qn::common::RecordPrintPanel* 列印面板_發票;

  // ---- State --------------------------------------------------------------------------
  // The invoice on screen takes changes (新增, or shown and not printed).
  bool 可編輯() const { return 可編輯_; }
  int 資料列數() const;

  // ---- Procedures -----------------------------------------------------------------------
  void 修改資料() override;
  void 查詢資料() override;
  int 取得所有代號() override;
  int 移動資料(const QString& 方向) override;
  void 移動(const QString& 方向) override;
  int 取得所有發票號碼() { return 取得所有代號(); }
  int 顯示發票資料(const QString& 號碼) { return 顯示資料(號碼); }
  void 儲存發票資料() { 儲存資料(); }
  void 刪除發票資料(const QString& 號碼) { 刪除資料(號碼); }
  // The totals and the tax from the lines in use and the tax kind.
  void 計算合計();
  // Prints or previews the invoices chosen on the print panel, or the one
  // numbered `號碼`: marks them printed, copies their lines padded to forms
  // of four into this workstation's print rows and prints them.
  void 列印發票(bool 預覽, const QString& 號碼 = {});
  // The print settings dialog (toolbar key 設定).
  void 開啟邊界設定();
  // The customer master on the invoice's customer (Toolbar2 key 客戶).
  void 開啟客戶管理();
  // The item look-up of the current code cell (F9, 輔助(F9)).
  void 品名輔助();

 protected:
  bool 讀取資料(qn::db::Connection& c, const QString& key) override;
  bool 檢核資料() override;
  bool 確認存檔(bool 修改) override;
  void 配發代號(qn::db::Connection& c) override;
  void 存檔完成(bool 修改, bool 改號) override;
  // A save of an invoice shown unprinted also compares its print mark: one
  // printed elsewhere since may only be voided, which the screen does not know.
  QStringList 比對欄(bool 刪除) const override;
  void 填入預設值() override;
  bool 可修改代號() const override { return 可編輯_; }
  QueryStatement 產生查詢語法() override;
  void 設定查詢條件(int index) override;

 private:
  void 建立畫面();
  void 建立查詢();
  void 接管明細規則();
  void 套用編輯狀態(bool 可編輯);
  void 標示課稅別();
  void 選擇客戶();
  void 客戶按鈕();
  void 帶入客戶();
  bool 建檔日期Enter();
  void 計算金額(int 列, int 欄, const QString& 文字);
  QString 提出發票號碼();

  bool 可編輯_ = false;
  bool 顯示中_ = false;
  // The period's next booklet number: proposed when an invoice starts,
  // issued anew by the save when another workstation took it.
  qn::common::單號配發 單號_;
};

// The lines as the save reads them (row by row, the five columns from 0)
// hold, in each of the first `列數` rows, an item name, a quantity and a
// price; false on a blank one or when fewer rows are given.
bool 檢核發票明細(const qn::grid::CellArray& 明細, int 列數);

}  // namespace qn::invoices
