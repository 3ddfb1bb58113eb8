/*
 * Builds the boxes of a panel from a list of field descriptions and moves values between them and
 * the database. Widgets, captions and buttons lie in lists that share one index with the fields,
 * nulls included, so 建立 must add to them in step. 顯示 fills the boxes and records the shown texts
 * in 顯示值_; a save compares the screen with these to decide what to write and how far a running
 * figure moved. Code boxes get their values through a look-up, and a code whose mark is empty
 * counts as unconfirmed. 檢核 discards such codes, pads dates, then checks.
 */
#include "common/fields.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>

#include "common/lookupwindow.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "platform/base/units.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

namespace {

// A text as it is bound: never a null string, so an empty box is stored as "".
QString 非空(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// What a box of rule `r` must be able to show whole: its full number of Big5
// bytes, as Chinese characters in a text box, as digits in a number, date or
// code box.
QString 樣本文字(const 欄位規則& r) {
  // A character counts as two bytes: 字元上限 10 gives 20 bytes, so ten 國, while a byte limit of 7
  // gives three 國 and one digit.
  const int bytes = r.字元上限 > 0 ? r.字元上限 * 2 : r.位元組上限;
  if (bytes <= 0) return {};
  if (r.按鍵模式 != 0 || r.大寫) return QString(bytes, QLatin1Char('8'));
  QString s(bytes / 2, QChar(0x570B));  // 國
  if (bytes % 2) s += QLatin1Char('8');
  return s;
}

// The width in pixels a line box needs to show `text` whole in its font.
int 所需寬度(QLineEdit* box, const QString& text) {
  const QFontMetrics fm(box->font());
  // Qt sizes a line box for 17 x's plus its margins, so taking the 17 away leaves the frame.
  const int frame = box->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
  return fm.horizontalAdvance(text) + frame;
}

}  // namespace

// Answers 0 for a rule without a limit, and the box then keeps its declared width.
int 方塊所需寬度(QLineEdit* box, const 欄位規則& 規則) {
  const QString sample = 樣本文字(規則);
  return sample.isEmpty() ? 0 : 所需寬度(box, sample);
}

// Padding and checking both pick their fields by this test, so a 補零位數 of 0 puts a field under the
// date check just as 7 does.
bool 是日期欄(const 欄位& f) { return f.規則.補零位數 == 0 || f.規則.補零位數 == 7; }

欄位表::欄位表(QWidget* panel, QList<欄位> fields, 面板版面 版面)
    : 欄位_(std::move(fields)), 版面_(std::move(版面)), panel_(panel) {
  for (const 欄位& f : 欄位_) 建立(f);
  for (int i = 1; i < 跳位_.size(); ++i) QWidget::setTabOrder(跳位_[i - 1], 跳位_[i]);
  // Linked after the whole list is built, since a code box may name a label or value box that
  // stands later.
  for (int i = 0; i < 欄位_.size(); ++i)
    if (欄位_[i].種類 == 控制項::代號) 連結代號(i);
}

void 欄位表::建立(const 欄位& f) {
  using qn::core::twips;
  const QFont font = qn::fonts::font(版面_.字型, 版面_.字級);
  const int top = 版面_.首列頂 + f.列 * 版面_.列距;
  const int rows = std::max(f.列數, f.種類 == 控制項::選項 ? 2 : 1);
  // A box over several rows covers the gaps between them but not the one after: with 列距 400 and
  // 方塊高 300, three rows give 1200 - 100 = 1100.
  const int height = rows > 1 ? 版面_.列距 * rows - (版面_.列距 - 版面_.方塊高) : 版面_.方塊高;
  QWidget* box = nullptr;
  switch (f.種類) {
    case 控制項::文字:
    case 控制項::代號: {
      auto* e = new QLineEdit(panel_);
      box = e;
      if (f.靠右) e->setAlignment(Qt::AlignRight);
      break;
    }
    case 控制項::多行: {
      // Enter starts a new line here; the text is held to its byte limit.
      auto* p = new QPlainTextEdit(panel_);
      p->setTabChangesFocus(true);
      if (const int limit = f.規則.位元組上限; limit > 0)
        QObject::connect(p, &QPlainTextEdit::textChanged, p, [p, limit] {
          const QString text = p->toPlainText();
          if (位元組長度(text) <= limit) return;
          // Without the blocker setPlainText would call this handler again. The cursor is put at
          // the end because replacing the text sends it to the start.
          const QSignalBlocker quiet(p);
          p->setPlainText(截取字串長度(text, limit));
          p->moveCursor(QTextCursor::End);
        });
      box = p;
      break;
    }
    case 控制項::下拉: {
      auto* c = new QComboBox(panel_);
      box = c;
      break;
    }
    case 控制項::標籤: {
      auto* l = new QLabel(panel_);
      l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      if (f.靠右) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      box = l;
      break;
    }
    case 控制項::選項: {
      auto* g = new QGroupBox(f.標題, panel_);
      auto* row = new QHBoxLayout(g);
      for (int i = 0; i < f.選項.size(); ++i) {
        auto* r = new QRadioButton(f.選項[i], g);
        // 文字, 顯示欄位 and 填入預設 find the buttons by this name, so the pattern must change in all of
        // them together.
        r->setObjectName(QStringLiteral("opt%1(%2)").arg(f.欄名).arg(i));
        r->setFont(font);
        row->addWidget(r);
        if (i == 0) r->setChecked(true);
      }
      box = g;
      break;
    }
  }
  box->setObjectName(f.名稱);
  box->setFont(font);
  if (f.保留) box->setProperty("Tag", QStringLiteral("-1"));
  if (f.種類 == 控制項::文字 || f.種類 == 控制項::代號 || f.種類 == 控制項::下拉) 設定欄位行為(box, f.規則);

  const int left = twips(f.左);
  int width = twips(f.寬);
  if (auto* e = qobject_cast<QLineEdit*>(box); e && f.寬 > 0)
    width = std::max(width, std::min(方塊所需寬度(e, f.規則), twips(版面_.右界) - left));
  box->setGeometry(left, twips(top), width, twips(height));
  int right = left + width;
  QPushButton* button = nullptr;
  if (!f.按鈕.isEmpty()) {
    button = new QPushButton(panel_);
    button->setObjectName(f.按鈕);
    int buttonWidth = twips(版面_.按鈕寬);
    if (f.按鈕標題.isEmpty()) {
      button->setIcon(panel_->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    } else {
      button->setText(f.按鈕標題);
      buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    }
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(right, twips(top), buttonWidth, twips(版面_.方塊高));
    right += buttonWidth;
    if (f.隱藏) button->hide();
  }
  按鈕_ << button;

  QLabel* caption = nullptr;
  if (!f.標題.isEmpty() && f.種類 != 控制項::選項) {
    caption = new QLabel(f.標題, panel_);
    caption->setFont(font);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const int w = twips(f.標題寬 > 0 ? f.標題寬 : 版面_.標題寬);
    caption->setGeometry(left - twips(版面_.標題間距) - w, twips(top), w, twips(版面_.方塊高));
    QPalette p = caption->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    caption->setPalette(p);
  }
  if (!f.單位.isEmpty()) {
    auto* unit = new QLabel(f.單位, panel_);
    unit->setFont(font);
    const int w = f.單位寬 > 0 ? twips(f.單位寬) : QFontMetrics(font).horizontalAdvance(f.單位) + 4;
    unit->setGeometry(right + twips(60), twips(top), w, twips(版面_.方塊高));
    unit->setObjectName(f.名稱 + QStringLiteral("_單位"));
    if (f.隱藏) unit->hide();
  }
  // A hidden field stays in 控制項_ and can still be read and saved; it is left out of the tab order.
  if (f.隱藏) {
    box->hide();
    box->setFocusPolicy(Qt::NoFocus);
    if (caption) caption->hide();
  } else {
    跳位_ << box;
  }
  控制項_ << box;
  標題_ << caption;
}

const 欄位* 欄位表::欄(const QString& 欄名) const {
  for (const 欄位& f : 欄位_)
    if (!f.欄名.isEmpty() && f.欄名 == 欄名) return &f;
  return nullptr;
}

QWidget* 欄位表::控制項(const QString& 名稱) const {
  for (int i = 0; i < 欄位_.size(); ++i)
    if (欄位_[i].名稱 == 名稱) return 控制項_[i];
  return nullptr;
}

QLabel* 欄位表::標題標籤(const QWidget* 方塊) const {
  const qsizetype i = 控制項_.indexOf(方塊);
  return i < 0 ? nullptr : 標題_[i];
}

QPushButton* 欄位表::按鈕(const QString& 名稱) const {
  for (int i = 0; i < 欄位_.size(); ++i)
    if (欄位_[i].按鈕 == 名稱) return 按鈕_[i];
  return nullptr;
}

int 欄位表::底邊() const {
  int bottom = 0;
  for (QWidget* w : 控制項_) bottom = std::max(bottom, w->geometry().bottom() + 1);
  // At 96 pixels an inch a pixel is 15 twips, so a lowest edge at 200 gives 3000. Hidden boxes
  // count, buttons and captions do not.
  return qRound(bottom * 1440.0 / 96.0);
}

QWidget* 欄位表::下一欄(const QString& 欄名) const {
  bool after = false;
  for (int i = 0; i < 欄位_.size(); ++i) {
    if (after && !欄位_[i].隱藏 && 欄位_[i].種類 != 控制項::選項 && 欄位_[i].種類 != 控制項::標籤) return 控制項_[i];
    if (欄位_[i].欄名 == 欄名) after = true;
  }
  return nullptr;
}

void 欄位表::綁定(QWidget* 視窗) const {
  for (int i = 0; i < 欄位_.size(); ++i) {
    if (欄位_[i].綁定) 欄位_[i].綁定(視窗, 控制項_[i]);
    if (欄位_[i].綁定按鈕) 欄位_[i].綁定按鈕(視窗, 按鈕_[i]);
  }
}

void 欄位表::套用唯讀(bool 顯示中) const {
  for (int i = 0; i < 欄位_.size(); ++i) {
    const 唯讀 when = 欄位_[i].唯讀時機;
    // 從不 leaves the box as other code set it; the other settings lock or unlock it on each call.
    if (when == 唯讀::從不) continue;
    const bool locked = when == 唯讀::總是 || when == (顯示中 ? 唯讀::顯示時 : 唯讀::新增時);
    if (locked) 設定唯讀欄位(控制項_[i]);
    else 設定輸入欄位(控制項_[i]);
    if (按鈕_[i]) 按鈕_[i]->setEnabled(!locked);
  }
}

// ---- Values ---------------------------------------------------------------------------

QString 欄位表::文字(const 欄位& f) const {
  QWidget* box = 控制項(f.名稱);
  if (!box) return {};
  if (f.種類 == 控制項::選項) {
    for (int k = 0; k < f.選項.size(); ++k) {
      auto* r = box->findChild<QRadioButton*>(QStringLiteral("opt%1(%2)").arg(f.欄名).arg(k));
      if (r && r->isChecked()) return QString::number(k);
    }
    // The choice is the button's position: the second button gives "1", and no checked button
    // counts as the first.
    return QStringLiteral("0");
  }
  const QString raw = qobject_cast<QLabel*>(box) ? static_cast<QLabel*>(box)->text() : 欄位文字(box);
  // Only the trailing blanks go: "  A " becomes "  A".
  if (f.保留前空白) {
    qsizetype end = raw.size();
    while (end > 0 && raw.at(end - 1).isSpace()) --end;
    return 非空(raw.left(end));
  }
  return 非空(raw.trimmed());
}

QString 欄位表::文字(const QString& 欄名) const {
  const 欄位* f = 欄(欄名);
  return f ? 文字(*f) : QString();
}

QVariant 欄位表::值(const 欄位& f) const {
  const QString t = 文字(f);
  if (f.值 == 存值::文字) return t;
  if (f.值 == 存值::數字文字) return db::numberText(db::val(t));
  return db::val(t);
}

namespace {
// A field a save writes: in 修改 a column other windows own only when the
// clerk changed it on screen, and a running figure never (it is moved).
bool 要寫入(const 欄位& f, bool 新增, const QString& 畫面, const QString& 顯示) {
  // 寫入::不寫 wins over the rest. A new record takes the other-owned and running columns too, as
  // their starting values.
  if (f.欄名.isEmpty() || f.寫入時機 == 寫入::不寫) return false;
  if (新增) return true;
  if (f.寫入時機 == 寫入::僅新增 || f.累計) return false;
  return !f.他處所有 || 畫面 != 顯示;
}
}  // namespace

// 寫入值 picks through the same 要寫入 in the same order, so columns and values pair up as long as the
// screen is not changed between the two calls.
QStringList 欄位表::寫入欄(bool 新增) const {
  QStringList out;
  for (const 欄位& f : 欄位_)
    if (要寫入(f, 新增, 文字(f), 顯示值_.value(f.欄名))) out << f.欄名;
  return out;
}

QStringList 欄位表::修改必寫欄() const {
  QStringList out;
  for (const 欄位& f : 欄位_)
    if (!f.欄名.isEmpty() && f.寫入時機 == 寫入::新增與修改 && !f.他處所有 && !f.累計) out << f.欄名;
  return out;
}

QList<欄位表::累計變動> 欄位表::累計變動清單() const {
  QList<累計變動> out;
  for (const 欄位& f : 欄位_) {
    if (!f.累計 || f.欄名.isEmpty()) continue;
    // Shown 100 and now 130 gives +30. Handing on the difference rather than 130 lets a caller
    // keep what others added to the stored figure meanwhile.
    const double change = db::val(文字(f)) - db::val(顯示值_.value(f.欄名));
    if (change != 0) out << 累計變動{&f, change};
  }
  return out;
}

db::Params 欄位表::寫入值(bool 新增) const {
  db::Params out;
  for (int i = 0; i < 欄位_.size(); ++i) {
    const 欄位& f = 欄位_[i];
    if (!要寫入(f, 新增, 文字(f), 顯示值_.value(f.欄名))) continue;
    // An unconfirmed code still takes its place in the list, so the values keep matching 寫入欄; it
    // is stored as empty.
    out << (未確認(i) ? QVariant(QStringLiteral("")) : 值(f));
  }
  return out;
}

// Makes the present text the new baseline, so 要寫入 and 累計變動清單 see no change until the box is edited
// again.
void 欄位表::記住顯示值(const QString& 欄名) {
  if (const 欄位* f = 欄(欄名)) 顯示值_.insert(欄名, 文字(*f));
}

// ---- Display and defaults ----------------------------------------------------------------

bool 欄位表::顯示欄位(int i, const db::RecordArray& r, int 列) {
  const 欄位& f = 欄位_[i];
  QWidget* box = 控制項_[i];
  QString v = r.value(f.欄名, 列).trimmed();
  if (f.值 == 存值::金額) v = db::numberText(db::val(v));
  switch (f.種類) {
    case 控制項::文字:
    case 控制項::代號:
    case 控制項::多行: 設定欄位文字(box, v); break;
    case 控制項::標籤: static_cast<QLabel*>(box)->setText(v); break;
    case 控制項::下拉: {
      auto* c = static_cast<QComboBox*>(box);
      if (f.選項.isEmpty()) {
        設定欄位文字(c, v);
        break;
      }
      // Filled anew each time, so a foreign value added for the record before does not stay in the
      // list.
      c->clear();
      c->addItems(f.選項);
      int k = v.isEmpty() ? -1 : c->findText(v);
      if (!v.isEmpty() && k < 0) {
        // The one case that makes 顯示 fail: a stored value that is not among the choices and may
        // not be added.
        if (!f.接受其他值) return false;
        c->addItem(v);
        k = c->count() - 1;
      }
      c->setCurrentIndex(k);
      break;
    }
    case 控制項::選項: {
      // Out-of-range values are pulled in: a stored 5 with three choices selects index 2.
      const int k = std::clamp(int(db::val(v)), 0, std::max(0, int(f.選項.size()) - 1));
      if (auto* radio = box->findChild<QRadioButton*>(QStringLiteral("opt%1(%2)").arg(f.欄名).arg(k)))
        radio->setChecked(true);
      break;
    }
  }
  return true;
}

bool 欄位表::顯示(const db::RecordArray& r, int 列) {
  顯示值_.clear();
  for (int i = 0; i < 欄位_.size(); ++i) {
    const 欄位& f = 欄位_[i];
    if (f.欄名.isEmpty() || r.fieldIndex(f.欄名) < 0) continue;
    if (!顯示欄位(i, r, 列)) return false;
  }
  // Taken after the whole row is shown, because setting a code box empties its linked boxes; a
  // code field therefore has to stand before them in the list. The texts are read back from the
  // boxes, so formatting alone does not count as a change.
  for (const 欄位& f : 欄位_)
    if (!f.欄名.isEmpty()) 顯示值_.insert(f.欄名, 文字(f));
  return true;
}

void 欄位表::顯示已存欄(const db::RecordArray& r) {
  if (r.isEmpty()) return;
  for (int i = 0; i < 欄位_.size(); ++i) {
    const 欄位& f = 欄位_[i];
    if (f.欄名.isEmpty() || r.fieldIndex(f.欄名) < 0) continue;
    // A code box keeps its label and the values its pick brought: what was
    // stored with it stands in the row, and the rest is stored as shown.
    const QSignalBlocker keep(f.種類 == 控制項::代號 ? 控制項_[i] : nullptr);
    // The baseline moves to the stored value, so the next save compares with that; a refused
    // drop-down value keeps the former one.
    if (顯示欄位(i, r, 0)) 顯示值_.insert(f.欄名, 文字(f));
  }
}

void 欄位表::填入預設() {
  for (int i = 0; i < 欄位_.size(); ++i) {
    const 欄位& f = 欄位_[i];
    QWidget* box = 控制項_[i];
    switch (f.種類) {
      case 控制項::標籤:
        static_cast<QLabel*>(box)->setText(f.預設);
        break;
      case 控制項::文字:
      case 控制項::代號:
      case 控制項::多行:
        // A text box without a default keeps its content, whereas a label is set even to an empty
        // text.
        if (f.預設今日) 設定欄位文字(box, 取得今日日期());
        else if (!f.預設.isEmpty()) 設定欄位文字(box, f.預設);
        break;
      case 控制項::下拉:
        if (!f.選項.isEmpty()) {
          auto* c = static_cast<QComboBox*>(box);
          c->clear();
          c->addItems(f.選項);
          c->setCurrentIndex(f.預設.isEmpty() ? -1 : c->findText(f.預設));
        } else if (!f.預設.isEmpty()) {
          設定欄位文字(box, f.預設);
        }
        break;
      case 控制項::選項: {
        const int k = f.預設.isEmpty() ? 0 : f.預設.toInt();
        if (auto* radio = box->findChild<QRadioButton*>(QStringLiteral("opt%1(%2)").arg(f.欄名).arg(k)))
          radio->setChecked(true);
        break;
      }
    }
  }
}

// ---- Code boxes ------------------------------------------------------------------------------

namespace {
void 設定文字(QWidget* w, const QString& text) {
  if (!w) return;
  if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
  else 設定欄位文字(w, text);
}
QString 取得文字(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  return 欄位文字(w);
}
}  // namespace

int 欄位表::索引(const QString& 名稱) const {
  for (int i = 0; i < 欄位_.size(); ++i)
    if (欄位_[i].名稱 == 名稱) return i;
  return -1;
}

void 欄位表::連結代號(int i) {
  const 欄位& f = 欄位_[i];
  auto* box = static_cast<QLineEdit*>(控制項_[i]);
  QList<QWidget*> cleared;
  if (!f.代號.標籤.isEmpty()) cleared << 控制項(f.代號.標籤);
  for (const 帶入值& v : f.代號.帶入)
    if (v.隨改清除) cleared << 控制項(v.名稱);
  cleared.removeAll(nullptr);
  // Runs for typing and for text set by code, so an old label does not stand beside a new code.
  // 未確認 depends on this.
  QObject::connect(box, &QLineEdit::textChanged, box, [cleared] {
    for (QWidget* w : cleared) 設定文字(w, QString());
  });
  欄位規則 rule = f.規則;
  // Returns true whatever the look-up found. this is captured, so the table must live as long as
  // its boxes can call it.
  rule.按下Enter = [this, name = f.名稱] {
    代號按下Enter(name);
    return true;
  };
  設定欄位行為(box, rule);
  if (QPushButton* b = 按鈕_[i])
    QObject::connect(b, &QPushButton::clicked, box, [this, name = f.名稱] { 代號按鈕(name); });
}

void 欄位表::設定Enter後(const QString& 名稱, std::function<bool()> 之後) {
  QWidget* box = 控制項(名稱);
  if (!box) return;
  // Starts from the rule now on the box, so its other settings survive; the Enter handler is
  // replaced, and 之後 runs also when the look-up found nothing.
  欄位規則 rule = 取得欄位規則(box);
  rule.按下Enter = [this, 名稱, 之後 = std::move(之後)] {
    代號按下Enter(名稱);
    return 之後();
  };
  設定欄位行為(box, rule);
}

// Tries 比對 first and opens the look-up window when that finds nothing; either way the picked
// values arrive through the global result, which 填入代號 reads.
bool 欄位表::代號按下Enter(const QString& 名稱) {
  const int i = 索引(名稱);
  if (i < 0 || !欄位_[i].代號.主檔) return false;
  const 欄位& f = 欄位_[i];
  const 主檔設定& m = *f.代號.主檔;
  QWidget* box = 控制項_[i];
  const QString typed = 欄位文字(box).trimmed();
  if (f.代號.空白不查 && typed.isEmpty()) return false;
  // Emptied first, so a pick from an earlier look-up cannot be filled in here.
  qn::core::clearLookupResult();
  bool found = m.比對 && m.比對(typed);
  if (!found && m.輔助視窗) {
    const std::unique_ptr<LookupWindow> lookup = m.輔助視窗(panel_->window());
    found = 比對後開啟輔助視窗(*lookup, typed);
  }
  if (found) {
    填入代號(名稱);
    if (選定後) 選定後(f);
    return true;
  }
  if (m.未選清空) {
    設定欄位文字(box, QString());
    if (!f.代號.標籤.isEmpty()) 設定文字(控制項(f.代號.標籤), QString());
    for (const 帶入值& v : f.代號.帶入) 設定文字(控制項(v.名稱), QString());
  }
  return false;
}

bool 欄位表::代號按鈕(const QString& 名稱) {
  const int i = 索引(名稱);
  if (i < 0 || !欄位_[i].代號.主檔 || !欄位_[i].代號.主檔->輔助視窗) return false;
  const 欄位& f = 欄位_[i];
  const 主檔設定& m = *f.代號.主檔;
  const QString text = m.按鈕空白條件 ? QString() : 欄位文字(控制項_[i]).trimmed();
  const std::unique_ptr<LookupWindow> lookup = m.輔助視窗(panel_->window());
  if (!開啟輔助視窗(*lookup, text)) return false;
  填入代號(名稱);
  if (選定後) 選定後(f);
  if (QWidget* next = f.代號.按鈕後焦點.isEmpty() ? nullptr : 控制項(f.代號.按鈕後焦點)) next->setFocus();
  return true;
}

void 欄位表::填入代號(const QString& 名稱) {
  const int i = 索引(名稱);
  if (i < 0) return;
  const 代號設定& d = 欄位_[i].代號;
  // A short result gives empty texts instead of reading past its end.
  auto value = [](int k) { return k >= 0 && k < int(g輔助視窗結果.size()) ? g輔助視窗結果[k].trimmed() : QString(); };
  // The box first: its change empties what the pick then fills.
  設定欄位文字(控制項_[i], value(d.顯示));
  if (!d.標籤.isEmpty()) 設定文字(控制項(d.標籤), value(1));
  for (const 帶入值& v : d.帶入) 設定文字(控制項(v.名稱), qn::core::lookupValue(v.欄));
}

bool 欄位表::未確認(int i) const {
  const 欄位& f = 欄位_[i];
  if (f.種類 != 控制項::代號 || f.代號.留未確認) return false;
  // The label serves as the mark, or else the first value brought in. "A01" beside an empty label
  // is unconfirmed; with no mark, or an empty code box, the field passes.
  QString mark = f.代號.標籤;
  if (mark.isEmpty() && !f.代號.帶入.isEmpty()) mark = f.代號.帶入.first().名稱;
  const QWidget* confirm = mark.isEmpty() ? nullptr : 控制項(mark);
  if (!confirm) return false;
  return !欄位文字(控制項_[i]).trimmed().isEmpty() && 取得文字(confirm).trimmed().isEmpty();
}

bool 欄位表::已確認(const QString& 名稱) const {
  const int i = 索引(名稱);
  return i >= 0 && !未確認(i);
}

void 欄位表::丟棄未確認代號(const QStringList& 除外) const {
  for (int i = 0; i < 欄位_.size(); ++i)
    if (!除外.contains(欄位_[i].名稱) && 未確認(i)) 設定欄位文字(控制項_[i], QString());
}

// ---- Checks ---------------------------------------------------------------------------------

void 欄位表::日期補零() const {
  // The leading :: reaches the free function, which the member of the same name hides.
  for (int i = 0; i < 欄位_.size(); ++i)
    if (是日期欄(欄位_[i])) ::日期補零(控制項_[i], 7);
}

bool 欄位表::檢核(const QString& 空白訊息) const {
  // Order matters: a required code typed without a pick is emptied first and then fails as blank,
  // and dates are padded before they are checked.
  丟棄未確認代號();
  日期補零();
  return 檢核必填(空白訊息) && 檢核日期();
}

bool 欄位表::檢核必填(const QString& 空白訊息) const {
  QStringList required;
  bool blank = false;
  for (const 欄位& f : 欄位_) {
    if (!f.必填) continue;
    required << QStringLiteral("「%1」").arg(f.欄名);
    if (文字(f).isEmpty()) blank = true;
  }
  if (blank) {
    ui::error(空白訊息.isEmpty() ? required.join(QStringLiteral("、")) + QStringLiteral("欄位不可為空白!") : 空白訊息);
    return false;
  }
  return true;
}

bool 欄位表::檢核日期(const QStringList& 欄名) const {
  QList<int> order;
  if (欄名.isEmpty()) {
    for (int i = 0; i < 欄位_.size(); ++i)
      if (是日期欄(欄位_[i])) order << i;
  } else {
    // Given names are checked in the caller's order, so the first bad date in that order gets the
    // message and the focus.
    for (const QString& name : 欄名)
      for (int i = 0; i < 欄位_.size(); ++i)
        if (欄位_[i].欄名 == name) order << i;
  }
  for (int i : order) {
    const 欄位& f = 欄位_[i];
    if (::檢核日期(欄位文字(控制項_[i]).trimmed()) == 0) continue;
    ui::show(QStringLiteral("「%1」日期輸入錯誤!").arg(f.欄名), QStringLiteral("錯誤"), ui::Buttons::Ok,
             ui::Icon::Warning);
    控制項_[i]->setFocus();
    選取全部文字(控制項_[i]);
    return false;
  }
  return true;
}

QList<QueryPanel::Column> 欄位表::查詢欄位() const {
  QList<const 欄位*> in;
  for (const 欄位& f : 欄位_)
    if (f.查詢.序 > 0) in << &f;
  // Stable, so fields with the same 序 keep their order in the list.
  std::stable_sort(in.begin(), in.end(), [](const 欄位* a, const 欄位* b) { return a->查詢.序 < b->查詢.序; });
  QList<QueryPanel::Column> out;
  for (const 欄位* f : in)
    out << QueryPanel::Column{f->查詢.標題.isEmpty() ? f->欄名 : f->查詢.標題, QStringLiteral("[%1]").arg(f->欄名),
                              f->查詢.寬, f->靠右 ? Qt::Alignment(Qt::AlignRight) : Qt::Alignment(Qt::AlignLeft)};
  return out;
}

}  // namespace qn::common
