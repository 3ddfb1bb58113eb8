// The report-criteria window on windows of the tests' own over 測試資料: the
// first activation and its defaults, the code boxes with their cache, exact
// match and look-up, the checks of dates and months, the options, the values
// handed to the report and the print procedure with its messages.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QtTest>

#include "common/criteriawindow.h"
#include "common/lookupwindow.h"
#include "common/printpanel.h"
#include "common/toolbar.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "picklists/phrasestore.h"
#include "platform/grid/listgrid.h"
#include "platform/report/print.h"
#include "platform/report/report.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/common/previewwatch.h"
#include "tests/common/testwindow.h"

using namespace qn::common;
using qn::test::addRow;
using qn::test::ModalCatcher;
using qn::test::press;
using qn::test::PreviewWatch;
using qn::test::typeKeys;
using qn::test::typeOver;

namespace {

// Rows of 測試資料 whose code or name contains the text; all rows when none does.
class TestLookup : public LookupWindow {
 public:
  // Static because the look-up exists only while it is open: the tests read the text it was last
  // asked for after it has closed. init() clears both members, as they outlive a single test.
  static inline QString condition;
  static inline int opened = 0;
  explicit TestLookup(QWidget* parent) : LookupWindow(settings(), parent) { ++opened; }
  static Settings settings() {
    Settings s;
    s.name = "frm測試輔助視窗";
    s.caption = "測試輔助視窗";
    s.failureTitle = "取得所有測試資料錯誤";
    return s;
  }

 protected:
  // Records the text, then runs the first query with the pattern bound twice, once for the code
  // and once for the name. The second query takes over when the first finds nothing, so Z9 lists
  // A1, B2 and C3 while D4 lists its single row.
  void 篩選資料(const QString& text) override {
    condition = text;
    // The wildcards go on after the escaping, else they would be escaped too; the ESCAPE clause of
    // the query has to name the same escape character. An empty text gives %%, which matches every
    // row that has a code or a name.
    const QString p = "%" + qn::db::likeEscape(text) + "%";
    篩選("SELECT [代號], [名稱] FROM [測試資料] WHERE [代號] LIKE ? ESCAPE '\\' OR [名稱] LIKE ? ESCAPE '\\' "
         "ORDER BY [代號]",
         {p, p}, "SELECT [代號], [名稱] FROM [測試資料] ORDER BY [代號]", {1000, 2000});
  }
};

// A master read whole at the first activation and matched in memory. Its ORDER BY also decides the
// defaults of a code range, which are the first and last rows (A1 and C3 on the test rows). The
// criteria keep the address of this object, so it must outlive the windows; at namespace scope it
// does.
const 主檔設定 k快取主檔{
    .快取語法 = "SELECT [代號], [名稱] FROM [測試資料] ORDER BY [代號]",
    .快取錯誤標題 = "取得所有測試資料錯誤",
    .無資料訊息 = "請先新增「測試資料」!",
    .比對 = {},
    .輔助視窗 = [](QWidget* w) -> std::unique_ptr<LookupWindow> { return std::make_unique<TestLookup>(w); },
};

// A master without a cache: each match asks the database, so a row added after the window opened
// is found. Its button opens the look-up with an empty text whatever the box holds, and a look-up
// left without a pick keeps what was typed.
const 主檔設定 k比對主檔{
    .快取語法 = {},
    .快取錯誤標題 = {},
    .無資料訊息 = {},
    .比對 = [](const QString& text) {
      return 代號名稱比對("[代號], [名稱]", "測試資料", "代號", "名稱", text, "依代號取得測試資料錯誤");
    },
    .輔助視窗 = [](QWidget* w) -> std::unique_ptr<LookupWindow> { return std::make_unique<TestLookup>(w); },
    .按鈕空白條件 = true,
    .未選清空 = false,
};

// Rows of 測試資料 between two codes, the company name on the first line.
class rpt測試 : public qn::report::Report {
 public:
  // The range and the company name are read from the globals when the report is constructed. It
  // must therefore be made after the window has sent its values, which is why the window hands
  // over a factory and not a finished report.
  rpt測試() {
    setDataSource(g連線字串 + ";", "SELECT * FROM [測試資料] WHERE [代號] BETWEEN ? AND ? ORDER BY [代號]",
                  {g列印起, g列印迄});
    reportHeader().height = 300;
    reportHeader().addLabel("lbl公司", g公司名稱, {0, 0, 3000, 300});
    detail().height = 300;
    detail().addField("txt代號", {0, 0, 1000, 300}, "代號");
  }
};

// A criteria window that records what printing did. Its settings come from the test, so one class
// serves each of the criteria sets below that print.
class 測試視窗 : public ReportCriteriaWindow {
 public:
  explicit 測試視窗(Settings s) : ReportCriteriaWindow(std::move(s)) {}
  // Stays 0 when a check refused the input, since 列印資料 is then not reached; the tests use it to
  // tell a refusal from a print.
  int printed = 0;
  bool preview = false;
  bool 全部 = false;  // every row, whatever the range
  // The query that decides whether there is anything to print. A test may replace it, but two
  // values are bound to it, so a replacement needs two placeholders as well.
  QString sql = "SELECT * FROM [測試資料] WHERE [代號] BETWEEN ? AND ?";

 protected:
  void 列印資料(bool 預覽) override {
    ++printed;
    preview = 預覽;
    // For criteria that leave the code range unset: the globals are widened so that A1, B2 and C3
    // all fall inside. This overwrites what a code criterion sent, so a test that sets 全部 cannot
    // check g列印起 and g列印迄 afterwards.
    if (全部) {
      g列印起 = "";
      g列印迄 = "zzzzzzzzzz";
    }
    // The report runs a query of its own over the same two globals. The range here and the one in
    // rpt測試 have to stay alike, or a selection found non-empty could print no line.
    列印選取資料({sql, {g列印起, g列印迄}}, [] { return std::make_unique<rpt測試>(); }, 預覽);
  }
};

// Every kind of control a criterion makes, each bound to a member.
class 綁定視窗 : public ReportCriteriaWindow {
 public:
  // The binding is done in this constructor's body and not by the base: the members' own
  // initialisers run after the base constructor and would set every bound pointer back to null.
  綁定視窗() : ReportCriteriaWindow(settings()) { 綁定條件(); }
  // An array member takes the controls numbered from 0, so sopt日期[1] is the control named
  // sopt日期(1). Here the two buttons come from two different criteria.
  std::array<QRadioButton*, 2> sopt日期{};
  QLineEdit* txt年月_起 = nullptr;
  QLineEdit* txt年月_末 = nullptr;
  QLabel* lbl日期 = nullptr;
  std::array<QLineEdit*, 2> txt代號{};
  std::array<QLabel*, 2> lbl名稱{};
  QLineEdit* txt人員 = nullptr;
  QLabel* lbl人員 = nullptr;
  QPushButton* scmd人員 = nullptr;
  QComboBox* cbo種類 = nullptr;
  QCheckBox* chk作廢 = nullptr;
  std::array<QRadioButton*, 3> sopt選擇報表{};

