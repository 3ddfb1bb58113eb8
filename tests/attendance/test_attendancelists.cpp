// The attendance rules as tables of cases (overtime and leave lengths, the
// day's numbering, the default pay date and its check, the printed texts),
// and the seven layouts read on their page model over a small fixture:
// three employees, two pay dates, one employee whose lines fill two pages.
#include <QtTest>

#include "attendance/attendancereports.h"
#include "attendance/attendancerules.h"
#include "attendance/attendancestore.h"
#include "core/globals.h"
#include "platform/report/report.h"
#include "tests/attendance/attendancefixture.h"

using namespace qn::attendance;
using qn::test::addAttendance;

// Calls the attendance rules directly against tables of literal results, and checks the reports
// end to end: rows go into the tables, the print range goes into globals, and the page model that
// run() returns is read back by text name. Each report test therefore stores its rows and sets the
// whole range itself before it builds a report. The shared fixture t is created once and begun
// again ahead of every test row, with 21 December 2009 as the day unless a test moves the clock.
class AttendanceListsTest : public QObject {
  Q_OBJECT
  qn::test::AttendanceTables t;

  // F-ATT: overtime of E01 20 + 20 (pay 0990105) and 20 (pay 0990205), of
  // E02 90 (pay 0990105), of E03 35 lines of 10 (pay 0990205, two pages).
  void overtimeFixture() {
    // The stored minutes and hours are passed separately, so a test can tell a total made from
    // minutes from one made by adding the rounded hours.
    const auto add = [this](const QString& n, const QString& code, const QString& name, const QString& date,
                            const QString& pay, const QString& minutes, const QString& hours) {
      addAttendance(*t.db, "加班資料", n,
                    {{"員工代號", code}, {"員工姓名", name}, {"加班日期", date}, {"發薪月份", pay},
                     {"開始時", "18"}, {"開始分", "00"}, {"結束時", "18"}, {"結束分", minutes},
                     {"加班時間", minutes}, {"加班工時", hours}});
    };
    add("0981201001", "E01", "王小明", "0981201", "0990105", "20", "0.33");
    add("0981202001", "E01", "王小明", "0981202", "0990105", "20", "0.33");
    add("0981203001", "E01", "王小明", "0981203", "0990205", "20", "0.33");
    add("0981201002", "E02", "李大同", "0981201", "0990105", "90", "1.5");
    // Numbers run from 0981210001 to 0981210035, while the dates wrap after the 28th: i = 0 and i
    // = 28 both fall on 0981201. Each of the first seven days thus has two lines, which
    // overtimeSelection counts on.
    for (int i = 0; i < 35; ++i)
      add(QString("0981210%1").arg(i + 1, 3, 10, QChar('0')), "E03", "陳美麗", QString("09812%1").arg(i % 28 + 1, 2, 10, QChar('0')),
          "0990205", "10", "0.17");
    g列印日期起 = "0981201";
    g列印日期迄 = "9999999";
    // An empty employee text selects everybody; the tests that narrow the run overwrite it after
    // calling this fixture.
    g列印迄 = "";
    g公司名稱 = "華光上光股份有限公司";
  }

 private slots:
  void initTestCase() { t.create(); }
  // Qt Test calls init before every data row as well as every plain test, so no case builds on the
  // rows of the one before.
  void init() { t.begin(); }

  void overtimeLength_data() {
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("hours");
    QTest::newRow("08:00-10:30") << QStringList{"08", "00", "10", "30"} << "150" << "2.5";
    QTest::newRow("17:00-18:20") << QStringList{"17", "00", "18", "20"} << "80" << "1.33";
    QTest::newRow("18:00-19:40") << QStringList{"18", "00", "19", "40"} << "100" << "1.67";
    // The end is not moved to the next day: 60 - 1320 = -1260 minutes, and -1260 / 60 = -21 hours.
    QTest::newRow("across midnight") << QStringList{"22", "00", "01", "00"} << "-1260" << "-21";
    QTest::newRow("one digit, whole hours") << QStringList{"7", "0", "9", "0"} << "120" << "2";
    QTest::newRow("an empty box") << QStringList{"08", "", "10", "30"} << "" << "";
  }
  void overtimeLength() {
    QFETCH(QStringList, times);
    QFETCH(QString, minutes);
    QFETCH(QString, hours);
    const auto r = 計算加班時間(times[0], times[1], times[2], times[3]);
    // An empty expected text stands for "no result", so the row with the empty box checks the
    // refusal and must leave before r is read.
    QCOMPARE(bool(r), !minutes.isEmpty());
    if (!r) return;
    QCOMPARE(r->分鐘, minutes);
    QCOMPARE(r->工時, hours);
  }

