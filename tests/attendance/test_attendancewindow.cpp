// The three attendance windows driven from the keyboard as a clerk drives
// them: a record added and numbered by the day, the name taken from the
// pick, an unpicked code refused, a number renamed onto one in use, the
// last record deleted, a day whose numbers are used up, the pay-date check;
// the leave window keeping typed days and hours; the query and print panels.
#include <QAction>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <functional>
#include <memory>

#include "attendance/attendancewindow.h"
#include "common/querypanel.h"
#include "personnel/employeelookup.h"
#include "platform/grid/listgrid.h"
#include "tests/attendance/attendancefixture.h"
#include "tests/common/modal.h"

using namespace qn::attendance;
using qn::common::模式;
using qn::test::addAttendance;
using qn::test::ModalCatcher;
using qn::test::press;
using qn::test::retype;
using qn::test::showActive;
using qn::test::typeKeys;

Q_DECLARE_METATYPE(出勤種類)

namespace {

std::unique_ptr<出勤視窗> 開啟(出勤種類 k) {
  switch (k) {
    case 出勤種類::加班: return std::make_unique<frm加班作業系統>();
    case 出勤種類::請假: return std::make_unique<frm請假作業系統>();
    case 出勤種類::遲到: break;
  }
  return std::make_unique<frm遲到扣款作業>();
}

// A stored record of the kind for an employee.
void addRecord(const qn::test::TempDatabase& db, 出勤種類 k, const QString& number, const QString& code,
               const QString& name, const QString& date = "0981220") {
  const 出勤表格& t = 取得出勤表格(k);
  addAttendance(db, t.表格, number, {{"員工代號", code}, {"員工姓名", name}, {t.日期欄, date}, {"發薪月份", "0990105"}});
}

// The kind's own quantity, typed: overtime 18:00 to 19:40, leave 1.5 days
// of 事假, lateness 15.
void typeQuantity(出勤視窗& w) {
  if (auto* o = dynamic_cast<frm加班作業系統*>(&w)) {
    retype(o->txt開始時, "18");
    retype(o->txt開始分, "0");
    retype(o->txt結束時, "19");
    retype(o->txt結束分, "40");
  } else if (auto* l = dynamic_cast<frm請假作業系統*>(&w)) {
    l->cbo請假類別->setFocus();
    typeKeys(l->cbo請假類別, "事假");
    retype(l->txt請假工時1, "1.5");
  } else if (auto* d = dynamic_cast<frm遲到扣款作業*>(&w)) {
    retype(d->txt遲到時間, "15");
  }
}

QHash<QString, QString> storedQuantity(出勤種類 k) {
  switch (k) {
    case 出勤種類::加班:
      return {{"開始時", "18"}, {"開始分", "00"}, {"結束時", "19"}, {"結束分", "40"}, {"加班時間", "100"}, {"加班工時", "1.67"}};
    case 出勤種類::請假: return {{"請假類別", "事假"}, {"請假工時1", "1.5"}, {"請假工時2", ""}, {"開始時", ""}};
    case 出勤種類::遲到: break;
  }
  return {{"遲到時間", "15"}};
}

void pick(出勤視窗& w, const QString& text) {
  w.txt員工代號->setFocus();
  typeKeys(w.txt員工代號, text);
  QTest::keyClick(w.txt員工代號, Qt::Key_Return);
}

}  // namespace

class AttendanceWindowTest : public QObject {
  Q_OBJECT
  qn::test::AttendanceTables t;

  void kinds() {
    QTest::addColumn<出勤種類>("kind");
    QTest::newRow("overtime") << 出勤種類::加班;
    QTest::newRow("leave") << 出勤種類::請假;
    QTest::newRow("lateness") << 出勤種類::遲到;
  }

 private slots:
  void initTestCase() { t.create(); }
  void init() { t.begin(); }

