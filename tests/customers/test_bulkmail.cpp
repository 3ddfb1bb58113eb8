// The bulk-mail register window driven as a clerk drives it, the list it
// stores per workstation, and the register and labels printed from it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "tests/common/modal.h"
#include <memory>

#include "core/globals.h"
#include "core/registry.h"
#include "core/sysuser.h"
#include "customers/bulkmail.h"
#include "customers/customerlookup.h"
#include "customers/customerreports.h"
#include "customers/customers.h"
#include "customers/rptbulkmail.h"
#include "platform/base/clock.h"
#include "platform/grid/listgrid.h"
#include "platform/report/preview.h"
#include "tests/common/keys.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using qn::customers::frm客戶輔助視窗;
using qn::customers::frm大宗郵件明細;
using qn::report::PreviewWindow;
using qn::test::ModalCatcher;
using qn::test::press;
using qn::test::showActive;
using qn::test::typeKeys;
using qn::test::typeOver;
using 欄 = frm大宗郵件明細::欄;


namespace {

// The workstation the program runs as: 取得登入識別碼() reads the user name.
void signInAs(const char* user) { qputenv("USERNAME", user); }

// The customer look-up: notes the text it was opened with, then runs `act`.
struct LookupCatcher : ModalCatcher<frm客戶輔助視窗> {
  explicit LookupCatcher(std::function<void(frm客戶輔助視窗&)> act)
      : ModalCatcher([this, act](frm客戶輔助視窗& l) {
          condition = g輔助視窗條件;
          act(l);
        }) {}
  QString condition;
};

// The preview: notes what it shows and closes it.
struct PreviewCatcher : ModalCatcher<PreviewWindow> {
  PreviewCatcher()
      : ModalCatcher([this](PreviewWindow& w) {
          title = w.windowTitle();
          pages = w.pageCount();
          w.reject();
        }) {}
  QString title;
  int pages = 0;
};

void escape(frm客戶輔助視窗& l) { QTest::keyClick(&l, Qt::Key_Escape); }

}  // namespace

class TestBulkMail : public QObject {
  Q_OBJECT

  std::unique_ptr<qn::test::TempDatabase> db_;
  std::unique_ptr<qn::test::ScriptedResponder> ui_;

  void addCustomer(const QString& code, const QString& name, const QString& address = QString()) {
    db_->execute(
        "INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱],[客戶全銜],[電話1],[聯絡人],[通訊地址],[發票稅率],[結帳日]) "
        "VALUES (?,?,?,?,?,?,0,'')",
        {code, name, name + "有限公司", "02-" + code, name + "先生", address.isNull() ? "台北市" + name + "路" : address});
  }
  void addCustomers(int n) {
    for (int i = 1; i <= n; ++i) addCustomer(QString("C%1").arg(i, 3, 10, QChar('0')), QString("客戶%1").arg(i));
  }
  // A billed order of `amount` for the customer in the month.
  void bill(const QString& code, const QString& month, double amount) {
    static int serial = 0;
    const QString order = QString("09812%1").arg(++serial, 5, 10, QChar('0'));
    db_->execute("INSERT INTO [訂單作業] ([訂單單號],[客戶代號]) VALUES (?,?)", {order, code});
    db_->execute("INSERT INTO [訂單送貨] ([訂單單號],[請款年月],[小計]) VALUES (?,?,?)", {order, month, amount});
  }

