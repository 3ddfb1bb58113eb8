#pragma once
// A print server of the tests' own: cupsd with its configuration, socket and
// spool in a temporary folder (no system service is touched), one queue
// "QUENLAC-PDF" that writes every job as a PDF file on the paper the job
// asks for, and a way to read back what came out. The program reaches it
// through CUPS_SERVER, which start() sets before anything opens a printer.
//
//   qn::test::PrintServer server;
//   QVERIFY2(server.start(), qPrintable(server.error()));
//   … print to "QUENLAC-PDF" …
//   const auto out = server.takeJob();   // pages, each page's size and text

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

namespace qn::test {

class PrintServer {
 public:
  static constexpr const char* kQueue = "QUENLAC-PDF";
  static constexpr const char* kSecondQueue = "QUENLAC-PDF2";

  PrintServer();
  ~PrintServer();
  // Starts cupsd and adds the queue; false (with error()) when the server's
  // programs are missing or it does not come up.
  bool start();
  QString error() const { return error_; }
  // Makes the first queue refuse (or take again) new jobs.
  void refuseJobs(bool refuse);

  struct Output {
    bool arrived = false;
    QList<QSizeF> pageSizes;  // points, each page
    QStringList pageTexts;    // the text of each page
    int pages() const { return int(pageSizes.size()); }
  };
  // Waits for the queue to finish its jobs, then reads and removes the PDF it wrote.
  Output takeJob(const QString& queue = QString::fromLatin1(kQueue));
  // The pages of a PDF file written elsewhere (a print to a file); nothing
  // arrived when the file is missing or unreadable.
  static Output readPdf(const QString& file);

 private:
  bool run(const QString& program, const QStringList& args, QString* out = nullptr);
  QTemporaryDir dir_;
  QProcess* cupsd_ = nullptr;
  QString error_;
};

}  // namespace qn::test
