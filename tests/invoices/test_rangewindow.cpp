// The booklets of each period (發票月份資料) edited in one grid: loaded in
// order, typed with their cell rules, checked and stored in the grid's order.
#include <QAction>
#include <QLabel>
#include <QToolBar>

#include "invoices/rangewindow.h"
#include "tests/common/gridhands.h"
#include "tests/common/reload.h"
#include "tests/invoices/invoicefixture.h"

using namespace qn;
using qn::invoices::frm發票月份資料;

class TestRangeWindow : public QObject {
  Q_OBJECT
  qn::test::InvoiceData d;

  struct Hands : qn::test::GridHands {
    explicit Hands(frm發票月份資料& w) : GridHands(w, *w.fml明細) {}
    QString cell(int r, int c) const { return g.cellText(r, c); }
  };
  // A click on the toolbar key `key`.
  static void clickAction(frm發票月份資料& w, const QString& key) {
    for (QAction* a : w.Toolbar1->actions())
      if (a->objectName() == key) return QTest::mouseClick(w.Toolbar1->widgetForAction(a), Qt::LeftButton);
    QFAIL("no such key");
  }
  QStringList stored() const { return d.column("SELECT [發票月份], [發票號碼] FROM [發票月份資料] ORDER BY rowid"); }

 private slots:
  void init() { d.setUp(); }
  void cleanup() { d.tearDown(); }

