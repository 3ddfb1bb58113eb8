// Every printout of the program, as the registry of layouts knows them, over
// one small database of records as a shop keeps them, every value at the
// longest its window accepts (a number at the most digits its window takes):
// each printed text shows whole inside its box in the font and size the
// painter draws it with, at the printer's resolution as in the page model's
// twips, a number whole on one line, a text made smaller on the line it has
// in its layout's size, no two printed texts of a line run into
// each other, a text broken into lines stands clear of the texts above and
// below it, no rule runs through a text or touches it, and each printout
// proposes a file name of its own when printed to a file.
// The expense voucher, printed to a file as a clerk prints it, reads back
// from the PDF with every text whole on its line.
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/windows.h"
#include "common/documentwindow.h"
#include "common/fields.h"
#include "common/linegrid.h"
#include "common/writeoff.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "core/sysuser.h"
#include "customers/customerreports.h"
#include "customers/rptbulkmail.h"
#include "deliveries/layouts.h"
#include "deliveries/printing.h"
#include "expenses/voucherreport.h"
#include "expenses/voucherstore.h"
#include "invoices/invoiceforms.h"
#include "invoices/invoicelists.h"
#include "invoices/itemwindow.h"
#include "invoices/periodreport.h"
#include "orders/schedulereport.h"
#include "payables/listreports.h"
#include "payables/listsstore.h"
#include "orders/workticket.h"
#include "payroll/payslips.h"
#include "payroll/salaryreports.h"
#include "picklists/reports.h"
#include "platform/base/clock.h"
#include "platform/report/layouts.h"
#include "platform/report/painter.h"
#include "platform/report/print.h"
#include "prices/unitpricereport.h"
#include "pricing/extracharges.h"
#include "quotations/itemwindow.h"
#include "quotations/quotationreport.h"
#include "quotations/wonlist.h"
#include "receivables/billing.h"
#include "registers/registerreport.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"
#include "vendors/reports.h"

using qn::report::Report;

namespace {

// ── The longest values ──────────────────────────────────────────────────
// Every value a printout shows stands at the longest its source accepts.
// What a clerk types stands at the limit of the box or grid column that
// takes it (Big5 bytes, a full-width character two; a box that counts
// characters takes as many full-width ones), as the windows' own field
// tables and line grids hold it; a text a window fills from elsewhere (a
// name a look-up brings, a copy into a work table, the company row) at the
// size the schema gives its column. Chinese text stands in full-width
// characters, its own characters over and over; the digits and letters of a
// free-text box (a telephone number, an e-mail address) repeat to the limit
// as they are typed. Codes, dates and numbers stand as the fixture writes
// them, at their full length and widest.

// `seed` over and over in full-width characters to `bytes` Big5 bytes (an
// odd byte left over: one half-width digit).
QString fullWidth(const QString& seed, int bytes) {
  QString chars;
  for (QChar c : seed) {
    const char16_t u = c.unicode();
    if (u == u' ') chars += QChar(0x3000);
    else if (u > 0x20 && u < 0x7F) chars += QChar(char16_t(u + 0xFEE0));
    else if (u >= 0x80) chars += c;
  }
  if (chars.isEmpty()) chars = QStringLiteral("國");
  QString out;
  for (int i = 0; out.size() < bytes / 2; ++i) out += chars[i % chars.size()];
  if (bytes % 2) out += QLatin1Char('8');
  return out;
}

// A typed half-width `seed` repeated to `count` characters (a longer one stays).
QString halfWidth(const QString& seed, int count) {
  QString out = seed;
  for (int i = 0; out.size() < count; ++i) out += seed[i % seed.size()];
  return out;
}

bool isChinese(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x80; });
}

// The longest of `seed` a column takes: Chinese text in full-width
// characters, a typed half-width text to as many characters.
struct Limit {
  int bytes = 0;       // Big5 bytes
  int characters = 0;  // half-width characters
  QString of(const QString& seed) const {
    return isChinese(seed) ? fullWidth(seed, bytes) : halfWidth(seed, characters);
  }
};

// What the windows let a clerk type, column by column ("表.欄"): every free-text
// box of a field table (not a code, number or date box) and every text column
// of a line grid; the digits of every number box of a field table (a box of
// digits, not a date, a period or the record's key) and of every number
// column of a line grid; and the columns a window fills from a fixed list of
// choices, which keep the fixture's choice.
struct WindowLimits {
  QHash<QString, Limit> typed;
  QHash<QString, int> digits;
  QSet<QString> choices;
};

// Digit boxes that hold a period, not a number: the invoice's 發票月份 (YYYmmMM).
const QSet<QString> kPeriods = {QStringLiteral("發票列印作業.發票月份")};

WindowLimits windowLimits() {
  using namespace qn::common;
  WindowLimits out;
  auto take = [&](const QString& key, Limit l) {
    Limit& was = out.typed[key];
    was.bytes = std::max(was.bytes, l.bytes);
    was.characters = std::max(was.characters, l.characters);
  };
  auto takeDigits = [&](const QString& key, int digits) {
    if (digits > 0 && !kPeriods.contains(key)) out.digits[key] = std::max(out.digits.value(key), digits);
  };
  // A line grid's number columns (not its sequence): as many digits as the column takes.
  auto gridNumbers = [&](const QString& table, const QList<明細欄位>& columns, int most) {
    for (const 明細欄位& c : columns)
      if (c.數值() && c.方式 != 輸入方式::序號 && !c.隱藏) takeDigits(table + QLatin1Char('.') + c.資料欄(), std::min(c.位元組, most));
  };
  for (const QString& name : qn::core::registeredWindows()) {
    std::unique_ptr<QWidget> w(qn::core::makeWindow(name));
    // The extra charges of an order: a dialog with a line grid of its own.
    if (auto* extra = dynamic_cast<qn::pricing::frm訂單另計*>(w.get()))
      gridNumbers(QStringLiteral("訂單另計"), extra->明細().欄位(), INT_MAX);
    auto* record = dynamic_cast<RecordWindow*>(w.get());
    if (!record) continue;
    const QString table = record->settings().table;
    for (const 欄位& f : record->fields()->欄位清單()) {
      if (f.欄名.isEmpty()) continue;
      const QString key = table + QLatin1Char('.') + f.欄名;
      if (!f.選項.isEmpty()) {
        out.choices << key;
        continue;
      }
      const 欄位規則& r = f.規則;
      const bool number = (r.按鍵模式 == 1 || r.按鍵模式 == 3 || r.有號數字) && !r.大寫 && r.補零位數 < 0 &&
                          f.種類 == 控制項::文字 && f.欄名 != record->settings().keyColumn;
      if (number) takeDigits(key, r.位元組上限);
      const bool text = r.按鍵模式 == 0 && !r.大寫 && !r.有號數字 && (f.種類 == 控制項::文字 || f.種類 == 控制項::多行);
      if (!text || (r.位元組上限 <= 0 && r.字元上限 <= 0)) continue;
      take(key, r.字元上限 > 0 ? Limit{r.字元上限 * 2, r.字元上限} : Limit{r.位元組上限, r.位元組上限});
    }
    if (auto* doc = dynamic_cast<DocumentWindow*>(w.get())) {
      for (const 明細欄位& c : doc->明細規格().欄)
        if (c.方式 == 輸入方式::文字 && !c.大寫 && c.按鍵模式 == 0 && c.位元組 > 0)
          take(doc->明細規格().表格 + QLatin1Char('.') + c.資料欄(), {c.位元組, c.位元組});
      // A write-off's grid holds its amounts to digits of its own.
      const bool writeOff = dynamic_cast<沖帳單據視窗*>(w.get());
      gridNumbers(doc->明細規格().表格, doc->明細規格().欄, writeOff ? 沖帳明細::k金額位數 : INT_MAX);
    }
  }
  return out;
}

// The sizes the schema gives its text columns ("[客戶簡稱] TEXT …, -- 20"), by "表.欄".
QHash<QString, int> schemaSizes(const qn::test::TempDatabase& db) {
  QHash<QString, int> out;
  static const QRegularExpression column(QStringLiteral(R"(^\s*\[([^\]]+)\]\s+TEXT\b[^\n]*?--\s*(\d+)\b)"),
                                         QRegularExpression::MultilineOption);
  const qn::db::RecordArray tables = db.query("SELECT [name], [sql] FROM [sqlite_master] WHERE [type] = 'table'");
  for (int t = 0; t < tables.rowCount(); ++t)
    for (auto m = column.globalMatch(tables(1, t)); m.hasNext();) {
      const QRegularExpressionMatch c = m.next();
      out.insert(tables(0, t) + QLatin1Char('.') + c.captured(1), c.captured(2).toInt());
    }
  return out;
}

