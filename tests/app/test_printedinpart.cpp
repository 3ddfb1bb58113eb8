// A printout printed in part is printed, from every kind of window that acts
// on how its print went: the clerk prints as he does (F4, the panel's 列印,
// the printer dialog, where he types a page list partly past the printout's
// last page) and gets the pages it has, no failure box, and a warning that
// names the pages that did not print; as on a good print, nothing else is
// said. A page list wholly past the last page is still the print's failure,
// told under the window's own failure title, and prints nothing.
#include <QPageRanges>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "common/printpanel.h"
#include "core/globals.h"
#include "customers/customerwindow.h"
#include "deliveries/deliverywindow.h"
#include "expenses/voucherwindow.h"
#include "payables/paymentlist.h"
#include "payables/paymentwindow.h"
#include "payroll/payprint.h"
#include "payroll/paywindow.h"
#include "platform/base/clock.h"
#include "tests/common/keys.h"
#include "tests/common/previewwatch.h"
#include "tests/customers/pdfcheck.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;
using test::insertRow;
using test::press;

namespace {

// The windows, each printing one page as the clerk chooses it.
const QStringList kCallers{"客戶名冊", "客戶名冊的預覽", "費用支出單", "送貨單", "員工薪資表", "支票"};

// Opens a record window, F4, chooses 列印全部 on its print panel and prints,
// or previews and prints from the preview.
template <class Window>
void printEvery(common::RecordPrintPanel* Window::*panel, bool fromPreview = false) {
  Window w;
  QVERIFY(test::showActive(w));
  press(w, Qt::Key_F4);
  common::RecordPrintPanel* p = w.*panel;
  QTest::mouseClick(p->sopt條件設定[1], Qt::LeftButton);
  if (!fromPreview) {
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    return;
  }
  test::PreviewWatch preview([](report::PreviewWindow& v) { QTest::mouseClick(v.printButton(), Qt::LeftButton); });
  QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
  QCOMPARE(preview.opened, 1);
}

// Opens the window of `caller` and prints from its panel as the clerk does.
void printFrom(const QString& caller) {
  if (caller == "客戶名冊") {
    printEvery(&customers::frm客戶管理系統::列印面板_客戶);  // its first report, 簡易報表
  } else if (caller == "客戶名冊的預覽") {
    printEvery(&customers::frm客戶管理系統::列印面板_客戶, true);
  } else if (caller == "費用支出單") {
    printEvery(&expenses::frm材料入庫作業::列印設定);
  } else if (caller == "送貨單") {
    printEvery(&deliveries::frm送貨作業系統::列印面板_送貨);
  } else if (caller == "員工薪資表") {
    payroll::frm薪資發放系統 w;
    QVERIFY(test::showActive(w));
    press(w, Qt::Key_F4);
    QCOMPARE(w.pic列印面板->txt薪資月份列印->text(), QString("0981205"));
    QTest::mouseClick(w.pic列印面板->ssc列印, Qt::LeftButton);
  } else if (caller == "支票") {
    payables::frm付款銷帳作業 w;
    QVERIFY(test::showActive(w));
    press(w, Qt::Key_F4);
    QTest::mouseClick(w.列印面板_付款->sopt選擇報表[2], Qt::LeftButton);
    QTest::mouseClick(w.列印面板_付款->ssc列印, Qt::LeftButton);
  } else {
    QFAIL(qPrintable("no such window: " + caller));
  }
}

}  // namespace

