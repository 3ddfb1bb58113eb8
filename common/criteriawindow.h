#pragma once
// The report-criteria window (frm請款明細表, frm未完工明細表, frm訂單一覽表 …):
// a small modeless window whose only work is to collect the ranges and
// filters of a report, check them and hand them to the report through the
// module variables (g列印日期起, g列印起 …), then preview or print it.
//
// What every such window shares, and this class does:
//  - the toolbar Toolbar1 with its one key "exit"; Esc, "exit" and the button
//    ssc回前畫面_列印 close the window; Enter moves to the next box;
//  - the frame "條件設定" with one row per criterion (below), in tab order,
//    and the buttons ssc列印 "列印", ssc預覽列印 "預覽列印" and
//    ssc回前畫面_列印; the status bar with the system date;
//  - the first activation (hourglass, window disabled meanwhile): every
//    master cache is read ("請先新增「客戶資料」!" and nothing more when a master
//    is empty; a database error shown under its title and nothing more),
//    then the pick lists, then each box's default, then the focus;
//  - code boxes: typed letters in upper case; any change empties the name
//    label beside the box; Enter takes the row whose code or name is exactly
//    the trimmed text (from the cache, or from the database for a master
//    without one) and otherwise opens the master's look-up; the button
//    beside a box opens the look-up at once;
//  - 列印 and 預覽列印: each date, month or month-day range is padded and checked
//    ("「訂單日期」日期輸入錯誤!", focus in the wrong box; an empty date passes,
//    an empty month does not), each cached code box is resolved once more
//    against its cache (a text that names no row is emptied), every
//    criterion's value goes into its module variables (an empty "to" widened:
//    "9999999", "99999", ten "z"), and the window's 列印資料 runs;
//  - a window without a caption of its own takes g報表名稱 as it loads and
//    again when it is opened anew for another report (the window registry).
//
// A window configures it with a table of criteria, like the field tables of
// common/fields.h, and implements only its print procedure:
//
//   frm訂單一覽表::frm訂單一覽表() : ReportCriteriaWindow(設定()) { 綁定條件(); }
//   ReportCriteriaWindow::Settings 設定() {
//     using W = frm訂單一覽表;
//     Settings s;
//     s.name = "frm訂單一覽表";
//     s.caption = "訂單一覽表";              // empty: g報表名稱, kept up to date
//     s.criteria = {
//         {.種類 = 條件種類::代號, .名稱 = {"txt客戶代號(0)"}, .標籤 = {"lbl客戶簡稱(0)"},
//          .按鈕 = "scmd客戶代號", .按鈕後焦點 = "cbo上光尺寸", .標題 = "客　　戶:", .上限 = 10,
//          .預設起 = 預設值::無, .主檔 = &qn::customers::客戶主檔(), .變數起 = &g列印起,
//          .綁定 = {綁定成員(&W::txt客戶代號)}, .綁定標籤 = {綁定成員(&W::lbl客戶簡稱)},
//          .綁定按鈕 = 綁定成員(&W::scmd客戶代號)},
//         {.種類 = 條件種類::片語, .名稱 = {"cbo上光尺寸"}, .標題 = "上光尺寸:", .類別 = "A-上光尺寸",
//          .片語內容 = qn::picklists::讀取片語內容, .變數起 = &g列印上光尺寸,
//          .綁定 = {綁定成員(&W::cbo上光尺寸)}},
//         {.種類 = 條件種類::文字, .名稱 = {"txt品名"}, .標題 = "品　　名:", .上限 = 50, .變數起 = &g列印品名,
//          .綁定 = {綁定成員(&W::txt品名)}},
//         {.種類 = 條件種類::日期範圍, .名稱 = {"txt訂單日期_起", "txt訂單日期_末"}, .標題 = "訂單日期:",
//          .項目 = "訂單日期", .預設起 = 預設值::本月首日, .變數起 = &g列印日期起, .變數迄 = &g列印日期迄,
//          .綁定 = {綁定成員(&W::txt訂單日期_起), 綁定成員(&W::txt訂單日期_末)}},
//     };
//     return s;
//   }
//   void frm訂單一覽表::列印資料(bool 預覽) {
//     // The statement from the module variables: "查無任何資料!" when it has no
//     // row, else the company name and the layout previewed or printed.
//     列印選取資料(訂單一覽表語法(), [] { return std::make_unique<rpt訂單一覽表>(); }, 預覽);
//   }
//
// The window's code reaches a control only through the member its
// criterion binds (.綁定 …, put in by 綁定條件() in the window's
// constructor), so a misspelt control does not compile; the names in the
// table are the controls' object names and, for 首欄, 按鈕後焦點 and
// 選項組, the table's own references to its boxes.
//
// The billing statement's criteria, for comparison: this billing month in
// both month boxes, the first and the last customer, "離　　開" on the button.
//
//   s.回前畫面標題 = "離　　開";
//   s.criteria = {
//       {.種類 = 條件種類::年月範圍, .名稱 = {"txt請款年月_起", "txt請款年月_末"}, .標題 = "請款年月:",
//        .變數起 = &g列印日期起, .變數迄 = &g列印日期迄},
//       {.種類 = 條件種類::代號範圍, .名稱 = {"txt客戶代號(0)", "txt客戶代號(1)"},
//        .標籤 = {"lbl客戶簡稱(0)", "lbl客戶簡稱(1)"}, .標題 = "客　　戶:", .上限 = 10,
//        .主檔 = &qn::customers::客戶主檔(), .變數起 = &g列印起, .變數迄 = &g列印迄},
//   };
//
// A master of another subsystem is a 主檔設定 that subsystem gives (see
// customers/customercriteria.h); 列印動作() tells a print procedure which
// button started it.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "common/fields.h"
#include "common/master.h"
#include "core/general.h"
#include "platform/db/db.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolBar;

