/*
 * Asks for a span of dates and customers and prints the matching quotations as a list. The window
 * checks the dates, reduces each customer box to a known code and stores the four limits in
 * g列印日期起, g列印日期迄, g列印起 and g列印迄. 報價明細表語法 turns these and g報表名稱 into a query, once for the print
 * call and once more inside the report's constructor. The globals must therefore be set before a
 * report is created and stay the same until it is built.
 */
#include "quotations/wonlist.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/lookupwindow.h"
#include "common/printpanel.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "core/windowutil.h"
#include "customers/customerlookup.h"
#include "quotations/quotationstore.h"
#include "platform/report/format.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"
#include "platform/report/layouts.h"

namespace qn::quotations {

using qn::report::Control;
using qn::report::LineStyle;

namespace {
const QString k已成交 = QStringLiteral("已成交明細表");

qn::common::名冊版面 明細表版面() {
  qn::common::名冊版面 v;
  // Read from the global when the report is constructed, so the one layout serves both lists.
  v.報表標題 = g報表名稱;
  v.表格 = QStringLiteral("報價作業");
  v.代號欄 = QStringLiteral("報價單號");
  v.列印寬度 = 10830;
  v.左邊界 = 400;
  v.上邊界 = 400;
  v.右邊界 = 400;
  v.下邊界 = 1000;
  // 11 points puts the five-character captions ("印表日期：") past their
  // boxes in the stand-in font: the largest quarter point that fits.
  v.字級 = 10.5;
  v.頁首高 = 2175;
  v.公司名稱 = {90, 0, 10710, 540};
  v.標題 = {4050, 540, 2790, 540};
  v.印表日期標籤 = {8730, 1485, 1065, 270};
  v.印表日期 = {9795, 1485, 1005, 270};
  v.頁次標籤 = {8730, 1215, 1065, 270};
  v.頁次 = {9795, 1215, 1005, 270};
  v.點線頂 = 1800;
  v.線左 = 90;
  v.線右 = 10800;
  v.首欄標題頂 = 1860;
  v.欄標題頂 = 1860;
  v.底線頂 = 2160;
  // Neighbouring columns stand 45 twips apart: the date starts at 90 + 1080 + 45 = 1215, and the
  // last column ends at 9315 + 1485 = 10800, the value of 線右. A wider column therefore means
  // moving every column to its right.
  v.欄 = {
      {.標題 = "報價單號", .左 = 90, .寬 = 1080, .欄位 = "報價單號", .置中 = true},
      {.標題 = "日期", .左 = 1215, .寬 = 630, .欄位 = "報價日期", .置中 = true},
      {.標題 = "客　戶", .左 = 1890, .寬 = 1080, .欄位 = "客戶簡稱"},
      {.標題 = "印　　 件　　 名　　 稱", .左 = 3015, .寬 = 3420, .欄位 = "印件名稱"},
      {.標題 = "訂購數量", .左 = 6480, .寬 = 900, .欄位 = "數量"},
      {.標題 = "成交單價", .左 = 7425, .寬 = 900, .欄位 = "成交單價"},
      {.標題 = "成交總價", .左 = 8370, .寬 = 900, .欄位 = "成交總價"},
      {.標題 = "聯 絡 電 話", .左 = 9315, .寬 = 1485, .欄位 = "聯絡電話"},
  };
  v.明細高 = 420;
  v.明細線頂 = 405;
  v.合計高 = 495;
  // The three boxes adjoin (90 + 1080 = 1170, 1170 + 540 = 1710) and end at 2070, well before the
  // sum that the constructor adds at 7380.
  v.合計標籤 = {90, 90, 1080, 270};
  v.筆數 = {1170, 90, 540, 270};
  v.件 = {1710, 90, 360, 270};
  v.合計線 = {90, 450, 10800, 450};
  return v;
}
}  // namespace

明細表語法 報價明細表語法() {
  // The name only chooses the statement's text; the limits travel as parameters. Their order,
  // dates first and customers after, belongs to the statement and must change together with it.
  return {報價明細查詢語法(g報表名稱 == k已成交), {g列印日期起, g列印日期迄, g列印起, g列印迄}};
}

rpt報價明細表::rpt報價明細表() : qn::common::名冊報表(明細表版面()) {
  const 明細表語法 q = 報價明細表語法();
  setDataSource(g連線字串 + ";", q.sql, q.params);
  fileName = g報表名稱;
  // Returns the control so that calls can be chained. The date boxes set their smaller font after
  // this one, and the later call wins.
  auto text = [](Control& c) -> Control& { return c.setFont(QStringLiteral("新細明體"), 10.5); };
  auto g = group(1);
  // The range of dates under the title.
  text(g.header.addLabel("Label20", "報價日期：", {90, 1485, 1080, 270}));
  // A date of a three-digit year takes 900 twips at 10 points, a little
  // more at a printer's resolution: its boxes are 945 wide.
  text(g.header.addLabel("txt報價日期_起", qn::report::formatValue(g列印日期起, "###/##/##"), {1170, 1485, 945, 270}))
      .center()
      .setFont(QStringLiteral("新細明體"), 10);
  text(g.header.addLabel("Label21", "～", {2115, 1485, 270, 270})).center();
  text(g.header.addLabel("txt報價日期_末", qn::report::formatValue(g列印日期迄, "###/##/##"), {2385, 1485, 945, 270}))
      .center()
      .setFont(QStringLiteral("新細明體"), 10);
  control("txt數量").right().setFormat("#,##0");
  // Gets no number pattern, unlike its neighbours, because the detail handler below writes its
  // text.
  control("txt成交單價").right();
  control("txt成交總價").right().setFormat("#,##0");
  // The sum of the agreed totals under their column.
  g.footer.addSummary("Field1", {7380, 90, 1890, 270}, qn::report::Summary::Sum, "成交總價")
      .setFont(QStringLiteral("新細明體"), 12)
      .right()
      .setFormat("#,##0");

  txt報價日期 = &control("txt報價日期");
  txt成交單價 = &control("txt成交單價");
  // Assigning onFormat replaces the handler that is already there, so the old one is kept and
  // called first. It is tested before the call because it may be empty.
  auto 計數 = detail().onFormat;
  detail().onFormat = [this, 計數] {
    if (計數) 計數();
    // Month and day of the date; the unit price with its own decimals.
    const QString 日期 = txt報價日期->text;
    // The text is cut by position and must be seven digits: "1130105" has the month at 3 and the
    // day at 5 and becomes "01/05". An empty date stays empty instead of printing a lone slash.
    txt報價日期->text = 日期.isEmpty() ? QString() : 日期.mid(3, 2) + QStringLiteral("/") + 日期.mid(5, 2);
    txt成交單價->text = 格式化數字(txt成交單價->text.trimmed());
  };
}

// ---- The criteria window ----------------------------------------------------------------------

frm報價明細表::frm報價明細表(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frm報價明細表"));
  // Only the caption at construction; the hook set at the end of this constructor follows later
  // changes of the report name.
  setWindowTitle(g報表名稱);
  auto* layout = new QVBoxLayout(this);
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  QAction* exit = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("離開"));
  exit->setObjectName(QStringLiteral("exit"));
  exit->setToolTip(QStringLiteral("離開(ESC)"));
  connect(exit, &QAction::triggered, this, [this] { close(); });
  layout->addWidget(Toolbar1);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("條件設定"), this), 0, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("報價日期:"), this), 1, 0);
  txt報價日期_起 = new QLineEdit(this);
  txt報價日期_起->setObjectName(QStringLiteral("txt報價日期_起"));
  txt報價日期_末 = new QLineEdit(this);
  txt報價日期_末->setObjectName(QStringLiteral("txt報價日期_末"));
  for (QLineEdit* box : {txt報價日期_起, txt報價日期_末}) 設定欄位行為(box, 日期規則());
  grid->addWidget(txt報價日期_起, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("～"), this), 1, 2);
  grid->addWidget(txt報價日期_末, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("客　　戶:"), this), 2, 0);
  for (int i = 0; i < 2; ++i) {
    txt客戶代號[i] = new QLineEdit(this);
    txt客戶代號[i]->setObjectName(QStringLiteral("txt客戶代號(%1)").arg(i));
    // The handler captures i by value because it outlives the loop. The limit of ten bytes goes
    // with the ten-character upper bound in 列印報價明細表.
    設定欄位行為(txt客戶代號[i], {.大寫 = true, .位元組上限 = 10, .按下Enter = [this, i] {
                                    選擇客戶(i);
                                    return true;
                                  }});
    lbl客戶簡稱[i] = new QLabel(this);
    lbl客戶簡稱[i]->setObjectName(QStringLiteral("lbl客戶簡稱(%1)").arg(i));
    lbl客戶簡稱[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lbl客戶簡稱[i]->setMinimumWidth(qn::core::twips(1500));
    // Any change of the code empties the name, so a name beside a box means that its code was
    // taken from a customer. 選擇客戶 relies on this to tell a confirmed code from a typed one.
    connect(txt客戶代號[i], &QLineEdit::textChanged, lbl客戶簡稱[i], [this, i] { lbl客戶簡稱[i]->clear(); });
    grid->addWidget(txt客戶代號[i], 2 + i, 1);
    grid->addWidget(lbl客戶簡稱[i], 2 + i, 3);
  }
  grid->addWidget(new QLabel(QStringLiteral("～"), this), 3, 0, Qt::AlignRight);
  layout->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  ssc列印 = new QPushButton(QStringLiteral("列印"), this);
  ssc列印->setObjectName(QStringLiteral("ssc列印"));
  ssc預覽列印 = new QPushButton(QStringLiteral("預覽列印"), this);
  ssc預覽列印->setObjectName(QStringLiteral("ssc預覽列印"));
  ssc回前畫面_列印 = new QPushButton(QStringLiteral("離開"), this);
  ssc回前畫面_列印->setObjectName(QStringLiteral("ssc回前畫面_列印"));
  buttons->addStretch(1);
  for (QPushButton* b : {ssc列印, ssc預覽列印, ssc回前畫面_列印}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(ssc列印, &QPushButton::clicked, this, [this] { 按下列印(false); });
  connect(ssc預覽列印, &QPushButton::clicked, this, [this] { 按下列印(true); });
  connect(ssc回前畫面_列印, &QPushButton::clicked, this, [this] { close(); });
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, [this] { close(); });

  // Opened again for the other list: its caption.
  qn::core::setReportNameHook(this, [this](const QString& name) { setWindowTitle(name); });
  resize(qn::core::twips(6500), qn::core::twips(3600));
}

