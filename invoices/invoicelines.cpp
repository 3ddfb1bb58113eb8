// The invoice window's lines and header boxes: the cell rules of the four
// lines, the item and customer look-ups, the date box and the totals.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/lookupwindow.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/globals.h"
#include "customers/customerlookup.h"
#include "invoices/invoicewindow.h"
#include "invoices/itemlookup.h"
#include "invoices/rules.h"
#include "platform/ui/dialogs.h"

namespace qn::invoices {

using qn::grid::SheetGrid;

namespace {
constexpr int k品名代號 = 1, k發票品名 = 2, k數量 = 3, k單價 = 4, k金額 = 5;
}  // namespace

void frm發票列印作業::接管明細規則() {
  SheetGrid& g = *fml明細;
  // The shared rules of a line grid stay (the row above must hold something,
  // byte limits, digits in the numbers, rounding, rows in use, the delete
  // button); the invoice adds its own around them.
  g.onKeyPress = [this, base = g.onKeyPress](int& ch) {
    if (!可編輯_) {
      if (ch != 9 && ch != 27) ch = 0;
      return;
    }
    base(ch);
    if (ch != 0 && fml明細->col() == k品名代號) ch = 轉大寫(ch);
  };
  // A piece that comes in at once (pasted, an input method's commit) is
  // refused as a key is on an invoice that cannot be changed.
  g.onPieceInserted = [this, base = g.onPieceInserted](QString& piece) { return 可編輯_ && base(piece); };
  g.onKeyDown = [this, base = g.onKeyDown](int& key, Qt::KeyboardModifiers mods) {
    if (!可編輯_) {
      if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape) key = 0;
      return;
    }
    SheetGrid& g = *fml明細;
    if (key == Qt::Key_F9) {
      key = 0;
      品名輔助();
      return;
    }
    base(key, mods);
    // Code and name go together: deleting one empties the other.
    if (key == Qt::Key_Delete && !g.isEditing()) {
      if (g.col() == k品名代號) g.setCellText(g.row(), k發票品名, QString());
      else if (g.col() == k發票品名) g.setCellText(g.row(), k品名代號, QString());
    }
  };
  g.onEditStarted = [this](SheetGrid::EditStart& e) {
    if (e.col == k品名代號 || e.col == k發票品名) e.text = fml明細->cellText(e.row, e.col);
  };
  g.onEditEnded = [this, base = g.onEditEnded](SheetGrid::EditEnd& e) {
    SheetGrid& g = *fml明細;
    const bool 過長 = 位元組長度(e.text) > 10;
    if (e.col == k品名代號 && 位元組長度(e.text) <= 20) {
      // An item's code or name typed: the item, else the look-up; nothing
      // chosen keeps the cell as it was.
      if (選取品名(this, e.text)) {
        e.text = g輔助視窗結果[0].trimmed();
        g.setCellText(e.row, k發票品名, g輔助視窗結果[1].trimmed());
        g.setCellText(e.row, k單價, qn::db::numberText(qn::db::val(qn::core::lookupValue(QStringLiteral("單價")))));
      } else {
        e.cancel = true;
      }
    } else if (e.col == k數量 && !過長) {
      e.text = 四捨五入文字(e.text, 2);
    }
    base(e);
    if (!e.cancel && (e.col == k數量 || e.col == k單價)) 計算金額(e.row, e.col, e.text);
  };
  // A cell moved to, or the grid entered on its current cell.
  const auto selected = [this, base = g.onSelectionChanged] {
    scmd輔助->setEnabled(false);
    cmd刪除->setEnabled(false);
    if (!可編輯_ || !檢核上一列資料(*fml明細)) return;
    scmd輔助->setEnabled(fml明細->col() == k品名代號);
    base();
    計算合計();
  };
  g.onSelectionChanged = selected;
  g.onEntered = selected;
  g.onChanged = [this] {
    if (!顯示中_) 計算合計();
  };
}

