// The memo window: the field table, the code drawn by the save, the summary's line breaks,
// the query of a date range and the print panel of the memo list and the notice.
#include "finance/memowindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include "common/printpanel.h"
#include "common/querypanel.h"
#include "core/general.h"
#include "core/windowutil.h"
#include "finance/financereports.h"
#include "finance/memostore.h"
#include "platform/ui/dialogs.h"

namespace qn::finance {

namespace {

using qn::common::QueryPanel;
using qn::common::欄位;
using qn::common::綁定成員;

constexpr int kLeft = 2100;

QList<欄位> 欄位表() {
  using qn::common::控制項;
  return {
      {.欄名 = "代號", .名稱 = "txt代號", .標題 = "代　　號:", .列 = 0, .左 = kLeft, .寬 = 1215, .規則 = 代號規則(9),
       .查詢 = {1, 1400}, .綁定 = 綁定成員(&frm備忘錄::txt代號)},
      {.欄名 = "日期", .名稱 = "txt日期", .標題 = "日　　期:", .列 = 1, .左 = kLeft, .寬 = 1035, .規則 = 日期規則(),
       .預設今日 = true, .查詢 = {2, 1200}, .綁定 = 綁定成員(&frm備忘錄::txt日期)},
      {.欄名 = "對象", .名稱 = "txt對象", .標題 = "對　　象:", .列 = 2, .左 = kLeft, .寬 = 7635, .規則 = 文字規則(100),
       .查詢 = {3, 3100}, .綁定 = 綁定成員(&frm備忘錄::txt對象)},
      {.欄名 = "摘要", .名稱 = "txt摘要", .標題 = "摘　　要:", .列 = 3, .左 = kLeft, .寬 = 7635, .規則 = 文字規則(255),
       .種類 = 控制項::多行, .查詢 = {4, 4200}, .列數 = 5, .綁定 = 綁定成員(&frm備忘錄::txt摘要)},
  };
}

qn::common::RecordWindow::Settings 記錄設定() {
  qn::common::RecordWindow::Settings s;
  s.caption = QStringLiteral("備忘錄及公告");
  s.table = QStringLiteral("備忘錄");
  s.keyColumn = QStringLiteral("代號");
  s.highestKeyTitle = QStringLiteral("取得所有代號錯誤");
  s.keyLength = 9;
  s.fields = 欄位表();
  s.panelLayout.首列頂 = 480;
  s.panelLayout.列距 = 720;
  s.panelLayout.標題寬 = 1440;
  s.duplicateMessage = QStringLiteral("代號重複!");
  s.queryStartsAfresh = true;
  return s;
}

qn::common::RecordPrintPanel::Settings 列印設定() {
  qn::common::RecordPrintPanel::Settings p;
  p.table = QStringLiteral("備忘錄");
  p.keyColumn = QStringLiteral("代號");
  p.reports = {{QStringLiteral("備忘錄資料表"), [] { return std::make_unique<rpt備忘錄資料表>(); }},
               {QStringLiteral("公告"), [] { return std::make_unique<rpt公告>(); }}};
  p.預設條件 = 0;
  return p;
}

}  // namespace

frm備忘錄::frm備忘錄(QWidget* parent)
    : RecordWindow(記錄設定(), parent),
      代號_(QStringLiteral("備忘錄"), QStringLiteral("代號"), QStringLiteral("取得代號流水號錯誤"), 下一備忘錄代號) {
  setObjectName(QStringLiteral("frm備忘錄"));
  按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
  按鈕(QStringLiteral("edit"))->setText(QStringLiteral("修改  "));
  按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));
  fields()->綁定(this);
  // Enter starts a new line in the summary; the focus stays.
  txt摘要->setTabChangesFocus(true);

  QueryPanel::Spec q = 備忘錄查詢規格();
  QueryPanel* p = pic查詢明細表;
  q.filter = [p] { return 備忘錄日期條件(p->起始日期(), p->結束日期()); };
  設定查詢(q);

  設定列印面板(new qn::common::RecordPrintPanel(列印設定()));
  resize(qn::core::twips(12300), qn::core::twips(8100));
}

QString frm備忘錄::取得備忘錄代號流水號() { return 代號_.流水號(); }

// The code box stays read-only and empty: the save draws the code.
void frm備忘錄::新增資料() {
  RecordWindow::新增資料();
  txt代號->clear();
  設定唯讀欄位(txt代號);
  txt日期->setFocus();
  選取全部文字(txt日期);
}

bool frm備忘錄::讀取資料(db::Connection& c, const QString& key) {
  備忘錄列 列;
  if (!讀取備忘錄(c, key, 列)) return false;
  txt代號->setText(列.代號);
  txt日期->setText(列.日期);
  txt對象->setText(列.對象);
  txt摘要->setPlainText(列.摘要);
  return true;
}

// In 新增 an empty code is the normal case; the date is not checked.
bool frm備忘錄::檢核資料() {
  if (目前模式() == qn::common::模式::修改 && txt代號->text().trimmed().isEmpty()) {
    ui::error(QStringLiteral("「代號」欄位不可為空白!"));
    return false;
  }
  return true;
}

// Inside the save's transaction: an empty code box (or one holding the
// code drawn last, taken since) gets today's next code.
void frm備忘錄::配發代號(db::Connection& c) {
  if (目前模式() == qn::common::模式::新增) 代號_.配發(c, *txt代號);
}

namespace {
備忘錄列 畫面備忘錄(const QString& 代號, const QLineEdit* 日期, const QLineEdit* 對象, const QPlainTextEdit* 摘要) {
  return {代號, 日期->text().trimmed(), 對象->text().trimmed(), 摘要->toPlainText().trimmed()};
}
}  // namespace

void frm備忘錄::寫入新資料(db::Connection& c) {
  const QString code = txt代號->text().trimmed();
  // No memo is ever stored under an empty code.
  if (code.isEmpty()) throw db::Error(0, QStringLiteral("「代號」欄位不可為空白!"));
  寫入備忘錄(c, QString(), 畫面備忘錄(code, txt日期, txt對象, txt摘要));
}

int frm備忘錄::寫入修改資料(db::Connection& c, const QString& oldKey, const QString& newKey, bool) {
  return 寫入備忘錄(c, oldKey, 畫面備忘錄(newKey, txt日期, txt對象, txt摘要));
}

void frm備忘錄::存檔完成(bool 修改, bool 改號) {
  代號_.清除();
  RecordWindow::存檔完成(修改, 改號);
}

}  // namespace qn::finance
