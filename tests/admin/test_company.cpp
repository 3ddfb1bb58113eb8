// Company data: the one row of 公司基本資料 shown, edited by keys and saved,
// and the name that every printout's heading then carries.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "admin/company.h"
#include "common/printpanel.h"
#include "customers/customerwindow.h"
#include "platform/report/preview.h"
#include "tests/admin/adminfixture.h"
#include "tests/common/keys.h"
#include "tests/common/reload.h"
#include "tests/common/previewwatch.h"

using qn::admin::frm公司基本資料;
using qn::test::AdminFixture;
using qn::test::clickTool;
using qn::test::typeKeys;
using qn::test::typeOver;

namespace {
// Drives the company window by keys and clicks, then compares its boxes, the table and the
// messages shown. One database serves the whole run: initTestCase makes it, and init puts the
// table back to one known row and signs in before each test. The helpers follow the order of this
// column list: boxes() gives the eight columns that have a box, stored() all nine with 選項 last, so
// the first eight of a stored row compare directly with the boxes. Messages collect in the
// fixture's scripted responder until a test or the sign-in clears them.
const char* const kColumns = "[公司名稱],[請款名稱],[公司地址],[電話],[傳真],[統一編號],[稅藉編號],[啟用日期],[選項]";

QStringList boxes(frm公司基本資料& w) {
  return {w.txt公司名稱->text(), w.txt請款名稱->text(), w.txt公司地址->text(), w.txt電話->text(),
          w.txt傳真->text(),     w.txt統一編號->text(), w.txt稅藉編號->text(), w.txt啟用日期->text()};
}
}  // namespace

class TestCompany : public QObject {
  Q_OBJECT
  AdminFixture t;

  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  // Rows come in the order of rowid. A row that does not exist gives an empty list, which the
  // stale-screen test uses to recognise a deleted row.
  QStringList stored(int row = 0) {
    const auto r = t.db->query(QString("SELECT %1 FROM [公司基本資料] ORDER BY rowid").arg(kColumns));
    return row < r.rowCount() ? r.row(row) : QStringList();
  }