 private:
  // Static, since it makes the base's argument before any member of this class exists. For the
  // same reason the criteria refer to the members through pointers to members, and the object
  // itself comes in only with 綁定條件().
  static Settings settings() {
    using W = 綁定視窗;
    Settings s;
    s.name = "frm測試綁定";
    // The first two criteria share the option group sopt日期, so their captions are radio buttons,
    // numbered in the order of the criteria: 0 for the months, 1 for the order dates. The third
    // has a plain caption, which needs a name of its own to be found and bound.
    s.criteria = {
        {.種類 = 條件種類::年月範圍, .名稱 = {"txt年月_起", "txt年月_末"}, .標題 = "請款年月:", .選項組 = "sopt日期",
         .綁定 = {綁定成員(&W::txt年月_起), 綁定成員(&W::txt年月_末)}, .綁定標題 = 綁定成員(&W::sopt日期, 0)},
        {.種類 = 條件種類::日期範圍, .名稱 = {"txt日期_起", "txt日期_末"}, .標題 = "訂單日期:", .選項組 = "sopt日期",
         .綁定標題 = 綁定成員(&W::sopt日期, 1)},
        {.種類 = 條件種類::日期範圍, .名稱 = {"txt送貨日_起", "txt送貨日_末"}, .標題 = "送貨日期:",
         .標題名 = "lbl日期", .綁定標題 = 綁定成員(&W::lbl日期)},
        {.種類 = 條件種類::代號範圍, .名稱 = {"txt代號(0)", "txt代號(1)"}, .標籤 = {"lbl名稱(0)", "lbl名稱(1)"},
         .標題 = "代　　號:", .上限 = 10, .主檔 = &k快取主檔, .綁定 = 綁定陣列(&W::txt代號),
         .綁定標籤 = 綁定陣列(&W::lbl名稱)},
        {.種類 = 條件種類::代號, .名稱 = {"txt人員"}, .標籤 = {"lbl人員"}, .按鈕 = "scmd人員", .標題 = "人　　員:",
         .上限 = 10, .主檔 = &k比對主檔, .綁定 = {綁定成員(&W::txt人員)}, .綁定標籤 = {綁定成員(&W::lbl人員)},
         .綁定按鈕 = 綁定成員(&W::scmd人員)},
        {.種類 = 條件種類::片語, .名稱 = {"cbo種類"}, .標題 = "種　　類:", .類別 = "B-上光種類",
         .片語內容 = qn::picklists::讀取片語內容, .綁定 = {綁定成員(&W::cbo種類)}},
        {.種類 = 條件種類::勾選, .名稱 = {"chk作廢"}, .選項 = {"作廢要列印"}, .綁定 = {綁定成員(&W::chk作廢)}},
        {.種類 = 條件種類::選項, .名稱 = {"sopt選擇報表"}, .標題 = "選擇報表:", .選項 = {"表1", "表2", "表3"},
         .預設選項 = 1, .綁定 = 綁定陣列(&W::sopt選擇報表)},
    };
    return s;
  }

