#include "orders/orderwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>

#include "common/lookupwindow.h"
#include "common/querypanel.h"
#include "common/toolbar.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "core/windowutil.h"
#include "customers/customercriteria.h"
#include "customers/customerlookup.h"
#include "orders/copydialog.h"
#include "orders/orderstore.h"
#include "picklists/picklists.h"
#include "platform/base/units.h"
#include "platform/report/format.h"
#include "platform/ui/dialogs.h"
#include "schema/references.h"
#include "vendors/stafflookup.h"
#include "vendors/vendorlookup.h"

namespace qn::orders {

using qn::common::控制項;
using qn::common::存值;
using qn::common::寫入;
using qn::common::唯讀;
using qn::common::欄位;
using qn::common::綁定成員;

namespace {

constexpr int c1 = 1560, c2 = 5580, c3 = 9540;
constexpr int k夥伴標籤左 = c3 + 1455 + 330 + 60;  // a partner's name beside its code box and button

// The customer box: the customers' match and look-up; a look-up closed with
// nothing keeps the typed code (never stored unconfirmed).
const qn::common::主檔設定& 客戶主檔() {
  static const qn::common::主檔設定 k = [] {
    qn::common::主檔設定 m = qn::customers::客戶主檔();
    m.未選清空 = false;
    return m;
  }();
  return k;
}

// The record panel, row by row, in tab order. The combos of the pick lists
// keep their Tag "-1": the window fills and empties them itself. The marks
// pricing and delivery notes own (and the machine a delivery posts) are
// written by a change only when the clerk changed them; the material
// columns only by a new order.
QList<欄位> 欄位表() {
  return {
      {.欄名 = "訂單單號", .名稱 = "txt訂單單號", .標題 = "訂單單號:", .列 = 0, .左 = c1, .寬 = 1455, .規則 = 代號規則(10),
       .綁定 = 綁定成員(&frm訂單作業系統::txt訂單單號)},
      {.欄名 = "訂單日期", .名稱 = "txt訂單日期", .標題 = "訂單日期:", .列 = 0, .左 = c2, .寬 = 975, .規則 = 日期規則(),
       .預設今日 = true,
       .綁定 = 綁定成員(&frm訂單作業系統::txt訂單日期)},
      {.欄名 = "客戶代號", .名稱 = "txt客戶代號", .標題 = "客戶名稱:", .列 = 0, .左 = c3, .寬 = 1455,
       .規則 = 代號規則(10), .種類 = 控制項::代號, .按鈕 = "scmd客戶代號",
       .代號 = {.主檔 = &客戶主檔(), .標籤 = "lbl客戶簡稱", .按鈕後焦點 = "txt品名"},
       .綁定 = 綁定成員(&frm訂單作業系統::txt客戶代號), .綁定按鈕 = 綁定成員(&frm訂單作業系統::scmd客戶代號)},
      {.名稱 = "lbl客戶簡稱", .列 = 0, .左 = k夥伴標籤左, .寬 = 2700, .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&frm訂單作業系統::lbl客戶簡稱)},
      {.欄名 = "品名", .名稱 = "txt品名", .標題 = "品　　名:", .列 = 1, .左 = c1, .寬 = 6435, .規則 = 文字規則(50),
       .綁定 = 綁定成員(&frm訂單作業系統::txt品名)},
      {.欄名 = "載紙月", .名稱 = "txt載紙月", .標題 = "載紙日期:", .列 = 1, .左 = c3, .寬 = 420, .規則 = 數字規則(2),
       .單位 = "月", .單位寬 = 240,
       .綁定 = 綁定成員(&frm訂單作業系統::txt載紙月)},
      {.欄名 = "載紙日", .名稱 = "txt載紙日", .列 = 1, .左 = c3 + 780, .寬 = 420, .規則 = 數字規則(2), .單位 = "日",
       .單位寬 = 240,
       .綁定 = 綁定成員(&frm訂單作業系統::txt載紙日)},
      {.欄名 = "客戶單號", .名稱 = "txt客戶單號", .列 = 1, .左 = c3 + 1620, .寬 = 1695, .規則 = 文字規則(12),
       .綁定 = 綁定成員(&frm訂單作業系統::txt客戶單號)},
      {.欄名 = "上光尺寸", .名稱 = "cbo上光尺寸", .標題 = "上光尺寸:", .列 = 2, .左 = c1, .寬 = 2475, .種類 = 控制項::下拉,
       .保留 = true,
       .綁定 = 綁定成員(&frm訂單作業系統::cbo上光尺寸)},
      {.欄名 = "上光種類", .名稱 = "cbo上光種類", .標題 = "上光種類:", .列 = 2, .左 = c2, .寬 = 2475, .種類 = 控制項::下拉,
       .保留 = true,
       .綁定 = 綁定成員(&frm訂單作業系統::cbo上光種類)},
      {.欄名 = "載紙地點", .名稱 = "txt載紙地點", .標題 = "載紙地點:", .列 = 2, .左 = c3, .寬 = 1455,
       .規則 = 代號規則(10), .種類 = 控制項::代號, .按鈕 = "scmd載紙地點",
       .代號 = {.主檔 = &qn::vendors::上游廠商主檔(), .標籤 = "lbl載紙地點", .按鈕後焦點 = "cbo上光面數",
               .空白不查 = true},
       .綁定 = 綁定成員(&frm訂單作業系統::txt載紙地點), .綁定按鈕 = 綁定成員(&frm訂單作業系統::scmd載紙地點)},
      {.名稱 = "lbl載紙地點", .列 = 2, .左 = k夥伴標籤左, .寬 = 2700, .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&frm訂單作業系統::lbl載紙地點)},
      {.欄名 = "上光面數", .名稱 = "cbo上光面數", .標題 = "上光面數:", .列 = 3, .左 = c1, .寬 = 1335, .種類 = 控制項::下拉,
       .保留 = true,
       .綁定 = 綁定成員(&frm訂單作業系統::cbo上光面數)},
      {.欄名 = "機別", .名稱 = "cbo機別", .標題 = "機　　別:", .列 = 3, .左 = c2, .寬 = 1335, .種類 = 控制項::下拉,
       .保留 = true, .他處所有 = true,
       .綁定 = 綁定成員(&frm訂單作業系統::cbo機別)},
      {.欄名 = "載紙司機", .名稱 = "txt載紙司機", .標題 = "載紙司機:", .列 = 3, .左 = c3, .寬 = 1455,
       .規則 = 代號規則(10), .種類 = 控制項::代號, .按鈕 = "scmd載紙司機",
       .代號 = {.主檔 = &qn::vendors::司機主檔(), .標籤 = "lbl載紙司機", .按鈕後焦點 = "txt進紙數量",
               .空白不查 = true},
       .綁定 = 綁定成員(&frm訂單作業系統::txt載紙司機), .綁定按鈕 = 綁定成員(&frm訂單作業系統::scmd載紙司機)},
      {.名稱 = "lbl載紙司機", .列 = 3, .左 = k夥伴標籤左, .寬 = 2700, .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&frm訂單作業系統::lbl載紙司機)},
      {.欄名 = "進紙數量", .名稱 = "txt進紙數量", .標題 = "需求數量:", .列 = 4, .左 = c1, .寬 = 2475, .規則 = 金額規則(20),
       .靠右 = true, .單位 = "車", .單位寬 = 240,
       .綁定 = 綁定成員(&frm訂單作業系統::txt進紙數量)},
      {.欄名 = "完工數量", .名稱 = "txt完工數量", .標題 = "完工數量:", .列 = 4, .左 = c2, .寬 = 1335, .規則 = 金額規則(10),
       .值 = 存值::數值, .靠右 = true, .他處所有 = true, .唯讀時機 = 唯讀::總是,
       .綁定 = 綁定成員(&frm訂單作業系統::txt完工數量)},
      {.欄名 = "完工日期", .名稱 = "txt完工日期", .標題 = "完工日期:", .列 = 4, .左 = c3, .寬 = 975, .規則 = 日期規則(),
       .他處所有 = true,
       .綁定 = 綁定成員(&frm訂單作業系統::txt完工日期)},
      {.欄名 = "送貨狀態", .名稱 = "cbo送貨狀態", .標題 = "送貨:", .列 = 4, .左 = c3 + 1695, .寬 = 615,
       .種類 = 控制項::下拉, .預設 = "N", .選項 = {"N", "Y"}, .保留 = true, .他處所有 = true, .標題寬 = 600,
       .綁定 = 綁定成員(&frm訂單作業系統::cbo送貨狀態)},
      {.欄名 = "送貨日期", .名稱 = "txt送貨日期", .列 = 4, .左 = c3 + 2370, .寬 = 975, .規則 = 日期規則(),
       .他處所有 = true,
       .綁定 = 綁定成員(&frm訂單作業系統::txt送貨日期)},
      {.欄名 = "廠商簡稱", .名稱 = "txt廠商簡稱", .標題 = "送貨地址:", .列 = 5, .左 = c1, .寬 = 1455, .規則 = 文字規則(10),
       .種類 = 控制項::代號, .按鈕 = "scmd送貨地址",
       .代號 = {.主檔 = &qn::vendors::下游廠商主檔(), .顯示 = 1, .帶入 = {{"txt廠商代號", "廠商代號"}, {"lbl廠商地址", "送貨地址1"}},
               .按鈕後焦點 = "txt備註", .空白不查 = true},
       .綁定 = 綁定成員(&frm訂單作業系統::txt廠商簡稱), .綁定按鈕 = 綁定成員(&frm訂單作業系統::scmd送貨地址)},
      {.欄名 = "送貨地址", .名稱 = "lbl廠商地址", .列 = 5, .左 = c1 + 1455 + 330 + 60, .寬 = 7020,
       .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&frm訂單作業系統::lbl廠商地址)},
      {.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 6, .左 = c1, .寬 = 8865, .規則 = 文字規則(255),
       .種類 = 控制項::多行, .保留前空白 = true, .列數 = 2,
       .綁定 = 綁定成員(&frm訂單作業系統::txt備註)},
      // Never shown.
      {.欄名 = "廠商代號", .名稱 = "txt廠商代號", .列 = 8, .寬 = 975, .規則 = 代號規則(10), .隱藏 = true,
       .綁定 = 綁定成員(&frm訂單作業系統::txt廠商代號)},
      {.欄名 = "請款單號", .名稱 = "txt請款單號", .列 = 8, .寬 = 975, .規則 = 文字規則(10), .隱藏 = true,
       .綁定 = 綁定成員(&frm訂單作業系統::txt請款單號)},
      {.欄名 = "物料代號", .名稱 = "txt物料代號", .列 = 8, .寬 = 975, .規則 = 文字規則(15), .隱藏 = true,
       .寫入時機 = 寫入::不寫,
       .綁定 = 綁定成員(&frm訂單作業系統::txt物料代號)},
      {.欄名 = "原出庫數量", .名稱 = "txt原出庫數量", .列 = 8, .寬 = 975, .值 = 存值::金額, .隱藏 = true,
       .寫入時機 = 寫入::僅新增,
       .綁定 = 綁定成員(&frm訂單作業系統::txt原出庫數量)},
      {.欄名 = "出庫數量", .名稱 = "txt出庫數量", .列 = 8, .寬 = 975, .值 = 存值::數值, .隱藏 = true,
       .寫入時機 = 寫入::僅新增},
      {.欄名 = "送貨", .名稱 = "txt送貨", .列 = 8, .寬 = 975, .隱藏 = true, .他處所有 = true,
       .綁定 = 綁定成員(&frm訂單作業系統::txt送貨)},
  };
}

