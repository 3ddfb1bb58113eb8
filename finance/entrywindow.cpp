// The other income and expense window and its print panel: the field table, the proposed number,
// the content lists, the query of a date range and the hand-over to the two lists.
#include "finance/entrywindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/querypanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "finance/entrystore.h"
#include "finance/financereports.h"
#include "platform/ui/dialogs.h"
#include "common/transaction.h"

namespace qn::finance {

namespace {

using qn::common::QueryPanel;
using qn::common::欄位;
using qn::common::綁定成員;

constexpr int kLeft = 1560;

// Each row ties a column of the table to its control. The 綁定 entry names the window member that
// fields()->綁定(this) connects, so a member renamed in the class must be renamed here too.
QList<欄位> 欄位表() {
  using qn::common::存值;
  using qn::common::控制項;
  return {
      {.欄名 = "單號", .名稱 = "txt單號", .標題 = "單　　號:", .列 = 0, .左 = kLeft, .寬 = 1335, .規則 = 代號規則(10),
       .查詢 = {1, 1500}, .綁定 = 綁定成員(&frm其他收支作業::txt單號)},
      {.欄名 = "日期", .名稱 = "txt日期", .標題 = "日　　期:", .列 = 1, .左 = kLeft, .寬 = 975, .規則 = 日期規則(),
       .預設今日 = true, .查詢 = {2, 1200}, .綁定 = 綁定成員(&frm其他收支作業::txt日期)},
      {.欄名 = "內容", .名稱 = "cbo內容", .標題 = "內　　容:", .列 = 2, .左 = kLeft, .寬 = 4935, .種類 = 控制項::下拉,
       .查詢 = {3, 3900}, .綁定 = 綁定成員(&frm其他收支作業::cbo內容)},
      {.欄名 = "收支金額", .名稱 = "txt收支金額", .標題 = "收支金額:", .列 = 3, .左 = kLeft, .寬 = 1335,
       .規則 = 有號金額規則(8), .值 = 存值::數值, .靠右 = true, .查詢 = {4, 1300}, .綁定 = 綁定成員(&frm其他收支作業::txt收支金額)},
      {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 4, .左 = kLeft, .寬 = 4935, .規則 = 文字規則(40),
       .查詢 = {5, 2000}, .綁定 = 綁定成員(&frm其他收支作業::txt備註)},
  };
}

qn::common::RecordWindow::Settings 記錄設定() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("其他收支作業");
  s.table = QStringLiteral("其他收支資料");
  s.keyColumn = QStringLiteral("單號");
  s.highestKeyTitle = QStringLiteral("取得所有單號錯誤");
  // Seven date digits plus the three of k收支流水位數; the rule of txt單號 above allows the same ten.
  s.keyLength = 10;
  s.fields = 欄位表();
  s.duplicateMessage = QStringLiteral("單號重複!");
  s.queryStartsAfresh = true;
  return s;
}

}  // namespace

// ---- The print panel -------------------------------------------------------------------------

其他收支列印面板::其他收支列印面板(QWidget* parent) : PrintPanel(parent) {
  setObjectName(QStringLiteral("其他收支列印面板"));
  auto* grid = new QGridLayout(this);
  auto* caption = new QLabel(QStringLiteral("條件設定"), this);
  caption->setObjectName(QStringLiteral("Label21"));
  grid->addWidget(caption, 0, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("日　　期:"), this), 1, 0);
  for (int i = 0; i < 2; ++i) {
    txt列印日期[i] = new QLineEdit(this);
    txt列印日期[i]->setObjectName(QStringLiteral("txt列印日期(%1)").arg(i));
    // Taken as typed: no key filter and no zero-filling.
    設定欄位行為(txt列印日期[i], 文字規則(7));
  }
  grid->addWidget(txt列印日期[0], 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("～"), this), 1, 2);
  grid->addWidget(txt列印日期[1], 1, 3);
  auto* reports = new QLabel(QStringLiteral("選擇報表"), this);
  reports->setObjectName(QStringLiteral("Label22"));
  grid->addWidget(reports, 2, 0, 1, 4);
  auto* group = new QButtonGroup(this);
  const char* captions[] = {"日　　期", "內　　容"};
  for (int i = 0; i < 2; ++i) {
    sopt選擇報表[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
    sopt選擇報表[i]->setObjectName(QStringLiteral("sopt選擇報表(%1)").arg(i));
    group->addButton(sopt選擇報表[i]);
    grid->addWidget(sopt選擇報表[i], 3 + i, 1, 1, 3);
    connect(sopt選擇報表[i], &QRadioButton::clicked, this,
            [this] { qn::common::標示列印選項({sopt選擇報表[0], sopt選擇報表[1]}); });
  }
  sopt選擇報表[0]->setChecked(true);
  // setChecked does not emit clicked, so the handler connected above has not run and the first
  // choice must be marked here.
  qn::common::標示列印選項({sopt選擇報表[0], sopt選擇報表[1]});
  grid->addLayout(qn::common::建立列印按鈕(this, ssc預覽列印, ssc列印), 5, 0, 1, 4);
  grid->setRowStretch(6, 1);
  connect(ssc列印, &QPushButton::clicked, this, [this] { 列印其他收支明細表(false); });
  connect(ssc預覽列印, &QPushButton::clicked, this, [this] { 列印其他收支明細表(true); });
}

// Sets the range to the current month and overwrites dates typed earlier. On 1130520 the first
// five digits, 11305, plus 01 give 1130501, and the end is the month's last day.
void 其他收支列印面板::進入列印(const QString&, int) {
  txt列印日期[0]->setText(取得今日日期().left(5) + QStringLiteral("01"));
  txt列印日期[1]->setText(取得本月月底日期());
}

