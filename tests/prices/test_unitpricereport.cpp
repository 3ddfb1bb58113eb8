// rpt單價名冊資料表 on the page model, and its printing from the unit-price
// window's print panel.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/printpanel.h"
#include "platform/base/clock.h"
#include "prices/unitpricereport.h"
#include "prices/unitpricewindow.h"
#include "tests/common/previewwatch.h"
#include "tests/prices/pricefixture.h"

using qn::prices::rpt單價名冊資料表;
using qn::report::Document;

namespace {
// Added to every expected position below, so the second number in each coordinate is an offset
// inside the margins.
constexpr int kLeft = 400, kTop = 400;  // the layout's margins

// Gathers one control's texts from one page, counted from 0, in the order the page holds them. A
// control printed per line yields one entry per line, so comparing the whole list checks count and
// order together.
QStringList printed(const Document& doc, const QString& control, int page) {
  QStringList out;
  for (const auto& t : doc.page(page).texts)
    if (t.control == control) out << t.text;
  return out;
}
}  // namespace

// Qt Test runs init and cleanup around each test and each data row, so every case starts from the
// two lists stored in init.
class TestUnitPriceReport : public QObject {
  Q_OBJECT

  qn::test::PriceData d;

  // A line is given as kind, size, sides, 單價, 單價底價, 基本價.
  void store(const QString& code, const QString& name, const QList<QVariantList>& lines) {
    d.store("單價資料", "單價明細", code, name, lines);
  }