  void anEmptyTableOpensAnEmptyGrid() {
    frm發票月份資料 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.fml明細->row(), 1);
    QCOMPARE(w.fml明細->col(), 1);
    QCOMPARE(w.筆數->text(), QString("0"));
  }

  void opensSortedAndSavesInTheGridsOrder() {
    d.booklet("0981112", "QZ12345000");
    d.booklet("0980910", "QZ12344750");
    frm發票月份資料 w;
    QVERIFY(qn::test::showActive(w));
    Hands h(w);
    QCOMPARE(h.cell(1, 1) + h.cell(1, 2), QString("0980910QZ12344750"));
    QCOMPARE(h.cell(2, 1) + h.cell(2, 2), QString("0981112QZ12345000"));
    QCOMPARE(w.筆數->text(), QString("2"));
    QCOMPARE(w.fml明細->row(), 3);
    // A period typed with six digits gets its zero back; a number its capitals.
    h.type(3, 1, "981112");
    h.type(3, 2, "qz12345250");
    QCOMPARE(h.cell(3, 1), QString("0981112"));
    QCOMPARE(h.cell(3, 2), QString("QZ12345250"));
    QCOMPARE(w.筆數->text(), QString("3"));
    QTest::keyClick(h.focused(), Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(d.ui->lastTitle(), QString("資料儲存"));
    QCOMPARE(stored(), (QStringList{"0980910|QZ12344750", "0981112|QZ12345000", "0981112|QZ12345250"}));
  }

  void theCellRules() {
    frm發票月份資料 w;
    QVERIFY(qn::test::showActive(w));
    Hands h(w);
    h.type(1, 1, "0981a112");  // letters never reach a period
    QCOMPARE(h.cell(1, 1), QString("0981112"));
    // Past a cell's limit: cut, with a hint by the cell and no message box.
    h.type(1, 1, "09811123");
    QCOMPARE(h.cell(1, 1), QString("0981112"));
    QCOMPARE(h.hint, QString("最多只可輸入7個字!"));  // a period takes digits only
    h.type(1, 2, "QZ123456789");
    QCOMPARE(h.cell(1, 2), QString("QZ12345678"));
    QCOMPARE(h.hint, QString("最多只可輸入5個中文字或10個英數字!"));
    QCOMPARE(d.ui->texts(), QStringList{});
    d.ui->clear();
    h.type(3, 1, "0");
    QCOMPARE(d.ui->texts(), QStringList{"前一列資料尚未輸入!"});
    QCOMPARE(d.ui->lastTitle(), QString("警告"));
    QCOMPARE(h.cell(3, 1), QString());
  }

  void aSaveRefusesWhatIsWrong_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");
    QTest::newRow("a short number") << QStringList{"0981112|QZ123"}
                                    << "第2列的「發票號碼」「QZ123」必須是2個英文字母加8位數字(如QZ12345000)!";
    QTest::newRow("no period") << QStringList{"0981112|QZ12345000", "|QZ12345250"}
                               << "第3列的「發票月份」「」必須是7位數字(民國年3位加兩個月份, 如0981112)!";
    QTest::newRow("the same booklet twice") << QStringList{"0981112|QZ12345000", "0981112|QZ12345000"}
                                            << "第2列與第3列: 發票月份「0981112」的發票本「QZ12345000」與「QZ12345000」號碼重複(每本250張)!";
    QTest::newRow("overlapping") << QStringList{"0981112|QZ12345000", "0981112|QZ12345100"}
                                 << "第2列與第3列: 發票月份「0981112」的發票本「QZ12345000」與「QZ12345100」號碼重複(每本250張)!";
  }
  void aSaveRefusesWhatIsWrong() {
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    d.booklet("0980910", "AB00000000");
    frm發票月份資料 w;
    QVERIFY(qn::test::showActive(w));
    Hands h(w);
    for (int i = 0; i < rows.size(); ++i) {
      const QString period = rows[i].section('|', 0, 0), number = rows[i].section('|', 1);
      if (!period.isEmpty()) h.type(i + 2, 1, period);
      h.type(i + 2, 2, number);
    }
    w.Toolbar1->actions().at(1)->trigger();  // 儲存
    QCOMPARE(d.ui->texts(), QStringList{message});
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(stored(), QStringList{"0980910|AB00000000"});
  }

  // Another workstation saved the table after this grid was filled (a
  // booklet added, changed or removed): the save writes nothing, says why
  // and keeps the grid as typed. 還原 reads the table again without closing
  // the window (answered No, nothing changes), and the grid then saves over
  // what is stored now. A save after the window's own save goes through.
  void aStaleGridSavesNothing_data() {
    QTest::addColumn<QString>("elsewhere");
    QTest::newRow("added") << "INSERT INTO [發票月份資料] VALUES ('0990102', 'ZZ00000000')";
    QTest::newRow("changed") << "UPDATE [發票月份資料] SET [發票號碼] = 'QZ12345500'";
    QTest::newRow("removed") << "DELETE FROM [發票月份資料]";
  }
  void aStaleGridSavesNothing() {
    QFETCH(QString, elsewhere);
    d.booklet("0981112", "QZ12345000");
    frm發票月份資料 w;
    QVERIFY(qn::test::showActive(w));
    d.db->execute(elsewhere);
    const QStringList before = stored();
    Hands h(w);
    h.type(2, 1, "0981112");
    h.type(2, 2, "QZ12345250");
    QTest::keyClick(h.focused(), Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList{"此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"});
    QCOMPARE(d.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(d.ui->messages().last().icon, qn::ui::Icon::Critical);
    QCOMPARE(stored(), before);
    QCOMPARE(h.cell(1, 2) + h.cell(2, 2), QString("QZ12345000QZ12345250"));
    QCOMPARE(w.筆數->text(), QString("2"));

    // The grid's rows in use and its count, as "period|number" and "筆數 n".
    const auto screen = [&] {
      QStringList rows;
      for (int r = 1; r <= w.明細().資料列數; ++r) rows << h.cell(r, 1) + "|" + h.cell(r, 2);
      return rows << "筆數 " + w.筆數->text();
    };
    qn::test::reloadAsked(*d.ui, [&] { clickAction(w, "reload"); }, screen,
                          {"0981112|QZ12345000", "0981112|QZ12345250", "筆數 2"},
                          QStringList(before) << QString("筆數 %1").arg(before.size()), "確定要還原發票月份資料?");
    if (QTest::currentTestFailed()) return;
    // The cursor below the last booklet, as the window opens.
    QCOMPARE(w.fml明細->row(), before.size() + 1);
    const int next = w.fml明細->row();
    h.type(next, 1, "0981112");
    h.type(next, 2, "QZ12345750");
    QTest::keyClick(h.focused(), Qt::Key_F8);
    h.type(next + 1, 1, "0981112");
    h.type(next + 1, 2, "QZ12346000");
    QTest::keyClick(h.focused(), Qt::Key_F8);
    QCOMPARE(d.ui->texts(), QStringList(2, "資料儲存完畢!"));
    QCOMPARE(stored(), before + QStringList({"0981112|QZ12345750", "0981112|QZ12346000"}));
  }

  // Two workstations' grids: the first saves, the second is refused and the
  // first one's booklets stand.
  void twoEditsOfTheTable() {
    d.booklet("0981112", "QZ12345000");
    frm發票月份資料 first, second;
    QVERIFY(qn::test::showActive(first));
    QVERIFY(qn::test::showActive(second));
    QVERIFY(qn::test::showActive(first));
    Hands h1(first);
    h1.type(2, 1, "0981112");
    h1.type(2, 2, "QZ12345250");
    QTest::keyClick(h1.focused(), Qt::Key_F8);
    QVERIFY(qn::test::showActive(second));
    Hands h2(second);
    h2.type(1, 2, "QZ12345500");
    QTest::keyClick(h2.focused(), Qt::Key_F8);
    QCOMPARE(d.ui->texts(), (QStringList{"資料儲存完畢!", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(stored(), (QStringList{"0981112|QZ12345000", "0981112|QZ12345250"}));
  }

  void aDeletedRowCountsOnlyWhenSaved() {
    d.booklet("0981112", "QZ12345000");
    d.booklet("0981112", "QZ12345250");
    {
      frm發票月份資料 w;
      QVERIFY(qn::test::showActive(w));
      Hands h(w);
      h.click(1, 1);
      QTest::mouseClick(w.cmd刪除, Qt::LeftButton);
      QCOMPARE(w.筆數->text(), QString("1"));
      QCOMPARE(h.cell(1, 2), QString("QZ12345250"));
      QTest::keyClick(h.focused(), Qt::Key_Escape);
      QVERIFY(!w.isVisible());
    }
    QCOMPARE(stored().size(), 2);
    frm發票月份資料 w;
    QVERIFY(qn::test::showActive(w));
    Hands h(w);
    h.click(1, 1);
    QTest::mouseClick(w.cmd刪除, Qt::LeftButton);
    QTest::mouseClick(w.cmd刪除, Qt::LeftButton);
    QTest::keyClick(h.focused(), Qt::Key_F8);
    QCOMPARE(stored(), QStringList{});
  }
};

QTEST_MAIN(TestRangeWindow)
#include "test_rangewindow.moc"
