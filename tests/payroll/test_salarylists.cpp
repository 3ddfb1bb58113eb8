// The salary status lists and the bank-transfer list, the clock on 10
// February 2024, over two employees paid on two pay dates (and a payslip
// outside the range): the monthly entries and the yearly sums per employee
// with their closing totals, the bounds in the heading, unnamed custom items
// blank; the transfer list with accounts "123", "" and none at all, whose
// lists with and without an account add up to the whole; and both windows
// driven by keys, with their pay-date checks.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "core/globals.h"
#include "payroll/listwindow.h"
#include "payroll/payreportstore.h"
#include "payroll/salaryreports.h"
#include "platform/report/pages.h"
#include "tests/common/modal.h"
#include "tests/common/previewwatch.h"
#include "tests/payroll/payrollfixture.h"

using namespace qn::payroll;
using qn::test::PreviewWatch;
using qn::test::showActive;
using qn::test::typeOver;

namespace {

const QString k公司 = "華光上光股份有限公司";

struct 薪資 {
  const char* 日期;
  const char* 代號;
  double 本薪, 加班費2元, 加項1元, 加項合計, 勞保費, 減項1元, 減項合計, 實發金額;
};
// Two employees on two pay dates; E03 on a pay date after the range.
const 薪資 kPayslips[] = {
    {"1130105", "E01", 30000, 400, 800, 31200, 0, 100, 100, 31100},
    {"1130105", "E02", 28000, 0, 0, 28000, 600, 0, 600, 27400},
    {"1130205", "E01", 31000, 600, 800, 32400, 0, 100, 100, 32300},
    {"1130205", "E02", 28000, 200, 0, 28200, 600, 0, 600, 27600},
    {"1130305", "E03", 50000, 0, 0, 50000, 0, 0, 0, 50000},
};

template <class Layout>
qn::report::Document run() {
  Layout r;
  return r.run();
}

qn::report::Document preview(QPushButton* button, int* opened = nullptr) {
  qn::report::Document doc;
  PreviewWatch watch([&](qn::report::PreviewWindow& v) { doc = v.document(); });
  QTest::mouseClick(button, Qt::LeftButton);
  if (opened) *opened = watch.opened;
  return doc;
}

// The rules a document draws, by the name of their control.
QStringList rules(const qn::report::Document& doc) {
  QStringList out;
  for (const qn::report::Page& p : doc.pages)
    for (const qn::report::LineItem& l : p.lines) out << l.control;
  return out;
}

}  // namespace

class SalaryListsTest : public QObject {
  Q_OBJECT
  qn::test::PayrollTables t;

  void range(const QString& from, const QString& to) {
    g列印日期起 = from;
    g列印日期迄 = to;
    g列印起 = "E01";
    g列印迄 = "E02";
  }

 private slots:
  void initTestCase() { t.create(); }
  void init() {
    t.begin();
    g公司名稱 = k公司;
    for (const 薪資& p : kPayslips)
      qn::test::addPayslip(*t.db, QString(p.日期) + p.代號,
                           {{"薪資月份", p.日期},
                            {"員工代號", p.代號},
                            {"本薪", p.本薪},
                            {"加班費2元", p.加班費2元},
                            {"加項1元", p.加項1元},
                            {"加項合計", p.加項合計},
                            {"勞保費", p.勞保費},
                            {"減項1元", p.減項1元},
                            {"減項合計", p.減項合計},
                            {"事假1", 1},
                            {"實發金額", p.實發金額}});
  }