  std::unique_ptr<frm大宗郵件明細> open() {
    auto w = std::make_unique<frm大宗郵件明細>();
    if (!showActive(*w)) qWarning("window not active");
    return w;
  }
  static QPoint centre(frm大宗郵件明細& w, int row, int col) {
    const QModelIndex i = w.fml明細->model()->index(row - 1, col - 1);
    w.fml明細->scrollTo(i);
    return w.fml明細->visualRect(i).center();
  }
  static void click(frm大宗郵件明細& w, int row, int col) {
    QTest::mouseClick(w.fml明細->viewport(), Qt::LeftButton, {}, centre(w, row, col));
  }
  // Types the range and the month and clicks 確認.
  static void load(frm大宗郵件明細& w, const QString& from, const QString& to, const QString& month = QString()) {
    for (auto [box, text] : {std::pair{w.txt客戶代號[0], from}, {w.txt客戶代號[1], to}, {w.txt請款年月, month}}) {
      typeOver(box, text);
      if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    }
    QTest::mouseClick(w.cmd確認, Qt::LeftButton);
  }
  static QStringList column(frm大宗郵件明細& w, int col) {
    QStringList out;
    for (int r = 1; r <= w.fml明細->lastRow(); ++r) out << w.fml明細->cellText(r, col);
    return out;
  }
  // The list stored for a workstation: "code:序:contact" in 序 order.
  QStringList stored(const QString& user) const {
    const auto rows = db_->query(
        "SELECT [客戶代號],[序],[聯絡人] FROM [大宗郵件] WHERE [工作站] = ? ORDER BY [序]",
        {取得電腦名稱() + "\\" + user});
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r) out << rows(0, r) + ":" + rows(1, r) + ":" + rows(2, r);
    return out;
  }
  // Clicks a print button; the preview, if any, is closed at once.
  static PreviewCatcher* print(QPushButton* button) {
    auto* p = new PreviewCatcher;
    QTest::mouseClick(button, Qt::LeftButton);
    return p;
  }

 private slots:
  void initTestCase() { db_ = std::make_unique<qn::test::TempDatabase>(); }
  void cleanupTestCase() { db_.reset(); }
  void init() {
    qn::core::resetGlobals();
    g連線字串 = db_->connectionString();
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    signInAs("amy");
    db_->execute("DROP TRIGGER IF EXISTS refuse");
    for (const char* t : {"客戶資料", "大宗郵件", "訂單作業", "訂單送貨", "客戶帳款"})
      db_->execute(QString("DELETE FROM [%1]").arg(t));
    db_->execute("UPDATE [公司基本資料] SET [公司名稱]='燁光上光有限公司', [公司地址]='新北市中和區', [電話]='02-22223333'");
    ui_ = std::make_unique<qn::test::ScriptedResponder>();
  }
  void cleanup() { ui_.reset(); }

  // ---- Opening ------------------------------------------------------------------------

  void opensWithTheWholeRangeAndThisMonth() {
    addCustomer("B01", "東華");
    addCustomer("A01", "大華");
    addCustomer("C01", "南華");
    auto w = open();
    QCOMPARE(w->txt客戶代號[0]->text(), QString("A01"));
    QCOMPARE(w->lbl客戶簡稱[0]->text(), QString("大華"));
    QCOMPARE(w->txt客戶代號[1]->text(), QString("C01"));
    QCOMPARE(w->lbl客戶簡稱[1]->text(), QString("南華"));
    QCOMPARE(w->txt請款年月->text(), QString("09812"));
    QCOMPARE(QApplication::focusWidget(), w->txt請款年月);
    QVERIFY(!w->cmd刪除->isEnabled());
    QCOMPARE(w->fml明細->maxRow(), frm大宗郵件明細::k列數上限);
    QVERIFY(ui_->messages().isEmpty());
  }

  // The launch entry of the 其它作業 section opens the window, once.
  void opensFromItsLaunchEntry() {
    addCustomers(1);
    qn::core::unregisterAll();
    qn::customers::registerWindows();
    g其它作業權限 = "1111";
    QWidget* w = qn::core::openWindow("frm大宗郵件明細");
    QVERIFY(dynamic_cast<frm大宗郵件明細*>(w));
    QCOMPARE(qn::core::openWindow("frm大宗郵件明細"), w);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!qn::core::openedWindow("frm大宗郵件明細"));
    g其它作業權限 = "1110";
    QVERIFY(!qn::core::openWindow("frm大宗郵件明細"));
    QCOMPARE(ui_->lastText(), QString("你的權限無法使用該項功能!"));
    qn::core::unregisterAll();
  }

  void withoutCustomersItAsksForThemFirst() {
    auto w = open();
    QCOMPARE(ui_->lastText(), QString("請先新增「客戶資料」!"));
    QCOMPARE(ui_->lastTitle(), QString("訊息"));
    QVERIFY(w->txt客戶代號[0]->text().isEmpty());
    QVERIFY(w->txt請款年月->text().isEmpty());
    QVERIFY(w->isEnabled());
  }

  // A code typed in a range box is looked up on Enter; a name typed finds its code.
  void rangeBoxesLookTheCustomerUp() {
    addCustomer("A01", "大華");
    addCustomer("B01", "東華");
    auto w = open();
    typeOver(w->txt客戶代號[1], "東華");
    QVERIFY(w->lbl客戶簡稱[1]->text().isEmpty());
    press(*w, Qt::Key_Return);
    QCOMPARE(w->txt客戶代號[1]->text(), QString("B01"));
    QCOMPARE(w->lbl客戶簡稱[1]->text(), QString("東華"));
    QCOMPARE(QApplication::focusWidget(), w->txt請款年月);
    // No match and nothing chosen: an emptied label empties the box.
    LookupCatcher lookup(escape);
    typeOver(w->txt客戶代號[0], "zz");
    press(*w, Qt::Key_Return);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(lookup.condition, QString("ZZ"));
    QVERIFY(w->txt客戶代號[0]->text().isEmpty());
  }

  // ---- Filling the list -------------------------------------------------------------------

  void rangeAndMonthFillTheGrid_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("message");
    const QString none;
    QTest::newRow("whole range") << "C001" << "C004" << "" << QStringList{"C001", "C002", "C003", "C004"} << none;
    QTest::newRow("part of the range") << "C002" << "C003" << "" << QStringList{"C002", "C003"} << none;
    QTest::newRow("lower-case range") << "c002" << "c003" << "" << QStringList{"C002", "C003"} << none;
    // C001 owes on two lines and is listed once; C002 has paid; C003 owes for another month.
    QTest::newRow("owing for the month") << "C001" << "C004" << "09812" << QStringList{"C001", "C004"} << none;
    QTest::newRow("month within the range") << "C002" << "C004" << "09812" << QStringList{"C004"} << none;
    QTest::newRow("month typed without its zero") << "C001" << "C004" << "9812" << QStringList{"C001", "C004"}
                                                   << none;
    QTest::newRow("empty last code") << "C001" << "" << "" << QStringList{} << "查無任何資料!";
    QTest::newRow("nobody owes") << "C001" << "C004" << "09901" << QStringList{} << "查無任何資料!";
    QTest::newRow("invalid month") << "C001" << "C004" << "09813" << QStringList{} << "「請款年月」日期輸入錯誤!";
  }
  void rangeAndMonthFillTheGrid() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, month);
    QFETCH(QStringList, codes);
    QFETCH(QString, message);
    addCustomers(4);
    bill("C001", "09812", 1000);
    bill("C001", "09812", 500);
    bill("C002", "09812", 800);
    qn::test::insertRow(*db_, "客戶帳款", {{"客戶代號", "C002"}, {"請款年月", "09812"}, {"已收金額", 800}});
    bill("C003", "09811", 300);
    bill("C004", "09812", 200);
    auto w = open();
    load(*w, from, to, month);
    if (month.size() == 4) QCOMPARE(w->txt請款年月->text(), "0" + month);
    QCOMPARE(column(*w, 欄::客戶代號欄), codes);
    QCOMPARE(w->資料列數(), short(codes.size()));
    QCOMPARE(ui_->lastText(), message);
    for (int r = 1; r <= codes.size(); ++r) {
      const int n = codes[r - 1].right(1).toInt();
      QCOMPARE(w->fml明細->cellText(r, 欄::客戶簡稱欄), QString("客戶%1").arg(n));
      QCOMPARE(w->fml明細->cellText(r, 欄::聯絡電話欄), "02-" + codes[r - 1]);
      QCOMPARE(w->fml明細->cellText(r, 欄::聯絡人欄), QString("客戶%1先生").arg(n));
      QCOMPARE(w->fml明細->cellText(r, 欄::列印欄), QString("Y"));
    }
    QCOMPARE(w->cmd刪除->isEnabled(), !codes.isEmpty());
  }

  // A second 確認 empties the grid first, also when it finds nothing.
  void confirmingAgainStartsAfresh() {
    addCustomers(3);
    auto w = open();
    load(*w, "C001", "C003");
    QCOMPARE(w->資料列數(), short(3));
    load(*w, "C009", "C010");
    QCOMPARE(w->fml明細->lastRow(), 0);
    QCOMPARE(w->資料列數(), short(0));
    QCOMPARE(ui_->lastText(), QString("查無任何資料!"));
  }

  // A contact being typed when 確認 is clicked belongs to the old list: it never
  // lands on the customer that the new list shows in that row.
  void anEditInProgressDoesNotReachTheNewList() {
    addCustomers(6);
    auto w = open();
    load(*w, "C001", "C003");
    click(*w, 2, 欄::聯絡人欄);
    typeKeys(w->fml明細, "林");
    QVERIFY(w->fml明細->isEditing());
    load(*w, "C004", "C006");
    QCOMPARE(column(*w, 欄::客戶代號欄), (QStringList{"C004", "C005", "C006"}));
    click(*w, 1, 欄::客戶簡稱欄);
    QCOMPARE(w->fml明細->cellText(2, 欄::聯絡人欄), QString("客戶5先生"));
    std::unique_ptr<PreviewCatcher> p(print(w->scmd郵件明細));
    QCOMPARE(stored("amy"), (QStringList{"C004:1:客戶4先生", "C005:2:客戶5先生", "C006:3:客戶6先生"}));
  }

  // More customers than the grid's 100 rows: the grid grows, nothing is cut.
  void moreCustomersThanTheRowLimitAreAllListedAndStored() {
    addCustomers(130);
    auto w = open();
    load(*w, "C001", "C130");
    QCOMPARE(w->資料列數(), short(130));
    QCOMPARE(w->fml明細->lastRow(), 130);
    QCOMPARE(w->fml明細->cellText(130, 欄::客戶代號欄), QString("C130"));
    QVERIFY(w->fml明細->maxRow() > 130);
    // The row below the list still takes a customer typed by the clerk.
    click(*w, 131, 欄::客戶代號欄);
    typeKeys(w->fml明細, "c001");
    QTest::keyClick(w->fml明細, Qt::Key_Return);
    QCOMPARE(w->fml明細->cellText(131, 欄::客戶簡稱欄), QString("客戶1"));
    QCOMPARE(w->資料列數(), short(131));
    std::unique_ptr<PreviewCatcher> p(print(w->scmd郵件明細));
    QCOMPARE(p->shown, 1);
    QCOMPARE(stored("amy").size(), 131);
    QCOMPARE(stored("amy").last(), QString("C001:131:客戶1先生"));
    // A short list afterwards gives the grid its usual size back.
    load(*w, "C001", "C002");
    QCOMPARE(w->fml明細->maxRow(), frm大宗郵件明細::k列數上限);
  }

  // ---- Marking and storing ---------------------------------------------------------------

  void markedRowsAreStoredUnderTheirGridRows() {
    addCustomers(4);
    auto w = open();
    load(*w, "C001", "C004");
    click(*w, 2, 欄::列印欄);
    QCOMPARE(w->fml明細->cellText(2, 欄::列印欄), QString("N"));
    click(*w, 3, 欄::列印欄);
    click(*w, 3, 欄::列印欄);
    QCOMPARE(w->fml明細->cellText(3, 欄::列印欄), QString("Y"));
    // A row without a customer does not toggle.
    click(*w, 6, 欄::列印欄);
    QCOMPARE(w->fml明細->cellText(6, 欄::列印欄), QString());
    std::unique_ptr<PreviewCatcher> p(print(w->scmd郵件明細));
    QCOMPARE(p->shown, 1);
    QCOMPARE(p->title, QString("大宗郵件明細表"));
    QCOMPARE(p->pages, 1);
    QCOMPARE(stored("amy"), (QStringList{"C001:1:客戶1先生", "C003:3:客戶3先生", "C004:4:客戶4先生"}));
    QCOMPARE(g公司名稱, QString("燁光上光有限公司"));
    QCOMPARE(g公司地址, QString("新北市中和區"));
    QCOMPARE(g公司電話, QString("02-22223333"));
    // The register numbers them 1, 2, 3 in the order of the list.
    qn::customers::rpt大宗郵件明細 r;
    const auto& doc = r.run();
    QCOMPARE(doc.textsOf("txt序號"), (QStringList{"1", "2", "3"}));
    QCOMPARE(doc.textsOf("txt客戶簡稱"), (QStringList{"客戶1", "客戶3", "客戶4"}));
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{"3"});
  }

  void withNothingMarkedTheListIsEmptiedAndNothingPrints() {
    addCustomers(2);
    db_->execute("INSERT INTO [大宗郵件] ([客戶代號],[序],[工作站]) VALUES ('C001', 1, ?)",
                 {取得電腦名稱() + "\\amy"});
    auto w = open();
    load(*w, "C001", "C002");
    click(*w, 1, 欄::列印欄);
    click(*w, 2, 欄::列印欄);
    std::unique_ptr<PreviewCatcher> p(print(w->scmd直式標籤));
    QCOMPARE(p->shown, 0);
    QCOMPARE(ui_->lastText(), QString("查無任何資料!"));
    QVERIFY(stored("amy").isEmpty());
  }

  // A store that fails leaves the list of the last print as it was and prints nothing.
  void aFailedStoreKeepsTheEarlierList() {
    addCustomers(2);
    auto w = open();
    load(*w, "C001", "C001");
    std::unique_ptr<PreviewCatcher> first(print(w->scmd郵件明細));
    QCOMPARE(stored("amy"), QStringList{"C001:1:客戶1先生"});
    db_->execute("CREATE TRIGGER refuse BEFORE INSERT ON [大宗郵件] BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    load(*w, "C001", "C002");
    std::unique_ptr<PreviewCatcher> p(print(w->scmd郵件明細));
    QCOMPARE(p->shown, 0);
    QCOMPARE(ui_->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(stored("amy"), QStringList{"C001:1:客戶1先生"});
  }

  // Two workstations printing at once each keep the list they stored.
  void eachWorkstationKeepsItsOwnList() {
    addCustomers(4);
    auto amy = open();
    load(*amy, "C001", "C002");
    std::unique_ptr<PreviewCatcher> p1(print(amy->scmd郵件明細));

    signInAs("bob");
    auto bob = open();
    load(*bob, "C003", "C004");
    click(*bob, 2, 欄::列印欄);
    std::unique_ptr<PreviewCatcher> p2(print(bob->scmd橫式標籤));
    QCOMPARE(p2->shown, 1);
    QCOMPARE(stored("bob"), QStringList{"C003:1:客戶3先生"});
    QCOMPARE(stored("amy"), (QStringList{"C001:1:客戶1先生", "C002:2:客戶2先生"}));

    // Back on amy's workstation her register and labels still show her list.
    signInAs("amy");
    {
      qn::customers::rpt大宗郵件明細 r;
      QCOMPARE(r.run().textsOf("txt客戶簡稱"), (QStringList{"客戶1", "客戶2"}));
      g標籤來源 = "大宗郵件";
      qn::customers::rpt客戶標籤_直印 labels;
      QCOMPARE(labels.run().pageCount(), 2);
    }
    // Her next store replaces her rows only.
    click(*amy, 1, 欄::列印欄);
    std::unique_ptr<PreviewCatcher> p3(print(amy->scmd郵件明細));
    QCOMPARE(p3->pages, 1);
    QCOMPARE(stored("amy"), QStringList{"C002:2:客戶2先生"});
    QCOMPARE(stored("bob"), QStringList{"C003:1:客戶3先生"});
  }

  // ---- Keys in the grid ------------------------------------------------------------------

  // Customers typed in as the clerk does come out as labels in code order.
  void typedCustomersPrintAsLabelsInCodeOrder_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("horizontal") << "scmd橫式標籤";
    QTest::newRow("vertical") << "scmd直式標籤";
  }
  void typedCustomersPrintAsLabelsInCodeOrder() {
    QFETCH(QString, button);
    addCustomer("A01", "大華");
    addCustomer("B01", "東華");
    addCustomer("C01", "南華");
    auto w = open();
    click(*w, 1, 欄::客戶代號欄);
    for (const char* code : {"c01", "a01", "東華"}) {
      typeKeys(w->fml明細, QString::fromUtf8(code));
      QTest::keyClick(w->fml明細, Qt::Key_Return);
      QTest::keyClick(w->fml明細, Qt::Key_Home);
      QTest::keyClick(w->fml明細, Qt::Key_Down);
    }
    QCOMPARE(column(*w, 欄::客戶代號欄), (QStringList{"C01", "A01", "B01"}));
    QCOMPARE(column(*w, 欄::列印欄), (QStringList{"Y", "Y", "Y"}));
    QCOMPARE(w->資料列數(), short(3));
    std::unique_ptr<PreviewCatcher> p(print(w->findChild<QPushButton*>(button)));
    QCOMPARE(p->shown, 1);
    QCOMPARE(p->title, QString("客戶標籤"));
    QCOMPARE(p->pages, 3);
    QCOMPARE(g標籤來源, QString("大宗郵件"));
    QCOMPARE(stored("amy"), (QStringList{"C01:1:南華先生", "A01:2:大華先生", "B01:3:東華先生"}));
    qn::customers::rpt客戶標籤_橫印 labels;
    QCOMPARE(labels.run().textsOf("fld客戶全銜"),
             (QStringList{"大華有限公司　收", "東華有限公司　收", "南華有限公司　收"}));
  }

  void typingBelowAnEmptyRowIsRefused() {
    addCustomers(2);
    auto w = open();
    load(*w, "C001", "C001");
    QVERIFY(w->cmd刪除->isEnabled());
    // Moving off the list by keys turns the row-delete button off at once.
    w->fml明細->setFocus();
    QTest::keyClick(w->fml明細, Qt::Key_PageDown);
    QVERIFY(w->fml明細->row() > 2);
    QVERIFY(!w->cmd刪除->isEnabled());
    click(*w, 3, 欄::客戶代號欄);
    QTest::keyClicks(w->fml明細, "c");
    QCOMPARE(ui_->lastText(), QString("前一列資料尚未輸入!"));
    QCOMPARE(ui_->lastTitle(), QString("警告"));
    QVERIFY(!w->fml明細->isEditing());
    QCOMPARE(w->fml明細->lastRow(), 1);
    // F9 there opens nothing either, and the delete button is off below the list.
    LookupCatcher lookup(escape);
    QTest::keyClick(w->fml明細, Qt::Key_F9);
    QApplication::processEvents();
    QCOMPARE(lookup.shown, 0);
    QVERIFY(!w->cmd刪除->isEnabled());
  }

  void cellsHoldTheirLimits_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("before");  // null: the cell as loaded
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("hint");  // the tooltip by the cell; no message box
    const QString asLoaded;
    // The room named in what the clerk counts: characters of either kind in
    // the contact, one character in the mark.
    QTest::newRow("contact of 22 bytes") << int(欄::聯絡人欄) << "" << "一二三四五六七八九十壹"
                                         << "一二三四五六七八九十" << "最多只可輸入10個中文字或20個英數字!";
    QTest::newRow("contact typed onto the stored one") << int(欄::聯絡人欄) << asLoaded << "林小姐"
                                                       << "客戶1先生林小姐" << "";
    QTest::newRow("contact past 20 bytes") << int(欄::聯絡人欄) << asLoaded << "林小姐ABCDEFGHIJKLMN"
                                           << "客戶1先生林小姐ABCDE" << "最多只可輸入10個中文字或20個英數字!";
    QTest::newRow("lower-case y") << int(欄::列印欄) << asLoaded << "y" << "Y" << "";
    QTest::newRow("other letters dropped") << int(欄::列印欄) << asLoaded << "qxn" << "N" << "";
    // A letter the mark refuses is told by the cell, as a box tells it.
    QTest::newRow("a letter refused") << int(欄::列印欄) << asLoaded << "nq" << "N" << "只可輸入「Y」、「N」、「.」或「*」!";
    QTest::newRow("two marks") << int(欄::列印欄) << asLoaded << "yn" << "Y" << "最多只可輸入1個字!";
    QTest::newRow("short name not typed into") << int(欄::客戶簡稱欄) << asLoaded << "abc" << "客戶1" << "";
    QTest::newRow("telephone not typed into") << int(欄::聯絡電話欄) << asLoaded << "123" << "02-C001" << "";
  }
  void cellsHoldTheirLimits() {
    QFETCH(int, col);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QString, hint);
    addCustomers(1);
    auto w = open();
    load(*w, "C001", "C001");
    if (!before.isNull()) w->fml明細->setCellText(1, col, before);
    click(*w, 1, col);
    typeKeys(w->fml明細, typed);
    // The keys past the limit went without a word; the hint by the cell says why.
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), hint);
    QTest::keyClick(w->fml明細, Qt::Key_Return);
    QCOMPARE(w->fml明細->cellText(1, col), cell);
    QCOMPARE(ui_->texts(), QStringList{});
  }

  // An unknown code opens the look-up with it; Esc leaves the cell as it was.
  void anUnknownCodeOpensTheLookUp() {
    addCustomers(3);
    auto w = open();
    load(*w, "C001", "C001");
    click(*w, 1, 欄::客戶代號欄);
    LookupCatcher lookup(escape);
    typeKeys(w->fml明細, "x");
    QTest::keyClick(w->fml明細, Qt::Key_Return);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(lookup.condition, QString("C001X"));
    QCOMPARE(w->fml明細->cellText(1, 欄::客戶代號欄), QString("C001"));
    QCOMPARE(w->fml明細->cellText(1, 欄::客戶簡稱欄), QString("客戶1"));
    // Picking from the look-up fills the row.
    click(*w, 2, 欄::客戶代號欄);
    LookupCatcher pick([](frm客戶輔助視窗& l) {
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    });
    typeKeys(w->fml明細, "客戶");
    QTest::keyClick(w->fml明細, Qt::Key_Return);
    QCOMPARE(pick.shown, 1);
    QCOMPARE(w->fml明細->cellText(2, 欄::客戶代號欄), QString("C002"));
    QCOMPARE(w->資料列數(), short(2));
  }

  // F9 (or the 輔助 button) in the code column opens the look-up; elsewhere nothing.
  void f9LooksUpOnlyInTheCodeColumn() {
    addCustomers(3);
    auto w = open();
    load(*w, "C001", "C001");
    {
      LookupCatcher none(escape);
      click(*w, 1, 欄::聯絡電話欄);
      QVERIFY(!w->cmd輔助->isEnabled());
      QTest::keyClick(w->fml明細, Qt::Key_F9);
      QApplication::processEvents();
      QCOMPARE(none.shown, 0);
    }

    click(*w, 2, 欄::客戶代號欄);
    QVERIFY(w->cmd輔助->isEnabled());
    LookupCatcher pick([](frm客戶輔助視窗& l) {
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    });
    QTest::mouseClick(w->cmd輔助, Qt::LeftButton);
    QCOMPARE(pick.shown, 1);
    QCOMPARE(w->fml明細->cellText(2, 欄::客戶代號欄), QString("C003"));
    QCOMPARE(w->fml明細->cellText(2, 欄::列印欄), QString("Y"));
    QCOMPARE(w->fml明細->col(), int(欄::客戶簡稱欄));
    QCOMPARE(w->資料列數(), short(2));
    QVERIFY(w->cmd刪除->isEnabled());
  }

  // Delete in the code column empties the row; a store passes over it, also
  // when it is the last row of the list.
  void emptiedRowsAreSkippedWhenStoring_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("middle row") << 2 << QStringList{"C001:1:客戶1先生", "C003:3:客戶3先生"};
    QTest::newRow("last row") << 3 << QStringList{"C001:1:客戶1先生", "C002:2:客戶2先生"};
  }
  void emptiedRowsAreSkippedWhenStoring() {
    QFETCH(int, row);
    QFETCH(QStringList, list);
    addCustomers(3);
    auto w = open();
    load(*w, "C001", "C003");
    click(*w, row, 欄::客戶代號欄);
    QTest::keyClick(w->fml明細, Qt::Key_Delete);
    for (int c = 1; c <= 5; ++c) QCOMPARE(w->fml明細->cellText(row, c), QString());
    QCOMPARE(w->資料列數(), short(3));
    // Delete elsewhere is refused.
    click(*w, 1, 欄::聯絡人欄);
    QTest::keyClick(w->fml明細, Qt::Key_Delete);
    QCOMPARE(w->fml明細->cellText(1, 欄::聯絡人欄), QString("客戶1先生"));
    std::unique_ptr<PreviewCatcher> p(print(w->scmd郵件明細));
    QCOMPARE(p->shown, 1);
    QVERIFY(ui_->messages().isEmpty());
    QCOMPARE(stored("amy"), list);
  }

  // 明細刪除 takes the row out; the rows below move up and the count follows.
  void theRowDeleteButtonRemovesTheRow() {
    addCustomers(3);
    auto w = open();
    load(*w, "C001", "C003");
    click(*w, 2, 欄::客戶簡稱欄);
    QVERIFY(w->cmd刪除->isEnabled());
    QTest::mouseClick(w->cmd刪除, Qt::LeftButton);
    QCOMPARE(column(*w, 欄::客戶代號欄), (QStringList{"C001", "C003"}));
    QCOMPARE(w->資料列數(), short(2));
    // The button follows every move: off on the row below the list.
    click(*w, 3, 欄::客戶簡稱欄);
    QVERIFY(!w->cmd刪除->isEnabled());
    click(*w, 2, 欄::客戶簡稱欄);
    QVERIFY(w->cmd刪除->isEnabled());
    std::unique_ptr<PreviewCatcher> p(print(w->scmd郵件明細));
    QCOMPARE(stored("amy"), (QStringList{"C001:1:客戶1先生", "C003:2:客戶3先生"}));
  }

  void escClosesTheWindow() {
    addCustomers(1);
    auto w = open();
    click(*w, 1, 欄::列印欄);
    press(*w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
  }

  // ---- The register's page model -----------------------------------------------------------

  void theRegisterRunsOverPages() {
    for (int i = 1; i <= 45; ++i)
      addCustomer(QString("C%1").arg(i, 3, 10, QChar('0')), QString("客戶%1").arg(i), i == 2 ? "" : QString());
    const QString amy = 取得電腦名稱() + "\\amy";
    // Entries in reverse code order with gaps in 序, one whose customer is gone,
    // and another workstation's rows.
    for (int i = 1; i <= 45; ++i)
      db_->execute("INSERT INTO [大宗郵件] ([客戶代號],[聯絡人],[序],[工作站]) VALUES (?, '', ?, ?)",
                   {QString("C%1").arg(46 - i, 3, 10, QChar('0')), 2 * i, amy});
    db_->execute("INSERT INTO [大宗郵件] ([客戶代號],[序],[工作站]) VALUES ('GONE', 5, ?)", {amy});
    db_->execute("INSERT INTO [大宗郵件] ([客戶代號],[序],[工作站]) VALUES ('C001', 1, 'PC9\\bob')");
    g公司名稱 = "燁光上光有限公司";
    g公司地址 = "新北市中和區";
    g公司電話 = "02-22223333";
    qn::customers::rpt大宗郵件明細 r;
    const auto& doc = r.run();
    QVERIFY(doc.pageCount() >= 2);
    QStringList serials;
    for (int i = 1; i <= 45; ++i) serials << QString::number(i);
    QCOMPARE(doc.textsOf("txt序號"), serials);
    QCOMPARE(doc.textsOf("txt客戶簡稱").first(), QString("客戶45"));
    QCOMPARE(doc.textsOf("txt客戶簡稱").last(), QString("客戶1"));
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{"45"});
    QCOMPARE(doc.count("合　　計："), 1);
    QStringList pages;
    for (int p = 0; p < doc.pageCount(); ++p) {
      pages << QString::number(p + 1);
      QVERIFY(doc.find("大宗郵件明細表", p));
      QVERIFY(doc.find("收件人姓名", p));
      QVERIFY(doc.find("燁光上光有限公司", p));
    }
    QCOMPARE(doc.textsOf("txt頁次"), pages);
    QCOMPARE(doc.textsOf("txt印表日期").first(), QString("98/12/21"));
    QCOMPARE(doc.textsOf("txt電話").first(), QString("02-22223333"));
    // The first recipient stands right under the headings, inside the margins.
    QCOMPARE(doc.textAt(0, 400 + 105, 400 + 2355 + 15)->text, QString("1"));
    QCOMPARE(doc.textAt(0, 400 + 3960, 400 + 90)->text, QString("大宗郵件明細表"));
    // Customer C002 has no address: its line prints none.
    const QStringList addresses = doc.textsOf("txt送貨地址");
    QCOMPARE(addresses.size(), 44);
    QCOMPARE(addresses[42], QString("台北市客戶3路"));
    QCOMPARE(addresses[43], QString("台北市客戶1路"));
  }
};

QTEST_MAIN(TestBulkMail)
#include "test_bulkmail.moc"
