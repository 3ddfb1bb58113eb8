// A record window made of nothing but a field table and a reference map, over
// tables of the tests' own: every field shown from a stored row, a save
// written by column name whatever order the table lists the fields in, the
// required and date checks with their messages, hidden and add-only fields,
// and the reference map's rename, name copies, delete guard and the rows
// deleted with the master.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include "common/recordwindow.h"
#include "core/globals.h"
#include "platform/base/clock.h"
#include "schema/references.h"
#include "tests/common/keys.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;
using qn::common::存值;
using qn::common::寫入;
using qn::common::控制項;
using qn::common::欄位;
using qn::test::typeOver;

namespace {

// The table stores 電話 before 傳真; the field table lists them the other way
// round, so a write by position would swap them.
const char* kMaster =
    "CREATE TABLE [測試主檔] ([代號] TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, [名稱] TEXT COLLATE NOCASE, "
    "[電話] TEXT, [傳真] TEXT, [建檔日期] TEXT, [稅率] REAL, [金額] REAL, [種類] TEXT, [類別] TEXT, [帳戶] TEXT, "
    "[暗碼] TEXT, [不寫] TEXT, [狀態] TEXT)";
const char* kUser = "CREATE TABLE [測試單據] ([單號] TEXT, [主檔代號] TEXT, [主檔名稱] TEXT)";
const char* kLedger = "CREATE TABLE [測試帳款] ([主檔代號] TEXT, [年月] TEXT)";

const QList<欄位> kFields = {
    {.欄名 = "代號", .名稱 = "txt代號", .標題 = "代號:", .列 = 0, .左 = 1560, .寬 = 1335, .規則 = 代號規則(10),
     .必填 = true, .查詢 = {1, 1000}},
    {.欄名 = "名稱", .名稱 = "txt名稱", .標題 = "名稱:", .列 = 0, .左 = 5580, .寬 = 2475, .規則 = 文字規則(20),
     .必填 = true, .查詢 = {2, 2000, "簡稱"}},
    {.欄名 = "傳真", .名稱 = "txt傳真", .標題 = "傳真:", .列 = 1, .左 = 1560, .寬 = 2475, .規則 = 文字規則(19)},
    {.欄名 = "電話", .名稱 = "txt電話", .標題 = "電話:", .列 = 1, .左 = 5580, .寬 = 2475, .規則 = 文字規則(19)},
    {.欄名 = "建檔日期", .名稱 = "txt建檔日期", .標題 = "建檔日期:", .列 = 2, .左 = 1560, .寬 = 975, .規則 = 日期規則(),
     .預設今日 = true},
    {.欄名 = "稅率", .名稱 = "txt稅率", .標題 = "稅率:", .列 = 2, .左 = 5580, .寬 = 495, .規則 = 數字規則(4),
     .值 = 存值::數值, .預設 = "5"},
    {.欄名 = "金額", .名稱 = "txt金額", .標題 = "金額:", .列 = 3, .左 = 1560, .寬 = 1335, .規則 = 金額規則(10),
     .值 = 存值::金額, .寫入時機 = 寫入::僅新增, .查詢 = {3, 900}},
    {.欄名 = "種類", .名稱 = "cbo種類", .標題 = "種類:", .列 = 3, .左 = 5580, .寬 = 975, .種類 = 控制項::下拉,
     .選項 = {"上游", "下游"}},
    {.欄名 = "類別", .名稱 = "cbo類別", .標題 = "類別:", .列 = 4, .左 = 1560, .寬 = 975, .種類 = 控制項::下拉,
     .選項 = {"甲", "乙"}, .接受其他值 = false},
    {.欄名 = "帳戶", .名稱 = "fra帳戶", .標題 = "帳戶", .列 = 4, .左 = 5580, .寬 = 2400, .種類 = 控制項::選項,
     .選項 = {"活存", "支存"}},
    {.欄名 = "暗碼", .名稱 = "txt暗碼", .標題 = "暗碼:", .列 = 6, .左 = 1560, .寬 = 975, .隱藏 = true},
    {.欄名 = "不寫", .名稱 = "txt不寫", .標題 = "不寫:", .列 = 6, .左 = 5580, .寬 = 975, .寫入時機 = 寫入::不寫},
    {.欄名 = "狀態", .名稱 = "txt狀態", .標題 = "狀態:", .列 = 7, .左 = 1560, .寬 = 975, .他處所有 = true},
};

const schema::主檔參照 kMap{"測試", "測試主檔", "代號", "代號",
                          {{"測試單據", "主檔代號", true, true, false, {{"主檔名稱", "名稱"}}, {}},
                           {"測試帳款", "主檔代號", true, false, true, {}, {}}}};

common::RecordWindow::Settings fieldSettings() {
  common::RecordWindow::Settings s;
  s.caption = "測試主檔";
  s.table = "測試主檔";
  s.keyColumn = "代號";
  s.highestKeyTitle = "取得所有代號錯誤";
  s.fields = kFields;
  s.references = &kMap;
  s.deleteRefusal = "因為此筆資料包含相關其它資料紀錄, 故無法刪除紀錄!";
  return s;
}

class FieldWindow : public common::RecordWindow {
 public:
  FieldWindow() : RecordWindow(fieldSettings()) {
    設定查詢({});
    resize(1000, 600);
  }
  QLineEdit* box(const char* name) const { return 方塊<QLineEdit>(name); }
  QComboBox* combo(const char* name) const { return 方塊<QComboBox>(name); }
  QRadioButton* radio(int i) const {
    return 方塊<QGroupBox>("fra帳戶")->findChild<QRadioButton*>(QStringLiteral("opt帳戶(%1)").arg(i));
  }
};

}  // namespace

