/*
 * Builds a small modal-style prompt and checks the code typed into it against the database
 * password held in a global. The OK button and Enter in the box lead to the same check, which
 * either accepts the dialog or shows a warning and counts the failure. The caller learns the
 * outcome from the dialog result and from g確認結果.
 */
#include "transfer/accesscode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "platform/base/password.h"
#include "platform/ui/dialogs.h"

namespace qn::transfer {

frm通關密碼1::frm通關密碼1(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm通關密碼1"));
  setWindowTitle(QStringLiteral("通關密碼"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(qn::core::twips(240), qn::core::twips(240), qn::core::twips(240), qn::core::twips(240));
  auto* 列 = new QHBoxLayout;
  Label1 = new QLabel(QStringLiteral("PS:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  txt密碼 = new QLineEdit(this);
  txt密碼->setObjectName(QStringLiteral("txt密碼"));
  txt密碼->setEchoMode(QLineEdit::Password);
  列->addWidget(Label1);
  列->addWidget(txt密碼, 1);
  outer->addLayout(列);
  auto* 按鈕列 = new QHBoxLayout;
  cmd確定 = new QPushButton(QStringLiteral("OK"), this);
  cmd確定->setObjectName(QStringLiteral("cmd確定"));
  cmd取消 = new QPushButton(QStringLiteral("EXIT"), this);
  cmd取消->setObjectName(QStringLiteral("cmd取消"));
  for (QPushButton* b : {cmd確定, cmd取消}) {
    // An auto-default button would also be clicked by Enter in the box, so one wrong code would be
    // checked and counted twice.
    b->setAutoDefault(false);
    按鈕列->addWidget(b);
  }
  outer->addLayout(按鈕列);
  connect(cmd確定, &QPushButton::clicked, this, [this] { 檢查通關密碼(); });
  connect(txt密碼, &QLineEdit::returnPressed, this, [this] { 檢查通關密碼(); });
  connect(cmd取消, &QPushButton::clicked, this, [this] { reject(); });
  adjustSize();
  表單置中(this);
  清除畫面資料(this);
}

void frm通關密碼1::檢查通關密碼() {
  // An empty database password never opens the entry.
  if (!g資料庫密碼.isEmpty() && qn::password::sameSecret(txt密碼->text(), g資料庫密碼)) {
    // Set on a match only; closing unaccepted leaves the global as it was.
    g確認結果 = true;
    accept();
    return;
  }
  ui::show(QStringLiteral("PS Error！"), QStringLiteral("訊息"), ui::Buttons::Ok, ui::Icon::Warning);
  // Counted before comparing: 1 and 2 keep the prompt open, 3 closes it.
  if (++錯誤次數_ >= k最多次數) reject();
}

}  // namespace qn::transfer
