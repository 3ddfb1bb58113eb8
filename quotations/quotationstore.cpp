/*
 * Holds the SQL behind the quotation windows. Most functions run on a connection passed in, so a
 * caller can join several in one transaction; loading the default remark and building the print
 * copy open their own. The print copy is a working table: the workstation's rows are cleared,
 * refilled with the padded lines of the chosen quotations, and read back with the heading data.
 * The query panel settings and the won / not-won statement are only composed here, for the caller
 * to run. Results are addressed as (column, row), so the column order of a SELECT is part of what
 * its readers rely on.
 */
#include "quotations/quotationstore.h"

#include <QRegularExpression>

#include "core/general.h"
#include "core/globals.h"
#include "platform/ui/dialogs.h"
#include "quotations/quotationreport.h"

namespace qn::quotations {

const QString k報價單號用完 = QStringLiteral("本月報價單號已編到9999號, 無法再新增報價單!");

QString 下一個報價單號(db::Connection& c) {
  return 取得單號流水號(c, QStringLiteral("報價作業"), QStringLiteral("報價單號"), 取得本月單號前置(), 4, k報價單號用完);
}

std::optional<QString> 讀取備註預設值(db::Connection& c) { return 取出備註預設值(讀取備註預設值列(c)); }

db::RecordArray 讀取備註預設值列(db::Connection& c) {
  // 取出備註預設值 takes row 0, so the order has to be fixed; without ORDER BY, SQL promises none.
  return c.query(QStringLiteral("SELECT [備註] FROM [備註預設值] ORDER BY rowid"));
}

std::optional<QString> 取出備註預設值(const db::RecordArray& r) {
  if (r.isEmpty()) return std::nullopt;
  return r(0, 0);
}

void 寫入備註預設值(db::Connection& c, const QString& 備註) {
  // Clears every row, however many there are, so that exactly one remains after the insert.
  c.execute(QStringLiteral("DELETE FROM [備註預設值]"));
  c.execute(QStringLiteral("INSERT INTO [備註預設值] ([備註]) VALUES (?)"), {備註.isNull() ? QStringLiteral("") : 備註});
}

QString 去除前後空白(const QString& 文字) {
  // Only the plain space is dropped. QString::trimmed() would also take line breaks and full-width
  // spaces, which belong to the remark. "  a b " gives from = 2, to = 5 and so "a b"; a text of
  // blanks alone ends with from equal to to and comes back empty.
  qsizetype from = 0, to = 文字.size();
  while (from < to && 文字.at(from) == QLatin1Char(' ')) ++from;
  while (to > from && 文字.at(to - 1) == QLatin1Char(' ')) --to;
  return 文字.mid(from, to - from);
}

void 取得預設值資料() {
  // The failure is kept and shown after the inner block, so the hourglass and the connection are
  // gone before the message box waits for the user.
  ui::Failure error;
  {
    ui::Hourglass wait;
    ui::repaint();
    try {
      db::Connection c(g連線字串);
      if (const auto remark = 讀取備註預設值(c)) g備註預設值 = 去除前後空白(*remark);
    } catch (const db::Error& e) {
      error = ui::failureOf(e);
    }
  }
  if (!error.isEmpty()) ui::error(error, QStringLiteral("取得預設值資料錯誤"));
}

bool 是數字文字(const QString& 文字) {
  // The first branch takes "12", "12." and "12.5", the second ".5". A lone point, a sign as in
  // "-5" and full-width digits match neither. Blanks around the number are trimmed before the
  // test.
  static const QRegularExpression k數字(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
  const QString t = 文字.trimmed();
  return t.isEmpty() || k數字.match(t).hasMatch();
}

QStringList 讀取報價資料代號(db::Connection& c) {
  const db::RecordArray rows = c.query(QStringLiteral("SELECT [代號] FROM [報價資料] ORDER BY [代號]"));
  QStringList out;
  // Trimmed so that the item window can find a trimmed key in the list by plain comparison.
  for (int i = 0; i < rows.rowCount(); ++i) out << rows(0, i).trimmed();
  return out;
}

std::optional<報價客戶> 讀取報價客戶(db::Connection& c, const QString& 報價單號) {
  const db::RecordArray r = c.query(
      QStringLiteral("SELECT [報價作業].[客戶代號], [客戶資料].[客戶簡稱], [客戶資料].[發票稅率] FROM [報價作業] "
                     "INNER JOIN [客戶資料] ON [報價作業].[客戶代號] = [客戶資料].[客戶代號] "
                     "WHERE [報價作業].[報價單號] = ?"),
      {報價單號});
  if (r.isEmpty()) return std::nullopt;
  return 報價客戶{r(0, 0), r(1, 0), db::val(r(2, 0))};
}

db::RecordArray 準備報價單(const 報價單選取& 選取, const QString& 工作站) {
  // Holds fixed text only; the numbers themselves travel in 參數. Both are used twice, on 報價作業 and
  // on 報價單查詢, so the condition may name only columns that the two have in common.
  QString 條件;
  db::Params 參數;
  switch (選取.範圍) {
    case 報價單選取::方式::單筆:
      條件 = QStringLiteral("[報價單號] = ?");
      參數 << 選取.起;
      break;
    case 報價單選取::方式::範圍:
      條件 = QStringLiteral("[報價單號] BETWEEN ? AND ?");
      參數 << 選取.起 << 選取.迄;
      break;
    case 報價單選取::方式::全部:
      條件 = QStringLiteral("1 = 1");
  }
  db::Connection c(g連線字串);
  db::Transaction t(c);
  // This workstation's print copy: the lines of every chosen quotation,
  // padded with blank rows to whole pages.
  c.execute(QStringLiteral("DELETE FROM [報價單] WHERE [工作站] = ?"), {工作站});
  const db::RecordArray 報價 =
      c.query(QStringLiteral("SELECT [報價單號] FROM [報價作業] WHERE %1 ORDER BY [報價單號]").arg(條件), 參數);
  for (int q = 0; q < 報價.rowCount(); ++q) {
    const QString 報價單號 = 報價(0, q);
    const db::RecordArray 明細 = c.query(
        QStringLiteral("SELECT [代號], [內容], [規格], [數量], [單位], [單價], [金額] FROM [報價明細] "
                       "WHERE [報價單號] = ? ORDER BY [序]"),
        {報價單號});
    const int k = 明細.rowCount();
    // Rounds up to whole pages in integer arithmetic: 15 lines give 29 / 15 * 15 = 15, and 16 give
    // 30 / 15 * 15 = 30. No lines would give 14 / 15 * 15 = 0, hence the separate case that still
    // yields one blank page.
    const int 總列數 = k == 0 ? k每頁列數 : (k + k每頁列數 - 1) / k每頁列數 * k每頁列數;
    for (int i = 0; i < 總列數; ++i) {
      db::Params p;
      // The seven columns go over in the order of the SELECT above. Filler rows get empty text and
      // not 0, since the printout leaves an empty text blank.
      for (int f = 0; f < 7; ++f) p << (i < k ? 明細(f, i) : QString(""));
      // 序 is numbered afresh from 1 through the filler rows, so the blanks sort after the lines.
      p << 報價單號 << i + 1 << 工作站;
      c.execute(QStringLiteral("INSERT INTO [報價單] ([代號], [內容], [規格], [數量], [單位], [單價], [金額], "
                               "[報價單號], [序], [工作站]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                p);
    }
  }
  // The columns must keep the order of 查詢欄, by which the report reads them. The workstation is the
  // first placeholder, so it goes before 參數.
  const db::RecordArray rows =
      c.query(QStringLiteral("SELECT [公司名稱], [公司地址], [公司電話], [公司傳真], [客戶名稱], [報價單號], "
                             "[報價日期], [印件名稱], [訂購數量], [成品規格], [成交單價], [聯絡電話], "
                             "[傳真電話], [內容], [規格], [數量], [單位], [單價], [金額], [備註], [合計], "
                             "[稅額], [總計] FROM [報價單查詢] WHERE [工作站] = ? AND %1 "
                             "ORDER BY [報價單號], [序]")
                  .arg(條件),
              db::Params{工作站} + 參數);
  // Reached only after the rows have been read back; an error thrown earlier skips the commit.
  t.commit();
  return rows;
}

void 刪除報價單列印(db::Connection& c, const QString& 報價單號) {
  c.execute(QStringLiteral("DELETE FROM [報價單] WHERE [報價單號] = ?"), {報價單號});
}

qn::common::QueryPanel::Spec 報價查詢規格(qn::common::QueryPanel* p) {
  using Option = qn::common::QueryPanel::Option;
  using Match = qn::common::QueryPanel::Match;
  using Input = qn::common::QueryPanel::Input;
  using Column = qn::common::QueryPanel::Column;
  qn::common::QueryPanel::Spec spec;
  spec.options = {
      Option{"報價單號", "報  價  單  號:", Input::Text, 10, "[報價作業].[報價單號]", Match::StartsWith},
      Option{"客戶代號", "客  戶  代  號:", Input::Text, 10, "[客戶資料].[客戶代號]", Match::StartsWith},
      Option{"客戶簡稱", "客  戶  簡  稱:", Input::Text, 20, "[客戶資料].[客戶簡稱]", Match::Contains},
      Option{"印件名稱", "印  件  名  稱:", Input::Text, 50, "[報價作業].[印件名稱]", Match::Contains},
  };
  spec.columns = {Column{"報價單號", "[報價作業].[報價單號]", 1300}, Column{"報價日期", "[報價作業].[報價日期]", 0},
                  Column{"客戶", "[客戶資料].[客戶簡稱]", 1300},     Column{"印件名稱", "[報價作業].[印件名稱]", 3600},
                  Column{"合計", "[報價作業].[合計]", 1200},         Column{"稅額", "[報價作業].[稅額]", 1200},
                  Column{"總計", "[報價作業].[總計]", 1300},         Column{"H報價單號", "[報價作業].[報價單號]", 0}};
  // Quotations of customers still kept, newest number first, within the dates.
  spec.from = QStringLiteral("[客戶資料] INNER JOIN [報價作業] ON [客戶資料].[客戶代號] = [報價作業].[客戶代號]");
  spec.orderBy = QStringLiteral("[報價作業].[報價單號] DESC");
  spec.dates = qn::common::QueryPanel::DateRange{
      .first = 1, .fromCaption = QStringLiteral("起始報價日期:"), .toCaption = QStringLiteral("結束報價日期:")};
  // The dates are read from the panel each time the filter is called, not when the settings are
  // made, so `p` must still exist then.
  spec.filter = [p] {
    return qn::common::QueryPanel::Filter{QStringLiteral("[報價作業].[報價日期] BETWEEN ? AND ?"),
                                          {p->起始日期(), p->結束日期()}};
  };
  return spec;
}

// The three not-won cases stand in brackets because AND binds tighter than OR; without them the
// date and customer ranges would apply to the first case only.
QString 報價明細查詢語法(bool 已成交) {
  // Won: exactly "Y"; not won: "N", empty or missing (letter case counts).
  const QString 成交 = 已成交 ? QStringLiteral("[報價作業].[成交] = 'Y' COLLATE BINARY")
                              : QStringLiteral("([報價作業].[成交] = 'N' COLLATE BINARY OR [報價作業].[成交] = '' OR "
                                               "[報價作業].[成交] IS NULL)");
  return QStringLiteral("SELECT [報價作業].[報價單號], [報價作業].[報價日期], [報價作業].[客戶代號], "
                        "[客戶資料].[客戶簡稱], [報價作業].[印件名稱], [報價作業].[數量], [報價作業].[成交單價], "
                        "[報價作業].[成交總價], [報價作業].[聯絡電話] "
                        "FROM [客戶資料] INNER JOIN [報價作業] ON [客戶資料].[客戶代號] = [報價作業].[客戶代號] "
                        "WHERE [報價作業].[報價日期] BETWEEN ? AND ? AND [報價作業].[客戶代號] BETWEEN ? AND ? "
                        "AND %1 ORDER BY [報價作業].[報價單號]")
      .arg(成交);
}

db::RecordArray 讀取客戶代號簡稱(db::Connection& c) {
  return c.query(QStringLiteral("SELECT [客戶代號], [客戶簡稱] FROM [客戶資料] ORDER BY [客戶代號]"));
}

qn::common::QueryPanel::Spec 報價資料查詢規格(int 代號長度) {
  using Option = qn::common::QueryPanel::Option;
  qn::common::QueryPanel::Spec spec;
  // No result columns are set here; the fields of the item window carry their own 查詢 entries.
  spec.options = {
      Option{"代　　號", "代　　號:", qn::common::QueryPanel::Input::Text, 代號長度, "[代號]",
             qn::common::QueryPanel::Match::StartsWith},
      Option{"報價內容", "報價內容:", qn::common::QueryPanel::Input::Text, 20, "[報價內容]",
             qn::common::QueryPanel::Match::Contains},
  };
  // The condition is remembered when the query starts afresh only.
  spec.rememberEveryQuery = false;
  return spec;
}

// The look-up window's widths and its right-aligned column 2 (單價) go by this order, so a change
// here has to be made there too.
QString 報價輔助欄位() { return QStringLiteral("[代號], [報價內容], [單價], [單位], [備註]"); }

}  // namespace qn::quotations