class TestFieldTable : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db;
  std::unique_ptr<test::ScriptedResponder> ui;

  void storeRow(const QString& code, const QString& name) {
    test::insertRow(*db, "測試主檔",
                    {{"代號", code},
                     {"名稱", name},
                     {"電話", "02-1"},
                     {"傳真", "02-2"},
                     {"建檔日期", "0981221"},
                     {"稅率", 5},
                     {"金額", 1500},
                     {"種類", "外來"},
                     {"類別", "乙"},
                     {"帳戶", "1"},
                     {"暗碼", "X9"},
                     {"不寫", "原值"},
                     {"狀態", "N"}});
  }
  QString stored(const QString& code, const QString& column) {
    return db->scalar(QString("SELECT [%1] FROM [測試主檔] WHERE [代號] = ?").arg(column), {code});
  }
  void open(FieldWindow& w) { QVERIFY(test::showActive(w)); }

 private slots:
  void init() {
    core::resetGlobals();
    db = std::make_unique<test::TempDatabase>();
    for (const char* sql : {kMaster, kUser, kLedger}) db->execute(sql);
    g連線字串 = db->connectionString();
    clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    ui = std::make_unique<test::ScriptedResponder>();
  }
  void cleanup() {
    ui.reset();
    db.reset();
  }

  void theTableBuildsThePanelInTabOrder() {
    FieldWindow w;
    open(w);
    QCOMPARE(w.代號欄位(), w.box("txt代號"));
    QWidget* f = w.box("txt代號");
    QStringList order;
    for (int i = 0; i < 7; ++i) {
      order << f->objectName();
      f = f->nextInFocusChain();
      while (f && (f->focusPolicy() & Qt::TabFocus) == 0) f = f->nextInFocusChain();
    }
    QCOMPARE(order, (QStringList{"txt代號", "txt名稱", "txt傳真", "txt電話", "txt建檔日期", "txt稅率", "txt金額"}));
    QVERIFY(w.box("txt暗碼")->isHidden());
    QVERIFY(!w.box("txt名稱")->isHidden());
    // A 20-byte box holds ten Chinese characters whole.
    QLineEdit* name = w.box("txt名稱");
    QVERIFY(QFontMetrics(name->font()).horizontalAdvance(QString(10, QChar(0x570B))) <=
            name->contentsRect().width() - name->textMargins().left() - name->textMargins().right());
  }

  void everyFieldIsShownFromTheStoredRow() {
    storeRow("A01", "甲");
    FieldWindow w;
    open(w);
    QCOMPARE(w.目前代號(), QString("A01"));
    QCOMPARE(w.box("txt名稱")->text(), QString("甲"));
    QCOMPARE(w.box("txt電話")->text(), QString("02-1"));
    QCOMPARE(w.box("txt傳真")->text(), QString("02-2"));
    QCOMPARE(w.box("txt稅率")->text(), QString("5"));
    QCOMPARE(w.box("txt金額")->text(), QString("1500"));
    QCOMPARE(w.combo("cbo種類")->currentText(), QString("外來"));  // kept though not offered
    QCOMPARE(w.combo("cbo類別")->currentText(), QString("乙"));
    QVERIFY(w.radio(1)->isChecked());
    QCOMPARE(w.box("txt暗碼")->text(), QString("X9"));
  }

  // A stored value a list does not offer, where the list takes no other, cannot be shown.
  void aValueOutsideAClosedListIsNotShown() {
    storeRow("A01", "甲");
    db->execute("UPDATE [測試主檔] SET [類別] = '丙'");
    FieldWindow w;
    open(w);
    QCOMPARE(ui->lastText(), QString("依代號顯示資料發生錯誤!"));
  }

  void aNewRowIsWrittenByColumnName() {
    FieldWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(w.box("txt建檔日期")->text(), QString("0981221"));
    QCOMPARE(w.box("txt稅率")->text(), QString("5"));
    typeOver(w.box("txt代號"), "b02");
    typeOver(w.box("txt名稱"), "乙公司");
    typeOver(w.box("txt電話"), "02-2345");
    typeOver(w.box("txt傳真"), "02-9999");
    typeOver(w.box("txt金額"), "12.5");
    w.combo("cbo類別")->setCurrentIndex(0);
    w.radio(1)->click();
    ui->clear();
    QTest::keyClick(w.box("txt傳真"), Qt::Key_F8);
    QCOMPARE(ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(stored("B02", "電話"), QString("02-2345"));
    QCOMPARE(stored("B02", "傳真"), QString("02-9999"));
    QCOMPARE(stored("B02", "稅率"), QString("5"));
    QCOMPARE(stored("B02", "金額"), QString("12.5"));
    QCOMPARE(stored("B02", "類別"), QString("甲"));
    QCOMPARE(stored("B02", "帳戶"), QString("1"));
    QCOMPARE(stored("B02", "建檔日期"), QString("0981221"));
    QCOMPARE(db->scalar("SELECT typeof([稅率]) FROM [測試主檔]"), QString("real"));
    // Nothing empty is stored as NULL.
    QCOMPARE(db->scalar("SELECT typeof([暗碼]) FROM [測試主檔]"), QString("text"));
  }

  void anEditWritesWhatItShowsAndLeavesTheRest() {
    storeRow("A01", "甲");
    FieldWindow w;
    open(w);
    typeOver(w.box("txt電話"), "03-3");
    typeOver(w.box("txt金額"), "9");  // typed only for a new row
    ui->clear();
    QTest::keyClick(w.box("txt電話"), Qt::Key_F8);
    QCOMPARE(ui->texts(), (QStringList{"確定更新此筆資料?", "資料更新完畢!"}));
    QCOMPARE(stored("A01", "電話"), QString("03-3"));
    QCOMPARE(stored("A01", "傳真"), QString("02-2"));
    QCOMPARE(stored("A01", "金額"), QString("1500"));
    QCOMPARE(stored("A01", "暗碼"), QString("X9"));  // hidden: carried through
    QCOMPARE(stored("A01", "不寫"), QString("原值"));
    QCOMPARE(stored("A01", "種類"), QString("外來"));
  }

  // A column other windows own is written only when the clerk changed it:
  // another workstation's value stays when the screen shows a stale copy.
  void aColumnOwnedElsewhereKeepsItsValueUnlessTyped() {
    storeRow("A01", "甲");
    FieldWindow w;
    open(w);
    QCOMPARE(w.box("txt狀態")->text(), QString("N"));
    db->execute("UPDATE [測試主檔] SET [狀態] = 'Y'");
    typeOver(w.box("txt名稱"), "甲二");
    QTest::keyClick(w.box("txt名稱"), Qt::Key_F8);
    QCOMPARE(stored("A01", "名稱"), QString("甲二"));
    QCOMPARE(stored("A01", "狀態"), QString("Y"));
    typeOver(w.box("txt狀態"), "Z");
    QTest::keyClick(w.box("txt狀態"), Qt::Key_F8);
    QCOMPARE(stored("A01", "狀態"), QString("Z"));
  }

  void checks_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    QTest::newRow("blank code") << "" << "甲" << "" << "「代號」、「名稱」欄位不可為空白!" << "0";
    QTest::newRow("blank name") << "C1" << "  " << "" << "「代號」、「名稱」欄位不可為空白!" << "0";
    QTest::newRow("bad date") << "C1" << "甲" << "0981332" << "「建檔日期」日期輸入錯誤!" << "0";
    QTest::newRow("six-digit date padded") << "C1" << "甲" << "981221" << "資料儲存完畢!" << "1";
    QTest::newRow("empty date") << "C1" << "甲" << "" << "資料儲存完畢!" << "1";
  }
  void checks() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, date);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    FieldWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F1);
    w.box("txt代號")->setText(code);
    w.box("txt名稱")->setText(name);
    w.box("txt建檔日期")->setText(date);
    ui->clear();
    QTest::keyClick(w.box("txt名稱"), Qt::Key_F8);
    QCOMPARE(ui->texts().value(0), message);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試主檔]"), stored);
    if (stored == "1") QCOMPARE(this->stored("C1", "建檔日期"), date.isEmpty() ? QString() : "0" + date);
  }

  void aRenameIsCarriedWithTheNameCopies() {
    storeRow("A01", "甲");
    test::insertRow(*db, "測試單據", {{"單號", "S1"}, {"主檔代號", "A01"}, {"主檔名稱", "舊名"}});
    test::insertRow(*db, "測試帳款", {{"主檔代號", "A01"}, {"年月", "09812"}});
    FieldWindow w;
    open(w);
    // Without a rename the copy of the name is written again.
    typeOver(w.box("txt名稱"), "甲新");
    QTest::keyClick(w.box("txt名稱"), Qt::Key_F8);
    QCOMPARE(db->scalar("SELECT [主檔名稱] FROM [測試單據]"), QString("甲新"));
    // Renamed: every column the map rewrites follows.
    ui->answer(ui::Answer::Yes);
    QTest::mouseClick(w.box("txt代號"), Qt::LeftButton);
    typeOver(w.box("txt代號"), "A02");
    QTest::keyClick(w.box("txt代號"), Qt::Key_F8);
    QCOMPARE(db->scalar("SELECT [主檔代號] FROM [測試單據]"), QString("A02"));
    QCOMPARE(db->scalar("SELECT [主檔代號] FROM [測試帳款]"), QString("A02"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試主檔] WHERE [代號] = 'A01'"), QString("0"));
  }

  void theMapGuardsAndDeletesWithTheMaster() {
    storeRow("A01", "甲");
    storeRow("A02", "乙");
    test::insertRow(*db, "測試單據", {{"單號", "S1"}, {"主檔代號", "A02"}, {"主檔名稱", "乙"}});
    test::insertRow(*db, "測試帳款", {{"主檔代號", "A01"}, {"年月", "09812"}});
    FieldWindow w;
    open(w);
    QCOMPARE(w.目前代號(), QString("A02"));
    ui->clear();
    QTest::keyClick(&w, Qt::Key_F3);
    QCOMPARE(ui->lastText(), QString("因為此筆資料包含相關其它資料紀錄, 故無法刪除紀錄!"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試主檔]"), QString("2"));
    w.顯示所選資料("A01");
    QTest::keyClick(&w, Qt::Key_F3);
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試主檔]"), QString("1"));
    QCOMPARE(db->scalar("SELECT COUNT(*) FROM [測試帳款]"), QString("0"));
  }

  void theQueryGridTakesItsColumnsFromTheTable() {
    storeRow("A01", "甲");
    FieldWindow w;
    open(w);
    const auto& columns = w.pic查詢明細表->spec().columns;
    QStringList headers;
    for (const auto& c : columns) headers << c.header;
    QCOMPARE(headers, (QStringList{"代號", "簡稱", "金額", "H代號"}));
    QCOMPARE(columns[1].expression, QString("[名稱]"));
    QCOMPARE(columns[3].widthTwips, 0);
  }

  void aRemarkOfSeveralLinesTakesEnterAsANewLine() {
    QWidget panel;
    common::欄位表 t(&panel, {{.欄名 = "代號", .名稱 = "txt代號", .寬 = 900, .規則 = 代號規則(4)},
                              {.欄名 = "備註", .名稱 = "txt備註", .列 = 1, .寬 = 3000, .種類 = 控制項::多行},
                              {.欄名 = "名稱", .名稱 = "txt名稱", .列 = 3, .寬 = 900}});
    QVERIFY(test::showActive(panel));
    auto* remark = t.取得<QPlainTextEdit>("txt備註");
    remark->setFocus();
    test::typeKeys(remark, "甲");
    QTest::keyClick(remark, Qt::Key_Return);
    test::typeKeys(remark, "乙");
    QCOMPARE(remark->toPlainText(), QString("甲\n乙"));
    QCOMPARE(QApplication::focusWidget(), remark);
    // The one-line boxes still move on with Enter.
    t.取得<QLineEdit>("txt代號")->setFocus();
    QTest::keyClick(t.取得<QLineEdit>("txt代號"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), remark);
  }
};

QTEST_MAIN(TestFieldTable)
#include "test_fieldtable.moc"
