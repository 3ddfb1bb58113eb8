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
};

enum class 存值 {
  文字,  // the trimmed text
  數值,  // the number the text begins with (db::val); shown as stored
  金額,  // stored like 數值; shown as the stored number's text, "0" when empty
  數字文字,  // a text column holding a number: the number the text begins with, written in its
             // shortest plain form ("0" for an empty box, "12.5", "30000"); shown as stored
};

enum class 寫入 { 新增與修改, 僅新增, 不寫 };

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
  // A column other windows own too (an order's priced and delivered marks):
  // a change writes it only when the clerk changed it on screen since the
  // row was shown, so another workstation's value is never overwritten with
  // a stale copy.
  bool 他處所有 = false;
  // Only the blanks at the end are dropped (a remark's indentation stays).
  bool 保留前空白 = false;
  // The caption's width, twips; 0: the panel's.
  int 標題寬 = 0;
  // Rows the box spans (a remark of several lines); 1 for a one-line box.
  int 列數 = 1;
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
  QLabel* 標題標籤(const QString& 名稱) const;
  // The look-up button of a field, by the button's name.
  QPushButton* 按鈕(const QString& 名稱) const;
  // The bottom edge of the lowest row, twips.
  int 底邊() const;
  // The first visible box after the field of `欄名` in tab order.
  QWidget* 下一欄(const QString& 欄名) const;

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

  // The values shown by the last 顯示, by column (for 他處所有).
  QString 顯示值(const QString& 欄名) const { return 顯示值_.value(欄名); }

  // The parts of 檢核 for windows that check in an order of their own.
  void 日期補零() const;
  bool 檢核必填(const QString& 空白訊息 = {}) const;
  // Dates of the given columns (every date field when empty), in that order.
  bool 檢核日期(const QStringList& 欄名 = {}) const;

  // Save steps before the writes: dates get their lost leading zero back;
  // every required field must hold more than blanks (else `空白訊息`, or
  // "「a」、「b」欄位不可為空白!" over the required columns); every date must be
  // empty or valid (else "「<column>」日期輸入錯誤!", warning, with the focus
  // and the text selected in its box). False when a check failed and was shown.
  bool 檢核(const QString& 空白訊息 = {}) const;

  // The query grid's columns: fields with a place in the grid, by position.
  QList<QueryPanel::Column> 查詢欄位() const;

 private:
  void 建立(const 欄位& f);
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
