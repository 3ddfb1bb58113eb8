// Posting receipts through the receipts window: a receipt of cash and a
// cheque with an allowance written off across two months, edited to move an
// amount, changed meanwhile at another workstation (refused until read
// again), deleted; the ledger, the bank balances and the pick list exact
// after each step. Numbering, a number taken meanwhile, a used-up day, and
// two workstations posting for one customer at once, neither stopping the
// other's next save.
#include <QtTest>
#include <thread>

#include "receivables/ledger.h"
#include "tests/common/keys.h"
#include "tests/receivables/receiptfixture.h"

using namespace qn;
using qn::common::模式;
using qn::receivables::frm收款銷帳作業;
using qn::test::ReceiptHands;
using qn::test::press;
using qn::test::typeOver;

class TestReceiptPosting : public QObject {
  Q_OBJECT
  test::ReceiptData d;

  void open(frm收款銷帳作業& w) {
    QVERIFY(test::showActive(w));
    d.ui->clear();
  }
  // A new receipt of C001: cheque at 第一銀行, into 台灣銀行, the open months loaded.
  void newReceipt(frm收款銷帳作業& w, ReceiptHands& h, const QString& cheque, const QString& cash) {
    press(w, Qt::Key_F1);
    h.customer("C001");
    h.box(w.txt票面銀行, "第一銀行");
    h.box(w.txt支票號碼, "AB123");
    h.box(w.txt支票金額, cheque);
    h.box(w.txt現金, cash);
    typeOver(w.txt入帳銀行, "台灣銀行");
    QTest::keyClick(w.txt入帳銀行, Qt::Key_Return);
    h.load();
  }
  QStringList ledger() {
    return {d.received("C001", "09810"), d.received("C001", "09811"), d.received("C001", "09812")};
  }
  // The allowances kept per month: customer|month|折讓|lines.
  QStringList allowances() {
    return d.values("SELECT [客戶代號], [請款年月], [折讓], [件數] FROM [收款折讓月計] ORDER BY 1, 2");
  }
  int chequeBanks(const QString& name) {
    return d.db->scalar("SELECT COUNT(*) FROM [片語資料] WHERE [類別] = 'G-支票銀行' AND [內容] = ?", {name}).toInt();
  }

 private slots:
  void init() {
    d.begin();
    d.customer("C001", "甲印刷");
    d.billed("C001", "09810", 2000);  // 2100 with tax
    d.billed("C001", "09811", 4000);  // 4200
    d.billed("C001", "09812", 1000);  // 1050; no ledger row yet
    d.ledgerRow("C001", "09810");
    d.ledgerRow("C001", "09811");
    d.bank("0001", "台灣銀行", 10000);
    d.bank("0002", "土地銀行", 0);
    d.db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES ('G-001', 'G-支票銀行', '合作金庫')");
  }
  void cleanup() { d.end(); }

  void aReceiptIsPostedEditedChangedElsewhereAndDeleted() {
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    newReceipt(w, h, "3000", "500");
    QCOMPARE(w.資料列數(), short(3));
    QCOMPARE(h.row(1), (QStringList{"09810", "2100", "0", "2100", "", ""}));
    QCOMPARE(h.row(3), (QStringList{"09812", "1050", "0", "1050", "", ""}));
    h.line(1, "2100");
    h.line(3, "1000", "50");
    QCOMPARE(w.lbl合計->text(), QString("3500"));
    QCOMPARE(w.lbl收款未銷->text(), QString("400"));
    QCOMPARE(w.lbl未收總計->text(), QString("4200"));
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    const QString number = "0981221001";
    QCOMPARE(d.header(number, "合計"), QString("3500"));
    QCOMPARE(d.header(number, "收款未銷"), QString("400"));
    QCOMPARE(d.header(number, "未收總計"), QString("4200"));
    QCOMPARE(d.header(number, "入帳銀行"), QString("台灣銀行"));
    QCOMPARE(d.lines(number), (QStringList{"09810|2100|0|Y|2100|0|1", "09811|0|0|Y|0|0|2", "09812|1000|50|Y|1000|50|3"}));
    // The month without a ledger row got one, holding what was written off.
    QCOMPARE(ledger(), (QStringList{"2100", "0", "1050"}));
    QCOMPARE(allowances(), (QStringList{"C001|09810|0|1", "C001|09811|0|1", "C001|09812|50|1"}));
    QCOMPARE(d.balance("台灣銀行"), QString("13500"));
    QCOMPARE(chequeBanks("第一銀行"), 1);
    QCOMPARE(d.db->scalar("SELECT [代號] || '|' || [備註] FROM [片語資料] WHERE [內容] = '第一銀行'"),
             QString("G-002|自動新增"));
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.目前代號(), number);

