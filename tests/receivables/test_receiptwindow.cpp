// The receipts window driven by keys: the open-months loader and 整批銷帳 as
// tables, the write-off grid's rules, the totals, the customer and bank
// look-ups, the cheque-number check, the save's checks, the moves over the
// key set with position and count, and the six-option query.
#include <QtTest>

#include "admin/history.h"
#include "common/querypanel.h"
#include "picklists/lookups.h"
#include "platform/grid/listgrid.h"
#include "receivables/ledger.h"
#include "receivables/receiptlist.h"
#include "receivables/receiptlookup.h"
#include "tests/common/modal.h"
#include "tests/receivables/receiptfixture.h"

using namespace qn;
using qn::common::模式;
using qn::receivables::frm收款銷帳作業;
using qn::receivables::frm客戶輔助視窗_帳款;
using qn::test::ModalCatcher;
using qn::test::ReceiptHands;
using qn::test::press;
using qn::test::typeOver;

class TestReceiptWindow : public QObject {
  Q_OBJECT
  test::ReceiptData d;

  void open(frm收款銷帳作業& w) {
    QVERIFY(test::showActive(w));
    d.ui->clear();
  }
  QStringList months(const QString& code, const QString& month = {}) {
    const receivables::語法 q = receivables::未銷月份語法(code, month);
    return d.values(q.sql, q.params);
  }
  // Customers with billing and ledger in several states.
  void owingCustomers() {
    d.storedReceipt("0981101001", "A001", "0981101");  // so opening the window resets no ledger
    d.customer("A001", "大成公司", 0);
    d.customer("A002", "公司大成", 0);
    d.customer("B010", "乙公司", 0);
    d.billed("A001", "09811", 1000);
    d.billed("A002", "09811", 500);
    d.ledgerRow("A002", "09811", 500);  // paid in full
    d.billed("B010", "09810", 300);
    d.billed("B010", "09812", 200);
  }

 private slots:
  void init() { d.begin(); }
  void cleanup() { d.end(); }

  // ---- The open months -----------------------------------------------------------------------

  // A customer's months with what they still owe, oldest first: billed with
  // tax (orders, plate fees and extra charges), less what the ledger holds.
  void theOpenMonths() {
    d.customer("C001", "甲印刷", 5);
    d.customer("C002", "乙印刷", 5);
    d.billed("C001", "09810", 1000, 200, {100, 50});  // 1350 + 68 tax = 1418
    d.billed("C001", "09811", 2000);                  // 2100
    d.billed("C001", "09811", 10);                    // the month's total taxed once: 2010 → 2111
    d.billed("C001", "09812", 1000);                  // 1050, paid
    d.billed("C002", "09810", 5000);
    d.ledgerRow("C001", "09810", 418);
    d.ledgerRow("C001", "09812", 1050);
    d.ledgerRow("C001", "09807", 300);   // received where nothing was billed: a credit
    d.ledgerRow("C001", "09808", 0);     // an empty month
    d.billed("C001", "", 999);           // priced but not billed yet
    QCOMPARE(months("C001"), (QStringList{"09807|0|300|-300", "09810|1418|418|1000", "09811|2111|0|2111"}));
    QCOMPARE(months("C001", "09811"), QStringList{"09811|2111|0|2111"});
    QCOMPARE(months("C001", "09812"), QStringList{});
    QCOMPARE(months("C003"), QStringList{});
    // The same figures as the saved query gives for every customer.
    db::Connection c(g連線字串);
    const receivables::語法 all = receivables::應收月份語法(QString(), {});
    const db::RecordArray mine =
        c.query("SELECT * FROM (" + all.sql + ") ORDER BY [客戶代號], [請款年月]", all.params);
    const db::RecordArray view = c.query("SELECT * FROM [送貨未銷明細] ORDER BY [客戶代號], [請款年月]");
    QCOMPARE(mine.rowCount(), view.rowCount());
    for (int r = 0; r < view.rowCount(); ++r) QCOMPARE(mine.row(r), view.row(r));
  }

