// The payment window's print panel and its two layouts, the payment list
// and the cheques; their rows come from paymentstore.cpp.
#include "payables/paymentlist.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/lookupwindow.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/numerals.h"
#include "core/price.h"
#include "core/windowutil.h"
#include "payables/paymentstore.h"
#include "platform/report/format.h"
#include "platform/ui/dialogs.h"
#include "vendors/vendorlookup.h"
#include "platform/report/layouts.h"

namespace qn::payables {

using qn::report::Align;
using qn::report::Control;
using qn::report::LineStyle;
using qn::report::Summary;

namespace {
// Lets the user choose which payments to print, hands the choice on in the global report
// variables, and lays out either a payment list by vendor or one cheque per page. The print button
// fills the variables first. The statement given to the print helper and the constructor of the
// layout then both read them, so they must be set before either is made. Until then the panel's
// events just fill, show, hide or lock boxes. Both layouts build their controls once in the
// constructor and write the changing texts in their format handlers.
const QString k明細體 = QStringLiteral("新細明體");
const QString k日期格式 = QStringLiteral("###/##/##");
const QString k金額格式 = QStringLiteral("#,##0");
// Upper bounds for an open-ended range. The number bound also fills the panel's second range box,
// while the date bound is used just for the heading. With "-9" the statement has no WHERE, so
// there neither of them limits the rows.
const QString k全部單號 = QString(10, QChar('z'));
const QString k全部日期 = QStringLiteral("9999999");
}  // namespace

// ---- The payment list ------------------------------------------------------------------------

rpt付款銷帳明細表::rpt付款銷帳明細表() {
  title = QStringLiteral("付款銷帳明細表");
  page.printWidth = 10815;
  // The statement and the heading's bounds are both taken from the report variables here, at
  // construction. Changing those variables later does not alter this object; a new choice needs a
  // new layout.
  const qn::common::範圍語法 q = 付款明細語法();
  setDataSource(g連線字串 + ";", q.sql, q.params);
  // The bounds the heading prints: one value as both, all from "" to the
  // highest value of the option.
  const bool byNumber = g報表選項 == QStringLiteral("1");
  const bool byDate = g報表選項 == QStringLiteral("2");
  if (byNumber || byDate) {
    起_ = g列印起;
    迄_ = g列印迄;
    // With "-8" the single value sits in g列印迄, so it is copied to the lower bound: "-8" and
    // "1130215" print as 1130215 on both sides.
    if (g列印起 == QStringLiteral("-8")) 起_ = g列印迄;
    if (g列印起 == QStringLiteral("-9")) {
      起_.clear();
      迄_ = byNumber ? k全部單號 : k全部日期;
    }
  } else {
    起_ = g列印日期起;
    迄_ = g列印日期迄;
  }
  auto text = [](Control& c, double size = 11) -> Control& { return c.setFont(k明細體, size); };

  // The heading on every page; the vendor groups inside it.
  auto g = addGroup();
  // This group has no field, so it spans the whole list: its repeated header serves as the page
  // heading and its footer holds one total over all vendors.
  g.header.height = 2280;
  g.header.repeatOnEveryPage = true;
  Control& 公司 = g.header.addField("txt公司名稱", {90, 0, 10710, 540}).setFont("標楷體", 20).center();
  g.header.addLabel("Label1", title, {3780, 540, 3240, 540}).setFont("標楷體", 18).center();
  text(g.header.addLabel("Label2", "頁　　次：", {8460, 1080, 1260, 360}));
  Control& 頁次 = text(g.header.addField("txt頁次", {9720, 1080, 1080, 360}));
  Control& 起迄 = text(g.header.addLabel("lbl起迄", "日期起迄：", {90, 1425, 1260, 360}));
  Control& 日期1 = text(g.header.addField("txt日期1", {1350, 1425, 1260, 360})).center();
  text(g.header.addLabel("Label4", "～", {2610, 1425, 360, 360})).center();
  Control& 日期2 = text(g.header.addField("txt日期2", {2970, 1425, 1260, 360})).center();
  text(g.header.addLabel("Label5", "印表日期：", {8460, 1425, 1260, 360}));
  Control& 印表日期 = text(g.header.addField("txt印表日期", {9720, 1425, 1080, 360}));
  g.header.addLine("Line1", {90, 1815, 10800, 1815}).setStyle(LineStyle::Dot);

  // The rule is drawn wherever 廠商代號 changes from one row to the next, so it relies on the
  // statement ordering its rows by vendor first.
  auto vendor = addGroup(QStringLiteral("廠商代號"));
  vendor.header.height = 0;
  vendor.footer.height = 60;
  vendor.footer.addLine("Line2", {90, 30, 10800, 30});

  // One printed column. The caption and the value are both placed from the same entry, so moving
  // or widening a column here keeps the two in line.
  struct 欄 {
    const char* 標題;
    const char* 欄位;
    int 左;
    int 寬;
    QString 格式;
    Align 對齊;
  };
  // Positions are in the units of the page width. The last column ends at 9810 + 990 = 10800,
  // exactly where the rules end and just inside the print width of 10815.
  const 欄 columns[] = {
      {"付款單號", "付款單號", 90, 1080, {}, Align::Center},
      {"廠   商", "廠商簡稱", 1215, 1080, {}, Align::Left},
      {"付款日", "日期", 2340, 945, k日期格式, Align::Center},
      {"支 票 號 碼", "支票號碼", 3285, 1350, {}, Align::Left},
      {"支票金額", "支票金額", 4680, 990, k金額格式, Align::Right},
      {"現    金", "現金", 5715, 990, k金額格式, Align::Right},
      {"到期日", "到期日", 6750, 945, k日期格式, Align::Center},
      {"付   款   銀   行", "付款銀行", 7695, 2070, {}, Align::Left},
      {"合    計", "合計", 9810, 990, k金額格式, Align::Right},
  };
  detail().height = 405;
  int n = 6;
  for (const 欄& c : columns) {
    const QString field = QString::fromUtf8(c.欄位);
    text(g.header.addLabel(QStringLiteral("Label%1").arg(n), QString::fromUtf8(c.標題), {c.左, 1905, c.寬, 360}))
        .center()
        .setUnderline();
    // The lines at 10 points, each value 0.75 points inside its column on
    // either side, so neighbouring values stay 1.5 points apart (a date of a
    // three-digit year that fills its column prints a little smaller).
    text(detail().addField("txt" + field, qn::report::insideColumn(c.左, c.寬, 45, 360), field), 10).setFormat(c.格式).setAlign(c.對齊);
    ++n;
  }
  // The control is found by the name the loop gave it, "txt" plus the field name. Renaming that
  // field in the table above means changing this text too.
  Control& 簡稱 = detail().control(QStringLiteral("txt廠商簡稱"));

  g.footer.height = 570;
  text(g.footer.addLabel("Label20", "合　　計：", {7560, 90, 1260, 360}), 12);
  text(g.footer.addSummary("Field1", {8820, 90, 1980, 360}, Summary::Sum, "合計"), 12).setFormat(k金額格式).right();
  g.footer.addLine("Line20", {90, 540, 10800, 540}).setStyle(LineStyle::Dot);

  // Each run starts afresh: its page counter, and the first vendor's name.
  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setMargins(400, 400, 200, 1000);
    頁數_ = 0;
    目前廠商_.clear();
    行數_ = 0;
  };
  // The option is captured by value, so the caption keeps matching the bounds stored at
  // construction. The controls are captured by reference and must live as long as the handler.
  g.header.onFormat = [this, &公司, &頁次, &起迄, &日期1, &日期2, &印表日期, byNumber, byDate] {
    // The counter is raised before it is printed, so after the reset to 0 at the start of a run
    // the first heading shows 1.
    頁次.text = QString::number(++頁數_);
    公司.text = g公司名稱;
    印表日期.text = 取得今日日期斜線();
    if (byNumber) {
      起迄.text = QStringLiteral("單號起迄：");
      日期1.text = 起_;
      日期2.text = 迄_;
    } else {
      起迄.text = QStringLiteral("日期起迄：");
      日期1.text = qn::report::formatValue(起_, k日期格式);
      日期2.text = qn::report::formatValue(迄_, k日期格式);
    }
    (void)byDate;
  };
  detail().onFormat = [this, &簡稱] {
    const QString code = value(QStringLiteral("廠商代號")).trimmed();
    // The test for the first record is needed because 目前廠商_ starts empty: a first row with a blank
    // vendor code would otherwise seem to continue a run. Rows of vendors A, A, B count 1, 2, 1.
    if (recordIndex() == 0 || code != 目前廠商_) {
      目前廠商_ = code;
      行數_ = 1;
    } else {
      ++行數_;
    }
    // Visibility is set on every row, not just switched off, because the same control serves all
    // rows and has to reappear for the next vendor.
    簡稱.visible = 行數_ == 1;
  };
}

