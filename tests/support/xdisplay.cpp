#include "tests/support/xdisplay.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>
#include <csignal>

#include "tests/support/programenv.h"

namespace qn::test {

QString run(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  return out.isNull() ? QStringLiteral("") : out;
}

XDisplay::~XDisplay() {
  // The display's clients first, then the display.
  bells_.close();
  clock_.close();
  for (QProcess* p : {&inputMethod_, &bus_, &windowManager_, &server_}) {
    if (p->state() == QProcess::NotRunning) continue;
    ::kill(pid_t(p->processId()), SIGCONT);
    p->terminate();
    if (!p->waitForFinished(5000)) p->kill();
  }
}

bool XDisplay::start() {
  for (const char* tool : {"Xvfb", "xdotool"})
    if (QStandardPaths::findExecutable(QString::fromUtf8(tool)).isEmpty()) {
      error = QStringLiteral("missing program: %1 (scripts/deps.sh installs it)").arg(tool);
      return false;
    }
  // The server takes the first display number free and says which: two
  // tests starting a server at once never share one.
  env_ = programEnvironment();
  // No input method, session bus or window manager of the shell running the
  // tests reaches the display's clients: a test starts its own.
  for (const char* name : {"QT_IM_MODULE", "XMODIFIERS", "GTK_IM_MODULE", "DBUS_SESSION_BUS_ADDRESS", "IBUS_ADDRESS",
                           "WAYLAND_DISPLAY"})
    env_.remove(QString::fromUtf8(name));
  server_.setStandardErrorFile(QProcess::nullDevice());
  server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1366x768x24", "-dpi", "96", "-nolisten", "tcp", "-noreset"});
  if (!server_.waitForStarted(10000)) {
    error = QStringLiteral("the X server did not start");
    return false;
  }
  QByteArray number;
  (void)QTest::qWaitFor(
      [&] {
        number += server_.readAllStandardOutput();
        return number.endsWith('\n') || server_.state() == QProcess::NotRunning;
      },
      20000);
  bool ok = false;
  const int n = number.trimmed().toInt(&ok);
  if (!ok || server_.state() != QProcess::Running) {
    error = QStringLiteral("no X server came up");
    return false;
  }
  name_ = QStringLiteral(":%1").arg(n);
  env_.insert(QStringLiteral("DISPLAY"), name_);
  // Up once a client can ask it its size; its bells heard from then on.
  if (QTest::qWaitFor([this] { return !xdo({"getdisplaygeometry"}).isNull(); }, 20000)) {
    if (bells_.listen(name_) && clock_.open(name_.toLocal8Bit())) return true;
    error = QStringLiteral("the X server on %1 does not tell its bells or its time").arg(name_);
    return false;
  }
  error = QStringLiteral("the X server on %1 does not answer").arg(name_);
  return false;
}

QString XDisplay::xdo(const QStringList& args) const { return run(QStringLiteral("xdotool"), args, env_); }

QString XDisplay::waitWindow(const QString& title, int ms) const {
  QString id;
  (void)QTest::qWaitFor(
      [&] {
        const QString ids = xdo({"search", "--onlyvisible", "--name", title});
        id = ids.isNull() ? QString() : ids.split('\n', Qt::SkipEmptyParts).value(0);
        return !id.isEmpty();
      },
      ms);
  return id;
}

QString XDisplay::waitHiddenWindow(const QString& title, int ms) const {
  QString id;
  (void)QTest::qWaitFor(
      [&] {
        for (const QString& w : xdo({"search", "--name", title}).split('\n', Qt::SkipEmptyParts))
          if (run(QStringLiteral("xwininfo"), {"-id", w}, env_).contains(QLatin1String("Map State: IsUnMapped"))) {
            id = w;
            return true;
          }
        return false;
      },
      ms);
  return id;
}

bool XDisplay::answer(const QString& title, const QString& key) {
  if (waitWindow(title).isEmpty()) return false;
  // A box that refuses takes a key half a second after it was on the
  // screen, and after the last key it dropped (typed before the box showed
  // here, and dropped without a bell after the first): the key is typed
  // once the display's clock is past that, with a moment for the program to
  // have drawn the box.
  if (!clock_.waitPast(clock_.now(), 600)) return false;
  for (int tries = 0; tries < 20; ++tries) {
    if (waitGone(title, 0)) return true;
    // A key dropped rings the bell, the first of a box's hold; one dropped
    // after it rings none, and is typed again after a while. A box that
    // refuses takes a key only half a second after the last one it dropped:
    // after a bell the key is typed again once the display's clock is half
    // a second past the moment the bell was heard (past the key dropped).
    const int rung = bells();
    if (!keys({key}, 0)) return false;
    if (QTest::qWaitFor([&] { return bells() > rung || waitGone(title, 0); }, 3000) && bells() > rung &&
        !clock_.waitPast(clock_.now(), 500))
      return false;
  }
  return waitGone(title, 0);
}

namespace {
// The program's main thread: its state's letter ('S' asleep, 'R' running
// or ready to) and how often it has been switched out, by itself or not
// (-1 when it cannot be read).
struct MainThread {
  char state = 0;
  qint64 switches = -1;
};
MainThread mainThreadOf(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/task/%1/status").arg(pid));
  MainThread t;
  if (!f.open(QIODevice::ReadOnly)) return t;
  qint64 switches = 0;
  int counts = 0;
  for (const QByteArray& line : f.readAll().split('\n')) {
    const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
    if (line.startsWith("State:")) {
      t.state = value.isEmpty() ? 0 : value.at(0);
    } else if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:")) {
      switches += value.toLongLong();
      ++counts;
    }
  }
  if (counts == 2) t.switches = switches;
  return t;
}
}  // namespace

