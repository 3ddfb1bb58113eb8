// The customer window driven as a clerk drives it: adding, editing, renaming
// across every table that stores the code, deleting, moving and querying.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "common/querypanel.h"
#include "customers/customerwindow.h"
#include "platform/db/db.h"
#include "platform/grid/listgrid.h"
#include "platform/ui/dialogs.h"
#include "tests/common/keys.h"
#include "tests/customers/customerfixture.h"

using qn::common::模式;
using qn::customers::frm客戶管理系統;
using qn::test::addCustomer;
using qn::test::addHolder;
using qn::test::press;
using qn::test::typeKeys;
using qn::test::typeOver;

namespace {
// The tables that keep the customer's short name beside its code.
const QStringList kNameCopies = {"客戶發票登錄", "單價資料", "全紙價格資料"};

// Another workstation in the middle of a save: it holds the write lock until it
// commits or rolls back.
struct OtherWorkstation {
  // Public, so a test can commit or roll back while the lock is held. The connection is the
  // struct's only member, so the struct must outlive every timer callback that uses it.
  qn::db::Connection c;
  explicit OtherWorkstation(const QString& cs) : c(cs) {
    c.begin();
    // This write stays uncommitted, and a second writer has to wait for it. It changes a company
    // row and no customer row, so what a save leaves in 客戶資料 is the save's own doing. The value is
    // looked up again after a commit to show that this change was kept too.
    c.execute("UPDATE [公司基本資料] SET [電話] = '02-9999'");
  }
};

// What happens on the screen while the database waits: the program's own wait
// hook runs, and a timer of the window repaints it and looks for the notice.
struct WaitWatch {
  // The window is held by reference, so it must be created before the watch and destroyed after
  // it.
  QWidget& window;
  bool waiting = false;
  int ticks = 0;
  int paints = 0;
  QString notice;
  QTimer timer;
  // A plain QObject without signals or slots of its own, so it needs no Q_OBJECT. During
  // construction it only stores the pointer to the half-built watch; events reach it once the
  // constructor installs it as a filter.
  struct PaintCounter : QObject {
    WaitWatch* watch;
    explicit PaintCounter(WaitWatch* w) : watch(w) {}
    bool eventFilter(QObject*, QEvent* e) override {
      // Paints outside a wait are not counted. A window that was painted only before or after the
      // save therefore leaves the count at 0.
      if (e->type() == QEvent::Paint && watch->waiting) ++watch->paints;
      // Returning false lets the event go on to the window, so counting does not stop it from
      // painting.
      return false;
    }
  } counter{this};

  WaitWatch(QWidget& w, int limitMs) : window(w) {
    // The hook gets zero or more while the database waits and a negative number when the wait is
    // over, which is how `waiting` falls back to false. Each call is passed on to databaseWait, so
    // that watching does not take the program's own reaction off the screen.
    qn::db::setWaitHook([this](int waited) {
      waiting = waited >= 0;
      qn::ui::databaseWait(waited);
    });
    qn::db::setWaitLimit(limitMs);
    window.installEventFilter(&counter);
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      // Ticks are counted only inside a wait. Since F8 blocks the test until the save ends, a
      // count above 0 shows that events were still handled while the save was blocked.
      if (!waiting) return;
      ++ticks;
      window.update();
      // The label is looked up anew on each tick because it exists only for the length of the
      // wait. Its text is copied, so the last wording seen can still be checked once the label is
      // gone.
      if (auto* label = window.findChild<QLabel*>("qn-database-wait"); label && label->isVisible())
        notice = label->text();
    });
    timer.start();
  }
  // The hook captures this object, so it has to be removed before the object goes away. The limit
  // is put back to 20000 ms, or a later test would inherit the short one.
  ~WaitWatch() {
    timer.stop();
    window.removeEventFilter(&counter);
    qn::db::setWaitHook({});
    qn::db::setWaitLimit(20000);
  }
};
}  // namespace

// Each test builds its own window and seeds its own rows. Several count all rows of 客戶資料 or update
// it without a WHERE, so every test must start with no customers left over. Messages are read from
// the recorded dialogs, in the order they were shown.
class TestCustomerWindow : public QObject {
  Q_OBJECT

  qn::test::CustomerTables t;

