#include "platform/report/print.h"

#include <QApplication>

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

bool printDocument(const Document& doc, bool withDialog) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(documentName(doc));
  if (doc.pageCount() > 0) {
    const Page& first = doc.page(0);
    if (first.customPaper) printer.setPageLayout(pageLayout(first));
    else printer.setPageOrientation(first.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
  }
  if (printerSetup()) printerSetup()(printer);
  if (withDialog && !ui::printDialog(printer)) return false;
  ui::Hourglass wait;
  printPages(doc, printer);
  return true;
}

bool 列印報表(Report& layout, 列印方式 方式, bool 顯示印表機對話框) {
  {
    ui::Hourglass wait;
    layout.run();
  }
  if (方式 == 列印方式::預覽) {
    PreviewWindow w(layout.document(), QApplication::activeWindow());
    w.exec();
    return true;
  }
  return printDocument(layout.document(), 顯示印表機對話框);
}
}
