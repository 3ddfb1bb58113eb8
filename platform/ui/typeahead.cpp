// Keys typed ahead of a busy program, on the X display.
//
// The display addresses each key to the window that has the keyboard when the
// key is typed, and the toolkit binds each key it reads to a window at once,
// before the keys read with it are delivered. It drops a key bound to a
// window that a modal box blocks by the time it is delivered, or to a window
// that is gone or hidden. So a clerk who types on while the program works
// (F8, the Enter for the box that will say the record is stored, F1 and the
// next record) loses keys: the keys read with F8 are bound to the record
// window and dropped once its save raises the box; the Enter typed while the
// save works is addressed to the record window and dropped too; the box then
// takes the next record's keys and closes on its Enter, and that record is
// never stored, without a word. Keys read with the Enter that closes a box
// are bound to the box and go nowhere.
//
// The router takes every key as the toolkit reads it, and lets it on only
// when the window it will be bound to can take it (shown, not blocked by a
// modal window), and only once the key before it has been delivered: a key
// that raises or closes a box has done so before the next key is bound. A key
// that cannot go on yet waits here, and the keys typed after it wait behind
// it, in the order typed; once it can go on it is handed back through the
// display (the toolkit reads keys only from there), bound to the window that
// has the keyboard then, and the next one follows once it is delivered. A
// key typed into an idle program goes on at once, as it stands.
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <xcb/xcb.h>

#include "platform/ui/dialogs.h"

