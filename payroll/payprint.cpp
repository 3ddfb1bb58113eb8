// The payroll window's print panel and the payslip printout.
#include "payroll/payprint.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/lookupwindow.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "payroll/payreportstore.h"
#include "payroll/payslips.h"
#include "payroll/paystore.h"
#include "personnel/employeelookup.h"
#include "platform/ui/dialogs.h"

namespace qn::payroll {

// Both print buttons go through 列印按下, so neither can reach the stored callback before the pay date
// is checked.
薪資列印面板::薪資列印面板(std::function<void(const QString&)> 列印, QWidget* parent)
    : PrintPanel(parent), 列印_(std::move(列印)) {
  setObjectName(QStringLiteral("薪資列印面板"));
  auto* layout = new QVBoxLayout(this);
  auto* criteria = new QGroupBox(QStringLiteral("條件設定"), this);
  auto* grid = new QGridLayout(criteria);

  txt薪資月份列印 = new QLineEdit(criteria);
  txt薪資月份列印->setObjectName(QStringLiteral("txt薪資月份列印"));
  grid->addWidget(new QLabel(QStringLiteral("發薪日期:"), criteria), 0, 0);
  grid->addWidget(txt薪資月份列印, 0, 1);
  // Seven bytes hold a full date such as 1130505; the shorter year-month 11305 is accepted too,
  // see 列印按下.
  設定欄位行為(txt薪資月份列印, {.按鍵模式 = 3, .位元組上限 = 7, .補零位數 = 0});

  txt員工代號_列印 = new QLineEdit(criteria);
  txt員工代號_列印->setObjectName(QStringLiteral("txt員工代號_列印"));
  grid->addWidget(new QLabel(QStringLiteral("員　　工:"), criteria), 1, 0);
  grid->addWidget(txt員工代號_列印, 1, 1);
  scmd員工_列印 = new QPushButton(criteria);
  scmd員工_列印->setObjectName(QStringLiteral("scmd員工_列印"));
  scmd員工_列印->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  scmd員工_列印->setToolTip(QStringLiteral("員工視窗"));
  // Without focus of its own the button stays out of the tab order, and a click on it leaves the
  // focus where it was.
  scmd員工_列印->setFocusPolicy(Qt::NoFocus);
  grid->addWidget(scmd員工_列印, 1, 2);
  lbl員工姓名_列印 = new QLabel(criteria);
  lbl員工姓名_列印->setObjectName(QStringLiteral("lbl員工姓名_列印"));
  lbl員工姓名_列印->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lbl員工姓名_列印->setMinimumWidth(qn::core::twips(1700));
  grid->addWidget(lbl員工姓名_列印, 1, 3);
  設定欄位行為(txt員工代號_列印, {.大寫 = true, .位元組上限 = 10, .按下Enter = [this] {
                                    員工Enter();
                                    return true;
                                  }});
  // textChanged also fires for setText, so a new code always clears the name. Whoever fills both
  // must therefore set the code first and the name second. The label is the context object, which
  // ends the connection when the label is destroyed.
  connect(txt員工代號_列印, &QLineEdit::textChanged, lbl員工姓名_列印, [this] { lbl員工姓名_列印->clear(); });
  connect(scmd員工_列印, &QPushButton::clicked, this, [this] { 員工視窗(); });

  // The paper: the half-size continuous form or A4 (chosen as the window opens).
  grid->addWidget(new QLabel(QStringLiteral("紙張大小:"), criteria), 2, 0);
  auto* papers = new QHBoxLayout;
  auto* group = new QButtonGroup(criteria);
  const char* captions[] = {"中一刀", "A4"};
  for (int i = 0; i < 2; ++i) {
    sopt紙張大小[size_t(i)] = new QRadioButton(QString::fromUtf8(captions[i]), criteria);
    sopt紙張大小[size_t(i)]->setObjectName(QStringLiteral("sopt紙張大小(%1)").arg(i));
    group->addButton(sopt紙張大小[size_t(i)]);
    papers->addWidget(sopt紙張大小[size_t(i)]);
    設定欄位行為(sopt紙張大小[size_t(i)]);
  }
  papers->addStretch(1);
  // Index 1 is A4; 半頁 looks at index 0, so the two must keep the order of the captions.
  sopt紙張大小[1]->setChecked(true);
  grid->addLayout(papers, 2, 1, 1, 3);
  layout->addWidget(criteria);

  // This call supplies the two button pointers, so it has to come before the connects that use
  // them.
  layout->addLayout(qn::common::建立列印按鈕(this, ssc預覽列印, ssc列印));
  connect(ssc預覽列印, &QPushButton::clicked, this, [this] { 列印按下(QStringLiteral("預覽列印")); });
  connect(ssc列印, &QPushButton::clicked, this, [this] { 列印按下(QStringLiteral("列印")); });
  setTabOrder(txt薪資月份列印, txt員工代號_列印);
}

bool 薪資列印面板::半頁() const { return sopt紙張大小[0]->isChecked(); }

void 薪資列印面板::進入列印(const QString&, int) {
  db::RecordArray employees;
  // A failed read leaves the boxes as they are; only a successful read that finds no employee goes
  // on to lock them.
  if (!qn::common::執行讀取(QStringLiteral("取得所有員工代號資料錯誤"),
                            [&](db::Connection& c) { employees = 讀取員工代號名稱(c); }))
    return;
  if (employees.isEmpty()) {
    // window() is the top-level window, so the lock reaches beyond this panel.
    鎖定畫面欄位(window());
    ui::info(QStringLiteral("請先新增「員工資料」!"));
    return;
  }
  for (QWidget* box : {txt薪資月份列印, txt員工代號_列印}) 開放欄位(box);
  // The first five characters of today's date are year and month: 1130518 becomes 1130505.
  txt薪資月份列印->setText(取得今日日期().left(5) + QStringLiteral("05"));
  txt薪資月份列印->setFocus();
  選取全部文字(txt薪資月份列印);
}

// A pay date of seven characters must be a date, any other text a year-month.
bool 薪資列印面板::列印按下(const QString& 方式) {
  const QString text = txt薪資月份列印->text();
  // A year-month is completed with day 01 for the check only: 11305 is tested as 1130501, while
  // the box keeps 11305. The result 9 means the date is refused.
  if (檢核日期(text.size() == 7 ? text : text + QStringLiteral("01")) == 9) {
    ui::show(QStringLiteral("「薪資月份」日期輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    txt薪資月份列印->setFocus();
    選取全部文字(txt薪資月份列印);
    return false;
  }
  // Calling an empty std::function would throw, hence the test; without a callback the method
  // still returns true.
  if (列印_) 列印_(方式);
  return true;
}

// Enter: the exact code or name, else the look-up with the text; when neither
// gives an employee the box and the name stay as they were.
void 薪資列印面板::員工Enter() {
  if (!qn::personnel::選取員工(this, txt員工代號_列印->text().trimmed())) return;
  // The look-up hands its choice over in the shared g輔助視窗結果, code at 0 and name at 1. The code
  // goes in first because setting it clears the name label.
  txt員工代號_列印->setText(g輔助視窗結果[0].trimmed());
  lbl員工姓名_列印->setText(g輔助視窗結果[1].trimmed());
}

// Unlike 員工Enter, this opens the look-up even when the box already holds an exact code. A
// cancelled look-up changes nothing.
void 薪資列印面板::員工視窗() {
  qn::personnel::frm人事輔助視窗 lookup(this);
  if (!qn::common::開啟輔助視窗(lookup, txt員工代號_列印->text())) return;
  txt員工代號_列印->setText(g輔助視窗結果[0].trimmed());
  lbl員工姓名_列印->setText(g輔助視窗結果[1].trimmed());
  txt員工代號_列印->setFocus();
}

// The caller must fill the three globals first, and load the custom item names with 讀取加減項名稱, which
// is not called here. With "-8" in g列印起 only the payslip whose code equals g列印迄 is selected;
// otherwise g列印迄 is a beginning, so A1 also prints A102, and an empty one prints everybody of that
// pay date.
void 列印員工薪資表(bool 半頁, bool 預覽) {
  qn::common::列印選取資料(
      員工薪資表語法(g列印起, g列印迄, g薪資月份),
      [半頁]() -> std::unique_ptr<report::Report> {
        // The two reports are different types, so the lambda needs its explicit return type to
        // give both back as the common base.
        if (半頁) return std::make_unique<rpt員工薪資表1_xp>();
        return std::make_unique<rpt員工薪資表>();
      },
      預覽, 讀取公司名稱);
}

}  // namespace qn::payroll
