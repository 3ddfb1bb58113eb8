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
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <array>

#include "common/lookupwindow.h"
#include "common/recordwindow.h"
#include "platform/grid/listgrid.h"
#include "core/globals.h"
#include "platform/base/clock.h"
#include "schema/references.h"
#include "tests/common/keys.h"
#include "tests/common/modal.h"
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
  QLineEdit* box(const char* name) const { return fields()->取得<QLineEdit>(name); }
  QComboBox* combo(const char* name) const { return fields()->取得<QComboBox>(name); }
  QRadioButton* radio(int i) const {
    return fields()->取得<QGroupBox>("fra帳戶")->findChild<QRadioButton*>(QStringLiteral("opt帳戶(%1)").arg(i));
  }
};

// ---- A code box of a master: documents that take a code of 測試主檔 ----------------------------

const char* kDocument = "CREATE TABLE [測試文件] ([單號] TEXT NOT NULL PRIMARY KEY, [主檔代號] TEXT, [備註] TEXT)";

// Lists the master rows whose code or name contains the handed text, all of them when none does.
class MasterLookup : public common::LookupWindow {
 public:
  explicit MasterLookup(QWidget* parent) : LookupWindow(settings(), parent) {}
  static Settings settings() {
    Settings s;
    s.name = "frm測試主檔輔助視窗";
    s.caption = "測試主檔輔助視窗";
    s.failureTitle = "取得所有測試主檔錯誤";
    return s;
  }

 protected:
  void 篩選資料(const QString& text) override {
    const QString pattern = "%" + db::likeEscape(text) + "%";
    篩選("SELECT [代號], [名稱], [電話] FROM [測試主檔] WHERE [代號] LIKE ? ESCAPE '\\' OR [名稱] LIKE ? ESCAPE '\\' "
         "ORDER BY [代號]",
         {pattern, pattern}, "SELECT [代號], [名稱], [電話] FROM [測試主檔] ORDER BY [代號]", {1000, 2000, 0});
  }
};

common::主檔設定 master(bool emptiesUnpicked) {
  return {.快取語法 = {},
          .快取錯誤標題 = {},
          .無資料訊息 = {},
          .比對 =
              [](const QString& text) {
                return common::代號名稱比對("[代號], [名稱], [電話]", "測試主檔", "代號", "名稱", text, "依代號取得主檔錯誤");
              },
          .輔助視窗 = [](QWidget* caller) -> std::unique_ptr<common::LookupWindow> {
            return std::make_unique<MasterLookup>(caller);
          },
          .按鈕空白條件 = false,
          .未選清空 = emptiesUnpicked};
}
const common::主檔設定 kKeepsUnpicked = master(false);
const common::主檔設定 kEmptiesUnpicked = master(true);