  // 確定 fills the grid with the months and shows exactly that many rows;
  // a customer owing nothing gets one empty row.
  void theLoadButton() {
    d.customer("C001", "甲印刷", 0);
    d.customer("C002", "乙印刷", 0);
    d.billed("C001", "09810", 3000);
    d.billed("C001", "09811", 5000);
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    press(w, Qt::Key_F1);
    QVERIFY(w.scmd確定請款年月->isEnabled());
    h.customer("C001");
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    h.load();
    QCOMPARE(w.資料列數(), short(2));
    QCOMPARE(w.fml明細->maxRow(), 2);
    QCOMPARE(h.row(2), (QStringList{"09811", "5000", "0", "5000", "", ""}));
    QCOMPARE(w.lbl未收總計->text(), QString("8000"));
    // Typing in the customer box empties the lines at once.
    w.txt客戶代號->setFocus();
    QTest::keyClick(w.txt客戶代號, Qt::Key_End);
    QTest::keyClick(w.txt客戶代號, '1');
    QCOMPARE(w.資料列數(), short(0));
    QCOMPARE(w.fml明細->cellText(1, 1), QString());
    QCOMPARE(w.fml明細->maxRow(), 100);
    QCOMPARE(w.lbl客戶簡稱->text(), QString());
    h.customer("C002");
    h.load();
    QCOMPARE(w.資料列數(), short(0));
    QCOMPARE(w.fml明細->maxRow(), 1);
  }

  // ---- 整批銷帳 ------------------------------------------------------------------------------------

  void theBatchWriteOff_data() {
    QTest::addColumn<QList<double>>("owed");  // 09810, 09811, … (a negative: a credit)
    QTest::addColumn<QString>("cash");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("unwritten");
    QTest::newRow("part of the months") << QList<double>{3000, 5000, 2000} << "6000"
                                        << QStringList{"3000", "3000", "0"} << "0";
    QTest::newRow("more than owed") << QList<double>{3000, 5000, 2000} << "12000"
                                    << QStringList{"3000", "5000", "2000"} << "2000";
    QTest::newRow("a credit first") << QList<double>{-500, 3000} << "2800" << QStringList{"-500", "3000"} << "300";
    QTest::newRow("exactly a month") << QList<double>{3000, 5000} << "3000" << QStringList{"3000", "0"} << "0";
    QTest::newRow("no money") << QList<double>{3000} << "" << QStringList{"7"} << "-7";
  }
  void theBatchWriteOff() {
    QFETCH(QList<double>, owed);
    QFETCH(QString, cash);
    QFETCH(QStringList, written);
    QFETCH(QString, unwritten);
    d.customer("C001", "甲印刷", 0);
    d.storedReceipt("0981101001", "C001", "0981101");  // so opening the window resets no ledger
    for (int i = 0; i < owed.size(); ++i) {
      const QString month = QString("098%1").arg(10 + i);
      if (owed[i] > 0) d.billed("C001", month, owed[i]);
      else d.ledgerRow("C001", month, -owed[i]);
    }
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    press(w, Qt::Key_F1);
    h.customer("C001");
    h.box(w.txt現金, cash);
    h.load();
    QCOMPARE(w.資料列數(), short(owed.size()));
    h.line(1, "7", "9");  // overwritten, unless there is no money
    QTest::mouseClick(w.scmd整批銷帳, Qt::LeftButton);
    QStringList got;
    for (int r = 1; r <= w.資料列數(); ++r) got << w.fml明細->cellText(r, 5);
    QCOMPARE(got, written);
    if (!cash.isEmpty()) QCOMPARE(w.fml明細->cellText(1, 6), QString("0"));
    QCOMPARE(w.lbl收款未銷->text(), unwritten);
  }

