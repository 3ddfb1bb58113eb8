// A running figure on a record window (a material's 庫存, an employee's
// 已休天數), which other documents move while the record is on screen: the
// clerk who leaves its box alone leaves it to them; a figure he types is
// stored as he typed it while the stored one stands as shown, and refused
// like a stale screen (nothing written, his typing kept, 還原 reading again)
// once another workstation moved it.
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <memory>

#include "common/recordwindow.h"
#include "common/stockbalance.h"
#include "personnel/employeewindow.h"
#include "stock/materialwindow.h"
#include "tests/personnel/personnelfixture.h"
#include "tests/stock/stockfixture.h"
#include "tests/support/otherstation.h"

using qn::test::clickTool;
using qn::test::press;
using qn::test::retype;

namespace {

// One window of the table: its record, the running figure's box and a box
// of another column the clerk changes too.
struct Screen {
  std::unique_ptr<qn::common::RecordWindow> window;
  QLineEdit* figure = nullptr;
  QLineEdit* other = nullptr;
  QString table, keyColumn, key, figureColumn, otherColumn;
  // What the box holds once the save's checks ran over `typed`.
  std::function<QString(const QString&)> checked = [](const QString& typed) { return typed; };
};

// The record `key` stored with `figure` and "舊名", on screen in its window.
Screen open(const QString& caption, const qn::test::TempDatabase& db, const QString& figure) {
  Screen s;
  if (caption == "物料管理系統") {
    db.execute("INSERT INTO [物料資料] ([物料代號], [物料名稱], [上光種類], [寬度], [庫存], [說明1]) "
               "VALUES ('M002', '舊名', '亮油', '12.5', ?, '')",
               {figure});
    auto w = std::make_unique<qn::stock::frm物料管理系統>();
    s.figure = w->txt庫存;
    s.other = w->txt物料名稱;
    s.window = std::move(w);
    s.table = "物料資料", s.keyColumn = "物料代號", s.key = "M002", s.figureColumn = "庫存", s.otherColumn = "物料名稱";
    s.checked = qn::common::庫存數字文字;  // the check writes an empty box as 0
  } else {
    qn::test::addEmployee(db, "E001", "舊名", {{"已休天數", figure}});
    auto w = std::make_unique<qn::personnel::frm人事管理系統>();
    s.figure = w->txt已休天數;
    s.other = w->txt員工姓名;
    s.window = std::move(w);
    s.table = "員工資料", s.keyColumn = "員工代號", s.key = "E001", s.figureColumn = "已休天數", s.otherColumn = "員工姓名";
  }
  return s;
}

}  // namespace

class TestRunningFigures : public QObject {
  Q_OBJECT
  qn::test::StockData t;