qn::common::RecordWindow::Settings 記錄設定() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("訂單作業系統");
  s.queryStartsAfresh = true;
  s.table = QStringLiteral("訂單作業");
  s.keyColumn = QStringLiteral("訂單單號");
  s.highestKeyTitle = QStringLiteral("取得所有訂單單號錯誤");
  s.keyLength = 10;
  s.opensInAdd = true;
  s.fields = 欄位表();
  s.panelLayout.首列頂 = 960;
  s.references = &qn::schema::主檔(QStringLiteral("訂單作業"));
  s.deleteRefusal = QStringLiteral("因為此筆訂單資料包含相關送貨資料紀錄, 故無法刪除紀錄!");
  return s;
}

QLabel* 標籤(QWidget* parent, const char* name, int row, int left, int width, const QColor& colour) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromUtf8(name));
  l->setFont(qn::fonts::font(QStringLiteral("新細明體"), 12));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colour);
  l->setPalette(p);
  l->setGeometry(qn::core::twips(left), qn::core::twips(960 + row * 540), qn::core::twips(width), qn::core::twips(375));
  l->hide();
  return l;
}

// An amount as the labels show it: whole, halves away from zero, thousands separated.
QString 金額文字(double v) { return qn::report::formatValue(db::numberText(v), QStringLiteral("###,##,##0")); }

}  // namespace

