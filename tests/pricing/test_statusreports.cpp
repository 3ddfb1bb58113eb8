// The order-status lists and the order list over the fixture's orders: which
// orders each list selects (states, date and customer ranges with their
// widened ends, the contains filters), the windows driven from the keyboard,
// and the printed pages.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "core/globals.h"
#include "core/launch.h"
#include "core/mainwindow.h"
#include "core/registry.h"
#include "customers/customerlookup.h"
#include "platform/grid/listgrid.h"
#include "platform/report/report.h"
#include "pricing/orderlist.h"
#include "pricing/reports.h"
#include "pricing/statusreports.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/common/previewwatch.h"
#include "tests/pricing/reportfixture.h"

using namespace qn;
using pricing::frm未完工明細表;
using pricing::frm訂單一覽表;
using test::ModalCatcher;
using test::press;
using test::PreviewWatch;
using test::typeOver;

namespace {
// What a preview showed: the texts of one control, page by page, and the page count.
struct Shown {
  QStringList values;
  int pages = 0;
};
// The returned watch writes into shown by reference, so the Shown must be declared first and
// outlive the watch; the control name is copied. If no preview opens, values stays empty and pages
// stays 0. The default control carries the order numbers, which lets a test compare a preview
// directly with the orders it expects.
PreviewWatch watch(Shown& shown, const QString& control = "txt訂單單號") {
  return PreviewWatch([&shown, control](report::PreviewWindow& p) {
    shown.values = p.document().textsOf(control);
    shown.pages = p.pageCount();
  });
}
}  // namespace

// The database is created once for the whole run, while begin() runs before each test and each
// data row. Tests depend on that: one deletes every customer, another adds forty orders, many
// leave report globals set, and the tests after them still expect the fixture's own orders and
// unset filters.
class TestStatusReports : public QObject {
  Q_OBJECT
  test::ReportFixture f;

  // QVERIFY leaves only this helper, so when a window does not become active the failure is
  // recorded but the calling test carries on.
  void open(QWidget& w) { QVERIFY(test::showActive(w)); }

 private slots:
  void initTestCase() { f.create(); }
  void cleanupTestCase() { f.db.reset(); }
  void init() { f.begin(); }
  void cleanup() { f.ui.reset(); }

  // ---- The four lists: what they select ------------------------------------------------------