// The longest texts of the columns, read from the windows and the schema once.
struct Longest {
  WindowLimits windows;
  QHash<QString, int> sizes;
  // The widest number column "表.欄" takes: a nine in every digit it takes.
  QString number(const QString& column) const {
    Q_ASSERT_X(windows.digits.contains(column), "Longest::number", qPrintable(column));
    return QString(windows.digits.value(column), QLatin1Char('9'));
  }
  // The longest of `seed` that column "表.欄" takes.
  QString of(const QString& column, const QString& seed) const {
    if (windows.typed.contains(column)) return windows.typed.value(column).of(seed);
    Q_ASSERT_X(sizes.contains(column), "Longest::of", qPrintable(column));
    return Limit{sizes.value(column), sizes.value(column)}.of(seed);
  }
};
Longest& longest() {
  static Longest all;
  return all;
}

// Every text stored in the database at the longest its column takes: a
// column the windows type as they limit it; any other column's Chinese text
// at the size the schema gives it.
void lengthenTexts(const qn::test::TempDatabase& db) {
  const WindowLimits& windows = longest().windows;
  const QHash<QString, int>& sizes = longest().sizes;
  const qn::db::RecordArray tables = db.query("SELECT [name] FROM [sqlite_master] WHERE [type] = 'table'");
  for (int t = 0; t < tables.rowCount(); ++t) {
    const QString table = tables(0, t);
    const qn::db::RecordArray columns = db.query(QStringLiteral("PRAGMA table_info([%1])").arg(table));
    for (int c = 0; c < columns.rowCount(); ++c) {
      const QString column = columns.value("name", c);
      const QString key = table + QLatin1Char('.') + column;
      if (columns.value("type", c).compare("TEXT", Qt::CaseInsensitive) != 0 || windows.choices.contains(key)) continue;
      const bool typed = windows.typed.contains(key);
      if (!typed && !sizes.contains(key)) continue;
      const Limit limit = typed ? windows.typed.value(key) : Limit{sizes.value(key), 0};
      const qn::db::RecordArray rows =
          db.query(QStringLiteral("SELECT [rowid], [%2] FROM [%1] WHERE IFNULL([%2], '') <> ''").arg(table, column));
      for (int r = 0; r < rows.rowCount(); ++r) {
        const QString value = rows(1, r);
        if (!typed && !isChinese(value)) continue;
        const QString longest = limit.of(value);
        if (longest != value)
          db.execute(QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE [rowid] = ?").arg(table, column), {longest, rows(0, r)});
      }
    }
  }
}

// Every number stored where a window types it at the most digits the window
// takes, nines all through (the widest figures: "9,999,999,999"); a number
// column keeps a number, a text column of a number its digits.
void lengthenNumbers(const qn::test::TempDatabase& db) {
  const Longest& l = longest();
  for (auto it = l.windows.digits.cbegin(); it != l.windows.digits.cend(); ++it) {
    const QString table = it.key().section(QLatin1Char('.'), 0, 0), column = it.key().section(QLatin1Char('.'), 1);
    const qn::db::RecordArray columns = db.query(QStringLiteral("PRAGMA table_info([%1])").arg(table));
    bool text = false, found = false;
    for (int c = 0; c < columns.rowCount(); ++c)
      if (columns.value("name", c) == column) {
        found = true;
        text = columns.value("type", c).compare("TEXT", Qt::CaseInsensitive) == 0;
      }
    if (!found) continue;
    const QString nines = l.number(it.key());
    db.execute(QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE IFNULL([%2], '') <> ''").arg(table, column),
               {text ? QVariant(nines) : QVariant(nines.toLongLong())});
  }
}

// How the test makes a layout of the registry that its print procedure feeds
// with rows or report variables; a layout not named here is made as the
// registry makes it, over the database as it is.
struct Layout {
  const char* name;
  std::function<std::unique_ptr<Report>()> make;  // empty: the registry's
  const char* file;  // the name a print to a file proposes; empty: not checked
};

// An invoice form fed one invoice of two lines and two blank rows, with the
// widest texts a form holds: a date late in a year of three digits, the
// time, the buyer's tax id, 零稅率, totals of six digits, the lines'
// quantities, prices and amounts at the most digits the invoice's grid
// takes, and the longest buyer's name, item names and remarks the invoice
// window takes. The seller's
// name is the longest the company window takes: the two-line layouts print
// it split as the print procedure splits it, the one-line layouts take the
// longest that chooses them (19 characters).
template <typename T>
std::unique_ptr<Report> invoiceForm() {
  using namespace qn::invoices;
  const bool twoLines = std::is_same_v<T, rpt發票列印作業1> || std::is_same_v<T, rpt發票列印作業1_xp>;
  QString seller = longest().of("公司基本資料.公司名稱", "晨光印刷加工股份有限公司三重分公司");
  if (twoLines) 選擇發票格式(QStringLiteral("1"), seller);
  else seller = seller.left(19);
  g公司名稱 = seller;
  const Longest& l = longest();
  QStringList names;
  for (int i = 0; i < 17; ++i) names << QString::number(i);
  std::vector<QStringList> cols(17);
  for (int r = 0; r < 4; ++r) {
    const bool item = r < 2;
    const QStringList v = {"QZ12345678", "114-12-31", "23:59", "C000000001",
                           l.of("客戶資料.客戶全銜", "晨光印刷股份有限公司三重分公司"),
                           l.of("發票列印作業.統一編號", "12345678"), "零稅率",
                           item ? l.of("發票明細.發票品名", "月曆封面局部ＵＶ上光加工費（菊全開）") : "",
                           item ? l.number("發票明細.數量") : "", item ? l.number("發票明細.單價") : "",
                           item ? l.number("發票明細.金額") : "",
                           l.of("發票列印作業.備註1", "十二月份上光加工費"), l.of("發票列印作業.備註2", "請於月底前付款"),
                           l.of("發票列印作業.備註3", "謝謝惠顧"), "246912", "12346", "259258"};
    for (int f = 0; f < 17; ++f) cols[size_t(f)] << v[f];
  }
  auto r = std::make_unique<T>();
  r->取得欲列印陣列資料(qn::db::RecordArray(names, cols));
  return r;
}

// An invoice list over every customer, voided invoices included.
template <typename T>
std::unique_ptr<Report> invoiceList() {
  g列印日期起 = "";
  g列印日期迄 = QString(10, '9');
  g列印起 = "";
  g列印迄 = QString(10, 'z');
  g列印起2 = "";
  g列印迄2 = QString(10, 'z');
  return std::make_unique<T>(true);
}

// The period detail list over one booklet with an invoice of each kind.
std::unique_ptr<Report> periodList() {
  const QStringList names = {"發票號碼", "發票月份", "統一編號", "作廢", "課稅別", "稅額", "合計", "總計", "建檔日期", "原發票月份"};
  std::vector<QStringList> cols(10);
  const char* kinds[] = {"應稅", "零稅率", "免稅"};
  for (int r = 0; r < 250; ++r) {
    const bool issued = r < 6;
    const QStringList v = {QString("QZ%1").arg(12345000 + r), "1141112", issued ? "12345678" : "", r == 3 ? "Y" : "N",
                           issued ? kinds[r % 3] : "", issued ? "58789" : "", issued ? "1175778" : "",
                           issued ? "1234567" : "", issued ? "114-11-02" : "9999999", r == 5 ? "1140910" : ""};
    for (int f = 0; f < 10; ++f) cols[size_t(f)] << v[f];
  }
  const Longest& l = longest();
  g發票明細陣列 = qn::db::RecordArray(
      {"公司名稱", "公司地址", "統一編號", "電話", "稅藉編號"},
      {{l.of("公司基本資料.公司名稱", "晨光印刷加工股份有限公司")}, {l.of("公司基本資料.公司地址", "新北市中和區中正路100號")},
       {"12345678"}, {l.of("公司基本資料.電話", "02-22223333")}, {"123456789"}});
  for (std::vector<double>* a : {&g發票統計陣列1, &g發票統計陣列2, &g發票統計陣列3, &g發票統計陣列4, &g發票統計陣列5})
    *a = {248};
  // The sums as a busy booklet reaches them: eight figures of sales, seven of tax.
  g發票統計陣列6 = {12345678};
  g發票統計陣列7 = {11757789};
  g發票統計陣列8 = {587889};
  g發票統計陣列9 = g發票統計陣列10 = {9876543};
  auto r = std::make_unique<qn::invoices::rpt統一發票明細>();
  r->取得欲列印陣列資料(qn::db::RecordArray(names, cols));
  return r;
}

// The invoice registers' lists take every number of the month's invoices.
template <typename T>
std::unique_ptr<Report> registerList() {
  g列印日期起 = "1141201";
  g列印日期迄 = "1141231";
  g列印起 = "";
  g列印迄 = "zzzzzzzzzz";
  g列印起2 = "";
  return std::make_unique<T>();
}

// A delivery note's layout fed with the print array of every note.
template <typename T>
std::unique_ptr<Report> deliveryNote() {
  auto r = std::make_unique<T>();
  qn::db::Connection c(g連線字串);
  r->取得欲列印陣列資料(qn::common::建立列印陣列(
      c, qn::deliveries::送貨單列印設定(),
      qn::common::列印範圍語法("送貨資料", "送貨單號", "-9", "", "[送貨單號]")));
  return r;
}

// Every range of the report variables open: every date, customer and month.
void wide() {
  g列印日期起 = "";
  g列印日期迄 = "9999999";
  g列印起 = "";
  g列印迄 = "zzzzzzzzzz";
  g列印起2 = "";
  g列印迄2 = "zzzzzzzzzz";
  g報表選項 = "全部";
}

// A layout its print procedure feeds with the rows of its selection, read once.
template <typename T>
std::unique_ptr<Report> selected(qn::common::範圍語法 (*selection)()) {
  wide();
  auto r = std::make_unique<T>();
  qn::db::Connection c(g連線字串);
  const qn::common::範圍語法 q = selection();
  r->取得欲列印陣列資料(c.query(q.sql, q.params));
  return r;
}

std::unique_ptr<Report> capacity(const char* name) {
  wide();
  g列印起 = g列印迄 = "";
  return qn::report::makeLayout(QString::fromUtf8(name));
}

// The expense vouchers as their window prints them: every voucher, the array
// of their lines, on the half-size form or on A4.
std::unique_ptr<Report> expenseVoucher(bool half = true) {
  wide();
  qn::db::Connection c(g連線字串);
  auto r = std::make_unique<qn::expenses::rpt採購單_xp>(qn::expenses::列印樣式{.半頁 = half});
  r->取得欲列印陣列資料(qn::expenses::建立費用支出單陣列(c, {qn::expenses::列印選取::全部}, r->樣式()));
  return r;
}

// The attendance lists take the employee box's text in g列印迄: empty, every employee.
std::unique_ptr<Report> attendance(const char* name) {
  wide();
  g列印迄 = "";
  return qn::report::makeLayout(QString::fromUtf8(name));
}

// The material roster takes a part of the material's name in g報表選項: empty, every material.
std::unique_ptr<Report> materials() {
  wide();
  g報表選項 = "";
  g庫存過濾 = false;
  return qn::report::makeLayout("rpt物料名冊資料表");
}

std::unique_ptr<Report> orderNote() { return std::make_unique<qn::deliveries::rpt送貨單1_xp>("1141200001"); }

// The payroll's printouts: December's payslips and lists, every custom item named.
// The custom items' names at the four characters their window takes.
void payroll() {
  g加項名稱1 = "交通津貼";
  g加項名稱2 = "伙食津貼";
  g減項名稱1 = "福利基金";
  g減項名稱2 = "團體保險";
  g列印起 = "-9";
  g列印迄 = "";
  g薪資月份 = "1141205";
  g列印日期起 = "1140105";
  g列印日期迄 = "1141231";
  g報表選項 = "0";
}
template <typename T>
std::unique_ptr<Report> payrollLayout() {
  payroll();
  return std::make_unique<T>();
}
// The status lists take every employee.
template <typename T>
std::unique_ptr<Report> payrollList() {
  payroll();
  g列印起 = "";
  g列印迄 = "zzzzzzzzzz";
  return std::make_unique<T>();
}

const Layout kLayouts[] = {
    {"rpt客戶名冊資料表2", nullptr, "客戶名冊資料表(簡易報表).pdf"},
    {"rpt客戶名冊資料表", nullptr, "客戶名冊資料表(詳細報表).pdf"},
    {"rpt客戶名條列印_直式", nullptr, "客戶名條列印(直式).pdf"},
    {"rpt客戶名條列印_橫印", nullptr, "客戶名條列印(橫式).pdf"},
    {"rpt客戶標籤_直印", nullptr, "客戶標籤(直式).pdf"},
    {"rpt客戶標籤_橫印", nullptr, "客戶標籤(橫式).pdf"},
    {"rpt大宗郵件明細", nullptr, "大宗郵件明細表.pdf"},
    {"rpt片語名冊資料表", nullptr, "片語名冊資料表.pdf"},
    {"rpt銀行名冊資料表", nullptr, "銀行名冊資料表.pdf"},
    {"rpt廠商名冊資料表2", nullptr, "廠商名冊資料表(簡易報表).pdf"},
    {"rpt廠商名冊資料表", nullptr, "廠商名冊資料表(詳細報表).pdf"},
    {"rpt司機名冊資料表", nullptr, "司機名冊資料表.pdf"},
    {"rpt單價名冊資料表", nullptr, "單價名冊資料表.pdf"},
    {"rpt品名名冊資料表", nullptr, "品名名冊資料表.pdf"},
    {"rpt發票列印作業", invoiceForm<qn::invoices::rpt發票列印作業>, "發票列印作業.pdf"},
    {"rpt發票列印作業1", invoiceForm<qn::invoices::rpt發票列印作業1>, "發票列印作業(兩行名稱).pdf"},
    {"rpt發票列印作業_xp", invoiceForm<qn::invoices::rpt發票列印作業_xp>, "發票列印作業(XP).pdf"},
    {"rpt發票列印作業1_xp", invoiceForm<qn::invoices::rpt發票列印作業1_xp>, "發票列印作業(XP兩行名稱).pdf"},
    {"rpt統一發票明細", periodList, "營業人使用收銀機專用統一發票明細表.pdf"},
    {"rpt依客戶排發票明細", invoiceList<qn::invoices::rpt依客戶排發票明細>, "依客戶排發票明細表.pdf"},
    {"rpt依單號排發票明細", invoiceList<qn::invoices::rpt依單號排發票明細>, "依單號排發票明細表.pdf"},
    {"rpt報價名冊資料表", nullptr, "報價名冊資料表.pdf"},
    {"rpt報價單",
     [] {
       // The quotation as its print procedure hands it over: the saved query's rows.
       auto r = std::make_unique<qn::quotations::rpt報價單>();
       qn::db::Connection c(g連線字串);
       r->取得欲列印陣列資料(c.query(
           "SELECT [公司名稱], [公司地址], [公司電話], [公司傳真], [客戶名稱], [報價單號], [報價日期], [印件名稱], "
           "[訂購數量], [成品規格], [成交單價], [聯絡電話], [傳真電話], [內容], [規格], [數量], [單位], [單價], [金額], "
           "[備註], [合計], [稅額], [總計] FROM [報價單查詢] ORDER BY [報價單號], [序]"));
       return r;
     },
     "報價單.pdf"},
    {"rpt報價明細表",
     [] {
       g報表名稱 = "未成交明細表";
       g列印日期起 = "1141201";
       g列印日期迄 = "1141231";
       g列印起 = "";
       g列印迄 = "zzzzzzzzzz";
       return std::make_unique<qn::quotations::rpt報價明細表>();
     },
     "未成交明細表.pdf"},
    {"rpt訂單排程表", nullptr, "訂單排程表.pdf"},
    {"rpt客戶發票明細表", registerList<qn::registers::rpt客戶發票明細表>, "客戶發票明細表.pdf"},
    {"rpt廠商發票明細表", registerList<qn::registers::rpt廠商發票明細表>, "廠商發票明細表.pdf"},
    {"rpt工作單_噴墨", nullptr, "工作單(噴墨).pdf"},
    {"rpt工作單_xp", nullptr, "工作單(點陣).pdf"},
    {"rpt送貨單_xp", deliveryNote<qn::deliveries::rpt送貨單_xp>, "送貨明細表.pdf"},
    {"rpt送貨單_套表_xp", deliveryNote<qn::deliveries::rpt送貨單_套表_xp>, "送貨明細表(套表).pdf"},
    {"rpt送貨單1_xp", orderNote, "送貨明細表(訂單).pdf"},
    {"rpt請款明細表_xp", [] { return selected<qn::receivables::rpt請款明細表_xp>(qn::receivables::請款明細語法); }, ""},
    {"rpt應收帳齡分析", [] { return selected<qn::receivables::rpt應收帳齡分析>(qn::receivables::應收帳齡語法); }, ""},
    {"rpt應付帳齡分析", [] { return selected<qn::payables::rpt應付帳齡分析>(qn::payables::應付帳齡語法); }, ""},
    {"rpt採購單_xp", [] { return expenseVoucher(); }, ""},
    {"rpt物料名冊資料表", materials, ""},
    {"rpt加班明細表", [] { return attendance("rpt加班明細表"); }, ""},
    {"rpt每日加班確認單", [] { return attendance("rpt每日加班確認單"); }, ""},
    {"rpt請假明細表", [] { return attendance("rpt請假明細表"); }, ""},
    {"rpt每日請假確認單", [] { return attendance("rpt每日請假確認單"); }, ""},
    {"rpt請假單", [] { return attendance("rpt請假單"); }, ""},
    {"rpt遲到明細表", [] { return attendance("rpt遲到明細表"); }, ""},
    {"rpt每日遲到確認單", [] { return attendance("rpt每日遲到確認單"); }, ""},
    // The capacity lists take a machine and an operator as parts of a code: empty for all.
    {"rpt產能產量明細表", [] { return capacity("rpt產能產量明細表"); }, ""},
    {"rpt產能產量總表", [] { return capacity("rpt產能產量總表"); }, ""},
    {"rpt員工薪資表", payrollLayout<qn::payroll::rpt員工薪資表>, "員工薪資表(A4).pdf"},
    {"rpt員工薪資表1_xp", payrollLayout<qn::payroll::rpt員工薪資表1_xp>, "員工薪資表(中一刀).pdf"},
    {"rpt薪資狀況表", payrollList<qn::payroll::rpt薪資狀況表>, "薪資狀況表.pdf"},
    {"rpt薪資狀況表_年報", payrollList<qn::payroll::rpt薪資狀況表_年報>, "薪資狀況表(年報).pdf"},
    {"rpt薪資轉帳明細", payrollLayout<qn::payroll::rpt薪資轉帳明細>, "薪資轉帳明細表.pdf"},
};

// Layouts a print procedure makes in more than one form, each form under a
// name of its own beside the registry's.
const Layout kVariants[] = {
    {"rpt採購單_xp(A4)", [] { return expenseVoucher(false); }, ""},
};

// Stands in for the printer dialog: notes the document name the dialog is
// handed (it proposes that name and ".pdf" for a print to a file) and cancels.
class PrinterDialogWatch : public qn::test::ScriptedResponder {
 public:
  QStringList names;
  bool printer(QPrinter& p) override {
    names << p.docName();
    return false;
  }
};

// A text without its blanks and line breaks.
QString compact(QString text) {
  text.removeIf([](QChar c) { return c.isSpace(); });
  return text;
}

// A text that reads as one number: digits with their sign, thousands
// separators, decimal point and currency mark ("$ 1,234,567,890", "-12.50",
// "NT$99"), nothing else.
bool readsAsNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral(R"(^[-+]?(?:NT\$|\$)?\s*[-+]?\d+(?:,\d+)*(?:\.\d+)?$)"));
  return number.match(text.trimmed()).hasMatch();
}

