/*
 * Builds a report's criteria window from a table of criteria, fills its boxes when it is first
 * shown, and turns them into module variables when a print button is pressed. The constructor
 * makes one record of controls for each criterion, and the later procedures walk both lists by the
 * same index. The first show reads the master caches, then the pick lists, and fills the defaults
 * from them. Printing runs in a fixed order: check, resolve the codes, set the variables, then the
 * derived window's print procedure. Code searches and look-up windows hand back their row through
 * the global g輔助視窗結果, which is read before another search can overwrite it.
 */
#include "common/criteriawindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "common/fields.h"
#include "common/lookupstore.h"
#include "common/lookupwindow.h"
#include "common/printpanel.h"
#include "common/recordwindow.h"
#include "common/toolbar.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "core/windowutil.h"
#include "platform/base/clock.h"
#include "platform/base/units.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

namespace {
using qn::core::twips;

// The frame's geometry, twips.
constexpr int k首列頂 = 480;
// Row pitch and box height belong together: 540 less 375 leaves 165 twips free between two rows.
constexpr int k列距 = 540;
constexpr int k方塊高 = 375;
constexpr int k標題左 = 120;
constexpr int k標題寬 = 1380;
constexpr int k間距 = 60;
constexpr int k至寬 = 360;   // "～" between the two boxes of a range
constexpr int k按鈕寬 = 330;  // a look-up button
constexpr int k下拉寬 = 2400;
constexpr int k選項寬 = 1500;

QFont 字型() { return qn::fonts::font(QStringLiteral("新細明體"), 12); }

// The typing rule that follows from the kind alone; 建立條件 uses it when the criterion brings none.
// Option buttons and check boxes are built before the rule is asked for, so the empty default
// serves the drop-down boxes.
欄位規則 規則(const 條件& c) {
  switch (c.種類) {
    case 條件種類::日期範圍:
    case 條件種類::發薪日期: return 日期規則();
    case 條件種類::年月範圍: return 年月規則();
    case 條件種類::月日範圍: return {.按鍵模式 = 1, .位元組上限 = 4, .補零位數 = 4};
    case 條件種類::代號範圍:
    case 條件種類::代號: return 代號規則(c.上限);
    case 條件種類::文字:
    case 條件種類::文字範圍: return 文字規則(c.上限);
    default: return {};
  }
}

// A pay date counts as a range even when it has a single box, so 設定列印變數 also requires 變數迄 before
// it reads a second one.
bool 是範圍(const 條件& c) {
  return c.種類 == 條件種類::日期範圍 || c.種類 == 條件種類::年月範圍 || c.種類 == 條件種類::代號範圍 ||
         c.種類 == 條件種類::文字範圍 || c.種類 == 條件種類::月日範圍 || c.種類 == 條件種類::發薪日期;
}

// What an empty "to" of a range is sent as.
QString 空白迄(const 條件& c) {
  // The criterion's own value wins over the kind's. Without one, a code range with 上限 6 gives
  // "zzzzzz", and a text range without a limit gives ten "z".
  if (!c.空白迄值.isEmpty()) return c.空白迄值;
  switch (c.種類) {
    case 條件種類::日期範圍:
    case 條件種類::發薪日期: return QStringLiteral("9999999");
    case 條件種類::年月範圍: return QStringLiteral("99999");
    case 條件種類::月日範圍: return QStringLiteral("9999");
    default: return QString(c.上限 > 0 ? c.上限 : 10, QLatin1Char('z'));
  }
}
bool 是代號(const 條件& c) { return c.種類 == 條件種類::代號範圍 || c.種類 == 條件種類::代號; }
// True only when 主檔 is set, so callers may dereference it afterwards. Masters without a cache
// statement are matched through their 比對 or look-up window instead.
bool 有快取(const 條件& c) { return 是代號(c) && c.主檔 && !c.主檔->快取語法.isEmpty(); }

// A month and day MMDD of the calendar, 29 February included.
bool 檢核月日(const QString& 文字) {
  // The digits are tested one by one because toInt also accepts a sign: "+1+1" would otherwise
  // pass as 1 January.
  if (文字.size() != 4 || std::any_of(文字.begin(), 文字.end(), [](QChar ch) { return ch < u'0' || ch > u'9'; })) return false;
  // 2000 is a leap year, so "0229" is valid while "0230" is not.
  return QDate(2000, 文字.left(2).toInt(), 文字.right(2).toInt()).isValid();
}

QString 項目名稱(const 條件& c) {
  if (!c.項目.isEmpty()) return c.項目;
  QString name = c.標題;
  name.remove(QLatin1Char(':'));
  name.remove(QChar(0xFF1A));  // "："
  name.remove(QChar(0x3000));  // the spacing of "客　　戶:"
  return name.trimmed();
}

// The value a box starts with; a code default also names its row.
struct 起始值 {
  QString 文字;
  QString 名稱;
};

}  // namespace