 private slots:
  void initTestCase() { t.begin(); }
  // The fixture's end() leaves the database standing for the next test, so it is let go here,
  // after the last one.
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    // Passing false keeps the database but renews the globals, home folder, clock and responder.
    // Rows left by the test before are therefore still there and have to be deleted next.
    t.begin(false);
    t.db->execute("DELETE FROM [公司基本資料]");
    t.db->execute(QString("INSERT INTO [公司基本資料] (%1) VALUES "
                          "('舊公司','舊請款','地址','02-1','02-2','12345678','T1','0980101','11')")
                      .arg(kColumns));
    QVERIFY(t.signInAsAdministrator());
  }
  void cleanup() { t.end(); }

  void showsTheRowAndSavesTypedTextTrimmed() {
    frm公司基本資料 w;
    open(w);
    QCOMPARE(w.windowTitle(), QString("公司基本資料"));
    QCOMPARE(boxes(w), QStringList({"舊公司", "舊請款", "地址", "02-1", "02-2", "12345678", "T1", "0980101"}));
    QVERIFY(!w.txt啟用日期->isVisible());
    QVERIFY(w.txt公司名稱->hasFocus());
    // The name is selected as the window opens, so typing replaces it.
    QCOMPARE(w.txt公司名稱->selectedText(), QString("舊公司"));
    // Enter in the name copies it into the billing name and moves there.
    typeOver(w.txt公司名稱, "  新光上光 ");
    QTest::keyClick(w.txt公司名稱, Qt::Key_Return);
    QVERIFY(w.txt請款名稱->hasFocus());
    // The copy carries the blanks as typed. Trimming happens on the way to the table, as the
    // stored row below shows.
    QCOMPARE(w.txt請款名稱->text(), QString("  新光上光 "));
    QTest::keyClick(w.txt請款名稱, Qt::Key_Return);
    QVERIFY(w.txt公司地址->hasFocus());
    // Nothing is cleared first: the stored address is the typed text alone, so entering the box by
    // Enter must have selected the old one.
    typeKeys(w.txt公司地址, "台北市");
    QTest::keyClick(w.txt公司地址, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList({"資料儲存完畢!"}));
    QCOMPARE(t.ui->lastTitle(), QString("資料儲存"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Information);
    QVERIFY(w.isVisible());
    QCOMPARE(w.txt公司名稱->text(), QString("  新光上光 "));  // the box keeps what was typed
    // Stored trimmed; the start date and the fix level are kept as they were.
    QCOMPARE(stored(),
             QStringList({"新光上光", "新光上光", "台北市", "02-1", "02-2", "12345678", "T1", "0980101", "11"}));
    QTest::keyClick(w.txt公司地址, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
  }

  // The counterpart of the Enter step above: the copy hangs on the key, not on leaving the box, so
  // a billing name that differs on purpose survives Tab.
  void leavingTheNameByTabCopiesNothing() {
    frm公司基本資料 w;
    open(w);
    typeOver(w.txt公司名稱, "甲");
    QTest::keyClick(w.txt公司名稱, Qt::Key_Tab);
    QCOMPARE(w.txt請款名稱->text(), QString("舊請款"));
  }

  void anEmptyTableGetsItsRowOnTheFirstSave() {
    t.db->execute("DELETE FROM [公司基本資料]");
    frm公司基本資料 w;
    open(w);
    QCOMPARE(boxes(w), QStringList(8, QString()));
    clickTool(w.Toolbar1, "save");
    QCOMPARE(t.ui->texts(), QStringList({"資料儲存完畢!"}));
    // Saving blank boxes still inserts a row. The second save must then update that row, which the
    // count of 1 below proves.
    QCOMPARE(stored(), QStringList(9, QString()));
    typeOver(w.txt公司名稱, "乙");
    clickTool(w.Toolbar1, "save");
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [公司基本資料]"), QString("1"));
    QCOMPARE(stored()[0], QString("乙"));
    clickTool(w.Toolbar1, "exit");
    QVERIFY(!w.isVisible());
  }

  void onlyTheFirstOfSeveralRowsIsShownAndOverwritten() {
    t.db->execute("INSERT INTO [公司基本資料] ([公司名稱]) VALUES ('第二列')");
    frm公司基本資料 w;
    open(w);
    QCOMPARE(w.txt公司名稱->text(), QString("舊公司"));
    typeOver(w.txt傳真, "03-9");
    QTest::keyClick(w.txt傳真, Qt::Key_F8);
    // Index 4 is 傳真 in the column list. The second row's name, at index 0, shows that the update
    // did not reach past the first row.
    QCOMPARE(stored(0)[4], QString("03-9"));
    QCOMPARE(stored(1)[0], QString("第二列"));
  }

  void aFailedSaveKeepsTheRowAndTheTypedText() {
    t.db->execute("CREATE TRIGGER refuse BEFORE UPDATE ON [公司基本資料] BEGIN SELECT RAISE(ABORT, '拒絕'); END");
    frm公司基本資料 w;
    open(w);
    typeOver(w.txt公司名稱, "丙");
    QTest::keyClick(w.txt公司名稱, Qt::Key_F8);
    // Dropped before the checks, because a failing QCOMPARE leaves the test at once and the
    // trigger would stay in the shared database and refuse the saves of later tests.
    t.db->execute("DROP TRIGGER refuse");
    QCOMPARE(t.ui->texts(), QStringList({"資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。"}));
    QCOMPARE(t.ui->messages().last().detail, QString("拒絕"));
    QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(stored()[0], QString("舊公司"));
    QCOMPARE(w.txt公司名稱->text(), QString("丙"));
  }

  // Another workstation saved the company row, deleted it, or (on an empty
  // table) added one after this window was filled: the save writes nothing,
  // says why and keeps the boxes as typed. 還原 reads the row again without
  // closing the window (answered No, nothing changes), and the same change
  // then saves over what is stored now. The data fixes' mark (選項) moved
  // meanwhile is not the screen's and stops nothing.
  void aStaleScreenSavesNothing_data() {
    QTest::addColumn<bool>("emptyTable");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<bool>("refused");
    QTest::newRow("row changed") << false << "UPDATE [公司基本資料] SET [電話] = '02-9'" << true;
    QTest::newRow("row deleted") << false << "DELETE FROM [公司基本資料]" << true;
    QTest::newRow("row added") << true << "INSERT INTO [公司基本資料] ([公司名稱]) VALUES ('別台')" << true;
    QTest::newRow("fix level moved") << false << "UPDATE [公司基本資料] SET [選項] = '1'" << false;
  }
  void aStaleScreenSavesNothing() {
    QFETCH(bool, emptyTable);
    QFETCH(QString, elsewhere);
    QFETCH(bool, refused);
    if (emptyTable) t.db->execute("DELETE FROM [公司基本資料]");
    frm公司基本資料 w;
    open(w);
    t.db->execute(elsewhere);
    // Taken after the outside change and before the save, so it is exactly what a refused save
    // must leave behind.
    const QStringList before = stored();
    typeOver(w.txt公司名稱, "新光上光");
    QTest::keyClick(w.txt公司名稱, Qt::Key_F8);
    if (!refused) {
      QCOMPARE(t.ui->texts(), QStringList({"資料儲存完畢!"}));
      // The closing "1" is the value set from elsewhere: the save neither takes the moved mark for
      // a conflict nor writes the old "11" back.
      QCOMPARE(stored(), QStringList({"新光上光", "舊請款", "地址", "02-1", "02-2", "12345678", "T1", "0980101", "1"}));
      return;
    }
    QCOMPARE(t.ui->texts(), QStringList({"此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(stored(), before);
    // For the deleted row the count must stay 0, so the refused save has not inserted the row
    // anew.
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [公司基本資料]"), QString(before.isEmpty() ? "0" : "1"));
    QCOMPARE(w.txt公司名稱->text(), QString("新光上光"));
    QVERIFY(w.isVisible());

    // What the boxes hold after the refusal: the typed name beside the values loaded at opening.
    // In the "row changed" case the telephone still reads 02-1 here, while storedNow has 02-9.
    const QStringList typed = emptyTable ? QStringList{"新光上光", "", "", "", "", "", "", ""}
                                         : QStringList{"新光上光", "舊請款", "地址", "02-1", "02-2", "12345678", "T1", "0980101"};
    const QStringList storedNow = before.isEmpty() ? QStringList(8, QString()) : before.mid(0, 8);
    qn::test::reloadAsked(*t.ui, [&] { clickTool(w.Toolbar1, "reload"); }, [&] { return boxes(w); }, typed, storedNow);
    // A failed check inside the helper returns from the helper alone, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed()) return;
    typeOver(w.txt公司名稱, "新光上光");
    QTest::keyClick(w.txt公司名稱, Qt::Key_F8);
    // The comparison is with one message, so the refusal and the reload question must be gone from
    // the responder by now.
    QCOMPARE(t.ui->texts(), QStringList({"資料儲存完畢!"}));
    QStringList saved = storedNow;
    saved[0] = "新光上光";
    QCOMPARE(stored().mid(0, 8), saved);
  }

  // Two windows show the row: the first saves, and the second, now stale,
  // is refused; the first window saves again over its own save.
  void twoEditsOfTheRow() {
    frm公司基本資料 first, second;
    open(first);
    open(second);
    // Opening second took the activation, so first is made active again before keys are sent to
    // it.
    open(first);
    typeOver(first.txt電話, "02-7");
    QTest::keyClick(first.txt電話, Qt::Key_F8);
    open(second);
    typeOver(second.txt傳真, "02-8");
    QTest::keyClick(second.txt傳真, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList({"資料儲存完畢!", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    // Positions 3 and 4 are telephone and fax: the first window's 02-7 is in, the refused 02-8 is
    // not.
    QCOMPARE(stored().mid(3, 2), QStringList({"02-7", "02-2"}));
    open(first);
    t.ui->clear();
    typeOver(first.txt電話, "02-6");
    QTest::keyClick(first.txt電話, Qt::Key_F8);
    // A save also renews what the window compares with, otherwise its own 02-7 would now count as
    // a change from elsewhere.
    QCOMPARE(t.ui->texts(), QStringList({"資料儲存完畢!"}));
    QCOMPARE(stored().mid(3, 2), QStringList({"02-6", "02-2"}));
  }

  void boxesHoldTheirByteLimits() {
    frm公司基本資料 w;
    open(w);
    typeOver(w.txt電話, QString(25, '9'));
    QCOMPARE(w.txt電話->text().size(), 19);
    typeOver(w.txt公司名稱, QString(30, QChar(0x5149)));  // 光: two bytes each
    // The limit counts bytes, not characters: 25 of these take 50 bytes, while the telephone box
    // stops at 19 one-byte digits.
    QCOMPARE(w.txt公司名稱->text().size(), 25);
  }

  // The name the administrator saves is the one the next printout carries.
  void theNextPrintoutCarriesTheSavedName() {
    {
      frm公司基本資料 w;
      open(w);
      typeOver(w.txt公司名稱, "晨光上光有限公司");
      QTest::keyClick(w.txt公司名稱, Qt::Key_F8);
      w.close();
    }
    t.db->execute("INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱]) VALUES ('C0001','客一')");
    qn::customers::frm客戶管理系統 c;
    open(c);
    qn::test::press(c, Qt::Key_F4);
    qn::common::RecordPrintPanel* p = c.列印面板_客戶;
    QTest::mouseClick(p->sopt選擇報表[0], Qt::LeftButton);
    QTest::mouseClick(p->sopt條件設定[1], Qt::LeftButton);
    QStringList headings;
    // Set up before the click that opens the preview. The count of 1 below shows that the callback
    // ran, so the headings were really read.
    qn::test::PreviewWatch preview(
        [&](qn::report::PreviewWindow& v) { headings = v.document().textsOf("txt公司名稱"); });
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(preview.opened, 1);
    QCOMPARE(headings, QStringList({"晨光上光有限公司"}));
  }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The moc file is
// included after it because the Q_OBJECT class is declared in this source file itself.
QTEST_MAIN(TestCompany)
#include "test_company.moc"
