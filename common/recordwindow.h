#pragma once
// The record window: one table of the database, one stored row at a time.
// A toolbar with the twelve keys, three panels in one place (the record's
// boxes, the query grid, the print options), the modes 新增, 修改, 查詢 and 列印,
// the moves in key order, the key-rename question and the function keys.
//
// A window of the system derives from RecordWindow and declares its fields
// once, as a table (common/fields.h), in its Settings: the table builds the
// record panel, shows a stored row, writes a save by column name, checks the
// required fields and dates, puts in a new record's defaults and gives the
// query grid its columns. The reference map of the database
// (schema/references.h) tells which other tables store the window's values:
// a save carries a changed code (and the copies beside it) into them, a
// delete is refused while they use it and deletes the rows that go with it.
// What is left to the window is what is its own: special boxes, Enter
// defaults, extra checks and writes, through the virtual steps below. The
// order of the steps, the questions and the messages are the pattern's.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "common/fields.h"
#include "common/records.h"
#include "platform/db/db.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QToolBar;

namespace qn::schema {
struct 主檔參照;
}

namespace qn::common {

class PrintPanel;
class QueryPanel;

enum class 模式 { 無, 新增, 修改, 查詢, 列印 };
QString 模式文字(模式 m);  // "新增" …; "" for 無


// A table (and its column) that still using a key keeps the key's row from
// being deleted.
using 相依表格 = std::pair<QString, QString>;

class RecordWindow : public QWidget {
 public:
  // A stored record as a save or delete in 修改 compares it: its row, every
  // column (empty when there is none), and what is stored with it (a
  // document's lines), a text a row in a fixed order. Read when the row is
  // shown, and again inside the save's or delete's transaction.
  struct 已存資料 {
    db::RecordArray 列;
    QStringList 附屬;
    bool 存在() const { return !列.isEmpty(); }
  };

  struct Settings {
    QString caption;           // "客戶管理系統"
    QString table;             // "客戶資料"
    QString keyColumn;         // "客戶代號"
    QString keyLabel;          // the key's name in messages; keyColumn when empty
    QString highestKeyTitle;   // error title of the highest-key read, "取得所有客戶代號錯誤"
    // Proposal of the next key in 新增 (the shared next-code rule over the key
    // column); its failure title, and what an empty table proposes.
    bool proposesKeys = false;
    QString proposalTitle;     // "取得客戶代號流水號錯誤"
    QString proposalWhenEmpty;
    // The key box's byte limit; the print panel's to-box is filled with as many "z".
    int keyLength = 10;
    // The module variable that names the key to open at (g開啟客戶代號 …); read
    // and emptied at the first activation. nullptr: open on the highest key.
    QString* openingKey = nullptr;
    // F1 F2 F3 F4 F8, Ctrl+Home, Ctrl+End, Page Up, Page Down and Esc act.
    bool functionKeys = true;
    // A text box holding its full number of Big5 bytes refuses every key but
    // Enter, Backspace, Delete, Insert, Home and End (windows without function keys).
    bool refuseKeysAtByteLimit = false;
    // A function key records the mode to return to, as a toolbar click does.
    bool keysRecordReturn = true;
    // A mouse press on the key box of a shown row asks the rename question.
    bool renamesKey = true;
    // The rename question; by default "確定修改" + keyLabel + "?".
    QString renameQuestion;

    // The record panel's fields, in tab order, and the panel's geometry. The
    // field whose column is keyColumn is the key box; the first visible box
    // after it takes the focus when a row is shown.
    QList<欄位> fields;
    面板版面 panelLayout;
    // The message of a blank required field; by default "「a」、「b」欄位不可為空白!".
    QString blankMessage;
    // Which tables store this table's values; nullptr when none does.
    const schema::主檔參照* references = nullptr;
    // Why a delete was refused (error icon, "刪除錯誤").
    QString deleteRefusal;
    // The title of "資料儲存完畢!" after a new record was saved.
    QString savedTitle = QStringLiteral("資料儲存");
    // A save refused by a duplicate key; by default keyLabel + "重複!".
    QString duplicateMessage;
    // The first activation starts a new record (新增) instead of showing the
    // highest key; a failed read of the highest key still locks the window.
    bool opensInAdd = false;
    // Columns that order the rows before the key, compared as texts (an
    // empty value first): the newest row is the last in this order and the
    // moves follow it. Empty: the key's own order.
    QStringList orderColumns;
    // The key-set form: the ordered keys are read once whenever 修改資料 runs
    // (also after a save or a delete) and the moves go through that list;
    // the status bar shows "目前筆數" with the position of the row on screen
    // (1 for the first key; "新增中..." in 新增) and "總筆數" with the count.
    bool keySet = false;
    // What a move past either end says (information icon).
    QString atFirstMessage = QStringLiteral("目前的資料錄位置在第一筆!");
    QString atFirstTitle = QStringLiteral("訊息");
    QString atLastMessage = QStringLiteral("目前的資料錄位置在最後一筆!");
    QString atLastTitle = QStringLiteral("訊息");
    // The query starts afresh after 新增 or 修改: the next 查詢 selects the
    // first option as a click does (the window's 設定查詢條件 puts its
    // defaults, the date range …) and remembers the boxes as they then are;
    // otherwise a query runs the conditions of the last run again.
    bool queryStartsAfresh = false;
    // A document window: after a save the next new document starts (and a
    // renumbered one shows the first), as in a record window, instead of the
    // document staying on screen as saved.
    bool newAfterSave = false;
    // The key 預覽 ("preview") between print and reload, in the group of
    // reload and del: enabled only while a stored row is shown with the
    // record keys on; it runs 預覽資料 as the other keys run theirs.
    bool previewKey = false;
  };