// The order of the steps matters: the captions' column is measured before the rows are placed, the
// rows before the buttons under them, and the tab order comes last, when every control exists. The
// argument s is moved from, so the body reads s_ only.
ReportCriteriaWindow::ReportCriteriaWindow(Settings s, QWidget* parent) : QWidget(parent), s_(std::move(s)) {
  setObjectName(s_.name);
  if (s_.caption.isEmpty()) {
    // A window that serves several reports takes the name of the one it was
    // opened for, and the name of the next one when it is opened again.
    setWindowTitle(g報表名稱);
    qn::core::setReportNameHook(this, [this](const QString& name) { setWindowTitle(name); });
  } else {
    setWindowTitle(s_.caption);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Toolbar1 = 建立工具列(this, QStringLiteral("Toolbar1"),
                        {{QStringLiteral("exit"), QStringLiteral("   離開   "), s_.離開提示,
                          QStyle::SP_DialogCloseButton}},
                        [this](const QString&) { close(); });
  layout->addWidget(Toolbar1);

  pic明細表 = new QWidget(this);
  pic明細表->setObjectName("pic明細表");
  Label21 = new QLabel(QStringLiteral("條件設定"), pic明細表);
  Label21->setObjectName("Label21");
  Label21->setFont(字型());
  Label21->setGeometry(twips(k標題左), twips(60), twips(3000), twips(k方塊高));
  // The captions' column holds the widest option button that stands in it.
  標題寬_ = twips(k標題寬);
  // Each probe button is only measured and then dropped. All rows start their boxes at the same
  // column, so the widest option button must be known before the first row is built.
  for (const 條件& c : std::as_const(s_.criteria)) {
    if (c.選項組.isEmpty()) continue;
    QRadioButton probe(c.標題);
    probe.setFont(字型());
    標題寬_ = std::max(標題寬_, probe.sizeHint().width());
  }
  // Sized in one go, so that each criterion has its record at its own index, even if a part of it,
  // such as the caption, stays null.
  控制項_.resize(s_.criteria.size());
  for (int k = 0; k < s_.criteria.size(); ++k) 建立條件(k);

  // The three buttons under the frame, right-aligned.
  int right = twips(k標題左 + k間距) + 標題寬_;
  // QRect::right() is x + width - 1, hence the 1 added to get the first free pixel beside the
  // widest row.
  for (QWidget* w : pic明細表->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    right = std::max(right, w->geometry().right() + 1);
  const int bottom = twips(k首列頂 + int(s_.criteria.size()) * k列距 + 120);
  auto button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, pic明細表);
    b->setObjectName(QString::fromUtf8(name));
    b->setFont(字型());
    設定欄位行為(b);  // Enter moves on here too
    return b;
  };
  ssc列印 = button("ssc列印", QStringLiteral("列印"));
  ssc預覽列印 = button("ssc預覽列印", QStringLiteral("預覽列印"));
  ssc回前畫面_列印 = button("ssc回前畫面_列印", s_.回前畫面標題);
  const int buttonWidth = twips(1400), buttonHeight = twips(450);
  // In a narrow window the buttons set the width: three buttons, two gaps and the left margin. The
  // first button then starts exactly at that margin.
  right = std::max(right, 3 * buttonWidth + 2 * twips(120) + twips(k標題左));
  int x = right - 3 * buttonWidth - 2 * twips(120);
  for (QPushButton* b : {ssc列印, ssc預覽列印, ssc回前畫面_列印}) {
    b->setGeometry(x, bottom, buttonWidth, buttonHeight);
    x += buttonWidth + twips(120);
  }
  // The controls in the frame have fixed positions and no layout of their own, so the outer layout
  // learns the space they need only from this minimum size.
  pic明細表->setMinimumSize(right + twips(k標題左), bottom + buttonHeight + twips(180));
  layout->addWidget(pic明細表, 1);
  connect(ssc列印, &QPushButton::clicked, this, [this] { 列印按下(false); });
  connect(ssc預覽列印, &QPushButton::clicked, this, [this] { 列印按下(true); });
  connect(ssc回前畫面_列印, &QPushButton::clicked, this, [this] { close(); });

  StatusBar1 = qn::core::建立狀態列(this);
  auto* 空白 = new QLabel(StatusBar1);
  auto* 日期標題 = new QLabel(QStringLiteral("系統日期"), StatusBar1);
  auto* 日期 = new QLabel(qn::clock::today().toString("yyyy/MM/dd"), StatusBar1);
  日期標題->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  日期->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusBar1->addWidget(空白, 1);
  StatusBar1->addWidget(日期標題);
  StatusBar1->addWidget(日期);
  layout->addWidget(StatusBar1);

  // Tab order: the criteria's boxes and option buttons as listed, then the buttons.
  QList<QWidget*> order;
  // A caption joins the tab order only where it is an option button that chooses a range; it then
  // comes just before the boxes of that range. Plain caption labels are left out.
  for (int k = 0; k < s_.criteria.size(); ++k) {
    const 條件& c = s_.criteria.at(k);
    if (c.種類 != 條件種類::選項 && !c.選項組.isEmpty()) order << 控制項_.at(k).標題;
    order << 控制項_.at(k).方塊;
  }
  order << ssc列印 << ssc預覽列印 << ssc回前畫面_列印;
  order.removeAll(nullptr);
  for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, [this] { close(); });

  清除畫面資料(this);
  adjustSize();
}