// ---- The cheque ---------------------------------------------------------------------------------

std::array<QString, 3> 拆解到期日(const QString& 到期日) {
  // The length alone decides where the year ends: "990105" gives 99, 1, 5 and "1130105" gives 113,
  // 1, 5. The date itself is not checked.
  const QString d = 到期日.trimmed();
  int year = 0;
  if (d.size() == 6) year = 2;
  else if (d.size() == 7) year = 3;
  else return {};
  // Going through a number drops the leading zero, "05" becoming "5". A part that is not numeric
  // comes out as "0", since toInt returns 0 on failure.
  auto number = [](const QString& part) { return QString::number(part.toInt()); };
  return {number(d.left(year)), number(d.mid(year, 2)), number(d.mid(year + 2, 2))};
}

// The sign is dropped after rounding, so -1234.5 and 1234.5 are both spelled out as 1235. The
// conversion to an integer matters: QString::number on a double would turn 1000000 into "1e+06",
// which is no digit string to spell out.
QString 支票國字金額(double 金額) {
  const double whole = 四捨五入(金額, 0);
  return 轉換國字金額(QString::number(static_cast<qlonglong>(std::llround(std::fabs(whole)))));
}

rpt列印支票::rpt列印支票() {
  title = QStringLiteral("列印支票");
  page.printWidth = 9735;
  const qn::common::範圍語法 q = 支票語法();
  setDataSource(g連線字串 + ";", q.sql, q.params);
  // A field made without a column is bound to no data and stays blank until the format handler
  // writes its text, as for the split date and the amount in words.
  auto field = [this](const char* name, QRect r, double size, const char* column = nullptr) -> Control& {
    return detail()
        .addField(QString::fromUtf8(name), r, column ? QString::fromUtf8(column) : QString())
        .setFont(k明細體, size)
        .setAlign(Align::Left);
  };
  auto g = addGroup(QStringLiteral("付款單號"));
  g.header.height = 0;
  g.footer.height = 0;
  // The group changes with the payment number, and the page break after its empty footer puts the
  // next payment on a new sheet.
  g.footer.newPage = qn::report::NewPage::After;
  detail().height = 2460;
  Control& 年 = field("txt年", {4425, 0, 360, 360}, 12);
  Control& 月 = field("txt月", {5040, 0, 360, 360}, 12);
  Control& 日 = field("txt日", {5625, 0, 360, 360}, 12);
  field("txt到期日", {6480, 0, 1260, 360}, 12, "到期日").hide();
  field("txt付款單號", {1710, 180, 1260, 360}, 12, "付款單號").hide();
  field("txt支票金額", {6750, 540, 2250, 360}, 14, "支票金額").setFormat(k金額格式);
  field("txt廠商全銜", {2520, 585, 3600, 360}, 12, "廠商全銜");
  Control& 金額 = field("txt金額", {2520, 1080, 6570, 360}, 14);
  onReportStart = [this] {
    page.orientation = qn::report::Orientation::Portrait;
    page.setMargins(200, 180, 100, 500);
  };
  detail().onFormat = [this, &年, &月, &日, &金額] {
    // The parts come from the column's value, not from a printed control. For a date of unexpected
    // length all three are empty, so texts left from the previous cheque are cleared.
    const auto parts = 拆解到期日(value(QStringLiteral("到期日")));
    年.text = parts[0];
    月.text = parts[1];
    日.text = parts[2];
    金額.text = 支票國字金額(db::val(value(QStringLiteral("支票金額")).trimmed()));
  };
}

