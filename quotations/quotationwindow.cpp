#include "quotations/quotationwindow.h"

#include <signal.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <optional>

#include "common/printpanel.h"
#include "common/taxtotals.h"
#include "common/records.h"
#include "common/querypanel.h"
#include "common/toolbar.h"
#include "common/transaction.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/registry.h"
#include "core/price.h"
#include "core/globals.h"
#include "core/sysuser.h"
#include "core/windowutil.h"
#include "customers/customerlookup.h"
#include "picklists/lookups.h"
#include "platform/grid/listgrid.h"
#include "platform/grid/sheetgrid.h"
#include "platform/report/format.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"
#include "quotations/copydialog.h"
#include "quotations/itemlookup.h"
#include "quotations/quotationreport.h"
#include "picklists/picklists.h"
#include "quotations/quotationstore.h"

namespace qn::quotations {

using qn::common::存值;
using qn::common::控制項;
using qn::common::欄位;
using qn::common::綁定成員;
using qn::common::明細欄位;
using qn::common::輸入方式;
using qn::grid::SheetGrid;

namespace {

constexpr int k單號長度 = 9;

// The grid's columns by their headings.
const QString k代號 = QStringLiteral("代號");
const QString k內容 = QStringLiteral("內容");
const QString k規格 = QStringLiteral("規格");
const QString k數量 = QStringLiteral("數量");
const QString k單位 = QStringLiteral("單位");
const QString k單價 = QStringLiteral("單價");
const QString k金額 = QStringLiteral("金額");
constexpr int k代號欄 = 1, k內容欄 = 2, k規格欄 = 3, k數量欄 = 4, k單位欄 = 5, k單價欄 = 6, k金額欄 = 7;

QList<欄位> 表頭欄位() {
  // The boxes stand in four rows: number, customer and its short name, date
  // and won flag; job, kind and size; quantity and the agreed prices; the
  // contact's telephone, fax and name. The remark and the totals find their
  // places under the lines.
  return {
      {.欄名 = "報價單號", .名稱 = "txt報價單號", .標題 = "報價單號:", .列 = 0, .左 = 1250, .寬 = 1250, .規則 = 代號規則(9),
       .綁定 = 綁定成員(&frm報價作業系統::txt報價單號)},
      {.欄名 = "客戶代號", .名稱 = "txt客戶代號", .標題 = "客戶名稱:", .列 = 0, .左 = 3800, .寬 = 1350,
       .規則 = 代號規則(10), .按鈕 = "scmd客戶代號", .綁定 = 綁定成員(&frm報價作業系統::txt客戶代號), .綁定按鈕 = 綁定成員(&frm報價作業系統::scmd客戶代號)},
      {.名稱 = "lbl客戶簡稱", .列 = 0, .左 = 5560, .寬 = 1950, .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&frm報價作業系統::lbl客戶簡稱)},
      {.欄名 = "報價日期", .名稱 = "txt報價日期", .標題 = "報價日期:", .列 = 0, .左 = 8750, .寬 = 1050,
       .規則 = 日期規則(), .預設今日 = true, .綁定 = 綁定成員(&frm報價作業系統::txt報價日期)},
      {.欄名 = "成交", .名稱 = "txt成交", .標題 = "成交:", .列 = 0, .左 = 11050, .寬 = 400,
       .規則 = {.按鍵模式 = 6, .大寫 = true, .位元組上限 = 1}, .預設 = "N", .綁定 = 綁定成員(&frm報價作業系統::txt成交)},
      {.欄名 = "印件名稱", .名稱 = "txt印件名稱", .標題 = "印件名稱:", .列 = 1, .左 = 1250, .寬 = 5900,
       .規則 = 文字規則(50), .綁定 = 綁定成員(&frm報價作業系統::txt印件名稱)},
      // Clear of the name's box, grown to hold its 50 bytes.
      {.欄名 = "種類", .名稱 = "cbo種類", .列 = 1, .左 = 7400, .寬 = 1450, .種類 = 控制項::下拉, .保留 = true,
       .綁定 = 綁定成員(&frm報價作業系統::cbo種類)},
      {.欄名 = "尺寸", .名稱 = "cbo尺寸", .標題 = "尺　　寸:", .列 = 1, .左 = 10100, .寬 = 1700, .種類 = 控制項::下拉,
       .保留 = true, .綁定 = 綁定成員(&frm報價作業系統::cbo尺寸)},
      {.欄名 = "數量", .名稱 = "txt數量", .標題 = "訂購數量:", .列 = 2, .左 = 1250, .寬 = 1200, .規則 = 數字規則(8),
       .值 = 存值::金額, .靠右 = true, .綁定 = 綁定成員(&frm報價作業系統::txt數量)},
      {.欄名 = "成交單價", .名稱 = "txt成交單價", .標題 = "成交單價:", .列 = 2, .左 = 4400, .寬 = 1450,
       .規則 = 金額規則(11), .值 = 存值::金額, .靠右 = true, .綁定 = 綁定成員(&frm報價作業系統::txt成交單價)},
      {.欄名 = "成交總價", .名稱 = "txt成交總價", .標題 = "成交總價:", .列 = 2, .左 = 7300, .寬 = 1450,
       .規則 = 金額規則(10), .值 = 存值::金額, .靠右 = true, .綁定 = 綁定成員(&frm報價作業系統::txt成交總價)},
      {.欄名 = "聯絡電話", .名稱 = "txt聯絡電話", .標題 = "聯絡電話:", .列 = 3, .左 = 1250, .寬 = 2400,
       .規則 = 文字規則(19), .綁定 = 綁定成員(&frm報價作業系統::txt聯絡電話)},
      {.欄名 = "傳真電話", .名稱 = "txt傳真電話", .標題 = "傳真電話:", .列 = 3, .左 = 5200, .寬 = 2400,
       .規則 = 文字規則(19), .綁定 = 綁定成員(&frm報價作業系統::txt傳真電話)},
      // The spaced caption takes a wider caption box, clear of the fax box.
      {.欄名 = "聯絡人", .名稱 = "txt聯絡人", .標題 = "聯  絡  人:", .列 = 3, .左 = 9300, .寬 = 2300,
       .規則 = 文字規則(20), .標題寬 = 1450, .綁定 = 綁定成員(&frm報價作業系統::txt聯絡人)},
      {.欄名 = "備註", .名稱 = "txt備註", .列 = 0, .左 = 0, .寬 = 100, .種類 = 控制項::多行,
       .綁定 = 綁定成員(&frm報價作業系統::txt備註)},
  };
}

qn::common::RecordWindow::Settings 記錄設定() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("報價作業系統");
  s.newAfterSave = true;
  s.queryStartsAfresh = true;
  s.table = QStringLiteral("報價作業");
  s.keyColumn = QStringLiteral("報價單號");
  s.keyLabel = QStringLiteral("報價單號");
  s.highestKeyTitle = QStringLiteral("取得所有報價單號錯誤");
  s.keyLength = k單號長度;
  s.functionKeys = false;
  s.refuseKeysAtByteLimit = true;
  s.fields = 表頭欄位() + qn::common::稅額合計欄位({綁定成員(&frm報價作業系統::lbl合計), 綁定成員(&frm報價作業系統::lbl稅額),
                                                   綁定成員(&frm報價作業系統::lbl總計)});
  s.panelLayout.首列頂 = 240;
  s.panelLayout.標題寬 = 1150;
  s.savedTitle = QStringLiteral("資料更新");
  s.opensInAdd = true;
  return s;
}

