/*
 * Finds a customer by code or short name, either by exact match or in a window listing partial
 * matches. Both ways select the columns of k欄位, so a value has the same position in the result
 * however the customer was found. 選取客戶 chains them: the window opens when the exact match takes
 * nobody.
 */
#include "customers/customerlookup.h"

#include "common/lookupstore.h"
#include "customers/customerstore.h"
#include "platform/db/db.h"

namespace qn::customers {

const QString frm客戶輔助視窗::k欄位 = 客戶輔助欄位();

namespace {
// One width per column of k欄位, in its order. The last six have no width but are still selected,
// because they belong to the result handed back.
const QList<int> kWidths = {1300, 2000, 1800, 0, 0, 0, 0, 0, 0};
const QString kTitle = QStringLiteral("取得所有客戶資料錯誤");

qn::common::LookupWindow::Settings lookupSettings() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm客戶輔助視窗");
  s.caption = QStringLiteral("客戶輔助視窗");
  s.failureTitle = kTitle;
  s.clearsCallerContext = true;
  return s;
}
}  // namespace

frm客戶輔助視窗::frm客戶輔助視窗(QWidget* parent) : LookupWindow(lookupSettings(), parent) {}

void frm客戶輔助視窗::篩選客戶資料(const QString& text) {
  // The text is escaped before the outer percent signs are added: A1 becomes %A1%. The pattern is
  // passed twice, for the code and for the short name.
  const QString pattern = "%" + db::likeEscape(text) + "%";
  篩選(qn::common::代號名稱篩選語法(k欄位, QStringLiteral("客戶資料"), QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱")),
       {pattern, pattern}, qn::common::代號排序語法(k欄位, QStringLiteral("客戶資料"), QStringLiteral("客戶代號")), kWidths);
}

bool 依客戶代號取得客戶資料(const QString& text, const QString& 錯誤標題) {
  return qn::common::代號名稱比對(frm客戶輔助視窗::k欄位, QStringLiteral("客戶資料"), QStringLiteral("客戶代號"),
                                  QStringLiteral("客戶簡稱"), text, 錯誤標題);
}

bool 選取客戶(QWidget* caller, const QString& text, const QString& 比對錯誤標題) {
  const QString typed = text.trimmed();
  // The exact match compares the whole code or short name, letter case
  // included; an empty text names no customer, not one with an empty name.
  if (qn::common::代號名稱比對(frm客戶輔助視窗::k欄位, QStringLiteral("客戶資料"), QStringLiteral("客戶代號"),
                               QStringLiteral("客戶簡稱"), typed, 比對錯誤標題))
    return true;
  // The window lives only for this call; the choice outlasts it in g輔助視窗結果.
  frm客戶輔助視窗 lookup(caller);
  return qn::common::比對後開啟輔助視窗(lookup, typed);
}

}  // namespace qn::customers