  explicit RecordWindow(Settings s, QWidget* parent = nullptr);
  ~RecordWindow() override;

  // ---- Controls ------------------------------------------------------------------
  QToolBar* Toolbar1;
  QStackedWidget* 面板區;  // the three panels, one shown at a time
  QWidget* pic基本資料;
  QueryPanel* pic查詢明細表;
  QWidget* pic列印;
  QPushButton* ssc回前畫面_列印;
  QStatusBar* StatusBar1;
  // Panels 1 to 7 of the status bar, at index 0 to 6.
  std::array<QLabel*, 7> 狀態列{};

  // A toolbar button by its key ("add", "edit", "search", "print", "reload",
  // "del", "first", "previous", "next", "last", "save", "exit"; "preview"
  // with Settings::previewKey).
  QAction* 按鈕(const QString& key) const;
  const Settings& settings() const { return s_; }
  QLineEdit* 代號欄位() const { return 代號欄位_; }

  // Columns of the row shown that another window, working on it for this
  // screen, has just stored (an order's pricing): `列` holds them as stored,
  // read inside that window's transaction. They count as shown and stored,
  // so the next save takes them neither for the clerk's change nor for
  // another workstation's; the window has put them into the boxes.
  void 已存欄位更新(const db::RecordArray& 列);
  // The same for columns this workstation's other window stored without
  // touching the boxes (the schedule board): they are put into their boxes
  // too, the other boxes keeping what the clerk typed.
  void 已存欄位顯示(const db::RecordArray& 列);

  // ---- State ---------------------------------------------------------------------
  模式 目前模式() const { return mode_; }
  QString 目前代號() const { return currentKey_; }
  bool 允許修改代號() const { return renameAllowed_; }
  模式 返回模式() const { return returnMode_; }
  // A stored row is on screen (shown and not given up since).
  bool 記錄顯示中() const { return shown_; }

  // ---- The pattern's procedures --------------------------------------------------
  void 設定畫面模式(模式 m);
  virtual void 新增資料();
  virtual void 修改資料();
  virtual void 查詢資料();
  virtual void 設定列印畫面();
  // The highest key into the current key: 0, 1 when the table is empty, 9 failed.
  virtual int 取得所有代號();
  // Moves the current key ("第一筆", "上一筆", "下一筆", "最末筆"): 0, 1 at an end, 9 failed.
  virtual int 移動資料(const QString& 方向);
  // The move action of a toolbar button or key: move, then show the row.
  virtual void 移動(const QString& 方向);
  void 顯示所選資料(const QString& key);
  // Shows the row of `key` in the boxes: 0 shown, 9 not found or failed (no
  // message; 顯示失敗 tells the two apart).
  virtual int 顯示資料(const QString& key);
  virtual void 儲存資料();
  virtual void 刪除資料(const QString& key);
  // The key 預覽 (Settings::previewKey): the window previews the row shown.
  virtual void 預覽資料() {}
  void 還原資料();
  void 回前畫面();
  // The proposed next key, "" when nothing is proposed (failures are shown).
  QString 取得代號流水號();

  // ---- The key set (Settings::keySet) ----------------------------------------------
  // The position of the row on screen, 1 for the first key; 0 without one.
  int 目前筆數() const { return keyPos_ + 1; }
  int 總筆數() const { return int(keys_.size()); }
  // Status panels 2 and 4: the position ("新增中..." in 新增) and the count.
  void 顯示目前筆數();

