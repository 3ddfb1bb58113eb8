/*
 * Builds the small toolbars, offers a window its keys ahead of its controls and writes numbered
 * safety copies of the database. A key press passes the application-wide filter of KeyCatcher and
 * reaches the window's handler first; what the handler declines goes on to the control. For a
 * copy, 寫入安全備份 tries the names of 編號備份檔名 in turn until one is written or an error other than a
 * taken name ends the run.
 */
#include "admin/adminui.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QToolBar>

#include "platform/db/db.h"
#include "platform/db/maintenance.h"
#include "platform/ui/dialogs.h"

namespace qn::admin {

namespace {
QStyle::StandardPixmap 圖片(const QString& 鍵) {
  if (鍵 == QLatin1String("add")) return QStyle::SP_FileIcon;
  if (鍵 == QLatin1String("edit")) return QStyle::SP_FileDialogDetailedView;
  if (鍵 == QLatin1String("del")) return QStyle::SP_TrashIcon;
  if (鍵 == QLatin1String("save")) return QStyle::SP_DialogSaveButton;
  if (鍵 == QLatin1String("reload")) return QStyle::SP_BrowserReload;
  return QStyle::SP_DialogCloseButton;
}

class KeyCatcher : public QObject {
 public:
  KeyCatcher(QWidget* window, std::function<bool(QKeyEvent*)> handle)
      : QObject(window), window_(window), handle_(std::move(handle)) {
    // Installed on the application, since a filter on the window alone would not see keys
    // delivered to its child controls. The window owns the catcher, and Qt drops the filter when
    // it is destroyed.
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w->window() != window_ || !window_->isEnabled()) return false;
    // A key reaches the focused control first and then, unhandled, its
    // parents: it is offered here once, on its first delivery.
    if (w != QApplication::focusWidget() && w != window_) return false;
    return handle_(static_cast<QKeyEvent*>(e));
  }

 private:
  QWidget* window_;
  std::function<bool(QKeyEvent*)> handle_;
};
}  // namespace

QToolBar* 建立工具列(QWidget* 視窗, std::initializer_list<工具鈕> 按鈕, std::function<void(const QString&)> 按下) {
  QList<qn::common::工具列按鈕> keys;
  for (const 工具鈕& b : 按鈕) {
    const QString 鍵 = QString::fromUtf8(b.鍵);
    keys.append({鍵, QString::fromUtf8(b.標題), QString::fromUtf8(b.提示), 圖片(鍵)});
  }
  return qn::common::建立工具列(視窗, QStringLiteral("Toolbar1"), keys, std::move(按下));
}

void 攔截視窗按鍵(QWidget* 視窗, std::function<bool(QKeyEvent*)> 處理) { new KeyCatcher(視窗, std::move(處理)); }

QString 本機備份資料夾() { return QDir::homePath(); }

QString 編號備份檔名(const QString& 路徑, int n) {
  if (n == 0) return 路徑;
  const QFileInfo f(路徑);
  const QString 副檔名 = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
  // Just the last suffix is split off: "a.b.mdb" with n = 2 becomes "a.b-2.mdb".
  return f.dir().filePath(f.completeBaseName() + QLatin1Char('-') + QString::number(n) + 副檔名);
}

QString 寫入安全備份(const QString& 連線字串, const QString& 路徑) {
  for (int n = 0;; ++n) {
    const QString 檔案 = 編號備份檔名(路徑, n);
    // exists() follows a link, so a link whose target is gone would look like a free name;
    // isSymLink() rules it out too.
    if (QFileInfo(檔案).exists() || QFileInfo(檔案).isSymLink()) continue;
    try {
      qn::db::copyDatabase(連線字串, 檔案, false);
      return 檔案;
    } catch (const qn::db::Error& e) {
      // Another copy took the name meanwhile: the next one.
      if (e.code() != qn::db::kTargetExists) throw;
    }
  }
}

}  // namespace qn::admin