  QString stored(const Screen& s, const QString& column) const {
    return t.cell(s.table, s.keyColumn, s.key, column);
  }
  // Another workstation's write of the row (a receipt, a payslip): the figure as `value`.
  void moveElsewhere(const Screen& s, const QString& value) {
    qn::test::OtherWorkstation other(g連線字串);
    QVERIFY(other.running());
    qn::db::Connection c(g連線字串);
    c.execute(QString("UPDATE [%1] SET [%2] = ? WHERE [%3] = ?").arg(s.table, s.figureColumn, s.keyColumn),
              {value, s.key});
  }
  // A data column of the two windows.
  void eachWindow() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"物料管理系統", "人事管理系統"}) QTest::newRow(window) << window;
  }
  // The clerk's change: a new name, and the figure typed over unless `typed` is null.
  void type(const Screen& s, const QString& typed) {
    retype(s.other, "新名");
    if (!typed.isNull()) retype(s.figure, typed);
  }

 private slots:
  void init() { t.begin(); }
  void cleanup() { t.end(); }

  void aTypedFigureIsStoredAsTypedOrRefused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("moved");   // stored meanwhile at another workstation; null: not moved
    QTest::addColumn<QString>("typed");   // null: the box left as shown
    QTest::addColumn<QString>("stored");  // the figure stored after the save (after 還原 where refused)
    QTest::addColumn<bool>("refused");
    const QString none;
    for (const char* window : {"物料管理系統", "人事管理系統"}) {
      const bool stock = QString(window) == "物料管理系統";
      const QString shown = stock ? "50" : "1", moved = stock ? "60" : "11", typed = stock ? "55" : "6";
      auto row = [window](const char* name) -> QTestData& { return QTest::addRow("%s: %s", window, name); };
      row("moved, typed over") << window << shown << moved << typed << typed << true;
      row("moved, emptied") << window << shown << moved << "" << "0" << true;
      row("not moved, typed over") << window << shown << none << typed << typed << false;
      row("not moved, emptied") << window << shown << none << "" << "0" << false;
      row("moved, left alone") << window << shown << moved << none << moved << false;
      row("moved, typed as shown") << window << shown << moved << shown << moved << false;
    }
    QTest::addRow("物料管理系統: not moved, a fraction typed over")
        << "物料管理系統" << "12.5" << QString() << "7.3" << "7.3" << false;
    QTest::addRow("人事管理系統: not moved, half a day less")
        << "人事管理系統" << "2" << QString() << "1.5" << "1.5" << false;
  }
  void aTypedFigureIsStoredAsTypedOrRefused() {
    QFETCH(QString, window);
    QFETCH(QString, shown);
    QFETCH(QString, moved);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, refused);
    Screen s = open(window, *t.db, shown);
    QVERIFY(qn::test::showActive(*s.window));
    QCOMPARE(s.figure->text(), shown);
    if (!moved.isNull()) moveElsewhere(s, moved);
    if (QTest::currentTestFailed()) return;
    type(s, typed);
    t.ui->clear();
    press(*s.window, Qt::Key_F8);
    if (refused) {
      QCOMPARE(t.ui->texts(),
               (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
      QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
      // Nothing written, the typing kept.
      QCOMPARE(this->stored(s, s.figureColumn), moved);
      QCOMPARE(this->stored(s, s.otherColumn), QString("舊名"));
      QCOMPARE(s.figure->text(), s.checked(typed));
      QCOMPARE(s.other->text(), QString("新名"));
      // 還原 reads the record again; the same typing then is stored as typed.
      t.ui->clear();
      clickTool(*s.window, "reload");
      QCOMPARE(t.ui->texts(), QStringList{"確定要還原此筆資料?"});
      QCOMPARE(s.figure->text(), moved);
      QCOMPARE(s.other->text(), QString("舊名"));
      type(s, typed);
      t.ui->clear();
      press(*s.window, Qt::Key_F8);
    }
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(this->stored(s, s.figureColumn), stored);
    QCOMPARE(this->stored(s, s.otherColumn), QString("新名"));
    QCOMPARE(s.figure->text(), stored);
    // Saved again untouched: the figure stays as stored.
    retype(s.other, "又一名");
    press(*s.window, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(this->stored(s, s.figureColumn), stored);
  }

  // A figure moved elsewhere stops no delete of the record shown.
  void aMovedFigureStopsNoDelete_data() {
    eachWindow();
  }
  void aMovedFigureStopsNoDelete() {
    QFETCH(QString, window);
    Screen s = open(window, *t.db, "3");
    QVERIFY(qn::test::showActive(*s.window));
    moveElsewhere(s, "4");
    if (QTest::currentTestFailed()) return;
    t.ui->clear();
    press(*s.window, Qt::Key_F3);
    // (the table left empty says so)
    QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!", "資料庫無任何資料, 請先新增資料!"}));
    QCOMPARE(t.count(s.table), 0);
  }

  // A new record stores the figure as typed.
  void aNewRecordStoresTheFigureAsTyped_data() {
    eachWindow();
  }
  void aNewRecordStoresTheFigureAsTyped() {
    QFETCH(QString, window);
    Screen s = open(window, *t.db, "3");
    QVERIFY(qn::test::showActive(*s.window));
    press(*s.window, Qt::Key_F1);
    retype(s.other, "新的");
    retype(s.figure, "8.5");
    press(*s.window, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(t.db->scalar(QString("SELECT [%1] FROM [%2] WHERE [%3] = '新的'").arg(s.figureColumn, s.table, s.otherColumn)),
             QString("8.5"));
  }
};

QTEST_MAIN(TestRunningFigures)
#include "test_runningfigures.moc"
