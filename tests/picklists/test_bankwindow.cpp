// The bank window driven by keys: a new account with its opening amount, a
// change that keeps the balance receipts moved meanwhile, the name carried
// into receipts (and nowhere else), names kept unique, the delete guard, the
// arrow keys and the print range.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "picklists/bankwindow.h"
#include "picklists/phrasewindow.h"
#include "platform/grid/listgrid.h"
#include "tests/common/keys.h"
#include "tests/picklists/picklistfixture.h"

using qn::common::模式;
using qn::picklists::frm銀行基本資料;
using qn::test::addAccount;
using qn::test::addPayment;
using qn::test::addReceipt;
using qn::test::press;
using qn::test::typeKeys;
using qn::test::typeOver;

// Tests add their rows before showing the window, because it reads its record when shown and
// reports an empty table at once. Messages pile up in the responder until clear(), so a test that
// compares the whole list clears it just before the key it examines.
class TestBankWindow : public QObject {
  Q_OBJECT

  qn::test::PicklistTables t;

  // The column name is pasted into the SQL because a placeholder can stand only for a value; the
  // code is bound. Results are compared as text, so an amount reads "500000".
  QString stored(const QString& code, const QString& column) {
    return t.db->scalar(QString("SELECT [%1] FROM [銀行資料] WHERE [銀行代號] = ?").arg(column), {code});
  }
  // Gives the first field of each row in the order the query returns them. A query that can return
  // several rows therefore needs an ORDER BY for a dependable comparison.
  QStringList column(const QString& sql) {
    QStringList out;
    const auto r = t.db->query(sql);
    for (int i = 0; i < r.rowCount(); ++i) out << r(0, i);
    return out;
  }

 private slots:
  // The database is made once for the class; init() empties its tables before each test, and only
  // the responder is dropped after each one.
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() { t.begin(); }
  void cleanup() { t.ui.reset(); }