void 其他收支列印面板::列印其他收支明細表(bool 預覽) {
  g列印日期起 = txt列印日期[0]->text().trimmed();
  g列印日期迄 = txt列印日期[1]->text().trimmed();
  // An empty end would exclude every dated entry, since any text sorts above it; 9999999 leaves
  // the range open upward. An empty start needs no substitute because it already sorts below every
  // date. Only the global gets the value, the box stays empty.
  if (g列印日期迄.isEmpty()) g列印日期迄 = QStringLiteral("9999999");
  if (sopt選擇報表[1]->isChecked())
    qn::common::列印選取資料(其他收支彙總語法(g列印日期起, g列印日期迄),
                             [] { return std::make_unique<rpt其他收支明細表2>(); }, 預覽);
  else
    qn::common::列印選取資料(其他收支明細語法(g列印日期起, g列印日期迄),
                             [] { return std::make_unique<rpt其他收支明細表>(); }, 預覽);
}

// ---- The window --------------------------------------------------------------------------------

frm其他收支作業::frm其他收支作業(QWidget* parent)
    : RecordWindow(記錄設定(), parent),
      單號_(QStringLiteral("其他收支資料"), QStringLiteral("單號"), QStringLiteral("取得單號流水號錯誤"), 下一收支單號) {
  setObjectName(QStringLiteral("frm其他收支作業"));
  按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
  按鈕(QStringLiteral("edit"))->setText(QStringLiteral("修改  "));
  按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));
  // Must come before the first use of cbo內容 and txt單號 below, as it sets the members named in 欄位表.
  fields()->綁定(this);
  // A content of the pick list, or any text typed.
  for (QComboBox* c : {cbo內容, cbo內容查詢 = new QComboBox}) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Making a combo box editable gives it Qt's own completer, so this has to follow setEditable;
    // otherwise typed text would be completed to an entry of the list.
    c->setCompleter(nullptr);
    設定欄位行為(c);
  }
  cbo內容查詢->setObjectName(QStringLiteral("cbo內容查詢"));
  cbo內容查詢->setMinimumContentsLength(20);
  // After an entry is shown the focus goes to the content.
  設定首欄(cbo內容);

  QueryPanel::Spec q = 收支查詢規格(cbo內容查詢);
  QueryPanel* p = pic查詢明細表;
  // The dates are taken as typed and compared as text.
  q.dates = QueryPanel::DateRange{.rule = 文字規則(7)};
  // The panel pointer is captured, not the dates, so the condition is built from what the boxes
  // hold when the filter is called.
  q.filter = [p] { return 收支日期條件(p->起始日期(), p->結束日期()); };
  設定查詢(q);

  列印面板_收支 = new 其他收支列印面板;
  設定列印面板(列印面板_收支);
  resize(qn::core::twips(10800), qn::core::twips(6600));
}

QString frm其他收支作業::取得收支單號流水號() { return 單號_.流水號(); }

// Read afresh at every new entry and every entry shown, both boxes keeping
// what they show.
void frm其他收支作業::取得收支內容() {
  // The whole list is read before either box is touched, so a read that throws leaves both lists
  // as they were.
  qn::common::執行讀取(QStringLiteral("取得所有收支資料錯誤"), [this](db::Connection& c) {
    const QStringList 內容 = 收支內容清單(c);
    for (QComboBox* box : {cbo內容, cbo內容查詢}) qn::core::重填清單(box, 內容);
  });
}

void frm其他收支作業::新增資料() {
  RecordWindow::新增資料();
  取得收支內容();
  設定輸入欄位(cbo內容);
  cbo內容->setEnabled(true);
  開放欄位(cbo內容查詢);
  // Proposed through 單號_ so that 配發代號 can replace it during the save. It is filled in after the
  // base class has set up the new entry, then selected so that typing replaces it.
  txt單號->setText(單號_.建議());
  txt單號->setFocus();
  選取全部文字(txt單號);
}

void frm其他收支作業::設定查詢條件(int index) {
  RecordWindow::設定查詢條件(index);
  // Only the number option is typed into this text box; the content option takes its value from
  // cbo內容查詢.
  if (index == 0) pic查詢明細表->txt查詢內容[0]->setFocus();
}

bool frm其他收支作業::讀取資料(db::Connection& c, const QString& key) {
  // The list is refilled before the base class reads the entry, so the stored content is put in
  // after the refill. The refill does its own read and does not use c.
  取得收支內容();
  return RecordWindow::讀取資料(c, key);
}

// Returning false rejects the entry. Only a blank number and a wrong date are refused here;
// content, amount and remark are not looked at.
bool frm其他收支作業::檢核資料() {
  if (txt單號->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「單號」欄位不可為空白!"));
    return false;
  }
  // Padding comes before the check and changes the box itself, so 990131 is checked as 0990131,
  // the width that the text comparisons of the lists and the query rely on.
  日期補零(txt日期, 0);
  if (檢核日期(txt日期->text().trimmed()) == 9) {
    ui::show(QStringLiteral("「日期」輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    txt日期->setFocus();
    選取全部文字(txt日期);
    return false;
  }
  return true;
}

// A proposed number another workstation took meanwhile is issued anew.
void frm其他收支作業::配發代號(db::Connection& c) {
  // Limited to new entries, so saving a change to an existing entry does not renumber it here. The
  // save's own connection is passed on for the numbering.
  if (目前模式() == qn::common::模式::新增) 單號_.重新配發(c, *txt單號);
}

void frm其他收支作業::存檔完成(bool 修改, bool 改號) {
  // The proposal has served its entry and is dropped before the base class carries on; clearing
  // afterwards would also wipe a proposal made during that call.
  單號_.清除();
  RecordWindow::存檔完成(修改, 改號);
}

}  // namespace qn::finance
