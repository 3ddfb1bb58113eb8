// The behaviours every box shares, installed by 設定欄位行為.
//
// Typed keys, input-method commits, pastes and drops all reach a QLineEdit's
// text through its validator, so the one-line, case, key-mode and byte rules
// are kept there, on the part of the text the user inserted. A text the program sets
// (setText, a combo's choice) leaves the line edit unmodified and is let
// through whole, so a stored value is never cut on its way to the screen.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QValidator>
#include <algorithm>
#include <utility>

#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "platform/base/typedtext.h"

namespace {

const char* const kRuleName = "qn-field-rule";
const char* const kValidatorName = "qn-field-validator";

// A key as the rule takes it: case, then the key mode; 0 refuses it.
int mapKey(const 欄位規則& rule, int code) {
  if (rule.大寫) code = 轉大寫(code);
  if (rule.小寫) code = 轉小寫(code);
  if (rule.按鍵模式 != 0) {
    code = 過濾按鍵(code, rule.按鍵模式);
    if (code == k退格鍵 || code == kEnter鍵) code = 0;
  }
  return code;
}

// Whether the rule refuses some keys: a key mode, or a signed number.
bool filters(const 欄位規則& rule) { return rule.按鍵模式 != 0 || rule.有號數字; }

// The room the rule leaves, as the hint by a full box tells it.
QString roomOf(const 欄位規則& rule) {
  if (rule.字元上限 > 0) return 輸入上限文字(rule.字元上限, false);
  // A box of digits takes half-width keys only: its bytes are its characters.
  const bool chinese = !rule.有號數字 && mapKey(rule, 0x570B) != 0;
  return 輸入上限文字(rule.位元組上限, chinese);
}

// Applies the rule to an inserted piece: a one-line text of printable
// characters first (line breaks and tabs as blanks, other control characters
// and what the fonts cannot print dropped), then case, then the key mode.
QString mapInserted(const 欄位規則& rule, const QString& inserted) {
  QString out;
  out.reserve(inserted.size());
  for (QChar ch : qn::typed::oneLine(inserted)) {
    const int code = mapKey(rule, ch.unicode());
    if (code != 0) out.append(QChar(code));
  }
  return out;
}

// What a signed-number box keeps of an inserted piece that stands between
// `before` and `after`: digits, a "-" only at the very start (and nothing in
// front of it), and a "." only when the text holds none yet.
QString keepSignedNumber(const QString& before, const QString& piece, const QString& after) {
  QString out;
  // Nothing goes in front of the sign.
  if (before.isEmpty() && after.startsWith(QLatin1Char('-'))) return out;
  bool point = before.contains(QLatin1Char('.')) || after.contains(QLatin1Char('.'));
  const bool minusAfter = after.contains(QLatin1Char('-'));
  for (QChar ch : piece) {
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
      out.append(ch);
    } else if (ch == QLatin1Char('.') && !point) {
      out.append(ch);
      point = true;
    } else if (ch == QLatin1Char('-') && before.isEmpty() && out.isEmpty() && !minusAfter) {
      out.append(ch);
    }
  }
  return out;
}

