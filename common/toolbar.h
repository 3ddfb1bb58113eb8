#pragma once
// A window's second toolbar (Toolbar2 of the order, quotation and invoice
// windows): keys with a caption under an icon and a tool tip. A click
// disables the whole toolbar while its key's action runs, so a second click
// cannot start another action, and enables it again afterwards (unless the
// action closed the window).

#include <QList>
#include <QString>
#include <QStyle>
#include <functional>

class QAction;
class QToolBar;
class QWidget;

namespace qn::common {

struct 工具列按鈕 {
  QString 鍵;     // "複製訂單"
  QString 標題;   // "複製"
  QString 提示;   // "複製訂單"
  QStyle::StandardPixmap 圖示 = QStyle::SP_FileIcon;
};

QToolBar* 建立工具列(QWidget* parent, const QString& 名稱, const QList<工具列按鈕>& 按鈕,
                    std::function<void(const QString& 鍵)> 動作);
// The key's action of a toolbar made by 建立工具列 (nullptr when none).
QAction* 工具列按鍵(const QToolBar* 工具列, const QString& 鍵);

// A key that opens another working window opens it by its name through the
// registry (core/registry.h 強制顯示視窗), which tests the window's right.

// The question a window's 還原 key (or button) asks before it shows again
// what is stored, giving up what was typed: "確定要還原此筆資料?", or for
// what is more than one record "確定要還原<資料>?" (資料 "排程資料"), under
// the title "還原詢問". True for Yes.
bool 確定還原(const QString& 資料 = QString());

}  // namespace qn::common