    // Edited: 200 more cash, 100 moved from 09810 to 09811.
    typeOver(w.txt現金, "700");
    h.line(1, "2000");
    h.line(2, "300");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(ledger(), (QStringList{"2000", "300", "1050"}));
    QCOMPARE(d.balance("台灣銀行"), QString("13700"));
    QCOMPARE(chequeBanks("第一銀行"), 1);
    QCOMPARE(d.lines(number).first(), QString("09810|2000|0|Y|2000|0|1"));
    QCOMPARE(w.lbl收款未銷->text(), QString("400"));  // 3700 − 2000 − 300 − 1000

    // Another workstation wrote off 500 more on 09810 and took 500 more cash
    // after this window showed the receipt: the stale screen's save writes
    // nothing. Shown again and changed, the edit reverses what is stored.
    d.db->execute("UPDATE [收款銷帳明細] SET [本次沖帳] = 2500, [原本次沖帳] = 2500 WHERE [序] = 1");
    d.db->execute("UPDATE [收款銷帳資料] SET [現金] = 1200, [合計] = 4200");
    d.db->execute("UPDATE [客戶帳款] SET [已收金額] = [已收金額] + 500 WHERE [請款年月] = '09810'");
    d.db->execute("UPDATE [銀行資料] SET [金額] = [金額] + 500 WHERE [銀行代號] = '0001'");
    const auto toLandBank = [&] {
      typeOver(w.txt入帳銀行, "0002");
      QTest::keyClick(w.txt入帳銀行, Qt::Key_Return);
      QCOMPARE(w.txt入帳銀行->text(), QString("土地銀行"));
    };
    toLandBank();
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(ledger(), (QStringList{"2500", "300", "1050"}));
    QCOMPARE(d.balance("台灣銀行"), QString("14200"));
    QCOMPARE(d.balance("土地銀行"), QString("0"));
    QCOMPARE(w.txt入帳銀行->text(), QString("土地銀行"));
    test::clickTool(w, "reload");
    QCOMPARE(w.txt現金->text(), QString("1200"));
    toLandBank();
    typeOver(w.txt現金, "700");
    h.line(1, "2000");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(ledger(), (QStringList{"2000", "300", "1050"}));
    QCOMPARE(d.balance("台灣銀行"), QString("10000"));
    QCOMPARE(d.balance("土地銀行"), QString("3700"));

    // Deleted: everything it posted goes back; no month stays paid.
    d.ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(d.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!", "資料庫無任何資料, 請先新增資料!"}));
    QCOMPARE(ledger(), (QStringList{"0", "0", "0"}));
    QCOMPARE(allowances(), QStringList{});
    QCOMPARE(d.balance("台灣銀行"), QString("10000"));
    QCOMPARE(d.balance("土地銀行"), QString("0"));
    QCOMPARE(d.lines(number), QStringList{});
  }

  // A receipt deleted at another workstation after this window showed it is
  // neither stored again nor reversed a second time.
  void aReceiptDeletedElsewhere() {
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    newReceipt(w, h, "0", "600");
    typeOver(w.txt入帳銀行, "0001");  // the account's code, no Enter: stored by its name
    h.line(1, "600");
    h.save();
    QCOMPARE(d.header("0981221001", "入帳銀行"), QString("台灣銀行"));
    QCOMPARE(d.balance("台灣銀行"), QString("10600"));
    d.db->execute("DELETE FROM [收款銷帳明細]");
    d.db->execute("DELETE FROM [收款銷帳資料]");
    d.db->execute("UPDATE [客戶帳款] SET [已收金額] = 0");
    d.db->execute("UPDATE [銀行資料] SET [金額] = 10000 WHERE [銀行代號] = '0001'");
    h.line(1, "500");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料已不存在, 無法更新!"}));
    QCOMPARE(d.ui->lastTitle(), QString("更新錯誤"));
    d.ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(d.ui->texts().mid(0, 2), (QStringList{"確定要刪除此筆資料?", "此筆資料已不存在, 無法刪除!"}));
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [收款銷帳資料]"), QString("0"));
    QCOMPARE(ledger(), (QStringList{"0", "0", ""}));
    QCOMPARE(d.balance("台灣銀行"), QString("10000"));
  }

