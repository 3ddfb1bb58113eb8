// The input queue on a real X display: the test starts a private X server
// and a window manager, then runs itself again on them as the program runs
// (the toolkit on the display, the input queue installed), and types with
// xdotool from a thread of its own while its windows and boxes are open.
// What a box takes depends on when it was on the screen: a box that refuses
// takes only keys typed once it has been there a moment, the rest dropped
// with one beep and never reaching the window beneath, and a click on the
// window it keeps from input starts its moment again; the careful clerk's
// one key half a second after it appeared closes it, and the bell rings only
// for what was dropped; a completion notice takes the keys typed ahead; a
// question only keys typed once it is on the screen, however long a window
// manager takes to put it there; a moment long gone is never compared with
// (the display's clock wraps). A box's answer by Alt and its letter is given
// at once. A box over a modal window opened before it takes its keys at
// once. An event handed back through the display that the display does not
// return is handed back again, and its copy that comes late is dropped.
#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QShortcut>
#include <QVBoxLayout>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>
#include <xcb/xcb.h>

#include "platform/ui/dialogs.h"
#include "platform/ui/typeahead.h"
#include "tests/support/xbell.h"
#include "tests/support/xclock.h"
#include "tests/support/xdisplay.h"

namespace {

QProcessEnvironment displayEnvironment() { return QProcessEnvironment::systemEnvironment(); }

// xdotool on the test's display (from any thread).
bool xdo(const QStringList& args) { return !qn::test::run(QStringLiteral("xdotool"), args, displayEnvironment()).isNull(); }
QString xdoOut(const QStringList& args) { return qn::test::run(QStringLiteral("xdotool"), args, displayEnvironment()); }
bool keys(const QStringList& names, int delayMs) {
  return xdo(QStringList{"key", "--delay", QString::number(delayMs)} + names);
}
bool visible(const QString& title) {
  return !xdoOut({"search", "--onlyvisible", "--name", QStringLiteral("^%1$").arg(title)}).trimmed().isEmpty();
}
void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
// Waits (in a thread of its own) until `done`, 20 seconds at most.
bool waitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 400; ++i) {
    if (done()) return true;
    sleepMs(50);
  }
  return false;
}

// The clerk's hands: a script of keys run beside the program, while its
// boxes hold the event loop. A script that fails closes the boxes it leaves
// open (Esc), so that the test goes on to tell it.
class Hands {
 public:
  explicit Hands(std::function<bool()> script)
      : thread_([this, script] {
          ok_ = script();
          for (int i = 0; !ok_ && i < 10 && !xdoOut({"search", "--onlyvisible", "--name", "^(錯誤|詢問|刪除詢問|資料儲存|資料更新|印表錯誤)$"})
                                                     .trimmed()
                                                     .isEmpty();
               ++i) {
            (void)keys({"Escape"}, 0);
            sleepMs(300);
          }
          done_ = true;
        }) {}
  ~Hands() { thread_.join(); }
  bool finish() {
    (void)QTest::qWaitFor([this] { return done_.load(); }, 60000);
    return done_ && ok_;
  }

 private:
  std::atomic<bool> ok_{false}, done_{false};
  std::thread thread_;
};

// The press and the release of the key `name` as the display sends them:
// typed with xdotool, taken from the display before the program takes it.
std::pair<QByteArray, QByteArray> realKey(const QString& name) {
  struct Typed final : QAbstractNativeEventFilter {
    QByteArray press, release;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
      if (type != "xcb_generic_event_t") return false;
      const auto* e = static_cast<const xcb_generic_event_t*>(message);
      if (e->response_type & 0x80) return false;
      const QByteArray bytes(reinterpret_cast<const char*>(e), 32);
      if ((e->response_type & 0x7f) == XCB_KEY_PRESS && press.isEmpty()) press = bytes;
      else if ((e->response_type & 0x7f) == XCB_KEY_RELEASE && !press.isEmpty() && release.isEmpty()) release = bytes;
      return false;
    }
  };
  // And the key gone on to its window, so that nothing of it comes after.
  struct Delivered final : QObject {
    bool released = false;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyRelease) released = true;
      return false;
    }
  };
  Typed typed;
  Delivered delivered;
  qApp->installNativeEventFilter(&typed);
  qApp->installEventFilter(&delivered);
  (void)xdo({"key", name});
  (void)QTest::qWaitFor([&] { return !typed.release.isEmpty() && delivered.released; }, 10000);
  qApp->removeEventFilter(&delivered);
  qApp->removeNativeEventFilter(&typed);
  return {typed.press, typed.release};
}

