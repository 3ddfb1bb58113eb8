/*
 * Sets up the customer window's print panel, with its table, its key and the layouts on offer, and
 * starts it.
 */
#include "customers/customerreports.h"
#include "customers/customerwindow.h"

namespace qn::customers {

qn::common::RecordPrintPanel::Settings 客戶列印設定() {
  qn::common::RecordPrintPanel::Settings s;
  s.table = QStringLiteral("客戶資料");
  s.keyColumn = QStringLiteral("客戶代號");
  // Each entry holds a function that creates the layout, not a finished layout: the constructors
  // read the print range, so they must run after it is set.
  s.reports = {
      {QStringLiteral("簡易報表"), [] { return std::make_unique<rpt客戶名冊資料表2>(); }},
      {QStringLiteral("詳細報表"), [] { return std::make_unique<rpt客戶名冊資料表>(); }},
      {QStringLiteral("名條列印(直式)"), [] { return std::make_unique<rpt客戶名條列印_直式>(); }},
      {QStringLiteral("名條列印(橫式)"), [] { return std::make_unique<rpt客戶名條列印_橫印>(); }},
  };
  return s;
}

void frm客戶管理系統::列印客戶報表() { 列印面板_客戶->列印資料(); }

}  // namespace qn::customers
