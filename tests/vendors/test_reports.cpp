// The vendor list, the vendor card and the staff list on the page model, and
// printing them from the two windows' print panels.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/printpanel.h"
#include "tests/common/keys.h"
#include "tests/common/previewwatch.h"
#include "tests/vendors/vendorfixture.h"
#include "vendors/reports.h"
#include "vendors/staffwindow.h"
#include "vendors/vendorwindow.h"

using qn::common::RecordPrintPanel;
using qn::report::Document;
using qn::test::addStaff;
using qn::test::addVendor;
using qn::test::clickTool;
using qn::test::PreviewWatch;
using qn::test::retype;
using qn::vendors::frm司機管理系統;
using qn::vendors::frm廠商管理系統;
using qn::vendors::rpt司機名冊資料表;
using qn::vendors::rpt廠商名冊資料表;
using qn::vendors::rpt廠商名冊資料表2;

namespace {
// Where a text printed: its box's top-left corner on the paper.
QPoint at(const Document& d, const QString& text, int page = 0) {
  const auto* item = d.find(text, page);
  return item ? item->rect.topLeft() : QPoint(-1, -1);
}

void setRange(const QString& from, const QString& to) {
  g列印起 = from;
  g列印迄 = to;
}
}  // namespace

class TestVendorReports : public QObject {
  Q_OBJECT

  qn::test::VendorTables t;

  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  void addVendors(int n) {
    for (int i = 1; i <= n; ++i) addVendor(*t.db, QString("V%1").arg(i, 3, 10, QChar('0')), QString("廠商%1").arg(i));
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    t.begin();
    g公司名稱 = "測試公司";
  }
  void cleanup() { t.ui.reset(); }

  // ---- The vendor list -----------------------------------------------------------------------------

  void theVendorListOnOnePage() {
    addVendor(*t.db, "A01", "大華", "下游", "3", {"02-1111", "12345678", "台北市中山路"});
    addVendor(*t.db, "B02", "東華");
    t.db->execute("UPDATE [廠商資料] SET [性質] = '紙業' WHERE [廠商代號] = 'A01'");
    setRange("-9", "");
    rpt廠商名冊資料表2 r;
    const Document& d = r.run();
    QCOMPARE(d.pageCount(), 1);
    QCOMPARE(d.page(0).orientation, qn::report::Orientation::Portrait);
    // Margins 400 left and top: a control at (x, y) of the heading stands at (400 + x, 400 + y).
    QCOMPARE(at(d, "測試公司"), QPoint(490, 400));
    QCOMPARE(d.find("測試公司")->fontName, QString("標楷體"));
    QCOMPARE(at(d, "廠商名冊資料表"), QPoint(4360, 940));
    QCOMPARE(at(d, "印表日期："), QPoint(490, 1840));
    QCOMPARE(at(d, "98/12/21"), QPoint(1480, 1840));
    QCOMPARE(d.textsOf("txt頁次"), QStringList{"1"});
    QCOMPARE(at(d, "廠商代號"), QPoint(490, 2180));
    QCOMPARE(at(d, "聯 絡 電 話"), QPoint(2650, 2185));
    QCOMPARE(at(d, "通　　　訊　　　地　　　址"), QPoint(7690, 2185));
    // The rows, in code order, below the 2085 twips of the heading, each value
    // 0.75 points inside its column and 1.5 points under the line above.
    QCOMPARE(d.textsOf("txt廠商代號"), (QStringList{"A01", "B02"}));
    QCOMPARE(at(d, "A01"), QPoint(490 + 15, 400 + 2085 + 15));
    QCOMPARE(d.find("A01")->rect.width(), 990 - 30);
    QCOMPARE(at(d, "02-1111"), QPoint(2650 + 15, 2500));
    QCOMPARE(d.find("12345678")->align, qn::report::Align::Center);
    QCOMPARE(at(d, "台北市中山路"), QPoint(7690 + 15, 2500));
    QCOMPARE(at(d, "東華"), QPoint(1480 + 15, 2500 + 375));
    // Only the seven columns print.
    QVERIFY(!d.find("紙業"));
    QVERIFY(!d.find("下游"));
    // The total after the last row.
    QCOMPARE(d.textsOf("txt筆數"), QStringList{"2"});
    QCOMPARE(at(d, "合　　計："), QPoint(490, 2485 + 2 * 375 + 60));
    QCOMPARE(at(d, "件"), QPoint(2110, 2485 + 2 * 375 + 60));
    // A dotted rule above the headings, a line under each of the seven headings.
    int dotted = 0, underlines = 0;
    for (const auto& l : d.page(0).lines) {
      if (l.style == qn::report::LineStyle::Dot) ++dotted;
      if (l.line.y1() == 400 + 2070) ++underlines;
    }
    QCOMPARE(dotted, 2);
    QCOMPARE(underlines, 7);
  }