ReportCriteriaWindow::~ReportCriteriaWindow() = default;

// Lays out one row from left to right, with x as the running left edge, and records its controls
// in 控制項_[row]. It needs 標題寬_ and the full size of 控制項_ beforehand.
void ReportCriteriaWindow::建立條件(int row) {
  const 條件& c = s_.criteria.at(row);
  條件控制項& own = 控制項_[row];
  const QFont font = 字型();
  const int top = twips(k首列頂 + row * k列距);
  const int height = twips(k方塊高);
  QPalette blue;
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));

  // The caption, or the option button that chooses this range.
  if (!c.選項組.isEmpty()) {
    QList<QRadioButton*>& group = 選項_[c.選項組];
    auto* r = new QRadioButton(c.標題, pic明細表);
    r->setObjectName(QStringLiteral("%1(%2)").arg(c.選項組).arg(group.size()));
    r->setFont(font);
    r->setGeometry(twips(k標題左), top, 標題寬_, height);
    設定欄位行為(r);
    // The group's size before the button is appended is the button's index. 選取中 later compares it
    // with the chosen one.
    選項序_[row] = int(group.size());
    if (group.isEmpty()) r->setChecked(true);
    // All option buttons share the parent pic明細表, and Qt would treat them as one exclusive set. A
    // QButtonGroup for each group name keeps the choices independent.
    QButtonGroup*& buttons = 按鈕群_[c.選項組];
    if (!buttons) buttons = new QButtonGroup(pic明細表);
    buttons->addButton(r);
    group << r;
    own.標題 = r;
  } else if (!c.標題.isEmpty()) {
    auto* caption = new QLabel(c.標題, pic明細表);
    caption->setFont(font);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setPalette(blue);
    caption->setGeometry(twips(k標題左), top, 標題寬_, height);
    if (!c.標題名.isEmpty()) caption->setObjectName(c.標題名);
    own.標題 = caption;
  }

  int x = twips(k標題左 + k間距) + 標題寬_;
  if (c.種類 == 條件種類::選項) {
    auto* buttons = new QButtonGroup(pic明細表);
    // Stored under the buttons' name in the same hash as the 選項組 groups, so a row of options and a
    // group of ranges must not share a name.
    QList<QRadioButton*>& group = 選項_[c.名稱.value(0)];
    for (int i = 0; i < c.選項.size(); ++i) {
      auto* r = new QRadioButton(c.選項[i], pic明細表);
      r->setObjectName(QStringLiteral("%1(%2)").arg(c.名稱.value(0)).arg(i));
      r->setFont(font);
      // The button is as wide as its caption (a click beside the caption is
      // no click on it); the next one starts at the next step of k選項寬.
      const int width = r->sizeHint().width();
      r->setGeometry(x, top, width, height);
      x += std::max(width + twips(k間距), twips(k選項寬));
      設定欄位行為(r);
      buttons->addButton(r);
      // A 預設選項 outside the list checks no button; 選取序 then still answers 0.
      if (i == c.預設選項) r->setChecked(true);
      group << r;
      own.方塊 << r;
    }
    return;
  }
  if (c.種類 == 條件種類::勾選) {
    auto* check = new QCheckBox(c.選項.value(0), pic明細表);
    check->setObjectName(c.名稱.value(0));
    check->setFont(font);
    check->setGeometry(x, top, check->sizeHint().width(), height);
    設定欄位行為(check);
    own.方塊 << check;
    return;
  }

  const 欄位規則 rule = c.輸入規則 ? *c.輸入規則 : 規則(c);
  for (int i = 0; i < c.名稱.size(); ++i) {
    if (i > 0) {
      auto* to = new QLabel(QStringLiteral("～"), pic明細表);
      to->setFont(font);
      to->setAlignment(Qt::AlignCenter);
      to->setGeometry(x, top, twips(k至寬), height);
      x += twips(k至寬);
    }
    QWidget* box = nullptr;
    int width = twips(c.寬);
    if (c.種類 == 條件種類::片語) {
      auto* combo = new QComboBox(pic明細表);
      combo->setEditable(true);
      combo->setFont(font);
      qn::core::設定清單列距(combo);
      if (width <= 0) width = twips(k下拉寬);
      box = combo;
    } else {
      auto* e = new QLineEdit(pic明細表);
      e->setFont(font);
      // The configured width is a minimum: a box too narrow for its rule is widened, which moves
      // everything to its right.
      width = std::max(width, 方塊所需寬度(e, rule));
      box = e;
    }
    box->setObjectName(c.名稱[i]);
    box->setGeometry(x, top, width, height);
    x += width;
    own.方塊 << box;

    // A copy for each box, because the Enter handler set below carries the box's own index. It
    // replaces any 按下Enter that a configured 輸入規則 brought along.
    欄位規則 r = rule;
    if (是代號(c) && c.主檔) {
      r.按下Enter = [this, row, i] {
        代號按下Enter(row, i);
        return true;
      };
    }
    設定欄位行為(box, r);

    // Only the first box gets the button, which is why 代號按鈕 reads and fills box 0.
    if (!c.按鈕.isEmpty() && i == 0) {
      auto* b = new QPushButton(pic明細表);
      b->setObjectName(c.按鈕);
      b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
      // Without a focus policy the button is skipped by Tab, and a click on it leaves the focus
      // where it was.
      b->setFocusPolicy(Qt::NoFocus);
      b->setGeometry(x, top, twips(k按鈕寬), height);
      x += twips(k按鈕寬);
      own.按鈕 = b;
      connect(b, &QPushButton::clicked, this, [this, row] { 代號按鈕(row); });
    }
    if (i < c.標籤.size()) {
      auto* label = new QLabel(pic明細表);
      label->setObjectName(c.標籤[i]);
      label->setFont(font);
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setGeometry(x + twips(k間距), top, twips(c.標籤寬), height);
      x += twips(k間距 + c.標籤寬);
      own.標籤 << label;
      // A shown name always belongs to the code beside it.
      if (auto* e = qobject_cast<QLineEdit*>(box)) connect(e, &QLineEdit::textChanged, label, &QLabel::clear);
    }
  }
}

