/*
 * Runs the maintenance of the whole database from one window: compaction, backup, password change
 * and the way to the deletion and conversion windows. Each database step goes through 執行作業, 執行交易
 * or 執行讀取, which show a failure themselves, so the methods here just stop or return a code. 資料重整
 * and 資料備份 share 重整, which compacts and then records the time; a backup compacts first and copies
 * afterwards. The constructor reads the records before it proposes a backup file, because that
 * read also refreshes the company name the file name is built from.
 */
#include "admin/maintwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "admin/adminui.h"
#include "admin/history.h"
#include "admin/ordercheck.h"
#include "admin/userstore.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "core/windowutil.h"
#include "platform/base/clock.h"
#include "platform/db/db.h"
#include "platform/db/maintenance.h"
#include "platform/ui/dialogs.h"

namespace qn::admin {

namespace {
const QString k注意 = QStringLiteral("注意：執行前請先確認其他人都離開本系統。");

QLineEdit* 密碼方塊(QWidget* parent, const char* 名稱) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromUtf8(名稱));
  box->setEchoMode(QLineEdit::Password);
  box->setMaxLength(20);
  設定欄位行為(box);
  return box;
}

QPushButton* 按鈕(QWidget* parent, const char* 名稱, const QString& 標題) {
  auto* b = new QPushButton(標題, parent);
  b->setObjectName(QString::fromUtf8(名稱));
  // Enter presses it (the shared behaviour of buttons).
  b->setAutoDefault(false);
  return b;
}

QLabel* 紀錄標籤(QWidget* parent, const char* 名稱) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromUtf8(名稱));
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setMinimumWidth(qn::core::twips(3600));
  return l;
}
}  // namespace

QString 時間紀錄文字(bool 空格) {
  // Taken once, so that date and time belong to the same moment even at midnight.
  const QDateTime now = qn::clock::now();
  return QLatin1Char('[') + g使用者 + (空格 ? QStringLiteral("] ") : QStringLiteral("]")) +
         now.toString(QStringLiteral("yyyy/MM/dd")) + QStringLiteral("  ") + now.toString(QStringLiteral("HH:mm:ss"));
}

// A company name "ABCDEF" on 5 March gives "ABCD0305.mdb" in the home folder. The year is not part
// of the name, so the same day a year later proposes the same file again; 可以寫入備份檔 then decides
// whether to ask.
QString frm系統維護作業::預設備份檔(const QString& 公司名稱) {
  // The name becomes part of a file name: a path separator in it is not one.
  QString 開頭 = 公司名稱.left(4);
  開頭.replace(QLatin1Char('/'), QLatin1Char('_'));
  return 本機備份資料夾() + QLatin1Char('/') + 開頭 + qn::clock::today().toString(QStringLiteral("MMdd")) +
         QStringLiteral(".mdb");
}

