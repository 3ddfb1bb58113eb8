/*
 * Runs an import from one dialog that serves both tables; whatever differs between them comes from
 * the 匯入表格 description the two subclasses pass in. 開始 reads the paths, wraps the chosen format's
 * reader in a function and hands it to 執行匯入 together with the window itself. That run calls back
 * through the 匯入畫面 methods to move the counters, fill the list and repaint. It is one blocking
 * call, and 執行中_ keeps the window from closing until it returns.
 */
#include "transfer/importwindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "platform/base/clock.h"
#include "platform/db/db.h"
#include "platform/ui/dialogs.h"

namespace qn::transfer {

QString 目前時間() { return qn::clock::time().toString(QStringLiteral("HH:mm:ss")); }

namespace {
QLabel* 計數(QWidget* parent, const QString& 名稱) {
  auto* l = new QLabel(parent);
  l->setObjectName(名稱);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setMinimumWidth(qn::core::twips(1500));
  return l;
}

QPushButton* 按鈕(QWidget* parent, const QString& 名稱, const QString& 標題) {
  auto* b = new QPushButton(標題, parent);
  b->setObjectName(名稱);
  b->setAutoDefault(false);
  return b;
}

// The file named in the program's own connection string. While the target stays this file, 執行匯入
// finds numbering and target in one database and takes the 編號後新增 path for rows without a code.
QString 本機資料庫() { return db::ConnectionInfo::parse(g連線字串).dataSource; }
}  // namespace

// 表_ is kept as a reference, so the description must outlive the window.
匯入視窗::匯入視窗(const 匯入表格& 表, QWidget* parent) : QDialog(parent), 表_(表), 列_(表) {
  setObjectName(表.視窗);
  setWindowTitle(表.標題);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(qn::core::twips(240), qn::core::twips(180), qn::core::twips(240), qn::core::twips(180));

  auto* 格式 = new QHBoxLayout;
  格式->addWidget(new QLabel(QStringLiteral("資料庫格式:"), this));
  auto* 群組 = new QButtonGroup(this);
  const char* 標題[] = {"DBF 資料", "MDB 資料", "TXT 資料"};
  for (int i = 0; i < 3; ++i) {
    opt資料[i] = new QRadioButton(QString::fromUtf8(標題[i]), this);
    opt資料[i]->setObjectName(QStringLiteral("opt資料_%1").arg(i));
    群組->addButton(opt資料[i], i);
    格式->addWidget(opt資料[i]);
  }
  格式->addStretch(1);
  outer->addLayout(格式);

  auto* 路徑 = new QGridLayout;
  txt舊資料庫路徑 = new QLineEdit(this);
  txt舊資料庫路徑->setObjectName(QStringLiteral("txt舊資料庫路徑"));
  cmd開啟舊資料庫檔案 = 按鈕(this, QStringLiteral("cmd開啟舊資料庫檔案"), QStringLiteral("..."));
  txt新資料庫路徑 = new QLineEdit(this);
  txt新資料庫路徑->setObjectName(QStringLiteral("txt新資料庫路徑"));
  cmd開啟新資料庫檔案 = 按鈕(this, QStringLiteral("cmd開啟新資料庫檔案"), QStringLiteral("..."));
  for (QLineEdit* box : {txt舊資料庫路徑, txt新資料庫路徑}) {
    box->setMinimumWidth(qn::core::twips(5000));
    設定欄位行為(box);
  }
  路徑->addWidget(new QLabel(QStringLiteral("來源檔路徑:"), this), 0, 0);
  路徑->addWidget(txt舊資料庫路徑, 0, 1);
  路徑->addWidget(cmd開啟舊資料庫檔案, 0, 2);
  路徑->addWidget(new QLabel(QStringLiteral("資料庫路徑:"), this), 1, 0);
  路徑->addWidget(txt新資料庫路徑, 1, 1);
  路徑->addWidget(cmd開啟新資料庫檔案, 1, 2);
  outer->addLayout(路徑);

  auto* 中段 = new QHBoxLayout;
  auto* 計數區 = new QGridLayout;
  lbl資料總筆數 = 計數(this, QStringLiteral("lbl資料總筆數"));
  lbl重複筆數 = 計數(this, QStringLiteral("lbl重複筆數"));
  lbl已轉檔筆數 = 計數(this, QStringLiteral("lbl已轉檔筆數"));
  lbl開始時間 = 計數(this, QStringLiteral("lbl開始時間"));
  lbl結束時間 = 計數(this, QStringLiteral("lbl結束時間"));
  const std::pair<const char*, QLabel*> 列[] = {{"資料總筆數:", lbl資料總筆數}, {"重複的筆數:", lbl重複筆數},
                                               {"已匯入筆數:", lbl已轉檔筆數}, {"開始時間:", lbl開始時間},
                                               {"結束時間:", lbl結束時間}};
  for (int i = 0; i < 5; ++i) {
    計數區->addWidget(new QLabel(QString::fromUtf8(列[i].first), this), i, 0);
    計數區->addWidget(列[i].second, i, 1);
  }
  中段->addLayout(計數區);
  fra重複名稱 = new QGroupBox(表.重複框, this);
  fra重複名稱->setObjectName(QStringLiteral("fra") + 表.重複框);
  auto* 框 = new QVBoxLayout(fra重複名稱);
  lst重複名稱 = new QListWidget(fra重複名稱);
  lst重複名稱->setObjectName(QStringLiteral("lst") + 表.重複框);
  框->addWidget(lst重複名稱);
  中段->addWidget(fra重複名稱, 1);
  outer->addLayout(中段, 1);

  auto* 按鈕列 = new QHBoxLayout;
  按鈕列->addStretch(1);
  cmd開始 = 按鈕(this, QStringLiteral("cmd開始"), QString());
  cmd開始->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
  cmd開始->setToolTip(QStringLiteral("開始"));
  cmd離開 = 按鈕(this, QStringLiteral("cmd離開"), QString());
  cmd離開->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  cmd離開->setToolTip(QStringLiteral("離開"));
  for (QPushButton* b : {cmd開始, cmd離開}) {
    b->setIconSize(QSize(32, 32));
    按鈕列->addWidget(b);
  }
  outer->addLayout(按鈕列);

  connect(cmd開啟舊資料庫檔案, &QPushButton::clicked, this, [this] { 開啟舊資料庫檔案(); });
  connect(cmd開啟新資料庫檔案, &QPushButton::clicked, this, [this] { 開啟新資料庫檔案(); });
  connect(cmd開始, &QPushButton::clicked, this, [this] { 開始(); });
  connect(cmd離開, &QPushButton::clicked, this, [this] { reject(); });

  // Loading: centred, boxes empty, the default paths, the counters at 0.
  adjustSize();
  表單置中(this);
  清除畫面資料(this);
  // The defaults follow the clearing, which would otherwise empty them again.
  opt資料[0]->setChecked(true);
  // The user's home folder stands where the source path began at the drive's root.
  txt舊資料庫路徑->setText(QDir::homePath() + QLatin1Char('/'));
  txt新資料庫路徑->setText(本機資料庫());
  for (QLabel* l : {lbl資料總筆數, lbl重複筆數, lbl已轉檔筆數}) l->setText(QStringLiteral("0"));
}

// The filter follows the checked format, with text as the remaining case. Cancelling gives an
// empty name and leaves the box as it was; a path can also be typed, so nothing is checked here.
void 匯入視窗::開啟舊資料庫檔案() {
  const QString 篩選 = opt資料[0]->isChecked() ? 表_.DBF篩選
                       : opt資料[1]->isChecked() ? QString::fromUtf8(kMDB篩選)
                                                 : 表_.TXT篩選;
  const QString 檔案 = ui::openFile(QString(), QString(), 檔案篩選(篩選));
  if (!檔案.isEmpty()) txt舊資料庫路徑->setText(檔案);
}

void 匯入視窗::開啟新資料庫檔案() {
  const QString 檔案 = ui::openFile(QString(), QString(), 檔案篩選(QString::fromUtf8(kMDB篩選)));
  if (!檔案.isEmpty()) txt新資料庫路徑->setText(檔案);
}

void 匯入視窗::開始() {
  // The run adds to the numbers in these labels, so without the reset a second run would count on
  // from the first.
  for (QLabel* l : {lbl資料總筆數, lbl已轉檔筆數, lbl重複筆數}) l->setText(QStringLiteral("0"));
  lbl開始時間->clear();
  lbl結束時間->clear();
  const QString 來源路徑 = txt舊資料庫路徑->text().trimmed();
  // The same password opens the target and, for "MDB 資料", the source file.
  匯入設定 設定{txt新資料庫路徑->text().trimmed(), g資料庫密碼, g連線字串};
  lbl開始時間->setText(目前時間());
  重繪();
  cmd開始->setEnabled(false);
  cmd離開->setEnabled(false);
  // Set until 執行匯入 returns, which includes its closing message box. 執行匯入 catches the exceptions of
  // a failed import itself, so the lines after it restore the window then too. Anything added in
  // between must not throw, or the buttons stay disabled and the window refuses to close.
  執行中_ = true;
  const 匯入表格& 表 = 表_;
  // Only prepared here: the source is opened inside 執行匯入, so a wrong path is reported like any
  // other failure of the run. The paths are captured by value, the description by reference.
  來源開啟 開啟;
  if (opt資料[0]->isChecked())
    開啟 = [&表, 來源路徑] { return 開啟DBF來源(表, 來源路徑); };
  else if (opt資料[1]->isChecked())
    開啟 = [&表, 來源路徑, 密碼 = 設定.密碼] { return 開啟MDB來源(表, 來源路徑, 密碼); };
  else if (opt資料[2]->isChecked())
    開啟 = [&表, 來源路徑] { return 開啟TXT來源(表, 來源路徑); };
  // With no format checked the function is empty; no run starts and the end time stays blank.
  if (開啟) 執行匯入(列_, *this, 開啟, 設定);
  執行中_ = false;
  cmd開始->setEnabled(true);
  cmd離開->setEnabled(true);
}

// The leave button and Esc both end up here, so this one test holds them off during a run.
void 匯入視窗::reject() {
  if (!執行中_) QDialog::reject();
}

// Refuses the title bar's close during a run before QDialog handles it.
void 匯入視窗::closeEvent(QCloseEvent* e) {
  if (執行中_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void 匯入視窗::清除重複清單() { lst重複名稱->clear(); }
void 匯入視窗::顯示總筆數(int 筆數) { lbl資料總筆數->setText(QString::number(筆數)); }
// The label's text is the counter itself: "41" is read back, raised and shown as "42". It must
// stay a plain number, since toInt() gives 0 for other text.
void 匯入視窗::已匯入加一() { lbl已轉檔筆數->setText(QString::number(lbl已轉檔筆數->text().toInt() + 1)); }
// Also called for a row cut short at the source's end. A refused row with an empty name still adds
// a blank entry, so within a run the list's length matches the count.
void 匯入視窗::重複加一(const QString& 全銜) {
  lbl重複筆數->setText(QString::number(lbl重複筆數->text().toInt() + 1));
  lst重複名稱->addItem(全銜);
}
void 匯入視窗::顯示結束時間() { lbl結束時間->setText(目前時間()); }
// The import loop holds the interface thread, so progress shows only through these calls.
void 匯入視窗::重繪() { ui::repaint(); }

frm客戶基本資料_轉檔::frm客戶基本資料_轉檔(QWidget* parent) : 匯入視窗(客戶匯入表格(), parent) {}
frm廠商基本資料_轉檔::frm廠商基本資料_轉檔(QWidget* parent) : 匯入視窗(廠商匯入表格(), parent) {}

}  // namespace qn::transfer
