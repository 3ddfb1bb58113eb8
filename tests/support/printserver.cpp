#include "tests/support/printserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace qn::test {

namespace {
bool write(const QString& path, const QString& text) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  f.write(text.toUtf8());
  return true;
}
}  // namespace

PrintServer::PrintServer() = default;

PrintServer::~PrintServer() {
  if (cupsd_) {
    cupsd_->terminate();
    if (!cupsd_->waitForFinished(5000)) cupsd_->kill();
    cupsd_->waitForFinished(5000);
    delete cupsd_;
  }
}

bool PrintServer::run(const QString& program, const QStringList& args, QString* out) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) {
    error_ = program + QStringLiteral(" did not finish");
    return false;
  }
  if (out) *out = QString::fromUtf8(p.readAllStandardOutput());
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    error_ = program + QStringLiteral(": ") + QString::fromUtf8(p.readAllStandardError());
    return false;
  }
  return true;
}

bool PrintServer::start() {
  const QString root = dir_.path();
  for (const char* tool : {"cupsd", "lpadmin", "lpstat", "pdfinfo", "pdftotext"}) {
    if (QStandardPaths::findExecutable(QString::fromUtf8(tool), {"/usr/sbin", "/usr/bin", "/sbin"}).isEmpty()) {
      error_ = QStringLiteral("missing program: ") + QString::fromUtf8(tool);
      return false;
    }
  }
  for (const char* sub : {"spool", "tmp", "cache", "state", "log", "out", "ppd"}) QDir(root).mkpath(QString::fromUtf8(sub));
  // The filters run as the server's own user: its temporary and output folders take everyone.
  for (const char* sub : {"tmp", "out"})
    QFile::setPermissions(root + "/" + sub, QFileDevice::Permissions(0x7777));
  const QString socket = root + QStringLiteral("/cups.sock");
  write(root + "/cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                             "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n")
                                  .arg(socket));
  write(root + "/cups-files.conf",
        QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
                       "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                       "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\nSandboxing Relaxed\n")
            .arg(root));
  cupsd_ = new QProcess;
  cupsd_->setProcessChannelMode(QProcess::MergedChannels);
  cupsd_->start(QStringLiteral("cupsd"), {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
  if (!cupsd_->waitForStarted(10000)) {
    error_ = QStringLiteral("cupsd did not start");
    return false;
  }
  QDeadlineTimer up(20000);
  while (!QFile::exists(socket) && !up.hasExpired()) QThread::msleep(50);
  if (!QFile::exists(socket)) {
    error_ = QStringLiteral("cupsd did not come up: ") + QString::fromUtf8(cupsd_->readAll());
    return false;
  }
  qputenv("CUPS_SERVER", socket.toUtf8());
  for (const char* queue : {kQueue, kSecondQueue})
    if (!run(QStringLiteral("lpadmin"),
             {"-p", QString::fromLatin1(queue), "-v", "file://" + root + "/out/" + queue + ".pdf", "-P",
              QStringLiteral(QUENLAC_TEST_SOURCE_DIR "/support/printserver/forms-pdf.ppd"), "-E"}))
      return false;
  return true;
}

void PrintServer::refuseJobs(bool refuse) {
  run(refuse ? QStringLiteral("cupsreject") : QStringLiteral("cupsaccept"), {kQueue});
}

PrintServer::Output PrintServer::takeJob(const QString& queue) {
  Output out;
  // A job is done when the queue holds nothing unfinished.
  QDeadlineTimer done(60000);
  QString pending;
  do {
    QThread::msleep(100);
    if (!run(QStringLiteral("lpstat"), {"-W", "not-completed", "-o", queue}, &pending)) return out;
  } while (!pending.trimmed().isEmpty() && !done.hasExpired());
  const QString file = dir_.path() + QStringLiteral("/out/") + queue + QStringLiteral(".pdf");
  out = readPdf(file);
  if (out.arrived) QFile::remove(file);
  return out;
}

PrintServer::Output PrintServer::readPdf(const QString& file) {
  Output out;
  if (!QFile::exists(file)) return out;
  auto read = [](const QStringList& args, QString& text) {
    QProcess p;
    p.start(args.first(), args.mid(1));
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
    text = QString::fromUtf8(p.readAllStandardOutput());
    return true;
  };
  QString info;
  if (!read({"pdfinfo", "-f", "1", "-l", "100000", file}, info)) return out;
  static const QRegularExpression size(QStringLiteral("Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"));
  for (auto it = size.globalMatch(info); it.hasNext();) {
    const auto m = it.next();
    out.pageSizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
  }
  for (int p = 1; p <= out.pages(); ++p) {
    QString text;
    read({"pdftotext", "-f", QString::number(p), "-l", QString::number(p), "-layout", file, "-"}, text);
    out.pageTexts << text;
  }
  out.arrived = true;
  return out;
}

}  // namespace qn::test
