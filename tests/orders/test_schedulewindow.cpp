// The machine schedule driven as a foreman drives it: the board on opening
// (and the upgrade's clearing of finished orders), sequences set by clicks,
// values changed in the grid, the vendor look-up, the save's write-back into the orders and their pricing
// lines (only what the board changed, with another workstation's changes
// kept), the board read back and renumbered, row removal, and the print key.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

#include "common/toolbar.h"
#include "core/globals.h"
#include "core/registry.h"
#include "orders/orders.h"
#include "orders/orderwindow.h"
#include "orders/schedulewindow.h"
#include "platform/base/clock.h"
#include "platform/grid/listgrid.h"
#include "platform/grid/sheetgrid.h"
#include "schema/builder.h"
#include "tests/common/gridhands.h"
#include "tests/common/modal.h"
#include "tests/common/previewwatch.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"
#include "vendors/vendorlookup.h"

using namespace qn;
using qn::orders::frm排程作業系統;
using qn::test::ModalCatcher;
using S = qn::orders::frm排程作業系統;

namespace {
const QString kSaved = "資料儲存完畢!";

// A foreman's hands on the board.
struct Hands : test::GridHands {
  frm排程作業系統& board_;
  explicit Hands(frm排程作業系統& window) : GridHands{window, *window.fml明細}, board_(window) {}
  void save() { key(Qt::Key_F8); }
  // Each row in use as "order|machine|序".
  QStringList board() const {
    QStringList out;
    for (int r = 1; r <= board_.資料列數(); ++r)
      out << QStringList{g.cellText(r, S::訂單單號欄), g.cellText(r, S::機別欄), g.cellText(r, S::序欄)}.join('|');
    return out;
  }
  int rowOf(const QString& order) const {
    for (int r = 1; r <= board_.資料列數(); ++r)
      if (g.cellText(r, S::訂單單號欄) == order) return r;
    return 0;
  }
};

// The keys that reached a window, seen before the window's own handling.
struct KeysSeen : QObject {
  QWidget& window;
  QList<int> keys;
  explicit KeysSeen(QWidget& w) : window(w) { qApp->installEventFilter(this); }
  ~KeysSeen() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && o->isWidgetType() && static_cast<QWidget*>(o)->window() == &window)
      keys << static_cast<QKeyEvent*>(e)->key();
    return false;
  }
};
}  // namespace

