// A save in 修改 leaves the clerk where he was, in every kind of record and
// document window: the clerk is in a box that is not the first (a remark, an
// address, a memo's summary, a line of the grid), has moved the cursor back
// and selected part of what he typed, and saves (F8, the toolbar where the
// window has no function keys). The save is stored, the boxes show the
// record as stored (what a fresh window shows of it), and the focus never
// left the box: the same box has it, with the same cursor and selection (the
// grid its current cell, its drop-down list shown again), so the next key
// lands where the clerk was typing.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "app/windows.h"
#include "common/documentwindow.h"
#include "common/recordwindow.h"
#include "core/general.h"
#include "platform/grid/sheetgrid.h"
#include "tests/app/programwindows.h"
#include "tests/common/gridhands.h"
#include "tests/common/keys.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;
using common::RecordWindow;
using common::模式;
using test::StoredRow;

namespace {

// One window of the table: the rows it shows (the last of its own table is
// the one on screen), the box the clerk is in, and where that box is stored.
struct SaveCase {
  QString window;
  QList<StoredRow> rows;
  QString box;
  QString table, keyColumn, key, column;
  bool toolbarSave = false;  // a window without function keys saves by its toolbar
};

// What every case may refer to: a customer, an employee, a vendor, orders,
// the company and the machines of the delivery lines.
QList<StoredRow> commonRows() {
  return {
      {"公司基本資料", {{"公司名稱", "華光上光股份有限公司"}}},
      {"客戶資料",
       {{"客戶代號", "C1"}, {"客戶簡稱", "大華"}, {"客戶全銜", "大華印刷"}, {"統一編號", "12345678"},
        {"發票稅率", 5}, {"結帳日", "31"}, {"備註", "甲"}}},
      {"員工資料", {{"員工代號", "E01"}, {"員工姓名", "王小明"}, {"日月薪", "月薪"}, {"通訊地址", "甲"}}},
      {"廠商資料",
       {{"廠商代號", "V01"}, {"廠商簡稱", "永豐"}, {"廠商全銜", "永豐紙業"}, {"種類", "紙廠"}, {"備註", "甲"}}},
      {"訂單作業",
       {{"訂單單號", "0981201001"}, {"訂單日期", "0981201"}, {"客戶代號", "C1"}, {"品名", "月曆"}}},
      {"訂單作業", {{"訂單單號", "0981201002"}, {"訂單日期", "0981201"}, {"客戶代號", "C1"}, {"品名", "桌曆"}, {"上光尺寸", "甲"}, {"備註", "甲"}}},
      {"片語資料", {{"代號", "I-001"}, {"類別", "I-車別"}, {"內容", "A機"}}},
      {"片語資料", {{"代號", "I-002"}, {"類別", "I-車別"}, {"內容", "B機"}}},
  };
}

QList<StoredRow> deliveryRows() {
  return {{"送貨資料", {{"送貨單號", "098120001"}, {"送貨日期", "0981215"}, {"客戶代號", "C1"}, {"備註1", "甲"}}},
          {"送貨明細",
           {{"訂單單號", "0981201001"}, {"品名", "月曆"}, {"進紙數量", 10}, {"數量", 10}, {"車別", "A機"}, {"序", 1},
            {"送貨單號", "098120001"}}},
          {"送貨明細",
           {{"訂單單號", "0981201002"}, {"品名", "桌曆"}, {"進紙數量", 20}, {"數量", 20}, {"車別", "B機"}, {"序", 2},
            {"送貨單號", "098120001"}}}};
}

QList<SaveCase> cases() {
  return {
      {"frm物料管理系統",
       {{"物料資料",
         {{"物料代號", "M01"}, {"物料名稱", "料一"}, {"上光種類", "亮油"}, {"寬度", "12.5"}, {"庫存", 50},
          {"說明1", "甲"}}}},
       "txt說明", "物料資料", "物料代號", "M01", "說明1"},
      {"frm人事管理系統", {}, "txt通訊地址", "員工資料", "員工代號", "E01", "通訊地址"},
      {"frm客戶管理系統", {}, "txt備註", "客戶資料", "客戶代號", "C1", "備註"},
      {"frm廠商管理系統", {}, "txt備註", "廠商資料", "廠商代號", "V01", "備註", true},
      {"frm訂單作業系統", {}, "txt備註", "訂單作業", "訂單單號", "0981201002", "備註"},
      {"frm訂單作業系統", {}, "cbo上光尺寸", "訂單作業", "訂單單號", "0981201002", "上光尺寸"},
      {"frm送貨作業系統", deliveryRows(), "txt備註1", "送貨資料", "送貨單號", "098120001", "備註1"},
      {"frm加班作業系統",
       {{"加班資料",
         {{"加班單號", "0981201001"}, {"員工代號", "E01"}, {"員工姓名", "王小明"}, {"加班日期", "0981201"},
          {"發薪月份", "0981205"}, {"備註", "甲"}}}},
       "txt備註", "加班資料", "加班單號", "0981201001", "備註"},
      {"frm備忘錄",
       {{"備忘錄", {{"代號", "0981201001"}, {"日期", "0981201"}, {"對象", "老王"}, {"摘要", "甲"}}}},
       "txt摘要", "備忘錄", "代號", "0981201001", "摘要"},
      {"frm其他收支作業",
       {{"其他收支資料",
         {{"單號", "0981201001"}, {"日期", "0981201"}, {"內容", "水費"}, {"收支金額", 100}, {"備註", "甲"}}}},
       "txt備註", "其他收支資料", "單號", "0981201001", "備註"},
      {"frm報價基本資料",
       {{"報價資料", {{"代號", "A01"}, {"報價內容", "上光"}, {"單價", 1}, {"單位", "張"}, {"備註", "甲"}}}},
       "txt備註", "報價資料", "代號", "A01", "備註"},
      {"frm發票列印作業",
       {{"發票列印作業",
         {{"發票號碼", "AB12345678"}, {"建檔日期", "098-12-01"}, {"建檔時間", "09:00:00"}, {"發票月份", "0981112"},
          {"客戶代號", "C1"}, {"統一編號", "12345678"}, {"課稅別", "應稅"}, {"作廢", "N"}, {"合計", 100},
          {"稅額", 5}, {"總計", 105}, {"備註1", "甲"}, {"內稅", "0"}, {"列印", "N"}}},
        {"發票明細",
         {{"品名代號", ""}, {"發票品名", "上光"}, {"數量", 1}, {"單價", 100}, {"金額", 100}, {"序", 1},
          {"發票號碼", "AB12345678"}}}},
       "txt備註1", "發票列印作業", "發票號碼", "AB12345678", "備註1"},
      {"frm薪資發放系統",
       {{"發薪資料",
         {{"薪資單號", "0981205E01"}, {"薪資月份", "0981205"}, {"員工代號", "E01"}, {"日月薪", "月薪"},
          {"備註", "甲"}}}},
       "txt備註", "發薪資料", "薪資單號", "0981205E01", "備註"},
      {"frm收款銷帳作業",
       {{"收款銷帳資料",
         {{"銷帳單號", "0981215001"}, {"客戶代號", "C1"}, {"日期", "0981215"}, {"現金", 0}, {"支票金額", 0},
          {"備註", "甲"}}}},
       "txt備註", "收款銷帳資料", "銷帳單號", "0981215001", "備註"},
      {"frm材料入庫作業",
       {{"材料入庫資料", {{"入庫單號", "0981215001"}, {"廠商代號", "V01"}, {"日期", "0981215"}, {"備註", "甲"}}}},
       "txt備註", "材料入庫資料", "入庫單號", "0981215001", "備註"},
  };
}

// Focus events a box receives.
class FocusCount : public QObject {
 public:
  explicit FocusCount(QObject* box) { box->installEventFilter(this); }
  int in = 0, out = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) ++in;
    if (e->type() == QEvent::FocusOut) ++out;
    return false;
  }
};

