#pragma once
// A window's fields, declared once as a table: the column each box stores,
// its control, caption and place, its input rule, how its value is stored,
// whether it must be filled, and where it stands in the query grid. The one
// table builds the panel, shows a stored row, gives the values a save writes
// (by column name), checks the required fields and dates, puts a new
// record's defaults in, and gives the query grid its columns.
//
//   const QList<欄位> k欄位 = {
//       {.欄名 = "客戶代號", .名稱 = "txt客戶代號", .標題 = "客戶代號:", .列 = 0, .左 = 1560,
//        .寬 = 1335, .規則 = 代號規則(10), .必填 = true, .查詢 = {1, 1300}},
//       {.欄名 = "發票稅率", .名稱 = "txt發票稅率", .標題 = "發票稅率:", .列 = 2, .左 = 9540,
//        .寬 = 495, .規則 = 數字規則(4), .值 = 存值::數值, .靠右 = true, .單位 = "%", .預設 = "5"},
//       …
//   };
//
// Places are in twips: the box's left edge and width on its row; the caption
// stands right-aligned just before the box, a unit caption just after it.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>

#include "common/master.h"
#include "common/querypanel.h"
#include "core/general.h"
#include "platform/db/db.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qn::common {

enum class 控制項 {
  文字,  // QLineEdit
  多行,  // QPlainTextEdit (Enter starts a new line)
  下拉,  // QComboBox: `選項` its items, or items the window fills itself
  選項,  // QGroupBox of QRadioButtons "opt<欄名>(i)": `選項` their captions, the value the index
  標籤,  // QLabel, sunken: a value the window shows and stores but the user does not type
  代號,  // QLineEdit taking a code (or name) of a master: `代號` says which master and how (below)
};

enum class 存值 {
  文字,  // the trimmed text
  數值,  // the number the text begins with (db::val); shown as stored
  金額,  // stored like 數值; shown as the stored number's text, "0" when empty
  數字文字,  // a text column holding a number: the number the text begins with, written in its
             // shortest plain form ("0" for an empty box, "12.5", "30000"); shown as stored
};

enum class 寫入 { 新增與修改, 僅新增, 不寫 };

// When a box is read-only (its look-up button disabled with it): while a new
// record is typed, while a stored one is shown, or always. With no record
// on screen every box is locked anyway.
enum class 唯讀 { 從不, 新增時, 顯示時, 總是 };

// How a running figure moves (欄位::累計): by `變動` (negative to take off) on
// the record of `代號`, inside the caller's transaction, in the figure's
// stored form. Throws db::Error.
using 累計移動 = std::function<void(db::Connection& c, const QString& 代號, double 變動)>;

class 欄位表;
// Puts a field's control into a member of the window (綁定成員), when the
// window binds its table (欄位表::綁定). A member of a derived window is
// passed over while only its base is built: a base binds the table in its
// constructor, and a derived window binds it once more in its own.
using 成員綁定 = std::function<void(QWidget* 視窗, QWidget* 控制項)>;
template <class T>
T* 成員控制項(QWidget* control) {
  T* c = qobject_cast<T*>(control);
  Q_ASSERT_X(c || !control, "綁定成員", "the member is not of its control's type");
  return c;
}
template <class W, class T>
成員綁定 綁定成員(T* W::*member) {
  return [member](QWidget* window, QWidget* control) {
    if (W* w = dynamic_cast<W*>(window)) w->*member = 成員控制項<T>(control);
  };
}
// An element of a member array of controls: .綁定 = 綁定成員(&frm片語基本資料::txt尺寸, 1).
template <class W, class T, std::size_t N>
成員綁定 綁定成員(std::array<T*, N> W::*member, std::size_t i) {
  return [member, i](QWidget* window, QWidget* control) {
    if (W* w = dynamic_cast<W*>(window)) (w->*member).at(i) = 成員控制項<T>(control);
  };
}