qn::common::DocumentWindow::明細設定 報價明細規格() {
  qn::common::DocumentWindow::明細設定 m;
  m.表格 = QStringLiteral("報價明細");
  m.表頭欄 = QStringLiteral("報價單號");
  m.欄 = {
      {.標題 = k代號, .寬度 = 7, .位元組 = 4},
      {.標題 = k內容, .寬度 = 33.6, .位元組 = 30},
      {.標題 = k規格, .寬度 = 14, .位元組 = 20},
      // A quantity keeps its decimals but shows none.
      {.標題 = k數量, .寬度 = 9, .位元組 = 8, .方式 = 輸入方式::二位小數, .顯示小數 = 0, .固定位數 = true},
      {.標題 = k單位, .寬度 = 5, .位元組 = 4},
      {.標題 = k單價, .寬度 = 9, .位元組 = 8, .方式 = 輸入方式::二位小數, .固定位數 = true},
      {.標題 = k金額, .寬度 = 9, .位元組 = 8, .方式 = 輸入方式::整數},
  };
  m.總欄數 = 9;
  m.序欄 = QStringLiteral("序");
  m.列高 = 450;
  return m;
}

// The calculator a clerk gets; the first one the system has unless set.
QStringList& 小算盤命令() {
  static QStringList 命令;
  return 命令;
}