// ---- The print panel ----------------------------------------------------------------------------

付款列印面板::付款列印面板(QWidget* parent) : PrintPanel(parent) {
  using qn::core::twips;
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(twips(240));

  // The report choice: a row of options under its heading.
  auto* heading = new QLabel(QStringLiteral("選擇報表"), this);
  heading->setObjectName("Label22");
  QVBoxLayout* choice = qn::core::建立選項欄(heading);
  auto* reports = new QHBoxLayout;
  choice->addLayout(reports);
  auto* reportGroup = new QButtonGroup(this);
  const char* captions[] = {"單號", "日期", "列印支票", "廠商"};
  for (int i : {0, 1, 3, 2}) {  // left to right: 單號, 日期, 廠商, 列印支票
    auto* o = new QRadioButton(QString::fromUtf8(captions[i]), this);
    // The name and the array slot follow the report number, not the place on screen, so 報表() still
    // returns 2 for 列印支票 although it stands last.
    o->setObjectName(QStringLiteral("sopt選擇報表(%1)").arg(i));
    sopt選擇報表[i] = o;
    reportGroup->addButton(o);
    reports->addWidget(o);
    // Qt emits clicked for the user's action but not for setChecked, so the handler can check the
    // button again without calling itself.
    connect(o, &QRadioButton::clicked, this, [this, i] { 選擇報表(i); });
  }
  reports->addStretch(1);

  auto box = [](QWidget* owner, const QString& name, const 欄位規則& rule) {
    auto* b = new QLineEdit(owner);
    b->setObjectName(name);
    設定欄位行為(b, rule);
    return b;
  };

  // The single value, all, or a range of numbers or dates.
  span單號 = new QWidget(this);
  span單號->setObjectName("span單號");
  auto* ranges = new QGridLayout(span單號);
  ranges->addWidget(new QLabel(QStringLiteral("條件設定"), span單號), 0, 0, 1, 4);
  auto* rangeGroup = new QButtonGroup(this);
  const char* options[] = {"列印單筆", "列印全部", "列印範圍"};
  for (int i = 0; i < 3; ++i) {
    sopt條件設定[i] = new QRadioButton(QString::fromUtf8(options[i]), span單號);
    sopt條件設定[i]->setObjectName(QStringLiteral("sopt條件設定(%1)").arg(i));
    rangeGroup->addButton(sopt條件設定[i]);
    connect(sopt條件設定[i], &QRadioButton::clicked, this, [this, i] { 選擇條件(i); });
  }
  lbl列印單筆 = new QLabel(span單號);
  lbl列印單筆->setObjectName("lbl列印單筆");
  lbl列印單筆->setAutoFillBackground(true);
  lbl列印單筆->setMinimumWidth(twips(1500));
  for (int i = 0; i < 2; ++i)
    txt列印範圍[i] = box(span單號, QStringLiteral("txt列印範圍(%1)").arg(i), 代號規則(10));
  ranges->addWidget(sopt條件設定[0], 1, 0);
  ranges->addWidget(lbl列印單筆, 1, 1, 1, 3);
  ranges->addWidget(sopt條件設定[1], 2, 0);
  ranges->addWidget(sopt條件設定[2], 3, 0);
  ranges->addWidget(txt列印範圍[0], 3, 1);
  ranges->addWidget(new QLabel(QStringLiteral("～"), span單號), 3, 2);
  ranges->addWidget(txt列印範圍[1], 3, 3);

  // Payment dates and a range of vendors.
  span廠商 = new QWidget(this);
  span廠商->setObjectName("span廠商");
  auto* vendors = new QGridLayout(span廠商);
  vendors->addWidget(new QLabel(QStringLiteral("條件設定"), span廠商), 0, 0, 1, 5);
  txt付款日期_起 = box(span廠商, "txt付款日期_起", 日期規則());
  txt付款日期_末 = box(span廠商, "txt付款日期_末", 日期規則());
  vendors->addWidget(new QLabel(QStringLiteral("付款日期:"), span廠商), 1, 0);
  vendors->addWidget(txt付款日期_起, 1, 1);
  vendors->addWidget(new QLabel(QStringLiteral("～"), span廠商), 1, 2);
  vendors->addWidget(txt付款日期_末, 1, 3);
  vendors->addWidget(new QLabel(QStringLiteral("廠　　商:"), span廠商), 2, 0);
  for (int i = 0; i < 2; ++i) {
    txt列印廠商代號[i] = box(span廠商, QStringLiteral("txt列印廠商代號(%1)").arg(i), 代號規則(10));
    lbl列印廠商簡稱[i] = new QLabel(span廠商);
    lbl列印廠商簡稱[i]->setObjectName(QStringLiteral("lbl列印廠商簡稱(%1)").arg(i));
    // Any change of the code wipes the name beside it, so a name on show belongs to the code in
    // the box. Code that fills both must therefore set the code first and the name second.
    connect(txt列印廠商代號[i], &QLineEdit::textChanged, lbl列印廠商簡稱[i], &QLabel::clear);
    // The rule already on the box is fetched and extended, so its code behaviour is kept and just
    // the Enter key is added.
    欄位規則 rule = 取得欄位規則(txt列印廠商代號[i]);
    rule.按下Enter = [this, i] {
      廠商代號按下Enter(i);
      return true;
    };
    設定欄位行為(txt列印廠商代號[i], rule);
  }
  vendors->addWidget(txt列印廠商代號[0], 2, 1);
  vendors->addWidget(lbl列印廠商簡稱[0], 2, 2);
  vendors->addWidget(new QLabel(QStringLiteral("～"), span廠商), 2, 3);
  vendors->addWidget(txt列印廠商代號[1], 2, 4);
  vendors->addWidget(lbl列印廠商簡稱[1], 2, 5);

  auto* left = new QVBoxLayout;
  left->addLayout(choice);
  left->addWidget(span單號);
  left->addWidget(span廠商);
  left->addStretch(1);
  // This call supplies both button pointers, so it has to come before the connects below.
  QHBoxLayout* buttons = qn::common::建立列印按鈕(this, ssc預覽列印, ssc列印);
  connect(ssc預覽列印, &QPushButton::clicked, this, [this] { 列印付款銷帳報表(true); });
  connect(ssc列印, &QPushButton::clicked, this, [this] { 列印付款銷帳報表(false); });
  grid->addLayout(left, 0, 0);
  grid->addLayout(buttons, 1, 0);
  grid->setColumnStretch(1, 1);

  // A new window: 單號 and 列印單筆.
  sopt選擇報表[0]->setChecked(true);
  sopt條件設定[0]->setChecked(true);
  span廠商->hide();
  qn::common::標示列印選項({sopt選擇報表.begin(), sopt選擇報表.end()});
  qn::common::標示列印選項({sopt條件設定.begin(), sopt條件設定.end()});
  qn::common::設定單筆色彩(lbl列印單筆, true);
}