// The texts of a window's record panel, box by box, and of its lines.
QStringList screen(RecordWindow& w) {
  QStringList out;
  for (QWidget* box : w.fields()->控制項清單()) {
    QString text = 欄位文字(box);
    if (auto* l = qobject_cast<QLabel*>(box)) text = l->text();
    for (auto* r : box->findChildren<QRadioButton*>())
      if (r->isChecked()) text = r->text();
    out << box->objectName() + "=" + text;
  }
  if (auto* d = dynamic_cast<common::DocumentWindow*>(&w); d && d->fml明細)
    for (int r = 1; r <= std::max(1, d->fml明細->lastRow()); ++r)
      for (int c = 1; c <= d->fml明細->maxCol(); ++c) out << d->fml明細->cellText(r, c);
  return out;
}

// A text box (or a list box's text), its cursor and selection as one text: "甲[乙|]丙" has
// 乙 selected with the cursor after it, "甲[|乙]丙" with the cursor before it.
QString marked(QWidget* box) {
  QString text;
  int anchor = 0, cursor = 0;
  if (auto* p = qobject_cast<QPlainTextEdit*>(box)) {
    text = p->toPlainText();
    anchor = p->textCursor().anchor();
    cursor = p->textCursor().position();
  } else if (auto* e = qobject_cast<QComboBox*>(box) ? static_cast<QComboBox*>(box)->lineEdit()
                                                       : qobject_cast<QLineEdit*>(box)) {
    text = e->text();
    cursor = e->cursorPosition();
    anchor = !e->hasSelectedText() ? cursor : e->selectionStart() == cursor ? e->selectionEnd() : e->selectionStart();
  }
  if (anchor == cursor) return text.insert(cursor, '|');
  const int from = std::min(anchor, cursor), to = std::max(anchor, cursor);
  const QString inner = anchor < cursor ? text.mid(from, to - from) + '|' : '|' + text.mid(from, to - from);
  return text.left(from) + '[' + inner + ']' + text.mid(to);
}

}  // namespace

