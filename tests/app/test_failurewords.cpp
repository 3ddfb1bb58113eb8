// A failure of the database during work is told in the clerk's words alone,
// on every kind of screen: a record window's save and its moves, a document
// window's save, a look-up's read, a printout, the save of a screen saved
// whole. The engine's own message (English, for the administrator) never
// stands in the box; it goes with the box to the message log. A failure of
// the program's own (an exception that is no database's, a grid's index out
// of range) is told in the clerk's words too, its English in the log.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "app/windows.h"
#include "common/recordwindow.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "customers/customerlookup.h"
#include "platform/grid/sheetgrid.h"
#include "tests/app/programwindows.h"
#include "tests/common/keys.h"
#include "tests/common/testwindow.h"
#include "tests/support/ordinaryuser.h"
#include "tests/support/rows.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;
using common::RecordWindow;
using common::模式;

namespace {

const QString kReadOnlyWords =
    "資料庫檔案只能讀取, 無法寫入, 這次的作業沒有完成。請洽系統管理員開放資料庫檔案的寫入權限。";
const QString kReadOnlyDetail = "attempt to write a readonly database";
const QString kDatabaseWords = "資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。";

// What is wrong with the database when the clerk acts: this workstation may
// only read it, or a table the work reads is gone.
struct Damage {
  bool readOnly = false;
  QString missingTable;
};

struct Case {
  QString name;
  QString window;  // the window opened, by its registered name ("" for the look-up)
  Damage damage;
  std::function<void(QWidget&)> act;  // what the clerk does once the damage is there
  QString title, words, detail;
};

QLineEdit* box(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(QString::fromUtf8(name)); }

QList<Case> cases() {
  return {
      {"a record window's save on a read-only database", "frm客戶管理系統", {true, {}},
       [](QWidget& w) {
         test::typeOver(box(w, "txt備註"), "改了");
         test::press(w, Qt::Key_F8);  // and Yes to "確定更新此筆資料?"
       },
       "更新錯誤", kReadOnlyWords, kReadOnlyDetail},
      {"a new record saved on a read-only database", "frm客戶管理系統", {true, {}},
       [](QWidget& w) {
         test::press(w, Qt::Key_F1);
         test::typeOver(box(w, "txt客戶簡稱"), "新客");
         test::typeOver(box(w, "txt客戶全銜"), "新客戶");
         test::press(w, Qt::Key_F8);
       },
       "儲存錯誤", kReadOnlyWords, kReadOnlyDetail},
      {"a document window's save on a read-only database", "frm材料入庫作業", {true, {}},
       [](QWidget& w) {
         test::typeOver(box(w, "txt備註"), "改了");
         test::press(w, Qt::Key_F8);
       },
       "更新錯誤", kReadOnlyWords, kReadOnlyDetail},
      {"a record window's move to the record before, its table gone", "frm客戶管理系統", {false, "客戶資料"},
       [](QWidget& w) { test::press(w, Qt::Key_PageUp); },
       "移動資料錯誤", kDatabaseWords, "no such table: 客戶資料"},
      {"a record window's display read again, its table gone", "frm客戶管理系統", {false, "客戶資料"},
       [](QWidget& w) {
         auto* r = dynamic_cast<RecordWindow*>(&w);
         QVERIFY(r);
         test::clickTool(*r, "reload");  // and Yes to the question
       },
       "錯誤", "依客戶代號顯示資料發生錯誤!", "no such table: 客戶資料"},
      {"a look-up's read, its table gone", "", {false, "客戶資料"}, [](QWidget& w) { test::showActive(w); },
       "取得所有客戶資料錯誤", kDatabaseWords, "no such table: 客戶資料"},
      {"a printout's preview, the company's table gone", "frm客戶管理系統", {false, "公司基本資料"},
       [](QWidget& w) {
         test::press(w, Qt::Key_F4);
         auto* preview = w.findChild<QPushButton*>("ssc預覽列印");
         QVERIFY(preview && preview->isVisible());
         QTest::mouseClick(preview, Qt::LeftButton);
       },
       "印表錯誤", kDatabaseWords, "no such table: 公司基本資料"},
      {"a screen saved whole, on a read-only database", "frm公司基本資料", {true, {}},
       [](QWidget& w) {
         test::typeOver(box(w, "txt公司名稱"), "丙");
         QTest::keyClick(box(w, "txt公司名稱"), Qt::Key_F8);
       },
       "儲存錯誤", kReadOnlyWords, kReadOnlyDetail},
  };
}

// A record window whose save reads a line its grid does not have: the
// grid's own exception, no database's, ends the save.
class LinePastTheGrid : public test::TestWindow {
 protected:
  int 寫入修改資料(db::Connection& c, const QString& oldKey, const QString&, bool) override {
    const grid::CellArray lines(1, 2);
    return c.execute("UPDATE [測試資料] SET [備註] = ? WHERE [代號] = ?", {lines(1, 0), oldKey});
  }
};

// The lines of the message log, each split into its fields.
QList<QStringList> logLines(const QString& path) {
  QFile f(path);
  QList<QStringList> out;
  if (!f.open(QIODevice::ReadOnly)) return out;
  for (const QString& line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) out << line.split('\t');
  return out;
}

}  // namespace