frm訂單作業系統::frm訂單作業系統(QWidget* parent)
    : DocumentWindow(記錄設定(), {}, parent),
      單號_(QStringLiteral("訂單作業"), QStringLiteral("訂單單號"), QStringLiteral("本月訂單單號已編到9999號, 無法再自動編號!"),
            QStringLiteral("取得訂單單號流水號錯誤")) {
  setObjectName(QStringLiteral("frm訂單作業系統"));
  // A new order without a number gets the month's next one inside the save's
  // transaction; a number this window issued and another workstation took
  // meanwhile is issued anew. A number the clerk typed is stored as typed.
  設定單號配發(單號_);
  fields()->綁定(this);
  for (QLineEdit* b : {txt載紙月, txt載紙日}) b->setAlignment(Qt::AlignHCenter);
  // A size may be typed as width and height; the other lists may hold a
  // stored text that is no longer offered, which is kept as it stands.
  for (QComboBox* c : {cbo上光尺寸, cbo上光種類, cbo上光面數, cbo機別}) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    設定欄位行為(c);
  }
  cbo上光面數->addItems({QStringLiteral("單面"), QStringLiteral("雙面")});
  cbo上光面數->setCurrentIndex(-1);

  lbl金額 = 標籤(pic基本資料, "lbl金額", 5, 10740, 3000, QColor(255, 0, 0));
  lbl另計 = 標籤(pic基本資料, "lbl另計", 6, 10740, 3000, QColor(255, 0, 0));
  lbl經辦 = 標籤(pic基本資料, "lbl經辦", 7, 10740, 3000, QColor(0, 0, 0));
  line送貨 = new QFrame(pic基本資料);
  line送貨->setObjectName(QStringLiteral("line送貨"));
  line送貨->setFrameStyle(QFrame::NoFrame);
  line送貨->setAutoFillBackground(true);
  QPalette red = line送貨->palette();
  red.setColor(QPalette::Window, QColor(255, 0, 0));
  line送貨->setPalette(red);
  line送貨->setGeometry(qn::core::twips(120), qn::core::twips(960 + 5 * 540 - 90), qn::core::twips(13560),
                        qn::core::twips(45));
  line送貨->hide();

  Toolbar2 = qn::common::建立工具列(pic基本資料, QStringLiteral("Toolbar2"),
                                   {{"複製訂單", "複製", "複製訂單", QStyle::SP_FileDialogNewFolder},
                                    {"客戶資料", "客戶", "客戶資料", QStyle::SP_DirHomeIcon},
                                    {"廠商資料", "廠商", "廠商資料", QStyle::SP_DriveNetIcon},
                                    {"司機資料", "司機", "司機資料", QStyle::SP_ComputerIcon},
                                    {"片語資料", "片語", "片語資料", QStyle::SP_FileDialogListView},
                                    {"單價資料", "單價", "單價資料", QStyle::SP_FileDialogDetailedView},
                                    {"排程資料", "排程", "排程資料", QStyle::SP_FileDialogInfoView},
                                    {"批價", "批價", "批價", QStyle::SP_DialogApplyButton},
                                    {"送貨", "送貨", "送貨作業系統", QStyle::SP_ArrowForward}},
                                   [this](const QString& key) { 工具列2按下(key); });
  Toolbar2->setGeometry(qn::core::twips(120), qn::core::twips(60), Toolbar2->sizeHint().width(),
                        Toolbar2->sizeHint().height());
  // Links to windows not built yet stay greyed (批價: 設定工具列2).
  for (const char* key : {"客戶資料", "廠商資料", "司機資料", "片語資料", "單價資料", "排程資料", "送貨"}) {
    static const QHash<QString, QString> windows = {{"客戶資料", "frm客戶管理系統"},
                                                    {"廠商資料", "frm廠商管理系統"},
                                                    {"司機資料", "frm司機管理系統"},
                                                    {"片語資料", "frm片語基本資料"},
                                                    {"單價資料", "frm單價基本資料"},
                                                    {"排程資料", "frm排程作業系統"},
                                                    {"送貨", "frm送貨作業系統"}};
    const QString k = QString::fromUtf8(key);
    qn::common::工具列按鍵(Toolbar2, k)->setEnabled(qn::core::isRegistered(windows.value(k)));
  }
  qn::common::工具列按鍵(Toolbar2, QStringLiteral("送貨"))->setEnabled(qn::core::isRegistered("frm送貨作業系統"));
  設定工具列2(false);

  // A customer picked brings its tax rate and closing day.
  fields()->選定後 = [](const 欄位& f) {
    if (f.欄名 != QStringLiteral("客戶代號")) return;
    g發票稅率 = db::val(qn::core::lookupValue(QStringLiteral("發票稅率")));
    g結帳日 = qn::core::lookupValue(QStringLiteral("結帳日"));
  };
  connect(txt送貨, &QLineEdit::textChanged, this, [this] { 送貨標記變更(); });
  建立查詢面板();
  建立列印面板();
  resize(qn::core::twips(14400), qn::core::twips(7800));
}