 protected:
  void 列印資料(bool) override {}
};

// Dates, a cached code range, a code matched on the database with its
// button, a pick list, a text and a row of options.
ReportCriteriaWindow::Settings 範圍設定() {
  // No caption is given, so the window takes its title from g報表名稱 or from the caller that opens
  // it. Tests change criteria[0] (the dates) and criteria[1] (the code range) by position, so new
  // criteria belong at the end.
  ReportCriteriaWindow::Settings s;
  s.name = "frm測試明細表";
  s.criteria = {
      {.種類 = 條件種類::日期範圍,
       .名稱 = {"txt日期_起", "txt日期_末"},
       .標題 = "訂單日期:",
       .變數起 = &g列印日期起,
       .變數迄 = &g列印日期迄},
      {.種類 = 條件種類::代號範圍,
       .名稱 = {"txt代號(0)", "txt代號(1)"},
       .標籤 = {"lbl名稱(0)", "lbl名稱(1)"},
       .標題 = "代　　號:",
       .上限 = 10,
       .主檔 = &k快取主檔,
       .變數起 = &g列印起,
       .變數迄 = &g列印迄},
      {.種類 = 條件種類::代號,
       .名稱 = {"txt人員"},
       .標籤 = {"lbl人員"},
       .按鈕 = "scmd人員",
       .按鈕後焦點 = "cbo種類",
       .標題 = "人　　員:",
       .上限 = 10,
       .主檔 = &k比對主檔,
       .變數起 = &g列印起2},
      {.種類 = 條件種類::片語,
       .名稱 = {"cbo種類"},
       .標題 = "種　　類:",
       .類別 = "B-上光種類",
       .片語內容 = qn::picklists::讀取片語內容,
       .變數起 = &g列印上光種類},
      {.種類 = 條件種類::文字, .名稱 = {"txt品名"}, .標題 = "品　　名:", .上限 = 20, .變數起 = &g列印品名},
      {.種類 = 條件種類::選項, .名稱 = {"sopt選擇報表"}, .標題 = "選擇報表:", .選項 = {"表1", "表2"}},
  };
  return s;
}

// Two ranges, one chosen by each option: billing months or order dates.
ReportCriteriaWindow::Settings 選項設定() {
  // Both ranges send to the same two globals, which works because the range of the chosen option
  // alone is checked and sent.
  ReportCriteriaWindow::Settings s;
  s.name = "frm測試統計表";
  s.caption = "測試統計表";
  s.回前畫面標題 = "離　　開";
  s.criteria = {
      {.種類 = 條件種類::年月範圍,
       .名稱 = {"txt年月_起", "txt年月_末"},
       .標題 = "請款年月:",
       .選項組 = "sopt日期",
       .變數起 = &g列印日期起,
       .變數迄 = &g列印日期迄},
      {.種類 = 條件種類::日期範圍,
       .名稱 = {"txt日期_起", "txt日期_末"},
       .標題 = "訂單日期:",
       .預設起 = 預設值::本月首日,
       .預設迄 = 預設值::本月月底,
       .選項組 = "sopt日期",
       .變數起 = &g列印日期起,
       .變數迄 = &g列印日期迄},
  };
  // The box that has the focus after the activation; the walk by Enter in the tests starts from
  // here.
  s.首欄 = "txt年月_起";
  return s;
}

// Dates in their stored form as free text, a code range without a master
// and a check box, both set before the master is read, a cached code, and a
// box with a rule of its own.
ReportCriteriaWindow::Settings 文字設定() {
  ReportCriteriaWindow::Settings s;
  s.name = "frm測試清單";
  s.caption = "測試清單";
  s.離開提示 = "離開(ESC)";
  // The number range and the check box carry 先填預設 and so get their defaults even when the master
  // turns out empty; the dates and the period do not. With 橫線日期 a default date is written
  // 098-12-01, nine characters, which is just what the limit of 9 lets in.
  s.criteria = {
      {.種類 = 條件種類::文字範圍,
       .名稱 = {"txt建檔日期_起", "txt建檔日期_末"},
       .標題 = "建檔日期:",
       .預設起 = 預設值::本月首日,
       .預設迄 = 預設值::本月月底,
       .變數起 = &g列印日期起,
       .變數迄 = &g列印日期迄,
       .輸入規則 = 欄位規則{.字元上限 = 9},
       .空白迄值 = "9999999999",
       .橫線日期 = true},
      {.種類 = 條件種類::代號範圍,
       .名稱 = {"txt號碼_起", "txt號碼_末"},
       .標題 = "號　　碼:",
       .上限 = 10,
       .預設起 = 預設值::無,
       .預設迄 = 預設值::最大,
       .變數起 = &g列印起2,
       .變數迄 = &g列印迄2,
       .先填預設 = true},
      {.種類 = 條件種類::代號範圍,
       .名稱 = {"txt代號(0)", "txt代號(1)"},
       .標籤 = {"lbl名稱(0)", "lbl名稱(1)"},
       .標題 = "代　　號:",
       .上限 = 10,
       .主檔 = &k快取主檔,
       .變數起 = &g列印起,
       .變數迄 = &g列印迄},
      {.種類 = 條件種類::文字,
       .名稱 = {"txt期別"},
       .標題 = "期　　別:",
       .寬 = 1200,
       .預設起 = 預設值::本期發票月份,
       .變數起 = &g列印品名,
       .輸入規則 = 欄位規則{.按鍵模式 = 1, .補零位數 = 7}},
      {.種類 = 條件種類::勾選, .名稱 = {"chk作廢"}, .預設起 = 預設值::勾選, .選項 = {"作廢要列印"}, .先填預設 = true},
  };
  return s;
}

// Null when the window has no such box, and the callers use the result at once, so the name has to
// be one from the window's settings.
QLineEdit* box(ReportCriteriaWindow& w, const char* name) { return w.findChild<QLineEdit*>(name); }
// Tries a label, then a pick list, and takes whatever is left for a line edit. The name must
// belong to one of these three kinds.
QString text(ReportCriteriaWindow& w, const char* name) {
  if (auto* l = w.findChild<QLabel*>(name)) return l->text();
  if (auto* c = w.findChild<QComboBox*>(name)) return c->currentText();
  return w.findChild<QLineEdit*>(name)->text();
}

// The chosen button of the option row or group `group` (its buttons group(0), group(1) …).
int chosen(ReportCriteriaWindow& w, const QString& group) {
  // The size of the list is also the next index to look for, so the search ends at the first
  // missing number and the buttons come out in index order.
  QList<QRadioButton*> options;
  while (auto* r = w.findChild<QRadioButton*>(QString("%1(%2)").arg(group).arg(options.size()))) options << r;
  // -1 means that there is no such group at all, as with a misspelt name.
  return options.isEmpty() ? -1 : 選取序(options);
}

// Replaces the text of a box, also by nothing. Typing an empty text sends no key and would leave
// the old text selected but still there, so that case needs the Delete key.
void retype(QLineEdit* b, const QString& t) {
  if (!t.isEmpty()) return typeOver(b, t);
  b->setFocus();
  b->selectAll();
  QTest::keyClick(b, Qt::Key_Delete);
}

}  // namespace

// The tables are made once for the whole run and their rows are laid anew before each test. A test
// builds its window from one of the settings above, opens it so that the activation fills the
// boxes, then drives it by keys and clicks and reads back the boxes, the scripted messages and the
// print globals.
class TestCriteriaWindow : public QObject {
  Q_OBJECT

  qn::test::TestTables t;

  // The defaults are filled by the first activation, so a test reads or changes the boxes after
  // this call. An active window is also what lets the keys find the widget with the focus.
  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  void addPicks() {
    // Inserted against the code order and with a row of another category, so that a pick list that
    // forgot to sort or to filter would show it.
    t.db->execute("INSERT INTO [片語資料] ([代號],[類別],[內容]) VALUES ('B-002','B-上光種類','亮油'),"
                  "('B-001','B-上光種類','霧油'),('A-001','A-上光尺寸','菊全')");
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    t.begin();
    // The phrases start out empty; a test that needs the pick list calls addPicks itself.
    t.db->execute("DELETE FROM [片語資料]");
    // Inserted out of order on purpose: A1 first and C3 last can then come only from the ORDER BY
    // of the query.
    for (const auto& [c, n] : {std::pair{"B2", "乙公司"}, {"A1", "甲公司"}, {"C3", "丙公司"}}) addRow(*t.db, c, n);
    TestLookup::opened = 0;
    TestLookup::condition.clear();
  }
  void cleanup() {
    t.ui.reset();
    // The printer setup is shared by the whole process, so it is put back to its default for the
    // next test.
    qn::report::setPrinterSetup({});
  }