namespace qn::common {

class LookupWindow;

enum class 條件種類 {
  日期範圍,  // two boxes of YYYMMDD ("～" between): digits only, a lost leading zero restored on
             // leaving; each must be empty or a valid date; an empty "to" is sent as "9999999"
  年月範圍,  // two boxes of billing months YYYMM: the same with 5 digits; each must be a valid month
             // (an empty box is refused); an empty "to" is sent as "99999"
  代號範圍,  // two code boxes of a master, each with its name label; an empty "to" is sent as
             // as many "z" as the box's limit
  代號,      // one code box of a master with its name label, and maybe a look-up button
  片語,      // a drop-down box (typing allowed): an empty entry, then the pick-list category's 內容
  文字,      // a text box; its trimmed text is sent
  選項,      // one row of option buttons (which report to print …); the first one is chosen
  文字範圍,  // two text boxes, taken as typed (no check); an empty "to" is sent as 空白迄值, else
             // as many "z" as the limit (10 without one)
  勾選,      // a check box in the boxes' column, its caption 選項[0]; nothing is sent: the print
             // procedure reads it (the member its 綁定 puts it in)
  月日範圍,  // two boxes of a month and day MMDD (birthdays): digits only, a lost leading zero
             // restored on leaving ("101" → "0101"); each must be a day of the calendar, 0229
             // included (an empty box is refused); by default the first and the last day of
             // the current month; an empty "to" is sent as "9999"
  發薪日期,  // one box, or two ("～" between), of pay dates YYYMMDD, typed as 日期範圍's; a text of
             // seven characters must be a valid date (錯誤訊息 when it is not), any other text a
             // valid year-month with "01" appended, the empty text refused ("「<項目>」日期輸入錯誤!");
             // by default the 5th of the current month; an empty "to" is sent as "9999999"
};

// Where a box starts at the first activation.
enum class 預設值 {
  依種類,    // dates: 前六十天 and 本月月底; months: 本月 and 本月; code ranges: 首筆 and 末筆; others: 無
  無,
  今日,
  前六十天,  // 60 days before today
  本月首日,  // the first day of the current month (a month-day range: its MMDD)
  本月月底,  // its last day
  本月,      // the current billing month YYYMM
  本年首月,  // January of the current year YYY01
  首筆,      // the first code of the master's cache, its name in the label
  末筆,      // the last code of the cache
  本期發票月份,  // the current two-month invoice period YYYmmMM (取得本期發票月份)
  本月發薪日,  // the 5th of the current month YYYMM05, the pay date of the month
  最大,      // a range's widest "to": what an empty "to" is sent as (ten "z" …)
  勾選,      // 勾選: ticked (any other default leaves it cleared)
};

// One criterion: one row of the frame.
struct 條件 {
  條件種類 種類 = 條件種類::文字;
  // The boxes' names, in tab order: a range's "from" and "to" box
  // ("txt訂單日期_起", "txt訂單日期_末"; "txt客戶代號(0)", "txt客戶代號(1)"), or
  // the one box ("txt品名", "cbo上光種類"). 選項: the buttons' name without
  // its index ("sopt選擇報表" gives sopt選擇報表(0), sopt選擇報表(1) …).
  QStringList 名稱;
  // Code kinds: the label beside each box that shows the name of its code
  // ("lbl客戶簡稱(0)", "lbl客戶簡稱(1)").
  QStringList 標籤;
  QString 按鈕;      // 代號: the look-up button right of the box ("scmd客戶代號"); empty: none
  QString 按鈕後焦點;  // the control that takes the focus after a pick by the button
  QString 標題;      // the caption before the boxes ("訂單日期:")
  QString 項目;      // the name in messages (「訂單日期」); the caption without ":" when empty
  int 寬 = 0;        // each box's width, twips; 0: what its limit needs (combos 2400)
  int 標籤寬 = 1800;
  int 上限 = 0;      // code and text boxes: Big5 bytes (codes 10)
  預設值 預設起 = 預設值::依種類;
  預設值 預設迄 = 預設值::依種類;
  const 主檔設定* 主檔 = nullptr;  // code kinds
  QString 類別;      // 片語: the pick-list category ("A-上光尺寸")
  // 片語: what reads the category's 內容 in order, on the window's connection
  // (picklists' 讀取片語內容, named where the criterion is configured).
  QStringList (*片語內容)(db::Connection&, const QString& 類別) = nullptr;
  QStringList 選項;  // 選項: the buttons' captions
  int 預設選項 = 0;  // 選項: the button chosen when the window opens
  // A range that belongs to a choice: its caption is an option button of
  // this group ("sopt日期" gives sopt日期(0) for the first such range,
  // sopt日期(1) for the next); only the chosen range is checked and sent.
  QString 選項組;
  // The module variables its values go to when printing: the "from" (or
  // the only) value and the "to" value. nullptr: not sent.
  QString* 變數起 = nullptr;
  QString* 變數迄 = nullptr;
  // The boxes' typing rule instead of the kind's (a stored date form
  // "098-12-01": {.字元上限 = 9}); a code box of a master still resolves on Enter.
  std::optional<欄位規則> 輸入規則;
  // What an empty "to" is sent as instead of the kind's ("9999999999").
  QString 空白迄值;
  // Date defaults (今日, 前六十天, 本月首日, 本月月底) written as dates are stored in
  // some tables: year, "-", month, "-", day ("098-12-01").
  bool 橫線日期 = false;
  // The defaults are filled before the masters are read, so they stand even
  // when a master is empty or cannot be read.
  bool 先填預設 = false;
  // A date range's message of its own for an invalid date ("「日期」輸入錯誤!");
  // empty: "「<項目>」日期輸入錯誤!". Pay dates: the message for seven characters only.
  QString 錯誤訊息;
  // 錯誤訊息 from the button 列印 only; 預覽列印 shows "「<項目>」日期輸入錯誤!".
  bool 錯誤訊息僅列印 = false;
  // The caption's control name ("lbl銷帳日(0)"), for a window that changes
  // the caption; empty: it has none.
  QString 標題名;
  // The window's members that hold the criterion's controls, as 欄位::綁定
  // does for a field, put in by 綁定條件(): the boxes in the order of 名稱
  // (選項: its buttons in order; 勾選: the check box), the name labels in the
  // order of 標籤, the look-up button, and the caption (its label, or the
  // option button that chooses the range of a 選項組).
  QList<成員綁定> 綁定;
  QList<成員綁定> 綁定標籤;
  成員綁定 綁定按鈕;
  成員綁定 綁定標題;
};

// Every element of the array, in order: .綁定 = 綁定陣列(&frm未完工明細表::txt客戶代號).
template <class W, class T, std::size_t N>
QList<成員綁定> 綁定陣列(std::array<T*, N> W::*member) {
  QList<成員綁定> list;
  for (std::size_t i = 0; i < N; ++i) list << 綁定成員(member, i);
  return list;
}

// The chosen button of a row of options (a window's sopt選擇報表): 0, 1 …;
// 0 when none is.
int 選取序(std::span<QRadioButton* const> 選項);

class ReportCriteriaWindow : public QWidget {
 public:
  struct Settings {
    QString name;     // "frm訂單一覽表"
    // The window's caption; empty: g報表名稱 as the window loads, and again
    // whenever the window is opened anew for another report.
    QString caption;
    QList<條件> criteria;
    QString 首欄;     // the box that has the focus after the first activation; empty: the first box
    QString 回前畫面標題 = QStringLiteral("回前畫面");  // "離　　開" in some windows
    QString 離開提示 = QStringLiteral("離開");  // the tooltip of the toolbar's exit key
  };

