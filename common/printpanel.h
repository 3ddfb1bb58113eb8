#pragma once
// The print options of a record window: the report choice, the range choice
// (the record on screen, all records, a range of keys) and the buttons that
// preview or print. The record window places the panel in pic列印 and calls
// 進入列印 each time it enters the mode 列印; the panel prints by itself.
//
// The panel hands its selection to the report through g列印起 and g列印迄:
//   列印單筆  "-8"          the key on screen   the row of that key
//   列印全部  "-9"          ""                  all rows, in key order
//   列印範圍  from-key      to-key              the keys between, both included, in key order
// and a bound layout builds its own statement from them when it is created
// (列印範圍語法 below), so the variables are set before the layout is made.
//
//   RecordPrintPanel::Settings s;
//   s.table = "客戶資料";
//   s.keyColumn = "客戶代號";
//   s.reports = {{"簡易報表", [] { return std::make_unique<rpt客戶名冊資料表2>(); }}, …};
//   window.設定列印面板(new RecordPrintPanel(s));

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <exception>
#include <memory>

#include "platform/db/db.h"
#include "platform/ui/dialogs.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn::report {
class Report;
}

namespace qn::common {

class PrintPanel : public QWidget {
 public:
  using QWidget::QWidget;
  // The key of the record on screen and the key box's byte limit: the panel
  // shows the key as its single record and fills its range from it.
  virtual void 進入列印(const QString& 目前代號, int 代號長度) = 0;
};

// The statement of a report bound to a key range: `欄位` of `表格` by the
// encoding of g列印起 / g列印迄 above, the keys as parameters.
struct 範圍語法 {
  QString sql;
  db::Params params;
};
範圍語法 列印範圍語法(const QString& 表格, const QString& 代號欄, const QString& 列印起, const QString& 列印迄,
                     const QString& 欄位 = QStringLiteral("*"));

// Reads g公司名稱 afresh from the first row of 公司基本資料 on `c`; throws
// db::Error when the table has no row.
void 取得公司名稱(db::Connection& c);
// The whole company heading of a document, afresh from the first row of
// 公司基本資料, each value trimmed: g公司名稱 (its 請款名稱, the name billing
// documents carry, when `請款名稱` is set, else 公司名稱), g公司地址, g公司電話
// (電話) and g公司傳真 (傳真). Throws db::Error when the table has no row.
void 取得公司抬頭(db::Connection& c, bool 請款名稱);

// What a print procedure says when its selection is empty and when it fails.
struct 列印訊息 {
  QString 無資料 = QStringLiteral("查無任何資料!");
  QString 無資料標題 = QStringLiteral("訊息");
  ui::Icon 無資料圖示 = ui::Icon::Warning;
  QString 錯誤標題 = QStringLiteral("印表錯誤");
  ui::Icon 錯誤圖示 = ui::Icon::Critical;
};

// The steps every print procedure takes once its selection is handed over:
// the selection `選取` must hold a row ("查無任何資料!" otherwise), the company
// name is read afresh (or whatever `讀取抬頭` reads, when given), then the
// layout `建立` makes (reading the module variables as it is made) is
// previewed or printed. Any failure is shown under "印表錯誤"; the hourglass
// shows meanwhile. A window may say both otherwise (`訊息`).
void 列印選取資料(const 範圍語法& 選取, const std::function<std::unique_ptr<report::Report>()>& 建立, bool 預覽,
                  const std::function<void(db::Connection&)>& 讀取抬頭 = {}, const 列印訊息& 訊息 = {});
// The same for a layout that looks ahead in its rows (report::Report::
// nextValue): the layout `建立` makes is bound to the selection, which it
// reads once, row by row as its pages need them, so the preview opens on
// the first pages while the rest is still read, and what it looks ahead at
// is what it prints.
void 列印選取逐列(const 範圍語法& 選取, const std::function<std::unique_ptr<report::Report>()>& 建立, bool 預覽,
                  const std::function<void(db::Connection&)>& 讀取抬頭 = {}, const 列印訊息& 訊息 = {});

// A print step's `建立` for a layout made without arguments.
template <class Layout>
std::unique_ptr<report::Report> 新報表() {
  return std::make_unique<Layout>();
}

// The buttons 預覽列印 and 列印 of a print panel on `panel`, at the right of
// the row the returned layout holds.
QHBoxLayout* 建立列印按鈕(QWidget* panel, QPushButton*& 預覽列印, QPushButton*& 列印);

// The options of a print panel: the chosen one's caption blue, the others grey.
void 標示列印選項(const QList<QRadioButton*>& 選項);
// The single record's label: red on the button face while 列印單筆 is
// chosen, grey on light grey otherwise.
void 設定單筆色彩(QLabel* 單筆, bool 選取);

class RecordPrintPanel : public PrintPanel {
 public:
  struct 報表 {
    QString 名稱;  // the caption of its option ("簡易報表")
    // Creates the layout; it reads the module variables as it is made.
    std::function<std::unique_ptr<report::Report>()> 建立;
    // A report with criteria of its own (the birthday list's month-day
    // boxes): while it is chosen its panel stands in the place of the range
    // options, its first box takes the focus, and 列印 prints it (after
    // 列印動作 is set) instead of the range. nullptr / empty: the range.
    QWidget* 條件 = nullptr;
    std::function<void()> 列印;
  };
  struct Settings {
    QString table;      // "客戶資料"
    QString keyColumn;  // "客戶代號"
    // The reports offered; a single one is printed without a choice.
    QList<報表> reports;
    // A window that prints by itself (documents on their forms): the buttons
    // run this instead of a report of `reports`, after 列印動作 is set.
    std::function<void()> 列印;
    // The range option chosen when the window opens (0 列印單筆, 1 列印全部, 2 列印範圍).
    int 預設條件 = 1;
    // Entering the mode 列印 locks both range boxes; choosing 列印範圍 opens them.
    bool 範圍鎖定 = false;
    // The caption above the report options.
    QString reportCaption = QStringLiteral("選擇報表");
    // Letters typed into the range boxes become upper case.
    bool upperCaseRange = false;
  };