QStringList 找小算盤() {
  if (!小算盤命令().isEmpty()) return 小算盤命令();
  for (const char* name : {"gnome-calculator", "mate-calc", "kcalc", "galculator", "qalculate-gtk", "xcalc"}) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!path.isEmpty()) return {path};
  }
  return {};
}

// A process still running (one that has ended and waits to be reaped counts
// as gone).
bool 執行中(qint64 pid) {
  if (pid <= 0 || ::kill(pid_t(pid), 0) != 0) return false;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  const qsizetype at = line.lastIndexOf(") ");
  return at < 0 || at + 2 >= line.size() || (line[at + 2] != 'Z' && line[at + 2] != 'X');
}

}  // namespace

void frm報價作業系統::設定小算盤程式(const QStringList& 命令) { 小算盤命令() = 命令; }

frm報價作業系統::frm報價作業系統(QWidget* parent)
    : DocumentWindow(記錄設定(), 報價明細規格(), parent),
      單號_(QStringLiteral("報價作業"), QStringLiteral("報價單號"), QStringLiteral("取得報價單號流水號錯誤"), 下一個報價單號),
      複製單號_(單號_) {
  setObjectName(QStringLiteral("frm報價作業系統"));
  fields()->綁定(this);

  txt成交->setAlignment(Qt::AlignCenter);
  // Kind and size: a pick list, any other text may be typed.
  for (QComboBox* c : {cbo種類, cbo尺寸}) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    設定欄位行為(c);
  }
  // The customer: Enter takes the customer the box names (or the look-up);
  // any change of the code empties the short name beside it.
  設定欄位行為(txt客戶代號, {.大寫 = true, .位元組上限 = 10, .按下Enter = [this] {
                               選擇客戶();
                               return true;
                             }});
  connect(txt客戶代號, &QLineEdit::textChanged, lbl客戶簡稱, [this] { lbl客戶簡稱->clear(); });
  scmd客戶代號->setToolTip(QStringLiteral("客戶視窗"));
  connect(scmd客戶代號, &QPushButton::clicked, this, [this] {
    qn::customers::frm客戶輔助視窗 lookup(this);
    if (qn::common::開啟輔助視窗(lookup, QString())) 填入客戶();
  });
  // A typed agreed unit price gives the agreed total at once.
  connect(txt成交單價, &QLineEdit::textEdited, this, [this] { 計算成交總價(); });

  建立版面();
  建立明細規則();

  // Toolbar1's preview, between print and reload; it is enabled and
  // disabled with the record buttons (it follows "reload").
  QAction* reload = 按鈕(QStringLiteral("reload"));
  const QList<QAction*> actions = Toolbar1->actions();
  const int at = int(actions.indexOf(reload));
  預覽按鈕 = new QAction(style()->standardIcon(QStyle::SP_FileDialogInfoView), QStringLiteral("預覽"), Toolbar1);
  預覽按鈕->setObjectName(QStringLiteral("preview"));
  預覽按鈕->setToolTip(QStringLiteral("預覽"));
  Toolbar1->insertAction(at > 0 ? actions[at - 1] : reload, 預覽按鈕);
  預覽按鈕->setEnabled(reload->isEnabled());
  connect(reload, &QAction::enabledChanged, 預覽按鈕, &QAction::setEnabled);
  connect(預覽按鈕, &QAction::triggered, this, [this] {
    QPointer<frm報價作業系統> self(this);
    Toolbar1->setEnabled(false);
    記錄返回點();
    列印報價單(true, txt報價單號->text().trimmed());
    if (self) Toolbar1->setEnabled(true);
  });

  // The print panel: this quotation, all or a range of numbers, printed by
  // the window's own procedure.
  列印設定 = new qn::common::RecordPrintPanel({.table = QStringLiteral("報價作業"),
                                               .keyColumn = QStringLiteral("報價單號"),
                                               .列印 = [this] {
                                                 列印報價單(列印設定->列印動作() == QStringLiteral("預覽列印"), {});
                                               },
                                               .預設條件 = 0});
  for (QLineEdit* box : 列印設定->txt列印範圍) {
    box->setMaxLength(k單號長度);
    設定欄位行為(box, 代號規則(k單號長度));
  }
  設定列印面板(列印設定);

  // The query: one condition within a range of quotation dates.
  pic查詢明細表->設定查詢(報價查詢規格(pic查詢明細表));

  resize(qn::core::twips(12200), qn::core::twips(9600));
}