QList<欄位> documentFields(const common::主檔設定* m) {
  return {
      {.欄名 = "單號", .名稱 = "txt單號", .標題 = "單號:", .列 = 0, .左 = 1560, .寬 = 1335, .規則 = 代號規則(10)},
      {.欄名 = "主檔代號", .名稱 = "txt主檔代號", .標題 = "主檔:", .列 = 1, .左 = 1560, .寬 = 1335,
       .規則 = 代號規則(10), .種類 = 控制項::代號, .按鈕 = "scmd主檔代號",
       .代號 = {.主檔 = m, .標籤 = "lbl主檔名稱", .帶入 = {{"txt電話", "電話", false}}, .按鈕後焦點 = "txt備註"},
       .唯讀時機 = common::唯讀::顯示時},
      {.名稱 = "lbl主檔名稱", .列 = 1, .左 = 3500, .寬 = 2400, .種類 = 控制項::標籤},
      {.名稱 = "txt電話", .標題 = "電話:", .列 = 2, .左 = 1560, .寬 = 2475, .規則 = 文字規則(19)},
      {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備註:", .列 = 3, .左 = 1560, .寬 = 2475, .規則 = 文字規則(20)},
  };
}

class CodeWindow : public common::RecordWindow {
 public:
  explicit CodeWindow(const common::主檔設定* m = &kKeepsUnpicked) : RecordWindow(settings(m)) {
    設定查詢({});
    resize(1000, 600);
  }
  static Settings settings(const common::主檔設定* m) {
    Settings s;
    s.caption = "測試文件";
    s.table = "測試文件";
    s.keyColumn = "單號";
    s.highestKeyTitle = "取得所有單號錯誤";
    s.fields = documentFields(m);
    return s;
  }
  QLineEdit* code() const { return fields()->取得<QLineEdit>("txt主檔代號"); }
  QLabel* name() const { return fields()->取得<QLabel>("lbl主檔名稱"); }
  QLineEdit* box(const char* n) const { return fields()->取得<QLineEdit>(n); }
};

// ---- Members bound by the table: a base window and a window derived from it ---------------------

class BoundWindow;

// Binds its table in its constructor, as a base of several windows does for the boxes they share.
class BoundBase : public common::RecordWindow {
 public:
  explicit BoundBase(QList<欄位> f) : RecordWindow(settings(std::move(f))) {
    fields()->綁定(this);
    基底所見代號 = txt代號;
  }
  static Settings settings(QList<欄位> f) {
    Settings s;
    s.caption = "測試主檔";
    s.table = "測試主檔";
    s.keyColumn = "代號";
    s.highestKeyTitle = "取得所有代號錯誤";
    s.fields = std::move(f);
    return s;
  }
  QLineEdit* txt代號 = nullptr;
  QPushButton* scmd代號 = nullptr;
  QLineEdit* 基底所見代號 = nullptr;  // txt代號 as the base's constructor left it
};

class BoundWindow : public BoundBase {
 public:
  BoundWindow();
  QLineEdit* txt名稱 = nullptr;
  QComboBox* cbo種類 = nullptr;
  std::array<QLineEdit*, 2> txt電話{};
};

QList<欄位> boundFields() {
  using common::綁定成員;
  return {
      {.欄名 = "代號", .名稱 = "txt代號", .標題 = "代號:", .列 = 0, .左 = 1560, .寬 = 1335, .按鈕 = "scmd代號",
       .綁定 = 綁定成員(&BoundBase::txt代號), .綁定按鈕 = 綁定成員(&BoundBase::scmd代號)},
      {.欄名 = "名稱", .名稱 = "txt名稱", .標題 = "名稱:", .列 = 0, .左 = 5580, .寬 = 2475,
       .綁定 = 綁定成員(&BoundWindow::txt名稱)},
      {.欄名 = "種類", .名稱 = "cbo種類", .標題 = "種類:", .列 = 1, .左 = 1560, .寬 = 975, .種類 = 控制項::下拉,
       .綁定 = 綁定成員(&BoundWindow::cbo種類)},
      {.欄名 = "電話", .名稱 = "txt電話(0)", .列 = 2, .左 = 1560, .寬 = 1335, .綁定 = 綁定成員(&BoundWindow::txt電話, 0)},
      {.欄名 = "傳真", .名稱 = "txt電話(1)", .列 = 2, .左 = 5580, .寬 = 1335, .綁定 = 綁定成員(&BoundWindow::txt電話, 1)},
  };
}

BoundWindow::BoundWindow() : BoundBase(boundFields()) { fields()->綁定(this); }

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
  void open(QWidget& w) { QVERIFY(test::showActive(w)); }

 private slots:
  void init() {
    core::resetGlobals();
    db = std::make_unique<test::TempDatabase>();
    for (const char* sql : {kMaster, kUser, kLedger, kDocument}) db->execute(sql);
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
    QCOMPARE(ui->messages().last().icon, qn::ui::Icon::Critical);  // the row is there: an error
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

  // ---- Code boxes ------------------------------------------------------------------------------

  // Enter takes the row whose code or name is exactly the text; anything else
  // goes through the look-up, which is handed the text.
  void enterTakesTheExactCodeOrNameElseTheLookUp_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");  // rows moved down in the look-up before Enter picks; -1: none opens
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("exact code, typed in lower case") << "a02" << -1 << "A02" << "乙公司";
    QTest::newRow("exact name") << "甲公司" << -1 << "A01" << "甲公司";
    QTest::newRow("a code's beginning is no match") << "A0" << 1 << "A02" << "乙公司";
    QTest::newRow("part of a name") << "公司" << 0 << "A01" << "甲公司";
    QTest::newRow("empty box: every row") << "" << 2 << "B01" << "丙行";
  }
  void enterTakesTheExactCodeOrNameElseTheLookUp() {
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(QString, code);
    QFETCH(QString, name);
    storeRow("A01", "甲公司");
    storeRow("A02", "乙公司");
    storeRow("B01", "丙行");
    CodeWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F1);
    QString condition = "(none)";
    test::ModalCatcher<MasterLookup> lookup([&](MasterLookup& l) {
      condition = g輔助視窗條件;
      for (int i = 0; i < downs; ++i) QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    });
    typeOver(w.code(), typed);
    QTest::keyClick(w.code(), Qt::Key_Return);
    QCOMPARE(lookup.shown, downs < 0 ? 0 : 1);
    if (downs >= 0) QCOMPARE(condition, typed);
    QCOMPARE(w.code()->text(), code);
    QCOMPARE(w.name()->text(), name);
    QCOMPARE(w.box("txt電話")->text(), QString("02-1"));
    QCOMPARE(w.focusWidget(), w.box("txt電話"));
  }

  // The button opens the look-up at once with the box's text; a pick fills
  // the box and its label and moves on to the box the table names.
  void theButtonOpensTheLookUp() {
    storeRow("A01", "甲公司");
    storeRow("A02", "乙公司");
    CodeWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F1);
    QString condition;
    test::ModalCatcher<MasterLookup> lookup([&](MasterLookup& l) {
      condition = g輔助視窗條件;
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Down);
      QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Return);
    });
    typeOver(w.code(), "A0");
    QTest::mouseClick(w.fields()->按鈕("scmd主檔代號"), Qt::LeftButton);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(condition, QString("A0"));
    QCOMPARE(w.code()->text(), QString("A02"));
    QCOMPARE(w.name()->text(), QString("乙公司"));
    QCOMPARE(w.focusWidget(), w.box("txt備註"));
  }

  // A look-up closed with nothing keeps the typed code unconfirmed, or
  // empties the box, as the master says.
  void aLookUpClosedWithNothing_data() {
    QTest::addColumn<bool>("empties");
    QTest::addColumn<QString>("left");
    QTest::newRow("kept") << false << "ZZ";
    QTest::newRow("emptied") << true << "";
  }
  void aLookUpClosedWithNothing() {
    QFETCH(bool, empties);
    QFETCH(QString, left);
    storeRow("A01", "甲公司");
    CodeWindow w(empties ? &kEmptiesUnpicked : &kKeepsUnpicked);
    open(w);
    QTest::keyClick(&w, Qt::Key_F1);
    typeOver(w.box("txt電話"), "07-1");
    test::ModalCatcher<MasterLookup> lookup([](MasterLookup& l) { QTest::keyClick(l.MSHFlexGrid1, Qt::Key_Escape); });
    typeOver(w.code(), "zz");
    QTest::keyClick(w.code(), Qt::Key_Return);
    QCOMPARE(lookup.shown, 1);
    QCOMPARE(w.code()->text(), left);
    QCOMPARE(w.name()->text(), QString());
    QCOMPARE(w.box("txt電話")->text(), empties ? QString() : QString("07-1"));
    QVERIFY(!w.fields()->已確認("txt主檔代號") || left.isEmpty());
  }

  // Any change of a confirmed code empties its name: the code counts again
  // only once confirmed; what the pick brought that the clerk may change stays.
  void aChangedCodeClearsItsLabel() {
    storeRow("A01", "甲公司");
    CodeWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F1);
    typeOver(w.code(), "A01");
    QTest::keyClick(w.code(), Qt::Key_Return);
    QCOMPARE(w.name()->text(), QString("甲公司"));
    QVERIFY(w.fields()->已確認("txt主檔代號"));
    w.code()->setFocus();
    w.code()->end(false);
    QTest::keyClick(w.code(), Qt::Key_Backspace);
    QCOMPARE(w.code()->text(), QString("A0"));
    QCOMPARE(w.name()->text(), QString());
    QCOMPARE(w.box("txt電話")->text(), QString("02-1"));
    QVERIFY(!w.fields()->已確認("txt主檔代號"));
  }

  // A code typed but never confirmed is not stored: the save's checks empty
  // the box, and the values a save writes hold it empty even where a window
  // checks in an order of its own.
  void anUnconfirmedCodeIsNeverStored() {
    storeRow("A01", "甲公司");
    CodeWindow w;
    open(w);
    QTest::keyClick(&w, Qt::Key_F1);
    typeOver(w.box("txt單號"), "N1");
    typeOver(w.code(), "A01");  // no Enter
    const db::Params values = w.fields()->寫入值(true);
    QCOMPARE(w.fields()->寫入欄(true).indexOf("主檔代號"), 1);
    QCOMPARE(values.value(1).toString(), QString(""));
    typeOver(w.box("txt備註"), "未確認");
    ui->clear();
    QTest::keyClick(w.box("txt備註"), Qt::Key_F8);
    QCOMPARE(ui->texts(), QStringList{"資料儲存完畢!"});
    QCOMPARE(db->scalar("SELECT [主檔代號] FROM [測試文件] WHERE [單號] = 'N1'"), QString(""));
    QCOMPARE(db->scalar("SELECT [備註] FROM [測試文件] WHERE [單號] = 'N1'"), QString("未確認"));
    // Confirmed by Enter, the same code is stored.
    QTest::keyClick(&w, Qt::Key_F1);
    typeOver(w.box("txt單號"), "N2");
    typeOver(w.code(), "A01");
    QTest::keyClick(w.code(), Qt::Key_Return);
    QTest::keyClick(w.box("txt備註"), Qt::Key_F8);
    QCOMPARE(db->scalar("SELECT [主檔代號] FROM [測試文件] WHERE [單號] = 'N2'"), QString("A01"));
  }

  // A box declared read-only while a stored record is shown takes typing,
  // with its button, only while a new one is typed, also after a move that
  // could not happen.
  void readOnlyAsTheTableDeclaresPerState() {
    storeRow("A01", "甲公司");
    db->execute("INSERT INTO [測試文件] ([單號], [主檔代號], [備註]) VALUES ('D1', 'A01', '')");
    CodeWindow w;
    open(w);
    QPushButton* button = w.fields()->按鈕("scmd主檔代號");
    auto editable = [&] { return !是否鎖定(w.code()) && (w.code()->focusPolicy() & Qt::TabFocus) && button->isEnabled(); };
    QCOMPARE(w.目前代號(), QString("D1"));
    QVERIFY(是否鎖定(w.code()));
    QVERIFY(!button->isEnabled());
    QVERIFY(!是否鎖定(w.box("txt備註")));
    QTest::keyClick(&w, Qt::Key_PageUp);  // no record before: the row stays shown
    QVERIFY(是否鎖定(w.code()));
    QVERIFY(!button->isEnabled());
    QTest::keyClick(&w, Qt::Key_F1);
    QVERIFY(editable());
    test::clickTool(w, "edit");
    QCOMPARE(w.目前代號(), QString("D1"));
    QVERIFY(!editable());
  }

  // Every control, look-up button and element of a control array goes into
  // the member its field names. A base binds in its constructor, while the
  // derived window's members do not exist yet; the derived window binds once more.
  void theTableBindsTheWindowsMembers() {
    BoundWindow w;
    QVERIFY(w.基底所見代號);
    QCOMPARE(w.txt代號, w.基底所見代號);
    QCOMPARE(w.txt代號->objectName(), QString("txt代號"));
    QCOMPARE(w.scmd代號->objectName(), QString("scmd代號"));
    QCOMPARE(w.txt名稱->objectName(), QString("txt名稱"));
    QCOMPARE(w.cbo種類->objectName(), QString("cbo種類"));
    QCOMPARE(w.txt電話[0]->objectName(), QString("txt電話(0)"));
    QCOMPARE(w.txt電話[1]->objectName(), QString("txt電話(1)"));
    // The caption of a box, none for a box without one or a control that is no field's.
    QCOMPARE(w.fields()->標題標籤(w.txt名稱)->text(), QString("名稱:"));
    QVERIFY(!w.fields()->標題標籤(w.txt電話[0]));
    QVERIFY(!w.fields()->標題標籤(w.scmd代號));
    // The controls at the index of their fields.
    const auto& list = w.fields()->欄位清單();
    QCOMPARE(w.fields()->控制項清單().size(), list.size());
    for (int i = 0; i < list.size(); ++i) QCOMPARE(w.fields()->控制項清單()[i]->objectName(), list[i].名稱);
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
