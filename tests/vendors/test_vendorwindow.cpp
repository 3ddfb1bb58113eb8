// The vendor window driven as a clerk drives it: adding with the proposed
// code, the checks of a save, renaming across every table that stores the
// code, refreshing the short name, the delete guard, the keys refused at a
// full box, the kind box and the query panel.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/querypanel.h"
#include "core/general.h"
#include "platform/grid/listgrid.h"
#include "tests/common/keys.h"
#include "tests/vendors/vendorfixture.h"
#include "core/registry.h"
#include "vendors/vendors.h"
#include "vendors/vendorwindow.h"

using qn::common::模式;
using qn::test::addHolder;
using qn::test::addVendor;
using qn::test::clickTool;
using qn::test::holding;
using qn::test::namesBeside;
using qn::test::press;
using qn::test::typeKeys;
using qn::test::retype;
using qn::test::vendorHolders;
using qn::vendors::frm廠商管理系統;

namespace {
// The buttons that act on a shown record; with no vendor in the table each must be disabled, while
// add, edit, search, print and exit stay usable.
const QStringList kRecordButtons = {"reload", "del", "save", "first", "previous", "next", "last"};
}

// One database serves the whole run. Before each test init() empties the tables, sets the clock to
// 21 December 2009 and makes a new scripted responder, which records the messages shown and
// supplies the answers. Tests add their rows first and open the window afterwards, because opening
// already reads the table and may show a message that lands in the record.
class TestVendorWindow : public QObject {
  Q_OBJECT

  qn::test::VendorTables t;