// ---- Opening and modes -------------------------------------------------------------------

void frm訂單作業系統::首次啟動() {
  ui::repaint();
  取得所有片語資料();
  cbo上光面數->clear();
  cbo上光面數->addItems({QStringLiteral("單面"), QStringLiteral("雙面")});
  cbo上光面數->setCurrentIndex(-1);
  DocumentWindow::首次啟動();
}

void frm訂單作業系統::新增資料() {
  訂單顯示中_ = false;
  DocumentWindow::新增資料();
  標示欄位(txt訂單單號);
  設定輸入欄位(txt客戶代號);
  scmd客戶代號->setEnabled(true);
  g訂單單號.clear();
  g結帳日.clear();
  g發票稅率 = 0;
  for (QWidget* w : {static_cast<QWidget*>(line送貨), static_cast<QWidget*>(lbl金額), static_cast<QWidget*>(lbl另計),
                     static_cast<QWidget*>(lbl經辦)})
    w->hide();
  // The pick-list combos keep their lists; a new order starts with their texts empty.
  for (QComboBox* c : {cbo上光尺寸, cbo上光種類, cbo上光面數, cbo機別}) {
    c->setCurrentIndex(-1);
    c->clearEditText();
    c->setEnabled(true);
    設定鎖定(c, false);
    設定底色(c, k視窗底色);
  }
  for (QComboBox* c : {cbo上光尺寸查詢, cbo上光種類查詢, cbo上光面數查詢}) 設定鎖定(c, false);
  cbo機別->setEditText(QStringLiteral("A"));
  設定鎖定(cbo送貨狀態, false);
  txt送貨->clear();
  單號_.清除();
  設定工具列2(false);
  setEnabled(true);
  txt客戶代號->setFocus();
}

