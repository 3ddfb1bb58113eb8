// The write-off rules receipts and payments share: the ledger posting by
// difference, the ledger reset, and the write-off grid's cell rules.
#include "common/writeoff.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPushButton>

#include "common/linegrid.h"
#include "common/transaction.h"
#include "core/fml.h"
#include "core/general.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

namespace {
double 數值(const db::RecordArray& r, const char* column, int row) {
  return db::val(r.value(QString::fromUtf8(column), row).trimmed());
}
}  // namespace

void 帳款過帳(db::Connection& c, const 帳款帳簿& 帳簿, const DocumentWindow::單據* 原單,
              const DocumentWindow::單據* 新單) {
  QMap<QPair<QString, QString>, double> 異動;  // (party, month) → change
  QList<QPair<QString, QString>> 順序;
  auto 累計 = [&](const DocumentWindow::單據* d, double sign) {
    if (!d || !d->存在()) return;
    const QString party = d->表頭.value(帳簿.對象欄, 0).trimmed();
    for (int r = 0; r < d->明細.rowCount(); ++r) {
      const QString month = d->明細.value(QStringLiteral("請款年月"), r).trimmed();
      if (party.isEmpty() || month.isEmpty()) continue;
      const QPair<QString, QString> key{party, month};
      if (!異動.contains(key)) 順序 << key;
      異動[key] += sign * (數值(d->明細, "本次沖帳", r) + 數值(d->明細, "折讓金額", r));
    }
  };
  累計(原單, -1);
  累計(新單, +1);
  for (const auto& key : 順序) {
    const double delta = 異動.value(key);
    if (delta == 0) continue;
    const int n = c.execute(QStringLiteral("UPDATE [%1] SET [%3] = IFNULL([%3], 0) + ? WHERE [%2] = ? AND [請款年月] = ?")
                                .arg(帳簿.表格, 帳簿.對象欄, 帳簿.金額欄),
                            {delta, key.first, key.second});
    if (n == 0)
      c.execute(QStringLiteral("INSERT INTO [%1] ([%2], [請款年月], [%3]) VALUES (?, ?, ?)")
                    .arg(帳簿.表格, 帳簿.對象欄, 帳簿.金額欄),
                {key.first, key.second, delta});
  }
}

void 重設帳款(const 帳款帳簿& 帳簿, const QString& 單據表) {
  執行交易(QStringLiteral("錯誤"), [&](db::Connection& c) {
    c.execute(QStringLiteral("UPDATE [%1] SET [%2] = 0 WHERE NOT EXISTS (SELECT 1 FROM [%3])")
                  .arg(帳簿.表格, 帳簿.金額欄, 單據表));
    return true;
  });
}

DocumentWindow::明細設定 沖帳明細規格(const QString& 表格, const QString& 月標題, const QString& 應欄, const QString& 已欄,
                                     const QString& 未欄, int 總欄數) {
  DocumentWindow::明細設定 m;
  m.表格 = 表格;
  m.欄 = {
      {月標題, 9.15, 5, 輸入方式::文字, {}, QStringLiteral("請款年月")}, {應欄, 15, 20, 輸入方式::整數},
      {已欄, 15, 20, 輸入方式::整數},          {未欄, 15, 20, 輸入方式::整數},
      {"本次沖帳", 15, 20, 輸入方式::整數},    {"折讓金額", 15, 20, 輸入方式::整數},
      {"原資料", 8, 1, 輸入方式::文字},        {"原本次沖帳", 11, 20, 輸入方式::整數},
      {"原折讓金額", 11, 20, 輸入方式::整數},
  };
  m.總欄數 = 總欄數;
  m.序欄 = QStringLiteral("序");
  return m;
}

// ---- The grid ------------------------------------------------------------------------------

