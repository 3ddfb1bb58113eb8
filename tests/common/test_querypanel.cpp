// The query panel of the record window: options, LIKE conditions with the
// user's own text, the grid, picking a row and the remembered conditions.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "core/globals.h"
#include "platform/base/clock.h"
#include "platform/grid/listgrid.h"
#include "tests/common/gridcolours.h"
#include "tests/common/keys.h"
#include "tests/common/testwindow.h"
#include "tests/support/scripted.h"

using qn::common::QueryPanel;
using qn::common::模式;
using qn::test::addRow;
using qn::test::ScriptedResponder;
using qn::test::TempDatabase;
using qn::test::TestWindow;

namespace {
// The test window with a statement of its own in place of the panel's.
class StatementWindow : public TestWindow {
 public:
  qn::common::QueryStatement statement;
  qn::common::QueryStatement 產生查詢語法() override { return statement; }
};

// M00001 … Mn after the seven rows of every test, in key order.
void addNumberedRows(TempDatabase& db, int n) {
  db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
             "INSERT INTO [測試資料] ([代號], [名稱]) SELECT printf('M%05d', i), '名稱' || i FROM n",
             {n});
}
}  // namespace

class TestQueryPanel : public QObject {
  Q_OBJECT

  qn::test::TestTables t;
  std::unique_ptr<TempDatabase>& db = t.db;
  std::unique_ptr<ScriptedResponder>& ui = t.ui;

  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  static QStringList keysShown(TestWindow& w) {
    QStringList out;
    auto* g = w.pic查詢明細表->MSHFlexGrid1;
    for (int r = 1; r <= g->dataRows(); ++r) out << g->text(r, g->cols() - 1);
    return out;
  }
  // Opens the condition frame, chooses the option and its condition, and runs it.
  static void query(TestWindow& w, int option, const QString& text, bool pickLine = false) {
    QueryPanel* p = w.pic查詢明細表;
    p->scmd查詢條件->click();
    p->sopt查詢條件[option]->click();
    if (!p->cbo代號清單->isHidden()) {
      if (pickLine) {
        const int i = p->cbo代號清單->findText(text, Qt::MatchStartsWith);
        QVERIFY(i > 0);
        p->cbo代號清單->setCurrentIndex(i);
      } else {
        p->cbo代號清單->lineEdit()->setFocus();
        qn::test::typeKeys(p->cbo代號清單->lineEdit(), text);
      }
    } else {
      p->txt查詢內容[0]->setFocus();
      qn::test::typeKeys(p->txt查詢內容[0], text);
    }
    p->scmd確定->click();
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { db.reset(); }
  void init() {
    t.begin();
    addRow(*db, "C01", "大華印刷", "3");
    addRow(*db, "C010", "100%純", "30");
    addRow(*db, "C1%", "華_興", "31");
    addRow(*db, "D_1", "O'Neil", "a%b");
    addRow(*db, "DX1", "華X興", "x'y");
    addRow(*db, "E'1", "十二個字的客戶簡稱很長");
    addRow(*db, "E2", "十二個字的客戶簡稱很短", QString(""));
  }
  void cleanup() { ui.reset(); }

  void firstEntryListsEveryRowInKeyOrder() {
    TestWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    QueryPanel* p = w.pic查詢明細表;
    QCOMPARE(w.目前模式(), 模式::查詢);
    QCOMPARE(keysShown(w), (QStringList{"C01", "C010", "C1%", "D_1", "DX1", "E'1", "E2"}));
    QCOMPARE(p->MSHFlexGrid1->currentRow(), 1);
    QVERIFY(p->MSHFlexGrid1->highlight());
    QCOMPARE(p->MSHFlexGrid1->columnWidthTwips(2), 0);
    QCOMPARE(w.狀態列[0]->text(), QString("查詢筆數"));
    QCOMPARE(w.狀態列[1]->text(), QString("7"));
    QVERIFY(p->scmd看此資料->isEnabled());
    QVERIFY(!p->條件框在前());
    // The input is the code list, led by the code and padded to 12 characters.
    QVERIFY(!p->cbo代號清單->isHidden());
    QCOMPARE(p->cbo代號清單->count(), 8);
    QCOMPARE(p->cbo代號清單->itemText(0), QString());
    QCOMPARE(p->cbo代號清單->itemText(1), QString("C01         大華印刷"));
    QCOMPARE(p->cbo代號清單->currentIndex(), -1);
    QCOMPARE(p->sopt查詢條件[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(p->sopt查詢條件[1]->palette().color(QPalette::WindowText), QColor(128, 128, 128));
  }

  // The grid takes the seven list-grid colours of the module variables, each in its place.
  void theGridTakesTheSevenListColours() {
    qn::test::setListColours();
    TestWindow w;
    open(w);
    const QList<QColor> got = qn::test::listColours(w.pic查詢明細表->MSHFlexGrid1);
    for (int i = 0; i < 7; ++i) QCOMPARE(got[i], qn::test::listColour(i));
  }

  void conditions_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pick");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("code starts with") << 0 << "C01" << false << QStringList{"C01", "C010"};
    QTest::newRow("picked code line") << 0 << "C01 " << true << QStringList{"C01", "C010"};
    // The user's % and _ keep their meaning as wildcards; the text still
    // reaches the statement as a parameter.
    QTest::newRow("code with a percent sign") << 0 << "C1%" << false << QStringList{"C1%"};
    QTest::newRow("code with an underscore: any one character") << 0 << "D_" << false << QStringList{"D_1", "DX1"};
    QTest::newRow("code with an apostrophe") << 0 << "E'" << false << QStringList{"E'1"};
    QTest::newRow("empty code list: all") << 0 << "" << false
                                          << QStringList{"C01", "C010", "C1%", "D_1", "DX1", "E'1", "E2"};
    QTest::newRow("name contains") << 1 << "華" << false << QStringList{"C01", "C1%", "DX1"};
    QTest::newRow("name with a percent sign: any name") << 1 << "%" << false
                                                        << QStringList{"C01", "C010", "C1%", "D_1", "DX1", "E'1", "E2"};
    QTest::newRow("name with an underscore: any one character") << 1 << "華_興" << false << QStringList{"C1%", "DX1"};
    QTest::newRow("name with an apostrophe") << 1 << "O'N" << false << QStringList{"D_1"};
    // A picked line of a long name gives the stored name, not its first ten characters.
    QTest::newRow("picked long name") << 1 << "十二個字的客戶簡稱很長" << true << QStringList{"E'1"};
    QTest::newRow("note starts with") << 2 << "3" << false << QStringList{"C01", "C010", "C1%"};
    QTest::newRow("note starts with percent") << 2 << "a%" << false << QStringList{"D_1"};
    QTest::newRow("note contains apostrophe") << 3 << "'" << false << QStringList{"DX1"};
    QTest::newRow("empty note: rows that have one") << 2 << "" << false
                                                    << QStringList{"C01", "C010", "C1%", "D_1", "DX1", "E2"};
    QTest::newRow("nothing found") << 2 << "zz" << false << QStringList{};
  }
  void conditions() {
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(bool, pick);
    QFETCH(QStringList, keys);
    TestWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    query(w, option, text, pick);
    QCOMPARE(keysShown(w), keys);
    QCOMPARE(w.狀態列[1]->text(), QString::number(keys.size()));
    QVERIFY(ui->texts().isEmpty());
  }

  void nameListWithLongNames() {
    TestWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    QueryPanel* p = w.pic查詢明細表;
    p->scmd查詢條件->click();
    p->sopt查詢條件[1]->click();
    QCOMPARE(p->lbl查詢名稱[0]->text(), QString("名稱:"));
    QCOMPARE(p->cbo代號清單->count(), 8);
    QVERIFY(ui->texts().isEmpty());
    // Short names are padded to ten characters; a longer one is followed by the code.
    QCOMPARE(p->cbo代號清單->itemText(1), QString("大華印刷      C01"));
    QCOMPARE(p->cbo代號清單->itemText(6), QString("十二個字的客戶簡稱很長E'1"));
  }

  void anEmptyResultShowsTheHeaderOnly() {
    TestWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    query(w, 2, "zz");
    QueryPanel* p = w.pic查詢明細表;
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 0);
    QVERIFY(!p->MSHFlexGrid1->highlight());
    QVERIFY(!p->scmd看此資料->isEnabled());
    QCOMPARE(w.狀態列[1]->text(), QString("0"));
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::查詢);
    // 取消 enables 看此資料 again, which then does nothing.
    p->scmd查詢條件->click();
    p->scmd取消->click();
    QVERIFY(p->scmd看此資料->isEnabled());
    p->scmd看此資料->click();
    QCOMPARE(w.目前模式(), 模式::查詢);
  }