  // On an empty table the window says so and locks its boxes; 新增 gives the
  // defaults and an empty read-only number; two saves of the day are numbered
  // 001 and 002, each storing the picked employee's name from the label.
  void addAndSave_data() { kinds(); }
  void addAndSave() {
    QFETCH(出勤種類, kind);
    const 出勤表格& table = 取得出勤表格(kind);
    auto w = 開啟(kind);
    QVERIFY(showActive(*w));
    QCOMPARE(t.ui->lastText(), QString("資料庫無任何資料, 請先新增資料!"));
    QVERIFY(w->txt員工代號->isReadOnly());
    press(*w, Qt::Key_F1);
    QCOMPARE(w->目前模式(), 模式::新增);
    QCOMPARE(w->txt單號->text(), QString());
    QVERIFY(w->txt單號->isReadOnly());
    QCOMPARE(w->txt日期->text(), QString("0981221"));
    QCOMPARE(w->txt發薪月份->text(), QString("0990105"));
    QCOMPARE(QApplication::focusWidget(), w->txt員工代號);
    pick(*w, "王小明");  // the exact name finds the employee
    QCOMPARE(w->txt員工代號->text(), QString("E01"));
    QCOMPARE(w->lbl員工姓名->text(), QString("王小明"));
    typeQuantity(*w);
    t.ui->clear();
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(t.ui->lastTitle(), QString("資料儲存"));
    QCOMPARE(t.stored(table.表格, "0981221001", "員工代號"), QString("E01"));
    QCOMPARE(t.stored(table.表格, "0981221001", "員工姓名"), QString("王小明"));
    QCOMPARE(t.stored(table.表格, "0981221001", table.日期欄), QString("0981221"));
    QCOMPARE(t.stored(table.表格, "0981221001", "發薪月份"), QString("0990105"));
    const auto quantity = storedQuantity(kind);
    for (auto it = quantity.begin(); it != quantity.end(); ++it)
      QCOMPARE(t.stored(table.表格, "0981221001", it.key()), it.value());
    // Ready for the next: a second record of the day takes 002.
    QCOMPARE(w->目前模式(), 模式::新增);
    QCOMPARE(w->txt單號->text(), QString());
    pick(*w, "E02");
    QCOMPARE(w->lbl員工姓名->text(), QString("李大同"));
    press(*w, Qt::Key_F8);
    QCOMPARE(t.stored(table.表格, "0981221002", "員工姓名"), QString("李大同"));
    QCOMPARE(t.rows(table.表格), 2);
  }

