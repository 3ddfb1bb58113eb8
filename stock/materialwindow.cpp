// The material master window and its print panel: the field table (its balance a running
// figure), the query of the window's own option and the stock list's hand-over.
#include "stock/materialwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/querypanel.h"
#include "common/stockbalance.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "picklists/picklists.h"
#include "platform/ui/dialogs.h"
#include "schema/references.h"
#include "stock/materialstore.h"
#include "stock/stockreports.h"

namespace qn::stock {

namespace {

using qn::common::欄位;
using qn::common::綁定成員;

constexpr int kLeft = 1560;
const QString k上光種類 = QStringLiteral("B-上光種類");

QList<欄位> 欄位表() {
  using qn::common::控制項;
  return {
      {.欄名 = "物料代號", .名稱 = "txt物料代號", .標題 = "物料代號:", .列 = 0, .左 = kLeft, .寬 = 1935,
       .規則 = 代號規則(15), .必填 = true, .綁定 = 綁定成員(&frm物料管理系統::txt物料代號)},
      {.欄名 = "物料名稱", .名稱 = "txt物料名稱", .標題 = "物料名稱:", .列 = 1, .左 = kLeft, .寬 = 4935,
       .規則 = 文字規則(50), .必填 = true, .綁定 = 綁定成員(&frm物料管理系統::txt物料名稱)},
      {.欄名 = "上光種類", .名稱 = "cbo上光種類", .標題 = "上光種類:", .列 = 2, .左 = kLeft, .寬 = 1935,
       .種類 = 控制項::下拉, .綁定 = 綁定成員(&frm物料管理系統::cbo上光種類)},
      {.欄名 = "寬度", .名稱 = "txt寬度", .標題 = "寬　　度:", .列 = 3, .左 = kLeft, .寬 = 1395, .規則 = 金額規則(10),
       .靠右 = true, .綁定 = 綁定成員(&frm物料管理系統::txt寬度)},
      // The balance, which receipts, issues, orders and pricing move: a
      // stored material's moves by the stock posting.
      {.欄名 = "庫存", .名稱 = "txt庫存", .標題 = "庫　　存:", .列 = 4, .左 = kLeft, .寬 = 1395, .規則 = 金額規則(10),
       .靠右 = true, .單位 = "M", .累計 = qn::common::調整庫存, .綁定 = 綁定成員(&frm物料管理系統::txt庫存)},
      {.欄名 = "說明1", .名稱 = "txt說明", .標題 = "備　　註:", .列 = 5, .左 = kLeft, .寬 = 8715, .規則 = 文字規則(100),
       .綁定 = 綁定成員(&frm物料管理系統::txt說明)},
  };
}

qn::common::RecordWindow::Settings 記錄設定() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("物料管理系統");
  s.table = QStringLiteral("物料資料");
  s.keyColumn = QStringLiteral("物料代號");
  s.highestKeyTitle = QStringLiteral("取得所有物料代號錯誤");
  s.proposesKeys = true;
  s.proposalTitle = QStringLiteral("取得物料代號流水號錯誤");
  s.keyLength = 15;
  s.keySet = true;
  s.renameQuestion = QStringLiteral("確定修改物料編號?");
  s.fields = 欄位表();
  s.panelLayout.列距 = 840;
  // A box grown to hold its whole limit stops short of the window's edge.
  s.panelLayout.右界 = 11790;
  s.blankMessage = QStringLiteral("「物料代號」、「物料名稱」欄位不可為空白!");
  s.references = &qn::schema::主檔(QStringLiteral("物料資料"));
  s.deleteRefusal = QStringLiteral("此筆物料資料有出、入庫資料, 故無法刪除資料!");
  s.duplicateMessage = QStringLiteral("物料編號重複!");
  s.queryStartsAfresh = true;
  return s;
}

}  // namespace

// ---- The print panel -------------------------------------------------------------------------

