#pragma once
// What the administration windows share: their small toolbars, with the
// pictures of the record windows' toolbar, and keys caught for a whole window.
// Their database work runs through common/transaction.h (執行作業).

#include <QString>
#include <functional>
#include <initializer_list>

#include "common/toolbar.h"

class QAction;
class QKeyEvent;
class QObject;
class QToolBar;
class QWidget;

namespace qn::admin {

struct 工具鈕 {
  const char* 鍵;    // "add", "edit", "del", "save", "reload", "exit"
  const char* 標題;  // "   新增   "
  const char* 提示;  // "新增"
};

// A toolbar named Toolbar1 (common/toolbar.h) holding the buttons in the
// order given, with the record windows' pictures; a click calls `按下` with
// the button's key.
QToolBar* 建立工具列(QWidget* 視窗, std::initializer_list<工具鈕> 按鈕, std::function<void(const QString&)> 按下);
// A button of such a toolbar by its key; nullptr when there is none.
inline QAction* 工具列按鈕(QToolBar* 工具列, const QString& 鍵) { return qn::common::工具列按鍵(工具列, 鍵); }

// `處理` sees every key pressed in `視窗` (in any of its controls) before the
// control does; it returns true when it has dealt with the key.
void 攔截視窗按鍵(QWidget* 視窗, std::function<bool(QKeyEvent*)> 處理);

// The folder of this workstation where backups are proposed and the safety
// copies of the history deletion and the conversion are kept: the user's
// home folder.
QString 本機備份資料夾();

// The n-th name of a safety copy: `路徑` itself for 0, else "-n" put before
// its extension ("Backup.mdb", "Backup-1.mdb", "Backup-2.mdb" …).
QString 編號備份檔名(const QString& 路徑, int n);

// The safety copy a run makes before it changes the database: a compacted
// copy of the database of `連線字串` under the first of the numbered names
// of `路徑` that no file has, so that an earlier copy is never replaced.
// Returns the file written; throws db::Error.
QString 寫入安全備份(const QString& 連線字串, const QString& 路徑);

}  // namespace qn::admin
