/*
 * Lets the user pick one of two import windows and run it modally, and holds a second, guarded
 * route to the database conversion. The constructor wires two buttons and a clickable label to the
 * methods here. 確定 leaves the chooser open behind the import window, while 轉檔入口 passes two checks
 * and then ends the chooser before the conversion starts.
 */
#include "transfer/importchooser.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "transfer/accesscode.h"
#include "transfer/conversionwindow.h"
#include "transfer/importwindow.h"

namespace qn::transfer {

namespace {
// A label that runs `按下` when it is clicked.
class 點選標籤 : public QLabel {
 public:
  點選標籤(const QString& text, QWidget* parent, std::function<void()> 按下) : QLabel(text, parent), 按下_(std::move(按下)) {}

 protected:
  // Counts as a click only when the left button is released over the label; a press dragged off it
  // does nothing.
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) 按下_();
  }

 private:
  std::function<void()> 按下_;
};
}  // namespace

frm資料匯入::frm資料匯入(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm資料匯入"));
  setWindowTitle(QStringLiteral("資料匯入"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(qn::core::twips(360), qn::core::twips(240), qn::core::twips(360), qn::core::twips(240));
  Frame1 = new QGroupBox(QStringLiteral("選擇一項欲匯入的資料"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* 框 = new QVBoxLayout(Frame1);
  const char* 標題[] = {"客戶資料", "廠商資料"};
  for (int i = 0; i < 2; ++i) {
    opt匯入資料[i] = new QRadioButton(QString::fromUtf8(標題[i]), Frame1);
    opt匯入資料[i]->setObjectName(QStringLiteral("opt匯入資料_%1").arg(i));
    框->addWidget(opt匯入資料[i]);
  }
  opt匯入資料[0]->setChecked(true);
  outer->addWidget(Frame1);
  auto* 按鈕列 = new QHBoxLayout;
  scmd確定 = new QPushButton(QStringLiteral("確     定 "), this);
  scmd確定->setObjectName(QStringLiteral("scmd確定"));
  scmd離開 = new QPushButton(QStringLiteral("回前畫面"), this);
  scmd離開->setObjectName(QStringLiteral("scmd離開"));
  for (QPushButton* b : {scmd確定, scmd離開}) {
    // Keeps Enter typed elsewhere in the dialog from pressing a button.
    b->setAutoDefault(false);
    按鈕列->addWidget(b);
  }
  outer->addLayout(按鈕列);
  connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
  connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
  // A single dot 60 twips from the left and 4800 from the top.
  lbl轉檔 = new 點選標籤(QStringLiteral("."), this, [this] { 轉檔入口(); });
  lbl轉檔->setObjectName(QStringLiteral("lbl轉檔"));
  // No layout manages the label. It ends 180 twips from the left, inside the 360-twip margin, and
  // at 4980 of the 5070 twips of height.
  lbl轉檔->setGeometry(qn::core::twips(60), qn::core::twips(4800), qn::core::twips(120), qn::core::twips(180));
  resize(qn::core::twips(4710), qn::core::twips(5070));
  表單置中(this);
  清除畫面資料(this);
}

void frm資料匯入::確定() {
  if (opt匯入資料[0]->isChecked()) {
    frm客戶基本資料_轉檔 視窗(this);
    視窗.exec();
  } else {
    frm廠商基本資料_轉檔 視窗(this);
    視窗.exec();
  }
  activateWindow();
}

void frm資料匯入::轉檔入口() {
  // Only the administrator may replace the database; anyone else is told.
  if (!可執行轉檔()) return;
  // The prompt's answer is read from this global, so it is reset first: an earlier acceptance must
  // not count when the prompt is merely closed.
  g確認結果 = false;
  {
    frm通關密碼1 提示(this);
    提示.exec();
  }
  if (!g確認結果) return;
  // The chooser is hidden by the time the conversion window opens, so its parent serves as owner
  // instead.
  QWidget* 下層 = parentWidget();
  // The chooser closes first; the conversion window opens over the window
  // that opened the chooser.
  hide();
  done(QDialog::Accepted);
  frm資料轉檔 視窗(下層);
  視窗.exec();
}

}  // namespace qn::transfer
