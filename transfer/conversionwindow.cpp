/*
 * Builds the dialog that takes the path of an old database and runs its conversion, and acts
 * itself as the progress display of that run. 開始 locks the controls, sets 執行中_ and passes the path
 * and the window to 資料庫轉檔, which reports back through the 轉檔畫面 overrides before it returns. Until
 * then the flag blocks closing; afterwards the window accepts itself.
 */
#include "transfer/conversionwindow.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/general.h"
#include "core/windowutil.h"
#include "platform/ui/dialogs.h"
#include "transfer/tables.h"

namespace qn::transfer {

frm資料轉檔::frm資料轉檔(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm資料轉檔"));
  setWindowTitle(QStringLiteral("資料轉檔"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(qn::core::twips(240), qn::core::twips(180), qn::core::twips(240), qn::core::twips(120));
  outer->addLayout(body, 1);

  auto* 標題 = new QLabel(QStringLiteral("將舊資料庫轉換成目前資料庫格式"), this);
  標題->setObjectName(QStringLiteral("Label2"));
  標題->setFrameStyle(QFrame::Panel | QFrame::Raised);
  標題->setAlignment(Qt::AlignCenter);
  body->addWidget(標題);

  auto* 路徑 = new QHBoxLayout;
  路徑->addWidget(new QLabel(QStringLiteral("來源檔路徑:"), this));
  txt舊資料庫路徑 = new QLineEdit(this);
  txt舊資料庫路徑->setObjectName(QStringLiteral("txt舊資料庫路徑"));
  txt舊資料庫路徑->setMinimumWidth(qn::core::twips(5000));
  設定欄位行為(txt舊資料庫路徑);
  路徑->addWidget(txt舊資料庫路徑, 1);
  cmd開啟舊資料庫檔案 = new QPushButton(QStringLiteral("..."), this);
  cmd開啟舊資料庫檔案->setObjectName(QStringLiteral("cmd開啟舊資料庫檔案"));
  cmd開啟舊資料庫檔案->setAutoDefault(false);
  路徑->addWidget(cmd開啟舊資料庫檔案);
  body->addLayout(路徑);

  auto* Frame2 = new QGroupBox(QStringLiteral("完成進度"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* 進度 = new QHBoxLayout(Frame2);
  ProgressBar1 = new QProgressBar(Frame2);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setTextVisible(false);
  // A range of 0 to 1 with value 0 draws an empty bar; a range of 0 to 0 would show Qt's moving
  // busy indicator.
  ProgressBar1->setRange(0, 1);
  ProgressBar1->setValue(0);
  // This text is in place while adjustSize measures the window, so a full percentage has room
  // later.
  lbl總進度 = new QLabel(QStringLiteral("100 %"), Frame2);
  lbl總進度->setObjectName(QStringLiteral("lbl總進度"));
  lbl總進度->setMinimumWidth(qn::core::twips(800));
  進度->addWidget(ProgressBar1, 1);
  進度->addWidget(lbl總進度);
  body->addWidget(Frame2);

  auto* 按鈕列 = new QHBoxLayout;
  按鈕列->addStretch(1);
  scmd開始 = new QPushButton(QStringLiteral("開始轉檔"), this);
  scmd開始->setObjectName(QStringLiteral("scmd開始"));
  scmd離開 = new QPushButton(QStringLiteral("回前畫面"), this);
  scmd離開->setObjectName(QStringLiteral("scmd離開"));
  for (QPushButton* b : {scmd開始, scmd離開}) {
    // Without this, Enter in the path field could press one of the dialog's buttons.
    b->setAutoDefault(false);
    按鈕列->addWidget(b);
  }
  body->addLayout(按鈕列);

  StatusBar1 = qn::core::建立狀態列(this);
  for (int i = 0; i < 3; ++i) {
    狀態[i] = new QLabel(StatusBar1);
    狀態[i]->setObjectName(QStringLiteral("StatusBar1_%1").arg(i + 1));
    StatusBar1->addWidget(狀態[i], i == 0 ? 3 : 1);
  }
  outer->addWidget(StatusBar1);

  connect(cmd開啟舊資料庫檔案, &QPushButton::clicked, this, [this] { 開啟舊資料庫檔案(); });
  connect(scmd開始, &QPushButton::clicked, this, [this] { 開始(); });
  // Goes through the overridden reject, as Escape does, so both obey 執行中_.
  connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });

  // Loading: centred, the warning in panel 1, the per-cent label empty.
  adjustSize();
  表單置中(this);
  狀態[0]->setText(QStringLiteral("執行轉檔前請先確認其他電腦已經退出軟體!"));
  lbl總進度->clear();
}

int frm資料轉檔::exec() {
  if (!可執行轉檔()) return QDialog::Rejected;
  return QDialog::exec();
}

void frm資料轉檔::開啟舊資料庫檔案() {
  const QString 檔案 = ui::openFile(QString(), QString(), 檔案篩選(QString::fromUtf8(kMDB篩選)));
  // A cancelled picker gives an empty name and leaves the typed path alone.
  if (!檔案.isEmpty()) txt舊資料庫路徑->setText(檔案);
}

void frm資料轉檔::開始() {
  const QString 路徑 = txt舊資料庫路徑->text().trimmed();
  if (路徑.isEmpty()) {
    ui::show(QStringLiteral("請選擇來源檔路徑!"), QStringLiteral("訊息"), ui::Buttons::Ok, ui::Icon::Critical);
    return;
  }
  // Set before the controls are locked and the run begins, since reject and closeEvent consult
  // only this flag.
  執行中_ = true;
  for (QPushButton* b : {scmd離開, scmd開始, cmd開啟舊資料庫檔案}) b->setEnabled(false);
  txt舊資料庫路徑->setReadOnly(true);
  lbl總進度->clear();
  // The result is not needed here: the run shows its own closing or failure message. The controls
  // stay locked because the window closes next.
  資料庫轉檔(路徑, *this);
  執行中_ = false;
  accept();
}

void frm資料轉檔::reject() {
  if (!執行中_) QDialog::reject();
}

void frm資料轉檔::closeEvent(QCloseEvent* e) {
  if (執行中_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void frm資料轉檔::設定範圍(int 總數) {
  // The range comes before the value because QProgressBar ignores a value outside its range. 40
  // steps give 1 to 40, starting at 1; a count of 0 is raised to 1 so that the maximum never falls
  // below the minimum.
  ProgressBar1->setRange(1, qMax(1, 總數));
  ProgressBar1->setValue(1);
}
void frm資料轉檔::顯示總進度(int 第幾, const QString& 百分比) {
  ProgressBar1->setValue(第幾);
  lbl總進度->setText(百分比);
}
void frm資料轉檔::顯示資料表(const QString& 名稱) { 狀態[1]->setText(名稱); }
void frm資料轉檔::顯示筆數進度(const QString& 百分比) { 狀態[2]->setText(百分比); }
void frm資料轉檔::重繪() { ui::repaint(); }

}  // namespace qn::transfer