// Closes, when it opens, the modal box a test would else leave open.
void closeBoxesLeftOpen() {
  for (int i = 0; i < 5; ++i)
    if (QWidget* m = QApplication::activeModalWidget()) {
      if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
      QTest::qWait(50);
    }
}

}  // namespace

class TestInputQueue : public QObject {
  Q_OBJECT

  qn::test::Bells bells_;
  QWidget window_;
  QLineEdit* beneath_ = nullptr;
  std::function<void()> onF8_;
  // Whether the modal box open takes the keys typed now, as the input queue
  // judges it (a box that asks once it is on the screen, one that refuses
  // once its hold is over): what the clerk's hands wait for before typing at
  // it. Looked at all along, also while a box holds the event loop.
  std::atomic<bool> boxTakesKeys_{false};
  // Whether a box that refuses holds the keys typed now, and the modal
  // box's window.
  std::atomic<bool> boxHolds_{false};
  std::atomic<xcb_window_t> boxWindow_{0};
  QTimer lookAtTheBox_;
  qn::test::DisplayClock clock_;

  // F8 raises a box that refuses ("錯誤"), and says when it has closed.
  void refuseOnF8(bool* closed) {
    onF8_ = [closed] {
      qn::ui::error(QStringLiteral("「員工代號」、「員工姓名」欄位不可為空白!"), QStringLiteral("錯誤"));
      *closed = true;
    };
  }

  // The window beneath the boxes, with the keyboard in its box, emptied.
  bool ready() {
    beneath_->clear();
    window_.raise();
    window_.activateWindow();
    beneath_->setFocus();
    return QTest::qWaitFor([this] { return QApplication::focusWidget() == beneath_ && window_.isActiveWindow(); }, 10000) &&
           QTest::qWaitFor([this] { return xdoOut({"getwindowfocus"}).trimmed().toULongLong() == window_.winId(); }, 10000);
  }

