// The payment window as a clerk uses it: loading a vendor's open months,
// the vendor look-up of payments, the vendor and remark boxes, the cell
// rules of the allocation grid, the batch write-off and the unallocated
// rest, the save's checks and the query panel.
#include <QtTest>

#include "common/querypanel.h"
#include "core/mainwindow.h"
#include "core/registry.h"
#include "payables/payables.h"
#include "payables/ledger.h"
#include "payables/paymentlookup.h"
#include "platform/grid/listgrid.h"
#include "tests/common/modal.h"
#include "tests/payables/paymentfixture.h"

using namespace qn;
using qn::payables::frm付款銷帳作業;
using qn::payables::frm廠商輔助視窗_帳款;
using qn::test::ModalCatcher;
using qn::test::PaymentHands;
using qn::test::press;
using qn::test::typeOver;

class TestPaymentWindow : public QObject {
  Q_OBJECT
  test::PaymentData d;

  void open(frm付款銷帳作業& w) {
    QVERIFY(test::showActive(w));
    d.ui->clear();
  }
  // A001: 09810 open 300, 09811 open 500 (part paid), 09812 settled.
  // A002: 09811 open 200. B001: everything written off. C001: a month
  // overpaid (no voucher left, 100 written off): open −100.
  void vendors() {
    d.vendor("A001", "大興紙業");
    d.vendor("A002", "東陽油墨");
    d.vendor("B001", "華南膠膜");
    d.vendor("C001", "永豐化工");
    d.voucher("A001", "0981005", 300);
    d.voucher("A001", "0981101", 800);
    d.paidMonth("A001", "09811", 300);
    d.voucher("A001", "0981201", 400);
    d.paidMonth("A001", "09812", 400);
    d.voucher("A002", "0981120", 200);
    d.voucher("B001", "0981120", 900);
    d.paidMonth("B001", "09811", 900);
    d.paidMonth("C001", "09809", 100);
  }
  QStringList months(const PaymentHands& h) {
    QStringList out;
    for (int r = 1; r <= h.w.資料列數(); ++r) out << h.row(r).mid(0, 4).join('|');
    return out;
  }
  // Loads a vendor's months in a new payment with `total` as the cash.
  void newPayment(frm付款銷帳作業& w, PaymentHands& h, const QString& code, const QString& total,
                  const QString& month = {}) {
    press(w, Qt::Key_F1);
    h.vendor(code);
    h.box(w.txt現金, total);
    h.box(w.txt請款年月, month);
    h.load();
  }

 private slots:
  void initTestCase() { qn::payables::registerWindows(); }
  void init() { d.begin(); }
  void cleanup() { d.end(); }

  // The open months of a vendor, oldest first, as 訂單未付明細 gives them.
  void theOpenMonths_data() {
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QStringList>("loaded");
    QTest::newRow("open and part paid") << "A001" << "" << QStringList{"09810|300|0|300", "09811|800|300|500"};
    QTest::newRow("narrowed to one month") << "A001" << "09811" << QStringList{"09811|800|300|500"};
    QTest::newRow("a settled month narrowed to") << "A001" << "09812" << QStringList{};
    QTest::newRow("a settled vendor") << "B001" << "" << QStringList{};
    QTest::newRow("an overpaid month") << "C001" << "" << QStringList{"09809|0|100|-100"};
    QTest::newRow("no vendor") << "" << "" << QStringList{};
  }
  void theOpenMonths() {
    QFETCH(QString, vendor);
    QFETCH(QString, month);
    QFETCH(QStringList, loaded);
    vendors();
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    press(w, Qt::Key_F1);
    typeOver(w.txt廠商代號, vendor);  // no Enter: the loading takes the box as it is
    h.box(w.txt請款年月, month);
    h.load();
    QCOMPARE(months(h), loaded);
    QCOMPARE(h.g.maxRow(), std::max<int>(1, loaded.size()));
    QCOMPARE(d.ui->texts(), QStringList{});
    // The same figures as the saved query, for every vendor.
    const db::RecordArray view = d.db->query(
        "SELECT [請款年月], [應付金額], [已付金額], [未付金額] FROM [訂單未付明細] "
        "WHERE [廠商代號] = ? AND [未付金額] <> 0 AND (? = '' OR [請款年月] = ?) ORDER BY [請款年月]",
        {vendor, month, month});
    QStringList expected;
    for (int r = 0; r < view.rowCount(); ++r)
      expected << QStringList{view(0, r), db::numberText(db::val(view(1, r))), db::numberText(db::val(view(2, r))),
                              db::numberText(db::val(view(3, r)))}
                      .join('|');
    QCOMPARE(expected, loaded);
  }

