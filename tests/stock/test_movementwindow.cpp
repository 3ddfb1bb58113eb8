// The receipt and issue windows: a clerk's receipts and issues moving the
// balances (whatever another workstation did meanwhile), the numbering, the
// material box and its look-up, the issues that belong to an order, the
// second toolbar's rights, the launchers, and the two movement lists.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolTip>
#include <QtTest>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "common/toolbar.h"
#include "core/launch.h"
#include "core/mainwindow.h"
#include "core/registry.h"
#include "platform/report/preview.h"
#include "stock/materialwindow.h"
#include "stock/movementwindow.h"
#include "stock/stock.h"
#include "stock/stockreports.h"
#include "tests/common/keys.h"
#include "tests/common/previewwatch.h"
#include "tests/stock/stockfixture.h"

using qn::common::模式;
using qn::stock::frm物料入庫作業;
using qn::stock::frm物料出庫作業;
using qn::stock::物料異動視窗;
using qn::test::press;
using qn::test::typeOver;

namespace {
// The clerk types a material code and Enter, then the quantity, and saves with F8.
void enter(物料異動視窗& w, const QString& code, const QString& quantity) {
  typeOver(w.txt物料代號, code);
  QTest::keyClick(w.txt物料代號, Qt::Key_Return);
  typeOver(w.txt數量, quantity);
  press(w, Qt::Key_F8);
}
// A stored movement shown through the query grid, as the clerk picks it.
void pick(物料異動視窗& w, const QString& number) {
  press(w, Qt::Key_F2);
  auto* grid = w.pic查詢明細表->MSHFlexGrid1;
  for (int r = 1; r <= grid->dataRows(); ++r)
    if (grid->text(r, 0) == number) {
      grid->setCurrentRow(r);
      QTest::keyClick(grid, Qt::Key_Return);
      return;
    }
  QFAIL(qPrintable("not listed: " + number));
}
}  // namespace

class TestMovementWindow : public QObject {
  Q_OBJECT
  qn::test::StockData t;

 private slots:
  void init() {
    t.begin();
    qn::core::unregisterAll();
    qn::stock::registerWindows();
    t.material("M1", "亮膜", "10");
    t.material("M2", "霧膜", "0");
  }
  void cleanup() {
    t.end();
    qn::core::unregisterAll();
  }