// A code box of a master (控制項::代號), with its look-up button (欄位::按鈕)
// and the name label beside it:
//  - Enter takes the row whose code or name is exactly the trimmed text
//    (主檔設定::比對), else opens the master's look-up with that text, as
//    one that tells the clerk it named nothing (比對後開啟輔助視窗);
//  - the button opens the look-up at once (with the box's text, or an empty
//    one where the master says 按鈕空白條件);
//  - a pick puts its code (or name, 顯示) into the box, its name into the
//    label and the values of 帶入 into their controls; a look-up closed with
//    nothing empties them all where the master says 未選清空;
//  - any change of the box empties the label and the 帶入 controls, so a
//    code counts only while it is confirmed;
//  - a code never confirmed is not stored: 丟棄未確認代號 (run by 檢核)
//    empties the box, and the save writes it empty.
// A code is confirmed while its label (or, without one, the first 帶入
// control: the code beside a box that holds the name) is filled.
//
//   {.欄名 = "客戶代號", .名稱 = "txt客戶代號", .標題 = "客戶名稱:", .列 = 0, .左 = c3, .寬 = 1455,
//    .規則 = 代號規則(10), .種類 = 控制項::代號, .按鈕 = "scmd客戶代號",
//    .代號 = {.主檔 = &qn::customers::客戶主檔(), .標籤 = "lbl客戶簡稱", .按鈕後焦點 = "txt品名"}},
//   {.名稱 = "lbl客戶簡稱", .列 = 0, .左 = …, .寬 = 2700, .種類 = 控制項::標籤},
// A further control a pick fills: its name, the column of the pick it takes
// (by the look-up's column name, lookupValue), and whether a change of the
// box empties it (a phone the clerk may change afterwards stays).
struct 帶入值 {
  QString 名稱;
  QString 欄;
  bool 隨改清除 = true;
};

struct 代號設定 {
  const 主檔設定* 主檔 = nullptr;
  QString 標籤;        // the name label, a 標籤 field of the same table: value 1 of the pick
  int 顯示 = 0;        // the value of the pick the box itself shows: 0 the code, 1 the name
  // Further controls of the same table, by name, and the column of the pick each takes.
  QList<帶入值> 帶入;
  QString 按鈕後焦點;  // the control that takes the focus after a pick by the button; empty: unchanged
  bool 空白不查 = false;  // Enter in an empty box does nothing
  bool 留未確認 = false;  // a text typed without a pick is kept and stored as typed (a name written by hand)
};

struct 查詢欄 {
  int 序 = 0;       // position among the query grid's columns, from 1; 0: not in the grid
  int 寬 = 0;       // twips
  QString 標題;     // the grid's heading; the column name when empty
};

