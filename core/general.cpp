// Window set-up and typed keys of mod一般.

#include "core/general.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextEdit>

#include "platform/base/units.h"
#include "platform/ui/dialogs.h"

namespace {

const char* const kLockedProperty = "Locked";
const char* const kComboLockName = "qn-combo-lock";

bool isPartOfCompound(const QWidget* w) {
  // The edit part of a combo or spin box, the editors of a list: these are
  // pieces of another control, not boxes of the window.
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QAbstractItemView*>(p))
      return true;
    if (p->isWindow()) break;
  }
  return false;
}

bool hasTagMinusOne(const QWidget* w) { return w->property("Tag").toString() == QLatin1String("-1"); }

// The text and drop-down boxes of a window, in the order of its control tree.
QList<QPointer<QWidget>> boxesOf(QWidget* window) {
  QList<QPointer<QWidget>> out;
  if (!window) return out;
  QWidget* top = window->window();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != top) continue;  // a dialog of its own
    if (是文字方塊(w) || 是下拉方塊(w)) out.append(w);
  }
  return out;
}

// Keeps a locked combo box from opening its list or changing its choice.
class ComboLock : public QObject {
 public:
  explicit ComboLock(QComboBox* combo) : QObject(combo) {
    setObjectName(QLatin1String(kComboLockName));
    combo->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!o->property(kLockedProperty).toBool()) return false;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
        return true;
      case QEvent::KeyPress: {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Moving on, closing and copying still work.
        return !(k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter ||
                 k == Qt::Key_Escape ||
                 static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy));
      }
      default:
        return false;
    }
  }
};

}  // namespace

// ---- Colours --------------------------------------------------------------------

QColor 轉換色彩(qint64 色彩值, const QWidget* 參考) {
  if (色彩值 >= 0x80000000LL) {
    const QPalette p = 參考 ? QApplication::palette(參考) : QApplication::palette();
    switch (色彩值 & 0xFF) {
      case 0x05: return p.color(QPalette::Base);             // window
      case 0x08: return p.color(QPalette::Text);             // window text
      case 0x0D: return p.color(QPalette::Highlight);        // highlight
      case 0x0E: return p.color(QPalette::HighlightedText);  // highlight text
      case 0x0F: return p.color(QPalette::Button);           // button face
      case 0x12: return p.color(QPalette::ButtonText);       // button text
      case 0x11: return p.color(QPalette::Disabled, QPalette::Text);  // grey text
      default: return p.color(QPalette::Window);
    }
  }
  if (色彩值 < 0) return {};
  return QColor(int(色彩值 & 0xFF), int((色彩值 >> 8) & 0xFF), int((色彩值 >> 16) & 0xFF));
}

void 設定底色(QWidget* 控制項, qint64 色彩值) {
  QPalette p = 控制項->palette();
  const QColor c = 轉換色彩(色彩值, 控制項);
  p.setColor(QPalette::Base, c);
  if (auto* combo = qobject_cast<QComboBox*>(控制項); combo && !combo->isEditable()) p.setColor(QPalette::Button, c);
  控制項->setPalette(p);
}

QColor 取得底色(const QWidget* 控制項) { return 控制項->palette().color(QPalette::Base); }

// ---- Controls ---------------------------------------------------------------------

bool 是文字方塊(const QWidget* 控制項) {
  if (!控制項) return false;
  if (qobject_cast<const QLineEdit*>(控制項)) return !isPartOfCompound(控制項);
  return qobject_cast<const QPlainTextEdit*>(控制項) || qobject_cast<const QTextEdit*>(控制項);
}

bool 是下拉方塊(const QWidget* 控制項) { return qobject_cast<const QComboBox*>(控制項) != nullptr; }

QString 欄位文字(const QWidget* 控制項) {
  if (auto* e = qobject_cast<const QLineEdit*>(控制項)) return e->text();
  if (auto* c = qobject_cast<const QComboBox*>(控制項)) return c->currentText();
  if (auto* p = qobject_cast<const QPlainTextEdit*>(控制項)) return p->toPlainText();
  if (auto* t = qobject_cast<const QTextEdit*>(控制項)) return t->toPlainText();
  return {};
}

