// frm複製單價: choosing and confirming the customer that receives a copy.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "customers/customerlookup.h"
#include "platform/grid/listgrid.h"
#include "prices/copydialog.h"
#include "tests/prices/pricefixture.h"

using qn::customers::frm客戶輔助視窗;
using qn::prices::frm複製單價;
using qn::test::ModalCatcher;
using qn::test::typeKeys;
using qn::test::typeOver;

// Drives the dialog that picks the customer to receive a copied price list, typing and clicking as
// a clerk would. Each test starts from a new database of five customers. Outcomes are read from
// the code box and the name label and, once the dialog has closed, from the globals that carry the
// choice to the caller. A ModalCatcher is set up before the step that opens a modal window,
// because it has to act while that window is open.
class TestCopyDialog : public QObject {
  Q_OBJECT

  qn::test::PriceData d;

  void open(frm複製單價& w) { QVERIFY(qn::test::showActive(w)); }
  void enter(frm複製單價& w, const QString& text) {
    typeOver(w.txt客戶代號, text);
    QTest::keyClick(w.txt客戶代號, Qt::Key_Return);
  }

 private slots:
  void init() {
    d.setUp();
    // The flag is global and outlives a dialog, so the tests that expect it to be false need it
    // cleared first.
    g複製單價確認 = false;
  }
  void cleanup() { d.tearDown(); }

  void enterTakesAnExactCodeOrShortName_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("code") << "C002";
    QTest::newRow("short name") << "乙印刷";
  }
  void enterTakesAnExactCodeOrShortName() {
    QFETCH(QString, typed);
    frm複製單價 w;
    open(w);
    // No look-up should open; if one does, it is closed here so that the count below fails instead
    // of the test waiting on it.
    ModalCatcher<frm客戶輔助視窗> lookup([](frm客戶輔助視窗& l) { l.reject(); });
    enter(w, typed);
    QCOMPARE(lookup.shown, 0);
    QCOMPARE(w.txt客戶代號->text(), QString("C002"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("乙印刷"));
    QVERIFY(w.scmd複製->hasFocus());  // Enter moved on
    QTest::mouseClick(w.scmd複製, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QVERIFY(g複製單價確認);
    QCOMPARE(g指定客戶代號, QString("C002"));
    QCOMPARE(g指定客戶簡稱, QString("乙印刷"));
  }

  // 印刷 is part of three short names but equals none of them, nor any code, so it is no exact
  // match.
  void anUnknownTextOpensTheLookUp() {
    frm複製單價 w;
    open(w);
    QString condition;
    ModalCatcher<frm客戶輔助視窗> lookup([&condition](frm客戶輔助視窗& l) {
      condition = g輔助視窗條件;
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Escape);
    });
    enter(w, "印刷");
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(condition, QString("印刷"));
    QCOMPARE(w.txt客戶代號->text(), QString());
    QCOMPARE(w.lbl客戶簡稱->text(), QString());
    // Picked in the look-up instead.
    ModalCatcher<frm客戶輔助視窗> pick([](frm客戶輔助視窗& l) {
      // 0000 and C004 do not contain 印刷, which leaves C001, C002 and C003: row 2 is C002.
      l.MSHFlexGrid1->setCurrentRow(2);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    });
    enter(w, "印刷");
    QCOMPARE(w.txt客戶代號->text(), QString("C002"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("乙印刷"));
  }

  void theLookUpButtonListsEveryCustomer() {
    frm複製單價 w;
    open(w);
    enter(w, "C001");
    int rows = 0;
    // Starts as a text the window would not set, so an empty condition afterwards proves that the
    // button cleared it.
    QString condition = "unset";
    ModalCatcher<frm客戶輔助視窗> lookup([&](frm客戶輔助視窗& l) {
      condition = g輔助視窗條件;
      rows = l.MSHFlexGrid1->dataRows();
      l.reject();
    });
    QTest::mouseClick(w.scmd客戶代號, Qt::LeftButton);
    QCOMPARE(condition, QString());
    // 0000 and C001 to C004; the customer without a short name is listed too.
    QCOMPARE(rows, 5);
    // Closed without a choice: what was chosen stays.
    QCOMPARE(w.txt客戶代號->text(), QString("C001"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
  }

  void anUnconfirmedCodeIsRefused() {
    frm複製單價 w;
    open(w);
    enter(w, "C001");
    typeOver(w.txt客戶代號, "C002");  // edited after the confirmation
    QCOMPARE(w.lbl客戶簡稱->text(), QString());
    // C002 exists, but without Enter it is not confirmed, so the copy is refused.
    QTest::mouseClick(w.scmd複製, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"「客戶」欄位不可為空白!"});
    QCOMPARE(d.ui->lastTitle(), QString("錯誤"));
    QVERIFY(w.isVisible());
    QVERIFY(w.txt客戶代號->hasFocus());
    QVERIFY(!g複製單價確認);
  }

  void aFullBoxTakesOnlyEditingKeys() {
    frm複製單價 w;
    open(w);
    typeOver(w.txt客戶代號, "一二三四五");  // 10 bytes
    typeKeys(w.txt客戶代號, "A");
    QCOMPARE(w.txt客戶代號->text(), QString("一二三四五"));
    QTest::keyClick(w.txt客戶代號, Qt::Key_Home);
    QCOMPARE(w.txt客戶代號->cursorPosition(), 0);
    // Deleting 一 leaves 8 bytes, so the A typed next fits, at the cursor in front.
    QTest::keyClick(w.txt客戶代號, Qt::Key_Delete);
    QCOMPARE(w.txt客戶代號->text(), QString("二三四五"));
    typeKeys(w.txt客戶代號, "A");
    QCOMPARE(w.txt客戶代號->text(), QString("A二三四五"));
  }

  void closingWithoutConfirmingCopiesNothing_data() {
    QTest::addColumn<bool>("cancelButton");
    QTest::newRow("取 消") << true;
    QTest::newRow("close box") << false;
  }
  void closingWithoutConfirmingCopiesNothing() {
    QFETCH(bool, cancelButton);
    bool chosen = true;
    // A valid customer is confirmed first, so only the missing click on 複製 makes the answer no.
    ModalCatcher<frm複製單價> dialog([cancelButton](frm複製單價& w) {
      typeOver(w.txt客戶代號, "C001");
      QTest::keyClick(w.txt客戶代號, Qt::Key_Return);
      if (cancelButton)
        QTest::mouseClick(w.scmd取消, Qt::LeftButton);
      else
        w.close();
    });
    g複製單價確認 = true;  // the caller's protocol resets it
    QWidget caller;
    chosen = qn::prices::選擇複製對象(&caller);
    QCOMPARE(dialog.shown, 1);
    QVERIFY(!chosen);
    QVERIFY(!g複製單價確認);
  }
};

QTEST_MAIN(TestCopyDialog)
#include "test_copydialog.moc"
