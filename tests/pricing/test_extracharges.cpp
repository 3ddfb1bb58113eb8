// frm訂單另計 driven as a clerk drives it: lines typed with their amounts
// and total, the figures shown as their shortest text, the cell rules, F9 pick lists, row delete, the save with its
// serials, flag and total on the pricing line, trailing rows without data,
// cancelling, and the way in from the pricing window.
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "common/linegrid.h"
#include "picklists/lookups.h"
#include "platform/grid/listgrid.h"
#include "platform/grid/sheetgrid.h"
#include "pricing/extracharges.h"
#include "tests/common/gridhands.h"
#include "tests/common/paintedtext.h"
#include "tests/common/reload.h"
#include "tests/pricing/pricingfixture.h"

using namespace qn;
using qn::pricing::frm訂單另計;
using qn::test::ModalCatcher;

namespace {

void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// A clerk's hands on the window's grid.
struct Hands : test::GridHands {
  explicit Hands(frm訂單另計& w) : GridHands(w, *w.fml明細) {}
};

}  // namespace

class TestExtraCharges : public QObject {
  Q_OBJECT
  test::PricingData d;

  // The order's pricing line, without extra charges yet.
  void storeLine() {
    d.db->execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [小計], [另計], [另計金額]) VALUES (?, '09812', 800, 'N', 0)",
                  {test::PricingData::kOrder});
  }
  void storeCharges() {
    d.db->execute("INSERT INTO [訂單另計] ([內容], [數量], [單位], [單價], [小計], [序], [訂單單號]) VALUES "
                  "('運費', 1, '件', 200, 200, 2, ?), ('打包', 2, '箱', 50, 100, 1, ?)",
                  {test::PricingData::kOrder, test::PricingData::kOrder});
  }
  // The stored lines, "內容|數量|單位|單價|小計|序" in serial order.
  QStringList stored() {
    const db::RecordArray r = d.db->query("SELECT [內容], [數量], [單位], [單價], [小計], [序] FROM [訂單另計] "
                                          "WHERE [訂單單號] = ? ORDER BY [序]",
                                          {test::PricingData::kOrder});
    QStringList out;
    for (int i = 0; i < r.rowCount(); ++i) out << r.row(i).join('|');
    return out;
  }
  QString flag() { return d.line("另計") + "|" + d.line("另計金額"); }
  std::unique_ptr<frm訂單另計> open() {
    auto w = std::make_unique<frm訂單另計>(test::PricingData::kOrder);
    if (!test::showActive(*w)) return nullptr;
    return w;
  }

 private slots:
  void init() {
    d.setUp();
    storeLine();
  }
  void cleanup() { d.tearDown(); }

  void anOrderWithoutLines() {
    auto w = open();
    QVERIFY(w);
    QCOMPARE(w->fml明細->lastRow(), 0);
    QCOMPARE(w->lbl合計->text(), QString("0"));
    QVERIFY(!w->scmd刪除->isEnabled());
    d.db->execute("UPDATE [訂單送貨] SET [另計] = 'Y', [另計金額] = 55");
    click(w->scmd確定);
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(w->m另計, QString("N"));
    QCOMPARE(flag(), QString("N|0"));
    QCOMPARE(d.ui->texts(), QStringList{});
  }

  void storedLinesShowInTheirOrder() {
    storeCharges();
    auto w = open();
    Hands h(*w);
    QCOMPARE(h.row(1), (QStringList{"打包", "2", "箱", "50", "100"}));
    QCOMPARE(h.row(2), (QStringList{"運費", "1", "件", "200", "200"}));
    QCOMPARE(int(w->明細().資料列數), 2);
    QCOMPARE(w->lbl合計->text(), QString("300"));
    QVERIFY(w->scmd刪除->isEnabled());
  }

  void linesGiveTheirAmountsAndTheTotal() {
    auto w = open();
    Hands h(*w);
    h.line(1, {"打", "3", "箱", "12.5"});
    h.type(1, 1, "包");  // a content is typed on from its text
    QCOMPARE(h.row(1), (QStringList{"打包", "3", "箱", "12.5", "38"}));
    h.line(2, {"運費", "2", {}, "12.3456"});
    QCOMPARE(h.row(2), (QStringList{"運費", "2", "", "12.346", "25"}));
    QCOMPARE(w->lbl合計->text(), QString("63"));
    // A typed amount replaces the computed one; a quantity computes again.
    h.type(2, 5, "30");
    QCOMPARE(w->lbl合計->text(), QString("68"));
    h.type(2, 2, "4");
    QCOMPARE(h.g.cellText(2, 5), QString("49"));
    QCOMPARE(w->lbl合計->text(), QString("87"));
    click(w->scmd確定);
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(w->m另計, QString("Y"));
    QCOMPARE(stored(), (QStringList{"打包|3|箱|12.5|38|1", "運費|4||12.346|49|2"}));
    QCOMPARE(flag(), QString("Y|87"));
    QCOMPARE(d.ui->texts(), QStringList{});
  }

  // A quantity and a price typed show as the number's shortest text, as the
  // grid paints them; the cells keep the numbers the column keeps, and so
  // does the save.
  void typedFiguresShowTheirShortestText_data() {
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QStringList>("shown");  // 數量, 單價, 小計 as painted
    QTest::addColumn<QString>("stored");     // 數量|單價|小計
    QTest::newRow("2 at 150") << "2" << "150" << QStringList{"2", "150", "300"} << "2|150|300";
    QTest::newRow("12 at 2.5") << "12" << "2.5" << QStringList{"12", "2.5", "30"} << "12|2.5|30";
    QTest::newRow("3 at 150.000") << "3" << "150.000" << QStringList{"3", "150", "450"} << "3|150|450";
    QTest::newRow("1 at 12.3456") << "1" << "12.3456" << QStringList{"1", "12.346", "12"} << "1|12.346|12";
    QTest::newRow("1 at 0.5") << "1" << "0.50" << QStringList{"1", "0.5", "1"} << "1|0.5|1";
  }
  void typedFiguresShowTheirShortestText() {
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QStringList, shown);
    QFETCH(QString, stored);
    auto w = open();
    QVERIFY(w);
    Hands h(*w);
    h.line(1, {"運費", quantity, "件", price});
    QStringList painted;
    for (int col : {2, 4, 5}) painted << test::shownWhole(h.g, h.g.model()->index(0, col - 1));
    QCOMPARE(painted, shown);
    click(w->scmd確定);
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(this->stored(), QStringList{"運費|" + stored.section('|', 0, 0) + "|件|" + stored.section('|', 1) + "|1"});
  }

  // Lines stored show their figures the same way.
  void storedFiguresShowTheirShortestText() {
    d.db->execute("INSERT INTO [訂單另計] ([內容], [數量], [單位], [單價], [小計], [序], [訂單單號]) VALUES "
                  "('運費', 2, '件', 150, 300, 1, ?), ('打包', 1.5, '箱', 12.346, 19, 2, ?)",
                  {test::PricingData::kOrder, test::PricingData::kOrder});
    auto w = open();
    QVERIFY(w);
    Hands h(*w);
    QStringList painted;
    for (int row : {1, 2})
      for (int col : {2, 4}) painted << test::shownWhole(h.g, h.g.model()->index(row - 1, col - 1));
    QCOMPARE(painted, (QStringList{"2", "150", "1.5", "12.346"}));
  }

  // A text past its column's limit is cut with a hint by the cell that
  // names the room, never a message box (which would take the keys typed on).
  void cellRules_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("amount");
    const QString twentySix = QString(26, QChar(0x6253));  // 26 × 打, 52 bytes
    const QString content = "最多只可輸入25個中文字或50個英數字!";
    QTest::newRow("content of 52 bytes") << 1 << twentySix << twentySix.left(25) << content << "10";
    QTest::newRow("content of 49 bytes and a character")
        << 1 << QString(49, 'a') + "打" << QString(49, 'a') << content << "10";
    QTest::newRow("unit of 6 bytes") << 3 << "箱箱箱" << "箱箱" << "最多只可輸入2個中文字或4個英數字!" << "10";
    QTest::newRow("quantity digits only") << 2 << "1a.5" << "15" << "只可輸入數字!" << "75";
    // The eleventh key refused: the amount follows the quantity that stands.
    QTest::newRow("quantity of 11 digits") << 2 << "12345678901" << "1234567890" << "最多只可輸入10個字!"
                                           << "6172839450";
    QTest::newRow("price to three decimals") << 4 << "1.23456" << "1.235" << "" << "2";
    QTest::newRow("price half away from zero") << 4 << "2.5" << "2.5" << "" << "5";
    QTest::newRow("amount digits only") << 5 << "37.5" << "375" << "只可輸入數字!" << "375";
  }
  void cellRules() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QString, hint);
    QFETCH(QString, amount);
    auto w = open();
    Hands h(*w);
    h.line(1, {{}, "2", {}, "5"});
    QCOMPARE(h.g.cellText(1, 5), QString("10"));
    h.type(1, col, typed);
    QCOMPARE(h.g.cellText(1, col), cell);
    QCOMPARE(d.ui->texts(), QStringList{});
    QCOMPARE(h.hint, hint);
    QCOMPARE(h.g.cellText(1, 5), amount);
  }

  void aRowBelowABlankRowTakesNothing() {
    auto w = open();
    Hands h(*w);
    h.type(1, 1, "打包");
    ModalCatcher<picklists::frm片語輔助視窗> lookup([](picklists::frm片語輔助視窗& l) { l.reject(); });
    h.click(3, 1);
    h.keys("x");
    QCOMPARE(d.ui->texts(), QStringList{"前一列資料尚未輸入!"});
    QCOMPARE(d.ui->lastTitle(), QString("警告"));
    QCOMPARE(h.g.cellText(3, 1), QString());
    h.key(Qt::Key_F9);
    QCOMPARE(lookup.shown, 0);
    QCOMPARE(d.ui->messages().size(), 1);
  }

  void f9TakesAPickListEntry() {
    auto w = open();
    Hands h(*w);
    QString category;
    ModalCatcher<picklists::frm片語輔助視窗> lookup([&](picklists::frm片語輔助視窗& l) {
      category = g輔助視窗條件;
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);  // 件
    });
    h.click(1, 3);
    QVERIFY(w->scmd輔助->isEnabled());
    h.key(Qt::Key_F9);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(category, QString("D-單位"));
    QCOMPARE(h.g.cellText(1, 3), QString("件"));
    QCOMPARE(h.g.col(), 4);
    QCOMPARE(int(w->明細().資料列數), 1);
    QVERIFY(w->scmd刪除->isEnabled());
    // Not on a quantity, a price or an amount.
    QVERIFY(!w->scmd輔助->isEnabled());
    h.click(1, 2);
    h.key(Qt::Key_F9);
    QCOMPARE(lookup.shown, 1);
  }

  void theHelperButtonActsAsF9() {
    auto w = open();
    Hands h(*w);
    QString category;
    ModalCatcher<picklists::frm片語輔助視窗> lookup([&](picklists::frm片語輔助視窗& l) {
      category = g輔助視窗條件;
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);  // 打包
    });
    h.click(1, 1);
    click(w->scmd輔助);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(category, QString("H-另計內容"));
    QCOMPARE(h.g.cellText(1, 1), QString("打包"));
    QCOMPARE(h.g.col(), 2);
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->fml明細));
  }

  void deletingTheMiddleLine() {
    auto w = open();
    Hands h(*w);
    h.line(1, {"一", "1", {}, "10"});
    h.line(2, {"二", "1", {}, "20"});
    h.line(3, {"三", "1", {}, "30"});
    QCOMPARE(w->lbl合計->text(), QString("60"));
    h.click(2, 1);
    click(w->scmd刪除);
    QCOMPARE(int(w->明細().資料列數), 2);
    QCOMPARE(w->lbl合計->text(), QString("40"));
    click(w->scmd確定);
    QCOMPARE(stored(), (QStringList{"一|1||10|10|1", "三|1||30|30|2"}));
    QCOMPARE(flag(), QString("Y|40"));
  }

  // A row started below the lines and left without anything is no line, and
  // never fails the save.
  void trailingRowsWithoutDataAreNoLines() {
    auto w = open();
    Hands h(*w);
    h.line(1, {"打包", "1", {}, "10"});
    h.empty(2, 1);
    QCOMPARE(int(w->明細().資料列數), 2);
    click(w->scmd確定);
    QCOMPARE(d.ui->texts(), QStringList{});
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(stored(), QStringList{"打包|1||10|10|1"});
    QCOMPARE(flag(), QString("Y|10"));
  }

  void onlyAnEmptyRowIsNoCharge() {
    auto w = open();
    Hands h(*w);
    h.empty(1, 1);
    QCOMPARE(int(w->明細().資料列數), 1);
    click(w->scmd確定);
    QCOMPARE(w->m另計, QString("N"));
    QCOMPARE(stored(), QStringList{});
    QCOMPARE(flag(), QString("N|0"));
  }

  void aClearedLineAboveAFilledOneIsKept() {
    auto w = open();
    Hands h(*w);
    h.line(1, {"一", "1", "件", "10"});
    h.line(2, {"二", "1", {}, "20"});
    for (int c = 1; c <= 5; ++c) {
      h.click(1, c);
      h.key(Qt::Key_Delete);
    }
    QCOMPARE(w->lbl合計->text(), QString("20"));
    click(w->scmd確定);
    QCOMPARE(stored(), (QStringList{"|0||0|0|1", "二|1||20|20|2"}));
    QCOMPARE(flag(), QString("Y|20"));
  }

  void cancellingKeepsWhatIsStored() {
    storeCharges();
    d.db->execute("UPDATE [訂單送貨] SET [另計] = 'Y', [另計金額] = 300");
    auto w = open();
    Hands h(*w);
    h.line(3, {"加班", "1", {}, "500"});
    h.click(1, 1);
    click(w->scmd刪除);
    click(w->scmd取消);
    QCOMPARE(w->result(), int(QDialog::Rejected));
    QCOMPARE(stored(), (QStringList{"打包|2|箱|50|100|1", "運費|1|件|200|200|2"}));
    QCOMPARE(flag(), QString("Y|300"));
  }

  // Another workstation saved the order's extra charges after this window
  // read them (a line changed, or every line deleted): the save writes
  // nothing, says why and keeps what was typed. 還　原 reads the lines again
  // without closing the window (answered No, nothing changes), and a line
  // typed then saves with what is stored now.
  void linesChangedElsewhereSinceOpeningAreNotWrittenOver_data() {
    QTest::addColumn<QStringList>("elsewhere");
    QTest::addColumn<QStringList>("storedNow");  // the window's lines and total after 還　原
    QTest::addColumn<QStringList>("saved");      // the lines stored by the save after it
    QTest::addColumn<QString>("savedFlag");
    QTest::newRow("a line changed") << QStringList{"UPDATE [訂單另計] SET [小計] = 250, [單價] = 250 WHERE [序] = 2",
                                                   "UPDATE [訂單送貨] SET [另計金額] = 350"}
                                    << QStringList{"打包|2|箱|50|100", "運費|1|件|250|250", "合計 350"}
                                    << QStringList{"打包|2|箱|50|100|1", "運費|1|件|250|250|2", "加班|1||500|500|3"}
                                    << "Y|850";
    QTest::newRow("the lines deleted") << QStringList{"DELETE FROM [訂單另計]"} << QStringList{"合計 0"}
                                       << QStringList{"加班|1||500|500|1"} << "Y|500";
  }
  void linesChangedElsewhereSinceOpeningAreNotWrittenOver() {
    QFETCH(QStringList, elsewhere);
    QFETCH(QStringList, storedNow);
    QFETCH(QStringList, saved);
    QFETCH(QString, savedFlag);
    storeCharges();
    d.db->execute("UPDATE [訂單送貨] SET [另計] = 'Y', [另計金額] = 300");
    auto w = open();
    Hands h(*w);
    h.line(3, {"加班", "1", {}, "500"});
    for (const QString& statement : elsewhere) d.db->execute(statement);
    const QStringList before = stored();
    const QString flagBefore = flag();
    click(w->scmd確定);
    QCOMPARE(d.ui->texts(), QStringList{"此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"});
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(d.ui->messages().last().icon, ui::Icon::Critical);
    QVERIFY(w->isVisible());
    QCOMPARE(h.row(3), (QStringList{"加班", "1", "", "500", "500"}));
    QCOMPARE(stored(), before);
    QCOMPARE(flag(), flagBefore);

    // The rows in use as "內容|數量|單位|單價|小計", then the total.
    const auto screen = [&] {
      QStringList out;
      for (int r = 1; r <= w->明細().資料列數; ++r) out << h.row(r).join('|');
      return out << "合計 " + w->lbl合計->text();
    };
    qn::test::reloadAsked(*d.ui, [&] { click(w->scmd還原); }, screen,
                          {"打包|2|箱|50|100", "運費|1|件|200|200", "加班|1||500|500", "合計 800"}, storedNow,
                          "確定要還原另計資料?");
    if (QTest::currentTestFailed()) return;
    h.line(storedNow.size(), {"加班", "1", {}, "500"});
    click(w->scmd確定);
    QCOMPARE(d.ui->texts(), QStringList{});
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(stored(), saved);
    QCOMPARE(flag(), savedFlag);
  }

  void noPricingLineNoExtraCharges() {
    d.db->execute("DELETE FROM [訂單送貨]");
    auto w = open();
    Hands h(*w);
    h.line(1, {"打包", "1", {}, "10"});
    click(w->scmd確定);
    QCOMPARE(d.ui->texts(), QStringList{"此筆訂單沒有批價資料, 無法儲存另計資料!"});
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QVERIFY(w->isVisible());
    QCOMPARE(stored(), QStringList{});
  }

  // The pricing window saves its line first, then the extra charges hand
  // their flag back to its mark.
  void fromThePricingWindow() {
    d.db->execute("DELETE FROM [訂單送貨]");
    auto o = d.showOrder();
    auto p = d.openPricing();
    ModalCatcher<frm訂單另計> added([](frm訂單另計& w) {
      Hands h(w);
      h.line(1, {"打包", "2", {}, "50"});
      click(w.scmd確定);
    });
    click(p->scmd另計);
    QCOMPARE(added.shown, 1);
    QCOMPARE(p->txt另計->text(), QString("Y"));
    QVERIFY(p->line另計->isVisible());
    QCOMPARE(flag(), QString("Y|100"));
    QCOMPARE(d.line("小計"), QString("500"));  // the line's own amount apart
    QVERIFY(g確認結果);
    QCOMPARE(p->focusWidget(), static_cast<QWidget*>(p->cbo車別));
    ModalCatcher<frm訂單另計> removed([](frm訂單另計& w) {
      Hands h(w);
      h.click(1, 1);
      click(w.scmd刪除);
      click(w.scmd確定);
    });
    click(p->scmd另計);
    QCOMPARE(removed.shown, 1);
    QCOMPARE(p->txt另計->text(), QString("N"));
    QVERIFY(!p->line另計->isVisible());
    QCOMPARE(flag(), QString("N|0"));
    QCOMPARE(d.ui->texts(), QStringList{});
  }
};

QTEST_MAIN(TestExtraCharges)
#include "test_extracharges.moc"
