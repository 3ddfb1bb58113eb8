#pragma once
// mod一般: the shared procedures every window calls: window set-up and typed
// keys, Minguo dates and periods, Big5-limited texts, amounts, sizes, the
// exact code-or-name match of the look-up caches and the next master code.
//
// Controls: a "text box" is a QLineEdit, QPlainTextEdit or QTextEdit; a
// "drop-down box" is a QComboBox. A control's Tag is its dynamic property
// "Tag" (a QString; "-1" marks a box the window manages itself). Colours are
// written as the shop stores them, &HBBGGRR (blue in the high byte); values
// from &H80000000 up are system colours.

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace qn::db {
class Connection;
class RecordArray;
}

// ---- Colours ------------------------------------------------------------------
constexpr qint64 k唯讀底色 = 0xC0FFFF;      // light yellow: read-only box
constexpr qint64 k標示底色 = 0xC0E0FF;      // light orange: marked box
constexpr qint64 k視窗底色 = 0x80000005;    // system colour "window"
constexpr qint64 k視窗字色 = 0x80000008;    // system colour "window text"
// A stored colour value as a QColor; the system colours map to the palette of
// `參考` (the application palette when null).
QColor 轉換色彩(qint64 色彩值, const QWidget* 參考 = nullptr);
// The back colour of a box (the Base role of its palette).
void 設定底色(QWidget* 控制項, qint64 色彩值);
QColor 取得底色(const QWidget* 控制項);

// ---- Controls as the procedures see them -----------------------------------------
bool 是文字方塊(const QWidget* 控制項);   // QLineEdit (not the edit part of a combo), QPlainTextEdit, QTextEdit
bool 是下拉方塊(const QWidget* 控制項);   // QComboBox
QString 欄位文字(const QWidget* 控制項);  // Text of a text box or of a combo's edit part
void 設定欄位文字(QWidget* 控制項, const QString& 文字);
// Locked: the box shows its text but refuses typing (a locked combo box
// neither takes typing nor lets its list be opened or changed by keys or wheel).
bool 是否鎖定(const QWidget* 控制項);
void 設定鎖定(QWidget* 控制項, bool 鎖定);
// TabStop: in the Tab (and Enter) order; off leaves the box reachable by mouse.
bool 是否停駐(const QWidget* 控制項);
void 設定停駐(QWidget* 控制項, bool 停駐);

// ---- Window set-up ----------------------------------------------------------------
// Centres a top-level window on its screen, keeping 420 twips for the task bar.
void 表單置中(QWidget* 視窗);
// Empties every text box and drop-down box (list and text) whose Tag is not "-1".
void 清除畫面資料(QWidget* 視窗);
// Locks every text box and drop-down box, whatever its Tag.
void 鎖定畫面欄位(QWidget* 視窗);
// Unlocks every text box and drop-down box whose Tag is not "-1".
void 開放畫面欄位(QWidget* 視窗);
void 鎖定欄位(QWidget* 控制項);        // Locked, out of the tab order
void 開放欄位(QWidget* 控制項);        // enabled, unlocked, in the tab order
void 設定唯讀欄位(QWidget* 控制項);    // locked, out of the tab order, light yellow
void 設定輸入欄位(QWidget* 控制項);    // unlocked, in the tab order, window colour
void 標示欄位(QWidget* 控制項);        // light orange
void 選取全部文字(QWidget* 控制項);    // selects the whole text

// ---- Typed keys (16-bit character codes; 0 swallows the key) ----------------------------
constexpr int k退格鍵 = 8;
constexpr int kEnter鍵 = 13;
// Modes: 1 digits; 2 letters (returned in upper case); 3 digits and "."; 4 digits,
// "." and "*"; 5 digits, "." and "+"; 6 "Y", "N", "." and "*"; any other mode
// keeps every key. Backspace and Enter pass in modes 1 to 6.
int 過濾按鍵(int 按鍵, int 模式);
// A piece of text that comes in at once (pasted, dropped, an input method's
// commit) where every typed key passes `按鍵規則` (a 過濾按鍵 mode, capitals…;
// 0 refuses the key): the piece as those keys leave it, without the blanks
// around it that the rule refuses; "" when the rule refuses any other
// character of it. A piece is taken whole or not at all: dropping a sign,
// a separator or an exponent from a number would make another number.
QString 過濾插入文字(const QString& 文字, const std::function<int(int)>& 按鍵規則);
int 轉大寫(int 按鍵);
int 轉小寫(int 按鍵);

