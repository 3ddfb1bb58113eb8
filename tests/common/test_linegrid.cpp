// The line grid's quantity column (two decimals), a column whose keys pass
// a mode of their own, and the step a window takes after a finished edit.
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include "common/linegrid.h"
#include "core/globals.h"
#include "platform/grid/sheetgrid.h"
#include "tests/common/keys.h"
#include "tests/support/scripted.h"

using namespace qn;
using qn::common::明細欄位;
using qn::common::明細表格;
using qn::common::輸入方式;

namespace {
struct Window : QWidget {
  grid::SheetGrid* g;
  QPushButton* del;
  std::unique_ptr<明細表格> lines;
  QStringList finished;  // "row,col:text" of each finished edit
  Window() {
    auto* l = new QVBoxLayout(this);
    g = new grid::SheetGrid(this);
    del = new QPushButton("明細刪除", this);
    l->addWidget(g);
    l->addWidget(del);
    lines = std::make_unique<明細表格>(
        *g, *del,
        QList<明細欄位>{{.標題 = "數量", .寬度 = 10, .位元組 = 10, .方式 = 輸入方式::二位小數},
                        {.標題 = "件數", .寬度 = 10, .位元組 = 10, .方式 = 輸入方式::二位小數, .按鍵模式 = 1},
                        {.標題 = "小計", .寬度 = 10, .位元組 = 10, .方式 = 輸入方式::整數}},
        3);
    lines->編輯完成 = [this](int r, int c, const QString& t) { finished << QString("%1,%2:%3").arg(r).arg(c).arg(t); };
    resize(600, 300);
  }
  void type(int row, int col, const QString& text) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row - 1, col - 1)).center());
    for (QChar c : text) test::typeKeys(g->isEditing() ? static_cast<QWidget*>(g->editor()) : g, QString(c));
    QTest::keyClick(g->isEditing() ? static_cast<QWidget*>(g->editor()) : g, Qt::Key_Return);
  }
};
}  // namespace

class TestLineGrid : public QObject {
  Q_OBJECT
  std::unique_ptr<test::ScriptedResponder> ui;

 private slots:
  void init() { ui = std::make_unique<test::ScriptedResponder>(); }
  void cleanup() { ui.reset(); }

  void quantities_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("finished");
    QTest::newRow("two decimals, half away from zero") << 1 << "2.345" << "2.35" << "2.35" << QStringList{"1,1:2.35"};
    QTest::newRow("shortest form") << 1 << "3.10" << "3.1" << "3.10" << QStringList{"1,1:3.1"};
    QTest::newRow("letters refused") << 1 << "1x2" << "12" << "12.00" << QStringList{"1,1:12"};
    QTest::newRow("keys of the column's own mode: digits only") << 2 << "1.5" << "15" << "15.00"
                                                                 << QStringList{"1,2:15"};
    QTest::newRow("cut to the limit: no finished step") << 1 << "12345678901" << "1234567890" << "1234567890.00"
                                                        << QStringList{};
    QTest::newRow("whole numbers") << 3 << "37" << "37" << "37" << QStringList{"1,3:37"};
  }
  void quantities() {
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    QFETCH(QStringList, finished);
    Window w;
    QVERIFY(test::showActive(w));
    w.type(1, col, typed);
    QCOMPARE(w.g->cellText(1, col), cell);
    QCOMPARE(w.g->model()->index(0, col - 1).data(Qt::DisplayRole).toString(), shown);
    QCOMPARE(w.finished, finished);
    QCOMPARE(int(w.lines->資料列數), 1);
    QVERIFY(w.lines->欄位()[col - 1].數值());
  }

  // A cancelled edit (Esc) takes no finished step.
  void aCancelledEditTakesNoStep() {
    Window w;
    QVERIFY(test::showActive(w));
    QTest::mouseClick(w.g->viewport(), Qt::LeftButton, {}, w.g->visualRect(w.g->model()->index(0, 0)).center());
    test::typeKeys(w.g, "5");
    QTest::keyClick(w.g->editor(), Qt::Key_Escape);
    QCOMPARE(w.g->cellText(1, 1), QString());
    QCOMPARE(w.finished, QStringList{});
  }
};

QTEST_MAIN(TestLineGrid)
#include "test_linegrid.moc"