  // Eight hours make a day, but only a span longer than that is split. Exactly 8 hours stays 0
  // days and 8.00, 10 hours become 1 day and 2.00, and 16 hours become 2 days and 0.00.
  void leaveLength_data() {
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("hours");
    QTest::newRow("09:00-17:00") << QStringList{"09", "00", "17", "00"} << "0" << "8.00";
    QTest::newRow("08:00-18:00") << QStringList{"08", "00", "18", "00"} << "1" << "2.00";
    QTest::newRow("08:30-17:00") << QStringList{"08", "30", "17", "00"} << "1" << "0.50";
    QTest::newRow("08:00-23:30") << QStringList{"08", "00", "23", "30"} << "1" << "7.50";
    QTest::newRow("00:00-16:00") << QStringList{"00", "00", "16", "00"} << "2" << "0.00";
    // A negative span is not split into days either: 9 - 17 gives -8.00 hours beside 0 days.
    QTest::newRow("17:00-09:00") << QStringList{"17", "00", "09", "00"} << "0" << "-8.00";
    QTest::newRow("an empty box") << QStringList{"09", "00", "", "00"} << "" << "";
  }
  void leaveLength() {
    QFETCH(QStringList, times);
    QFETCH(QString, days);
    QFETCH(QString, hours);
    const auto r = 計算請假工時(times[0], times[1], times[2], times[3]);
    QCOMPARE(bool(r), !days.isEmpty());
    if (!r) return;
    QCOMPARE(r->天數, days);
    QCOMPARE(r->時數, hours);
  }

