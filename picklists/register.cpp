/*
 * Registers a factory lambda under each master window's name; a window is constructed only when
 * its lambda is called.
 */
#include "core/registry.h"
#include "picklists/bankwindow.h"
#include "picklists/phrasewindow.h"
#include "picklists/picklists.h"

namespace qn::picklists {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm片語基本資料"), [] { return new frm片語基本資料; });
  qn::core::registerWindow(QStringLiteral("frm銀行基本資料"), [] { return new frm銀行基本資料; });
}

}  // namespace qn::picklists
