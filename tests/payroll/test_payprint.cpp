// The payslips, the clock on 10 February 2024: the saved query they read
// (each column once, a payslip whose employee is gone kept with an empty
// name); one sheet per payslip in code order on A4 or the half-size form;
// the heading, the seven-digit pay date, no print date and no page number;
// the custom items under the names of printing time, an unnamed one blank;
// the selection by one payslip or a code prefix of eight characters; and
// the print panel and the "預覽" key of the payroll window driven by keys.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "core/general.h"
#include "core/globals.h"
#include "payroll/payprint.h"
#include "payroll/payreportstore.h"
#include "payroll/payslips.h"
#include "payroll/paywindow.h"
#include "personnel/employeelookup.h"
#include "platform/report/pages.h"
#include "tests/common/modal.h"
#include "tests/common/previewwatch.h"
#include "tests/payroll/payrollfixture.h"

using namespace qn::payroll;
using qn::common::模式;
using qn::test::clickTool;
using qn::test::press;
using qn::test::PreviewWatch;
using qn::test::showActive;
using qn::test::typeKeys;
using qn::test::typeOver;

namespace {

const QString k公司 = "華光上光股份有限公司";

// A payslip of `code` on `date`: base pay, two custom amounts a side and the net pay.
void payslip(const qn::test::TempDatabase& db, const QString& date, const QString& code, double net) {
  qn::test::addPayslip(db, date + code,
                       {{"薪資月份", date},
                        {"員工代號", code},
                        {"本薪", 30000},
                        {"職務加給", 1500},
                        {"加班費1時", 2.5},
                        {"加班費1單", "時"},
                        {"加班費1元", 500},
                        {"加項1元", 800},
                        {"加項2元", 900},
                        {"減項1元", 100},
                        {"減項2元", 200},
                        {"事假1", 1},
                        {"事假2", 1000},
                        {"加項合計", 33700},
                        {"減項合計", 1300},
                        {"實發金額", net},
                        {"備註", "年終另計"}});
}

// The text item of `control` on page `p`; nullptr when it did not print there.
const qn::report::TextItem* item(const qn::report::Document& doc, int p, const QString& control) {
  for (const auto& t : doc.pages[size_t(p)].texts)
    if (t.control == control) return &t;
  return nullptr;
}

// The layout of the selection run.
template <class Layout>
qn::report::Document run(const QString& from, const QString& to, const QString& date) {
  g列印起 = from;
  g列印迄 = to;
  g薪資月份 = date;
  Layout r;
  return r.run();
}

}  // namespace

class PayPrintTest : public QObject {
  Q_OBJECT
  qn::test::PayrollTables t;

 private slots:
  void initTestCase() { t.create(); }
  void init() {
    t.begin();
    g公司名稱 = k公司;
    payslip(*t.db, "1130205", "E02", 28000);
    payslip(*t.db, "1130205", "E01", 32400);
    payslip(*t.db, "1130305", "E01", 31000);
  }

  // Every column the payslips, the status lists and the transfer list read
  // stands once in the saved query; a payslip whose employee row is gone is
  // still there, with an empty name and account.
  void theSavedQueryCarriesEachColumnOnce() {
    const QStringList wanted = {"薪資月份", "員工代號", "員工姓名", "轉帳帳號", "本薪",     "職務加給", "全勤獎金",
                                "加班費1元", "加班費2元", "其他加項", "加項1元",  "加項2元",  "加項合計", "加班費1時",
                                "加班費2時", "加班費1單", "加班費2單", "遲到扣款3", "遲到扣款1", "事假1",    "病假1",
                                "曠職1",    "遲到扣款2", "所得稅",   "勞保費",   "健保費",   "借支",     "事假2",
                                "病假2",    "曠職2",    "其他減項", "減項1元",  "減項2元",  "減項合計", "實發金額",
                                "備註"};
    const QStringList columns = t.db->query("SELECT * FROM [員工薪資表] LIMIT 0").names();
    for (const QString& c : wanted) QVERIFY2(columns.count(c) == 1, qPrintable(c));
    QCOMPARE(QSet<QString>(columns.begin(), columns.end()).size(), columns.size());

    // E09's row is gone (a converted database): the payslip still prints, nameless.
    payslip(*t.db, "1130205", "E09", 20000);
    const qn::report::Document doc = run<rpt員工薪資表>("-9", "", "1130205");
    QCOMPARE(doc.textsOf("txt員工代號"), (QStringList{"E01", "E02", "E09"}));
    QCOMPARE(doc.textsOf("txt員工姓名"), (QStringList{"王小明", "李大同"}));  // an empty name prints nothing
    QCOMPARE(t.db->scalar("SELECT [轉帳帳號] || '|' || [員工姓名] FROM [員工薪資表] WHERE [員工代號] = 'E09'"),
             QString("|"));
  }