frm報價作業系統::~frm報價作業系統() = default;

void frm報價作業系統::建立版面() {
  using qn::core::twips;
  auto* frame = static_cast<QVBoxLayout*>(SSFrame1->layout());
  frame->removeWidget(fml明細);
  frame->removeWidget(cmd刪除);
  // The lines and the remark on two tabs.
  tab明細 = new QTabWidget(SSFrame1);
  tab明細->setObjectName(QStringLiteral("tab明細"));
  tab明細->addTab(fml明細, QStringLiteral("明細"));
  auto* 備註頁 = new QWidget;
  auto* 備註 = new QVBoxLayout(備註頁);
  txt備註->setParent(備註頁);
  txt備註->setLineWrapMode(QPlainTextEdit::NoWrap);
  txt備註->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txt備註->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  備註->addWidget(txt備註);
  tab明細->addTab(備註頁, QStringLiteral("備註"));
  frame->insertWidget(0, tab明細, 1);

  // Under the lines: the look-up and row-delete buttons, the totals on light
  // orange and the second toolbar.
  auto* row = new QHBoxLayout;
  cmd輔助 = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), SSFrame1);
  cmd輔助->setObjectName(QStringLiteral("cmd輔助"));
  cmd輔助->setToolTip(QStringLiteral("輔助視窗"));
  cmd輔助->setFocusPolicy(Qt::NoFocus);
  row->addWidget(cmd輔助);
  row->addWidget(cmd刪除);
  row->addSpacing(twips(240));
  qn::common::排列稅額合計(*row, *SSFrame1, {lbl合計, lbl稅額, lbl總計},
                           {"合       計:", "稅       額:", "總       計:"}, k標示底色);
  row->addStretch(1);
  Toolbar2 = qn::common::建立工具列(SSFrame1, QStringLiteral("Toolbar2"),
                                   {{"複製報價單", "  複製  ", "複製報價單", QStyle::SP_FileDialogNewFolder},
                                    {"客戶資料", "客戶", "客戶資料", QStyle::SP_DirHomeIcon},
                                    {"報價資料", "報價", "報價資料", QStyle::SP_FileDialogListView},
                                    {"單價", "計算", "計算成交單價", QStyle::SP_ArrowUp},
                                    {"算盤", "算盤", "小算盤", QStyle::SP_ComputerIcon}},
                                   [this](const QString& key) {
                                     if (key == QStringLiteral("複製報價單")) 複製();
                                     else if (key == QStringLiteral("客戶資料")) 客戶資料();
                                     else if (key == QStringLiteral("報價資料")) 報價資料();
                                     else if (key == QStringLiteral("單價")) 計算成交單價();
                                     else if (key == QStringLiteral("算盤")) 開啟小算盤();
                                   });
  frame->addLayout(row);
  auto* keys = new QHBoxLayout;
  keys->addStretch(1);
  keys->addWidget(Toolbar2);
  frame->addLayout(keys);

  setTabOrder(txt聯絡人, fml明細);
  setTabOrder(fml明細, txt備註);
}