  // The print options panel takes its place in pic列印; the window tells it
  // when the mode 列印 is entered.
  void 設定列印面板(PrintPanel* panel);
  PrintPanel* 列印面板() const { return printPanel_; }

  // The query statement of the selected option; by default the panel's own,
  // from the options and columns the window gave it.
  using QueryStatement = qn::common::QueryStatement;
  virtual QueryStatement 產生查詢語法();
  // The query panel's options; its columns are the fields' query columns,
  // then the option set's own (expressions), then the hidden key column.
  void 設定查詢(QueryPanel::Spec spec);

  // The record panel's fields (nullptr for a window without a field table).
  欄位表* fields() const { return 欄位表_.get(); }
  // Sets the condition frame up for option `index`; by default the panel's own.
  virtual void 設定查詢條件(int index);

 protected:
  // ---- What a window supplies --------------------------------------------------------
  void 設定代號欄位(QLineEdit* box) { 代號欄位_ = box; }
  // The current key, for a window that finds its rows in an order of its own
  // or keeps its own list of keys to move along.
  void 設定目前代號(const QString& key) { currentKey_ = key; }
  // The box that takes the focus, its text selected, when a row has been
  // shown (but by the redisplay after a save, 存檔後顯示).
  void 設定首欄(QWidget* box) { 首欄_ = box; }
  // Fills the boxes from the row of `key` (trimmed): false when there is none.
  // By default every field from the table's row.
  virtual bool 讀取資料(db::Connection& c, const QString& key);
  // Save steps 1 and 2: dates into their stored form, then the checks with
  // their messages. False stops the save. By default the field table's checks.
  virtual bool 檢核資料();
  // Inserts a new row from the boxes: by default every field written in 新增.
  virtual void 寫入新資料(db::Connection& c);
  // Updates the row of `oldKey` in place, the key written as `newKey`; when
  // `rename` is set, the key changes. Returns the number of rows of the
  // window's own table it updated. By default: the referred value's change
  // carried into every table of the reference map that rewrites it (a
  // renamed key, or a changed name where others store the name), the copies
  // beside it written again, then every field written in 修改.
  virtual int 寫入修改資料(db::Connection& c, const QString& oldKey, const QString& newKey, bool rename);
  // Tables whose rows keep a key from being deleted, in the order they are
  // checked: by default the reference map's guards.
  virtual QList<相依表格> 相依表格清單() const;
  virtual QString 刪除拒絕訊息() const { return s_.deleteRefusal; }
  // The delete's check on its transaction: true keeps the row of `key`. By
  // default a row of any table of 相依表格清單 that holds the key's referred
  // value keeps it.
  virtual bool 刪除受阻(db::Connection& c, const QString& key);
  // Says why a delete was refused: by default 刪除拒絕訊息() under "刪除錯誤".
  virtual void 顯示刪除拒絕();
  // Deletes the row of `key` and the rows that go with it (the reference
  // map's); returns the number of rows of the window's own table it deleted.
  virtual int 刪除記錄(db::Connection& c, const QString& key);
  // The defaults of a new record, put into the boxes after the proposed key:
  // by default the field table's.
  virtual void 填入預設值();
  // The save's checks after the update question, before the transaction
  // (lines of a document); false stops the save, its message shown under `標題`.
  virtual bool 存檔前檢核(const QString& 標題) { return true; }
  // Inside a new record's save transaction, before it is written: a key the
  // window proposed and another workstation has taken meanwhile is issued
  // anew and shown in the key box.
  virtual void 配發代號(db::Connection& c);
  // After a save that committed: by default a new record saved shows
  // "資料儲存完畢!" and starts the next one, a change "資料更新完畢!" and the
  // record as stored where the clerk left it (存檔後顯示; after a rename,
  // the first record).
  virtual void 存檔完成(bool 修改, bool 改號);
  // The redisplay after a good save in 修改: `顯示` shows the record as
  // stored (the boxes, the values shown, the copy the next save compares
  // with), and the clerk stays where he was: the box that has the focus
  // keeps it, with its cursor and selection, and the line grids keep their
  // current cells. No display step moves the focus meanwhile (顯示資料 puts
  // it into no box), so no box is left or entered.
  void 存檔後顯示(const std::function<void()>& 顯示);
  // The text 存檔完成 shows: "資料儲存完畢!" for a new row, "資料更新完畢!" for
  // an edit; a window may add what the clerk must know of the row saved.
  virtual QString 存檔完畢訊息(bool 修改) const;
  // The proposal the window last made in 新增 ("" for none).
  QString 上次建議代號() const { return lastProposal_; }
  void 設定建議代號(const QString& key) { lastProposal_ = key; }
  // The first activation: the opening key's row, or 修改資料.
  virtual void 首次啟動();