  // A panel whose 看此資料 needs rows keeps it disabled after 取消 too.
  void anEmptyResultKeepsItsViewButtonDisabled() {
    TestWindow w;
    QueryPanel* p = w.pic查詢明細表;
    QueryPanel::Spec spec = p->spec();
    spec.viewNeedsRows = true;
    p->設定查詢(spec);
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    QVERIFY(p->scmd看此資料->isEnabled());
    p->scmd查詢條件->click();
    p->scmd取消->click();
    QVERIFY(p->scmd看此資料->isEnabled());
    query(w, 2, "zz");
    QVERIFY(!p->scmd看此資料->isEnabled());
    p->scmd查詢條件->click();
    p->scmd取消->click();
    QVERIFY(!p->scmd看此資料->isEnabled());
    QVERIFY(p->scmd查詢條件->isEnabled());
    QVERIFY(p->scmd回前畫面_查詢->isEnabled());
  }

  void cancelKeepsTheGridAndTheCount() {
    TestWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    QueryPanel* p = w.pic查詢明細表;
    p->scmd查詢條件->click();
    QVERIFY(p->條件框在前());
    QVERIFY(!p->scmd查詢條件->isEnabled());
    QVERIFY(!p->scmd回前畫面_查詢->isEnabled());
    p->sopt查詢條件[2]->click();
    qn::test::typeKeys(p->txt查詢內容[0], "zz");
    p->scmd取消->click();
    QVERIFY(!p->條件框在前());
    QCOMPARE(keysShown(w).size(), 7);
    QCOMPARE(w.狀態列[1]->text(), QString("7"));
    QCOMPARE(p->記住的條件文字().value(0), QString());
  }

