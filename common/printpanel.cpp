/*
 * Prints records chosen by key, from the panel where the user picks a report and a range down to
 * the preview or the printer. The panel turns its options into g列印起 and g列印迄, 列印範圍語法 turns those
 * into a statement, and the print functions read the company heading into globals before the
 * layout is built. 列印選取資料 checks for a row first, while 列印選取逐列 learns it from the layout's own
 * run. Both report an empty selection and an exception in message boxes, after taking the
 * hourglass away. A report or a window with its own print function bypasses the range path.
 */
#include "common/printpanel.h"

#include <QButtonGroup>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "platform/report/preview.h"
#include "platform/report/print.h"
#include "platform/report/report.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

namespace {
const QColor k選取色(0, 0, 255);
const QColor k灰色(128, 128, 128);
const QColor k紅色(255, 0, 0);
const QColor k淺灰色(192, 192, 192);

void 設定字色(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::ButtonText, c);
  p.setColor(QPalette::Text, c);
  w->setPalette(p);
}
}  // namespace

// 列印起 doubles as a marker: "-8" selects the single key held in 列印迄, "-9" selects every row, and
// other values start an inclusive range. So ("-8", "C001") gives WHERE [key] = ? with C001, and
// ("A01", "A99") gives BETWEEN with both ends bound.
範圍語法 列印範圍語法(const QString& 表格, const QString& 代號欄, const QString& 列印起, const QString& 列印迄,
                     const QString& 欄位) {
  const QString from = QStringLiteral("SELECT %1 FROM [%2]").arg(欄位, 表格);
  const QString key = QStringLiteral("[%1]").arg(代號欄);
  if (列印起 == "-8") return {from + " WHERE " + key + " = ?", {列印迄}};
  if (列印起 == "-9") return {from + " ORDER BY " + key, {}};
  return {from + " WHERE " + key + " BETWEEN ? AND ? ORDER BY " + key, {列印起, 列印迄}};
}

void 取得公司名稱(db::Connection& c) {
  const db::RecordArray rows = c.query("SELECT [公司名稱] FROM [公司基本資料]");
  // Thrown, not returned, so that the print ends in the caller's error box instead of going on
  // without a company name.
  if (rows.isEmpty()) throw db::Error(0, QStringLiteral("「公司基本資料」沒有任何資料!"));
  g公司名稱 = rows(0, 0);
}

void 取得公司抬頭(db::Connection& c, bool 請款名稱) {
  // Either name column lands in g公司名稱, so a layout prints the right heading without knowing which
  // was asked for. Values are addressed as (column, row).
  const db::RecordArray rows = c.query(
      QStringLiteral("SELECT [%1], [公司地址], [電話], [傳真] FROM [公司基本資料]").arg(請款名稱 ? "請款名稱" : "公司名稱"));
  if (rows.isEmpty()) throw db::Error(0, QStringLiteral("「公司基本資料」沒有任何資料!"));
  g公司名稱 = rows(0, 0).trimmed();
  g公司地址 = rows(1, 0).trimmed();
  g公司電話 = rows(2, 0).trimmed();
  g公司傳真 = rows(3, 0).trimmed();
}

namespace {
// The print steps; `讀取列` reads the selection's rows for the layout, else
// the selection is only checked for a row.
void 列印(const 範圍語法& 選取, bool 讀取列,
          const std::function<std::unique_ptr<report::Report>(const db::RecordArray&)>& 建立, bool 預覽,
          const std::function<void(db::Connection&)>& 讀取抬頭, const 列印訊息& 訊息) {
  // Held in an optional so that it can be ended early, before a message box or the preview opens,
  // and not only at the end of the function.
  std::optional<ui::Hourglass> wait(std::in_place);
  try {
    db::RecordArray rows;
    {
      db::Connection c(g連線字串);
      // The rows are assigned inside the condition. Without 讀取列 only existence is asked, and 建立
      // later receives an empty array.
      const bool found = 讀取列 ? !(rows = c.query(選取.sql, 選取.params)).isEmpty() : c.exists(選取.sql, 選取.params);
      if (!found) {
        wait.reset();
        ui::show(訊息.無資料, 訊息.無資料標題, ui::Buttons::Ok, 訊息.無資料圖示);
        return;
      }
      // Read only after a row was found, so an empty selection gives the no-data message even when
      // the company table is empty as well.
      if (讀取抬頭) 讀取抬頭(c);
      else 取得公司名稱(c);
    }
    wait.reset();
    // Without a builder the call ends here, having checked the selection and read the heading.
    if (!建立) return;
    const std::unique_ptr<report::Report> layout = 建立(rows);
    report::列印報表(*layout, 預覽 ? report::列印方式::預覽 : report::列印方式::列印);
  } catch (const std::exception& e) {
    wait.reset();
    ui::show(ui::failureOf(e), 訊息.錯誤標題, ui::Buttons::Ok, 訊息.錯誤圖示);
  }
}
}  // namespace