// Called from the derived constructor because the members it fills belong to the derived window,
// which do not exist yet while this base class is being constructed. Surplus bindings are ignored,
// and a button or caption binding of a row without that control receives nullptr.
void ReportCriteriaWindow::綁定條件() {
  for (int k = 0; k < s_.criteria.size(); ++k) {
    const 條件& c = s_.criteria.at(k);
    const 條件控制項& own = 控制項_.at(k);
    for (int i = 0; i < c.綁定.size() && i < own.方塊.size(); ++i)
      if (c.綁定[i]) c.綁定[i](this, own.方塊[i]);
    for (int i = 0; i < c.綁定標籤.size() && i < own.標籤.size(); ++i)
      if (c.綁定標籤[i]) c.綁定標籤[i](this, own.標籤[i]);
    if (c.綁定按鈕) c.綁定按鈕(this, own.按鈕);
    if (c.綁定標題) c.綁定標題(this, own.標題);
  }
}

QWidget* ReportCriteriaWindow::表中方塊(const QString& 名稱) const {
  if (名稱.isEmpty()) return nullptr;
  for (const 條件控制項& own : 控制項_)
    for (QWidget* box : own.方塊)
      if (box->objectName() == 名稱) return box;
  return nullptr;
}

int 選取序(std::span<QRadioButton* const> 選項) {
  for (std::size_t i = 0; i < 選項.size(); ++i)
    if (選項[i]->isChecked()) return int(i);
  return 0;
}