  // A failed QVERIFY leaves only the function it stands in, so the calling test still runs on
  // after a failure here.
  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  // The column goes into the statement as text because an identifier cannot be bound; the code is
  // bound. A vendor that does not exist reads as an empty string, which is how the rename and
  // delete tests show that a code is gone.
  QString stored(const QString& code, const QString& column) {
    return t.db->scalar(QString("SELECT [%1] FROM [廠商資料] WHERE [廠商代號] = ?").arg(column), {code});
  }
  int vendors() { return t.db->scalar("SELECT COUNT(*) FROM [廠商資料]").toInt(); }
  // A vendor named by a row of every table that stores a vendor code.
  void vendorEverywhere(const QString& code, const QString& name, const QString& doc) {
    addVendor(*t.db, code, name, "下游");
    // `doc` must differ between vendors. It becomes the document number, with the prefixes P and O
    // keeping the two order rows apart, and its last two digits become the payable month: "A01"
    // gives orders PA01 and OA01 and month 09801.
    for (const auto& h : vendorHolders()) addHolder(*t.db, h, code, name, doc);
  }
  // Goes through the question that guards the code box. The box is read-only until the question is
  // answered with yes, so the new code can be typed only after the click. Nothing is written yet;
  // the caller still has to save.
  void confirmRename(frm廠商管理系統& w, const QString& newCode) {
    QTest::mouseClick(w.txt廠商代號, Qt::LeftButton);
    QCOMPARE(t.ui->lastText(), QString("確定修改廠商代號?"));
    QVERIFY(!w.txt廠商代號->isReadOnly());
    retype(w.txt廠商代號, newCode);
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() { t.begin(); }
  void cleanup() { t.ui.reset(); }

  // ---- Opening -------------------------------------------------------------------------------

  void theWindowsAreKnownByName() {
    qn::vendors::registerWindows();
    QVERIFY(qn::core::isRegistered("frm廠商管理系統"));
    QVERIFY(qn::core::isRegistered("frm司機管理系統"));
    // Registrations outlive the window objects, so they are removed again for the tests that
    // follow.
    qn::core::unregisterAll();
  }

  void anEmptyTableOpensLocked() {
    frm廠商管理系統 w;
    open(w);
    QCOMPARE(w.windowTitle(), QString("廠商管理系統"));
    QCOMPARE(t.ui->texts(), QStringList{"資料庫無任何資料, 請先新增資料!"});
    // Even without a record the window is in edit mode, not add mode; the clerk has to press add.
    QCOMPARE(w.目前模式(), 模式::修改);
    QVERIFY(w.txt廠商簡稱->isReadOnly());
    QVERIFY(::是否鎖定(w.cbo種類));
    for (const QString& k : kRecordButtons) QVERIFY2(!w.按鈕(k)->isEnabled(), qPrintable(k));
    for (const char* k : {"add", "edit", "search", "print", "exit"}) QVERIFY(w.按鈕(k)->isEnabled());
    // No function key and no Esc in this window; the tooltips name none.
    QCOMPARE(w.按鈕("add")->toolTip(), QString("新增"));
    QCOMPARE(w.按鈕("save")->toolTip(), QString("儲存"));
    QCOMPARE(w.按鈕("first")->text(), QString("  第一筆  "));
    press(w, Qt::Key_F1);
    press(w, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QCOMPARE(w.目前模式(), 模式::修改);
  }

  void itOpensOnTheHighestCode() {
    addVendor(*t.db, "A001", "甲");
    addVendor(*t.db, "B002", "乙", "一般", "3");
    frm廠商管理系統 w;
    open(w);
    QVERIFY(t.ui->texts().isEmpty());
    QCOMPARE(w.txt廠商代號->text(), QString("B002"));
    QCOMPARE(w.txt廠商簡稱->text(), QString("乙"));
    QCOMPARE(w.cbo種類->currentText(), QString("一般"));
    QCOMPARE(w.txt月數->text(), QString("3"));
    // The 5 comes from the row addVendor wrote, so this checks the reading of a stored rate, not a
    // proposed one.
    QCOMPARE(w.txt發票稅率->text(), QString("5"));
    QVERIFY(w.txt廠商代號->isReadOnly());
    // The code box is read-only here, so the focus starts in the first box that can be edited.
    QCOMPARE(QApplication::focusWidget(), w.txt廠商簡稱);
  }

  // ---- Adding ----------------------------------------------------------------------------------

  // The proposal never names a stored code: after V9 and V10 it is V11.
  void addingAVendor() {
    // As text V9 sorts above V10, so counting on from the highest text would propose V10, which is
    // taken. Expecting V11 makes sure the numbers themselves are respected.
    addVendor(*t.db, "V9", "九");
    addVendor(*t.db, "V10", "十");
    frm廠商管理系統 w;
    open(w);
    clickTool(w, "add");
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt廠商代號->text(), QString("V11"));
    // The date is written in years of the Republic, 2009 - 1911 = 98, padded to three digits and
    // followed by month and day: 098 12 21.
    QCOMPARE(w.txt建檔日期->text(), QString("0981221"));
    QCOMPARE(w.txt發票稅率->text(), QString("5"));
    QCOMPARE(w.cbo種類->currentText(), QString());
    QCOMPARE(w.cbo種類->count(), 3);
    QCOMPARE(QApplication::focusWidget(), w.txt廠商代號);

    press(w, Qt::Key_Return);
    typeKeys(w.txt廠商簡稱, "大華");
    press(w, Qt::Key_Return);  // an empty full name becomes the short name + 有限公司
    QCOMPARE(w.txt廠商全銜->text(), QString("大華有限公司"));
    QCOMPARE(QApplication::focusWidget(), w.txt建檔日期);
    // Six digits are accepted for a year below 100; Enter puts the missing zero in front, so
    // 981220 becomes 0981220.
    retype(w.txt建檔日期, "981220");
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt建檔日期->text(), QString("0981220"));
    // The point and the letter are refused key by key and the two digits remain, so the rate
    // becomes 55 and is stored as such further down.
    retype(w.txt發票稅率, "5.5a");
    QCOMPARE(w.txt發票稅率->text(), QString("55"));
    w.cbo種類->setFocus();
    // Two steps down from the empty box reach 下游, so this depends on the order of the entries.
    QTest::keyClick(w.cbo種類, Qt::Key_Down);
    QTest::keyClick(w.cbo種類, Qt::Key_Down);
    QCOMPARE(w.cbo種類->currentText(), QString("下游"));
    retype(w.txt通訊地址, "台北市中山路1號");
    press(w, Qt::Key_Return);  // copies into an empty first delivery address
    QCOMPARE(w.txt送貨地址1->text(), QString("台北市中山路1號"));
    // One above the limit. The refusal must leave the two stored vendors alone and keep the window
    // in its addition, since the test goes on with the same boxes.
    retype(w.txt月數, "6");
    clickTool(w, "save");
    QCOMPARE(t.ui->lastText(), QString("「月數」不可大於5個月!"));
    QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
    QCOMPARE(vendors(), 2);
    retype(w.txt月數, "5");
    // Codes are turned to upper case while they are typed, so the row is looked up below as V11.
    retype(w.txt廠商代號, "v11");
    QCOMPARE(w.txt廠商代號->text(), QString("V11"));

    clickTool(w, "save");
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(t.ui->lastTitle(), QString("資料儲存"));
    const auto r = t.db->query("SELECT [廠商簡稱],[廠商全銜],[建檔日期],[發票稅率],[種類],[月數],[通訊地址],[送貨地址1],"
                               "[EMAIL] FROM [廠商資料] WHERE [廠商代號] = 'V11'");
    // The two values filled in by Enter, the full name and the delivery address, must reach the
    // table like typed ones; the EMAIL box was never touched and reads back empty.
    QCOMPARE(r.row(0), (QStringList{"大華", "大華有限公司", "0981220", "55", "下游", "5", "台北市中山路1號",
                                    "台北市中山路1號", ""}));
    // Ready for the next one, the kind box empty again.
    QCOMPARE(w.目前模式(), 模式::新增);
    // The vendor just saved counts for the next proposal, so V11 leads to V12.
    QCOMPARE(w.txt廠商代號->text(), QString("V12"));
    QCOMPARE(w.txt廠商簡稱->text(), QString());
    QCOMPARE(w.cbo種類->currentText(), QString());
  }

