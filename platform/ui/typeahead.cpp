// The clerk's keys, clicks and input-method text on the X display, in the
// order he made them, busy program or idle.
//
// Alone, the toolkit reads everything the display has queued in one batch,
// binds each key to the window that holds the keyboard at that moment and
// hands it to the input method with the focus of that moment, before any key
// of the batch has acted. So a clerk who types on while the program works
// meets three faults. Keys read with the F8 whose save raises a box are bound
// to the record window, which the box then blocks, and are dropped. A click
// read in the batch acts at once, before the keys typed ahead of it have
// reached their box. And the input method, which answers each key later over
// D-Bus, composes a key for the box the focus stood in when the key was read,
// while the keys before it have moved the focus on.
//
// Here every key, button and wheel turn the display sends waits its turn in
// one queue, and goes on to the toolkit only once the event before it has
// acted to the end: the toolkit has taken it, the input method has answered
// it (main asks both input methods to answer each key before the toolkit goes
// on: prepareInput) and what it set going in the program (the commit of a
// composition, a box's selection, a window opening or closing) has run. A
// waiting event is handed back through the display, to be read again behind
// whatever the events before it asked of the display (a window mapped, the
// keyboard given to it). An event into an idle program goes on at once, as it
// stands. The pointer's moves (and its crossing into and out of windows) act
// on nothing but what is under the pointer: they go on as they come, and the
// toolkit reads them and keeps only the last of a run, however fast they come.
// A click carries its own place, so it acts where it was made.
//
// A key goes on only to a window that can take it, as the toolkit binds it:
// the window that holds the keyboard, neither hidden nor blocked by a modal
// window. While the keyboard is on no window of the program (a window closed
// on a display without a window manager leaves it on the display's root,
// where the input method does not engage) or on a window a modal box blocks,
// the key waits and the keyboard is given back to the window that should
// have it: the modal box, else the window beneath.
//
// What the clerk could not see takes none of his keys. A box appears when it
// is on the screen (mapped and drawn), in the display's own time. A box that
// asks (more than one answer) takes only keys typed after it appeared: a key
// typed before it was meant for the window beneath it and is dropped, so that
// no question is ever answered by a key typed before the clerk saw it. A box
// that refuses (says something did not happen: an input error, a refused
// save, a failed print, a look-up opened because a code named nothing) takes
// only keys typed once it has been on the screen half a second, and half a
// second after the last key it dropped: the keys typed before then, at it or
// ahead of it through a busy program, are dropped with a beep and never go on
// to the window beneath once it is gone, so that a refused record never takes
// the next record's keys. A click on the window it keeps from input was made
// as blindly: it is dropped, it rings, the box comes to the front, and the
// half second begins again. A completion notice ("資料儲存完畢!") takes the
// keys typed ahead of it, as the Enter typed during a save is meant for it.
// A moment once passed (a hold's end, the time a question appeared) is over
// as soon as the display's time is past it and no event typed before it
// still waits: its time is never compared with again, for the display's
// clock wraps every 49.7 days and the program is left open for weeks.
//
// Nothing waits without a bound. A key finds a window that can take it within
// a few seconds, else it goes on as the toolkit alone would take it, and so do
// the keys behind it until a window can take them again. An event handed back
// that the display has not returned within a moment is handed back again. And
// an input method that does not answer within a moment (stopped, hung) is left
// out of the keys until it answers again: each key goes on as a plain key, as
// it would with no input method, instead of the toolkit waiting for it; but
// while it holds a word open, the keys wait for it some seconds, then the
// word lands as it shows, before them.
#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <optional>
#include <xcb/xcb.h>

#include "platform/ui/typeahead.h"