  // The balance follows every receipt and issue typed in, from the keyboard.
  void balancesFollowTheMovements() {
    frm物料入庫作業 in;
    QVERIFY(qn::test::showActive(in));
    QCOMPARE(in.目前模式(), 模式::新增);
    QCOMPARE(in.txt代號->text(), QString("098120001"));
    QCOMPARE(in.txt日期->text(), QString("0981221"));
    enter(in, "M1", "30");
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(t.ui->lastTitle(), QString("資料更新"));
    QCOMPARE(t.stock("M1"), QString("40"));
    QCOMPARE(t.cell("物料入庫", "入庫代號", "098120001", "物料名稱"), QString("亮膜"));
    QCOMPARE(t.cell("物料入庫", "入庫代號", "098120001", "寬度"), QString("12.5"));
    QCOMPARE(in.目前模式(), 模式::修改);
    QCOMPARE(in.txt代號->text(), QString("098120001"));

    frm物料出庫作業 out;
    QVERIFY(qn::test::showActive(out));
    enter(out, "M1", "5");
    QCOMPARE(t.stock("M1"), QString("35"));

    QVERIFY(qn::test::showActive(in));
    typeOver(in.txt數量, "50");
    press(in, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(t.stock("M1"), QString("55"));

    QVERIFY(qn::test::showActive(out));
    typeOver(out.txt物料代號, "M2");
    QTest::keyClick(out.txt物料代號, Qt::Key_Return);
    QCOMPARE(out.txt物料名稱->text(), QString("霧膜"));
    typeOver(out.txt數量, "6");
    press(out, Qt::Key_F8);
    QCOMPARE(t.stock("M1"), QString("60"));
    QCOMPARE(t.stock("M2"), QString("-6"));

    QVERIFY(qn::test::showActive(in));
    press(in, Qt::Key_F3);
    QVERIFY(t.ui->texts().contains("資料刪除完畢!"));
    QCOMPARE(t.count("物料入庫"), 0);
    QCOMPARE(t.stock("M1"), QString("10"));
    QCOMPARE(t.stock("M2"), QString("-6"));
  }

  // A code no material has: stored as typed, no balance moves.
  void anUnknownMaterialMovesNoBalance() {
    frm物料入庫作業 in;
    QVERIFY(qn::test::showActive(in));
    typeOver(in.txt物料代號, "x9");
    typeOver(in.txt數量, "7");
    press(in, Qt::Key_F8);
    QCOMPARE(t.cell("物料入庫", "入庫代號", "098120001", "物料代號"), QString("X9"));
    QCOMPARE(t.cell("物料入庫", "入庫代號", "098120001", "寬度"), QString("0"));
    QCOMPARE(t.stock("M1"), QString("10"));
    QCOMPARE(t.stock("M2"), QString("0"));
  }

  // Another workstation changed or deleted the movement after it was shown
  // here: the stale screen writes nothing; shown again, the reversal takes
  // what is stored now, and nothing twice.
  void staleMovementsAreReversedAsStored_data() {
    QTest::addColumn<bool>("issue");
    QTest::addRow("receipt") << false;
    QTest::addRow("issue") << true;
  }
  void staleMovementsAreReversedAsStored() {
    QFETCH(bool, issue);
    const QString table = issue ? "物料出庫" : "物料入庫", key = issue ? "出庫代號" : "入庫代號",
                  qty = issue ? "出庫數量" : "入庫數量";
    const double sign = issue ? -1 : 1;
    // Stored with its effect: 30 of M1.
    t.movement(table, "098120001", "M1", "30");
    t.db->execute("UPDATE [物料資料] SET [庫存] = ? WHERE [物料代號] = 'M1'", {QString::number(10 + sign * 30)});
    std::unique_ptr<物料異動視窗> w;
    if (issue) w = std::make_unique<frm物料出庫作業>();
    else w = std::make_unique<frm物料入庫作業>();
    QVERIFY(qn::test::showActive(*w));
    pick(*w, "098120001");
    QCOMPARE(w->txt數量->text(), QString("30"));

    // Changed elsewhere to 20 (with its balance), then edited here to 25.
    t.db->execute(QString("UPDATE [%1] SET [%2] = '20' WHERE [%3] = '098120001'").arg(table, qty, key));
    t.db->execute("UPDATE [物料資料] SET [庫存] = ? WHERE [物料代號] = 'M1'", {QString::number(10 + sign * 20)});
    typeOver(w->txt數量, "25");
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"));
    QCOMPARE(t.stock("M1"), QString::number(10 + sign * 20));
    QCOMPARE(w->txt數量->text(), QString("25"));
    qn::test::clickTool(*w, "reload");
    QCOMPARE(w->txt數量->text(), QString("20"));
    typeOver(w->txt數量, "25");
    press(*w, Qt::Key_F8);
    QCOMPARE(t.stock("M1"), QString::number(10 + sign * 25));

    // Deleted elsewhere (its effect given back there): neither an edit nor a
    // delete here moves the balance again.
    t.db->execute(QString("DELETE FROM [%1]").arg(table));
    t.db->execute("UPDATE [物料資料] SET [庫存] = '10' WHERE [物料代號] = 'M1'");
    typeOver(w->txt數量, "40");
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(t.count(table), 0);
    press(*w, Qt::Key_F3);
    QVERIFY(t.ui->texts().contains("此筆資料已不存在, 無法刪除!"));
    QCOMPARE(t.stock("M1"), QString("10"));
  }

  // Another workstation saves a movement under a higher number while this one
  // types its own: the save shows this window's movement, not the newest, and
  // F3 then deletes this one alone, its balance given back and the other's kept.
  void theMovementSavedIsTheOneShown_data() {
    QTest::addColumn<bool>("issue");
    QTest::addRow("receipt") << false;
    QTest::addRow("issue") << true;
  }
  void theMovementSavedIsTheOneShown() {
    QFETCH(bool, issue);
    const QString table = issue ? "物料出庫" : "物料入庫", key = issue ? "出庫代號" : "入庫代號";
    const int sign = issue ? -1 : 1;
    std::unique_ptr<物料異動視窗> mine, other;
    if (issue) {
      mine = std::make_unique<frm物料出庫作業>();
      other = std::make_unique<frm物料出庫作業>();
    } else {
      mine = std::make_unique<frm物料入庫作業>();
      other = std::make_unique<frm物料入庫作業>();
    }
    QVERIFY(qn::test::showActive(*mine));
    QCOMPARE(mine->txt代號->text(), QString("098120001"));
    QVERIFY(qn::test::showActive(*other));
    typeOver(other->txt代號, "098120500");
    enter(*other, "M2", "5");
    QCOMPARE(t.cell(table, key, "098120500", "物料代號"), QString("M2"));
    QVERIFY(qn::test::showActive(*mine));
    t.ui->clear();
    enter(*mine, "M1", "3");
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(t.ui->lastTitle(), QString("資料更新"));
    QCOMPARE(mine->目前模式(), 模式::修改);
    QCOMPARE(mine->目前代號(), QString("098120001"));
    QCOMPARE(mine->txt代號->text(), QString("098120001"));
    QCOMPARE(mine->txt物料代號->text(), QString("M1"));
    QCOMPARE(mine->txt數量->text(), QString("3"));
    QCOMPARE(t.stock("M1"), QString::number(10 + sign * 3));
    t.ui->clear();
    press(*mine, Qt::Key_F3);
    QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!"}));
    QCOMPARE(t.count(table), 1);
    QCOMPARE(t.cell(table, key, "098120500", "物料代號"), QString("M2"));
    QCOMPARE(t.stock("M1"), QString("10"));
    QCOMPARE(t.stock("M2"), QString::number(sign * 5));
  }

  // An issue that belongs to an order can be neither changed nor deleted here.
  void anIssueOfAnOrderIsRefused() {
    t.movement("物料出庫", "098120001", "M1", "5", "0981215", "098120007");
    frm物料出庫作業 out;
    QVERIFY(qn::test::showActive(out));
    pick(out, "098120001");
    QCOMPARE(out.txt訂單單號->text(), QString("098120007"));
    QVERIFY(out.txt訂單單號->isReadOnly());
    typeOver(out.txt數量, "9");
    for (Qt::Key k : {Qt::Key_F8, Qt::Key_F3}) {
      t.ui->clear();
      press(out, k);
      QCOMPARE(t.ui->texts(), QStringList{"此筆資料已有相關訂單資料, 故無法「修改」或「刪除」!"});
      QCOMPARE(t.ui->lastTitle(), QString("警告"));
    }
    QCOMPARE(t.cell("物料出庫", "出庫代號", "098120001", "出庫數量"), QString("5"));
    QCOMPARE(t.stock("M1"), QString("10"));
  }

  void requiresNumberAndDate() {
    frm物料出庫作業 out;
    QVERIFY(qn::test::showActive(out));
    out.txt日期->clear();
    enter(out, "M1", "5");
    QCOMPARE(t.ui->lastText(), QString("「出庫代號」、「日期」欄位不可為空白!"));
    QCOMPARE(t.count("物料出庫"), 0);
    QCOMPARE(t.stock("M1"), QString("10"));
  }

  // A date no calendar has is refused as in the other windows, nothing
  // stored and no balance moved; a good one (six digits get their zero) is
  // stored, an empty quantity as 0.
  void theDateIsChecked_data() {
    QTest::addColumn<bool>("issue");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("stored");  // "" when refused
    for (bool issue : {false, true}) {
      const char* k = issue ? "issue" : "receipt";
      QTest::addRow("%s: month 13", k) << issue << "1131340" << "";
      QTest::addRow("%s: 30 February", k) << issue << "1140230" << "";
      QTest::addRow("%s: all zeros", k) << issue << "0000000" << "";
      QTest::addRow("%s: month 13 of year 999", k) << issue << "9991399" << "";
      QTest::addRow("%s: day 32", k) << issue << "0981232" << "";
      QTest::addRow("%s: 29 February of a leap year", k) << issue << "1130229" << "1130229";
      QTest::addRow("%s: six digits", k) << issue << "981231" << "0981231";
      QTest::addRow("%s: today", k) << issue << "0981221" << "0981221";
    }
  }
  void theDateIsChecked() {
    QFETCH(bool, issue);
    QFETCH(QString, date);
    QFETCH(QString, stored);
    const QString table = issue ? "物料出庫" : "物料入庫", key = issue ? "出庫代號" : "入庫代號",
                  qty = issue ? "出庫數量" : "入庫數量";
    std::unique_ptr<物料異動視窗> w;
    if (issue) w = std::make_unique<frm物料出庫作業>();
    else w = std::make_unique<frm物料入庫作業>();
    QVERIFY(qn::test::showActive(*w));
    typeOver(w->txt日期, date);
    t.ui->clear();
    enter(*w, "M1", "");
    if (stored.isEmpty()) {
      QCOMPARE(t.ui->texts(), QStringList{"「日期」日期輸入錯誤!"});
      QCOMPARE(t.ui->lastTitle(), QString("錯誤"));
      QCOMPARE(QApplication::focusWidget(), w->txt日期);
      QCOMPARE(w->目前模式(), 模式::新增);
      QCOMPARE(t.count(table), 0);
    } else {
      QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
      QCOMPARE(t.cell(table, key, "098120001", "日期"), stored);
      QCOMPARE(t.cell(table, key, "098120001", qty), QString("0"));
    }
    QCOMPARE(t.stock("M1"), QString("10"));
  }

  // The month's next number: the highest serial among the numbers of exactly
  // the form YYYMM + 4 digits, other months and other forms passed over.
  void numbering_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("next");
    QTest::newRow("first of the month") << QStringList{} << "098120001";
    QTest::newRow("after 0041") << QStringList{"098120041", "098120007"} << "098120042";
    QTest::newRow("other month") << QStringList{"098110099"} << "098120001";
    QTest::newRow("other forms") << QStringList{"098120041", "09812ABCD", "0981200999"} << "098120042";
  }
  void numbering() {
    QFETCH(QStringList, stored);
    QFETCH(QString, next);
    for (const QString& n : stored) t.movement("物料出庫", n, "M1", "1");
    frm物料出庫作業 out;
    QVERIFY(qn::test::showActive(out));
    QCOMPARE(out.txt代號->text(), next);
  }