void 設定欄位文字(QWidget* 控制項, const QString& 文字) {
  if (auto* e = qobject_cast<QLineEdit*>(控制項)) {
    e->setText(文字);
  } else if (auto* c = qobject_cast<QComboBox*>(控制項)) {
    if (c->isEditable()) {
      // A text of the list is its chosen item, so that the arrow keys step
      // on from the item shown; any other text stands in the box with
      // nothing chosen.
      const int k = 文字.isEmpty() ? -1 : c->findText(文字, Qt::MatchExactly | Qt::MatchCaseSensitive);
      if (k >= 0) {
        c->setCurrentIndex(k);
        return;
      }
      if (c->currentIndex() >= 0) {
        // The item goes unchosen without the box seeming to be emptied on the way.
        const QSignalBlocker quiet(c);
        c->setCurrentIndex(-1);
      }
      c->setEditText(文字);
    } else {
      c->setCurrentIndex(c->findText(文字));
    }
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(控制項)) {
    p->setPlainText(文字);
  } else if (auto* t = qobject_cast<QTextEdit*>(控制項)) {
    t->setPlainText(文字);
  }
}

bool 是否鎖定(const QWidget* 控制項) {
  if (auto* e = qobject_cast<const QLineEdit*>(控制項)) return e->isReadOnly();
  if (auto* p = qobject_cast<const QPlainTextEdit*>(控制項)) return p->isReadOnly();
  if (auto* t = qobject_cast<const QTextEdit*>(控制項)) return t->isReadOnly();
  return 控制項 && 控制項->property(kLockedProperty).toBool();
}

void 設定鎖定(QWidget* 控制項, bool 鎖定) {
  if (auto* e = qobject_cast<QLineEdit*>(控制項)) {
    e->setReadOnly(鎖定);
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(控制項)) {
    p->setReadOnly(鎖定);
  } else if (auto* t = qobject_cast<QTextEdit*>(控制項)) {
    t->setReadOnly(鎖定);
  } else if (auto* c = qobject_cast<QComboBox*>(控制項)) {
    if (!c->findChild<QObject*>(QLatin1String(kComboLockName), Qt::FindDirectChildrenOnly)) new ComboLock(c);
    c->setProperty(kLockedProperty, 鎖定);
    if (c->lineEdit()) c->lineEdit()->setReadOnly(鎖定);
  }
}

bool 是否停駐(const QWidget* 控制項) { return 控制項->focusPolicy() & Qt::TabFocus; }

void 設定停駐(QWidget* 控制項, bool 停駐) {
  const int policy = 控制項->focusPolicy();
  控制項->setFocusPolicy(Qt::FocusPolicy(停駐 ? (policy | Qt::TabFocus) : (policy & ~Qt::TabFocus)));
}

// ---- Window set-up ------------------------------------------------------------------

void 表單置中(QWidget* 視窗) {
  QScreen* screen = 視窗->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const int taskBar = qRound(qn::units::twipsToPixels(420, screen->logicalDotsPerInchY()));
  // A window not shown yet takes the size its layout asks for when it shows
  // (never less than the layout's minimum; without a size of its own, the
  // layout's): centred for that size, not for the one it has before.
  QSize size = 視窗->frameGeometry().size();
  if (!視窗->isVisible() && 視窗->layout()) {
    if (!視窗->testAttribute(Qt::WA_Resized)) {
      視窗->adjustSize();
      size = 視窗->frameGeometry().size();
    } else {
      // Rows that need more height than the window was given make it taller when it shows.
      size.setHeight(std::max(size.height(), 視窗->minimumSizeHint().height()));
    }
  }
  // A window larger than the screen gets a negative position, as it always has.
  視窗->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height() - taskBar) / 2);
}

void 清除畫面資料(QWidget* 視窗) {
  for (const QPointer<QWidget>& w : boxesOf(視窗)) {
    if (!w || hasTagMinusOne(w)) continue;
    if (auto* c = qobject_cast<QComboBox*>(w.data())) {
      c->clear();
      c->clearEditText();
    } else if (auto* e = qobject_cast<QLineEdit*>(w.data())) {
      e->clear();
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w.data())) {
      p->clear();
    } else if (auto* t = qobject_cast<QTextEdit*>(w.data())) {
      t->clear();
    }
    qn::ui::repaint();
  }
}