namespace qn::ui {
namespace {

// How often a waiting event looks again while nothing else wakes it, how
// long a window asked for the keyboard has before it is asked again, and how
// long waiting keys wait for a window that can take them before they go on as
// they stand, as the toolkit alone would take them: a wrong guess costs a
// pause, never the keyboard.
constexpr int kRetryMs = 20;
constexpr int kAskAgainMs = 300;
constexpr int kLongestWaitMs = 3000;
// How long the display has to return an event handed back before it is
// handed back again (the copy that comes late is dropped).
constexpr int kBounceMs = 500;
// How long the input method has to answer before it counts as not answering,
// and how long a call that looks whether it answers again may wait.
constexpr int kAnswerMs = 400;
constexpr int kRecoveryMs = 5000;
// How long a key waits for an input method that does not answer while it
// holds a word open (a loaded machine makes one late by a second without a
// sign), before the word ends as it shows and the keys go on as plain keys.
constexpr int kWordWaitMs = 4000;
// The rounds of the program's posted work an event has to itself before the
// next one goes on: the first runs what the event posted (the input method's
// answer: its commit, or the key it hands back to be delivered; a selection
// put off to the next round), the second what that posted, the third what
// the key handed back set going. The display's events and the toolkit's own
// queue of them (where a key handed back waits) are taken between rounds: a
// posted round wakes the event loop, which takes them on each pass.
constexpr int kSettleRounds = 3;
// How long a window that says something did not happen has been on the
// screen before it takes the clerk's keys (as browsers hold the buttons of a
// dialog that matters): the keys typed before then were meant for what he
// expected, and a box closed by them would go unread.
constexpr int kHoldMs = 500;
// How soon after a moment has passed the display is asked whether it has
// (its time then retires the moment), and how long a look may be put off
// while the moment is far ahead or events typed before it still wait.
constexpr int kPastMomentMs = 20;
constexpr int kLookAgainMs = 1000;

const char* const kQuestionProperty = "qn-question";
const char* const kRefusalProperty = "qn-refusal";
const char* const kComposesInPartProperty = "qn-composes-in-part";

// The events that act on what has the keyboard or on what they are made on,
// and wait their turn. The pointer's moves and crossings do not.
bool waitsItsTurn(uint8_t kind) {
  switch (kind) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: return true;
    default: return false;
  }
}
bool isKey(uint8_t kind) { return kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE; }

// A key's and a button's events have one layout (kind, detail, sequence,
// time, root, event window, child, positions, state), in the display's 32
// bytes.
using InputEvent = xcb_key_press_event_t;
static_assert(sizeof(InputEvent) == 32 && sizeof(xcb_button_press_event_t) == 32);

// Whether display time `a` comes before `b` (the clock wraps after 49 days).
bool before(xcb_timestamp_t a, xcb_timestamp_t b) { return static_cast<int32_t>(a - b) < 0; }

// The input method's own line to the program: the toolkit's input-method
// module talks to the input method over a bus connection of its own, and
// everything the input method sent on it (a composition committed, a key
// handed back, a window's input context made) reaches the program ahead of
// the answer to a call made after it. So a call of ours on that line, once
// answered, says the input method has answered all that went before.
//
// The line also tells whether the input method answers at all. The toolkit's
// module waits for the input method's answer to each key (prepareInput) for
// as long as the bus lets a call wait, many seconds, with every window of the
// program still. So a key goes on to the module only once the input method
// has answered a call of ours, within a moment; one that does not answer in
// time is left out of the keys until it answers a later call.
class InputMethodLine final : public QObject {
 public:
  explicit InputMethodLine(QObject* parent) : QObject(parent) {
    const QString module = qEnvironmentVariable("QT_IM_MODULE");
    if (module.startsWith(QLatin1String("fcitx"))) {
      connection_ = QStringLiteral("fcitx");
      service_ = QStringLiteral("org.fcitx.Fcitx5");
      path_ = QStringLiteral("/");
    } else if (module == QLatin1String("ibus")) {
      connection_ = QStringLiteral("QIBusProxy");
      service_ = QStringLiteral("org.freedesktop.IBus");
      path_ = QStringLiteral("/org/freedesktop/IBus");
    }
  }
  // fcitx makes an input context for each window the first time it has the
  // keyboard, and composes there only once it is made.
  bool contextPerWindow() const { return connection_ == QLatin1String("fcitx"); }
  bool inUse() const { return !connection_.isEmpty(); }
  // The call, or nothing when no input method is on its line.
  std::optional<QDBusPendingCall> call(int timeoutMs) const {
    if (connection_.isEmpty()) return std::nullopt;
    QDBusConnection line(connection_);
    if (!line.isConnected()) return std::nullopt;
    QDBusMessage ping =
        QDBusMessage::createMethodCall(service_, path_, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    // Asking never starts an input method that is not running.
    ping.setAutoStartService(false);
    return line.asyncCall(ping, timeoutMs);
  }
  // Whether the input method answered lately (or none is on the line).
  bool answering() const { return !silent_; }
  // Whether the input method answers now, a moment at most: the key about to
  // go on may be handed to it. While it is silent this does not wait, and
  // looks in the background whether it answers again.
  bool answersNow() {
    if (silent_) {
      lookAgain();
      return false;
    }
    std::optional<QDBusPendingCall> c = call(kAnswerMs);
    if (!c) return true;
    c->waitForFinished();
    if (!timedOut(*c)) return true;
    silent_ = true;
    lookAgain();
    return false;
  }
  // Waits for the answer to a call (a moment at most): the input method has
  // then answered all that went before. Nothing while it is silent.
  void waitForAll() { (void)answersNow(); }

 private:
  static bool timedOut(const QDBusPendingCall& c) {
    if (!c.isError()) return false;
    const QDBusError::ErrorType e = c.error().type();
    return e == QDBusError::NoReply || e == QDBusError::Timeout || e == QDBusError::TimedOut;
  }
  // One call at a time looks whether a silent input method answers again.
  void lookAgain() {
    if (looking_) return;
    std::optional<QDBusPendingCall> c = call(kRecoveryMs);
    if (!c) {
      silent_ = false;
      return;
    }
    looking_ = true;
    auto* answer = new QDBusPendingCallWatcher(*c, this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
      answer->deleteLater();
      looking_ = false;
      // Silent still: it is asked again, so that it is heard as soon as it
      // answers, typed to or not.
      if (timedOut(*answer)) lookAgain();
      else silent_ = false;
    });
  }

  QString connection_, service_, path_;
  bool silent_ = false;   // the input method did not answer the last call in time
  bool looking_ = false;  // a call looks whether it answers again
};

InputMethodLine* inputMethodLine() {
  static QPointer<InputMethodLine> line;
  if (!line && QCoreApplication::instance()) line = new InputMethodLine(QCoreApplication::instance());
  return line;
}

// What the input method answered a key (a composition committed, the
// composing text changed) reaches the boxes before the key itself: the
// toolkit hands the key on as soon as the input method has answered it, and
// the answer's text only after the key has acted, so that a composition an
// unhandled key committed (Tab, F8) would land in the box the key moved to,
// or after the save had read the boxes. And a command finishes the
// composition first: a function key (F8 saves), a click on a button or into
// another box reads or leaves the boxes, and a composition the input method
// still holds open (中文 underlined in its box) is not yet the box's text.
//
// This is the one home of the rules of a composition's end. What it showed
// lands once, in its own box, as it showed: the input method is asked to
// drop it, and what it commits meanwhile (fcitx's module commits it as it
// is reset; ibus's engine, with chewing, commits it or only its converted
// part, a moment later) is not taken. And a composition that ended without
// a key of its own (the program ended it, or the toolkit as the focus
// moved) may come again from the input method as it is reset: what it
// commits before it has answered a call made after the end is that echo,
// and is dropped.
class CompositionFirst final : public QObject {
 public:
  explicit CompositionFirst(QObject* parent) : QObject(parent) {
    // The toolkit commits a composition as the focus leaves its box, and
    // resets the input method: what the box took last may come again.
    connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, [this] {
      if (!lastCommit_.isEmpty()) expectEcho(lastCommit_);
    });
  }

