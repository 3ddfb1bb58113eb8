#pragma once
// The query panel of a record window (pic查詢明細表): the read-only list grid
// of the rows found, the buttons 查詢條件, 看此資料 and 回前畫面, and the
// condition frame with the window's query options. Each option compares one
// column with the condition value, from its start or anywhere in it; the
// value reaches the statement as a LIKE parameter, the user's own % and _
// keeping their meaning as wildcards. The statement ends with the hidden key column,
// from which a picked row's key is read.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "core/general.h"
#include "platform/db/db.h"

class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn::grid {
class ListGrid;
}

namespace qn::common {

// Results of the pattern's procedures.
constexpr int k完成 = 0;
constexpr int k無資料 = 1;
constexpr int k失敗 = 9;

// A query as the grid runs it: the statement, its parameters and the grid's
// column widths in twips, column 0 first.
struct QueryStatement {
  QString sql;
  db::Params params;
  QList<int> widths;
};

class QueryPanel : public QWidget {
 public:
  enum class Input {
    CodeList,  // the code list, lines led by the code
    NameList,  // the code list, lines led by the short name
    Text,      // the text box txt查詢內容(0), with a byte limit
    List,      // a list of the window's own, shown in the text box's place
  };
  enum class Match { StartsWith, Contains };

  struct Option {
    QString caption;       // "客戶代號"
    QString inputCaption;  // "客戶代號:"
    Input input = Input::Text;
    int limit = 0;         // Text: Big5 bytes
    QString field;         // the column compared, as written in the statement
    Match match = Match::StartsWith;
    QComboBox* list = nullptr;  // List: the window's list (the panel places it)
    bool upper = false;         // Text: typed letters turned to upper case
  };
  // A range of dates in two condition boxes under the option's own: boxes
  // 2 and 3, or 1 and 2. The panel gives them their captions and input rule
  // when the window sets its query, shows them for the options the range
  // applies to, and proposes their span whenever an option is chosen (before
  // the window's 設定查詢條件, which may change what it likes). The window's
  // filter or statement reads them with 起始日期() and 結束日期().
  struct DateRange {
    int first = 2;  // the box of the first date, 1 or 2; the last date's box follows it
    QString fromCaption = QStringLiteral("起始日期:");
    QString toCaption = QStringLiteral("結束日期:");
    欄位規則 rule = 日期規則();
    // The options the range applies to (the others hide it); every option when empty.
    std::function<bool(int option)> appliesTo;
    // The span proposed, first and last date; by default the first day of
    // the month sixty days back to the last day of this month (預設日期範圍).
    std::function<std::pair<QString, QString>()> span;
  };
  // A condition of the window's own (a date range), ANDed to the option's;
  // its values reach the statement as parameters.
  struct Filter {
    QString sql;  // "[發票日期] BETWEEN ? AND ?"
    db::Params params;
  };
  struct Column {
    QString header;      // the grid's heading (the statement's column name)
    QString expression;  // the column's expression
    int widthTwips = 0;  // 0 hides it
    Qt::Alignment align = Qt::AlignLeft;  // of the column's cells
  };
  struct Spec {
    QList<Option> options;
    // Every column, the hidden key column ("H" + key) last.
    QList<Column> columns;
    QString from;       // "[客戶資料]"; the window's table when empty
    QString orderBy;    // "[客戶代號]"; the key when empty
    QString nameColumn; // the short name of the code list ("客戶簡稱")
    int codeWidth = 12;   // a code-led line: the code padded to this many characters
    int nameWidth = 10;   // a name-led line: the short name padded to this many characters
    int typedWidth = 10;  // a code typed into the code list counts with its first characters
    // The condition boxes' texts are remembered at every query; otherwise
    // only at the first entry into the mode 查詢.
    bool rememberEveryQuery = true;
    // 看此資料 stays disabled while the result is empty, also when the
    // condition frame is left with 取消; otherwise 取消 enables it again.
    bool viewNeedsRows = false;
    // Built afresh at every run; none when empty.
    std::function<Filter()> filter;
    // The option the first entry into 查詢 selects (0 the first).
    int firstOption = 0;
    // The window's date range, when it has one.
    std::optional<DateRange> dates;
  };