// The lines a text was fitted into hold all of it.
bool shownWhole(const qn::report::TextItem& t) { return t.lines.isEmpty() || compact(t.lines.join(QString())) == compact(t.text); }

// Boxes of the pre-printed invoice forms that hold less than their windows
// take, even in the smallest size a text is made (7 points), and how many
// characters of such a value they show: an item line 23 of an item name's 25,
// the seller's address line 25 of the 40 the company window takes (both
// print whole on their own lists). What
// does not fit is cut cleanly at the box: whole characters from the start.
// A number is never cut (the tax ids, digits, show whole).
struct FormLimit {
  const char* layouts;  // the layouts whose names begin so
  const char* control;
  int holds;            // characters shown at the least
};
const FormLimit kFormLimits[] = {
    {"rpt發票列印作業", "fld發票品名", 23},
    {"rpt發票列印作業", "fld公司地址", 25},
};

// A text shown whole, or cut at a box of a form that holds no more (kFormLimits).
bool shownAsTheFormHolds(const QString& layout, const qn::report::TextItem& t) {
  if (shownWhole(t)) return true;
  const QString shown = compact(t.lines.join(QString()));
  for (const FormLimit& l : kFormLimits)
    if (layout.startsWith(QString::fromUtf8(l.layouts)) && t.control == QString::fromUtf8(l.control))
      return compact(t.text).startsWith(shown) && shown.size() >= l.holds;
  return false;
}