class RuleValidator : public QValidator {
 public:
  RuleValidator(QLineEdit* edit, const 欄位規則& rule) : QValidator(edit), edit_(edit), rule_(rule), last_(edit->text()) {
    setObjectName(QLatin1String(kValidatorName));
    QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { last_ = t; });
  }
  void setRule(const 欄位規則& rule) { rule_ = rule; }

  State validate(QString& input, int& pos) const override {
    // Set by the program: not the user's typing.
    if (!edit_ || !edit_->isModified()) return Acceptable;
    const QString& before = last_;
    // The inserted piece ends at the cursor; what follows it is unchanged.
    int suffix = int(input.size()) - pos;
    if (suffix < 0 || suffix > before.size() || !before.endsWith(QStringView(input).mid(pos))) {
      suffix = 0;
      while (suffix < before.size() && suffix < input.size() &&
             before[before.size() - 1 - suffix] == input[input.size() - 1 - suffix])
        ++suffix;
    }
    int prefix = 0;
    const int prefixRoom = int(std::min(before.size() - suffix, input.size() - suffix));
    while (prefix < prefixRoom && before[prefix] == input[prefix]) ++prefix;
    const QString inserted = input.mid(prefix, input.size() - prefix - suffix);
    if (inserted.isEmpty()) return Acceptable;  // a deletion

    const int byteRoom = rule_.位元組上限 - 位元組長度(input.left(prefix)) - 位元組長度(input.right(suffix));
    const int charRoom = std::max(0, rule_.字元上限 - int(input.size() - inserted.size()));
    // What the limit refuses goes without a word, as in any box; where the
    // rule asks, a hint by the box names its room and takes no key.
    auto refused = [this] {
      if (rule_.上限提示) 提示輸入上限(edit_.data(), roomOf(rule_));
    };
    // A key the box does not take is never refused without a word: the same
    // hint says what the box takes, and the clerk sees why his key is not there.
    auto filtered = [this] { 提示輸入上限(edit_.data(), 拒收按鍵文字(rule_)); };
    QString kept;
    if (filters(rule_) && inserted.size() > 1) {
      // A piece (pasted, dropped) in a box of digits is taken whole or not
      // at all: without its sign, separators or exponent, or cut short, it
      // would be another number.
      kept = 過濾插入文字(qn::typed::oneLine(inserted), [this](int code) { return mapKey(rule_, code); });
      if (kept.isEmpty()) {
        filtered();
        return Invalid;
      }
      if (rule_.有號數字 && keepSignedNumber(input.left(prefix), kept, input.right(suffix)) != kept) {
        filtered();
        return Invalid;
      }
      // Each character of "12.5.6" is a key a box of digits and "." takes,
      // but the box would then hold no number (it is read as 12.5): a piece
      // that leaves a second point in the box is refused.
      if (rule_.按鍵模式 == 3 && kept.contains(QLatin1Char('.')) &&
          (input.left(prefix) + kept + input.right(suffix)).count(QLatin1Char('.')) > 1) {
        filtered();
        return Invalid;
      }
      if ((rule_.位元組上限 > 0 && 位元組長度(kept) > byteRoom) || (rule_.字元上限 > 0 && kept.size() > charRoom)) {
        refused();
        return Invalid;
      }
    } else {
      kept = mapInserted(rule_, inserted);
      if (rule_.有號數字) kept = keepSignedNumber(input.left(prefix), kept, input.right(suffix));
      // Characters dropped here that are printable are keys the rule refused.
      const bool keyRefused = filters(rule_) && kept.size() < qn::typed::oneLine(inserted).size();
      const qsizetype taken = kept.size();
      if (rule_.位元組上限 > 0) kept = 截取字串長度(kept, byteRoom);
      if (rule_.字元上限 > 0) kept = kept.left(charRoom);
      if (keyRefused)
        filtered();
      else if (kept.size() < taken)
        refused();
    }
    // Nothing of it may stay: the edit is refused whole and undone.
    if (kept.isEmpty()) return Invalid;
    if (kept != inserted) {
      input = input.left(prefix) + kept + input.right(suffix);
      pos = prefix + int(kept.size());
    }
    return Acceptable;
  }

 private:
  QPointer<QLineEdit> edit_;
  欄位規則 rule_;
  mutable QString last_;
};

class RuleFilter : public QObject {
 public:
  RuleFilter(QWidget* box, const 欄位規則& rule) : QObject(box), rule_(rule) {
    setObjectName(QLatin1String(kRuleName));
    box->installEventFilter(this);
  }
  const 欄位規則& rule() const { return rule_; }
  void setRule(const 欄位規則& rule) { rule_ = rule; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* box = static_cast<QWidget*>(o);
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (!enter || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (rule_.按下Enter) {
          QPointer<QWidget> guard(box);
          const bool typed = !欄位文字(box).trimmed().isEmpty();
          const int givenUp = qn::core::lookupsGivenUp();
          const bool moveOn = rule_.按下Enter();
          if (!guard) return true;
          // A look-up it opened over the box's text (a code that names
          // nothing) closed with nothing taken: the clerk is back in the box,
          // its text selected, to type the code again.
          if (typed && qn::core::lookupsGivenUp() != givenUp) {
            box->setFocus(Qt::OtherFocusReason);
            選取全部文字(box);
            return true;
          }
          if (!moveOn) return true;
        }
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &tab);
        return true;
      }
      case QEvent::Show:
        // Shown anew (its window opened, or its panel): the next entry is a
        // first one. A window restored from the task bar is only returned to.
        if (!e->spontaneous()) 初次進入_ = true;
        return false;
      case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        const bool first = std::exchange(初次進入_, false);
        // The window coming back to the front, or a popup closing, hands the
        // box back its focus: the clerk's cursor stays where he left it. The
        // box that holds the focus as its window opens gets that same
        // reason, and selects its text as any entry does.
        if (!first && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)) return false;
        if (reason == Qt::MouseFocusReason) {
          // After the click has placed the cursor.
          QTimer::singleShot(0, box, [box] { 選取全部文字(box); });
        } else {
          選取全部文字(box);
        }
        return false;
      }
      case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        if (rule_.補零位數 >= 0) 日期補零(box, rule_.補零位數);
        return false;
      }
      default:
        return false;
    }
  }

 private:
  欄位規則 rule_;
  bool 初次進入_ = true;  // no focus yet since the box was last shown
};