  void aUsedUpMonthSaysSo() {
    t.movement("物料入庫", "098129999", "M1", "1");
    frm物料入庫作業 in;
    QVERIFY(qn::test::showActive(in));
    QCOMPARE(in.txt代號->text(), QString());
    QVERIFY(t.ui->texts().join('\n').contains("本月入庫代號已編到9999號, 無法再自動編號!"));
    QCOMPARE(t.ui->lastTitle(), QString("取得入庫代號流水號錯誤"));
    // Nothing is saved under an empty number.
    enter(in, "M1", "3");
    QCOMPARE(t.ui->lastText(), QString("「入庫代號」、「日期」欄位不可為空白!"));
    QCOMPARE(t.count("物料入庫"), 1);
  }

  // The proposal taken by another workstation meanwhile is issued anew.
  void aTakenProposalIsIssuedAnew() {
    frm物料入庫作業 in;
    QVERIFY(qn::test::showActive(in));
    QCOMPARE(in.txt代號->text(), QString("098120001"));
    t.movement("物料入庫", "098120001", "M2", "4");
    enter(in, "M1", "30");
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(t.cell("物料入庫", "入庫代號", "098120002", "物料代號"), QString("M1"));
    QCOMPARE(t.cell("物料入庫", "入庫代號", "098120001", "物料代號"), QString("M2"));
    QCOMPARE(t.stock("M1"), QString("40"));
  }

