#include <QApplication>

#include "app/windows.h"
#include "core/startup.h"
#include "platform/base/units.h"
#include "platform/ui/dialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qn::fonts::install();
  // The toolkit's dialogs (printer, files) in Traditional Chinese; without
  // the translations installed they stay in English and the program runs on.
  qn::ui::installToolkitTranslations();
  registerAllWindows();
  return Main(app);
}