  explicit ReportCriteriaWindow(Settings s, QWidget* parent = nullptr);
  ~ReportCriteriaWindow() override;

  // ---- Controls ------------------------------------------------------------------
  QToolBar* Toolbar1;
  QWidget* pic明細表;
  QLabel* Label21;  // "條件設定"
  QPushButton* ssc列印;
  QPushButton* ssc預覽列印;
  QPushButton* ssc回前畫面_列印;
  QStatusBar* StatusBar1;

  // "列印" or "預覽列印": the button that started the print running now.
  QString 列印動作() const { return 列印動作_; }
  const Settings& settings() const { return s_; }

  // ---- Procedures ----------------------------------------------------------------
  // 列印 (預覽 false) and 預覽列印 (true): the checks, the code boxes resolved,
  // the module variables set, then 列印資料.
  void 列印按下(bool 預覽);
  // The checks of the chosen ranges, in order; false when one failed and was shown.
  bool 檢核條件();

 protected:
  // The window's print procedure, run once the checks passed and the module
  // variables are set; usually common::列印選取資料 (printpanel.h) with the
  // report's statement and layout.
  virtual void 列印資料(bool 預覽) = 0;

  void showEvent(QShowEvent* e) override;

  // Puts every criterion's controls into the window's members its bindings
  // name (條件::綁定 …); the window's constructor calls it.
  void 綁定條件();

