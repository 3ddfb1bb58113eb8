#pragma once
// The window registry: every working window of the program is known here by
// its name (`frm客戶管理系統` …) with a function that makes it. The main window
// and any window that opens another window open it by its name here:
// modelessly through openWindow(), where each working window exists once
// (opening it again brings it to the front without loading it again), or
// modally through 強制顯示視窗(), a fresh instance over the caller. Both test
// the rights of the signed-in user before anything is made: a window that the
// launch table governs opens only when the user's rights string has "1" at
// its position, else "你的權限無法使用該項功能!" (title "訊息") is shown and
// nothing opens; no window tests a right of the launch table itself.
//
// Subsystem libraries register their windows from `qn::<folder>::registerWindows()`
// (called once at start-up by the program).

#include <QList>
#include <QStringList>
#include <QString>
#include <functional>

class QWidget;

namespace qn::core {

using WindowFactory = std::function<QWidget*()>;

// Makes `name` known; a second registration of the same name replaces the first.
void registerWindow(const QString& name, WindowFactory f);
bool isRegistered(const QString& name);
// Every registered name, sorted.
QStringList registeredWindows();
// A new instance of `name` straight from its factory, without the rights test
// or the once-only rule (tests and timings that look at every window); nullptr
// when unknown. The program's windows open one another through openWindow()
// or 強制顯示視窗(), never through this.
QWidget* makeWindow(const QString& name);
// Forgets every registration (tests).
void unregisterAll();

// Shows `w` application-modal over every other window, deleted once it is
// closed, and waits until it is; a dialog (QDialog) through its own exec().
void 強制顯示(QWidget* w);
// Opens the working window `name` modally over `caller` (a key of the
// caller's that opens another window): under the launch table's right, as
// openWindow(), refused with "你的權限無法使用該項功能!" (title "訊息", the
// warning icon of the windows' keys) and nothing made. `開啟前`, when given,
// runs once the right holds and before the window is made: what the caller
// hands over in shared variables (g開啟客戶代號 …). The window is made anew
// (a dialog, QDialog, as a child window of `caller`), shown so (強制顯示) and
// `caller` activated again once it is closed. False when nothing opened: the
// name unknown, the right refused, or no window made.
bool 強制顯示視窗(const QString& name, QWidget* caller, const std::function<void()>& 開啟前 = {});

// Opens the working window `name` modelessly and returns it (nullptr when the
// name is unknown, the rights refuse it, or its factory failed).
//  - `reportName`, when given, is put into g報表名稱 before the window is made,
//    so a shared report-criteria window finds it when it loads. When the window
//    is already open, g報表名稱 is set all the same and the window's report-name
//    hook (below) is called, so it takes the new report's caption.
//  - The window is deleted when it is closed (a later opening loads it anew).
//  - Its objectName becomes `name` when it has none.
QWidget* openWindow(const QString& name, const QString& reportName = {});

// The open instance of `name`, nullptr when it is not open.
QWidget* openedWindow(const QString& name);

// True when the signed-in user may open `name` (for `reportName` where one
// window serves several launch entries). Windows the launch table does not
// govern (look-ups, dialogs) are always allowed. Shows no message.
bool mayOpen(const QString& name, const QString& reportName = {});
// mayOpen, and when it refuses shows "你的權限無法使用該項功能!" (title "訊息",
// the information icon: the refusal of openWindow()).
bool checkRight(const QString& name, const QString& reportName = {});

// A shared report-criteria window calls this once (e.g. in its constructor):
// the hook runs when the window, already open, is opened again for another
// report, with that report's name (g報表名稱 already holds it).
void setReportNameHook(QWidget* window, std::function<void(const QString& reportName)> hook);

// Every loaded top-level window of the program in load order: the main window
// first, the window being loaded last. A window counts as loaded from its first
// showing (or from noteLoaded(), for a window that needs to be counted while it
// is still being built) until it is destroyed. Message boxes, menus, tool tips
// and the standard file, input and print dialogs are not counted.
QList<QWidget*> loadedWindows();
void noteLoaded(QWidget* window);
}
