// Posting payments through the payment window: a payment of a cheque and
// cash with an allowance written off across two months, edited, refused
// after another workstation changed its stored line until read again,
// deleted, deleted twice;
// every vendor month exact after each step. A month without a ledger row,
// the reset of the ledger, the numbering of the day, a number taken
// meanwhile, a payment saved while another workstation saved a higher
// number, and a renamed payment.
#include <QtTest>

#include "payables/ledger.h"
#include "tests/common/keys.h"
#include "tests/payables/paymentfixture.h"

using namespace qn;
using qn::common::模式;
using qn::payables::frm付款銷帳作業;
using qn::test::PaymentHands;
using qn::test::press;
using qn::test::typeOver;

class TestPaymentPosting : public QObject {
  Q_OBJECT
  test::PaymentData d;

  void open(frm付款銷帳作業& w) {
    QVERIFY(test::showActive(w));
    d.ui->clear();
  }
  // A new payment of V001: a cheque and cash, the open months loaded.
  void newPayment(frm付款銷帳作業& w, PaymentHands& h, const QString& cheque, const QString& cash) {
    press(w, Qt::Key_F1);
    h.vendor("V001");
    h.box(w.txt支票金額, cheque);
    h.box(w.txt支票號碼, "AB123");
    h.box(w.txt到期日, "0990115");
    h.box(w.txt付款銀行, "台灣銀行");
    h.box(w.txt現金, cash);
    h.load();
  }
  QStringList ledger() { return {d.paid("V001", "09811"), d.paid("V001", "09812")}; }

 private slots:
  void init() {
    d.begin();
    d.vendor("V001", "大興紙業");
    d.voucher("V001", "0981105", 1050);
    d.voucher("V001", "0981203", 2000);
    d.voucher("V001", "0981220", 100);
    d.ledgerRow("V001", "09811");
    d.ledgerRow("V001", "09812");
  }
  void cleanup() { d.end(); }

  void aPaymentIsPostedEditedChangedElsewhereAndDeleted() {
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    newPayment(w, h, "1000", "500");
    QCOMPARE(w.資料列數(), short(2));
    QCOMPARE(h.row(1), (QStringList{"09811", "1050", "0", "1050", "", ""}));
    QCOMPARE(h.row(2), (QStringList{"09812", "2100", "0", "2100", "", ""}));
    h.line(1, "1000", "50");
    h.line(2, "500");
    QCOMPARE(w.lbl合計->text(), QString("1500"));
    QCOMPARE(w.lbl付款未銷->text(), QString("0"));
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    const QString number = "0981221001";
    QCOMPARE(d.header(number, "合計"), QString("1500"));
    QCOMPARE(d.header(number, "付款未銷"), QString("0"));
    QCOMPARE(d.header(number, "付款銀行"), QString("台灣銀行"));
    QCOMPARE(d.lines(number), (QStringList{"09811|1000|50|Y|1000|50|1", "09812|500|0|Y|500|0|2"}));
    QCOMPARE(ledger(), (QStringList{"1050", "500"}));
    // Edit mode on the new payment; its stored lines in the grid, hidden columns too.
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.目前代號(), number);
    QCOMPARE(h.row(2), (QStringList{"09812", "2100", "0", "2100", "500", "0"}));
    QCOMPARE(h.g.cellText(2, 7) + h.g.cellText(2, 8) + "|" + h.g.cellText(2, 10) + "|" + h.g.cellText(2, 11),
             QString("Y500|2|") + number);

    // Edited: 300 and an allowance of 20 on 09812.
    h.line(2, "300", "20");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(ledger(), (QStringList{"1050", "320"}));
    QCOMPARE(d.lines(number).last(), QString("09812|300|20|Y|300|20|2"));

