/*
 * Gives tests a scratch database and a small concrete record window to drive. TestTables::create
 * must run once before begin, which takes the connection string from the database and prepares a
 * single test. TestWindow gives its base class the boxes, the search set-up and the SQL, while
 * testSettings names the table and key. The three boxes are the state its methods share: 讀取資料
 * fills them from a row, and the write methods store them trimmed.
 */
#pragma once
// A record window over a small table of the tests' own (測試資料, with the
// dependant table 測試明細), and a look-up over the same table: the pattern
// with nothing of any subsystem in it.

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QtTest>

#include "common/lookupwindow.h"
#include "common/querypanel.h"
#include "common/recordwindow.h"
#include "core/general.h"
#include "platform/ui/dialogs.h"
#include "core/globals.h"
#include "platform/base/clock.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"
#include <memory>

namespace qn::test {

// The key ignores ASCII case, so "a1" and "A1" collide as duplicates.
inline void createTestTables(const TempDatabase& db) {
  db.execute("CREATE TABLE IF NOT EXISTS [測試資料] ([代號] TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, "
             "[名稱] TEXT COLLATE NOCASE, [備註] TEXT COLLATE NOCASE)");
  // No foreign key ties these rows to 測試資料, so a renamed code has to be carried over by 寫入修改資料.
  db.execute("CREATE TABLE IF NOT EXISTS [測試明細] ([代號] TEXT COLLATE NOCASE, [內容] TEXT)");
}

inline void addRow(const TempDatabase& db, const QString& code, const QString& name, const QVariant& note = {}) {
  db.execute("INSERT INTO [測試資料] ([代號],[名稱],[備註]) VALUES (?,?,?)", {code, name, note});
}

// One database for a test run; each test starts with empty test tables, the
// shared variables reset and a scripted responder in place of the user.
struct TestTables {
  std::unique_ptr<TempDatabase> db;
  std::unique_ptr<ScriptedResponder> ui;
  void create() {
    db = std::make_unique<TempDatabase>();
    createTestTables(*db);
  }
  // The reset runs first so that it cannot undo the connection string set after it.
  void begin() {
    qn::core::resetGlobals();
    g連線字串 = db->connectionString();
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(9, 0)));
    db->execute("DELETE FROM [測試資料]");
    db->execute("DELETE FROM [測試明細]");
    ui = std::make_unique<ScriptedResponder>();
  }
};

inline common::RecordWindow::Settings testSettings() {
  common::RecordWindow::Settings s;
  s.caption = "測試資料";
  s.table = "測試資料";
  s.keyColumn = "代號";
  s.highestKeyTitle = "取得所有代號錯誤";
  s.proposesKeys = true;
  s.proposalTitle = "取得代號流水號錯誤";
  // Matches the 代號規則(10) of the code box; change both together.
  s.keyLength = 10;
  return s;
}

class TestWindow : public common::RecordWindow {
 public:
  explicit TestWindow(Settings s = testSettings()) : RecordWindow(std::move(s)) {
    auto* form = new QFormLayout(pic基本資料);
    txt代號 = box("txt代號", 代號規則(10));
    txt名稱 = box("txt名稱", 文字規則(20));
    txt備註 = box("txt備註", 文字規則(8));
    form->addRow("代號:", txt代號);
    form->addRow("名稱:", txt名稱);
    form->addRow("備註:", txt備註);
    設定代號欄位(txt代號);
    設定首欄(txt名稱);
    using I = common::QueryPanel::Input;
    using M = common::QueryPanel::Match;
    common::QueryPanel::Spec q;
    // The two 備註 options differ only in the match: for a stored "急件加印", typing "加印" fits Contains
    // but not StartsWith.
    q.options = {{"代號", "代號:", I::CodeList, 0, "[代號]", M::StartsWith},
                 {"名稱", "名稱:", I::NameList, 0, "[名稱]", M::Contains},
                 {"備註", "備註:", I::Text, 8, "[備註]", M::StartsWith},
                 {"備註含", "備註:", I::Text, 8, "[備註]", M::Contains}};
    q.columns = {{"代號", "[代號]", 1000}, {"名稱", "[名稱]", 2000}, {"H代號", "[代號]", 0}};
    q.nameColumn = "名稱";
    pic查詢明細表->設定查詢(q);
    resize(800, 500);
  }
  QLineEdit* txt代號;
  QLineEdit* txt名稱;
  QLineEdit* txt備註;

 protected:
  bool 讀取資料(db::Connection& c, const QString& key) override {
    const db::RecordArray r = c.query("SELECT [代號],[名稱],[備註] FROM [測試資料] WHERE [代號] = ?", {key});
    if (r.isEmpty()) return false;
    // Indexed by column, then row: r(1, 0) is the name in the first row.
    txt代號->setText(r(0, 0));
    txt名稱->setText(r(1, 0));
    txt備註->setText(r(2, 0));
    return true;
  }
  // A code of blanks alone is refused, since it trims to nothing; name and note may stay empty.
  bool 檢核資料() override {
    if (txt代號->text().trimmed().isEmpty()) {
      ui::error("「代號」欄位不可為空白!");
      return false;
    }
    return true;
  }
  void 寫入新資料(db::Connection& c) override {
    c.execute("INSERT INTO [測試資料] ([代號],[名稱],[備註]) VALUES (?,?,?)",
              {txt代號->text().trimmed(), txt名稱->text().trimmed(), txt備註->text().trimmed()});
  }
  // On a rename from A1 to A2 the detail rows move as well. The result counts only the 測試資料 rows,
  // so it is 0 when oldKey no longer exists.
  int 寫入修改資料(db::Connection& c, const QString& oldKey, const QString& newKey, bool rename) override {
    if (rename) c.execute("UPDATE [測試明細] SET [代號] = ? WHERE [代號] = ?", {newKey, oldKey});
    return c.execute("UPDATE [測試資料] SET [代號] = ?, [名稱] = ?, [備註] = ? WHERE [代號] = ?",
                     {newKey, txt名稱->text().trimmed(), txt備註->text().trimmed(), oldKey});
  }
  QList<common::相依表格> 相依表格清單() const override { return {{"測試明細", "代號"}}; }
  QString 刪除拒絕訊息() const override { return "因為此筆資料包含相關其它資料紀錄, 故無法刪除紀錄!"; }

 private:
  // The panel passed as parent owns the box and deletes it.
  QLineEdit* box(const char* name, const 欄位規則& rule) {
    auto* b = new QLineEdit(pic基本資料);
    b->setObjectName(name);
    設定欄位行為(b, rule);
    return b;
  }
};

}  // namespace qn::test
