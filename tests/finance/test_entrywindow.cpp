// The other income and expense window: entries typed from the keyboard,
// the day's numbering, the amount box and the number-reading rule, the
// date check, the content pick list, renumbering, the query, the two lists
// and the launcher.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/querypanel.h"
#include "core/launch.h"
#include "core/mainwindow.h"
#include "core/registry.h"
#include "finance/entrywindow.h"
#include "finance/finance.h"
#include "finance/financereports.h"
#include "platform/grid/listgrid.h"
#include "platform/report/preview.h"
#include "tests/common/previewwatch.h"
#include "tests/finance/financefixture.h"

using qn::common::模式;
using qn::finance::frm其他收支作業;
using qn::test::press;
using qn::test::typeKeys;
using qn::test::typeOver;

namespace {
// The clerk fills an entry after F1 and saves it with F8.
void enterEntry(frm其他收支作業& w, const QString& date, const QString& content, const QString& amount,
                const QString& remark) {
  typeOver(w.txt日期, date);
  QTest::keyClick(w.txt日期, Qt::Key_Return);
  QVERIFY(w.cbo內容->hasFocus());
  typeKeys(w.cbo內容->lineEdit(), content);
  QTest::keyClick(w.cbo內容, Qt::Key_Return);
  QVERIFY(w.txt收支金額->hasFocus());
  typeKeys(w.txt收支金額, amount);
  QTest::keyClick(w.txt收支金額, Qt::Key_Return);
  typeKeys(w.txt備註, remark);
  press(w, Qt::Key_F8);
}
QStringList storedEntry(const qn::test::FinanceData& t, const QString& number) {
  const qn::db::RecordArray r = t.db->query(
      "SELECT [單號], [日期], [內容], [收支金額], [備註] FROM [其他收支資料] WHERE [單號] = ?", {number});
  return r.isEmpty() ? QStringList() : r.row(0);
}
}  // namespace

class TestEntryWindow : public QObject {
  Q_OBJECT
  qn::test::FinanceData t;

 private slots:
  void init() {
    t.begin();
    qn::core::unregisterAll();
    qn::finance::registerWindows();
    t.content("E-001", "廢料收入");
    t.content("E-002", "房租");
    t.content("E-003", "水電費");
  }
  void cleanup() {
    t.end();
    qn::core::unregisterAll();
  }

  // Opened, the window shows the newest entry in 修改 with the pick list
  // filled; a clerk adds two entries from the keyboard.
  void entriesFromTheKeyboard() {
    t.entry("0981218001", "0981218", "房租", -15000, "十二月");
    t.entry("0981120001", "0981120", "水電費", -3200.5);
    frm其他收支作業 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.目前代號(), QString("0981218001"));
    QCOMPARE(w.txt收支金額->text(), QString("-15000"));
    QCOMPARE(w.cbo內容->currentText(), QString("房租"));
    QCOMPARE(w.cbo內容->count(), 3);
    QCOMPARE(w.cbo內容查詢->count(), 3);
    QVERIFY(w.cbo內容->hasFocus());
    QVERIFY(w.txt單號->isReadOnly());