int 付款列印面板::報表() const {
  for (int i = 0; i < 4; ++i)
    if (sopt選擇報表[i]->isChecked()) return i;
  return 0;
}

int 付款列印面板::條件() const {
  for (int i = 0; i < 3; ++i)
    if (sopt條件設定[i]->isChecked()) return i;
  return 0;
}

// Switches the visible part and refills its boxes, replacing whatever was typed there. Report 3
// returns early because its dates and vendors have boxes of their own, filled by 進入列印.
void 付款列印面板::選擇報表(int 報表) {
  sopt選擇報表[報表]->setChecked(true);
  qn::common::標示列印選項({sopt選擇報表.begin(), sopt選擇報表.end()});
  span單號->setVisible(報表 != 3);
  span廠商->setVisible(報表 == 3);
  if (報表 == 3) return;
  if (報表 == 1) {
    // An unset callback counts as empty text; calling an empty std::function would throw.
    const QString date = 畫面日期 ? 畫面日期().trimmed() : QString();
    lbl列印單筆->setText(date);
    // The range covers the month on screen: "1130215" gives "1130201" to "1130231". The 31 is used
    // for every month as an upper limit, not as a real calendar day.
    txt列印範圍[0]->setText(date.left(5) + QStringLiteral("01"));
    txt列印範圍[1]->setText(date.left(5) + QStringLiteral("31"));
  } else {
    const QString number = 畫面單號 ? 畫面單號().trimmed() : QString();
    lbl列印單筆->setText(number);
    txt列印範圍[0]->setText(number);
    txt列印範圍[1]->setText(k全部單號);
  }
}

