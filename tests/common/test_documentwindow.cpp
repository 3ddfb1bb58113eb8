// The document window on a small stock document of the tests' own: a header
// (測試進貨) and its lines (測試進貨明細) typed into the line grid, and a
// running figure (測試庫存.庫存) that every saved line raises and that a
// change or a delete gives back from the lines as stored, read inside the
// save's transaction, also when another workstation changed the document
// after the window showed it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/documentwindow.h"
#include "core/globals.h"
#include "platform/base/clock.h"
#include "platform/grid/sheetgrid.h"
#include "tests/common/keys.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;
using qn::common::DocumentWindow;
using qn::common::欄位;
using qn::common::明細欄位;
using qn::common::輸入方式;
using qn::common::寫入;
using qn::test::typeKeys;
using qn::test::typeOver;

namespace {

common::RecordWindow::Settings headerSettings() {
  common::RecordWindow::Settings s;
  s.caption = "測試進貨";
  s.table = "測試進貨";
  s.keyColumn = "單號";
  s.highestKeyTitle = "取得所有單號錯誤";
  s.fields = {
      {.欄名 = "單號", .名稱 = "txt單號", .標題 = "單號:", .列 = 0, .左 = 1560, .寬 = 1335, .規則 = 代號規則(10),
       .必填 = true},
      {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備註:", .列 = 0, .左 = 5580, .寬 = 2475, .規則 = 文字規則(20)},
      // A running figure other documents move, and a mark they keep.
      {.欄名 = "累計", .名稱 = "txt累計", .標題 = "累計:", .列 = 1, .左 = 1560, .寬 = 1335, .規則 = 金額規則(10),
       .寫入時機 = 寫入::僅新增},
      {.欄名 = "狀態", .名稱 = "txt狀態", .標題 = "狀態:", .列 = 1, .左 = 5580, .寬 = 600, .規則 = 文字規則(1),
       .他處所有 = true},
  };
  return s;
}

DocumentWindow::明細設定 lineSettings() {
  DocumentWindow::明細設定 m;
  m.表格 = "測試進貨明細";
  m.欄 = {{"品號", 10, 10, 輸入方式::文字, {}, "品號", true}, {"數量", 8, 8, 輸入方式::整數, {}, "數量"}};
  m.總欄數 = 3;
  m.序欄 = "序";
  m.重複訊息 = "單號、品號重複!";
  return m;
}

// Receipts of goods: every line adds its quantity to the item's stock; a
// stock that would fall below zero refuses the save; a line without a
// quantity is not stored.
class 進貨視窗 : public DocumentWindow {
 public:
  進貨視窗() : DocumentWindow(headerSettings(), lineSettings()) { resize(1000, 700); }
  QLineEdit* box(const char* name) const { return fields()->取得<QLineEdit>(name); }
  int reversals = 0;
  QList<QPoint> lookUps;

 protected:
  // F9 in an item cell picks item P2.
  void 明細查詢(int 列, int 欄) override {
    lookUps << QPoint(欄, 列);
    if (欄 == 1) fml明細->setCellText(列, 欄, "P2");
  }
  void 沖銷單據(db::Connection& c, const 單據& 原單) override {
    ++reversals;
    移動(c, 原單, -1);
  }
  void 過帳單據(db::Connection& c, const 單據& 新單) override { 移動(c, 新單, +1); }
  bool 計入明細(const 明細資料& d) const override { return d.值.value(1).toDouble() != 0; }

 private:
  static void 移動(db::Connection& c, const 單據& d, int sign) {
    for (int r = 0; r < d.明細.rowCount(); ++r) {
      const QString item = d.明細.value("品號", r);
      const double qty = db::val(d.明細.value("數量", r)) * sign;
      if (c.execute("UPDATE [測試庫存] SET [庫存] = [庫存] + ? WHERE [品號] = ?", {qty, item}) == 0)
        throw db::Error(0, QStringLiteral("無此品號「%1」!").arg(item));
      if (db::val(c.scalar("SELECT [庫存] FROM [測試庫存] WHERE [品號] = ?", {item})) < 0)
        throw db::Error(0, QStringLiteral("品號「%1」庫存不足!").arg(item));
    }
  }
};

}  // namespace

class TestDocumentWindow : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db;
  std::unique_ptr<test::ScriptedResponder> ui;

