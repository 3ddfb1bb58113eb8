/*
 * Builds toolbars whose buttons all report to one callback by key, and asks the question before a
 * restore. The key doubles as the action's object name, which is how a button is found again
 * later.
 */
#include "common/toolbar.h"

#include <QAction>
#include <QPointer>
#include <QToolBar>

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
      // The action may delete the toolbar along with its window; the QPointer then turns null and
      // the bar is not touched again.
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

}  // namespace qn::common