    // Another workstation raised the stored 09812 line to 400 + 0 (and its
    // month with it) after this window showed the payment: the stale
    // screen's save writes nothing. Shown again, the same edit moves the
    // month from what is stored.
    d.db->execute("UPDATE [付款銷帳明細] SET [本次沖帳] = 400, [折讓金額] = 0, [原本次沖帳] = 400, [原折讓金額] = 0 "
                  "WHERE [付款單號] = ? AND [序] = 2",
                  {number});
    d.db->execute("UPDATE [廠商帳款] SET [已付金額] = 400 WHERE [請款年月] = '09812'");
    QCOMPARE(h.g.cellText(2, 8), QString("300"));  // the grid's stale copy
    h.line(2, "300", "20");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(ledger(), (QStringList{"1050", "400"}));
    QCOMPARE(h.row(2).mid(4), (QStringList{"300", "20"}));
    d.ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(d.ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE(ledger(), (QStringList{"1050", "400"}));
    qn::test::clickTool(w, "reload");
    QCOMPARE(h.g.cellText(2, 8), QString("400"));
    h.line(2, "300", "20");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(ledger(), (QStringList{"1050", "320"}));

    // Deleted: both months back to nothing paid.
    d.ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(d.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!", "資料庫無任何資料, 請先新增資料!"}));
    QCOMPARE(ledger(), (QStringList{"0", "0"}));
    QCOMPARE(d.lines(number), QStringList{});
    // Nothing shown: back from the print panel the record keys stay off;
    // delete and save do nothing and say nothing.
    press(w, Qt::Key_F4);
    QTest::mouseClick(w.ssc回前畫面_列印, Qt::LeftButton);
    QCOMPARE(w.目前模式(), 模式::修改);
    QVERIFY(!w.按鈕("del")->isEnabled());
    QVERIFY(!w.按鈕("save")->isEnabled());
    QVERIFY(!w.按鈕("next")->isEnabled());
    d.ui->clear();
    press(w, Qt::Key_F3);
    QTest::mouseClick(w.scmd確定請款年月, Qt::LeftButton);
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{});
  }

  // After a new payment's save the month written off in full is no longer offered.
  void aSettledMonthIsNoLongerLoaded() {
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    newPayment(w, h, "1000", "500");
    h.line(1, "1000", "50");
    h.line(2, "500");
    h.save();
    newPayment(w, h, "0", "100");
    QCOMPARE(w.資料列數(), short(1));
    QCOMPARE(h.row(1), (QStringList{"09812", "2100", "500", "1600", "", ""}));
  }

  // A payment deleted at another workstation after this window showed it:
  // the delete says so and changes no ledger row; an edit is refused.
  void aPaymentDeletedElsewhere() {
    d.storedPayment("0981220001", "V001", "0981220", 0, 600);
    d.storedLine("0981220001", 1, "09811", 600);
    d.db->execute("UPDATE [廠商帳款] SET [已付金額] = 600 WHERE [請款年月] = '09811'");
    frm付款銷帳作業 w;
    open(w);
    QCOMPARE(w.目前代號(), QString("0981220001"));
    d.db->execute("DELETE FROM [付款銷帳明細]");
    d.db->execute("DELETE FROM [付款銷帳資料]");
    d.db->execute("UPDATE [廠商帳款] SET [已付金額] = 0 WHERE [請款年月] = '09811'");
    PaymentHands h(w);
    h.line(1, "100");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(ledger(), (QStringList{"0", "0"}));
    QCOMPARE(d.lines("0981220001"), QStringList{});
    d.ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(d.ui->texts().mid(0, 2), (QStringList{"確定要刪除此筆資料?", "此筆資料已不存在, 無法刪除!"}));
    QCOMPARE(ledger(), (QStringList{"0", "0"}));
  }

  // A line whose month has no ledger row: the save opens the row holding
  // what was written off, and the delete takes it back.
  void aMonthWithoutLedgerRow() {
    d.voucher("V001", "0981001", 700);  // 09810: no ledger row
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    newPayment(w, h, "0", "700");
    QCOMPARE(h.row(1).first(), QString("09810"));
    h.line(1, "650", "50");
    h.save();
    QCOMPARE(d.paid("V001", "09810"), QString("700"));
    press(w, Qt::Key_F3);
    QCOMPARE(d.paid("V001", "09810"), QString("0"));
  }

  // With no payment stored, entering edit mode zeroes the ledger; a payment
  // another workstation commits first keeps what it posted.
  void theLedgerReset() {
    d.db->execute("UPDATE [廠商帳款] SET [已付金額] = 99");
    {
      frm付款銷帳作業 w;
      open(w);
      QCOMPARE(ledger(), (QStringList{"0", "0"}));
      QVERIFY(!w.按鈕("del")->isEnabled());
    }
    d.db->execute("UPDATE [廠商帳款] SET [已付金額] = 99");
    d.storedPayment("0981220001", "V001", "0981220", 0, 99);
    payables::重設廠商已付金額();
    QCOMPARE(ledger(), (QStringList{"99", "99"}));
  }