  // History deletion takes with it the ledger months up to its month that it
  // leaves without billing: a settled old month no longer comes back as an
  // overpaid open month, for the customers as for the vendors. A month with
  // billing left, and every month after, keeps its row.
  void historyDeletionClosesTheMonthsItEmpties() {
    QTemporaryDir home;  // the safety copy lands in the home folder
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    d.customer("C001", "甲印刷", 5);
    d.customer("C002", "乙印刷", 5);
    d.storedReceipt("0981001001", "C001", "0981001", 2350);
    d.billed("C001", "09809", 1000);  // settled: 1050 received
    d.ledgerRow("C001", "09809", 1050);
    d.billed("C001", "09810", 2000);
    d.billed("C001", "09810", 400);  // ordered in November, billed in October: stays
    d.ledgerRow("C001", "09810", 1000);
    d.ledgerRow("C001", "09807", 300);  // received where nothing is billed
    d.billed("C001", "09812", 1000);
    d.ledgerRow("C001", "09812", 0);
    d.ledgerRow("C002", "09811", 500);  // after the month: untouched
    // Every order dated in its billing month but the one ordered in November.
    d.db->execute("UPDATE [訂單作業] SET [訂單日期] = (SELECT [請款年月] || '15' FROM [訂單送貨] p "
                  "WHERE p.[訂單單號] = [訂單作業].[訂單單號])");
    d.db->execute("UPDATE [訂單作業] SET [訂單日期] = '0981105' WHERE [訂單單號] = "
                  "(SELECT [訂單單號] FROM [訂單送貨] WHERE [請款年月] = '09810' AND [小計] = 400)");
    d.db->execute("INSERT INTO [廠商資料] ([廠商代號], [廠商簡稱], [種類]) VALUES ('V01', '紙廠', '上游')");
    d.db->execute("INSERT INTO [材料入庫資料] ([入庫單號], [廠商代號], [日期], [合計], [稅額], [總計]) VALUES "
                  "('098090001', 'V01', '0980920', 100, 0, 100), ('098110001', 'V01', '0981110', 200, 0, 200)");
    d.db->execute("INSERT INTO [廠商帳款] ([廠商代號], [請款年月], [已付金額]) VALUES "
                  "('V01', '09809', 100), ('V01', '09810', 30), ('V01', '09811', 50)");
    QCOMPARE(months("C001"), (QStringList{"09807|0|300|-300", "09810|2520|1000|1520", "09812|1050|0|1050"}));

    QVERIFY(admin::刪除歷史資料("09810"));
    qputenv("HOME", oldHome);
    QCOMPARE(d.ui->lastText(), "資料刪除完畢！\n\n刪除前的資料庫已備份到:\n" + home.filePath("Backup.mdb"));
    QCOMPARE(d.values("SELECT [客戶代號], [請款年月] FROM [客戶帳款] ORDER BY 1, 2"),
             (QStringList{"C001|09810", "C001|09812", "C002|09811"}));
    QCOMPARE(months("C001"), (QStringList{"09810|420|1000|-580", "09812|1050|0|1050"}));
    QCOMPARE(d.values("SELECT [請款年月], [未收金額] FROM [應收帳齡分析] WHERE [客戶代號] = 'C001' "
                         "ORDER BY 1"),
             (QStringList{"09810|-580", "09812|1050"}));
    QCOMPARE(d.values("SELECT [請款年月], [未付金額] FROM [訂單未付明細] ORDER BY 1"),
             QStringList{"09811|150"});
    QCOMPARE(d.values("SELECT [請款年月] FROM [廠商帳款] ORDER BY 1"), QStringList{"09811"});
    QCOMPARE(d.header("0981001001", "現金"), QString("2350"));  // receipts stay
  }

  // ---- The grid's rules ------------------------------------------------------------------------------