// The least gap between two texts of a line, and between a text and an
// upright rule beside it (twips): 1.5 points.
constexpr double kGap = 30;



// The layout `name` as the table feeds it, or as the registry makes it (over
// every row, for a layout the table does not name).
std::unique_ptr<Report> makeLayout(const QString& name) {
  for (const Layout& l : kVariants)
    if (name == QString::fromUtf8(l.name)) return l.make();
  for (const Layout& l : kLayouts)
    if (name == QString::fromUtf8(l.name)) return l.make ? l.make() : qn::report::makeLayout(name);
  wide();
  return qn::report::makeLayout(name);
}

// The room a text takes on paper: as the printer draws it and as the page
// model measures it (one dot to the twip), whichever is more. The program's
// printer draws at its own resolution (1200 dots to the inch, into a print
// queue and into a file alike), where each glyph advances by whole dots: a
// caption of four full-width characters and a colon that takes exactly its
// 900 twips in the model takes 901.8 there and breaks into two lines.
// Measured once for each text in its font and box width (lists repeat theirs).
QSizeF printedExtent(const qn::report::TextItem& t) {
  static const int printer = QPrinter(QPrinter::HighResolution).resolution();
  static QHash<QString, QSizeF> measured;
  const QString key = QStringList{t.fontName, QString::number(t.fontSize), QString::number(t.rect.width()),
                                  QString::number(t.bold + 2 * t.italic + 4 * t.underline + 8 * t.vertical + 16 * t.wordWrap),
                                  t.text}
                          .join(QChar(0));
  auto it = measured.constFind(key);
  if (it == measured.cend())
    it = measured.insert(key, qn::report::textExtent(t, printer).expandedTo(qn::report::textExtent(t)));
  return *it;
}

// Where a text's ink lies on the paper: its extent placed in its box as the
// box aligns it (wrapped lines begin their drop below the box's top, or
// stand in the middle of its height; a text wider than its box runs past it
// on the side its alignment leaves open).
QRectF ink(const qn::report::TextItem& t, const QSizeF& need) {
  const double w = need.width();
  double x = t.rect.left();
  if (t.align == qn::report::Align::Right) x = t.rect.left() + t.rect.width() - w;
  else if (t.align == qn::report::Align::Center) x = t.rect.left() + (t.rect.width() - w) / 2;
  const double h = std::min<double>(need.height(), t.rect.height());
  const double y = t.rect.top() + (t.middle ? (t.rect.height() - h) / 2 : t.drop);
  return QRectF(x, y, w, h);
}

// Where a text made smaller than its layout's size (`size`) stands wrong,
// or "" where it stands on the line it has in that size, the line of its
// neighbours in that size: its baseline where it is in that size (vertical
// writing: the middle of its column where it is), or, in a box without the
// room below for that, its lines down at the box's foot.
QString offItsLine(const qn::report::TextItem& t, double size) {
  using qn::report::baselineOf;
  using qn::report::textExtent;
  qn::report::TextItem own = t;
  own.fontSize = size;
  own.lines.clear();
  own.drop = 0;
  qn::report::TextItem first = t;  // its first line (column) alone
  first.lines = t.lines.mid(0, 1);
  const double at = t.vertical ? t.rect.top() + t.drop + textExtent(first).height() / 2 : baselineOf(t);
  const double want = t.vertical ? t.rect.top() + textExtent(own).height() / 2 : baselineOf(own);
  if (qAbs(at - want) < 0.5) return {};
  // The lines' foot, with the dot of room fitting leaves each line.
  const double foot = t.rect.top() + t.drop + textExtent(t).height() + 1.2 * t.lines.size();
  if (at < want && qAbs(foot - (t.rect.top() + t.rect.height())) < 0.5) return {};
  return QString("stands %1 twips %2 its line").arg(qAbs(at - want)).arg(at < want ? "above" : "below");
}

}  // namespace

