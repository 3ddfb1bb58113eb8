#pragma once
// frm品名輔助視窗: the item-name look-up of the invoice lines. Lists the items
// whose code or invoice name begins with the handed text (every item when
// none does), in code order; the picked row comes back in g輔助視窗結果:
//   0 品名代號, 1 發票品名, 2 單價 (as the grid shows it).

#include "common/lookupwindow.h"

namespace qn::invoices {

class frm品名輔助視窗 : public qn::common::LookupWindow {
 public:
  explicit frm品名輔助視窗(QWidget* parent = nullptr);
  void 篩選品名資料(const QString& text);

 protected:
  void 篩選資料(const QString& text) override { 篩選品名資料(text); }
};

// The exact match of an invoice line: empties g輔助視窗結果 and, when an
// item's code or invoice name is `text` to the letter, puts its code, name
// and price into values 0 to 2. True when one was found; a failure is shown
// under "依品名代號取得品名資料錯誤".
bool 依品名代號取得品名資料(const QString& text);

// The exact match, else the look-up over `caller` with the text, as one
// opened because the text named nothing (common::比對後開啟輔助視窗); true
// when an item was taken (g輔助視窗結果 holds it).
bool 選取品名(QWidget* caller, const QString& text);
// The look-up alone, as the clerk asks for it (F9); true when an item was chosen.
bool 開啟品名輔助視窗(QWidget* caller, const QString& text);

}  // namespace qn::invoices