 private slots:
  // The clock is fixed because the heading prints the date, in years of the Republic: 2009 - 1911
  // = 98, hence 98/12/21.
  void init() {
    d.setUp();
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(10, 0)));
    g公司名稱 = "Kestrova有限公司";
    // Stored with 霧膜 first and 亮油 second, unlike the printed order, so the test can tell sorting
    // from plain storage order.
    store("C001", "甲印刷",
          {{"霧膜", "全開", "單面", 1234.5, 1000, 2000}, {"亮油", "2K", "雙面", 12, 0.25, 0}, {"版費", "", "", 800, 0, 0}});
    store("C002", "乙印刷", {});
  }
  void cleanup() {
    qn::clock::clear();
    d.tearDown();
  }

  // The range travels in two globals that must be set before run(). Here -9 with an empty end
  // selects both stored lists.
  void everyListOnPagesOfItsOwn() {
    g列印起 = "-9";
    g列印迄 = "";
    rpt單價名冊資料表 r;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 2);
    // The heading: company, title, customer, print date.
    QCOMPARE(doc.textAt(0, kLeft + 180, kTop + 0)->text, QString("Kestrova有限公司"));
    QCOMPARE(doc.textAt(0, kLeft + 180, kTop + 0)->fontName, QString("標楷體"));
    QCOMPARE(doc.textAt(0, kLeft + 3960, kTop + 540)->text, QString("單價名冊資料表"));
    QCOMPARE(doc.textAt(0, kLeft + 180, kTop + 1425)->text, QString("客戶名稱："));
    QCOMPARE(doc.textAt(0, kLeft + 1530, kTop + 1425)->text, QString("C001"));
    QCOMPARE(doc.textAt(0, kLeft + 2610, kTop + 1425)->text, QString("甲印刷"));
    QCOMPARE(doc.textAt(0, kLeft + 9450, kTop + 1425)->text, QString("98/12/21"));
    QCOMPARE(doc.textAt(0, kLeft + 180, kTop + 1905)->text, QString("種　　　　類"));
    QCOMPARE(doc.textAt(0, kLeft + 9270, kTop + 1905)->text, QString("基  本  價"));
    // Lines by kind, size and sides; prices with separators and only their own decimals.
    QCOMPARE(printed(doc, "txt種類", 0), QStringList({"亮油", "版費", "霧膜"}));
    // The three price columns follow the same line order as the kinds: the first entries, 12, 0.25
    // and 0, all belong to 亮油.
    QCOMPARE(printed(doc, "txt單價", 0), QStringList({"12", "800", "1,234.5"}));
    QCOMPARE(printed(doc, "txt單價底價", 0), QStringList({"0.25", "0", "1,000"}));
    QCOMPARE(printed(doc, "txt基本價", 0), QStringList({"0", "0", "2,000"}));
    const auto* first = doc.textAt(0, kLeft + 180, kTop + 2280 + 60);
    QVERIFY(first);
    QCOMPARE(first->text, QString("亮油"));
    QCOMPARE(printed(doc, "txt筆數", 0), QStringList{"3"});
    // A list without lines: its heading, one empty line, no lines counted.
    QCOMPARE(printed(doc, "txt客戶代號", 1), QStringList{"C002"});
    // Joined so that an empty line passes whether it left no text at all or an empty one.
    QVERIFY(printed(doc, "txt種類", 1).join("").isEmpty());
    // Each comparison adds 0 or 1. Line9 stands for one detail row, which shows that the empty row
    // was really laid out.
    int detailLines = 0;
    for (const auto& l : doc.page(1).lines) detailLines += l.control == "Line9";
    QCOMPARE(detailLines, 1);
    QCOMPARE(printed(doc, "txt筆數", 1), QStringList{"0"});
  }

  void aLongListRepeatsItsHeading() {
    QList<QVariantList> many;
    // Kinds run K00 to K39: the padding keeps them distinct and makes text order equal number
    // order.
    for (int i = 0; i < 40; ++i) many << QVariantList{QString("K%1").arg(i, 2, 10, QChar('0')), "全開", "單面", i, 0, 0};
    store("C003", "丙印刷", many);
    // With -8 the end code alone selects the list, so C001 and C002 stay out.
    g列印起 = "-8";
    g列印迄 = "C003";
    rpt單價名冊資料表 r;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
      QCOMPARE(printed(doc, "txt客戶代號", p), QStringList{"C003"});
      QCOMPARE(printed(doc, "Label1", p), QStringList{"單價名冊資料表"});
    }
    // Only the sum is checked, so the test does not depend on where the page breaks. The count of
    // 40 is expected on the last page.
    QCOMPARE(printed(doc, "txt種類", 0).size() + printed(doc, "txt種類", 1).size(), 40);
    QCOMPARE(printed(doc, "txt筆數", 1), QStringList{"40"});
  }

  void theRangeSelectsTheLists_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("customers");
    QTest::newRow("one customer") << "-8" << "C002" << QStringList{"C002"};
    QTest::newRow("from and to equal") << "C001" << "C001" << QStringList{"C001"};
    // Codes compare as text: C001 and C002 lie between C and C1 because 0 sorts before 1 in the
    // second place.
    QTest::newRow("a range") << "C" << "C1" << QStringList{"C001", "C002"};
    // An empty end is an ordinary upper bound here, below every code; it means all lists only
    // together with -9.
    QTest::newRow("empty to") << "C001" << "" << QStringList{};
  }
  void theRangeSelectsTheLists() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, customers);
    // A further list whose code sorts below C, which none of the ranges may pick up.
    store("0000", "標準", {{"亮油", "全開", "單面", 1, 0, 0}});
    g列印起 = from;
    g列印迄 = to;
    rpt單價名冊資料表 r;
    const Document& doc = r.run();
    QCOMPARE(doc.textsOf("txt客戶代號"), customers);
  }

  void printedFromTheWindow() {
    g開啟客戶代號 = "C001";
    qn::prices::frm單價基本資料 w;
    QVERIFY(qn::test::showActive(w));
    w.按鈕("print")->trigger();
    auto* panel = w.列印面板;
    // The list on screen, 列印單筆 chosen, the range from it to ten "z".
    QVERIFY(panel->sopt條件設定[0]->isChecked());
    QCOMPARE(panel->lbl列印單筆->text(), QString("C001"));
    QCOMPARE(panel->txt列印範圍[0]->text(), QString("C001"));
    QCOMPARE(panel->txt列印範圍[1]->text(), QString(10, 'z'));
    {
      // The watch lives in its own block, so the next press of the button is counted by a new one.
      qn::test::PreviewWatch preview;
      QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.opened, 1);
      QCOMPARE(preview.pages, 1);
    }
    // The single choice hands over the same pair that the range test uses for one customer.
    QCOMPARE(g列印起, QString("-8"));
    QCOMPARE(g列印迄, QString("C001"));
    // All lists: one page each.
    QTest::mouseClick(panel->sopt條件設定[1], Qt::LeftButton);
    {
      qn::test::PreviewWatch preview;
      QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(preview.pages, 2);
    }
    // A range that holds no list.
    QTest::mouseClick(panel->sopt條件設定[2], Qt::LeftButton);
    // D to E lies above both stored codes, so a message is expected.
    qn::test::typeOver(panel->txt列印範圍[0], "D");
    qn::test::typeOver(panel->txt列印範圍[1], "E");
    QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"查無任何資料!"});
    QCOMPARE(d.ui->lastTitle(), QString("訊息"));
  }
};

QTEST_MAIN(TestUnitPriceReport)
#include "test_unitpricereport.moc"
