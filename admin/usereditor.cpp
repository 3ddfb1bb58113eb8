/*
 * Lets the administrator add a user or change one, in a dialog whose mode and chosen user come
 * from globals that the opener sets beforehand. In 修改 the first show reads the user's row, keeps
 * it in m顯示時資料 and spreads its ten rights strings over the checkboxes. A save goes the other way:
 * it checks the fields, asks, packs the boxes into ten strings and writes everything in one
 * transaction, passing the kept row along for comparison. 還原 repeats the read and so renews both
 * the fields and that row.
 */
#include "admin/usereditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "admin/adminui.h"
#include "admin/userstore.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "platform/ui/dialogs.h"

namespace qn::admin {

namespace {
const QString k新增 = QStringLiteral("新增");
const QString k修改 = QStringLiteral("修改");
const QString k儲存錯誤 = QStringLiteral("儲存錯誤");

QLineEdit* 方塊(QWidget* parent, const char* 名稱) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromUtf8(名稱));
  box->setMaxLength(20);
  return box;
}
}  // namespace

// Gives pointers to the member lists, not copies, so the constructor can fill them through it. The
// order is that of 權限區段表(), and position s means the same section in both; moving an entry in one
// alone would put rights into the wrong column.
std::array<QList<QCheckBox*>*, 10> frm使用者設定::權限勾選框() {
  return {&ssc訂單作業權限, &ssc生產管理權限, &ssc基本資料權限, &ssc帳務管理權限, &ssc庫存管理權限,
          &ssc其它作業權限, &ssc電子發票權限, &ssc人事薪資權限, &ssc報價作業權限, &ssc系統維護權限};
}