QAction* frm報價作業系統::工具列2(const QString& key) const { return qn::common::工具列按鍵(Toolbar2, key); }

// ---- The line grid ---------------------------------------------------------------------

void frm報價作業系統::建立明細規則() {
  SheetGrid& g = *fml明細;
  auto 選取 = g.onSelectionChanged;
  auto 結束 = g.onEditEnded;
  g.onSelectionChanged = [this, 選取] {
    選取();
    設定輔助按鈕();
  };
  // The text columns begin an edit with the cell's text, to change it.
  g.onEditStarted = [this](SheetGrid::EditStart& e) {
    const QString h = fml明細->columnHeading(e.col);
    if (h == k代號 || h == k內容 || h == k規格 || h == k單位) e.text = fml明細->cellText(e.row, e.col);
  };
  g.onEditEnded = [this, 結束](SheetGrid::EditEnd& e) {
    const QString h = fml明細->columnHeading(e.col);
    const bool 數字欄 = h == k數量 || h == k單價 || h == k金額;
    // A number that is no number is refused, never stored as another one.
    if (數字欄 && !e.cancel && !是數字文字(e.text)) {
      ui::show(QStringLiteral("「%1」數字輸入錯誤!").arg(h), QStringLiteral("訊息"), ui::Buttons::Ok,
               ui::Icon::Warning);
      e.cancel = true;
      fml明細->setFocus();
      return;
    }
    結束(e);
    if (!e.cancel && (h == k數量 || h == k單價)) 計算金額(e.row, e.col, e.text);
  };
  // The totals follow every change of the lines.
  g.onChanged = [this] { 計算合計(); };
  connect(cmd輔助, &QPushButton::clicked, this, [this] {
    fml明細->setFocus();
    開啟明細輔助視窗();
  });
  設定輔助按鈕();
}

void frm報價作業系統::計算金額(int 列, int 欄, const QString& 文字) {
  const QString 數量 = 欄 == k數量欄 ? 文字 : fml明細->cellText(列, k數量欄);
  const QString 單價 = 欄 == k單價欄 ? 文字 : fml明細->cellText(列, k單價欄);
  fml明細->setCellText(列, k金額欄, 整數文字(無下限行金額(qn::db::val(單價), qn::db::val(數量))));
}

void frm報價作業系統::開啟明細輔助視窗() {
  SheetGrid& g = *fml明細;
  if (!檢核上一列資料(g)) return;
  const QString h = g.columnHeading(g.col());
  const int 列 = g.row();
  auto 記錄列 = [this] {
    遞增資料列數(明細().資料列數, *fml明細);
    明細().設定按鈕();
  };
  if (h == k代號) {
    g.endEdit();
    if (!選取報價項目(this)) return;
    g.setCellText(列, k代號欄, g輔助視窗結果[0].trimmed());
    g.setCellText(列, k內容欄, g輔助視窗結果[1].trimmed());
    g.setCellText(列, k單位欄, qn::core::lookupValue(QStringLiteral("單位")));
    g.setCellText(列, k單價欄, qn::core::lookupValue(QStringLiteral("單價")));
    記錄列();
    g.setActiveCell(列, k內容欄);
  } else if (h == k規格 || h == k單位) {
    // A size moves on to the quantity, a unit to the next row's first column.
    const bool 規格 = h == k規格;
    g.endEdit();
    if (!qn::picklists::選取片語(this, 規格 ? QStringLiteral("A-上光尺寸") : QStringLiteral("D-單位"))) return;
    const int 欄 = 規格 ? k規格欄 : k單位欄;
    g.setCellText(列, 欄, 截取字串長度(g輔助視窗結果[0].trimmed(), g.columnByteLimit(欄)));
    記錄列();
    if (規格) g.setActiveCell(列, k數量欄);
    else g.setActiveCell(std::min(列 + 1, g.maxRow()), k代號欄);
  }
  設定輔助按鈕();
  明細().設定按鈕();
}

