// The twin window of the custom pay addition and deduction names.
#include "personnel/customitems.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/toolbar.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "personnel/employeestore.h"
#include "platform/base/clock.h"
#include "platform/base/units.h"
#include "platform/db/db.h"
#include "platform/ui/dialogs.h"

namespace qn::personnel {

// Builds the window for the additions or the deductions; 減項 decides the captions, the object names
// and, kept in 減項_, which pair of names the save writes. The boxes stay empty until the first
// showing loads them.
frm自訂項目::frm自訂項目(bool 減項, QWidget* parent) : QWidget(parent), 減項_(減項) {
  const QString 項 = 減項 ? QStringLiteral("減項") : QStringLiteral("加項");
  setObjectName(減項 ? QStringLiteral("frm自訂減項") : QStringLiteral("frm自訂加項"));
  setWindowTitle(項 + QStringLiteral("自訂項目"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Toolbar1 = qn::common::建立工具列(
      this, QStringLiteral("Toolbar1"),
      {{QStringLiteral("exit"), QStringLiteral("   離開   "), QStringLiteral("離開(ESC)"), QStyle::SP_DialogCloseButton},
       {QStringLiteral("save"), QStringLiteral("儲存"), QStringLiteral("儲存(F8)"), QStyle::SP_DialogSaveButton},
       {QStringLiteral("reload"), QStringLiteral("還原"), QStringLiteral("還原"), QStyle::SP_BrowserReload}},
      [this](const QString& key) {
        // Any key other than save and reload closes the window, so a new button needs its own
        // branch ahead of the last else.
        if (key == QStringLiteral("save")) 儲存名稱();
        else if (key == QStringLiteral("reload")) 還原名稱();
        else close();
      });
  layout->addWidget(Toolbar1);

  Picture1 = new QWidget(this);
  Picture1->setObjectName("Picture1");
  auto* grid = new QGridLayout(Picture1);
  const QString captions[2] = {項 + QStringLiteral("名稱一:"), 項 + QStringLiteral("名稱二:")};
  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(captions[i], Picture1);
    txt項目[i] = new QLineEdit(Picture1);
    // Gives "txt加項(0)" and "txt加項(1)", or the same with 減項.
    txt項目[i]->setObjectName(QStringLiteral("txt%1(%2)").arg(項).arg(i));
    txt項目[i]->setFont(qn::fonts::font(QStringLiteral("新細明體"), 12));
    設定欄位行為(txt項目[i], 文字規則(8));
    grid->addWidget(Label1[i], i, 0);
    grid->addWidget(txt項目[i], i, 1);
  }
  QWidget::setTabOrder(txt項目[0], txt項目[1]);
  layout->addWidget(Picture1, 1);

  StatusBar1 = qn::core::建立狀態列(this);
  auto* 日期標題 = new QLabel(QStringLiteral("系統日期"), StatusBar1);
  auto* 日期 = new QLabel(qn::clock::today().toString("yyyy/MM/dd"), StatusBar1);
  StatusBar1->addWidget(new QLabel(StatusBar1), 1);
  StatusBar1->addWidget(日期標題);
  StatusBar1->addWidget(日期);
  layout->addWidget(StatusBar1);

  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, [this] { close(); });
  auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), this);
  connect(f8, &QShortcut::activated, this, [this] { 儲存名稱(); });

  resize(qn::core::twips(4600), qn::core::twips(2400));
}

void frm自訂項目::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Only the first showing centres and loads; showing the window again keeps what was typed.
  if (!首次_) return;
  首次_ = false;
  表單置中(this);
  清除畫面資料(this);
  // Disabled during the load, so nothing typed meanwhile is overwritten. The focus is set only
  // after enabling, since a disabled box can't take it.
  setEnabled(false);
  取得名稱();
  setEnabled(true);
  txt項目[0]->setFocus();
  選取全部文字(txt項目[0]);
}

void frm自訂項目::取得名稱() {
  // Emptied before reading, so a failed read or one that yields no names leaves blank boxes and
  // not the old text.
  清除畫面資料(this);
  ui::repaint();
  名稱列_.讀取(QStringLiteral("取得加減項名稱錯誤"), [this](const db::RecordArray& 列) {
    if (const auto names = 取出自訂項目名稱(列)) {
      txt項目[0]->setText(names->first);
      txt項目[1]->setText(names->second);
    }
  });
}

void frm自訂項目::還原名稱() {
  // Asks first, because reloading discards unsaved typing.
  if (qn::common::確定還原()) 取得名稱();
}

void frm自訂項目::儲存名稱() {
  // Any result but 完成 ends without the success message and leaves the boxes as typed, so the save
  // can be tried again. The texts are passed on untrimmed.
  if (名稱列_.儲存(QStringLiteral("儲存錯誤"), [&](db::Connection& c) {
        儲存自訂項目名稱(c, 減項_, txt項目[0]->text(), txt項目[1]->text());
      }) != qn::common::交易結果::完成)
    return;
  ui::done(QStringLiteral("資料儲存完畢!"), QStringLiteral("資料儲存"));
}

}  // namespace qn::personnel
