// The employee look-up window and the caller's side of an employee box.
#include "personnel/employeelookup.h"

#include "core/windowutil.h"
#include "personnel/employeestore.h"
#include "platform/db/db.h"

namespace qn::personnel {

namespace {
qn::common::LookupWindow::Settings lookupSettings() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm人事輔助視窗");
  s.caption = QStringLiteral("人事輔助視窗");
  s.widthTwips = 3690;
  s.heightTwips = 6660;
  s.gridWidthTwips = 3435;
  s.gridHeightTwips = 6075;
  s.failureTitle = QStringLiteral("取得所有員工資料錯誤");
  return s;
}

// Code and name shown, the 21 pay settings carried at no width.
QList<int> 欄寬() {
  QList<int> widths{1400, 1700};
  while (widths.size() < 薪資設定::欄數) widths << 0;
  return widths;
}
}  // namespace

frm人事輔助視窗::frm人事輔助視窗(QWidget* parent) : LookupWindow(lookupSettings(), parent) {
  move(qn::core::twips(8078), qn::core::twips(1150));
}

void frm人事輔助視窗::showEvent(QShowEvent* e) {
  // The fixed place, not the place beside the caller every other look-up takes.
  move(qn::core::twips(8078), qn::core::twips(1150));
  LookupWindow::showEvent(e);
}

void frm人事輔助視窗::篩選員工資料(const QString& text) {
  const qn::common::範圍語法 q = 員工篩選語法(text);
  篩選(q.sql, q.params, 全部員工語法(), 欄寬());
}

bool 選取員工(QWidget* 呼叫者, const QString& 文字, bool 薪資設定) {
  if (薪資設定 ? 依員工代號取得員工薪資設定(文字) : 依員工代號取得員工資料(文字)) return true;
  frm人事輔助視窗 lookup(呼叫者);
  return qn::common::比對後開啟輔助視窗(lookup, 文字.trimmed());
}

}  // namespace qn::personnel