  void theGridTakesOnlyAmountsInTheMonthsLoaded() {
    d.customer("C001", "甲印刷", 0);
    d.billed("C001", "09810", 3000);
    d.billed("C001", "09811", 5000);
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    press(w, Qt::Key_F1);
    h.customer("C001");
    // Nothing loaded: no cell takes anything.
    h.click(1, 5);
    h.keys("12");
    QCOMPARE(w.fml明細->cellText(1, 5), QString());
    h.load();
    // Letters and points are refused in the amounts; the fetched columns take nothing.
    h.type(1, 5, "1a2.5");
    QCOMPARE(w.fml明細->cellText(1, 5), QString("125"));
    h.type(1, 1, "9");
    h.type(1, 4, "9");
    QCOMPARE(h.row(1), (QStringList{"09810", "3000", "0", "3000", "125", ""}));
    // Delete keeps the fetched columns.
    h.click(1, 4);
    h.key(Qt::Key_Delete);
    QCOMPARE(w.fml明細->cellText(1, 4), QString("3000"));
    // Eleven digits: the eleventh refused without a word, a hint by the cell saying so.
    d.ui->clear();
    h.type(2, 6, "12345678901");
    QCOMPARE(w.fml明細->cellText(2, 6), QString("1234567890"));
    QCOMPARE(h.hint, QString("最多只可輸入10個字元!"));
    QCOMPARE(d.ui->texts(), QStringList{});
    // Below the months only Enter passes; 明細刪除 removes no month.
    h.click(3, 5);
    h.keys("5");
    QCOMPARE(w.fml明細->cellText(3, 5), QString());
    h.click(1, 5);
    QTest::mouseClick(w.cmd刪除, Qt::LeftButton);
    QCOMPARE(w.資料列數(), short(2));
    QCOMPARE(w.fml明細->cellText(1, 1), QString("09810"));
  }

  // 收款未銷 is the money not written off, whichever changed last; 未收總計
  // counts the allowances too.
  void theTotals() {
    d.customer("C001", "甲印刷", 0);
    d.billed("C001", "09810", 8000);
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    press(w, Qt::Key_F1);
    QCOMPARE(w.lbl合計->text(), QString("0"));
    h.customer("C001");
    h.box(w.txt支票金額, "1000");
    h.box(w.txt現金, "500");
    QCOMPARE(w.lbl合計->text(), QString("1500"));
    QCOMPARE(w.lbl收款未銷->text(), QString("1500"));
    w.txt現金->clear();
    QCOMPARE(w.lbl合計->text(), QString("1000"));
    QCOMPARE(w.lbl收款未銷->text(), QString("1000"));
    h.box(w.txt現金, "500");
    h.load();
    h.line(1, "1200", "300");
    QCOMPARE(w.lbl收款未銷->text(), QString("300"));
    QCOMPARE(w.lbl未收總計->text(), QString("6500"));
    h.box(w.txt現金, "5000");
    h.box(w.txt現金, "500");
    QCOMPARE(w.lbl收款未銷->text(), QString("300"));
  }

  // ---- The header ------------------------------------------------------------------------------------

  void theCustomerBox() {
    owingCustomers();
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    press(w, Qt::Key_F1);
    // An exact short name fills code and name without a look-up, also for a customer owing nothing.
    h.customer("公司大成");
    QCOMPARE(w.txt客戶代號->text(), QString("A002"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("公司大成"));
    // Nothing matches: the look-up of owing customers; closed without a choice, both empty.
    {
      ModalCatcher<frm客戶輔助視窗_帳款> lookup([](frm客戶輔助視窗_帳款& l) { l.reject(); });
      h.customer("Z");
      QCOMPARE(lookup.shown, 1);
    }
    QCOMPARE(w.txt客戶代號->text(), QString());
    QCOMPARE(w.lbl客戶簡稱->text(), QString());
    // The button: every owing customer; a pick fills both and moves on.
    QStringList listed;
    ModalCatcher<frm客戶輔助視窗_帳款> lookup([&listed](frm客戶輔助視窗_帳款& l) {
      for (int r = 1; r <= l.MSHFlexGrid1->dataRows(); ++r) listed << l.MSHFlexGrid1->text(r, 0);
      l.MSHFlexGrid1->setCurrentRow(2);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    });
    QTest::mouseClick(w.scmd客戶代號, Qt::LeftButton);
    QCOMPARE(listed, (QStringList{"A001", "B010"}));
    QCOMPARE(w.txt客戶代號->text(), QString("B010"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("乙公司"));
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txt票面銀行));
  }