class TestPrintouts : public QObject {
  Q_OBJECT

  std::unique_ptr<qn::test::TempDatabase> db_;

  void fill() {
    const auto& db = *db_;
    // Codes at their full length, a creation date late in a year of three
    // digits (the widest date a card prints), large amounts. Names,
    // addresses, remarks and telephone numbers as a shop writes them, each
    // lengthened afterwards to the longest its box takes (lengthenTexts).
    db.execute(
        "INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱],[客戶全銜],[建檔日期],[收款方式],[負責人],[聯絡人],[發票稅率],"
        "[電話1],[電話2],[結帳日],[行動電話],[傳真號碼],[統一編號],[通訊地址],[送貨地址1],[送貨地址2],[送貨地址3],"
        "[備註],[版費],[全紙價格],[EMAIL]) VALUES ('C000000001','晨光印刷','晨光印刷股份有限公司','1141231','月結60天',"
        "'王大明','林小姐',5,'02-22223333','02-22224444','25','0912-345678','02-22225555','12345678',"
        "'新北市中和區中正路100號','新北市中和區中正路100號','台北市大同區承德路3號','','每月25日結帳',1500,98765,"
        "'service@example.com.tw')");
    db.execute(
        "INSERT INTO [大宗郵件] ([客戶代號],[聯絡人],[序],[工作站]) VALUES ('C000000001','林小姐',1,?)",
        {取得登入識別碼()});
    db.execute("INSERT INTO [片語資料] ([代號],[類別],[內容],[備註]) VALUES ('A-1000','A-上光尺寸','菊全 25×35','常用')");
    db.execute(
        "INSERT INTO [銀行資料] ([銀行代號],[銀行名稱],[帳號],[金額],[帳戶種類]) "
        "VALUES ('00010','台灣銀行中和分行','0123456789012345',12345678,'1')");
    db.execute(
        "INSERT INTO [廠商資料] ([廠商代號],[廠商簡稱],[廠商全銜],[建檔日期],[付款方式],[負責人],[聯絡人],[發票稅率],"
        "[電話1],[電話2],[種類],[行動電話],[傳真號碼],[統一編號],[通訊地址],[送貨地址1],[送貨地址2],[送貨地址3],"
        "[EMAIL],[備註]) VALUES ('V000000001','永豐紙業','永豐紙業股份有限公司','1141231','月結30天','陳大同','張先生',5,"
        "'02-22226666','02-22227777','上游','0922-345678','02-22228888','87654321','新北市板橋區文化路1號',"
        "'新北市板橋區文化路1號','','','paper@example.com.tw','')");
    db.execute(
        "INSERT INTO [司機資料] ([司機代號],[司機名稱],[身份證字號],[車號],[噸位],[聯絡電話],[行動電話],[通訊地址]) "
        "VALUES ('D000000001','李小龍','A123456789','ABC-1234','3.5噸','02-22229999','0933-345678','新北市三重區重新路5號')");
    db.execute("INSERT INTO [單價資料] ([客戶代號],[客戶簡稱]) VALUES ('C000000001','晨光印刷')");
    db.execute(
        "INSERT INTO [單價明細] ([種類],[尺寸],[面數],[單價],[單價底價],[基本價],[客戶代號]) "
        "VALUES ('亮油','菊全','雙面',1234.5678,12345.5,123456,'C000000001')");
    // A delivery note and an order of the longest numbers, quantities in the
    // millions with decimals, remarks that fill their lines.
    db.execute(
        "INSERT INTO [訂單作業] ([訂單單號],[訂單日期],[客戶代號],[品名],[上光尺寸],[上光種類],[上光面數],[進紙數量],"
        "[完工數量],[廠商代號],[廠商簡稱],[送貨地址],[備註],[送貨狀態]) VALUES ('1141200001','1141231','C000000001',"
        "'二〇二六年精裝桌曆內頁','菊全 25×35','水性亮油','雙面','1234567',1234567.5,'V000000001','永豐紙業',"
        "'新北市板橋區文化路1號','請於下午五點前送達','Y')");
    db.execute("INSERT INTO [訂單送貨] ([訂單單號],[送貨司機],[上光尺寸],[上光種類],[上光面數],[完工數量],[備註]) "
               "VALUES ('1141200001','李小龍','菊全 25×35','水性亮油','雙面',1234567.5,'請於下午五點前送達')");
    db.execute(
        "INSERT INTO [送貨資料] ([送貨單號],[送貨日期],[客戶代號],[廠商代號],[廠商簡稱],[送貨地址],[聯絡電話],[送貨司機],"
        "[送貨司機代號],[備註1],[備註2],[廠商電話]) VALUES ('114120001','1141231','C000000001','V000000001','永豐紙業',"
        "'新北市板橋區文化路1號','02-22223333','李小龍','D000000001','請於下午五點前送達, 送達後請電話通知',"
        "'紙箱請勿倒置','02-22226666')");
    qn::test::insertRow(db, "送貨明細",
                        {{"訂單單號", "1141200001"},
                         {"品名", "二〇二六年精裝桌曆內頁"},
                         {"上光尺寸", "菊全 25×35"},
                         {"上光種類", "水性亮油"},
                         {"面數", "雙面"},
                         {"進紙數量", 1234567},
                         {"數量", 1234567.5},
                         {"車別", ""},
                         {"領機人員", ""},
                         {"領機人員代號", ""},
                         {"序", 1},
                         {"送貨單號", "114120001"}});
    db.execute("INSERT INTO [品名資料] ([品名代號],[建檔日期],[發票品名],[單價]) "
               "VALUES ('I0000000000000000001','1141231','上光加工(亮面)雙面',12345.678)");
    db.execute(
        "INSERT INTO [發票列印作業] ([發票號碼],[建檔日期],[建檔時間],[發票月份],[客戶代號],[統一編號],[課稅別],[作廢],"
        "[合計],[稅額],[總計],[列印]) VALUES ('QZ12345678','114-12-31','23:59','1141112','C000000001','12345678',"
        "'零稅率','Y',1234567,61728,1296295,'Y')");
    db.execute("UPDATE [公司基本資料] SET [公司名稱] = '晨光印刷加工股份有限公司', [公司地址] = '新北市中和區中正路100號', "
               "[電話] = '02-22223333', [傳真] = '02-22225555'");
    qn::test::insertRow(db, "報價資料",
                        {{"代號", "A001"},
                         {"報價內容", "亮面上光加工含打樣費用另計說明"},
                         {"單價", 12345.67},
                         {"單位", "令張"},
                         {"備註", "最低收費以一令計"}});
    // The quotation's totals at the most digits its sixteen lines of
    // eight-digit amounts reach, with their tax.
    db.execute(
        "INSERT INTO [報價作業] ([報價單號],[客戶代號],[報價日期],[成交],[聯絡電話],[傳真電話],[聯絡人],[印件名稱],[種類],"
        "[尺寸],[數量],[成交單價],[成交總價],[合計],[稅額],[總計],[備註]) VALUES ('114120001','C000000001','1141231','N',"
        "'02-22223333','02-22225555','林小姐','二〇二六年公司年曆',"
        "'霧面上光','菊全',50000,12.3456,617280,1599999984,79999999,1679999983,"
        "'一、報價有效期限三十天。\n二、交貨期限為收到印件後七個工作天。\n三、以上價格未含運費。')");
    for (int i = 1; i <= 16; ++i)
      qn::test::insertRow(db, "報價明細",
                          {{"代號", "A001"},
                           {"內容", "亮面上光加工含打樣費用另計說明"},
                           {"規格", "菊全 雙面"},
                           {"數量", 99999.99},
                           {"單位", "令張"},
                           {"單價", 99999.99},
                           {"金額", 99999999},
                           {"序", i},
                           {"報價單號", "114120001"}});
    for (int i = 1; i <= 30; ++i)
      db.execute("INSERT INTO [報價單] ([代號],[內容],[規格],[數量],[單位],[單價],[金額],[序],[報價單號],[工作站]) "
                 "SELECT [代號],[內容],[規格],[數量],[單位],[單價],[金額],?,[報價單號],'' "
                 "FROM [報價明細] WHERE [序] = ?",
                 {i, i <= 16 ? i : 0});
    for (int i = 17; i <= 30; ++i)
      db.execute("INSERT INTO [報價單] ([報價單號],[序],[工作站]) VALUES ('114120001', ?, '')", {i});
    // A scheduled order with a number as typed at its full length and a quantity of many digits.
    qn::test::insertRow(db, "排程作業",
                        {{"訂單單號", "0981200001"},
                         {"訂單日期", "1141231"},
                         {"客戶代號", "C000000001"},
                         {"客戶簡稱", "晨光印刷"},
                         {"品名", "月曆 雙面亮油 菊全 25×35"},
                         {"進紙數量", "1234567"},
                         {"上光尺寸", "菊全"},
                         {"上光種類", "亮油"},
                         {"面數", "雙面"},
                         {"送貨廠商", "永豐紙業"},
                         {"機別", "A"},
                         {"序", 1},
                         {"排序", 1}});
    // An order typed with a number of full length, its work ticket's boxes filled.
    db.execute(
        "INSERT INTO [訂單作業] ([訂單單號],[訂單日期],[客戶代號],[品名],[上光尺寸],[上光種類],[上光面數],[機別],[進紙數量],"
        "[廠商代號],[廠商簡稱],[送貨地址],[客戶單號],[備註]) VALUES ('1141200010','1141231','C000000001','年曆 25開 雙色印刷',"
        "'菊全 25×35','亮油','雙面','A1','12500','V000000001','永豐紙業','新北市板橋區文化路1號','PO-114120001',"
        "'上光後請勿堆疊\n交貨前電話聯絡')");
    // The first order priced and billed in December with a plate fee and an
    // extra charge, run on machine A (a bill of six figures, as one coating
    // order runs up); another finished and not yet priced; December's ledger
    // row partly received by a cheque with an allowance.
    db.execute("UPDATE [訂單作業] SET [完工日期] = '1141231', [送貨日期] = '1141231', [完工數量] = 123456.5 "
               "WHERE [訂單單號] = '1141200001'");
    db.execute("UPDATE [訂單送貨] SET [請款年月] = '11412', [請款數量] = 123456, [單價] = 1.2345, [小計] = 152406, "
               "[版費] = 15000, [車別] = 'A', [領機人員代號] = 'E001', [領機人員] = '陳大明' WHERE [訂單單號] = '1141200001'");
    db.execute("INSERT INTO [訂單另計] ([內容],[數量],[單位],[單價],[小計],[序],[訂單單號]) "
               "VALUES ('燙金加工(含版費)','123456','張',0.5,61728,1,'1141200001')");
    db.execute("INSERT INTO [訂單作業] ([訂單單號],[訂單日期],[客戶代號],[品名],[完工日期],[完工數量]) "
               "VALUES ('1141200011','1141231','C000000001','年曆 25開 雙色印刷','1141231',12500)");
    db.execute("INSERT INTO [客戶帳款] ([客戶代號],[請款年月],[已收金額]) VALUES ('C000000001','11412',200062)");
    db.execute("INSERT INTO [收款銷帳資料] ([銷帳單號],[客戶代號],[日期],[票面銀行],[支票號碼],[支票金額],[現金],[到期日],"
               "[入帳銀行],[合計],[收款未銷],[未收總計],[請款年月]) VALUES ('1141231001','C000000001','1141231',"
               "'台灣銀行','AB1234567',200000,0,'1150228','台灣銀行中和分行',200000,0,48707,'11412')");
    db.execute("INSERT INTO [收款銷帳明細] ([請款年月],[應收金額],[已收金額],[未收金額],[本次沖帳],[折讓金額],[原資料],[序],"
               "[銷帳單號]) VALUES ('11412',240807,0,240807,200000,62,'Y',1,'1141231001')");
    // An employee of a code at its full length and a name of four characters,
    // a bank account of sixteen digits, paid in January and December with
    // amounts of six figures, hours with decimals and every custom item.
    db.execute("INSERT INTO [員工資料] ([員工代號],[員工姓名],[轉帳帳號]) VALUES ('E0000002','歐陽美惠','0123456789012345')");
    for (const char* date : {"1140105", "1141205"})
      qn::test::insertRow(db, "發薪資料",
                          {{"薪資單號", QString(date) + "E0000002"}, {"薪資月份", date}, {"員工代號", "E0000002"},
                           {"本薪", 123456}, {"職務加給", 12345}, {"全勤獎金", 3000}, {"加班費1時", 12.5},
                           {"加班費1單", "時"}, {"加班費1元", 12500}, {"加班費2時", 125.5}, {"加班費2單", "分"},
                           {"加班費2元", 9999}, {"其他加項", 5000}, {"加項1元", 1200}, {"加項2元", 2400},
                           {"加項合計", 169900}, {"遲到扣款1", 35}, {"遲到扣款2", 350}, {"遲到扣款3", "分"},
                           {"所得稅", 12345}, {"勞保費", 2345}, {"健保費", 1845}, {"借支", 10000}, {"事假1", 1.5},
                           {"事假2", 6172}, {"病假1", 2}, {"病假2", 4115}, {"曠職1", 1}, {"曠職2", 4115},
                           {"其他減項", 1000}, {"減項1元", 500}, {"減項2元", 300}, {"減項合計", 47087},
                           {"實發金額", 122813}, {"備註", "年終獎金另計"}});
    // Invoice numbers at their full length, amounts in the millions.
    for (const char* party : {"客戶", "廠商"})
      db.execute(QString("INSERT INTO [%1發票登錄] ([發票號碼],[發票日期],[%1代號],[%1簡稱],[金額],[發票稅額],[發票總額],"
                         "[說明]) VALUES ('AB12345678','1141231',?,?,1234567,61728,1296295,'十二月份加工費')")
                     .arg(party),
                 {QString(party) == "客戶" ? "C000000001" : "V000000001", QString(party) == "客戶" ? "晨光印刷" : "永豐紙業"});
  }