  // ---- A stale screen acts on nothing ----------------------------------------------------
  // A save or delete in 修改 acts only on the record as it was shown: inside
  // its transaction the stored record is read again and compared with what
  // was read when it was shown, so a record another workstation changed,
  // deleted, or deleted and issued anew meanwhile is never written over.
  // What is read: by default the table's row of `key`; a window whose record
  // keeps rows elsewhere adds them.
  virtual 已存資料 讀取已存資料(db::Connection& c, const QString& key) const;
  // The columns of the row compared: for a save, those it writes (the marks
  // other documents keep are never written back, so they never stop a
  // save) and the running figures the clerk changed (欄位::累計: moved by his
  // change, so only while they stand as shown; one left as shown never
  // stops a save); for a delete, those every save in 修改 writes. Every
  // column for a window without a field table.
  virtual QStringList 比對欄(bool 刪除) const;
  // The record of `key` as stored now against the one shown.
  比對結果 比對已存資料(db::Connection& c, const QString& key, bool 刪除) const;
  // Inside a save's transaction: throws, with the clerk's words, unless the
  // stored record of `key` is still the one shown (and there is one).
  void 確認未經變更(db::Connection& c, const QString& key) const;

  // The question of a save once its checks passed: by default a change asks
  // "確定更新此筆資料?"; false stops the save.
  virtual bool 確認存檔(bool 修改);
  // Whether a mouse press on the key box of the row shown may ask the rename
  // question (a window whose row is not editable at the moment says no).
  virtual bool 可修改代號() const { return true; }
  // The next entry into 查詢 starts again from the first option, as the first one did.
  void 重設查詢() { firstQuery_ = true; }

  // Locks the boxes and says why the row is not shown: "此筆資料已不存在,
  // 無法顯示!" when the last display found no row of its key (deleted at
  // another workstation), else "依…顯示資料發生錯誤!" with the error icon.
  void 顯示失敗();
  void 停用記錄按鈕();
  void 啟用記錄按鈕();
  void 記錄返回點();

  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 建立工具列();
  void 建立狀態列();
  // The key 預覽 follows the record keys, and is off while no row is shown.
  void 更新預覽按鈕();
  void 工具列按下(const QString& key);
  void 執行(const QString& key);
  bool 處理按鍵(QWidget* w, class QKeyEvent* k);
  void 代號欄位按下();
  QString 鍵名稱() const;
  // The stored referred value of `key` (the key itself when the others store
  // the key); "" when the row is gone.
  QString 參照值(db::Connection& c, const QString& key) const;
  // The rows' order (orderColumns, then the key), ascending or descending.
  QString 排序(bool 遞減) const;
  // The rows before (上一筆) or after the current key in that order: a
  // condition and its values.
  std::pair<QString, db::Params> 相鄰條件(db::Connection& c, bool 之前) const;

  Settings s_;
  std::unique_ptr<欄位表> 欄位表_;
  模式 mode_ = 模式::無;
  QString currentKey_;
  bool renameAllowed_ = false;
  bool shown_ = false;
  bool 已不存在_ = false;  // the last display found no row of its key
  QString 顯示錯誤細節_;    // why the last display failed, for the message log
  模式 returnMode_ = 模式::無;
  QPointer<QWidget> refocus_;
  bool firstActivation_ = true;
  bool firstQuery_ = true;
  bool queryAfresh_ = true;  // 新增 or 修改 ran since the last query (queryStartsAfresh)
  QString lastProposal_;
  QLineEdit* 代號欄位_ = nullptr;
  QWidget* 首欄_ = nullptr;
  bool 原位顯示_ = false;  // 存檔後顯示 runs: a display leaves the focus where it is
  PrintPanel* printPanel_ = nullptr;
  // The record as read when it was shown; empty while none is shown.
  std::optional<已存資料> 顯示時資料_;
  QStringList keys_;  // the key set, in the rows' order
  int keyPos_ = -1;   // its current row; -1 without one
  // Reads the key set; false after a failure (shown).
  bool 讀取鍵集();
  // Inside a save's transaction in 修改, the row written under `key`: each
  // running figure the clerk changed moves by his change (typed − shown),
  // the comparison having found it stored as shown, so it is stored as typed.
  void 移動累計(db::Connection& c, const QString& key) const;
};

}  // namespace qn::common