  void newAccountWithItsOpeningAmount() {
    frm銀行基本資料 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(t.ui->texts(), QStringList{"資料庫無任何資料, 請先新增資料!"});
    // With no accounts stored, the proposed code is 0001; after the save below it moves on to
    // 0002.
    press(w, Qt::Key_F1);
    QCOMPARE(w.txt銀行代號->text(), QString("0001"));
    QVERIFY(w.opt帳戶種類[0]->isChecked());
    QVERIFY(!w.txt期初金額->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), w.txt銀行代號);
    press(w, Qt::Key_Return);
    // The blanks around the name are typed on purpose: the stored name must come out without them.
    typeKeys(w.txt銀行名稱, " 台灣銀行 ");
    press(w, Qt::Key_Return);
    typeKeys(w.txt帳號, "012-34-5678");
    press(w, Qt::Key_Return);
    // The letter is dropped, so 50 and 0000 join to 500000.
    typeKeys(w.txt期初金額, "50a0000");  // digits only
    // The index of the chosen button is what gets stored, here "1".
    w.opt帳戶種類[1]->click();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList({"資料庫無任何資料, 請先新增資料!", "資料儲存完畢!"}));
    QCOMPARE(stored("0001", "銀行名稱"), QString("台灣銀行"));
    QCOMPARE(stored("0001", "帳號"), QString("012-34-5678"));
    QCOMPARE(stored("0001", "金額"), QString("500000"));
    QCOMPARE(stored("0001", "帳戶種類"), QString("1"));
    // Ready for the next account.
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt銀行代號->text(), QString("0002"));
    QVERIFY(w.opt帳戶種類[0]->isChecked());

    // Shown, the balance is read-only.
    w.按鈕("edit")->trigger();
    // An opening amount can be typed only for a new account. Once stored, the figure is a balance
    // that receipts move, so the box is locked and the focus goes to the name.
    QCOMPARE(w.txt期初金額->text(), QString("500000"));
    QVERIFY(w.txt期初金額->isReadOnly());
    QVERIFY(w.opt帳戶種類[1]->isChecked());
    QCOMPARE(QApplication::focusWidget(), w.txt銀行名稱);
  }

  void emptyCodeOrNameIsRefused() {
    frm銀行基本資料 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    // F1 has already proposed a code, so it is the empty name that stops this save.
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("「銀行代號」、「銀行名稱」欄位不可為空白!"));
    QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [銀行資料]"), QString("0"));
  }

  // A receipt posted at another workstation after the account was shown stays counted.
  void changeKeepsTheBalanceMovedMeanwhile() {
    addAccount(*t.db, "0001", "台灣銀行", 1000, "1", "111");
    frm銀行基本資料 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.txt期初金額->text(), QString("1000"));
    // The window still shows 1000 while the table now holds 1500.
    t.db->execute("UPDATE [銀行資料] SET [金額] = [金額] + 500 WHERE [銀行代號] = '0001'");  // a receipt elsewhere
    press(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.txt帳號);
    // The typed digits replace the old number 111 rather than follow it, as the stored value 222
    // shows.
    typeKeys(w.txt帳號, "222");
    w.opt帳戶種類[0]->click();
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList({"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(stored("0001", "帳號"), QString("222"));
    QCOMPARE(stored("0001", "帳戶種類"), QString("0"));
    // 1000 plus the 500 posted meanwhile. Writing back the 1000 on the screen would have lost that
    // receipt.
    QCOMPARE(stored("0001", "金額"), QString("1500"));
    // A change of the code keeps it too.
    t.db->execute("UPDATE [銀行資料] SET [金額] = 2000 WHERE [銀行代號] = '0001'");
    t.ui->clear();
    QTest::mouseClick(w.txt銀行代號, Qt::LeftButton);
    typeOver(w.txt銀行代號, "0009");
    press(w, Qt::Key_F8);
    // A changed code brings a question of its own, asked before the usual one.
    QCOMPARE(t.ui->texts(), QStringList({"確定修改銀行代號?", "確定更新此筆資料?", "資料更新完畢!"}));
    // A single row remains, so the account was moved to the new code and not copied.
    QCOMPARE(column("SELECT [銀行代號] FROM [銀行資料]"), QStringList{"0009"});
    QCOMPARE(stored("0009", "金額"), QString("2000"));
  }

  // A new name reaches the receipts paid into the account, and nothing else:
  // other accounts' receipts, cheque banks and payments keep their text.
  // Both windows of the pick lists: a row another workstation changed, or
  // deleted and stored anew under its code, since it was shown is neither
  // saved over nor deleted; the clerk is told, the typed text stays, and
  // once read again the save goes through. The balance of an account moved
  // meanwhile stays as the receipts left it.
  void aStaleScreenActsOnNothing_data() {
    // `bank` chooses the window under test; `elsewhere` holds the statements run behind its back
    // while the row is on the screen.
    QTest::addColumn<bool>("bank");
    QTest::addColumn<QStringList>("elsewhere");
    // 1000 + 700 gives 1700, the same balance the next row inserts, so one expected value serves
    // both.
    QTest::newRow("account changed") << true
                                     << QStringList{"UPDATE [銀行資料] SET [帳號] = '999', [金額] = [金額] + 700"};
    // The code exists again after the insert, so looking the row up by code alone would not notice
    // the change.
    QTest::newRow("account stored anew")
        << true << QStringList{"DELETE FROM [銀行資料]", "INSERT INTO [銀行資料] VALUES ('0001', '新銀行', '', 1700, '1')"};
    QTest::newRow("entry changed") << false << QStringList{"UPDATE [片語資料] SET [備註] = '別台'"};
    QTest::newRow("entry stored anew")
        << false << QStringList{"DELETE FROM [片語資料]", "INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES ('A-001', 'A-上光尺寸', '對開')"};
  }
  void aStaleScreenActsOnNothing() {
    QFETCH(bool, bank);
    QFETCH(QStringList, elsewhere);
    addAccount(*t.db, "0001", "台灣銀行", 1000, "1", "111");
    qn::test::addEntry(*t.db, "A-001", "A-上光尺寸", "全開");
    // The base pointer owns whichever window is made; `typed` points into that window and is valid
    // only as long as it lives.
    std::unique_ptr<qn::common::RecordWindow> w;
    QLineEdit* typed = nullptr;
    const QString table = bank ? "銀行資料" : "片語資料";
    if (bank) {
      auto* b = new frm銀行基本資料;
      typed = b->txt銀行名稱;
      w.reset(b);
    } else {
      auto* p = new qn::picklists::frm片語基本資料;
      typed = p->txt內容;
      w.reset(p);
    }
    QVERIFY(qn::test::showActive(*w));
    // This must follow showActive(): the window has to have read the old row first.
    for (const QString& sql : elsewhere) t.db->execute(sql);
    // Joins whole rows, so a change in any column would show up in the comparison.
    auto rows = [&] {
      const auto r = t.db->query(QString("SELECT * FROM [%1]").arg(table));
      QStringList out;
      for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
      return out;
    };
    // Taken after the other workstation's change, so the later comparison proves that its version
    // survived both the save and the delete.
    const QStringList before = rows();
    typeOver(typed, "改過");
    t.ui->clear();
    press(*w, Qt::Key_F8);
    // The question comes first and the stale row is found only after the answer, so both messages
    // appear.
    QCOMPARE(t.ui->texts(), QStringList({"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(typed->text(), QString("改過"));
    t.ui->clear();
    press(*w, Qt::Key_F3);
    QCOMPARE(t.ui->texts(), QStringList({"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE(rows(), before);
    // Reading again makes the window's copy match the table. The same text typed once more is then
    // accepted.
    qn::test::clickTool(*w, "reload");
    typeOver(typed, "改過");
    t.ui->clear();
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList({"確定更新此筆資料?", "資料更新完畢!"}));
    if (bank) {
      QCOMPARE(stored("0001", "銀行名稱"), QString("改過"));
      QCOMPARE(stored("0001", "金額"), QString("1700"));
    } else {
      QCOMPARE(t.db->scalar("SELECT [內容] FROM [片語資料] WHERE [代號] = 'A-001'"), QString("改過"));
    }
  }

  // The three receipts tell the columns apart. The second has the old name both as the account
  // paid into and as the cheque bank, and the third only as the cheque bank, so a rewrite matching
  // the wrong column would show.
  void renameRewritesOnlyTheReceiptsOfTheAccount() {
    addAccount(*t.db, "0001", "台灣銀行", 0);
    addAccount(*t.db, "0002", "土地銀行", 0);
    addReceipt(*t.db, "0981201001", "台灣銀行");
    addReceipt(*t.db, "0981202001", "台灣銀行", "台灣銀行");
    addReceipt(*t.db, "0981203001", "土地銀行", "台灣銀行");
    addPayment(*t.db, "0981204001", "台灣銀行");
    frm銀行基本資料 w;
    QVERIFY(qn::test::showActive(w));
    // Ctrl+Home goes to the first account, 0001, so the test does not depend on which of the two
    // is shown on opening.
    press(w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.txt銀行名稱->text(), QString("台灣銀行"));
    typeKeys(w.txt銀行名稱, "臺灣銀行");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(column("SELECT [入帳銀行] FROM [收款銷帳資料] ORDER BY [銷帳單號]"),
             QStringList({"臺灣銀行", "臺灣銀行", "土地銀行"}));
    QCOMPARE(column("SELECT [票面銀行] FROM [收款銷帳資料] ORDER BY [銷帳單號]"),
             QStringList({"第一銀行", "台灣銀行", "台灣銀行"}));
    QCOMPARE(column("SELECT [付款銀行] FROM [付款銷帳資料]"), QStringList{"台灣銀行"});
    QCOMPARE(stored("0001", "銀行名稱"), QString("臺灣銀行"));
  }

  // A failed save leaves the account and its receipts as they were.
  void renameRefusedLeavesReceiptsAlone() {
    addAccount(*t.db, "0001", "台灣銀行", 0);
    addAccount(*t.db, "0002", "土地銀行", 0);
    addReceipt(*t.db, "0981201001", "台灣銀行");
    frm銀行基本資料 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_Home, Qt::ControlModifier);
    typeKeys(w.txt銀行名稱, "臺灣銀行");
    QTest::mouseClick(w.txt銀行代號, Qt::LeftButton);
    // Name and code are changed in one save. The code 0002 is taken, so the save fails, and the
    // new name must not have reached the receipts by then.
    typeOver(w.txt銀行代號, "0002");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("銀行代號重複!"));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(column("SELECT [入帳銀行] FROM [收款銷帳資料]"), QStringList{"台灣銀行"});
    QCOMPARE(stored("0001", "銀行名稱"), QString("台灣銀行"));
  }

  // Receipts name an account by its name, so no two accounts may share one.
  void duplicateNameIsRefused_data() {
    // The names clash with 0002 or 0003. The comparison ignores case and outer blanks: "  land
    // bank " and "LAND BANK" both count as "Land Bank".
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("name");
    QTest::newRow("new account, same name") << true << "土地銀行";
    QTest::newRow("new account, other case and blanks") << true << "  land bank ";
    QTest::newRow("changed account, same name") << false << "土地銀行";
    QTest::newRow("changed account, other case") << false << "LAND BANK";
  }
  void duplicateNameIsRefused() {
    QFETCH(bool, adding);
    QFETCH(QString, name);
    addAccount(*t.db, "0001", "台灣銀行", 100);
    addAccount(*t.db, "0002", "土地銀行", 200);
    addAccount(*t.db, "0003", "Land Bank", 300);
    addReceipt(*t.db, "0981201001", "台灣銀行");
    frm銀行基本資料 w;
    QVERIFY(qn::test::showActive(w));
    if (adding) {
      press(w, Qt::Key_F1);
      QCOMPARE(w.txt銀行代號->text(), QString("0004"));
      typeOver(w.txt銀行名稱, name);
    } else {
      press(w, Qt::Key_Home, Qt::ControlModifier);
      typeOver(w.txt銀行名稱, name);
    }
    t.ui->clear();
    press(w, Qt::Key_F8);
    // The message quotes the name without its outer blanks, while the box, checked below, keeps
    // the text exactly as typed.
    QVERIFY2(t.ui->lastText().startsWith("銀行名稱「" + name.trimmed() + "」已是銀行代號「"), qPrintable(t.ui->lastText()));
    QCOMPARE(t.ui->lastTitle(), adding ? QString("儲存錯誤") : QString("更新錯誤"));
    QCOMPARE(column("SELECT [銀行名稱] FROM [銀行資料] ORDER BY [銀行代號]"),
             QStringList({"台灣銀行", "土地銀行", "Land Bank"}));
    QCOMPARE(column("SELECT [入帳銀行] FROM [收款銷帳資料]"), QStringList{"台灣銀行"});
    // A refused save stays in the mode it was started from, so the clerk can correct the name and
    // try again.
    QCOMPARE(w.目前模式(), adding ? 模式::新增 : 模式::修改);
    QCOMPARE(w.txt銀行名稱->text(), name);
  }

  // Saving an account unchanged is no duplicate of itself.
  void unchangedNameIsNoDuplicate() {
    addAccount(*t.db, "0001", "台灣銀行", 100);
    frm銀行基本資料 w;
    QVERIFY(qn::test::showActive(w));
    // Nothing was typed, yet F8 still runs the whole save, including the search for the name,
    // which must pass over the account's own row.
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
  }

  void deleteIsRefusedWhileAReceiptNamesTheAccount_data() {
    QTest::addColumn<bool>("receipt");
    QTest::newRow("a receipt names it") << true;
    QTest::newRow("only a payment names it") << false;
  }
  void deleteIsRefusedWhileAReceiptNamesTheAccount() {
    QFETCH(bool, receipt);
    addAccount(*t.db, "0001", "台灣銀行", 100);
    if (receipt) addReceipt(*t.db, "0981201001", "台灣銀行");
    // The payment is there in both cases, so the receipt alone decides whether the delete goes
    // through.
    addPayment(*t.db, "0981204001", "台灣銀行");
    frm銀行基本資料 w;
    QVERIFY(qn::test::showActive(w));
    t.ui->clear();
    press(w, Qt::Key_F3);
    if (receipt) {
      // The guard speaks only after the clerk has confirmed, and the account stays both stored and
      // on the screen.
      QCOMPARE(t.ui->texts(), QStringList({"確定要刪除此筆資料?", "此筆銀行資料有收款資料, 故無法刪除資料!"}));
      QCOMPARE(t.ui->lastTitle(), QString("警告"));
      QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Warning);
      QCOMPARE(stored("0001", "銀行名稱"), QString("台灣銀行"));
      QCOMPARE(w.txt銀行名稱->text(), QString("台灣銀行"));
    } else {
      // Deleting the last account leaves the table empty, which brings up the same message as
      // opening the window without data.
      QCOMPARE(t.ui->texts(),
               QStringList({"確定要刪除此筆資料?", "資料刪除完畢!", "資料庫無任何資料, 請先新增資料!"}));
      QCOMPARE(t.db->scalar("SELECT count(*) FROM [銀行資料]"), QString("0"));
    }
  }

  void arrowKeysStepThroughTheBoxes() {
    frm銀行基本資料 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    QCOMPARE(QApplication::focusWidget(), w.txt銀行代號);
    press(w, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w.txt銀行名稱);
    press(w, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), w.txt帳號);
    // Two steps up undo the two steps down and end at the code again.
    press(w, Qt::Key_Up);
    press(w, Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), w.txt銀行代號);
  }

  void queryListsEveryAccountAndFindsByName() {
    addAccount(*t.db, "0001", "台灣銀行", 1000);
    addAccount(*t.db, "0002", "土地銀行", 2000);
    addAccount(*t.db, "0003", "郵局", 3000);
    frm銀行基本資料 w;
    QVERIFY(qn::test::showActive(w));
    auto* p = w.pic查詢明細表;
    auto listed = [p] {
      QStringList out;
      // Data rows in the grid count from 1 up to and including dataRows(), so row 2 below is
      // account 0002.
      for (int r = 1; r <= p->MSHFlexGrid1->dataRows(); ++r) out << p->MSHFlexGrid1->text(r, 0);
      return out;
    };
    press(w, Qt::Key_F2);
    QCOMPARE(listed(), QStringList({"0001", "0002", "0003"}));
    QCOMPARE(p->MSHFlexGrid1->text(2, 3), QString("2000"));
    const QModelIndex amount = p->MSHFlexGrid1->model()->index(1, 3);
    // The alignment is a set of flags, so only the right-hand bit is tested.
    QVERIFY(amount.data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    p->scmd查詢條件->click();
    QTest::mouseClick(p->sopt查詢條件[1], Qt::LeftButton);
    typeOver(p->txt查詢內容[0], "銀行");
    p->scmd確定->click();
    // The text may stand anywhere in the name: 台灣銀行 and 土地銀行 contain 銀行, 郵局 does not.
    QCOMPARE(listed(), QStringList({"0001", "0002"}));
    // Each opening of the conditions starts again from the code.
    p->scmd查詢條件->click();
    QCOMPARE(p->選取條件(), 0);
    QCOMPARE(p->txt查詢內容[0]->text(), QString());
  }

  // The name condition takes 50 characters, whatever the script.
  void nameConditionCountsCharacters() {
    addAccount(*t.db, "0001", "台灣銀行", 0);
    frm銀行基本資料 w;
    QVERIFY(qn::test::showActive(w));
    auto* p = w.pic查詢明細表;
    press(w, Qt::Key_F2);
    p->scmd查詢條件->click();
    QTest::mouseClick(p->sopt查詢條件[1], Qt::LeftButton);
    // The character 0x9280 takes three bytes in UTF-8, so a limit of 50 bytes would stop after 16
    // of them. Of the 51 typed, 50 must remain.
    typeOver(p->txt查詢內容[0], QString(51, QChar(0x9280)));
    QCOMPARE(p->txt查詢內容[0]->text(), QString(50, QChar(0x9280)));
  }

  // The range boxes stay locked on entering the print mode until 列印範圍 is chosen.
  void printRangeOpensOnlyWhenChosen() {
    addAccount(*t.db, "0003", "台灣銀行", 0);
    frm銀行基本資料 w;
    QVERIFY(qn::test::showActive(w));
    auto* panel = dynamic_cast<qn::common::RecordPrintPanel*>(w.列印面板());
    QVERIFY(panel);
    // The range is chosen before F4 on purpose: entering the print mode must lock the boxes even
    // then.
    panel->sopt條件設定[2]->click();
    press(w, Qt::Key_F4);
    // The range starts at the code of the only account and ends at "zzzz", which sorts after codes
    // made of digits.
    QCOMPARE(panel->txt列印範圍[0]->text(), QString("0003"));
    QCOMPARE(panel->txt列印範圍[1]->text(), QString("zzzz"));
    QVERIFY(panel->txt列印範圍[0]->isReadOnly());
    QVERIFY(panel->txt列印範圍[1]->isReadOnly());
    // Another option is clicked first, so that the click on the range is a real change of choice
    // even if it was still selected.
    panel->sopt條件設定[1]->click();
    panel->sopt條件設定[2]->click();
    QVERIFY(!panel->txt列印範圍[0]->isReadOnly());
    QVERIFY(!panel->txt列印範圍[1]->isReadOnly());
  }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestBankWindow)
#include "test_bankwindow.moc"
