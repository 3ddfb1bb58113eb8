#pragma once
// What the two price-list windows (unit prices, full-sheet prices) share: a
// document window whose record is one customer's list, keyed by the customer
// code, with the list's lines in the line grid fml明細. The code box takes a
// customer by Enter (exact code or short name, else the look-up) or through
// the button 客戶視窗, and is read-only once a list is shown (no rename). The
// second toolbar copies the list on screen, saved or not, to another customer.
//
// Store operations, each in one transaction of its own:
//   save    新增: header and lines inserted; 修改: the stored lines replaced
//           by the screen's, the header written again
//   delete  header and lines
//   copy    the lines on screen as the chosen customer's new list
// A list is stored from grid row 1 to the last row holding data, and lines
// that would clash on their key are refused naming the rows, before anything
// is written.

#include <QList>
#include <QString>

#include "common/documentwindow.h"
#include "prices/pricestore.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolBar;

namespace qn::prices {

using qn::common::明細欄位;
using qn::common::輸入方式;

class 價格表視窗 : public qn::common::DocumentWindow {
 public:
  struct 設定 {
    QString 名稱;    // "frm單價基本資料"
    QString 標題;    // "單價基本資料"
    const 價格表* 表;
    QList<明細欄位> 欄位;  // the grid's columns, the list's text columns first, then its prices
    int 總欄數;            // with the hidden column(s) the display writes the code into
    // Query columns after 客戶代號 and 客戶簡稱 and before H客戶代號: (heading,
    // the line's column, width in twips, right-aligned).
    using 查詢欄 = 價格查詢欄;
    QList<查詢欄> 查詢欄位;
    int 代號寬度;  // widths of the query's code and short-name columns
    int 簡稱寬度;
    // The customer code another window hands over to open on (emptied once
    // read); nullptr: the window always starts with a new list.
    QString* 開啟代號 = nullptr;
  };

  explicit 價格表視窗(const 設定& s, QWidget* parent = nullptr);

  // ---- Controls --------------------------------------------------------------------
  QLineEdit* txt客戶代號;
  QPushButton* scmd客戶代號;  // 客戶視窗
  QLabel* lbl客戶簡稱;
  QToolBar* Toolbar2;         // 複製
  // Query conditions.
  QLineEdit* txt客戶;
  QPushButton* scmd客戶;

  const 價格表& 表() const { return *s_.表; }
  QAction* 複製按鈕() const;

  // ---- Store operations ----------------------------------------------------------------
  void 儲存資料() override;
  // The lines on screen as the customer in g指定客戶代號's new list.
  void 複製資料();
  // The copy button: the copy dialog, then the copy when it was confirmed.
  void 複製();

  void 新增資料() override;
  void 修改資料() override;
  void 查詢資料() override;
  QueryStatement 產生查詢語法() override;

 protected:
  // A condition of the query panel on a column of the lines: the line's
  // column begins with the box's text; `永遠套用` also when the box is empty
  // (a list without lines then never matches).
  QComboBox* 新增查詢條件(const QString& 標題, const QString& 明細欄, bool 永遠套用);
  // Refills the query's drop-down conditions (entering 查詢).
  virtual void 填入查詢條件() = 0;
  // The opening: the pick lists, the highest code, then the list handed over
  // or a new list.
  void 首次啟動() override;

  bool 讀取資料(qn::db::Connection& c, const QString& key) override;
  // The customer must be confirmed: "「客戶」欄位不可為空白!" otherwise.
  bool 檢核資料() override;

  // Presses the toolbar button of the current mode again (a button that
  // enters no mode leaves it as it was).
  void 標示目前模式();

 private:
  struct 查詢條件 {
    QString 欄;
    QComboBox* 方塊;
    bool 永遠套用;
  };
  void 建立查詢條件();
  void 對齊查詢欄();

  設定 s_;
  QList<查詢條件> 條件_;
  QWidget* 條件區_ = nullptr;
};

}  // namespace qn::prices