  // Whether the input method holds a word open (its composing text shown)
  // in the object that has the focus.
  bool wordOpen() const {
    return composingIn_ && !composing_.isEmpty() && composingIn_ == QGuiApplication::focusObject();
  }

  // The composition open in the box that has the focus becomes its text, as
  // it shows, once.
  void end() {
    if (composingIn_ && composingIn_ == QGuiApplication::focusObject()) end(composingIn_, composing_);
  }
  // The composition showing `shown` in `where`, which has the focus.
  void end(QObject* where, QString shown) {
    QInputMethod* im = QGuiApplication::inputMethod();
    const QPointer<QObject> box = where;
    if (!im || !box || shown.isEmpty()) return;
    ending_ = true;
    im->reset();
    line_->waitForAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    ending_ = false;
    composingIn_ = nullptr;
    composing_.clear();
    if (box) {
      QInputMethodEvent ended;
      ended.setCommitString(shown);
      QCoreApplication::sendEvent(box, &ended);
    }
    expectEcho({});
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::InputMethod: {
        auto* m = static_cast<QInputMethodEvent*>(e);
        // Ending: what the input method commits is not taken (what it showed
        // lands, end()); its composing text going away still is.
        if (ending_) {
          if (m->commitString().isEmpty()) break;
          if (m->preeditString().isEmpty()) return true;
          QInputMethodEvent rest(m->preeditString(), m->attributes());
          QCoreApplication::sendEvent(o, &rest);
          return true;
        }
        if (isEcho(*m)) return true;
        // A new composition begun: the input method has gone past what it
        // sent again, and what it commits is the clerk's, whatever it is
        // (the same word again in the next box).
        if (!m->preeditString().isEmpty()) echo_.pending = false;
        if (!m->commitString().isEmpty()) lastCommit_ = m->commitString();
        composing_ = m->preeditString();
        composingIn_ = composing_.isEmpty() ? nullptr : o;
        break;
      }
      case QEvent::ShortcutOverride: {
        // The first the program sees of a key press (it goes to the focus
        // box, then to each widget it stands in): what the input method
        // answered it, and the keys before it, which the toolkit posts, is
        // taken before the key acts.
        const auto* k = static_cast<QKeyEvent*>(e);
        if (overriding_ && k->timestamp() == lastKeyTime_ && k->key() == lastKey_) break;
        overriding_ = true;
        lastKeyTime_ = k->timestamp();
        lastKey_ = k->key();
        lastCommit_.clear();
        // Once the input method has answered, nothing of what it sent before
        // this key comes any more: no more echo. (While it does not answer,
        // the echo may still come.)
        if (!line_->inUse() || line_->answersNow()) {
          QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
          echo_.pending = false;
        }
        if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35) end();
        break;
      }
      case QEvent::KeyPress: {
        overriding_ = false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key >= Qt::Key_F1 && key <= Qt::Key_F35) end();
        break;
      }
      case QEvent::MouseButtonPress:
        if (auto* w = qobject_cast<QWidget*>(o); w && clickEnds(w)) end();
        break;
      default: break;
    }
    return false;
  }

 private:
  // A click ends the composition when it presses a button or takes the
  // focus to another box (the toolkit gives the focus to the first widget
  // up from the one clicked that takes it by a click). A click inside the
  // composing box is the input method's (it moves within the word), but
  // not one on a widget that composes in a part of its own (a grid, in its
  // current cell): whatever it falls on there (another cell, a heading) is
  // another place.
  bool clickEnds(QWidget* clicked) const {
    if (!composingIn_ || composing_.isEmpty()) return false;
    if (qobject_cast<QAbstractButton*>(clicked)) return true;
    for (QWidget* w = clicked; w; w = w->isWindow() ? nullptr : w->parentWidget())
      if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
        return w != composingIn_ || w->property(kComposesInPartProperty).toBool();
    return false;
  }

  // The input method may send again the composition that just ended: the
  // text `text`, or with none given whatever it commits.
  void expectEcho(const QString& text) { echo_ = {text, true}; }
  bool isEcho(const QInputMethodEvent& m) {
    if (!echo_.pending || m.commitString().isEmpty() || !m.preeditString().isEmpty() || m.replacementLength() != 0)
      return false;
    if (echo_.text.isEmpty()) return true;
    if (m.commitString() != echo_.text) return false;
    echo_.pending = false;
    return true;
  }

  struct Echo {
    QString text;  // none: anything it commits
    bool pending = false;
  };
  InputMethodLine* const line_ = inputMethodLine();
  QPointer<QObject> composingIn_;  // the box a composition is open in, if any
  QString composing_;              // what it shows
  bool ending_ = false;            // end() is asking the input method to drop it
  QString lastCommit_;             // what the input method committed since the last key
  Echo echo_;
  bool overriding_ = false;  // the key press last seen is still on its way to its box
  quint64 lastKeyTime_ = 0;
  int lastKey_ = 0;
};