// The mode is copied once, here, so g使用者設定模式 must be set before the dialog is constructed; a later
// change of the global has no effect on this window.
frm使用者設定::frm使用者設定(QWidget* parent) : QDialog(parent), m模式(g使用者設定模式) {
  setObjectName(QStringLiteral("frm使用者設定"));
  setWindowTitle(QStringLiteral("使用者設定"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  Toolbar1 = 建立工具列(this, {{"exit", "   離開   ", "離開(ESC)"}, {"save", "儲存", "儲存(F8)"}, {"reload", "還原", "還原"}},
                        [this](const QString& 鍵) {
                          if (鍵 == QLatin1String("save"))
                            儲存();
                          else if (鍵 == QLatin1String("reload"))
                            還原();
                          else
                            reject();
                        });
  // A new user has no stored row to read again.
  工具列按鈕(Toolbar1, QStringLiteral("reload"))->setEnabled(m模式 == k修改);
  outer->addWidget(Toolbar1);

  pic基本資料 = new QWidget(this);
  pic基本資料->setObjectName(QStringLiteral("pic基本資料"));
  auto* body = new QVBoxLayout(pic基本資料);
  auto* top = new QHBoxLayout;
  txt使用者名稱 = 方塊(pic基本資料, "txt使用者名稱");
  txt密碼 = 方塊(pic基本資料, "txt密碼");
  txt確認密碼 = 方塊(pic基本資料, "txt確認密碼");
  txt密碼->setEchoMode(QLineEdit::Password);
  txt確認密碼->setEchoMode(QLineEdit::Password);
  txt管理者 = 方塊(pic基本資料, "txt管理者");
  txt管理者->setMaxLength(1);
  txt管理者->setAlignment(Qt::AlignCenter);
  // The byte limit applies besides the 20 characters set in 方塊: a name with characters of several
  // bytes reaches it with fewer than 20 characters.
  設定欄位行為(txt使用者名稱, {.小寫 = true, .位元組上限 = 20});
  設定欄位行為(txt密碼);
  設定欄位行為(txt確認密碼);
  top->addWidget(new QLabel(QStringLiteral("使用者名稱："), pic基本資料));
  top->addWidget(txt使用者名稱);
  top->addWidget(new QLabel(QStringLiteral("密碼："), pic基本資料));
  top->addWidget(txt密碼);
  top->addWidget(new QLabel(QStringLiteral("確認密碼："), pic基本資料));
  top->addWidget(txt確認密碼);
  // The flag is kept as loaded and never edited here.
  lbl管理者 = new QLabel(QStringLiteral("管理者："), pic基本資料);
  top->addWidget(lbl管理者);
  top->addWidget(txt管理者);
  lbl管理者->hide();
  txt管理者->hide();
  body->addLayout(top);

  ssfra = new QGroupBox(pic基本資料);
  ssfra->setObjectName(QStringLiteral("ssfra"));
  auto* sections = new QGridLayout(ssfra);
  const auto 陣列 = 權限勾選框();
  for (int s = 0; s < 10; ++s) {
    const 權限區段& 區段 = 權限區段表()[s];
    QVBoxLayout* column = qn::core::建立選項欄(new QLabel(區段.標題, ssfra));
    column->setSpacing(0);
    for (int i = 0; i < 區段.項目.size(); ++i) {
      auto* box = new QCheckBox(區段.項目[i], ssfra);
      box->setObjectName(QStringLiteral("ssc%1_%2").arg(區段.欄位).arg(i));
      box->setMinimumHeight(qn::core::twips(240));
      設定欄位行為(box);  // Enter moves on
      column->addWidget(box);
      陣列[s]->append(box);
    }
    column->addStretch(1);
    // Five sections to a row: section 7 lands in row 1, column 2, counted from 0.
    sections->addLayout(column, s / 5, s % 5);
  }
  body->addWidget(ssfra);
  outer->addWidget(pic基本資料, 1);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  outer->addWidget(StatusBar1);

  攔截視窗按鍵(this, [this](QKeyEvent* k) {
    if (k->key() == Qt::Key_F8) {
      儲存();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    return false;
  });

  表單置中(this);
  清除畫面資料(this);
}

void frm使用者設定::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m首次啟動) {
    m首次啟動 = false;
    setEnabled(false);
    if (m模式 == k修改) {
      取得使用者資料();
      // The administrator's own rights are not edited.
      if (是管理者本人(g選取使用者)) ssfra->hide();
    }
    // Taken after the load, because the save identifies the user by the name as stored, not as
    // typed. For a new user it is empty.
    m原使用者名稱 = txt使用者名稱->text().trimmed();
  }
  setEnabled(true);
  txt使用者名稱->setFocus();
}

void frm使用者設定::取得使用者資料() {
  // Dropped before the read, so that after a failed read the save cannot compare with a row from
  // an earlier load.
  m顯示時資料 = qn::db::RecordArray();
  qn::common::執行讀取(QStringLiteral("取得使用者資料錯誤"), [this](qn::db::Connection& c) {
    const qn::db::RecordArray r = 讀取使用者(c, g選取使用者);
    m顯示時資料 = r;
    if (r.isEmpty()) return;
    txt管理者->setText(r.value(QStringLiteral("管理者"), 0));
    txt使用者名稱->setText(r.value(QStringLiteral("使用者"), 0));
    const auto 陣列 = 權限勾選框();
    for (int s = 0; s < 10; ++s) {
      // The number of boxes is passed so that the string is unpacked to fit this section; the loop
      // below indexes the boxes by the result and needs it to be no longer than their list.
      const QList<bool> 勾選 = 權限勾選(r.value(權限區段表()[s].欄位, 0), 陣列[s]->size());
      for (int i = 0; i < 勾選.size(); ++i) (*陣列[s])[i]->setChecked(勾選[i]);
    }
  });
}

void frm使用者設定::還原() {
  if (m模式 != k修改 || !qn::common::確定還原()) return;
  // The window as it opened, then the user as stored now.
  清除畫面資料(this);
  // When the user has been deleted meanwhile, the read returns before it touches a box, so ticks
  // not cleared here would stay.
  for (QList<QCheckBox*>* 陣列 : 權限勾選框())
    for (QCheckBox* box : *陣列) box->setChecked(false);
  取得使用者資料();
  m原使用者名稱 = txt使用者名稱->text().trimmed();
}

void frm使用者設定::儲存() {
  // Only the administrator keeps users, whatever route led here.
  if (!qn::core::isAdministrator()) {
    qn::ui::info(QStringLiteral("你的權限無法使用該項功能!"), QStringLiteral("訊息"));
    return;
  }
  if (txt密碼->text() != txt確認密碼->text()) {
    qn::ui::error(QStringLiteral("密碼與確認密碼不符合! 請重新輸入密碼!"), k儲存錯誤);
    txt密碼->clear();
    txt確認密碼->clear();
    txt密碼->setFocus();
    return;
  }
  if (txt使用者名稱->text().trimmed().isEmpty()) {
    qn::ui::error(QStringLiteral("「使用者名稱」不可為空白!"), k儲存錯誤);
    txt使用者名稱->setFocus();
    return;
  }
  if (儲存使用者資料() == 0) accept();
}

int frm使用者設定::儲存使用者資料() {
  // Asked before the transaction begins, so that none stays open while the user thinks.
  if (!qn::ui::ask(QStringLiteral("確定儲存此筆資料?"), QStringLiteral("儲存詢問"))) return 1;
  const QString 名稱 = txt使用者名稱->text().trimmed();
  const QString 密碼 = txt密碼->text().trimmed();
  QStringList 權限;
  // Gathers the strings in the order of the rights columns, one per section. Boxes hidden for the
  // administrator's own row are gathered too, with the ticks they got from the load.
  for (QList<QCheckBox*>* 陣列 : 權限勾選框()) {
    QList<bool> 勾選;
    for (QCheckBox* box : *陣列) 勾選 << box->isChecked();
    權限 << 權限字串(勾選);
  }
  bool 重複 = false;
  const auto 結果 = qn::common::執行交易(k儲存錯誤, [&](qn::db::Connection& c) {
    try {
      if (m模式 == k新增)
        新增使用者(c, 名稱, 密碼, 權限);
      else
        修改使用者(c, m顯示時資料, m原使用者名稱, txt管理者->text().trimmed(), 名稱, 密碼, 權限);
    } catch (const qn::db::Error& e) {
      // The name belongs to another user: said in the window's own words.
      if (!e.isDuplicateKey()) throw;
      // The flag carries the reason out of the transaction, so the message appears after it has
      // ended. Returning false gives up the write without an error; the test for 失敗 below comes
      // first, so this outcome must not be reported as 失敗.
      重複 = true;
      return false;
    }
    return true;
  });
  if (結果 == qn::common::交易結果::失敗) return 9;
  if (重複) {
    qn::ui::error(QStringLiteral("使用者名稱重複!"), k儲存錯誤);
    return 1;
  }
  // The signed-in name follows a rename of the signed-in user's own row, and
  // only of that row.
  if (m模式 == k修改 && 是登入者(m原使用者名稱)) {
    // Read while g使用者 and g管理者 both still hold the old name; once the first is changed, the answer
    // could differ. If the administrator renames itself, both globals take the new name.
    const bool 管理者 = qn::core::isAdministrator();
    g使用者 = 名稱;
    if (管理者) g管理者 = 名稱;
  }
  qn::ui::done(QStringLiteral("資料儲存完畢!"), QStringLiteral("資料儲存"));
  return 0;
}

}  // namespace qn::admin
