#include "tests/support/xdisplay.h"

#include <QFile>
#include <QStandardPaths>
#include <QtTest>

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
  if (server_.state() != QProcess::NotRunning) {
    server_.terminate();
    server_.waitForFinished(5000);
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
  // Up once a client can ask it its size.
  if (QTest::qWaitFor([this] { return !xdo({"getdisplaygeometry"}).isNull(); }, 20000)) return true;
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