  // Saved again without a change, a receipt moves nothing.
  void anUnchangedReceiptMovesNothing() {
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    newReceipt(w, h, "0", "1000");
    h.line(2, "1000");
    h.save();
    QCOMPARE(ledger(), (QStringList{"0", "1000", ""}));
    h.save();
    QCOMPARE(d.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(ledger(), (QStringList{"0", "1000", ""}));
    QCOMPARE(d.balance("台灣銀行"), QString("11000"));
    QCOMPARE(d.lines("0981221001").size(), 3);
  }

  // An allowance alone raises the month's received amount and leaves the
  // money unwritten.
  void anAllowanceAlone() {
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    newReceipt(w, h, "0", "500");
    h.line(1, "0", "100");
    QCOMPARE(w.lbl收款未銷->text(), QString("500"));
    h.save();
    QCOMPARE(ledger(), (QStringList{"100", "0", ""}));
    QCOMPARE(d.header("0981221001", "收款未銷"), QString("500"));
    QCOMPARE(d.header("0981221001", "未收總計"), QString("7250"));
  }

  void theDaysNextNumber_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("first of the day") << QStringList{"0981220005"} << "0981221001";
    QTest::newRow("after the highest") << QStringList{"0981221007", "0981221012", "0981221002"} << "0981221013";
    QTest::newRow("other forms pass") << QStringList{"0981221A01", "098122101", "09812210099"} << "0981221001";
    QTest::newRow("the last serial") << QStringList{"0981221998"} << "0981221999";
  }
  void theDaysNextNumber() {
    QFETCH(QStringList, existing);
    QFETCH(QString, proposal);
    for (const QString& n : existing) d.storedReceipt(n, "C001", "0981220");
    frm收款銷帳作業 w;
    open(w);
    press(w, Qt::Key_F1);
    QCOMPARE(w.txt銷帳單號->text(), proposal);
    QCOMPARE(w.狀態列[1]->text(), QString("新增中..."));
  }

