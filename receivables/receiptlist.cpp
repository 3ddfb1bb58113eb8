/*
 * Prints a list of stored receipts for a span of receipt dates and a customer text, with a grand
 * total, and supplies the panel where these are entered. A button press checks the dates, then the
 * panel puts its three entries into the shared report variables g列印日期起, g列印日期迄 and g列印起. The
 * number-only selection handed to the print helper and the selection the layout binds to are both
 * built from those variables. They must therefore be set before the layout is constructed, since
 * its constructor reads them itself.
 */
#include "receivables/receiptlist.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "common/lookupwindow.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "customers/customerlookup.h"
#include "receivables/receiptstore.h"
#include "platform/report/format.h"
#include "platform/ui/dialogs.h"
#include "platform/report/layouts.h"

namespace qn::receivables {

using qn::report::Control;
using qn::report::LineStyle;
using qn::report::Summary;

namespace {
const QString k明細體 = QStringLiteral("新細明體");
// Fits the seven-digit dates used here: 1150228 prints as 115/02/28.
const QString k日期格式 = QStringLiteral("###/##/##");
const QString k金額格式 = QStringLiteral("#,##0");
}  // namespace

// The customer text is matched as typed: the start of a code, or any part of
// a short name; an empty text takes every receipt.
qn::common::範圍語法 收款銷帳明細語法(bool 只取單號) {
  return 收款銷帳明細查詢語法(只取單號, g列印日期起.trimmed(), g列印日期迄.trimmed(), g列印起.trimmed());
}

rpt收款銷帳明細表::rpt收款銷帳明細表() {
  using qn::report::Align;
  title = QStringLiteral("收款銷帳明細表");
  page.printWidth = 10845;
  const qn::common::範圍語法 q = 收款銷帳明細語法();
  setDataSource(g連線字串 + ";", q.sql, q.params);
  auto text = [](Control& c, double size = 12) -> Control& { return c.setFont(k明細體, size); };

  // One group over the whole run: its heading on every page, the total after the last receipt.
  auto g = addGroup();
  g.header.height = 2280;
  g.header.repeatOnEveryPage = true;
  頁首.公司名稱 = &g.header.addField("txt公司名稱", {90, 0, 10710, 540}).setFont("標楷體", 20).center();
  g.header.addLabel("Label1", title, {3960, 540, 2970, 540}).setFont("標楷體", 18).center();
  text(g.header.addLabel("Label2", "頁　　次：", {8460, 1080, 1260, 360}));
  頁首.頁次 = &text(g.header.addField("txt頁次", {9720, 1080, 1080, 360}));
  text(g.header.addLabel("Label3", "日期起迄：", {90, 1425, 1260, 360}));
  頁首.日期1 = &text(g.header.addField("txt日期1", {1350, 1425, 1080, 360})).center();
  text(g.header.addLabel("Label4", "～", {2430, 1425, 360, 360})).center();
  頁首.日期2 = &text(g.header.addField("txt日期2", {2790, 1425, 1080, 360})).center();
  text(g.header.addLabel("Label5", "印表日期：", {8460, 1425, 1260, 360}));
  頁首.印表日期 = &text(g.header.addField("txt印表日期", {9720, 1425, 1080, 360}));
  g.header.addLine("Line1", {90, 1815, 10800, 1815}).setStyle(LineStyle::Dot);

  // One printed column: its heading, the query field it shows, left edge and width in twips,
  // number format and alignment.
  struct 欄 {
    const char* 標題;
    const char* 欄位;
    int 左;
    int 寬;
    QString 格式;
    Align 對齊;
  };
  // Each column starts 45 twips after the previous one ends (90 + 1350 + 45 = 1485), and the last
  // ends at 9495 + 1305 = 10800, the right end of the ruled lines. A changed width means moving
  // every column after it.
  const 欄 columns[] = {
      {"收款單號", "銷帳單號", 90, 1350, {}, Align::Center},
      {"收款日期", "日期", 1485, 1080, k日期格式, Align::Center},
      {"客　戶", "客戶簡稱", 2610, 1440, {}, Align::Left},
      {"支 票 號 碼", "支票號碼", 4095, 1710, {}, Align::Left},
      {"支票金額", "支票金額", 5850, 1260, k金額格式, Align::Right},
      {"到期日", "到期日", 7155, 990, k日期格式, Align::Center},
      {"現     金", "現金", 8190, 1260, k金額格式, Align::Right},
      {"合     計", "合計", 9495, 1305, k金額格式, Align::Right},
  };
  detail().height = 465;
  // Numbering goes on after Label1 to Label5 above, so the eight columns take 6 to 13 and stay
  // clear of the footer's 20.
  int n = 6;
  for (const 欄& c : columns) {
    const QString field = QString::fromUtf8(c.欄位);
    text(g.header.addLabel(QStringLiteral("Label%1").arg(n), QString::fromUtf8(c.標題), {c.左, 1905, c.寬, 360}))
        .center();
    // Each heading is underlined over its own width.
    g.header.addLine(QStringLiteral("Line%1").arg(n), {c.左, 2265, c.左 + c.寬, 2265});
    Control& value = text(detail().addField("txt" + field, {c.左, 75, c.寬, 360}, field)).setFormat(c.格式).setAlign(c.對齊);
    // A due date of a three-digit year ("115/02/28") prints whole in its 990 twips at 11 points.
    if (field == QStringLiteral("到期日")) value.setFont(k明細體, 11);
    ++n;
  }
  detail().addLine("LineDetail", {90, 450, 10800, 450});

  g.footer.height = 570;
  g.footer.addLine("Line20", {90, 540, 10800, 540}).setStyle(LineStyle::Dot);
  text(g.footer.addLabel("Label20", "合　　計：", {90, 90, 1260, 360}));
  // Ends at 8100 + 2700 = 10800, so the total lines up with the right edge of the 合計 column it
  // adds up.
  text(g.footer.addSummary("txt總計", {8100, 90, 2700, 360}, Summary::Sum, "合計")).setFormat(k金額格式).right();

  // Comes last, once 頁首 points at the heading fields that were added above without a data field.
  qn::common::設定區間頁首(*this, g.header, 頁首);
}

// ---- The print panel --------------------------------------------------------------------

收款列印面板::收款列印面板(QWidget* parent) : PrintPanel(parent) {
  using qn::core::twips;
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(twips(120));
  auto* frame = new QLabel(QStringLiteral("條件設定"), this);
  frame->setObjectName("Label21");
  grid->addWidget(frame, 0, 0);
  auto box = [this](const char* name, const 欄位規則& rule) {
    auto* b = new QLineEdit(this);
    b->setObjectName(QString::fromUtf8(name));
    設定欄位行為(b, rule);
    return b;
  };
  auto caption = [this](const char* t) {
    auto* l = new QLabel(QString::fromUtf8(t), this);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  txt日期_起 = box("txt日期_起", 日期規則());
  txt日期_末 = box("txt日期_末", 日期規則());
  txt客戶 = box("txt客戶", 代號規則(20));
  grid->addWidget(caption("收款日期:"), 1, 0);
  grid->addWidget(txt日期_起, 1, 1);
  grid->addWidget(caption("～"), 1, 2);
  grid->addWidget(txt日期_末, 1, 3);
  grid->addWidget(caption("客　　戶:"), 2, 0);
  grid->addWidget(txt客戶, 2, 1, 1, 3);
  scmd客戶 = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), this);
  scmd客戶->setObjectName("scmd客戶");
  scmd客戶->setToolTip(QStringLiteral("客戶視窗"));
  // Tab skips this button, and clicking it leaves the focus in the field being edited.
  scmd客戶->setFocusPolicy(Qt::NoFocus);
  grid->addWidget(scmd客戶, 2, 4, Qt::AlignLeft);
  connect(scmd客戶, &QPushButton::clicked, this, [this] {
    qn::customers::frm客戶輔助視窗 lookup(window());
    // If the look-up reports no choice, the customer text already typed stays as it is.
    if (!qn::common::開啟輔助視窗(lookup, QString())) return;
    txt客戶->setText(g輔助視窗結果[1].trimmed());
  });
  // Fills in both button pointers, so it has to run before the connects below.
  QHBoxLayout* buttons = qn::common::建立列印按鈕(this, ssc預覽列印, ssc列印);
  connect(ssc預覽列印, &QPushButton::clicked, this, [this] { 列印按下(true); });
  connect(ssc列印, &QPushButton::clicked, this, [this] { 列印按下(false); });
  grid->addLayout(buttons, 3, 0, 1, 5);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(5, 1);
}

