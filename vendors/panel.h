#pragma once
// What the vendor and staff windows share beyond their field tables: the
// print panel's range boxes and the toolbar captions of a window without
// function keys.

namespace qn::common {
class RecordPrintPanel;
class RecordWindow;
}

namespace qn::vendors {

// Places `panel` as the window's print panel, its range boxes holding as
// many Big5 bytes as the key box.
void 裝設列印面板(qn::common::RecordWindow& window, qn::common::RecordPrintPanel* panel);

// Captions as the windows without function keys show them: 新增 and 修改
// followed by two blanks, 第一筆 with two blanks on each side.
void 設定工具列文字(qn::common::RecordWindow& window);

}  // namespace qn::vendors