  // The office's books as a shop keeps them: an expense voucher of eight
  // lines with amounts of six figures, the vendor's month partly paid by a
  // cheque, materials moved in and out, other income and spending, a memo,
  // an employee at full-length code with overtime, leave and lateness.
  void fillOffice() {
    using qn::test::insertRow;
    const auto& db = *db_;
    insertRow(db, "材料入庫資料",
              {{"入庫單號", "114120001"}, {"廠商代號", "V000000001"}, {"聯絡電話", "02-22226666"}, {"日期", "1141231"},
               {"業務員代號", "D000000001"}, {"業務員名稱", "李小龍"}, {"發票號碼", "AB12345678"},
               {"備註", "十二月份上光材料, 請附出貨單"}, {"合計", 987654}, {"稅額", 49383}, {"總計", 1037037}});
    for (int i = 1; i <= 8; ++i)
      insertRow(db, "材料入庫明細",
                {{"材料代號", QString("M%1").arg(i, 14, 10, QChar('0'))}, {"材料名稱", "水性亮油(二十公斤裝)"},
                 {"數量", 12345.67}, {"單位", "公斤"}, {"單價", 9999.99}, {"小計", 123456}, {"序", i},
                 {"入庫單號", "114120001"}});
    insertRow(db, "廠商帳款", {{"廠商代號", "V000000001"}, {"請款年月", "11412"}, {"已付金額", 500000}});
    insertRow(db, "付款銷帳資料",
              {{"付款單號", "1141231001"}, {"廠商代號", "V000000001"}, {"日期", "1141231"}, {"支票金額", 499938},
               {"支票號碼", "AB12345678901"}, {"到期日", "1150228"}, {"付款銀行", "台灣銀行中和分行"}, {"現金", 62},
               {"合計", 500000}, {"請款年月", "11412"}, {"備註", "十二月份材料款"}, {"付款未銷", 0}});
    insertRow(db, "付款銷帳明細",
              {{"付款單號", "1141231001"}, {"序", 1}, {"請款年月", "11412"}, {"應付金額", 1037037}, {"已付金額", 0},
               {"未付金額", 1037037}, {"本次沖帳", 500000}, {"折讓金額", 62}, {"原資料", "Y"}, {"原本次沖帳", 500000},
               {"原折讓金額", 62}});
    insertRow(db, "物料資料",
              {{"物料代號", "M00000000000001"}, {"物料名稱", "水性亮油(二十公斤裝)"}, {"上光種類", "水性亮油"},
               {"寬度", "1234.5"}, {"庫存", "-12345.5"}, {"說明1", "冷藏保存"}});
    for (const char* table : {"物料入庫", "物料出庫"}) {
      const bool in = QString(table) == "物料入庫";
      qn::test::Row row = {{in ? "入庫代號" : "出庫代號", "114120001"}, {"日期", "1141231"},
                           {"物料代號", "M00000000000001"}, {"物料名稱", "水性亮油(二十公斤裝)"}, {"上光種類", "水性亮油"},
                           {"寬度", "1234.5"}, {in ? "入庫數量" : "出庫數量", "123456.5"}, {"備註", "年底盤點補入"}};
      if (!in) row.append(std::pair<QString, QVariant>("訂單單號", "1141200001"));
      insertRow(db, table, row);
    }
    db.execute("INSERT INTO [片語資料] ([代號],[類別],[內容]) VALUES ('E-1000','E-收支內容','廢紙回收收入')");
    insertRow(db, "其他收支資料",
              {{"單號", "1141231001"}, {"日期", "1141231"}, {"內容", "廢紙回收收入"}, {"收支金額", -1234567},
               {"備註", "十二月份廢紙回收"}});
    insertRow(db, "備忘錄",
              {{"代號", "114123101"}, {"日期", "1141231"}, {"對象", "永豐紙業 張先生"},
               {"摘要", "一月份紙價調漲百分之五。\r\n請於月底前確認訂貨數量。"}});
    insertRow(db, "員工資料",
              {{"員工代號", "E0000001"}, {"員工姓名", "歐陽志明"}, {"到職日期", "1040101"}, {"身份證號", "A123456789"},
               {"聯絡電話", "02-22223333"}, {"行動電話", "0912-345678"}, {"出生日期", "0781231"},
               {"轉帳帳號", "012345678901234"}, {"日月薪", "月薪"}, {"月薪", "45000"}, {"通訊地址", "新北市中和區中正路100號"},
               {"戶籍地址", "台北市大同區承德路3號"}, {"特休天數", "14"}, {"已休天數", "3.5"}});
    insertRow(db, "加班資料",
              {{"加班單號", "1141231001"}, {"員工代號", "E0000001"}, {"員工姓名", "歐陽志明"}, {"加班日期", "1141231"},
               {"發薪月份", "1141231"}, {"開始時", "18"}, {"開始分", "00"}, {"結束時", "21"}, {"結束分", "30"},
               {"加班工時", "3.5"}, {"加班時間", "210"}, {"備註", "趕交年曆"}});
    insertRow(db, "請假資料",
              {{"請假單號", "1141231001"}, {"員工代號", "E0000001"}, {"員工姓名", "歐陽志明"}, {"請假日期", "1141231"},
               {"發薪月份", "1141231"}, {"請假類別", "特休假"}, {"請假原因", "家中有事"}, {"開始時", "08"},
               {"開始分", "00"}, {"結束時", "12"}, {"結束分", "00"}, {"請假工時1", "0"}, {"請假工時2", "4"}});
    insertRow(db, "遲到資料",
              {{"遲到單號", "1141231001"}, {"員工代號", "E0000001"}, {"員工姓名", "歐陽志明"}, {"遲到日期", "1141231"},
               {"發薪月份", "1141231"}, {"遲到時間", "15"}, {"備註", "交通延誤"}});
  }

