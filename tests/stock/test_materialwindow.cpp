// The material master: the key-set form and its status bar, the next code,
// a corrected balance moved once over later saves (a balance typed over one
// that moved, or left alone, is the running-figure table of
// tests/common/test_runningfigures.cpp), the code carried into movements and
// orders, the delete refused by a movement, the query and the stock list.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "common/querypanel.h"
#include "core/general.h"
#include "platform/report/preview.h"
#include "stock/materialstore.h"
#include "stock/materialwindow.h"
#include "stock/movementwindow.h"
#include "stock/stockreports.h"
#include "tests/common/previewwatch.h"
#include "tests/stock/stockfixture.h"

using qn::common::模式;
using qn::stock::frm物料管理系統;
using qn::test::press;
using qn::test::typeOver;

class TestMaterialWindow : public QObject {
  Q_OBJECT
  qn::test::StockData t;

  QString position(frm物料管理系統& w) { return w.狀態列[1]->text() + "/" + w.狀態列[3]->text(); }
  // Shows `code` as the clerk does: first, then next until it is on screen.
  void show(frm物料管理系統& w, const QString& code) {
    press(w, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 20 && w.txt物料代號->text() != code; ++i) press(w, Qt::Key_PageDown);
    QCOMPARE(w.txt物料代號->text(), code);
  }
  void order(const QString& number, const QString& material) {
    t.db->execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [物料代號]) VALUES (?, '0981201', 'C1', ?)",
                  {number, material});
  }

 private slots:
  void init() { t.begin(); }
  void cleanup() { t.end(); }

  void keySetAndStatusBar() {
    for (const char* c : {"M01", "M02", "M03"}) t.material(c, QString("料") + c);
    frm物料管理系統 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt物料代號->text(), QString("M03"));
    QCOMPARE(w.狀態列[0]->text(), QString("目前筆數"));
    QCOMPARE(w.狀態列[2]->text(), QString("總筆數"));
    QCOMPARE(position(w), QString("3/3"));
    press(w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w.txt物料代號->text(), QString("M01"));
    QCOMPARE(position(w), QString("1/3"));
    typeOver(w.txt物料名稱, "改了");
    press(w, Qt::Key_PageUp);
    QCOMPARE(t.ui->lastText(), QString("目前的資料錄位置在第一筆!"));
    QCOMPARE(w.txt物料名稱->text(), QString("改了"));
    QCOMPARE(position(w), QString("1/3"));
    press(w, Qt::Key_F1);
    QCOMPARE(w.狀態列[1]->text(), QString("新增中..."));
    QCOMPARE(w.txt物料代號->text(), QString("M04"));
  }

  void anEmptyTable() {
    frm物料管理系統 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(t.ui->lastText(), QString("資料庫無任何資料, 請先新增資料!"));
    for (const char* k : {"reload", "del", "save", "first", "previous", "next", "last"})
      QVERIFY2(!w.按鈕(k)->isEnabled(), k);
    // Back from the query to 修改: still nothing to delete or save, and nothing said.
    press(w, Qt::Key_F2);
    QTest::mouseClick(w.pic查詢明細表->scmd回前畫面_查詢, Qt::LeftButton);
    QVERIFY(!w.按鈕("del")->isEnabled());
    QVERIFY(!w.按鈕("save")->isEnabled());
    t.ui->clear();
    w.刪除物料資料(w.目前代號());
    w.儲存物料資料();
    QVERIFY(t.ui->messages().isEmpty());
  }

  // The shared next-code rule: never a stored code.
  void nextCode_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("next");
    QTest::newRow("empty") << QStringList{} << "";
    QTest::newRow("M0099") << QStringList{"M0050", "M0099"} << "M0100";
    QTest::newRow("M9 and M10") << QStringList{"M9", "M10"} << "M11";
    QTest::newRow("no digits") << QStringList{"ABC"} << "";
  }
  void nextCode() {
    QFETCH(QStringList, stored);
    QFETCH(QString, next);
    for (const QString& c : stored) t.material(c, "料");
    frm物料管理系統 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    QCOMPARE(w.txt物料代號->text(), next);
  }

  void aNewMaterial() {
    t.db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES ('A-001', 'B-上光種類', '亮油')");
    frm物料管理系統 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F1);
    QCOMPARE(w.cbo上光種類->count(), 1);
    typeOver(w.txt物料代號, "m1");
    typeOver(w.txt物料名稱, "亮膜");
    w.cbo上光種類->setFocus();
    w.cbo上光種類->lineEdit()->selectAll();
    qn::test::typeKeys(w.cbo上光種類->lineEdit(), "特殊");
    typeOver(w.txt庫存, "15");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    QCOMPARE(t.stock("M1"), QString("15"));
    QCOMPARE(t.cell("物料資料", "物料代號", "M1", "寬度"), QString("0"));
    QCOMPARE(t.cell("物料資料", "物料代號", "M1", "上光種類"), QString("特殊"));
    // The next new material starts at once.
    QCOMPARE(w.目前模式(), 模式::新增);
    QCOMPARE(w.txt物料代號->text(), QString("M2"));
    // A duplicate code is refused.
    typeOver(w.txt物料代號, "M1");
    typeOver(w.txt物料名稱, "又一個");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("物料編號重複!"));
    QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(t.count("物料資料"), 1);
  }

  // A material's coating kind shown in the drop-down is its item of the pick
  // list, whatever the material shown before held: the arrow keys step on
  // from it, and the save stores the item stepped to.
  void theArrowKeysStepFromTheKindShown_data() {
    QTest::addColumn<QString>("before");  // the kind of the material shown first
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("after the first item, Down from the last") << "亮光油" << int(Qt::Key_Down) << "金油";
    QTest::newRow("after the first item, Up from the last") << "亮光油" << int(Qt::Key_Up) << "霧光油";
    QTest::newRow("after a kind of no item, Up from the last") << "特殊" << int(Qt::Key_Up) << "霧光油";
  }
  void theArrowKeysStepFromTheKindShown() {
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, stored);
    t.db->execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES ('B-001', 'B-上光種類', '亮光油'), "
                  "('B-002', 'B-上光種類', '霧光油'), ('B-003', 'B-上光種類', '金油')");
    t.material("M001", "甲料", "100", before);
    t.material("M002", "乙料", "200", "金油");
    frm物料管理系統 w;
    QVERIFY(qn::test::showActive(w));
    show(w, "M001");
    press(w, Qt::Key_PageDown);
    QCOMPARE(w.txt物料代號->text(), QString("M002"));
    QCOMPARE(w.cbo上光種類->currentText(), QString("金油"));
    QCOMPARE(w.cbo上光種類->currentIndex(), 2);
    w.txt物料名稱->setFocus();
    QTest::keyClick(w.txt物料名稱, Qt::Key_Return);  // Enter into the box
    QCOMPARE(QApplication::focusWidget(), w.cbo上光種類);
    QTest::keyClick(w.cbo上光種類, Qt::Key(key));
    QCOMPARE(w.cbo上光種類->currentText(), stored);
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(t.cell("物料資料", "物料代號", "M002", "上光種類"), stored);
  }

  void blankNameIsRefused() {
    t.material("M1", "亮膜", "10");
    frm物料管理系統 w;
    QVERIFY(qn::test::showActive(w));
    typeOver(w.txt物料名稱, "   ");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("「物料代號」、「物料名稱」欄位不可為空白!"));
    QCOMPARE(t.cell("物料資料", "物料代號", "M1", "物料名稱"), QString("亮膜"));
  }

  // A balance corrected by hand moves the stock once, however often the
  // material is saved again: after each save the box and what the next
  // change is measured from are the balance as stored. The same after a
  // save refused (another change of the row since it was shown) and 還原.
  void aCorrectedBalanceIsMovedOnce_data() {
    QTest::addColumn<bool>("refusedFirst");
    QTest::newRow("saved at once") << false;
    QTest::newRow("after a refusal and 還原") << true;
  }
  void aCorrectedBalanceIsMovedOnce() {
    QFETCH(bool, refusedFirst);
    t.material("M001", "亮膜", "235");
    frm物料管理系統 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.txt庫存->text(), QString("235"));
    if (refusedFirst) {
      t.db->execute("UPDATE [物料資料] SET [寬度] = '20' WHERE [物料代號] = 'M001'");
      typeOver(w.txt庫存, "240");
      press(w, Qt::Key_F8);
      QCOMPARE(t.ui->lastText(), QString("此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"));
      QCOMPARE(t.stock("M001"), QString("235"));
      t.ui->clear();
      qn::test::clickTool(w, "reload");
      QCOMPARE(t.ui->texts(), QStringList{"確定要還原此筆資料?"});
      QCOMPARE(w.txt寬度->text(), QString("20"));
      QCOMPARE(w.txt庫存->text(), QString("235"));
    }
    typeOver(w.txt庫存, "240");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(t.stock("M001"), QString("240"));
    for (const char* remark : {"第一次", "第二次", "第三次"}) {
      typeOver(w.txt說明, QString::fromUtf8(remark));
      t.ui->clear();
      press(w, Qt::Key_F8);
      QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
      QCOMPARE(t.stock("M001"), QString("240"));
      QCOMPARE(t.cell("物料資料", "物料代號", "M001", "說明1"), QString::fromUtf8(remark));
      QCOMPARE(w.txt庫存->text(), QString("240"));
    }
    // A receipt elsewhere after the save: the box shows it after the next
    // save, and a correction then is measured from it.
    t.db->execute("UPDATE [物料資料] SET [庫存] = '250' WHERE [物料代號] = 'M001'");
    typeOver(w.txt說明, "再一次");
    press(w, Qt::Key_F8);
    QCOMPARE(t.stock("M001"), QString("250"));
    QCOMPARE(w.txt庫存->text(), QString("250"));
    typeOver(w.txt庫存, "248");
    press(w, Qt::Key_F8);
    QCOMPARE(t.stock("M001"), QString("248"));
    typeOver(w.txt說明, "最後");
    press(w, Qt::Key_F8);
    QCOMPARE(t.stock("M001"), QString("248"));
  }

  // A receipt and an issue saved in their windows after the material was
  // shown move its balance; they stop no save of the material, which writes
  // no balance back. Another workstation's change of the material itself
  // does stop its save and delete, and the balance stays as posted.
  void movementsStopNoSaveAChangeElsewhereDoes() {
    t.material("M1", "亮膜", "10");
    frm物料管理系統 w;
    QVERIFY(qn::test::showActive(w));
    QCOMPARE(w.txt庫存->text(), QString("10"));
    for (const bool issue : {false, true}) {
      std::unique_ptr<qn::stock::物料異動視窗> m;
      if (issue) m = std::make_unique<qn::stock::frm物料出庫作業>();
      else m = std::make_unique<qn::stock::frm物料入庫作業>();
      QVERIFY(qn::test::showActive(*m));
      typeOver(m->txt物料代號, "M1");
      QTest::keyClick(m->txt物料代號, Qt::Key_Return);
      typeOver(m->txt數量, issue ? "5" : "30");
      press(*m, Qt::Key_F8);
      QCOMPARE(t.ui->lastText(), QString("資料儲存完畢!"));
    }
    QCOMPARE(t.stock("M1"), QString("35"));
    QVERIFY(qn::test::showActive(w));
    typeOver(w.txt物料名稱, "亮膜二");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(t.stock("M1"), QString("35"));
    QCOMPARE(t.cell("物料資料", "物料代號", "M1", "物料名稱"), QString("亮膜二"));

    t.db->execute("UPDATE [物料資料] SET [寬度] = '20' WHERE [物料代號] = 'M1'");  // another workstation
    typeOver(w.txt物料名稱, "亮膜三");
    t.ui->clear();
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(w.txt物料名稱->text(), QString("亮膜三"));
    t.ui->clear();
    press(w, Qt::Key_F3);
    QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE(t.cell("物料資料", "物料代號", "M1", "物料名稱"), QString("亮膜二"));
    QCOMPARE(t.cell("物料資料", "物料代號", "M1", "寬度"), QString("20"));
    QCOMPARE(t.stock("M1"), QString("35"));
  }

  // A change of code goes into receipts, issues and orders with the row; an
  // edit without it rewrites the copies in the movements only.
  void codeAndCopiesCarried() {
    t.material("M1", "亮膜", "10");
    t.material("M5", "霧膜", "0");
    t.movement("物料入庫", "098120001", "M1", "30");
    t.movement("物料出庫", "098120002", "M1", "5");
    order("098120009", "M1");
    frm物料管理系統 w;
    QVERIFY(qn::test::showActive(w));
    show(w, "M1");
    typeOver(w.txt物料名稱, "新亮膜");
    typeOver(w.txt寬度, "20.50");
    press(w, Qt::Key_F8);
    for (const char* table : {"物料入庫", "物料出庫"}) {
      const QString key = QString(table) == "物料入庫" ? "入庫代號" : "出庫代號";
      const QString number = QString(table) == "物料入庫" ? "098120001" : "098120002";
      QCOMPARE(t.cell(table, key, number, "物料名稱"), QString("新亮膜"));
      QCOMPARE(t.cell(table, key, number, "寬度"), QString("20.5"));
      QCOMPARE(t.cell(table, key, number, "物料代號"), QString("M1"));
    }
    QCOMPARE(t.cell("訂單作業", "訂單單號", "098120009", "物料代號"), QString("M1"));

    // The rename to a code that exists is refused and changes nothing.
    QTest::mouseClick(w.txt物料代號, Qt::LeftButton);
    QCOMPARE(t.ui->lastText(), QString("確定修改物料編號?"));
    typeOver(w.txt物料代號, "M5");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("物料編號重複!"));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(t.cell("物料入庫", "入庫代號", "098120001", "物料代號"), QString("M1"));

    typeOver(w.txt物料代號, "M9");
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(t.cell("物料入庫", "入庫代號", "098120001", "物料代號"), QString("M9"));
    QCOMPARE(t.cell("物料出庫", "出庫代號", "098120002", "物料代號"), QString("M9"));
    QCOMPARE(t.cell("訂單作業", "訂單單號", "098120009", "物料代號"), QString("M9"));
    QCOMPARE(t.stock("M9"), QString("10"));
    QCOMPARE(t.count("物料資料"), 2);
    // After the rename the window shows the first material.
    QCOMPARE(w.txt物料代號->text(), QString("M5"));
  }

  void deleteRefusedByAMovement_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("refused");
    QTest::newRow("one receipt") << "物料入庫" << true;
    QTest::newRow("one issue") << "物料出庫" << true;
    QTest::newRow("an order only") << "訂單作業" << false;
  }
  void deleteRefusedByAMovement() {
    QFETCH(QString, table);
    QFETCH(bool, refused);
    t.material("M1", "亮膜", "10");
    if (table == "訂單作業") order("098120009", "M1");
    else t.movement(table, "098120001", "M1", "3");
    frm物料管理系統 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F3);
    if (refused) {
      QCOMPARE(t.ui->lastText(), QString("此筆物料資料有出、入庫資料, 故無法刪除資料!"));
      QCOMPARE(t.ui->lastTitle(), QString("警告"));
      QCOMPARE(t.count("物料資料"), 1);
    } else {
      QVERIFY(t.ui->texts().contains("資料刪除完畢!"));
      QCOMPARE(t.count("物料資料"), 0);
    }
  }

  // The query: the window's own option; the name heads 代號 and 名稱.
  void query() {
    t.material("A10", "亮膜");
    t.material("BA1", "霧膜");
    t.material("C2", "A1膜");
    frm物料管理系統 w;
    QVERIFY(qn::test::showActive(w));
    g查詢條件 = 1;  // another window's choice
    press(w, Qt::Key_F2);
    auto* p = w.pic查詢明細表;
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 3);
    QCOMPARE(p->MSHFlexGrid1->text(0, 0), QString("物料代號"));
    typeOver(p->txt查詢內容[0], "a1");
    p->開始查詢();
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 2);
    QCOMPARE(p->MSHFlexGrid1->text(1, 0), QString("A10"));
    QCOMPARE(p->MSHFlexGrid1->text(2, 0), QString("BA1"));
    p->選擇條件(1);
    QCOMPARE(p->txt查詢內容[0]->text(), QString());
    typeOver(p->txt查詢內容[0], "A1");
    p->開始查詢();
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 1);
    QCOMPARE(p->MSHFlexGrid1->text(0, 0), QString("代號"));
    QCOMPARE(p->MSHFlexGrid1->text(0, 1), QString("名稱"));
    QCOMPARE(p->MSHFlexGrid1->text(1, 0), QString("C2"));
    // The picked row shows in 修改 with its place in the code list.
    QTest::keyClick(p->MSHFlexGrid1, Qt::Key_Return);
    QCOMPARE(w.目前模式(), 模式::修改);
    QCOMPARE(w.txt物料代號->text(), QString("C2"));
    QCOMPARE(position(w), QString("3/3"));
  }

  void toCodeIsPaddedWithZ_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("to");
    QTest::newRow("M1") << "M1" << "M1" + QString(13, 'z');
    QTest::newRow("empty") << "" << QString(15, 'z');
    QTest::newRow("full") << "ABCDEFGHIJKLMNO" << "ABCDEFGHIJKLMNO";
  }
  void toCodeIsPaddedWithZ() {
    QFETCH(QString, typed);
    QFETCH(QString, to);
    QCOMPARE(qn::stock::補足代號迄(typed), to);
  }

  // The stock list's selection: the range, the name and "庫存 < ０不印".
  void stockListSelection_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("positive");
    QTest::addColumn<QStringList>("listed");
    const QString all = QString(15, 'z');
    QTest::newRow("everything") << "" << all << "" << false << QStringList{"M1", "M100", "M1ZZ", "M2", "M3", "M4"};
    QTest::newRow("to M1") << "" << qn::stock::補足代號迄("M1") << "" << false << QStringList{"M1", "M100", "M1ZZ"};
    QTest::newRow("above 0 only") << "" << all << "" << true << QStringList{"M1", "M100", "M2"};
    QTest::newRow("name") << "M2" << all << "紙" << false << QStringList{"M2", "M4"};
  }
  void stockListSelection() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, name);
    QFETCH(bool, positive);
    QFETCH(QStringList, listed);
    t.material("M1", "亮膜", "5");
    t.material("M100", "膜", "0.5");
    t.material("M1ZZ", "膜", "0");
    t.material("M2", "紙膜", "1234.5");
    t.material("M3", "霧膜", "-2");
    t.material("M4", "白紙", "abc");
    const auto q = qn::stock::物料庫存表語法(from, to, name, positive);
    const qn::db::RecordArray r = t.db->query(q.sql, q.params);
    QStringList got;
    for (int i = 0; i < r.rowCount(); ++i) got << r.value("物料代號", i);
    QCOMPARE(got, listed);
  }

  // Printed from the panel: the heading holds the range (its end as typed)
  // and today as the other lists print it, the balance its grouping, the
  // total the count; the range left open prints no end.
  void stockListPrinted() {
    t.material("M1", "亮膜", "5");
    t.material("M2", "紙膜", "1234.5");
    t.material("M3", "霧膜", "-2");
    frm物料管理系統 w;
    QVERIFY(qn::test::showActive(w));
    press(w, Qt::Key_F4);
    auto* panel = w.列印面板_物料;
    QCOMPARE(panel->txt列印範圍[0]->text(), QString());
    QCOMPARE(panel->txt列印範圍[1]->text(), QString(15, 'z'));
    QCOMPARE(panel->txt列印範圍[2]->text(), QString());
    QVERIFY(!panel->schk條件設定->isChecked());
    panel->schk條件設定->setChecked(true);
    typeOver(panel->txt列印範圍[1], "M2");
    qn::report::Document doc;
    {
      qn::test::PreviewWatch watch([&doc](qn::report::PreviewWindow& p) { doc = p.document(); });
      QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(watch.opened, 1);
    }
    QCOMPARE(doc.textsOf("txt物料代號"), (QStringList{"M1", "M2"}));
    QCOMPARE(doc.textsOf("txt庫存"), (QStringList{"5", "1,234.5"}));
    QCOMPARE(doc.textsOf("txt筆數"), QStringList{"2"});
    QCOMPARE(doc.textsOf("txt代號2"), QStringList{"M2"});
    QCOMPARE(doc.textsOf("txt列表日期"), QStringList{"98/12/21"});
    QVERIFY(doc.find("物料庫存表"));
    press(w, Qt::Key_F4);
    QCOMPARE(panel->txt列印範圍[1]->text(), QString(15, 'z'));
    {
      qn::test::PreviewWatch watch([&doc](qn::report::PreviewWindow& p) { doc = p.document(); });
      QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
      QCOMPARE(watch.opened, 1);
    }
    QCOMPARE(doc.textsOf("txt物料代號"), (QStringList{"M1", "M2"}));
    QVERIFY(doc.find("～"));
    QVERIFY(doc.textsOf("txt代號1").join("").isEmpty());
    QVERIFY(doc.textsOf("txt代號2").join("").isEmpty());
    QCOMPARE(doc.count(QString(15, 'z')), 0);
    // The check box keeps its state; a name nothing has finds nothing.
    press(w, Qt::Key_F4);
    QVERIFY(panel->schk條件設定->isChecked());
    typeOver(panel->txt列印範圍[2], "木");
    t.ui->clear();
    QTest::mouseClick(panel->ssc預覽列印, Qt::LeftButton);
    QCOMPARE(t.ui->texts(), QStringList{"查無任何資料!"});
  }
};

QTEST_MAIN(TestMaterialWindow)
#include "test_materialwindow.moc"
