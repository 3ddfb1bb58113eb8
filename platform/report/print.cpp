#include "platform/report/print.h"

#include <QApplication>
#include <QPrinterInfo>

#include "platform/base/settings.h"
#include "platform/report/queue.h"

#include "platform/report/painter.h"
#include "platform/report/preview.h"
#include "platform/ui/dialogs.h"

namespace qn::report {
namespace {
std::function<void(QPrinter&)>& printerSetup() {
  static std::function<void(QPrinter&)> setup;
  return setup;
}
}

void setPrinterSetup(std::function<void(QPrinter&)> setup) { printerSetup() = std::move(setup); }

QString documentName(const Document& doc) { return doc.fileName.isEmpty() ? doc.title : doc.fileName; }

namespace {
// The queue a printout was last sent to on this workstation.
QString lastQueueKey(const Document& doc) { return QStringLiteral("printers/") + documentName(doc); }
}  // namespace

bool printDocument(const Document& doc, bool withDialog) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentName(doc));
  // The queue last used for this printout, where it still exists.
  const QString last = settings::value(lastQueueKey(doc));
  if (!last.isEmpty() && QPrinterInfo::availablePrinterNames().contains(last)) printer.setPrinterName(last);
  // The layout's own paper, whatever the queue's default is. The dialog shows
  // the queue's default paper again; printPages sets each page's own paper
  // after it, so that only what the clerk chose there that is not the paper
  // (the queue, copies, pages, …) stays.
  if (doc.pageCount() > 0) setPaper(printer, doc.page(0));
  if (printerSetup()) printerSetup()(printer);
  if (withDialog && !ui::printDialog(printer)) return false;
  // A print to a file goes to no queue: printPages writes the file whole or not at all.
  const bool queue = printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
  if (queue) {
    const QString refused = 佇列狀態(printer.printerName());
    if (!refused.isEmpty()) throw Error(refused);
    重設佇列回應();
  }
  QString notPrinted;
  {
    ui::Hourglass wait;
    notPrinted = printPages(doc, printer);
    if (queue) {
      const QString answer = 佇列回應();
      if (!answer.isEmpty() || printer.printerState() == QPrinter::Error)
        throw Error(QStringLiteral("印表機「%1」沒有接受這份列印工作, 請檢查印表機或改選其他印表機!").arg(printer.printerName()),
                    answer);
    }
  }
  if (queue && !printer.printerName().isEmpty())
    settings::setValue(lastQueueKey(doc), printer.printerName());
  // Pages chosen past the last, the others printed: the printout is printed
  // (what follows a print still happens), and the clerk is warned which
  // pages did not print.
  if (!notPrinted.isEmpty()) ui::show(notPrinted, QStringLiteral("警告"), ui::Buttons::Ok, ui::Icon::Warning);
  return true;
}

namespace {
bool 列印(Report& layout, 列印方式 方式, bool 顯示印表機對話框, bool 已開始) {
  if (方式 == 列印方式::預覽) {
    if (!已開始) {
      // The preview opens on the first pages; the rest follows while it is open.
      ui::Hourglass wait;
      layout.start();
      layout.layOut(PreviewWindow::kFirstPages);
    }
    std::exception_ptr failure;
    {
      PreviewWindow w(layout, QApplication::activeWindow());
      w.exec();
      failure = w.error();
    }
    // A run that failed after the preview opened fails the print as a failure
    // before it would have.
    if (failure) std::rethrow_exception(failure);
    return true;
  }
  {
    ui::Hourglass wait;
    if (已開始) layout.finish();
    else layout.run();
  }
  return printDocument(layout.document(), 顯示印表機對話框);
}
}  // namespace

bool 列印報表(Report& layout, 列印方式 方式, bool 顯示印表機對話框) { return 列印(layout, 方式, 顯示印表機對話框, false); }

bool 列印已開始報表(Report& layout, 列印方式 方式, bool 顯示印表機對話框) {
  return 列印(layout, 方式, 顯示印表機對話框, true);
}
}