void frm發票列印作業::計算金額(int 列, int 欄, const QString& 文字) {
  SheetGrid& g = *fml明細;
  const double 數量 = qn::db::val(欄 == k數量 ? 文字 : g.cellText(列, k數量));
  const double 單價 = qn::db::val(欄 == k單價 ? 文字 : g.cellText(列, k單價));
  g.setCellText(列, k金額, qn::db::numberText(無值為零行金額(單價, 數量)));
}

void frm發票列印作業::計算合計() {
  double 合計 = 0;
  for (int r = 1; r <= 資料列數(); ++r) 合計 += qn::db::val(fml明細->cellText(r, k金額));
  // The tax is due only while the first kind, 應稅, is chosen.
  const bool 應稅 = cbo課稅別->currentIndex() == 0 && cbo課稅別->currentText() == QStringLiteral("應稅");
  if (!應稅) chk內稅->setChecked(false);
  const 發票金額 m = 計算發票金額(合計, 應稅 ? QStringLiteral("應稅") : QString(), chk內稅->isChecked());
  lbl合計->setText(qn::db::numberText(m.合計));
  lbl稅額->setText(qn::db::numberText(m.稅額));
  lbl總計->setText(qn::db::numberText(m.總計));
}

void frm發票列印作業::品名輔助() {
  SheetGrid& g = *fml明細;
  if (!可編輯_ || !檢核上一列資料(g) || g.col() != k品名代號) return;
  if (!開啟品名輔助視窗(this, g.text())) return;
  const int row = g.row();
  g.setCellText(row, k品名代號, g輔助視窗結果[0].trimmed());
  g.setCellText(row, k發票品名, g輔助視窗結果[1].trimmed());
  g.setCellText(row, k單價, qn::db::numberText(qn::db::val(qn::core::lookupValue(QStringLiteral("單價")))));
  遞增資料列數(明細().資料列數, g);
  明細().設定按鈕();
  g.setActiveCell(row, k數量);
}

// ---- The customer ----------------------------------------------------------------------------------

void frm發票列印作業::帶入客戶() {
  txt客戶代號->setText(g輔助視窗結果[0].trimmed());
  lbl客戶簡稱->setText(g輔助視窗結果[1].trimmed());
  g發票稅率 = qn::db::val(qn::core::lookupValue(QStringLiteral("發票稅率")));
  txt統一編號->setText(qn::core::lookupValue(QStringLiteral("統一編號")));
}

void frm發票列印作業::選擇客戶() {
  const QString typed = txt客戶代號->text().trimmed();
  if (!qn::customers::依客戶代號取得客戶資料(typed)) {
    qn::customers::frm客戶輔助視窗 lookup(this);
    qn::common::比對後開啟輔助視窗(lookup, typed);
  }
  // Whatever was taken, or nothing: a look-up closed without a choice empties all three.
  帶入客戶();
}

void frm發票列印作業::客戶按鈕() {
  qn::customers::frm客戶輔助視窗 lookup(this);
  if (!qn::common::開啟輔助視窗(lookup, txt客戶代號->text().trimmed())) return;
  帶入客戶();
  txt建檔日期->setFocus();
}

bool frm發票列印作業::建檔日期Enter() {
  const QString date = txt建檔日期->text();
  if (date.size() != 9) {
    qn::ui::show(QStringLiteral("建檔日期不是9碼,請修改! 格式參考( 999-99-99 )"), QStringLiteral("錯誤"),
                 qn::ui::Buttons::Ok, qn::ui::Icon::Warning);
    return false;
  }
  if (::檢核日期(date.mid(0, 3) + date.mid(4, 2) + date.mid(7, 2)) != 0) {
    qn::ui::show(QStringLiteral("「建檔日期」輸入錯誤!"), QStringLiteral("錯誤"), qn::ui::Buttons::Ok,
                 qn::ui::Icon::Warning);
    選取全部文字(txt建檔日期);
    return false;
  }
  txt發票月份->setText(取得日期發票月份(date.trimmed()));
  return true;
}

}  // namespace qn::invoices
