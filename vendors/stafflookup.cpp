/*
 * Resolves a staff member from a typed text in two stages: an exact match on code or name, then a
 * look-up window that lists the prefixes. Both stages select the columns of k欄位, so a result has
 * the same layout whichever of them found it.
 */
#include "vendors/stafflookup.h"

#include "common/lookupstore.h"
#include "platform/db/db.h"
#include "vendors/vendorstore.h"

namespace qn::vendors {

// Set by a function call, not copied from another file's constant, so it does not depend on the
// order in which files initialise their statics.
const QString frm司機輔助視窗::k欄位 = 司機輔助欄位();

namespace {
// One width per column of k欄位, in that order; 聯絡電話 has width 0 but is still selected.
const QList<int> kWidths = {1400, 2100, 0};
const QString kTitle = QStringLiteral("取得所有司機資料錯誤");

qn::common::LookupWindow::Settings lookupSettings() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm司機輔助視窗");
  s.caption = QStringLiteral("司機輔助視窗");
  s.widthTwips = 4095;
  s.heightTwips = 6660;
  s.gridWidthTwips = 3855;
  s.gridHeightTwips = 6075;
  s.failureTitle = kTitle;
  s.skippedAnchors = {QStringLiteral("frm訂單批價")};
  return s;
}
}  // namespace

frm司機輔助視窗::frm司機輔助視窗(QWidget* parent) : LookupWindow(lookupSettings(), parent) {}

void frm司機輔助視窗::篩選司機資料(const QString& text) {
  // The text is escaped before the wildcard is added, so only the closing % acts as one: "A1"
  // becomes "A1%". It is passed twice, once for the code and once for the name.
  const QString pattern = db::likeEscape(text) + "%";
  篩選(qn::common::代號名稱篩選語法(k欄位, QStringLiteral("司機資料"), QStringLiteral("司機代號"), QStringLiteral("司機名稱")),
       {pattern, pattern}, qn::common::代號排序語法(k欄位, QStringLiteral("司機資料"), QStringLiteral("司機代號")), kWidths);
}

const qn::common::主檔設定& 司機主檔() {
  static const qn::common::主檔設定 k = qn::common::資料庫主檔<frm司機輔助視窗>([](const QString& text) {
    return qn::common::代號名稱比對(frm司機輔助視窗::k欄位, "司機資料", "司機代號", "司機名稱", text,
                                    QStringLiteral("依司機代號取得司機資料錯誤"));
  });
  return k;
}

bool 選取司機(QWidget* caller, const QString& text) {
  if (qn::common::代號名稱比對(frm司機輔助視窗::k欄位, "司機資料", "司機代號", "司機名稱", text, kTitle)) return true;
  frm司機輔助視窗 lookup(caller);
  return qn::common::比對後開啟輔助視窗(lookup, text.trimmed());
}

}  // namespace qn::vendors
