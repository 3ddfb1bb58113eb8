/*
 * Registers four administration windows under their names, each with a factory that creates a new
 * window without a parent; it has to run before a window is requested by name.
 */
#include "admin/admin.h"

#include "admin/company.h"
#include "admin/maintwindow.h"
#include "admin/pricefactor.h"
#include "admin/userlist.h"
#include "core/registry.h"

namespace qn::admin {

void registerWindows() {
  qn::core::registerWindow(QStringLiteral("frm公司基本資料"), [] { return new frm公司基本資料; });
  qn::core::registerWindow(QStringLiteral("frm系統維護作業"), [] { return new frm系統維護作業; });
  qn::core::registerWindow(QStringLiteral("frm系統權限管理"), [] { return new frm系統權限管理; });
  qn::core::registerWindow(QStringLiteral("frm設定"), [] { return new frm設定; });
}

}  // namespace qn::admin