bool XDisplay::settled(qint64 pid) {
  // A round is a moment of the display's clock: some twenty seconds of it
  // in all.
  for (int round = 0; round < 300; ++round) {
    // What the display sent the program before this round trip has reached
    // it, and woken it, within the moment after it.
    const MainThread before = mainThreadOf(pid);
    if (before.switches < 0) return false;
    const uint32_t from = clock_.now();
    if (!from || !clock_.waitPast(from, 60)) return false;
    const MainThread after = mainThreadOf(pid);
    if (before.state == 'S' && after.state == 'S' && after.switches == before.switches) return true;
  }
  return false;
}

bool XDisplay::waitGone(const QString& title, int ms) const {
  return QTest::qWaitFor([&] { return xdo({"search", "--onlyvisible", "--name", title}).trimmed().isEmpty(); }, ms);
}

QStringList XDisplay::titles() const {
  QStringList out;
  for (const QString& id : xdo({"search", "--onlyvisible", "--name", "."}).split('\n', Qt::SkipEmptyParts))
    out << xdo({"getwindowname", id}).trimmed();
  return out;
}

bool XDisplay::focus(const QString& id) const { return !xdo({"windowfocus", "--sync", id}).isNull(); }

bool XDisplay::keys(const QStringList& names, int delayMs) const {
  QStringList args{"key", "--clearmodifiers", "--delay", QString::number(delayMs)};
  return !xdo(args + names).isNull();
}

bool XDisplay::type(const QString& text) const { return !xdo({"type", "--delay", "40", text}).isNull(); }

bool XDisplay::click(const QString& id, const QPoint& at) const {
  return !xdo({"mousemove", "--sync", "--window", id, QString::number(at.x()), QString::number(at.y())}).isNull() &&
         !xdo({"click", "1"}).isNull();
}


}  // namespace qn::test

namespace qn::test {

bool XDisplay::startWindowManager() {
  if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
    error = QStringLiteral("missing program: openbox or xprop (scripts/deps.sh installs them)");
    return false;
  }
  windowManager_.setProcessEnvironment(env_);
  windowManager_.setStandardOutputFile(QProcess::nullDevice());
  windowManager_.setStandardErrorFile(QProcess::nullDevice());
  windowManager_.start(QStringLiteral("openbox"), {"--sm-disable"});
  if (!windowManager_.waitForStarted(10000)) {
    error = QStringLiteral("openbox did not start");
    return false;
  }
  // Up once it has told the display it manages it.
  if (QTest::qWaitFor(
          [this] {
            return run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}, env_).contains(QLatin1String("window id"));
          },
          20000))
    return true;
  error = QStringLiteral("openbox did not take the display");
  return false;
}

bool XDisplay::stopWindowManager() const {
  return windowManager_.state() == QProcess::Running && ::kill(pid_t(windowManager_.processId()), SIGSTOP) == 0;
}

bool XDisplay::resumeWindowManager() const {
  return windowManager_.state() == QProcess::Running && ::kill(pid_t(windowManager_.processId()), SIGCONT) == 0;
}