// Both arguments are ignored; each entry discards the previous criteria and proposes the current
// month for all customers.
void 收款列印面板::進入列印(const QString&, int) {
  for (QLineEdit* b : {txt日期_起, txt日期_末, txt客戶}) 開放欄位(b);
  // Year and month are the first five digits: 1150228 gives 11502, and with "01" the first of the
  // month, 1150201.
  txt日期_起->setText(取得今日日期().left(5) + QStringLiteral("01"));
  txt日期_末->setText(取得本月月底日期());
  txt客戶->clear();
}

// A blank start date skips the check, while the end date always goes through it. The first date
// refused gets the focus, and the report variables stay untouched.
void 收款列印面板::列印按下(bool 預覽) {
  auto refuse = [](QLineEdit* b) {
    ui::show(QStringLiteral("「收款日期」日期輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    b->setFocus();
  };
  if (!txt日期_起->text().trimmed().isEmpty() && 檢核日期(txt日期_起->text()) != 0) return refuse(txt日期_起);
  if (檢核日期(txt日期_末->text()) != 0) return refuse(txt日期_末);
  列印收款銷帳明細表(預覽);
}

void 收款列印面板::列印收款銷帳明細表(bool 預覽) {
  g列印日期起 = txt日期_起->text().trimmed();
  g列印日期迄 = txt日期_末->text().trimmed();
  // No seven-digit date is above seven nines, so a blank end leaves the range open at the top.
  if (g列印日期迄.isEmpty()) g列印日期迄 = QStringLiteral("9999999");
  g列印起 = txt客戶->text().trimmed();
  // The layout is created inside the callback, so the report variables must still hold this
  // panel's values when the helper calls it.
  qn::common::列印選取資料(收款銷帳明細語法(/*只取單號=*/true),
                           [] { return std::make_unique<rpt收款銷帳明細表>(); }, 預覽);
}


QN_REGISTER_LAYOUT(rpt收款銷帳明細表);
}  // namespace qn::receivables
