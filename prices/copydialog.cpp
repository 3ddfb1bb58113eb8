/*
 * Asks for one customer in a modal dialog and hands the answer back through globals instead of the
 * dialog's result. The entry function at the end clears the confirmation flag, runs the dialog and
 * returns the flag. Confirming checks the code, then stores code and short name and raises the
 * flag; after any other way out the two stored texts keep their former values, so read them only
 * after a true return.
 */
#include "prices/copydialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "prices/customerpick.h"

namespace qn::prices {

namespace {
// Shared by the box's character limit, its byte limit and the full-box test in eventFilter, so the
// three change together.
constexpr int k代號長度 = 10;
}

frm複製單價::frm複製單價(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm複製單價"));
  setWindowTitle(QStringLiteral("複製單價"));
  auto* outer = new QVBoxLayout(this);
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(Frame1);
  txt客戶代號 = new QLineEdit(Frame1);
  txt客戶代號->setObjectName(QStringLiteral("txt客戶代號"));
  txt客戶代號->setMaxLength(k代號長度);
  // The lambda reads the label member when Enter is pressed, so it may be set up here although the
  // label is created further down.
  設定欄位行為(txt客戶代號, {.位元組上限 = k代號長度, .按下Enter = [this] {
                               選擇客戶(this, txt客戶代號, lbl客戶簡稱);
                               return true;
                             }});
  scmd客戶代號 = new QPushButton(Frame1);
  scmd客戶代號->setObjectName(QStringLiteral("scmd客戶代號"));
  scmd客戶代號->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  scmd客戶代號->setToolTip(QStringLiteral("客戶視窗"));
  // A click on the button leaves the keyboard where it was, and Tab passes it by.
  scmd客戶代號->setFocusPolicy(Qt::NoFocus);
  lbl客戶簡稱 = new QLabel(Frame1);
  lbl客戶簡稱->setObjectName(QStringLiteral("lbl客戶簡稱"));
  // Without this a label does not paint its Window colour, and the white set below would not show.
  lbl客戶簡稱->setAutoFillBackground(true);
  QPalette white = lbl客戶簡稱->palette();
  white.setColor(QPalette::Window, Qt::white);
  lbl客戶簡稱->setPalette(white);
  lbl客戶簡稱->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // One line, as high as the code box beside it.
  lbl客戶簡稱->setFixedHeight(txt客戶代號->sizeHint().height());
  lbl客戶簡稱->setMinimumWidth(qn::core::twips(2400));
  grid->addWidget(new QLabel(QStringLiteral("客戶代號:"), Frame1), 0, 0);
  grid->addWidget(txt客戶代號, 0, 1);
  grid->addWidget(scmd客戶代號, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("客戶簡稱:"), Frame1), 1, 0);
  grid->addWidget(lbl客戶簡稱, 1, 1, 1, 2);
  outer->addWidget(Frame1);
  auto* buttons = new QHBoxLayout;
  scmd取消 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral(" 取 消     "), this);
  scmd取消->setObjectName(QStringLiteral("scmd取消"));
  scmd複製 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral(" 確 定     "), this);
  scmd複製->setObjectName(QStringLiteral("scmd複製"));
  for (QPushButton* b : {scmd取消, scmd複製}) {
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the code box
    // would then press one.
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  buttons->addWidget(scmd取消);
  buttons->addStretch(1);
  buttons->addWidget(scmd複製);
  outer->addLayout(buttons);
  setTabOrder(txt客戶代號, scmd複製);
  setTabOrder(scmd複製, scmd取消);
  for (QWidget* w : {static_cast<QWidget*>(txt客戶代號), static_cast<QWidget*>(scmd複製), static_cast<QWidget*>(scmd取消)})
    w->installEventFilter(this);

  連結客戶欄位(txt客戶代號, lbl客戶簡稱);
  connect(scmd客戶代號, &QPushButton::clicked, this,
          [this] { 開啟客戶視窗(this, QString(), txt客戶代號, lbl客戶簡稱); });
  connect(scmd複製, &QPushButton::clicked, this, [this] { 確定(); });
  connect(scmd取消, &QPushButton::clicked, this, [this] { 取消(); });

  adjustSize();
  // Taken once the layouts are filled, since the size hint comes from their contents.
  setFixedSize(sizeHint());
  清除畫面資料(this);
  表單置中(this);
}

void frm複製單價::確定() {
  // A failed check leaves the dialog open and the globals untouched.
  if (!檢核客戶(txt客戶代號, lbl客戶簡稱)) return;
  g指定客戶代號 = txt客戶代號->text().trimmed();
  g指定客戶簡稱 = lbl客戶簡稱->text().trimmed();
  g複製單價確認 = true;
  accept();
}

void frm複製單價::取消() {
  g複製單價確認 = false;
  reject();
}

bool frm複製單價::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  const int key = k->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // The box moves on by its own behaviours, a button is pressed by its own.
  if (enter) return false;
  // A full box takes no further key but the editing keys (and those that
  // leave it or close the dialog).
  if (o == txt客戶代號 && 位元組長度(txt客戶代號->text()) == k代號長度) {
    // Shift+Tab arrives as Key_Backtab, so it needs its own entry beside Key_Tab.
    static const int kPass[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Home,
                                Qt::Key_End,       Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Escape};
    if (std::find(std::begin(kPass), std::end(kPass), key) == std::end(kPass)) return true;
  }
  return QDialog::eventFilter(o, e);
}

bool 選擇複製對象(QWidget* caller) {
  // Escape closes the dialog without passing through 取消, so the flag must already be false here,
  // or an earlier confirmation would count again.
  g複製單價確認 = false;
  frm複製單價 dialog(caller);
  dialog.exec();
  return g複製單價確認;
}

}  // namespace qn::prices
