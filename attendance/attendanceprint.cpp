// The attendance windows' print panel: report choice, employee and date range, and the print procedure.
#include "attendance/attendanceprint.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/general.h"
#include "core/globals.h"
#include "personnel/employeelookup.h"
#include "personnel/employeestore.h"

namespace qn::attendance {

// Builds the panel from top to bottom: report options, criteria, buttons. The settings have been
// moved into s_, so the body must read s_ and not the parameter s.
出勤列印面板::出勤列印面板(Settings s, QWidget* parent) : PrintPanel(parent), s_(std::move(s)) {
  setObjectName("出勤列印面板");
  const QString 詞 = 取得出勤表格(s_.種類).詞;
  auto* layout = new QVBoxLayout(this);

  auto* choice = new QGroupBox(QStringLiteral("選擇報表"), this);
  auto* choices = new QVBoxLayout(choice);
  for (int i = 0; i < s_.報表清單.size(); ++i) {
    auto* r = new QRadioButton(s_.報表清單[i].名稱, choice);
    r->setObjectName(QStringLiteral("sopt選擇報表(%1)").arg(i));
    choices->addWidget(r);
    sopt選擇報表 << r;
    connect(r, &QRadioButton::toggled, this, [this] { qn::common::標示列印選項(sopt選擇報表); });
  }
  // The index is clamped to the list: with three reports a default of 5 selects option 2, and -1
  // selects option 0. The test for an empty list is needed because the upper bound would then be
  // -1, below the lower bound.
  if (!sopt選擇報表.isEmpty()) sopt選擇報表[std::clamp(s_.預設報表, 0, int(sopt選擇報表.size()) - 1)]->setChecked(true);
  qn::common::標示列印選項(sopt選擇報表);
  layout->addWidget(choice);

  auto* criteria = new QGroupBox(QStringLiteral("條件設定"), this);
  auto* grid = new QGridLayout(criteria);
  // Entry 0 stays null, so every loop over the boxes starts at 1.
  for (int i = 1; i <= 3; ++i) {
    txt列印範圍[i] = new QLineEdit(criteria);
    txt列印範圍[i]->setObjectName(QStringLiteral("txt列印範圍(%1)").arg(i));
  }
  grid->addWidget(new QLabel(QStringLiteral("員工姓名:"), criteria), 0, 0);
  grid->addWidget(txt列印範圍[3], 0, 1);
  scmd員工_列印 = new QPushButton(QStringLiteral("員工視窗"), criteria);
  scmd員工_列印->setObjectName("scmd員工_列印");
  // Without focus of its own the button leaves the cursor in the box when clicked, and Tab passes
  // it by.
  scmd員工_列印->setFocusPolicy(Qt::NoFocus);
  grid->addWidget(scmd員工_列印, 0, 2);
  lbl員工姓名_列印 = new QLabel(criteria);
  lbl員工姓名_列印->setObjectName("lbl員工姓名_列印");
  lbl員工姓名_列印->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  grid->addWidget(lbl員工姓名_列印, 0, 3, 1, 2);
  grid->addWidget(new QLabel(詞 + QStringLiteral("日期:"), criteria), 1, 0);
  grid->addWidget(txt列印範圍[1], 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("～"), criteria), 1, 2, Qt::AlignCenter);
  grid->addWidget(txt列印範圍[2], 1, 3);
  layout->addWidget(criteria);
  // The boxes were created in the order 1, 2, 3, but the employee stands first on the panel, so
  // Tab is led 3, 1, 2.
  setTabOrder(txt列印範圍[3], txt列印範圍[1]);
  setTabOrder(txt列印範圍[1], txt列印範圍[2]);

  for (int i : {1, 2}) 設定欄位行為(txt列印範圍[i], 日期規則());
  設定欄位行為(txt列印範圍[3], {.大寫 = true, .位元組上限 = 8, .按下Enter = [this] {
                                 員工Enter();
                                 return true;
                               }});
  // Any change of the text clears the name, so a name does not remain beside another code. Code
  // that fills both must therefore set the box first and the label second.
  connect(txt列印範圍[3], &QLineEdit::textChanged, lbl員工姓名_列印, [this] { lbl員工姓名_列印->clear(); });
  connect(scmd員工_列印, &QPushButton::clicked, this, [this] { 員工視窗(); });

  auto* buttons = qn::common::建立列印按鈕(this, ssc預覽列印, ssc列印);
  layout->addLayout(buttons);
  connect(ssc預覽列印, &QPushButton::clicked, this, [this] { 列印報表(true); });
  connect(ssc列印, &QPushButton::clicked, this, [this] { 列印報表(false); });
}

// Falls back to 0 when no option is checked. That index is valid only for a list with reports,
// which 列印報表 tests before it calls this.
int 出勤列印面板::選擇報表() const {
  for (int i = 0; i < sopt選擇報表.size(); ++i)
    if (sopt選擇報表[i]->isChecked()) return i;
  return 0;
}

void 出勤列印面板::進入列印(const QString&, int) {
  for (int i = 1; i <= 3; ++i) 開放欄位(txt列印範圍[i]);
  // The first five characters are year and month: "1130415" becomes "1130401".
  txt列印範圍[1]->setText(取得今日日期().left(5) + QStringLiteral("01"));
  txt列印範圍[2]->setText(取得本月月底日期());
  txt列印範圍[3]->clear();
  txt列印範圍[3]->setFocus();
}

// Enter: the exact code or name, else the look-up with the text; when
// neither gives an employee the box keeps what was typed.
void 出勤列印面板::員工Enter() {
  const QString text = txt列印範圍[3]->text().trimmed();
  if (!qn::personnel::選取員工(this, text, s_.種類 == 出勤種類::請假)) return;
  // The look-up leaves the code in entry 0 and the name in entry 1 of the shared result.
  txt列印範圍[3]->setText(g輔助視窗結果[0].trimmed());
  lbl員工姓名_列印->setText(g輔助視窗結果[1].trimmed());
}

void 出勤列印面板::員工視窗() {
  qn::personnel::frm人事輔助視窗 lookup(this);
  if (!qn::common::開啟輔助視窗(lookup, txt列印範圍[3]->text())) return;
  txt列印範圍[3]->setText(g輔助視窗結果[0].trimmed());
  lbl員工姓名_列印->setText(g輔助視窗結果[1].trimmed());
  txt列印範圍[3]->setFocus();
}

// The criteria go into globals because the layout's constructor reads the same globals to build
// its own query. They must be set before r.建立 is run, or the report would print an earlier
// selection.
void 出勤列印面板::列印報表(bool 預覽) {
  if (s_.報表清單.isEmpty()) return;
  g列印日期起 = txt列印範圍[1]->text().trimmed();
  g列印日期迄 = txt列印範圍[2]->text().trimmed();
  if (g列印日期迄.isEmpty()) g列印日期迄 = s_.空白迄值;
  g列印迄 = txt列印範圍[3]->text().trimmed();
  const 報表& r = s_.報表清單[選擇報表()];
  // The order by employee given here belongs to this query alone; each layout names its own order
  // when it is constructed.
  qn::common::列印選取資料(出勤列印語法(s_.種類, g列印日期起, g列印日期迄, g列印迄, 列印排序::員工), r.建立, 預覽);
}

}  // namespace qn::attendance