  // What the panel asks of the window it stands in (the record window).
  struct Owner {
    QString table;      // the window's table and key: the code list, the default FROM and ORDER BY
    QString keyColumn;
    std::function<void()> 回前畫面;
    std::function<void(const QString&)> 顯示筆數;       // the rows shown, into the status bar
    std::function<void(int)> 設定查詢條件;               // an option chosen
    std::function<QueryStatement()> 產生查詢語法;
    std::function<void(const QString&)> 顯示所選資料;   // the row of a key picked in the grid
  };

  QueryPanel(QWidget* owner, Owner hooks);

  // ---- Controls ------------------------------------------------------------------
  qn::grid::ListGrid* MSHFlexGrid1;
  QPushButton* scmd查詢條件;
  QPushButton* scmd看此資料;
  QPushButton* scmd回前畫面_查詢;
  QFrame* span查詢條件;
  QLabel* Label22;  // "選擇查詢條件"
  QList<QRadioButton*> sopt查詢條件;
  std::array<QLabel*, 4> lbl查詢名稱{};
  std::array<QLineEdit*, 4> txt查詢內容{};
  QComboBox* cbo代號清單;  // the window's code list (cbo客戶代號 …)
  QPushButton* scmd確定;
  QPushButton* scmd取消;

  void 設定查詢(const Spec& spec);
  const Spec& spec() const { return spec_; }
  // A control of the window's own on the panel, outside the condition frame:
  // it stands at the left of the row of the panel's buttons.
  void 加入附加元件(QWidget* 元件);

  // ---- Procedures -----------------------------------------------------------------
  int 選取條件() const;
  // Selects option `index` as a click does: colours, the date range shown or
  // hidden for it and its span proposed (Spec::dates), then the owner's 設定查詢條件.
  void 選擇條件(int index);
  // The option's input: the code list refilled, the text box emptied and held
  // to its limit, or the window's list. keepText leaves the text box as it is.
  void 顯示輸入(int index, bool keepText = false);
  // Fills a code list in the style of `input`: 0, 1 when the table is empty, 9 failed.
  int 取得所有代號資料(QComboBox* list, Input style);
  // The date boxes `from` and `to` set to the span a query proposes: the
  // first day of the month sixty days back to the last day of this month.
  void 預設日期範圍(int from, int to);
  // The date boxes and their captions shown or hidden, for the options a
  // window's date range applies to: those of Spec::dates, else boxes 2 and 3.
  void 顯示日期範圍(bool shown);
  // Whether the date range applies to the selected option (Spec::dates; false without one).
  bool 日期範圍適用() const;
  // The trimmed texts of the date range's boxes: those of Spec::dates, else boxes 2 and 3.
  QString 起始日期() const;
  QString 結束日期() const;
  // The trimmed condition value of the selected option.
  QString 條件值() const;
  QueryStatement 產生語法() const;
  void 開始查詢();
  // The key of the grid's current row ("" when it has none); shown when not empty.
  void 顯示目前列();

  void 條件框置前();
  void 條件框置後();
  bool 條件框在前() const;
  void 記住條件文字();
  void 還原條件文字();
  QStringList 記住的條件文字() const { return remembered_; }
  // The option of the first entry (Spec::firstOption); the rows of the first
  // entry are those of an empty code list or box: all rows.
  void 選取首項條件();

 private:
  void 標示條件(int index);
  // The first box of the date range: Spec::dates's, else box 2.
  std::size_t 日期首格() const;
  bool 日期範圍適用(int index) const;
  void 啟用按鈕(bool on);
  // The rows shown, in the status bar.
  void 顯示筆數();
  QWidget* owner_;
  Owner hooks_;
  Spec spec_;
  QStringList remembered_;
  Input listStyle_ = Input::CodeList;
  QWidget* 輸入區_;
  QHBoxLayout* 按鈕列_;
};

}  // namespace qn::common