bool XDisplay::startInputMethod(const QString& kind, const QString& home, const QString& config) {
  const bool fcitx = kind == QLatin1String("fcitx");
  const QString daemon = fcitx ? QStringLiteral("fcitx5") : QStringLiteral("ibus-daemon");
  for (const QString& tool : {QStringLiteral("dbus-daemon"), daemon, fcitx ? QStringLiteral("fcitx5-remote") : QStringLiteral("ibus")})
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
      error = QStringLiteral("missing program: %1 (scripts/deps.sh installs it)").arg(tool);
      return false;
    }
  // A session bus of the display's own, which starts no service by itself: a
  // question put to the input method before it has taken its name on the bus
  // would else start a second one, and the one this display started, losing
  // the name to it, would end.
  QFile busConfig(QDir(config).filePath(QStringLiteral("session-bus.conf")));
  if (!busConfig.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      busConfig.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                      " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                      "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                      "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                      "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n") < 0) {
    error = QStringLiteral("the session bus's settings could not be written");
    return false;
  }
  busConfig.close();
  bus_.setProcessEnvironment(env_);
  bus_.start(QStringLiteral("dbus-daemon"),
             {QStringLiteral("--config-file=") + busConfig.fileName(), "--nofork", "--print-address=1"});
  QByteArray address;
  if (!bus_.waitForStarted(10000) ||
      !QTest::qWaitFor([&] { return (address += bus_.readAllStandardOutput()).contains('\n'); }, 20000)) {
    error = QStringLiteral("no session bus came up");
    return false;
  }
  env_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address.trimmed()));
  env_.insert(QStringLiteral("HOME"), home);
  env_.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
  if (fcitx) {
    // Plain letters first, 注音 (chewing) when switched on.
    QDir(config).mkpath(QStringLiteral("fcitx5"));
    QFile profile(QDir(config).filePath(QStringLiteral("fcitx5/profile")));
    if (!profile.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        profile.write("[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=chewing\n\n"
                      "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                      "[Groups/0/Items/1]\nName=chewing\nLayout=\n\n[GroupOrder]\n0=Default\n") < 0) {
      error = QStringLiteral("the input method's profile could not be written");
      return false;
    }
    profile.close();
  }
  inputMethod_.setProcessEnvironment(env_);
  inputMethod_.setStandardOutputFile(QProcess::nullDevice());
  inputMethod_.setStandardErrorFile(QProcess::nullDevice());
  if (fcitx)
    inputMethod_.start(daemon, {"--disable=wayland,kimpanel"});
  else
    inputMethod_.start(daemon, {"--xim", "--panel=disable"});
  if (!inputMethod_.waitForStarted(10000)) {
    error = QStringLiteral("%1 did not start").arg(daemon);
    return false;
  }
  // Up once it answers on the bus, its engine loaded.
  const bool up = QTest::qWaitFor(
      [&] {
        // fcitx names its group of input methods once it is up.
        if (fcitx) return !run(QStringLiteral("fcitx5-remote"), {"-q"}, env_).trimmed().isEmpty();
        return !run(QStringLiteral("ibus"), {"engine", "xkb:us::eng"}, env_).isNull();
      },
      30000);
  if (!up) {
    error = QStringLiteral("%1 does not answer").arg(daemon);
    return false;
  }
  inputMethodKind_ = kind;
  env_.insert(QStringLiteral("QT_IM_MODULE"), kind);
  env_.insert(QStringLiteral("XMODIFIERS"), QStringLiteral("@im=") + kind);
  env_.insert(QStringLiteral("GTK_IM_MODULE"), kind);
  return true;
}

bool XDisplay::inputMethod(bool on) const {
  // fcitx: its trigger key, typed into the window that has the keyboard, as
  // a clerk switches it (each window keeps its own state), until fcitx says
  // it is switched (2 on, 1 off): a window still opening may take the key as
  // a plain one, as it does for every key typed before fcitx is ready there.
  if (inputMethodKind_ == QLatin1String("fcitx")) {
    const QString want = on ? QStringLiteral("2") : QStringLiteral("1");
    const auto state = [this] { return run(QStringLiteral("fcitx5-remote"), {}, env_).trimmed(); };
    for (int tries = 0; tries < 5; ++tries) {
      if (state() == want) return true;
      if (!keys({"ctrl+space"})) return false;
      if (QTest::qWaitFor([&] { return state() == want; }, 3000)) return true;
    }
    return false;
  }
  if (inputMethodKind_ == QLatin1String("ibus"))
    return !run(QStringLiteral("ibus"), {"engine", on ? QStringLiteral("chewing") : QStringLiteral("xkb:us::eng")}, env_).isNull();
  return !on;
}

bool XDisplay::stopInputMethod() const {
  return inputMethod_.state() == QProcess::Running && ::kill(pid_t(inputMethod_.processId()), SIGSTOP) == 0;
}

bool XDisplay::resumeInputMethod() const {
  if (inputMethod_.state() != QProcess::Running || ::kill(pid_t(inputMethod_.processId()), SIGCONT) != 0) return false;
  return inputMethodKind_ == QLatin1String("fcitx") ? !run(QStringLiteral("fcitx5-remote"), {}, env_).isNull()
                                                    : !run(QStringLiteral("ibus"), {"engine"}, env_).isNull();
}

QStringList XDisplay::inputContexts() const {
  if (inputMethodKind_ != QLatin1String("fcitx")) return {};
  const QString info = run(QStringLiteral("dbus-send"),
                           {"--session", "--print-reply", "--dest=org.fcitx.Fcitx5", "/controller",
                            "org.fcitx.Fcitx.Controller1.DebugInfo"},
                           env_);
  // "IC [id] program:quenlac frontend:dbus cap:… focus:1", one line each,
  // under the display's group; a context fcitx has not yet put in it (it
  // learns the window's display over the display, after the bus) is listed
  // "without group" and does not compose yet.
  static const QRegularExpression line(QStringLiteral("IC \\[(\\w+)\\] program:quenlac "));
  QStringList ids;
  const QString grouped = info.section(QStringLiteral("Input Context without group"), 0, 0);
  for (auto m = line.globalMatch(grouped); m.hasNext();) ids << m.next().captured(1);
  return ids;
}

}  // namespace qn::test
