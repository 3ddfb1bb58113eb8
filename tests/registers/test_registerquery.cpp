// The query panel of the invoice registers: one condition (number, partner
// code or partner name, contained anywhere) within a range of invoice dates,
// newest first; the conditions start afresh after 新增 or 修改 and are kept
// otherwise; a listed invoice opens in 修改.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/querypanel.h"
#include "platform/grid/listgrid.h"
#include "tests/common/keys.h"
#include "tests/registers/registerfixture.h"

using qn::common::QueryPanel;
using qn::common::模式;
using qn::registers::發票登錄視窗;
using qn::test::addInvoice;
using qn::test::bothRegisters;
using qn::test::clickTool;
using qn::test::openRegister;
using qn::test::press;
using qn::test::typeKeys;
using qn::test::typeOver;

namespace {
// The invoice numbers listed, top to bottom.
QStringList listed(發票登錄視窗& w) {
  QStringList out;
  auto* grid = w.pic查詢明細表->MSHFlexGrid1;
  for (int r = 1; r <= grid->dataRows(); ++r) out << grid->text(r, 0);
  return out;
}
}  // namespace

class TestRegisterQuery : public QObject {
  Q_OBJECT

  qn::test::RegisterTables t;

  void fill(const QString& party) {
    addInvoice(*t.db, party, "A001", "0980930", "B02", "東華", 100, 5, 105, "九月");
    addInvoice(*t.db, party, "A002", "0981001", "B02", "東華", 200, 10, 210, "十月");
    addInvoice(*t.db, party, "A010", "0981215", "C03", "南光", 1000, 50, 1050, "十二月");
    addInvoice(*t.db, party, "A003", "0981215", "", "", 300, 15, 315, "");
    addInvoice(*t.db, party, "A004", "0981231", "B02", "東華", 400, 20, 420, "");
    addInvoice(*t.db, party, "A005", "0990101", "B02", "東華", 500, 25, 525, "");
  }

 private slots:
  void initTestCase() { t.create(); }
  void cleanupTestCase() { t.db.reset(); }
  void init() { t.begin(); }
  void cleanup() { t.ui.reset(); }

  // On the 21st of December the first query lists October to December,
  // the latest date first and, within a date, the highest number first.
  void theFirstQuery_data() { bothRegisters(); }
  void theFirstQuery() {
    QFETCH(QString, party);
    fill(party);
    auto w = openRegister(party);
    press(*w, Qt::Key_F2);
    QueryPanel* p = w->pic查詢明細表;
    QCOMPARE(w->目前模式(), 模式::查詢);
    QVERIFY(p->sopt查詢條件[0]->isChecked());
    QCOMPARE(p->sopt查詢條件[1]->text(), party + "代號");
    QCOMPARE(p->sopt查詢條件[2]->text(), party + "名稱");
    QCOMPARE(p->lbl查詢名稱[0]->text(), QString("發票號碼:"));
    QCOMPARE(p->txt查詢內容[0]->text(), QString());
    QCOMPARE(p->lbl查詢名稱[2]->text(), QString("起始日期:"));
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981001"));
    QCOMPARE(p->lbl查詢名稱[3]->text(), QString("結束日期:"));
    QCOMPARE(p->txt查詢內容[3]->text(), QString("0981231"));
    QCOMPARE(listed(*w), (QStringList{"A004", "A010", "A003", "A002"}));
    QCOMPARE(w->狀態列[0]->text(), QString("查詢筆數"));
    QCOMPARE(w->狀態列[1]->text(), QString("4"));
    auto* grid = p->MSHFlexGrid1;
    QStringList headings;
    QList<int> widths;
    for (int c = 0; c < grid->cols(); ++c) {
      headings << grid->columnName(c);
      widths << grid->columnWidthTwips(c);
    }
    QCOMPARE(headings, (QStringList{"發票號碼", "發票日期", party, "金額", "發票稅額", "發票總額", "說明", "H發票號碼"}));
    // Widths in twips, to the pixel they are drawn in (15 twips).
    const QList<int> expected{1700, 1300, 2200, 1600, 1500, 1600, 0, 0};
    QCOMPARE(widths.size(), expected.size());
    for (int c = 0; c < expected.size(); ++c) QVERIFY2(std::abs(widths[c] - expected[c]) <= 15, qPrintable(headings[c]));
    QCOMPARE(grid->text(2, 2), QString("南光"));
    QCOMPARE(grid->text(2, 5), QString("1050"));
    QVERIFY(p->scmd看此資料->isEnabled());
  }

