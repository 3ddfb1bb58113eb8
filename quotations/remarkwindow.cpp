/*
 * Lets the user edit the default remark of quotations in one plain text box. The constructor
 * builds toolbar, box and status bar in code; the first show event loads the text, and later
 * activations load it again unless a dialog had taken the focus. Loading, restoring and saving go
 * through the one member 備註列_, so a save is compared with the rows last shown.
 */
#include "quotations/remarkwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/toolbar.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "platform/ui/dialogs.h"
#include "quotations/quotationstore.h"

namespace qn::quotations {

frm備註預設值::frm備註預設值(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frm備註預設值"));
  setWindowTitle(QStringLiteral("備註預設值"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  struct 鍵 {
    const char* key;
    const char* caption;
    const char* tip;
    QStyle::StandardPixmap icon;
  };
  // The key becomes the action's object name, by which 按鈕 finds it again. The keys named in the
  // tips are text only; the shortcuts further down make them work.
  for (const 鍵& b : {鍵{"exit", "   離開   ", "離開(ESC)", QStyle::SP_DialogCloseButton},
                      鍵{"save", "儲存", "儲存(F8)", QStyle::SP_DialogSaveButton},
                      鍵{"reload", "還原", "還原", QStyle::SP_BrowserReload}}) {
    QAction* a = Toolbar1->addAction(style()->standardIcon(b.icon), QString::fromUtf8(b.caption));
    a->setObjectName(QString::fromUtf8(b.key));
    a->setToolTip(QString::fromUtf8(b.tip));
  }
  connect(按鈕("exit"), &QAction::triggered, this, [this] { close(); });
  connect(按鈕("save"), &QAction::triggered, this, [this] { 儲存備註預設值(); });
  connect(按鈕("reload"), &QAction::triggered, this, [this] { 還原備註預設值(); });
  layout->addWidget(Toolbar1);

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("pic基本資料"));
  auto* row = new QHBoxLayout(panel);
  auto* caption = new QLabel(QStringLiteral("備　　註:"), panel);
  caption->setAlignment(Qt::AlignTop | Qt::AlignRight);
  txt備註 = new QPlainTextEdit(panel);
  txt備註->setObjectName(QStringLiteral("txt備註"));
  txt備註->setLineWrapMode(QPlainTextEdit::NoWrap);
  txt備註->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txt備註->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txt備註->setMinimumSize(qn::core::twips(8625), qn::core::twips(3075));
  row->addWidget(caption);
  row->addWidget(txt備註, 1);
  layout->addWidget(panel, 1);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  layout->addWidget(StatusBar1);
  // Its size is its layout's, settled before it shows and is centred: left
  // to the window system, an X display gives it a default size of its own
  // after it was centred for another.
  adjustSize();

  auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), this);
  connect(f8, &QShortcut::activated, this, [this] { 儲存備註預設值(); });
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, [this] { close(); });
}

// Compares object names one by one and gives null for an unknown key. The constructor connects the
// results unchecked, so its keys must match the button table exactly.
QAction* frm備註預設值::按鈕(const QString& key) const {
  for (QAction* a : Toolbar1->actions())
    if (a->objectName() == key) return a;
  return nullptr;
}

void frm備註預設值::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A window shown again is neither centred nor cleared a second time; its refresh comes from the
  // activation in event().
  if (已載入_) return;
  已載入_ = true;
  表單置中(this);
  清除畫面資料(this);
  取得備註預設值();
}

bool frm備註預設值::event(QEvent* e) {
  // Every return from another window shows the stored remark again; the
  // return from a message or dialog opened over it keeps what was typed.
  if (e->type() == QEvent::WindowDeactivate) {
    // While this event is delivered Qt already names the new active window. A QDialog sets the
    // flag; another window, or null when another program takes over, clears it, and the next
    // activation reloads.
    離開到對話框_ = qobject_cast<QDialog*>(QApplication::activeWindow()) != nullptr;
  } else if (e->type() == QEvent::WindowActivate && 已載入_) {
    if (!離開到對話框_) 取得備註預設值();
    離開到對話框_ = false;
  }
  return QWidget::event(e);
}

void frm備註預設值::取得備註預設值() {
  備註列_.讀取(QStringLiteral("錯誤"), [this](const db::RecordArray& 列) {
    // With no stored remark the box keeps its text, so a caller that wants it empty must clear it
    // first, as 還原備註預設值 does.
    if (const auto remark = 取出備註預設值(列)) txt備註->setPlainText(去除前後空白(*remark));
  });
}

void frm備註預設值::還原備註預設值() {
  if (!qn::common::確定還原()) return;
  清除畫面資料(this);
  取得備註預設值();
}

void frm備註預設值::儲存備註預設值() {
  const QString 備註 = txt備註->toPlainText();
  // Any result but 完成 ends here without the success message and without touching the box.
  if (備註列_.儲存(QStringLiteral("錯誤"), [&](db::Connection& c) { 寫入備註預設值(c, 備註); }) !=
      qn::common::交易結果::完成)
    return;
  ui::done(QStringLiteral("資料儲存完畢!"), QStringLiteral("資料儲存"));
}

}  // namespace qn::quotations
