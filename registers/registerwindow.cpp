#include "registers/registerwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/lookupwindow.h"
#include "common/querypanel.h"
#include "core/general.h"
#include "core/price.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "customers/customerlookup.h"
#include "platform/ui/dialogs.h"
#include "registers/registerstore.h"
#include "vendors/vendorlookup.h"

namespace qn::registers {

using qn::common::QueryPanel;

namespace {

using qn::common::存值;
using qn::common::欄位;
using qn::common::綁定成員;

constexpr int k號碼長度 = 10;
constexpr int k金額長度 = 10;
constexpr int c1 = 1560, c2 = 5040;

// The record panel, row by row and in tab order. The short name beside the
// partner code is a label: what it shows is what the save stores.
QList<欄位> 欄位清單(const 登錄表格& t) {
  using W = 發票登錄視窗;
  return {
      {.欄名 = "發票號碼", .名稱 = "txt發票號碼", .標題 = "發票號碼:", .列 = 0, .左 = c1, .寬 = 1500,
       .規則 = 代號規則(k號碼長度), .必填 = true, .查詢 = {1, 1700}, .綁定 = 綁定成員(&W::txt發票號碼)},
      {.欄名 = "發票日期", .名稱 = "txt發票日期", .標題 = "發票日期:", .列 = 0, .左 = c2, .寬 = 975, .規則 = 日期規則(),
       .必填 = true, .預設今日 = true, .查詢 = {2, 1300}, .綁定 = 綁定成員(&W::txt發票日期)},
      {.欄名 = t.代號欄(), .名稱 = "txt" + t.代號欄(), .標題 = t.代號欄() + ":", .列 = 1, .左 = c1, .寬 = 1335,
       .規則 = 代號規則(10), .按鈕 = "scmd" + t.代號欄(), .綁定 = 綁定成員(&W::txt往來代號),
       .綁定按鈕 = 綁定成員(&W::scmd往來代號)},
      {.欄名 = t.簡稱欄(), .名稱 = "lbl" + t.簡稱欄(), .列 = 1, .左 = 3420, .寬 = 2595, .種類 = qn::common::控制項::標籤,
       .查詢 = {3, 2200, t.對象}, .綁定 = 綁定成員(&W::lbl往來簡稱)},
      {.欄名 = "金額", .名稱 = "txt金額", .標題 = "金　　額:", .列 = 2, .左 = c1, .寬 = 1335, .規則 = 數字規則(k金額長度),
       .值 = 存值::金額, .靠右 = true, .查詢 = {4, 1600}, .綁定 = 綁定成員(&W::txt金額)},
      {.欄名 = "發票稅額", .名稱 = "txt發票稅額", .標題 = "發票稅額:", .列 = 3, .左 = c1, .寬 = 1335,
       .規則 = 數字規則(k金額長度), .值 = 存值::金額, .靠右 = true, .查詢 = {5, 1500}, .綁定 = 綁定成員(&W::txt發票稅額)},
      {.欄名 = "發票總額", .名稱 = "txt發票總額", .標題 = "發票總額:", .列 = 4, .左 = c1, .寬 = 1335,
       .規則 = 數字規則(k金額長度), .值 = 存值::金額, .靠右 = true, .查詢 = {6, 1600}, .綁定 = 綁定成員(&W::txt發票總額)},
      {.欄名 = "說明", .名稱 = "txt說明", .標題 = "說　　明:", .列 = 5, .左 = c1, .寬 = 6495, .規則 = 文字規則(50),
       .查詢 = {7, 0}, .綁定 = 綁定成員(&W::txt說明)},
  };
}

qn::common::RecordWindow::Settings 視窗設定(const 發票登錄視窗::設定& s) {
  const 登錄表格 t{s.對象};
  qn::common::RecordWindow::Settings r;
  r.caption = t.表格();
  r.queryStartsAfresh = true;
  r.table = t.表格();
  r.keyColumn = QStringLiteral("發票號碼");
  r.highestKeyTitle = QStringLiteral("取得所有發票號碼錯誤");
  r.keyLength = k號碼長度;
  r.fields = 欄位清單(t);
  r.opensInAdd = true;
  // The newest invoice is the one of the latest date, then of the highest number.
  r.orderColumns = {QStringLiteral("發票日期")};
  return r;
}

}  // namespace

QString 計算發票稅額(double 稅率, double 金額) { return 整數文字(稅額(金額, 稅率)); }

發票登錄視窗::發票登錄視窗(設定 s, QWidget* parent)
    : RecordWindow(視窗設定(s), parent), s_(std::move(s)), 表格_{s_.對象} {
  setObjectName(QStringLiteral("frm") + 表格_.表格());
  按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
  按鈕(QStringLiteral("edit"))->setText(QStringLiteral("修改  "));
  按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));

  fields()->綁定(this);
  scmd往來代號->setToolTip(表格_.對象 + QStringLiteral("視窗"));

  // A code typed or changed counts for nothing until a look-up confirms it.
  connect(txt往來代號, &QLineEdit::textChanged, lbl往來簡稱, [this] { lbl往來簡稱->clear(); });
  設定欄位行為(txt往來代號, {.大寫 = true, .位元組上限 = 10, .按下Enter = [this] {
                               取得往來對象();
                               return true;
                             }});
  connect(scmd往來代號, &QPushButton::clicked, this, [this] { 開啟往來輔助視窗(); });
  設定欄位行為(txt金額, {.按鍵模式 = 1, .位元組上限 = k金額長度, .按下Enter = [this] {
                           計算稅額();
                           return true;
                         }});
  connect(txt發票稅額, &QLineEdit::textChanged, this, [this] { 計算總額(); });

  QueryPanel::Spec q = 發票登錄查詢規格(表格_, k號碼長度);
  QueryPanel* p = pic查詢明細表;
  q.filter = [p] { return 發票登錄日期條件(p->起始日期(), p->結束日期()); };
  設定查詢(q);

  列印面板_發票 = new 發票列印面板({表格_, s_.報表, s_.輔助視窗});
  設定列印面板(列印面板_發票);
  resize(qn::core::twips(10800), qn::core::twips(7200));
}

