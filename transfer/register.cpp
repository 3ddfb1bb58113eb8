/*
 * Hands the window registry three pairs of a window's name and a function that makes a new window,
 * so registering builds no window.
 */
#include "core/registry.h"
#include "transfer/conversionwindow.h"
#include "transfer/exportwindow.h"
#include "transfer/importchooser.h"
#include "transfer/transfer.h"

namespace qn::transfer {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm資料匯入"), [] { return new frm資料匯入; });
  qn::core::registerWindow(QStringLiteral("frm資料匯出"), [] { return new frm資料匯出; });
  qn::core::registerWindow(QStringLiteral("frm資料轉檔"), [] { return new frm資料轉檔; });
}

}  // namespace qn::transfer