  void eachListSelectsItsOrders_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("firstCustomer");
    QTest::addColumn<QString>("lastCustomer");
    QTest::addColumn<QStringList>("orders");
    // Ten z's sort after every customer code of the fixture, which makes this an open upper end.
    // It is also the value the status window stores when its last customer box is emptied.
    const QString all = QString(10, 'z');
    // December, every customer: by customer, then number.
    QTest::newRow("unfinished: NULL and empty finishing dates")
        << "未完工明細表" << "0981201" << "0981231" << "" << all << QStringList{"098120001", "098120002"};
    // The expected order is part of the check: 098120009 comes before 098120003 because its
    // customer code sorts lower, although its number is higher.
    QTest::newRow("finished") << "完工明細表" << "0981201" << "0981231" << "" << all
                              << QStringList{"098120009", "098120003", "098120004", "098120011", "098120005",
                                             "098120006", "098120010", "098120012"};
    // Not priced: amount 0 (4), no pricing line (5), quantity 0 though priced (6),
    // price empty and amount not a number (11).
    QTest::newRow("finished, not priced") << "已完工未批價明細" << "0981201" << "0981231" << "" << all
                                          << QStringList{"098120004", "098120011", "098120005", "098120006"};
    // Not delivered: Y without a date (4), N (5), none (6).
    QTest::newRow("finished, not delivered") << "已完工未送貨明細" << "0981201" << "0981231" << "" << all
                                             << QStringList{"098120004", "098120005", "098120006"};
    // Dates are seven-digit texts of year, month and day, so 9999999 lies beyond every real one.
    // 099010008, from January of the next year, joins the two December orders.
    QTest::newRow("an open end date takes every later order")
        << "未完工明細表" << "0981201" << "9999999" << "" << all
        << QStringList{"098120001", "098120002", "099010008"};
    // As text, A01 sorts before A010 because it is the beginning of it, and BA01 sorts after both.
    // The range therefore holds exactly these two orders out of the eight finished ones.
    QTest::newRow("a customer range compares codes as text")
        << "完工明細表" << "0981201" << "0981231" << "A01" << "A010" << QStringList{"098120009", "098120003"};
    // These are the eight finished orders of December less the two whose customers sort before
    // BA01.
    QTest::newRow("an open customer end takes every later code")
        << "完工明細表" << "0981201" << "0981231" << "BA01" << all
        << QStringList{"098120004", "098120011", "098120005", "098120006", "098120010", "098120012"};
    // With C02 at both ends, the row would be empty if either customer bound were exclusive.
    QTest::newRow("bounds are included") << "完工明細表" << "0981215" << "0981231" << "C02" << "C02"
                                         << QStringList{"098120005", "098120006"};
    QTest::newRow("nothing in November's last day") << "未完工明細表" << "0981130" << "0981130" << "" << all
                                                    << QStringList{};
  }
  void eachListSelectsItsOrders() {
    QFETCH(QString, list);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, firstCustomer);
    QFETCH(QString, lastCustomer);
    QFETCH(QStringList, orders);
    // 訂單狀況語法 is handed only the name of the list. It takes the date and customer range from these
    // four globals, so they must be set before the call.
    g列印日期起 = from;
    g列印日期迄 = to;
    g列印起 = firstCustomer;
    g列印迄 = lastCustomer;
    const common::範圍語法 q = pricing::訂單狀況語法(list);
    QCOMPARE(f.numbers(q.sql, q.params), orders);
  }

  void anUnknownListNameIsAPrintingError() {
    // The name belongs to none of the four lists. The window can still be opened under it, and the
    // error message quotes the name when printing is tried.
    g報表名稱 = "月報表";
    frm未完工明細表 w;
    open(w);
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(f.ui->lastText(), QString("沒有「月報表」這個報表!"));
    QCOMPARE(f.ui->lastTitle(), QString("印表錯誤"));
  }

  // ---- The status window -------------------------------------------------------------------

  void theStatusWindowOpensOnThisMonthAndEveryCustomer() {
    // The title is already right before the window is shown, so the constructor reads g報表名稱 and
    // the name must be set before the window is built.
    g報表名稱 = "已完工未送貨明細";
    frm未完工明細表 w;
    QCOMPARE(w.windowTitle(), QString("已完工未送貨明細"));
    open(w);
    // The fixture's day is 21 December 98, the date the printed pages carry, so the month runs
    // from 0981201 to 0981231.
    QCOMPARE(w.txt訂單日期_起->text(), QString("0981201"));
    QCOMPARE(w.txt訂單日期_末->text(), QString("0981231"));
    // The customer boxes start on the lowest and the highest code on file, each with its short
    // name beside it.
    QCOMPARE(w.txt客戶代號[0]->text(), QString("0000"));
    QCOMPARE(w.lbl客戶簡稱[0]->text(), QString("標準"));
    QCOMPARE(w.txt客戶代號[1]->text(), QString("C02"));
    QCOMPARE(w.lbl客戶簡稱[1]->text(), QString("丁印刷"));
    QCOMPARE(w.focusWidget(), w.txt訂單日期_起);
  }

  void withoutCustomersTheWindowSaysSoAndStaysEmpty() {
    // With no customer on file the window shows its message and fills in neither range; even the
    // dates, which need no customer, stay blank.
    f.db->execute("DELETE FROM [客戶資料]");
    g報表名稱 = "完工明細表";
    frm未完工明細表 w;
    open(w);
    QCOMPARE(f.ui->lastText(), QString("請先新增「客戶資料」!"));
    QCOMPARE(w.txt訂單日期_起->text(), QString());
    QCOMPARE(w.txt客戶代號[0]->text(), QString());
  }

  void theClerkPrintsAListFromTheKeyboard() {
    g報表名稱 = "完工明細表";
    frm未完工明細表 w;
    open(w);
    // A six-digit date gets its zero; a short name becomes its code; the last box is emptied.
    QTest::keyClicks(w.txt訂單日期_起, "981215");
    // Return completes the date and moves on to the next box.
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt訂單日期_起->text(), QString("0981215"));
    QCOMPARE(w.focusWidget(), w.txt訂單日期_末);
    // A single Delete has to clear the whole proposed date. The empty end date is accepted and
    // becomes 9999999 when the list is printed.
    press(w, Qt::Key_Delete);
    press(w, Qt::Key_Return);
    test::typeKeys(w.txt客戶代號[0], "丙印刷");
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt客戶代號[0]->text(), QString("BA01"));
    QCOMPARE(w.lbl客戶簡稱[0]->text(), QString("丙印刷"));
    QCOMPARE(w.focusWidget(), w.txt客戶代號[1]);
    press(w, Qt::Key_Delete);
    // Tab also leaves the emptied box. It needs no valid customer there, and printing turns the
    // blank into ten z's.
    press(w, Qt::Key_Tab);
    QCOMPARE(w.focusWidget(), w.ssc列印);
    press(w, Qt::Key_Tab);
    QCOMPARE(w.focusWidget(), w.ssc預覽列印);
    Shown shown;
    // The watch has to exist before the key press that opens the preview.
    PreviewWatch preview = watch(shown);
    press(w, Qt::Key_Space);
    QCOMPARE(preview.opened, 1);
    // Printing hands the range to the query through these globals, with the blank ends already
    // widened.
    QCOMPARE(g列印日期起, QString("0981215"));
    QCOMPARE(g列印日期迄, QString("9999999"));
    QCOMPARE(g列印起, QString("BA01"));
    QCOMPARE(g列印迄, QString(10, 'z'));
    // Finished orders of 15 December on, of BA01 and later.
    QCOMPARE(shown.values, QStringList({"098120004", "098120005", "098120006"}));
    QCOMPARE(g公司名稱, QString("Kestrova有限公司"));
  }

  void aTextThatNamesNoCustomerOpensTheRange() {
    g報表名稱 = "未完工明細表";
    frm未完工明細表 w;
    open(w);
    // Without Enter the text has not been checked when the button is clicked, so printing has to
    // check it. An unknown customer is cleared from the box, and the empty start sorts before
    // every code.
    typeOver(w.txt客戶代號[0], "NOBODY");  // not confirmed with Enter
    // The later end date lets 099010008 in beside the two unfinished orders of December.
    typeOver(w.txt訂單日期_末, "0990131");
    Shown shown;
    PreviewWatch preview = watch(shown);
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(w.txt客戶代號[0]->text(), QString());
    QCOMPARE(g列印起, QString());
    QCOMPARE(shown.values, QStringList({"098120001", "098120002", "099010008"}));
  }

  void aWrongDateOrAnEmptyListPrintsNothing() {
    g報表名稱 = "已完工未批價明細";
    frm未完工明細表 w;
    open(w);
    // One watch spans both attempts, so the count of 0 at the end covers the wrong date as well as
    // the empty result.
    PreviewWatch preview;
    // December has no day 32. The check names the field and puts the focus back on the box that is
    // wrong.
    typeOver(w.txt訂單日期_末, "0981232");
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(f.ui->lastText(), QString("「訂單日期」日期輸入錯誤!"));
    QCOMPARE(w.focusWidget(), w.txt訂單日期_末);
    // 0981201 to 0981201 is a valid range of one day, but no finished order without a price falls
    // on it, so the message is a different one.
    typeOver(w.txt訂單日期_末, "0981201");
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(f.ui->lastText(), QString("查無任何資料!"));
    QCOMPARE(preview.opened, 0);
  }

  void theWindowPrintsTheListNamedWhenItPrints() {
    g訂單作業權限 = g生產管理權限 = QString(20, '1');
    pricing::registerReportWindows();
    auto* status = dynamic_cast<frm未完工明細表*>(core::openWindow("frm未完工明細表", "未完工明細表"));
    QVERIFY(status);
    QVERIFY(test::showActive(*status));
    // Opening the window again under another list name returns the same window with a new title.
    // The preview below must then show the finished orders, not the two unfinished ones it was
    // first opened for.
    QCOMPARE(core::openWindow("frm未完工明細表", "完工明細表"), status);
    QCOMPARE(status->windowTitle(), QString("完工明細表"));
    Shown shown;
    PreviewWatch preview = watch(shown);
    QTest::mouseClick(status->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(shown.values.size(), 8);  // the finished orders
    status->close();
    core::unregisterAll();
  }

  void theMainWindowLaunchesEveryReportWindow() {
    // A failed check leaves a test at once, so the test before this one may not have reached its
    // own unregisterAll. Clearing first keeps its entries out of this test.
    core::unregisterAll();
    pricing::registerReportWindows();
    g訂單作業權限 = g生產管理權限 = QString(20, '1');
    frm主畫面 main;
    QVERIFY(test::showActive(main));
    const QStringList windows = {"frm未完工明細表", "frm訂單一覽表", "frm產能產量總表", "frm比重統計表"};
    int launchers = 0;
    for (const core::LaunchEntry& e : core::launchTable()) {
      if (!windows.contains(e.window)) continue;
      ++launchers;
      auto* img = main.findChild<圖示*>(e.control);
      QVERIFY2(img && img->isEnabled(), qPrintable(e.control));
    }
    // Nine launchers share the four windows, since one window serves several lists. Adding or
    // removing a launcher for any of them changes this number.
    QCOMPARE(launchers, 9);
    // The 生產管理 panel's 完工明細表 opens the status window for that list.
    auto* img = main.findChild<圖示*>("img完工明細表1");
    // The icon sits on a function panel, which is brought up before the icon is clicked.
    main.顯示功能面板(img->parentWidget());
    QTest::mouseClick(img, Qt::LeftButton, {}, QPoint(10, 10));
    QWidget* opened = core::openedWindow("frm未完工明細表");
    QVERIFY(opened);
    QCOMPARE(opened->windowTitle(), QString("完工明細表"));
    // The launcher passes the list through the same global that the window reads when it prints.
    QCOMPARE(g報表名稱, QString("完工明細表"));
    opened->close();
    core::unregisterAll();
  }

  // ---- The status layouts --------------------------------------------------------------------

  void theFinishedListPrintsItsHeadingColumnsAndCount() {
    // No window is involved here, so the test sets by hand the globals that printing would
    // otherwise fill. A010 at both ends leaves the single order 098120003.
    g列印日期起 = "0981201";
    g列印日期迄 = "9999999";
    g列印起 = "A010";
    g列印迄 = "A010";
    g公司名稱 = "Kestrova有限公司";
    const auto layout = pricing::建立訂單狀況報表("完工明細表");
    const report::Document& doc = layout->run();
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.textsOf("txt公司名稱"), QStringList{"Kestrova有限公司"});
    QVERIFY(doc.find("完工明細表"));
    QCOMPARE(doc.textsOf("txt頁次"), QStringList{"1"});
    QCOMPARE(doc.textsOf("txt印表日期"), QStringList{"98/12/21"});
    QCOMPARE(doc.textsOf("txt日期1"), QStringList{"98/12/01"});
    // The open end date is printed like any other: 9999999 becomes 999/99/99, while 0981201 loses
    // its leading zero and becomes 98/12/01.
    QCOMPARE(doc.textsOf("txt日期2"), QStringList{"999/99/99"});
    // One order: its values in their columns (each 0.75 points inside it and
    // 1.5 points under the line above), the finishing date as month and day.
    const report::Page& p = doc.page(0);
    // Positions count 20 units to a point. The top margin of 400, the row's offset of 2175 and the
    // inset of 15 give 2590; across the page, the number column lies at 400 + 945 + 15 = 1360.
    const int top = 400 + 2175 + 15;
    QCOMPARE(doc.textAt(0, 400 + 945 + 15, top)->text, QString("098120003"));
    QCOMPARE(doc.textAt(0, 400 + 2070 + 15, top)->text, QString("98/12/10"));
    QCOMPARE(doc.textAt(0, 400 + 3015 + 15, top)->text, QString("乙印刷"));
    QCOMPARE(doc.textAt(0, 400 + 4050 + 15, top)->text, QString("型錄"));
    QCOMPARE(doc.textAt(0, 400 + 9675 + 15, top)->text, QString("雙面"));
    QCOMPARE(doc.textAt(0, 400 + 10260 + 15, top)->text, QString("01/05"));
    QCOMPARE(doc.textAt(0, 400 + 90 + 15, top)->text, QString("B"));
    QVERIFY(doc.find("完工"));
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{"1"});
    QCOMPARE(p.leftMargin, 400);
    QCOMPARE(p.topMargin, 400);
    QCOMPARE(p.bottomMargin, 1000);
  }

  void theHeadingRepeatsOnEveryPageAndTheCountIsOfAllPages() {
    // The numbers run from 098129900 to 098129939. None of these orders has a finishing date, so
    // they join the fixture's two unfinished ones, making 42 rows, too many for one page.
    for (int i = 0; i < 40; ++i)
      f.order({QString("0981299%1").arg(i, 2, 10, QChar('0')), "0981203", "C02", "月曆", "", "", "菊全", "亮油",
               "單面", "A", {}, {}, {}, {}});
    g列印日期起 = "0981201";
    g列印日期迄 = "0981231";
    g列印起 = "";
    g列印迄 = QString(10, 'z');
    const auto layout = pricing::建立訂單狀況報表("未完工明細表");
    const report::Document& doc = layout->run();
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(doc.textsOf("txt頁次"), QStringList({"1", "2"}));
    QCOMPARE(doc.count("未完工明細表"), 2);
    QCOMPARE(doc.textsOf("txt訂單單號").size(), 42);
    // The count is printed once, although the heading appears on both pages.
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{"42"});
    // The unfinished list has no 完工 column and wider product names.
    QVERIFY(!doc.find("完工"));
    // The first row is 098120001. Its product name starts at 4230 here, where the finished list
    // has it at 4050.
    QCOMPARE(doc.textAt(0, 400 + 4230 + 15, 400 + 2175 + 15)->text, QString("月曆"));
  }

  // ---- The order list ----------------------------------------------------------------------

  void theOrderListFiltersByContaining_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("orders");
    // Finished and unfinished orders both appear. 098120002 is left out although it lies in the
    // range: it has no product name, and the last test brings it in by giving it one.
    QTest::newRow("no filter: every order of the range with its texts, by number")
        << "" << "" << "" << "" << "0981231"
        << QStringList{"098120001", "098120003", "098120004", "098120005", "098120006",
                       "098120009", "098120010", "098120011", "098120012"};
    // A01 is found in A01, A010 and BA01 alike. The rows come by number, not by customer as in the
    // status lists.
    QTest::newRow("a customer code inside others") << "A01" << "" << "" << "" << "0981231"
                                                   << QStringList{"098120001", "098120003", "098120004",
                                                                  "098120009", "098120011"};
    QTest::newRow("part of a size") << "" << "全" << "" << "" << "0981231"
                                    << QStringList{"098120001", "098120003", "098120004", "098120005",
                                                   "098120006", "098120011", "098120012"};
    QTest::newRow("part of a kind and a product") << "" << "" << "油" << "月曆" << "0981231"
                                                  << QStringList{"098120001", "098120004"};
    // If % worked as a wildcard, this row would return all nine orders of the first row.
    QTest::newRow("a % is taken as it is") << "" << "" << "" << "%" << "0981231" << QStringList{};
    QTest::newRow("open end") << "BA01" << "" << "" << "" << "9999999"
                              << QStringList{"098120004", "098120011", "099010008"};
  }
  void theOrderListFiltersByContaining() {
    QFETCH(QString, customer);
    QFETCH(QString, size);
    QFETCH(QString, kind);
    QFETCH(QString, product);
    QFETCH(QString, to);
    QFETCH(QStringList, orders);
    g列印日期起 = "0981201";
    g列印日期迄 = to;
    // This list takes one piece of customer text in g列印起 rather than a range with two ends.
    g列印起 = customer;
    g列印上光尺寸 = size;
    g列印上光種類 = kind;
    g列印品名 = product;
    const common::範圍語法 q = pricing::訂單一覽表語法();
    QCOMPARE(f.numbers(q.sql, q.params), orders);
  }

  void theOrderListWindowOpensEmptyWithItsPickLists() {
    frm訂單一覽表 w;
    QCOMPARE(w.windowTitle(), QString("訂單一覽表"));
    open(w);
    QCOMPARE(w.txt客戶代號->text(), QString());
    QCOMPARE(w.lbl客戶簡稱->text(), QString());
    QCOMPARE(w.focusWidget(), w.txt客戶代號);
    QCOMPARE(w.cbo上光尺寸->count(), 3);
    QCOMPARE(w.cbo上光尺寸->itemText(1), QString("菊全"));
    QCOMPARE(w.cbo上光種類->count(), 4);
    // Nothing is chosen at first, and an empty text means no filter on the kind.
    QCOMPARE(w.cbo上光種類->currentText(), QString());
    QCOMPARE(w.txt訂單日期_起->text(), QString("0981201"));
    QCOMPARE(w.txt訂單日期_末->text(), QString("0981231"));
  }

  void theOrderListIsPrintedWithItsFilters() {
    frm訂單一覽表 w;
    open(w);
    {
      // The look-up button: a pick moves on to the size box; a cancel changes nothing.
      ModalCatcher<customers::frm客戶輔助視窗> lookup([](customers::frm客戶輔助視窗& l) { l.reject(); });
      typeOver(w.txt客戶代號, "A0");
      QTest::mouseClick(w.scmd客戶代號, Qt::LeftButton);
      QCOMPARE(lookup.shown, 1);
      QCOMPARE(w.txt客戶代號->text(), QString("A0"));
    }
    ModalCatcher<customers::frm客戶輔助視窗> lookup([](customers::frm客戶輔助視窗& l) {
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);  // A0 lists A01 first
    });
    QTest::mouseClick(w.scmd客戶代號, Qt::LeftButton);
    QCOMPARE(w.txt客戶代號->text(), QString("A01"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    QCOMPARE(w.focusWidget(), w.cbo上光尺寸);
    // The box accepts typed text that is only part of an entry, because the filter looks for sizes
    // containing it.
    test::typeKeys(w.cbo上光尺寸, "全");
    QTest::keyClick(w.cbo上光尺寸, Qt::Key_Return);
    QCOMPARE(w.focusWidget(), w.cbo上光種類);
    Shown shown;
    PreviewWatch preview = watch(shown);
    QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton);
    QCOMPARE(w.列印動作(), QString("預覽列印"));
    QCOMPARE(g列印起, QString("A01"));
    QCOMPARE(g列印上光尺寸, QString("全"));
    // The two filters combine: A01 alone gives 1, 3, 4, 9 and 11 of December, and 098120009 drops
    // out because its size does not contain 全.
    QCOMPARE(shown.values, QStringList({"098120001", "098120003", "098120004", "098120011"}));
  }

  void theOrderListBlanksZerosAndJoinsThePickUpDay() {
    // Only the dates are set. The customer, size, kind and product filters must be empty from the
    // start of the test for all nine orders to appear.
    g列印日期起 = "0981201";
    g列印日期迄 = "0981231";
    g公司名稱 = "Kestrova有限公司";
    const auto layout = pricing::建立訂單一覽表();
    const report::Document& doc = layout->run();
    QCOMPARE(doc.textsOf("txt訂單單號").size(), 9);
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{"9"});
    QCOMPARE(doc.textsOf("fld印表日期"), QStringList{"98/12/21"});
    const int left = 400;
    // Rows are 420 units apart: row 0 lies at 2590 and row 1 at 3010.
    auto row = [&](int i) { return 400 + 2175 + 15 + i * 420; };
    auto at = [&](int i, int x) {
      const report::TextItem* t = doc.textAt(0, left + x + 15, row(i));
      // A place with no text item reads as an empty string, so a blanked value passes whether its
      // item is absent or empty.
      return t ? t->text : QString();
    };
    // 098120001: no pricing line, nothing finished; picked up 12/05.
    QCOMPARE(at(0, 90), QString("098120001"));
    QCOMPARE(at(0, 7020), QString("12/05"));
    QCOMPARE(at(0, 7785), QString());
    QCOMPARE(at(0, 8550), QString());
    QCOMPARE(at(0, 9315), QString());
    QCOMPARE(at(0, 10035), QString());
    // 098120003: as stored; no pick-up day.
    QCOMPARE(at(1, 7020), QString());
    QCOMPARE(at(1, 7785), QString("1500"));
    QCOMPARE(at(1, 8550), QString("1500"));
    QCOMPARE(at(1, 9315), QString("2.5"));
    QCOMPARE(at(1, 10035), QString("3750"));
    // 098120004: an amount of 0 blanked; 098120006: a finished quantity of 0 blanked.
    QCOMPARE(at(2, 7020), QString("11/30"));
    QCOMPARE(at(2, 10035), QString());
    QCOMPARE(at(2, 9315), QString("1.2"));
    // Row 4 is 098120006 because 098120002 is not listed. Checking the number first makes sure the
    // values below are read from the intended order.
    QCOMPARE(at(4, 90), QString("098120006"));
    QCOMPARE(at(4, 7785), QString());
    // Blanking goes field by field: the finished quantity of 0 disappears while the amount on the
    // same row is still printed.
    QCOMPARE(at(4, 10035), QString("3000"));
    // 098120011: a price left empty and an amount that is no number print nothing.
    QCOMPARE(at(7, 90), QString("098120011"));
    QCOMPARE(at(7, 9315), QString());
    QCOMPARE(at(7, 10035), QString());
    QCOMPARE(doc.page(0).rightMargin, 200);
  }

  void aPickUpMonthWithoutADayPrintsTheMonthAndASlash() {
    // The product name brings this order into the list, and the one-day range keeps every other
    // order out, so exactly one pick-up text is expected.
    f.db->execute("UPDATE [訂單作業] SET [品名] = '月曆' WHERE [訂單單號] = '098120002'");
    g列印日期起 = "0981205";
    g列印日期迄 = "0981205";
    const auto layout = pricing::建立訂單一覽表();
    QCOMPARE(layout->run().textsOf("txt載紙日"), QStringList{"12/"});
  }
};

// The macro supplies main with a QApplication, which the windows need. The moc file is included
// after it because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestStatusReports)
#include "test_statusreports.moc"
