// Finding an order in the order window: the moves at both ends and after a
// database failure, the seven query conditions within a range of order
// dates, the not-priced filter, the conditions the window keeps between
// runs, and opening a listed order.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/querypanel.h"
#include "common/toolbar.h"
#include "core/general.h"
#include "orders/orderwindow.h"
#include "picklists/phrasewindow.h"
#include "picklists/picklists.h"
#include "platform/grid/listgrid.h"
#include "tests/common/modal.h"
#include "tests/orders/orderfixture.h"

using qn::common::QueryPanel;
using qn::common::模式;
using qn::orders::frm訂單作業系統;
using qn::test::addOrder;
using qn::test::press;
using qn::test::typeOver;

namespace {

// The order numbers listed, top to bottom.
QStringList listed(frm訂單作業系統& w) {
  QStringList out;
  auto* grid = w.pic查詢明細表->MSHFlexGrid1;
  for (int r = 1; r <= grid->dataRows(); ++r) out << grid->text(r, 0);
  return out;
}

// The input of option `index`: the text box or the option's own list.
QLineEdit* input(frm訂單作業系統& w, int index) {
  switch (index) {
    case 4: return w.cbo上光尺寸查詢->lineEdit();
    case 5: return w.cbo上光種類查詢->lineEdit();
    case 6: return w.cbo上光面數查詢->lineEdit();
    default: return w.pic查詢明細表->txt查詢內容[0];
  }
}

}  // namespace

class TestOrderBrowse : public QObject {
  Q_OBJECT
  qn::test::OrderTables t;

  void open(frm訂單作業系統& w) { QVERIFY(qn::test::showActive(w)); }
  // Orders of one date and customer, only their numbers told apart.
  void plainOrders(const QStringList& numbers) {
    for (const QString& n : numbers) addOrder(*t.db, {{"訂單單號", n}, {"訂單日期", "0981215"}, {"客戶代號", "C001"}});
  }

  // Orders around the default range of October to December of year 98: one
  // before it and one after it, one of a customer that no longer exists, a
  // product with a percent sign, a customer name with a quote, a priced
  // order and the three ways of not being priced, and one without sides.
  void fill() {
    const QVariant none;
    auto add = [&](const char* number, const char* date, const char* customer, const char* product, const char* size,
                   const char* kind, const QVariant& sides, const QVariant& priced) {
      addOrder(*t.db, {{"訂單單號", number}, {"訂單日期", date}, {"客戶代號", customer}, {"品名", QString::fromUtf8(product)},
                       {"上光尺寸", QString::fromUtf8(size)}, {"上光種類", QString::fromUtf8(kind)}, {"上光面數", sides},
                       {"送貨", priced}, {"完工數量", 0}});
    };
    add("098090001", "0980930", "C001", "月曆", "全開", "亮油", "單面", "");
    add("098100001", "0981001", "C001", "月曆桌曆", "全開", "亮油", "單面", "V");
    add("098110001", "0981115", "C002", "100%純棉", "菊全", "霧油", "雙面", "N");
    add("098120001", "0981215", "C002", "型錄", "菊全", "亮油", "雙面", none);
    add("098120002", "0981231", "C003", "O'Neil卡", "全開", "亮油", none, "");
    add("098120003", "0981220", "C009", "月曆", "全開", "亮油", "單面", "");
    add("099010001", "0990101", "C001", "月曆", "全開", "亮油", "單面", "");
  }