void frm訂單作業系統::設定工具列2(bool 顯示中) {
  qn::common::工具列按鍵(Toolbar2, QStringLiteral("複製訂單"))->setEnabled(顯示中);
  // Pricing opens from here once the pricing window is built.
  qn::common::工具列按鍵(Toolbar2, QStringLiteral("批價"))->setEnabled(顯示中 && qn::core::isRegistered("frm訂單批價"));
}

// ---- Pick lists ------------------------------------------------------------------------------

// Read again after the pick-list window, while an order (or the clerk's
// typing, or a query's condition) is on screen: each box keeps its text, so
// the next save writes what the clerk saw, never an emptied box or the
// list's first entry (and the machine a delivery posted stays unwritten).
void frm訂單作業系統::取得所有片語資料() {
  qn::common::執行讀取(QStringLiteral("取得所有片語資料錯誤"), [this](db::Connection& c) {
    auto category = [&](const char* name) { return qn::picklists::讀取片語內容(c, QString::fromUtf8(name)); };
    auto fill = [](std::initializer_list<QComboBox*> boxes, const QStringList& items) {
      for (QComboBox* box : boxes) qn::core::重填清單(box, items);
    };
    // The query panel offers the same sizes and kinds as the order.
    fill({cbo上光尺寸, cbo上光尺寸查詢}, category("A-上光尺寸") << QString());
    fill({cbo上光種類, cbo上光種類查詢}, category("B-上光種類") << QString());
    fill({cbo機別}, QStringList{QString()} + category("C-機別"));
  });
}