void 列印選取資料(const 範圍語法& 選取, const std::function<std::unique_ptr<report::Report>()>& 建立, bool 預覽,
                  const std::function<void(db::Connection&)>& 讀取抬頭, const 列印訊息& 訊息) {
  // Adapts a builder that takes no rows. Capturing it by reference is enough because 列印 finishes
  // with it before this function returns. An empty builder is passed on as an empty function,
  // since a lambda around it would look callable and slip past the check in 列印.
  列印(選取, false,
       建立 ? [&建立](const db::RecordArray&) { return 建立(); }
            : std::function<std::unique_ptr<report::Report>(const db::RecordArray&)>(),
       預覽, 讀取抬頭, 訊息);
}

// The selection is not run beforehand to see whether it holds a row (over
// ten years of history that would sum everything twice): the layout's own
// run tells, once its first pages are laid out. The heading is read before
// the run (its pages print it), but a failure to read it counts only when
// there is something to print, as when the check came first.
void 列印選取逐列(const 範圍語法& 選取, const std::function<std::unique_ptr<report::Report>()>& 建立, bool 預覽,
                  const std::function<void(db::Connection&)>& 讀取抬頭, const 列印訊息& 訊息) {
  std::optional<ui::Hourglass> wait(std::in_place);
  try {
    // Keeps a heading failure until the layout has shown that there is a row; it is then rethrown
    // into the outer catch and shown like the other errors.
    std::exception_ptr 抬頭錯誤;
    {
      db::Connection c(g連線字串);
      try {
        if (讀取抬頭) 讀取抬頭(c);
        else 取得公司名稱(c);
      } catch (const std::exception&) {
        抬頭錯誤 = std::current_exception();
      }
    }
    const std::unique_ptr<report::Report> layout = 建立();
    layout->setDataSource(g連線字串 + ";", 選取.sql, 選取.params);
    layout->start();
    // A preview needs its first screenful of pages, while printing needs a single page to tell
    // whether there is a record.
    layout->layOut(預覽 ? report::PreviewWindow::kFirstPages : 1);
    // The index is still negative when the run has reached no record. The run was already started,
    // so it is stopped before the message.
    if (layout->recordIndex() < 0) {
      layout->stop();
      wait.reset();
      ui::show(訊息.無資料, 訊息.無資料標題, ui::Buttons::Ok, 訊息.無資料圖示);
      return;
    }
    if (抬頭錯誤) std::rethrow_exception(抬頭錯誤);
    wait.reset();
    // Takes over the run begun above, so the pages already laid out are not produced a second
    // time.
    report::列印已開始報表(*layout, 預覽 ? report::列印方式::預覽 : report::列印方式::列印);
  } catch (const std::exception& e) {
    wait.reset();
    ui::show(ui::failureOf(e), 訊息.錯誤標題, ui::Buttons::Ok, 訊息.錯誤圖示);
  }
}

// Hands the buttons back through the reference parameters. The returned layout has no parent yet,
// so the caller must add it to its own; the stretch in front pushes the buttons to the right.
QHBoxLayout* 建立列印按鈕(QWidget* panel, QPushButton*& 預覽列印, QPushButton*& 列印) {
  auto* buttons = new QHBoxLayout;
  預覽列印 = new QPushButton(QStringLiteral("預覽列印"), panel);
  預覽列印->setObjectName("ssc預覽列印");
  列印 = new QPushButton(QStringLiteral("列印"), panel);
  列印->setObjectName("ssc列印");
  buttons->addStretch(1);
  buttons->addWidget(預覽列印);
  buttons->addWidget(列印);
  return buttons;
}

void 標示列印選項(const QList<QRadioButton*>& 選項) {
  for (QRadioButton* o : 選項) 設定字色(o, o->isChecked() ? k選取色 : k灰色);
}

void 設定單筆色彩(QLabel* 單筆, bool 選取) {
  QPalette p = 單筆->palette();
  p.setColor(QPalette::WindowText, 選取 ? k紅色 : k灰色);
  // The Window colour shows only because the label is set to fill its own background in the
  // constructor.
  p.setColor(QPalette::Window, 選取 ? 單筆->palette().color(QPalette::Button) : k淺灰色);
  單筆->setPalette(p);
}