// The look-up button serves the columns that have a look-up.
void frm報價作業系統::設定輔助按鈕() {
  const QString h = fml明細->columnHeading(fml明細->col());
  cmd輔助->setEnabled(h == k代號 || h == k規格 || h == k單位);
}

void frm報價作業系統::計算合計() {
  double 合計 = 0;
  const int last = fml明細->lastRow();
  for (int r = 1; r <= last; ++r) 合計 += qn::db::val(fml明細->cellText(r, k金額欄));
  qn::common::顯示稅額合計({lbl合計, lbl稅額, lbl總計}, 合計, 稅率_);
}

// ---- Header fields -----------------------------------------------------------------------

void frm報價作業系統::計算成交總價() {
  txt成交總價->setText(整數文字(無下限行金額(qn::db::val(txt成交單價->text()), qn::db::val(txt數量->text()))));
}

void frm報價作業系統::計算成交單價() {
  const double 數量 = qn::db::val(txt數量->text());
  const double 合計 = qn::db::val(lbl合計->text());
  if (txt數量->text().trimmed().isEmpty() || 數量 == 0 || 合計 == 0) return;
  txt成交單價->setText(qn::report::formatValue(qn::db::numberText(合計 / 數量), QStringLiteral("0.00")));
  計算成交總價();
}

void frm報價作業系統::選擇客戶() {
  qn::customers::選取客戶(this, txt客戶代號->text().trimmed(), QStringLiteral("依客戶代號取得客戶資料錯誤"));
  填入客戶();
}

void frm報價作業系統::填入客戶() {
  // The code first: its change empties the short name put in after it.
  txt客戶代號->setText(g輔助視窗結果[0].trimmed());
  lbl客戶簡稱->setText(g輔助視窗結果[1].trimmed());
  txt聯絡電話->setText(qn::core::lookupValue(QStringLiteral("聯絡電話")));
  txt傳真電話->setText(qn::core::lookupValue(QStringLiteral("傳真號碼")));
  txt聯絡人->setText(qn::core::lookupValue(QStringLiteral("聯絡人")));
  稅率_ = qn::db::val(qn::core::lookupValue(QStringLiteral("發票稅率")));
  計算合計();
}

void frm報價作業系統::取得所有片語資料() {
  qn::common::執行讀取(QStringLiteral("取得所有片語資料錯誤"), [this](db::Connection& c) {
    for (auto [box, category] : {std::pair{cbo尺寸, "A-上光尺寸"}, {cbo種類, "B-上光種類"}}) {
      box->clear();
      box->addItem(QString());
      box->addItems(qn::picklists::讀取片語內容(c, QString::fromUtf8(category)));
    }
  });
  cbo尺寸->setCurrentIndex(-1);
  cbo種類->setCurrentIndex(-1);
}

// ---- Modes -------------------------------------------------------------------------------

void frm報價作業系統::首次啟動() {
  // The pick lists are read once for the window's life.
  ui::repaint();
  取得所有片語資料();
  DocumentWindow::首次啟動();
}

void frm報價作業系統::填入預設值() {
  DocumentWindow::填入預設值();
  明細().清除();
  明細().設定按鈕();
  設定輔助按鈕();
  scmd客戶代號->setEnabled(true);
  // A new quotation: empty kind and size, the default remark read afresh,
  // the next number of the month.
  for (QComboBox* c : {cbo種類, cbo尺寸}) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    設定鎖定(c, false);
  }
  取得預設值資料();
  txt備註->setPlainText(g備註預設值);
  g備註預設值.clear();
  txt報價單號->setText(單號_.建議());
  計算合計();
}

