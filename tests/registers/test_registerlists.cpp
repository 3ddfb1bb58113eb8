// The lists of registered invoices: the print panel's defaults and its five
// range boxes, the list on the page model (heading on every page, one line
// per invoice, the count and the three sums once at the end), and printing
// from the panel.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "platform/grid/listgrid.h"
#include "platform/report/preview.h"
#include "registers/registerprint.h"
#include "registers/registerreport.h"
#include "tests/common/keys.h"
#include "tests/common/previewwatch.h"
#include "tests/registers/registerfixture.h"

using qn::common::模式;
using qn::registers::發票列印面板;
using qn::registers::發票登錄視窗;
using qn::report::Document;
using qn::test::addInvoice;
using qn::test::bothRegisters;
using qn::test::addPartner;
using qn::test::openRegister;
using qn::test::PreviewWatch;
using qn::test::press;
using qn::test::typeOver;
using qn::test::whenModal;

namespace {
QPoint at(const Document& d, const QString& text, int page = 0) {
  const auto* item = d.find(text, page);
  return item ? item->rect.topLeft() : QPoint(-1, -1);
}

std::unique_ptr<qn::report::Report> layoutOf(const QString& party) {
  if (party == "客戶") return std::make_unique<qn::registers::rpt客戶發票明細表>();
  return std::make_unique<qn::registers::rpt廠商發票明細表>();
}

void handOver(const QString& dateFrom, const QString& dateTo, const QString& from, const QString& to,
              const QString& partner) {
  g列印日期起 = dateFrom;
  g列印日期迄 = dateTo;
  g列印起 = from;
  g列印迄 = to;
  g列印起2 = partner;
}
}  // namespace

class TestRegisterLists : public QObject {
  Q_OBJECT

  qn::test::RegisterTables t;

