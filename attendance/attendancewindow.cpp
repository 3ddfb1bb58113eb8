// The attendance record window and its three configurations: overtime, leave and lateness.
#include "attendance/attendancewindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "attendance/attendancereports.h"
#include "attendance/attendancerules.h"
#include "common/lookupwindow.h"
#include "common/querypanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "personnel/employeelookup.h"
#include "platform/ui/dialogs.h"

namespace qn::attendance {

using qn::common::QueryPanel;
using qn::common::存值;
using qn::common::控制項;
using qn::common::模式;
using qn::common::欄位;
using qn::common::綁定成員;

namespace {

constexpr int c1 = 1560;
const 欄位規則 k時間規則{.按鍵模式 = 1, .位元組上限 = 2, .補零位數 = 2};

// The boxes every attendance record starts with: number, employee code and
// the name label beside it.
QList<欄位> 單號與員工(const 出勤表格& t) {
  return {
      {.欄名 = t.單號欄, .名稱 = "txt" + t.單號欄, .標題 = t.單號欄 + ":", .列 = 0, .左 = c1, .寬 = 1300,
       .規則 = 代號規則(10), .綁定 = 綁定成員(&出勤視窗::txt單號)},
      {.欄名 = "員工代號", .名稱 = "txt員工代號", .標題 = "員工姓名:", .列 = 1, .左 = c1, .寬 = 1100, .規則 = 代號規則(8),
       .按鈕 = "scmd員工代號", .按鈕標題 = "員工視窗",
       .綁定 = 綁定成員(&出勤視窗::txt員工代號), .綁定按鈕 = 綁定成員(&出勤視窗::scmd員工代號)},
      // Beside the button, as wide as its caption needs.
      {.欄名 = "員工姓名", .名稱 = "lbl員工姓名", .列 = 1, .左 = 3960, .寬 = 1800, .種類 = 控制項::標籤,
       .綁定 = 綁定成員(&出勤視窗::lbl員工姓名)},
  };
}

欄位 日期欄(const 出勤表格& t, int 列) {
  return {.欄名 = t.日期欄, .名稱 = "txt" + t.日期欄, .標題 = t.日期欄 + ":", .列 = 列, .左 = c1, .寬 = 1000,
          .規則 = 日期規則(), .預設今日 = true, .綁定 = 綁定成員(&出勤視窗::txt日期)};
}

欄位 發薪欄(int 列) {
  return {.欄名 = "發薪月份", .名稱 = "txt發薪月份", .標題 = "發薪日期:", .列 = 列, .左 = c1, .寬 = 1000, .規則 = 日期規則(),
          .綁定 = 綁定成員(&出勤視窗::txt發薪月份)};
}

// Hour and minute boxes of one time, the caption before the hour, into the window's members 時 and 分.
template <class W>
QList<欄位> 時間欄(const QString& 名, const QString& 標題, int 列, bool 隱藏, QLineEdit* W::*時, QLineEdit* W::*分) {
  return {{.欄名 = 名 + "時", .名稱 = "txt" + 名 + "時", .標題 = 標題, .列 = 列, .左 = c1, .寬 = 420, .規則 = k時間規則,
           .隱藏 = 隱藏, .單位 = "時", .綁定 = 綁定成員(時)},
          {.欄名 = 名 + "分", .名稱 = "txt" + 名 + "分", .列 = 列, .左 = c1 + 780, .寬 = 420, .規則 = k時間規則,
           .隱藏 = 隱藏, .單位 = "分", .綁定 = 綁定成員(分)}};
}

qn::common::RecordWindow::Settings 視窗設定(const 出勤表格& t, QList<欄位> fields, const QString& 標題) {
  qn::common::RecordWindow::Settings s;
  s.caption = 標題;
  s.table = t.表格;
  s.keyColumn = t.單號欄;
  s.keyLabel = t.單號欄;
  s.highestKeyTitle = QStringLiteral("取得所有%1錯誤").arg(t.單號欄);
  s.keyLength = 10;
  s.fields = std::move(fields);
  // Only a toolbar click records the mode the back buttons return to.
  s.keysRecordReturn = false;
  // The leave window keeps the last conditions over adds and edits.
  s.queryStartsAfresh = t.種類 != 出勤種類::請假;
  return s;
}

const QString& 標題(出勤種類 種類) {
  static const QString k加班 = QStringLiteral("加班作業系統"), k請假 = QStringLiteral("請假作業系統"),
                       k遲到 = QStringLiteral("遲到扣款作業");
  return 種類 == 出勤種類::加班 ? k加班 : 種類 == 出勤種類::請假 ? k請假 : k遲到;
}

template <class T>
std::unique_ptr<report::Report> 建立() {
  return std::make_unique<T>();
}

}  // namespace

出勤視窗::出勤視窗(出勤種類 種類, QList<欄位> 欄位, 出勤列印面板::Settings 列印, QWidget* parent)
    : RecordWindow(視窗設定(取得出勤表格(種類), std::move(欄位), 標題(種類)), parent),
      表格_(取得出勤表格(種類)),
      單號_(表格_.表格, 表格_.單號欄, QStringLiteral("取得%1流水號錯誤").arg(表格_.單號欄),
            [種類](qn::db::Connection& c) { return 取得出勤單號流水號(c, 種類); }) {
  // The boxes every kind has; a kind's own are bound by its constructor.
  fields()->綁定(this);
  lbl員工姓名->setStyleSheet(QStringLiteral("background: white"));
  設定首欄(txt員工代號);

  // A code typed or changed counts for nothing until a pick puts the name beside it.
  connect(txt員工代號, &QLineEdit::textChanged, lbl員工姓名, [this] { lbl員工姓名->clear(); });
  設定欄位行為(txt員工代號, {.大寫 = true, .位元組上限 = 8, .按下Enter = [this] {
                               取得員工();
                               return true;
                             }});
  connect(scmd員工代號, &QPushButton::clicked, this, [this] { 開啟員工視窗(); });

  QueryPanel* p = pic查詢明細表;
  QueryPanel::Spec q = 出勤查詢設定(種類);
  q.filter = [this, p] { return 出勤日期範圍(表格_.種類, p->選取條件(), p->起始日期(), p->結束日期()); };
  設定查詢(q);

  列印.種類 = 種類;
  列印面板_出勤 = new 出勤列印面板(std::move(列印));
  設定列印面板(列印面板_出勤);
  resize(qn::core::twips(10800), qn::core::twips(7200));
}

// ---- Modes ------------------------------------------------------------------------------

void 出勤視窗::新增資料() {
  RecordWindow::新增資料();
  // The number is given by the save.
  設定唯讀欄位(txt單號);
  設定唯讀();
  txt員工代號->setFocus();
  選取全部文字(txt員工代號);
}

void 出勤視窗::填入預設值() {
  RecordWindow::填入預設值();
  txt發薪月份->setText(預設發薪日期());
}

int 出勤視窗::顯示資料(const QString& key) {
  const int r = RecordWindow::顯示資料(key);
  設定唯讀();
  return r;
}

// The first entry into 查詢 starts from the first option and its defaults;
// the overtime and lateness windows also after every add or edit.
void 出勤視窗::查詢資料() {
  if (首次查詢_ && !settings().queryStartsAfresh) pic查詢明細表->選擇條件(0);
  首次查詢_ = false;
  RecordWindow::查詢資料();
}

// An option's condition: its own box (the panel shows and proposes the
// record-date range); the pay-date option proposes the coming pay date and
// takes no range.
void 出勤視窗::設定查詢條件(int index) {
  RecordWindow::設定查詢條件(index);
  QueryPanel* p = pic查詢明細表;
  if (index == k發薪日期條件) p->txt查詢內容[0]->setText(預設發薪日期());
  p->txt查詢內容[0]->setFocus();
}

// ---- The employee -------------------------------------------------------------------------

// Enter: the exact code or name, else the look-up with the text; whatever
// came of it (nothing, when the look-up was closed without a choice) is taken.
void 出勤視窗::取得員工() {
  qn::personnel::選取員工(this, txt員工代號->text().trimmed(), 表格_.種類 == 出勤種類::請假);
  txt員工代號->setText(g輔助視窗結果[0].trimmed());
  lbl員工姓名->setText(g輔助視窗結果[1].trimmed());
}

// "員工視窗": the look-up with the box's text; no choice changes nothing.
void 出勤視窗::開啟員工視窗() {
  qn::personnel::frm人事輔助視窗 lookup(this);
  if (!qn::common::開啟輔助視窗(lookup, txt員工代號->text())) return;
  txt員工代號->setText(g輔助視窗結果[0].trimmed());
  lbl員工姓名->setText(g輔助視窗結果[1].trimmed());
}

// ---- Save ------------------------------------------------------------------------------------

bool 出勤視窗::檢核資料() {
  fields()->日期補零();
  補零();
  if (lbl員工姓名->text().trimmed().isEmpty()) txt員工代號->clear();
  if (目前模式() == 模式::修改 && txt單號->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「%1」欄位不可為空白!").arg(表格_.單號欄));
    return false;
  }
  if (txt員工代號->text().trimmed().isEmpty() || txt日期->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「員工」、「%1」欄位不可為空白!").arg(表格_.日期欄));
    return false;
  }
  if (!fields()->檢核日期({表格_.日期欄})) return false;
  if (!檢核發薪日期(txt發薪月份->text().trimmed())) {
    ui::show(QStringLiteral("「發薪月份」日期輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    txt發薪月份->setFocus();
    選取全部文字(txt發薪月份);
    return false;
  }
  檢核後();
  return true;
}

// Inside the save's transaction: the day's next number for an empty box (or
// for the number this window gave before, now taken by another workstation).
void 出勤視窗::配發代號(qn::db::Connection& c) { 單號_.配發(c, *txt單號); }

void 出勤視窗::存檔完成(bool 修改, bool 改號) {
  單號_.清除();
  RecordWindow::存檔完成(修改, 改號);
}

// ---- Overtime -------------------------------------------------------------------------------

namespace {

QList<欄位> 加班欄位() {
  const 出勤表格& t = 取得出勤表格(出勤種類::加班);
  QList<欄位> f = 單號與員工(t);
  f << 日期欄(t, 2) << 發薪欄(3);
  using W = frm加班作業系統;
  f << 時間欄("開始", "開始時間:", 4, false, &W::txt開始時, &W::txt開始分)
    << 時間欄("結束", "結束時間:", 5, false, &W::txt結束時, &W::txt結束分);
  f << 欄位{.欄名 = "加班時間", .名稱 = "txt加班時間", .標題 = "加班時間:", .列 = 6, .左 = c1, .寬 = 1100,
            .規則 = 數字規則(10), .單位 = "分", .綁定 = 綁定成員(&W::txt加班時間)}
    << 欄位{.欄名 = "加班工時", .名稱 = "txt加班工時", .標題 = "加班工時:", .列 = 6, .左 = 4500, .寬 = 1100,
            .隱藏 = true, .綁定 = 綁定成員(&W::txt加班工時)}
    << 欄位{.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 7, .左 = c1, .寬 = 6000, .規則 = 文字規則(50),
            .綁定 = 綁定成員(&W::txt備註)};
  return f;
}

出勤列印面板::Settings 加班列印() {
  return {.種類 = 出勤種類::加班,
          .報表清單 = {{"加班明細表", 建立<rpt加班明細表>}, {"每日加班確認單", 建立<rpt每日加班確認單>}},
          .預設報表 = 0,
          .空白迄值 = "9999999"};
}

}  // namespace

frm加班作業系統::frm加班作業系統(QWidget* parent) : 出勤視窗(出勤種類::加班, 加班欄位(), 加班列印(), parent) {
  setObjectName("frm加班作業系統");
  fields()->綁定(this);
  txt加班單號 = txt單號;
  txt加班日期 = txt日期;
  for (QLineEdit* box : {txt開始時, txt開始分, txt結束時, txt結束分}) {
    box->setAlignment(Qt::AlignCenter);
    connect(box, &QLineEdit::textChanged, this, [this] { 計算加班時間(); });
  }
  設定唯讀();
}

void frm加班作業系統::計算加班時間() {
  const auto r = qn::attendance::計算加班時間(txt開始時->text(), txt開始分->text(), txt結束時->text(), txt結束分->text());
  if (!r) return;
  txt加班時間->setText(r->分鐘);
  txt加班工時->setText(r->工時);
}

void frm加班作業系統::補零() {
  for (QLineEdit* box : {txt開始時, txt開始分, txt結束時, txt結束分}) 日期補零(box, 2);
}

void frm加班作業系統::設定唯讀() { 設定唯讀欄位(txt加班工時); }

// ---- Leave ----------------------------------------------------------------------------------

namespace {

QList<欄位> 請假欄位() {
  const 出勤表格& t = 取得出勤表格(出勤種類::請假);
  QList<欄位> f = 單號與員工(t);
  f << 發薪欄(2) << 日期欄(t, 3);
  using W = frm請假作業系統;
  f << 欄位{.欄名 = "請假類別", .名稱 = "cbo請假類別", .標題 = "請假類別:", .列 = 4, .左 = c1, .寬 = 1500,
            .種類 = 控制項::下拉, .選項 = {"事假", "病假", "婚假", "產假", "喪假", "公假", "特休假"},
            .綁定 = 綁定成員(&W::cbo請假類別)}
    << 欄位{.欄名 = "請假工時1", .名稱 = "txt請假工時1", .標題 = "請假工時:", .列 = 5, .左 = c1, .寬 = 900,
            .規則 = 金額規則(10), .單位 = "天", .綁定 = 綁定成員(&W::txt請假工時1)}
    << 欄位{.欄名 = "請假工時2", .名稱 = "txt請假工時2", .列 = 5, .左 = c1 + 1800, .寬 = 900, .規則 = 金額規則(10),
            .單位 = "時", .綁定 = 綁定成員(&W::txt請假工時2)}
    << 欄位{.欄名 = "請假原因", .名稱 = "txt請假原因", .標題 = "說　　明:", .列 = 6, .左 = c1, .寬 = 6000,
            .規則 = 文字規則(50), .綁定 = 綁定成員(&W::txt請假原因)};
  f << 時間欄("開始", "開始時間:", 7, true, &W::txt開始時, &W::txt開始分)
    << 時間欄("結束", "結束時間:", 8, true, &W::txt結束時, &W::txt結束分);
  return f;
}

出勤列印面板::Settings 請假列印() {
  return {.種類 = 出勤種類::請假,
          .報表清單 = {{"請假明細表", 建立<rpt請假明細表>},
                       {"每日請假確認單", 建立<rpt每日請假確認單>},
                       {"請假單", 建立<rpt請假單>}},
          .預設報表 = 2,
          .空白迄值 = {}};
}

}  // namespace

frm請假作業系統::frm請假作業系統(QWidget* parent) : 出勤視窗(出勤種類::請假, 請假欄位(), 請假列印(), parent) {
  setObjectName("frm請假作業系統");
  fields()->綁定(this);
  txt請假單號 = txt單號;
  txt請假日期 = txt日期;
  // A kind of the list, or any other text typed.
  cbo請假類別->setEditable(true);
  cbo請假類別->setInsertPolicy(QComboBox::NoInsert);
  設定欄位行為(cbo請假類別);
  for (QLineEdit* box : {txt請假工時1, txt請假工時2}) box->setAlignment(Qt::AlignCenter);
}

// The stored times are written back with their leading zero ("8" → "08");
// the typed days and hours are what the record keeps: nothing recomputes
// them from the times while a record is shown or saved.
void frm請假作業系統::補零() {
  for (QLineEdit* box : {txt開始時, txt開始分, txt結束時, txt結束分}) 日期補零(box, 2);
}

// ---- Lateness -------------------------------------------------------------------------------

namespace {

QList<欄位> 遲到欄位() {
  const 出勤表格& t = 取得出勤表格(出勤種類::遲到);
  QList<欄位> f = 單號與員工(t);
  f << 日期欄(t, 2) << 發薪欄(3);
  using W = frm遲到扣款作業;
  f << 欄位{.欄名 = "遲到時間", .名稱 = "txt遲到時間", .標題 = "遲到時間:", .列 = 4, .左 = c1, .寬 = 1100,
            .規則 = 數字規則(10), .單位 = "分", .綁定 = 綁定成員(&W::txt遲到時間)}
    << 欄位{.欄名 = "備註", .名稱 = "txt備註", .標題 = "備　　註:", .列 = 5, .左 = c1, .寬 = 6000, .規則 = 文字規則(50),
            .綁定 = 綁定成員(&W::txt備註)};
  return f;
}

出勤列印面板::Settings 遲到列印() {
  return {.種類 = 出勤種類::遲到,
          .報表清單 = {{"遲到明細表", 建立<rpt遲到明細表>}, {"每日遲到確認單", 建立<rpt每日遲到確認單>}},
          .預設報表 = 0,
          .空白迄值 = "9999999"};
}

}  // namespace

frm遲到扣款作業::frm遲到扣款作業(QWidget* parent) : 出勤視窗(出勤種類::遲到, 遲到欄位(), 遲到列印(), parent) {
  setObjectName("frm遲到扣款作業");
  fields()->綁定(this);
  txt遲到單號 = txt單號;
  txt遲到日期 = txt日期;
}

}  // namespace qn::attendance
