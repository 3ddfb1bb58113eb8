/*
 * Enters the customer and vendor invoice registers by name, each with a function making a new
 * window.
 */
#include "registers/registers.h"

#include "core/registry.h"
#include "registers/registerwindow.h"

namespace qn::registers {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm客戶發票登錄"), [] { return new frm客戶發票登錄; });
  qn::core::registerWindow(QStringLiteral("frm廠商發票登錄"), [] { return new frm廠商發票登錄; });
}

}  // namespace qn::registers