 private slots:
  void initTestCase() {
    registerAllWindows();  // links every window, and so every layout it prints
    db_ = std::make_unique<qn::test::TempDatabase>();
    fill();
    fillOffice();
    // The windows' limits, read from the windows as a clerk opens them.
    qn::core::resetGlobals();
    g連線字串 = db_->connectionString();
    g使用者 = g管理者 = QStringLiteral("admin");
    longest().windows = windowLimits();
    longest().sizes = schemaSizes(*db_);
    QVERIFY(longest().windows.typed.size() > 100);
    QCOMPARE(longest().windows.typed.value("客戶資料.客戶簡稱").bytes, 20);
    lengthenTexts(*db_);
    QCOMPARE(longest().windows.digits.value("物料資料.庫存"), 10);
    QCOMPARE(longest().windows.digits.value("付款銷帳明細.本次沖帳"), qn::common::沖帳明細::k金額位數);
    lengthenNumbers(*db_);
  }
  void cleanupTestCase() { db_.reset(); }
  void init() {
    qn::core::resetGlobals();
    g連線字串 = db_->connectionString();
    // The company as long as its window takes it.
    const Longest& l = longest();
    g公司名稱 = l.of("公司基本資料.公司名稱", "晨光印刷加工股份有限公司");
    g公司地址 = l.of("公司基本資料.公司地址", "新北市中和區中正路100號");
    g公司電話 = l.of("公司基本資料.電話", "02-22223333");
    g公司傳真 = l.of("公司基本資料.傳真", "02-22225555");
    g公司統一編號 = l.of("公司基本資料.統一編號", "12345678");
    g列印起 = "-9";
    g列印迄 = "";
    g標籤來源 = "大宗郵件";
    // The invoice forms' settings.
    g發票上邊界 = "450";
    g發票左邊界 = "200";
    // Late in a year of three digits: the widest print dates.
    qn::clock::set(QDateTime(QDate(2025, 12, 31), QTime(9, 0)));
  }

  void theRegistryHoldsEveryLayout() {
    const QStringList all = qn::report::registeredLayouts();
    // Every layout fed here is one the program has, and the registry knows
    // the program's layouts of every subsystem that prints.
    for (const Layout& l : kLayouts) QVERIFY2(all.contains(QString::fromUtf8(l.name)), l.name);
    for (const char* n : {"rpt請款明細表_xp", "rpt收款銷帳明細表", "rpt訂單一覽表", "rpt產能產量總表", "rpt工作單_xp",
                          "rpt採購單_xp", "rpt付款銷帳明細表", "rpt列印支票", "rpt應付帳齡分析", "rpt物料名冊資料表",
                          "rpt物料出庫報表", "rpt其他收支明細表", "rpt資金預估表", "rpt公告", "rpt員工名冊資料表",
                          "rpt壽星明細表", "rpt加班明細表", "rpt請假單", "rpt每日遲到確認單"})
      QVERIFY2(all.contains(QString::fromUtf8(n)), n);
  }

