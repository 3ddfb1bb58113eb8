/*
 * Fits a record window with its print panel and toolbar captions. The range boxes get their length
 * rule from the window's keyLength before the panel is handed over, so the settings must be in
 * place first.
 */
#include "vendors/panel.h"

#include <QAction>
#include <QLineEdit>

#include "common/printpanel.h"
#include "common/recordwindow.h"
#include "core/windowutil.h"
#include "core/general.h"

namespace qn::vendors {

void 裝設列印面板(qn::common::RecordWindow& window, qn::common::RecordPrintPanel* panel) {
  for (QLineEdit* box : panel->txt列印範圍) 設定欄位行為(box, 文字規則(window.settings().keyLength));
  window.設定列印面板(panel);
}

void 設定工具列文字(qn::common::RecordWindow& window) {
  window.按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
  window.按鈕(QStringLiteral("edit"))->setText(QStringLiteral("修改  "));
  window.按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));
}

}  // namespace qn::vendors
