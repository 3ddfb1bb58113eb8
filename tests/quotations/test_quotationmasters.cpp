// What stands around the quotations: the item catalogue window with its
// numbering, key list and list printout; the item look-up; the default
// remark; the lists of won and not-won quotations.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QtTest>

#include "common/printpanel.h"
#include "core/registry.h"
#include "platform/grid/listgrid.h"
#include "platform/report/pages.h"
#include "quotations/itemlookup.h"
#include "quotations/itemwindow.h"
#include "quotations/quotations.h"
#include "quotations/quotationwindow.h"
#include "quotations/remarkwindow.h"
#include "quotations/wonlist.h"
#include "tests/common/reload.h"
#include "tests/quotations/quotationfixture.h"
#include "tests/support/rows.h"

using qn::common::模式;
using qn::quotations::frm備註預設值;
using qn::quotations::frm報價基本資料;
using qn::quotations::frm報價作業系統;
using qn::quotations::frm報價明細表;
using qn::report::Document;
using qn::test::QuotationData;
using qn::test::preview;
using qn::test::retype;
using qn::test::showActive;
using qn::test::typeKeys;
using qn::test::typeOver;

namespace {
// Returns the whole catalogue, one string per row with the columns in table order and joined by
// bars, so a single compare checks count, order and contents. An item without a remark ends in a
// bar, as in "0001|上光|12.5|份|".
QStringList items(const QuotationData& d) {
  const qn::db::RecordArray r = d.db->query("SELECT * FROM [報價資料] ORDER BY [代號]");
  QStringList out;
  for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
  return out;
}
}  // namespace

// Each slot makes its windows as locals, so they are gone before cleanup() releases the responder
// and the database they work on.
class TestQuotationMasters : public QObject {
  Q_OBJECT

  QuotationData d;

 private slots:
  // Qt Test runs this before each test function and each data row, so the rows of nextCodes and
  // wonAndNotWonLists do not see one another's records.
  void init() { d.setUp(); }
  void cleanup() { d.tearDown(); }

  // ---- The item catalogue.