  // ---- The first activation ----------------------------------------------------------------

  void theFirstActivationFillsEveryBoxWithItsDefault() {
    addPicks();
    // Set before the window is constructed, as the title is already checked before the window is
    // shown.
    g報表名稱 = "測試明細表";
    測試視窗 w(範圍設定());
    QCOMPARE(w.windowTitle(), QString("測試明細表"));
    open(w);
    // Dates: sixty days back to the end of the month; codes: the first and last cached rows.
    QCOMPARE(text(w, "txt日期_起"), QString("0981022"));
    // The expected dates hold for a today of 21 December of year 098: 9 days left in October, 30
    // in November and 21 in December make the sixty.
    QCOMPARE(text(w, "txt日期_末"), QString("0981231"));
    QCOMPARE(text(w, "txt代號(0)"), QString("A1"));
    QCOMPARE(text(w, "lbl名稱(0)"), QString("甲公司"));
    QCOMPARE(text(w, "txt代號(1)"), QString("C3"));
    QCOMPARE(text(w, "lbl名稱(1)"), QString("丙公司"));
    // This master has no cached rows, so there is no first row to propose.
    QCOMPARE(text(w, "txt人員"), QString());
    // The pick list: an empty entry, then the category in code order.
    auto* combo = w.findChild<QComboBox*>("cbo種類");
    // The empty entry and two phrases; the one of the category A-上光尺寸 is left out.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QString());
    QCOMPARE(combo->itemText(1), QString("霧油"));
    QCOMPARE(combo->itemText(2), QString("亮油"));
    QCOMPARE(combo->currentText(), QString());
    QVERIFY(w.findChild<QRadioButton*>("sopt選擇報表(0)")->isChecked());
    QCOMPARE(w.focusWidget(), w.findChild<QWidget*>("txt日期_起"));
    QVERIFY(w.isEnabled());
    // Only the exit key on the toolbar.
    QCOMPARE(w.Toolbar1->actions().size(), 1);
    QVERIFY(工具列按鍵(w.Toolbar1, "exit"));
    // The caption the button has when the settings give none; 選項設定 gives one.
    QCOMPARE(w.ssc回前畫面_列印->text(), QString("回前畫面"));
    QVERIFY(t.ui->messages().isEmpty());
  }

  // Each member holds the control of its criterion, whatever its kind: the
  // boxes, name labels, look-up button, caption, choosing option and the
  // buttons of an option row; the window's code reaches them through it.
  void theBindingsPutEveryControlInItsMember() {
    // The window is not opened: the members have to be filled as soon as the constructor returns.
    綁定視窗 w;
    const QList<std::pair<QWidget*, const char*>> members = {
        {w.sopt日期[0], "sopt日期(0)"},     {w.sopt日期[1], "sopt日期(1)"},
        {w.txt年月_起, "txt年月_起"},       {w.txt年月_末, "txt年月_末"},
        {w.lbl日期, "lbl日期"},             {w.txt代號[0], "txt代號(0)"},
        {w.txt代號[1], "txt代號(1)"},       {w.lbl名稱[0], "lbl名稱(0)"},
        {w.lbl名稱[1], "lbl名稱(1)"},       {w.txt人員, "txt人員"},
        {w.lbl人員, "lbl人員"},             {w.scmd人員, "scmd人員"},
        {w.cbo種類, "cbo種類"},             {w.chk作廢, "chk作廢"},
        {w.sopt選擇報表[0], "sopt選擇報表(0)"}, {w.sopt選擇報表[1], "sopt選擇報表(1)"},
        {w.sopt選擇報表[2], "sopt選擇報表(2)"},
    };
    for (const auto& [member, name] : members) {
      // Checked before the comparison, because a control that was never made would leave the
      // member null and findChild null too, and the two would compare equal.
      QVERIFY2(member, name);
      QCOMPARE(member, w.findChild<QWidget*>(name));
    }
    QCOMPARE(w.lbl日期->text(), QString("送貨日期:"));
    QCOMPARE(w.sopt日期[1]->text(), QString("訂單日期:"));
    // The chosen option of a row, as the print procedures read it.
    QCOMPARE(選取序(w.sopt選擇報表), 1);
    w.sopt選擇報表[2]->click();
    QCOMPARE(選取序(w.sopt選擇報表), 2);
    // Still 0 after the click on a report option: the two groups of radio buttons do not uncheck
    // each other.
    QCOMPARE(選取序(w.sopt日期), 0);
    w.sopt日期[1]->click();
    QCOMPARE(選取序(w.sopt日期), 1);
  }