  // QVERIFY returns only from the function it stands in. If the window does not become active, the
  // failure is recorded here but the calling test runs on; the same holds for the check in
  // confirmRename.
  void open(QWidget& w) { QVERIFY(qn::test::showActive(w)); }
  QString stored(const QString& code, const QString& column) {
    // SQL cannot bind a column or table name, so that part is pasted into the text and must be a
    // literal of the tests. The code itself is bound.
    return t.db->scalar(QString("SELECT [%1] FROM [客戶資料] WHERE [客戶代號] = ?").arg(column), {code});
  }
  // How many rows of `table` hold `code`.
  int holding(const QString& table, const QString& code) {
    return t.db->scalar(QString("SELECT COUNT(*) FROM [%1] WHERE [客戶代號] = ?").arg(table), {code}).toInt();
  }
  // A customer with a row in every table that stores its code.
  void customerEverywhere(const QString& code, const QString& name) {
    addCustomer(*t.db, code, name);
    for (const auto& h : qn::test::codeHolders()) addHolder(*t.db, h.table, code);
  }
  // A new customer typed in and not yet saved, the messages so far forgotten.
  void newCustomerTyped(frm客戶管理系統& w, const QString& code, const QString& name) {
    open(w);
    press(w, Qt::Key_F1);
    typeOver(w.txt客戶代號, code);
    typeOver(w.txt客戶簡稱, name);
    typeOver(w.txt客戶全銜, name + "有限公司");
    t.ui->clear();
  }
  // Expects a window showing a stored customer with its code box read-only. The click on that box
  // raises the question, and the new code can be typed only after a yes. Nothing is written until
  // F8.
  void confirmRename(frm客戶管理系統& w, const QString& newCode) {
    QTest::mouseClick(w.txt客戶代號, Qt::LeftButton);
    QCOMPARE(t.ui->lastText(), QString("確定修改客戶代號?"));
    typeOver(w.txt客戶代號, newCode);
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() { t.begin(); }
  // Runs after the test function has returned, when its local window is already destroyed.
  void cleanup() { t.ui.reset(); }

  // ---- Adding ------------------------------------------------------------------------------

  void addingACustomer() {
    addCustomer(*t.db, "C0099", "舊客");
    frm客戶管理系統 w;
    open(w);
    press(w, Qt::Key_F1);
    QCOMPARE(w.目前模式(), 模式::新增);
    // The proposal adds one to the number and keeps its width: C0099 gives C0100, not C100.
    QCOMPARE(w.txt客戶代號->text(), QString("C0100"));
    QCOMPARE(w.txt建檔日期->text(), QString("0981221"));
    QCOMPARE(w.txt發票稅率->text(), QString("5"));
    QCOMPARE(w.txt結帳日->text(), QString("31"));
    QCOMPARE(QApplication::focusWidget(), w.txt客戶代號);

    press(w, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.txt客戶簡稱);
    typeKeys(w.txt客戶簡稱, "大華");
    press(w, Qt::Key_Return);  // fills the empty full name, moves on to the date
    QCOMPARE(w.txt客戶全銜->text(), QString("大華有限公司"));
    QCOMPARE(QApplication::focusWidget(), w.txt建檔日期);
    // Six digits are typed and a leading zero is added on Return: 981220 becomes 0981220, that is
    // year 098, month 12, day 20.
    typeKeys(w.txt建檔日期, "981220");
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt建檔日期->text(), QString("0981220"));
    // The tax rate box takes digits only. The point is dropped, so 5.5 leaves 55, whereas 版費 below
    // keeps its point in 1500.5.
    typeOver(w.txt發票稅率, "5.5");
    QCOMPARE(w.txt發票稅率->text(), QString("55"));
    typeOver(w.txt結帳日, "45");
    typeOver(w.txt通訊地址, "台北市中山路1號");
    // Return in the address box copies the address to the first delivery address only; the second
    // stays empty.
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt送貨地址1->text(), QString("台北市中山路1號"));
    QCOMPARE(w.txt送貨地址2->text(), QString());
    typeOver(w.txt版費, "1500.5");
    // Typed in lower case to show that the box turns letters into capitals as they come in.
    typeOver(w.txt客戶代號, "c0100");
    QCOMPARE(w.txt客戶代號->text(), QString("C0100"));

    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(t.ui->lastTitle(), QString("資料儲存"));
    // Also covers boxes never touched: 全紙價格 is stored as 0, and EMAIL as NULL, so its IS NULL
    // column reads 1.
    const auto r = t.db->query("SELECT [客戶簡稱],[客戶全銜],[建檔日期],[發票稅率],[結帳日],[送貨地址1],[版費],"
                               "[全紙價格],[EMAIL] IS NULL FROM [客戶資料] WHERE [客戶代號] = 'C0100'");
    QCOMPARE(r.row(0), (QStringList{"大華", "大華有限公司", "0981220", "55", "45", "台北市中山路1號", "1500.5", "0", "1"}));
    // Ready for the next one.
    QCOMPARE(w.目前模式(), 模式::新增);
    // The next proposal takes in the row just saved, so C0100 leads to C0101.
    QCOMPARE(w.txt客戶代號->text(), QString("C0101"));
    QCOMPARE(w.txt客戶簡稱->text(), QString());
  }

  void enterDefaultsOnlyFillEmptyBoxes() {
    frm客戶管理系統 w;
    open(w);
    press(w, Qt::Key_F1);
    typeOver(w.txt客戶全銜, "   ");
    typeOver(w.txt客戶簡稱, "永豐");
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt客戶全銜->text(), QString("永豐有限公司"));  // blanks count as empty
    // A full name that is already there survives a later change of the short name, even when
    // Return is pressed on the short name again.
    typeOver(w.txt客戶全銜, "永豐股份有限公司");
    typeOver(w.txt客戶簡稱, "永豐二");
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt客戶全銜->text(), QString("永豐股份有限公司"));
    // The delivery address is filled first, so that Return in the address box finds it occupied
    // and has to leave it alone.
    typeOver(w.txt送貨地址1, "倉庫");
    typeOver(w.txt通訊地址, "本社");
    press(w, Qt::Key_Return);
    QCOMPARE(w.txt送貨地址1->text(), QString("倉庫"));
  }

  void checksBeforeSaving_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    const QString blank = "「客戶代號」、「客戶簡稱」、「客戶全銜」欄位不可為空白!";
    QTest::newRow("no code") << "" << "甲" << "甲公司" << "" << blank;
    QTest::newRow("no short name") << "A1" << " " << "甲公司" << "" << blank;
    QTest::newRow("no full name") << "A1" << "甲" << "" << "" << blank;
    QTest::newRow("no such day") << "A1" << "甲" << "甲公司" << "0980230" << "「建檔日期」日期輸入錯誤!";
    QTest::newRow("empty date is fine") << "A1" << "甲" << "甲公司" << "" << "資料儲存完畢!";
  }
  void checksBeforeSaving() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, fullName);
    QFETCH(QString, date);
    QFETCH(QString, message);
    frm客戶管理系統 w;
    open(w);
    press(w, Qt::Key_F1);
    // Drops whatever opening the window and F1 reported, so the list compared below holds only
    // what F8 said.
    t.ui->clear();
    // setText bypasses the keyboard, so no Return default fills a blank and no key filter changes
    // the text. It also overwrites the code and date that F1 proposed, which the empty cases need.
    w.txt客戶代號->setText(code);
    w.txt客戶簡稱->setText(name);
    w.txt客戶全銜->setText(fullName);
    w.txt建檔日期->setText(date);
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{message});
    // The success message decides the expected row count: 1 for the last data row, 0 for each
    // refusal.
    const bool saved = message == "資料儲存完畢!";
    QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [客戶資料]"), QString(saved ? "1" : "0"));
    if (message.startsWith("「建檔日期」")) {
      QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Warning);
      QCOMPARE(QApplication::focusWidget(), w.txt建檔日期);
    }
    // QString compares null and empty as equal, so this holds whether the empty date is stored as
    // NULL or as an empty text.
    if (saved) QCOMPARE(stored("A1", "建檔日期"), QString());
  }

  void aCodeAlreadyUsedIsRefused() {
    addCustomer(*t.db, "A1", "甲");
    frm客戶管理系統 w;
    open(w);
    press(w, Qt::Key_F1);
    typeOver(w.txt客戶代號, "A1");
    typeOver(w.txt客戶簡稱, "乙");
    typeOver(w.txt客戶全銜, "乙公司");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"客戶代號重複!"});
    QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    // The refused insert must not touch the row that owns the code: it keeps 甲, and the window
    // stays in adding mode.
    QCOMPARE(stored("A1", "客戶簡稱"), QString("甲"));
    QCOMPARE(w.目前模式(), 模式::新增);
  }

  void theProposalCountsTheNumberNotTheText() {
    addCustomer(*t.db, "A9", "九");
    addCustomer(*t.db, "A10", "十");
    frm客戶管理系統 w;
    open(w);
    QCOMPARE(w.txt客戶代號->text(), QString("A9"));  // the highest key in text order
    press(w, Qt::Key_F1);
    // As text, A9 sorts after A10. Counting on from it would propose A10, which is taken; the
    // highest number, 10, gives A11.
    QCOMPARE(w.txt客戶代號->text(), QString("A11"));
  }

  // ---- Showing and editing --------------------------------------------------------------------

  void showsTheStoredValues() {
    addCustomer(*t.db, "A1", "甲");
    // Without a WHERE this changes every customer, which here is the single one just added.
    t.db->execute("UPDATE [客戶資料] SET [版費] = NULL, [全紙價格] = 350, [發票稅率] = 5, [結帳日] = '25'");
    frm客戶管理系統 w;
    open(w);
    QCOMPARE(w.txt客戶代號->text(), QString("A1"));
    QCOMPARE(w.txt發票稅率->text(), QString("5"));
    QCOMPARE(w.txt結帳日->text(), QString("25"));
    // A NULL amount is shown as 0, not as an empty box.
    QCOMPARE(w.txt版費->text(), QString("0"));
    QCOMPARE(w.txt全紙價格->text(), QString("350"));
    // The box is hidden but still filled with the stored 350. The next test checks that saving an
    // edit keeps that value.
    QVERIFY(!w.txt全紙價格->isVisible());
    QVERIFY(w.txt客戶代號->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), w.txt客戶簡稱);
  }

  void editingCarriesTheShortNameIntoItsCopies() {
    addCustomer(*t.db, "A1", "舊名");
    t.db->execute("UPDATE [客戶資料] SET [全紙價格] = 350, [EMAIL] = 'a@b.tw'");
    for (const QString& table : kNameCopies) addHolder(*t.db, table, "A1");
    frm客戶管理系統 w;
    open(w);
    typeOver(w.txt客戶簡稱, "新名");
    // The amount is emptied by keyboard, as a clerk would do it. The empty box is then stored as
    // 0, which is checked after the save.
    w.txt版費->setFocus();
    w.txt版費->selectAll();
    QTest::keyClick(w.txt版費, Qt::Key_Backspace);
    QCOMPARE(w.txt版費->text(), QString());
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(t.ui->messages()[0].title, QString("詢問"));
    QCOMPARE(t.ui->lastTitle(), QString("資料更新"));
    QCOMPARE(stored("A1", "客戶簡稱"), QString("新名"));
    // Neither value was edited, and 全紙價格 is not even visible. An update that wrote blanks for such
    // fields would lose them.
    QCOMPARE(stored("A1", "全紙價格"), QString("350"));
    QCOMPARE(stored("A1", "EMAIL"), QString("a@b.tw"));
    QCOMPARE(stored("A1", "版費"), QString("0"));
    for (const QString& table : kNameCopies)
      QCOMPARE(t.db->scalar(QString("SELECT [客戶簡稱] FROM [%1]").arg(table)), QString("新名"));
    // The window stays on the row, key box read-only.
    QCOMPARE(w.目前代號(), QString("A1"));
    QVERIFY(w.txt客戶代號->isReadOnly());
  }

  void renamingRewritesEveryTableThatStoresTheCode() {
    customerEverywhere("C001", "甲");
    customerEverywhere("C002", "乙");
    // An allowance written off on C001's receipt: its kept figure follows the receipt.
    t.db->execute("INSERT INTO [收款銷帳明細] ([請款年月], [折讓金額], [序], [銷帳單號]) "
                  "VALUES ('09812', 9, 1, '0981221001C001')");
    frm客戶管理系統 w;
    open(w);
    // The window opens on the highest code, C002, so Ctrl+Home is needed to reach C001.
    press(w, Qt::Key_Home, Qt::ControlModifier);
    // Typed in small letters; the rows must end up under N001.
    confirmRename(w, "n001");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定修改客戶代號?", "確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(stored("N001", "客戶簡稱"), QString("甲"));
    QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [客戶資料] WHERE [客戶代號] = 'C001'"), QString("0"));
    // Three checks per table: the row moved, nothing stayed behind, and the other customer's row
    // was not swept along.
    for (const auto& h : qn::test::codeHolders()) {
      QVERIFY2(holding(h.table, "N001") == 1, qPrintable(h.table));
      QVERIFY2(holding(h.table, "C001") == 0, qPrintable(h.table));
      QVERIFY2(holding(h.table, "C002") == 1, qPrintable(h.table));
    }
    // group_concat joins all rows into one text, so a month left under C001 or counted twice would
    // show up here as well as a wrong figure.
    QCOMPARE(t.db->scalar("SELECT group_concat([客戶代號] || ':' || [請款年月] || ':' || [折讓], ' ') FROM [收款折讓月計]"),
             QString("N001:09812:9.0"));
    // Afterwards the first customer in code order is shown.
    QCOMPARE(w.目前代號(), QString("C002"));
    QCOMPARE(w.txt客戶簡稱->text(), QString("乙"));
  }

  void aFailedRenameLeavesEveryTableAsItWas_data() {
    QTest::addColumn<QString>("newCode");
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("detail");  // the engine's words, for the message log
    // No set-up is needed: C002 exists as a customer, so the change of 客戶資料 itself breaks the
    // unique key.
    QTest::newRow("the code of another customer")
        << "C002" << "" << "客戶代號重複!" << "UNIQUE constraint failed: 客戶資料.客戶代號";
    // A ledger month already kept under the new code: the fourth table of the cascade fails.
    QTest::newRow("ledger clash midway")
        << "N001" << "INSERT INTO [客戶帳款] ([客戶代號],[請款年月]) VALUES ('N001','09812')" << "客戶代號重複!"
        << "UNIQUE constraint failed: 客戶帳款.客戶代號, 客戶帳款.請款年月";
    // The trigger aborts the update of one table in the cascade. That is not a duplicate key, so
    // the clerk gets the general message and the trigger's own words go to the detail.
    QTest::newRow("database refuses midway")
        << "N001"
        << "CREATE TRIGGER refuse BEFORE UPDATE ON [送貨資料] BEGIN SELECT RAISE(ABORT, '送貨資料已鎖定'); END"
        << "資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。" << "送貨資料已鎖定";
  }
  void aFailedRenameLeavesEveryTableAsItWas() {
    QFETCH(QString, newCode);
    QFETCH(QString, setUp);
    QFETCH(QString, message);
    QFETCH(QString, detail);
    customerEverywhere("C001", "甲");
    addCustomer(*t.db, "C002", "乙");
    if (!setUp.isEmpty()) t.db->execute(setUp);
    frm客戶管理系統 w;
    open(w);
    press(w, Qt::Key_Home, Qt::ControlModifier);
    confirmRename(w, newCode);
    // The short name is changed along with the code, so the save has the name copies to rewrite
    // too. The checks below can then show that both the codes and the names are back as they were.
    typeOver(w.txt客戶簡稱, "改名");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), message);
    QCOMPARE(t.ui->messages().last().detail, detail);
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(stored("C001", "客戶簡稱"), QString("甲"));
    for (const auto& h : qn::test::codeHolders()) QVERIFY2(holding(h.table, "C001") == 1, qPrintable(h.table));
    for (const QString& table : kNameCopies)
      QCOMPARE(t.db->scalar(QString("SELECT [客戶簡稱] FROM [%1] WHERE [客戶代號] = 'C001'").arg(table)), QString("舊名"));
    // The window keeps its mode and what was typed.
    QCOMPARE(w.目前模式(), 模式::修改);
    // This holds as it stands because the new codes in the data rows are already in capitals.
    QCOMPARE(w.txt客戶代號->text(), newCode);
    QCOMPARE(w.txt客戶簡稱->text(), QString("改名"));
  }

  // The rename's yes undone by a move that cannot happen: the code stays.
  void anImpossibleMoveUndoesTheRename() {
    customerEverywhere("C001", "甲");
    addCustomer(*t.db, "C002", "乙");
    frm客戶管理系統 w;
    open(w);
    QCOMPARE(w.目前代號(), QString("C002"));
    confirmRename(w, "X9");
    // C002 is the last customer, so there is no next row to load. The refused move still has to
    // put the old code back and lock the box.
    press(w, Qt::Key_PageDown);
    QCOMPARE(t.ui->lastText(), QString("目前的資料錄位置在最後一筆!"));
    QCOMPARE(w.txt客戶代號->text(), QString("C002"));
    QVERIFY(w.txt客戶代號->isReadOnly());
    // An ordinary edit follows, to show that the abandoned X9 is not remembered: the save goes to
    // C002 and creates no X9.
    typeOver(w.txt客戶簡稱, "乙二");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(stored("C002", "客戶簡稱"), QString("乙二"));
    QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [客戶資料] WHERE [客戶代號] = 'X9'"), QString("0"));
  }

  void movesAtBothEnds() {
    addCustomer(*t.db, "A1", "甲");
    addCustomer(*t.db, "B1", "乙");
    frm客戶管理系統 w;
    open(w);
    // The window opened on B1, the last code, so the first PageDown already meets the end.
    press(w, Qt::Key_PageDown);
    QCOMPARE(t.ui->texts(), QStringList{"目前的資料錄位置在最後一筆!"});
    QCOMPARE(w.txt客戶簡稱->text(), QString("乙"));
    press(w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.txt客戶簡稱->text(), QString("甲"));
    press(w, Qt::Key_PageUp);
    QCOMPARE(t.ui->lastText(), QString("目前的資料錄位置在第一筆!"));
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));
    QCOMPARE(w.目前代號(), QString("A1"));
    press(w, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(w.目前代號(), QString("B1"));
  }

  void opensAtTheCustomerItWasGiven() {
    addCustomer(*t.db, "A1", "甲");
    addCustomer(*t.db, "B1", "乙");
    g開啟客戶代號 = "A1";
    frm客戶管理系統 w;
    open(w);
    QCOMPARE(w.txt客戶簡稱->text(), QString("甲"));
    // The request is used once. Were it left set, the next window would open at A1 as well.
    QVERIFY(g開啟客戶代號.isEmpty());
    QVERIFY(t.ui->texts().isEmpty());
  }

  void opensAtAMissingCustomerWithAnError() {
    addCustomer(*t.db, "A1", "甲");
    g開啟客戶代號 = "Z1";
    frm客戶管理系統 w;
    open(w);
    QCOMPARE(t.ui->texts(), QStringList{"此筆資料已不存在, 無法顯示!"});
    // With no customer to show, the boxes are locked, so nothing can be typed into a record that
    // does not exist.
    QVERIFY(w.txt客戶簡稱->isReadOnly());
  }

  // ---- Delete --------------------------------------------------------------------------------

  void aCustomerInUseIsNotDeleted_data() {
    QTest::addColumn<QString>("table");
    for (const char* table : {"訂單作業", "客戶發票登錄", "單價資料", "收款銷帳資料", "送貨資料", "全紙價格資料",
                              "發票列印作業", "報價作業"})
      QTest::newRow(table) << QString(table);
  }
  void aCustomerInUseIsNotDeleted() {
    QFETCH(QString, table);
    addCustomer(*t.db, "A1", "甲");
    addHolder(*t.db, table, "A1");
    // A ledger row alone would not prevent the delete. It is added to show that a refused delete
    // leaves the ledger rows in place too.
    addHolder(*t.db, "客戶帳款", "A1");
    frm客戶管理系統 w;
    open(w);
    press(w, Qt::Key_F3);
    QCOMPARE(t.ui->texts(),
             (QStringList{"確定要刪除此筆資料?", "因為此筆客戶資料包含相關其它資料紀錄, 故無法刪除紀錄!"}));
    QCOMPARE(t.ui->lastTitle(), QString("刪除錯誤"));
    QCOMPARE(stored("A1", "客戶簡稱"), QString("甲"));
    QCOMPARE(holding("客戶帳款", "A1"), 1);
  }

  void aCustomerWithLedgerRowsOnlyIsDeletedWithThem() {
    addCustomer(*t.db, "A1", "甲");
    addCustomer(*t.db, "B1", "乙");
    addHolder(*t.db, "客戶帳款", "B1");
    addHolder(*t.db, "單價明細", "B1");  // price lines without their list do not hold it
    addHolder(*t.db, "客戶帳款", "A1");
    frm客戶管理系統 w;
    open(w);
    // B1 has the highest code and is the one shown, so F3 applies to it. A1 and its ledger row
    // must survive, and A1 is shown afterwards.
    QCOMPARE(w.目前代號(), QString("B1"));
    press(w, Qt::Key_F3);
    QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!"}));
    QCOMPARE(t.db->scalar("SELECT COUNT(*) FROM [客戶資料] WHERE [客戶代號] = 'B1'"), QString("0"));
    QCOMPARE(holding("客戶帳款", "B1"), 0);
    QCOMPARE(holding("客戶帳款", "A1"), 1);
    QCOMPARE(w.目前代號(), QString("A1"));
  }

  void deletingACustomerDeletedMeanwhileSaysSo() {
    addCustomer(*t.db, "A1", "甲");
    frm客戶管理系統 w;
    open(w);
    // The row vanishes behind the window's back while the window still shows it. Since it was the
    // only customer, the message about an empty database follows the one about the missing row.
    t.db->execute("DELETE FROM [客戶資料]");
    press(w, Qt::Key_F3);
    QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料已不存在, 無法刪除!",
                                         "資料庫無任何資料, 請先新增資料!"}));
    QVERIFY(!t.ui->texts().contains("資料刪除完畢!"));
  }

  // ---- Query ---------------------------------------------------------------------------------

  void queryOptions_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    // A prefix match: C01 finds C01 and C010 but not C1.
    QTest::newRow("code starts with") << 0 << "C01" << QStringList{"C01", "C010"};
    QTest::newRow("short name contains") << 1 << "華" << QStringList{"C01", "C1"};
    // The apostrophe must be taken as part of the name and not end a text literal in the SQL.
    QTest::newRow("short name with an apostrophe") << 1 << "O'" << QStringList{"D1"};
    QTest::newRow("telephone starts with") << 2 << "02" << QStringList{"C01", "C010"};
    QTest::newRow("tax id starts with") << 3 << "123" << QStringList{"C1"};
    QTest::newRow("address contains") << 4 << "台北" << QStringList{"C010", "D1"};
    QTest::newRow("address with a percent sign") << 4 << "100%" << QStringList{"D1"};
    // The closing day is matched as text, so 3 finds the days 3, 30 and 31 but not 25.
    QTest::newRow("closing day starts with") << 5 << "3" << QStringList{"C01", "C010", "C1"};
  }
  void queryOptions() {
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    // The values in braces are telephone, tax id, address and closing day, in that order. The four
    // customers are chosen so that each option picks out a different part of them.
    addCustomer(*t.db, "C01", "大華", {"02-1111", "", "新北市", "3"});
    addCustomer(*t.db, "C010", "東興", {"02-2222", "", "台北市", "30"});
    addCustomer(*t.db, "C1", "華南", {"03-3333", "12345678", "桃園", "31"});
    addCustomer(*t.db, "D1", "O'Neil", {"04-4444", "87654321", "台北100%大樓", "25"});
    frm客戶管理系統 w;
    open(w);
    press(w, Qt::Key_F2);
    auto* p = w.pic查詢明細表;
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 4);
    QCOMPARE(p->MSHFlexGrid1->columnName(3), QString("聯絡電話"));
    // Column 7 has no width on the screen but holds the customer code, which is what the loop
    // below reads to see which rows were found.
    QCOMPARE(p->MSHFlexGrid1->columnWidthTwips(7), 0);
    p->scmd查詢條件->click();
    p->sopt查詢條件[option]->click();
    // Code and short name are typed into the edit line of the combo box; the other four options
    // use the first text box.
    QWidget* input = option < 2 ? static_cast<QWidget*>(w.cbo客戶代號->lineEdit()) : p->txt查詢內容[0];
    input->setFocus();
    typeKeys(input, text);
    p->scmd確定->click();
    QStringList shown;
    // Data rows are counted from 1, hence the loop runs up to and including dataRows().
    for (int r = 1; r <= p->MSHFlexGrid1->dataRows(); ++r) shown << p->MSHFlexGrid1->text(r, 7);
    QCOMPARE(shown, codes);
    QCOMPARE(w.狀態列[1]->text(), QString::number(codes.size()));
  }

  void theCodeListShowsCodesAndNames() {
    addCustomer(*t.db, "A001", "大華");
    addCustomer(*t.db, "B002", "一二三四五六七八九十一");
    frm客戶管理系統 w;
    open(w);
    press(w, Qt::Key_F2);
    QCOMPARE(w.cbo客戶代號->itemText(1), QString("A001        大華"));
    w.pic查詢明細表->scmd查詢條件->click();
    w.pic查詢明細表->sopt查詢條件[1]->click();
    // Choosing the short name option swaps the two parts of each entry, and the list stays in code
    // order.
    QCOMPARE(w.cbo客戶代號->itemText(1), QString("大華        A001"));
    // A name longer than its column is not cut, so the code follows it without a blank.
    QCOMPARE(w.cbo客戶代號->itemText(2), QString("一二三四五六七八九十一B002"));
    QVERIFY(t.ui->texts().isEmpty());
  }

  // ---- Another workstation in the middle of a save -------------------------------------------

  // The save waits for the other workstation with the window still painted and a notice saying
  // so, then gives up with the busy message; nothing is written.
  void aSaveWaitsWithTheWindowPaintedThenGivesUp() {
    frm客戶管理系統 w;
    newCustomerTyped(w, "B1", "等候");
    {
      OtherWorkstation other(t.db->connectionString());
      // A limit of 1500 ms keeps the test short and still leaves room for many 20 ms ticks. The
      // watch is created after the other workstation and so is destroyed before it.
      WaitWatch watch(w, 1500);
      press(w, Qt::Key_F8);
      // F8 returns only when the save has given up. By then the hook must have reported the end of
      // the wait.
      QVERIFY(!watch.waiting);
      QVERIFY2(watch.ticks > 0, "no timer of the window ran during the wait");
      QVERIFY2(watch.paints > 0, "the window was not repainted during the wait");
      QVERIFY2(watch.notice.startsWith("正在等候其他工作站完成存檔…"), qPrintable(watch.notice));
      QVERIFY(!w.findChild<QLabel*>("qn-database-wait"));  // gone with the wait
      other.c.rollback();
    }
    QCOMPARE(t.ui->messages().size(), 1);
    QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    QVERIFY2(t.ui->lastText().startsWith("其他工作站正在存檔, 資料庫暫時無法使用, 這次的作業沒有完成。請稍候再試一次"),
             qPrintable(t.ui->lastText()));
    QVERIFY2(!t.ui->lastText().contains("database is locked"), qPrintable(t.ui->lastText()));
    // The engine's wording is kept for the message log only; the clerk's text, checked just above,
    // must not contain it.
    QCOMPARE(t.ui->messages().last().detail, QString("database is locked"));
    QCOMPARE(t.db->scalar("SELECT count(*) FROM [客戶資料] WHERE [客戶代號] = 'B1'"), QString("0"));
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt客戶簡稱->text(), QString("等候"));  // the clerk's typing is kept for another try
  }

  // The other workstation finishes during the wait: the save goes through.
  void aSaveGoesThroughOnceTheOtherWorkstationIsDone() {
    frm客戶管理系統 w;
    newCustomerTyped(w, "B2", "接續");
    {
      OtherWorkstation other(t.db->connectionString());
      // The 20000 ms are only an upper bound, as the other side commits at an early tick.
      WaitWatch watch(w, 20000);
      // The other workstation commits once the save is seen waiting for it.
      QObject::connect(&watch.timer, &QTimer::timeout, [&] {
        // Slots run in the order they were connected, so the watch has already counted the tick
        // when this one looks. The commit thus happens inside the wait of the save.
        // inTransaction() keeps later ticks from committing again.
        if (watch.ticks > 0 && other.c.inTransaction()) other.c.commit();
      });
      press(w, Qt::Key_F8);
      QVERIFY(watch.ticks > 0);
    }
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(stored("B2", "客戶簡稱"), QString("接續"));
    QCOMPARE(t.db->scalar("SELECT [電話] FROM [公司基本資料]"), QString("02-9999"));
    // The other workstation's change was really committed, so it is set back to empty here by
    // hand.
    t.db->execute("UPDATE [公司基本資料] SET [電話] = ''");
  }

  void pickingARowShowsTheCustomer() {
    addCustomer(*t.db, "A1", "甲");
    addCustomer(*t.db, "B1", "乙");
    frm客戶管理系統 w;
    open(w);
    press(w, Qt::Key_F2);
    auto* grid = w.pic查詢明細表->MSHFlexGrid1;
    grid->setFocus();
    // Down moves from the first row, A1, to the second, so Return picks B1.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt客戶簡稱->text(), QString("乙"));
    // B1 is the last customer, yet the button stays enabled: a move past the end is answered with
    // a message instead.
    QVERIFY(w.按鈕("next")->isEnabled());
  }
};

// Creates the QApplication the widgets need and runs the private slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCustomerWindow)
#include "test_customerwindow.moc"
