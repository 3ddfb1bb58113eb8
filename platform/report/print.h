#pragma once
// Printing a layout from a window: the one call the print procedures make.
//
//   rpt客戶名冊資料表2 layout;                      // reads the module variables now
//   try {
//     列印報表(layout, 列印方式::預覽);             // modal preview; returns when closed
//     列印報表(layout, 列印方式::列印);             // printer dialog, then the printer
//     列印報表(layout, 列印方式::列印, false);      // straight to the default printer
//   } catch (const std::exception& e) {            // db::Error, report::Error, …
//     qn::ui::show(qn::ui::failureOf(e), "印表錯誤", ui::Buttons::Ok, ui::Icon::Critical);
//   }
//
// The hourglass shows while the layout runs (for a preview: its first pages)
// and while pages go to the printer, and is gone on every way out. The engine
// shows no failure itself: failures reach the caller as exceptions. A print
// that printed is printed: the one box it shows is the warning that pages
// chosen past the last did not print (below), and the print returns as any
// good print does.
//
// Layouts without custom paper are laid out on A4 and printed on the paper the
// printer has, from its top-left corner; custom paper is set for every page.

#include <QPrinter>
#include <functional>

#include "platform/report/report.h"

namespace qn::report {

enum class 列印方式 { 預覽, 列印 };

// Runs the layout, then previews it modally or prints it (after the printer
// dialog unless 顯示印表機對話框 is false). Returns false when the user
// cancelled the printer dialog. The preview opens once the first pages are
// laid out and lays out the rest while it is open (see preview.h); a failure
// of the run, before or after the preview opened, is thrown here all the same.
bool 列印報表(Report& layout, 列印方式 方式, bool 顯示印表機對話框 = true);
// The same for a layout whose run the caller began (start, then layOut):
// the preview opens on the pages laid out so far and lays out the rest
// while it is open; the printer takes every page once the run is finished.
bool 列印已開始報表(Report& layout, 列印方式 方式, bool 顯示印表機對話框 = true);

// Prints a document laid out before: the printer dialog first (through
// qn::ui::printDialog) or the default printer. False when cancelled. A print
// to a file is written whole or not at all (printPages): a failure is thrown
// with its reason in the export's words ("寫入檔案 … 失敗: 磁碟空間已滿",
// files::failureText) and an older file of that name stays as it was. Pages
// chosen in the dialog that the document lacks: when it has none of them,
// nothing prints and an Error names them ("這份報表只有 3 頁, 沒有所選的頁面
// 5-6, 沒有列印!"); when it has some, those are printed, the clerk is told
// which did not print in a warning (title "警告", the warning icon: "這份報表
// 只有 3 頁, 所選的頁面 4-5 沒有列印!") once they are, and the print counts as
// printed (true), so that what follows a print (an invoice made read-only)
// happens.
bool printDocument(const Document& doc, bool withDialog);

// The name a printed document goes by: the printer dialog proposes it,
// followed by ".pdf", as the file of a print to a file. The document's own
// file name, or else its title.
QString documentName(const Document& doc);

// Every printer the engine makes goes through `setup` before its dialog
// (tests send the output into a PDF file); an empty function removes it.
void setPrinterSetup(std::function<void(QPrinter&)> setup);
}
