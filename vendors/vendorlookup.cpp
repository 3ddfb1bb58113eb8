/*
 * Finds a vendor by exact code or short name, or through a look-up window that tries wider and
 * wider lists. The wanted kind and context travel in globals rather than arguments: the caller
 * sets them, 篩選廠商資料 reads them, and they are emptied once the selection ends.
 */
#include "vendors/vendorlookup.h"

#include "core/globals.h"
#include "platform/db/db.h"
#include "vendors/vendorstore.h"

namespace qn::vendors {

const QString frm廠商輔助視窗::k欄位 = 廠商輔助欄位();

namespace {
// Six widths for the six columns of 廠商輔助欄位, in the same order; a column added there needs a width
// here.
const QList<int> kWidths = {1400, 2100, 0, 0, 0, 0};
const QString kTitle = QStringLiteral("取得所有廠商資料錯誤");

qn::common::LookupWindow::Settings lookupSettings() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm廠商輔助視窗");
  s.caption = QStringLiteral("廠商輔助視窗");
  s.widthTwips = 4110;
  s.heightTwips = 6660;
  s.gridWidthTwips = 3855;
  s.gridHeightTwips = 6075;
  s.failureTitle = kTitle;
  s.skippedAnchors = {};
  return s;
}

void clearHandOver() {
  g輔助視窗條件.clear();
  g廠商種類.clear();
  g報表選項.clear();
}
}  // namespace

frm廠商輔助視窗::frm廠商輔助視窗(QWidget* parent) : LookupWindow(lookupSettings(), parent) {}

void frm廠商輔助視窗::篩選廠商資料(const QString& text) {
  // Wildcards on both sides find the text anywhere: "紙" becomes "%紙%", and an empty text becomes
  // "%%".
  const QString pattern = "%" + db::likeEscape(text) + "%";
  QList<查詢步驟> 步驟;
  for (const qn::common::範圍語法& q :
       廠商篩選語法(k欄位, pattern, g報表選項 == QStringLiteral("登錄"), g廠商種類.trimmed()))
    步驟.append({q.sql, q.params});
  篩選(步驟, kWidths);
}

// Runs for a pick and for a cancel alike, so the next look-up cannot inherit this one's kind. The
// globals are already empty when the base class closes the window.
void frm廠商輔助視窗::done(int r) {
  clearHandOver();
  LookupWindow::done(r);
}

bool 依廠商代號取得廠商資料(const QString& text, const QString& 錯誤標題) {
  return qn::common::代號名稱比對(frm廠商輔助視窗::k欄位, "廠商資料", "廠商代號", "廠商簡稱", text, 錯誤標題);
}

namespace {
// The look-up offers the vendors of one kind first.
qn::common::主檔設定 廠商主檔(const QString& 種類) {
  qn::common::主檔設定 m =
      qn::common::資料庫主檔<frm廠商輔助視窗>([](const QString& text) { return 依廠商代號取得廠商資料(text); });
  // The kind is captured by value because the parameter is gone when the window opens later. It is
  // set again at each opening, since closing the window empties g廠商種類.
  m.輔助視窗 = [種類](QWidget* caller) -> std::unique_ptr<qn::common::LookupWindow> {
    g廠商種類 = 種類;
    return std::make_unique<frm廠商輔助視窗>(caller);
  };
  return m;
}
}  // namespace

const qn::common::主檔設定& 上游廠商主檔() {
  static const qn::common::主檔設定 k = 廠商主檔(QStringLiteral("上游"));
  return k;
}

const qn::common::主檔設定& 下游廠商主檔() {
  static const qn::common::主檔設定 k = 廠商主檔(QStringLiteral("下游"));
  return k;
}

bool 選取廠商(QWidget* caller, const QString& text, const QString& 比對錯誤標題) {
  if (qn::common::代號名稱比對(frm廠商輔助視窗::k欄位, "廠商資料", "廠商代號", "廠商簡稱", text, 比對錯誤標題)) {
    // No window opens on an exact match, so done() does not run and the globals have to be emptied
    // here.
    clearHandOver();
    return true;
  }
  frm廠商輔助視窗 lookup(caller);
  return qn::common::比對後開啟輔助視窗(lookup, text.trimmed());
}

}  // namespace qn::vendors
