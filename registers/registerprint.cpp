/*
 * Builds the print panel shared by the customer and vendor invoice registers and turns its boxes
 * into a printed or previewed list. The settings given to the constructor supply what differs: the
 * partner's name, the report and the look-up. Entering the print mode fills the boxes, and either
 * print button copies them into the global report variables before the statement is made, since
 * the statement gets its range from there and not from arguments.
 */
#include "registers/registerprint.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "registers/registerstore.h"

namespace qn::registers {

namespace {
constexpr int k號碼長度 = 10;
constexpr int k對象長度 = 20;
// Seven nines: compared as text, no seven-digit date lies above it.
const QString k最大日期 = QStringLiteral("9999999");
}  // namespace

// The settings are moved into s_, so the body must read s_ and not the emptied s.
發票列印面板::發票列印面板(設定 s, QWidget* parent) : PrintPanel(parent), s_(std::move(s)) {
  using qn::core::twips;
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(twips(120));

  Label21 = new QLabel(QStringLiteral("條件設定"), this);
  Label21->setObjectName("Label21");
  grid->addWidget(Label21, 0, 0);
  const char* captions[] = {"列印單筆", "列印全部", "列印範圍"};
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    sopt條件設定[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
    sopt條件設定[i]->setObjectName(QStringLiteral("sopt條件設定(%1)").arg(i));
    group->addButton(sopt條件設定[i]);
    grid->addWidget(sopt條件設定[i], i + 1, 0);
    connect(sopt條件設定[i], &QRadioButton::clicked, this, [this, i] { 條件設定按下(i); });
  }
  lbl列印單筆 = new QLabel(this);
  lbl列印單筆->setObjectName("lbl列印單筆");
  lbl列印單筆->setAutoFillBackground(true);
  lbl列印單筆->setMinimumWidth(twips(1500));
  grid->addWidget(lbl列印單筆, 1, 1, 1, 2);

  // The boxes: dates digits only with their lost leading zero restored,
  // numbers and the partner text in upper case.
  const QString 對象名稱 = s_.表格.對象 + QStringLiteral("名稱:");
  const char* labels[] = {"發票日期:", "～", "發票號碼:", "～", ""};
  // Captions, rules and places run in parallel: index i means the same box in all three, and in
  // the print procedure.
  const 欄位規則 rules[] = {日期規則(), 日期規則(), 代號規則(k號碼長度), 代號規則(k號碼長度), 代號規則(k對象長度)};
  const int places[][2] = {{4, 1}, {4, 3}, {5, 1}, {5, 3}, {6, 1}};  // row, column of each box
  for (int i = 0; i < 5; ++i) {
    lbl列印範圍[i] = new QLabel(i == 4 ? 對象名稱 : QString::fromUtf8(labels[i]), this);
    lbl列印範圍[i]->setObjectName(QStringLiteral("lbl列印範圍(%1)").arg(i));
    lbl列印範圍[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txt列印範圍[i] = new QLineEdit(this);
    txt列印範圍[i]->setObjectName(QStringLiteral("txt列印範圍(%1)").arg(i));
    設定欄位行為(txt列印範圍[i], rules[i]);
    // The caption takes the column left of its box, so a box can't stand in column 0.
    grid->addWidget(lbl列印範圍[i], places[i][0], places[i][1] - 1);
    grid->addWidget(txt列印範圍[i], places[i][0], places[i][1]);
  }
  scmd對象 = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), this);
  scmd對象->setObjectName(QStringLiteral("scmd") + s_.表格.對象);
  scmd對象->setToolTip(s_.表格.對象 + QStringLiteral("視窗"));
  scmd對象->setFocusPolicy(Qt::NoFocus);
  grid->addWidget(scmd對象, 6, 2, Qt::AlignLeft);
  connect(scmd對象, &QPushButton::clicked, this, [this] { 開啟輔助視窗(); });

  QHBoxLayout* buttons = qn::common::建立列印按鈕(this, ssc預覽列印, ssc列印);
  connect(ssc預覽列印, &QPushButton::clicked, this, [this] { 列印發票明細表(true); });
  connect(ssc列印, &QPushButton::clicked, this, [this] { 列印發票明細表(false); });
  grid->addLayout(buttons, 7, 0, 1, 4);
  grid->setRowStretch(8, 1);
  grid->setColumnStretch(4, 1);

  // A new window starts on 列印單筆, the current number in red.
  sopt條件設定[0]->setChecked(true);
  qn::common::標示列印選項({sopt條件設定.begin(), sopt條件設定.end()});
  qn::common::設定單筆色彩(lbl列印單筆, true);
}

void 發票列印面板::進入列印(const QString& 目前代號, int 代號長度) {
  // Kept for printing, where the last number is padded to this length.
  代號長度_ = 代號長度;
  for (QLineEdit* box : txt列印範圍) 開放欄位(box);
  lbl列印單筆->setText(目前代號);
  // The first five digits are year and month: "1130415" becomes "1130401".
  txt列印範圍[0]->setText(取得前六十天日期().left(5) + QStringLiteral("01"));
  txt列印範圍[1]->setText(取得本月月底日期());
  txt列印範圍[2]->clear();
  txt列印範圍[3]->setText(QString(代號長度, QLatin1Char('z')));
  txt列印範圍[4]->clear();
}

int 發票列印面板::條件設定() const {
  for (int i = 0; i < 3; ++i)
    if (sopt條件設定[i]->isChecked()) return i;
  return 0;
}

void 發票列印面板::條件設定按下(int i) {
  qn::common::標示列印選項({sopt條件設定.begin(), sopt條件設定.end()});
  qn::common::設定單筆色彩(lbl列印單筆, i == 0);
  if (i == 2) txt列印範圍[0]->setFocus();
}

void 發票列印面板::開啟輔助視窗() {
  // When nothing is chosen the typed text stays as it was.
  if (!s_.輔助視窗(window(), txt列印範圍[4]->text().trimmed())) return;
  txt列印範圍[4]->setText(g輔助視窗結果[1].trimmed());
  txt列印範圍[4]->setFocus();
}

void 發票列印面板::列印發票明細表(bool 預覽) {
  g列印日期起 = txt列印範圍[0]->text().trimmed();
  g列印日期迄 = txt列印範圍[1]->text().trimmed();
  if (g列印日期迄.isEmpty()) g列印日期迄 = k最大日期;
  // An empty first number stays empty and so sets no lower limit. The last is padded: with length
  // 10, "AB12" becomes "AB12zzzzzz", and an empty box becomes ten z; a text already that long is
  // left whole.
  g列印起 = txt列印範圍[2]->text().trimmed();
  // The last number reaches every number that begins with it.
  g列印迄 = txt列印範圍[3]->text().trimmed().leftJustified(代號長度_, QLatin1Char('z'));
  g列印起2 = txt列印範圍[4]->text().trimmed();
  qn::common::列印選取資料(發票明細語法(s_.表格, /*只取號碼=*/true), s_.報表, 預覽);
}

}  // namespace qn::registers
