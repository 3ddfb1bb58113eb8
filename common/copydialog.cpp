/*
 * Asks for a document number and a date and hands both back through the pointers in its settings;
 * nothing is copied here. The first showing puts in the caller's number and today's date, 複製
 * writes the trimmed texts back and sets 確認 to true, and 取消 sets it to false. What the pointers
 * name must outlive the dialog, and a null pointer simply skips its value.
 */
#include "common/copydialog.h"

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

namespace qn::common {

複製單據對話框::複製單據對話框(設定 s, QWidget* parent) : QDialog(parent), s_(std::move(s)) {
  setObjectName(s_.名稱);
  setWindowTitle(s_.標題);
  auto* outer = new QVBoxLayout(this);
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(Frame1);
  txt單號 = new QLineEdit(Frame1);
  txt單號->setObjectName(s_.單號欄);
  設定欄位行為(txt單號, 代號規則(9));
  txt日期 = new QLineEdit(Frame1);
  txt日期->setObjectName(s_.日期欄);
  設定欄位行為(txt日期, 日期規則());
  grid->addWidget(new QLabel(s_.單號標籤, Frame1), 0, 0);
  grid->addWidget(txt單號, 0, 1);
  grid->addWidget(new QLabel(s_.日期標籤, Frame1), 1, 0);
  grid->addWidget(txt日期, 1, 1);
  outer->addWidget(Frame1);
  auto* buttons = new QHBoxLayout;
  scmd取消 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral(" 取 消 "), this);
  scmd取消->setObjectName(QStringLiteral("scmd取消"));
  scmd複製 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral(" 複 製 "), this);
  scmd複製->setObjectName(QStringLiteral("scmd複製"));
  // In a dialog push buttons are auto-default, so without this Enter in one of the boxes could
  // press a button.
  for (QPushButton* b : {scmd取消, scmd複製}) b->setAutoDefault(false);
  buttons->addWidget(scmd取消);
  buttons->addStretch(1);
  buttons->addWidget(scmd複製);
  outer->addLayout(buttons);
  setTabOrder(txt單號, txt日期);
  setTabOrder(txt日期, scmd複製);
  setTabOrder(scmd複製, scmd取消);
  connect(scmd複製, &QPushButton::clicked, this, [this] { 複製(); });
  connect(scmd取消, &QPushButton::clicked, this, [this] { 取消(); });
  for (QWidget* w : {static_cast<QWidget*>(txt單號), static_cast<QWidget*>(txt日期), static_cast<QWidget*>(scmd複製),
                     static_cast<QWidget*>(scmd取消)})
    w->installEventFilter(this);
  清除畫面資料(this);
  adjustSize();
  setFixedSize(sizeHint());
  表單置中(this);
}

void 複製單據對話框::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A later showing of the same dialog keeps what was typed.
  if (!firstActivation_) return;
  firstActivation_ = false;
  setEnabled(false);
  txt單號->setText(s_.單號 ? *s_.單號 : QString());
  txt日期->setText(取得今日日期());
  setEnabled(true);
  txt單號->setFocus();
  選取全部文字(txt單號);
}

bool 複製單據對話框::eventFilter(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress) return QDialog::eventFilter(o, e);
  auto* k = static_cast<QKeyEvent*>(e);
  const int key = k->key();
  // Swallowed here, so that Escape does not reach QDialog, which would reject without passing
  // through 取消 and leave 確認 as it was.
  if (key == Qt::Key_Escape) return true;
  // The boxes move on by their own behaviours, a button is pressed by its own.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return false;
  if (auto* box = qobject_cast<QLineEdit*>(o)) {
    static const int kPass[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Home,
                                Qt::Key_End,       Qt::Key_Tab,    Qt::Key_Backtab};
    // The limit counts bytes, not characters, and 0 means none. With a limit of 9 and nine bytes
    // in the box a digit is swallowed, while Backspace and the other keys in kPass get through.
    const int limit = 欄位位元組上限(box);
    if (limit > 0 && 位元組長度(box->text()) >= limit &&
        std::find(std::begin(kPass), std::end(kPass), key) == std::end(kPass))
      return true;
  }
  return QDialog::eventFilter(o, e);
}

void 複製單據對話框::複製() {
  // The date is padded in the box itself, so this must come before its text is read below.
  日期補零(txt日期, 7);
  if (s_.單號) *s_.單號 = txt單號->text().trimmed();
  if (s_.日期) *s_.日期 = txt日期->text().trimmed();
  if (s_.確認) *s_.確認 = true;
  accept();
}

void 複製單據對話框::取消() {
  if (s_.確認) *s_.確認 = false;
  reject();
}

}  // namespace qn::common