frm系統維護作業::frm系統維護作業(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frm系統維護作業"));
  setWindowTitle(QStringLiteral("系統維護作業"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  Toolbar1 = 建立工具列(this, {{"exit", "離開", "離開(ESC)"}}, [this](const QString&) { close(); });
  outer->addWidget(Toolbar1);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(qn::core::twips(240), qn::core::twips(120), qn::core::twips(240), qn::core::twips(120));
  outer->addLayout(body, 1);

  auto* 重整框 = new QGroupBox(QStringLiteral("資料重整"), this);
  auto* g1 = new QGridLayout(重整框);
  cmd資料重整 = 按鈕(重整框, "cmd資料重整", QStringLiteral("資料重整"));
  lbl重整時間 = 紀錄標籤(重整框, "lbl重整時間");
  g1->addWidget(cmd資料重整, 0, 0);
  g1->addWidget(new QLabel(QStringLiteral("上次資料重整時間:"), 重整框), 0, 1);
  g1->addWidget(lbl重整時間, 0, 2);
  g1->addWidget(new QLabel(k注意, 重整框), 1, 0, 1, 3);
  body->addWidget(重整框);

  auto* 備份框 = new QGroupBox(QStringLiteral("資料備份"), this);
  auto* g2 = new QGridLayout(備份框);
  txt資料備份目錄名稱 = new QLineEdit(備份框);
  txt資料備份目錄名稱->setObjectName(QStringLiteral("txt資料備份目錄名稱"));
  設定欄位行為(txt資料備份目錄名稱);
  cmd瀏覽 = 按鈕(備份框, "cmd瀏覽", QStringLiteral("..."));
  cmd資料備份 = 按鈕(備份框, "cmd資料備份", QStringLiteral("資料備份"));
  lbl備份時間 = 紀錄標籤(備份框, "lbl備份時間");
  g2->addWidget(new QLabel(QStringLiteral("資料備份目錄名稱:"), 備份框), 0, 0);
  g2->addWidget(txt資料備份目錄名稱, 0, 1, 1, 2);
  g2->addWidget(cmd瀏覽, 0, 3);
  g2->addWidget(cmd資料備份, 1, 0);
  g2->addWidget(new QLabel(QStringLiteral("上次資料備份時間:"), 備份框), 1, 1);
  g2->addWidget(lbl備份時間, 1, 2, 1, 2);
  g2->addWidget(new QLabel(k注意, 備份框), 2, 0, 1, 4);
  body->addWidget(備份框);

  auto* 密碼框 = new QGroupBox(QStringLiteral("變更密碼"), this);
  auto* g3 = new QGridLayout(密碼框);
  txt舊的密碼 = 密碼方塊(密碼框, "txt舊的密碼");
  txt新的密碼 = 密碼方塊(密碼框, "txt新的密碼");
  txt確認新的密碼 = 密碼方塊(密碼框, "txt確認新的密碼");
  cmd變更密碼 = 按鈕(密碼框, "cmd變更密碼", QStringLiteral("變更密碼"));
  g3->addWidget(new QLabel(QStringLiteral("舊的密碼:"), 密碼框), 0, 0);
  g3->addWidget(txt舊的密碼, 0, 1);
  g3->addWidget(new QLabel(QStringLiteral("新的密碼:"), 密碼框), 1, 0);
  g3->addWidget(txt新的密碼, 1, 1);
  g3->addWidget(new QLabel(QStringLiteral("確認新的密碼:"), 密碼框), 2, 0);
  g3->addWidget(txt確認新的密碼, 2, 1);
  g3->addWidget(cmd變更密碼, 2, 2);

  auto* 刪除框 = new QGroupBox(QStringLiteral("資料刪除"), this);
  auto* g4 = new QVBoxLayout(刪除框);
  scmd歷史資料刪除 = 按鈕(刪除框, "scmd歷史資料刪除", QStringLiteral("歷史資料刪除"));
  g4->addWidget(scmd歷史資料刪除);

  auto* 轉檔框 = new QGroupBox(QStringLiteral("資料轉檔"), this);
  auto* g5 = new QVBoxLayout(轉檔框);
  scmd資料匯入 = 按鈕(轉檔框, "scmd資料匯入", QStringLiteral("資料匯入"));
  scmd資料匯出 = 按鈕(轉檔框, "scmd資料匯出", QStringLiteral("資料匯出"));
  scmd資料轉檔 = 按鈕(轉檔框, "scmd資料轉檔", QStringLiteral("資料轉檔"));
  // The import, export and conversion windows open when the program holds them.
  scmd資料匯入->setEnabled(qn::core::isRegistered(QStringLiteral("frm資料匯入")));
  scmd資料匯出->setEnabled(qn::core::isRegistered(QStringLiteral("frm資料匯出")));
  scmd資料轉檔->setEnabled(qn::core::isRegistered(QStringLiteral("frm資料轉檔")));
  for (QPushButton* b : {scmd資料匯入, scmd資料匯出, scmd資料轉檔}) g5->addWidget(b);

  auto* 下排 = new QHBoxLayout;
  下排->addWidget(密碼框, 2);
  auto* 右邊 = new QVBoxLayout;
  右邊->addWidget(刪除框);
  右邊->addWidget(轉檔框);
  下排->addLayout(右邊, 1);
  body->addLayout(下排);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  outer->addWidget(StatusBar1);

  QWidget* order[] = {cmd資料重整,     txt資料備份目錄名稱, cmd瀏覽,          cmd資料備份,  txt舊的密碼,  txt新的密碼,
                      txt確認新的密碼, cmd變更密碼,         scmd歷史資料刪除, scmd資料匯入, scmd資料匯出, scmd資料轉檔};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  connect(cmd資料重整, &QPushButton::clicked, this, [this] { 資料重整(); });
  connect(cmd資料備份, &QPushButton::clicked, this, [this] { 資料備份(); });
  connect(cmd瀏覽, &QPushButton::clicked, this, [this] { 瀏覽(); });
  connect(cmd變更密碼, &QPushButton::clicked, this, [this] { 變更密碼按下(); });
  connect(scmd歷史資料刪除, &QPushButton::clicked, this, [this] { 歷史資料刪除(); });
  connect(scmd資料匯入, &QPushButton::clicked, this, [this] { 開啟轉檔視窗(QStringLiteral("frm資料匯入")); });
  connect(scmd資料匯出, &QPushButton::clicked, this, [this] { 開啟轉檔視窗(QStringLiteral("frm資料匯出")); });
  connect(scmd資料轉檔, &QPushButton::clicked, this, [this] { 開啟轉檔視窗(QStringLiteral("frm資料轉檔")); });

  // Esc leaves, as the toolbar's 離開 says.
  攔截視窗按鍵(this, [this](QKeyEvent* k) {
    // Esc counts only without modifiers; Shift+Esc, for one, goes on to the control.
    if (k->key() != Qt::Key_Escape || k->modifiers() != Qt::NoModifier) return false;
    close();
    return true;
  });

  resize(qn::core::twips(9000), qn::core::twips(6600));
  // Loading: centred, boxes empty, the records shown, the default backup file.
  表單置中(this);
  // Has to come before the labels and the backup file are set, or it would empty what was just
  // filled in.
  清除畫面資料(this);
  // Must run before 預設備份檔 below: it sets g公司名稱 from the company row, and the proposed file name
  // starts with that.
  const 時間紀錄 紀錄 = 取得上次備份時間與重整時間();
  lbl備份時間->setText(紀錄.備份時間);
  lbl重整時間->setText(紀錄.重整時間);
  txt資料備份目錄名稱->setText(預設備份檔(g公司名稱));
}

時間紀錄 frm系統維護作業::取得上次備份時間與重整時間() {
  時間紀錄 紀錄;
  // If the read fails, the error is shown and 紀錄 goes back as far as it was filled, possibly
  // empty. Without a company row g公司名稱 keeps the value it had.
  qn::common::執行讀取(QStringLiteral("取得上次備份時間與重整時間錯誤"), [&紀錄](qn::db::Connection& c) {
    紀錄 = 讀取時間紀錄(c);
    bool 有資料 = false;
    const QString 公司 = 讀取公司名稱(c, &有資料);
    if (有資料) g公司名稱 = 公司;
  });
  return 紀錄;
}

void frm系統維護作業::儲存備份時間與重整時間(const QString& 備份時間, const QString& 重整時間) {
  // Returning true lets the transaction commit. An empty string stands for a time that is not to
  // be changed, so each caller passes only the one it has just made.
  qn::common::執行交易(QStringLiteral("儲存備份時間與重整時間錯誤"), [&](qn::db::Connection& c) {
    寫入時間紀錄(c, 備份時間, 重整時間);
    return true;
  });
}

// The time is taken and stored only after the compaction has succeeded, so a failed run leaves the
// earlier record in place. A failure to store it is shown but still returns 0, since the
// compaction itself is done.
int frm系統維護作業::重整(bool 空格) {
  if (!qn::common::執行作業(QStringLiteral("錯誤"), [] { qn::db::compactInPlace(g連線字串); })) return 9;
  const QString 紀錄 = 時間紀錄文字(空格);
  lbl重整時間->setText(紀錄);
  儲存備份時間與重整時間(QString(), 紀錄);
  return 0;
}

int frm系統維護作業::壓縮資料庫() { return 重整(true); }

void frm系統維護作業::資料重整() {
  {
    // The inner block ends the hourglass before the compaction starts.
    qn::ui::Hourglass 沙漏;
    // It reports its own failures; the compaction goes on whatever happened there.
    檢核訂單資料();
  }
  if (重整(false) != 0) return;
  qn::ui::done(QStringLiteral("資料庫已重整成功!"), QStringLiteral("訊息"));
}

bool frm系統維護作業::可以寫入備份檔(const QString& 備份檔) {
  // A backup of this database, as this program wrote it (it carries the
  // mark), is written over as before; any other file of that name only when
  // the user says so.
  const QFileInfo 檔案(備份檔);
  // No question is needed when nothing is there or the file is a backup of this database. A folder
  // passes as well, as it is no file the user could agree to replace.
  if (!檔案.exists() || 檔案.isDir() || qn::db::isBackupOf(g連線字串, 備份檔)) return true;
  // The database itself and its work files: the copy refuses them, unasked.
  try {
    qn::db::checkCopyTarget(g連線字串, 備份檔);
  } catch (const qn::db::Error&) {
    // True means only that no question is asked: 資料備份 goes on, and the refusal is shown when
    // copyDatabase meets the same target.
    return true;
  }
  return qn::ui::ask(QStringLiteral("檔案「%1」已經存在, 而且不是本系統資料庫的備份檔。\n要以這次的備份取代它嗎?")
                         .arg(QDir::toNativeSeparators(備份檔)),
                     QStringLiteral("訊息"), qn::ui::Icon::Warning);
}

void frm系統維護作業::資料備份() {
  const QString 備份檔 = txt資料備份目錄名稱->text();
  // Asked before the compaction, so that a No leaves database, file and records as they were.
  if (!可以寫入備份檔(備份檔)) return;
  if (壓縮資料庫() != 0) return;
  // The compaction has already stored its time, so the copy contains it. The backup time is stored
  // after the copy, so the copy still holds the one of the backup before.
  if (!qn::common::執行作業(QStringLiteral("錯誤"), [&備份檔] { qn::db::copyDatabase(g連線字串, 備份檔); })) return;
  const QString 紀錄 = 時間紀錄文字(true);
  lbl備份時間->setText(紀錄);
  儲存備份時間與重整時間(紀錄, QString());
  qn::ui::done(QStringLiteral("資料庫已備份成功!"), QStringLiteral("訊息"));
}

void frm系統維護作業::瀏覽() {
  // Whether an existing file may be replaced is asked when the backup is made.
  const QString 檔案 = qn::ui::saveFile(QString(), txt資料備份目錄名稱->text(),
                                        QStringLiteral("Microsoft Access 資料庫 (*.mdb)"), /*askReplace=*/false);
  // An empty result means the dialog was cancelled; the path in the box then stays.
  if (!檔案.isEmpty()) txt資料備份目錄名稱->setText(檔案);
}

int frm系統維護作業::變更密碼(const QString& 舊密碼, const QString& 新密碼) {
  // 變更使用者密碼 returns false for a wrong old password or a missing user, which ends the transaction
  // as 中止 and becomes 1. What is left besides 完成 becomes 9.
  const auto 結果 = qn::common::執行交易(QStringLiteral("變更密碼錯誤"), [&](qn::db::Connection& c) {
    return 變更使用者密碼(c, g使用者, 舊密碼, 新密碼);
  });
  return 結果 == qn::common::交易結果::完成 ? 0 : 結果 == qn::common::交易結果::中止 ? 1 : 9;
}

void frm系統維護作業::變更密碼按下() {
  // Compared before the database is touched. The old password stays in its box, so only the new
  // one has to be typed again.
  if (txt新的密碼->text() != txt確認新的密碼->text()) {
    qn::ui::error(QStringLiteral("新的密碼與確認新的密碼不一樣!請重新輸入!"), QStringLiteral("訊息"));
    txt新的密碼->clear();
    txt確認新的密碼->clear();
    txt新的密碼->setFocus();
    return;
  }
  const int 結果 = 變更密碼(txt舊的密碼->text(), txt新的密碼->text());
  // Nothing is said for 9, as 執行交易 has already shown that error.
  if (結果 == 0)
    qn::ui::done(QStringLiteral("密碼變更成功!"), QStringLiteral("訊息"));
  else if (結果 == 1)
    qn::ui::error(QStringLiteral("密碼輸入錯誤!"), QStringLiteral("訊息"));
  // After any attempt, successful or not, no password stays in the boxes.
  txt舊的密碼->clear();
  txt新的密碼->clear();
  txt確認新的密碼->clear();
  txt舊的密碼->setFocus();
}

void frm系統維護作業::開啟轉檔視窗(const QString& 名稱) { qn::core::強制顯示視窗(名稱, this); }

void frm系統維護作業::歷史資料刪除() {
  // exec() returns when the dialog closes, and the dialog ends with this method. It is a window of
  // its own, so the Esc caught for this window does not act on keys pressed in it.
  frm歷史資料刪除 視窗(this);
  視窗.exec();
}

}  // namespace qn::admin