class TestScheduleWindow : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db;
  std::unique_ptr<test::ScriptedResponder> ui;

  // An unfinished order of customer C001 on `machine`, going to 下游廠 (V02).
  void order(const QString& number, const QString& machine, const QString& finished = {}) {
    db->execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名], [進紙數量], [上光尺寸], [上光種類], "
                "[上光面數], [機別], [廠商代號], [廠商簡稱], [完工日期], [送貨], [送貨狀態], [完工數量]) "
                "VALUES (?, '0981215', 'C001', ?, '10', '全開', '亮油', '單面', ?, 'V02', '下游廠', ?, '', 'N', 0)",
                {number, "月曆" + number.right(1), machine, finished.isNull() ? QVariant() : QVariant(finished)});
  }
  void scheduled(const QString& number, const QString& machine, double seq) {
    db->execute("INSERT INTO [排程作業] ([訂單單號], [機別], [序], [排序]) VALUES (?, ?, ?, ?)",
                {number, machine, seq, seq == 0 ? 999.0 : seq});
  }
  QString stored(const QString& number, const QString& column) {
    return db->scalar(QString("SELECT [%1] FROM [訂單作業] WHERE [訂單單號] = ?").arg(column), {number});
  }
  // The stored schedule as "order|machine|序|排序", in the printout's order.
  QStringList schedule() {
    const db::RecordArray r =
        db->query("SELECT [訂單單號], [機別], [序], [排序] FROM [排程作業] ORDER BY [機別], [排序], [訂單單號]");
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
    return out;
  }
  void open(frm排程作業系統& w) { QVERIFY(test::showActive(w)); }
  bool enabled(frm排程作業系統& w, const char* key) {
    return qn::common::工具列按鍵(w.Toolbar1, QString::fromUtf8(key))->isEnabled();
  }

 private slots:
  void init() {
    core::resetGlobals();
    db = std::make_unique<test::TempDatabase>();
    g連線字串 = db->connectionString();
    g基本資料權限 = g訂單作業權限 = QString(20, QChar('1'));
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    db->execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱]) VALUES ('C001', '甲印刷'), ('C002', '乙印刷')");
    db->execute("INSERT INTO [廠商資料] ([廠商代號], [廠商簡稱], [種類]) VALUES "
                "('V01', '上紙廠', '上游'), ('V02', '下游廠', '下游'), ('V03', '東方廠', '下游')");
    db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES ('A-001', 'A-上光尺寸', '全開'), "
                "('A-002', 'A-上光尺寸', '對開'), ('B-001', 'B-上光種類', '亮油'), ('C-001', 'C-機別', 'A'), "
                "('C-002', 'C-機別', 'B')");
    ui = std::make_unique<test::ScriptedResponder>();
  }
  void cleanup() {
    ui.reset();
    db.reset();
  }

  // ---- Opening --------------------------------------------------------------------------------

  void theBoardListsTheUnfinishedOrdersByMachine() {
    order("098120001", "B");
    order("098120002", "A");
    order("098120003", "A");
    order("098120004", "A", "0981220");  // finished
    db->execute("UPDATE [訂單作業] SET [廠商代號] = 'V03', [廠商簡稱] = '東方廠' WHERE [訂單單號] = '098120003'");
    scheduled("098120001", "B", 2);
    scheduled("098120003", "A", 1);
    frm排程作業系統 w;
    open(w);
    QCOMPARE(w.windowTitle(), QString("排程作業系統"));
    QCOMPARE(ui->texts(), QStringList{});
    Hands h(w);
    // By machine, sequence and number; an order without a sequence shows an empty 序.
    QCOMPARE(h.board(), (QStringList{"098120002|A|", "098120003|A|1", "098120001|B|2"}));
    QCOMPARE(w.fml明細->maxRow(), 3);
    QCOMPARE(w.狀態列[0]->text(), QString("總筆數"));
    QCOMPARE(w.狀態列[1]->text(), QString("3"));
    QCOMPARE(w.狀態列[2]->text(), QString("2009/12/21"));
    const QStringList headings{"訂單單號", "日期", "客戶代號", "客戶", "品名", "需求數量", "尺寸", "種類",
                               "面數", "送貨廠商", "機別", "序"};
    for (int c = 1; c <= 12; ++c) QCOMPARE(w.fml明細->columnHeading(c), headings[c - 1]);
    QVERIFY(w.fml明細->isColumnHidden(S::客戶代號欄));
    QVERIFY(w.fml明細->isColumnHidden(S::廠商代號欄));
    QStringList row2;
    for (int c = 1; c <= 13; ++c) row2 << w.fml明細->cellText(2, c);
    QCOMPARE(row2, (QStringList{"098120003", "0981215", "C001", "甲印刷", "月曆3", "10", "全開", "亮油", "單面",
                                "東方廠", "A", "1", "V03"}));
    QVERIFY(qAbs(w.fml明細->rowHeightTwips(1) - 400) <= 15);  // 400 twips in whole pixels
    QVERIFY(enabled(w, "save"));
    QVERIFY(enabled(w, "print"));
  }

  // What the board offers, and what the upgrade of an older database leaves
  // of the stored schedule: opening reads and writes nothing else (an order
  // leaves the schedule where it is finished), so the stored rows stay as
  // they were until the upgrade clears those of orders finished or gone.
  void theBoardAndTheUpgradeDropFinishedAndGoneOrders_data() {
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("board");
    QTest::newRow("nothing changed") << QStringList{} << QStringList{"098120001|A|1|1", "098120002|A|2|2"}
                                     << QStringList{"098120001|A|1", "098120002|A|2"};
    QTest::newRow("finished since")
        << QStringList{"UPDATE [訂單作業] SET [完工日期] = '0981221' WHERE [訂單單號] = '098120001'"}
        << QStringList{"098120002|A|2|2"} << QStringList{"098120002|A|2"};
    QTest::newRow("a completion date of blanks is unfinished")
        << QStringList{"UPDATE [訂單作業] SET [完工日期] = '  ' WHERE [訂單單號] = '098120001'"}
        << QStringList{"098120001|A|1|1", "098120002|A|2|2"} << QStringList{"098120001|A|1", "098120002|A|2"};
    QTest::newRow("deleted since") << QStringList{"DELETE FROM [訂單作業] WHERE [訂單單號] = '098120002'"}
                                   << QStringList{"098120001|A|1|1"} << QStringList{"098120001|A|1"};
    // The order window renumbers the schedule row with its order: its sequence stays.
    QTest::newRow("renumbered with its row")
        << QStringList{"UPDATE [訂單作業] SET [訂單單號] = '098120009' WHERE [訂單單號] = '098120001'",
                       "UPDATE [排程作業] SET [訂單單號] = '098120009' WHERE [訂單單號] = '098120001'"}
        << QStringList{"098120009|A|1|1", "098120002|A|2|2"} << QStringList{"098120009|A|1", "098120002|A|2"};
    // A row left under a number that no longer exists goes; the order comes back unsequenced.
    QTest::newRow("renumbered without its row")
        << QStringList{"UPDATE [訂單作業] SET [訂單單號] = '098120009' WHERE [訂單單號] = '098120001'"}
        << QStringList{"098120002|A|2|2"} << QStringList{"098120009|A|", "098120002|A|2"};
  }
  void theBoardAndTheUpgradeDropFinishedAndGoneOrders() {
    QFETCH(QStringList, changes);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, board);
    order("098120001", "A");
    order("098120002", "A");
    scheduled("098120001", "A", 1);
    scheduled("098120002", "A", 2);
    for (const QString& sql : changes) db->execute(sql);
    const QStringList before = schedule();
    {
      frm排程作業系統 w;
      open(w);
      QCOMPARE(Hands(w).board(), board);
    }
    QCOMPARE(schedule(), before);
    db->execute("PRAGMA user_version = 4");
    QVERIFY(schema::upgrade(db->connectionString()));
    QCOMPARE(schedule(), stored);
    frm排程作業系統 w;
    open(w);
    QCOMPARE(Hands(w).board(), board);
  }

  void anEmptyBoardCanNeitherSaveNorPrint() {
    order("098120001", "A", "0981220");
    scheduled("098120001", "A", 1);
    frm排程作業系統 w;
    open(w);
    QCOMPARE(ui->texts(), QStringList{"查無任何符合資料!"});
    QCOMPARE(ui->lastTitle(), QString("訊息"));
    QCOMPARE(ui->messages().last().icon, ui::Icon::Warning);
    QVERIFY(!enabled(w, "save"));
    QVERIFY(!enabled(w, "print"));
    QCOMPARE(w.fml明細->maxRow(), frm排程作業系統::k空白列數);
    QCOMPARE(w.狀態列[1]->text(), QString("0"));
    ui->clear();
    test::PreviewWatch preview;
    Hands h(w);
    KeysSeen seen(w);
    h.key(Qt::Key_F8);
    h.key(Qt::Key_F4);
    // Both keys reached the board, and whatever they posted has run.
    QCOMPARE(seen.keys, (QList<int>{Qt::Key_F8, Qt::Key_F4}));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(ui->texts(), QStringList{});
    QCOMPARE(preview.opened, 0);
    // The stored schedule stays as it was: an empty board never replaces it.
    QCOMPARE(schedule(), QStringList{"098120001|A|1|1"});
  }

  // A load that fails leaves the stored schedule alone and cannot replace it.
  void aFailedLoadCanNeitherSaveNorPrint() {
    order("098120001", "A");
    scheduled("098120001", "A", 1);
    db->execute("DROP VIEW [排程作業1]");
    frm排程作業系統 w;
    open(w);
    QCOMPARE(ui->texts(), QStringList{"顯示資料發生錯誤!"});
    QCOMPARE(ui->lastTitle(), QString("錯誤"));
    QVERIFY(!enabled(w, "save"));
    QVERIFY(!enabled(w, "print"));
    ui->clear();
    Hands(w).key(Qt::Key_F8);
    QCOMPARE(ui->texts(), QStringList{});
    QCOMPARE(schedule(), QStringList{"098120001|A|1|1"});
  }

  // ---- Sequence, save and read-back -------------------------------------------------------------

  // Clicks number the rows in click order across machines; the save stores
  // them, and the board comes back numbered 1, 2, 3 … within each machine.
  void clicksSetTheSequenceAndTheSaveStoresIt() {
    order("098120001", "A");
    order("098120002", "A");
    order("098120003", "B");
    order("098120004", "A");
    frm排程作業系統 w;
    open(w);
    Hands h(w);
    QCOMPARE(h.board(), (QStringList{"098120001|A|", "098120002|A|", "098120004|A|", "098120003|B|"}));
    h.click(4, S::序欄);  // 098120003 on B
    h.click(3, S::序欄);  // 098120004
    h.click(1, S::序欄);  // 098120001
    h.click(1, S::序欄);  // a second click changes nothing
    QCOMPARE(h.board(), (QStringList{"098120001|A|3", "098120002|A|", "098120004|A|2", "098120003|B|1"}));
    h.save();
    QCOMPARE(ui->texts(), QStringList{kSaved});
    QCOMPARE(ui->lastTitle(), QString("資料儲存"));
    QCOMPARE(ui->messages().last().icon, ui::Icon::Information);
    QCOMPARE(schedule(), (QStringList{"098120004|A|2|2", "098120001|A|3|3", "098120002|A|0|999", "098120003|B|1|1"}));
    // Read back by 排序: the sequenced rows numbered from 1 per machine, the unsequenced one last and empty.
    QCOMPARE(h.board(), (QStringList{"098120004|A|1", "098120001|A|2", "098120002|A|", "098120003|B|1"}));
    // The counter runs on after the save.
    h.click(3, S::序欄);
    QCOMPARE(w.fml明細->cellText(3, S::序欄), QString("4"));
  }

  // Typed sequences keep one decimal; an emptied one is stored as 0 and sorts last.
  void typedSequencesAreStoredAndReadBackInOrder() {
    order("098120001", "A");
    order("098120002", "A");
    order("098120003", "A");
    scheduled("098120003", "A", 5);
    frm排程作業系統 w;
    open(w);
    Hands h(w);
    h.type(h.rowOf("098120001"), S::序欄, "3.27");
    h.type(h.rowOf("098120002"), S::序欄, "1.5");
    const int third = h.rowOf("098120003");
    h.click(third, S::序欄);
    h.key(Qt::Key_Backspace);
    h.key(Qt::Key_Return);
    QCOMPARE(w.fml明細->cellText(third, S::序欄), QString("0"));
    h.save();
    QCOMPARE(schedule(), (QStringList{"098120002|A|1.5|1.5", "098120001|A|3.3|3.3", "098120003|A|0|999"}));
    QCOMPARE(h.board(), (QStringList{"098120002|A|1", "098120001|A|2", "098120003|A|"}));
  }

  // The foreman changes the quantity of one order; meanwhile another
  // workstation delivered it (machine C from the note) and priced it
  // (machine class 丙), and the order window changed its size. The save
  // writes the quantity only, and the schedule row shows the order as it now is.
  void theSaveWritesOnlyWhatTheBoardChanged() {
    order("098120001", "A");
    order("098120002", "A");
    db->execute("INSERT INTO [訂單送貨] ([訂單單號], [車別]) VALUES ('098120001', '甲')");
    frm排程作業系統 w;
    open(w);
    Hands h(w);
    db->execute("UPDATE [訂單作業] SET [機別] = 'C', [上光尺寸] = '對開', [廠商代號] = 'V03', [廠商簡稱] = '東方廠' "
                "WHERE [訂單單號] = '098120001'");
    db->execute("UPDATE [訂單送貨] SET [車別] = '丙' WHERE [訂單單號] = '098120001'");
    db->execute("UPDATE [客戶資料] SET [客戶簡稱] = '甲印刷廠' WHERE [客戶代號] = 'C001'");
    h.type(h.rowOf("098120001"), S::需求數量欄, "500");
    h.click(h.rowOf("098120001"), S::序欄);
    h.save();
    QCOMPARE(ui->texts(), QStringList{kSaved});
    QCOMPARE(stored("098120001", "進紙數量"), QString("500"));
    QCOMPARE(stored("098120001", "機別"), QString("C"));
    QCOMPARE(stored("098120001", "上光尺寸"), QString("對開"));
    QCOMPARE(stored("098120001", "廠商代號"), QString("V03"));
    QCOMPARE(stored("098120001", "廠商簡稱"), QString("東方廠"));
    QCOMPARE(db->scalar("SELECT [車別] FROM [訂單送貨] WHERE [訂單單號] = '098120001'"), QString("丙"));
    QCOMPARE(db->query("SELECT [客戶簡稱], [進紙數量], [上光尺寸], [送貨廠商], [機別], [序] FROM [排程作業] "
                       "WHERE [訂單單號] = '098120001'")
                 .row(0),
             (QStringList{"甲印刷廠", "500", "對開", "東方廠", "C", "1"}));
    // The board shows the orders as they now stand.
    const int r = h.rowOf("098120001");
    QCOMPARE(w.fml明細->cellText(r, S::尺寸欄), QString("對開"));
    QCOMPARE(w.fml明細->cellText(r, S::廠商代號欄), QString("V03"));
    // A second save with nothing changed writes nothing into the orders.
    db->execute("UPDATE [訂單作業] SET [進紙數量] = '600' WHERE [訂單單號] = '098120001'");
    ui->clear();
    h.save();
    QCOMPARE(ui->texts(), QStringList{kSaved});
    QCOMPARE(stored("098120001", "進紙數量"), QString("600"));
  }

  // What the foreman changed goes into the order; a changed machine also into
  // the order's pricing line, where it has one.
  void changedValuesAndMachineAreWrittenBack() {
    order("098120001", "A");
    order("098120002", "A");
    db->execute("INSERT INTO [訂單送貨] ([訂單單號], [車別]) VALUES ('098120001', '甲')");
    frm排程作業系統 w;
    open(w);
    Hands h(w);
    for (const QString& number : {QString("098120001"), QString("098120002")}) {
      const int r = h.rowOf(number);
      h.type(r, S::機別欄, "B");
      h.type(r, S::尺寸欄, "31*43");
      h.type(r, S::種類欄, "霧膜");
      h.type(r, S::面數欄, "雙面");
    }
    h.save();
    QCOMPARE(ui->texts(), QStringList{kSaved});
    for (const char* number : {"098120001", "098120002"}) {
      QCOMPARE(stored(number, "機別"), QString("B"));
      QCOMPARE(stored(number, "上光尺寸"), QString("31*43"));
      QCOMPARE(stored(number, "上光種類"), QString("霧膜"));
      QCOMPARE(stored(number, "上光面數"), QString("雙面"));
      QCOMPARE(stored(number, "廠商代號"), QString("V02"));
    }
    QCOMPARE(db->scalar("SELECT [車別] FROM [訂單送貨] WHERE [訂單單號] = '098120001'"), QString("B"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [訂單送貨]"), QString("1"));
    QCOMPARE(db->scalar("SELECT [面數] FROM [排程作業] WHERE [訂單單號] = '098120002'"), QString("雙面"));
  }

  // A vendor picked through F9 comes with its code; the save writes both.
  // Delete empties both.
  void aPickedVendorIsSavedWithItsCode() {
    order("098120001", "A");
    order("098120002", "A");
    frm排程作業系統 w;
    open(w);
    Hands h(w);
    QString kind, condition;
    {
      ModalCatcher<vendors::frm廠商輔助視窗> lookup([&](vendors::frm廠商輔助視窗& l) {
        kind = g廠商種類;
        condition = g輔助視窗條件;
        l.MSHFlexGrid1->setCurrentRow(2);
        QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
      });
      h.click(1, S::送貨廠商欄);
      QVERIFY(w.scmd輔助->isEnabled());
      h.key(Qt::Key_F9);
      QCOMPARE(lookup.shown, 1);
    }
    QCOMPARE(kind, QString("下游"));
    QCOMPARE(condition, QString());
    QCOMPARE(w.fml明細->cellText(1, S::送貨廠商欄), QString("東方廠"));
    QCOMPARE(w.fml明細->cellText(1, S::廠商代號欄), QString("V03"));
    QCOMPARE(w.fml明細->col(), int(S::機別欄));
    // Typing there changes nothing; Delete empties the vendor of row 2.
    h.click(2, S::送貨廠商欄);
    h.keys("X");
    h.key(Qt::Key_Return);
    QCOMPARE(w.fml明細->cellText(2, S::送貨廠商欄), QString("下游廠"));
    h.click(2, S::送貨廠商欄);
    h.key(Qt::Key_Delete);
    h.click(2, S::品名欄);
    h.key(Qt::Key_Delete);
    QCOMPARE(w.fml明細->cellText(2, S::品名欄), QString("月曆2"));
    h.save();
    QCOMPARE(ui->texts(), QStringList{kSaved});
    QCOMPARE(stored("098120001", "廠商代號"), QString("V03"));
    QCOMPARE(stored("098120001", "廠商簡稱"), QString("東方廠"));
    QCOMPARE(stored("098120002", "廠商代號"), QString());
    QCOMPARE(stored("098120002", "廠商簡稱"), QString());
    QCOMPARE(db->scalar("SELECT [送貨廠商] FROM [排程作業] WHERE [訂單單號] = '098120001'"), QString("東方廠"));
    QCOMPARE(stored("098120001", "品名"), QString("月曆1"));
  }

  // An order deleted elsewhere since the board was loaded: the save is
  // refused, naming it, and nothing is written; without its row it saves.
  void anOrderGoneSinceLoadingRefusesTheSave() {
    order("098120001", "A");
    order("098120002", "A");
    scheduled("098120001", "A", 1);
    frm排程作業系統 w;
    open(w);
    Hands h(w);
    db->execute("DELETE FROM [訂單作業] WHERE [訂單單號] = '098120002'");
    h.type(h.rowOf("098120001"), S::需求數量欄, "99");
    h.save();
    QCOMPARE(ui->texts(), QStringList{"訂單單號「098120002」已不存在(已刪除或已更改單號), 請刪除此列後再儲存!"});
    QCOMPARE(ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(stored("098120001", "進紙數量"), QString("10"));
    QCOMPARE(schedule(), QStringList{"098120001|A|1|1"});
    QCOMPARE(w.fml明細->cellText(h.rowOf("098120001"), S::需求數量欄), QString("99"));
    // The row removed from the board, the save goes through.
    h.click(h.rowOf("098120002"), S::品名欄);
    QVERIFY(w.scmd刪除->isEnabled());
    QTest::mouseClick(w.scmd刪除, Qt::LeftButton);
    QCOMPARE(w.資料列數(), short(1));
    QCOMPARE(w.fml明細->maxRow(), 1);
    QCOMPARE(w.狀態列[1]->text(), QString("1"));
    ui->clear();
    h.save();
    QCOMPARE(ui->texts(), QStringList{kSaved});
    QCOMPARE(stored("098120001", "進紙數量"), QString("99"));
  }

  // The foreman changes a value of 098120001 that another workstation has
  // changed since the board was loaded: the save is refused, naming the
  // order, nothing is written and the board keeps what was typed. 還原
  // reads the board again without closing it, and the same change then
  // saves, and saves again after it.
  void aValueChangedElsewhereSinceLoadingRefusesTheSave_data() {
    QTest::addColumn<QString>("elsewhere");  // the other workstation's change
    QTest::addColumn<int>("column");         // the board's column the foreman changes
    QTest::addColumn<QString>("typed");      // "" : Delete in the cell
    QTest::addColumn<QString>("checked");    // the order's column it stands in
    QTest::newRow("machine") << "[機別] = 'C'" << int(S::機別欄) << "B" << "機別";
    QTest::newRow("quantity") << "[進紙數量] = '600'" << int(S::需求數量欄) << "500" << "進紙數量";
    QTest::newRow("vendor") << "[廠商代號] = 'V03', [廠商簡稱] = '東方廠'" << int(S::送貨廠商欄) << "" << "廠商代號";
  }
  void aValueChangedElsewhereSinceLoadingRefusesTheSave() {
    QFETCH(QString, elsewhere);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, checked);
    order("098120001", "A");
    order("098120002", "A");
    scheduled("098120001", "A", 1);
    const QString before = stored("098120001", checked);
    auto change = [&](frm排程作業系統& w, Hands& h) {
      const int r = h.rowOf("098120001");
      if (typed.isEmpty()) {
        h.click(r, column);
        h.key(Qt::Key_Delete);
      } else {
        h.type(r, column, typed);
      }
      h.type(h.rowOf("098120002"), S::需求數量欄, "77");
      return w.fml明細->cellText(r, column);
    };
    frm排程作業系統 w;
    open(w);
    Hands h(w);
    db->execute(QString("UPDATE [訂單作業] SET %1 WHERE [訂單單號] = '098120001'").arg(elsewhere));
    const QString after = stored("098120001", checked);
    QVERIFY(after != before);
    QString onBoard = change(w, h);
    h.save();
    QCOMPARE(ui->texts(), QStringList{"訂單單號「098120001」在排程顯示後已被修改, 請重新讀取後再修改!"});
    QCOMPARE(ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(ui->messages().last().icon, ui::Icon::Critical);
    QCOMPARE(stored("098120001", checked), after);
    QCOMPARE(stored("098120002", "進紙數量"), QString("10"));
    QCOMPARE(schedule(), QStringList{"098120001|A|1|1"});
    QCOMPARE(w.fml明細->cellText(h.rowOf("098120001"), column), onBoard);
    // 還原: the board as stored now.
    ui->clear();
    qn::common::工具列按鍵(w.Toolbar1, "reload")->trigger();
    QCOMPARE(ui->texts(), QStringList{"確定要還原排程資料?"});
    QCOMPARE(w.fml明細->cellText(h.rowOf("098120002"), S::需求數量欄), QString("10"));
    if (column != S::送貨廠商欄) QCOMPARE(w.fml明細->cellText(h.rowOf("098120001"), column), after);
    else QCOMPARE(w.fml明細->cellText(h.rowOf("098120001"), column), QString("東方廠"));
    QVERIFY(enabled(w, "save"));
    onBoard = change(w, h);
    ui->clear();
    h.save();
    QCOMPARE(ui->texts(), QStringList{kSaved});
    QCOMPARE(stored("098120001", checked), typed.isEmpty() ? QString() : onBoard);
    QCOMPARE(stored("098120002", "進紙數量"), QString("77"));
    h.type(h.rowOf("098120001"), S::需求數量欄, "88");
    ui->clear();
    h.save();
    QCOMPARE(ui->texts(), QStringList{kSaved});
    QCOMPARE(stored("098120001", "進紙數量"), QString("88"));
  }

  // The order window's own 排程 key opens the board; what the board stores
  // into the order on screen is shown there and counts as shown, so the
  // order's next save is neither refused nor undoes it, and a box the clerk
  // typed before opening the board keeps his typing.
  void theOrderOnScreenTakesWhatItsBoardStored() {
    order("098120004", "B");
    order("098120005", "B");
    qn::core::registerWindow("frm排程作業系統", [] { return new frm排程作業系統; });
    qn::orders::frm訂單作業系統 o;
    QVERIFY(test::showActive(o));
    o.顯示所選資料("098120005");
    QCOMPARE(o.cbo機別->currentText(), QString("B"));
    test::typeOver(o.txt客戶單號, "K-1");
    {
      ModalCatcher<frm排程作業系統> board([](frm排程作業系統& b) {
        Hands h(b);
        h.type(h.rowOf("098120005"), S::機別欄, "A");
        h.type(h.rowOf("098120005"), S::需求數量欄, "25");
        h.save();
        b.close();
      });
      qn::common::工具列按鍵(o.Toolbar2, "排程資料")->trigger();
      QCOMPARE(board.shown, 1);
    }
    QCOMPARE(ui->texts(), QStringList{kSaved});
    QCOMPARE(stored("098120005", "機別"), QString("A"));
    QCOMPARE(o.cbo機別->currentText(), QString("A"));
    QCOMPARE(o.txt進紙數量->text(), QString("25"));
    QCOMPARE(o.txt客戶單號->text(), QString("K-1"));
    QCOMPARE(o.txt廠商簡稱->text(), QString("下游廠"));
    ui->clear();
    test::press(o, Qt::Key_F8);
    QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(stored("098120005", "客戶單號"), QString("K-1"));
    QCOMPARE(stored("098120005", "機別"), QString("A"));
    QCOMPARE(stored("098120005", "進紙數量"), QString("25"));
    QCOMPARE(stored("098120005", "廠商代號"), QString("V02"));
    QCOMPARE(stored("098120004", "機別"), QString("B"));
    qn::core::unregisterAll();
  }

  // A row removed from the board leaves the schedule at the save, not its
  // order; the next opening offers the order again without a sequence.
  void aRemovedRowLeavesTheScheduleOnly() {
    order("098120001", "A");
    order("098120002", "A");
    scheduled("098120001", "A", 1);
    scheduled("098120002", "A", 2);
    {
      frm排程作業系統 w;
      open(w);
      Hands h(w);
      h.click(2, S::訂單單號欄);
      QTest::mouseClick(w.scmd刪除, Qt::LeftButton);
      QCOMPARE(h.board(), QStringList{"098120001|A|1"});
      // The last row removed, the row above it is current and can go too.
      QVERIFY(w.scmd刪除->isEnabled());
      QTest::mouseClick(w.scmd刪除, Qt::LeftButton);
      QCOMPARE(h.board(), QStringList{});
      QVERIFY(!w.scmd刪除->isEnabled());
      QCOMPARE(w.狀態列[1]->text(), QString("0"));
      h.key(Qt::Key_Escape);
      QVERIFY(!w.isVisible());
    }
    QCOMPARE(schedule().size(), 2);  // closing without a save keeps the schedule
    {
      frm排程作業系統 w;
      open(w);
      Hands h(w);
      h.click(1, S::訂單單號欄);
      QTest::mouseClick(w.scmd刪除, Qt::LeftButton);
      QCOMPARE(h.board(), QStringList{"098120002|A|2"});
      QCOMPARE(schedule().size(), 2);  // not before the save
      h.save();
      // Stored as the board showed it; shown renumbered.
      QCOMPARE(schedule(), QStringList{"098120002|A|2|2"});
      QCOMPARE(h.board(), QStringList{"098120002|A|1"});
    }
    QCOMPARE(stored("098120001", "機別"), QString("A"));
    frm排程作業系統 again;
    open(again);
    QCOMPARE(Hands(again).board(), (QStringList{"098120001|A|", "098120002|A|2"}));
  }

  // ---- Printing --------------------------------------------------------------------------------

  // The print key saves without a word and previews a page per machine.
  void printSavesAndPreviewsAPagePerMachine() {
    order("098120001", "A");
    order("098120002", "B");
    order("098120003", "B");
    frm排程作業系統 w;
    open(w);
    Hands h(w);
    h.click(1, S::序欄);
    h.click(2, S::序欄);
    test::PreviewWatch preview;
    h.key(Qt::Key_F4);
    QCOMPARE(preview.opened, 1);
    QCOMPARE(preview.pages, 2);
    QCOMPARE(ui->texts(), QStringList{});
    QCOMPARE(schedule(), (QStringList{"098120001|A|1|1", "098120002|B|2|2", "098120003|B|0|999"}));
    // Nothing sequenced: nothing to print.
    h.click(1, S::序欄);
    h.key(Qt::Key_Backspace);
    h.key(Qt::Key_Return);
    h.click(2, S::序欄);
    h.key(Qt::Key_Backspace);
    h.key(Qt::Key_Return);
    qn::common::工具列按鍵(w.Toolbar1, "print")->trigger();
    QCOMPARE(preview.opened, 1);
    QCOMPARE(ui->texts(), QStringList{"查無任何資料!"});
    QCOMPARE(ui->lastTitle(), QString("訊息"));
  }

  // ---- Ways in ---------------------------------------------------------------------------------

  void theOrderWindowOpensTheBoard() {
    core::unregisterAll();
    orders::registerWindows();
    QVERIFY(core::isRegistered("frm排程作業系統"));
    orders::frm訂單作業系統 o;
    QVERIFY(qn::common::工具列按鍵(o.Toolbar2, "排程資料")->isEnabled());
    core::unregisterAll();
  }
};

QTEST_MAIN(TestScheduleWindow)
#include "test_schedulewindow.moc"