  // The owing customers' look-up: a text names codes or short names by their
  // beginning; a text naming no owing customer lists them all, each once.
  void theOwingCustomersLookUp_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("a code's beginning") << "A" << QStringList{"A001"};
    QTest::newRow("a name's beginning") << "乙" << QStringList{"B010"};
    QTest::newRow("not a name's middle") << "公司" << QStringList{"A001", "B010"};
    QTest::newRow("nothing matches") << "Z" << QStringList{"A001", "B010"};
    QTest::newRow("a paid customer") << "A002" << QStringList{"A001", "B010"};
  }
  void theOwingCustomersLookUp() {
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    owingCustomers();
    d.ledgerRow("B010", "09807", -100);  // a credit month: B010 still listed once
    QStringList got;
    {
      ModalCatcher<frm客戶輔助視窗_帳款> catcher([&got](frm客戶輔助視窗_帳款& l) {
        for (int r = 1; r <= l.MSHFlexGrid1->dataRows(); ++r) got << l.MSHFlexGrid1->text(r, 0);
        l.reject();
      });
      frm客戶輔助視窗_帳款 l;
      QVERIFY(!common::開啟輔助視窗(l, text));
      QCOMPARE(catcher.shown, 1);
    }
    QCOMPARE(got, listed);
    QCOMPARE(g輔助視窗結果[0], QString());
  }

  void theBanksAndTheChequeNumber() {
    d.customer("C001", "甲印刷", 0);
    d.bank("0001", "台灣銀行", 0);
    d.bank("0002", "土地銀行", 0);
    d.storedReceipt("0981201001", "C001", "0981201", 100, "台灣銀行", "CK001");
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    // The receipt's own cheque number passes while it is edited.
    typeOver(w.txt支票號碼, "ck001");
    QTest::keyClick(w.txt支票號碼, Qt::Key_Return);
    QCOMPARE(d.ui->texts(), QStringList{});
    QCOMPARE(w.txt支票號碼->text(), QString("CK001"));
    press(w, Qt::Key_F1);
    typeOver(w.txt支票號碼, "CK001");
    QTest::keyClick(w.txt支票號碼, Qt::Key_Return);
    QCOMPARE(d.ui->texts(), QStringList{"支票號碼不得重復!!"});
    QCOMPARE(w.txt支票號碼->text(), QString());
    // An account's exact code gives its name, and Enter goes on into the grid.
    typeOver(w.txt入帳銀行, "0002");
    QTest::keyClick(w.txt入帳銀行, Qt::Key_Return);
    QCOMPARE(w.txt入帳銀行->text(), QString("土地銀行"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.fml明細));
    QCOMPARE(w.fml明細->row(), 1);
    QCOMPARE(w.fml明細->col(), 1);
    // No match: the bank look-up; closed without a choice, the text stays.
    ModalCatcher<picklists::frm銀行輔助視窗> lookup([](picklists::frm銀行輔助視窗& l) { l.reject(); });
    typeOver(w.txt入帳銀行, "郵局");
    QTest::keyClick(w.txt入帳銀行, Qt::Key_Return);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(w.txt入帳銀行->text(), QString("郵局"));
  }

  void theSavesChecks_data() {
    QTest::addColumn<bool>("confirmCustomer");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("customerBox");
    QTest::newRow("a code never confirmed") << false << "0981221" << "「客戶」、「日期」欄位不可為空白!" << "";
    QTest::newRow("no date") << true << "" << "「客戶」、「日期」欄位不可為空白!" << "C001";
    QTest::newRow("month 13") << true << "0981321" << "「日期」日期輸入錯誤!" << "C001";
    QTest::newRow("six digits padded") << true << "981221" << "資料儲存完畢!" << "";
  }
  void theSavesChecks() {
    QFETCH(bool, confirmCustomer);
    QFETCH(QString, date);
    QFETCH(QString, message);
    QFETCH(QString, customerBox);
    d.customer("C001", "甲印刷", 0);
    frm收款銷帳作業 w;
    open(w);
    ReceiptHands h(w);
    press(w, Qt::Key_F1);
    if (confirmCustomer) h.customer("C001");
    else typeOver(w.txt客戶代號, "C001");
    w.txt日期->setText(date);
    h.box(w.txt現金, "100");
    d.ui->clear();
    h.save();
    QCOMPARE(d.ui->texts().value(0), message);
    if (message == "資料儲存完畢!") {
      QCOMPARE(d.header("0981221001", "日期"), QString("0981221"));
      return;
    }
    QCOMPARE(w.txt客戶代號->text(), customerBox);
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [收款銷帳資料]"), QString("0"));
  }

  // ---- Moves, status bar, showing --------------------------------------------------------------

  void movesOverTheKeySet() {
    d.customer("C001", "甲印刷", 0);
    d.customer("C009", "已刪客戶", 0);
    for (const char* n : {"0981201001", "0981202001", "0981203001"}) d.storedReceipt(n, "C001", "0981201", 100);
    d.db->execute("INSERT INTO [收款銷帳明細] ([請款年月], [應收金額], [已收金額], [未收金額], [本次沖帳], [折讓金額], "
                  "[原資料], [原本次沖帳], [原折讓金額], [序], [銷帳單號]) "
                  "VALUES ('09811', 500, 0, 500, 100, 0, 'Y', 100, 0, 1, '0981203001')");
    frm收款銷帳作業 w;
    open(w);
    QCOMPARE(w.目前代號(), QString("0981203001"));
    QCOMPARE(w.狀態列[0]->text(), QString("目前筆數"));
    QCOMPARE(w.狀態列[1]->text(), QString("3"));
    QCOMPARE(w.狀態列[2]->text(), QString("總筆數"));
    QCOMPARE(w.狀態列[3]->text(), QString("3"));
    // Shown as stored: number, customer and month read-only; the line by position.
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    QCOMPARE(w.lbl合計->text(), QString("100"));
    QCOMPARE(w.資料列數(), short(1));
    QCOMPARE(w.fml明細->cellText(1, 8), QString("100"));
    QVERIFY(是否鎖定(w.txt客戶代號));
    QVERIFY(!w.scmd確定請款年月->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.txt日期));
    press(w, Qt::Key_PageUp);
    QCOMPARE(w.目前代號(), QString("0981202001"));
    QCOMPARE(w.狀態列[1]->text(), QString("2"));
    QCOMPARE(w.資料列數(), short(0));
    press(w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.狀態列[1]->text(), QString("1"));
    d.ui->clear();
    press(w, Qt::Key_PageUp);
    QCOMPARE(d.ui->texts(), QStringList{"目前的資料錄位置在第一筆!"});
    QCOMPARE(w.目前代號(), QString("0981201001"));
    QCOMPARE(w.狀態列[1]->text(), QString("1"));
    press(w, Qt::Key_End, Qt::ControlModifier);
    d.ui->clear();
    press(w, Qt::Key_PageDown);
    QCOMPARE(d.ui->texts(), QStringList{"目前的資料錄位置在最後一筆!"});
    QCOMPARE(w.狀態列[1]->text(), QString("3"));
    // A receipt whose customer is gone cannot be shown.
    d.db->execute("UPDATE [收款銷帳資料] SET [客戶代號] = 'C009' WHERE [銷帳單號] = '0981202001'");
    d.db->execute("DELETE FROM [客戶資料] WHERE [客戶代號] = 'C009'");
    d.ui->clear();
    press(w, Qt::Key_PageUp);
    QCOMPARE(d.ui->texts(), QStringList{"依銷帳單號顯示資料發生錯誤!"});
    QCOMPARE(w.狀態列[1]->text(), QString("3"));
    press(w, Qt::Key_F1);
    QCOMPARE(w.狀態列[1]->text(), QString("新增中..."));
    QCOMPARE(w.狀態列[3]->text(), QString("3"));
    QVERIFY(!是否鎖定(w.txt客戶代號));
    QVERIFY(w.scmd確定請款年月->isEnabled());
  }

  // ---- The query -------------------------------------------------------------------------------------

  void theQuery() {
    d.customer("C001", "甲印刷", 0);
    d.customer("C002", "乙印刷", 0);
    d.storedReceipt("0981001001", "C001", "0981001", 100);  // the first day of the span
    d.storedReceipt("0981101001", "C002", "0981101", 200, "", "CK9");
    d.storedReceipt("0981221001", "C001", "0981221", 300);
    d.storedReceipt("0981215001", "C404", "0981215", 400);  // its customer is gone
    d.db->execute("UPDATE [收款銷帳資料] SET [請款年月] = '09812' WHERE [銷帳單號] = '0981001001'");
    frm收款銷帳作業 w;
    open(w);
    press(w, Qt::Key_F2);
    auto* p = w.pic查詢明細表;
    auto* grid = p->MSHFlexGrid1;
    auto keys = [grid] {
      QStringList out;
      for (int r = 1; r <= grid->dataRows(); ++r) out << grid->text(r, 9);
      return out;
    };
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981001"));
    QCOMPARE(p->txt查詢內容[3]->text(), QString("0981231"));
    QCOMPARE(keys(), (QStringList{"0981221001", "0981101001", "0981001001"}));
    QCOMPARE(grid->columnName(2), QString("客戶"));
    QCOMPARE(w.狀態列[1]->text(), QString("3"));
    auto run = [&](int option, const QString& text) {
      QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
      QTest::mouseClick(p->sopt查詢條件[option], Qt::LeftButton);
      typeOver(p->txt查詢內容[0], text);
      QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    };
    run(2, "乙");
    QCOMPARE(p->選取條件(), 2);
    QCOMPARE(p->txt查詢內容[0]->text(), QString("乙"));
    QCOMPARE(keys(), QStringList{"0981101001"});
    run(3, "CK");
    QVERIFY(!p->txt查詢內容[2]->isVisible());
    QCOMPARE(keys(), QStringList{"0981101001"});
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->sopt查詢條件[5], Qt::LeftButton);
    QCOMPARE(p->txt查詢內容[0]->text(), QString("09812"));
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(keys(), QStringList{"0981001001"});
    run(0, "0981221");
    QCOMPARE(keys(), QStringList{"0981221001"});
    run(0, "X");
    QCOMPARE(keys(), QStringList{});
    QVERIFY(!p->scmd看此資料->isEnabled());
    // A listed receipt opens in 修改 with its place in the key set.
    run(1, "C002");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.目前代號(), QString("0981101001"));
    QCOMPARE(w.狀態列[1]->text(), QString("2"));
    QCOMPARE(w.狀態列[3]->text(), QString("4"));
    // After 新增 the query starts again from its first option.
    press(w, Qt::Key_F1);
    press(w, Qt::Key_F2);
    QCOMPARE(keys(), (QStringList{"0981221001", "0981101001", "0981001001"}));
  }

  // The print panel: this month's span; a to-date of month 13 refused.
  void thePrintPanelsDates() {
    d.customer("C001", "甲印刷", 0);
    d.storedReceipt("0981221001", "C001", "0981221", 300);
    frm收款銷帳作業 w;
    open(w);
    press(w, Qt::Key_F4);
    auto* p = w.列印面板_收款;
    QCOMPARE(w.目前模式(), 模式::列印);
    QCOMPARE(p->txt日期_起->text(), QString("0981201"));
    QCOMPARE(p->txt日期_末->text(), QString("0981231"));
    QCOMPARE(p->txt客戶->text(), QString());
    QVERIFY(!w.按鈕("save")->isEnabled());
    p->txt日期_末->setText("0981321");
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"「收款日期」日期輸入錯誤!"});
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->txt日期_末));
    d.ui->clear();
    p->txt日期_起->setText("0990101");
    p->txt日期_末->setText("");
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    QCOMPARE(d.ui->texts(), QStringList{"查無任何資料!"});
  }
};

QTEST_MAIN(TestReceiptWindow)
#include "test_receiptwindow.moc"