  // The quantity received takes digits only: a point typed into it is
  // refused with a hint by the box that says so (taking no key or focus),
  // and the clerk, told, types the quantity again; what is stored is what
  // he then typed, and the balance moves by it.
  void aPointInTheQuantityIsRefusedWithAHint() {
    frm物料入庫作業 in;
    QVERIFY(qn::test::showActive(in));
    typeOver(in.txt物料代號, "M1");
    QTest::keyClick(in.txt物料代號, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), in.txt數量);
    QToolTip::hideText();
    qn::test::typeKeys(in.txt數量, "50");
    QVERIFY(!QToolTip::isVisible());
    qn::test::typeKeys(in.txt數量, ".");
    QCOMPARE(in.txt數量->text(), QString("50"));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("只可輸入數字!"));
    QCOMPARE(QApplication::focusWidget(), in.txt數量);
    QCOMPARE(QApplication::activeWindow(), &in);
    QVERIFY(t.ui->messages().isEmpty());
    // Told, the clerk gives the whole quantity.
    QTest::keyClick(in.txt數量, Qt::Key_Backspace);
    QTest::keyClick(in.txt數量, Qt::Key_Backspace);
    qn::test::typeKeys(in.txt數量, "51");
    press(in, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(t.cell("物料入庫", "入庫代號", "098120001", "入庫數量"), QString("51"));
    QCOMPARE(t.stock("M1"), QString("61"));
  }

  // Enter on the material box: the exact code wins over an equal name; a
  // name finds its material; a text that is neither opens the look-up.
  void materialBox() {
    t.material("AA", "BB", "1");
    t.material("BB", "霧面", "2");
    frm物料出庫作業 out;
    QVERIFY(qn::test::showActive(out));
    typeOver(out.txt物料代號, "BB");
    QTest::keyClick(out.txt物料代號, Qt::Key_Return);
    QCOMPARE(out.txt物料代號->text(), QString("BB"));
    QCOMPARE(out.txt物料名稱->text(), QString("霧面"));
    QCOMPARE(QApplication::focusWidget(), out.txt數量);

    out.txt物料代號->setFocus();
    out.txt物料代號->clear();
    qn::test::typeKeys(out.txt物料代號, "亮膜");
    QTest::keyClick(out.txt物料代號, Qt::Key_Return);
    QCOMPARE(out.txt物料代號->text(), QString("M1"));
    QCOMPARE(out.txt上光種類->text(), QString("亮油"));
    QCOMPARE(out.txt寬度->text(), QString("12.5"));

    {  // Neither: the look-up with that text, which lists every material; Esc
       // empties the boxes and leaves the clerk in the code box to type again.
      qn::test::LookupAnswer esc(0);
      typeOver(out.txt物料代號, "Q");
      QTest::keyClick(out.txt物料代號, Qt::Key_Return);
      QCOMPARE(esc.catcher.shown, 1);
      QCOMPARE(esc.listed, (QStringList{"M2", "M1", "BB", "AA"}));
      QCOMPARE(out.txt物料代號->text(), QString());
      QCOMPARE(out.txt物料名稱->text(), QString());
      QCOMPARE(out.focusWidget(), out.txt物料代號);
      qn::test::typeKeys(out.txt物料代號, "bb");
      QTest::keyClick(out.txt物料代號, Qt::Key_Return);
      QCOMPARE(out.txt物料名稱->text(), QString("霧面"));
      QCOMPARE(out.focusWidget(), out.txt數量);
    }
    {  // The button: every material, the second highest picked.
      qn::test::LookupAnswer second(2);
      QTest::mouseClick(out.scmd物料代號, Qt::LeftButton);
      QCOMPARE(second.catcher.shown, 1);
      QCOMPARE(out.txt物料代號->text(), QString("M1"));
      QCOMPARE(out.txt物料名稱->text(), QString("亮膜"));
    }
    {  // The button closed without a choice leaves the boxes as they were.
      qn::test::LookupAnswer esc(0);
      QTest::mouseClick(out.scmd物料代號, Qt::LeftButton);
      QCOMPARE(esc.catcher.shown, 1);
      QCOMPARE(out.txt物料代號->text(), QString("M1"));
      QCOMPARE(out.txt物料名稱->text(), QString("亮膜"));
    }
    // Typing over the code empties what came from the material.
    typeOver(out.txt物料代號, "M");
    QCOMPARE(out.txt物料名稱->text(), QString());
    QVERIFY(out.txt物料名稱->isReadOnly());
  }

  // The look-up: codes beginning with the text or names containing it, highest first.
  void lookUpSearch() {
    t.material("A1", "紙膜", "1");
    t.material("BA", "霧面", "1");
    t.material("CC", "A級膜", "1");
    qn::stock::frm物料輔助視窗 l;
    l.篩選物料資料("A");
    QStringList listed;
    for (int r = 1; r <= l.MSHFlexGrid1->dataRows(); ++r) listed << l.MSHFlexGrid1->text(r, 0);
    QCOMPARE(listed, (QStringList{"CC", "A1"}));
    QCOMPARE(l.MSHFlexGrid1->text(1, 4), QString("1"));
  }

  // The second toolbar opens the material master under the right the main
  // window opens it with (position 7 of 庫存管理), not that of the expense
  // vouchers at position 1; the order window under the first of 訂單作業.
  void secondToolbarRights_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("opens");
    QTest::newRow("物料 refused") << "物料基本資料" << "000000011" << false;
    QTest::newRow("物料 refused with the vouchers' right") << "物料基本資料" << "111111011" << false;
    QTest::newRow("物料 granted by the master's own right") << "物料基本資料" << "000000100" << true;
    QTest::newRow("物料 refused to rights of six") << "物料基本資料" << "111111" << false;
    QTest::newRow("訂單 refused") << "訂單作業系統" << "0111" << false;
    QTest::newRow("訂單 granted") << "訂單作業系統" << "1000" << true;
  }
  void secondToolbarRights() {
    QFETCH(QString, key);
    QFETCH(QString, rights);
    QFETCH(bool, opens);
    int orders = 0;
    qn::core::registerWindow("frm訂單作業系統", [&orders] {
      ++orders;
      auto* w = new QWidget;
      w->setObjectName("frm訂單作業系統");
      return w;
    });
    (key == "物料基本資料" ? g庫存管理權限 : g訂單作業權限) = rights;
    frm物料入庫作業 in;
    QVERIFY(qn::test::showActive(in));
    t.ui->clear();
    int shown = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
      QWidget* m = QApplication::activeModalWidget();
      if (!m || m->isHidden()) return;
      if (m->objectName() != "frm物料管理系統" && m->objectName() != "frm訂單作業系統") return;
      ++shown;
      m->close();
    });
    closer.start(5);
    QWidget* button = in.Toolbar2->widgetForAction(qn::common::工具列按鍵(in.Toolbar2, key));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    if (opens) {
      QCOMPARE(shown, 1);
      QVERIFY(!t.ui->texts().contains("你的權限無法使用該項功能!"));
    } else {
      QCOMPARE(shown, 0);
      QCOMPARE(t.ui->texts(), QStringList{"你的權限無法使用該項功能!"});
      QCOMPARE(t.ui->lastTitle(), QString("訊息"));
    }
    if (key == "訂單作業系統") QCOMPARE(orders, opens ? 1 : 0);
  }

  // The main window's 應付帳款 panel opens the three windows under positions
  // 7, 8 and 9 of 庫存管理; a user whose rights predate them has none.
  void launchers_data() {
    QTest::addColumn<QString>("rights");
    QTest::addColumn<QStringList>("allowed");
    QTest::newRow("rights of six") << "111111" << QStringList{};
    QTest::newRow("issues only") << "000000001" << QStringList{"frm物料出庫作業"};
    QTest::newRow("all") << "111111111" << QStringList{"frm物料管理系統", "frm物料入庫作業", "frm物料出庫作業"};
  }
  void launchers() {
    QFETCH(QString, rights);
    QFETCH(QStringList, allowed);
    g庫存管理權限 = rights;
    const QStringList windows{"frm物料管理系統", "frm物料入庫作業", "frm物料出庫作業"};
    for (int i = 0; i < 3; ++i) {
      const auto entries = qn::core::entriesFor(windows[i]);
      QCOMPARE(int(entries.size()), 1);
      QCOMPARE(entries[0]->section, QString("Pic系統維護"));
      QCOMPARE(entries[0]->position, 7 + i);
      QCOMPARE(entries[0]->rights, &g庫存管理權限);
      t.ui->clear();
      QPointer<QWidget> w = qn::core::openWindow(windows[i]);
      QCOMPARE(bool(w), allowed.contains(windows[i]));
      if (w) {
        QVERIFY(!w->isModal());
        w->close();
      } else {
        QCOMPARE(t.ui->lastText(), QString("你的權限無法使用該項功能!"));
      }
    }
  }

  // On the main window the three images stand after the panel's six, above
  // its exit image, and open their windows modeless as the rights allow.
  void mainWindowImages() {
    g庫存管理權限 = "111111101";
    g使用者 = "clerk";
    frm主畫面::結束程式 = [] {};
    frm主畫面 main;
    QVERIFY(qn::test::showActive(main));
    main.顯示功能面板(main.findChild<QWidget*>("Pic系統維護"));
    auto* exit = main.findChild<圖示*>("img系統維護離開1");
    auto* last = main.findChild<圖示*>("img應付票據明細1");
    QVERIFY(exit && last);
    int below = last->geometry().bottom();
    for (const char* name : {"Img物料管理系統1", "Img物料入庫作業1", "Img物料出庫作業1"}) {
      auto* img = main.findChild<圖示*>(name);
      QVERIFY2(img, name);
      QVERIFY2(img->geometry().top() > below, name);
      below = img->geometry().bottom();
    }
    QVERIFY(below < exit->geometry().top());
    QVERIFY(main.findChild<圖示*>("Img物料管理系統1")->isEnabled());
    QVERIFY(!main.findChild<圖示*>("Img物料入庫作業1")->isEnabled());
    auto* issues = main.findChild<圖示*>("Img物料出庫作業1");
    QVERIFY(issues->isEnabled());
    QTest::mouseClick(issues, Qt::LeftButton, {}, QPoint(10, 10));
    QPointer<QWidget> opened = qn::core::openedWindow("frm物料出庫作業");
    QVERIFY(opened);
    QVERIFY(!opened->isModal());
    QVERIFY(dynamic_cast<frm物料出庫作業*>(opened.data()));
    opened->close();
    main.hide();
  }

  // The first read of the newest number fails: the window stays usable, its boxes locked.
  void aFailedFirstReadLocksTheBoxes() {
    t.db->execute("DROP TABLE [物料出庫]");
    frm物料出庫作業 out;
    QVERIFY(qn::test::showActive(out));
    QCOMPARE(t.ui->lastTitle(), QString("取得所有出庫代號錯誤"));
    QVERIFY(out.isEnabled());
    QVERIFY(out.txt日期->isReadOnly());
    QVERIFY(out.txt物料代號->isReadOnly());
  }

  // 修改 on an empty table, then search and back: the record keys stay off
  // and del and save do nothing and say nothing.
  void backToAnEmptyEditKeepsTheRecordKeysOff() {
    frm物料出庫作業 out;
    QVERIFY(qn::test::showActive(out));
    qn::test::clickTool(out, "edit");
    QCOMPARE(t.ui->lastText(), QString("資料庫無任何資料, 請先新增資料!"));
    press(out, Qt::Key_F2);
    QTest::mouseClick(out.pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    QCOMPARE(out.目前模式(), 模式::修改);
    for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
      QVERIFY2(!out.按鈕(k)->isEnabled(), k);
    t.ui->clear();
    press(out, Qt::Key_F8);
    press(out, Qt::Key_F3);
    out.刪除資料(out.目前代號());
    out.儲存資料();
    QVERIFY(t.ui->messages().isEmpty());
    QCOMPARE(t.count("物料出庫"), 0);
  }

  void queryByOrderNumberIgnoresTheDates() {
    t.movement("物料出庫", "098120001", "M1", "5", "0981215");
    t.movement("物料出庫", "098010002", "M1", "5", "0980110", "098010009");
    t.movement("物料出庫", "098120003", "M1", "5", "0981220", "098120011");
    frm物料出庫作業 out;
    QVERIFY(qn::test::showActive(out));
    press(out, Qt::Key_F2);
    auto* p = out.pic查詢明細表;
    QCOMPARE(p->txt查詢內容[2]->text(), QString("0981001"));
    QCOMPARE(p->txt查詢內容[3]->text(), QString("0981231"));
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 2);
    QCOMPARE(p->MSHFlexGrid1->text(1, 0), QString("098120003"));
    p->選擇條件(3);
    QVERIFY(p->txt查詢內容[2]->isHidden());
    typeOver(p->txt查詢內容[0], "0980");
    p->開始查詢();
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 1);
    QCOMPARE(p->MSHFlexGrid1->text(1, 0), QString("098010002"));
  }

  // The two lists: one layout, each its own columns; every run counts its
  // rows and pages afresh.
  void movementLists() {
    t.movement("物料出庫", "098120002", "M2", "6", "0981216", "098120011");
    t.movement("物料出庫", "098120001", "M1", "5", "0981215");
    t.movement("物料入庫", "098120001", "M1", "30", "0981201");
    g公司名稱 = "測試公司";
    g列印起 = "-9";
    g列印迄 = "";
    qn::stock::rpt物料出庫報表 issues;
    issues.run();
    const qn::report::Document& d = issues.run();
    QCOMPARE(d.textsOf("txt出庫代號"), (QStringList{"098120001", "098120002"}));
    QCOMPARE(d.textsOf("txt日期"), (QStringList{"98/12/15", "98/12/16"}));
    // An issue without an order prints an empty cell.
    QCOMPARE(d.textsOf("txt訂單單號"), QStringList{"098120011"});
    QCOMPARE(d.textsOf("txt筆數"), QStringList{"2"});
    QCOMPARE(d.textsOf("txt頁次"), QStringList{"1"});
    QVERIFY(d.find("物料出庫報表"));
    QVERIFY(d.find("出庫數量"));

    g列印起 = "-8";
    g列印迄 = "098120001";
    qn::stock::rpt物料入庫報表 receipts;
    const qn::report::Document& r = receipts.run();
    QCOMPARE(r.textsOf("txt入庫代號"), QStringList{"098120001"});
    QCOMPARE(r.textsOf("txt入庫數量"), QStringList{"30"});
    QCOMPARE(r.textsOf("txt筆數"), QStringList{"1"});
    QVERIFY(r.textsOf("txt訂單單號").isEmpty());
    QVERIFY(r.find("物料入庫報表"));
  }

  // Printed from the panel: 列印單筆 of a window just opened prints the newest movement.
  void printPanel() {
    t.movement("物料入庫", "098120001", "M1", "30");
    t.movement("物料入庫", "098120002", "M2", "4");
    frm物料入庫作業 in;
    QVERIFY(qn::test::showActive(in));
    press(in, Qt::Key_F4);
    auto* panel = static_cast<qn::common::RecordPrintPanel*>(in.列印面板());
    QCOMPARE(panel->lbl列印單筆->text(), QString("098120002"));
    QCOMPARE(panel->txt列印範圍[1]->text(), QString(9, 'z'));
    QStringList printed;
    {
      qn::test::PreviewWatch watch([&printed](qn::report::PreviewWindow& p) {
        printed = p.document().textsOf("txt入庫代號");
      });
      QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(watch.opened, 1);
    }
    QCOMPARE(printed, QStringList{"098120002"});
    // A range whose to-box was emptied finds nothing.
    QTest::mouseClick(panel->sopt條件設定[2], Qt::LeftButton);
    panel->txt列印範圍[1]->clear();
    t.ui->clear();
    QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList{"查無任何資料!"});
  }
};

QTEST_MAIN(TestMovementWindow)
#include "test_movementwindow.moc"
