// frm設定, the price factor: shown from the table, typed digits only, saved
// as the table's one row and into g設定值; nothing at or below 0 is taken.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "admin/pricefactor.h"
#include "core/globals.h"
#include "tests/common/keys.h"
#include "tests/common/reload.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using qn::admin::frm設定;
using qn::test::ScriptedResponder;
using qn::test::TempDatabase;
using qn::test::typeKeys;

namespace {
// Shared by the click and the F8 checks, which must show the same text.
const QString kZero = "「設定值」欄位不可為 0 !";
}

// Opens the price factor dialog on a new database for each test and follows the factor through
// three places: the box, the table 設定 and the global g設定值. A successful save changes table and
// global together; a refused, stale, failed or cancelled one leaves both alone. init() sets the
// global to 1, so a later 1.0 shows it was not touched.
class TestPriceFactor : public QObject {
  Q_OBJECT

  std::unique_ptr<TempDatabase> db;
  // Records the messages the dialog shows and supplies the answers, so no test waits for a person.
  std::unique_ptr<ScriptedResponder> ui;

  // Returns all rows and not just the first, so a comparison also shows whether the save left
  // exactly one.
  QStringList storedRows() {
    const auto r = db->query("SELECT [設定值] FROM [設定]");
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r(0, i);
    return out;
  }
  // Replaces the whole table; an empty list leaves it empty. Tests use it to prepare the stored
  // factor and also, with the dialog already open, to play another workstation's save.
  void setStored(const QVariantList& values) {
    db->execute("DELETE FROM [設定]");
    for (const QVariant& v : values) db->execute("INSERT INTO [設定] ([設定值]) VALUES (?)", {v});
  }
  void open(frm設定& w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
  }
  // The old text is selected first, so the first key typed replaces it. With an empty text no key
  // is pressed and the box keeps its content.
  void typeOver(frm設定& w, const QString& text) {
    w.txt設定值->setFocus();
    w.txt設定值->selectAll();
    typeKeys(w.txt設定值, text);
  }

 private slots:
  void init() {
    db = std::make_unique<TempDatabase>();
    ui = std::make_unique<ScriptedResponder>();
    // The dialog finds its database through this global, so it has to be set before one is built.
    g連線字串 = db->connectionString();
    g設定值 = 1;
  }
  // Taken down in the reverse order of init().
  void cleanup() {
    ui.reset();
    db.reset();
  }

  // Text that begins with a number counts as that number, so "2.5abc" shows 2.5. An empty table
  // shows an empty box and not a 0 or a 1.
  void showsTheStoredFactor_data() {
    QTest::addColumn<QVariantList>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << QVariantList{3} << "3";
    QTest::newRow("fraction") << QVariantList{1.25} << "1.25";
    QTest::newRow("text with a number") << QVariantList{"2.5abc"} << "2.5";
    QTest::newRow("empty table") << QVariantList{} << "";
  }
  void showsTheStoredFactor() {
    QFETCH(QVariantList, stored);
    QFETCH(QString, shown);
    setStored(stored);
    frm設定 w;
    open(w);
    QCOMPARE(w.windowTitle(), QString("設定"));
    QCOMPARE(w.txt設定值->text(), shown);
    QVERIFY(w.txt設定值->hasFocus());
    QVERIFY(w.isEnabled());
  }