CompositionFirst* compositionFirst() {
  static QPointer<CompositionFirst> first;
  if (!first && qGuiApp) {
    first = new CompositionFirst(qGuiApp);
    qGuiApp->installEventFilter(first);
  }
  return first;
}

class InputQueue final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit InputQueue(xcb_connection_t* c)
      : QObject(QCoreApplication::instance()), c_(c), settle_(static_cast<QEvent::Type>(QEvent::registerEventType())) {
    // A window of our own that waiting events are handed back through, and
    // whose property changes tell the display's time: no one else's event
    // carries its number.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    bounce_ = xcb_generate_id(c_);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, bounce_, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] { pump(); });
    // An event handed back that the display has not returned is handed back again.
    handedBack_.setSingleShot(true);
    handedBack_.setInterval(kBounceMs);
    connect(&handedBack_, &QTimer::timeout, this, [this] {
      sent_ = false;
      pump();
    });
    look_.setSingleShot(true);
    connect(&look_, &QTimer::timeout, this, [this] {
      timing_.push_back({nullptr, Timing::Look});
      askTime();
    });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
      if (!w) return;
      focused_.removeAll(w);
      focused_.removeAll(nullptr);
      focused_.append(w);
      while (focused_.size() > 16) focused_.removeFirst();
      // A window that has had the keyboard hands it on as it hides.
      if (!watched_.contains(w)) {
        watched_.insert(w);
        connect(w, &QWindow::visibleChanged, this, [this, w](bool visible) {
          if (!visible) handOver(w);
        });
        connect(w, &QObject::destroyed, this, [this, w] { watched_.remove(w); });
      }
    });
    // A window that takes the keyboard for the first time: fcitx makes its
    // input context, and its keys wait until that is done.
    if (line_->contextPerWindow())
      connect(qGuiApp, &QGuiApplication::focusObjectChanged, this, [this] { awaitContext(QGuiApplication::focusWindow()); });
    QCoreApplication::instance()->installNativeEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
  }
  // The display closes with the toolkit, before this object goes: its window
  // goes with the connection.
  ~InputQueue() override = default;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const uint8_t kind = event->response_type & 0x7f;
    if (waitsItsTurn(kind)) {
      auto* e = reinterpret_cast<InputEvent*>(event);
      // The display's own events come in the order of its clock (one sent
      // by a program, as those handed back, carries whatever time it was given).
      if (!(e->response_type & 0x80)) heard(e->time);
      return input(e);
    }
    switch (kind) {
      case XCB_FOCUS_IN: {
        // The window the toolkit binds keys to: the one that took the keyboard,
        // unless a modal window blocks it (the toolkit then hands the keyboard
        // on to the modal window and binds nothing meanwhile).
        const auto* f = reinterpret_cast<xcb_focus_in_event_t*>(event);
        if (f->detail == XCB_NOTIFY_DETAIL_POINTER) return false;
        if (QWindow* w = windowOf(f->event); w && !blocked(w)) keyboard_ = f->event;
        wake();
        return false;
      }
      case XCB_FOCUS_OUT: {
        const auto* f = reinterpret_cast<xcb_focus_out_event_t*>(event);
        if (f->detail != XCB_NOTIFY_DETAIL_POINTER && windowOf(f->event)) keyboard_ = 0;
        return false;
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (p->window != bounce_) return false;
        heard(p->time);
        // The display's time when a box that asks or refuses was on the
        // screen: a box that refuses holds every key typed until a moment
        // after it.
        // One that closes before its moment (a click, the program) ends
        // its hold then: the keys typed after it are the window beneath's.
        if (!timing_.empty()) {
          const Timing t = timing_.front();
          timing_.pop_front();
          if (t.kind == Timing::Closed) {
            if (holding_ && before(p->time, holdUntil_)) holdUntil_ = p->time;
          } else if (QWindow* w = t.kind == Timing::OnScreen ? t.window.data() : nullptr) {
            // Every event typed before it has been read by now.
            appeared_.insert(w, read_);
            if (isRefusal(w) && w->isVisible()) holdUntil(p->time + kHoldMs);
          }
        }
        // Every event typed before this time has been read: what it has passed
        // is over.
        retire(p->time);
        wake();
        return true;
      }
      default: return false;
    }
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::InputMethodQuery:
        // A key going on while the input method is silent: the box says it
        // takes no input method (plainKey), so that the toolkit's module
        // leaves the key to the box instead of waiting for the answer.
        if (plainKey_ && (static_cast<QInputMethodQueryEvent*>(e)->queries() & Qt::ImEnabled)) {
          o->event(e);
          static_cast<QInputMethodQueryEvent*>(e)->setValue(Qt::ImEnabled, false);
          return true;
        }
        break;
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        // The key has passed the input method's module.
        plainKey(false);
        break;
      case QEvent::Expose:
        // A box that asks or refuses is on the screen once the display has
        // mapped it (it is exposed only then, however long a window manager
        // takes) and the toolkit has drawn it, which it does as it handles
        // this event: its time is taken right after, in the display's own
        // order, behind the drawing.
        if (auto* w = qobject_cast<QWindow*>(o); w && w->isExposed() && marked(w))
          QTimer::singleShot(0, this, [this, w = QPointer<QWindow>(w)] {
            if (w && w->isExposed()) noteAppearing(w);
          });
        break;
      case QEvent::Hide:
        if (auto* w = qobject_cast<QWindow*>(o); w && appeared_.remove(w) && isRefusal(w) && holding_) {
          // Its keys wait until the display has told when it closed.
          timing_.push_back({w, Timing::Closed});
          askTime();
        }
        break;
      case QEvent::WindowBlocked:
      case QEvent::WindowUnblocked:
        // Which windows a modal window keeps keys from, as the toolkit
        // itself decides it (a modal window opened later is never kept from
        // them by one opened before it).
        if (auto* w = qobject_cast<QWindow*>(o)) {
          if (e->type() == QEvent::WindowUnblocked) {
            blockedByModal_.remove(w);
          } else {
            blockedByModal_.insert(w);
            forgetWhenGone(w);
          }
        }
        break;
      default: break;
    }
    return false;
  }

 protected:
  void customEvent(QEvent* e) override {
    if (e->type() != settle_) return;
    plainKey(false);
    if (++rounds_ < kSettleRounds) {
      QCoreApplication::postEvent(this, new QEvent(settle_), Qt::LowEventPriority);
      return;
    }
    inFlight_ = false;
    pump();
  }

 private:
  enum class Verdict { Go, Wait, Drop };

  // An input event read from the display.
  bool input(InputEvent* e) {
    if ((e->response_type & 0x80) && e->event == bounce_) return bounced(e);
    // Numbered in the order read, which is the order typed.
    const quint64 read = ++read_;
    if (waiting_.empty() && !inFlight_ && !sent_) {
      switch (verdict(*e, read)) {
        case Verdict::Go: {
          const ImTurn turn = imTurn(*e, true);
          if (turn == ImTurn::Wait) break;
          goOn(*e, turn == ImTurn::Plain);
          return false;
        }
        case Verdict::Drop: return true;
        case Verdict::Wait: break;
      }
    }
    waiting_.push_back({*e, read});
    pump();
    return true;
  }

  // The first waiting event, back from the display: it goes on now if it can.
  // A copy handed back before, which the display returned late, is dropped.
  bool bounced(InputEvent* e) {
    if (!sent_ || e->child != handedBackAs_) return true;
    sent_ = false;
    handedBack_.stop();
    if (waiting_.empty()) return true;
    switch (verdict(waiting_.front().event, waiting_.front().read)) {
      case Verdict::Go: {
        const ImTurn turn = imTurn(waiting_.front().event, true);
        if (turn == ImTurn::Wait) {
          retry_.start();
          return true;
        }
        // The toolkit reads the modifiers of an event handed back from the event
        // itself: the keyboard's state has moved on since it was typed.
        const uint8_t sent = e->response_type;
        *e = waiting_.front().event;
        e->response_type = sent;
        waiting_.pop_front();
        goOn(*e, turn == ImTurn::Plain);
        return false;
      }
      case Verdict::Drop:
        waiting_.pop_front();
        pump();
        return true;
      case Verdict::Wait: retry_.start(); return true;
    }
    return true;
  }

  // Hands the first waiting event back through the display, once the event
  // before it has acted and it can go on; drops those that may not.
  void pump() {
    while (!inFlight_ && !sent_ && !waiting_.empty()) {
      switch (verdict(waiting_.front().event, waiting_.front().read)) {
        case Verdict::Drop:
          waiting_.pop_front();
          continue;
        case Verdict::Wait: retry_.start(); return;
        case Verdict::Go: {
          if (imTurn(waiting_.front().event, false) == ImTurn::Wait) {
            retry_.start();
            return;
          }
          // Handed back under a number of its own (the toolkit reads nothing
          // of a key's or a button's child window), so that a copy the display
          // returns late is known.
          InputEvent out = waiting_.front().event;
          out.event = bounce_;
          out.child = ++handedBackAs_;
          xcb_send_event(c_, false, bounce_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&out));
          xcb_flush(c_);
          sent_ = true;
          handedBack_.start();
          return;
        }
      }
    }
  }

  void wake() {
    if (!inFlight_ && !sent_ && !waiting_.empty()) QTimer::singleShot(0, this, [this] { pump(); });
  }

  // The event goes on to the toolkit now, a key to the window that holds the
  // keyboard, and past the input method (`plain`) while that is silent.
  void goOn(InputEvent& e, bool plain) {
    bind(e);
    if (plain) plainKey(true);
    letOn();
  }

  // The input method's turn, for a key that may go on: it goes to the input
  // method once that answers (`ask`: asked now, a moment at most; else as it
  // answered last). While it does not, a key goes on as a plain key, but
  // never into or before a word it holds open: such a key waits for it,
  // some seconds at most, and then the word ends as it shows, once, before
  // the plain keys.
  enum class ImTurn { ToInputMethod, Plain, Wait };
  ImTurn imTurn(const InputEvent& e, bool ask) {
    if (!isKey(e.response_type & 0x7f)) return ImTurn::ToInputMethod;
    if (ask ? line_->answersNow() : line_->answering()) {
      wordWait_.invalidate();
      return ImTurn::ToInputMethod;
    }
    CompositionFirst* first = compositionFirst();
    if (!first || !first->wordOpen()) return ImTurn::Plain;
    if (!wordWait_.isValid()) wordWait_.start();
    if (wordWait_.elapsed() < kWordWaitMs) return ImTurn::Wait;
    wordWait_.invalidate();
    first->end();
    return ImTurn::Plain;
  }

  // The box that has the focus tells the toolkit it takes no input method
  // while `on`, and again what it takes once not: the toolkit keeps the
  // answer until it is asked to look again.
  void plainKey(bool on) {
    if (plainKey_ == on) return;
    plainKey_ = on;
    if (QInputMethod* im = QGuiApplication::inputMethod()) im->update(Qt::ImEnabled);
  }

  // An event has gone on: the next one waits until the program has worked
  // through what it posted.
  void letOn() {
    inFlight_ = true;
    rounds_ = 0;
    QCoreApplication::postEvent(this, new QEvent(settle_), Qt::LowEventPriority);
  }

  // A key is addressed to the window that holds the keyboard, where the
  // toolkit binds it, so that the window it was typed into may be gone.
  void bind(InputEvent& e) const {
    if (isKey(e.response_type & 0x7f) && keyboard_) e.event = keyboard_;
  }

  // Where the event may go now. The pointer's events go to the window the
  // display sent them to, in their turn; a key to the window that has the
  // keyboard, once one can take it.
  Verdict verdict(const InputEvent& e, quint64 read) {
    const uint8_t kind = e.response_type & 0x7f;
    // The events are judged in the order typed: what this one has passed
    // is over for every event after it.
    retire(e.time);
    if (!isKey(kind)) return clickVerdict(e);
    // A key typed before a window that refuses had been on the screen for a
    // moment, there or ahead of it, is dropped, the first press with a
    // beep: it was meant for what the clerk expected to see, and never goes
    // on to the window beneath once the box is gone.
    if (holding_ && closingOnItsWay()) return Verdict::Wait;
    // The keys the clerk types on behind them without a pause are typed
    // ahead as blindly: the box takes a key only half a second after the
    // last one it dropped. (The release of a key pressed before the box,
    // the F8 that raised it, is no typing lost: it rings nothing.)
    if (holding_) {
      if (kind == XCB_KEY_PRESS) {
        holdUntil(e.time + kHoldMs);
        dropped();
      }
      waitingSince_.invalidate();
      return Verdict::Drop;
    }
    QWindow* w = windowOf(keyboard_);
    if (!w) keyboard_ = 0;
    const bool ready = w && w->isVisible() && !blocked(w) && contextsComing_ == 0;
    if (ready) {
      if (marked(w)) {
        const auto at = appeared_.constFind(w);
        if (at != appeared_.cend()) {
          waitingSince_.invalidate();
          // A box that asks takes the keys typed once it was on the screen
          // (read after the display told that it was); one that refuses
          // those typed past its hold (above).
          return isQuestion(w) && read <= *at ? Verdict::Drop : Verdict::Go;
        }
        // Its time is on its way from the display.
      } else {
        waitingSince_.invalidate();
        return Verdict::Go;
      }
    } else if (!w || !w->isVisible()) {
      giveKeyboardTo(beneath());
    } else if (blocked(w)) {
      giveKeyboardTo(QGuiApplication::modalWindow());
    }
    // The clock runs from the first key that found no window that can take
    // it, and stops only when one can: the keys behind a key that waited its
    // longest do not wait again, each in turn.
    if (!waitingSince_.isValid()) waitingSince_.start();
    if (waitingSince_.elapsed() < kLongestWaitMs) return Verdict::Wait;
    // Long enough: as the toolkit alone would take it.
    return ready ? Verdict::Drop : Verdict::Go;
  }

  // A click, a button or a wheel turn goes to the window the display sent
  // it to, in its turn; but one on a window that a box that refuses keeps
  // from input was made as blindly as a key typed ahead of the box (the
  // clerk believed the window beneath would take it): it is dropped, the
  // press with a beep, the box is brought to the front, and the box takes
  // a key only half a second after it, as after a key it dropped. A click
  // on the box itself acts (its 確定 closes it, and its hold with it).
  Verdict clickVerdict(const InputEvent& e) {
    QWindow* box = QGuiApplication::modalWindow();
    if (!box || !box->isVisible() || !isRefusal(box)) return Verdict::Go;
    QWindow* on = windowOf(e.event);
    if (!on || on == box || !blocked(on)) return Verdict::Go;
    // Buttons 1 to 3 click; 4 to 7 are the wheel's turns.
    if ((e.response_type & 0x7f) == XCB_BUTTON_PRESS && e.detail >= 1 && e.detail <= 3) {
      holdUntil(e.time + kHoldMs);
      // Every click rings, as desktops ring for a click outside a modal box.
      beeped_ = false;
      dropped();
      box->raise();
      box->requestActivate();
    }
    return Verdict::Drop;
  }

  // Typing lost to a hold: a beep, once for the keys typed on in a run.
  void dropped() {
    if (!beeped_) QApplication::beep();
    beeped_ = true;
  }

  // The keys typed before `until` are dropped (a hold that already reaches
  // later stays). A new hold rings again for what it drops.
  void holdUntil(xcb_timestamp_t until) {
    if (!holding_) {
      holding_ = true;
      beeped_ = false;
      holdUntil_ = until;
    } else if (before(holdUntil_, until)) {
      holdUntil_ = until;
    }
    lookLater();
  }

  // The display's time, as the event read last told it.
  void heard(xcb_timestamp_t time) {
    latest_ = time;
    latestAt_.start();
  }
  // The display's time now: at least that of the event read last, and as
  // much later as has passed since (the display's clock runs in
  // milliseconds, as ours does).
  xcb_timestamp_t displayNow() const {
    return latestAt_.isValid() ? xcb_timestamp_t(latest_ + xcb_timestamp_t(latestAt_.elapsed())) : latest_;
  }

  // A hold is over once the display's time `now` is past its end and no
  // event typed before that still waits: every event still to come is
  // later. Its end is never compared with again, for the display's clock
  // wraps (every 49.7 days): a program left open for weeks would else take
  // a key typed today as typed before a box of a month ago.
  void retire(xcb_timestamp_t now) {
    if (!holding_ || before(now, holdUntil_)) return;
    const xcb_timestamp_t end = holdUntil_;
    if (std::any_of(waiting_.cbegin(), waiting_.cend(), [end](const Waiting& w) { return before(w.event.time, end); }))
      return lookLater();
    holding_ = false;
    look_.stop();
  }
  // While a hold is not over, the display is asked its time soon after its
  // end (and again while events typed before then still wait): a program
  // left idle ends it too.
  void lookLater() {
    if (!holding_) return;
    const int ahead = std::clamp(int32_t(holdUntil_ - displayNow()), 0, kLookAgainMs);
    const int in = ahead + kPastMomentMs;
    if (!look_.isActive() || look_.remainingTime() > in) look_.start(in);
  }

  // The input method is making `w`'s input context (asked for as the focus
  // came to it, before this): its keys wait until the line answers.
  void awaitContext(QWindow* w) {
    if (!w || withContext_.contains(w) || !line_->answering()) return;
    std::optional<QDBusPendingCall> c = line_->call(kAnswerMs);
    if (!c) return;
    withContext_.insert(w);
    connect(w, &QObject::destroyed, this, [this, w] { withContext_.remove(w); });
    ++contextsComing_;
    auto* answer = new QDBusPendingCallWatcher(*c, this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
      answer->deleteLater();
      --contextsComing_;
      wake();
    });
  }

  // Asks for the keyboard for `w`, unless it was asked for lately.
  void giveKeyboardTo(QWindow* w) {
    if (!w || !w->isVisible()) return;
    if (asked_ == w && askedAt_.isValid() && askedAt_.elapsed() < kAskAgainMs) return;
    asked_ = w;
    askedAt_.start();
    w->requestActivate();
  }

  // The window the keyboard belongs to when none of the program's has it:
  // the modal window, else the last one that had the focus and can take keys.
  // (`leaving`, a window that is hiding, is none of them.)
  QWindow* beneath(QWindow* leaving = nullptr) const {
    const auto can = [this, leaving](QWindow* w) {
      return w && w != leaving && w->isTopLevel() && takesKeys(w, leaving) && w->type() != Qt::Popup &&
             w->type() != Qt::ToolTip && !(w->flags() & Qt::WindowDoesNotAcceptFocus);
    };
    if (QWindow* m = QGuiApplication::modalWindow(); m && m != leaving && m->isVisible()) return m;
    for (auto it = focused_.crbegin(); it != focused_.crend(); ++it)
      if (can(*it)) return *it;
    for (QWindow* w : QGuiApplication::topLevelWindows())
      if (can(w)) return w;
    return nullptr;
  }

  // A window that holds the keyboard is hiding (it is still on the display):
  // the keyboard goes straight to the window beneath, before the display
  // takes it from the window as it goes. Else, for as long as the display
  // or a window manager takes to give it to another window, the keyboard is
  // on no window, and what the clerk types meanwhile goes to the display's
  // root, or nowhere.
  void handOver(QWindow* hiding) {
    if (!hiding->handle() || hiding->winId() != keyboard_) return;
    QWindow* to = beneath(hiding);
    if (!to || !to->handle()) return;
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, xcb_window_t(to->winId()), XCB_CURRENT_TIME);
    xcb_flush(c_);
  }

  static bool hasProperty(QWindow* w, const char* name) {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->windowHandle() == w) return t->property(name).toBool();
    return false;
  }
  static bool isQuestion(QWindow* w) { return hasProperty(w, kQuestionProperty); }
  static bool isRefusal(QWindow* w) { return hasProperty(w, kRefusalProperty); }
  // A window whose keys depend on when it was on the screen.
  static bool marked(QWindow* w) { return isQuestion(w) || isRefusal(w); }

  // A window the queue keeps something of is forgotten as it goes.
  void forgetWhenGone(QWindow* w) {
    if (known_.contains(w)) return;
    known_.insert(w);
    connect(w, &QObject::destroyed, this, [this, w] {
      known_.remove(w);
      blockedByModal_.remove(w);
      appeared_.remove(w);
    });
  }

  // A box that asks or refuses is on the screen: the display's time is
  // taken once, from a property changed on our own window.
  void noteAppearing(QWindow* w) {
    if (!marked(w) || appeared_.contains(w)) return;
    for (const Timing& t : timing_)
      if (t.window == w && t.kind == Timing::OnScreen) return;
    forgetWhenGone(w);
    timing_.push_back({w, Timing::OnScreen});
    askTime();
  }
  // Whether the time a box that refuses closed is on its way.
  bool closingOnItsWay() const {
    return std::any_of(timing_.cbegin(), timing_.cend(), [](const Timing& t) { return t.kind == Timing::Closed; });
  }
  // The display's time now, in the order of what the program asked of it
  // before: a property changed on our own window, whose notice carries it.
  void askTime() {
    xcb_change_property(c_, XCB_PROP_MODE_APPEND, bounce_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(c_);
  }

  static QWindow* windowOf(xcb_window_t id) {
    if (!id) return nullptr;
    for (QWindow* w : QGuiApplication::allWindows())
      if (w->handle() && w->winId() == id) return w;
    return nullptr;
  }

  // Whether a key typed now goes on to `w` once it holds the keyboard: it
  // can take keys, and a box that asks or refuses is on the screen, one that
  // refuses past its hold.
  bool takesKeysNow(QWindow* w) const {
    if (!takesKeys(w)) return false;
    if (!marked(w)) return true;
    return appeared_.contains(w) && (!isRefusal(w) || !holding_ || !before(displayNow(), holdUntil_));
  }
  bool holdsKeys() const { return holding_; }
  friend bool qn::ui::holdsKeys();
  friend bool qn::ui::takesKeysNow(const QWidget* window);
  bool takesKeys(QWindow* w, QWindow* leaving = nullptr) const {
    return w && w->handle() && w->isVisible() && !blocked(w, leaving);
  }

  // Whether a modal window keeps keys from `w`: as the toolkit decided it
  // (it tells each window), and with a modal window hiding (`leaving`, which
  // keeps nothing from now on) whether another one still does: a modal
  // window keeps them from every window that does not stand in it, or only
  // from the windows it stands on when it is modal to its window.
  bool blocked(QWindow* w, QWindow* leaving = nullptr) const {
    if (w->type() == Qt::Popup || w->type() == Qt::ToolTip) return false;
    if (!blockedByModal_.contains(w)) return false;
    if (!leaving) return true;
    const auto blocks = [w, leaving](QWindow* modal) {
      if (!modal || modal == leaving || modal == w || modal->isAncestorOf(w, QWindow::IncludeTransients)) return false;
      if (modal->modality() != Qt::WindowModal) return true;
      for (QWindow* a = w; a; a = a->parent(QWindow::IncludeTransients))
        if (a->isAncestorOf(modal, QWindow::IncludeTransients)) return true;
      return false;
    };
    if (blocks(QGuiApplication::modalWindow())) return true;
    for (QWindow* m : QGuiApplication::topLevelWindows())
      if (m->isVisible() && m->isModal() && blocks(m)) return true;
    return false;
  }

  xcb_connection_t* c_;
  const QEvent::Type settle_;
  InputMethodLine* const line_ = inputMethodLine();
  QSet<QWindow*> withContext_;  // the windows the input method has made a context for
  int contextsComing_ = 0;     // contexts asked for and not yet made
  xcb_window_t bounce_ = 0;
  xcb_window_t keyboard_ = 0;         // the window the toolkit binds keys to, if any
  QList<QPointer<QWindow>> focused_;  // the windows that had the focus, the last one last
  QSet<QWindow*> watched_;            // those that hand the keyboard on as they hide
  struct Waiting {
    InputEvent event;
    quint64 read;  // its number in the order read
  };
  std::deque<Waiting> waiting_;       // in the order made
  quint64 read_ = 0;                  // the events read so far
  QElapsedTimer waitingSince_;        // since the first of them first found no window
  bool sent_ = false;                 // the first waiting event is on its way back
  uint32_t handedBackAs_ = 0;         // under this number
  QTimer handedBack_;                 // since it was handed back
  bool plainKey_ = false;             // the key going on passes the silent input method
  QElapsedTimer wordWait_;            // since a key first waited for it, a word open
  bool inFlight_ = false;             // an event has gone on and not yet acted to the end
  int rounds_ = 0;
  QTimer retry_;
  QPointer<QWindow> asked_;  // the window last asked for the keyboard
  QElapsedTimer askedAt_;
  // The boxes that ask or refuse that are on the screen, each with the
  // number of the events read before it was (typed before it appeared).
  QHash<QWindow*, quint64> appeared_;
  struct Timing {
    QPointer<QWindow> window;
    enum Kind { OnScreen, Closed, Look } kind = Look;  // the time it was on the screen, it closed, or the time now
  };
  std::deque<Timing> timing_;                  // the times on their way, in the order asked
  QSet<QWindow*> blockedByModal_;              // the windows the toolkit said a modal window blocks
  QSet<QWindow*> known_;                       // those the queue forgets as they go
  xcb_timestamp_t holdUntil_ = 0;              // the keys and clicks typed before this are dropped
  bool holding_ = false;                       // until then (a box that refuses was on the screen)
  bool beeped_ = false;                        // for the keys its hold dropped
  xcb_timestamp_t latest_ = 0;                 // the display's time, as the event read last told it
  QElapsedTimer latestAt_;                     // since that event was read
  QTimer look_;                                // asks the display's time, past a moment not yet over
};