void frm報價作業系統::修改資料() {
  明細().清除();
  明細().設定按鈕();
  DocumentWindow::修改資料();
}

void frm報價作業系統::查詢資料() {
  qn::common::QueryPanel* p = pic查詢明細表;
  // After add or edit mode the query starts again from the first option and
  // the default range of dates (the pattern's queryStartsAfresh).
  DocumentWindow::查詢資料();
  p->MSHFlexGrid1->setFocus();
}

void frm報價作業系統::設定查詢條件(int index) {
  DocumentWindow::設定查詢條件(index);
  pic查詢明細表->txt查詢內容[0]->setFocus();
}

// ---- Show, save, delete ----------------------------------------------------------------------

bool frm報價作業系統::讀取資料(qn::db::Connection& c, const QString& key) {
  稅率_ = 0;
  lbl客戶簡稱->clear();
  // Only a quotation whose customer is kept can be shown.
  const std::optional<報價客戶> 客戶 = 讀取報價客戶(c, key);
  if (!客戶) {
    txt客戶代號->clear();
    return false;
  }
  稅率_ = 客戶->發票稅率;
  if (!DocumentWindow::讀取資料(c, key)) return false;
  lbl客戶簡稱->setText(客戶->客戶簡稱.trimmed());
  scmd客戶代號->setEnabled(true);
  計算合計();
  設定輔助按鈕();
  return true;
}

bool frm報價作業系統::檢核數字欄位() {
  const std::pair<QLineEdit*, const char*> boxes[] = {
      {txt數量, "訂購數量"}, {txt成交單價, "成交單價"}, {txt成交總價, "成交總價"}};
  for (auto [box, caption] : boxes) {
    if (是數字文字(box->text())) continue;
    ui::show(QStringLiteral("「%1」數字輸入錯誤!").arg(QString::fromUtf8(caption)), QStringLiteral("錯誤"),
             ui::Buttons::Ok, ui::Icon::Warning);
    box->setFocus();
    選取全部文字(box);
    return false;
  }
  return true;
}

bool frm報價作業系統::檢核資料() {
  fields()->日期補零();
  // A code never confirmed by Enter or the look-up names no customer.
  if (lbl客戶簡稱->text().isEmpty()) txt客戶代號->clear();
  if (txt報價單號->text().trimmed().isEmpty() || lbl客戶簡稱->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「報價單號」、「客戶」欄位不可為空白!"));
    txt報價單號->setFocus();
    return false;
  }
  return fields()->檢核日期({QStringLiteral("報價日期")}) && 檢核數字欄位();
}

void frm報價作業系統::儲存資料() {
  // A cell being typed counts, and the stored totals are those of the lines.
  fml明細->endEdit();
  計算合計();
  DocumentWindow::儲存資料();
}

// A number proposed here and taken meanwhile by another workstation is
// issued anew inside the save's transaction.
void frm報價作業系統::配發代號(qn::db::Connection& c) { 單號_.重新配發(c, *txt報價單號); }

int frm報價作業系統::刪除記錄(qn::db::Connection& c, const QString& key) {
  const int n = DocumentWindow::刪除記錄(c, key);
  if (n > 0) 刪除報價單列印(c, key);
  return n;
}

void frm報價作業系統::明細查詢(int, int) { 開啟明細輔助視窗(); }

// ---- Copy ----------------------------------------------------------------------------------

void frm報價作業系統::複製() {
  g複製報價確認 = false;
  g複製報價單號 = 複製單號_.建議();
  if (!輸入複製報價單(this)) return;
  複製報價單();
}

