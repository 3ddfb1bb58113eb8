// What each box a window opens is to the keys the clerk typed ahead of it.
// A notice that the work he asked for is done is a completion notice, which
// takes the keys typed ahead; a save or delete refused is not, so the input
// queue holds the keys typed behind it. The table of notices reaches every
// completion notice of the program once, by the clerk's own keys and clicks
// through its window (and the dialog it opens): the record and document
// windows' saved, updated and deleted, the tables saved whole, a user saved
// and deleted, the history deletion, the compaction, the backup and the
// password of the maintenance window, the order's, quotation's and price
// list's copies, the pricing, the schedule, a new invoice, the import, the
// export and the conversion (its warning icon when rows were left out); each
// is marked a completion with its icon, and nothing else the work showed is.
// A look-up the window opens because the code typed named nothing is marked
// as one that says something did not happen; the same look-up opened by the
// clerk himself (its button, an Enter in an empty box) is not.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <memory>

#include "admin/history.h"
#include "admin/usereditor.h"
#include "app/windows.h"
#include "common/lookupwindow.h"
#include "common/recordwindow.h"
#include "common/toolbar.h"
#include "core/signin.h"
#include "orders/copydialog.h"
#include "platform/db/db.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/typeahead.h"
#include "prices/copydialog.h"
#include "pricing/pricingwindow.h"
#include "quotations/copydialog.h"
#include "tests/app/programwindows.h"
#include "tests/common/gridhands.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/support/scripted.h"
#include "transfer/importwindow.h"

using namespace qn;
using common::RecordWindow;
using common::模式;
using test::StoredRow;

namespace {

// What every case may refer to.
QList<StoredRow> commonRows() {
  return {
      {"公司基本資料", {{"公司名稱", "華光上光股份有限公司"}}},
      {"客戶資料", {{"客戶代號", "C1"}, {"客戶簡稱", "大華"}, {"客戶全銜", "大華印刷"}, {"發票稅率", 5}, {"結帳日", "31"}}},
      {"客戶資料", {{"客戶代號", "C2"}, {"客戶簡稱", "小華"}, {"客戶全銜", "小華紙品"}}},
      {"員工資料", {{"員工代號", "E01"}, {"員工姓名", "王小明"}, {"日月薪", "月薪"}}},
      {"廠商資料", {{"廠商代號", "V01"}, {"廠商簡稱", "永豐"}, {"廠商全銜", "永豐紙業"}, {"種類", "一般"}}},
      {"物料資料", {{"物料代號", "M1"}, {"物料名稱", "亮膜"}, {"上光種類", "亮油"}, {"寬度", "12.5"}, {"庫存", 10}}},
  };
}

// The window's control of that name; one missing fails the test (and a
// stand-in takes the keys meant for it, so the step goes on to its end).
template <class T = QLineEdit>
T* child(QWidget& w, const char* name) {
  if (T* found = w.findChild<T*>(QString::fromUtf8(name))) return found;
  QTest::qFail(qPrintable(QStringLiteral("no %1 in %2").arg(QString::fromUtf8(name), w.objectName())), __FILE__,
               __LINE__);
  return new T(&w);
}

// A material received, as the clerk types it: the code and Enter, the quantity, F8.
void receive(QWidget& w, const QString& quantity) {
  test::typeOver(child(w, "txt物料代號"), "M1");
  QTest::keyClick(child(w, "txt物料代號"), Qt::Key_Return);
  test::typeOver(child(w, "txt入庫數量"), quantity);
  test::press(w, Qt::Key_F8);
}

// A click on the button of that name, as the mouse does it.
void click(QWidget& w, const char* name) { QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton); }

// A click on the key of a toolbar of the window (a record window's second
// toolbar, an administration window's own), as the mouse does it.
void clickKey(QWidget& w, const char* toolbar, const QString& key) {
  auto* bar = child<QToolBar>(w, toolbar);
  QAction* action = common::工具列按鍵(bar, key);
  QWidget* button = action ? bar->widgetForAction(action) : nullptr;
  if (!button) {
    QTest::qFail(qPrintable(QStringLiteral("no key %1 in %2").arg(key, w.objectName())), __FILE__, __LINE__);
    return;
  }
  QTest::mouseClick(button, Qt::LeftButton);
}

