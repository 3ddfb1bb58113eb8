#include "quotations/copydialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"

namespace qn::quotations {

frm複製報價單::frm複製報價單(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm複製報價單"));
  setWindowTitle(QStringLiteral("複製報價單"));
  auto* outer = new QVBoxLayout(this);
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(Frame1);
  txt報價單號 = new QLineEdit(Frame1);
  txt報價單號->setObjectName(QStringLiteral("txt報價單號"));
  設定欄位行為(txt報價單號, 代號規則(9));
  txt報價日期 = new QLineEdit(Frame1);
  txt報價日期->setObjectName(QStringLiteral("txt報價日期"));
  設定欄位行為(txt報價日期, 日期規則());
  grid->addWidget(new QLabel(QStringLiteral("新報價單號:"), Frame1), 0, 0);
  grid->addWidget(txt報價單號, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("報價日期:"), Frame1), 1, 0);
  grid->addWidget(txt報價日期, 1, 1);
  outer->addWidget(Frame1);

  auto* buttons = new QHBoxLayout;
  scmd取消 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("取消"), this);
  scmd取消->setObjectName(QStringLiteral("scmd取消"));
  scmd複製 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("複製"), this);
  scmd複製->setObjectName(QStringLiteral("scmd複製"));
  for (QPushButton* b : {scmd取消, scmd複製}) {
    b->setAutoDefault(false);
    b->setDefault(false);
    b->installEventFilter(this);
  }
  buttons->addWidget(scmd取消);
  buttons->addStretch(1);
  buttons->addWidget(scmd複製);
  outer->addLayout(buttons);
  setTabOrder(txt報價單號, txt報價日期);
  setTabOrder(txt報價日期, scmd複製);
  setTabOrder(scmd複製, scmd取消);

  connect(scmd複製, &QPushButton::clicked, this, [this] { 複製(); });
  connect(scmd取消, &QPushButton::clicked, this, [this] { 取消(); });

  resize(qn::core::twips(3675), qn::core::twips(2400));
  清除畫面資料(this);
  表單置中(this);
}

void frm複製報價單::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!首次啟動_) return;
  首次啟動_ = false;
  setEnabled(false);
  txt報價單號->setText(g複製報價單號);
  txt報價日期->setText(取得今日日期());
  setEnabled(true);
  txt報價單號->setFocus();
  選取全部文字(txt報價單號);
}

void frm複製報價單::複製() {
  日期補零(txt報價日期, 7);
  g複製報價單號 = txt報價單號->text().trimmed();
  g複製報價日期 = txt報價日期->text().trimmed();
  g複製報價確認 = true;
  accept();
}

void frm複製報價單::取消() {
  g複製報價確認 = false;
  reject();
}

bool frm複製報價單::eventFilter(QObject* o, QEvent* e) {
  // Enter on a button presses it (the boxes move on by their own behaviours).
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (auto* b = qobject_cast<QPushButton*>(o); b && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      b->click();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

bool 輸入複製報價單(QWidget* caller) {
  g複製報價確認 = false;
  frm複製報價單 dialog(caller);
  dialog.exec();
  return g複製報價確認;
}

}  // namespace qn::quotations
