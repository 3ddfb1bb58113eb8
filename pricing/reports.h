#pragma once
// The production reports of order pricing: the order-status lists, the order
// list, the capacity and output reports and the share statistics, each a
// report-criteria window (common/criteriawindow.h).

#include "common/criteriawindow.h"

namespace qn::pricing {
// Makes the report windows known to the core's window registry.
void registerReportWindows();

// The date range of these windows: the boxes txt<方塊>_起 and txt<方塊>_末
// after the caption 項目 + ":", the current month by default, sent in
// g列印日期起 and g列印日期迄; a wrong date says "「<項目>」日期輸入錯誤!".
common::條件 本月日期條件(const QString& 方塊, const QString& 項目);
}