void frm報價明細表::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!首次啟動_) return;
  // Cleared before the work starts, so another show event during the read cannot begin it again.
  首次啟動_ = false;
  表單置中(this);
  清除畫面資料(this);
  // No input is taken while the customers are read. The window is enabled again before either
  // early return, as otherwise it could not be used after a failure, and before setFocus, which
  // needs an enabled box.
  setEnabled(false);
  const int r = 取得所有客戶資料();
  setEnabled(true);
  if (r == 1) {
    ui::info(QStringLiteral("請先新增「客戶資料」!"));
    return;
  }
  if (r != 0) return;
  // Year and month of today with day 01: "1130517" gives "11305" and then "1130501".
  txt報價日期_起->setText(取得今日日期().left(5) + QStringLiteral("01"));
  txt報價日期_末->setText(取得本月月底日期());
  for (int i = 0; i < 2; ++i) {
    // The rows are in code order, so the first and the last together span all customers. At least
    // one row exists here, because an empty table has returned above; with a single customer both
    // boxes show the same one.
    const int row = i == 0 ? 0 : 客戶_.rowCount() - 1;
    txt客戶代號[i]->setText(客戶_(0, row).trimmed());
    lbl客戶簡稱[i]->setText(客戶_(1, row).trimmed());
  }
  txt報價日期_起->setFocus();
  選取全部文字(txt報價日期_起);
}

