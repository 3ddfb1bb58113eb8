#include <QApplication>

#include "core/startup.h"
#include "platform/base/units.h"

void registerAllWindows();

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qn::fonts::install();
  registerAllWindows();
  return Main(app);
}