void 鎖定畫面欄位(QWidget* 視窗) {
  for (const QPointer<QWidget>& w : boxesOf(視窗)) {
    if (w) 設定鎖定(w, true);
    qn::ui::repaint();
  }
}

void 開放畫面欄位(QWidget* 視窗) {
  for (const QPointer<QWidget>& w : boxesOf(視窗)) {
    if (w && !hasTagMinusOne(w)) 設定鎖定(w, false);
    qn::ui::repaint();
  }
}

void 鎖定欄位(QWidget* 控制項) {
  設定鎖定(控制項, true);
  設定停駐(控制項, false);
}

void 開放欄位(QWidget* 控制項) {
  控制項->setEnabled(true);
  設定鎖定(控制項, false);
  設定停駐(控制項, true);
}

void 設定唯讀欄位(QWidget* 控制項) {
  設定鎖定(控制項, true);
  設定停駐(控制項, false);
  設定底色(控制項, k唯讀底色);
}

void 設定輸入欄位(QWidget* 控制項) {
  設定鎖定(控制項, false);
  設定停駐(控制項, true);
  設定底色(控制項, k視窗底色);
}

void 標示欄位(QWidget* 控制項) { 設定底色(控制項, k標示底色); }

void 選取全部文字(QWidget* 控制項) {
  if (auto* c = qobject_cast<QComboBox*>(控制項)) {
    if (c->lineEdit()) 選取全部文字(c->lineEdit());
  } else if (auto* e = qobject_cast<QLineEdit*>(控制項)) {
    e->setSelection(0, e->text().size());
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(控制項)) {
    p->selectAll();
  } else if (auto* t = qobject_cast<QTextEdit*>(控制項)) {
    t->selectAll();
  }
}

// ---- Typed keys ---------------------------------------------------------------------

int 轉大寫(int 按鍵) { return (按鍵 >= 'a' && 按鍵 <= 'z') ? 按鍵 - 'a' + 'A' : 按鍵; }
int 轉小寫(int 按鍵) { return (按鍵 >= 'A' && 按鍵 <= 'Z') ? 按鍵 - 'A' + 'a' : 按鍵; }

int 過濾按鍵(int 按鍵, int 模式) {
  if (模式 < 1 || 模式 > 6) return 按鍵;
  if (按鍵 == k退格鍵 || 按鍵 == kEnter鍵) return 按鍵;
  const bool digit = 按鍵 >= '0' && 按鍵 <= '9';
  switch (模式) {
    case 1: return digit ? 按鍵 : 0;
    case 2: {
      const int upper = 轉大寫(按鍵);
      return (upper >= 'A' && upper <= 'Z') ? upper : 0;
    }
    case 3: return (digit || 按鍵 == '.') ? 按鍵 : 0;
    case 4: return (digit || 按鍵 == '.' || 按鍵 == '*') ? 按鍵 : 0;
    case 5: return (digit || 按鍵 == '.' || 按鍵 == '+') ? 按鍵 : 0;
    case 6: return (按鍵 == 'Y' || 按鍵 == 'N' || 按鍵 == '.' || 按鍵 == '*') ? 按鍵 : 0;
  }
  return 按鍵;
}

QString 過濾插入文字(const QString& 文字, const std::function<int(int)>& 按鍵規則) {
  const QList<uint> chars = 文字.toUcs4();
  std::vector<int> codes;
  codes.reserve(chars.size());
  for (uint ch : chars) {
    const int code = 按鍵規則(int(ch));
    codes.push_back(code == k退格鍵 || code == kEnter鍵 ? 0 : code);
  }
  // Blanks around the piece (a copied cell's line end) go if the rule refuses them.
  auto 可略 = [&](qsizetype i) { return codes[std::size_t(i)] == 0 && QChar::isSpace(char32_t(chars[i])); };
  qsizetype first = 0, last = chars.size();
  while (first < last && 可略(first)) ++first;
  while (last > first && 可略(last - 1)) --last;
  QString out;
  for (qsizetype i = first; i < last; ++i) {
    const int code = codes[std::size_t(i)];
    if (code <= 0) return {};
    const char32_t c = char32_t(code);
    out += QString::fromUcs4(&c, 1);
  }
  return out;
}