  // One entry per payslip by pay date and code, the sums below; the bounds
  // and the print date in the heading; an unnamed custom item blank, its sum too.
  void theMonthlyList() {
    range("1130105", "1130205");
    const qn::report::Document doc = run<rpt薪資狀況表>();
    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(doc.pages.front().width > doc.pages.front().height);  // landscape
    QCOMPARE(doc.textsOf("txt薪資月份"), (QStringList{"113/01/05", "113/01/05", "113/02/05", "113/02/05"}));
    QCOMPARE(doc.textsOf("txt員工代號"), (QStringList{"E01", "E02", "E01", "E02"}));
    QCOMPARE(doc.textsOf("txt員工姓名"), (QStringList{"王小明", "李大同", "王小明", "李大同"}));
    QCOMPARE(doc.textsOf("txt本薪"), (QStringList{"30,000", "28,000", "31,000", "28,000"}));
    QCOMPARE(doc.textsOf("txt加班費2元"), (QStringList{"400", "0", "600", "200"}));
    QCOMPARE(doc.textsOf("txt實發金額"), (QStringList{"31,100", "27,400", "32,300", "27,600"}));
    QCOMPARE(doc.textsOf("sum本薪"), QStringList{"117,000"});
    QCOMPARE(doc.textsOf("sum加班費2元"), QStringList{"1,200"});
    QCOMPARE(doc.textsOf("sum加項合計"), QStringList{"119,800"});
    QCOMPARE(doc.textsOf("sum勞保費"), QStringList{"1,200"});
    QCOMPARE(doc.textsOf("sum減項合計"), QStringList{"1,400"});
    QCOMPARE(doc.textsOf("sum實發金額"), QStringList{"118,400"});
    QCOMPARE(doc.textsOf("txt標題"), QStringList{k公司 + " 薪資狀況表"});
    QCOMPARE(doc.textsOf("txt薪資月份_起"), QStringList{"113 年 1 月 5 日"});
    QCOMPARE(doc.textsOf("txt薪資月份_末"), QStringList{"113 年 2 月 5 日"});
    QCOMPARE(doc.textsOf("txt頁次"), QStringList{"1"});
    QCOMPARE(doc.textsOf("txt印表日期"), QStringList{"113/2/10"});
    // The form's short captions, each over its rule.
    QCOMPARE(doc.textsOf("lbl職務加給"), QStringList{"職務加"});
    QCOMPARE(doc.textsOf("lbl遲到扣款2"), QStringList{"遲到扣"});
    QCOMPARE(doc.textsOf("lbl其他加項"), QStringList{"其他加"});
    QCOMPARE(doc.textsOf("lbl其他減項"), QStringList{"其他減"});
    QVERIFY(rules(doc).contains("Line其他減項"));
    // No names: the custom amounts and their sums print blank, their columns
    // without a rule under the missing caption.
    for (const char* c : {"txt加項1元", "sum加項1元", "lbl加項1元", "txt減項1元", "sum減項1元"})
      QVERIFY2(doc.textsOf(c).join("").isEmpty(), c);
    for (const char* c : {"Line加項1元", "Line加項2元", "Line減項1元", "Line減項2元"}) QVERIFY2(!rules(doc).contains(c), c);
    // Named: under the name, every amount and the sum.
    g加項名稱1 = "交通費";
    const qn::report::Document named = run<rpt薪資狀況表>();
    QCOMPARE(named.textsOf("lbl加項1元"), QStringList{"交通費"});
    QVERIFY(rules(named).contains("Line加項1元"));
    QVERIFY(!rules(named).contains("Line加項2元"));
    QCOMPARE(named.textsOf("txt加項1元"), (QStringList{"800", "0", "800", "0"}));
    QCOMPARE(named.textsOf("sum加項1元"), QStringList{"1,600"});
    QVERIFY(named.textsOf("sum減項1元").isEmpty());
  }

  // One entry per employee with the sums of the payslips in the range, the
  // totals over both below.
  void theYearlyList() {
    range("1130105", "1130205");
    g減項名稱1 = "福利金";
    const qn::report::Document doc = run<rpt薪資狀況表_年報>();
    QCOMPARE(doc.textsOf("txt員工代號"), (QStringList{"E01", "E02"}));
    QCOMPARE(doc.textsOf("txt員工姓名"), (QStringList{"王小明", "李大同"}));
    QVERIFY(doc.textsOf("txt薪資月份").isEmpty());
    QCOMPARE(doc.textsOf("txt本薪"), (QStringList{"61,000", "56,000"}));
    QCOMPARE(doc.textsOf("txt加班費2元"), (QStringList{"1,000", "200"}));
    QCOMPARE(doc.textsOf("txt減項1元"), (QStringList{"200", "0"}));
    QCOMPARE(doc.textsOf("txt實發金額"), (QStringList{"63,400", "55,000"}));
    QCOMPARE(doc.textsOf("sum本薪"), QStringList{"117,000"});
    QCOMPARE(doc.textsOf("sum加班費2元"), QStringList{"1,200"});
    QCOMPARE(doc.textsOf("sum減項1元"), QStringList{"200"});
    QCOMPARE(doc.textsOf("sum實發金額"), QStringList{"118,400"});
    QCOMPARE(doc.textsOf("lbl減項1元"), QStringList{"福利金"});
    QCOMPARE(doc.textsOf("lbl職務加給"), QStringList{"職務加"});
    QCOMPARE(doc.textsOf("lbl其他減項"), QStringList{"其他減"});
    QVERIFY(rules(doc).contains("Line減項1元"));
    QVERIFY(!rules(doc).contains("Line減項2元"));
    QVERIFY(doc.textsOf("txt加項1元").join("").isEmpty());
    QCOMPARE(doc.textsOf("txt標題"), QStringList{k公司 + " 薪資狀況表(年報)"});
    // The quantities are summed too, though not printed.
    const qn::common::範圍語法 q = 薪資狀況表年報語法();
    const qn::db::RecordArray rows = t.db->query(q.sql, q.params);
    QCOMPARE(rows(rows.fieldIndex("事假1"), 0).toDouble(), 2.0);
  }