  // A query as the clerk runs it: the condition frame, an option, its
  // value, the dates when given, then 確定.
  void run(frm訂單作業系統& w, int option, const QString& value, const QString& from = {}, const QString& to = {}) {
    QueryPanel* p = w.pic查詢明細表;
    if (w.目前模式() != 模式::查詢) press(w, Qt::Key_F2);
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QVERIFY(p->條件框在前());
    QTest::mouseClick(p->sopt查詢條件[option], Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(p->sopt查詢條件[option]->isChecked());
    QLineEdit* box = input(w, option);
    typeOver(box, value);
    if (value.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);  // a list keeps its text: the clerk clears it
    if (!from.isNull()) typeOver(p->txt查詢內容[2], from);
    if (!to.isNull()) typeOver(p->txt查詢內容[3], to);
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
  }

 private slots:
  void init() { t.begin(); }
  void cleanup() { t.end(); }

  // ---- Moves ---------------------------------------------------------------------------------

  void movesAtBothEnds_data() {
    QTest::addColumn<QStringList>("orders");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    const QStringList three = {"098120001", "098120002", "098120003"};
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    QTest::newRow("previous on the first") << three << int(Qt::Key_PageUp) << none << "098120001"
                                           << "目前的資料錄位置在第一筆!";
    QTest::newRow("next on the last") << three << int(Qt::Key_PageDown) << none << "098120003"
                                      << "目前的資料錄位置在最後一筆!";
    QTest::newRow("first") << three << int(Qt::Key_Home) << ctrl << "098120001" << "";
    QTest::newRow("last") << three << int(Qt::Key_End) << ctrl << "098120003" << "";
    QTest::newRow("first of one") << QStringList{"098120001"} << int(Qt::Key_Home) << ctrl << "098120001" << "";
    QTest::newRow("last of one") << QStringList{"098120001"} << int(Qt::Key_End) << ctrl << "098120001" << "";
  }
  void movesAtBothEnds() {
    QFETCH(QStringList, orders);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    plainOrders(orders);
    frm訂單作業系統 w;
    open(w);
    // A move back starts from the first order and ends there; a move on, from the last.
    w.顯示所選資料(key == Qt::Key_PageUp || key == Qt::Key_End ? orders.first() : orders.last());
    t.ui->clear();
    press(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(t.ui->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    if (!message.isEmpty()) QCOMPARE(t.ui->lastTitle(), QString("訊息"));
    QCOMPARE(w.txt訂單單號->text(), shown);
    QCOMPARE(w.目前代號(), shown);
    QVERIFY(是否鎖定(w.txt訂單單號));
    QVERIFY(是否鎖定(w.txt完工數量));
    QVERIFY(w.訂單顯示中());
  }

  // A move that fails on the database says only what failed, never that the
  // window stands at an end; the order on screen stays.
  void aFailedMoveShowsOnlyTheError_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("previous") << int(Qt::Key_PageUp);
    QTest::newRow("next") << int(Qt::Key_PageDown);
  }
  void aFailedMoveShowsOnlyTheError() {
    QFETCH(int, key);
    plainOrders({"098120001"});
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120001");
    t.db->execute("ALTER TABLE [訂單作業] RENAME TO [訂單作業舊]");
    t.ui->clear();
    press(w, Qt::Key(key));
    QCOMPARE(t.ui->messages().size(), 1);
    QCOMPARE(t.ui->lastTitle(), QString("移動資料錯誤"));
    QVERIFY(!t.ui->lastText().startsWith("目前的資料錄位置"));
    QCOMPARE(w.txt訂單單號->text(), QString("098120001"));
    QVERIFY(是否鎖定(w.txt訂單單號));
  }

  // The order on screen deleted at another workstation meanwhile: the moves
  // go to its neighbours by number.
  void aMoveFromAnOrderDeletedElsewhere_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("previous") << int(Qt::Key_PageUp) << "098120001";
    QTest::newRow("next") << int(Qt::Key_PageDown) << "098120003";
  }
  void aMoveFromAnOrderDeletedElsewhere() {
    QFETCH(int, key);
    QFETCH(QString, shown);
    plainOrders({"098120001", "098120002", "098120003"});
    frm訂單作業系統 w;
    open(w);
    w.顯示所選資料("098120002");
    t.db->execute("DELETE FROM [訂單作業] WHERE [訂單單號] = '098120002'");
    t.ui->clear();
    press(w, Qt::Key(key));
    QCOMPARE(t.ui->texts(), QStringList{});
    QCOMPARE(w.txt訂單單號->text(), shown);
  }

  // ---- The query -------------------------------------------------------------------------------

  // On the 21st of December the first query runs from the first of October
  // to the last of December; on the 31st of March from the first of January.
  void theFirstQuery_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("orders");
    QTest::newRow("98/12/21") << QDate(2009, 12, 21) << "0981001" << "0981231"
                              << QStringList{"098120002", "098120001", "098110001", "098100001"};
    QTest::newRow("99/3/31") << QDate(2010, 3, 31) << "0990101" << "0990331" << QStringList{"099010001"};
  }
  void theFirstQuery() {
    QFETCH(QDate, today);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, orders);
    qn::clock::set(QDateTime(today, QTime(9, 0)));
    fill();
    frm訂單作業系統 w;
    open(w);
    press(w, Qt::Key_F2);
    QueryPanel* p = w.pic查詢明細表;
    QCOMPARE(w.目前模式(), 模式::查詢);
    QStringList captions;
    for (QRadioButton* r : p->sopt查詢條件) captions << r->text();
    QCOMPARE(captions, (QStringList{"訂單單號", "客戶代號", "客戶簡稱", "品　　名", "上光尺寸", "上光種類", "上光面數"}));
    QVERIFY(p->sopt查詢條件[0]->isChecked());
    QCOMPARE(p->lbl查詢名稱[0]->text(), QString("訂  單  單  號:"));
    QCOMPARE(p->lbl查詢名稱[2]->text(), QString("起始訂單日期:"));
    QCOMPARE(p->lbl查詢名稱[3]->text(), QString("結束訂單日期:"));
    QVERIFY(p->txt查詢內容[1]->isHidden());
    QCOMPARE(p->txt查詢內容[2]->text(), from);
    QCOMPARE(p->txt查詢內容[3]->text(), to);
    QCOMPARE(w.cbo上光尺寸查詢->count(), 3);  // 全開, 菊全 and the empty item after them
    QCOMPARE(w.cbo上光面數查詢->count(), 2);
    QCOMPARE(listed(w), orders);
    QCOMPARE(w.狀態列[0]->text(), QString("查詢筆數"));
    QCOMPARE(w.狀態列[1]->text(), QString::number(orders.size()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->MSHFlexGrid1));
    // The grid's columns and widths, the key hidden last.
    auto* grid = p->MSHFlexGrid1;
    QStringList headings;
    QList<int> widths;
    for (int c = 0; c < grid->cols(); ++c) {
      headings << grid->columnName(c);
      widths << grid->columnWidthTwips(c);
    }
    QCOMPARE(headings, (QStringList{"訂單單號", "客戶", "品名", "上光尺寸", "上光種類", "面數", "載紙日", "機別",
                                    "完工數量", "批", "H訂單單號"}));
    // Widths go through whole pixels of 15 twips.
    const QList<int> expected = {1000, 1000, 3000, 1000, 1000, 540, 700, 500, 900, 300, 0};
    QCOMPARE(widths.size(), expected.size());
    for (int c = 0; c < expected.size(); ++c) QVERIFY2(qAbs(widths[c] - expected[c]) < 15, qPrintable(headings[c]));
  }

  // Each condition matches the beginning of its column, within the dates;
  // orders of a missing customer are never listed; the clerk's text reaches
  // the statement as a value, its % and _ acting as wildcards. One window
  // runs the cases one after the other, as a clerk would.
  void conditions() {
    struct Case {
      const char* name;
      int option;
      QString value, from, to;  // null dates: the defaults
      QStringList orders;
    };
    const QString d;
    const Case cases[] = {
        {"number begins", 0, "09812", d, d, {"098120002", "098120001"}},
        {"number in the middle", 0, "8120", d, d, {}},
        {"customer code", 1, "C002", d, d, {"098120001", "098110001"}},
        {"customer code in lower case", 1, "c00", d, d, {"098120002", "098120001", "098110001", "098100001"}},
        {"short name begins", 2, "乙", d, d, {"098120001", "098110001"}},
        {"short name in the middle", 2, "印刷", d, d, {}},
        {"short name with a quote", 2, "O'Neil", d, d, {"098120002"}},
        {"product", 3, "月曆", d, d, {"098100001"}},
        {"product in the middle", 3, "曆", d, d, {}},
        {"product with a percent sign", 3, "100%", d, d, {"098110001"}},
        {"percent sign: any start", 3, "%棉", d, d, {"098110001"}},
        {"underscore: any one character", 3, "型_", d, d, {"098120001"}},
        {"product with a quote", 3, "O'N", d, d, {"098120002"}},
        {"size", 4, "菊全", d, d, {"098120001", "098110001"}},
        {"kind begins", 5, "霧", d, d, {"098110001"}},
        {"sides", 6, "雙面", d, d, {"098120001", "098110001"}},
        {"no sides: none without", 6, "", d, d, {"098120001", "098110001", "098100001"}},
        {"dates, both ends included", 0, "", "0981115", "0981215", {"098120001", "098110001"}},
        {"dates of another year", 3, "月曆", "0990101", "0991231", {"099010001"}},
        {"dates the wrong way round", 0, "", "0981231", "0981001", {}},
    };
    fill();
    frm訂單作業系統 w;
    open(w);
    for (const Case& c : cases) {
      run(w, c.option, c.value, c.from, c.to);
      QVERIFY2(t.ui->texts().isEmpty(), c.name);
      QVERIFY2(listed(w) == c.orders, qPrintable(QString("%1: %2").arg(c.name, listed(w).join(","))));
      QVERIFY2(w.狀態列[1]->text() == QString::number(c.orders.size()), c.name);
      QVERIFY2(w.pic查詢明細表->scmd看此資料->isEnabled() == !c.orders.isEmpty(), c.name);
    }
  }

  // Choosing an option brings the default dates back and empties the text condition.
  void choosingAnOptionResetsTheDates() {
    fill();
    frm訂單作業系統 w;
    open(w);
    run(w, 3, "月", "0980101", "0980131");
    QCOMPARE(listed(w), QStringList{});
    QueryPanel* p = w.pic查詢明細表;
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->sopt查詢條件[1], Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p->lbl查詢名稱[0]->text(), QString("客  戶  代  號:"));
    QCOMPARE(p->txt查詢內容[0]->text(), QString());
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981001"));
    QCOMPARE(p->txt查詢內容[3]->text(), QString("0981231"));
    QTest::mouseClick(p->sopt查詢條件[4], Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(p->txt查詢內容[0]->isHidden());
    QVERIFY(w.cbo上光尺寸查詢->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.cbo上光尺寸查詢));
  }

  // 未批價 with its own 確定 lists the orders not priced ("N", empty or none),
  // for that one run; 確定 of the conditions lists priced ones too.
  void theNotPricedFilter() {
    fill();
    frm訂單作業系統 w;
    open(w);
    press(w, Qt::Key_F2);
    const QStringList all = {"098120002", "098120001", "098110001", "098100001"};
    const QStringList notPriced = {"098120002", "098120001", "098110001"};
    QCOMPARE(w.chk未批價->text(), QString("未批價"));
    w.chk未批價->setFocus();
    QTest::keyClick(w.chk未批價, Qt::Key_Space);
    QVERIFY(w.chk未批價->isChecked());
    run(w, 0, "");
    QCOMPARE(listed(w), all);
    QTest::mouseClick(w.cmd確定, Qt::LeftButton);
    QCOMPARE(listed(w), notPriced);
    QTest::mouseClick(w.pic查詢明細表->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(w.pic查詢明細表->scmd確定, Qt::LeftButton);
    QCOMPARE(listed(w), all);
    // Not ticked: cmd確定 lists every order.
    QTest::keyClick(w.chk未批價, Qt::Key_Space);
    QTest::mouseClick(w.cmd確定, Qt::LeftButton);
    QCOMPARE(listed(w), all);
  }

  // The window keeps its last run: leaving the query for an order and coming
  // back runs it again (only the sides are offered afresh); after 新增 or
  // 修改 the query starts from its defaults.
  void theLastRunComesBack_data() {
    QTest::addColumn<QString>("between");  // what the clerk does before entering the query again
    QTest::addColumn<bool>("kept");
    QTest::newRow("an order opened from the grid") << "pick" << true;
    QTest::newRow("back to the previous screen") << "back" << true;
    QTest::newRow("新增") << "add" << false;
    QTest::newRow("修改") << "edit" << false;
  }
  void theLastRunComesBack() {
    QFETCH(QString, between);
    QFETCH(bool, kept);
    fill();
    frm訂單作業系統 w;
    open(w);
    run(w, 3, "月", "0980901", "0991231");
    QCOMPARE(listed(w), (QStringList{"099010001", "098100001", "098090001"}));
    QueryPanel* p = w.pic查詢明細表;
    if (between == "pick") {
      p->MSHFlexGrid1->setCurrentRow(2);
      p->MSHFlexGrid1->setFocus();
      QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
      QCOMPARE(w.目前模式(), 模式::修改);
      QCOMPARE(w.txt訂單單號->text(), QString("098100001"));
      QCOMPARE(p->txt查詢內容[0]->text(), QString());  // the display empties every box
    } else if (between == "back") {
      QTest::mouseClick(p->scmd回前畫面_查詢, Qt::LeftButton);
      QCOMPARE(w.目前模式(), 模式::新增);
    } else if (between == "add") {
      press(w, Qt::Key_F1);
    } else {
      qn::test::clickTool(w, "edit");
    }
    press(w, Qt::Key_F2);
    if (kept) {
      QVERIFY(p->sopt查詢條件[3]->isChecked());
      QCOMPARE(p->txt查詢內容[0]->text(), QString("月"));
      QCOMPARE(p->txt查詢內容[2]->text(), QString("0980901"));
      QCOMPARE(p->txt查詢內容[3]->text(), QString("0991231"));
      QCOMPARE(listed(w), (QStringList{"099010001", "098100001", "098090001"}));
    } else {
      QVERIFY(p->sopt查詢條件[0]->isChecked());
      QCOMPARE(p->txt查詢內容[0]->text(), QString());
      QCOMPARE(p->txt查詢內容[2]->text(), QString("0981001"));
      QCOMPARE(p->txt查詢內容[3]->text(), QString("0981231"));
      QCOMPARE(listed(w), (QStringList{"098120002", "098120001", "098110001", "098100001"}));
    }
  }

  // The sides are offered afresh at every entry: the same option runs again
  // without its value.
  void theSidesAreEmptyAgain() {
    fill();
    frm訂單作業系統 w;
    open(w);
    run(w, 6, "雙面");
    QCOMPARE(listed(w), (QStringList{"098120001", "098110001"}));
    QTest::mouseClick(w.pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    press(w, Qt::Key_F2);
    QVERIFY(w.pic查詢明細表->sopt查詢條件[6]->isChecked());
    QCOMPARE(w.cbo上光面數查詢->currentText(), QString());
    QCOMPARE(listed(w), (QStringList{"098120001", "098110001", "098100001"}));
  }

  // The query's size and kind lists offer the pick lists with nothing
  // chosen: the option run without a value lists every order of the range.
  void theQueryListsStartWithNothingChosen_data() {
    QTest::addColumn<int>("option");
    QTest::newRow("上光尺寸") << 4;
    QTest::newRow("上光種類") << 5;
  }
  void theQueryListsStartWithNothingChosen() {
    QFETCH(int, option);
    fill();
    frm訂單作業系統 w;
    open(w);
    press(w, Qt::Key_F2);
    QueryPanel* p = w.pic查詢明細表;
    QTest::mouseClick(p->scmd查詢條件, Qt::LeftButton);
    QTest::mouseClick(p->sopt查詢條件[option], Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(input(w, option)->text(), QString());
    QCOMPARE(qobject_cast<QComboBox*>(input(w, option)->parentWidget())->count(), 3);
    QTest::mouseClick(p->scmd確定, Qt::LeftButton);
    QCOMPARE(listed(w), (QStringList{"098120002", "098120001", "098110001", "098100001"}));
  }

  // The pick-list key of an order opened from the query reads the lists
  // again (the query's among them); the size the query ran with stays in its
  // box, and the query entered again runs with it.
  void thePickListKeyKeepsTheQuerysCondition() {
    fill();
    qn::picklists::registerWindows();
    frm訂單作業系統 w;
    open(w);
    run(w, 4, "菊全");
    QCOMPARE(listed(w), (QStringList{"098120001", "098110001"}));
    QueryPanel* p = w.pic查詢明細表;
    p->MSHFlexGrid1->setFocus();
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    {
      qn::test::ModalCatcher<qn::picklists::frm片語基本資料> lists([this](qn::picklists::frm片語基本資料& l) {
        t.db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES ('A-003', 'A-上光尺寸', '菊對')");
        l.close();
      });
      QAction* key = qn::common::工具列按鍵(w.Toolbar2, "片語資料");
      QTest::mouseClick(w.Toolbar2->widgetForAction(key), Qt::LeftButton);
      QCOMPARE(lists.shown, 1);
    }
    QVERIFY(w.cbo上光尺寸查詢->findText("菊對") >= 0);
    QCOMPARE(w.cbo上光尺寸查詢->currentText(), QString("菊全"));
    press(w, Qt::Key_F2);
    QVERIFY(p->sopt查詢條件[4]->isChecked());
    QCOMPARE(w.cbo上光尺寸查詢->currentText(), QString("菊全"));
    QCOMPARE(listed(w), (QStringList{"098120001", "098110001"}));
  }

  // A listed order opens in 修改 with Enter or 看此資料; with nothing listed
  // 看此資料 is disabled and Enter does nothing.
  void openingAListedOrder() {
    fill();
    frm訂單作業系統 w;
    open(w);
    run(w, 1, "C002");
    QueryPanel* p = w.pic查詢明細表;
    p->MSHFlexGrid1->setCurrentRow(2);
    QTest::mouseClick(p->scmd看此資料, Qt::LeftButton);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt訂單單號->text(), QString("098110001"));
    QCOMPARE(w.lbl客戶簡稱->text(), QString("乙印刷"));
    QVERIFY(w.按鈕("del")->isEnabled());
    run(w, 1, "C999");
    QCOMPARE(listed(w), QStringList{});
    QVERIFY(!p->scmd看此資料->isEnabled());
    p->MSHFlexGrid1->setFocus();
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::查詢);
  }

  // A listed order deleted since: the display fails and says the order is gone.
  void aListedOrderDeletedMeanwhile() {
    fill();
    frm訂單作業系統 w;
    open(w);
    run(w, 1, "C002");
    t.db->execute("DELETE FROM [訂單作業] WHERE [訂單單號] = '098120001'");
    t.ui->clear();
    w.pic查詢明細表->MSHFlexGrid1->setCurrentRow(1);
    QTest::mouseClick(w.pic查詢明細表->scmd看此資料, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList{"此筆資料已不存在, 無法顯示!"});
    QVERIFY(!w.訂單顯示中());
  }

  // A query that fails on the database says so under its title.
  void aFailedQuery() {
    fill();
    frm訂單作業系統 w;
    open(w);
    t.db->execute("ALTER TABLE [訂單作業] RENAME TO [訂單作業舊]");
    press(w, Qt::Key_F2);
    QCOMPARE(t.ui->lastTitle(), QString("開始查詢錯誤"));
  }
};

QTEST_MAIN(TestOrderBrowse)
#include "test_orderbrowse.moc"