// ---- The partner --------------------------------------------------------------------------

void 發票登錄視窗::填入往來對象() {
  txt往來代號->setText(g輔助視窗結果[0].trimmed());
  lbl往來簡稱->setText(g輔助視窗結果[1].trimmed());
  稅率_ = qn::db::val(g輔助視窗結果[s_.稅率序].trimmed());
}

// Enter in the partner box: whatever came of the match or the look-up (an
// empty result when the look-up was closed without a choice) is taken.
void 發票登錄視窗::取得往來對象() {
  s_.選取(this, txt往來代號->text().trimmed());
  填入往來對象();
}

// The button beside the partner box: every partner; closing the look-up
// without a choice changes nothing.
void 發票登錄視窗::開啟往來輔助視窗() {
  if (!s_.輔助視窗(this, QString())) return;
  填入往來對象();
  txt金額->setFocus();
}

// ---- Tax and total ------------------------------------------------------------------------

void 發票登錄視窗::計算稅額() {
  const double 金額 = qn::db::val(txt金額->text());
  txt發票稅額->setText(計算發票稅額(稅率_, 金額));
  計算總額();
}

void 發票登錄視窗::計算總額() {
  txt發票總額->setText(整數文字(qn::db::val(txt發票稅額->text()) + qn::db::val(txt金額->text())));
}

// ---- The query ------------------------------------------------------------------------------

// Choosing an option: its caption and limit and an empty condition; the
// panel proposes the dates (the first of the month 60 days ago to the end of
// this month).
void 發票登錄視窗::設定查詢條件(int index) {
  RecordWindow::設定查詢條件(index);
  if (index > 0) pic查詢明細表->txt查詢內容[0]->setFocus();
}

// ---- Show and save ------------------------------------------------------------------------

bool 發票登錄視窗::讀取資料(qn::db::Connection& c, const QString& key) {
  const qn::db::RecordArray r = 讀取發票登錄(c, 表格_, key);
  if (r.isEmpty()) return false;
  // A partner missing from its table leaves the rate as it was.
  if (r.value(QStringLiteral("有對象"), 0) == QStringLiteral("1"))
    稅率_ = qn::db::val(r.value(QStringLiteral("發票稅率"), 0));
  return fields()->顯示(r);
}

bool 發票登錄視窗::檢核資料() {
  if (lbl往來簡稱->text().trimmed().isEmpty()) txt往來代號->clear();
  fields()->日期補零();
  return fields()->檢核日期() && fields()->檢核必填();
}

int 發票登錄視窗::寫入修改資料(qn::db::Connection& c, const QString& oldKey, const QString& newKey, bool) {
  const QStringList columns = fields()->寫入欄(true);
  qn::db::Params values = fields()->寫入值(true);
  values[columns.indexOf(QStringLiteral("發票號碼"))] = newKey;
  // Gone at another workstation meanwhile: not stored again.
  return 重寫發票登錄(c, 表格_, oldKey, columns, values);
}

// ---- The two registers ----------------------------------------------------------------------

namespace {
// The vendor look-up in the context of the registers: the general suppliers
// with a note term first.
bool 廠商輔助視窗(QWidget* caller, const QString& text) {
  g報表選項 = QStringLiteral("登錄");
  qn::vendors::frm廠商輔助視窗 lookup(caller);
  return qn::common::開啟輔助視窗(lookup, text);
}

bool 客戶輔助視窗(QWidget* caller, const QString& text) {
  qn::customers::frm客戶輔助視窗 lookup(caller);
  return qn::common::開啟輔助視窗(lookup, text);
}

發票登錄視窗::設定 客戶設定() {
  return {.對象 = QStringLiteral("客戶"),
          .稅率序 = 5,
          .選取 = [](QWidget* caller,
                   const QString& text) { return qn::customers::選取客戶(caller, text, "依客戶代號取得客戶資料錯誤"); },
          .輔助視窗 = 客戶輔助視窗,
          .報表 = [] { return std::make_unique<rpt客戶發票明細表>(); }};
}

發票登錄視窗::設定 廠商設定() {
  return {.對象 = QStringLiteral("廠商"),
          .稅率序 = 3,
          .選取 =
              [](QWidget* caller, const QString& text) {
                g報表選項 = QStringLiteral("登錄");
                return qn::vendors::選取廠商(caller, text, "依廠商代號取得廠商資料錯誤");
              },
          .輔助視窗 = 廠商輔助視窗,
          .報表 = [] { return std::make_unique<rpt廠商發票明細表>(); }};
}
}  // namespace

frm客戶發票登錄::frm客戶發票登錄(QWidget* parent) : 發票登錄視窗(客戶設定(), parent) {}

frm廠商發票登錄::frm廠商發票登錄(QWidget* parent) : 發票登錄視窗(廠商設定(), parent) {}

}  // namespace qn::registers