  // Year-month bounds print as such and compare as text: the lower takes in
  // its month, the upper ends before its month's pay dates.
  void yearMonthBounds() {
    range("11301", "11302");
    const qn::report::Document doc = run<rpt薪資狀況表>();
    QCOMPARE(doc.textsOf("txt薪資月份_起"), QStringList{"113 年 1 月"});
    QCOMPARE(doc.textsOf("txt薪資月份_末"), QStringList{"113 年 2 月"});
    QCOMPARE(doc.textsOf("txt薪資月份"), (QStringList{"113/01/05", "113/01/05"}));
  }

  // ---- The status window --------------------------------------------------------------------------

  void theStatusWindowDrivenByKeys() {
    frm薪資狀況表 w;
    QVERIFY(showActive(w));
    QCOMPARE(w.txt薪資月份_起->text(), QString("1130205"));
    QCOMPARE(w.txt薪資月份_末->text(), QString("1130205"));
    QCOMPARE(w.txt員工代號起->text(), QString("E01"));
    QCOMPARE(w.txt員工代號迄->text(), QString("E03"));
    QCOMPARE(w.findChild<QLabel*>("lbl員工姓名(1)")->text(), QString("陳美麗"));
    QVERIFY(w.findChild<QRadioButton*>("sopt報表種類(1)")->isChecked());
    QCOMPARE(w.findChild<QRadioButton*>("sopt報表種類(1)")->text(), QString("月報"));
    QCOMPARE(QApplication::focusWidget(), w.txt薪資月份_起);

    // 月報 of January and February; the employee by name, Enter.
    typeOver(w.txt薪資月份_起, "1130105");
    typeOver(w.txt員工代號迄, "李大同");
    QTest::keyClick(w.txt員工代號迄, Qt::Key_Return);
    QCOMPARE(w.txt員工代號迄->text(), QString("E02"));
    int opened = 0;
    qn::report::Document doc = preview(w.ssc預覽列印, &opened);
    QCOMPARE(opened, 1);
    QCOMPARE(doc.textsOf("txt員工代號"), (QStringList{"E01", "E02", "E01", "E02"}));
    QCOMPARE(doc.textsOf("sum實發金額"), QStringList{"118,400"});

    // 年報, the custom names read afresh.
    t.nameItems("交通費", "", "", "");
    QTest::mouseClick(w.findChild<QRadioButton*>("sopt報表種類(0)"), Qt::LeftButton);
    doc = preview(w.ssc預覽列印, &opened);
    QCOMPARE(opened, 1);
    QCOMPARE(doc.textsOf("txt實發金額"), (QStringList{"63,400", "55,000"}));
    QCOMPARE(doc.textsOf("sum加項1元"), QStringList{"1,600"});
    QCOMPARE(t.ui->messages().size(), 0);

    // A lower bound above the upper: nothing.
    typeOver(w.txt薪資月份_起, "1130305");
    typeOver(w.txt薪資月份_末, "1130105");
    preview(w.ssc預覽列印, &opened);
    QCOMPARE(opened, 0);
    QCOMPARE(t.ui->lastText(), QString("查無任何資料!"));
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));
  }

  // Seven characters must be a date ("發薪月份"), any other text a year-month ("薪資月份").
  void theStatusWindowsDateChecks_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("lower, no date") << 0 << "1130230" << "「發薪月份」日期輸入錯誤!";
    QTest::newRow("lower, no month") << 0 << "11313" << "「薪資月份」日期輸入錯誤!";
    QTest::newRow("upper, no date") << 1 << "1131301" << "「發薪月份」日期輸入錯誤!";
    QTest::newRow("upper, empty") << 1 << "" << "「薪資月份」日期輸入錯誤!";
    QTest::newRow("six digits") << 1 << "130205" << "查無任何資料!";  // 0130205: a date, below the lower
  }
  void theStatusWindowsDateChecks() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    frm薪資狀況表 w;
    QVERIFY(showActive(w));
    QLineEdit* date = box == 0 ? w.txt薪資月份_起 : w.txt薪資月份_末;
    typeOver(date, typed);
    if (typed.isEmpty()) QTest::keyClick(date, Qt::Key_Backspace);
    int opened = 0;
    preview(w.ssc預覽列印, &opened);
    QCOMPARE(opened, 0);
    QCOMPARE(t.ui->lastText(), message);
    if (message.contains("日期")) {
      QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
      QCOMPARE(QApplication::focusWidget(), date);
    } else {
      QCOMPARE(date->text(), "0" + typed);  // its leading zero back
    }
  }

  // ---- The transfer list ------------------------------------------------------------------------

  // Accounts "123", "" and none at all (a converted row): with an account
  // one payslip, without one two, all three; counts and totals add up.
  void theTransferListsAddUp() {
    t.db->execute("UPDATE [員工資料] SET [轉帳帳號] = '123' WHERE [員工代號] = 'E01'");
    t.db->execute("UPDATE [員工資料] SET [轉帳帳號] = '' WHERE [員工代號] = 'E02'");
    t.db->execute("UPDATE [員工資料] SET [轉帳帳號] = NULL WHERE [員工代號] = 'E03'");
    t.db->execute("DELETE FROM [發薪資料]");
    for (const auto& [code, net] : QList<std::pair<QString, int>>{{"E03", 4000}, {"E01", 1000}, {"E02", 2000}})
      qn::test::addPayslip(*t.db, "1130205" + code, {{"薪資月份", "1130205"}, {"員工代號", code}, {"實發金額", net}});
    qn::test::addPayslip(*t.db, "1130206E01", {{"薪資月份", "1130206"}, {"員工代號", "E01"}, {"實發金額", 8000}});

    // The company name as stored, blanks after it; the heading prints it trimmed.
    t.db->execute("UPDATE [公司基本資料] SET [公司名稱] = ?", {k公司 + "  "});
    g公司名稱.clear();
    frm薪資轉帳明細 w;
    QVERIFY(showActive(w));
    QCOMPARE(w.txt薪資月份->text(), QString("1130205"));
    QVERIFY(w.findChild<QRadioButton*>("sopt轉帳帳號(0)")->isChecked());
    struct 清單 {
      QStringList codes;
      int count;
      int total;
    };
    QList<清單> lists;
    for (int option : {0, 1, 2}) {
      QTest::mouseClick(w.findChild<QRadioButton*>(QString("sopt轉帳帳號(%1)").arg(option)), Qt::LeftButton);
      int opened = 0;
      const qn::report::Document doc = preview(w.ssc預覽列印, &opened);
      QCOMPARE(opened, 1);
      QCOMPARE(doc.textsOf("txt薪資月份"), QStringList{"113 年 2 月 5 日"});
      QCOMPARE(doc.textsOf("txt印表日期"), QStringList{"113/02/10"});
      QCOMPARE(doc.textsOf("lbl件"), QStringList{"件"});
      QCOMPARE(doc.textsOf("txt公司名稱"), QStringList{k公司});
      int printed = 0;
      for (const QString& n : doc.textsOf("txt實發金額")) printed += QString(n).remove(',').toInt();
      const 清單 l{doc.textsOf("txt員工代號"), doc.textsOf("txt件數").value(0).toInt(),
                   doc.textsOf("txt總計").value(0).remove(',').toInt()};
      QCOMPARE(l.count, l.codes.size());
      QCOMPARE(l.total, printed);
      lists << l;
    }
    QCOMPARE(lists[0].codes, QStringList{"E01"});
    QCOMPARE(lists[1].codes, (QStringList{"E02", "E03"}));
    QCOMPARE(lists[2].codes, (QStringList{"E01", "E02", "E03"}));
    QCOMPARE(lists[0].count + lists[1].count, lists[2].count);
    QCOMPARE(lists[0].total + lists[1].total, lists[2].total);
    QCOMPARE(lists[2].total, 7000);
    QCOMPARE(t.ui->messages().size(), 0);

    // A pay date of another day of the month, or a year-month: nothing.
    for (const char* date : {"1130204", "11302"}) {
      typeOver(w.txt薪資月份, date);
      int opened = 0;
      preview(w.ssc預覽列印, &opened);
      QCOMPARE(opened, 0);
      QCOMPARE(t.ui->lastText(), QString("查無任何資料!"));
    }
  }

  void theTransferWindowsDateCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("no date") << "1130230";
    QTest::newRow("no month") << "11313";
    QTest::newRow("empty") << "";
  }
  void theTransferWindowsDateCheck() {
    QFETCH(QString, typed);
    frm薪資轉帳明細 w;
    QVERIFY(showActive(w));
    typeOver(w.txt薪資月份, typed);
    if (typed.isEmpty()) QTest::keyClick(w.txt薪資月份, Qt::Key_Backspace);
    int opened = 0;
    preview(w.ssc列印, &opened);
    QCOMPARE(opened, 0);
    QCOMPARE(t.ui->lastText(), QString("「薪資月份」日期輸入錯誤!"));
    QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
    QCOMPARE(QApplication::focusWidget(), w.txt薪資月份);
  }
};

QTEST_MAIN(SalaryListsTest)
#include "test_salarylists.moc"