  explicit RecordPrintPanel(Settings s, QWidget* parent = nullptr);

  // ---- Controls ------------------------------------------------------------------
  QLabel* Label22;                             // "選擇報表" (Settings::reportCaption)
  QList<QRadioButton*> sopt選擇報表;           // one per report
  QWidget* span資料表;                          // the range options below
  QLabel* Label21;                             // "條件設定"
  std::array<QRadioButton*, 3> sopt條件設定{};  // 列印單筆, 列印全部, 列印範圍
  QLabel* lbl列印單筆;                          // the key on screen
  std::array<QLineEdit*, 2> txt列印範圍{};      // from-key, to-key
  QLabel* Label2;                              // "～"
  QPushButton* ssc預覽列印;
  QPushButton* ssc列印;

  // ---- Procedures ----------------------------------------------------------------
  // Shows the key as the single record, puts it into the from-box, fills the
  // to-box with "z" to the key's length and opens both boxes. The options
  // keep the user's last choice.
  void 進入列印(const QString& 目前代號, int 代號長度) override;
  // The print procedure: the range into g列印起/g列印迄, the check that it
  // holds rows, the company name, then the chosen layout previewed or printed.
  void 列印資料();
  // "列印" or "預覽列印": the button last pressed.
  QString 列印動作() const { return 列印動作_; }
  void 設定列印動作(const QString& 動作) { 列印動作_ = 動作; }

  int 選擇報表() const;  // index of the chosen report
  int 條件設定() const;  // 0 列印單筆, 1 列印全部, 2 列印範圍

 private:
  void 條件設定按下(int i);
  // The chosen report's own criteria, or the range options, shown.
  void 顯示條件(bool 移入焦點);

  Settings s_;
  QString 列印動作_;
};

}  // namespace qn::common