沖帳明細::沖帳明細(DocumentWindow& 視窗, const QString& 未欄) : w_(視窗), g_(*視窗.fml明細), 未欄_(未欄) {
  for (int c = 7; c <= 9; ++c) g_.setColumnHidden(c, true);
  g_.onKeyPress = [this](int& ch) { 按鍵(ch); };
  g_.onKeyDown = [this](int& key, Qt::KeyboardModifiers) { 按鍵按下(key); };
  g_.onEditEnded = [this](qn::grid::SheetGrid::EditEnd& e) { 結束編輯(e); };
  g_.onChanged = [this] {
    if (!暫停 && 變更) 變更();
  };
  // A document's months stay: the row-delete button removes nothing.
  QObject::disconnect(視窗.cmd刪除, &QPushButton::clicked, &g_, nullptr);
}

int 沖帳明細::欄(const QString& 標題) const { return g_.columnOfHeading(標題); }

double 沖帳明細::數值(int 列, int 欄) const { return db::val(g_.cellText(列, 欄).trimmed()); }

double 沖帳明細::合計(const QString& 標題) const {
  const int c = 欄(標題);
  double sum = 0;
  for (int r = 1; r <= w_.明細().資料列數; ++r) sum += 數值(r, c);
  return sum;
}

void 沖帳明細::整批銷帳(double 總額) {
  if (總額 == 0) return;
  const int open = 欄(未欄_), written = 欄(QStringLiteral("本次沖帳")), allowed = 欄(QStringLiteral("折讓金額"));
  for (int r = 1; r <= w_.明細().資料列數; ++r) {
    const double owed = 數值(r, open);
    g_.setCellText(r, written, db::numberText(owed > 總額 ? 總額 : owed));
    g_.setCellText(r, allowed, QStringLiteral("0"));
    總額 -= 數值(r, written);
  }
}

// Characters: nothing below an empty row ("前一列資料尚未輸入!"); in the rows
// in use digits in 本次沖帳 and 折讓金額 only, Enter everywhere.
void 沖帳明細::按鍵(int& 字元) {
  if (字元 == 9 || 字元 == 27) return;
  if (!檢核上一列資料(g_)) {
    字元 = 0;
    ui::show(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("警告"), ui::Buttons::Ok, ui::Icon::Warning);
    return;
  }
  const int n = w_.明細().資料列數, row = g_.row(), col = g_.col();
  if (n > 0 && row <= n && (col == 欄(QStringLiteral("本次沖帳")) || col == 欄(QStringLiteral("折讓金額")))) {
    字元 = 過濾按鍵(字元, 1);
  } else if (字元 != 13) {
    字元 = 0;
  }
}

// Keys: Delete keeps the month and the three fetched amounts, F2 starts no edit.
void 沖帳明細::按鍵按下(int& 按鍵) {
  if (!檢核上一列資料(g_)) return;
  if (按鍵 == Qt::Key_F2) {
    按鍵 = 0;
    return;
  }
  if (按鍵 != Qt::Key_Delete) return;
  if (g_.col() >= 1 && g_.col() <= 欄(未欄_)) 按鍵 = 0;
}

// A finished amount is a whole number (halves away from zero); more than ten
// characters typed are cut to ten with a warning.
void 沖帳明細::結束編輯(qn::grid::SheetGrid::EditEnd& e) {
  if (e.col == 欄(QStringLiteral("本次沖帳")) || e.col == 欄(QStringLiteral("折讓金額"))) {
    const QString whole = 整理整數(e.text.trimmed());
    if (e.truncated || 位元組長度(e.text) > k金額位數) {
      e.text = 截取字串長度(whole, k金額位數);
      ui::show(QStringLiteral("最多只可輸入10個字元!"), QStringLiteral("訊息"), ui::Buttons::Ok, ui::Icon::Warning);
    } else {
      e.text = whole;
    }
  }
  g_.setFocus();
  if (e.cancel) return;
  遞增資料列數(w_.明細().資料列數, g_);
  w_.明細().設定按鈕();
}

}  // namespace qn::common