// ---- The behaviours every box shares, installed with one call ------------------------
// Enter moves to the next field in the tab order, the whole text is selected
// when the box gets the focus, and, as the rule asks: typed letters turned to
// upper (or lower) case, characters outside a 過濾按鍵 mode refused, and the
// text held to a number of Big5 bytes. Whatever the rule, the box holds one
// line of printable text: a line break or tab that comes in becomes a blank,
// other control characters and characters the program's fonts cannot print
// are refused without a word, as a character past the byte limit is (with a
// hint by the box where the rule says 上限提示). A key or piece the key mode
// (or the signed number) refuses is refused with a hint by the box that says
// what it takes (拒收按鍵文字), which takes no key or focus. In a
// box with a key mode, a piece that comes in at once (pasted, dropped) is
// taken whole or refused whole, the box left as it was (過濾插入文字); in a
// box of digits and "." (mode 3) a piece that would leave two points in it
// is refused too, for the box would hold no number. These
// rules hold for keys, input-method commits, pastes and drops alike; a text
// the program sets itself is never cut. On leaving the box its text gets its lost leading
// zero back when 補零位數 is 0 or more (日期補零). The box that holds the focus
// as its window opens selects its text too; a mere return to the window (from
// a message box, another window, a popup) keeps the cursor where it was.
struct 欄位規則 {
  int 按鍵模式 = 0;     // 過濾按鍵 mode; 0 none
  bool 大寫 = false;
  bool 小寫 = false;
  int 位元組上限 = 0;   // Big5 bytes; 0 none
  int 補零位數 = -1;    // 日期補零's n on leaving (0 = 7); -1 none
  // Runs first when Enter is pressed; returning false keeps the focus in the box.
  std::function<bool()> 按下Enter = {};
  int 字元上限 = 0;     // characters, whatever the script (boxes whose limit counts characters); 0 none
  // A signed number: digits, one "-" (only as the first character) and one
  // "." are all the box takes, so "1,200" can never stand in it.
  bool 有號數字 = false;
  // A box held short of what its column stores, so that its printouts show
  // the value whole: a key or a piece the limit refuses is refused as in any
  // box, and a hint by the box names the room it has (提示輸入上限).
  bool 上限提示 = false;
};
// A push or tool button. Enter on a button that has the focus presses it, in
// every window and dialog of a program that uses these behaviours (installed
// as the application starts): it never moves the focus on as from a box.
bool 是按鈕(const QWidget* 控制項);
// Installs (or replaces) the behaviours on a QLineEdit or an editable or
// non-editable QComboBox; other widgets get Enter and select-on-entry only.
// A QComboBox's list also gets room between its rows (設定清單列距).
void 設定欄位行為(QWidget* 欄位, const 欄位規則& 規則 = {});
// The byte limit the behaviours hold the box to; 0 when none.
int 欄位位元組上限(const QWidget* 欄位);
// The room a box or a grid's cell has, in what the clerk counts: a limit of
// Big5 bytes where Chinese characters can be typed names both counts
// ("最多只可輸入19個中文字或38個英數字!" for 38 bytes); a limit of characters,
// or of bytes where only half-width keys pass, names its count
// ("最多只可輸入9個字!").
QString 輸入上限文字(int 上限, bool 位元組含中文);
// What a box of the rule takes, as the hint by it says when it refuses a key
// (a letter in a box of digits): "只可輸入數字!" for digits only,
// "只可輸入數字及小數點!" for digits and "."; "" for a rule that refuses no key.
QString 拒收按鍵文字(const 欄位規則& 規則);
// Shows `文字` by the box (or a grid's cell editor) as a tooltip: it takes no
// key and no focus, so the clerk types on; it goes when the focus moves.
// Never a message box: one would take the keys typed meanwhile. The room at
// a limit and the keys a box takes are told this way.
void 提示輸入上限(QWidget* 欄位, const QString& 文字);
// The rule installed on the box (an empty rule when none).
欄位規則 取得欄位規則(const QWidget* 欄位);

inline 欄位規則 文字規則(int 位元組) { return {.位元組上限 = 位元組}; }
inline 欄位規則 代號規則(int 位元組) { return {.大寫 = true, .位元組上限 = 位元組}; }
inline 欄位規則 數字規則(int 位元組 = 0) { return {.按鍵模式 = 1, .位元組上限 = 位元組}; }
inline 欄位規則 金額規則(int 位元組 = 0) { return {.按鍵模式 = 3, .位元組上限 = 位元組}; }
inline 欄位規則 有號金額規則(int 位元組 = 0) { return {.位元組上限 = 位元組, .有號數字 = true}; }
inline 欄位規則 日期規則() { return {.按鍵模式 = 1, .位元組上限 = 7, .補零位數 = 0}; }
inline 欄位規則 年月規則() { return {.按鍵模式 = 1, .位元組上限 = 5, .補零位數 = 5}; }