  // The vendors still owed something: a text names codes or short names by
  // their beginning; a text naming none of them lists them all, each once.
  void theUnpaidVendorsLookUp_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    const QStringList every{"A001", "A002", "C001", "E001"};
    QTest::newRow("every vendor owed") << "" << every;
    QTest::newRow("a code's beginning") << "A" << QStringList{"A001", "A002"};
    QTest::newRow("a name's beginning") << "東陽" << QStringList{"A002"};
    QTest::newRow("an overpaid month with its voucher") << "E" << QStringList{"E001"};
    QTest::newRow("not a name's middle") << "紙業" << every;
    QTest::newRow("a settled vendor") << "B001" << every;
  }
  void theUnpaidVendorsLookUp() {
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    vendors();
    d.vendor("E001", "德昌紙行");
    d.voucher("E001", "0981110", 200);
    d.paidMonth("E001", "09811", 250);
    QStringList got;
    {
      ModalCatcher<frm廠商輔助視窗_帳款> catcher([&](frm廠商輔助視窗_帳款& l) {
        for (int r = 1; r <= l.MSHFlexGrid1->dataRows(); ++r) got << l.MSHFlexGrid1->text(r, 0);
        l.MSHFlexGrid1->setCurrentRow(1);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      });
      frm廠商輔助視窗_帳款 l;
      QVERIFY(common::開啟輔助視窗(l, text));
      QCOMPARE(catcher.shown, 1);
    }
    QCOMPARE(got, listed);
    // The vendors the saved query has open months for.
    const db::RecordArray view =
        d.db->query("SELECT DISTINCT [廠商代號] FROM [訂單未付明細] WHERE [未付金額] <> 0 ORDER BY [廠商代號]");
    QStringList owed;
    for (int r = 0; r < view.rowCount(); ++r) owed << view(0, r);
    QCOMPARE(owed, (QStringList{"A001", "A002", "C001", "E001"}));
    QCOMPARE(g輔助視窗結果[0], listed.first());
    QCOMPARE(g輔助視窗結果[2], QString("02-5678"));  // the hidden columns come back too
    QCOMPARE(g輔助視窗結果[3], QString("5"));
  }

  void theVendorBox() {
    vendors();
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    press(w, Qt::Key_F1);
    // An exact short name: its code and name, no look-up, also for a vendor owed nothing.
    h.vendor("華南膠膜");
    QCOMPARE(w.txt廠商代號->text(), QString("B001"));
    QCOMPARE(w.lbl廠商簡稱->text(), QString("華南膠膜"));
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txt日期));
    // Nothing matches: the look-up with the typed text; closed without a
    // choice the box keeps the text, without a name.
    {
      ModalCatcher<frm廠商輔助視窗_帳款> lookup([](frm廠商輔助視窗_帳款& l) { l.reject(); });
      h.vendor("Z9");
      QCOMPARE(lookup.shown, 1);
    }
    QCOMPARE(w.txt廠商代號->text(), QString("Z9"));
    QCOMPARE(w.lbl廠商簡稱->text(), QString());
    // The button: the vendors owed, a pick fills both and moves on to the cheque amount.
    ModalCatcher<frm廠商輔助視窗_帳款> lookup([](frm廠商輔助視窗_帳款& l) {
      l.MSHFlexGrid1->setCurrentRow(2);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    });
    QTest::mouseClick(w.scmd廠商代號, Qt::LeftButton);
    QCOMPARE(w.txt廠商代號->text(), QString("A002"));
    QCOMPARE(w.lbl廠商簡稱->text(), QString("東陽油墨"));
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txt支票金額));
    // Loaded months go with the first keystroke in the vendor box.
    h.load();
    QCOMPARE(w.資料列數(), short(1));
    w.txt廠商代號->setFocus();
    QTest::keyClick(w.txt廠商代號, Qt::Key_3);
    QCOMPARE(w.資料列數(), short(0));
    QCOMPARE(h.g.cellText(1, 1), QString());
    QCOMPARE(w.lbl廠商簡稱->text(), QString());
  }

  // Enter in the remark lands in the grid's first cell.
  void theRemarkLeadsIntoTheGrid() {
    vendors();
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    newPayment(w, h, "A001", "100");
    w.txt備註->setFocus();
    QTest::keyClick(w.txt備註, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&h.g));
    QCOMPARE(h.g.row(), 1);
    QCOMPARE(h.g.col(), 1);
  }

  // Only 本次沖帳 and 折讓金額 take digits; a finished amount drops its
  // leading zeros; a key past ten characters is refused without a word, a
  // hint by the cell saying so. What an input method commits passes the
  // same rules, whole or not at all.
  void theCellRules_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("composed");  // by an input method, else typed as keys
    QTest::newRow("the month") << 1 << "12" << "09810" << "" << false;
    QTest::newRow("the amount due") << 2 << "9" << "300" << "" << false;
    QTest::newRow("the open amount") << 4 << "9" << "300" << "" << false;
    QTest::newRow("letters in the write-off") << 5 << "1a2-" << "12" << "只可輸入數字!" << false;
    QTest::newRow("leading zeros") << 5 << "000150" << "150" << "" << false;
    QTest::newRow("an allowance") << 6 << "0045" << "45" << "" << false;
    QTest::newRow("twelve digits") << 5 << "123456789012" << "1234567890" << "最多只可輸入10個字元!" << false;
    QTest::newRow("twelve digits of an allowance") << 6 << "123456789012" << "1234567890" << "最多只可輸入10個字元!" << false;
    QTest::newRow("the month composed") << 1 << "上光" << "09810" << "" << true;
    QTest::newRow("the open amount composed") << 4 << "上光" << "300" << "" << true;
    QTest::newRow("Chinese composed in the write-off") << 5 << "上光" << "" << "只可輸入數字!" << true;
    QTest::newRow("a character composed in an allowance") << 6 << "上" << "" << "只可輸入數字!" << true;
  }
  void theCellRules() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, hint);
    QFETCH(bool, composed);
    vendors();
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    newPayment(w, h, "A001", "0");
    d.ui->clear();
    if (composed) {
      h.click(1, col);
      QToolTip::hideText();
      test::compose("ㄕ", typed);
      h.hint = QToolTip::isVisible() ? QToolTip::text() : QString();
      QTRY_VERIFY(!h.g.isEditing());
    } else {
      h.type(1, col, typed);
    }
    QCOMPARE(h.g.cellText(1, col), kept);
    QCOMPARE(h.hint, hint);
    QCOMPARE(d.ui->texts(), QStringList{});
  }

  // Delete keeps the month and the fetched amounts; no line is added below.
  void theFetchedCellsStay() {
    vendors();
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    newPayment(w, h, "A001", "0");
    for (int col = 1; col <= 4; ++col) {
      h.click(1, col);
      h.key(Qt::Key_Delete);
    }
    QCOMPARE(h.row(1).mid(0, 4), (QStringList{"09810", "300", "0", "300"}));
    QCOMPARE(h.g.maxRow(), 2);
    QCOMPARE(w.資料列數(), short(2));
  }

  // The batch write-off spreads 合計 over the open amounts from the top,
  // overwriting what was typed; a credit month adds to what is left;
  // 付款未銷 = 合計 − Σ本次沖帳. D001 owes 300, −100 and 500.
  void theBatchWriteOff_data() {
    QTest::addColumn<QString>("total");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("rest");
    QTest::newRow("less than owed") << "600" << QStringList{"300", "-100", "400"} << "0";
    QTest::newRow("more than owed") << "1000" << QStringList{"300", "-100", "500"} << "300";
    QTest::newRow("the credit adds to the rest") << "300" << QStringList{"300", "-100", "100"} << "0";
    QTest::newRow("nothing paid changes nothing") << "0" << QStringList{"7", "", ""} << "-7";
  }
  void theBatchWriteOff() {
    QFETCH(QString, total);
    QFETCH(QStringList, written);
    QFETCH(QString, rest);
    d.vendor("D001", "正大紙器");
    d.voucher("D001", "0980705", 300);
    d.paidMonth("D001", "09808", 100);
    d.voucher("D001", "0980920", 500);
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    newPayment(w, h, "D001", total);
    QCOMPARE(months(h), (QStringList{"09807|300|0|300", "09808|0|100|-100", "09809|500|0|500"}));
    h.line(1, "7", "9");
    QTest::mouseClick(w.scmd整批銷帳, Qt::LeftButton);
    QStringList got;
    for (int r = 1; r <= 3; ++r) got << h.g.cellText(r, 5);
    QCOMPARE(got, written);
    QCOMPARE(h.g.cellText(1, 6), QString(total == "0" ? "9" : "0"));
    QCOMPARE(w.lbl合計->text(), total);
    QCOMPARE(w.lbl付款未銷->text(), rest);
  }

  // The allowance uses none of the payment; a change of the cash counts the
  // write-offs already typed.
  void theUnallocatedRest() {
    vendors();
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    newPayment(w, h, "A001", "1000");
    h.line(2, "600", "50");
    QCOMPARE(w.lbl付款未銷->text(), QString("400"));
    h.box(w.txt支票金額, "200");
    QCOMPARE(w.lbl合計->text(), QString("1200"));
    QCOMPARE(w.lbl付款未銷->text(), QString("600"));
    h.line(1, "900");
    QCOMPARE(w.lbl付款未銷->text(), QString("-300"));
  }

  // The save's checks: a vendor typed without being picked, a date of a
  // thirteenth month, a six-digit date.
  void theSaveChecks() {
    vendors();
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    press(w, Qt::Key_F1);
    typeOver(w.txt廠商代號, "A001");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"「廠商」、「日期」欄位不可為空白!"});
    QCOMPARE(w.txt廠商代號->text(), QString());
    h.vendor("A001");
    h.box(w.txt日期, "0981321");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"「日期」日期輸入錯誤!"});
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [付款銷帳資料] WHERE [付款單號] LIKE '098%'"), QString("0"));
    h.box(w.txt日期, "981220");
    h.box(w.txt現金, "50");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.header("0981221001", "日期"), QString("0981220"));
    QCOMPARE(d.header("0981221001", "付款未銷"), QString("50"));
  }

  // The query: newest number first, payments of known vendors only; option 3
  // starts with this month; a row opens with Enter in edit mode.
  void theQuery() {
    vendors();
    d.storedPayment("0981201001", "A001", "0981201", 0, 10);
    d.storedPayment("0981215001", "A002", "0981215", 500, 0);
    d.storedPayment("0981216001", "Z999", "0981216", 0, 30);  // no such vendor
    d.storedPayment("0980101001", "A001", "0980101", 0, 40);  // before the dates
    d.db->execute("UPDATE [付款銷帳資料] SET [請款年月] = '09812' WHERE [付款單號] = '0981215001'");
    frm付款銷帳作業 w;
    open(w);
    press(w, Qt::Key_F2);
    common::QueryPanel* p = w.pic查詢明細表;
    QCOMPARE(p->選取條件(), 0);
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981001"));
    QCOMPARE(p->txt查詢內容[3]->text(), QString("0981231"));
    QStringList listed;
    for (int r = 1; r <= p->MSHFlexGrid1->dataRows(); ++r) listed << p->MSHFlexGrid1->text(r, 0);
    QCOMPARE(listed, (QStringList{"0981215001", "0981201001"}));
    QCOMPARE(p->MSHFlexGrid1->text(1, 1), QString("東陽油墨"));
    p->選擇條件(3);
    QCOMPARE(p->txt查詢內容[0]->text(), QString("09812"));
    QVERIFY(!p->txt查詢內容[2]->isVisible());
    p->開始查詢();
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 1);
    p->MSHFlexGrid1->setFocus();
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w.目前模式(), common::模式::修改);
    QCOMPARE(w.txt付款單號->text(), QString("0981215001"));
    QCOMPARE(w.lbl廠商簡稱->text(), QString("東陽油墨"));
    // Back from the print panel to the payment shown, its keys enabled.
    press(w, Qt::Key_F4);
    QVERIFY(!w.按鈕("save")->isEnabled());
    QTest::mouseClick(w.ssc回前畫面_列印, Qt::LeftButton);
    QCOMPARE(w.目前模式(), common::模式::修改);
    QVERIFY(w.按鈕("save")->isEnabled());
    QVERIFY(w.按鈕("del")->isEnabled());
  }

  // The main window's image on the 應付帳款 panel: enabled by the second
  // character of the rights, it opens the payment window modeless.
  void theLauncher() {
    g使用者 = "clerk";
    frm主畫面::結束程式 = [] {};
    for (const QString rights : {"1011111", "0100000"}) {
      g庫存管理權限 = rights;
      frm主畫面 main;
      QVERIFY(test::showActive(main));
      main.顯示功能面板(main.findChild<QWidget*>("Pic系統維護"));
      auto* img = main.findChild<圖示*>("img付款銷帳作業1");
      QVERIFY(img);
      QCOMPARE(img->isEnabled(), rights[1] == QChar('1'));
      if (!img->isEnabled()) continue;
      QTest::mouseClick(img, Qt::LeftButton, {}, QPoint(10, 10));
      QPointer<QWidget> opened = qn::core::openedWindow("frm付款銷帳作業");
      QVERIFY(opened);
      QVERIFY(!opened->isModal());
      QVERIFY(dynamic_cast<frm付款銷帳作業*>(opened.data()));
      opened->close();
    }
  }
};

QTEST_MAIN(TestPaymentWindow)
#include "test_paymentwindow.moc"
