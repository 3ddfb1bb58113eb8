// The line grid's columns the program fills and its capital letters, and
// the hooks through which a window adds rules of its own (a look-up on a
// finished edit, rules between a row's cells, keys), on a bare grid of the
// tests' own.
#include <QApplication>
#include <QPushButton>
#include <QToolTip>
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

class TestLineGridHooks : public QObject {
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
                                         QList<明細欄位>{{.標題 = "單號", .寬度 = 10, .位元組 = 9, .大寫 = true},
                                                         {.標題 = "品名", .寬度 = 20, .位元組 = 0, .方式 = 輸入方式::唯讀},
                                                         {.標題 = "數量", .寬度 = 10, .位元組 = 10, .方式 = 輸入方式::二位小數}},
                                         3);
      window.resize(1000, 500);
    }
    QWidget* focused() const { return g->isEditing() ? static_cast<QWidget*>(g->editor()) : g; }
    void click(int row, int col) {
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row - 1, col - 1)).center());
    }
    // The hint (a tooltip) by the cell when the last `type` pressed Enter; "" when none.
    QString hint;
    void type(int row, int col, const QString& text) {
      click(row, col);
      typeKeys(focused(), text);
      hint = QToolTip::isVisible() ? QToolTip::text() : QString();
      QTest::keyClick(focused(), Qt::Key_Return);
    }
  };
  std::unique_ptr<test::ScriptedResponder> ui;

 private slots:
  void init() { ui = std::make_unique<test::ScriptedResponder>(); }
  void cleanup() { ui.reset(); }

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
    // The row's rules see the edited cell's text and may change it.
    f.lines->列規則 = [&] {
      calls << QString("完成:%1:%2").arg(f.lines->資料列數).arg(f.g->cellText(f.g->row(), 1));
      if (f.g->col() == 3 && f.g->cellText(f.g->row(), 3) == "0") f.g->setCellText(f.g->row(), 3, "9");
    };
    f.lines->按鍵處理 = [&](int& key) {
      if (key == Qt::Key_Delete) {
        calls << "Delete";
        key = 0;
      }
    };
    QVERIFY(test::showActive(f.window));
    f.type(1, 1, "a1");
    QCOMPARE(f.g->cellText(1, 1), QString("098120001"));
    QCOMPARE(f.g->cellText(1, 2), QString("月曆"));
    f.type(1, 3, "0");
    QCOMPARE(f.g->cellText(1, 3), QString("9"));
    f.click(1, 1);
    QTest::keyClick(f.focused(), Qt::Key_Delete);
    QCOMPARE(f.g->cellText(1, 1), QString("098120001"));
    f.type(2, 1, "X");
    QCOMPARE(f.g->cellText(2, 1), QString());
    QCOMPARE(f.lines->資料列數, 1);
    // Keys past the limit are refused as they are typed, with a hint by the
    // cell and no message box; what stands reaches the window's look-up as
    // any typed code does.
    ui->clear();
    f.type(2, 1, "ABCDEFGHIJK");
    QCOMPARE(f.hint, QString("最多只可輸入4個中文字或9個英數字!"));
    QCOMPARE(ui->texts(), QStringList{});
    QVERIFY(calls.contains("檢核:ABCDEFGHI"));
    QCOMPARE(f.g->cellText(2, 1), QString("098120001"));
    QCOMPARE(calls.mid(0, 2), (QStringList{"檢核:A1", "完成:1:098120001"}));
    QVERIFY(calls.contains("Delete"));
    QVERIFY(!calls.contains("完成:2:"));  // a cancelled edit ran no row rules
  }
};

QTEST_MAIN(TestLineGridHooks)
#include "test_linegridhooks.moc"
