/*
 * Registers the two price windows by name, each with a factory that builds a fresh window without
 * a parent.
 */
#include "core/registry.h"
#include "prices/fullsheetwindow.h"
#include "prices/prices.h"
#include "prices/unitpricewindow.h"

namespace qn::prices {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm單價基本資料"), [] { return new frm單價基本資料; });
  qn::core::registerWindow(QStringLiteral("frm全紙價格設定"), [] { return new frm全紙價格設定; });
}

}  // namespace qn::prices