// A code typed and confirmed with Enter.
void enter(QLineEdit* box, const QString& text) {
  test::typeOver(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

// A stored record shown in a record window, as its key 修改 shows one.
void showStored(QWidget& w) {
  auto* r = dynamic_cast<RecordWindow*>(&w);
  QVERIFY2(r, qPrintable(w.objectName()));
  test::clickTool(*r, "edit");
  QCOMPARE(r->目前模式(), 模式::修改);
}

// Where the work of a case writes its files: the home folder, a temporary
// one of each test (the backups and safety copies are proposed there).
QString homeFile(const QString& name) { return QDir(QDir::homePath()).filePath(name); }

// One piece of work of a window, as the clerk does it, and the notice it
// ends with; a completion shows the information icon unless told.
struct NoticeCase {
  const char* name;
  QString window;
  QList<StoredRow> rows;
  std::function<void(QWidget&, test::ScriptedResponder&)> act;
  QString notice;
  bool completion;
  ui::Icon icon = ui::Icon::Information;
};

// An order as the order window stores it, of the common customer.
StoredRow anOrder(const QString& number) {
  return {"訂單作業",
          {{"訂單單號", number}, {"訂單日期", "0981215"}, {"客戶代號", "C1"}, {"品名", "月曆"}, {"上光尺寸", "全開"},
           {"上光種類", "亮油"}, {"上光面數", "單面"}, {"機別", "A"}, {"送貨", ""}, {"送貨狀態", "N"},
           {"完工數量", 0}, {"出庫數量", 0}, {"原出庫數量", 0}}};
}

QList<NoticeCase> noticeCases() {
  const auto newCustomer = [](const QString& code) {
    return [code](QWidget& w, test::ScriptedResponder&) {
      test::press(w, Qt::Key_F1);
      if (!code.isEmpty()) test::typeOver(child(w, "txt客戶代號"), code);
      test::typeOver(child(w, "txt客戶簡稱"), "新客");
      test::typeOver(child(w, "txt客戶全銜"), "新客戶");
      test::press(w, Qt::Key_F8);
    };
  };
  return {
      // The record window's own notices.
      {"a customer saved", "frm客戶管理系統", {}, newCustomer({}), "資料儲存完畢!", true},
      {"a customer updated", "frm客戶管理系統", {},
       [](QWidget& w, test::ScriptedResponder&) {
         test::typeOver(child(w, "txt備註"), "改了");
         test::press(w, Qt::Key_F8);
       },
       "資料更新完畢!", true},
      {"a customer deleted", "frm客戶管理系統", {},
       [](QWidget& w, test::ScriptedResponder&) { test::press(w, Qt::Key_F3); }, "資料刪除完畢!", true},
      {"a customer with a required box empty", "frm客戶管理系統", {},
       [](QWidget& w, test::ScriptedResponder&) {
         test::press(w, Qt::Key_F1);
         test::typeOver(child(w, "txt客戶簡稱"), "新客");
         test::press(w, Qt::Key_F8);
       },
       "「客戶代號」、「客戶簡稱」、「客戶全銜」欄位不可為空白!", false},
      {"a customer under a code taken", "frm客戶管理系統", {}, newCustomer("C1"), "客戶代號重複!", false},
      {"a customer in use deleted", "frm客戶管理系統",
       {{"訂單作業", {{"訂單單號", "0981201001"}, {"訂單日期", "0981201"}, {"客戶代號", "C2"}, {"品名", "月曆"}}}},
       [](QWidget& w, test::ScriptedResponder&) { test::press(w, Qt::Key_F3); },
       "因為此筆客戶資料包含相關其它資料紀錄, 故無法刪除紀錄!", false},
      // The document window's, which keeps the document on screen.
      {"a receipt saved", "frm物料入庫作業", {}, [](QWidget& w, test::ScriptedResponder&) { receive(w, "30"); },
       "資料儲存完畢!", true},
      {"a receipt updated", "frm物料入庫作業", {},
       [](QWidget& w, test::ScriptedResponder& ui) {
         receive(w, "30");
         ui.clear();
         test::typeOver(child(w, "txt入庫數量"), "50");
         test::press(w, Qt::Key_F8);
       },
       "資料更新完畢!", true},
      {"a receipt with no date", "frm物料入庫作業", {},
       [](QWidget& w, test::ScriptedResponder&) {
         child(w, "txt日期")->clear();
         receive(w, "30");
       },
       "「入庫代號」、「日期」欄位不可為空白!", false},
      // The windows that save a table whole, each with its own notice.
      {"the company saved", "frm公司基本資料", {},
       [](QWidget& w, test::ScriptedResponder&) {
         test::typeOver(child(w, "txt公司地址"), "台北市");
         test::press(w, Qt::Key_F8);
       },
       "資料儲存完畢!", true},
      {"the default remark saved", "frm備註預設值", {},
       [](QWidget& w, test::ScriptedResponder&) {
         child<QPlainTextEdit>(w, "txt備註")->setFocus();
         test::typeKeys(child<QPlainTextEdit>(w, "txt備註"), "含稅");
         test::press(w, Qt::Key_F8);
       },
       "資料儲存完畢!", true},
      {"the custom additions saved", "frm自訂加項", {},
       [](QWidget& w, test::ScriptedResponder&) {
         QLineEdit* first = w.findChildren<QLineEdit*>().value(0);
         test::typeOver(first, "獎金");
         test::press(w, Qt::Key_F8);
       },
       "資料儲存完畢!", true},
      {"the invoice booklets saved", "frm發票月份資料", {},
       [](QWidget& w, test::ScriptedResponder&) { test::press(w, Qt::Key_F8); }, "資料儲存完畢!", true},
      // The users and rights: the editor the list opens, and the list's delete.
      {"a user added", "frm系統權限管理", {},
       [](QWidget& w, test::ScriptedResponder&) {
         test::ModalCatcher<admin::frm使用者設定> editor([](admin::frm使用者設定& e) {
           test::typeOver(e.txt使用者名稱, "mary");
           test::typeOver(e.txt密碼, "s3cret");
           test::typeOver(e.txt確認密碼, "s3cret");
           QTest::keyClick(e.txt確認密碼, Qt::Key_F8);
         });
         clickKey(w, "Toolbar1", "add");
         QCOMPARE(editor.shown, 1);
       },
       "資料儲存完畢!", true},
      {"a user deleted", "frm系統權限管理", {{"使用者資料", {{"管理者", "N"}, {"使用者", "clerk"}}}},
       [](QWidget& w, test::ScriptedResponder&) {
         auto* list = child<grid::SheetGrid>(w, "fml資料");
         list->setFocus();
         QTest::keyClick(list, Qt::Key_Home, Qt::ControlModifier);
         while (list->cellText(list->row(), 2) != "clerk" && list->row() < list->maxRow())
           QTest::keyClick(list, Qt::Key_Down);
         QCOMPARE(list->cellText(list->row(), 2), QString("clerk"));
         clickKey(w, "Toolbar1", "del");
       },
       "資料刪除完畢!", true},
      // The maintenance window's work, and the history deletion it opens.
      {"the history deleted", "frm系統維護作業", {{"訂單作業", {{"訂單單號", "098110001"}, {"訂單日期", "0981105"}}}},
       [](QWidget& w, test::ScriptedResponder&) {
         test::ModalCatcher<admin::frm歷史資料刪除> history([](admin::frm歷史資料刪除& h) {
           test::typeOver(h.txt年月, "09811");
           QTest::mouseClick(h.scmd開始, Qt::LeftButton);
           QTest::mouseClick(h.scmd離開, Qt::LeftButton);
         });
         click(w, "scmd歷史資料刪除");
         QCOMPARE(history.shown, 1);
       },
       "資料刪除完畢！\n\n刪除前的資料庫已備份到:\n" + homeFile("Backup.mdb"), true},
      {"the database compacted", "frm系統維護作業", {},
       [](QWidget& w, test::ScriptedResponder&) { click(w, "cmd資料重整"); }, "資料庫已重整成功!", true},
      {"the database backed up", "frm系統維護作業", {},
       [](QWidget& w, test::ScriptedResponder&) {
         test::typeOver(child(w, "txt資料備份目錄名稱"), homeFile("shop.mdb"));
         click(w, "cmd資料備份");
       },
       "資料庫已備份成功!", true},
      {"the password changed", "frm系統維護作業", {},
       [](QWidget& w, test::ScriptedResponder&) {
         test::typeOver(child(w, "txt舊的密碼"), test::TempDatabase::kAdminPassword);
         test::typeOver(child(w, "txt新的密碼"), "n3w");
         test::typeOver(child(w, "txt確認新的密碼"), "n3w");
         click(w, "cmd變更密碼");
       },
       "密碼變更成功!", true},
      // The copies, each through its dialog.
      {"an order copied", "frm訂單作業系統", {anOrder("098120001")},
       [](QWidget& w, test::ScriptedResponder&) {
         showStored(w);
         test::ModalCatcher<orders::frm複製訂單> copy(
             [](orders::frm複製訂單& d) { QTest::mouseClick(d.scmd複製, Qt::LeftButton); });
         clickKey(w, "Toolbar2", "複製訂單");
         QCOMPARE(copy.shown, 1);
       },
       "訂單複製完畢!", true},
      {"a quotation copied", "frm報價作業系統", {},
       [](QWidget& w, test::ScriptedResponder&) {
         enter(child(w, "txt客戶代號"), "C1");
         test::ModalCatcher<quotations::frm複製報價單> copy(
             [](quotations::frm複製報價單& d) { QTest::mouseClick(d.scmd複製, Qt::LeftButton); });
         clickKey(w, "Toolbar2", "複製報價單");
         QCOMPARE(copy.shown, 1);
       },
       "報價單複製完畢!", true},
      {"a price list copied", "frm單價基本資料",
       {{"單價資料", {{"客戶代號", "C1"}, {"客戶簡稱", "大華"}}},
        {"單價明細", {{"種類", "亮油"}, {"尺寸", "全開"}, {"面數", "單面"}, {"單價", 1}, {"客戶代號", "C1"}}}},
       [](QWidget& w, test::ScriptedResponder&) {
         showStored(w);
         test::ModalCatcher<prices::frm複製單價> copy([](prices::frm複製單價& d) {
           enter(d.txt客戶代號, "C2");
           QTest::mouseClick(d.scmd複製, Qt::LeftButton);
         });
         clickKey(w, "Toolbar2", "複製單價");
         QCOMPARE(copy.shown, 1);
       },
       "單價複製完畢!", true},
      // The pricing the order window opens, and the schedule board.
      {"an order priced", "frm訂單作業系統", {anOrder("098120001")},
       [](QWidget& w, test::ScriptedResponder&) {
         showStored(w);
         test::ModalCatcher<pricing::frm訂單批價> pricing([](pricing::frm訂單批價& p) {
           QTest::mouseClick(p.scmd確定, Qt::LeftButton);
           QTest::mouseClick(p.ssc回前畫面, Qt::LeftButton);
         });
         clickKey(w, "Toolbar2", "批價");
         QCOMPARE(pricing.shown, 1);
       },
       "資料儲存完畢!", true},
      {"the schedule saved", "frm排程作業系統", {anOrder("098120001")},
       [](QWidget& w, test::ScriptedResponder&) { test::press(w, Qt::Key_F8); }, "資料儲存完畢!", true},
      // A new invoice, which says so before it asks whether to print it.
      {"an invoice saved", "frm發票列印作業",
       {{"發票月份資料", {{"發票月份", "0981112"}, {"發票號碼", "QZ12345000"}}},
        {"品名資料", {{"品名代號", "A001"}, {"建檔日期", "0981201"}, {"發票品名", "上光"}, {"單價", 12.5}}},
        {"客戶資料", {{"客戶代號", "C3"}, {"客戶簡稱", "丙印刷"}, {"客戶全銜", "丙印刷有限公司"}, {"統一編號", "12345678"},
                      {"發票稅率", 5}}}},
       [](QWidget& w, test::ScriptedResponder& ui) {
         enter(child(w, "txt客戶代號"), "C3");
         test::GridHands lines(w, *child<grid::SheetGrid>(w, "fml明細"));
         lines.type(1, 1, "A001");
         lines.type(1, 3, "2");
         ui.answer(ui::Answer::Ok);
         ui.answer(ui::Answer::No);  // not printed now
         test::press(w, Qt::Key_F8);
       },
       "資料儲存完畢!", true},
      // The transfer: an import through its chooser, an export, a conversion.
      {"customers imported", "frm資料匯入", {},
       [](QWidget& w, test::ScriptedResponder&) {
         const QString file = homeFile("客戶.txt");
         QFile text(file);
         QVERIFY(text.open(QIODevice::WriteOnly));
         text.write("T1,New" + QByteArray(20, ',') + "\r\n");
         text.close();
         test::ModalCatcher<transfer::frm客戶基本資料_轉檔> import([file](transfer::frm客戶基本資料_轉檔& i) {
           QRadioButton* textFile = i.opt資料[2];
           QTest::mouseClick(textFile, Qt::LeftButton, {}, QPoint(6, textFile->height() / 2));
           test::typeOver(i.txt舊資料庫路徑, file);
           QTest::mouseClick(i.cmd開始, Qt::LeftButton);
           QTest::mouseClick(i.cmd離開, Qt::LeftButton);
         });
         click(w, "scmd確定");
         QCOMPARE(import.shown, 1);
       },
       "轉檔完畢!", true},
      {"customers exported", "frm資料匯出", {},
       [](QWidget& w, test::ScriptedResponder& ui) {
         ui.answerFile(homeFile("客戶.txt"));
         click(w, "scmd確定");
       },
       "資料匯出至檔案完畢!", true},
      // An old file that lacks a table: the notice lists it, under the warning icon.
      {"a database converted", "frm資料轉檔", {},
       [](QWidget& w, test::ScriptedResponder& ui) {
         test::TempDatabase old;
         old.execute("DROP TABLE [司機資料]");
         ui.answerFile(old.path());
         click(w, "cmd開啟舊資料庫檔案");
         click(w, "scmd開始");
       },
       "資料轉檔完畢！\n\n轉檔前的資料庫已備份到:\n" + homeFile("0981221.mdb") + "\n\n下列資料未能轉入:", true,
       ui::Icon::Warning},
  };
}

// A code box whose Enter opens a look-up when the code typed names nothing,
// and the button beside it that opens the same look-up.
struct LookupCase {
  const char* name;
  QString window;
  const char* box;
  const char* button;
};

QList<LookupCase> lookupCases() {
  return {
      // The field table's code box (common/fields.cpp), in two windows.
      {"the order's customer", "frm訂單作業系統", "txt客戶代號", "scmd客戶代號"},
      {"the delivery's customer", "frm送貨作業系統", "txt客戶代號", "scmd客戶代號"},
      // A criteria window's code box (common/criteriawindow.cpp).
      {"the order list's customer", "frm訂單一覽表", "txt客戶代號(0)", "scmd客戶代號"},
      // The helpers a window's own box calls on its Enter.
      {"the quotation's customer", "frm報價作業系統", "txt客戶代號", "scmd客戶代號"},
      {"the payslip's employee", "frm薪資發放系統", "txt員工代號", "scmd員工代號"},
      {"the voucher's vendor", "frm材料入庫作業", "txt廠商代號", "scmd廠商代號"},
  };
}

}  // namespace

class TestNoticeKinds : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> home_;
  std::unique_ptr<test::TempDatabase> db_;
  std::unique_ptr<test::ScriptedResponder> ui_;

 private slots:
  void initTestCase() { registerAllWindows(); }

  void init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toUtf8());
    db_ = test::programDatabase();
    g資料庫密碼 = test::TempDatabase::kPassword;  // as the program's start-up knows it
    ui_ = std::make_unique<test::ScriptedResponder>();
    test::store(*db_, commonRows());
    // The administrator signed in through the program's own check: his
    // rights open every window and key.
    QCOMPARE(檢查使用者密碼("admin", test::TempDatabase::kAdminPassword), 0);
    QVERIFY(core::isAdministrator());
  }
  void cleanup() {
    ui_.reset();
    db_.reset();
    db::releasePool();
    home_.reset();
  }

  // The notice a piece of work ends with says whether it is a completion:
  // the work done says so, with its icon; a refusal does not.
  void aNoticeSaysWhetherTheWorkWasDone_data() {
    QTest::addColumn<int>("index");
    const QList<NoticeCase> all = noticeCases();
    for (int i = 0; i < all.size(); ++i) QTest::newRow(all[i].name) << i;
  }
  void aNoticeSaysWhetherTheWorkWasDone() {
    QFETCH(int, index);
    const NoticeCase c = noticeCases().at(index);
    test::store(*db_, c.rows);
    std::unique_ptr<QWidget> w = test::openWindow(c.window);
    QVERIFY(w);
    ui_->clear();
    c.act(*w, *ui_);
    QStringList seen;
    const ui::Message* notice = nullptr;
    for (const ui::Message& m : ui_->messages()) {
      seen << m.text;
      if (m.text == c.notice) notice = &m;
    }
    QVERIFY2(notice, qPrintable(seen.join(" / ")));
    QCOMPARE(notice->buttons, ui::Buttons::Ok);
    QCOMPARE(notice->completion, c.completion);
    if (c.completion) QCOMPARE(notice->icon, c.icon);
    // Nothing else the work showed claims to be a completion.
    for (const ui::Message& m : ui_->messages())
      if (&m != notice) QVERIFY2(!m.completion, qPrintable(m.text));
  }

  // A code that names nothing, then Enter: the look-up opens marked as one
  // that says so. The button, and Enter in the empty box, open it unmarked.
  void aLookUpSaysWhetherTheCodeNamedNothing_data() {
    QTest::addColumn<int>("index");
    const QList<LookupCase> all = lookupCases();
    for (int i = 0; i < all.size(); ++i) QTest::newRow(all[i].name) << i;
  }
  void aLookUpSaysWhetherTheCodeNamedNothing() {
    QFETCH(int, index);
    const LookupCase c = lookupCases().at(index);
    std::unique_ptr<QWidget> w = test::openWindow(c.window);
    QVERIFY(w);
    if (auto* r = dynamic_cast<RecordWindow*>(w.get()); r && r->目前模式() != 模式::新增) test::press(*w, Qt::Key_F1);
    QLineEdit* box = child(*w, c.box);
    QPushButton* button = child<QPushButton>(*w, c.button);
    QVERIFY(box && button);
    QVERIFY(box->isEnabled() && !box->isReadOnly() && button->isEnabled());

    // What the clerk opens, and whether the look-up was marked when it showed.
    const auto opened = [&](const std::function<void()>& step) {
      int marked = -1;
      test::ModalCatcher<common::LookupWindow> lookup([&](common::LookupWindow& l) {
        marked = ui::isMarkedRefusal(&l);
        QTest::keyClick(&l, Qt::Key_Escape);
      });
      step();
      return lookup.shown == 1 ? marked : -1;
    };
    QCOMPARE(opened([&] {
               test::typeOver(box, "0103");
               QTest::keyClick(box, Qt::Key_Return);
             }),
             1);
    QCOMPARE(opened([&] { QTest::mouseClick(button, Qt::LeftButton); }), 0);
    // Enter in the empty box asks for the whole list.
    QCOMPARE(opened([&] {
               box->setFocus();
               box->clear();
               QTest::keyClick(box, Qt::Key_Return);
             }),
             0);
  }
};

QTEST_MAIN(TestNoticeKinds)
#include "test_noticekinds.moc"