  void anEmptyMasterStopsTheActivationWithItsMessage() {
    t.db->execute("DELETE FROM [測試資料]");
    // With phrases stored, a pick list that stays at 0 entries shows that it was never filled, not
    // that there was nothing to fill it with.
    addPicks();
    測試視窗 w(範圍設定());
    open(w);
    QCOMPARE(t.ui->lastText(), QString("請先新增「測試資料」!"));
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Information);
    // Nothing else happened: no dates, no pick list; the window can still be used.
    QCOMPARE(text(w, "txt日期_起"), QString());
    QCOMPARE(text(w, "txt代號(1)"), QString());
    QCOMPARE(w.findChild<QComboBox*>("cbo種類")->count(), 0);
    QVERIFY(w.isEnabled());
  }

  void aMasterThatCannotBeReadStopsTheActivationUnderItsTitle() {
    // Static because the criterion keeps only its address; it has to last as long as the window.
    static const 主檔設定 broken{.快取語法 = "SELECT [代號], [名稱] FROM [沒有這個表]",
                                 .快取錯誤標題 = "取得所有測試資料錯誤",
                                 .無資料訊息 = "請先新增「測試資料」!"};
    ReportCriteriaWindow::Settings s = 範圍設定();
    s.criteria[1].主檔 = &broken;
    測試視窗 w(s);
    open(w);
    // Just the one message: a failed read must not go on to say that the master is empty.
    QCOMPARE(t.ui->messages().size(), 1);
    QCOMPARE(t.ui->lastTitle(), QString("取得所有測試資料錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(t.ui->lastText(), QString("資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。"));
    // The database's own words go into the detail, while the text shown to the clerk stays
    // general.
    QCOMPARE(t.ui->messages().last().detail, QString("no such table: 沒有這個表"));
    QCOMPARE(text(w, "txt日期_起"), QString());
    QVERIFY(w.isEnabled());
    // Null when no wait cursor is left over, so the failure path has to take it off as well.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void optionRangesTakeTheCurrentMonthAndTheGivenFocus() {
    測試視窗 w(選項設定());
    QCOMPARE(w.windowTitle(), QString("測試統計表"));
    open(w);
    QCOMPARE(text(w, "txt年月_起"), QString("09812"));
    QCOMPARE(text(w, "txt年月_末"), QString("09812"));
    QCOMPARE(text(w, "txt日期_起"), QString("0981201"));
    QCOMPARE(text(w, "txt日期_末"), QString("0981231"));
    QVERIFY(w.findChild<QRadioButton*>("sopt日期(0)")->isChecked());
    QCOMPARE(chosen(w, "sopt日期"), 0);
    QCOMPARE(w.focusWidget(), w.findChild<QWidget*>("txt年月_起"));
    QCOMPARE(w.ssc回前畫面_列印->text(), QString("離　　開"));
    // Enter walks the tab order: months, the second option, dates, then the
    // first button (where Enter would press it).
    QStringList walk;
    for (int i = 0; i < 5; ++i) {
      press(w, Qt::Key_Return);
      walk << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walk, QStringList({"txt年月_末", "sopt日期(1)", "txt日期_起", "txt日期_末", "ssc列印"}));
  }

  void aSharedWindowTakesTheCaptionOfTheReportItIsOpenedFor() {
    qn::core::registerWindow("frm測試明細表", [] { return new 測試視窗(範圍設定()); });
    g使用者 = g管理者 = "admin";
    g是管理者 = true;
    QWidget* w = qn::core::openWindow("frm測試明細表", "完工明細表");
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QString("完工明細表"));
    // The second call returns the window that is already open instead of making another, and only
    // its title changes.
    QCOMPARE(qn::core::openWindow("frm測試明細表", "未完工明細表"), w);
    QCOMPARE(w->windowTitle(), QString("未完工明細表"));
    w->close();
    // The registry is shared by the whole process, so the registration is taken back for the tests
    // that follow.
    qn::core::unregisterAll();
  }

  // ---- Code boxes --------------------------------------------------------------------------

  void enterTakesACodeOrNameFromTheCache_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lookups");
    QTest::newRow("a code") << "B2" << "B2" << "乙公司" << 0;
    QTest::newRow("lower case is typed upper") << "b2" << "B2" << "乙公司" << 0;
    QTest::newRow("a short name becomes its code") << "丙公司" << "C3" << "丙公司" << 0;
    QTest::newRow("no match opens the look-up; nothing picked, nothing shown") << "Z9" << "" << "" << 1;
    // A is contained in A1 and the look-up would list that row, but the match against the cache
    // wants the whole code or the whole name.
    QTest::newRow("a part of a code is no match") << "A" << "" << "" << 1;
  }
  void enterTakesACodeOrNameFromTheCache() {
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(int, lookups);
    測試視窗 w(範圍設定());
    open(w);
    // Made before Enter is pressed: a modal look-up holds up the key press until something closes
    // it. Where a match is found the catcher just waits, and its count of 0 proves that no look-up
    // opened.
    ModalCatcher<TestLookup> lookup([](TestLookup& l) { l.reject(); });
    typeOver(box(w, "txt代號(0)"), typed);
    QCOMPARE(text(w, "lbl名稱(0)"), QString());  // typing drops the name
    QTest::keyClick(box(w, "txt代號(0)"), Qt::Key_Return);
    QCOMPARE(lookup.shown, lookups);
    // The box turns letters into capitals as they are typed, so the look-up gets the capitals too.
    if (lookups) QCOMPARE(TestLookup::condition, typed.toUpper());
    QCOMPARE(text(w, "txt代號(0)"), code);
    QCOMPARE(text(w, "lbl名稱(0)"), name);
    // Enter moves on; a look-up the text opened and the clerk left leaves him
    // in the box to type the code again.
    QCOMPARE(w.focusWidget(), w.findChild<QWidget*>(lookups ? "txt代號(0)" : "txt代號(1)"));
  }

  void theCacheIsReadOnceAndTheLookUpSeesNewRows() {
    測試視窗 w(範圍設定());
    open(w);
    // Added after the activation, so the cache does not hold it; Enter finds no match and opens
    // the look-up, which asks the database.
    addRow(*t.db, "D4", "丁公司");
    ModalCatcher<TestLookup> lookup([](TestLookup& l) {
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);  // the only row containing D4
    });
    typeOver(box(w, "txt代號(1)"), "D4");
    QTest::keyClick(box(w, "txt代號(1)"), Qt::Key_Return);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(text(w, "txt代號(1)"), QString("D4"));
    QCOMPARE(text(w, "lbl名稱(1)"), QString("丁公司"));
    // Printing resolves the boxes against the cache only: D4 is not in it.
    PreviewWatch preview;
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    // The pair picked a moment ago is dropped, and the emptied end of the range is sent as ten z,
    // the length of the box, which sorts after every test code.
    QCOMPARE(text(w, "txt代號(1)"), QString());
    QCOMPARE(g列印迄, QString(10, 'z'));
  }

  void aCancelledLookUpKeepsANameStillShown() {
    測試視窗 w(範圍設定());
    open(w);
    ModalCatcher<TestLookup> lookup([](TestLookup& l) { l.reject(); });
    // A code the cache lacks with a name beside it (the program set both): the
    // look-up opens, and cancelling it keeps the pair.
    box(w, "txt代號(0)")->setText("ZZ");
    w.findChild<QLabel*>("lbl名稱(0)")->setText("某公司");
    box(w, "txt代號(0)")->setFocus();
    QTest::keyClick(box(w, "txt代號(0)"), Qt::Key_Return);
    QCOMPARE(lookup.shown, 1);
    // In the test above the label was empty when the look-up was cancelled and the box was
    // cleared; here the name is still there, so both stay.
    QCOMPARE(text(w, "txt代號(0)"), QString("ZZ"));
    QCOMPARE(text(w, "lbl名稱(0)"), QString("某公司"));
  }

  void aBoxMatchedOnTheDatabaseKeepsWhatWasTyped() {
    測試視窗 w(範圍設定());
    open(w);
    addRow(*t.db, "E5", "戊公司");  // the database, not a cache: found at once
    typeOver(box(w, "txt人員"), "戊公司");
    QTest::keyClick(box(w, "txt人員"), Qt::Key_Return);
    QCOMPARE(text(w, "txt人員"), QString("E5"));
    QCOMPARE(text(w, "lbl人員"), QString("戊公司"));
    // Made only now, so the Enter before it had to find its match without a look-up: an open one
    // would have had nobody to close it.
    ModalCatcher<TestLookup> lookup([](TestLookup& l) { l.reject(); });
    typeOver(box(w, "txt人員"), "X");
    QTest::keyClick(box(w, "txt人員"), Qt::Key_Return);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(TestLookup::condition, QString("X"));
    // Kept because this master sets 未選清空 to false; a box on the cached master would be empty now.
    QCOMPARE(text(w, "txt人員"), QString("X"));
    QCOMPARE(text(w, "lbl人員"), QString());
  }

  void theLookUpButtonOpensAtOnceAndMovesOnAfterAPick() {
    測試視窗 w(範圍設定());
    open(w);
    typeOver(box(w, "txt人員"), "C");
    {
      ModalCatcher<TestLookup> lookup([](TestLookup& l) { l.reject(); });
      QTest::mouseClick(w.findChild<QPushButton*>("scmd人員"), Qt::LeftButton);
      QCOMPARE(lookup.shown, 1);
      QCOMPARE(TestLookup::condition, QString());  // this master's button lists every row
      QCOMPARE(text(w, "txt人員"), QString("C"));
    }
    // A catcher handles one window and then stops its timer, so the second look-up needs one of
    // its own.
    ModalCatcher<TestLookup> lookup([](TestLookup& l) {
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);  // A1, B2, C3: the second
    });
    QTest::mouseClick(w.findChild<QPushButton*>("scmd人員"), Qt::LeftButton);
    QCOMPARE(text(w, "txt人員"), QString("B2"));
    QCOMPARE(text(w, "lbl人員"), QString("乙公司"));
    // The focus goes where 按鈕後焦點 of the criterion says.
    QCOMPARE(w.focusWidget(), w.findChild<QWidget*>("cbo種類"));
  }

  // ---- Checks ----------------------------------------------------------------------------

  void printingChecksTheDates_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("wrongBox");  // "" when the check passes
    QTest::addColumn<QString>("sentFrom");
    QTest::addColumn<QString>("sentTo");
    QTest::newRow("valid") << "0981201" << "0981231" << "" << "0981201" << "0981231";
    QTest::newRow("six digits get their zero") << "981201" << "990105" << "" << "0981201" << "0990105";
    // An empty end is sent as seven nines, which is not below any seven-digit date, so the range
    // has no upper limit.
    QTest::newRow("empty ends pass; the to end opens") << "" << "" << "" << "" << "9999999";
    QTest::newRow("no 31st of November") << "0981131" << "" << "txt日期_起" << "" << "";
    QTest::newRow("a wrong to date") << "0981201" << "0981301" << "txt日期_末" << "" << "";
    // One missing zero is restored and no more: six digits become seven, five stay wrong.
    QTest::newRow("five digits") << "09812" << "" << "txt日期_起" << "" << "";
    // Year 098 is 2009, which does not divide by 4, so its February ends on the 28th.
    QTest::newRow("29 February of a common year") << "" << "0980229" << "txt日期_末" << "" << "";
  }
  void printingChecksTheDates() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, wrongBox);
    QFETCH(QString, sentFrom);
    QFETCH(QString, sentTo);
    測試視窗 w(範圍設定());
    open(w);
    retype(box(w, "txt日期_起"), from);
    retype(box(w, "txt日期_末"), to);
    // Needed by the rows that pass: the preview is modal and the click would not return until it
    // is closed. For a refused date nothing opens and the watch stays idle.
    PreviewWatch preview;
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    if (wrongBox.isEmpty()) {
      QCOMPARE(w.printed, 1);
      QCOMPARE(preview.opened, 1);
      QCOMPARE(g列印日期起, sentFrom);
      QCOMPARE(g列印日期迄, sentTo);
      QVERIFY(t.ui->messages().isEmpty());
    } else {
      QCOMPARE(w.printed, 0);
      // The message is built from the caption of the criterion, 訂單日期:, without its colon.
      QCOMPARE(t.ui->lastText(), QString("「訂單日期」日期輸入錯誤!"));
      QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
      QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Warning);
      QCOMPARE(w.focusWidget(), w.findChild<QWidget*>(wrongBox));
    }
  }

  // A month-day range: the first and last day of this month to start with,
  // digits only, a lost zero restored, 29 February taken, an empty or
  // impossible day refused; the order of the two is not checked.
  void monthDayRanges_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("wrongBox");  // "" when the check passes
    QTest::addColumn<QString>("sentFrom");
    QTest::addColumn<QString>("sentTo");
    QTest::newRow("as proposed") << "1201" << "1231" << "" << "1201" << "1231";
    // The letter is dropped while typing, which leaves 229, and the zero in front makes 0229. With
    // no year to judge by, 29 February counts as a day.
    QTest::newRow("three digits get their zero") << "101" << "a229" << "" << "0101" << "0229";
    QTest::newRow("reversed passes") << "1201" << "0131" << "" << "1201" << "0131";
    QTest::newRow("30 February") << "0230" << "0301" << "txt月日_起" << "" << "";
    QTest::newRow("month 13") << "0101" << "1301" << "txt月日_末" << "" << "";
    QTest::newRow("0000") << "0000" << "0101" << "txt月日_起" << "" << "";
    QTest::newRow("two digits") << "12" << "1231" << "txt月日_起" << "" << "";
    // Unlike in a date range, an empty end is an error here and not an open range.
    QTest::newRow("empty to") << "0101" << "" << "txt月日_末" << "" << "";
  }
  void monthDayRanges() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, wrongBox);
    QFETCH(QString, sentFrom);
    QFETCH(QString, sentTo);
    ReportCriteriaWindow::Settings s;
    s.name = "frm測試月日";
    s.criteria = {{.種類 = 條件種類::月日範圍, .名稱 = {"txt月日_起", "txt月日_末"}, .標題 = "出生月日:",
                   .變數起 = &g列印日期起, .變數迄 = &g列印日期迄}};
    測試視窗 w(s);
    // The only criterion sends to the date globals, so the code range that the queries use has to
    // be set by 全部.
    w.全部 = true;
    open(w);
    QCOMPARE(text(w, "txt月日_起"), QString("1201"));
    QCOMPARE(text(w, "txt月日_末"), QString("1231"));
    retype(box(w, "txt月日_起"), from);
    retype(box(w, "txt月日_末"), to);
    PreviewWatch preview;
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    if (wrongBox.isEmpty()) {
      QCOMPARE(w.printed, 1);
      QCOMPARE(g列印日期起, sentFrom);
      QCOMPARE(g列印日期迄, sentTo);
    } else {
      QCOMPARE(w.printed, 0);
      QCOMPARE(t.ui->lastText(), QString("「出生月日」日期輸入錯誤!"));
      QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
      QCOMPARE(w.focusWidget(), w.findChild<QWidget*>(wrongBox));
    }
  }

  // A range may say its own message for a wrong date, and name its caption
  // so the window can change it.
  void aRangeWithItsOwnMessageAndANamedCaption() {
    ReportCriteriaWindow::Settings s = 範圍設定();
    // Stands in for the whole message; nothing of the caption is worked into it.
    s.criteria[0].錯誤訊息 = "「日期」輸入錯誤!";
    s.criteria[0].標題名 = "lbl日期";
    測試視窗 w(s);
    open(w);
    QCOMPARE(w.findChild<QLabel*>("lbl日期")->text(), QString("訂單日期:"));
    // Month 13. The from box keeps its valid default, so the focus must land on the to box.
    retype(box(w, "txt日期_末"), "0981301");
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(w.printed, 0);
    QCOMPARE(t.ui->lastText(), QString("「日期」輸入錯誤!"));
    QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
    QCOMPARE(w.focusWidget(), w.findChild<QWidget*>("txt日期_末"));
  }

  void printingChecksTheMonthsOfTheChosenRangeOnly_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("dates");      // the order-date option chosen
    QTest::addColumn<QString>("message");  // "" when the check passes
    QTest::addColumn<QString>("wrongBox");
    QTest::addColumn<QString>("sentFrom");
    QTest::newRow("valid months") << "09811" << "09812" << false << "" << "" << "09811";
    QTest::newRow("four digits get their zero") << "9811" << "9812" << false << "" << "" << "09811";
    QTest::newRow("an empty month is refused") << "09811" << "" << false << "「請款年月」日期輸入錯誤!"
                                               << "txt年月_末" << "";
    QTest::newRow("month 13") << "09813" << "09812" << false << "「請款年月」日期輸入錯誤!" << "txt年月_起" << "";
    QTest::newRow("three digits") << "981" << "09812" << false << "「請款年月」日期輸入錯誤!" << "txt年月_起" << "";
    // Both months would be refused, one empty and one with month 99, but the dates are chosen.
    // What is sent is the default start of the date range, the first of the month.
    QTest::newRow("months not looked at for dates") << "" << "09899" << true << "" << "" << "0981201";
  }
  void printingChecksTheMonthsOfTheChosenRangeOnly() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, dates);
    QFETCH(QString, message);
    QFETCH(QString, wrongBox);
    QFETCH(QString, sentFrom);
    測試視窗 w(選項設定());
    w.全部 = true;
    open(w);
    retype(box(w, "txt年月_起"), from);
    retype(box(w, "txt年月_末"), to);
    if (dates) QTest::mouseClick(w.findChild<QRadioButton*>("sopt日期(1)"), Qt::LeftButton);
    PreviewWatch preview;
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    if (message.isEmpty()) {
      // Joined into one string, so that a failure prints the messages that came up.
      QCOMPARE(t.ui->texts().join("/"), QString());
      QCOMPARE(preview.opened, 1);
      // Since both ranges share this global, its form tells which one was sent: five digits for a
      // month, seven for a date.
      QCOMPARE(g列印日期起, sentFrom);
      QCOMPARE(chosen(w, "sopt日期"), dates ? 1 : 0);
    } else {
      QCOMPARE(w.printed, 0);
      QCOMPARE(t.ui->lastText(), message);
      QCOMPARE(w.focusWidget(), w.findChild<QWidget*>(wrongBox));
    }
  }

  // ---- What printing hands over --------------------------------------------------------------

  void printingResolvesTheCodesAndSendsEveryValue() {
    addPicks();
    測試視窗 w(範圍設定());
    open(w);
    typeOver(box(w, "txt代號(0)"), "乙公司");  // a name, not confirmed with Enter
    retype(box(w, "txt代號(1)"), "");
    typeOver(box(w, "txt人員"), "whoever");    // not resolved: matched on the database only
    // Entry 0 is the empty one and 1 is 霧油, so 2 is 亮油.
    w.findChild<QComboBox*>("cbo種類")->setCurrentIndex(2);
    typeOver(box(w, "txt品名"), "  月曆 ");
    QTest::mouseClick(w.findChild<QRadioButton*>("sopt選擇報表(1)"), Qt::LeftButton);
    PreviewWatch preview;
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(text(w, "txt代號(0)"), QString("B2"));
    QCOMPARE(text(w, "lbl名稱(0)"), QString("乙公司"));
    // The name was turned into its code on printing, without Enter having been pressed in the box.
    QCOMPARE(g列印起, QString("B2"));
    QCOMPARE(g列印迄, QString("zzzzzzzzzz"));
    QCOMPARE(g列印起2, QString("WHOEVER"));
    QCOMPARE(g列印上光種類, QString("亮油"));
    // The spaces around the typed text are taken off before it is sent.
    QCOMPARE(g列印品名, QString("月曆"));
    QCOMPARE(chosen(w, "sopt選擇報表"), 1);
    QCOMPARE(w.列印動作(), QString("預覽列印"));
    // B2 and C3 are in the range: one page, the company name read afresh.
    QCOMPARE(preview.opened, 1);
    QCOMPARE(w.preview, true);
  }

  // Free text ranges, a widest "to", a check box, the period and rules of
  // the table's own: as they start, what typing does and what is sent.
  void textRangesCheckBoxesAndRulesOfTheirOwn() {
    測試視窗 w(文字設定());
    QCOMPARE(工具列按鍵(w.Toolbar1, "exit")->toolTip(), QString("離開(ESC)"));
    open(w);
    QCOMPARE(text(w, "txt建檔日期_起"), QString("098-12-01"));
    QCOMPARE(text(w, "txt建檔日期_末"), QString("098-12-31"));
    QCOMPARE(text(w, "txt號碼_起"), QString());
    QCOMPARE(text(w, "txt號碼_末"), QString(10, 'z'));
    // The invoice period that holds December: year 098, then its two months, 11 and 12.
    QCOMPARE(text(w, "txt期別"), QString("0981112"));
    auto* check = w.findChild<QCheckBox*>("chk作廢");
    QVERIFY(check && check->isChecked());
    QCOMPARE(check->text(), QString("作廢要列印"));
    QCOMPARE(w.focusWidget(), w.findChild<QWidget*>("txt建檔日期_起"));
    // The dates take any text up to nine characters and are not checked.
    typeOver(box(w, "txt建檔日期_起"), "098/13/40xyz");
    // Twelve characters were typed; the limit keeps the first nine.
    QCOMPARE(text(w, "txt建檔日期_起"), QString("098/13/40"));
    retype(box(w, "txt建檔日期_末"), "");
    typeOver(box(w, "txt號碼_起"), "qz1");
    retype(box(w, "txt號碼_末"), "");
    // The period: digits only, its lost zero restored on leaving.
    typeOver(box(w, "txt期別"), "98a1112");
    press(w, Qt::Key_Return);
    QCOMPARE(text(w, "txt期別"), QString("0981112"));
    // Enter moves on from the check box too.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(check));
    press(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.ssc列印));
    w.全部 = true;
    PreviewWatch preview;
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(w.printed, 1);
    QVERIFY(t.ui->messages().isEmpty());
    // Month 13 and day 40 go out as typed, as this range is free text.
    QCOMPARE(g列印日期起, QString("098/13/40"));
    // The box was emptied, so the criterion's own 空白迄值 is sent instead of the usual widest value.
    QCOMPARE(g列印日期迄, QString("9999999999"));
    QCOMPARE(g列印起2, QString("QZ1"));
    QCOMPARE(g列印迄2, QString(10, 'z'));
    QCOMPARE(g列印品名, QString("0981112"));
  }

  // An empty master stops the activation, but defaults set before the
  // masters are read stand.
  void defaultsSetBeforeTheMastersStandWhenAMasterIsEmpty() {
    t.db->execute("DELETE FROM [測試資料]");
    測試視窗 w(文字設定());
    open(w);
    QCOMPARE(t.ui->lastText(), QString("請先新增「測試資料」!"));
    QCOMPARE(text(w, "txt號碼_末"), QString(10, 'z'));
    QVERIFY(w.findChild<QCheckBox*>("chk作廢")->isChecked());
    // The dates and the period are filled only after the masters are read, and the activation
    // stopped there.
    QCOMPARE(text(w, "txt建檔日期_起"), QString());
    QCOMPARE(text(w, "txt期別"), QString());
  }

  void theReportShowsTheCompanyReadWhenItPrints() {
    測試視窗 w(範圍設定());
    open(w);
    // Changed after the window has opened, so a name read at the activation would still be the old
    // one.
    t.db->execute("DELETE FROM [公司基本資料]");
    t.db->execute("INSERT INTO [公司基本資料] ([公司名稱]) VALUES ('  新公司 ')");
    // Declared before the watch, whose callback holds a reference to it. The global is copied
    // while the preview is open, so the name has to be in place by then.
    QString company;
    PreviewWatch preview([&](qn::report::PreviewWindow&) { company = g公司名稱; });
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 1);
    QCOMPARE(company, QString("新公司"));
  }

  void printingGoesToThePrinterAfterItsDialog() {
    測試視窗 w(範圍設定());
    open(w);
    // Scripts the answer to the printer dialog. The print procedure runs and asks for a printer
    // once, and an answer of false brings up no message.
    t.ui->answerPrinter(false);
    QTest::mouseClick(w.ssc列印, Qt::LeftButton);
    QCOMPARE(w.printed, 1);
    QCOMPARE(w.preview, false);
    QCOMPARE(w.列印動作(), QString("列印"));
    QCOMPARE(t.ui->printerRequests(), 1);
    QVERIFY(t.ui->messages().isEmpty());
  }

  void anEmptySelectionAndAFailureAreReported() {
    測試視窗 w(範圍設定());
    open(w);
    typeOver(box(w, "txt代號(0)"), "C3");
    // BETWEEN C3 AND A1 matches nothing, and the window does not object to the order of the two
    // codes; the message comes from the empty selection.
    typeOver(box(w, "txt代號(1)"), "A1");  // from after to: no row
    PreviewWatch preview;
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(t.ui->lastText(), QString("查無任何資料!"));
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Warning);
    QCOMPARE(preview.opened, 0);
    // Two placeholders are kept for the two values bound, so the missing table is what makes the
    // query fail.
    w.sql = "SELECT * FROM [沒有這個表] WHERE ? = ?";
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(t.ui->lastTitle(), QString("印表錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(preview.opened, 0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  // ---- Closing ---------------------------------------------------------------------------

  void escTheExitKeyAndTheBackButtonClose_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Esc") << 0;
    QTest::newRow("exit") << 1;
    QTest::newRow("回前畫面") << 2;
  }
  void escTheExitKeyAndTheBackButtonClose() {
    QFETCH(int, way);
    測試視窗 w(範圍設定());
    open(w);
    // With the focus in a box, Esc is sent to that box and not to the window itself, and it still
    // has to close the window.
    box(w, "txt品名")->setFocus();
    if (way == 0) press(w, Qt::Key_Escape);
    if (way == 1) 工具列按鍵(w.Toolbar1, "exit")->trigger();
    if (way == 2) QTest::mouseClick(w.ssc回前畫面_列印, Qt::LeftButton);
    QVERIFY(!w.isVisible());
  }
};

// Supplies main() with the application object that the widgets need. The test class is declared in
// a .cpp with Q_OBJECT, so its generated moc code has to be included after it.
QTEST_MAIN(TestCriteriaWindow)
#include "test_criteriawindow.moc"
