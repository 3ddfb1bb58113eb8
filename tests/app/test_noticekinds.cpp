// What each box a window opens is to the keys the clerk typed ahead of it.
// A notice that the work he asked for is done (a record saved, updated or
// deleted, a table saved whole) is a completion notice, which takes the keys
// typed ahead; a save or delete refused is not, so the input queue holds the
// keys typed behind it. A look-up the window opens because the code typed
// named nothing is marked as one that says something did not happen; the
// same look-up opened by the clerk himself (its button, an Enter in an empty
// box) is not.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/windows.h"
#include "common/lookupwindow.h"
#include "common/recordwindow.h"
#include "platform/ui/typeahead.h"
#include "tests/app/programwindows.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
#include "tests/support/scripted.h"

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

// One save, update or delete of a window, as the clerk does it, and the
// notice it ends with.
struct NoticeCase {
  const char* name;
  QString window;
  QList<StoredRow> rows;
  std::function<void(QWidget&, test::ScriptedResponder&)> act;
  QString notice;
  bool completion;
};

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
  std::unique_ptr<test::TempDatabase> db_;
  std::unique_ptr<test::ScriptedResponder> ui_;

 private slots:
  void initTestCase() { registerAllWindows(); }

  void init() {
    db_ = test::programDatabase();
    ui_ = std::make_unique<test::ScriptedResponder>();
    test::store(*db_, commonRows());
  }
  void cleanup() {
    ui_.reset();
    db_.reset();
  }

  // The notice a save, update or delete ends with says whether it is a
  // completion: the work done says so, with the information icon; a
  // refusal does not.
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
    if (c.completion) QCOMPARE(notice->icon, ui::Icon::Information);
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