int ReportCriteriaWindow::選項(const QString& 組) const {
  // value() gives an empty list for an unknown group, so the answer is 0, and it adds no entry to
  // the hash as operator[] would.
  const QList<QRadioButton*> group = 選項_.value(組);
  return 選取序(group);
}

bool ReportCriteriaWindow::選取中(int 序) const {
  const 條件& c = s_.criteria.at(序);
  // With two ranges in one group and the second button checked, 選項 answers 1: the range stored
  // with 0 is passed over and the one stored with 1 is used.
  return c.選項組.isEmpty() || 選項(c.選項組) == 選項序_.value(序);
}

// ── The first activation ──

void ReportCriteriaWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Qt sends a show event each time the window is shown again; the flag keeps later ones from
  // overwriting what was typed. It is cleared before the work starts, as that work may open
  // message boxes.
  if (!首次_) return;
  首次_ = false;
  表單置中(this);
  首次啟動();
}

void ReportCriteriaWindow::首次啟動() {
  {
    // Held in an optional so that the hourglass can be ended early, before a message box opens.
    std::optional<ui::Hourglass> wait(std::in_place);
    ui::repaint();
    setEnabled(false);
    for (int k = 0; k < s_.criteria.size(); ++k)
      if (s_.criteria.at(k).先填預設) 填入預設值(k);
    for (const 條件& c : std::as_const(s_.criteria)) {
      // The cache is keyed by the master's address, so criteria that share a master, or the two
      // boxes of a range, cost one read.
      if (!有快取(c) || 快取_.contains(c.主檔)) continue;
      const int result = 取得快取(c.主檔);
      // An empty master without a message of its own does not stop the activation; its boxes just
      // start blank. After k失敗 the error has already been shown by 取得快取.
      if (result == k失敗 || (result == k無資料 && !c.主檔->無資料訊息.isEmpty())) {
        // The window stays usable with its boxes empty.
        wait.reset();
        setEnabled(true);
        if (result == k無資料)
          ui::show(c.主檔->無資料訊息, QStringLiteral("訊息"), ui::Buttons::Ok, ui::Icon::Information);
        return;
      }
    }
    // Pick lists come before the remaining defaults: 填入預設值 selects a drop-down's first entry,
    // which has to exist by then.
    取得所有片語資料();
    for (int k = 0; k < s_.criteria.size(); ++k)
      if (!s_.criteria.at(k).先填預設) 填入預設值(k);
    // Enabled before the focus is set below, since a box in a disabled window cannot take it.
    setEnabled(true);
  }
  QWidget* first = 表中方塊(s_.首欄);
  if (s_.首欄.isEmpty() && !控制項_.isEmpty()) first = 控制項_.at(0).方塊.value(0);
  if (QWidget* w = first) {
    w->setFocus();
    選取全部文字(w);
  }
}