  void aLongListRepeatsItsHeading() {
    addVendors(80);
    setRange("-9", "");
    rpt廠商名冊資料表2 r;
    const Document& d = r.run();
    QVERIFY(d.pageCount() >= 3);
    QCOMPARE(d.count("廠商名冊資料表"), d.pageCount());
    QCOMPARE(d.count("聯 絡 電 話"), d.pageCount());
    QStringList numbers;
    for (int i = 1; i <= d.pageCount(); ++i) numbers << QString::number(i);
    QCOMPARE(d.textsOf("txt頁次"), numbers);
    QCOMPARE(d.textsOf("txt筆數"), QStringList{"80"});
    QCOMPARE(d.textsOf("txt廠商代號").size(), 80);
  }

  // The range compares as text: V1 to V2 also takes V10 to V19.
  void theRangeComparesAsText_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("between") << "V1" << "V2" << QStringList{"V1", "V10", "V19", "V2"};
    QTest::newRow("one record") << "-8" << "V19" << QStringList{"V19"};
    QTest::newRow("all") << "-9" << "" << QStringList{"V1", "V10", "V19", "V2", "V3"};
    QTest::newRow("from above to") << "V3" << "V1" << QStringList{};
  }
  void theRangeComparesAsText() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, codes);
    for (const char* c : {"V1", "V10", "V19", "V2", "V3"}) addVendor(*t.db, c, c);
    setRange(from, to);
    rpt廠商名冊資料表2 r;
    QCOMPARE(r.run().textsOf("txt廠商代號"), codes);
  }

  // ---- The vendor card ------------------------------------------------------------------------------

  void theVendorCard() {
    addVendor(*t.db, "A01", "大華", "下游", "3", {"02-1111", "12345678", "台北市中山路", "0981221"});
    addVendor(*t.db, "B02", "東華");
    t.db->execute("UPDATE [廠商資料] SET [性質] = '紙業', [EMAIL] = 'a@b.tw', [送貨地址3] = '第三倉' "
                  "WHERE [廠商代號] = 'A01'");
    setRange("-9", "");
    rpt廠商名冊資料表 r;
    const Document& d = r.run();
    QCOMPARE(d.pageCount(), 1);
    // Margins 400 left, 300 top; the page header is 1650 high.
    QCOMPARE(at(d, "測試公司"), QPoint(670, 300));
    QCOMPARE(at(d, "廠商名冊資料表"), QPoint(4360, 840));
    QCOMPARE(at(d, "98/12/21"), QPoint(1840, 1650));
    QCOMPARE(d.textsOf("txt頁次"), QStringList{"1"});
    const int top = 300 + 1650;
    QCOMPARE(at(d, "廠商代號："), QPoint(670, top + 90));
    QCOMPARE(at(d, "A01"), QPoint(1840, top + 90));
    QCOMPARE(at(d, "大華"), QPoint(5350, top + 90));
    QCOMPARE(at(d, "98 年 12 月 21 日"), QPoint(9265, top + 90));  // 45 inside its caption's room
    QCOMPARE(at(d, "大華有限公司"), QPoint(1840, top + 360));
    QCOMPARE(at(d, "5"), QPoint(9310, top + 630));
    QCOMPARE(d.find("5")->align, qn::report::Align::Center);
    QCOMPARE(at(d, "%"), QPoint(9670, top + 630));
    QCOMPARE(at(d, "種　　類："), QPoint(8140, top + 900));
    QCOMPARE(at(d, "下游"), QPoint(9310, top + 900));
    QCOMPARE(at(d, "台北市倉庫"), QPoint(1840, top + 1710));
    QCOMPARE(d.find("台北市倉庫")->rect.width(), 9270);
    QCOMPARE(at(d, "第三倉"), QPoint(1840, top + 2250));
    QCOMPARE(at(d, " E - MAIL："), QPoint(670, top + 2520));
    QCOMPARE(at(d, "a@b.tw"), QPoint(1840, top + 2520));
    QCOMPARE(d.find("a@b.tw")->fontSize, 11.0);
    // 性質 and 月數 are not on the card.
    QVERIFY(!d.find("紙業"));
    QVERIFY(!d.find("3"));
    // The second vendor's block follows 3195 twips lower; without a creation
    // date its date reads year, month and day 0.
    QCOMPARE(at(d, "B02"), QPoint(1840, top + 3195 + 90));
    QCOMPARE(d.textsOf("txt建檔日期"), QStringList({"98 年 12 月 21 日", "0 年 0 月 0 日"}));
    QCOMPARE(at(d, "0 年 0 月 0 日"), QPoint(9265, top + 3195 + 90));
  }

  void theCreationDateOfACard_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("printed");
    QTest::newRow("seven digits") << "0981221" << "98 年 12 月 21 日";
    QTest::newRow("leading zeros dropped") << "0990105" << "99 年 1 月 5 日";
    QTest::newRow("year above 99") << "1000301" << "100 年 3 月 1 日";
    QTest::newRow("empty") << "" << "0 年 0 月 0 日";
  }
  void theCreationDateOfACard() {
    QFETCH(QString, stored);
    QFETCH(QString, printed);
    QCOMPARE(qn::common::建檔日期文字(stored), printed);
  }

  // ---- The staff list -------------------------------------------------------------------------------

  void theStaffList() {
    addStaff(*t.db, "D01", "王大明", {"A123456789", "AB-123", "3.5噸", "02-1111", "0912", "台北市"});
    addStaff(*t.db, "D02", "李四");
    t.db->execute("UPDATE [司機資料] SET [備註] = '夜班' WHERE [司機代號] = 'D01'");
    setRange("-9", "");
    rpt司機名冊資料表 r;
    const Document& d = r.run();
    QCOMPARE(d.pageCount(), 1);
    QCOMPARE(d.page(0).orientation, qn::report::Orientation::Landscape);
    QVERIFY(d.page(0).width > d.page(0).height);
    // Margins 200 left, 400 top.
    QCOMPARE(at(d, "測試公司"), QPoint(380, 400));
    QCOMPARE(at(d, "司機名冊資料表"), QPoint(6230, 940));
    QCOMPARE(at(d, "頁　　次："), QPoint(13452, 1817));
    QCOMPARE(at(d, "司  機  名  稱"), QPoint(1370, 2170));
    QCOMPARE(at(d, "身  份  證  字  號"), QPoint(2630, 2170));
    QCOMPARE(at(d, "通　　　　　訊　　　　　地　　　　　址"), QPoint(10010, 2170));
    // Each value 0.75 points inside its column, 1.5 points under the line above.
    const int row = 400 + 2085 + 15;
    QCOMPARE(at(d, "D01"), QPoint(380 + 15, row));
    QCOMPARE(at(d, "A123456789"), QPoint(2630 + 15, row));
    QCOMPARE(at(d, "AB-123"), QPoint(4340 + 15, row));
    QCOMPARE(at(d, "3.5噸"), QPoint(5510 + 15, row));
    QCOMPARE(at(d, "0912"), QPoint(8390 + 15, row));
    QCOMPARE(at(d, "台北市"), QPoint(10010 + 15, row));
    QCOMPARE(at(d, "李四"), QPoint(1370 + 15, row + 375));
    // The creation date and the remark are not printed.
    QVERIFY(!d.find("0981201"));
    QVERIFY(!d.find("夜班"));
    QCOMPARE(d.textsOf("txt筆數"), QStringList{"2"});
    QCOMPARE(at(d, "件"), QPoint(2000, 400 + 2085 + 2 * 375 + 60));
  }

  // ---- Printing from the windows ---------------------------------------------------------------------

  void theVendorWindowsPrintPanel() {
    addVendors(30);
    frm廠商管理系統 w;
    open(w);
    clickTool(w, "first");
    clickTool(w, "print");
    auto* p = static_cast<RecordPrintPanel*>(w.列印面板());
    QCOMPARE(p->lbl列印單筆->text(), QString("V001"));
    QCOMPARE(p->txt列印範圍[0]->text(), QString("V001"));
    QCOMPARE(p->txt列印範圍[1]->text(), QString("zzzzzzzzzz"));
    QVERIFY(!p->txt列印範圍[1]->isReadOnly());
    QCOMPARE(p->sopt選擇報表[0]->text(), QString("簡易報表"));
    QCOMPARE(p->sopt選擇報表[1]->text(), QString("詳細報表"));
    // The list of 30 vendors fits one page; their cards take four to a page.
    PreviewWatch preview;
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 1);
    QCOMPARE(preview.pages, 1);
    QCOMPARE(g列印起, QString("-9"));
    QTest::mouseClick(p->sopt選擇報表[1], Qt::LeftButton);
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 2);
    QCOMPARE(preview.pages, 8);
    // A range whose second box was emptied selects nothing and is not widened.
    QTest::mouseClick(p->sopt條件設定[2], Qt::LeftButton);
    retype(p->txt列印範圍[1], "");
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 2);
    QCOMPARE(t.ui->lastText(), QString("查無任何資料!"));
    QCOMPARE(g列印起, QString("V001"));
    QCOMPARE(g列印迄, QString());
  }

  // The range boxes hold ten Big5 bytes, as the code box does: the to-box
  // full of "z" refuses every key but Enter, Backspace, Delete, Insert, Home
  // and End, the arrows too, and a Chinese character counts two.
  void theRangeBoxesHoldTenBytes_data() {
    QTest::addColumn<bool>("staff");
    QTest::newRow("vendor window") << false;
    QTest::newRow("staff window") << true;
  }
  void theRangeBoxesHoldTenBytes() {
    QFETCH(bool, staff);
    addVendor(*t.db, "V001", "甲");
    addStaff(*t.db, "D01", "乙");
    std::unique_ptr<qn::common::RecordWindow> w;
    if (staff) w = std::make_unique<frm司機管理系統>();
    else w = std::make_unique<frm廠商管理系統>();
    open(*w);
    clickTool(*w, "print");
    auto* p = static_cast<RecordPrintPanel*>(w->列印面板());
    QTest::mouseClick(p->sopt條件設定[2], Qt::LeftButton);
    QLineEdit* to = p->txt列印範圍[1];
    to->setFocus();
    QTest::keyClick(to, Qt::Key_End);
    QTest::keyClick(to, Qt::Key_Left);
    QCOMPARE(to->cursorPosition(), 10);
    QTest::keyClick(to, 'a');
    QCOMPARE(to->text(), QString("zzzzzzzzzz"));
    retype(p->txt列印範圍[0], "一二三四五六");
    QCOMPARE(p->txt列印範圍[0]->text(), QString("一二三四五"));
  }

  void printingOneVendorWhenNoneIsShownFindsNothing() {
    frm廠商管理系統 w;
    open(w);
    clickTool(w, "print");
    auto* p = static_cast<RecordPrintPanel*>(w.列印面板());
    QTest::mouseClick(p->sopt條件設定[0], Qt::LeftButton);
    PreviewWatch preview;
    t.ui->clear();
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 0);
    QCOMPARE(t.ui->texts(), QStringList{"查無任何資料!"});
  }

  void theStaffWindowPrintsItsList() {
    for (int i = 1; i <= 30; ++i) addStaff(*t.db, QString("D%1").arg(i, 2, 10, QChar('0')), "員工");
    t.db->execute("UPDATE [公司基本資料] SET [公司名稱] = ''");
    frm司機管理系統 w;
    open(w);
    clickTool(w, "print");
    auto* p = static_cast<RecordPrintPanel*>(w.列印面板());
    QCOMPARE(p->lbl列印單筆->text(), QString("D30"));
    QCOMPARE(p->txt列印範圍[1]->text(), QString("zzzzzzzzzz"));
    QVERIFY(!p->sopt選擇報表.first()->isVisible());  // one report: no choice
    // Thirty lines need a second landscape page; an empty company name still prints.
    PreviewWatch preview;
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 1);
    QCOMPARE(preview.pages, 2);
    QCOMPARE(g公司名稱, QString());
    QTest::mouseClick(p->sopt條件設定[0], Qt::LeftButton);
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 2);
    QCOMPARE(preview.pages, 1);
    QCOMPARE(g列印迄, QString("D30"));
  }
};

QTEST_MAIN(TestVendorReports)
#include "test_reports.moc"