  // A null QString means that nothing is typed and the loaded value is confirmed as it stands. An
  // empty but non-null one goes through typeOver() and leaves the box of the empty table empty.
  void refusesZeroAndBelow_data() {
    QTest::addColumn<QVariantList>("stored");
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty box on an empty table") << QVariantList{} << "";
    QTest::newRow("0") << QVariantList{4} << "0";
    QTest::newRow("000") << QVariantList{4} << "000";
    QTest::newRow("a stored 0 kept") << QVariantList{0} << QString();
    QTest::newRow("a stored negative kept") << QVariantList{-2} << QString();
  }
  // Presses 確定 and then F8 on a factor that is not above 0. Both must show the same error and
  // change neither table nor global; after 確定 the dialog is also still open with the focus in the
  // box.
  void refusesZeroAndBelow() {
    QFETCH(QVariantList, stored);
    QFETCH(QString, typed);
    setStored(stored);
    const QStringList before = storedRows();
    frm設定 w;
    open(w);
    // isNull() and not isEmpty(): the row with "" must take this path, the rows with QString()
    // must not.
    if (!typed.isNull()) typeOver(w, typed);
    QTest::mouseClick(w.scmd確定, Qt::LeftButton);
    QCOMPARE(ui->texts(), QStringList{kZero});
    QCOMPARE(ui->lastTitle(), QString("錯誤"));
    QCOMPARE(ui->messages().last().icon, qn::ui::Icon::Critical);
    QVERIFY(w.isVisible());
    QVERIFY(w.txt設定值->hasFocus());
    QCOMPARE(storedRows(), before);
    QCOMPARE(g設定值, 1.0);
    // F8 refuses the same way.
    ui->clear();
    QTest::keyClick(w.txt設定值, Qt::Key_F8);
    QCOMPARE(ui->texts(), QStringList{kZero});
    QCOMPARE(g設定值, 1.0);
  }

  // Starts with three rows to show that the save replaces the table's content instead of updating
  // it. "0007" is stored as 7, so the text is turned into a number before it is written.
  void savesTheTypedFactorAndCloses() {
    setStored({1, 2, 3});  // several rows become one
    frm設定 w;
    open(w);
    typeOver(w, "0007");
    QTest::mouseClick(w.scmd確定, Qt::LeftButton);
    QVERIFY(ui->messages().isEmpty());
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(storedRows(), QStringList{"7"});
    QCOMPARE(g設定值, 7.0);
  }

  // A fraction cannot be typed, since the box takes digits only, but one already stored must
  // survive opening and confirming the dialog without being rounded.
  void keepsAStoredFractionWhenOnlyConfirmed() {
    setStored({1.5});
    frm設定 w;
    open(w);
    QTest::mouseClick(w.scmd確定, Qt::LeftButton);
    QCOMPARE(storedRows(), QStringList{"1.5"});
    QCOMPARE(g設定值, 1.5);
  }

  // Point, letter and minus are dropped one by one, so "1.5a-2" leaves 152. Of twelve digits the
  // first ten are kept.
  void takesDigitsOnly() {
    frm設定 w;
    open(w);
    typeOver(w, "1.5a-2");
    QCOMPARE(w.txt設定值->text(), QString("152"));
    typeOver(w, "123456789012");
    QCOMPARE(w.txt設定值->text(), QString("1234567890"));
  }

  void f8SavesAndStaysOpen() {
    frm設定 w;
    open(w);
    typeOver(w, "9");
    QTest::keyClick(w.txt設定值, Qt::Key_F8);
    QVERIFY(w.isVisible());
    QCOMPARE(storedRows(), QStringList{"9"});
    QCOMPARE(g設定值, 9.0);
    // The second F8 must compare with the value just saved, not with the one read on opening.
    // Otherwise the dialog would take its own save for another workstation's and refuse.
    QTest::keyClick(w.txt設定值, Qt::Key_F8);
    QCOMPARE(storedRows(), QStringList{"9"});
    QVERIFY(ui->messages().isEmpty());
  }