// ---- Minguo dates and periods (today always by qn::clock) ----------------------------
QString 取得今日日期();              // YYYMMDD
QString 取得今日日期斜線();          // 98/12/21, 99/1/5
QString 橫線日期(const QString& 日期);  // a YYYMMDD date as some tables store it: 098-12-21
QString 取得本月月底日期();          // the last day of the current month, YYYMMDD
QString 取得前六十天日期();
QString 取得後三十天日期();
QString 取得加減天數日期(int 天數);  // today + n days (n may be negative)
// Restores a lost leading zero: when the text has exactly n − 1 characters and
// is a number, it is written with n digits; n of 0 or below means 7.
QString 日期補零(const QString& 文字, int n);
void 日期補零(QWidget* 欄位, int n);
// 0 for the empty text or a valid date (7 characters YYYMMDD or 6 YYMMDD), 9 otherwise.
int 檢核日期(const QString& 文字);
QString 取得本期發票月份();          // YYY + the two months, e.g. 0981112
// The invoice period of a date laid out YYY?MM?DD (any separators); "" when
// the month is not 1 to 12.
QString 取得日期發票月份(const QString& 日期);
// The billing month YYYMM of a date (today when empty), moved to the next
// month when the closing day is above 0 and the date's day is after it.
QString 取得請款年月(const QString& 結帳日, const QString& 日期);
// A calendar date as YYYMMDD, and back (an invalid QDate for an empty or invalid text).
QString 轉民國日期(const QDate& 日期);
QDate 轉西元日期(const QString& 民國日期);

// ---- Texts, numbers, sizes -------------------------------------------------------
// Bytes of the text in Big5: 1 for each ASCII character, 2 for any other.
int 位元組長度(const QString& 文字);
// The longest beginning of the text of at most `上限` Big5 bytes; a character
// that would cross the limit is dropped whole.
QString 截取字串長度(const QString& 文字, int 上限);
// Thousands separators and the number's own decimals (0 to 4); "" for the empty
// text, for five or more decimals and for a text that is not a number.
QString 格式化數字(const QString& 文字);
// Width and height of a size text ("31*43", "31.5×43", "寬31＊高43").
void 分解尺寸(const QString& 尺寸, double& 寬, double& 高);
bool 檢核尺寸符號(const QString& 文字);
// The exact code-or-name match of a look-up cache (field, row): fills
// g輔助視窗結果 with the first row whose trimmed code (field 0) or short name
// (field 1) equals the key, or leaves it empty.
void 依條件搜尋陣列(const qn::db::RecordArray& 陣列, const QString& 條件);

// ---- Next master code ------------------------------------------------------------
// The code proposed after the given stored codes: among the codes of the
// prefix (the characters before the first digit) of the highest code in the
// given order, the highest numeric tail plus one, zero-padded to that tail's
// width ("A9","A10" → "A11"; "C0099" → "C0100"; "K12B" → "K013"). Codes
// without a digit are passed over; "" when no code has a digit.
QString 下一個代號(const QStringList& 由高至低代號);
// The same over the codes stored in `表格`.`欄位` (both the program's own
// constant identifiers); `空表預設` when the table holds no code at all. Runs
// on the caller's connection, so it may run inside the save's transaction.
// Throws qn::db::Error when the database cannot be read.
QString 取得代號流水號(qn::db::Connection& 連線, const QString& 表格, const QString& 欄位,
                      const QString& 空表預設 = QString());

// ---- Next document number -----------------------------------------------------------
// Document numbers are a date prefix (YYYMM of today, or YYYMMDD) and a serial
// of `流水位數` digits. The next number is the prefix and one more than the
// highest serial, compared as numbers, among the stored numbers of exactly
// that form (a number typed in another form takes no part); the prefix and
// 1 when there is none. Runs on the caller's connection, so the save can
// number inside its transaction. When the serials of the prefix are used up
// it throws qn::db::Error with 「用完訊息」, so no number is ever issued that
// could not be stored or that would sort below the others.
QString 取得單號流水號(qn::db::Connection& 連線, const QString& 表格, const QString& 欄位, const QString& 前置,
                      int 流水位數, const QString& 用完訊息);
// The prefix of this month's numbers: the Minguo year in 3 digits and the month.
QString 取得本月單號前置();
