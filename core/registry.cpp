/*
 * Keeps a table of window factories by name and opens windows from it, either as one modeless
 * instance per name or as a fresh modal one. On both routes mayOpen() decides before the factory
 * runs. openWindow() remembers its instance in a second table of guarded pointers, so a later call
 * can bring the same window forward. Apart from that, an event filter on the application object
 * notes top-level windows as they are first shown, which gives the load order.
 */
#include "core/registry.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include "core/globals.h"
#include "core/launch.h"
#include "platform/ui/dialogs.h"

namespace qn::core {
namespace {

// What a window opened without its right says, on every route.
const QString k無權限 = QStringLiteral("你的權限無法使用該項功能!");

// Built on first use, so a registration made during static initialisation finds the table ready.
QHash<QString, WindowFactory>& factories() {
  static QHash<QString, WindowFactory> f;
  return f;
}

// Deleting a window turns its pointer null but leaves the key; openedWindow() drops such an entry
// when it meets one.
QHash<QString, QPointer<QWidget>>& opened() {
  static QHash<QString, QPointer<QWidget>> o;
  return o;
}

// Keyed by plain address: an entry must go with its window, or a new widget at the same address
// would inherit the hook.
QHash<QWidget*, std::function<void(const QString&)>>& hooks() {
  static QHash<QWidget*, std::function<void(const QString&)>> h;
  return h;
}

// ---- Loaded windows, in load order -------------------------------------------------

QList<QPointer<QWidget>>& loadOrder() {
  static QList<QPointer<QWidget>> l;
  return l;
}

bool counts(QWidget* w) {
  if (!w || !w->isWindow()) return false;
  Qt::WindowType type = w->windowType();
  if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop) return false;
  return !(qobject_cast<QMenu*>(w) || qobject_cast<QMessageBox*>(w) || qobject_cast<QFileDialog*>(w) ||
           qobject_cast<QInputDialog*>(w) || qobject_cast<QProgressDialog*>(w) ||
           qobject_cast<QAbstractPrintDialog*>(w));
}

// A window already listed keeps its place: with A and B loaded, hiding and showing A again leaves
// A, B.
void record(QWidget* w) {
  auto& l = loadOrder();
  l.removeAll(QPointer<QWidget>());
  for (const auto& p : l)
    if (p == w) return;
  l.append(w);
}

class LoadWatcher : public QObject {
 public:
  using QObject::QObject;
  // Sees the events of every object in the application's main thread; returning false lets them
  // travel on.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (counts(w)) record(w);
    }
    return false;
  }
};

void watchLoading() {
  static QPointer<LoadWatcher> watcher;
  // The application object as it is: a program without windows has a
  // QCoreApplication, which qApp would take for a QApplication.
  QCoreApplication* app = QCoreApplication::instance();
  // One filter is enough, so repeated calls end here. The watcher is a child of the application
  // object and the pointer turns null with it.
  if (watcher || !app) return;
  watcher = new LoadWatcher(app);
  app->installEventFilter(watcher);
}
}  // namespace

// Watching starts with the application object, so that the main window is
// counted first whatever opens it.
Q_COREAPP_STARTUP_FUNCTION(watchLoading)

void registerWindow(const QString& name, WindowFactory f) { factories().insert(name, std::move(f)); }

bool isRegistered(const QString& name) { return factories().contains(name); }

QStringList registeredWindows() {
  QStringList names = factories().keys();
  names.sort();
  return names;
}

void 強制顯示(QWidget* w) {
  QPointer<QWidget> window(w);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowModality(Qt::ApplicationModal);
  // A dialog runs its own exec(), which may refuse to show (the conversion's
  // does for anyone but the administrator); it is gone once that returns.
  if (auto* dialog = qobject_cast<QDialog*>(w)) {
    dialog->exec();
    // Null, and so without effect, when the dialog is already gone; one that refused to show is
    // still alive and is deleted here.
    delete window.data();  // exec() deleted a dialog it showed
    return;
  }
  QEventLoop loop;
  // Connected before show(), as the window may be destroyed while it is being shown.
  QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
  w->show();
  // If the window died during show(), its signal came before the loop ran and nothing would end
  // the wait.
  if (window) loop.exec();
}