RecordPrintPanel::RecordPrintPanel(Settings s, QWidget* parent) : PrintPanel(parent), s_(std::move(s)) {
  using qn::core::twips;
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(twips(240));

  Label22 = new QLabel(s_.reportCaption, this);
  Label22->setObjectName("Label22(0)");
  QVBoxLayout* reports = qn::core::建立選項欄(Label22);
  auto* reportGroup = new QButtonGroup(this);
  for (int i = 0; i < s_.reports.size(); ++i) {
    auto* o = new QRadioButton(s_.reports[i].名稱, this);
    o->setObjectName(QStringLiteral("sopt選擇報表(%1)").arg(i));
    sopt選擇報表 << o;
    reportGroup->addButton(o);
    reports->addWidget(o);
    // clicked comes from the user and not from setChecked, which is why the constructor colours
    // the options and calls 顯示條件 itself at its end.
    connect(o, &QRadioButton::clicked, this, [this] {
      標示列印選項(sopt選擇報表);
      顯示條件(true);
    });
  }
  reports->addStretch(1);
  // A window with one report prints it without a choice.
  const bool choice = s_.reports.size() > 1;
  Label22->setVisible(choice);
  // Hidden buttons still count: the first is checked below, so 選擇報表 finds the only report.
  for (QRadioButton* o : sopt選擇報表) o->setVisible(choice);

  span資料表 = new QWidget(this);
  span資料表->setObjectName("span資料表");
  auto* ranges = new QGridLayout(span資料表);
  ranges->setContentsMargins(0, 0, 0, 0);
  Label21 = new QLabel(QStringLiteral("條件設定"), span資料表);
  Label21->setObjectName("Label21");
  ranges->addWidget(Label21, 0, 0, 1, 4);
  const char* captions[] = {"列印單筆", "列印全部", "列印範圍"};
  // A group separate from the reports' one, so choosing a range does not uncheck the report.
  auto* rangeGroup = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    sopt條件設定[i] = new QRadioButton(QString::fromUtf8(captions[i]), span資料表);
    rangeGroup->addButton(sopt條件設定[i]);
    sopt條件設定[i]->setObjectName(QStringLiteral("sopt條件設定(%1)").arg(i));
    connect(sopt條件設定[i], &QRadioButton::clicked, this, [this, i] { 條件設定按下(i); });
  }
  lbl列印單筆 = new QLabel(span資料表);
  lbl列印單筆->setObjectName("lbl列印單筆");
  lbl列印單筆->setAutoFillBackground(true);
  lbl列印單筆->setMinimumWidth(twips(1500));
  for (int i = 0; i < 2; ++i) {
    txt列印範圍[i] = new QLineEdit(span資料表);
    txt列印範圍[i]->setObjectName(QStringLiteral("txt列印範圍(%1)").arg(i));
    txt列印範圍[i]->setMaxLength(10);
    // Enter moves on, the whole text selected on entry; any characters, in upper case where asked.
    設定欄位行為(txt列印範圍[i], {.大寫 = s_.upperCaseRange});
  }
  Label2 = new QLabel(QStringLiteral("～"), span資料表);
  Label2->setObjectName("Label2(0)");
  ranges->addWidget(sopt條件設定[0], 1, 0);
  ranges->addWidget(lbl列印單筆, 1, 1, 1, 3);
  ranges->addWidget(sopt條件設定[1], 2, 0);
  ranges->addWidget(sopt條件設定[2], 3, 0);
  ranges->addWidget(txt列印範圍[0], 3, 1);
  ranges->addWidget(Label2, 3, 2);
  ranges->addWidget(txt列印範圍[1], 3, 3);
  ranges->setRowStretch(4, 1);

  QHBoxLayout* buttons = 建立列印按鈕(this, ssc預覽列印, ssc列印);
  connect(ssc列印, &QPushButton::clicked, this, [this] {
    // Must be set before printing starts, because 列印資料 reads it to decide between preview and
    // printer.
    列印動作_ = QStringLiteral("列印");
    if (s_.列印) s_.列印();
    else 列印資料();
  });
  connect(ssc預覽列印, &QPushButton::clicked, this, [this] {
    列印動作_ = QStringLiteral("預覽列印");
    if (s_.列印) s_.列印();
    else 列印資料();
  });

  // The range options, or in their place the criteria of the report chosen.
  auto* criteria = new QVBoxLayout;
  criteria->addWidget(span資料表);
  for (const 報表& r : std::as_const(s_.reports)) {
    if (!r.條件) continue;
    // The panel becomes the parent and so deletes the criteria widget with itself. Qt hides a
    // widget when its parent changes; 顯示條件 makes the chosen one visible again.
    r.條件->setParent(this);
    criteria->addWidget(r.條件);
  }
  grid->addLayout(reports, 0, 0);
  grid->addLayout(criteria, 0, 1);
  grid->addLayout(buttons, 1, 0, 1, 2);
  grid->setColumnStretch(2, 1);

  // A new window starts on the first report and its first range option
  // (列印全部 unless told), the single key in red.
  if (!sopt選擇報表.isEmpty()) sopt選擇報表[0]->setChecked(true);
  // Clamped to the three options, so 5 selects the range and -1 the single record.
  sopt條件設定[std::clamp(s_.預設條件, 0, 2)]->setChecked(true);
  標示列印選項(sopt選擇報表);
  標示列印選項({sopt條件設定.begin(), sopt條件設定.end()});
  設定單筆色彩(lbl列印單筆, true);
  顯示條件(false);
}

