// The line grid's rules for quantities, columns the program fills and
// capital letters, and the hooks through which a window adds rules of its
// own (a look-up on a finished edit, rules between a row's cells, keys,
// the current cell), on a bare grid of the tests' own.
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "common/linegrid.h"
#include "core/globals.h"
#include "platform/grid/sheetgrid.h"
#include "tests/common/keys.h"
#include "tests/support/scripted.h"

using namespace qn;
using qn::common::明細表格;
using qn::common::明細欄位;
using qn::common::輸入方式;
using qn::test::typeKeys;

class TestLineGrid : public QObject {
  Q_OBJECT

  struct Fixture {
    QWidget window;
    grid::SheetGrid* g;
    QPushButton* del;
    std::unique_ptr<明細表格> lines;
    Fixture() {
      g = new grid::SheetGrid(&window);
      del = new QPushButton(&window);
      g->setGeometry(0, 0, 900, 400);
      lines = std::make_unique<明細表格>(*g, *del,
                                         QList<明細欄位>{{"單號", 10, 9, 輸入方式::文字, {}, "單號", false, true},
                                                         {"品名", 20, 0, 輸入方式::唯讀, {}, "品名"},
                                                         {"數量", 10, 10, 輸入方式::兩位小數, {}, "數量"}},
                                         3);
      window.resize(1000, 500);
    }
    QWidget* focused() const { return g->isEditing() ? static_cast<QWidget*>(g->editor()) : g; }
    void click(int row, int col) {
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row - 1, col - 1)).center());
    }
    void type(int row, int col, const QString& text) {
      click(row, col);
      typeKeys(focused(), text);
      QTest::keyClick(focused(), Qt::Key_Return);
    }
  };
  std::unique_ptr<test::ScriptedResponder> ui;

 private slots:
  void init() { ui = std::make_unique<test::ScriptedResponder>(); }
  void cleanup() { ui.reset(); }

  void quantities_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("rounded half away from zero") << "7.125" << "7.13";
    QTest::newRow("four decimals") << "12.3456" << "12.35";
    QTest::newRow("trailing zero dropped") << "7.50" << "7.5";
    QTest::newRow("letters refused") << "3a" << "3";
    QTest::newRow("over the limit: cut, not rounded") << "12345678901" << "1234567890";
  }
  void quantities() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Fixture f;
    QVERIFY(test::showActive(f.window));
    f.type(1, 3, typed);
    QCOMPARE(f.g->cellText(1, 3), kept);
    QCOMPARE(common::整理兩位小數(""), QString("0"));
  }

  // A column the program fills takes no key and starts no edit; capitals
  // where the column asks for them.
  void filledColumnsAndCapitals() {
    Fixture f;
    QVERIFY(test::showActive(f.window));
    f.g->setCellText(1, 2, "月曆");
    f.type(1, 1, "ab1");
    QCOMPARE(f.g->cellText(1, 1), QString("AB1"));
    f.click(1, 2);
    typeKeys(f.focused(), "x");
    QVERIFY(!f.g->isEditing());
    QTest::keyClick(f.focused(), Qt::Key_F2);
    QVERIFY(!f.g->isEditing());
    QTest::keyClick(f.focused(), Qt::Key_Delete);
    QCOMPARE(f.g->cellText(1, 2), QString("月曆"));
  }

  void theWindowsHooks() {
    Fixture f;
    QStringList calls;
    // The window's look-up takes "A1" and turns it into an order of its own; "X" it refuses.
    f.lines->檢核輸入 = [&](grid::SheetGrid::EditEnd& e) {
      calls << "檢核:" + e.text;
      if (e.text == "X") e.cancel = true;
      else if (e.col == 1) {
        e.text = "098120001";
        f.g->setCellText(e.row, 2, "月曆");
      }
    };
    f.lines->編輯完成 = [&] { calls << QString("完成:%1:%2").arg(f.lines->資料列數).arg(f.g->cellText(f.g->row(), 1)); };
    f.lines->按鍵處理 = [&](int& key) {
      if (key == Qt::Key_Delete) {
        calls << "Delete";
        key = 0;
      }
    };
    f.lines->選取變更 = [&] { calls << QString("選取:%1").arg(f.g->col()); };
    QVERIFY(test::showActive(f.window));
    f.type(1, 1, "a1");
    QCOMPARE(f.g->cellText(1, 1), QString("098120001"));
    QCOMPARE(f.g->cellText(1, 2), QString("月曆"));
    f.type(1, 3, "5");
    f.click(1, 1);
    QTest::keyClick(f.focused(), Qt::Key_Delete);
    QCOMPARE(f.g->cellText(1, 1), QString("098120001"));
    f.type(2, 1, "X");
    QCOMPARE(f.g->cellText(2, 1), QString());
    QCOMPARE(f.lines->資料列數, 1);
    // An over-long text is cut, said so, and never reaches the window's look-up.
    f.type(2, 1, "ABCDEFGHIJK");
    QCOMPARE(f.g->cellText(2, 1), QString("ABCDEFGHI"));
    QCOMPARE(ui->lastText(), QString("最多只可輸入9個字!"));
    QVERIFY(!calls.contains("檢核:ABCDEFGHI"));
    QCOMPARE(calls.mid(0, 3), (QStringList{"檢核:A1", "完成:1:098120001", "選取:2"}));
    QVERIFY(calls.contains("Delete"));
    QVERIFY(!calls.contains("完成:2:"));  // a cancelled edit ran no row rules
  }
};

QTEST_MAIN(TestLineGrid)
#include "test_linegrid.moc"
