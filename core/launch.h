#pragma once
// The launch table: for every launch image of the main window's section panels
// and every menu item, the window it opens, the report name it hands over first
// and the character of which rights string that enables it.

#include <QString>
#include <vector>

namespace qn::core {

struct LaunchEntry {
  enum Kind { Image, Menu } kind;
  QString section;     // the panel ("Pic訂單作業") or the menu ("m發票")
  QString submenu;     // "m基本資料管理" for the items under it, else ""
  QString control;     // "img訂單作業系統1", "m發票列印作業"
  QString caption;     // what the image or menu item shows
  QString window;      // the window it opens
  QString reportName;  // put into g報表名稱 first, "" for none
  const QString* rights;  // the rights string that governs it
  int position;        // its character in that string, from 1
  int slot;            // the image's slot in its panel (1 = top); 0 for menu items
};

// Every governed entry, in the order the rights are applied: the panels
// 訂單作業, 生產管理, 基本資料, 應收帳款, 應付帳款, 其它作業, then the menus
// 發票, 薪資, 報價, 維護, each by position.
const std::vector<LaunchEntry>& launchTable();

// True when the character at `position` (from 1) of `rights` is "1"; a string
// too short, or any other character, refuses.
bool rightAllows(const QString& rights, int position);
bool entryAllowed(const LaunchEntry& e);

// The entries that open `window` (for `reportName`, when one is given).
std::vector<const LaunchEntry*> entriesFor(const QString& window, const QString& reportName = {});
}