class TestPrintedInPart : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db_;

  // What each window prints: one page of each.
  void fill() {
    test::TempDatabase& db = *db_;
    db.execute("UPDATE [公司基本資料] SET [公司名稱] = '晨光上光有限公司', [請款名稱] = '晨光上光', [公司地址] = '台北市'");
    for (const char* c : {"C001", "C002", "C003"})
      insertRow(db, "客戶資料", {{"客戶代號", c}, {"客戶簡稱", QString("客戶") + c}, {"客戶全銜", QString("客戶") + c + "有限公司"}});
    insertRow(db, "廠商資料", {{"廠商代號", "V01"}, {"廠商簡稱", "大華"}, {"廠商全銜", "大華有限公司"}, {"發票稅率", 5}});
    // An expense voucher of one line.
    insertRow(db, "材料入庫資料", {{"入庫單號", "098120001"}, {"廠商代號", "V01"}, {"日期", "0981221"}, {"合計", 100},
                                   {"稅額", 5}, {"總計", 105}});
    insertRow(db, "材料入庫明細", {{"入庫單號", "098120001"}, {"序", 1}, {"材料名稱", "紙張"}, {"數量", 1},
                                   {"單價", 100}, {"小計", 100}});
    // A delivery note of one line.
    insertRow(db, "送貨資料", {{"送貨單號", "098120001"}, {"送貨日期", "0981221"}, {"客戶代號", "C001"}});
    insertRow(db, "送貨明細", {{"送貨單號", "098120001"}, {"序", 1}, {"訂單單號", "098120001"}, {"品名", "月曆"},
                               {"數量", 1000}});
    // A payslip of the 5th of this month.
    insertRow(db, "員工資料", {{"員工代號", "E01"}, {"員工姓名", "王小明"}});
    insertRow(db, "發薪資料", {{"薪資單號", "0981205E01"}, {"薪資月份", "0981205"}, {"員工代號", "E01"}, {"本薪", 30000},
                               {"實發金額", 30000}});
    // A payment by cheque.
    insertRow(db, "付款銷帳資料", {{"付款單號", "0981220001"}, {"廠商代號", "V01"}, {"日期", "0981220"}, {"支票金額", 3000},
                                   {"支票號碼", "CK001"}, {"到期日", "0990120"}, {"付款銀行", "台灣銀行"}, {"現金", 0},
                                   {"合計", 3000}, {"請款年月", ""}, {"備註", ""}, {"付款未銷", 0}});
  }

 private slots:
  void initTestCase() { test::startAsProgram(); }
  void init() {
    core::resetGlobals();
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    db_ = std::make_unique<test::TempDatabase>();
    g連線字串 = db_->connectionString();
    for (QString* rights : {&g訂單作業權限, &g生產管理權限, &g基本資料權限, &g帳務管理權限, &g其它作業權限, &g庫存管理權限,
                            &g系統維護權限, &g人事薪資權限, &g電子發票權限, &g報價作業權限})
      *rights = QString(20, QChar('1'));
    fill();
  }
  void cleanup() { db_.reset(); }

  void aPageListPartlyPastTheLastPrintsAsAGoodPrint_data() {
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("pages");  // what the clerk types into the dialog's 頁面
    QTest::addColumn<int>("printed");    // pages in the file
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    // The window's own title and icon of a print that failed.
    const QMap<QString, std::pair<QString, ui::Icon>> failure{
        {"客戶名冊", {"印表錯誤", ui::Icon::Critical}},      {"客戶名冊的預覽", {"印表錯誤", ui::Icon::Critical}},
        {"費用支出單", {"印表錯誤", ui::Icon::Information}}, {"送貨單", {"印表錯誤", ui::Icon::Information}},
        {"員工薪資表", {"印表錯誤", ui::Icon::Critical}},    {"支票", {"錯誤印表", ui::Icon::Information}}};
    for (const QString& caller : kCallers) {
      QTest::addRow("%s, 1-3", qPrintable(caller)) << caller << "1-3" << 1 << "這份報表只有 1 頁, 所選的頁面 2-3 沒有列印!"
                                                   << "警告" << int(ui::Icon::Warning);
      QTest::addRow("%s, 2-3", qPrintable(caller))
          << caller << "2-3" << 0 << "這份報表只有 1 頁, 沒有所選的頁面 2-3, 沒有列印!" << failure[caller].first
          << int(failure[caller].second);
    }
  }
  void aPageListPartlyPastTheLastPrintsAsAGoodPrint() {
    QFETCH(QString, caller);
    QFETCH(QString, pages);
    QFETCH(int, printed);
    QFETCH(QString, told);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QTemporaryDir dir;
    const QString path = dir.filePath("printout.pdf");
    test::ScriptedResponder ui;
    // The clerk's choices in the printer dialog: a file, and the pages.
    ui.onPrinter = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      printer.setPrintRange(QPrinter::PageRange);
      printer.setPageRanges(QPageRanges::fromString(pages));
    };
    ui.answerPrinter(true);
    printFrom(caller);
    QCOMPARE(ui.printerRequests(), 1);
    QCOMPARE(ui.texts(), QStringList{told});
    QCOMPARE(ui.lastTitle(), title);
    QCOMPARE(int(ui.messages().last().icon), icon);
    QCOMPARE(test::pdfPages(path).count, printed);
  }
};

QTEST_MAIN(TestPrintedInPart)
#include "test_printedinpart.moc"