  // One sheet per payslip of the pay date, in code order, with its heading,
  // the pay date as stored, amounts and quantities formatted; no print date,
  // no page number.
  void onePagePerPayslipInCodeOrder() {
    const qn::report::Document doc = run<rpt員工薪資表>("-9", "", "1130205");
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(doc.textsOf("txt員工代號"), (QStringList{"E01", "E02"}));
    QCOMPARE(doc.textsOf("txt員工姓名"), (QStringList{"王小明", "李大同"}));
    QCOMPARE(doc.textsOf("txt薪資月份"), (QStringList{"1130205", "1130205"}));
    QCOMPARE(doc.textsOf("txt公司名稱"), (QStringList{k公司, k公司}));
    QCOMPARE(doc.textsOf("lbl標題"), (QStringList{"員工薪資表", "員工薪資表"}));
    QCOMPARE(doc.textsOf("txt本薪"), (QStringList{"30,000", "30,000"}));
    QCOMPARE(doc.textsOf("txt實發金額"), (QStringList{"32,400", "28,000"}));
    QCOMPARE(doc.textsOf("txt加班費1數量"), (QStringList{"2.50", "2.50"}));
    QCOMPARE(doc.textsOf("txt加班費1單位"), (QStringList{"時", "時"}));
    QCOMPARE(doc.textsOf("lbl事假單位"), (QStringList{"天", "天"}));
    QCOMPARE(doc.textsOf("txt備註"), (QStringList{"年終另計", "年終另計"}));
    for (int p = 0; p < 2; ++p) {
      QCOMPARE(doc.pages[size_t(p)].width, qn::report::kA4Width);
      const QString all = doc.texts(p).join(' ');
      QVERIFY2(!all.contains("印表") && !all.contains("頁") && !all.contains("113/"), qPrintable(all));
    }
  }

  // The half-size form: 8.5 × 5.5 inches on every page, the title on one line.
  void theHalfSizeForm() {
    const qn::report::Document doc = run<rpt員工薪資表1_xp>("-9", "", "1130205");
    QCOMPARE(doc.pageCount(), 2);
    for (const auto& page : doc.pages) {
      QCOMPARE(page.width, 12240);
      QCOMPARE(page.height, 7920);
    }
    QCOMPARE(doc.textsOf("txt公司名稱"), (QStringList{k公司 + "－員工薪資表", k公司 + "－員工薪資表"}));
    QVERIFY(doc.textsOf("lbl標題").isEmpty());
    QCOMPARE(doc.textsOf("txt薪資月份"), (QStringList{"1130205", "1130205"}));
    QCOMPARE(doc.textsOf("txt實發金額"), (QStringList{"32,400", "28,000"}));
  }

  // A custom item without a name leaves its row blank, the rows below in
  // their places; a named one prints under its name with ":".
  void unnamedCustomItemsLeaveTheirRowBlank() {
    const qn::report::Document unnamed = run<rpt員工薪資表>("-8", "E01", "1130205");
    g加項名稱1 = "交通費";
    g減項名稱2 = "福利金";
    const qn::report::Document named = run<rpt員工薪資表>("-8", "E01", "1130205");
    QCOMPARE(named.pageCount(), 1);
    QCOMPARE(named.textsOf("lbl加項1"), QStringList{"交通費:"});
    QCOMPARE(named.textsOf("txt加項1元"), QStringList{"800"});
    QCOMPARE(named.textsOf("lbl減項2"), QStringList{"福利金:"});
    QCOMPARE(named.textsOf("txt減項2元"), QStringList{"200"});
    for (const char* c : {"lbl加項2", "txt加項2元", "lbl減項1", "txt減項1元"}) QVERIFY2(named.textsOf(c).isEmpty(), c);
    for (const char* c : {"lbl加項1", "txt加項1元", "lbl減項2", "txt減項2元"}) QVERIFY2(unnamed.textsOf(c).isEmpty(), c);
    for (const char* c : {"txt加項合計", "txt減項合計", "txt實發金額", "txt備註"}) {
      QVERIFY2(item(named, 0, c) && item(unnamed, 0, c), c);
      QCOMPARE(item(named, 0, c)->rect, item(unnamed, 0, c)->rect);
    }
  }