  // After serial 999 the day is used up: said so, no number proposed, and
  // the save refuses the empty number.
  void aUsedUpDay() {
    d.storedReceipt("0981221999", "C001", "0981221");
    frm收款銷帳作業 w;
    open(w);
    press(w, Qt::Key_F1);
    QCOMPARE(d.ui->texts(), QStringList{"本日銷帳單號已編到999號, 無法再自動編號!"});
    QCOMPARE(d.ui->lastTitle(), QString("取得銷帳單號流水號錯誤"));
    QCOMPARE(w.txt銷帳單號->text(), QString());
    ReceiptHands h(w);
    h.customer("C001");
    h.box(w.txt現金, "100");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"「銷帳單號」欄位不可為空白!"});
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [收款銷帳資料]"), QString("1"));
  }

  // The proposed number taken at another workstation meanwhile is issued
  // anew inside the save; a number typed that exists is refused and nothing moves.
  void aNumberTakenMeanwhileAndATypedDuplicate() {
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    newReceipt(w, h, "0", "700");
    QCOMPARE(w.txt銷帳單號->text(), QString("0981221001"));
    d.storedReceipt("0981221001", "C001", "0981221");
    h.line(1, "700");
    h.save();
    QCOMPARE(d.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(d.header("0981221002", "現金"), QString("700"));
    QCOMPARE(ledger(), (QStringList{"700", "0", ""}));

    newReceipt(w, h, "0", "300");
    typeOver(w.txt銷帳單號, "0981221002");
    h.line(1, "300");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts(), QStringList{"銷帳單號重複!"});
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(ledger(), (QStringList{"700", "0", ""}));
    QCOMPARE(d.balance("台灣銀行"), QString("10700"));
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt現金->text(), QString("300"));
  }

  // Two accounts sharing a name (kept from before names were unique): the
  // receipt cannot tell which was paid, so nothing is posted.
  void aBankNameTwoAccountsShare() {
    d.bank("0003", "台灣銀行 ", 0);
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    newReceipt(w, h, "0", "100");
    h.line(1, "100");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QVERIFY(d.ui->lastText().contains("台灣銀行"));
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [收款銷帳資料]"), QString("0"));
    QCOMPARE(ledger(), (QStringList{"0", "0", ""}));
    QCOMPARE(d.balance("台灣銀行"), QString("10000"));
  }

  // Two windows took the same open months; both receipts count.
  void twoWorkstationsWriteOffOneMonth() {
    frm收款銷帳作業 a, b;
    open(a);
    open(b);
    ReceiptHands ha(a), hb(b);
    newReceipt(a, ha, "0", "2100");
    newReceipt(b, hb, "0", "1000");
    QCOMPARE(b.txt銷帳單號->text(), QString("0981221001"));
    ha.line(1, "2100");
    hb.line(1, "1000");
    ha.save();
    hb.save();
    QCOMPARE(d.header("0981221001", "現金"), QString("2100"));
    QCOMPARE(d.header("0981221002", "現金"), QString("1000"));
    QCOMPARE(ledger(), (QStringList{"3100", "0", ""}));
    QCOMPARE(d.balance("台灣銀行"), QString("13100"));
    // B's receipt moved the month's received amount and the account's
    // balance after A's was saved: neither stops A's next save.
    QVERIFY(test::showActive(a));
    typeOver(a.txt現金, "2000");
    ha.line(1, "2000");
    d.ui->clear();
    ha.save();
    QCOMPARE(d.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(ledger(), (QStringList{"3000", "0", ""}));
    QCOMPARE(d.balance("台灣銀行"), QString("13000"));
  }

  // Workstations posting at the same moment, each on its own connection:
  // every number issued once, every amount counted once.
  void postingsAtTheSameMomentLoseNothing() {
    const QString cs = d.db->connectionString();
    auto post = [cs](int count) {
      for (int i = 0; i < count; ++i) {
        db::Connection c(cs);
        db::Transaction t(c);
        const QString number = receivables::取得銷帳單號(c, "0981221");
        c.execute("INSERT INTO [收款銷帳資料] ([銷帳單號], [客戶代號], [日期], [現金], [入帳銀行], [合計]) "
                  "VALUES (?, 'C001', '0981221', 10, '台灣銀行', 10)",
                  {number});
        c.execute("INSERT INTO [收款銷帳明細] ([請款年月], [本次沖帳], [折讓金額], [原資料], [序], [銷帳單號]) "
                  "VALUES ('09812', 10, 0, 'Y', 1, ?)",
                  {number});
        const receivables::收款單據 stored = receivables::讀取收款(c, number);
        receivables::收款過帳(c, nullptr, &stored);
        t.commit();
      }
    };
    std::thread one(post, 15), two(post, 15);
    one.join();
    two.join();
    QCOMPARE(d.db->scalar("SELECT COUNT(DISTINCT [銷帳單號]) FROM [收款銷帳資料]"), QString("30"));
    QCOMPARE(d.db->scalar("SELECT MAX([銷帳單號]) FROM [收款銷帳資料]"), QString("0981221030"));
    QCOMPARE(d.received("C001", "09812"), QString("300"));
    QCOMPARE(d.balance("台灣銀行"), QString("10300"));
  }

  // With no receipt on file the ledger holds nothing received; a receipt
  // saved meanwhile elsewhere keeps what it posted.
  void theResetOnlyWhileNoReceiptExists() {
    d.db->execute("UPDATE [客戶帳款] SET [已收金額] = 900");
    {
      frm收款銷帳作業 w;
      QVERIFY(test::showActive(w));
      QCOMPARE(d.ui->texts(), QStringList{"資料庫無任何資料, 請先新增資料!"});
      QVERIFY(!w.按鈕("del")->isEnabled());
    }
    QCOMPARE(ledger(), (QStringList{"0", "0", ""}));
    d.db->execute("UPDATE [客戶帳款] SET [已收金額] = 900");
    d.storedReceipt("0981221001", "C001", "0981221", 900);
    receivables::重設客戶已收金額();
    QCOMPARE(ledger(), (QStringList{"900", "900", ""}));
  }
};

QTEST_MAIN(TestReceiptPosting)
#include "test_receiptposting.moc"
