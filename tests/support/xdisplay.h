#pragma once
// A private X server (Xvfb) and the keyboard and pointer of its clerk
// (xdotool), for tests that run the program itself on a real display: every
// key the program reads is delivered by the window system, as a clerk's are.

#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "tests/support/xbell.h"
#include "tests/support/xclock.h"

namespace qn::test {

// Runs a program to its end; its output, or a null string when it failed.
QString run(const QString& program, const QStringList& args, const QProcessEnvironment& env);

class XDisplay {
 public:
  ~XDisplay();
  QString error;

  // Starts the server on a free display; false (and `error`) when none came up.
  bool start();
  // A window manager on the display (openbox), as a clerk's desktop has one;
  // false (and `error`) when it did not come up.
  bool startWindowManager();
  // An input method on a D-Bus session of the display's own, as a Taiwanese
  // desktop runs one: "fcitx" (fcitx5) or "ibus", each with chewing (注音),
  // switched off. It keeps its files under `home` and `config`, which must be
  // the program's own (ibus tells its clients where it listens there). The
  // display's environment then names it, and the bus, for the program.
  bool startInputMethod(const QString& kind, const QString& home, const QString& config);
  // Switches the input method to 注音 or back to plain letters: ibus for
  // every window; fcitx, which keeps a state for each window, for the window
  // that has the keyboard, by its trigger key as a clerk does (each call
  // toggles it there).
  bool inputMethod(bool on) const;
  // Stops the input method (SIGSTOP), as one that hangs stops answering, or
  // lets it go on again; answers once it answers a question of its own tool
  // (fcitx5-remote, ibus) again.
  bool stopInputMethod() const;
  bool resumeInputMethod() const;
  // The input contexts fcitx keeps for the program's windows and composes in
  // (it makes one for each window the first time it takes the keyboard, and
  // composes there once it has placed it on the display); none when the
  // input method is not fcitx.
  QStringList inputContexts() const;
  // Stops the window manager (SIGSTOP), as a busy desktop is slow to put a
  // window on the screen, or lets it go on again.
  bool stopWindowManager() const;
  bool resumeWindowManager() const;
  qint64 windowManagerPid() const { return windowManager_.processId(); }
  // The environment of the display's clients: the program among them gets
  // no workstation's settings.
  const QProcessEnvironment& environment() const { return env_; }

  // xdotool's answer, or a null string when it failed.
  QString xdo(const QStringList& args) const;

  // The visible window whose title matches `title`, once there is one.
  QString waitWindow(const QString& title, int ms = 30000) const;
  // A window whose title matches `title` that exists but is not on the
  // screen (not mapped), once there is one.
  QString waitHiddenWindow(const QString& title, int ms = 30000) const;
  // True once no visible window's title matches `title`.
  bool waitGone(const QString& title, int ms = 30000) const;
  // The titles of the visible windows (for a failure's message).
  QStringList titles() const;
  // The bells rung on the display since it started (a key a box dropped).
  int bells() { return bells_.count(); }
  // Answers the visible window whose title matches `title` by `key`, once it
  // takes keys: a box that says something did not happen drops, with a bell,
  // the keys typed before it has been on the screen a moment and a moment
  // after the last it dropped, so the key is typed once the display's clock
  // is past that, and again once it is past the box's hold after each bell.
  // True once the window is gone.
  bool answer(const QString& title, const QString& key);
  // True once the program `pid` has taken in all the display told it: its
  // main thread asleep, and not woken, across a round trip to the display
  // and a moment of the display's clock (a box that asks takes only the
  // keys typed once the program has drawn it and read when it was on the
  // screen, not once the display maps it). False after some twenty seconds
  // of the display's clock.
  bool settled(qint64 pid);
  // What the window `id` shows of `area` (its own coordinates).
  QImage image(const QString& id, const QRect& area) const { return windowImage(name_, id.toULongLong(), area); }
  // Gives the window the keyboard.
  bool focus(const QString& id) const;
  // Keys by their X names ("F8", "Return", "alt+s"), one after another,
  // `delayMs` apart; 0 types them all at once, as fast as the display takes
  // them, ahead of a program that is still busy with the first.
  bool keys(const QStringList& names, int delayMs = 40) const;
  // Types a text key by key. (Characters the keyboard has no key for, such
  // as Chinese ones, xdotool types by remapping a key for the moment, and a
  // program may read the last of them after the key is mapped back: a test
  // types what a keyboard has.)
  bool type(const QString& text) const;
  // A click of the mouse at `at` in the window (the launcher's pictures take
  // clicks only): the pointer goes there first, then the button goes down and up.
  bool click(const QString& id, const QPoint& at) const;

 private:
  QProcess server_;
  QProcess windowManager_;
  QProcess bus_;
  QProcess inputMethod_;
  QString inputMethodKind_;
  QString name_;
  QProcessEnvironment env_;
  Bells bells_;
  DisplayClock clock_;
};

}  // namespace qn::test