  // A code typed and never picked leaves the name empty: the save empties
  // the code and refuses the record. A text that matches nobody opens the
  // look-up; closing it without a choice empties the code.
  void unpickedCode_data() { kinds(); }
  void unpickedCode() {
    QFETCH(出勤種類, kind);
    const 出勤表格& table = 取得出勤表格(kind);
    auto w = 開啟(kind);
    QVERIFY(showActive(*w));
    press(*w, Qt::Key_F1);
    pick(*w, "E01");
    QCOMPARE(w->lbl員工姓名->text(), QString("王小明"));
    w->txt員工代號->setFocus();
    typeKeys(w->txt員工代號, "X");  // the pick no longer stands
    QCOMPARE(w->lbl員工姓名->text(), QString());
    t.ui->clear();
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{QString("「員工」、「%1」欄位不可為空白!").arg(table.日期欄)});
    QCOMPARE(w->txt員工代號->text(), QString());
    QCOMPARE(t.rows(table.表格), 0);
    {
      ModalCatcher<qn::personnel::frm人事輔助視窗> lookup(
          [](qn::personnel::frm人事輔助視窗& l) { QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Escape); });
      pick(*w, "Z9");
      QCOMPARE(lookup.shown, 1);
    }
    QCOMPARE(w->txt員工代號->text(), QString());
    QCOMPARE(w->lbl員工姓名->text(), QString());
  }

  // After the rename question, a number already in use is refused under
  // "更新錯誤" and nothing changes; a free number is taken, and the window
  // then shows the lowest number.
  void renameNumber_data() { kinds(); }
  void renameNumber() {
    QFETCH(出勤種類, kind);
    const 出勤表格& table = 取得出勤表格(kind);
    addRecord(*t.db, kind, "0981220001", "E01", "王小明");
    addRecord(*t.db, kind, "0981220002", "E02", "李大同");
    auto w = 開啟(kind);
    QVERIFY(showActive(*w));
    QCOMPARE(w->txt單號->text(), QString("0981220002"));
    QCOMPARE(w->lbl員工姓名->text(), QString("李大同"));
    QTest::mouseClick(w->txt單號, Qt::LeftButton);
    QCOMPARE(t.ui->lastText(), QString("確定修改%1?").arg(table.單號欄));
    QVERIFY(!w->txt單號->isReadOnly());
    retype(w->txt單號, "0981220001");
    t.ui->clear();
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", table.單號欄 + "重複!"}));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(t.stored(table.表格, "0981220002", "員工代號"), QString("E02"));
    QCOMPARE(t.stored(table.表格, "0981220001", "員工代號"), QString("E01"));
    retype(w->txt單號, "0981220009");
    t.ui->clear();
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(t.stored(table.表格, "0981220009", "員工代號"), QString("E02"));
    QCOMPARE(t.rows(table.表格), 2);
    QCOMPARE(w->txt單號->text(), QString("0981220001"));
    QVERIFY(w->txt單號->isReadOnly());
  }

  // Another workstation deleted the record shown and stored a new one under
  // its number (the day's number issued anew): this screen's save and
  // delete leave the new record whole, say why and keep what was typed;
  // once 還原 has read the new record, the save goes through.
  void staleScreen_data() { kinds(); }
  void staleScreen() {
    QFETCH(出勤種類, kind);
    const 出勤表格& table = 取得出勤表格(kind);
    addRecord(*t.db, kind, "0981220001", "E01", "王小明");
    auto w = 開啟(kind);
    QVERIFY(showActive(*w));
    QCOMPARE(w->lbl員工姓名->text(), QString("王小明"));
    t.db->execute(QString("DELETE FROM [%1]").arg(table.表格));
    addRecord(*t.db, kind, "0981220001", "E02", "李大同", "0981221");
    typeQuantity(*w);
    t.ui->clear();
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再修改!"}));
    QCOMPARE(t.ui->lastTitle(), QString("更新錯誤"));
    QCOMPARE(w->lbl員工姓名->text(), QString("王小明"));
    t.ui->clear();
    press(*w, Qt::Key_F3);
    QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "此筆資料在畫面顯示後已被修改或刪除, 請重新讀取後再刪除!"}));
    QCOMPARE(t.ui->lastTitle(), QString("刪除錯誤"));
    QCOMPARE(t.rows(table.表格), 1);
    QCOMPARE(t.stored(table.表格, "0981220001", "員工代號"), QString("E02"));
    QCOMPARE(t.stored(table.表格, "0981220001", table.日期欄), QString("0981221"));
    const QHash<QString, QString> quantity = storedQuantity(kind);
    for (auto it = quantity.begin(); it != quantity.end(); ++it)
      if (!it.value().isEmpty()) QVERIFY(t.stored(table.表格, "0981220001", it.key()) != it.value());

    qn::test::clickTool(*w, "reload");
    QCOMPARE(w->lbl員工姓名->text(), QString("李大同"));
    typeQuantity(*w);
    t.ui->clear();
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    for (auto it = quantity.begin(); it != quantity.end(); ++it)
      QCOMPARE(t.stored(table.表格, "0981220001", it.key()), it.value());
    QCOMPARE(t.stored(table.表格, "0981220001", "員工代號"), QString("E02"));
  }

  // Deleting the only record: completion, then the empty-table message,
  // every box locked and the record buttons off.
  void deleteLast_data() { kinds(); }
  void deleteLast() {
    QFETCH(出勤種類, kind);
    const 出勤表格& table = 取得出勤表格(kind);
    addRecord(*t.db, kind, "0981220001", "E01", "王小明");
    auto w = 開啟(kind);
    QVERIFY(showActive(*w));
    t.ui->clear();
    press(*w, Qt::Key_F3);
    QCOMPARE(t.ui->texts(), (QStringList{"確定要刪除此筆資料?", "資料刪除完畢!", "資料庫無任何資料, 請先新增資料!"}));
    QCOMPARE(t.rows(table.表格), 0);
    QVERIFY(w->txt員工代號->isReadOnly());
    QVERIFY(w->txt發薪月份->isReadOnly());
    for (const char* k : {"del", "save", "reload", "first", "next"}) QVERIFY(!w->按鈕(k)->isEnabled());
  }

  // A day whose 999 numbers are taken says so and stores nothing.
  void usedUpDay_data() { kinds(); }
  void usedUpDay() {
    QFETCH(出勤種類, kind);
    const 出勤表格& table = 取得出勤表格(kind);
    addRecord(*t.db, kind, "0981221999", "E02", "李大同");
    auto w = 開啟(kind);
    QVERIFY(showActive(*w));
    press(*w, Qt::Key_F1);
    pick(*w, "E01");
    t.ui->clear();
    press(*w, Qt::Key_F8);
    QCOMPARE(t.ui->texts(), QStringList{QString("本日%1單號已編到999號, 無法再自動編號!").arg(table.詞)});
    QCOMPARE(t.ui->lastTitle(), QString("儲存錯誤"));
    QCOMPARE(t.rows(table.表格), 1);
    QCOMPARE(w->txt單號->text(), QString());
    QCOMPARE(w->目前模式(), 模式::新增);
  }

  // The pay date: seven digits a date, any other text a date with "01".
  void payDate_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");  // "" refused
    QTest::newRow("a full date") << "0990205" << "0990205";
    QTest::newRow("year and month") << "09902" << "09902";
    QTest::newRow("six digits padded") << "990205" << "0990205";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("month 13") << "09913" << "";
    QTest::newRow("30 February") << "0990230" << "";
  }
  void payDate() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    frm遲到扣款作業 w;
    QVERIFY(showActive(w));
    press(w, Qt::Key_F1);
    pick(w, "E01");
    retype(w.txt發薪月份, typed);
    t.ui->clear();
    press(w, Qt::Key_F8);
    if (stored.isEmpty()) {
      QCOMPARE(t.ui->texts(), QStringList{"「發薪月份」日期輸入錯誤!"});
      QCOMPARE(QApplication::focusWidget(), w.txt發薪月份);
      QCOMPARE(t.rows("遲到資料"), 0);
    } else {
      QCOMPARE(t.ui->texts(), QStringList{"資料儲存完畢!"});
      QCOMPARE(t.stored("遲到資料", "0981221001", "發薪月份"), stored);
    }
  }

  // Overtime: the minutes follow the four times; with a time missing the
  // minutes typed by hand are kept.
  void overtimeMinutes() {
    frm加班作業系統 w;
    QVERIFY(showActive(w));
    press(w, Qt::Key_F1);
    pick(w, "E01");
    retype(w.txt開始時, "22");
    retype(w.txt開始分, "00");
    retype(w.txt結束時, "1");
    retype(w.txt結束分, "00");
    QCOMPARE(w.txt加班時間->text(), QString("-1260"));
    QVERIFY(w.txt加班工時->isHidden());
    press(w, Qt::Key_F8);
    QCOMPARE(t.stored("加班資料", "0981221001", "結束時"), QString("01"));
    QCOMPARE(t.stored("加班資料", "0981221001", "加班時間"), QString("-1260"));
    QCOMPARE(t.stored("加班資料", "0981221001", "加班工時"), QString("-21"));
    pick(w, "E02");
    retype(w.txt開始時, "18");
    retype(w.txt加班時間, "45");
    press(w, Qt::Key_F8);
    QCOMPARE(t.stored("加班資料", "0981221002", "加班時間"), QString("45"));
    QCOMPARE(t.stored("加班資料", "0981221002", "加班工時"), QString());
  }

  // The leave window shows and saves the days and hours as typed, whatever
  // the stored times would compute; a one-digit time gets its zero back.
  void leaveKeepsTypedDays() {
    addAttendance(*t.db, "請假資料", "0981220001",
                  {{"員工代號", "E01"}, {"員工姓名", "王小明"}, {"請假日期", "0981220"}, {"發薪月份", "0990105"},
                   {"請假類別", "事假"}, {"開始時", "08"}, {"開始分", "00"}, {"結束時", "17"}, {"結束分", "00"},
                   {"請假工時1", "2"}, {"請假工時2", "0"}});
    addAttendance(*t.db, "請假資料", "0981220002",
                  {{"員工代號", "E02"}, {"員工姓名", "李大同"}, {"請假日期", "0981220"}, {"發薪月份", "0990105"},
                   {"請假類別", "病假"}, {"開始時", "8"}, {"開始分", "00"}, {"結束時", "17"}, {"結束分", "00"},
                   {"請假工時1", "2"}, {"請假工時2", "0"}});
    frm請假作業系統 w;
    QVERIFY(showActive(w));
    QCOMPARE(w.txt請假單號->text(), QString("0981220002"));
    QCOMPARE(w.txt請假工時1->text(), QString("2"));
    QCOMPARE(w.txt請假工時2->text(), QString("0"));
    QCOMPARE(w.cbo請假類別->currentText(), QString("病假"));
    press(w, Qt::Key_F8);
    QCOMPARE(t.ui->lastText(), QString("資料更新完畢!"));
    QCOMPARE(t.stored("請假資料", "0981220002", "開始時"), QString("08"));
    QCOMPARE(t.stored("請假資料", "0981220002", "請假工時1"), QString("2"));
    QCOMPARE(t.stored("請假資料", "0981220002", "請假工時2"), QString("0"));
    press(w, Qt::Key_PageUp);
    QCOMPARE(w.txt請假單號->text(), QString("0981220001"));
    QCOMPARE(w.txt請假工時1->text(), QString("2"));
    QCOMPARE(w.txt請假工時2->text(), QString("0"));
    press(w, Qt::Key_F8);
    QCOMPARE(t.stored("請假資料", "0981220001", "請假工時1"), QString("2"));
    QCOMPARE(t.stored("請假資料", "0981220001", "請假工時2"), QString("0"));
    QCOMPARE(t.stored("請假資料", "0981220001", "開始時"), QString("08"));
    // A kind outside the list is kept as typed.
    w.cbo請假類別->setFocus();
    w.cbo請假類別->lineEdit()->selectAll();
    typeKeys(w.cbo請假類別, "補休");
    press(w, Qt::Key_F8);
    QCOMPARE(t.stored("請假資料", "0981220001", "請假類別"), QString("補休"));
  }

  // The 請假類別 list opened from the keyboard: on the highlighted row,
  // drawn as the screen draws it, no stroke of a character comes within two
  // pixels of the row's edge, where the row's frame runs.
  void leaveKindsStandClearOfTheHighlightsFrame() {
    frm請假作業系統 w;
    QVERIFY(showActive(w));
    QComboBox* kinds = w.cbo請假類別;
    press(w, Qt::Key_F1);
    // Opened by a click on its arrow.
    QStyleOptionComboBox arrow;
    arrow.initFrom(kinds);
    arrow.editable = true;
    arrow.subControls = QStyle::SC_All;
    const QRect button = kinds->style()->subControlRect(QStyle::CC_ComboBox, &arrow, QStyle::SC_ComboBoxArrow, kinds);
    QTest::mouseClick(kinds, Qt::LeftButton, {}, button.center());
    QAbstractItemView* list = kinds->view();
    QVERIFY(QTest::qWaitFor([list] { return list->isVisible(); }));
    QStringList touching;
    for (int row = 0; row < kinds->count(); ++row) {
      const QModelIndex item = list->model()->index(row, 0);
      list->setCurrentIndex(item);
      QCoreApplication::processEvents();
      const QImage drawn = list->viewport()->grab().toImage();
      const QRect cell = list->visualRect(item);
      // The characters are drawn light on the highlight: the highlight's own
      // colour is the commonest in the row, and the frame is darker still.
      QHash<int, int> grays;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) ++grays[qGray(drawn.pixel(x, y))];
      int fill = 0;
      for (auto g = grays.cbegin(); g != grays.cend(); ++g)
        if (g.value() > grays.value(fill)) fill = g.key();
      auto light = [&](int x, int y) { return qGray(drawn.pixel(x, y)) > fill + 60; };
      QRect ink;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
          if (light(x, y)) ink |= QRect(x, y, 1, 1);
      QVERIFY2(!ink.isEmpty(), qPrintable(kinds->itemText(row)));
      if (!cell.adjusted(2, 2, -2, -2).contains(ink))
        touching << QStringLiteral("%1: row %2,%3 %4×%5, characters %6,%7 %8×%9")
                        .arg(kinds->itemText(row))
                        .arg(cell.x()).arg(cell.y()).arg(cell.width()).arg(cell.height())
                        .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height());
    }
    QVERIFY2(touching.isEmpty(), qPrintable(touching.join('\n')));
    kinds->hidePopup();
  }

  // The query: newest number first within the default date range; the
  // pay-date option takes a prefix and no range. The overtime window starts
  // afresh after 新增; the leave window keeps the last conditions.
  void query_data() { kinds(); }
  void query() {
    QFETCH(出勤種類, kind);
    addRecord(*t.db, kind, "0981101001", "E01", "王小明", "0981101");
    addRecord(*t.db, kind, "0981215001", "E02", "李大同", "0981215");
    addRecord(*t.db, kind, "0981215002", "E03", "陳美麗", "0981215");
    addRecord(*t.db, kind, "0980901001", "E03", "陳美麗", "0980901");  // before any default range
    auto w = 開啟(kind);
    QVERIFY(showActive(*w));
    press(*w, Qt::Key_F2);
    qn::common::QueryPanel* p = w->pic查詢明細表;
    const bool leave = kind == 出勤種類::請假;
    QCOMPARE(p->txt查詢內容[2]->text(), QString(leave ? "0981201" : "0981001"));
    QCOMPARE(p->txt查詢內容[3]->text(), QString("0981231"));
    QStringList keys;
    for (int r = 1; r <= p->MSHFlexGrid1->dataRows(); ++r) keys << p->MSHFlexGrid1->text(r, 0);
    QCOMPARE(keys, leave ? (QStringList{"0981215002", "0981215001"})
                         : (QStringList{"0981215002", "0981215001", "0981101001"}));
    QCOMPARE(p->MSHFlexGrid1->text(1, 1), QString("E03  陳美麗"));
    // The pay-date option: every record paid in that month, whatever its date.
    p->scmd查詢條件->click();
    p->sopt查詢條件[3]->click();
    QCOMPARE(p->txt查詢內容[0]->text(), QString("0990105"));
    QVERIFY(p->txt查詢內容[2]->isHidden());
    retype(p->txt查詢內容[0], "09901");
    p->scmd確定->click();
    QCOMPARE(p->MSHFlexGrid1->dataRows(), 4);
    // After a new record: overtime and lateness start again from option 0.
    press(*w, Qt::Key_F1);
    press(*w, Qt::Key_F2);
    QCOMPARE(p->選取條件(), leave ? 3 : 0);
    QCOMPARE(p->MSHFlexGrid1->dataRows(), leave ? 4 : 3);
  }

  // A record that cannot be shown locks every box of the window; entering
  // 查詢 opens the condition boxes again, so the clerk can look further.
  void queryAfterFailedShow() {
    addRecord(*t.db, 出勤種類::加班, "0981220001", "E01", "王小明");
    frm加班作業系統 w;
    QVERIFY(showActive(w));
    t.db->execute("DELETE FROM [加班資料]");
    t.ui->clear();
    w.顯示所選資料("0981220001");  // as a pick in the grid of a row deleted meanwhile
    QCOMPARE(t.ui->lastText(), QString("此筆資料已不存在, 無法顯示!"));
    QVERIFY(w.txt員工代號->isReadOnly());
    QVERIFY(w.pic查詢明細表->txt查詢內容[0]->isReadOnly());
    press(w, Qt::Key_F2);
    for (int i : {0, 2, 3}) QVERIFY(!w.pic查詢明細表->txt查詢內容[i]->isReadOnly());
    QCOMPARE(w.pic查詢明細表->MSHFlexGrid1->dataRows(), 0);
  }

  // The back buttons return to the mode of the last toolbar click: F2 and F4
  // record none, so without a click they stay where they are.
  void backButtons() {
    addRecord(*t.db, 出勤種類::遲到, "0981220001", "E01", "王小明");
    {
      frm遲到扣款作業 w;
      QVERIFY(showActive(w));
      qn::test::clickTool(w, "search");  // records 修改
      QCOMPARE(w.目前模式(), 模式::查詢);
      press(w, Qt::Key_F4);
      QCOMPARE(w.目前模式(), 模式::列印);
      QTest::mouseClick(w.ssc回前畫面_列印, Qt::LeftButton);
      QCOMPARE(w.目前模式(), 模式::修改);
      QCOMPARE(w.txt遲到單號->text(), QString("0981220001"));
    }
    frm遲到扣款作業 w;
    QVERIFY(showActive(w));
    press(w, Qt::Key_F4);
    QTest::mouseClick(w.ssc回前畫面_列印, Qt::LeftButton);
    QCOMPARE(w.面板區->currentWidget(), w.pic列印);
  }

  // Printing: an empty to-date prints through "9999999" in the overtime and
  // lateness windows and finds nothing in the leave window.
  void printEmptyToDate_data() { kinds(); }
  void printEmptyToDate() {
    QFETCH(出勤種類, kind);
    addRecord(*t.db, kind, "0981221001", "E01", "王小明", "0981221");
    auto w = 開啟(kind);
    QVERIFY(showActive(*w));
    press(*w, Qt::Key_F4);
    出勤列印面板* panel = w->列印面板_出勤;
    QCOMPARE(panel->txt列印範圍[1]->text(), QString("0981201"));
    QCOMPARE(panel->txt列印範圍[2]->text(), QString("0981231"));
    QCOMPARE(panel->選擇報表(), kind == 出勤種類::請假 ? 2 : 0);
    retype(panel->txt列印範圍[2], "");
    // The employee box takes the exact code or name by Enter.
    retype(panel->txt列印範圍[3], "王小明");
    QTest::keyClick(panel->txt列印範圍[3], Qt::Key_Return);
    QCOMPARE(panel->txt列印範圍[3]->text(), QString("E01"));
    QCOMPARE(panel->lbl員工姓名_列印->text(), QString("王小明"));
    t.ui->clear();
    t.ui->answerPrinter(false);
    QTest::mouseClick(panel->ssc列印, Qt::LeftButton);
    if (kind == 出勤種類::請假) {
      QCOMPARE(t.ui->texts(), QStringList{"查無任何資料!"});
      QCOMPARE(t.ui->printerRequests(), 0);
    } else {
      QCOMPARE(g列印日期迄, QString("9999999"));
      QCOMPARE(t.ui->texts(), QStringList{});
      QCOMPARE(t.ui->printerRequests(), 1);
    }
  }
};

QTEST_MAIN(AttendanceWindowTest)
#include "test_attendancewindow.moc"