  void fill(const QString& party) {
    addInvoice(*t.db, party, "AB0001", "0980930", "B02", "東華", 100, 5, 105, "九月");
    addInvoice(*t.db, party, "AB0002", "0981001", "B02", "東華", 2000, 100, 2100, "十月");
    addInvoice(*t.db, party, "AC0001", "0981215", "C03", "南光", 300000, 15000, 315000, "");
    addInvoice(*t.db, party, "AA0009", "0981215", "A01", "大華", 40, 2, 42, "");
    addInvoice(*t.db, party, "AB0003", "0990105", "B02", "東華", 5, 0, 5, "");
  }
  // The list the panel of `w` previews: the document, or none when nothing opened.
  Document preview(發票登錄視窗& w) {
    Document doc;
    PreviewWatch watch([&doc](qn::report::PreviewWindow& p) { doc = p.document(); });
    QTest::mouseClick(w.列印面板_發票->ssc預覽列印, Qt::LeftButton);
    return doc;
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() {
    t.begin();
    g公司名稱 = "測試公司";
  }
  void cleanup() { t.ui.reset(); }

  // The layout as the form gives it: heading, columns, one line per
  // invoice in date and number order, the count and sums after the last.
  void theList_data() { bothRegisters(); }
  void theList() {
    QFETCH(QString, party);
    fill(party);
    handOver("0981001", "0981231", "", "zzzzzzzzzz", "");
    auto r = layoutOf(party);
    const Document& d = r->run();
    QCOMPARE(d.pageCount(), 1);
    QCOMPARE(d.page(0).orientation, qn::report::Orientation::Portrait);
    QCOMPARE(d.page(0).leftMargin, 400);
    QCOMPARE(d.page(0).bottomMargin, 1000);
    // Margins 400: a control at (x, y) of the heading stands at (400 + x, 400 + y).
    QCOMPARE(at(d, "測試公司"), QPoint(490, 400));
    QCOMPARE(d.find("測試公司")->fontName, QString("標楷體"));
    const QString title = party + "發票明細表";
    QCOMPARE(at(d, title), party == "客戶" ? QPoint(4270, 940) : QPoint(4225, 940));
    QCOMPARE(d.find(title)->fontSize, 18.0);
    QCOMPARE(at(d, "頁　　次："), QPoint(8770, 1480));
    QCOMPARE(d.textsOf("txt頁次"), QStringList{"1"});
    QCOMPARE(at(d, "發票日期："), QPoint(490, 1825));
    QCOMPARE(at(d, "98/10/01"), QPoint(1750, 1825));
    QCOMPARE(at(d, "98/12/31"), QPoint(3190, 1825));
    QCOMPARE(at(d, "印表日期："), QPoint(8770, 1825));
    QCOMPARE(d.textsOf("txt印表日期"), QStringList{"98/12/21"});
    const QString partnerHeading = party.left(1) + "　　" + party.mid(1);
    QCOMPARE(at(d, partnerHeading), QPoint(3280, 2305));
    QCOMPARE(at(d, "說　　　　明"), QPoint(8680, 2305));
    // One line per invoice, by date and then number.
    QCOMPARE(d.textsOf("txt發票號碼"), (QStringList{"AB0002", "AA0009", "AC0001"}));
    QCOMPARE(d.textsOf("txt發票日期"), (QStringList{"98/10/01", "98/12/15", "98/12/15"}));
    QCOMPARE(d.textsOf("txt" + party + "簡稱"), (QStringList{"東華", "大華", "南光"}));
    QCOMPARE(d.textsOf("txt金額"), (QStringList{"2,000", "40", "300,000"}));
    QCOMPARE(d.textsOf("txt發票總額"), (QStringList{"2,100", "42", "315,000"}));
    QCOMPARE(at(d, "十月"), QPoint(8680, 400 + 2280 + 75));
    // The first line stands below the 2280 of the heading.
    QCOMPARE(at(d, "AB0002"), QPoint(490, 400 + 2280 + 75));
    QCOMPARE(d.find("2,000")->align, qn::report::Align::Right);
    // The count and the sums, once.
    QCOMPARE(d.textsOf("txt筆數"), QStringList{"3"});
    QCOMPARE(d.textsOf("Field2"), QStringList{"302,040"});
    QCOMPARE(d.textsOf("Field3"), QStringList{"15,102"});
    QCOMPARE(d.textsOf("Field4"), QStringList{"317,142"});
    QCOMPARE(at(d, "合　　計："), QPoint(490, 400 + 2280 + 3 * 465 + 90));
    QCOMPARE(d.find("302,040")->fontSize, 14.0);
  }

  // The heading repeats with 1, 2, 3 … on every page; the count and sums
  // come once, after the last invoice. An empty last date prints 999/99/99.
  void aListOfSeveralPages() {
    for (int i = 1; i <= 60; ++i)
      addInvoice(*t.db, "客戶", QString("N%1").arg(i, 4, 10, QChar('0')), "0981201", "B02", "東華", 10, 1, 11);
    handOver("", "9999999", "", "zzzzzzzzzz", "");
    qn::registers::rpt客戶發票明細表 r;
    const Document& d = r.run();
    QVERIFY(d.pageCount() >= 3);
    QStringList pages;
    for (int i = 1; i <= d.pageCount(); ++i) pages << QString::number(i);
    QCOMPARE(d.textsOf("txt頁次"), pages);
    QCOMPARE(d.count("客戶發票明細表"), d.pageCount());
    QCOMPARE(d.textsOf("txt日期2").first(), QString("999/99/99"));
    QCOMPARE(d.textsOf("txt筆數"), QStringList{"60"});
    QCOMPARE(d.textsOf("Field2"), QStringList{"600"});
    QCOMPARE(d.count("合　　計："), 1);
    QVERIFY(d.find("合　　計：", d.pageCount() - 1));
  }

  // Entering print mode: the five boxes at their defaults, the current
  // number beside 列印單筆; the options change only colours and the focus.
  void thePanelsDefaults_data() { bothRegisters(); }
  void thePanelsDefaults() {
    QFETCH(QString, party);
    fill(party);
    auto w = openRegister(party);
    press(*w, Qt::Key_F4);
    發票列印面板* p = w->列印面板_發票;
    QCOMPARE(w->目前模式(), 模式::列印);
    QVERIFY(!w->按鈕("save")->isEnabled());
    QVERIFY(p->sopt條件設定[0]->isChecked());
    QCOMPARE(p->lbl列印單筆->text(), QString("AB0003"));
    QCOMPARE(p->txt列印範圍[0]->text(), QString("0981001"));
    QCOMPARE(p->txt列印範圍[1]->text(), QString("0981231"));
    QCOMPARE(p->txt列印範圍[2]->text(), QString());
    QCOMPARE(p->txt列印範圍[3]->text(), QString("zzzzzzzzzz"));
    QCOMPARE(p->txt列印範圍[4]->text(), QString());
    QCOMPARE(p->lbl列印範圍[4]->text(), party + "名稱:");
    QCOMPARE(p->scmd對象->objectName(), "scmd" + party);
    QCOMPARE(p->sopt條件設定[0]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(p->lbl列印單筆->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseClick(p->sopt條件設定[2], Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), p->txt列印範圍[0]);
    QCOMPARE(p->lbl列印單筆->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    QCOMPARE(p->sopt條件設定[0]->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    // Typed values: digits in the dates, upper case in the numbers and the partner.
    typeOver(p->txt列印範圍[0], "98/11/01");
    QTest::keyClick(p->txt列印範圍[0], Qt::Key_Tab);
    QCOMPARE(p->txt列印範圍[0]->text(), QString("0981101"));
    typeOver(p->txt列印範圍[2], "ab");
    QCOMPARE(p->txt列印範圍[2]->text(), QString("AB"));
    // Every entry into print mode resets the boxes; the option stays.
    QTest::mouseClick(w->ssc回前畫面_列印, Qt::LeftButton);
    press(*w, Qt::Key_F4);
    QCOMPARE(p->txt列印範圍[0]->text(), QString("0981001"));
    QCOMPARE(p->txt列印範圍[2]->text(), QString());
    QVERIFY(p->sopt條件設定[2]->isChecked());
  }

  // Each of the five boxes narrows the list; the count and sums follow.
  void theFiveBoxes_data() {
    QTest::addColumn<QString>("party");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("sum");
    for (const QString party : {"客戶", "廠商"}) {
      const QByteArray p = party == "客戶" ? "customers: " : "vendors: ";
      QTest::newRow(p + "defaults") << party << QStringList{"0981001", "0981231", "", "zzzzzzzzzz", ""}
                                    << QStringList{"AB0002", "AA0009", "AC0001"} << "302,040";
      QTest::newRow(p + "no first date, no last date")
          << party << QStringList{"", "", "", "", ""}
          << QStringList{"AB0001", "AB0002", "AA0009", "AC0001", "AB0003"} << "302,145";
      QTest::newRow(p + "first date") << party << QStringList{"0981215", "", "", "", ""}
                                      << QStringList{"AA0009", "AC0001", "AB0003"} << "300,045";
      QTest::newRow(p + "last number widened") << party << QStringList{"", "", "", "AB", ""}
                                               << QStringList{"AB0001", "AB0002", "AA0009", "AB0003"} << "2,145";
      QTest::newRow(p + "number range") << party << QStringList{"", "", "AB0002", "AC", ""}
                                        << QStringList{"AB0002", "AC0001", "AB0003"} << "302,005";
      QTest::newRow(p + "partner code") << party << QStringList{"", "", "", "", "c0"} << QStringList{"AC0001"}
                                        << "300,000";
      QTest::newRow(p + "partner name") << party << QStringList{"0981001", "", "", "", "東華"}
                                        << QStringList{"AB0002", "AB0003"} << "2,005";
    }
  }
  void theFiveBoxes() {
    QFETCH(QString, party);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, numbers);
    QFETCH(QString, sum);
    fill(party);
    auto w = openRegister(party);
    press(*w, Qt::Key_F4);
    發票列印面板* p = w->列印面板_發票;
    for (int i = 0; i < 5; ++i) {
      p->txt列印範圍[i]->setFocus();
      p->txt列印範圍[i]->selectAll();
      QTest::keyClick(p->txt列印範圍[i], Qt::Key_Backspace);
      qn::test::typeKeys(p->txt列印範圍[i], boxes[i]);
    }
    const Document d = preview(*w);
    QVERIFY(t.ui->texts().isEmpty());
    QCOMPARE(d.textsOf("txt發票號碼"), numbers);
    QCOMPARE(d.textsOf("txt筆數"), QStringList{QString::number(numbers.size())});
    QCOMPARE(d.textsOf("Field2"), QStringList{sum});
    QCOMPARE(d.textsOf("txt公司名稱").first(), QString("Kestrova有限公司"));  // read afresh
    if (boxes[1].isEmpty()) QCOMPARE(d.textsOf("txt日期2").first(), QString("999/99/99"));
  }

  // Nothing in the ranges: "查無任何資料!" and no preview; no company row: 印表錯誤.
  void nothingToPrint_data() { bothRegisters(); }
  void nothingToPrint() {
    QFETCH(QString, party);
    fill(party);
    auto w = openRegister(party);
    press(*w, Qt::Key_F4);
    發票列印面板* p = w->列印面板_發票;
    typeOver(p->txt列印範圍[4], "無此");
    PreviewWatch watch;
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(watch.opened, 0);
    QCOMPARE(t.ui->texts(), QStringList{"查無任何資料!"});
    QCOMPARE(t.ui->lastTitle(), QString("訊息"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Warning);
    p->txt列印範圍[4]->clear();
    t.db->execute("ALTER TABLE [公司基本資料] RENAME TO [暫存公司]");
    QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
    t.db->execute("ALTER TABLE [暫存公司] RENAME TO [公司基本資料]");
    QCOMPARE(watch.opened, 0);
    QCOMPARE(t.ui->lastTitle(), QString("印表錯誤"));
    QCOMPARE(t.ui->messages().last().icon, qn::ui::Icon::Critical);
  }

  // The partner button of the panel: the look-up with the box's text; a
  // choice puts the short name in the box, Esc leaves it.
  void thePartnerButton_data() { bothRegisters(); }
  void thePartnerButton() {
    QFETCH(QString, party);
    addPartner(*t.db, party, "A01", "大華");
    addPartner(*t.db, party, "B02", "東華");
    auto w = openRegister(party);
    press(*w, Qt::Key_F4);
    發票列印面板* p = w->列印面板_發票;
    typeOver(p->txt列印範圍[4], "東");
    QStringList listed;
    whenModal([&listed](QDialog& d) {
      auto* grid = d.findChild<qn::grid::ListGrid*>("MSHFlexGrid1");
      for (int r = 1; r <= grid->dataRows(); ++r) listed << grid->text(r, 0);
      grid->setCurrentRow(1);
      QTest::keyClick(grid, Qt::Key_Return);
    });
    QTest::mouseClick(p->scmd對象, Qt::LeftButton);
    QCOMPARE(listed, QStringList{"B02"});
    QCOMPARE(p->txt列印範圍[4]->text(), QString("東華"));
    QCOMPARE(w->focusWidget(), p->txt列印範圍[4]);
    whenModal([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    QTest::mouseClick(p->scmd對象, Qt::LeftButton);
    QCOMPARE(p->txt列印範圍[4]->text(), QString("東華"));
    QCOMPARE(g報表選項, QString());
  }
};

QTEST_MAIN(TestRegisterLists)
#include "test_registerlists.moc"