int ReportCriteriaWindow::取得快取(const 主檔設定* m) {
  // The failure is kept outside the inner block, so that the hourglass is gone when the error box
  // opens.
  ui::Failure error;
  {
    ui::Hourglass wait;
    try {
      快取_.insert(m, 讀取主檔列(m->快取語法));
    } catch (const db::Error& e) {
      error = ui::failureOf(e);
    }
  }
  if (!error.isEmpty()) {
    // A failed read still leaves an entry, one without rows, so later searches run on an empty
    // array.
    快取_.insert(m, db::RecordArray());
    ui::error(error, m->快取錯誤標題);
    return k失敗;
  }
  return 快取_.value(m).isEmpty() ? k無資料 : k完成;
}

void ReportCriteriaWindow::取得所有片語資料() {
  執行讀取(QStringLiteral("取得所有片語資料錯誤"), [this](db::Connection& c) {
    for (int k = 0; k < s_.criteria.size(); ++k) {
      const 條件& 片語 = s_.criteria.at(k);
      if (片語.種類 != 條件種類::片語) continue;
      auto* box = qobject_cast<QComboBox*>(控制項_.at(k).方塊.value(0));
      box->clear();
      // The empty entry at index 0 is what the default selects, and it lets the user go back to no
      // choice.
      box->addItem(QString());
      if (片語.片語內容) box->addItems(片語.片語內容(c, 片語.類別));
    }
  });
}

void ReportCriteriaWindow::填入預設值(int k) {
  const 條件& c = s_.criteria.at(k);
  const 條件控制項& own = 控制項_.at(k);
  if (c.種類 == 條件種類::選項) return;
  if (c.種類 == 條件種類::勾選) {
    if (auto* check = qobject_cast<QCheckBox*>(own.方塊.value(0))) check->setChecked(c.預設起 == 預設值::勾選);
    return;
  }
  // Without a master, or with one not read, this is an empty array, and 首筆 and 末筆 then leave box
  // and label blank.
  const db::RecordArray cache = 快取_.value(c.主檔);
  const auto 日期 = [&c](const QString& d) { return c.橫線日期 ? ::橫線日期(d) : d; };
  for (int i = 0; i < c.名稱.size(); ++i) {
    預設值 d = i == 0 ? c.預設起 : c.預設迄;
    if (d == 預設值::依種類) {
      switch (c.種類) {
        case 條件種類::日期範圍: d = i == 0 ? 預設值::前六十天 : 預設值::本月月底; break;
        case 條件種類::年月範圍: d = 預設值::本月; break;
        case 條件種類::代號範圍: d = i == 0 ? 預設值::首筆 : 預設值::末筆; break;
        case 條件種類::月日範圍: d = i == 0 ? 預設值::本月首日 : 預設值::本月月底; break;
        case 條件種類::發薪日期: d = 預設值::本月發薪日; break;
        default: d = 預設值::無;
      }
    }
    起始值 v;
    const bool 月日 = c.種類 == 條件種類::月日範圍;
    switch (d) {
      case 預設值::今日: v.文字 = 日期(取得今日日期()); break;
      case 預設值::前六十天: v.文字 = 日期(取得前六十天日期()); break;
      case 預設值::本月首日:
        // With today as "0981217", a month-day box gets "12" + "01" = "1201", and a date box
        // "09812" + "01" = "0981201".
        v.文字 = 月日 ? 取得今日日期().mid(3, 2) + QStringLiteral("01") : 日期(取得今日日期().left(5) + QStringLiteral("01"));
        break;
      case 預設值::本月月底: v.文字 = 月日 ? 取得本月月底日期().right(4) : 日期(取得本月月底日期()); break;
      case 預設值::本月: v.文字 = 取得今日日期().left(5); break;
      case 預設值::本月發薪日: v.文字 = 取得今日日期().left(5) + QStringLiteral("05"); break;
      case 預設值::本年首月: v.文字 = 取得今日日期().left(3) + QStringLiteral("01"); break;
      case 預設值::本期發票月份: v.文字 = 取得本期發票月份(); break;
      case 預設值::最大: v.文字 = 空白迄(c); break;
      case 預設值::首筆:
      case 預設值::末筆:
        if (cache.fieldCount() >= 2 && !cache.isEmpty()) {
          const int r = d == 預設值::首筆 ? 0 : cache.rowCount() - 1;
          // Column first, then row: column 0 holds the code and column 1 its name. The first and
          // last rows are those of the cache's own order.
          v = {cache(0, r).trimmed(), cache(1, r).trimmed()};
        }
        break;
      default: break;
    }
    QWidget* box = own.方塊.value(i);
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
      // The index goes first, because selecting an entry also writes its text into the edit field
      // and would overwrite the default.
      combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
      combo->setEditText(v.文字);
    } else {
      設定欄位文字(box, v.文字);
    }
    if (QLabel* label = 標籤(k, i)) label->setText(v.名稱);
  }
}