struct 欄位 {
  QString 欄名;     // column of the window's table; empty for a box that stores nothing
  QString 名稱;     // the control's name, "txt客戶代號"
  QString 標題;     // the caption before the box; empty for none
  int 列 = 0;       // row of the panel, 0 the first
  int 左 = 0;       // the box's left edge, twips
  int 寬 = 0;       // the box's width, twips
  欄位規則 規則 = {};
  控制項 種類 = 控制項::文字;
  存值 值 = 存值::文字;
  bool 必填 = false;
  bool 隱藏 = false;  // on the panel but never visible: carries the stored value through a save
  寫入 寫入時機 = 寫入::新增與修改;
  bool 靠右 = false;
  QString 單位;       // caption after the box ("%", "元")
  int 單位寬 = 0;     // its width; 0: as wide as it needs
  QString 預設;       // the value of a new record
  bool 預設今日 = false;
  QStringList 選項;
  // 下拉 with items: a stored value outside them is added and shown (true), or
  // the row cannot be shown (false).
  bool 接受其他值 = true;
  bool 保留 = false;  // Tag "-1": emptying and unlocking the window pass it over
  查詢欄 查詢 = {};
  // A look-up button right of the box, by this name ("scmd客戶代號"); it takes
  // no focus. Empty: none.
  QString 按鈕;
  // The button's caption ("員工視窗"), the button as wide as the caption needs;
  // empty: the look-up picture on a button of the panel's button width.
  QString 按鈕標題;
  // A column other windows own too (an order's priced and delivered marks):
  // a change writes it only when the clerk changed it on screen since the
  // row was shown, so another workstation's value is never overwritten with
  // a stale copy.
  bool 他處所有 = false;
  // A running figure other documents move while the record is on screen (a
  // material's 庫存 by its receipts and issues, an employee's 已休天數 by the
  // payslips), and how it moves. A new record stores it as typed. A save in
  // 修改 never writes it as shown: left as shown it is left to the postings
  // (and never stops the save); changed by the clerk it is moved by typed −
  // shown, so it is stored as typed, and only while the stored figure is
  // still the one shown (RecordWindow::比對欄), else the save is refused.
  累計移動 累計 = {};
  // Only the blanks at the end are dropped (a remark's indentation stays).
  bool 保留前空白 = false;
  // The caption's width, twips; 0: the panel's.
  int 標題寬 = 0;
  // Rows the box spans (a remark of several lines); 1 for a one-line box.
  int 列數 = 1;
  // 控制項::代號: the master and what a pick fills.
  代號設定 代號 = {};
  唯讀 唯讀時機 = 唯讀::從不;
  // The window's members that hold the control and its look-up button:
  // .綁定 = 綁定成員(&frm訂單作業系統::txt客戶代號).
  成員綁定 綁定 = {};
  成員綁定 綁定按鈕 = {};
};

// The geometry of a panel of rows.
struct 面板版面 {
  int 首列頂 = 360;    // top of the first row
  int 列距 = 540;      // from one row's top to the next
  int 方塊高 = 375;
  int 標題寬 = 1380;   // a caption's width before its box
  int 標題間距 = 60;   // between caption and box
  QString 字型 = QStringLiteral("新細明體");
  double 字級 = 12;
  int 右界 = 11900;    // a box grown to hold its byte limit stops here
  int 按鈕寬 = 330;
};

class 欄位表 {
 public:
  // Builds every field's control (with its caption and unit) on `panel`, in
  // tab order as listed.
  欄位表(QWidget* panel, QList<欄位> 欄位, 面板版面 版面 = {});

  const QList<欄位>& 欄位清單() const { return 欄位_; }
  const 欄位* 欄(const QString& 欄名) const;  // by column name; nullptr when none
  QWidget* 控制項(const QString& 名稱) const;  // by control name; nullptr when none
  template <class T>
  T* 取得(const QString& 名稱) const {
    return qobject_cast<T*>(控制項(名稱));
  }
  // The caption before a box of the table (nullptr when it has none).
  QLabel* 標題標籤(const QWidget* 方塊) const;
  // Every field's control, at the index of its field in 欄位清單().
  const QList<QWidget*>& 控制項清單() const { return 控制項_; }
  // The look-up button of a field, by the button's name.
  QPushButton* 按鈕(const QString& 名稱) const;
  // The bottom edge of the lowest row, twips.
  int 底邊() const;
  // The first visible box after the field of `欄名` in tab order.
  QWidget* 下一欄(const QString& 欄名) const;

  // ---- Code boxes (控制項::代號), by the box's control name --------------------------
  // Enter in the box: the exact match, else the look-up; true when a row was taken.
  bool 代號按下Enter(const QString& 名稱);
  // The look-up button: true when a row was taken.
  bool 代號按鈕(const QString& 名稱);
  // What Enter in the box does after its match or look-up (the focus into a
  // line grid …): `之後` returns whether the focus moves on to the next box.
  void 設定Enter後(const QString& 名稱, std::function<bool()> 之後);
  // The row now in g輔助視窗結果 into the box, its label and 帶入 controls.
  void 填入代號(const QString& 名稱);
  // Whether the box holds a confirmed code (or is empty).
  bool 已確認(const QString& 名稱) const;
  // Empties every code box whose code was never confirmed (but those named in
  // `除外` and those that keep a typed text).
  void 丟棄未確認代號(const QStringList& 除外 = {}) const;
  // Runs after every pick into a code box (Enter or button), the box's field
  // given; g輔助視窗結果 still holds the row (a window takes further values).
  std::function<void(const 欄位&)> 選定後;