  // Each refused row spoils one field of an otherwise acceptable vendor, so its message can come
  // from one check only. The accepted rows cover the edges of the note term: 5, 0 and empty.
  void checksBeforeSaving_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("message");
    const QString blank = "「廠商代號」、「廠商簡稱」、「廠商全銜」欄位不可為空白!";
    const QString saved = "資料儲存完畢!";
    // The short name is a single space, which must count as blank.
    QTest::newRow("no short name") << " " << "甲公司" << "" << "" << blank;
    QTest::newRow("no full name") << "甲" << "" << "" << "" << blank;
    // 0980230 is 30 February 2009: seven well-formed digits that name no day.
    QTest::newRow("no such day") << "甲" << "甲公司" << "0980230" << "" << "「建檔日期」日期輸入錯誤!";
    QTest::newRow("six months") << "甲" << "甲公司" << "" << "6" << "「月數」不可大於5個月!";
    QTest::newRow("five months") << "甲" << "甲公司" << "" << "5" << saved;
    QTest::newRow("no months") << "甲" << "甲公司" << "" << "0" << saved;
    QTest::newRow("empty months and date") << "甲" << "甲公司" << "" << "" << saved;
  }
  void checksBeforeSaving() {
    QFETCH(QString, name);
    QFETCH(QString, fullName);
    QFETCH(QString, date);
    QFETCH(QString, months);
    QFETCH(QString, message);
    frm廠商管理系統 w;
    open(w);
    clickTool(w, "add");
    QCOMPARE(w.txt廠商代號->text(), QString());  // an empty table proposes nothing
    retype(w.txt廠商代號, "A1");
    retype(w.txt廠商簡稱, name);
    // retype sets the focus directly and sends no Enter, so an empty full name stays empty here
    // instead of being built from the short name as in addingAVendor.
    retype(w.txt廠商全銜, fullName);
    // With an empty text retype still selects and deletes, so the date proposed for an addition is
    // removed and the save sees an empty box.
    retype(w.txt建檔日期, date);
    retype(w.txt月數, months);
    // Opening on an empty table has already shown a message; dropping it lets the check below
    // demand exactly one message from the save.
    t.ui->clear();
    clickTool(w, "save");
    QCOMPARE(t.ui->texts(), QStringList{message});
    QCOMPARE(vendors(), message == "資料儲存完畢!" ? 1 : 0);
    // A refused date also takes the clerk to the box that has to be corrected.
    if (message == "「建檔日期」日期輸入錯誤!") QCOMPARE(QApplication::focusWidget(), w.txt建檔日期);
  }

  void aCodeThatExistsIsRefused() {
    addVendor(*t.db, "A1", "甲");
    frm廠商管理系統 w;
    open(w);
    clickTool(w, "add");
    QCOMPARE(w.txt廠商代號->text(), QString("A2"));
    // Typed in lower case, the code must still collide with the stored A1.
    retype(w.txt廠商代號, "a1");
    retype(w.txt廠商簡稱, "重複");
    retype(w.txt廠商全銜, "重複公司");
    clickTool(w, "save");
    QCOMPARE(t.ui->lastText(), QString("廠商代號重複!"));
    QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(stored("A1", "廠商簡稱"), QString("甲"));
    // The refusal keeps both the mode and the typed text, so the clerk can change the code and
    // save again.
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt廠商簡稱->text(), QString("重複"));
  }

  // ---- Editing and renaming ----------------------------------------------------------------------

  void aRenameReachesEveryTableThatStoresTheCode() {
    vendorEverywhere("V01", "舊名", "A01");
    // A second vendor with rows in the same tables shows that the cascade touches the rows of V01
    // alone.
    vendorEverywhere("V02", "別家", "B02");
    frm廠商管理系統 w;
    open(w);
    // The window opens on the highest code, V02, so the test first has to move to V01.
    clickTool(w, "first");
    QCOMPARE(w.txt廠商代號->text(), QString("V01"));
    confirmRename(w, "V99");
    retype(w.txt廠商簡稱, "新名");
    // Drops the question confirmRename answered, leaving only the messages of the save to compare.
    t.ui->clear();
    clickTool(w, "save");
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(t.ui->lastTitle(), QString("資料更新"));
    QCOMPARE(stored("V01", "廠商代號"), QString());
    QCOMPARE(stored("V99", "廠商簡稱"), QString("新名"));
    // Each holder has one row per vendor. After the rename none may be left under V01, one must
    // stand under V99 and the one of V02 must be untouched. Where a name is stored beside the code
    // it must carry the new short name, so code and name change together.
    for (const auto& h : vendorHolders()) {
      const QString where = h.table + "." + h.codeColumn;
      QVERIFY2(holding(*t.db, h, "V01") == 0, qPrintable(where));
      QVERIFY2(holding(*t.db, h, "V99") == 1, qPrintable(where));
      QVERIFY2(holding(*t.db, h, "V02") == 1, qPrintable(where));
      if (!h.nameColumn.isEmpty()) {
        QCOMPARE(namesBeside(*t.db, h, "V99"), QStringList{"新名"});
        QCOMPARE(namesBeside(*t.db, h, "V02"), QStringList{"別家"});
      }
    }
    // The payable months keep their paid amounts under the new code.
    QCOMPARE(t.db->scalar("SELECT [已付金額] FROM [廠商帳款] WHERE [廠商代號] = 'V99'"), QString("100"));
    // After a change of code the window shows the first vendor.
    QCOMPARE(w.txt廠商代號->text(), QString("V02"));
    // The code the window works on is kept apart from the text of the box, so both are checked;
    // V02 is first now because V99 sorts after it.
    QCOMPARE(w.目前代號(), QString("V02"));
  }

  // A rename onto another vendor's code fails at the last step; everything
  // the cascade changed before it is undone with it.
  void aFailedRenameChangesNothing() {
    vendorEverywhere("V01", "舊名", "A01");
    // V02 gets no rows in the other tables, so a row found under it after the failed save could
    // only come from a cascade that was not undone.
    addVendor(*t.db, "V02", "別家");
    frm廠商管理系統 w;
    open(w);
    clickTool(w, "first");
    confirmRename(w, "V02");
    retype(w.txt廠商簡稱, "新名");
    clickTool(w, "save");
    QCOMPARE(t.ui->lastText(), QString("廠商代號重複!"));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(stored("V01", "廠商簡稱"), QString("舊名"));
    QCOMPARE(stored("V02", "廠商簡稱"), QString("別家"));
    for (const auto& h : vendorHolders()) {
      QVERIFY2(holding(*t.db, h, "V01") == 1, qPrintable(h.table + "." + h.codeColumn));
      QCOMPARE(holding(*t.db, h, "V02"), 0);
      if (!h.nameColumn.isEmpty()) QCOMPARE(namesBeside(*t.db, h, "V01"), QStringList{"舊名"});
    }
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt廠商代號->text(), QString("V02"));  // the boxes keep what was typed
  }

  void anUpdateRefreshesTheShortNameOnly() {
    vendorEverywhere("V01", "舊名", "A01");
    frm廠商管理系統 w;
    open(w);
    retype(w.txt廠商簡稱, "新名");
    retype(w.txt電話1, "02-9999");
    // One order's name is changed behind the open window. It must still end as 新名, which shows
    // that the refresh goes by the vendor code and not by the old name.
    t.db->execute("UPDATE [訂單作業] SET [廠商簡稱] = '改過' WHERE [廠商代號] = 'V01'");
    clickTool(w, "save");
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(stored("V01", "電話1"), QString("02-9999"));
    for (const auto& h : vendorHolders()) {
      QCOMPARE(holding(*t.db, h, "V01"), 1);
      if (!h.nameColumn.isEmpty()) QCOMPARE(namesBeside(*t.db, h, "V01"), QStringList{"新名"});
    }
    // The window stays on the vendor.
    QCOMPARE(w.txt廠商代號->text(), QString("V01"));
    QVERIFY(w.txt廠商代號->isReadOnly());
  }

  void noToTheUpdateQuestionWritesNothing() {
    addVendor(*t.db, "V01", "舊名");
    frm廠商管理系統 w;
    open(w);
    retype(w.txt廠商簡稱, "新名");
    // The answer has to be set before the click, because the question is asked and answered while
    // the click is handled.
    t.ui->answer(qn::ui::Answer::No);
    clickTool(w, "save");
    QCOMPARE(t.ui->lastText(), QString("確定更新此筆資料?"));
    QCOMPARE(stored("V01", "廠商簡稱"), QString("舊名"));
  }

  // ---- Deleting ------------------------------------------------------------------------------------

  void aVendorInUseIsNotDeleted_data() {
    QTest::addColumn<int>("holder");
    for (int i = 0; i < vendorHolders().size(); ++i) {
      const auto& h = vendorHolders()[i];
      // Payable months do not stop a deletion; aDeletedVendorTakesItsPayableMonths covers them.
      if (h.table == "廠商帳款") continue;
      // The column belongs in the row name because 訂單作業 appears twice, once for 載紙地點 and once for
      // 廠商代號.
      QTest::newRow(qPrintable(h.table + "." + h.codeColumn)) << i;
    }
  }
  void aVendorInUseIsNotDeleted() {
    QFETCH(int, holder);
    addVendor(*t.db, "V01", "甲");
    // Only one table refers to the vendor in each run, so every one of them has to block the
    // deletion by itself.
    addHolder(*t.db, vendorHolders()[holder], "V01", "甲", "A01");
    frm廠商管理系統 w;
    open(w);
    clickTool(w, "del");
    QCOMPARE(t.ui->texts(),
             (QStringList{"確定要刪除此筆資料?", "因為此筆廠商資料包含相關其它資料紀錄, 故無法刪除紀錄!"}));
    QCOMPARE(t.ui->lastTitle(), QString("刪除錯誤"));
    QCOMPARE(vendors(), 1);
    QCOMPARE(holding(*t.db, vendorHolders()[holder], "V01"), 1);
    QCOMPARE(w.txt廠商代號->text(), QString("V01"));
  }

  void aDeletedVendorTakesItsPayableMonths() {
    addVendor(*t.db, "V01", "甲");
    addVendor(*t.db, "V02", "乙");
    const auto& months = vendorHolders().last();
    // The line above takes the last holder by position; this stops the test if the list is ever
    // reordered.
    QCOMPARE(months.table, QString("廠商帳款"));
    addHolder(*t.db, months, "V02", "", "A01");
    addHolder(*t.db, months, "V02", "", "A02");
    // V01 has the same month, 09801, as one of the two rows of V02. It must survive, so the
    // deletion has to go by vendor and not by month.
    addHolder(*t.db, months, "V01", "", "A01");
    frm廠商管理系統 w;
    open(w);
    QCOMPARE(w.目前代號(), QString("V02"));
    clickTool(w, "del");
    QCOMPARE(t.ui->lastText(), QString("資料刪除完畢!"));
    QCOMPARE(t.ui->lastTitle(), QString("資料刪除"));
    QCOMPARE(stored("V02", "廠商代號"), QString());
    QCOMPARE(holding(*t.db, months, "V02"), 0);
    QCOMPARE(holding(*t.db, months, "V01"), 1);
    // Back to edit mode on the highest code left.
    QCOMPARE(w.txt廠商代號->text(), QString("V01"));
  }

  void noToTheDeleteQuestionKeepsTheVendor() {
    addVendor(*t.db, "V01", "甲");
    frm廠商管理系統 w;
    open(w);
    t.ui->answer(qn::ui::Answer::No);
    clickTool(w, "del");
    QCOMPARE(t.ui->texts(), QStringList{"確定要刪除此筆資料?"});
    QCOMPARE(vendors(), 1);
  }

  // ---- Keys --------------------------------------------------------------------------------------------

  // A box holding its full number of Big5 bytes refuses every key but Enter,
  // Backspace, Delete, Insert, Home and End.
  void aFullBoxRefusesKeys_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("code of ten letters") << "txt廠商代號" << "ABCDEFGHIJ";
    // A Chinese character takes two bytes in Big5, so these ten fill 20 bytes, while the ten
    // letters above fill 10.
    QTest::newRow("short name of ten Chinese characters") << "txt廠商簡稱" << "一二三四五六七八九十";
    QTest::newRow("note term of one digit") << "txt月數" << "3";
  }
  void aFullBoxRefusesKeys() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    frm廠商管理系統 w;
    open(w);
    clickTool(w, "add");
    // The box is found by its object name, so the names in the data rows must match those the
    // window sets.
    auto* b = w.findChild<QLineEdit*>(box);
    QVERIFY(b);
    b->setFocus();
    b->selectAll();
    typeKeys(b, text);
    QCOMPARE(b->text(), text);
    b->setCursorPosition(text.size());
    QTest::keyClick(b, Qt::Key_Left);  // refused: the caret stays at the end
    QCOMPARE(b->cursorPosition(), int(text.size()));
    b->selectAll();
    typeKeys(b, "1");  // refused even over a selection
    QCOMPARE(b->text(), text);
    QTest::keyClick(b, Qt::Key_Home);
    QCOMPARE(b->cursorPosition(), 0);
    QTest::keyClick(b, Qt::Key_End);
    QCOMPARE(b->cursorPosition(), int(text.size()));
    // One character less makes room again: the short name drops from 20 bytes to 18 and takes the
    // "7", and the note term becomes empty and then holds just "7".
    QTest::keyClick(b, Qt::Key_Backspace);
    QCOMPARE(b->text(), text.chopped(1));
    typeKeys(b, "7");  // no longer full: typing goes in again
    QCOMPARE(b->text(), text.chopped(1) + "7");
  }

  // The refusal of keys must not trap the focus: ten letters fill the code box, and Enter still
  // goes on to the short name.
  void enterMovesOnFromAFullBox() {
    frm廠商管理系統 w;
    open(w);
    clickTool(w, "add");
    retype(w.txt廠商代號, "ABCDEFGHIJ");
    press(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.txt廠商簡稱);
  }

  // ---- The kind box ----------------------------------------------------------------------------------

  // A display that fails locks every box; the kind box, which unlocking
  // passes over, stays locked through moves until the next addition.
  void theKindBoxStaysLockedAfterADisplayFailure() {
    addVendor(*t.db, "V01", "甲", "上游");
    addVendor(*t.db, "V02", "乙", "下游");
    frm廠商管理系統 w;
    open(w);
    t.db->execute("DELETE FROM [廠商資料] WHERE [廠商代號] = 'V02'");  // at another workstation
    // The window opened on V02, so reloading asks first and then looks for a row that is gone;
    // that is the display failure this test needs.
    clickTool(w, "reload");
    QCOMPARE(t.ui->texts(), (QStringList{"確定要還原此筆資料?", "此筆資料已不存在, 無法顯示!"}));
    QVERIFY(w.txt廠商簡稱->isReadOnly());
    QVERIFY(::是否鎖定(w.cbo種類));
    clickTool(w, "first");
    QCOMPARE(w.txt廠商代號->text(), QString("V01"));
    QCOMPARE(w.cbo種類->currentText(), QString("上游"));
    QVERIFY(!w.txt廠商簡稱->isReadOnly());
    QVERIFY(::是否鎖定(w.cbo種類));
    clickTool(w, "add");
    QVERIFY(!::是否鎖定(w.cbo種類));
  }

  // A kind stored outside the three entries is shown and saved back unchanged.
  void anUnknownKindIsKept() {
    addVendor(*t.db, "V01", "甲", "外包");
    frm廠商管理系統 w;
    open(w);
    QCOMPARE(w.cbo種類->currentText(), QString("外包"));
    // Saved without touching the box, so a value that is not among its entries must be written
    // back rather than replaced by an empty or listed kind.
    clickTool(w, "save");
    QCOMPARE(stored("V01", "種類"), QString("外包"));
  }

  // ---- Query --------------------------------------------------------------------------------------------

  void theQueryPanel_data() {
    // `option` is the index of the radio button to click, and `codes` lists the expected rows in
    // the order of the grid.
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    // C03 has 新台北, with the text not at its start, so a match on the beginning alone would miss
    // it.
    QTest::newRow("address contains") << 4 << "台北" << QStringList{"A01", "C03"};
    QTest::newRow("telephone starts with") << 2 << "02" << QStringList{"A01", "B02"};
    QTest::newRow("business number") << 3 << "123" << QStringList{"B02"};
    QTest::newRow("kind 下游") << 5 << "下游" << QStringList{"A01", "C03"};
    QTest::newRow("no kind chosen: every vendor with a kind") << 5 << "" << QStringList{"A01", "B02", "C03"};
  }
  void theQueryPanel() {
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    addVendor(*t.db, "A01", "甲", "下游", {}, {"02-111", "", "台北市"});
    addVendor(*t.db, "B02", "乙", "上游", {}, {"02-222", "12345678", "高雄市"});
    addVendor(*t.db, "C03", "丙", "下游", {}, {"03-333", "", "新台北"});
    // D04 has no kind at all, so it appears in the first listing of four but not when the kind is
    // queried without a choice.
    addVendor(*t.db, "D04", "丁", {}, {}, {"04-444", "", "台中"});
    frm廠商管理系統 w;
    open(w);
    clickTool(w, "search");
    auto* p = w.pic查詢明細表;
    // The first query lists every vendor.
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 4);
    QCOMPARE(w.狀態列[0]->text(), QString("查詢筆數"));
    QCOMPARE(w.狀態列[1]->text(), QString("4"));
    QCOMPARE(p->MSHFlexGrid1->columnName(3), QString("聯絡電話"));
    // A width of zero keeps the column in the grid but out of sight.
    QCOMPARE(p->MSHFlexGrid1->columnWidthTwips(7), 0);
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->sopt查詢條件[option], Qt::LeftButton);
    if (option == 5) {
      QVERIFY(w.cbo種類查詢->isVisible());
      QCOMPARE(p->lbl查詢名稱[0]->text(), QString("種　　類:"));
      // The kind is chosen from a box instead of typed. A text that is no entry gives index -1,
      // which leaves the box without a choice.
      w.cbo種類查詢->setCurrentIndex(w.cbo種類查詢->findText(text));
    } else {
      QVERIFY(p->txt查詢內容[0]->isVisible());
      retype(p->txt查詢內容[0], text);
    }
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QStringList listed;
    // Row 0 is not a data row, so the loop runs from 1 up to and including the count; column 0
    // holds the code.
    for (int r = 1; r <= p->MSHFlexGrid1->dataRows(); ++r) listed << p->MSHFlexGrid1->text(r, 0);
    QCOMPARE(listed, codes);
    // Enter on a row shows that vendor.
    p->MSHFlexGrid1->setFocus();
    // No row was picked beforehand, so Enter acts on the first one listed.
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt廠商代號->text(), codes.first());
  }

  void theCodeListLeadsWithTheCodeOrTheName() {
    addVendor(*t.db, "A001", "大華");
    addVendor(*t.db, "B002", "一二三四五六七八九十一");
    frm廠商管理系統 w;
    open(w);
    clickTool(w, "search");
    // Two vendors give three entries; the vendors start at index 1.
    QCOMPARE(w.cbo廠商代號->count(), 3);
    // The first part is padded to 12 columns: four letters and eight spaces.
    QCOMPARE(w.cbo廠商代號->itemText(1), QString("A001        大華"));
    QTest::mouseClick(w.pic查詢明細表->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(w.pic查詢明細表->sopt查詢條件[1], Qt::LeftButton);
    // Chinese characters count as two columns, so 大華 takes four and is again followed by eight
    // spaces. The eleven characters in the next check take 22, more than the 12, so the name is
    // neither cut nor padded and the code follows at once.
    QCOMPARE(w.cbo廠商代號->itemText(1), QString("大華        A001"));
    QCOMPARE(w.cbo廠商代號->itemText(2), QString("一二三四五六七八九十一B002"));
  }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included below it.
QTEST_MAIN(TestVendorWindow)
#include "test_vendorwindow.moc"