  void anEmptyCatalogueStartsFrom0001() {
    d.db->execute("DELETE FROM [報價資料]");
    frm報價基本資料 w;
    QVERIFY(showActive(w));
    QCOMPARE(d.ui->texts(), QStringList{"資料庫無任何資料, 請先新增資料!"});
    // The responder collects message texts until it is cleared, so the greeting has to go before
    // the texts of the save are compared.
    d.ui->clear();
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(w.txt代號->text(), QString("0001"));
    QCOMPARE(w.狀態列[1]->text(), QString("新增中..."));
    QCOMPARE(w.狀態列[3]->text(), QString("0"));
    // The unit box offers just the two fixture entries of kind D-單位, not the sizes or kinds; index
    // 1 is 份, the unit found in the stored row below.
    QCOMPARE(w.cbo單位->count(), 2);
    typeOver(w.txt報價內容, "上光");
    typeOver(w.txt單價, "12.5元");  // the price takes digits and a point
    w.cbo單位->setCurrentIndex(1);
    QTest::keyClick(w.txt報價內容, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.ui->lastTitle(), QString("資料儲存"));
    QCOMPARE(items(d), QStringList{"0001|上光|12.5|份|"});
    // After a save the window stays in add mode and already proposes the next code, 0002 after
    // 0001, while the total in the status bar goes from 0 to 1.
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt代號->text(), QString("0002"));
    QCOMPARE(w.狀態列[3]->text(), QString("1"));
  }

  // The next code counts the digits up and keeps their width: 0099 gives 0100, and A009 keeps its
  // letter and gives A010. When the digits overflow the code grows, so 9999 gives 10000.
  void nextCodes_data() {
    QTest::addColumn<QString>("highest");
    QTest::addColumn<QString>("next");
    QTest::newRow("digits") << "0099" << "0100";
    QTest::newRow("letter prefix") << "A009" << "A010";
    QTest::newRow("past the box") << "9999" << "10000";
  }
  void nextCodes() {
    QFETCH(QString, highest);
    QFETCH(QString, next);
    // The row joins the fixture's 0001 and 0002, so each code used here has to sort above both to
    // be the highest; A009 does because letters sort after digits.
    d.db->execute("INSERT INTO [報價資料] ([代號]) VALUES (?)", {highest});
    frm報價基本資料 w;
    QVERIFY(showActive(w));
    w.按鈕("add")->trigger();
    QCOMPARE(w.txt代號->text(), next);
  }

  void aPriceThatIsNoNumberIsRefused() {
    frm報價基本資料 w;
    QVERIFY(showActive(w));
    w.按鈕("add")->trigger();
    // Digits and points all pass the key filter of the price box, so "1.2.3" gets as far as the
    // save, and it is the save that must refuse it.
    typeOver(w.txt單價, "1.2.3");
    w.按鈕("save")->trigger();
    QCOMPARE(d.ui->texts(), QStringList{"「單價」數字輸入錯誤!"});
    QCOMPARE(items(d).size(), 2);
    // A blank code is refused too.
    retype(w.txt代號, " ");
    // The price is made valid again so that the blank code is the only fault left and its message
    // the only one expected.
    typeOver(w.txt單價, "1");
    d.ui->clear();
    w.按鈕("save")->trigger();
    QCOMPARE(d.ui->texts(), QStringList{"「代號」欄位不可為空白!"});
  }

  void renamesAndMovesAlongTheList() {
    // 件 is not among the fixture's units, which are 張 and 份, so this item shows how the unit box
    // treats a foreign value.
    qn::test::insertRow(*d.db, "報價資料",
                        {{"代號", "0003"}, {"報價內容", "打凸"}, {"單價", 5}, {"單位", "件"}, {"備註", "外加"}});
    frm報價基本資料 w;
    QVERIFY(showActive(w));
    // Edit mode on the highest code; a unit outside the pick list is shown as it is.
    QCOMPARE(w.txt代號->text(), QString("0003"));
    QCOMPARE(w.cbo單位->currentText(), QString("件"));
    QCOMPARE(w.狀態列[0]->text(), QString("目前筆數"));
    QCOMPARE(w.狀態列[1]->text(), QString("3"));
    QCOMPARE(w.狀態列[3]->text(), QString("3"));
    QTest::keyClick(w.txt報價內容, Qt::Key_PageDown);
    QCOMPARE(d.ui->texts(), QStringList{"已至最末筆!"});
    QCOMPARE(d.ui->lastTitle(), QString("最末筆"));
    QTest::keyClick(w.txt報價內容, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.txt代號->text(), QString("0001"));
    QCOMPARE(w.狀態列[1]->text(), QString("1"));
    d.ui->clear();
    QTest::keyClick(w.txt報價內容, Qt::Key_PageUp);
    QCOMPARE(d.ui->texts(), QStringList{"已至第一筆!"});
    QCOMPARE(d.ui->lastTitle(), QString("第一筆"));
    QTest::keyClick(w.txt報價內容, Qt::Key_PageDown);
    QCOMPARE(w.txt代號->text(), QString("0002"));
    QCOMPARE(w.狀態列[1]->text(), QString("2"));
    // Renaming 0002 to a code in use fails and leaves it; to a new one moves it.
    d.ui->clear();
    // In edit mode a mouse click on the code box raises the question about changing the code.
    // retype() only sets the focus, so the click has to come first.
    QTest::mouseClick(w.txt代號, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"確定修改代號?"});
    retype(w.txt代號, "0001");
    d.ui->clear();
    w.按鈕("save")->trigger();
    // The question comes before the write, so a duplicate is reported only after the clerk has
    // agreed. The box still takes a new code afterwards without a second click on it.
    QCOMPARE(d.ui->texts(), QStringList({"確定更新此筆資料?", "代號重複!"}));
    QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
    retype(w.txt代號, "0010");
    d.ui->clear();
    w.按鈕("save")->trigger();
    QCOMPARE(d.ui->texts(), QStringList({"確定更新此筆資料?", "資料更新完畢!"}));
    // Only the key of the renamed row changed; 裱褙 kept its price and unit. Ordered by code it now
    // stands last, behind 0003.
    QCOMPARE(items(d), QStringList({"0001|上光|2.5|張|", "0003|打凸|5|件|外加", "0010|裱褙|10|份|"}));
    // The window does not follow the renamed record but shows the first code, which is why
    // Ctrl+End is pressed before the delete.
    QCOMPARE(w.txt代號->text(), QString("0001"));
    QCOMPARE(w.代號清單(), QStringList({"0001", "0003", "0010"}));
    // Delete the last one: edit mode on the highest code left.
    QTest::keyClick(w.txt報價內容, Qt::Key_End, Qt::ControlModifier);
    d.ui->clear();
    QTest::keyClick(w.txt報價內容, Qt::Key_F3);
    QCOMPARE(d.ui->texts(), QStringList({"確定要刪除此筆資料?", "資料刪除完畢!"}));
    QCOMPARE(w.txt代號->text(), QString("0003"));
    QCOMPARE(w.狀態列[3]->text(), QString("2"));
  }

  void theItemListPrints() {
    frm報價基本資料 w;
    QVERIFY(showActive(w));
    QTest::keyClick(w.txt報價內容, Qt::Key_F4);
    QCOMPARE(w.列印設定->lbl列印單筆->text(), QString("0002"));
    QCOMPARE(w.列印設定->txt列印範圍[1]->text(), QString("0002"));
    // Choice 1 prints everything and is already set when the panel opens, so the preview holds
    // both items although the single code and the range end both name 0002.
    QVERIFY(w.列印設定->sopt條件設定[1]->isChecked());
    const Document doc = preview([&] { QTest::mouseClick(w.列印設定->ssc預覽列印, Qt::LeftButton); });
    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(doc.find("報價名冊資料表"));
    QCOMPARE(doc.textsOf("txt代號"), QStringList({"0001", "0002"}));
    QCOMPARE(doc.textsOf("txt單價"), QStringList({"2.5", "10"}));
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{"2"});
    QCOMPARE(doc.textsOf("txt頁次"), QStringList{"1"});
    // A range holding nothing.
    QTest::mouseClick(w.列印設定->sopt條件設定[2], Qt::LeftButton);
    retype(w.列印設定->txt列印範圍[0], "0002");
    retype(w.列印設定->txt列印範圍[1], "0001");
    // preview() returns an empty document when no window opens, so the count is what proves that
    // nothing was shown. No code is at least 0002 and at most 0001.
    int opened = 0;
    preview([&] { QTest::mouseClick(w.列印設定->ssc預覽列印, Qt::LeftButton); }, &opened);
    QCOMPARE(opened, 0);
    QCOMPARE(d.ui->texts(), QStringList{"查無任何資料!"});
  }

  void theItemLookUpListsTheWholeCatalogue() {
    QWidget caller;
    // The start value -1 cannot come from a real grid, so the compares fail if the look-up window
    // never appears.
    int rows = -1, keyWidth = -1;
    {
      // The look-up opens, is answered and returns within one call, so the clerk's keys must be
      // prepared before it. The block ends this catcher before the second one is made.
      qn::test::ModalCatcher<qn::quotations::frm報價輔助視窗> pick([&](qn::quotations::frm報價輔助視窗& l) {
        rows = l.MSHFlexGrid1->dataRows();
        keyWidth = l.MSHFlexGrid1->columnWidthTwips(4);
        l.MSHFlexGrid1->setCurrentRow(2);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      });
      g輔助視窗條件 = "裱";  // discarded: the whole catalogue is listed
      QVERIFY(qn::quotations::選取報價項目(&caller));
    }
    QCOMPARE(rows, 2);
    QCOMPARE(keyWidth, 0);
    QCOMPARE(QStringList(g輔助視窗結果.begin(), g輔助視窗結果.begin() + 5), QStringList({"0002", "裱褙", "10", "份", ""}));
    // The condition is a global, so the call has to leave it empty or it would still stand there
    // at the next look-up.
    QVERIFY(g輔助視窗條件.isEmpty());
    // An empty catalogue: the right button chooses nothing.
    d.db->execute("DELETE FROM [報價資料]");
    {
      qn::test::ModalCatcher<qn::quotations::frm報價輔助視窗> none([&](qn::quotations::frm報價輔助視窗& l) {
        rows = l.MSHFlexGrid1->dataRows();
        QTest::mouseClick(l.MSHFlexGrid1->viewport(), Qt::RightButton);
        // If the right click left the window open, Escape closes it; otherwise the call below
        // would not return.
        if (l.isVisible()) QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Escape);
      });
      QVERIFY(!qn::quotations::選取報價項目(&caller));
    }
    QCOMPARE(rows, 0);
    // The first look-up left 0002 in this global, so an empty first slot shows that a look-up
    // without a choice also clears the old result.
    QVERIFY(g輔助視窗結果[0].isEmpty());
  }

  // ---- The default remark.

  void theDefaultRemark() {
    // Two rows with blanks around the first: the window shows the first row trimmed, and the save
    // must leave a single row in place of both.
    qn::test::insertRow(*d.db, "備註預設值", {{"備註", "  第一行\n第二行  "}});
    qn::test::insertRow(*d.db, "備註預設值", {{"備註", "另一列"}});
    frm備註預設值 w;
    QVERIFY(showActive(w));
    QCOMPARE(w.txt備註->toPlainText(), QString("第一行\n第二行"));
    w.txt備註->setFocus();
    w.txt備註->selectAll();
    typeKeys(w.txt備註, "  新的");
    // Return has to break the line here and not move on to another control, hence the focus check
    // after the next keys.
    QTest::keyClick(w.txt備註, Qt::Key_Return);
    typeKeys(w.txt備註, "備註 ");
    QCOMPARE(QApplication::focusWidget(), w.txt備註);
    QTest::keyClick(w.txt備註, Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.ui->lastTitle(), QString("資料儲存"));
    // Stored as typed, one row.
    QCOMPARE(d.count("備註預設值"), 1);
    // The angle brackets keep the blanks at both ends visible in the compare, so a save that
    // trimmed the text would be noticed.
    QCOMPARE(d.db->scalar("SELECT '<' || [備註] || '>' FROM [備註預設值]"), QString("<  新的\n備註 >"));
    // The next new quotation starts with it, read afresh, the blanks at its ends dropped.
    frm報價作業系統 q;
    QVERIFY(showActive(q));
    QCOMPARE(q.txt備註->toPlainText(), QString("新的\n備註"));
    // Typing not saved is replaced by the stored text when the clerk comes back.
    QVERIFY(showActive(w));
    w.txt備註->setPlainText("沒存");
    // Going to the other window and back is what makes the remark window read its text again; the
    // unsaved text lasts only until then.
    QVERIFY(showActive(q));
    QVERIFY(showActive(w));
    QCOMPARE(w.txt備註->toPlainText(), QString("新的\n備註"));
    // An empty box stores an empty default.
    w.txt備註->clear();
    w.按鈕("save")->trigger();
    // A NULL remark would not match = '', so the count of 1 proves that an empty string was
    // stored.
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [備註預設值] WHERE [備註] = ''"), QString("1"));
    q.按鈕("add")->trigger();
    QCOMPARE(q.txt備註->toPlainText(), QString());
  }

  // Another workstation saved the default remark after this window showed
  // it: the save writes nothing, says why and keeps the text as typed. 還原
  // reads the remark again (answered No, nothing changes), and the window
  // then saves, twice over.
  void aStaleDefaultRemarkSavesNothing() {
    qn::test::insertRow(*d.db, "備註預設值", {{"備註", "舊的"}});
    frm備註預設值 w;
    QVERIFY(showActive(w));
    // The row changes while the window stays active. Were the window left and activated again, it
    // would read the new text and the save would no longer be stale.
    d.db->execute("UPDATE [備註預設值] SET [備註] = '別台的'");
    w.txt備註->setPlainText("我的");
    w.按鈕("save")->trigger();
    QCOMPARE(d.ui->texts(), QStringList{"此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"});
    QCOMPARE(d.ui->lastTitle(), QString("錯誤"));
    QCOMPARE(d.ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(w.txt備註->toPlainText(), QString("我的"));
    // group_concat joins the remarks of all rows, so the compare would also notice a second row
    // added by the refused save.
    QCOMPARE(d.db->scalar("SELECT group_concat([備註]) FROM [備註預設值]"), QString("別台的"));

    // The second function reads what the window shows: 我的 is expected as long as nothing is
    // reloaded, 別台的 after the reload.
    qn::test::reloadAsked(*d.ui, [&] { QTest::mouseClick(w.Toolbar1->widgetForAction(w.按鈕("reload")), Qt::LeftButton); },
                          [&] { return QStringList{w.txt備註->toPlainText()}; }, {"我的"}, {"別台的"});
    // A failed compare inside the helper returns only from the helper, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed()) return;
    // The second round matters: it passes only if the window takes its own first save as the new
    // state and not as a change made elsewhere.
    for (const QString remark : {"我的", "再改"}) {
      w.txt備註->setPlainText(remark);
      QTest::keyClick(w.txt備註, Qt::Key_F8);
      QCOMPARE(d.db->scalar("SELECT group_concat([備註]) FROM [備註預設值]"), remark);
    }
    QCOMPARE(d.ui->texts(), QStringList(2, "資料儲存完畢!"));
  }

  // ---- Won and not-won lists.

  void wonAndNotWonLists_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("sum");
    // The sum adds the totals of the listed quotations: 1000 + 234 = 1,234 for the won ones, 10 +
    // 20 + 30 = 60 for the others.
    QTest::newRow("won") << "已成交明細表" << QStringList({"098120001", "098120005"}) << "1,234";
    QTest::newRow("not won") << "未成交明細表" << QStringList({"098120002", "098120003", "098120004"}) << "60";
  }
  void wonAndNotWonLists() {
    QFETCH(QString, list);
    QFETCH(QStringList, numbers);
    QFETCH(QString, sum);
    d.store("098120001", "C001", "0981221", {}, "Y", 1000);
    d.store("098120002", "C002", "0981205", {}, "N", 10);
    d.store("098120003", "C001", "0981210", {}, "", 20);
    d.store("098120004", "C003", "0981211", {}, "N", 30);
    d.store("098120005", "C003", "0981231", {}, "Y", 234);
    d.store("098120006", "C001", "0981212", {}, "y", 5000);   // on neither list
    d.store("098120007", "GONE", "0981212", {}, "Y", 5000);  // its customer is gone
    d.store("098110001", "C001", "0981130", {}, "Y", 5000);  // before the dates
    // With this row the not-won list covers its three cases: N in 098120002, an empty string in
    // 098120003 and NULL here.
    d.db->execute("UPDATE [報價作業] SET [成交] = NULL WHERE [報價單號] = '098120004'");
    d.db->execute("UPDATE [報價作業] SET [成交單價] = 12.5, [數量] = 1234 WHERE [報價單號] = '098120001'");
    d.db->execute("UPDATE [報價作業] SET [成交單價] = 1234 WHERE [報價單號] = '098120002'");
    // One window serves both lists and takes its title and its selection from this global, so the
    // name must be set before the window is made.
    g報表名稱 = list;
    frm報價明細表 w;
    QVERIFY(showActive(w));
    QCOMPARE(w.windowTitle(), list);
    // The dates start as the first and last day of the current month in years counted from 1911:
    // December 2009 is 2009 - 1911 = 98. The quotation of 0981231 is therefore still listed and
    // that of 0981130 is not.
    QCOMPARE(w.txt報價日期_起->text(), QString("0981201"));
    QCOMPARE(w.txt報價日期_末->text(), QString("0981231"));
    QCOMPARE(w.txt客戶代號[0]->text(), QString("0000"));  // the first and the last customer
    QCOMPARE(w.lbl客戶簡稱[0]->text(), QString("標準"));
    QCOMPARE(w.lbl客戶簡稱[1]->text(), QString("丙印刷"));
    const Document doc = preview([&] { QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton); });
    // A message here would mean that the preview was refused; its text is then printed with the
    // failure.
    QVERIFY2(d.ui->messages().isEmpty(), qPrintable(d.ui->texts().join('|')));
    QCOMPARE(doc.textsOf("txt報價單號"), numbers);
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{QString::number(numbers.size())});
    QCOMPARE(doc.textsOf("Field1"), QStringList{sum});
    QVERIFY(doc.find(list));
    QCOMPARE(doc.textsOf("txt報價日期_起"), QStringList{"98/12/01"});
    if (list == "已成交明細表") {
      QCOMPARE(doc.textsOf("txt報價日期").first(), QString("12/21"));
      QCOMPARE(doc.textsOf("txt成交單價").first(), QString("12.5"));
      QCOMPARE(doc.textsOf("txt數量").first(), QString("1,234"));
      QCOMPARE(doc.textsOf("txt成交總價").first(), QString("1,000"));
    } else {
      QCOMPARE(doc.textsOf("txt成交單價").first(), QString("1,234"));
    }
  }

  void theListsRangesAndChecks() {
    d.store("098120001", "C002", "0981221", {}, "Y", 1000);
    // Dated 5 January 2010, after the preset end 0981231, so it can appear only when the emptied
    // end date really lifts the limit.
    d.store("098130001", "C002", "0990105", {}, "Y", 1000);
    g報表名稱 = "已成交明細表";
    frm報價明細表 w;
    QVERIFY(showActive(w));
    // An empty end date lists everything from the start on.
    retype(w.txt報價日期_末, "");
    const Document doc = preview([&] { QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton); });
    QCOMPARE(doc.textsOf("txt報價單號"), QStringList({"098120001", "098130001"}));
    QCOMPARE(doc.textsOf("txt報價日期_末"), QStringList{"999/99/99"});
    // A customer box naming nobody is emptied, so that end opens.
    retype(w.txt客戶代號[0], "ZZ");
    // Both quotations belong to C002. With the start open and the end at C001 none is in range, so
    // the preview reports nothing found.
    retype(w.txt客戶代號[1], "C001");
    int opened = 0;
    preview([&] { QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton); }, &opened);
    QCOMPARE(opened, 0);
    QCOMPARE(w.txt客戶代號[0]->text(), QString());
    QCOMPARE(d.ui->texts(), QStringList{"查無任何資料!"});
    // A wrong date.
    d.ui->clear();
    // Month 13 and day 40 do not exist, so the preview stops at the date check and puts the focus
    // back into this box.
    retype(w.txt報價日期_起, "0981340");
    preview([&] { QTest::mouseClick(w.ssc預覽列印, Qt::LeftButton); }, &opened);
    QCOMPARE(opened, 0);
    QCOMPARE(d.ui->texts(), QStringList{"「報價日期」日期輸入錯誤!"});
    QCOMPARE(w.focusWidget(), w.txt報價日期_起);
  }

  void theMenuOpensTheQuotationWindows() {
    // The window registry is shared by the whole program, so it is emptied before the test fills
    // it and again at the end.
    qn::core::unregisterAll();
    qn::quotations::registerWindows();
    for (const char* name : {"frm報價作業系統", "frm報價基本資料", "frm報價明細表", "frm備註預設值"})
      QVERIFY2(qn::core::isRegistered(QString::fromUtf8(name)), name);
    // One criteria window serves both lists, its caption following the menu item.
    QPointer<QWidget> list = qn::core::openWindow("frm報價明細表", "已成交明細表");
    QVERIFY(list);
    QCOMPARE(list->windowTitle(), QString("已成交明細表"));
    // Opening the other list must return the same window, retitled, and not a second one; the
    // global list name follows as well.
    QCOMPARE(qn::core::openWindow("frm報價明細表", "未成交明細表"), list.data());
    QCOMPARE(list->windowTitle(), QString("未成交明細表"));
    QCOMPARE(g報表名稱, QString("未成交明細表"));
    list->close();
    // The window is deleted only after close() has returned, so the test lets events run until the
    // guarded pointer turns null.
    QTRY_VERIFY(!list);
    // Position 4 of the quotation rights governs the not-won list.
    g報價作業權限 = "11101";
    // The fourth character of "11101" is 0. The won list stays open to this user and the not-won
    // list does not, although both belong to the same window name.
    QVERIFY(qn::core::mayOpen("frm報價明細表", "已成交明細表"));
    QVERIFY(!qn::core::mayOpen("frm報價明細表", "未成交明細表"));
    qn::core::unregisterAll();
  }

  void aListWithoutCustomersSaysSo() {
    d.db->execute("DELETE FROM [客戶資料]");
    g報表名稱 = "未成交明細表";
    frm報價明細表 w;
    QVERIFY(showActive(w));
    QCOMPARE(d.ui->texts(), QStringList{"請先新增「客戶資料」!"});
    // Without customers the window stops before it fills in its presets, so the start date stays
    // empty.
    QCOMPARE(w.txt報價日期_起->text(), QString());
  }
};

// Supplies a main() with the QApplication that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestQuotationMasters)
#include "test_quotationmasters.moc"