// Enter on a button that has the focus presses it, in every window and
// dialog, as Space does: it never moves the focus on as from a box, nor
// presses another button. Seen before the window's own key handling (an
// "Enter moves on" of its own) and before the toolkit's default button.
class ButtonEnter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* button = static_cast<QWidget*>(o);
    if (!是按鈕(button) || button != QApplication::focusWidget() || !button->isEnabled()) return false;
    // A held key presses once.
    if (!k->isAutoRepeat()) static_cast<QAbstractButton*>(button)->click();
    return true;
  }
};

void installButtonEnter() {
  static QPointer<ButtonEnter> filter;
  if (filter) return;
  filter = new ButtonEnter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

QLineEdit* lineEditOf(QWidget* box) {
  if (auto* e = qobject_cast<QLineEdit*>(box)) return e;
  if (auto* c = qobject_cast<QComboBox*>(box)) return c->lineEdit();
  return nullptr;
}

}  // namespace

// Every program that builds boxes with these behaviours gets the buttons' too,
// from its first window on.
Q_COREAPP_STARTUP_FUNCTION(installButtonEnter)

bool 是按鈕(const QWidget* 控制項) {
  return qobject_cast<const QPushButton*>(控制項) || qobject_cast<const QToolButton*>(控制項);
}

void 設定欄位行為(QWidget* 欄位, const 欄位規則& 規則) {
  if (auto* f = dynamic_cast<RuleFilter*>(欄位->findChild<QObject*>(QLatin1String(kRuleName), Qt::FindDirectChildrenOnly)))
    f->setRule(規則);
  else
    new RuleFilter(欄位, 規則);
  if (auto* list = qobject_cast<QComboBox*>(欄位)) qn::core::設定清單列距(list);

  QLineEdit* edit = lineEditOf(欄位);
  if (!edit) return;
  if (auto* v = dynamic_cast<RuleValidator*>(const_cast<QValidator*>(edit->validator())))
    v->setRule(規則);
  else
    edit->setValidator(new RuleValidator(edit, 規則));
}

QString 輸入上限文字(int 上限, bool 位元組含中文) {
  if (!位元組含中文) return QStringLiteral("最多只可輸入%1個字!").arg(上限);
  if (上限 < 2) return QStringLiteral("最多只可輸入%1個英數字!").arg(上限);
  return QStringLiteral("最多只可輸入%1個中文字或%2個英數字!").arg(上限 / 2).arg(上限);
}

QString 拒收按鍵文字(const 欄位規則& 規則) {
  if (規則.有號數字 && 規則.按鍵模式 == 0) return QStringLiteral("只可輸入數字、小數點及負號!");
  switch (規則.按鍵模式) {
    case 1: return QStringLiteral("只可輸入數字!");
    case 2: return QStringLiteral("只可輸入英文字母!");
    case 3: return QStringLiteral("只可輸入數字及小數點!");
    case 4: return QStringLiteral("只可輸入數字、小數點及「*」!");
    case 5: return QStringLiteral("只可輸入數字、小數點及「+」!");
    case 6: return QStringLiteral("只可輸入「Y」、「N」、「.」或「*」!");
    default: return {};
  }
}

void 提示輸入上限(QWidget* 欄位, const QString& 文字) {
  if (!欄位) return;
  // Just under the box, where the eye is; the tip window never takes the focus.
  QToolTip::showText(欄位->mapToGlobal(QPoint(0, 欄位->height())), 文字, 欄位);
}

int 欄位位元組上限(const QWidget* 欄位) {
  auto* f = dynamic_cast<RuleFilter*>(欄位->findChild<QObject*>(QLatin1String(kRuleName), Qt::FindDirectChildrenOnly));
  return f ? f->rule().位元組上限 : 0;
}

欄位規則 取得欄位規則(const QWidget* 欄位) {
  auto* f = dynamic_cast<RuleFilter*>(欄位->findChild<QObject*>(QLatin1String(kRuleName), Qt::FindDirectChildrenOnly));
  return f ? f->rule() : 欄位規則{};
}
