/*
 * Asks for a month, checks it, puts two questions and then has the history up to that month
 * deleted. The window's 開始 does the asking; 刪除歷史資料 runs the work of admin/historystore.h as one
 * job and names the safety copy in its closing message. The copy is written before the first row
 * goes, so an error while copying ends the job with the data untouched.
 */
#include "admin/history.h"

#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

#include "admin/adminui.h"
#include "admin/historystore.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "platform/ui/dialogs.h"

namespace qn::admin {

QString 安全備份檔() { return 本機備份資料夾() + QStringLiteral("/Backup.mdb"); }

bool 刪除歷史資料(const QString& 年月) {
  QString 備份檔;
  // 備份檔 is captured by reference and receives the path really written, which may be a numbered one
  // such as "Backup-1.mdb"; it is read again only after the job has succeeded.
  const bool 完成 = qn::common::執行作業(QStringLiteral("資料刪除錯誤"),
                                         [&] { 備份檔 = 備份後刪除歷史資料(年月, 安全備份檔()); });
  if (!完成) return false;
  qn::ui::done(QStringLiteral("資料刪除完畢！\n\n刪除前的資料庫已備份到:\n") + QDir::toNativeSeparators(備份檔),
               QStringLiteral("訊息"));
  return true;
}

frm歷史資料刪除::frm歷史資料刪除(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm歷史資料刪除"));
  setWindowTitle(QStringLiteral("歷史資料刪除"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* grid = new QGridLayout;
  grid->setContentsMargins(qn::core::twips(300), qn::core::twips(240), qn::core::twips(300), qn::core::twips(240));
  txt年月 = new QLineEdit(this);
  txt年月->setObjectName(QStringLiteral("txt年月"));
  txt年月->setMaxLength(5);
  // Digits only, whole text selected on entry, a four-digit month gets its
  // leading zero back on leaving; Enter does not move on.
  欄位規則 規則 = 年月規則();
  規則.按下Enter = [] { return false; };
  設定欄位行為(txt年月, 規則);
  grid->addWidget(new QLabel(QStringLiteral("年　月:"), this), 0, 0);
  grid->addWidget(txt年月, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("(含此月份)"), this), 0, 2);
  Label2 = new QLabel(QStringLiteral("將刪除所填年月之前的歷史資料檔案"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFrameStyle(QFrame::Panel | QFrame::Raised);
  grid->addWidget(Label2, 1, 0, 1, 3);
  scmd開始 = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), QStringLiteral("確定刪除"), this);
  scmd開始->setObjectName(QStringLiteral("scmd開始"));
  scmd離開 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("回前畫面"), this);
  scmd離開->setObjectName(QStringLiteral("scmd離開"));
  // Push buttons in a QDialog are auto-default from the start, which would let Enter in the month
  // box press one of them.
  for (QPushButton* b : {scmd開始, scmd離開}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(scmd開始);
  buttons->addWidget(scmd離開);
  grid->addLayout(buttons, 2, 0, 1, 3);
  outer->addLayout(grid);
  StatusBar1 = qn::core::建立狀態列(this);
  auto* panel = new QLabel(QStringLiteral("執行資料刪除前請先確認其他電腦已經退出軟體!"), StatusBar1);
  panel->setObjectName(QStringLiteral("Panel1"));
  StatusBar1->addWidget(panel, 1);
  outer->addWidget(StatusBar1);
  setTabOrder(txt年月, scmd開始);
  setTabOrder(scmd開始, scmd離開);

  connect(scmd開始, &QPushButton::clicked, this, [this] { 開始(); });
  connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
  表單置中(this);
}

void frm歷史資料刪除::keyPressEvent(QKeyEvent* e) {
  // QDialog itself would reject on Esc and click a default button on Enter. Accepting the event
  // here also keeps it from travelling on to a parent.
  if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void frm歷史資料刪除::開始() {
  // As leaving the box does: a four-digit month gets its leading zero back.
  日期補零(txt年月, 5);
  const QString 年月 = txt年月->text();
  auto 退回 = [this](const QString& 訊息) {
    qn::ui::show(訊息, QStringLiteral("錯誤"), qn::ui::Buttons::Ok, qn::ui::Icon::Warning);
    txt年月->setFocus();
    txt年月->selectAll();
  };
  if (年月.trimmed().isEmpty()) return 退回(QStringLiteral("「年月」不可為空白!"));
  // A month is checked as its first day: "11305" is tested as "1130501", and "11313" fails because
  // there is no month 13.
  if (檢核日期(年月 + QStringLiteral("01")) != 0) return 退回(QStringLiteral("「年月」日期輸入錯誤!"));

  // Both buttons stay off while the questions and the deletion run, so that neither a second run
  // nor leaving can be started by a click in between.
  scmd開始->setEnabled(false);
  scmd離開->setEnabled(false);
  // The numbers drop their leading zeros for the question: "09905" reads as 99年5月.
  const QString 年 = QString::number(年月.left(3).toInt());
  const QString 月 = QString::number(年月.right(2).toInt());
  auto 確認 = [&](const QString& 開頭) {
    return qn::ui::show(開頭 + 年 + QStringLiteral("年") + 月 + QStringLiteral("月之前的所有歷史資料?"),
                        QStringLiteral("詢問"), qn::ui::Buttons::OkCancel,
                        qn::ui::Icon::Question) == qn::ui::Answer::Ok;
  };
  // The second question appears only after OK to the first, and Cancel at either one deletes
  // nothing. The window stays open whatever the outcome.
  if (確認(QStringLiteral("確定刪除")) && 確認(QStringLiteral("您是否確定要刪除"))) 刪除歷史資料(年月);
  scmd開始->setEnabled(true);
  scmd離開->setEnabled(true);
}

}  // namespace qn::admin