    press(w, Qt::Key_F1);
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt單號->text(), QString("0981221001"));
    QCOMPARE(w.txt日期->text(), QString("0981221"));
    QVERIFY(w.txt單號->hasFocus());
    QCOMPARE(w.cbo內容->currentText(), QString());
    enterEntry(w, "981219", "廢料收入", "1234.5", "鐵屑");
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(storedEntry(t, "0981221001"), (QStringList{"0981221001", "0981219", "廢料收入", "1234.5", "鐵屑"}));
    // Add mode starts again with the next number; a content not in the list is stored as typed.
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt單號->text(), QString("0981221002"));
    enterEntry(w, "0981221", "雜項支出", "-350", "");
    QCOMPARE(storedEntry(t, "0981221002"), (QStringList{"0981221002", "0981221", "雜項支出", "-350", ""}));
    QCOMPARE(w.txt單號->text(), QString("0981221003"));
  }

  // Today's next number: the highest serial of the exact form YYYMMDD + 3
  // digits plus one; other days, other forms and typed numbers take no part.
  void numbering_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("first of the day") << QStringList{"0981220005"} << "0981221001";
    QTest::newRow("009 then 010") << QStringList{"0981221009", "0981221002"} << "0981221010";
    QTest::newRow("a tail of letters") << QStringList{"0981221001", "0981221ABC"} << "0981221002";
    QTest::newRow("typed by hand") << QStringList{"X12", "0981221", "09812211000", "0981221004"} << "0981221005";
    QTest::newRow("used up") << QStringList{"0981221999"} << "";
  }
  void numbering() {
    QFETCH(QStringList, stored);
    QFETCH(QString, proposed);
    for (const QString& n : stored) t.entry(n, "0981221", "房租", 1);
    frm其他收支作業 w;
    QVERIFY(qn::test::showActive(w));
    t.ui->clear();
    press(w, Qt::Key_F1);
    QCOMPARE(w.txt單號->text(), proposed);
    if (proposed.isEmpty()) {
      QCOMPARE(t.ui->texts(), QStringList{"本日單號已編到999號, 無法再自動編號!"});
      QCOMPARE(t.ui->lastTitle(), QString("取得單號流水號錯誤"));
      // Nothing can be saved without a number.
      press(w, Qt::Key_F8);
      QCOMPARE(t.ui->lastText(), QString("「單號」欄位不可為空白!"));
      QCOMPARE(t.count("其他收支資料"), stored.size());
    } else {
      QVERIFY(t.ui->messages().isEmpty());
    }
  }

  // A proposal another workstation took meanwhile is issued anew by the save.
  void aTakenProposalIsIssuedAnew() {
    frm其他收支作業 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    QCOMPARE(w.txt單號->text(), QString("0981221001"));
    t.entry("0981221001", "0981221", "房租", 100);
    t.ui->clear();
    enterEntry(w, "0981221", "水電費", "-80", "");
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(t.cell("其他收支資料", "單號", "0981221001", "內容"), QString("房租"));
    QCOMPARE(t.cell("其他收支資料", "單號", "0981221002", "內容"), QString("水電費"));
    QCOMPARE(w.txt單號->text(), QString("0981221003"));
  }

  // The amount box takes digits, one "-" (first) and one "." only; typed keys
  // outside that are dropped, a pasted piece holding any is refused whole.
  void amountBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pasted");  // a piece is taken whole or refused whole
    QTest::newRow("separator") << "1,200" << "1200" << "";
    QTest::newRow("letters") << "12abc" << "12" << "";
    QTest::newRow("minus first") << "-350" << "-350" << "-350";
    QTest::newRow("second minus") << "-3-5" << "-35" << "";
    QTest::newRow("minus later") << "35-" << "35" << "";
    QTest::newRow("two points") << "1.2.5" << "1.25" << "";
    QTest::newRow("blank inside") << "- 350" << "-350" << "";
    QTest::newRow("decimals") << "-35.50" << "-35.50" << "-35.50";
  }
  void amountBox() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, pasted);
    frm其他收支作業 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    typeOver(w.txt收支金額, typed);
    QCOMPARE(w.txt收支金額->text(), shown);
    // A paste is held to the same rule, and never changed on the way in.
    w.txt收支金額->clear();
    w.txt收支金額->setFocus();
    QApplication::clipboard()->setText(typed);
    w.txt收支金額->paste();
    QCOMPARE(w.txt收支金額->text(), pasted);
    w.txt收支金額->setText(shown);
    // Nothing goes in front of the sign.
    if (shown.startsWith('-')) {
      w.txt收支金額->setCursorPosition(0);
      QTest::keyClick(w.txt收支金額, '7');
      QCOMPARE(w.txt收支金額->text(), shown);
    }
  }

  // The reading rule of the save: the number the text begins with.
  void amountReading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::newRow("separator") << "1,200" << "1";
    QTest::newRow("letters") << "12abc" << "12";
    QTest::newRow("no number") << "abc" << "0";
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("blank after the sign") << "- 350" << "-350";
    QTest::newRow("decimals") << "-35.50" << "-35.5";
  }
  void amountReading() {
    QFETCH(QString, text);
    QFETCH(QString, stored);
    frm其他收支作業 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    w.txt收支金額->setText(text);  // as a stored value or another program might leave it
    press(w, Qt::Key_F8);
    QCOMPARE(t.cell("其他收支資料", "單號", "0981221001", "收支金額"), stored);
  }

  // The date: empty is stored empty; an impossible one is refused.
  void dates_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("six digits") << "981231" << true;
    QTest::newRow("month 13") << "0981301" << false;
    QTest::newRow("day 40") << "0981240" << false;
    QTest::newRow("five digits") << "98123" << false;
  }
  void dates() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    frm其他收支作業 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    t.ui->clear();
    w.txt日期->clear();
    typeOver(w.txt日期, typed);
    w.txt收支金額->setFocus();
    press(w, Qt::Key_F8);
    if (accepted) {
      QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
      QCOMPARE(t.cell("其他收支資料", "單號", "0981221001", "日期"),
               typed.size() == 6 ? "0" + typed : typed);
    } else {
      QCOMPARE(t.ui->texts(), QStringList{"「日期」輸入錯誤!"});
      QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Warning);
      QVERIFY(w.txt日期->hasFocus());
      QCOMPARE(t.count("其他收支資料"), 0);
    }
  }

  // The number of a shown entry changed after the question: to a free
  // number it moves (the window then shows the lowest number); to a taken
  // one it is refused and both rows stay.
  void renumbering() {
    t.entry("0981201001", "0981201", "房租", 10);
    t.entry("0981205001", "0981205", "水電費", 20);
    frm其他收支作業 w;
    QVERIFY(qn::test::showActive(w));
    QTest::mouseClick(w.txt單號, Qt::LeftButton);
    QCOMPARE(t.ui->lastText(), QString("確定修改單號?"));
    typeOver(w.txt單號, "0981201001");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "單號重複!"}));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(t.cell("其他收支資料", "單號", "0981201001", "內容"), QString("房租"));
    QCOMPARE(t.cell("其他收支資料", "單號", "0981205001", "內容"), QString("水電費"));
    typeOver(w.txt單號, "0981210001");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(t.cell("其他收支資料", "單號", "0981210001", "內容"), QString("水電費"));
    QCOMPARE(t.count("其他收支資料"), 2);
    QCOMPARE(w.目前代號(), QString("0981201001"));
  }

  // The query: the date range from the first of the month 60 days ago to the
  // end of this month, newest number first; by content anywhere in it.
  void query() {
    t.entry("0981001001", "0981001", "房租", 1);
    t.entry("0980930001", "0980930", "房租", 2);  // before the range
    t.entry("0981215001", "0981215", "水電費", 3);
    t.entry("0981216001", "0981216", "廢料收入", 4);
    frm其他收支作業 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F2);
    auto* p = w.pic查詢明細表;
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981001"));
    QCOMPARE(p->txt查詢內容[3]->text(), QString("0981231"));
    auto* grid = p->MSHFlexGrid1;
    QCOMPARE(grid->dataRows(), 3);
    QCOMPARE(grid->text(1, 0), QString("0981216001"));
    QCOMPARE(grid->text(3, 0), QString("0981001001"));
    QCOMPARE(w.狀態列[1]->text(), QString("3"));
    // By content.
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->sopt查詢條件[1], Qt::LeftButton);
    QVERIFY(w.cbo內容查詢->isVisible());
    typeOver(w.cbo內容查詢->lineEdit(), "水電");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(grid->dataRows(), 1);
    QCOMPARE(grid->text(1, 2), QString("水電費"));
    // An empty end date finds nothing.
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    p->txt查詢內容[3]->clear();
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(grid->dataRows(), 0);
    QVERIFY(!p->scmd看此資料->isEnabled());
  }

  // The query's content list, filled again at every entry shown, offers the
  // contents with nothing chosen: the content option run without a value
  // lists every entry of the range.
  void theQuerysContentListStartsWithNothingChosen() {
    t.entry("0981215001", "0981215", "水電費", 3);
    t.entry("0981216001", "0981216", "房租", 4);
    t.entry("0981217001", "0981217", "廢料收入", 5);
    frm其他收支作業 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.cbo內容->currentText(), QString("廢料收入"));
    press(w, Qt::Key_F2);
    auto* p = w.pic查詢明細表;
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->sopt查詢條件[1], Qt::LeftButton);
    QCOMPARE(w.cbo內容查詢->count(), 3);
    QCOMPARE(w.cbo內容查詢->currentText(), QString());
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 3);
  }

  // The list by date: date order, the stored seven digits, the count and the
  // sum with a negative entry; an open end takes every later date.
  void listByDate() {
    t.entry("0981210001", "0981210", "房租", -15000, "十二月");
    t.entry("0981203001", "0981203", "廢料收入", 2400.4);
    t.entry("0990105001", "0990105", "水電費", -500);
    t.entry("0981101001", "0981101", "房租", 99);  // before the range
    g公司名稱 = "光輝";
    g列印日期起 = "0981201";
    g列印日期迄 = "9999999";
    qn::finance::rpt其他收支明細表 r;
    const qn::report::Document& d = r.run();
    QCOMPARE(d.textsOf("txt單號"), (QStringList{"0981203001", "0981210001", "0990105001"}));
    QCOMPARE(d.textsOf("txt日期"), (QStringList{"0981203", "0981210", "0990105"}));
    QCOMPARE(d.textsOf("txt收支金額"), (QStringList{"2,400", "-15,000", "-500"}));
    QCOMPARE(d.textsOf("txt筆數"), QStringList{"3"});
    QCOMPARE(d.textsOf("txt總金額"), QStringList{"-13,100"});
    QCOMPARE(d.textsOf("txt頁次"), QStringList{"1"});
    QCOMPARE(d.textsOf("txt公司名稱"), QStringList{"光輝"});
    QVERIFY(d.find("其他收支明細表"));
  }

  // The totals per content: one row per content in content order, negative
  // entries lowering them; the range written out, an open end not shown.
  void totalsPerContent() {
    t.entry("0981210001", "0981210", "房租", -15000);
    t.entry("0981211001", "0981211", "房租", 500);
    t.entry("0981203001", "0981203", "廢料收入", 2400);
    t.entry("0981101001", "0981101", "水電費", -99);  // before the range
    frm其他收支作業 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F4);
    auto* panel = w.列印面板_收支;
    QCOMPARE(panel->txt列印日期[0]->text(), QString("0981201"));
    QCOMPARE(panel->txt列印日期[1]->text(), QString("0981231"));
    panel->txt列印日期[1]->clear();
    QRadioButton* totals = panel->sopt選擇報表[1];
    QTest::mouseClick(totals, Qt::LeftButton, {}, QPoint(5, totals->height() / 2));
    QVERIFY(totals->isChecked());
    qn::report::Document printed;
    {
      qn::test::PreviewWatch watch([&printed](qn::report::PreviewWindow& p) { printed = p.document(); });
      QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(watch.opened, 1);
    }
    QCOMPARE(g列印日期迄, QString("9999999"));
    QCOMPARE(printed.textsOf("txt內容"), (QStringList{"廢料收入", "房租"}));
    QCOMPARE(printed.textsOf("txt金額"), (QStringList{"2,400", "-14,500"}));
    QCOMPARE(printed.textsOf("txt總金額"), QStringList{"-12,100"});
    QCOMPARE(printed.textsOf("txt日期_起"), QStringList{"98 年 12 月 1 日"});
    QVERIFY(printed.textsOf("txt日期_末").isEmpty());
    QVERIFY(printed.textsOf("txt頁次").isEmpty());
    QVERIFY(printed.textsOf("txt筆數").isEmpty());
    // A range without rows prints nothing.
    panel->txt列印日期[0]->setText("0990101");
    t.ui->clear();
    QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList{"查無任何資料!"});
  }

  // The range in the heading of the totals: written out, an empty start or
  // an end left open not shown.
  void totalsHeading_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("both") << "0981201" << "0990131" << QStringList{"98 年 12 月 1 日", "99 年 1 月 31 日"};
    QTest::newRow("open end") << "0981201" << "9999999" << QStringList{"98 年 12 月 1 日"};
    QTest::newRow("open start") << "" << "1000105" << QStringList{"100 年 1 月 5 日"};
    QTest::newRow("neither") << "" << "9999999" << QStringList{};
  }
  void totalsHeading() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, shown);
    t.entry("0981210001", "0981210", "房租", 1);
    g列印日期起 = from;
    g列印日期迄 = to;
    qn::finance::rpt其他收支明細表2 r;
    const qn::report::Document& d = r.run();
    QCOMPARE(d.textsOf("txt日期_起") + d.textsOf("txt日期_末"), shown);
    QCOMPARE(d.textsOf("txt內容"), QStringList{"房租"});
  }

  // The 其它作業 panel's fifth image, under the fifth right of its section:
  // users whose rights predate it have no access until granted.
  void launcher_data() {
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("opens");
    QTest::newRow("rights of four") << "1111" << false;
    QTest::newRow("fifth only") << "00001" << true;
    QTest::newRow("fifth refused") << "11110" << false;
  }
  void launcher() {
    QFETCH(QString, rights);
    QFETCH(bool, opens);
    const auto entries = qn::core::entriesFor("frm其他收支作業");
    QCOMPARE(int(entries.size()), 1);
    QCOMPARE(entries[0]->section, QString("Pic其它作業"));
    QCOMPARE(entries[0]->control, QString("img其他收支作業1"));
    QCOMPARE(entries[0]->slot, 5);
    QCOMPARE(entries[0]->position, 5);
    QCOMPARE(entries[0]->rights, &g其它作業權限);
    g其它作業權限 = rights;
    QPointer<QWidget> w = qn::core::openWindow("frm其他收支作業");
    QCOMPARE(bool(w), opens);
    if (w) {
      QVERIFY(dynamic_cast<frm其他收支作業*>(w.data()));
      w->close();
    } else {
      QCOMPARE(t.ui->lastText(), QString("你的權限無法使用該項功能!"));
    }
  }

  // On the main window the image stands in the panel's fifth slot, below
  // the fourth and above the exit image, and opens the window modeless.
  void mainWindowImage() {
    g其它作業權限 = "00001";
    g使用者 = "clerk";
    frm主畫面::結束程式 = [] {};
    frm主畫面 main;
    QVERIFY(qn::test::showActive(main));
    main.顯示功能面板(main.findChild<QWidget*>("Pic其它作業"));
    auto* fourth = main.findChild<圖示*>("img大宗郵件明細1");
    auto* img = main.findChild<圖示*>("img其他收支作業1");
    auto* exit = main.findChild<圖示*>("img其它作業離開1");
    QVERIFY(fourth && img && exit);
    QVERIFY(img->geometry().top() > fourth->geometry().bottom());
    QVERIFY(img->geometry().bottom() < exit->geometry().top());
    QVERIFY(!fourth->isEnabled());
    QVERIFY(img->isEnabled());
    QTest::mouseClick(img, Qt::LeftButton, {}, QPoint(10, 10));
    QPointer<QWidget> opened = qn::core::openedWindow("frm其他收支作業");
    QVERIFY(opened);
    QVERIFY(!opened->isModal());
    QVERIFY(dynamic_cast<frm其他收支作業*>(opened.data()));
    opened->close();
    main.hide();
  }
};

QTEST_MAIN(TestEntryWindow)
#include "test_entrywindow.moc"