  void enterMovesOnAndCancelLeavesTheFactor_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("取消") << false;
    QTest::newRow("Esc") << true;
  }
  // Walks the focus from the box through 確定 and 還原 to 取消, then leaves by Enter or Esc. The typed 5
  // must reach neither table nor global.
  void enterMovesOnAndCancelLeavesTheFactor() {
    QFETCH(bool, escape);
    frm設定 w;
    open(w);
    typeOver(w, "5");
    QTest::keyClick(w.txt設定值, Qt::Key_Return);
    QVERIFY(w.scmd確定->hasFocus());
    QTest::keyClick(w.scmd確定, Qt::Key_Tab);
    QVERIFY(w.scmd還原->hasFocus());
    QTest::keyClick(w.scmd還原, Qt::Key_Tab);
    QVERIFY(w.scmd取消->hasFocus());
    QVERIFY(ui->messages().isEmpty());
    QCOMPARE(w.txt設定值->text(), QString("5"));
    // The test stores nothing itself; 1 is the row a new database starts with.
    QCOMPARE(storedRows(), QStringList{"1"});
    // Enter presses the focused 取消, as Esc cancels.
    QTest::keyClick(w.scmd取消, escape ? Qt::Key_Escape : Qt::Key_Return);
    QVERIFY(!w.isVisible());
    QCOMPARE(storedRows(), QStringList{"1"});
    QCOMPARE(g設定值, 1.0);
  }

  // Another workstation saved its factor after this dialog read the table
  // (or, on an empty table, the first one): 確定 and F8 write nothing, say
  // why and keep the dialog open as typed. 還 原 reads the factor again
  // without closing the dialog (answered No, nothing changes), and 確定 then
  // saves.
  void aStaleDialogSavesNothing_data() {
    QTest::addColumn<QVariantList>("shown");
    QTest::addColumn<QVariantList>("elsewhere");
    QTest::newRow("changed") << QVariantList{2} << QVariantList{3};
    QTest::newRow("first saved elsewhere") << QVariantList{} << QVariantList{3};
  }
  // Opens the dialog on one state, changes the table behind it and tries to save by both ways.
  // After a reload the same factor can be saved.
  void aStaleDialogSavesNothing() {
    QFETCH(QVariantList, shown);
    QFETCH(QVariantList, elsewhere);
    setStored(shown);
    frm設定 w;
    open(w);
    // Done after open(), so the dialog still holds what it read before.
    setStored(elsewhere);
    const QStringList before = storedRows();
    typeOver(w, "8");
    QTest::mouseClick(w.scmd確定, Qt::LeftButton);
    QTest::keyClick(w.txt設定值, Qt::Key_F8);
    QCOMPARE(ui->texts(), QStringList(2, "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"));
    QCOMPARE(ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(ui->messages().last().icon, qn::ui::Icon::Critical);
    QVERIFY(w.isVisible());
    QCOMPARE(w.txt設定值->text(), QString("8"));
    QCOMPARE(storedRows(), before);
    QCOMPARE(g設定值, 1.0);

    // The box must show the typed 8 as long as the reload is declined and 3, the value saved
    // elsewhere, once it is accepted.
    qn::test::reloadAsked(*ui, [&] { QTest::mouseClick(w.scmd還原, Qt::LeftButton); },
                          [&] { return QStringList{w.txt設定值->text()}; }, {"8"},
                          {QString::number(elsewhere.first().toInt())});
    // A failed check inside the helper returns from the helper alone, so the test has to stop here
    // itself.
    if (QTest::currentTestFailed()) return;
    QVERIFY(w.isVisible());
    // The reload has put 3 into the box, so the factor is typed again before it is saved.
    typeOver(w, "8");
    QTest::mouseClick(w.scmd確定, Qt::LeftButton);
    QVERIFY(ui->messages().isEmpty());
    QVERIFY(!w.isVisible());
    QCOMPARE(storedRows(), QStringList{"8"});
    QCOMPARE(g設定值, 8.0);
  }

  // Relies on the new database's row with 1, which must still be there afterwards. The global
  // keeps its value too, so it may change only once the write has succeeded.
  void aFailedSaveKeepsTheStoredFactor() {
    frm設定 w;
    open(w);
    typeOver(w, "4");
    // The new row cannot be written after the old ones were deleted: the
    // delete is rolled back with it.
    db->execute("CREATE TRIGGER [拒絕] BEFORE INSERT ON [設定] BEGIN SELECT RAISE(ABORT, '寫入失敗'); END");
    QTest::mouseClick(w.scmd確定, Qt::LeftButton);
    QCOMPARE(ui->lastText(), QString("資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。"));
    // The trigger's own text goes to the detail, while the message itself stays general.
    QCOMPARE(ui->messages().last().detail, QString("寫入失敗"));
    QCOMPARE(ui->lastTitle(), QString("儲存錯誤"));
    QVERIFY(w.isVisible());
    QCOMPARE(storedRows(), QStringList{"1"});
    QCOMPARE(g設定值, 1.0);
  }
};

QTEST_MAIN(TestPriceFactor)
#include "test_pricefactor.moc"