int frm報價明細表::取得所有客戶資料() {
  const bool read = qn::common::執行讀取(QStringLiteral("取得所有客戶資料錯誤"), [this](db::Connection& c) {
    客戶_ = 讀取客戶代號簡稱(c);
  });
  // The failure is tested first, since after a failed read the content of 客戶_ says nothing about
  // whether customers exist.
  if (!read) return 9;
  return 客戶_.isEmpty() ? 1 : 0;
}

void frm報價明細表::選擇客戶(int i) {
  const QString typed = txt客戶代號[i]->text().trimmed();
  依條件搜尋陣列(客戶_, typed);
  // The search leaves code and name in g輔助視窗結果, and an empty code means no match. Only then is the
  // lookup window opened, with the typed text to start from.
  if (g輔助視窗結果[0].trimmed().isEmpty()) {
    qn::customers::frm客戶輔助視窗 lookup(this);
    if (!qn::common::比對後開啟輔助視窗(lookup, typed)) {
      // Nothing chosen: a code that names no customer goes.
      if (lbl客戶簡稱[i]->text().isEmpty()) txt客戶代號[i]->clear();
      return;
    }
  }
  // The code goes in before the name: setting a different code fires textChanged, which would wipe
  // a name set earlier.
  txt客戶代號[i]->setText(g輔助視窗結果[0].trimmed());
  lbl客戶簡稱[i]->setText(g輔助視窗結果[1].trimmed());
}