void frm報價作業系統::複製報價單() {
  // The screen's quotation must pass the save's checks; the new number and
  // date are checked too, since nothing else does before they are stored.
  if (!檢核資料()) return;
  g複製報價日期 = 日期補零(g複製報價日期.trimmed(), 7);
  const QString 新單號 = g複製報價單號.trimmed();
  if (新單號.isEmpty()) {
    ui::error(QStringLiteral("「新報價單號」欄位不可為空白!"));
    return;
  }
  if (檢核日期(g複製報價日期) != 0) {
    ui::show(QStringLiteral("「新報價日期」日期輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    return;
  }
  // The cell being typed counts, and the totals are those of the lines copied.
  fml明細->endEdit();
  計算合計();
  const QList<明細資料> 明細 = 畫面明細();
  QString 單號 = 新單號;
  const auto result = qn::common::執行交易(
      QStringLiteral("複製報價單錯誤"),
      [&](qn::db::Connection& c) {
        // The proposal lost to another workstation meanwhile is issued anew.
        單號 = 複製單號_.重新配發(c, 單號);
        QStringList columns = fields()->寫入欄(true);
        db::Params values = fields()->寫入值(true);
        values[columns.indexOf(QStringLiteral("報價單號"))] = 單號;
        values[columns.indexOf(QStringLiteral("報價日期"))] = g複製報價日期;
        qn::common::插入資料列(c, QStringLiteral("報價作業"), columns, values);
        寫入明細(c, 單號, 明細);
        return true;
      },
      QStringLiteral("新報價單號重複!"));
  if (result != qn::common::交易結果::完成) return;
  g複製報價單號 = 單號;
  ui::done(QStringLiteral("報價單複製完畢!"), QStringLiteral("資料儲存"));
  取得所有代號();
  顯示所選資料(單號);
}

// ---- Second toolbar ------------------------------------------------------------------------

// Both open through the registry, which tests the rights of the launch table.
void frm報價作業系統::客戶資料() { qn::core::強制顯示視窗(QStringLiteral("frm客戶管理系統"), this); }

void frm報價作業系統::報價資料() { qn::core::強制顯示視窗(QStringLiteral("frm報價基本資料"), this); }

void frm報價作業系統::開啟小算盤() {
  // The calculator this window started is still running: the clerk has it.
  if (執行中(小算盤_)) return;
  const QStringList 命令 = 找小算盤();
  qint64 pid = 0;
  if (命令.isEmpty() || !QProcess::startDetached(命令.first(), 命令.mid(1), QString(), &pid)) {
    小算盤_ = 0;
    ui::show(QStringLiteral("無法啟動小算盤!"), QStringLiteral("訊息"), ui::Buttons::Ok, ui::Icon::Warning);
    return;
  }
  小算盤_ = pid;
}

// ---- Printing ------------------------------------------------------------------------------

void frm報價作業系統::列印報價單(bool 預覽, const QString& 單號) {
  std::optional<ui::Hourglass> wait(std::in_place);
  ui::repaint();
  try {
    // Which quotations: the one named, or the print panel's choice.
    報價單選取 選取;
    if (!單號.isEmpty()) {
      列印設定->sopt條件設定[0]->click();
      選取 = {報價單選取::方式::單筆, 單號, {}};
    } else {
      switch (列印設定->條件設定()) {
        case 0:
          選取 = {報價單選取::方式::單筆, 列印設定->lbl列印單筆->text().trimmed(), {}};
          break;
        case 2:
          選取 = {報價單選取::方式::範圍, 列印設定->txt列印範圍[0]->text().trimmed(),
                  列印設定->txt列印範圍[1]->text().trimmed()};
          break;
        default:
          選取 = {報價單選取::方式::全部, {}, {}};
      }
    }
    const db::RecordArray rows = 準備報價單(選取, 取得登入識別碼());
    wait.reset();
    if (rows.isEmpty()) {
      ui::info(QStringLiteral("資料庫中沒有符合條件的資料!"));
      return;
    }
    rpt報價單 layout;
    layout.取得欲列印陣列資料(rows);
    // The quotation goes straight to the default printer.
    qn::report::列印報表(layout, 預覽 ? qn::report::列印方式::預覽 : qn::report::列印方式::列印, false);
  } catch (const std::exception& e) {
    wait.reset();
    ui::show(ui::failureOf(e), QStringLiteral("印表錯誤"), ui::Buttons::Ok, ui::Icon::Information);
  }
}

}  // namespace qn::quotations
