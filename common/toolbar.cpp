#include "common/toolbar.h"

#include <QAction>
#include <QEventLoop>
#include <QPointer>
#include <QToolBar>

#include "core/registry.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

bool 確定還原(const QString& 資料) {
  return ui::ask(QStringLiteral("確定要還原%1?").arg(資料.isEmpty() ? QStringLiteral("此筆資料") : 資料),
                 QStringLiteral("還原詢問"));
}

QToolBar* 建立工具列(QWidget* parent, const QString& 名稱, const QList<工具列按鈕>& 按鈕,
                    std::function<void(const QString& 鍵)> 動作) {
  auto* bar = new QToolBar(parent);
  bar->setObjectName(名稱);
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  for (const 工具列按鈕& b : 按鈕) {
    QAction* a = bar->addAction(bar->style()->standardIcon(b.圖示), b.標題);
    a->setObjectName(b.鍵);
    a->setToolTip(b.提示);
    const QString key = b.鍵;
    QObject::connect(a, &QAction::triggered, bar, [bar, key, 動作] {
      QPointer<QToolBar> alive(bar);
      bar->setEnabled(false);
      動作(key);
      if (alive) bar->setEnabled(true);
    });
  }
  return bar;
}

QAction* 工具列按鍵(const QToolBar* 工具列, const QString& 鍵) {
  for (QAction* a : 工具列->actions())
    if (a->objectName() == 鍵) return a;
  return nullptr;
}

bool 開啟關聯視窗(QWidget* 呼叫者, const QString& 視窗) {
  if (!qn::core::mayOpen(視窗)) {
    ui::show(QStringLiteral("你的權限無法使用該項功能!"), QStringLiteral("訊息"), ui::Buttons::Ok, ui::Icon::Warning);
    return false;
  }
  QPointer<QWidget> w(qn::core::makeWindow(視窗));
  if (!w) return false;
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  QObject::connect(w.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
  w->show();
  if (w) loop.exec();
  if (呼叫者) 呼叫者->activateWindow();
  return true;
}

}  // namespace qn::common