物料列印面板::物料列印面板(QWidget* parent) : PrintPanel(parent) {
  setObjectName(QStringLiteral("物料列印面板"));
  auto* grid = new QGridLayout(this);
  auto* caption = new QLabel(QStringLiteral("條件設定"), this);
  caption->setObjectName(QStringLiteral("Label21"));
  grid->addWidget(caption, 0, 0, 1, 4);
  const int limits[] = {15, 15, 50};
  for (int i = 0; i < 3; ++i) {
    txt列印範圍[i] = new QLineEdit(this);
    txt列印範圍[i]->setObjectName(QStringLiteral("txt列印範圍(%1)").arg(i));
    設定欄位行為(txt列印範圍[i], 代號規則(limits[i]));
  }
  grid->addWidget(new QLabel(QStringLiteral("物料代號:"), this), 1, 0);
  grid->addWidget(txt列印範圍[0], 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("～"), this), 1, 2);
  grid->addWidget(txt列印範圍[1], 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("物料名稱:"), this), 2, 0);
  grid->addWidget(txt列印範圍[2], 2, 1, 1, 3);
  schk條件設定 = new QCheckBox(QStringLiteral("庫存 < ０不印"), this);
  schk條件設定->setObjectName(QStringLiteral("schk條件設定"));
  設定欄位行為(schk條件設定);
  grid->addWidget(schk條件設定, 3, 1, 1, 3);
  grid->addLayout(qn::common::建立列印按鈕(this, ssc預覽列印, ssc列印), 4, 0, 1, 4);
  grid->setRowStretch(5, 1);
  connect(ssc列印, &QPushButton::clicked, this, [this] { 列印物料庫存表(false); });
  connect(ssc預覽列印, &QPushButton::clicked, this, [this] { 列印物料庫存表(true); });
}

void 物料列印面板::進入列印(const QString&, int 代號長度) {
  for (QLineEdit* box : txt列印範圍) 開放欄位(box);
  txt列印範圍[0]->clear();
  txt列印範圍[1]->setText(QString(代號長度, QLatin1Char('z')));
  txt列印範圍[2]->clear();
}

void 物料列印面板::列印物料庫存表(bool 預覽) {
  g列印起 = txt列印範圍[0]->text().trimmed();
  g列印迄 = 補足代號迄(txt列印範圍[1]->text());
  g報表選項 = txt列印範圍[2]->text().trimmed();
  g庫存過濾 = schk條件設定->isChecked();
  qn::common::列印選取資料(物料庫存表語法(g列印起, g列印迄, g報表選項, g庫存過濾),
                           [] { return std::make_unique<rpt物料名冊資料表>(); }, 預覽);
}

// ---- The window --------------------------------------------------------------------------------

frm物料管理系統::frm物料管理系統(QWidget* parent) : RecordWindow(記錄設定(), parent) {
  setObjectName(QStringLiteral("frm物料管理系統"));
  fields()->綁定(this);
  // A coating kind of the pick list, or any text typed.
  cbo上光種類->setEditable(true);
  cbo上光種類->setInsertPolicy(QComboBox::NoInsert);
  cbo上光種類->setCompleter(nullptr);
  設定欄位行為(cbo上光種類);

  設定查詢(物料主檔查詢規格());

  列印面板_物料 = new 物料列印面板;
  設定列印面板(列印面板_物料);
  resize(qn::core::twips(11910), qn::core::twips(8205));
}

// Read afresh at every new record and every record shown, the box keeping
// what it shows.
void frm物料管理系統::依類別取得片語資料(const QString& 類別, QComboBox* 方塊) {
  qn::picklists::依類別項目重填片語資料(類別, 方塊, QStringLiteral("依類別取得片語資料錯誤"));
}

void frm物料管理系統::新增資料() {
  RecordWindow::新增資料();
  依類別取得片語資料(k上光種類, cbo上光種類);
  設定輸入欄位(txt庫存);
  txt物料代號->setFocus();
  選取全部文字(txt物料代號);
}

// The query of the window's own option (not a shared variable): the code or
// the name contains the condition.
qn::common::RecordWindow::QueryStatement frm物料管理系統::產生查詢語法() {
  return 物料查詢語法(pic查詢明細表->選取條件(), pic查詢明細表->條件值());
}

bool frm物料管理系統::讀取資料(db::Connection& c, const QString& key) {
  依類別取得片語資料(k上光種類, cbo上光種類);
  if (!RecordWindow::讀取資料(c, key)) return false;
  // Numbers show as their plain decimal text (an unreadable one as 0).
  txt寬度->setText(qn::common::庫存數字文字(txt寬度->text()));
  txt庫存->setText(qn::common::庫存數字文字(txt庫存->text()));
  return true;
}

// Numbers are stored as their plain decimal text; an empty box as 0.
bool frm物料管理系統::檢核資料() {
  if (!RecordWindow::檢核資料()) return false;
  txt寬度->setText(qn::common::庫存數字文字(txt寬度->text()));
  txt庫存->setText(qn::common::庫存數字文字(txt庫存->text()));
  return true;
}

void frm物料管理系統::顯示刪除拒絕() {
  ui::show(刪除拒絕訊息(), QStringLiteral("警告"), ui::Buttons::Ok, ui::Icon::Warning);
}

}  // namespace qn::stock
