#include <QApplication>

#include "app/windows.h"
#include "core/startup.h"
#include "platform/base/settings.h"
#include "platform/base/units.h"
#include "platform/base/wholefile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/typeahead.h"

int main(int argc, char** argv) {
  // A write past the account's file-size limit fails and is told, as on a
  // full disk, instead of ending the program with every window's work.
  qn::files::failWritesPastSizeLimit();
  // The passwords leave the environment before the toolkit can start any
  // helper process of its own.
  qn::settings::takeFromEnvironment();
  // The input methods answer each key before the toolkit goes on.
  qn::ui::prepareInput();
  QApplication app(argc, argv);
  qn::fonts::install();
  // The toolkit's dialogs (printer, files) in Traditional Chinese; without
  // the translations installed they stay in English and the program runs on.
  qn::ui::installToolkitTranslations();
  // Keys, clicks and input-method text reach the program in the order the
  // clerk made them, busy or idle.
  qn::ui::keepInputInOrder();
  registerAllWindows();
  return Main(app);
}