namespace qn::ui {
namespace {

// How long a key that has been let on may go unseen before the next one
// follows anyway (the toolkit dropped it or an input method took it unseen),
// and how long the first waiting key may wait for a window that can take it
// before it goes on as it stands, as the toolkit alone would take it: a wrong
// guess about where it would go costs a pause, never the keyboard.
constexpr int kUnseenMs = 500;
constexpr int kLongestWaitMs = 2000;
// How often a waiting key looks again while the program is never idle.
constexpr int kRetryMs = 20;

class KeyRouter final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit KeyRouter(xcb_connection_t* c) : QObject(QCoreApplication::instance()), c_(c) {
    // A window of our own that the keys handed back through the display are
    // addressed to: no one else's key carries its number.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    bounce_ = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, bounce_, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(c_);
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] { again(); });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
      if (!w) return;
      focused_.removeAll(w);
      focused_.removeAll(nullptr);
      focused_.append(w);
      while (focused_.size() > 16) focused_.removeFirst();
    });
    // Once the program is idle, every key let on has been delivered or dropped.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
      delivering_ = false;
      release();
    });
    QCoreApplication::instance()->installNativeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
  }
  // The display closes with the toolkit, before this object goes: its window
  // goes with the connection.
  ~KeyRouter() override = default;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_FOCUS_IN: {
        // Where the toolkit binds keys: the window that took the keyboard, unless a
        // modal window blocks it (the toolkit hands the keyboard on to the modal window).
        const auto* f = reinterpret_cast<xcb_focus_in_event_t*>(event);
        if (f->detail == XCB_NOTIFY_DETAIL_POINTER) return false;
        if (QWindow* w = windowOf(f->event); w && !blocked(w)) keyboard_ = f->event;
        return false;
      }
      case XCB_FOCUS_OUT: {
        const auto* f = reinterpret_cast<xcb_focus_out_event_t*>(event);
        if (f->detail != XCB_NOTIFY_DETAIL_POINTER && windowOf(f->event)) keyboard_ = 0;
        return false;
      }
      case XCB_KEY_PRESS:
      case XCB_KEY_RELEASE: return key(reinterpret_cast<xcb_key_press_event_t*>(event));
      default: return false;
    }
  }

  bool eventFilter(QObject*, QEvent* e) override {
    if (!delivering_) return false;
    switch (e->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->nativeScanCode() == delivered_.detail && k->timestamp() == delivered_.time) settled();
        break;
      }
      // An input method took the key.
      case QEvent::InputMethod: settled(); break;
      default: break;
    }
    return false;
  }

 private:
  // A key read from the display (a release has the same shape as a press).
  bool key(xcb_key_press_event_t* k) {
    if ((k->response_type & 0x80) && k->event == bounce_) {
      // A key of ours back from the display: the first of those waiting.
      sent_ = false;
      if (waiting_.empty()) return true;
      if (!delivering_) {
        QWindow* to = route(waiting_.front().event);
        if (to || waitedLong()) {
          const uint8_t sent = k->response_type;
          *k = waiting_.front();
          // The toolkit reads the modifiers of a key handed back from the key itself.
          k->response_type = sent;
          if (to) k->event = to->winId();
          waiting_.pop_front();
          refusedSince_.invalidate();
          letOn(*k);
          return false;
        }
      }
      retry_.start();
      return true;
    }
    // A key as typed: straight on when nothing waits and its window can take it.
    if (waiting_.empty() && !delivering_) {
      if (QWindow* to = route(k->event)) {
        k->event = to->winId();
        letOn(*k);
        return false;
      }
    }
    waiting_.push_back(*k);
    release();
    return true;
  }

  // The window a key addressed to `addressed` goes to now, or none while
  // that window cannot take keys. The toolkit binds a key to the window that
  // holds the keyboard, if any; else to the window the key is addressed to,
  // which is rewritten here to the window that has the program's focus, or
  // had it last and can take keys: with no window of the program holding the
  // keyboard (a box just closed, on a display without a window manager) the
  // display addresses keys to whatever window the pointer is over.
  QWindow* route(xcb_window_t addressed) {
    if (keyboard_) {
      QWindow* w = windowOf(keyboard_);
      // A window destroyed lets the keyboard go with it.
      if (!w) keyboard_ = 0;
      else return takesKeys(w) ? w : nullptr;
    }
    if (QWindow* w = QGuiApplication::focusWindow(); takesKeys(w)) return w;
    for (auto it = focused_.crbegin(); it != focused_.crend(); ++it)
      if (takesKeys(*it)) return *it;
    if (QWindow* w = windowOf(addressed); takesKeys(w)) return w;
    return nullptr;
  }

  static QWindow* windowOf(xcb_window_t id) {
    if (!id) return nullptr;
    for (QWindow* w : QGuiApplication::allWindows())
      if (w->handle() && w->winId() == id) return w;
    return nullptr;
  }

  static bool takesKeys(QWindow* w) { return w && w->handle() && w->isVisible() && !blocked(w); }

  // Whether a modal window keeps keys from `w`, as the toolkit decides it: the
  // newest modal window keeps them from every window that does not stand in
  // it, or only from the windows it stands on when it is modal to its window.
  static bool blocked(QWindow* w) {
    if (w->type() == Qt::Popup || w->type() == Qt::ToolTip) return false;
    QWindow* newest = QGuiApplication::modalWindow();
    if (!newest || w == newest || newest->isAncestorOf(w, QWindow::IncludeTransients)) return false;
    const auto blocks = [w](QWindow* modal) {
      if (modal->modality() != Qt::WindowModal) return true;
      for (QWindow* a = w; a; a = a->parent(QWindow::IncludeTransients))
        if (a->isAncestorOf(modal, QWindow::IncludeTransients)) return true;
      return false;
    };
    if (blocks(newest)) return true;
    for (QWindow* m : QGuiApplication::topLevelWindows()) {
      if (m == newest || !m->isVisible() || !m->isModal()) continue;
      if (m == w || m->isAncestorOf(w, QWindow::IncludeTransients)) continue;
      if (blocks(m)) return true;
    }
    return false;
  }

  void letOn(const xcb_key_press_event_t& k) {
    delivering_ = true;
    delivered_ = k;
    deliveredAt_.start();
    retry_.start();
  }

  void settled() {
    delivering_ = false;
    release();
  }

  // Hands the first waiting key back through the display, once the key let on
  // before it has been delivered; it is let on as it comes back, if its window
  // can take it then.
  void release() {
    if (sent_ || delivering_ || waiting_.empty()) return;
    if (!route(waiting_.front().event) && !waitedLong()) {
      retry_.start();
      return;
    }
    xcb_key_press_event_t out = waiting_.front();
    out.event = bounce_;
    xcb_send_event(c_, false, bounce_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&out));
    xcb_flush(c_);
    sent_ = true;
  }

  void again() {
    if (delivering_ && deliveredAt_.elapsed() > kUnseenMs) delivering_ = false;
    release();
    if (delivering_ || (!waiting_.empty() && !sent_)) retry_.start();
  }

  // Whether the first waiting key has waited its longest for a window that
  // takes it, counted from the first time it found none.
  bool waitedLong() {
    if (!refusedSince_.isValid()) refusedSince_.start();
    return refusedSince_.elapsed() > kLongestWaitMs;
  }

  xcb_connection_t* c_;
  xcb_window_t bounce_ = 0;
  xcb_window_t keyboard_ = 0;  // the window the toolkit binds keys to, if any
  QList<QPointer<QWindow>> focused_;  // the windows that had the focus, the last one last
  std::deque<xcb_key_press_event_t> waiting_;  // in the order typed
  QElapsedTimer refusedSince_;                 // since the first of them first found no window
  bool sent_ = false;        // the first waiting key is on its way back
  bool delivering_ = false;  // a key has been let on and not yet delivered
  xcb_key_press_event_t delivered_{};
  QElapsedTimer deliveredAt_;
  QTimer retry_;
};

}  // namespace

void keepKeysTypedAhead() {
  static QPointer<KeyRouter> router;
  if (router || !qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  router = new KeyRouter(x11->connection());
}

}  // namespace qn::ui
