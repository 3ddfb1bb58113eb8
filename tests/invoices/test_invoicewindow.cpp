// The invoice window driven as a clerk drives it: a new invoice typed from
// the keyboard and saved, the checks of a save with their messages, the
// cell rules of the lines, the totals and the tax, printed invoices kept
// read-only but voidable, renumbering, numbers proposed and re-issued, the
// order of the moves, deleting, the customer master under its right and the
// query panel.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include "common/querypanel.h"
#include "common/toolbar.h"
#include "customers/customerlookup.h"
#include "customers/customers.h"
#include "invoices/invoices.h"
#include "invoices/itemlookup.h"
#include "platform/grid/listgrid.h"
#include "tests/invoices/invoicefixture.h"

using namespace qn;
using qn::invoices::frm發票列印作業;
using qn::test::InvoiceHands;
using qn::test::ModalCatcher;
using qn::ui::Answer;
using qn::test::typeOver;

class TestInvoiceWindow : public QObject {
  Q_OBJECT
  qn::test::InvoiceData d;

  // A new invoice of C001 with one line of A001, ready to save.
  void fillOne(InvoiceHands& h) {
    h.enter(h.w.txt客戶代號, "C001");
    h.line(1, "A001", "2");
  }

 private slots:
  void init() { d.setUp(); }
  void cleanup() { d.tearDown(); }

  void opensOnANewInvoiceOfThePeriod() {
    d.booklet("0981112", "QZ12345000");
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.目前模式(), common::模式::新增);
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345000"));
    QCOMPARE(w.txt建檔日期->text(), QString("098-12-21"));
    QCOMPARE(w.lbl建檔時間->text(), QString("14:05"));
    QCOMPARE(w.txt發票月份->text(), QString("0981112"));
    QCOMPARE(w.cbo課稅別->currentText(), QString("應稅"));
    QCOMPARE(w.cbo作廢->currentText(), QString("N"));
    QVERIFY(!w.chk內稅->isChecked());
    QCOMPARE(InvoiceHands(w).totals(), (QStringList{"0", "0", "0"}));
    QVERIFY(w.可編輯());
    QCOMPARE(QApplication::focusWidget(), w.txt發票號碼);
    QVERIFY(d.ui->texts().isEmpty());
  }

  void aPeriodWithoutBookletsProposesNoNumber() {
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.txt發票號碼->text(), QString());
    QVERIFY(d.ui->texts().isEmpty());
  }

  void aClerkEntersAndSavesAnInvoice() {
    d.booklet("0981112", "QZ12345000");
    frm發票列印作業 w;
    QVERIFY(qn::test::showActive(w));
    InvoiceHands h(w);
    h.enter(w.txt客戶代號, "C001");
    QCOMPARE(w.lbl客戶簡稱->text(), QString("甲印刷"));
    QCOMPARE(w.txt統一編號->text(), QString("12345678"));
    h.line(1, "A001", "2.5");
    QCOMPARE(h.row(1), (QStringList{"A001", "上光", "2.5", "12.5", "31"}));
    // An item's name typed where its code goes finds it too.
    h.line(2, "裱褙", "100");
    QCOMPARE(h.row(2), (QStringList{"A002", "裱褙", "100", "3", "300"}));
    QCOMPARE(h.totals(), (QStringList{"331", "17", "348"}));
    typeOver(w.txt備註1, "十二月份");
    d.ui->answer(Answer::Ok);
    d.ui->answer(Answer::No);  // not printed now
    h.save();
    QCOMPARE(d.ui->texts(), (QStringList{"資料儲存完畢!", "確定要列印嗎?"}));
    QCOMPARE(d.ui->messages().first().title, QString("資料儲存"));
    QCOMPARE(d.column("SELECT [發票號碼],[建檔日期],[建檔時間],[發票月份],[客戶代號],[統一編號],[課稅別],[作廢],[合計],"
                      "[稅額],[總計],[備註1],[內稅],[列印] FROM [發票列印作業]"),
             QStringList{"QZ12345000|098-12-21|14:05|0981112|C001|12345678|應稅|N|331|17|348|十二月份|0|N"});
    QCOMPARE(d.column("SELECT [品名代號],[發票品名],[數量],[單價],[金額],[序] FROM [發票明細] ORDER BY [序]"),
             (QStringList{"A001|上光|2.5|12.5|31|1", "A002|裱褙|100|3|300|2"}));
    // The next invoice, numbered after the one saved.
    QCOMPARE(w.目前模式(), common::模式::新增);
    QCOMPARE(w.txt發票號碼->text(), QString("QZ12345001"));
    QCOMPARE(h.row(1), (QStringList{"", "", "", "", ""}));
    QCOMPARE(w.lbl客戶簡稱->text(), QString());
  }
};

QTEST_MAIN(TestInvoiceWindow)
#include "test_invoicewindow.moc"
