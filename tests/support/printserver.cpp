/*
 * Runs a private cupsd as a child process, prints through it into PDF files and reads these back
 * with pdfinfo and pdftotext. start() comes first: it writes the configuration, waits for the
 * socket and sets CUPS_SERVER, by which the command-line tools and the CUPS library calls find
 * this server. takeJob then waits for a queue to empty, passes its file to readPdf and adds the
 * paper found by lastMedia. run and start leave the reason for a failure in error_, while readPdf
 * reports one only through `arrived`.
 */
#include "tests/support/printserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

#include <cups/cups.h>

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

QString PrintServer::halfFormPpd() { return QStringLiteral(QUENLAC_TEST_SOURCE_DIR "/support/printserver/halfform-pdf.ppd"); }

// Asks cupsd to end, and kills it after five seconds if it has not. The second wait collects a
// killed process. dir_ is destroyed after this body, so the server's folder outlives the server.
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
  // Also false when the program could not be started at all, which then gives the same message.
  if (!p.waitForFinished(30000)) {
    error_ = program + QStringLiteral(" did not finish");
    return false;
  }
  // Filled before the exit code is checked, so the caller gets the output of a failed command too.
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
  // The configuration below and the queues' file addresses name these folders, so they are made
  // before cupsd starts.
  for (const char* sub : {"spool", "tmp", "cache", "state", "log", "out", "ppd"}) QDir(root).mkpath(QString::fromUtf8(sub));
  // The filters run as the server's own user: its temporary and output folders take everyone.
  for (const char* sub : {"tmp", "out"})
    QFile::setPermissions(root + "/" + sub, QFileDevice::Permissions(0x7777));
  const QString socket = root + QStringLiteral("/cups.sock");
  // The socket is the only Listen entry, so the server opens no network port and does not collide
  // with a system cupsd.
  write(root + "/cupsd.conf", QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing Off\n"
                                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                             "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n")
                                  .arg(socket));
  // FileDevice Yes permits the file: destinations that addQueue gives its queues; cupsd refuses
  // them by default.
  write(root + "/cups-files.conf",
        QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
                       "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                       "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\nSandboxing Relaxed\n")
            .arg(root));
  cupsd_ = new QProcess;
  cupsd_->setProcessChannelMode(QProcess::MergedChannels);
  // -f keeps cupsd in the foreground. Otherwise it would detach, and the destructor would hold a
  // process that has already ended.
  cupsd_->start(QStringLiteral("cupsd"), {"-f", "-c", root + "/cupsd.conf", "-s", root + "/cups-files.conf"});
  if (!cupsd_->waitForStarted(10000)) {
    error_ = QStringLiteral("cupsd did not start");
    return false;
  }
  // A started process is not yet listening, so the socket file is awaited, for up to 20 seconds.
  QDeadlineTimer up(20000);
  while (!QFile::exists(socket) && !up.hasExpired()) QThread::msleep(50);
  if (!QFile::exists(socket)) {
    error_ = QStringLiteral("cupsd did not come up: ") + QString::fromUtf8(cupsd_->readAll());
    return false;
  }
  // Has to precede addQueue, because lpadmin inherits this variable and would otherwise talk to
  // the system's server.
  qputenv("CUPS_SERVER", socket.toUtf8());
  for (const char* queue : {kQueue, kSecondQueue})
    if (!addQueue(QString::fromLatin1(queue), QStringLiteral(QUENLAC_TEST_SOURCE_DIR "/support/printserver/forms-pdf.ppd")))
      return false;
  return true;
}

bool PrintServer::addQueue(const QString& name, const QString& ppd) {
  if (!QFile::exists(ppd)) {
    error_ = QStringLiteral("missing PPD: ") + ppd;
    return false;
  }
  // After -p, the option -E enables the queue and makes it accept jobs; placed before it, the same
  // option would ask for encryption.
  return run(QStringLiteral("lpadmin"),
             {"-p", name, "-v", "file://" + dir_.path() + "/out/" + name + ".pdf", "-P", ppd, "-E"});
}

// Acts on kQueue only. The result of the command is not returned, though a failure is noted in
// error_.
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
    // lpstat prints nothing once no job is unfinished, which ends the loop. After 60 seconds the
    // loop ends anyway and whatever file is there gets read.
    if (!run(QStringLiteral("lpstat"), {"-W", "not-completed", "-o", queue}, &pending)) return out;
  } while (!pending.trimmed().isEmpty() && !done.hasExpired());
  const QString file = dir_.path() + QStringLiteral("/out/") + queue + QStringLiteral(".pdf");
  out = readPdf(file);
  // Removed so that the next call cannot take these pages for those of a later job.
  if (out.arrived) QFile::remove(file);
  out.media = lastMedia(queue);
  return out;
}

QString PrintServer::lastMedia(const QString& queue) {
  const QByteArray name = queue.toUtf8();
  cups_job_t* jobs = nullptr;
  // Finished jobs have to be included, because takeJob asks only after the queue has emptied. On
  // failure the count is negative, the loop does not run and the result is empty.
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 0, CUPS_WHICHJOBS_ALL);
  int last = 0;
  // Job ids rise, so the highest one belongs to the latest job.
  for (int i = 0; i < count; ++i) last = std::max(last, jobs[i].id);
  cupsFreeJobs(count, jobs);
  if (last == 0) return {};
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(last);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "media");
  // cupsDoRequest frees the request itself, so only the response is deleted below.
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  QString media;
  if (ipp_attribute_t* a = response ? ippFindAttribute(response, "media", IPP_TAG_ZERO) : nullptr)
    media = QString::fromUtf8(ippGetString(a, 0, nullptr));
  ippDelete(response);
  return media;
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
  // Given a page range, pdfinfo prints one size line per page, such as "Page 1 size: 612 x 396
  // pts", which becomes QSizeF(612, 396). The high last page just means "to the end".
  if (!read({"pdfinfo", "-f", "1", "-l", "100000", file}, info)) return out;
  static const QRegularExpression size(QStringLiteral("Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"));
  for (auto it = size.globalMatch(info); it.hasNext();) {
    const auto m = it.next();
    out.pageSizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
  }
  // Adds one text per page size, even an empty one if pdftotext fails, so both lists share their
  // indexes.
  for (int p = 1; p <= out.pages(); ++p) {
    QString text;
    read({"pdftotext", "-f", QString::number(p), "-l", QString::number(p), "-layout", file, "-"}, text);
    out.pageTexts << text;
  }
  // Every word with its box: <word xMin="…" yMin="…" xMax="…" yMax="…">text</word>, page by page.
  QString boxes;
  read({"pdftotext", "-bbox", file, "-"}, boxes);
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
  // The piece before the first "<page " is the document's head and is dropped: two pages make
  // three pieces, and index 0 is then the first page.
  for (const QString& page : boxes.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
    QList<Word> words;
    for (auto it = word.globalMatch(page); it.hasNext();) {
      const auto m = it.next();
      const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
      const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
      QString text = m.captured(5);
      // &amp; is replaced last; done first, it would turn "&amp;lt;" into "&lt;" and then wrongly
      // into "<".
      text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
          .replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
      words << Word{text, QRectF(from, to)};
    }
    out.pageWords << words;
  }
  out.arrived = true;
  return out;
}

// The text must equal a whole word as pdftotext splits them. A page out of range gives an empty
// list, hence an empty box.
QRectF PrintServer::Output::wordBox(int page, const QString& text) const {
  for (const Word& w : pageWords.value(page))
    if (w.text == text) return w.box;
  return {};
}

}  // namespace qn::test