// ── Code boxes ──

void ReportCriteriaWindow::填入代號(int k, int i, const QString& 代號, const QString& 名稱) {
  // The code goes in before the name: a change of the box's text clears the label beside it, so
  // the reverse order would lose the name.
  設定欄位文字(控制項_.at(k).方塊.value(i), 代號);
  if (QLabel* label = 標籤(k, i)) label->setText(名稱);
}

// Tries the cache or the master's 比對 first and opens the look-up only when that finds nothing. The
// handler is installed only for criteria with a master, so 主檔 is not tested here. Every successful
// way must leave code and name in g輔助視窗結果[0] and [1].
void ReportCriteriaWindow::代號按下Enter(int k, int i) {
  const 條件& c = s_.criteria.at(k);
  QWidget* box = 控制項_.at(k).方塊.value(i);
  const QString text = 欄位文字(box).trimmed();
  bool found = false;
  if (有快取(c)) {
    依條件搜尋陣列(快取_.value(c.主檔), text);
    found = !g輔助視窗結果[0].trimmed().isEmpty();
  } else if (c.主檔->比對) {
    found = c.主檔->比對(text);
  }
  if (!found && c.主檔->輔助視窗) {
    const std::unique_ptr<LookupWindow> lookup = c.主檔->輔助視窗(this);
    found = 比對後開啟輔助視窗(*lookup, text);
  }
  if (found) {
    填入代號(k, i, g輔助視窗結果[0].trimmed(), g輔助視窗結果[1].trimmed());
    return;
  }
  // Nothing taken: a name still shown keeps its code; otherwise what was
  // typed names nothing.
  QLabel* label = 標籤(k, i);
  // Any edit of the box clears the label, so a label with text means the code is unchanged since
  // it was last filled in.
  if (label && !label->text().isEmpty()) return;
  if (c.主檔->未選清空) 設定欄位文字(box, QString());
}

void ReportCriteriaWindow::代號按鈕(int k) {
  const 條件& c = s_.criteria.at(k);
  if (!c.主檔 || !c.主檔->輔助視窗) return;
  const QString text = c.主檔->按鈕空白條件 ? QString() : 欄位文字(控制項_.at(k).方塊.value(0)).trimmed();
  const std::unique_ptr<LookupWindow> lookup = c.主檔->輔助視窗(this);
  // Without a pick, the box, its name and the focus stay as they were.
  if (!開啟輔助視窗(*lookup, text)) return;
  填入代號(k, 0, g輔助視窗結果[0].trimmed(), g輔助視窗結果[1].trimmed());
  if (QWidget* next = 表中方塊(c.按鈕後焦點)) {
    next->setFocus();
    選取全部文字(next);
  }
}