  // The day's numbers: YYYMMDD and the highest serial of exactly that form + 1.
  void numbering_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("next");
    QTest::newRow("first of the day") << QStringList{"0981220009"} << "0981221001";
    QTest::newRow("after 007") << QStringList{"0981221007", "0981221002"} << "0981221008";
    QTest::newRow("numbers of other forms") << QStringList{"0981221003", "0981221X99", "09812219", "0981221A"}
                                            << "0981221004";
    QTest::newRow("serials compared as numbers") << QStringList{"0981221099", "0981221100"} << "0981221101";
  }
  void numbering() {
    QFETCH(QStringList, stored);
    QFETCH(QString, next);
    for (const QString& n : stored) d.storedPayment(n, "V001", "0981221");
    db::Connection c(g連線字串);
    QCOMPARE(payables::取得付款單號(c), next);
  }

  void aUsedUpDayIsSaid() {
    d.storedPayment("0981221999", "V001", "0981221");
    db::Connection c(g連線字串);
    QVERIFY_THROWS_EXCEPTION(db::Error, payables::取得付款單號(c));
    frm付款銷帳作業 w;
    open(w);
    press(w, Qt::Key_F1);
    QCOMPARE(d.ui->lastText(), payables::付款單號用完訊息);
    QCOMPARE(d.ui->lastTitle(), QString("取得付款單號流水號錯誤"));
    QCOMPARE(w.txt付款單號->text(), QString());
    // Saved without a number: refused, nothing stored under an empty key.
    PaymentHands h(w);
    h.vendor("V001");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"「付款單號」欄位不可為空白!"});
  }

  // The proposed number taken at another workstation meanwhile is issued anew
  // inside the save; a number typed that exists is refused.
  void aProposedNumberTakenMeanwhile() {
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    newPayment(w, h, "0", "100");
    QCOMPARE(w.txt付款單號->text(), QString("0981221001"));
    d.storedPayment("0981221001", "V001", "0981221", 0, 5);
    h.line(1, "100");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.header("0981221002", "現金"), QString("100"));
    QCOMPARE(d.paid("V001", "09811"), QString("100"));

    newPayment(w, h, "0", "50");
    typeOver(w.txt付款單號, "0981221001");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"付款單號重複!"});
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(d.paid("V001", "09811"), QString("100"));
  }

  // Another workstation saves a payment under a higher number while this one
  // types its own: the save shows this window's payment, not the newest, and
  // F3 then deletes this one alone, its month given back and the other's kept.
  void thePaymentSavedIsTheOneShown() {
    frm付款銷帳作業 mine, other;
    open(mine);
    PaymentHands h(mine);
    newPayment(mine, h, "0", "100");
    QCOMPARE(mine.txt付款單號->text(), QString("0981221001"));
    open(other);
    PaymentHands o(other);
    newPayment(other, o, "0", "300");
    typeOver(other.txt付款單號, "0981221500");
    o.line(1, "300");
    o.save();
    QCOMPARE(d.lines("0981221500"), (QStringList{"09811|300|0|Y|300|0|1", "09812|0|0|Y|0|0|2"}));
    QVERIFY(test::showActive(mine));
    h.line(1, "100");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.ui->lastTitle(), QString("資料儲存"));
    QCOMPARE(ledger(), (QStringList{"400", "0"}));
    QCOMPARE(mine.目前模式(), 模式::修改);
    QCOMPARE(mine.目前代號(), QString("0981221001"));
    QCOMPARE(mine.txt付款單號->text(), QString("0981221001"));
    QCOMPARE(mine.txt現金->text(), QString("100"));
    QCOMPARE(h.row(1).value(4), QString("100"));
    d.ui->clear();
    press(mine, Qt::Key_F3);
    QCOMPARE(d.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!"}));
    QCOMPARE(d.lines("0981221001"), QStringList{});
    QCOMPARE(d.lines("0981221500"), (QStringList{"09811|300|0|Y|300|0|1", "09812|0|0|Y|0|0|2"}));
    QCOMPARE(d.header("0981221500", "現金"), QString("300"));
    QCOMPARE(ledger(), (QStringList{"300", "0"}));
  }

  // A stored payment renamed after the question: its lines follow, the
  // ledger moves by the amounts' difference only, the first payment shows.
  void aRenamedPayment() {
    d.storedPayment("0981201001", "V001", "0981201", 0, 10);
    d.storedPayment("0981220001", "V001", "0981220", 0, 600);
    d.storedLine("0981220001", 1, "09811", 600);
    d.db->execute("UPDATE [廠商帳款] SET [已付金額] = 600 WHERE [請款年月] = '09811'");
    frm付款銷帳作業 w;
    open(w);
    PaymentHands h(w);
    d.ui->answer(ui::Answer::Yes);
    QTest::mouseClick(w.txt付款單號, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"確定修改付款單號?"});
    typeOver(w.txt付款單號, "0981220009");
    h.line(1, "500");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(d.lines("0981220009"), QStringList{"09811|500|0|Y|500|0|1"});
    QCOMPARE(d.lines("0981220001"), QStringList{});
    QCOMPARE(d.paid("V001", "09811"), QString("500"));
    QCOMPARE(w.目前代號(), QString("0981201001"));
  }
};

QTEST_MAIN(TestPaymentPosting)
#include "test_paymentposting.moc"