void frm報價明細表::按下列印(bool 預覽) {
  // Both dates are brought to seven places before they are checked, so the check and the query see
  // the same text.
  日期補零(txt報價日期_起, 7);
  日期補零(txt報價日期_末, 7);
  for (QLineEdit* box : {txt報價日期_起, txt報價日期_末}) {
    // Zero means the date passed. The first box that fails gets the message and the focus, and
    // nothing is printed.
    if (檢核日期(box->text().trimmed()) == 0) continue;
    ui::show(QStringLiteral("「報價日期」日期輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    box->setFocus();
    選取全部文字(box);
    return;
  }
  列印報價明細表(預覽);
}

void frm報價明細表::列印報價明細表(bool 預覽) {
  // Each customer box takes the customer it names exactly, or nothing.
  for (int i = 0; i < 2; ++i) {
    // The search result is copied to the boxes at once because the second pass overwrites it. A
    // code that names no customer leaves its box empty, which opens the range at that end.
    依條件搜尋陣列(客戶_, txt客戶代號[i]->text().trimmed());
    txt客戶代號[i]->setText(g輔助視窗結果[0].trimmed());
    lbl客戶簡稱[i]->setText(g輔助視窗結果[1].trimmed());
  }
  // From here to the print call the order matters: the query function and the report's constructor
  // both read these globals.
  g列印日期起 = txt報價日期_起->text().trimmed();
  g列印日期迄 = txt報價日期_末->text().trimmed();
  if (g列印日期迄.isEmpty()) g列印日期迄 = QStringLiteral("9999999");
  g列印起 = txt客戶代號[0]->text().trimmed();
  g列印迄 = txt客戶代號[1]->text().trimmed();
  // Ten letters z sort after any upper-case code of up to ten characters in plain character order,
  // so an empty end box sets no upper limit. The end date above gets "9999999" for the same
  // reason.
  if (g列印迄.isEmpty()) g列印迄 = QString(10, QLatin1Char('z'));
  const 明細表語法 q = 報價明細表語法();
  // The report builds its own query when the factory runs; it equals q because both come from the
  // same globals.
  qn::common::列印選取資料({q.sql, q.params}, [] { return std::make_unique<rpt報價明細表>(); }, 預覽);
}


QN_REGISTER_LAYOUT(rpt報價明細表);
}  // namespace qn::quotations