// ---- Display -----------------------------------------------------------------------------------

bool frm訂單作業系統::讀取資料(db::Connection& c, const QString& key) {
  訂單顯示中_ = false;
  設定工具列2(true);
  for (QLabel* l : {lbl客戶簡稱, lbl載紙地點, lbl載紙司機}) l->clear();
  g訂單單號.clear();
  g結帳日.clear();
  g發票稅率 = 0;
  for (QWidget* w : {static_cast<QWidget*>(line送貨), static_cast<QWidget*>(lbl金額), static_cast<QWidget*>(lbl另計),
                     static_cast<QWidget*>(lbl經辦)})
    w->hide();
  if (!DocumentWindow::讀取資料(c, key)) return false;

  // The partners as their masters have them now: a code no master row has
  // any more shows empty.
  const db::RecordArray order = 讀取訂單夥伴(c, key);
  if (order.isEmpty()) return false;
  txt客戶代號->setText(order.value("客戶代號", 0).trimmed());
  lbl客戶簡稱->setText(order.value("客戶簡稱", 0).trimmed());
  if (!order.value("客戶代號", 0).trimmed().isEmpty()) {
    g結帳日 = order.value("結帳日", 0).trimmed();
    g發票稅率 = db::val(order.value("發票稅率", 0));
  }
  txt載紙地點->setText(order.value("廠商代號", 0).trimmed());
  lbl載紙地點->setText(order.value("廠商簡稱", 0).trimmed());
  txt載紙司機->setText(order.value("司機代號", 0).trimmed());
  lbl載紙司機->setText(order.value("司機名稱", 0).trimmed());
  const QString clerk = order.value("經辦", 0).trimmed();
  lbl經辦->setText(QStringLiteral("經辦：") + clerk);
  lbl經辦->setVisible(!clerk.isEmpty());

  顯示金額標籤(c, key);
  送貨標記變更();
  訂單顯示中_ = true;
  return true;
}

void frm訂單作業系統::排程已存(const QHash<QString, db::RecordArray>& 訂單) {
  if (目前模式() != qn::common::模式::修改 || !記錄顯示中()) return;
  const auto it = 訂單.constFind(目前代號().trimmed());
  if (it != 訂單.constEnd()) 已存欄位顯示(*it);
}

// The priced amount and the extra charges of the order, each shown when not 0.
void frm訂單作業系統::顯示金額標籤(db::Connection& c, const QString& 單號) {
  const 訂單金額 r = 讀取訂單金額(c, 單號);
  if (!r.已批價) return;
  const double amount = r.小計, extra = r.另計;
  lbl金額->setText(QStringLiteral("金額：") + 金額文字(amount) + QStringLiteral(" 元"));
  lbl金額->setVisible(amount != 0);
  lbl另計->setText(QStringLiteral("另計：") + 金額文字(extra) + QStringLiteral(" 元"));
  lbl另計->setVisible(extra != 0);
}