  // "-8": the one payslip of the pay date and code; "-9": the codes that
  // begin with the prefix, its first eight characters counting.
  void theSelection_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("one") << "-8" << "E01" << "1130305" << QStringList{"E01"};
    QTest::newRow("one of another date") << "-8" << "E02" << "1130305" << QStringList{};
    QTest::newRow("prefix") << "-9" << "E0" << "1130205" << QStringList{"E0000001", "E00000010", "E01", "E02"};
    QTest::newRow("prefix, lower case") << "-9" << "e02" << "1130205" << QStringList{"E02"};
    QTest::newRow("a whole code") << "-9" << "E0000001" << "1130205" << QStringList{"E0000001", "E00000010"};
    QTest::newRow("nine characters") << "-9" << "E00000019" << "1130205" << QStringList{"E0000001", "E00000010"};
    QTest::newRow("one of nine") << "-8" << "E00000010" << "1130205" << QStringList{"E0000001"};
    QTest::newRow("a year-month") << "-9" << "" << "11302" << QStringList{};
  }
  void theSelection() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, date);
    QFETCH(QStringList, codes);
    qn::test::addEmployee(*t.db, "E0000001", "八碼員工");
    payslip(*t.db, "1130205", "E0000001", 1000);
    payslip(*t.db, "1130205", "E00000010", 1000);  // a longer code from an old database
    const qn::common::範圍語法 q = 員工薪資表語法(from, to, date);
    const qn::db::RecordArray rows = t.db->query(q.sql, q.params);
    QStringList got;
    for (int r = 0; r < rows.rowCount(); ++r) got << rows(rows.fieldIndex("員工代號"), r);
    QCOMPARE(got, codes);
  }

  // ---- The payroll window -----------------------------------------------------------------------

  // F4 opens the panel on the 5th of this month; Enter on a name takes the
  // employee; 預覽列印 previews the payslips of the prefix on A4, or on the
  // half-size form once 中一刀 is chosen; the names of now print.
  void thePanelDrivenByKeys() {
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    QVERIFY(!w.pic列印面板->isVisible());
    press(w, Qt::Key_F4);
    QCOMPARE(w.目前模式(), 模式::列印);
    QVERIFY(w.pic列印面板->isVisible());
    QCOMPARE(w.pic列印面板->txt薪資月份列印->text(), QString("1130205"));
    QCOMPARE(QApplication::focusWidget(), w.pic列印面板->txt薪資月份列印);
    QVERIFY(w.pic列印面板->sopt紙張大小[1]->isChecked());  // A4
    press(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.pic列印面板->txt員工代號_列印);

    // Every payslip of the pay date.
    qn::report::Document doc;
    {
      PreviewWatch preview([&](qn::report::PreviewWindow& v) { doc = v.document(); });
      QTest::mouseClick(w.pic列印面板->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.opened, 1);
    }
    QCOMPARE(doc.textsOf("txt員工代號"), (QStringList{"E01", "E02"}));
    QCOMPARE(doc.pages.front().width, qn::report::kA4Width);

    // The employee by name, Enter; the names of the custom items as they are now.
    typeOver(w.pic列印面板->txt員工代號_列印, "李大同");
    QTest::keyClick(w.pic列印面板->txt員工代號_列印, Qt::Key_Return);
    QCOMPARE(w.pic列印面板->txt員工代號_列印->text(), QString("E02"));
    QCOMPARE(w.pic列印面板->lbl員工姓名_列印->text(), QString("李大同"));
    t.nameItems("交通費", "", "", "");
    QTest::mouseClick(w.pic列印面板->sopt紙張大小[0], Qt::LeftButton);
    {
      PreviewWatch preview([&](qn::report::PreviewWindow& v) { doc = v.document(); });
      QTest::mouseClick(w.pic列印面板->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.opened, 1);
    }
    QCOMPARE(doc.textsOf("txt員工代號"), QStringList{"E02"});
    QCOMPARE(doc.textsOf("lbl加項1"), QStringList{"交通費:"});
    QCOMPARE(doc.pages.front().height, 7920);
    QCOMPARE(w.目前模式(), 模式::列印);  // printing does not leave the panel

    // Renamed meanwhile: the next print reads the name afresh.
    t.db->execute("UPDATE [自訂加項] SET [加項1] = '車馬費'");
    {
      PreviewWatch preview([&](qn::report::PreviewWindow& v) { doc = v.document(); });
      QTest::mouseClick(w.pic列印面板->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.opened, 1);
    }
    QCOMPARE(doc.textsOf("lbl加項1"), QStringList{"車馬費:"});
    QCOMPARE(t.ui->messages().size(), 0);
  }

  // The pay date's check: seven characters a date, any other text a
  // year-month; a year-month passes and finds nothing.
  void thePanelsPayDateCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no date") << "1130230" << "「薪資月份」日期輸入錯誤!";
    QTest::newRow("empty") << "" << "「薪資月份」日期輸入錯誤!";
    QTest::newRow("no month") << "11313" << "「薪資月份」日期輸入錯誤!";
    QTest::newRow("a year-month") << "11302" << "查無任何資料!";
    QTest::newRow("no payslip") << "1130206" << "查無任何資料!";
  }
  void thePanelsPayDateCheck() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    press(w, Qt::Key_F4);
    QLineEdit* date = w.pic列印面板->txt薪資月份列印;
    typeOver(date, typed);
    if (typed.isEmpty()) QTest::keyClick(date, Qt::Key_Backspace);
    QTest::mouseClick(w.pic列印面板->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(t.ui->lastText(), message);
    const bool refused = message.contains("日期");
    QCOMPARE(t.ui->lastTitle(), QString(refused ? "錯誤" : "訊息"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Warning);
    if (refused) QCOMPARE(QApplication::focusWidget(), date);
  }

  // 預覽 previews the stored payslip on screen, on the paper last chosen on
  // the panel, whatever the panel's own selection.
  void thePreviewKeyPrintsThePayslipShown() {
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    clickTool(w, "edit");  // the newest payslip shows
    const QString code = w.txt員工代號->text(), date = w.txt薪資月份->text();
    QVERIFY(!code.isEmpty());
    qn::report::Document doc;
    {
      PreviewWatch preview([&](qn::report::PreviewWindow& v) { doc = v.document(); });
      clickTool(w, "preview");
      QCOMPARE(preview.opened, 1);
    }
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.textsOf("txt員工代號"), QStringList{code});
    QCOMPARE(doc.textsOf("txt薪資月份"), QStringList{date});
    QCOMPARE(doc.pages.front().width, qn::report::kA4Width);
    QVERIFY(w.m列印對象.isEmpty());

    // 中一刀 chosen on the panel, then back: the key previews on the half-size form.
    press(w, Qt::Key_F4);
    QTest::mouseClick(w.pic列印面板->sopt紙張大小[0], Qt::LeftButton);
    w.ssc回前畫面_列印->click();
    QCOMPARE(w.目前模式(), 模式::修改);
    {
      PreviewWatch preview([&](qn::report::PreviewWindow& v) { doc = v.document(); });
      clickTool(w, "preview");
      QCOMPARE(preview.opened, 1);
    }
    QCOMPARE(doc.textsOf("txt員工代號"), QStringList{code});
    QCOMPARE(doc.pages.front().height, 7920);

    // Gone meanwhile: nothing to print, and the panel prints its own selection afterwards.
    t.db->execute("DELETE FROM [發薪資料] WHERE [薪資單號] = ?", {date + code});
    clickTool(w, "preview");
    QCOMPARE(t.ui->lastText(), QString("查無任何資料!"));
    QVERIFY(w.m列印對象.isEmpty());
    press(w, Qt::Key_F4);
    typeOver(w.pic列印面板->txt薪資月份列印, "1130205");
    {
      PreviewWatch preview([&](qn::report::PreviewWindow& v) { doc = v.document(); });
      QTest::mouseClick(w.pic列印面板->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.opened, 1);
    }
    QVERIFY(doc.pageCount() >= 1);
    QCOMPARE(doc.textsOf("txt薪資月份").first(), QString("1130205"));
  }

  // No employee on file: the panel says so and locks the boxes.
  void thePanelWithoutEmployees() {
    frm薪資發放系統 w;
    QVERIFY(showActive(w));
    t.db->execute("DELETE FROM [員工資料]");
    press(w, Qt::Key_F4);
    QCOMPARE(t.ui->lastText(), QString("請先新增「員工資料」!"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Information);
    QVERIFY(是否鎖定(w.pic列印面板->txt薪資月份列印));
  }
};

QTEST_MAIN(PayPrintTest)
#include "test_payprint.moc"