// The range boxes can be edited just for option 2, where the cursor goes to the lower one; the
// other options lock them but leave their text.
void 付款列印面板::選擇條件(int 條件) {
  sopt條件設定[條件]->setChecked(true);
  qn::common::標示列印選項({sopt條件設定.begin(), sopt條件設定.end()});
  qn::common::設定單筆色彩(lbl列印單筆, 條件 == 0);
  if (條件 == 2) {
    開放欄位(txt列印範圍[0]);
    開放欄位(txt列印範圍[1]);
    txt列印範圍[0]->setFocus();
  } else {
    鎖定欄位(txt列印範圍[0]);
    鎖定欄位(txt列印範圍[1]);
  }
}

void 付款列印面板::進入列印(const QString& 目前代號, int) {
  for (QLineEdit* b : txt列印範圍) 開放欄位(b);
  lbl列印單筆->setText(目前代號);
  txt列印範圍[0]->setText(目前代號);
  txt列印範圍[1]->setText(k全部單號);
  // Comes after the boxes were opened and filled: it returns the panel to the single value and
  // locks the range again.
  選擇條件(0);
  txt付款日期_起->setText(取得今日日期().left(5) + QStringLiteral("01"));
  txt付款日期_末->setText(取得本月月底日期());
  switch (取得所有廠商資料()) {
    case 1:
      ui::info(QStringLiteral("請先新增「廠商資料」!"), QStringLiteral("訊息"));
      break;
    case 0: {
      // The list is in code order, so its first and last rows make a range over all vendors.
      // Indexes are column first, then row. An empty list gives case 1 and never gets here, which
      // keeps last from being -1.
      const int last = 廠商清單_.rowCount() - 1;
      txt列印廠商代號[0]->setText(廠商清單_(0, 0).trimmed());
      lbl列印廠商簡稱[0]->setText(廠商清單_(1, 0).trimmed());
      txt列印廠商代號[1]->setText(廠商清單_(0, last).trimmed());
      lbl列印廠商簡稱[1]->setText(廠商清單_(1, last).trimmed());
      break;
    }
    default: break;
  }
}