  // Each option's condition, contained anywhere in its column, within the dates.
  void theConditions_data() {
    QTest::addColumn<QString>("party");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("numbers");
    for (const QString party : {"客戶", "廠商"}) {
      const QByteArray p = party == "客戶" ? "customers: " : "vendors: ";
      QTest::newRow(p + "number") << party << 0 << "01" << "" << "0991231" << QStringList{"A010", "A001"};
      QTest::newRow(p + "number in lower case") << party << 0 << "a00" << "0981215" << "0981215"
                                                << QStringList{"A003"};
      QTest::newRow(p + "partner code") << party << 1 << "b0" << "0981001" << "0991231"
                                        << QStringList{"A005", "A004", "A002"};
      QTest::newRow(p + "partner name") << party << 2 << "光" << "" << "0991231" << QStringList{"A010"};
      QTest::newRow(p + "no last date") << party << 0 << "" << "0981001" << "" << QStringList{};
      QTest::newRow(p + "no first date") << party << 0 << "" << "" << "0981001" << QStringList{"A002", "A001"};
    }
  }
  void theConditions() {
    QFETCH(QString, party);
    QFETCH(int, option);
    QFETCH(QString, text);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, numbers);
    fill(party);
    auto w = openRegister(party);
    press(*w, Qt::Key_F2);
    QueryPanel* p = w->pic查詢明細表;
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->sopt查詢條件[option], Qt::LeftButton);
    if (option > 0) QCOMPARE(QApplication::focusWidget(), p->txt查詢內容[0]);
    QCOMPARE(p->lbl查詢名稱[0]->text(), p->sopt查詢條件[option]->text() + ":");
    typeOver(p->txt查詢內容[0], text);
    QCOMPARE(p->txt查詢內容[0]->text(), text.toUpper());
    for (auto [box, value] : {std::pair{p->txt查詢內容[2], from}, std::pair{p->txt查詢內容[3], to}}) {
      box->setFocus();
      box->selectAll();
      QTest::keyClick(box, Qt::Key_Backspace);
      typeKeys(box, value);
    }
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(listed(*w), numbers);
    QCOMPARE(w->狀態列[1]->text(), QString::number(numbers.size()));
    QCOMPARE(p->scmd看此資料->isEnabled(), !numbers.isEmpty());
  }

  // A listed invoice opens in 修改; the next query runs the same conditions
  // again, while one after 新增 starts afresh.
  void openingAndQueryingAgain_data() { bothRegisters(); }
  void openingAndQueryingAgain() {
    QFETCH(QString, party);
    fill(party);
    auto w = openRegister(party);
    press(*w, Qt::Key_F2);
    QueryPanel* p = w->pic查詢明細表;
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->sopt查詢條件[2], Qt::LeftButton);
    typeKeys(p->txt查詢內容[0], "東華");
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(listed(*w), (QStringList{"A004", "A002"}));
    p->MSHFlexGrid1->setCurrentRow(2);
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w->目前模式(), 模式::修改);
    QCOMPARE(w->txt發票號碼->text(), QString("A002"));
    QCOMPARE(w->目前發票號碼(), QString("A002"));
    // Edited conditions left by 取消 are not run; the next query runs the last ones.
    clickTool(*w, "search");
    QCOMPARE(listed(*w), (QStringList{"A004", "A002"}));
    QCOMPARE(p->MSHFlexGrid1->currentRow(), 2);
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    typeOver(p->txt查詢內容[0], "南光");
    QTest::mouseClick(p->scmd取消, Qt::LeftButton);
    QCOMPARE(p->txt查詢內容[0]->text(), QString("南光"));
    QTest::mouseClick(p->scmd回前畫面_查詢, Qt::LeftButton);
    QCOMPARE(w->目前模式(), 模式::修改);
    press(*w, Qt::Key_F2);
    QVERIFY(p->sopt查詢條件[2]->isChecked());
    QCOMPARE(p->txt查詢內容[0]->text(), QString("東華"));
    QCOMPARE(listed(*w), (QStringList{"A004", "A002"}));
    // After 新增 the query starts from the first option and its defaults.
    press(*w, Qt::Key_F1);
    press(*w, Qt::Key_F2);
    QVERIFY(p->sopt查詢條件[0]->isChecked());
    QCOMPARE(p->txt查詢內容[0]->text(), QString());
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981001"));
    QCOMPARE(listed(*w), (QStringList{"A004", "A010", "A003", "A002"}));
    // F3 and F8 do nothing here.
    t.ui->clear();
    press(*w, Qt::Key_F3);
    press(*w, Qt::Key_F8);
    QVERIFY(t.ui->texts().isEmpty());
    QCOMPARE(w->目前模式(), 模式::查詢);
  }

  // A click on an option resets both dates and empties the condition.
  void anOptionResetsTheConditions() {
    auto w = openRegister("客戶");
    press(*w, Qt::Key_F2);
    QueryPanel* p = w->pic查詢明細表;
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    typeOver(p->txt查詢內容[0], "X1");
    typeOver(p->txt查詢內容[2], "0980101");
    typeOver(p->txt查詢內容[3], "0980202");
    QTest::mouseClick(p->sopt查詢條件[1], Qt::LeftButton);
    QCOMPARE(p->txt查詢內容[0]->text(), QString());
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981001"));
    QCOMPARE(p->txt查詢內容[3]->text(), QString("0981231"));
    // The dates take digits only and get a lost leading zero back.
    typeOver(p->txt查詢內容[2], "98/11/01");
    QTest::keyClick(p->txt查詢內容[2], Qt::Key_Tab);
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981101"));
  }
};

QTEST_MAIN(TestRegisterQuery)
#include "test_registerquery.moc"
