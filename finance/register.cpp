// Registers the windows of other income, the cash forecast and the memos with the core's window registry.
#include "core/registry.h"
#include "finance/entrywindow.h"
#include "finance/finance.h"
#include "finance/forecastwindow.h"
#include "finance/memowindow.h"

namespace qn::finance {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm其他收支作業"), [] { return new frm其他收支作業; });
  qn::core::registerWindow(QStringLiteral("frm備忘錄"), [] { return new frm備忘錄; });
  qn::core::registerWindow(QStringLiteral("frm資金預估表"), [] { return new frm資金預估表; });
}

}  // namespace qn::finance