  void theHighlightedRowIsKeptAcrossQueries() {
    TestWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    QueryPanel* p = w.pic查詢明細表;
    p->MSHFlexGrid1->setCurrentRow(3);
    query(w, 1, "");  // every row with a name: 7 rows
    QCOMPARE(p->MSHFlexGrid1->currentRow(), 3);
    query(w, 0, "C0");  // 2 rows
    QCOMPARE(p->MSHFlexGrid1->currentRow(), 2);
  }

  void enterOrTheRightButtonShowsTheHighlightedRow() {
    TestWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    QueryPanel* p = w.pic查詢明細表;
    p->MSHFlexGrid1->setCurrentRow(2);
    QTest::mouseDClick(p->MSHFlexGrid1->viewport(), Qt::LeftButton, {},
                       p->MSHFlexGrid1->visualRect(p->MSHFlexGrid1->model()->index(0, 0)).center());
    QCOMPARE(w.目前模式(), 模式::查詢);  // a double-click does nothing
    const int row = p->MSHFlexGrid1->currentRow();
    const QString expected = p->MSHFlexGrid1->text(row, 2);
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.目前代號(), expected);
    QCOMPARE(w.txt代號->text(), expected);
    QVERIFY(w.按鈕("del")->isEnabled());

    // The right button takes the highlighted row, wherever the pointer is.
    QTest::keyClick(&w, Qt::Key_F2);
    p->MSHFlexGrid1->setCurrentRow(4);
    QTest::mousePress(p->MSHFlexGrid1->viewport(), Qt::RightButton, {},
                      p->MSHFlexGrid1->visualRect(p->MSHFlexGrid1->model()->index(0, 0)).center());
    QCOMPARE(w.目前代號(), QString("D_1"));
  }

  void reEntryRunsTheLastQueryAgain() {
    TestWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    query(w, 2, "3");
    QCOMPARE(keysShown(w).size(), 3);
    QTest::keyClick(w.pic查詢明細表->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QVERIFY(w.pic查詢明細表->txt查詢內容[0]->text().isEmpty());  // emptied by the display
    QTest::keyClick(&w, Qt::Key_F2);
    QCOMPARE(w.pic查詢明細表->txt查詢內容[0]->text(), QString("3"));
    QCOMPARE(keysShown(w), (QStringList{"C01", "C010", "C1%"}));
    QVERIFY(!w.pic查詢明細表->txt查詢內容[0]->isHidden());
  }

  // After 新增 or 修改 a window that asks for it starts its query afresh: the
  // first option, its input as a click gives it; other windows run the last
  // conditions again.
  void theQueryStartsAfreshAfterAddOrEdit_data() {
    QTest::addColumn<bool>("afresh");
    QTest::addColumn<bool>("add");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("rows");
    QTest::newRow("afresh after 新增") << true << true << 0 << 7;
    QTest::newRow("afresh after 修改") << true << false << 0 << 7;
    QTest::newRow("without the setting: the last run") << false << true << 2 << 3;
  }
  void theQueryStartsAfreshAfterAddOrEdit() {
    QFETCH(bool, afresh);
    QFETCH(bool, add);
    qn::common::RecordWindow::Settings s = qn::test::testSettings();
    s.queryStartsAfresh = afresh;
    TestWindow w(s);
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    query(w, 2, "3");
    QCOMPARE(keysShown(w).size(), 3);
    w.按鈕(add ? "add" : "edit")->trigger();
    QTest::keyClick(&w, Qt::Key_F2);
    QueryPanel* p = w.pic查詢明細表;
    QTEST(p->選取條件(), "option");
    QTEST(int(keysShown(w).size()), "rows");
    QCOMPARE(p->txt查詢內容[0]->text(), afresh ? QString() : QString("3"));
  }

  void switchingOptionsSetsTheInput() {
    TestWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    QueryPanel* p = w.pic查詢明細表;
    p->scmd查詢條件->click();
    p->sopt查詢條件[2]->click();
    qn::test::typeKeys(p->txt查詢內容[0], "abc");
    p->sopt查詢條件[3]->click();
    QCOMPARE(p->txt查詢內容[0]->text(), QString());
    qn::test::typeKeys(p->txt查詢內容[0], "一二三四五");
    QCOMPARE(p->txt查詢內容[0]->text(), QString("一二三四"));  // 8 bytes
    p->sopt查詢條件[0]->click();
    QVERIFY(p->txt查詢內容[0]->isHidden());
    QCOMPARE(p->txt查詢內容[0]->text(), QString("一二三四"));
    QCOMPARE(p->sopt查詢條件[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(p->sopt查詢條件[3]->palette().color(QPalette::WindowText), QColor(128, 128, 128));
  }

  // The span a window's query proposes for its dates: the first day of the
  // month sixty days back to the last day of this month.
  void theProposedDateSpan_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("December") << QDate(2009, 12, 21) << "0981001" << "0981231";
    QTest::newRow("sixty days back on a first") << QDate(2024, 3, 1) << "1130101" << "1130331";
    QTest::newRow("leap day, back over the year") << QDate(2024, 2, 29) << "1121201" << "1130229";
    QTest::newRow("a short month") << QDate(2023, 2, 10) << "1111201" << "1120228";
  }
  void theProposedDateSpan() {
    QFETCH(QDate, today);
    qn::clock::set(QDateTime(today, QTime(9, 0)));
    TestWindow w;
    QueryPanel* p = w.pic查詢明細表;
    p->預設日期範圍(2, 3);
    qn::clock::clear();
    QTEST(p->txt查詢內容[2]->text(), "from");
    QTEST(p->txt查詢內容[3]->text(), "to");
    // Options without a date range hide the boxes and their captions, and
    // leave box 1 alone.
    const bool box1 = p->txt查詢內容[1]->isHidden();
    for (bool shown : {false, true}) {
      p->顯示日期範圍(shown);
      for (int i : {2, 3}) {
        QCOMPARE(p->txt查詢內容[i]->isHidden(), !shown);
        QCOMPARE(p->lbl查詢名稱[i]->isHidden(), !shown);
      }
      QCOMPARE(p->txt查詢內容[1]->isHidden(), box1);
    }
  }

  // A date range declared in the panel's settings: its boxes take their
  // captions and input rule when the query is set, show for the options the
  // range applies to, and hold the proposed span whenever an option is
  // chosen; the box outside the range stays hidden.
  void aDeclaredDateRange_data() {
    QTest::addColumn<bool>("own");
    QTest::newRow("boxes 2 and 3, every option, the usual span") << false;
    QTest::newRow("boxes 1 and 2, two options, a span of the window's own") << true;
  }
  void aDeclaredDateRange() {
    QFETCH(bool, own);
    TestWindow w;
    QueryPanel* p = w.pic查詢明細表;
    QueryPanel::Spec q = p->spec();
    q.dates = QueryPanel::DateRange{};
    if (own)
      q.dates = QueryPanel::DateRange{.first = 1,
                                      .fromCaption = "起始建檔日期:",
                                      .toCaption = "結束建檔日期:",
                                      .rule = {.位元組上限 = 9},
                                      .appliesTo = [](int option) { return option >= 2; },
                                      .span = [] { return std::pair<QString, QString>{"098-10-01", "098-12-31"}; }};
    p->設定查詢(q);
    const std::size_t from = own ? 1 : 2, other = own ? 3 : 1;
    QCOMPARE(p->lbl查詢名稱[from]->text(), QString(own ? "起始建檔日期:" : "起始日期:"));
    QCOMPARE(p->lbl查詢名稱[from + 1]->text(), QString(own ? "結束建檔日期:" : "結束日期:"));
    for (std::size_t i : {from, from + 1}) {
      QCOMPARE(取得欄位規則(p->txt查詢內容[i]).位元組上限, own ? 9 : 7);
      QCOMPARE(取得欄位規則(p->txt查詢內容[i]).按鍵模式, own ? 0 : 1);
      // The first option's state until an option is chosen.
      QCOMPARE(p->txt查詢內容[i]->isHidden(), own);
    }
    for (int option = 0; option < 4; ++option) {
      p->txt查詢內容[from]->setText("x");
      p->txt查詢內容[from + 1]->setText("y");
      p->選擇條件(option);
      const bool applies = !own || option >= 2;
      QCOMPARE(p->日期範圍適用(), applies);
      for (std::size_t i : {from, from + 1}) {
        QCOMPARE(p->txt查詢內容[i]->isHidden(), !applies);
        QCOMPARE(p->lbl查詢名稱[i]->isHidden(), !applies);
      }
      QVERIFY(p->txt查詢內容[other]->isHidden());
      QCOMPARE(p->起始日期(), QString(own ? "098-10-01" : "0981001"));
      QCOMPARE(p->結束日期(), QString(own ? "098-12-31" : "0981231"));
    }
    p->txt查詢內容[from + 1]->setText(" 0980202 ");
    QCOMPARE(p->結束日期(), QString("0980202"));
  }

  // The window's condition reads the declared range: the options it applies
  // to keep to the dates typed, the others list every row; the span is
  // proposed afresh when the query starts afresh, and typed dates count.
  void aDeclaredDateRangeInTheQuery() {
    qn::common::RecordWindow::Settings s = qn::test::testSettings();
    s.queryStartsAfresh = true;
    TestWindow w(s);
    QueryPanel* p = w.pic查詢明細表;
    QueryPanel::Spec q = p->spec();
    q.dates = QueryPanel::DateRange{.first = 1,
                                    .rule = 文字規則(3),
                                    .appliesTo = [](int option) { return option >= 2; },
                                    .span = [] { return std::pair<QString, QString>{"30", "31"}; }};
    q.filter = [p] {
      if (!p->日期範圍適用()) return QueryPanel::Filter{"1 = 1", {}};
      return QueryPanel::Filter{"IFNULL([備註], '') BETWEEN ? AND ?", {p->起始日期(), p->結束日期()}};
    };
    p->設定查詢(q);
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    QCOMPARE(keysShown(w).size(), 7);
    QVERIFY(p->txt查詢內容[1]->isHidden());
    query(w, 2, "3");
    QCOMPARE(keysShown(w), (QStringList{"C010", "C1%"}));
    p->scmd查詢條件->click();
    qn::test::typeOver(p->txt查詢內容[1], "3");
    qn::test::typeOver(p->txt查詢內容[2], "30");
    p->scmd確定->click();
    QCOMPARE(keysShown(w), (QStringList{"C01", "C010"}));
    query(w, 1, "");
    QCOMPARE(keysShown(w).size(), 7);
    w.按鈕("edit")->trigger();
    QTest::keyClick(&w, Qt::Key_F2);
    QCOMPARE(p->起始日期(), QString("30"));
    QCOMPARE(p->結束日期(), QString("31"));
  }

  // A text option may take typed letters in upper case, and a condition of
  // the window's own (here on 備註, from box 2) narrows every option's rows.
  void upperCaseTextAndAFilterOfTheWindowsOwn() {
    TestWindow w;
    using I = QueryPanel::Input;
    using M = QueryPanel::Match;
    QueryPanel* p = w.pic查詢明細表;
    QueryPanel::Spec q = p->spec();
    q.options = {{"名稱", "名稱:", I::Text, 20, "[名稱]", M::Contains, nullptr, true}};
    q.filter = [p] { return QueryPanel::Filter{"IFNULL([備註], '') >= ?", {p->txt查詢內容[2]->text().trimmed()}}; };
    p->設定查詢(q);
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    QCOMPARE(keysShown(w).size(), 7);
    p->txt查詢內容[2]->setText("30");
    query(w, 0, "x");
    QCOMPARE(p->txt查詢內容[0]->text(), QString("X"));
    QCOMPARE(keysShown(w), QStringList{"DX1"});
    query(w, 0, "");
    QCOMPARE(keysShown(w), (QStringList{"C010", "C1%", "D_1", "DX1"}));
  }

  // A control of the window's own stands beside the panel's buttons, shown with the panel.
  void aControlOfTheWindowsOwnBesideTheButtons() {
    TestWindow w;
    QueryPanel* p = w.pic查詢明細表;
    auto* own = new QPushButton("自訂");
    p->加入附加元件(own);
    open(w);
    QVERIFY(!own->isVisible());
    QTest::keyClick(&w, Qt::Key_F2);
    QVERIFY(own->isVisible());
    QCOMPARE(own->parentWidget(), static_cast<QWidget*>(p));
    QVERIFY(own->geometry().right() < p->scmd查詢條件->geometry().left());
    QVERIFY(!p->span查詢條件->isAncestorOf(own));
  }

  // ---- A long result ----

  // The first rows show at once, the count grows with the rows as they
  // arrive; Enter meanwhile shows the highlighted row, and in the end every
  // row is listed.
  void aLongResultShowsFirstAndEndsUpWhole() {
    const int n = 3 * qn::db::Rows::kBatchRows;
    addNumberedRows(*db, n);
    TestWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    QueryPanel* p = w.pic查詢明細表;
    auto* g = p->MSHFlexGrid1;
    QVERIFY(g->rowsShown() >= qn::db::Rows::kBatchRows);
    QCOMPARE(w.狀態列[1]->text(), QString::number(g->rowsShown()));
    QVERIFY(p->scmd看此資料->isEnabled());
    QTRY_COMPARE(w.狀態列[1]->text(), QString::number(n + 7));
    const QStringList keys = keysShown(w);
    QCOMPARE(keys.size(), n + 7);
    QCOMPARE(keys.value(7), QString("M00001"));
    QCOMPARE(keys.last(), QString("M%1").arg(n, 5, 10, QChar('0')));

    QTest::keyClick(&w, Qt::Key_F2);  // the same query again, its rows arriving
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.目前代號(), QString("C010"));
    QTest::keyClick(&w, Qt::Key_F2);
    g->setCurrentRow(n + 7);  // the last row, waited for
    QTest::mousePress(g->viewport(), Qt::RightButton, {}, g->visualRect(g->model()->index(0, 0)).center());
    QCOMPARE(w.目前代號(), QString("M%1").arg(n, 5, 10, QChar('0')));
  }

  // A statement that fails once its first rows are shown: no rows show, the
  // count is 0 and the clerk reads the failure under the query's title; one
  // that fails at once leaves the grid as it was, as always.
  void aQueryFailingWhileRowsArrive() {
    StatementWindow w;
    open(w);
    const QString rows = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                         "SELECT printf('K%05d', i) AS [代號], 'x' AS [名稱], printf('K%05d', i) AS [H代號] FROM n";
    w.statement = {rows + " WHERE abs(CASE WHEN i = 3000 THEN -9223372036854775807 - 1 ELSE i END) > 0", {}, {1000, 1000, 0}};
    ui->clear();
    QTest::keyClick(&w, Qt::Key_F2);
    QueryPanel* p = w.pic查詢明細表;
    QTRY_COMPARE(ui->lastTitle(), QString("開始查詢錯誤"));
    QCOMPARE(ui->messages().size(), 1);
    // The clerk's words on the screen, the engine's for the administrator in the log.
    QCOMPARE(ui->lastText(), QString("資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。"));
    QCOMPARE(ui->messages().last().detail, QString("integer overflow"));
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 0);
    QCOMPARE(w.狀態列[1]->text(), QString("0"));
    QVERIFY(!p->scmd看此資料->isEnabled());
    QVERIFY(!p->MSHFlexGrid1->highlight());
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::查詢);

    w.statement = {rows, {}, {1000, 1000, 0}};
    p->開始查詢();
    QTRY_COMPARE(w.狀態列[1]->text(), QString("5000"));
    ui->clear();
    w.statement = {"SELECT [沒有] FROM [測試資料]", {}, {1000}};
    p->開始查詢();
    QCOMPARE(ui->lastTitle(), QString("開始查詢錯誤"));
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 5000);
    QCOMPARE(w.狀態列[1]->text(), QString("5000"));
  }

  // A query run while the rows of the last one still arrive lists its own rows only.
  void aNewQueryWhileRowsArrive() {
    addNumberedRows(*db, 5 * qn::db::Rows::kBatchRows);
    TestWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F2);
    query(w, 0, "C0");
    qn::db::waitForReaders();
    QCoreApplication::processEvents();
    QCOMPARE(keysShown(w), (QStringList{"C01", "C010"}));
    QCOMPARE(w.狀態列[1]->text(), QString("2"));
  }

  // A window closed while the rows of its query arrive goes cleanly, and
  // the reading stops.
  void closingWhileRowsArrive() {
    {
      StatementWindow w;
      w.statement = {"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                     "SELECT i AS [代號], i AS [名稱], i AS [H代號] FROM n",
                     {},
                     {1000, 1000, 0}};
      open(w);
      QTest::keyClick(&w, Qt::Key_F2);
      QVERIFY(!w.pic查詢明細表->MSHFlexGrid1->allRowsShown());  // it never ends
      QTRY_VERIFY(w.pic查詢明細表->MSHFlexGrid1->rowsShown() > 2 * qn::db::Rows::kBatchRows);
    }
    qn::db::waitForReaders();  // would never return if the reading went on
    QCoreApplication::processEvents();
    QVERIFY(ui->messages().isEmpty());
  }

  void anEmptyTableLocksTheBoxes() {
    db->execute("DELETE FROM [測試資料]");
    TestWindow w;
    open(w);
    ui->clear();
    QTest::keyClick(&w, Qt::Key_F2);
    QCOMPARE(ui->texts(), QStringList{"請先新增「測試資料」!"});
    QCOMPARE(ui->lastTitle(), QString("訊息"));
    QVERIFY(w.pic查詢明細表->txt查詢內容[0]->isReadOnly());
    QCOMPARE(w.pic查詢明細表->MSHFlexGrid1->dataRows(), 0);
    QTest::keyClick(&w, Qt::Key_F1);
    QVERIFY(!w.txt名稱->isReadOnly());
  }
};

QTEST_MAIN(TestQueryPanel)
#include "test_querypanel.moc"
