// The expense voucher print: the vouchers chosen on the print panel copied
// into this workstation's rows of the work table, padded to whole pages of
// 8 or 35 lines, and the voucher layout on the page model: pages, 頁次,
// 項次 and 數量合計, the totals box on the tall last row of a voucher's last
// page, "續" "下" "頁" before it, half page or A4, with or without prices.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/printpanel.h"
#include "core/sysuser.h"
#include "expenses/voucherreport.h"
#include "expenses/voucherstore.h"
#include "expenses/voucherwindow.h"
#include "platform/report/pages.h"
#include "tests/common/keys.h"
#include "tests/common/previewwatch.h"
#include "tests/expenses/voucherfixture.h"

using qn::expenses::frm材料入庫作業;
using qn::expenses::rpt採購單_xp;
using qn::expenses::列印樣式;
using qn::expenses::列印選取;
using qn::report::Document;

namespace {
// `n` lines "品名i|i|張|10|10i".
QStringList linesOf(int n) {
  QStringList out;
  for (int i = 1; i <= n; ++i) out << QString("品名%1|%1|張|10|%2").arg(i).arg(i * 10);
  return out;
}

qn::db::RecordArray printArray(const 列印選取& s, const 列印樣式& y) {
  qn::db::Connection c(g連線字串);
  return qn::expenses::建立費用支出單陣列(c, s, y);
}

// The layout run over the print array of the choice.
Document layOut(const 列印選取& s, const 列印樣式& y) {
  rpt採購單_xp r(y);
  r.取得欲列印陣列資料(printArray(s, y));
  return r.run();
}

// What a control printed on each page, "" where it printed nothing.
QStringList perPage(const Document& doc, const QString& control) {
  QStringList out;
  for (const qn::report::Page& p : doc.pages) {
    QString t;
    for (const qn::report::TextItem& i : p.texts)
      if (i.control == control) t = i.text;
    out << t;
  }
  return out;
}

const qn::report::TextItem* lastOf(const qn::report::Page& p, const QString& control) {
  const qn::report::TextItem* found = nullptr;
  for (const qn::report::TextItem& i : p.texts)
    if (i.control == control) found = &i;
  return found;
}

int printed(const qn::report::Page& p, const QString& control) {
  int n = 0;
  for (const qn::report::TextItem& i : p.texts) n += i.control == control;
  return n;
}
}  // namespace

class TestVoucherPrint : public QObject {
  Q_OBJECT

  qn::test::VoucherData d;

 private slots:
  void init() { d.setUp(); }
  void cleanup() { d.tearDown(); }

  // ---- The work table ------------------------------------------------------------------------

