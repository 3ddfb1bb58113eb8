#include <QApplication>

#include "platform/base/units.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qn::fonts::install();
  return 0;
}