int 付款列印面板::取得所有廠商資料() {
  if (qn::common::執行讀取(QStringLiteral("取得所有廠商資料錯誤"),
                          [this](db::Connection& c) { 廠商清單_ = 讀取所有廠商(c); }))
    return 廠商清單_.isEmpty() ? 1 : 0;
  // After a failed read the old list is dropped, so Enter in a vendor box cannot match rows from
  // an earlier visit.
  廠商清單_ = {};
  return 9;
}

// A vendor's exact code or short name from the list; else the general vendor
// look-up. Nothing chosen there empties a box that shows no vendor.
void 付款列印面板::廠商代號按下Enter(int i) {
  const QString typed = txt列印廠商代號[i]->text().trimmed();
  // The list search and the look-up window both leave their pick in g輔助視窗結果, code in 0 and name in
  // 1. An empty code after the search means no match in the list.
  依條件搜尋陣列(廠商清單_, typed);
  if (g輔助視窗結果[0].trimmed().isEmpty()) {
    qn::vendors::frm廠商輔助視窗 lookup(window());
    if (!qn::common::比對後開啟輔助視窗(lookup, typed)) {
      // A box that still shows a name holds a code found earlier and is kept; without a name the
      // typed text was never matched.
      if (lbl列印廠商簡稱[i]->text().trimmed().isEmpty()) txt列印廠商代號[i]->clear();
      return;
    }
  }
  const QString code = g輔助視窗結果[0].trimmed(), name = g輔助視窗結果[1].trimmed();
  txt列印廠商代號[i]->setText(code);
  lbl列印廠商簡稱[i]->setText(name);
}

void 付款列印面板::列印付款銷帳報表(bool 預覽) {
  const int report = 報表();
  if (report == 3) {
    g報表選項 = QStringLiteral("3");
    g列印日期起 = txt付款日期_起->text().trimmed();
    g列印日期迄 = txt付款日期_末->text().trimmed();
    g列印起 = txt列印廠商代號[0]->text().trimmed();
    g列印迄 = txt列印廠商代號[1]->text().trimmed();
  } else {
    // Report numbers and option texts differ by one: 0 becomes "1" and 1 becomes "2". Cheques pass
    // both lines without a change, as 支票語法 does not read g報表選項.
    if (report == 0) g報表選項 = QStringLiteral("1");
    if (report == 1) g報表選項 = QStringLiteral("2");
    switch (條件()) {
      case 0:
        // The marker goes in the lower variable and the value in the upper one; both statements
        // and the list's heading depend on this arrangement.
        g列印起 = QStringLiteral("-8");
        g列印迄 = lbl列印單筆->text().trimmed();
        break;
      case 1:
        g列印起 = QStringLiteral("-9");
        g列印迄.clear();
        break;
      default:
        g列印起 = txt列印範圍[0]->text().trimmed();
        g列印迄 = txt列印範圍[1]->text().trimmed();
    }
  }
  qn::common::列印訊息 messages;
  messages.無資料 = QStringLiteral("資料庫中沒有符合條件的資料!");
  messages.無資料圖示 = ui::Icon::Information;
  messages.錯誤標題 = QStringLiteral("錯誤印表");
  messages.錯誤圖示 = ui::Icon::Information;
  if (report == 2) {
    qn::common::列印選取資料(支票語法(), [] { return std::make_unique<rpt列印支票>(); }, 預覽, {}, messages);
  } else {
    // Payment numbers are enough for this statement; the layout builds its own with all columns
    // when it is constructed, from the same variables.
    qn::common::列印選取資料(付款明細語法(/*只取單號=*/true),
                             [] { return std::make_unique<rpt付款銷帳明細表>(); }, 預覽, {}, messages);
  }
}

QN_REGISTER_LAYOUT(rpt付款銷帳明細表);
QN_REGISTER_LAYOUT(rpt列印支票);
}  // namespace qn::payables
