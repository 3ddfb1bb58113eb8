/*
 * Edits the shared print settings in a modal dialog. The constructor builds the boxes, empties
 * them and reads the settings; 還原 repeats the last two steps after a question. Reading and saving
 * go through the same 設定列_, because the save compares the table with what was last read. The
 * dialog is accepted only after a completed save.
 */
#include "invoices/marginsdialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/records.h"
#include "common/toolbar.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/settingsstore.h"
#include "platform/ui/dialogs.h"

namespace qn::invoices {

namespace {
// Margins in twips, used for a blank box both when reading and when saving. At 1440 twips to the
// inch, 450 is 0.3125 inch and 200 about 0.14 inch.
const QString k上預設 = QStringLiteral("450");
const QString k左預設 = QStringLiteral("200");
}  // namespace

frm發票列印作業_邊界設定::frm發票列印作業_邊界設定(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frm發票列印作業_邊界設定"));
  setWindowTitle(QStringLiteral("設定"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* margins = new QGroupBox(QStringLiteral("邊界"), this);
  auto* grid = new QGridLayout(margins);
  txt上 = new QLineEdit(margins);
  txt上->setObjectName(QStringLiteral("txt上"));
  txt左 = new QLineEdit(margins);
  txt左->setObjectName(QStringLiteral("txt左"));
  for (QLineEdit* box : {txt上, txt左}) {
    box->setMaxLength(8);
    設定欄位行為(box, 數字規則(8));
  }
  grid->addWidget(new QLabel(QStringLiteral("上:"), margins), 0, 0);
  grid->addWidget(txt上, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("左:"), margins), 1, 0);
  grid->addWidget(txt左, 1, 1);
  layout->addWidget(margins);

  auto* system = new QGroupBox(this);
  auto* row = new QHBoxLayout(system);
  const char* captions[] = {"Win 2000", "Win XP"};
  for (int i = 0; i < 2; ++i) {
    opt作業系統[i] = new QRadioButton(QString::fromUtf8(captions[i]), system);
    opt作業系統[i]->setObjectName(QStringLiteral("opt作業系統(%1)").arg(i));
    row->addWidget(opt作業系統[i]);
  }
  layout->addWidget(system);
  chk不印時間 = new QCheckBox(QStringLiteral("不印時間"), this);
  chk不印時間->setObjectName(QStringLiteral("chk不印時間"));
  layout->addWidget(chk不印時間);

  auto* buttons = new QHBoxLayout;
  scmd確定 = new QPushButton(QStringLiteral("確定"), this);
  scmd確定->setObjectName(QStringLiteral("scmd確定"));
  scmd還原 = new QPushButton(QStringLiteral("還原"), this);
  scmd還原->setObjectName(QStringLiteral("scmd還原"));
  scmd取消 = new QPushButton(QStringLiteral("取消"), this);
  scmd取消->setObjectName(QStringLiteral("scmd取消"));
  buttons->addStretch(1);
  for (QPushButton* b : {scmd確定, scmd還原, scmd取消}) {
    // Buttons in a dialog are auto-default unless told otherwise, and such a button takes Enter as
    // a click while it has the focus. With this off, Enter is left to keyPressEvent, which moves
    // the focus on.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(scmd確定, &QPushButton::clicked, this, [this] {
    if (儲存資料()) accept();
  });
  connect(scmd還原, &QPushButton::clicked, this, [this] { 還原資料(); });
  connect(scmd取消, &QPushButton::clicked, this, [this] { reject(); });

  清除畫面資料(this);
  表單置中(this);
  取得資料();
}

void frm發票列印作業_邊界設定::取得資料() {
  // Set before the read because the callback only ever ticks the second button: any stored format
  // other than "2" leaves this one chosen. The two buttons share a parent, so ticking one clears
  // the other.
  opt作業系統[0]->setChecked(true);
  chk不印時間->setChecked(false);
  if (!設定列_.讀取(QStringLiteral("取得資料錯誤"), [this](const qn::db::RecordArray& 列) {
        const std::optional<qn::core::發票設定> 設定 = qn::core::取出發票設定(列);
        // With no settings to take out, the boxes stay as they are and the defaults below fill the
        // empty margins. A failed read returns before that step, so it does not show defaults as
        // if they had been stored.
        if (!設定) return;
        txt上->setText(設定->上邊界.trimmed());
        txt左->setText(設定->左邊界.trimmed());
        if (設定->作業系統.trimmed() == QStringLiteral("2")) opt作業系統[1]->setChecked(true);
        chk不印時間->setChecked(qn::db::val(設定->不印時間) == 1);
      }))
    return;
  if (txt上->text().trimmed().isEmpty()) txt上->setText(k上預設);
  if (txt左->text().trimmed().isEmpty()) txt左->setText(k左預設);
}

void frm發票列印作業_邊界設定::還原資料() {
  if (!qn::common::確定還原()) return;
  // The margins must be emptied first, since 取得資料 leaves them alone when no settings are stored: a
  // typed 300 would stay in the top box instead of giving way to 450.
  清除畫面資料(this);
  取得資料();
}

// Blank margins are replaced in the values saved, not in the boxes. A blank top, a left of 300,
// the second format and an unticked time box are saved as "450", "300", "2" and "0". Any result
// but 完成 returns false, which keeps the dialog open.
bool frm發票列印作業_邊界設定::儲存資料() {
  const QString top = txt上->text().trimmed().isEmpty() ? k上預設 : txt上->text().trimmed();
  const QString left = txt左->text().trimmed().isEmpty() ? k左預設 : txt左->text().trimmed();
  const QString system = opt作業系統[1]->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
  const QString noTime = chk不印時間->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  return 設定列_.儲存(QStringLiteral("儲存資料錯誤"), [&](qn::db::Connection& c) {
    qn::core::寫入發票設定(c, {top, left, system, noTime});
  }) == qn::common::交易結果::完成;
}

void frm發票列印作業_邊界設定::keyPressEvent(QKeyEvent* e) {
  // Enter moves on as Tab does; Esc cancels.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    focusNextChild();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace qn::invoices