void frm訂單作業系統::顯示金額(const QString& 單號) {
  lbl金額->hide();
  lbl另計->hide();
  qn::common::執行讀取(QStringLiteral("顯示金額錯誤"), [&](db::Connection& c) { 顯示金額標籤(c, 單號); });
}

// A priced order keeps its customer.
void frm訂單作業系統::送貨標記變更() {
  const bool priced = txt送貨->text() == QStringLiteral("V");
  line送貨->setVisible(priced);
  if (priced) {
    設定唯讀欄位(txt客戶代號);
  } else {
    設定輸入欄位(txt客戶代號);
  }
  scmd客戶代號->setEnabled(!priced);
}

// ---- The partner groups ---------------------------------------------------------------------

bool frm訂單作業系統::依客戶代號取得單價資料(const QString& 客戶代號) {
  return 比對單價客戶(客戶代號);
}

// ---- Save ------------------------------------------------------------------------------------------

// The pick-up day within its month; the month is read by its value, so "01" is January.
bool frm訂單作業系統::檢核載紙日期() {
  const QString month = txt載紙月->text().trimmed(), day = txt載紙日->text().trimmed();
  auto refuse = [](QLineEdit* box, const char* text) {
    ui::show(QString::fromUtf8(text), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    box->setFocus();
    選取全部文字(box);
    return false;
  };
  const int m = int(db::val(month));
  if (!month.isEmpty() && (m < 1 || m > 12)) return refuse(txt載紙月, "「載紙日期」月份輸入錯誤!");
  if (day.isEmpty()) return true;
  static const int kLast[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int last = month.isEmpty() ? 0 : kLast[m];
  const int d = int(db::val(day));
  if (d < 1 || (last > 0 && d > last)) return refuse(txt載紙日, "「載紙日期」日期輸入錯誤!");
  return true;
}

bool frm訂單作業系統::檢核資料() {
  fields()->日期補零();
  fields()->丟棄未確認代號();
  if (目前模式() == qn::common::模式::修改 && txt訂單單號->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「訂單單號」欄位不可為空白!"));
    return false;
  }
  if (lbl客戶簡稱->text().trimmed().isEmpty() || txt訂單日期->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「客戶」、「訂單日期」欄位不可為空白!"));
    return false;
  }
  return fields()->檢核日期({QStringLiteral("訂單日期"), QStringLiteral("送貨日期"), QStringLiteral("完工日期")}) &&
         檢核載紙日期();
}

QString frm訂單作業系統::取得訂單單號流水號() { return 單號_.流水號(); }

// The material an order took from the stock goes back when the order is
// deleted; a change moves only the difference (orderstore).
void frm訂單作業系統::異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) { 訂單物料過帳(c, 原單, 新單); }

// ---- Copy --------------------------------------------------------------------------------------------

void frm訂單作業系統::複製訂單() {
  日期補零(txt訂單日期, 7);
  // A destination name typed without a pick goes into the copy as typed.
  fields()->丟棄未確認代號({txt廠商簡稱->objectName()});
  if (txt訂單單號->text().trimmed().isEmpty() || lbl客戶簡稱->text().trimmed().isEmpty() ||
      txt客戶代號->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「訂單單號」、「客戶」欄位不可為空白!"));
    return;
  }
  if (!fields()->檢核日期({QStringLiteral("訂單日期")}) || !檢核載紙日期()) return;
  // The new number and date are checked too: a copy is never stored under
  // an empty number or with a date the order window would refuse.
  const QString number = g複製訂單單號.trimmed();
  const QString date = 日期補零(g複製訂單日期, 7).trimmed();
  if (number.isEmpty()) {
    ui::error(QStringLiteral("「新訂單單號」欄位不可為空白!"));
    return;
  }
  if (date.isEmpty() || 檢核日期(date) != 0) {
    ui::show(QStringLiteral("「新訂單日期」日期輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    return;
  }
  const qn::common::欄位表& f = *fields();
  QStringList columns = {"訂單單號", "訂單日期"};
  db::Params values = {number, date};
  for (const char* column : {"客戶代號", "品名", "載紙月", "載紙日", "上光尺寸", "上光種類", "載紙地點", "上光面數", "機別",
                             "載紙司機", "進紙數量", "請款單號", "廠商代號", "廠商簡稱", "送貨地址"}) {
    columns << QString::fromUtf8(column);
    values << f.文字(QString::fromUtf8(column));
  }
  columns << "備註" << "完工數量" << "送貨狀態" << "出庫數量" << "原出庫數量";
  values << txt備註->toPlainText().trimmed() << 0.0 << QStringLiteral("N") << 0.0 << 0.0;
  const auto result = qn::common::執行交易(
      QStringLiteral("複製訂單錯誤"),
      [&](db::Connection& c) {
        新增複製訂單(c, columns, values);
        return true;
      },
      QStringLiteral("新訂單單號重複!"));
  if (result != qn::common::交易結果::完成) return;
  ui::done(QStringLiteral("訂單複製完畢!"), QStringLiteral("資料儲存"));
  取得所有代號();
  顯示所選資料(number);
}

// ---- The second toolbar ----------------------------------------------------------------------------

void frm訂單作業系統::工具列2按下(const QString& key) {
  // The copy and the pricing work on the order on screen: with none shown
  // (a display that failed, or the last order deleted) they say so.
  if ((key == QStringLiteral("複製訂單") || key == QStringLiteral("批價")) && !訂單顯示中_) {
    ui::info(QStringLiteral("請先顯示一筆訂單資料!"));
    return;
  }
  // The windows the keys open, each under its own right of the launch table
  // (tested by the registry).
  static const QHash<QString, QString> links = {
      {"客戶資料", "frm客戶管理系統"}, {"廠商資料", "frm廠商管理系統"}, {"司機資料", "frm司機管理系統"},
      {"片語資料", "frm片語基本資料"}, {"單價資料", "frm單價基本資料"}, {"排程資料", "frm排程作業系統"},
      {"送貨", "frm送貨作業系統"}};
  if (key == QStringLiteral("複製訂單")) {
    if (詢問複製訂單(this, 取得訂單單號流水號())) 複製訂單();
    return;
  }
  // Pricing of the order on screen; a save there refreshes the amounts here.
  if (key == QStringLiteral("批價")) {
    g訂單單號 = 目前代號();
    g確認結果 = false;
    qn::core::強制顯示視窗(QStringLiteral("frm訂單批價"), this);
    if (g確認結果) 顯示金額(g訂單單號);
    return;
  }
  if (!links.contains(key)) return;
  // What the customer and price windows are handed, once the right holds.
  const auto handOver = [this, key] {
    if (key == QStringLiteral("客戶資料")) {
      qn::customers::依客戶代號取得客戶資料(txt客戶代號->text().trimmed());
      g開啟客戶代號 = g輔助視窗結果[0].trimmed();
    } else if (key == QStringLiteral("單價資料")) {
      依客戶代號取得單價資料(txt客戶代號->text().trimmed());
      g開啟客戶代號 = g輔助視窗結果[0].trimmed();
    }
  };
  if (qn::core::強制顯示視窗(links[key], this, handOver) && key == QStringLiteral("片語資料")) 取得所有片語資料();
}

// ---- Keys and clicks -------------------------------------------------------------------------------

bool frm訂單作業系統::eventFilter(QObject* o, QEvent* e) {
  // A click into an empty completion date puts today's date into it.
  if (o == txt完工日期 && e->type() == QEvent::MouseButtonPress && txt完工日期->text().trimmed().isEmpty() &&
      !是否鎖定(txt完工日期))
    txt完工日期->setText(取得今日日期());
  return DocumentWindow::eventFilter(o, e);
}

}  // namespace qn::orders