bool 強制顯示視窗(const QString& name, QWidget* caller, const std::function<void()>& 開啟前) {
  if (!isRegistered(name)) return false;
  if (!mayOpen(name)) {
    ui::show(k無權限, QStringLiteral("訊息"), ui::Buttons::Ok, ui::Icon::Warning);
    return false;
  }
  if (開啟前) 開啟前();
  QWidget* w = makeWindow(name);
  if (!w) return false;
  // The flags are passed on because setParent() with a parent alone would turn the dialog into an
  // embedded child widget.
  if (caller && qobject_cast<QDialog*>(w)) w->setParent(caller, w->windowFlags());
  強制顯示(w);
  if (caller) caller->activateWindow();
  return true;
}

// The instance is not entered in opened(), and an exception from the factory reaches the caller,
// whereas openWindow() turns it into nullptr.
QWidget* makeWindow(const QString& name) {
  const auto it = factories().constFind(name);
  return it == factories().constEnd() ? nullptr : (*it)();
}

void unregisterAll() { factories().clear(); }

QWidget* openedWindow(const QString& name) {
  auto it = opened().find(name);
  if (it == opened().end()) return nullptr;
  if (!it.value()) {
    opened().erase(it);
    return nullptr;
  }
  return it.value();
}

// One allowed entry is enough. A governed name with no entry for `reportName` is refused, since
// the loop then has nothing to allow.
bool mayOpen(const QString& name, const QString& reportName) {
  if (entriesFor(name).empty()) return true;  // not governed by the launch table
  for (const LaunchEntry* e : entriesFor(name, reportName))
    if (entryAllowed(*e)) return true;
  return false;
}

bool checkRight(const QString& name, const QString& reportName) {
  if (mayOpen(name, reportName)) return true;
  ui::info(k無權限, QStringLiteral("訊息"));
  return false;
}

void setReportNameHook(QWidget* window, std::function<void(const QString&)> hook) {
  if (!window) return;
  // A later hook replaces the earlier one, but the clean-up is connected only the first time.
  bool known = hooks().contains(window);
  hooks().insert(window, std::move(hook));
  if (!known) QObject::connect(window, &QObject::destroyed, [window] { hooks().remove(window); });
}

QWidget* openWindow(const QString& name, const QString& reportName) {
  watchLoading();
  if (!isRegistered(name)) return nullptr;
  if (!checkRight(name, reportName)) return nullptr;
  // Set before the factory runs, because the window may read it while loading; without a report
  // name the earlier value stays.
  if (!reportName.isEmpty()) g報表名稱 = reportName;

  if (QWidget* w = openedWindow(name)) {
    if (!reportName.isEmpty()) {
      auto it = hooks().find(w);
      if (it != hooks().end() && it.value()) it.value()(reportName);
    }
    if (w->isMinimized()) w->showNormal();
    else w->show();
    w->raise();
    w->activateWindow();
    return w;
  }

  QWidget* w = nullptr;
  try {
    // value() returns a copy of the function, so the table may change while the factory runs.
    w = factories().value(name)();
  } catch (...) {
    w = nullptr;  // the window reports its own errors
  }
  if (!w) return nullptr;
  if (w->objectName().isEmpty()) w->setObjectName(name);
  w->setAttribute(Qt::WA_DeleteOnClose);
  // Entered before show(), so that openedWindow() already finds the window during its show event.
  opened().insert(name, w);
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

QList<QWidget*> loadedWindows() {
  watchLoading();
  QList<QWidget*> out;
  auto& l = loadOrder();
  l.removeAll(QPointer<QWidget>());
  for (const auto& p : l) out.append(p.data());
  return out;
}

// Skips the tests of counts(). The later show event finds the window listed, so it keeps the
// earlier place.
void noteLoaded(QWidget* window) {
  watchLoading();
  if (window) record(window);
}
}