void RecordPrintPanel::顯示條件(bool 移入焦點) {
  const int chosen = 選擇報表();
  QWidget* own = chosen < s_.reports.size() ? s_.reports[chosen].條件 : nullptr;
  // Compared by widget and not by report index, so criteria shared by two reports stay visible for
  // both.
  for (const 報表& r : std::as_const(s_.reports))
    if (r.條件) r.條件->setVisible(r.條件 == own);
  span資料表->setVisible(!own);
  if (!own || !移入焦點) return;
  // Criteria without a line edit leave the focus where it was.
  if (auto* first = own->findChild<QLineEdit*>()) {
    first->setFocus();
    選取全部文字(first);
  }
}

void RecordPrintPanel::進入列印(const QString& 目前代號, int 代號長度) {
  for (QLineEdit* box : txt列印範圍) {
    if (s_.範圍鎖定) 鎖定欄位(box);
    else 開放欄位(box);
  }
  lbl列印單筆->setText(目前代號);
  // Raised before the texts are set, because QLineEdit cuts text to its maximum length. It only
  // grows: from 10, a code length of 12 gives 12 and one of 4 leaves 10.
  for (QLineEdit* box : txt列印範圍) box->setMaxLength(std::max(box->maxLength(), 代號長度));
  txt列印範圍[0]->setText(目前代號);
  // The default range runs from the current code to an upper end of all z, which follows digits
  // and capitals in ASCII order: "C001" with length 4 gives "C001" to "zzzz".
  txt列印範圍[1]->setText(QString(代號長度, QChar('z')));
}

int RecordPrintPanel::選擇報表() const {
  for (int i = 0; i < sopt選擇報表.size(); ++i)
    if (sopt選擇報表[i]->isChecked()) return i;
  // Also returned when there are no reports, so callers check the list before using it as an
  // index.
  return 0;
}

int RecordPrintPanel::條件設定() const {
  for (int i = 0; i < 3; ++i)
    if (sopt條件設定[i]->isChecked()) return i;
  // With nothing checked, the choice falls back to printing everything.
  return 1;
}

void RecordPrintPanel::條件設定按下(int i) {
  標示列印選項({sopt條件設定.begin(), sopt條件設定.end()});
  設定單筆色彩(lbl列印單筆, i == 0);
  // The range boxes can be edited only while the range option is chosen; the other two options
  // lock them but keep their text.
  if (i == 2) {
    開放欄位(txt列印範圍[0]);
    開放欄位(txt列印範圍[1]);
    txt列印範圍[0]->setFocus();
  } else {
    鎖定欄位(txt列印範圍[0]);
    鎖定欄位(txt列印範圍[1]);
  }
}

void RecordPrintPanel::列印資料() {
  // The window's own print function comes first, then the chosen report's, and only then the key
  // range.
  if (s_.列印) {
    s_.列印();
    return;
  }
  if (!s_.reports.isEmpty() && s_.reports[選擇報表()].列印) {
    s_.reports[選擇報表()].列印();
    return;
  }
  // Leaves the choice in the globals in the form 列印範圍語法 reads: a single "C001" becomes "-8" and
  // "C001".
  switch (條件設定()) {
    case 0:
      g列印起 = QStringLiteral("-8");
      g列印迄 = lbl列印單筆->text().trimmed();
      break;
    case 2:
      g列印起 = txt列印範圍[0]->text().trimmed();
      g列印迄 = txt列印範圍[1]->text().trimmed();
      break;
    default:
      g列印起 = QStringLiteral("-9");
      // Cleared so that no end value from an earlier print stays behind.
      g列印迄 = QString();
  }
  // Selecting the key column alone is enough, as this statement only tests for a row; the builder
  // is given none of the rows.
  列印選取資料(列印範圍語法(s_.table, s_.keyColumn, g列印起, g列印迄, "[" + s_.keyColumn + "]"),
               s_.reports.isEmpty() ? nullptr : s_.reports[選擇報表()].建立,
               列印動作_ == QStringLiteral("預覽列印"));
}

}  // namespace qn::common