 private:
  // The controls of one criterion, as its bindings take them.
  struct 條件控制項 {
    QList<QWidget*> 方塊;  // in the order of 名稱; 選項: its buttons; 勾選: the check box
    QList<QLabel*> 標籤;
    QPushButton* 按鈕 = nullptr;
    QWidget* 標題 = nullptr;  // the caption label, or the option button of its 選項組
  };

  void 建立條件(int k);
  void 首次啟動();
  int 取得快取(const 主檔設定* m);
  void 取得所有片語資料();
  void 填入預設值(int k);
  void 代號按下Enter(int k, int i);
  void 代號按鈕(int k);
  void 填入代號(int k, int i, const QString& 代號, const QString& 名稱);
  void 解析代號();
  void 設定列印變數();
  // The chosen button of an option row or of the ranges of a 選項組: 0, 1 …
  int 選項(const QString& 組) const;
  bool 選取中(int 序) const;  // the criterion is not one of a choice, or it is the chosen one
  // The box of the table named `名稱` (首欄, 按鈕後焦點); nullptr when none.
  QWidget* 表中方塊(const QString& 名稱) const;
  QLabel* 標籤(int k, int i) const { return 控制項_.at(k).標籤.value(i); }

  Settings s_;
  QList<條件控制項> 控制項_;  // at the index of their criterion
  QHash<const 主檔設定*, db::RecordArray> 快取_;
  QHash<QString, QList<QRadioButton*>> 選項_;
  QHash<QString, QButtonGroup*> 按鈕群_;
  QHash<int, int> 選項序_;  // criterion index → its button's index in its group
  int 標題寬_ = 0;  // the captions' column, pixels
  bool 首次_ = true;
  QString 列印動作_;
};

}  // namespace qn::common