  void everyTextFitsItsBox_data() {
    QTest::addColumn<QString>("layout");
    for (const QString& n : qn::report::registeredLayouts()) QTest::newRow(qPrintable(n)) << n;
    for (const Layout& l : kVariants) QTest::newRow(l.name) << QString::fromUtf8(l.name);
  }
  void everyTextFitsItsBox() {
    QFETCH(QString, layout);
    std::unique_ptr<Report> r = makeLayout(layout);
    QVERIFY(r);
    const qn::report::Document& doc = r->run();
    QVERIFY(doc.pageCount() > 0);
    QStringList faults;
    int measured = 0;
    for (const auto& page : doc.pages) {
      std::vector<std::pair<QRectF, const qn::report::TextItem*>> inked;
      for (const auto& t : page.texts) {
        if (t.text.trimmed().isEmpty()) continue;
        ++measured;
        const QSizeF need = printedExtent(t);
        // A number stands whole on one line: never broken, never cut; the
        // page model says it is one.
        if (readsAsNumber(t.text) != t.number)
          faults << QString("%1 \"%2\" marked %3a number").arg(t.control, t.text, t.number ? "" : "not ");
        if (readsAsNumber(t.text) && (t.lines.size() > 1 || !shownWhole(t)))
          faults << QString("number %1 \"%2\" shows as \"%3\"").arg(t.control, t.text, t.lines.join('|'));
        else if (!shownAsTheFormHolds(layout, t))
          faults << QString("%1 \"%2\" shows only \"%3\"").arg(t.control, t.text, t.lines.join('|'));
        if (need.width() > t.rect.width() || need.height() > t.rect.height())
          faults << QString("%1 \"%2\" %3×%4 in %5×%6")
                        .arg(t.control, t.text)
                        .arg(need.width())
                        .arg(need.height())
                        .arg(t.rect.width())
                        .arg(t.rect.height());
        // A text made smaller stands on the line of its layout's size.
        if (!t.middle && !t.lines.isEmpty()) {
          const qn::report::Control* c = r->section(t.section).find(t.control);
          if (!c) faults << QString("%1 \"%2\" has no control in %3").arg(t.control, t.text, t.section);
          else if (t.fontSize < c->fontSize)
            if (const QString off = offItsLine(t, c->fontSize); !off.isEmpty())
              faults << QString("%1 \"%2\" in %3 pt of %4 %5").arg(t.control, t.text).arg(t.fontSize).arg(c->fontSize).arg(off);
        }
        inked.emplace_back(ink(t, need), &t);
      }
      // Two texts of one line never run into each other: a gap of at least
      // 30 twips (1.5 points) parts them, unless the first is a caption
      // ending in its colon (the colon is the gap) or the second a unit or a
      // bracket that reads with what it follows ("12.50" "時" ")", "1" "件"),
      // which may stand against it but never over it.
      for (size_t i = 0; i < inked.size(); ++i)
        for (size_t j = 0; j < inked.size(); ++j) {
          const QRectF& a = inked[i].first;
          const QRectF& b = inked[j].first;
          if (i == j || a.left() > b.left() || (a.left() == b.left() && i > j)) continue;  // a is the first
          const double common = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
          if (common <= std::min(a.height(), b.height()) / 2) continue;  // not one line
          const qn::report::TextItem& first = *inked[i].second;
          // A full-width colon draws in the left half of its em: its right half may reach on.
          double gap = kGap;
          if (first.text.endsWith(QChar(0xFF1A))) gap = -first.fontSize * 10;
          else if (first.text.endsWith(QLatin1Char(':')) || inked[j].second->text.trimmed().size() == 1) gap = 0;
          if (b.left() - a.right() < gap)
            faults << QString("\"%1\" (%2) runs into \"%3\" (%4) by %5")
                          .arg(first.text, first.control, inked[j].second->text, inked[j].second->control)
                          .arg(a.right() - b.left() + kGap);
        }
      // Texts stacked one above the other keep the same gap between their
      // lines, where one of them is broken into lines: the last line of the
      // upper and the first of the lower (two remarks of two lines each do
      // not read as one of four). Single lines stacked keep the rows their
      // layout gives them (a form's rows, a list's).
      for (size_t i = 0; i < inked.size(); ++i)
        for (size_t j = 0; j < inked.size(); ++j) {
          const QRectF& a = inked[i].first;
          const QRectF& b = inked[j].first;
          if (i == j || a.top() > b.top() || (a.top() == b.top() && i > j)) continue;  // a is the upper
          if (inked[i].second->lines.size() < 2 && inked[j].second->lines.size() < 2) continue;
          if (std::min(a.right(), b.right()) - std::max(a.left(), b.left()) <= 0) continue;  // not stacked
          const double common = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
          if (common > std::min(a.height(), b.height()) / 2) continue;  // one line: the gap along it holds
          if (b.top() - a.bottom() < kGap)
            faults << QString("\"%1\" (%2) stands on \"%3\" (%4): %5 twips apart")
                          .arg(inked[i].second->text, inked[i].second->control, inked[j].second->text,
                               inked[j].second->control)
                          .arg(b.top() - a.bottom());
        }
      // No rule runs through a text, and an upright rule beside a text keeps
      // the same gap from it: the rules and the frames of boxes.
      std::vector<std::pair<QLineF, QString>> rules;
      for (const auto& l : page.lines) rules.emplace_back(QLineF(l.line), l.control);
      for (const auto& b : page.boxes) {
        if (b.width <= 0) continue;
        const QRectF r(b.rect);
        for (const QLineF& edge : {QLineF(r.topLeft(), r.topRight()), QLineF(r.bottomLeft(), r.bottomRight()),
                                   QLineF(r.topLeft(), r.bottomLeft()), QLineF(r.topRight(), r.bottomRight())})
          rules.emplace_back(edge, b.control);
      }
      for (const auto& [a, t] : inked) {
        for (const auto& [rule, name] : rules) {
          const double left = std::min(rule.x1(), rule.x2()), right = std::max(rule.x1(), rule.x2());
          const double top = std::min(rule.y1(), rule.y2()), bottom = std::max(rule.y1(), rule.y2());
          QString fault;
          if (left == right) {
            // Upright: beside the text along more than a quarter of its height.
            const double along = std::min(bottom, a.bottom()) - std::max(top, a.top());
            if (along > a.height() / 4 && left > a.left() - kGap && left < a.right() + kGap)
              fault = left > a.left() && left < a.right() ? "runs through" : "touches";
          } else if (top == bottom && std::min(right, a.right()) - std::max(left, a.left()) > 0 && top > a.top() &&
                     top < a.bottom()) {
            fault = "runs through";
          }
          if (!fault.isEmpty())
            faults << QString("rule %1 %2 \"%3\" (%4)").arg(name, fault, t->text, t->control);
        }
      }
    }
    QVERIFY(measured > 0);
    faults.removeDuplicates();
    // Each on a line of its own: a long list is not cut short.
    for (const QString& f : std::as_const(faults)) qWarning().noquote() << layout + ": " + f;
    QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 texts do not fit").arg(faults.size())));
  }

  // The expense voucher printed to a file through the printer dialog, as a
  // clerk prints it, on the half-size form and on A4: read back from the PDF,
  // every text of its page stands whole on one line ("日　　期:" does not
  // read as "日" over "期:").
  void theVoucherReadsBackWholeFromItsPdf_data() {
    QTest::addColumn<bool>("half");
    QTest::newRow("half-size") << true;
    QTest::newRow("A4") << false;
  }
  void theVoucherReadsBackWholeFromItsPdf() {
    QFETCH(bool, half);
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(), "pdftotext (poppler-utils) missing");
    wide();
    QTemporaryDir dir;
    const QString path = dir.filePath("voucher.pdf");
    qn::test::ScriptedResponder ui;
    ui.answerPrinter(true);
    ui.onPrinter = [path](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(path);
    };
    const qn::expenses::列印樣式 style{.半頁 = half};
    const qn::expenses::列印選取 all{qn::expenses::列印選取::全部};
    QVERIFY(qn::expenses::列印費用支出單(all, style, false));
    QCOMPARE(ui.printerRequests(), 1);
    QVERIFY2(ui.messages().isEmpty(), qPrintable(ui.lastText()));
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", "-f", "1", "-l", "1", path, "-"});
    QVERIFY(pdftotext.waitForFinished(60000) && pdftotext.exitCode() == 0);
    // Each line read back without its blanks (poppler spaces out words and
    // reads a full-width space as a blank).
    QStringList lines;
    for (const QString& l : QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n')) lines << compact(l);
    // The voucher's page as the print laid it out.
    qn::db::Connection c(g連線字串);
    qn::expenses::rpt採購單_xp layout(style);
    layout.取得欲列印陣列資料(qn::expenses::建立費用支出單陣列(c, all, style));
    const qn::report::Document& doc = layout.run();
    QVERIFY(doc.pageCount() > 0);
    QStringList split;
    int checked = 0;
    for (const auto& t : doc.page(0).texts) {
      if (compact(t.text).isEmpty()) continue;
      ++checked;
      // A text fitted into lines reads back line by line.
      for (const QString& part : t.lines.isEmpty() ? QStringList{t.text} : t.lines) {
        const QString text = compact(part);
        if (!text.isEmpty() && !std::any_of(lines.cbegin(), lines.cend(), [&](const QString& l) { return l.contains(text); }))
          split << QString("%1 \"%2\"").arg(t.control, part);
      }
    }
    QVERIFY(checked > 30);
    QVERIFY2(split.isEmpty(), qPrintable("not whole on one line: " + split.join(", ") + "\nread back:\n" + lines.join('\n')));
  }

  void everyPrintoutProposesAFileOfItsOwn() {
    PrinterDialogWatch dialog;
    QStringList files;
    for (const Layout& l : kLayouts) {
      if (!*l.file) continue;
      std::unique_ptr<Report> r = makeLayout(QString::fromUtf8(l.name));
      QVERIFY(!qn::report::printDocument(r->run(), true));  // cancelled
      QCOMPARE(dialog.names.size(), files.size() + 1);
      // The dialog drops whatever follows a dot as an extension.
      QVERIFY(!dialog.names.last().contains('.'));
      files << dialog.names.last() + ".pdf";
      QCOMPARE(files.last(), QString::fromUtf8(l.file));
    }
    QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), files.size());
    // A layout the table does not name proposes a name of its own too.
    for (const QString& n : qn::report::registeredLayouts()) {
      std::unique_ptr<Report> r = makeLayout(n);
      QVERIFY(!qn::report::printDocument(r->run(), true));
      QVERIFY2(!dialog.names.last().isEmpty() && !dialog.names.last().contains('.'), qPrintable(n));
    }
  }
};

QTEST_MAIN(TestPrintouts)
#include "test_printouts.moc"