// ── Print and preview ──

bool ReportCriteriaWindow::檢核條件() {
  for (int k = 0; k < s_.criteria.size(); ++k) {
    const 條件& c = s_.criteria.at(k);
    // A range whose option button is not chosen may hold an invalid text without blocking the
    // print.
    if (!選取中(k)) continue;
    const bool 發薪 = c.種類 == 條件種類::發薪日期;
    const bool 日期 = c.種類 == 條件種類::日期範圍 || 發薪;
    const bool 月日 = c.種類 == 條件種類::月日範圍;
    if (!日期 && !月日 && c.種類 != 條件種類::年月範圍) continue;
    const QList<QWidget*>& boxes = 控制項_.at(k).方塊;
    // All boxes of the row are padded before the first is judged, so a message about one box never
    // leaves the other unpadded.
    for (QWidget* box : boxes) 日期補零(box, 日期 ? 7 : 月日 ? 4 : 5);
    for (QWidget* box : boxes) {
      const QString text = 欄位文字(box);
      // A pay date of any length but seven is taken as a year-month.
      const bool 年月 = (!日期 && !月日) || (發薪 && text.size() != 7);
      // A month is valid only as the first day of a real month; an empty month is not.
      const bool valid = 年月   ? !text.isEmpty() && 檢核日期(text + QStringLiteral("01")) == 0
                         : 日期 ? 檢核日期(text) == 0
                                : 檢核月日(text);
      if (valid) continue;
      const bool own = !c.錯誤訊息.isEmpty() && !(發薪 && 年月) &&
                       (!c.錯誤訊息僅列印 || 列印動作_ == QStringLiteral("列印"));
      ui::show(own ? c.錯誤訊息 : QStringLiteral("「%1」日期輸入錯誤!").arg(項目名稱(c)),
               QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
      box->setFocus();
      選取全部文字(box);
      return false;
    }
  }
  return true;
}

// Covers codes typed without Enter, whose names were never looked up. It must run before 設定列印變數,
// because a "to" code emptied here is then widened there. Boxes of masters without a cache are
// sent as typed.
void ReportCriteriaWindow::解析代號() {
  for (int k = 0; k < s_.criteria.size(); ++k) {
    const 條件& c = s_.criteria.at(k);
    if (!有快取(c) || !選取中(k)) continue;
    for (int i = 0; i < 控制項_.at(k).方塊.size(); ++i) {
      依條件搜尋陣列(快取_.value(c.主檔), 欄位文字(控制項_.at(k).方塊[i]).trimmed());
      填入代號(k, i, g輔助視窗結果[0].trimmed(), g輔助視窗結果[1].trimmed());
    }
  }
}

void ReportCriteriaWindow::設定列印變數() {
  for (int k = 0; k < s_.criteria.size(); ++k) {
    const 條件& c = s_.criteria.at(k);
    // A range that is not chosen leaves its variables untouched; they are not cleared.
    if (!選取中(k) || c.種類 == 條件種類::選項 || c.種類 == 條件種類::勾選) continue;
    const QList<QWidget*>& boxes = 控制項_.at(k).方塊;
    const QString from = 欄位文字(boxes.value(0)).trimmed();
    if (c.變數起) *c.變數起 = from;
    // An empty "from" is sent as it is; only the "to" is widened. A 變數迄 on a kind that is no range
    // has no effect.
    if (!是範圍(c) || !c.變數迄) continue;
    const QString to = 欄位文字(boxes.value(1)).trimmed();
    *c.變數迄 = to.isEmpty() ? 空白迄(c) : to;
  }
}

void ReportCriteriaWindow::列印按下(bool 預覽) {
  // Set before the checks, because 檢核條件 chooses its message by it; the print procedure can read it
  // too.
  列印動作_ = 預覽 ? QStringLiteral("預覽列印") : QStringLiteral("列印");
  // A failed check ends here, before any module variable has changed.
  if (!檢核條件()) return;
  {
    ui::Hourglass wait;
    解析代號();
    設定列印變數();
  }
  列印資料(預覽);
}

}  // namespace qn::common