 private slots:
  void initTestCase() {
    QVERIFY(bells_.listen(qEnvironmentVariable("DISPLAY")));
    QVERIFY(clock_.open(qgetenv("DISPLAY")));
    window_.setWindowTitle(QStringLiteral("beneath"));
    auto* layout = new QVBoxLayout(&window_);
    beneath_ = new QLineEdit(&window_);
    layout->addWidget(beneath_);
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), &window_);
    connect(f8, &QShortcut::activated, this, [this] {
      if (onF8_) onF8_();
    });
    // Larger than a box over it: a click on it misses the box.
    window_.resize(700, 420);
    window_.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window_));
    lookAtTheBox_.setInterval(10);
    connect(&lookAtTheBox_, &QTimer::timeout, this, [this] {
      QWidget* box = QApplication::activeModalWidget();
      boxTakesKeys_ = box && qn::ui::takesKeysNow(box);
      boxHolds_ = qn::ui::holdsKeys();
      boxWindow_ = box && box->windowHandle() ? xcb_window_t(box->winId()) : 0;
    });
    lookAtTheBox_.start();
  }

  void cleanup() {
    closeBoxesLeftOpen();
    onF8_ = nullptr;
  }

  // F8 raises a box that refuses; the Enter meant for the notice the clerk
  // expected, and the next record's keys, typed on at 60 ms a key, are
  // dropped with one beep, there and behind it, also through a program busy
  // before it shows the box, and however long he types on without a pause;
  // the Enter typed once the box has been on the screen a moment (and half
  // a second after the last key) closes it, and nothing of the rest ever
  // reaches the box beneath. A completion notice takes them all.
  void aBoxThatRefusesTakesOnlyKeysTypedOnceItHasBeenOnTheScreen_data() {
    QTest::addColumn<bool>("completion");
    QTest::addColumn<bool>("busy");  // until every key is typed, before the box shows
    QTest::addColumn<QStringList>("next");  // typed on after the F8, at 60 ms a key
    const QStringList next{"Return", "E", "9", "1", "Tab", "b"};
    // A whole next record, typed on for a second and more past the box.
    const QStringList record{"Return", "E", "9", "1", "Tab", "b", "o", "b", "Return", "c", "a", "r", "o", "l", "Tab", "x"};
    QTest::newRow("refused") << false << false << next;
    QTest::newRow("refused, busy first") << false << true << next;
    QTest::newRow("refused, a whole record typed on") << false << false << record;
    QTest::newRow("completion notice") << true << false << next;
  }
  void aBoxThatRefusesTakesOnlyKeysTypedOnceItHasBeenOnTheScreen() {
    QFETCH(bool, completion);
    QFETCH(bool, busy);
    QFETCH(QStringList, next);
    QVERIFY(ready());
    const QString title = completion ? QStringLiteral("資料儲存") : QStringLiteral("錯誤");
    bool shown = false;
    std::atomic<bool> typedAll{false};
    onF8_ = [&] {
      for (int i = 0; busy && !typedAll && i < 2000; ++i) sleepMs(10);
      if (completion) qn::ui::done(QStringLiteral("資料儲存完畢!"), title);
      else qn::ui::error(QStringLiteral("「員工代號」、「員工姓名」欄位不可為空白!"), title);
      shown = true;
    };
    const int rung = bells_.count();
    Hands hands([&] {
      if (!keys(QStringList{"F8"} + next, 60)) return false;
      typedAll = true;
      if (completion) return true;
      // Once it takes keys: its Enter.
      if (!waitFor([&] { return visible(title) && boxTakesKeys_; })) return false;
      return keys({"Return"}, 0);
    });
    QVERIFY(hands.finish());
    QVERIFY(QTest::qWaitFor([&] { return shown; }, 20000));
    if (completion) {
      // The Enter typed ahead closed the notice; the keys after it are the box's.
      QTRY_COMPARE_WITH_TIMEOUT(beneath_->text(), QStringLiteral("E91b"), 20000);
      QCOMPARE(bells_.count(), rung);
      return;
    }
    QCOMPARE(beneath_->text(), QString());
    QCOMPARE(bells_.count(), rung + 1);
    // The keys typed now are the box's beneath.
    QVERIFY(xdo({"type", "--delay", "30", "ok"}));
    QTRY_COMPARE_WITH_TIMEOUT(beneath_->text(), QStringLiteral("ok"), 20000);
    QCOMPARE(bells_.count(), rung + 1);
  }

  // A click on the window a box that refuses keeps from input, and keys
  // typed on right after it (a window whose 儲存 is a click, the clerk not
  // having seen the box): the click rings and starts the box's moment
  // again, so the keys are dropped; the box stays until a key typed once it
  // takes keys again closes it. The bell rings for the click alone: the
  // release of the F8 that raised the box (typed before it) and the keys
  // typed on behind the click are no further bell.
  void aClickOnTheWindowARefusalKeepsFromInputStartsItsMomentAgain() {
    QVERIFY(ready());
    const QString title = QStringLiteral("錯誤");
    bool closed = false;
    refuseOnF8(&closed);
    const QPoint spot = window_.mapToGlobal(QPoint(15, window_.height() - 15));
    const int rung = bells_.count();
    Hands hands([&] {
      // Once the box takes keys: the click beneath, then a key and Enter at once.
      if (!keys({"F8"}, 0) || !waitFor([&] { return visible(title) && boxTakesKeys_; })) return false;
      if (!xdo({"mousemove", QString::number(spot.x()), QString::number(spot.y()), "click", "1", "key", "--delay", "60",
                "x", "Return"}))
        return false;
      // The box takes no key a moment after the click, and is there after it.
      if (!waitFor([&] { return !boxTakesKeys_; }) || !waitFor([&] { return boxTakesKeys_.load(); }) || !visible(title))
        return false;
      return keys({"Return"}, 0) && waitFor([&] { return !visible(title); });
    });
    QVERIFY2(hands.finish(), "the box was closed by a key typed right after the click beneath it");
    QVERIFY(closed);
    QCOMPARE(beneath_->text(), QString());
    QCOMPARE(bells_.count(), rung + 1);
  }

  // The careful clerk's one key closes a box that refuses: typed 0.6 s after
  // the box was on the screen, nothing typed before it (no bell); or 0.6 s
  // after an Enter typed too soon, with the F8 (one bell, for that Enter).
  void aKeyTypedOnceTheBoxHasBeenSeenClosesIt_data() {
    QTest::addColumn<bool>("tooSoon");
    QTest::newRow("nothing typed before") << false;
    QTest::newRow("after an Enter typed too soon") << true;
  }
  void aKeyTypedOnceTheBoxHasBeenSeenClosesIt() {
    QFETCH(bool, tooSoon);
    QVERIFY(ready());
    const QString title = QStringLiteral("錯誤");
    bool closed = false;
    refuseOnF8(&closed);
    const int rung = bells_.count();
    Hands hands([&] {
      if (!keys(tooSoon ? QStringList{"F8", "Return"} : QStringList{"F8"}, 30)) return false;
      // On the screen (its hold has begun) and past the last key typed.
      if (!waitFor([&] { return visible(title) && boxHolds_; })) return false;
      if (!clock_.waitPast(clock_.now(), 600)) return false;
      return keys({"Return"}, 0) && waitFor([&] { return !visible(title); });
    });
    QVERIFY2(hands.finish(), "the box did not take the key typed 0.6 s after it was seen");
    QVERIFY(closed);
    QCOMPARE(bells_.count(), rung + (tooSoon ? 1 : 0));
  }

  // The program left open for weeks (the display's clock wraps after 49.7
  // days): a key typed 24.9 days and more after a box appeared is never
  // taken as typed before it. A box that refuses left on the screen takes it
  // once its moment is over, the window beneath a box that refused and was
  // closed takes it, and a box that asks takes it. (The keys are the
  // display's own events, sent again with those times.)
  void aMomentLongGoneIsNeverComparedWith_data() {
    QTest::addColumn<int>("box");  // 0 refusal left open, 1 refusal closed, 2 question left open
    QTest::newRow("a refusal left on the screen") << 0;
    QTest::newRow("the window beneath a refusal closed") << 1;
    QTest::newRow("a question left on the screen") << 2;
  }
  void aMomentLongGoneIsNeverComparedWith() {
    QFETCH(int, box);
    const QString title = box == 2 ? QStringLiteral("詢問") : QStringLiteral("錯誤");
    QVERIFY(ready());
    const auto [press, release] = realKey(box == 0 ? "Return" : box == 1 ? "x" : "n");
    QVERIFY(!press.isEmpty() && !release.isEmpty());
    QVERIFY(ready());
    std::optional<bool> answer;
    onF8_ = [&] {
      if (box == 2) answer = qn::ui::ask(QStringLiteral("確定要刪除此筆資料?"), title);
      else qn::ui::error(QStringLiteral("「員工代號」、「員工姓名」欄位不可為空白!"), title);
    };
    const xcb_window_t beneath = xcb_window_t(window_.winId());
    Hands hands([&] {
      if (!keys({"F8"}, 0) || !waitFor([&] { return visible(title) && boxTakesKeys_; })) return false;
      // Closed by the clerk's Enter; or left open, its moment over.
      if (box == 1 && (!keys({"Return"}, 0) || !waitFor([&] { return !visible(title); }))) return false;
      if (box == 0 && !waitFor([&] { return !boxHolds_; })) return false;
      const xcb_window_t to = box == 1 ? beneath : boxWindow_.load();
      const xcb_timestamp_t weeksLater = clock_.now() + 0x80000000u + 1000u;
      clock_.send(press, to, weeksLater);
      clock_.send(release, to, weeksLater + 80);
      return box == 1 || waitFor([&] { return !visible(title); });
    });
    QVERIFY(hands.finish());
    if (box == 1) QTRY_COMPARE_WITH_TIMEOUT(beneath_->text(), QStringLiteral("x"), 20000);
    if (box == 2) QCOMPARE(answer, std::optional<bool>(false));
  }

  // A box that refuses closed by a click before its moment: the keys typed
  // after the click are the window beneath's.
  void aBoxThatRefusesClosedByAClickLeavesTheKeysAfterToTheWindowBeneath() {
    QVERIFY(ready());
    // Where its 確定 stands, once it shows.
    std::atomic<int> x{-1}, y{-1};
    onF8_ = [&] {
      QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
          if (QAbstractButton* ok = box->buttons().value(0)) {
            (void)QTest::qWaitForWindowExposed(box);
            const QPoint at = ok->mapToGlobal(ok->rect().center());
            y = at.y();
            x = at.x();
          }
      });
      qn::ui::error(QStringLiteral("「員工代號」、「員工姓名」欄位不可為空白!"), QStringLiteral("錯誤"));
    };
    Hands hands([&] {
      if (!keys({"F8"}, 0) || !waitFor([&] { return visible(QStringLiteral("錯誤")) && x >= 0; })) return false;
      return xdo({"mousemove", QString::number(x), QString::number(y), "click", "1"}) &&
             waitFor([&] { return !visible(QStringLiteral("錯誤")); }) && xdo({"type", "--delay", "30", "abc"});
    });
    QVERIFY(hands.finish());
    QTRY_COMPARE_WITH_TIMEOUT(beneath_->text(), QStringLiteral("abc"), 20000);
  }

  // A box that asks, put on the screen only once the window manager, stopped
  // meanwhile, goes on: the 'y' typed while it existed but was not on the
  // screen never answers it; the 'n' typed once it shows does.
  void aQuestionTakesOnlyKeysTypedOnceItIsOnTheScreen() {
    const qint64 wm = qEnvironmentVariableIntValue("QN_WINDOW_MANAGER_PID");
    QVERIFY(wm > 0);
    QVERIFY(ready());
    std::optional<bool> answer;
    onF8_ = [&] { answer = qn::ui::ask(QStringLiteral("確定要刪除此筆資料?"), QStringLiteral("刪除詢問")); };
    Hands hands([&] {
      struct Resume {
        qint64 pid;
        ~Resume() { ::kill(pid_t(pid), SIGCONT); }
      } resume{wm};
      if (::kill(pid_t(wm), SIGSTOP) != 0 || !keys({"F8"}, 0)) return false;
      // The box exists, not yet on the screen.
      bool hidden = waitFor([&] {
        for (const QString& id : xdoOut({"search", "--name", "^刪除詢問$"}).split('\n', Qt::SkipEmptyParts))
          if (qn::test::run(QStringLiteral("xwininfo"), {"-id", id}, displayEnvironment()).contains(QLatin1String("IsUnMapped")))
            return true;
        return false;
      });
      // Typed while it is not on the screen: the program reads it before the
      // box is mapped, whenever the window manager goes on.
      if (!hidden || !keys({"y"}, 0)) return false;
      ::kill(pid_t(wm), SIGCONT);
      // 'n' once it is on the screen (drawn, its moment taken), as the
      // queue judges it.
      if (!waitFor([&] { return visible(QStringLiteral("刪除詢問")) && boxTakesKeys_; })) return false;
      return keys({"n"}, 0) && waitFor([] { return !visible(QStringLiteral("刪除詢問")); });
    });
    QVERIFY(hands.finish());
    QVERIFY(answer.has_value());
    QCOMPARE(*answer, false);
  }

  // A question answered by Alt and its letter, and the Enter typed right
  // after (30 ms): the answer is given at once, so the Enter closes the
  // notice the answer brings (the toolkit's own answer comes only after the
  // moment it shows the button pressed, and the Enter answers the question
  // again).
  void anAnswerByAltAndItsLetterIsGivenAtOnce() {
    QVERIFY(ready());
    bool said = false;
    onF8_ = [&] {
      if (qn::ui::ask(QStringLiteral("確定更新此筆資料?"), QStringLiteral("詢問")))
        qn::ui::done(QStringLiteral("資料更新完畢!"), QStringLiteral("資料更新"));
      said = true;
    };
    Hands hands([&] {
      // Once it is on the screen and takes keys.
      if (!keys({"F8"}, 0) || !waitFor([&] { return visible(QStringLiteral("詢問")) && boxTakesKeys_; })) return false;
      return keys({"alt+y", "Return"}, 30) &&
             waitFor([] { return !visible(QStringLiteral("詢問")) && !visible(QStringLiteral("資料更新")); });
    });
    QVERIFY2(hands.finish(), "the Enter after the answer did not close its notice");
    QVERIFY(said);
  }

  // A box over a modal window opened before it, and not standing in it (as
  // a failure's box over the print preview, opened once the print dialog has
  // closed): it takes the keys typed at it, which go on to it at once, not
  // after the queue's longest wait for a window that can take them; the
  // Enter typed closes it.
  void aBoxOverAnEarlierModalWindowTakesItsKeysAtOnce() {
    QVERIFY(ready());
    QDialog preview(&window_);
    preview.setWindowTitle(QStringLiteral("預覽列印"));
    preview.resize(300, 200);
    bool tookKeys = false, closed = false;
    QTimer::singleShot(0, &preview, [&] {
      (void)QTest::qWaitForWindowExposed(&preview);
      QMessageBox box(QMessageBox::Critical, QStringLiteral("印表錯誤"), QStringLiteral("印表機沒有接受這份列印工作!"),
                      QMessageBox::Ok, nullptr);
      box.setWindowModality(Qt::ApplicationModal);
      QTimer::singleShot(0, &box, [&] {
        (void)QTest::qWaitForWindowExposed(&box);
        tookKeys = qn::ui::takesKeysNow(&box);
        (void)xdo({"key", "Return"});
      });
      closed = box.exec() == QMessageBox::Ok;
      preview.accept();
    });
    preview.exec();
    QVERIFY2(tookKeys, "the box was taken as kept from its keys by the window beneath it");
    QVERIFY(closed);
  }

  // An event handed back through the display and lost on the way is handed
  // back again; the first copy, coming late, is dropped: the keys typed
  // while the program was busy land once each, in order.
  void anEventHandedBackAndLostIsHandedBackAgainOnce() {
    QVERIFY(ready());
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    QVERIFY(x11 && x11->connection());
    // Takes the first event handed back, and sends that copy again late.
    struct Lose final : QAbstractNativeEventFilter {
      xcb_connection_t* c;
      bool taken = false, sentAgain = false, cameBack = false;
      QByteArray copy;
      bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* e = static_cast<xcb_key_press_event_t*>(message);
        if (!(e->response_type & 0x80) || (e->response_type & 0x7f) != XCB_KEY_PRESS) return false;
        if (!taken) {
          taken = true;
          copy = QByteArray(reinterpret_cast<const char*>(e), 32);
          return true;
        }
        // The same copy (its number and time), whatever sequence the display gave it.
        const auto* first = reinterpret_cast<const xcb_key_press_event_t*>(copy.constData());
        if (sentAgain && e->child == first->child && e->time == first->time && e->detail == first->detail) cameBack = true;
        return false;
      }
    };
    Lose lose;
    lose.c = x11->connection();
    // The three keys are on the display before the program reads any (this
    // thread waits for xdotool): 'b' and 'c' wait while 'a' acts, and are
    // handed back through the display.
    qApp->installNativeEventFilter(&lose);
    QVERIFY(xdo({"type", "--delay", "40", "abc"}));
    QVERIFY(QTest::qWaitFor([&] { return lose.taken; }, 20000));
    QTRY_COMPARE_WITH_TIMEOUT(beneath_->text(), QStringLiteral("abc"), 20000);
    // The copy that was lost comes late, under its old number.
    lose.sentAgain = true;
    auto* e = reinterpret_cast<xcb_key_press_event_t*>(lose.copy.data());
    e->response_type &= 0x7f;
    xcb_send_event(lose.c, false, e->event, XCB_EVENT_MASK_NO_EVENT, lose.copy.constData());
    xcb_flush(lose.c);
    QVERIFY(QTest::qWaitFor([&] { return lose.cameBack; }, 20000));
    qApp->removeNativeEventFilter(&lose);
    QCOMPARE(beneath_->text(), QStringLiteral("abc"));
  }
};

// Run as the test: a private display and a window manager, and this program
// again on them, the queue installed as the program installs it.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsSet("QN_ON_PRIVATE_DISPLAY")) {
    qn::ui::prepareInput();
    QApplication app(argc, argv);
    qn::ui::keepInputInOrder();
    TestInputQueue test;
    return QTest::qExec(&test, argc, argv);
  }
  QCoreApplication app(argc, argv);
  qn::test::XDisplay x;
  if (!x.start() || !x.startWindowManager()) {
    std::fprintf(stderr, "%s\n", qPrintable(x.error));
    return 1;
  }
  QProcessEnvironment env = x.environment();
  env.insert(QStringLiteral("QN_ON_PRIVATE_DISPLAY"), QStringLiteral("1"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("QN_WINDOW_MANAGER_PID"), QString::number(x.windowManagerPid()));
  QProcess self;
  self.setProcessEnvironment(env);
  self.setProcessChannelMode(QProcess::ForwardedChannels);
  self.start(QCoreApplication::applicationFilePath(), app.arguments().mid(1));
  if (!self.waitForStarted(10000) || !self.waitForFinished(-1)) return 1;
  return self.exitStatus() == QProcess::NormalExit ? self.exitCode() : 1;
}

#include "test_inputqueue.moc"