class TestSaveFocus : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db_;
  std::unique_ptr<test::ScriptedResponder> ui_;

  void store(const QList<StoredRow>& rows) { test::store(*db_, rows); }
  QString storedValue(const SaveCase& c) const {
    return db_->scalar(QString("SELECT [%1] FROM [%2] WHERE [%3] = ?").arg(c.column, c.table, c.keyColumn), {c.key});
  }
  // The window as the clerk opens it, in 修改 on the row shown.
  std::unique_ptr<RecordWindow> open(const QString& name) {
    std::unique_ptr<RecordWindow> w(dynamic_cast<RecordWindow*>(test::openWindow(name).release()));
    if (!w) return nullptr;
    if (w->目前模式() != 模式::修改) test::clickTool(*w, "edit");
    return w;
  }

 private slots:
  void initTestCase() { registerAllWindows(); }

  void init() {
    db_ = test::programDatabase();
    ui_ = std::make_unique<test::ScriptedResponder>();
    store(commonRows());
  }
  void cleanup() {
    ui_.reset();
    db_.reset();
  }

  void theClerkStaysInHisBox_data() {
    QTest::addColumn<int>("index");
    const QList<SaveCase> all = cases();
    for (int i = 0; i < all.size(); ++i) QTest::newRow(qPrintable(all[i].window + " " + all[i].box)) << i;
  }
  void theClerkStaysInHisBox() {
    QFETCH(int, index);
    const SaveCase c = cases().at(index);
    store(c.rows);
    std::unique_ptr<RecordWindow> w = open(c.window);
    QVERIFY(w);
    QCOMPARE(w->目前模式(), 模式::修改);
    QVERIFY(w->記錄顯示中());
    QWidget* box = w->fields()->控制項(c.box);
    QVERIFY(box);

    // Into the box as Tab brings him (its text selected), to its end, two
    // characters typed, one step back and the character before selected.
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_End);
    test::typeKeys(box, "乙丙");
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(marked(box), QString("甲[|乙]丙"));

    const FocusCount focus(box);
    ui_->clear();
    if (c.toolbarSave) test::clickTool(*w, "save");
    else test::press(*w, Qt::Key_F8);
    QVERIFY2(ui_->texts().contains("資料更新完畢!"), qPrintable(ui_->texts().join(" / ")));
    QCOMPARE(storedValue(c), QString("甲乙丙"));

    // The focus never left: the box has it, as the clerk left it.
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(focus.out, 0);
    QCOMPARE(focus.in, 0);
    QCOMPARE(marked(box), QString("甲[|乙]丙"));
    QCOMPARE(w->目前模式(), 模式::修改);
    QVERIFY(w->按鈕("save")->isEnabled());
    const QStringList shown = screen(*w);

    // The next key lands where the clerk was: over the selection.
    test::typeKeys(QApplication::focusWidget(), "丁");
    QCOMPARE(marked(box), QString("甲丁|丙"));

    // A save refused (the row changed at another workstation since) leaves
    // everything as it was.
    db_->execute(QString("UPDATE [%1] SET [%2] = '他處' WHERE [%3] = ?").arg(c.table, c.column, c.keyColumn), {c.key});
    const FocusCount refused(box);
    ui_->clear();
    if (c.toolbarSave) test::clickTool(*w, "save");
    else test::press(*w, Qt::Key_F8);
    QCOMPARE(ui_->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"));
    QCOMPARE(storedValue(c), QString("他處"));
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(refused.out, 0);
    QCOMPARE(marked(box), QString("甲丁|丙"));

    // The boxes had shown the record as stored: what a fresh window shows of it.
    db_->execute(QString("UPDATE [%1] SET [%2] = '甲乙丙' WHERE [%3] = ?").arg(c.table, c.column, c.keyColumn), {c.key});
    w.reset();
    std::unique_ptr<RecordWindow> fresh = open(c.window);
    QVERIFY(fresh);
    QCOMPARE(shown, screen(*fresh));
  }

  // A change stays where the clerk was; the other ends of a save keep their
  // moves: a rename shows the first record, a new record saved starts the
  // next one in its key box, each box then with its whole text selected.
  void theThreeEndsOfASave() {
    test::insertRow(*db_, "客戶資料", {{"客戶代號", "C2"}, {"客戶簡稱", "小華"}, {"客戶全銜", "小華紙品"}});
    std::unique_ptr<RecordWindow> w = open("frm客戶管理系統");
    QVERIFY(w);
    auto* code = w->fields()->取得<QLineEdit>("txt客戶代號");
    auto* remark = w->fields()->取得<QLineEdit>("txt備註");
    QCOMPARE(code->text(), QString("C2"));
    test::typeOver(remark, "改了");
    test::press(*w, Qt::Key_F8);
    QCOMPARE(ui_->lastText(), QString("資料更新完畢!"));
    QCOMPARE(QApplication::focusWidget(), remark);
    QCOMPARE(marked(remark), QString("改了|"));

    // The rename question's Yes, a new code, F8: the first customer.
    QTest::mouseClick(code, Qt::LeftButton);
    QCOMPARE(ui_->lastText(), QString("確定修改客戶代號?"));
    test::typeOver(code, "C9");
    test::press(*w, Qt::Key_F8);
    QCOMPARE(ui_->lastText(), QString("資料更新完畢!"));
    QCOMPARE(db_->scalar("SELECT [備註] FROM [客戶資料] WHERE [客戶代號] = 'C9'"), QString("改了"));
    QCOMPARE(code->text(), QString("0000"));  // the standard customer every database has
    QCOMPARE(QApplication::focusWidget(), w->fields()->控制項("txt客戶簡稱"));
    QCOMPARE(marked(QApplication::focusWidget()), QString("[標準|]"));

    // A new customer saved: the next one starts, in its key box.
    test::press(*w, Qt::Key_F1);
    const QString proposed = code->text();
    test::typeOver(w->fields()->取得<QLineEdit>("txt客戶簡稱"), "新客");
    test::typeOver(w->fields()->取得<QLineEdit>("txt客戶全銜"), "新客戶");
    test::press(*w, Qt::Key_F8);
    QCOMPARE(ui_->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(db_->scalar("SELECT [客戶簡稱] FROM [客戶資料] WHERE [客戶代號] = ?", {proposed}), QString("新客"));
    QCOMPARE(w->目前模式(), 模式::新增);
    QCOMPARE(QApplication::focusWidget(), code);
    QVERIFY(!code->text().isEmpty() && code->text() != proposed);
    QCOMPARE(marked(code), "[" + code->text() + "|]");
  }

  // In a document's lines: the current cell stays, with its drop-down list.
  void theClerkStaysInHisCell() {
    store(deliveryRows());
    std::unique_ptr<RecordWindow> w = open("frm送貨作業系統");
    QVERIFY(w);
    auto* d = dynamic_cast<common::DocumentWindow*>(w.get());
    QVERIFY(d);
    grid::SheetGrid& g = *d->fml明細;
    test::GridHands hands(*w, g);
    hands.click(2, 8);  // 車別 of the second line
    QCOMPARE(QApplication::focusWidget(), &g);
    QCOMPARE(std::pair(g.row(), g.col()), std::pair(2, 8));
    grid::PickList* list = g.pickList(g.pickListId(g.objectName()));
    QVERIFY(list && list->isVisible());

    const FocusCount focus(&g);
    ui_->clear();
    test::press(*w, Qt::Key_F8);
    QVERIFY2(ui_->texts().contains("資料更新完畢!"), qPrintable(ui_->texts().join(" / ")));
    QCOMPARE(QApplication::focusWidget(), &g);
    QCOMPARE(focus.out, 0);
    QCOMPARE(focus.in, 0);
    QCOMPARE(std::pair(g.row(), g.col()), std::pair(2, 8));
    QVERIFY(list->isVisible());
    QCOMPARE(g.cellText(2, 8), QString("B機"));
    // The next keys type into that cell.
    hands.keys("C");
    QVERIFY(g.isEditing());
    hands.key(Qt::Key_Return);
    QCOMPARE(g.cellText(2, 8), QString("C"));
  }
};

QTEST_MAIN(TestSaveFocus)
#include "test_savefocus.moc"