  // Every control (and button) into the window's member its field names.
  void 綁定(QWidget* 視窗) const;
  // The read-only boxes of the state: a stored record shown, or a new one typed.
  void 套用唯讀(bool 顯示中) const;

  // Shows row `列` of `r` (every column read by name); false when a 下拉 that
  // takes no other value met one.
  bool 顯示(const db::RecordArray& r, int 列 = 0);
  // A new record's defaults.
  void 填入預設();

  // The value of a field as the save writes it.
  QString 文字(const 欄位& f) const;
  QVariant 值(const 欄位& f) const;
  QString 文字(const QString& 欄名) const;
  // The columns a save writes and their values, in table order.
  QStringList 寫入欄(bool 新增) const;
  db::Params 寫入值(bool 新增) const;
  // The columns every save in 修改 writes, whatever the screen holds: the
  // columns other windows own too, the running figures, and those written
  // only when new, left out.
  QStringList 修改必寫欄() const;
  // A running figure (欄位::累計) the clerk changed since the last 顯示, and
  // by how much: what the box holds less what it showed, both as numbers.
  struct 累計變動 {
    const 欄位* 欄;
    double 變動;
  };
  QList<累計變動> 累計變動清單() const;

  // The columns of row 0 of `r` into their boxes, each then counting as
  // shown (values just stored); every other box keeps what it holds.
  void 顯示已存欄(const db::RecordArray& r);
  // The values shown by the last 顯示, by column (for 他處所有 and 累計).
  QString 顯示值(const QString& 欄名) const { return 顯示值_.value(欄名); }
  // What the box of `欄名` holds now counts as shown (it was set to a value
  // just stored).
  void 記住顯示值(const QString& 欄名);

  // The parts of 檢核 for windows that check in an order of their own.
  void 日期補零() const;
  bool 檢核必填(const QString& 空白訊息 = {}) const;
  // Dates of the given columns (every date field when empty), in that order.
  bool 檢核日期(const QStringList& 欄名 = {}) const;

  // Save steps before the writes: unconfirmed codes are emptied; dates get their lost leading zero back;
  // every required field must hold more than blanks (else `空白訊息`, or
  // "「a」、「b」欄位不可為空白!" over the required columns); every date must be
  // empty or valid (else "「<column>」日期輸入錯誤!", warning, with the focus
  // and the text selected in its box). False when a check failed and was shown.
  bool 檢核(const QString& 空白訊息 = {}) const;

  // The query grid's columns: fields with a place in the grid, by position.
  QList<QueryPanel::Column> 查詢欄位() const;

 private:
  void 建立(const 欄位& f);
  // The value of row `列` of `r` into the box of field `i`; false when a
  // 下拉 that takes no other value met one.
  bool 顯示欄位(int i, const db::RecordArray& r, int 列);
  void 連結代號(int i);
  int 索引(const QString& 名稱) const;
  bool 未確認(int i) const;
  QList<欄位> 欄位_;
  面板版面 版面_;
  QWidget* panel_;
  QList<QWidget*> 控制項_;  // at the index of their field
  QList<QLabel*> 標題_;
  QList<QPushButton*> 按鈕_;
  QList<QWidget*> 跳位_;
  QHash<QString, QString> 顯示值_;
};

// A field holds a date when its rule pads it to seven digits on leaving.
bool 是日期欄(const 欄位& f);

// The width in pixels a line box needs to show its rule's whole byte limit in
// its font (digits in a number, date or code box, Chinese characters in a
// text box); 0 for a box without a limit. Boxes grow to it.
int 方塊所需寬度(QLineEdit* box, const 欄位規則& 規則);

}  // namespace qn::common