  // Each voucher padded to whole pages, 序 running on; a voucher without
  // lines gets one page of blank lines.
  void padding_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("half");
    QTest::addColumn<int>("rows");
    QTest::newRow("3 lines on the half page") << 3 << true << 8;
    QTest::newRow("8 lines on the half page") << 8 << true << 8;
    QTest::newRow("9 lines on the half page") << 9 << true << 16;
    QTest::newRow("no lines on the half page") << 0 << true << 8;
    QTest::newRow("9 lines on A4") << 9 << false << 35;
    QTest::newRow("36 lines on A4") << 36 << false << 70;
    QTest::newRow("no lines on A4") << 0 << false << 35;
  }
  void padding() {
    QFETCH(int, lines);
    QFETCH(bool, half);
    QFETCH(int, rows);
    d.store("098120001", "V01", "0981201", linesOf(lines));
    const qn::db::RecordArray a = printArray({.方式 = 列印選取::單筆, .單號 = "098120001"}, {.半頁 = half});
    QCOMPARE(a.rowCount(), rows);
    for (int r = 0; r < rows; ++r) {
      QCOMPARE(a(23, r).toInt(), r + 1);   // 序
      QCOMPARE(a(5, r), QString("098120001"));
      QCOMPARE(a(7, r), QString("大華有限公司"));
      QCOMPARE(a(0, r), QString("甲公司"));
      QCOMPARE(a(14, r), r < lines ? QString("品名%1").arg(r + 1) : QString());
      QCOMPARE(a(15, r).isEmpty(), r >= lines);
    }
  }

  // Stored serials with gaps print as 1, 2, 3; vouchers come in number order.
  void serialsAndOrder() {
    d.store("098120002", "V02", "0981202", linesOf(3), {}, {1, 2, 5});
    d.store("098120001", "V01", "0981201", linesOf(1));
    const qn::db::RecordArray a = printArray({.方式 = 列印選取::全部}, {});
    QCOMPARE(a.rowCount(), 16);
    QCOMPARE(a(5, 0), QString("098120001"));
    QCOMPARE(a(5, 8), QString("098120002"));
    QCOMPARE(a(14, 10), QString("品名3"));
    QCOMPARE(a(23, 10), QString("3"));
  }

  // The range: both ends included, compared as text; an empty to-box
  // matches nothing, an empty from-box starts at the lowest number.
  void range_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("vouchers");
    QTest::newRow("as print mode fills it") << "098120002" << "zzzzzzzzz" << QStringList({"098120002", "098120003"});
    QTest::newRow("both ends") << "098120001" << "098120002" << QStringList({"098120001", "098120002"});
    QTest::newRow("an empty to-box") << "098120001" << "" << QStringList();
    QTest::newRow("an empty from-box") << "" << "098120001" << QStringList({"098120001"});
    QTest::newRow("from above to") << "098120003" << "098120001" << QStringList();
  }
  void range() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, vouchers);
    for (const char* n : {"098120001", "098120002", "098120003"}) d.store(n, "V01", "0981201", linesOf(1));
    const qn::db::RecordArray a = printArray({.方式 = 列印選取::範圍, .起 = from, .迄 = to}, {});
    QStringList got;
    for (int r = 0; r < a.rowCount(); r += 8) got << a(5, r);
    QCOMPARE(got, vouchers);
  }

  // Each workstation's rows stay apart: a print replaces and reads only its own.
  void eachWorkstationKeepsItsRows() {
    d.store("098120001", "V01", "0981201", linesOf(2));
    d.store("098120002", "V01", "0981202", linesOf(1));
    d.db->execute("INSERT INTO [材料入庫明細報表] ([材料名稱], [序], [入庫單號], [工作站]) "
                  "VALUES ('別台', 1, '098120002', 'OTHER\\clerk')");
    const qn::db::RecordArray a = printArray({.方式 = 列印選取::單筆, .單號 = "098120001"}, {});
    QCOMPARE(a.rowCount(), 8);
    for (int r = 0; r < a.rowCount(); ++r) QCOMPARE(a(5, r), QString("098120001"));
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [材料入庫明細報表] WHERE [工作站] = 'OTHER\\clerk'"), QString("1"));
    QCOMPARE(d.db->scalar("SELECT COUNT(*) FROM [材料入庫明細報表] WHERE [工作站] = ?", {取得登入識別碼()}),
             QString("8"));
    // A second print of this workstation replaces its rows.
    printArray({.方式 = 列印選取::單筆, .單號 = "098120002"}, {});
    QCOMPARE(d.db->scalar("SELECT group_concat(DISTINCT [入庫單號]) FROM [材料入庫明細報表] WHERE [工作站] = ?",
                          {取得登入識別碼()}),
             QString("098120002"));
    QCOMPARE(d.count("材料入庫明細報表"), 9);
  }

  // ---- The layout ----------------------------------------------------------------------------

  // Nine lines on half pages: page 1 ends with the continuation mark, page 2
  // has line 9, seven blank rows and the totals.
  void nineLinesOnHalfPages() {
    QStringList lines = linesOf(8);
    lines << "末項|1.75|張|1234.5|12345.5";
    d.store("098120001", "V01", "0981201", lines);
    d.db->execute("UPDATE [材料入庫資料] SET [合計] = 12345.5, [稅額] = 617, [總計] = 12962.5");
    const Document doc = layOut({.方式 = 列印選取::單筆, .單號 = "098120001"}, {.半頁 = true});
    QCOMPARE(doc.pageCount(), 2);
    QCOMPARE(doc.page(0).paperSize(), QSize(12240, 7920));
    QVERIFY(doc.page(1).customPaper);
    QCOMPARE(perPage(doc, "fld頁次"), QStringList({"1", "2"}));
    QCOMPARE(perPage(doc, "fld採購單號"), QStringList({"098120001", "098120001"}));
    QCOMPARE(perPage(doc, "fld公司名稱"), QStringList({"甲公司", "甲公司"}));
    QCOMPARE(perPage(doc, "fld地址"),
             QStringList(2, "台北市一路1號　TEL：02-5555　FAX：02-6666"));
    QCOMPARE(perPage(doc, "lbl合計"), QStringList({"續", "12,346"}));
    QCOMPARE(perPage(doc, "lbl營業稅"), QStringList({"下", "617"}));
    QCOMPARE(perPage(doc, "lbl總計"), QStringList({"頁", "12,963"}));
    QCOMPARE(lastOf(doc.page(0), "lbl合計")->align, qn::report::Align::Center);
    QCOMPARE(lastOf(doc.page(1), "lbl合計")->align, qn::report::Align::Right);
    QCOMPARE(perPage(doc, "lbl產品項次"), QStringList({"", "9"}));
    QCOMPARE(perPage(doc, "lbl數量合計"), QStringList({"", "37.75"}));
    QCOMPARE(perPage(doc, "fld備註"), QStringList({"備註098120001", "備註098120001"}));
    QCOMPARE(printed(doc.page(0), "fld材料名稱"), 8);
    QCOMPARE(printed(doc.page(1), "fld材料名稱"), 1);
    QCOMPARE(lastOf(doc.page(1), "fld數量")->text, QString("1.75"));
    QCOMPARE(lastOf(doc.page(1), "fld單價")->text, QString("1,234.50"));
    QCOMPARE(lastOf(doc.page(1), "fld金額")->text, QString("12,345.50"));
    // The tall last row: the totals box stands 1530 twips row's lower part.
    const qn::report::TextItem* 末行 = lastOf(doc.page(1), "fld材料名稱");
    const qn::report::TextItem* 合計 = lastOf(doc.page(1), "lbl合計");
    QCOMPARE(末行->rect.top(), 400 + 3120 + 300 * 0 + 30);  // line 9 is the page's first row
    QCOMPARE(合計->rect.top(), 400 + 3120 + 300 * 7 + 435);
  }

  // The counts, marks and pages of several vouchers in one run.
  void vouchersInOneRun_data() {
    QTest::addColumn<bool>("half");
    QTest::addColumn<bool>("noPrices");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("pageNumbers");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("totals");
    // Voucher 1: no lines; voucher 2: 9 lines (45 quantity); voucher 3: 1 line.
    QTest::newRow("half pages") << true << false << 4 << QStringList({"1", "1", "2", "1"})
                                << QStringList({"0", "", "9", "1"}) << QStringList({"0", "續", "450", "10"});
    QTest::newRow("A4") << false << false << 3 << QStringList({"1", "1", "1"}) << QStringList({"0", "9", "1"})
                        << QStringList({"0", "450", "10"});
    QTest::newRow("half pages without prices") << true << true << 4 << QStringList({"1", "1", "2", "1"})
                                               << QStringList({"0", "", "9", "1"}) << QStringList({"", "", "", ""});
  }
  void vouchersInOneRun() {
    QFETCH(bool, half);
    QFETCH(bool, noPrices);
    QFETCH(int, pages);
    QFETCH(QStringList, pageNumbers);
    QFETCH(QStringList, items);
    QFETCH(QStringList, totals);
    d.store("098120001", "V01", "0981201");
    d.store("098120002", "V02", "0981202", linesOf(9));
    d.store("098120003", "V01", "0981203", linesOf(1));
    const Document doc = layOut({.方式 = 列印選取::全部}, {.半頁 = half, .不列印單價 = noPrices});
    QCOMPARE(doc.pageCount(), pages);
    QCOMPARE(perPage(doc, "fld頁次"), pageNumbers);
    QCOMPARE(perPage(doc, "lbl產品項次"), items);
    QCOMPARE(perPage(doc, "lbl合計"), totals);
    QCOMPARE(doc.page(0).customPaper, half);
    const int perPageRows = half ? 8 : 35;
    // Every page holds one voucher's rows, the tall row last.
    QCOMPARE(perPage(doc, "fld廠商名稱").first(), QString("大華有限公司"));
    QCOMPARE(perPage(doc, "fld廠商名稱").at(1), QString("東華有限公司"));
    const qn::report::TextItem* 合計標題 = lastOf(doc.page(0), "Label26");
    QVERIFY(合計標題);
    QCOMPARE(合計標題->rect.top(), 400 + 3120 + 300 * (perPageRows - 1) + 440);
    QCOMPARE(perPage(doc, "fld單價").contains("10.00"), !noPrices);
    QCOMPARE(perPage(doc, "fld數量").contains(QString("1.00")), true);
    // The second voucher's quantity total, on its last page.
    QCOMPARE(perPage(doc, "lbl數量合計").at(half ? 2 : 1), QString("45"));
  }

  // A row with only a unit is no line; a quantity of 0 is one.
  void whatCountsAsALine() {
    d.store("098120001", "V01", "0981201", {"|0|張|0|0", "零數量|0|張|5|0"});
    d.db->execute("UPDATE [材料入庫明細] SET [數量] = NULL, [單價] = NULL, [小計] = NULL WHERE [序] = 1");
    d.db->execute("UPDATE [材料入庫明細] SET [材料代號] = '' WHERE [序] = 1");
    const Document doc = layOut({.方式 = 列印選取::單筆, .單號 = "098120001"}, {});
    QCOMPARE(perPage(doc, "lbl產品項次"), QStringList{"1"});
    QCOMPARE(perPage(doc, "lbl數量合計"), QStringList{"0"});
    QCOMPARE(doc.page(0).texts.size() > 0, true);
    QCOMPARE(doc.textsOf("fld數量"), QStringList{"0.00"});
    QCOMPARE(doc.textsOf("fld單位"), QStringList({"張", "張"}));
  }

  // ---- The print panel -----------------------------------------------------------------------

  void thePanelPrintsTheChosenVouchers() {
    d.store("098120001", "V01", "0981201", linesOf(9));
    d.store("098120002", "V01", "0981202", linesOf(1));
    frm材料入庫作業 w;
    QVERIFY(qn::test::showActive(w));
    qn::common::RecordPrintPanel* p = w.列印設定;
    // In 新增 the single voucher is the empty number: nothing to print.
    qn::test::press(w, Qt::Key_F4);
    QCOMPARE(p->lbl列印單筆->text(), QString());
    QCOMPARE(p->txt列印範圍[1]->text(), QString(9, 'z'));
    QVERIFY(p->sopt條件設定[0]->isChecked());
    QVERIFY(w.sopt紙張大小[0]->isChecked());
    {
      qn::test::PreviewWatch watch;
      QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(watch.opened, 0);
    }
    QCOMPARE(d.ui->texts(), QStringList{"資料庫中沒有符合條件的資料!"});
    QCOMPARE(d.ui->lastTitle(), QString("訊息"));
    // The first voucher shown, then previewed on A4 without prices.
    w.顯示所選資料("098120001");
    qn::test::press(w, Qt::Key_F4);
    QCOMPARE(p->lbl列印單筆->text(), QString("098120001"));
    QTest::mouseClick(w.sopt紙張大小[1], Qt::LeftButton);
    QTest::mouseClick(p->sopt選擇報表[1], Qt::LeftButton);
    Document doc;
    {
      qn::test::PreviewWatch watch([&doc](qn::report::PreviewWindow& pw) { doc = pw.document(); });
      QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(watch.opened, 1);
    }
    QCOMPARE(doc.pageCount(), 1);
    QVERIFY(!doc.page(0).customPaper);
    QCOMPARE(doc.textsOf("fld單價"), QStringList());
    QCOMPARE(perPage(doc, "lbl產品項次"), QStringList{"9"});
    // Every voucher on half pages: the choices lasted.
    QTest::mouseClick(w.sopt紙張大小[0], Qt::LeftButton);
    QTest::mouseClick(p->sopt條件設定[1], Qt::LeftButton);
    {
      qn::test::PreviewWatch watch([&doc](qn::report::PreviewWindow& pw) { doc = pw.document(); });
      QTest::mouseClick(p->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(watch.opened, 1);
    }
    QCOMPARE(doc.pageCount(), 3);
    QCOMPARE(perPage(doc, "fld採購單號"), QStringList({"098120001", "098120001", "098120002"}));
    QVERIFY(p->sopt選擇報表[1]->isChecked());
    // 列印 goes through the printer dialog, where the clerk may still cancel.
    d.ui->clear();
    d.ui->answerPrinter(false);
    QTest::mouseClick(p->ssc列印, Qt::LeftButton);
    QCOMPARE(d.ui->printerRequests(), 1);
    QVERIFY(d.ui->messages().isEmpty());
    QCOMPARE(p->列印動作(), QString("列印"));
  }
};

QTEST_MAIN(TestVoucherPrint)
#include "test_voucherprint.moc"
