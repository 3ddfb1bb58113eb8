#pragma once
// A print server of the tests' own: cupsd with its configuration, socket and
// spool in a temporary folder (no system service is touched), the queues
// "QUENLAC-PDF" and "QUENLAC-PDF2" that write every job as a PDF file on the
// paper the job asks for (any size: tests/support/printserver/forms-pdf.ppd),
// further queues on a printer's own PPD on demand, and a way to read back
// what came out. The program reaches it through CUPS_SERVER, which start()
// sets before anything opens a printer.
//
//   qn::test::PrintServer server;
//   QVERIFY2(server.start(), qPrintable(server.error()));
//   … print to "QUENLAC-PDF" …
//   const auto out = server.takeJob();   // pages, each page's size and text
//
//   // A queue as a shop sets one up for a printer, with the printer's PPD:
//   QVERIFY2(server.addQueue("GENERIC", PrintServer::kGenericPdfPpd), …);

#include <QList>
#include <QRectF>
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
  // cups-filters' Generic PDF Printer, a printer's own PPD: Letter its
  // default paper, A4 among the others, no custom sizes, and margins the
  // printer cannot print in. Its queue writes what the printer would get (the
  // job as PDF after a PJL header) into the queue's file.
  static constexpr const char* kGenericPdfPpd = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
  // A forms printer's PPD that lists the half-size continuous form (612 x 396
  // points, "HalfForm") beside Letter and A4 and takes no custom size; its
  // queue writes the job as PDF, as the first queues do.
  static QString halfFormPpd();

  PrintServer();
  ~PrintServer();
  // Starts cupsd and adds the queue; false (with error()) when the server's
  // programs are missing or it does not come up.
  bool start();
  QString error() const { return error_; }
  // Adds a queue `name` set up with the PPD file `ppd`, writing into its own
  // file as the first queues do; false (with error()) when lpadmin fails.
  bool addQueue(const QString& name, const QString& ppd);
  // Makes the first queue refuse (or take again) new jobs.
  void refuseJobs(bool refuse);

  // A word on a page and where its ink stands, in points from the page's
  // top-left corner as the page lies in the file.
  struct Word {
    QString text;
    QRectF box;
  };
  struct Output {
    bool arrived = false;
    QList<QSizeF> pageSizes;  // points, each page
    QStringList pageTexts;    // the text of each page
    QList<QList<Word>> pageWords;  // the words of each page
    QString media;            // the paper the job asked the queue for ("A4", "Custom.612x396")
    int pages() const { return int(pageSizes.size()); }
    // The box of the first word `text` on page `page` (0 the first); empty when it has none.
    QRectF wordBox(int page, const QString& text) const;
  };
  // Waits for the queue to finish its jobs, then reads and removes the PDF it
  // wrote, with the paper its last job asked for.
  Output takeJob(const QString& queue = QString::fromLatin1(kQueue));
  // The pages of a PDF file written elsewhere (a print to a file); nothing
  // arrived when the file is missing or unreadable.
  static Output readPdf(const QString& file);

 private:
  bool run(const QString& program, const QStringList& args, QString* out = nullptr);
  // The "media" of the queue's last job, "" when it has none.
  static QString lastMedia(const QString& queue);
  QTemporaryDir dir_;
  QProcess* cupsd_ = nullptr;
  QString error_;
};

}  // namespace qn::test