  // The day's next number on a fixed day (21 December of year 98): other
  // days and numbers of another form take no part; a used-up day throws.
  void dayNumbering_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("next");
    QTest::newRow("none yet") << QStringList{} << "0981221001";
    QTest::newRow("after 002") << QStringList{"0981221001", "0981221002"} << "0981221003";
    QTest::newRow("other days ignored") << QStringList{"0981220007", "0981222005"} << "0981221001";
    // Only 0981221005 counts. The others have a letter in the tail, one digit too many, or a tail
    // that would read as the number -8; none may raise or lower the next number.
    QTest::newRow("foreign tails ignored") << QStringList{"0981221005", "0981221X99", "09812219990", "0981221-8"}
                                           << "0981221006";
    // The next number is the highest plus one, 040 + 1 = 041, so the free numbers from 002 to 039
    // are not handed out.
    QTest::newRow("gaps not filled") << QStringList{"0981221001", "0981221040"} << "0981221041";
    QTest::newRow("999 used up") << QStringList{"0981221999"} << "";
  }
  void dayNumbering() {
    QFETCH(QStringList, stored);
    QFETCH(QString, next);
    // Each kind has its own table and its own word in the message, so every case is run against
    // all three.
    for (出勤種類 k : {出勤種類::加班, 出勤種類::請假, 出勤種類::遲到}) {
      const 出勤表格& table = 取得出勤表格(k);
      // Only the rows of the current case may be in the table, since any other number of the day
      // could change the result.
      t.db->execute(QString("DELETE FROM [%1]").arg(table.表格));
      for (const QString& n : stored) addAttendance(*t.db, table.表格, n, {});
      qn::db::Connection c(g連線字串);
      if (next.isEmpty()) {
        // QFAIL returns from the test when no exception comes; an exception of another type is not
        // caught here and fails the test too.
        try {
          取得出勤單號流水號(c, k);
          QFAIL("a used-up day gave a number");
        } catch (const qn::db::Error& e) {
          QCOMPARE(e.text(), QString("本日%1單號已編到999號, 無法再自動編號!").arg(table.詞));
        }
      } else {
        QCOMPARE(取得出勤單號流水號(c, k), next);
      }
    }
  }

  // The expected values fit the 5th of the month reached thirty days on. 31 January 2010 lands on
  // 2 March and gives 0990305, skipping February, while 30 January 2012 lands on 29 February and
  // gives 1010205.
  void defaultPayDate_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("pay");
    QTest::newRow("21 December") << QDate(2009, 12, 21) << "0990105";
    QTest::newRow("31 January, common year") << QDate(2010, 1, 31) << "0990305";
    QTest::newRow("30 January, leap year") << QDate(2012, 1, 30) << "1010205";
    QTest::newRow("1 June") << QDate(2010, 6, 1) << "0990705";
  }
  void defaultPayDate() {
    QFETCH(QDate, today);
    QFETCH(QString, pay);
    // Replaces the day set by init, so it has to come before the call under test.
    qn::clock::set(QDateTime(today, QTime(9, 0)));
    QCOMPARE(預設發薪日期(), pay);
  }

  void payDateCheck_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("full date") << "0990105" << true;
    QTest::newRow("year and month") << "09901" << true;
    QTest::newRow("two-digit year and month") << "9901" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("month 13") << "0991305" << false;
    QTest::newRow("30 February") << "0990230" << false;
    QTest::newRow("year and month 13") << "09913" << false;
    // Refused as it stands. The window test types six digits and finds seven stored, so the
    // leading zero is not supplied by this check.
    QTest::newRow("six digits") << "990105" << false;
  }
  void payDateCheck() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(檢核發薪日期(text), valid);
  }

  // Leading zeros of year, month and day are dropped, and an empty text prints as zeros instead of
  // blanks.
  void printedTexts() {
    QCOMPARE(請假單日期("0981221"), QString("98　年　12　月　21　日"));
    QCOMPARE(請假單日期("0990105"), QString("99　年　1　月　5　日"));
    QCOMPARE(請假單日期(""), QString("0　年　0　月　0　日"));
    QCOMPARE(數字文字("3.50"), QString("3.5"));
    QCOMPARE(數字文字("1"), QString("1"));
    QCOMPARE(數字文字(""), QString("0"));
  }

  // The overtime list: a page group and page count per employee, the hour
  // total from the minute total.
  void overtimeList() {
    overtimeFixture();
    rpt加班明細表 r;
    const auto& doc = r.run();
    // E01 and E02 take a page each and the 35 lines of E03 take two. Codes and page numbers appear
    // on every page, totals once per employee, hence four texts against three below.
    QCOMPARE(doc.pageCount(), 4);
    QCOMPARE(doc.textsOf("txt頁次"), (QStringList{"1", "1", "1", "2"}));
    QCOMPARE(doc.textsOf("txt員工代號"), (QStringList{"E01", "E02", "E03", "E03"}));
    QCOMPARE(doc.textsOf("txt加班時間合計"), (QStringList{"60", "90", "350"}));
    // 60 minutes give 1.00 where three lines of 0.33 would add up to 0.99; 350 / 60 gives 5.83,
    // not 35 × 0.17 = 5.95.
    QCOMPARE(doc.textsOf("txt加班工時合計"), (QStringList{"1.00", "1.50", "5.83"}));
    QCOMPARE(doc.textsOf("txt筆數"), (QStringList{"3", "1", "35"}));
    QCOMPARE(doc.textsOf("txt公司名稱").first(), QString("華光上光股份有限公司"));
    // Each line's hours as stored, its date through the mask, its times joined.
    QCOMPARE(doc.textsOf("txt加班工時").first(), QString("0.33"));
    QCOMPARE(doc.textsOf("txt加班日期").first(), QString("98/12/01"));
    QCOMPARE(doc.textsOf("txt開始時間").first(), QString("18：00"));
    // Reading by position catches a text that has moved, which the reads by name would not notice.
    QCOMPARE(doc.textAt(0, 400 + 9720, 400 + 1080)->text, QString("1"));
  }

  // The daily sheet: a page group and page count per pay date, a subtotal
  // per employee within it, code and name on the employee's first line only.
  void overtimeSheet() {
    overtimeFixture();
    rpt每日加班確認單 r;
    const auto& doc = r.run();
    QCOMPARE(doc.pageCount(), 3);
    QCOMPARE(doc.textsOf("txt頁次"), (QStringList{"1", "1", "2"}));
    QCOMPARE(doc.textsOf("txt發薪日期"), (QStringList{"0990105", "0990205", "0990205"}));
    // E01 is paid on both dates and so appears in both groups. E03 appears once although its lines
    // run on to a second page.
    QCOMPARE(doc.textsOf("txt員工代號"), (QStringList{"E01", "E02", "E01", "E03"}));
    QCOMPARE(doc.textsOf("txt員工姓名"), (QStringList{"王小明", "李大同", "王小明", "陳美麗"}));
    // The subtotal covers one employee within one pay date: E01 has 40 minutes, 0.67, in the first
    // group and 20 minutes, 0.33, in the second.
    QCOMPARE(doc.textsOf("txt加班工時合計"), (QStringList{"0.67", "1.50", "0.33", "5.83"}));
    QCOMPARE(doc.textsOf("txt加班時間").size(), 39);
    // The column to sign is headed and stays empty.
    QVERIFY(doc.find("確　　認", 0));
    QCOMPARE(doc.count("確　　認"), 3);
  }

  void overtimeSelection() {
    overtimeFixture();
    g列印迄 = "陳";  // a name's beginning
    {
      rpt加班明細表 r;
      QCOMPARE(r.run().textsOf("txt筆數"), QStringList{"35"});
    }
    g列印迄 = "E0";  // a code's beginning
    // Both ends of the range are inclusive, so equal dates select that one day. "E0" fits all
    // three employees, but E02 has no line on it; E03 has two, from i = 1 and i = 29.
    g列印日期起 = "0981202";
    g列印日期迄 = "0981202";
    rpt加班明細表 r;
    const auto& doc = r.run();
    QCOMPARE(doc.textsOf("txt員工代號"), (QStringList{"E01", "E03"}));
    QCOMPARE(doc.textsOf("txt筆數"), (QStringList{"1", "2"}));
  }

  // Lateness adding up to 1234: "1,234" in the list, "1234" and "分" in the sheet.
  void latenessTotals() {
    addAttendance(*t.db, "遲到資料", "0981221001",
                  {{"員工代號", "E01"}, {"員工姓名", "王小明"}, {"遲到日期", "0981203"}, {"發薪月份", "0990105"},
                   {"遲到時間", "1000"}});
    addAttendance(*t.db, "遲到資料", "0981221002",
                  {{"員工代號", "E01"}, {"員工姓名", "王小明"}, {"遲到日期", "0981205"}, {"發薪月份", "0990105"},
                   {"遲到時間", "234"}});
    g列印日期起 = "";
    g列印日期迄 = "9999999";
    g列印迄 = "";
    {
      rpt遲到明細表 r;
      const auto& doc = r.run();
      QCOMPARE(doc.textsOf("txt遲到時間合計"), QStringList{"1,234"});
      QCOMPARE(doc.textsOf("txt筆數"), QStringList{"2"});
      QCOMPARE(doc.textsOf("txt遲到日期").first(), QString("98/12/03"));
    }
    rpt每日遲到確認單 r;
    const auto& doc = r.run();
    QCOMPARE(doc.textsOf("txt遲到時間合計"), QStringList{"1234"});
    const auto* total = doc.find("1234");
    QVERIFY(total);
    // The unit is looked up at the height of the total found above, so the check holds wherever
    // the total line falls on the page.
    const auto* unit = doc.textAt(0, 400 + 5130, total->rect.top());
    QVERIFY(unit);
    QCOMPARE(unit->text, QString("分"));
    QCOMPARE(doc.textsOf("txt員工代號"), QStringList{"E01"});
    QCOMPARE(doc.textsOf("txt遲到時間"), (QStringList{"1000", "234"}));
  }

  // Leave: the list with its pages counted over the run and the first line
  // of a name run, the sheet's number texts, the form on half a Letter sheet.
  void leaveLayouts() {
    const auto add = [this](const QString& n, const QString& code, const QString& name, const QString& date,
                            const QString& days, const QString& hours) {
      addAttendance(*t.db, "請假資料", n,
                    {{"員工代號", code}, {"員工姓名", name}, {"請假日期", date}, {"發薪月份", "0990105"},
                     {"請假類別", "事假"}, {"請假原因", "家事"}, {"請假工時1", days}, {"請假工時2", hours}});
    };
    add("0981221001", "E01", "王小明", "0981221", "1", "3.50");
    add("0981221002", "E01", "王小明", "0990105", "2", "0");
    // Empty date, days and hours: the record still passes the empty lower bound set below, and the
    // layouts must print its blanks as zeros.
    add("0981221003", "E02", "李大同", "", "", "");
    g列印日期起 = "";
    g列印日期迄 = "9999999";
    g列印迄 = "";
    {
      rpt請假明細表 r;
      const auto& doc = r.run();
      QCOMPARE(doc.pageCount(), 1);
      QCOMPARE(doc.textsOf("txt頁次"), QStringList{"1"});
      QCOMPARE(doc.textsOf("txt員工代號"), (QStringList{"E01", "E02"}));
      QCOMPARE(doc.textsOf("txt請假工時2").first(), QString("3.50"));  // as stored
      QCOMPARE(doc.textsOf("txt筆數"), QStringList{"3"});
    }
    {
      rpt每日請假確認單 r;
      const auto& doc = r.run();
      QCOMPARE(doc.textsOf("txt請假工時1"), (QStringList{"1", "2", "0"}));
      // The sheet passes stored numbers through a number text, so 3.50 becomes 3.5 and an empty
      // value 0, unlike the list above.
      QCOMPARE(doc.textsOf("txt請假工時2"), (QStringList{"3.5", "0", "0"}));
    }
    rpt請假單 r;
    const auto& doc = r.run();
    QCOMPARE(doc.pageCount(), 3);
    for (int p = 0; p < 3; ++p) {
      // The size is in twips, 1440 to the inch: 12240 is 8.5 inches and 7920 is 5.5 inches.
      QCOMPARE(doc.page(p).paperSize(), QSize(12240, 7920));
      QVERIFY(doc.page(p).customPaper);
    }
    QCOMPARE(doc.textsOf("txt請假單號"), (QStringList{"0981221001", "0981221002", "0981221003"}));
    QCOMPARE(doc.textsOf("txt請假日期"),
             (QStringList{"98　年　12　月　21　日", "99　年　1　月　5　日", "0　年　0　月　0　日"}));
    QCOMPARE(doc.textsOf("txt請假工時2"), (QStringList{"3.5", "0", "0"}));
    QCOMPARE(doc.count("請　假　單"), 3);
  }

  // A long leave list numbers its pages over the whole run.
  void leaveListPages() {
    // The first 20 records belong to E01 and the next 20 to E02, so the page break falls inside
    // the second run.
    for (int i = 0; i < 40; ++i)
      addAttendance(*t.db, "請假資料", QString("0981221%1").arg(i + 1, 3, 10, QChar('0')),
                    {{"員工代號", i < 20 ? "E01" : "E02"}, {"員工姓名", i < 20 ? "王小明" : "李大同"},
                     {"請假日期", "0981221"}, {"發薪月份", "0990105"}});
    g列印日期起 = "0981201";
    g列印日期迄 = "0981231";
    g列印迄 = "";
    rpt請假明細表 r;
    const auto& doc = r.run();
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(doc.textsOf("txt頁次"), (QStringList{"1", "2"}));
    // E02's run starts on the first page; its continuation shows no code.
    QCOMPARE(doc.textsOf("txt員工代號"), (QStringList{"E01", "E02"}));
  }
};

// The class is declared in a .cpp file, so its moc output has to be included after it; without
// that the slots would not be found.
QTEST_MAIN(AttendanceListsTest)
#include "test_attendancelists.moc"