class TestFailureWords : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db_;
  std::unique_ptr<test::ScriptedResponder> ui_;
  std::unique_ptr<QTemporaryDir> logDir_;
  std::optional<test::OrdinaryUser> reader_;

  // From here on this workstation may only read the file: nobody may write
  // it, and the thread meets the permissions as an ordinary user would.
  void makeReadOnly() {
    db::releasePool();
    QVERIFY(QFile::setPermissions(db_->folder(), QFile::permissions(db_->folder()) | QFileDevice::ReadOther |
                                                     QFileDevice::ExeOther));
    QVERIFY(QFile::setPermissions(db_->path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                   QFileDevice::ReadOther));
    reader_.emplace();
    QVERIFY2(!QFile(db_->path()).open(QIODevice::ReadWrite), "the database should not be writable here");
  }

 private slots:
  void initTestCase() { registerAllWindows(); }

  void init() {
    db_ = test::programDatabase();
    test::insertRow(*db_, "客戶資料", {{"客戶代號", "C1"}, {"客戶簡稱", "大華"}, {"客戶全銜", "大華印刷"}, {"備註", "甲"}});
    test::insertRow(*db_, "廠商資料", {{"廠商代號", "V01"}, {"廠商簡稱", "永豐"}, {"廠商全銜", "永豐紙業"}});
    test::insertRow(*db_, "材料入庫資料",
                    {{"入庫單號", "0981215001"}, {"廠商代號", "V01"}, {"日期", "0981215"}, {"備註", "甲"}});
    // The log is written by whoever the thread is then: a folder anyone may write.
    logDir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QFile::setPermissions(logDir_->path(), QFileDevice::Permissions(0x7777)));
    qputenv("QUENLAC_MESSAGE_LOG", logDir_->filePath("messages.log").toUtf8());
    ui_ = std::make_unique<test::ScriptedResponder>();
  }
  void cleanup() {
    qunsetenv("QUENLAC_MESSAGE_LOG");
    reader_.reset();
    db::releasePool();
    QFile::setPermissions(db_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ui_.reset();
    db_.reset();
    logDir_.reset();
  }

  void theBoxSaysTheWordsAndTheLogKeepsTheDetail_data() {
    QTest::addColumn<int>("index");
    const QList<Case> all = cases();
    for (int i = 0; i < all.size(); ++i) QTest::newRow(qPrintable(all[i].name)) << i;
  }
  void theBoxSaysTheWordsAndTheLogKeepsTheDetail() {
    QFETCH(int, index);
    const Case c = cases().at(index);
    std::unique_ptr<QWidget> w(c.window.isEmpty() ? new customers::frm客戶輔助視窗 : core::makeWindow(c.window));
    QVERIFY(w);
    if (!c.window.isEmpty()) {
      QVERIFY(test::showActive(*w));
      if (auto* r = dynamic_cast<RecordWindow*>(w.get()); r && r->目前模式() != 模式::修改) test::clickTool(*r, "edit");
    }
    QVERIFY2(ui_->messages().isEmpty(), qPrintable(ui_->texts().join(" | ")));

    if (c.damage.readOnly) makeReadOnly();
    if (!c.damage.missingTable.isEmpty())
      db_->execute(QString("ALTER TABLE [%1] RENAME TO [%1舊]").arg(c.damage.missingTable));
    c.act(*w);
    QVERIFY(!QTest::currentTestFailed());

    // The box: the work's title and the clerk's words, no English.
    QVERIFY2(!ui_->messages().isEmpty(), "no box was shown");
    const ui::Message& shown = ui_->messages().last();
    QCOMPARE(shown.title, c.title);
    QCOMPARE(shown.text, c.words);
    QVERIFY2(!shown.text.contains(QRegularExpression("[A-Za-z]")), qPrintable(shown.text));
    QCOMPARE(shown.icon, ui::Icon::Critical);
    QCOMPARE(shown.detail, c.detail);

    // The log: the box as shown, then the engine's words for the administrator.
    const QList<QStringList> lines = logLines(logDir_->filePath("messages.log"));
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.last(), QStringList({c.title, c.words, "確定", c.detail}));
  }

  void theProgramsOwnFailureIsToldInTheClerksWords() {
    test::createTestTables(*db_);
    test::addRow(*db_, "A1", "甲", "舊");
    LinePastTheGrid w;
    QVERIFY(test::showActive(w));
    QCOMPARE(w.目前代號(), QString("A1"));
    QVERIFY2(ui_->messages().isEmpty(), qPrintable(ui_->texts().join(" | ")));
    test::typeOver(w.txt備註, "改了");
    test::press(w, Qt::Key_F8);  // and Yes to "確定更新此筆資料?"

    const QString words = "程式內部發生錯誤, 這次的作業沒有完成。請洽系統管理員。";
    const QString detail = "cell array index (1, 0) out of range";
    QVERIFY2(!ui_->messages().isEmpty(), "no box was shown");
    const ui::Message& shown = ui_->messages().last();
    QCOMPARE(shown.title, QString("更新錯誤"));
    QCOMPARE(shown.text, words);
    QCOMPARE(shown.icon, ui::Icon::Critical);
    QCOMPARE(shown.detail, detail);
    const QList<QStringList> lines = logLines(logDir_->filePath("messages.log"));
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.last(), QStringList({"更新錯誤", words, "確定", detail}));
    // Nothing was stored, and the clerk's text is still on the screen.
    QCOMPARE(db_->scalar("SELECT [備註] FROM [測試資料] WHERE [代號] = 'A1'"), QString("舊"));
    QCOMPARE(w.txt備註->text(), QString("改了"));
  }
};

QTEST_MAIN(TestFailureWords)
#include "test_failurewords.moc"