  QString stock(const QString& item) { return db->scalar("SELECT [庫存] FROM [測試庫存] WHERE [品號] = ?", {item}); }
  QStringList lines(const QString& number) {
    const db::RecordArray r =
        db->query("SELECT [序], [品號], [數量] FROM [測試進貨明細] WHERE [單號] = ? ORDER BY [序]", {number});
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
    return out;
  }
  // A document stored as another workstation would have saved it, its stock moved.
  void storeDocument(const QString& number, const QList<std::pair<QString, int>>& items) {
    test::insertRow(*db, "測試進貨", {{"單號", number}, {"備註", ""}});
    int serial = 0;
    for (const auto& [item, qty] : items) {
      test::insertRow(*db, "測試進貨明細", {{"品號", item}, {"數量", qty}, {"序", ++serial}, {"單號", number}});
      db->execute("UPDATE [測試庫存] SET [庫存] = [庫存] + ? WHERE [品號] = ?", {qty, item});
    }
  }

  // A clerk's hands on the line grid.
  struct Hands {
    進貨視窗& w;
    grid::SheetGrid& g;
    QWidget* focused() const {
      QWidget* f = QApplication::focusWidget();
      if (f && f->window() == &w) return f;
      return g.isEditing() ? static_cast<QWidget*>(g.editor()) : &g;
    }
    void type(int row, int col, const QString& text) {
      const QPoint at = g.visualRect(g.model()->index(row - 1, col - 1)).center();
      QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, at);
      for (QChar c : text) typeKeys(focused(), QString(c));
      QTest::keyClick(focused(), Qt::Key_Return);
    }
    void line(int row, const QString& item, const QString& qty) {
      type(row, 1, item);
      type(row, 2, qty);
    }
    void save() { QTest::keyClick(focused(), Qt::Key_F8); }
  };

 private slots:
  void init() {
    core::resetGlobals();
    db = std::make_unique<test::TempDatabase>();
    db->execute("CREATE TABLE [測試進貨] ([單號] TEXT NOT NULL PRIMARY KEY, [備註] TEXT, [累計] REAL, [狀態] TEXT)");
    db->execute("CREATE TABLE [測試進貨明細] ([品號] TEXT, [數量] REAL, [序] INTEGER, [單號] TEXT)");
    db->execute("CREATE TABLE [測試庫存] ([品號] TEXT PRIMARY KEY, [庫存] REAL)");
    test::insertRow(*db, "測試庫存", {{"品號", "P1"}, {"庫存", 10}});
    test::insertRow(*db, "測試庫存", {{"品號", "P2"}, {"庫存", 0}});
    g連線字串 = db->connectionString();
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    ui = std::make_unique<test::ScriptedResponder>();
  }
  void cleanup() {
    ui.reset();
    db.reset();
  }

  void aNewDocumentStoresItsLinesAndPostsThem() {
    進貨視窗 w;
    QVERIFY(test::showActive(w));
    QTest::keyClick(&w, Qt::Key_F1);
    typeOver(w.box("txt單號"), "R1");
    Hands h{w, *w.fml明細};
    h.line(1, "P1", "5");
    h.line(2, "P2", "7");
    ui->clear();
    h.save();
    QCOMPARE(ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(lines("R1"), (QStringList{"1|P1|5", "2|P2|7"}));
    QCOMPARE(stock("P1"), QString("15"));
    QCOMPARE(stock("P2"), QString("7"));
    QCOMPARE(w.reversals, 0);
  }

  // After a save the document stays on screen as stored, in 修改, also when
  // it is not the highest number.
  void aSavedDocumentStaysOnScreenInEdit() {
    storeDocument("R9", {{"P1", 1}});
    進貨視窗 w;
    QVERIFY(test::showActive(w));
    QTest::keyClick(&w, Qt::Key_F1);
    typeOver(w.box("txt單號"), "r1");
    Hands h{w, *w.fml明細};
    h.line(1, "P2", "3");
    ui->clear();
    h.save();
    QCOMPARE(ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(w.目前模式(), common::模式::修改);
    QCOMPARE(w.目前代號(), QString("R1"));
    QCOMPARE(w.box("txt單號")->text(), QString("R1"));
    QCOMPARE(w.fml明細->cellText(1, 1), QString("P2"));
    // A change saved stays on it too.
    typeOver(w.box("txt備註"), "改");
    ui->clear();
    h.save();
    QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(w.目前代號(), QString("R1"));
    QCOMPARE(w.box("txt備註")->text(), QString("改"));
  }

  // Lines the window leaves out are not stored; the serial counts the stored ones.
  void linesTheWindowLeavesOutAreNotStored() {
    進貨視窗 w;
    QVERIFY(test::showActive(w));
    QTest::keyClick(&w, Qt::Key_F1);
    typeOver(w.box("txt單號"), "R1");
    Hands h{w, *w.fml明細};
    h.line(1, "P2", "0");
    h.line(2, "P1", "5");
    ui->clear();
    h.save();
    QCOMPARE(ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(lines("R1"), QStringList{"1|P1|5"});
    QCOMPARE(stock("P1"), QString("15"));
    QCOMPARE(stock("P2"), QString("0"));
  }

  void aChangeGivesBackWhatIsStoredAndPostsTheNewLines() {
    storeDocument("R1", {{"P1", 5}, {"P2", 7}});
    進貨視窗 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.fml明細->cellText(1, 1), QString("P1"));
    QCOMPARE(w.fml明細->cellText(2, 2), QString("7"));
    Hands h{w, *w.fml明細};
    h.type(1, 2, "2");
    ui->clear();
    h.save();
    QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(lines("R1"), (QStringList{"1|P1|2", "2|P2|7"}));
    QCOMPARE(stock("P1"), QString("12"));
    QCOMPARE(stock("P2"), QString("7"));
  }

  // Another workstation raised the first line from 5 to 8 after the window
  // showed 5: the save writes nothing and keeps the 6 typed; once 還原 shows
  // the stored 8, the change gives back those 8 and posts the 6.
  void aChangeMadeElsewhereSinceDisplayStopsTheSave() {
    storeDocument("R1", {{"P1", 5}});
    進貨視窗 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.fml明細->cellText(1, 2), QString("5"));
    db->execute("UPDATE [測試進貨明細] SET [數量] = 8");
    db->execute("UPDATE [測試庫存] SET [庫存] = [庫存] + 3 WHERE [品號] = 'P1'");
    QCOMPARE(stock("P1"), QString("18"));
    Hands h{w, *w.fml明細};
    h.type(1, 2, "6");
    ui->clear();
    h.save();
    QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(lines("R1"), QStringList{"1|P1|8"});
    QCOMPARE(stock("P1"), QString("18"));
    QCOMPARE(w.fml明細->cellText(1, 2), QString("6"));
    QCOMPARE(w.reversals, 0);
    test::clickTool(w, "reload");
    QCOMPARE(w.fml明細->cellText(1, 2), QString("8"));
    h.type(1, 2, "6");
    ui->clear();
    h.save();
    QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(lines("R1"), QStringList{"1|P1|6"});
    QCOMPARE(stock("P1"), QString("16"));  // 10 to start with, plus the 6 now stored
  }

  // Another workstation deleted R1 and stored a new R1 (the highest number
  // issued anew): the old screen's save and delete leave the new one whole.
  void aDocumentIssuedAnewIsNotTheOldScreens() {
    storeDocument("R1", {{"P1", 5}});
    進貨視窗 w;
    QVERIFY(test::showActive(w));
    db->execute("DELETE FROM [測試進貨明細]");
    db->execute("DELETE FROM [測試進貨]");
    db->execute("UPDATE [測試庫存] SET [庫存] = 10 WHERE [品號] = 'P1'");
    test::insertRow(*db, "測試進貨", {{"單號", "R1"}, {"備註", "ANEW"}});
    typeOver(w.box("txt備註"), "舊畫面");
    Hands h{w, *w.fml明細};
    ui->clear();
    h.save();
    QCOMPARE(ui->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"));
    ui->clear();
    QTest::keyClick(&w, Qt::Key_F3);
    QCOMPARE(ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE(ui->lastTitle(), QString("刪除錯誤"));
    QCOMPARE(db->scalar("SELECT [備註] FROM [測試進貨] WHERE [單號] = 'R1'"), QString("ANEW"));
    QCOMPARE(lines("R1"), QStringList{});
    QCOMPARE(stock("P1"), QString("10"));
    QCOMPARE(w.reversals, 0);
  }

  // Two workstations change one document: the later save is refused, not
  // written over the first.
  void twoEditsOfOneDocument() {
    storeDocument("R1", {{"P1", 5}});
    進貨視窗 first, second;
    QVERIFY(test::showActive(first));
    QVERIFY(test::showActive(second));
    typeOver(second.box("txt備註"), "後");
    QVERIFY(test::showActive(first));
    Hands h1{first, *first.fml明細};
    h1.type(1, 2, "7");
    ui->clear();
    h1.save();
    QCOMPARE(ui->lastText(), QString("資料更新完畢!"));
    QVERIFY(test::showActive(second));
    Hands h2{second, *second.fml明細};
    ui->clear();
    h2.save();
    QCOMPARE(ui->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"));
    QCOMPARE(lines("R1"), QStringList{"1|P1|7"});
    QCOMPARE(db->scalar("SELECT IFNULL([備註], '') FROM [測試進貨]"), QString());
    QCOMPARE(stock("P1"), QString("17"));
  }

  // A running figure and a mark other documents keep, moved meanwhile, stop
  // no save and are not written back; a mark the clerk changed on screen
  // too is a clash.
  void runningFiguresMovedElsewhereDoNotStopTheSave() {
    storeDocument("R1", {{"P1", 5}});
    db->execute("UPDATE [測試進貨] SET [累計] = 1, [狀態] = 'N'");
    進貨視窗 w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.box("txt累計")->text(), QString("1"));
    db->execute("UPDATE [測試進貨] SET [累計] = [累計] + 4, [狀態] = 'Y'");
    typeOver(w.box("txt備註"), "改");
    Hands h{w, *w.fml明細};
    ui->clear();
    h.save();
    QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(db->scalar("SELECT [備註] || '|' || [累計] || '|' || [狀態] FROM [測試進貨]"), QString("改|5.0|Y"));
    // The screen now shows the document as stored; the mark changed there
    // and elsewhere clashes.
    QCOMPARE(w.box("txt狀態")->text(), QString("Y"));
    db->execute("UPDATE [測試進貨] SET [狀態] = 'Z'");
    typeOver(w.box("txt狀態"), "X");
    ui->clear();
    h.save();
    QCOMPARE(ui->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"));
    QCOMPARE(db->scalar("SELECT [狀態] FROM [測試進貨]"), QString("Z"));
  }

  void aDeleteGivesBackTheStoredLines() {
    storeDocument("R1", {{"P1", 5}, {"P2", 7}});
    進貨視窗 w;
    QVERIFY(test::showActive(w));
    ui->clear();
    QTest::keyClick(&w, Qt::Key_F3);
    // The table is empty afterwards, which the window says too.
    QCOMPARE(ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!", "資料庫無任何資料, 請先新增資料!"}));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試進貨]"), QString("0"));
    QCOMPARE(lines("R1"), QStringList{});
    QCOMPARE(stock("P1"), QString("10"));
    QCOMPARE(stock("P2"), QString("0"));
  }

  // A hook that fails rolls everything back: header, lines and stock.
  void aFailingPostLeavesEverythingAsItWas() {
    storeDocument("R1", {{"P2", 7}});
    db->execute("UPDATE [測試庫存] SET [庫存] = 2 WHERE [品號] = 'P2'");  // 5 already issued elsewhere
    進貨視窗 w;
    QVERIFY(test::showActive(w));
    Hands h{w, *w.fml明細};
    h.type(1, 2, "1");  // giving back 7 would leave -5
    ui->clear();
    h.save();
    QCOMPARE(ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(ui->lastText(), QString("品號「P2」庫存不足!"));
    QCOMPARE(lines("R1"), QStringList{"1|P2|7"});
    QCOMPARE(stock("P2"), QString("2"));
  }

  void clashingLinesAreRefusedBeforeAnythingIsWritten() {
    進貨視窗 w;
    QVERIFY(test::showActive(w));
    QTest::keyClick(&w, Qt::Key_F1);
    typeOver(w.box("txt單號"), "R2");
    Hands h{w, *w.fml明細};
    h.line(1, "P1", "1");
    h.line(2, "P2", "1");
    h.line(3, "p1", "2");
    ui->clear();
    h.save();
    QCOMPARE(ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(ui->lastText(), QString("單號、品號重複!\n第1列與第3列: 品號「P1」"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試進貨]"), QString("0"));
    QCOMPARE(stock("P1"), QString("10"));
  }

  void f9OpensTheColumnsLookUp() {
    進貨視窗 w;
    QVERIFY(test::showActive(w));
    QTest::keyClick(&w, Qt::Key_F1);
    typeOver(w.box("txt單號"), "R3");
    Hands h{w, *w.fml明細};
    h.line(1, "P1", "1");
    // Row 3 may not be typed into while row 2 is empty: F9 opens nothing there.
    QTest::mouseClick(w.fml明細->viewport(), Qt::LeftButton, {},
                      w.fml明細->visualRect(w.fml明細->model()->index(2, 0)).center());
    QTest::keyClick(h.focused(), Qt::Key_F9);
    QCOMPARE(w.lookUps, QList<QPoint>{});
    QTest::mouseClick(w.fml明細->viewport(), Qt::LeftButton, {},
                      w.fml明細->visualRect(w.fml明細->model()->index(1, 0)).center());
    QTest::keyClick(h.focused(), Qt::Key_F9);
    QCOMPARE(w.lookUps, QList<QPoint>{QPoint(1, 2)});
    QCOMPARE(w.fml明細->cellText(2, 1), QString("P2"));
  }

  void aDocumentGoneElsewhereIsNotWrittenAgain() {
    storeDocument("R1", {{"P1", 5}});
    進貨視窗 w;
    QVERIFY(test::showActive(w));
    db->execute("DELETE FROM [測試進貨明細]");
    db->execute("DELETE FROM [測試進貨]");
    ui->clear();
    Hands h{w, *w.fml明細};
    h.save();
    QCOMPARE(ui->lastText(), QString("此筆資料已不存在, 無法更新!"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試進貨]"), QString("0"));
    QCOMPARE(w.reversals, 0);
  }
};

QTEST_MAIN(TestDocumentWindow)
#include "test_documentwindow.moc"