// The queue of the X display, once keepInputInOrder has made it.
QPointer<InputQueue> g_queue;

}  // namespace

void prepareInput() {
  // Each key the input method answers before the toolkit goes on, so that
  // its composition lands in the box the key was typed into.
  qputenv("IBUS_ENABLE_SYNC_MODE", "1");
  qputenv("FCITX_QT_USE_SYNC", "1");
  // The pointer's events as the display's core events: its buttons and wheel
  // wait their turn with the keys (the extension's events cannot be handed
  // back through the display).
  qputenv("QT_XCB_NO_XI2", "1");
}

void markQuestion(QWidget* box) {
  if (box) box->setProperty(kQuestionProperty, true);
}

void markRefusal(QWidget* window) {
  if (window) window->setProperty(kRefusalProperty, true);
}

bool isMarkedRefusal(const QWidget* window) { return window && window->property(kRefusalProperty).toBool(); }

void markComposingInPart(QWidget* widget) {
  if (widget) widget->setProperty(kComposesInPartProperty, true);
}

void keepInputInOrder() {
  (void)compositionFirst();
  if (g_queue || !qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  g_queue = new InputQueue(x11->connection());
}

bool takesKeysNow(const QWidget* window) {
  QWindow* w = window ? window->windowHandle() : nullptr;
  if (!w) return false;
  return g_queue ? g_queue->takesKeysNow(w) : w->isVisible();
}

bool holdsKeys() { return g_queue && g_queue->holdsKeys(); }

}  // namespace qn::ui
