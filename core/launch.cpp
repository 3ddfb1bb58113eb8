/*
 * Builds one fixed table that ties each launch image and menu item to its window, its report name
 * and one character of a rights string. The main window creates its images and menus from this
 * table, then walks it again to enable or grey them through entryAllowed(). Entries point at the
 * global rights strings instead of copying them, so the table may be built before those strings
 * are filled.
 */
#include "core/launch.h"

#include "core/globals.h"

namespace qn::core {
namespace {

// Shared by the images of one panel; `name` must equal the panel name in the main window, which
// selects entries by it.
struct Panel {
  const char* name;
  const QString* rights;
};

// The slot doubles as the rights position, so moving an image to another slot also changes which
// character enables it.
LaunchEntry image(const Panel& p, int slot, const char* control, const char* caption, const char* window,
                  const char* report = "") {
  return {LaunchEntry::Image, p.name, {}, control, caption, window, report, p.rights, slot, slot};
}

// Slot is 0 because menu items appear in table order. An item in a submenu without a report must
// pass "" for `report` first.
LaunchEntry item(const char* menu, const QString* rights, int position, const char* control,
                 const char* caption, const char* window, const char* report = "", const char* submenu = "") {
  return {LaunchEntry::Menu, menu, submenu, control, caption, window, report, rights, position, 0};
}

std::vector<LaunchEntry> build() {
  const Panel orders{"Pic訂單作業", &g訂單作業權限};
  // Panel names and rights do not pair by name: this panel uses the production rights, while
  // g報價作業權限 governs the m報價 menu. Likewise Pic系統維護 below uses g庫存管理權限, and g系統維護權限 governs m維護.
  const Panel production{"Pic報價作業", &g生產管理權限};
  const Panel masters{"Pic基本資料", &g基本資料權限};
  const Panel receivables{"Pic帳務管理", &g帳務管理權限};
  const Panel payables{"Pic系統維護", &g庫存管理權限};
  const Panel others{"Pic其它作業", &g其它作業權限};
  const char* basics = "m基本資料管理";
  // Positions index into the users' rights strings, so renumbering an entry changes who may open
  // it. The main window fits a crowded panel by shrinking the step: nine payables slots give (6240
  // - 360) / 9 = 653 twips, just above the image height of 600. A tenth would give 588 and make
  // the images overlap.
  return {
      image(orders, 1, "img訂單作業系統1", "訂單作業系統", "frm訂單作業系統"),
      image(orders, 2, "img排程作業系統1", "排程作業系統", "frm排程作業系統"),
      image(orders, 3, "img送貨作業系統1", "送貨作業系統", "frm送貨作業系統"),
      image(orders, 4, "img未批價明細表1", "已完工未批價明細", "frm未完工明細表", "已完工未批價明細"),
      image(orders, 5, "img已完工未送貨明細1", "已完工未送貨明細", "frm未完工明細表", "已完工未送貨明細"),
      image(orders, 6, "img訂單一覽表1", "訂單一覽表", "frm訂單一覽表"),

      image(production, 1, "img產能產量明細表1", "產能產量明細表", "frm產能產量總表", "產能產量明細表"),
      image(production, 2, "img產能產量總表1", "產能產量總表", "frm產能產量總表", "產能產量總表"),
      image(production, 3, "img未完工明細表1", "未完工明細表", "frm未完工明細表", "未完工明細表"),
      image(production, 4, "img完工明細表1", "完工明細表", "frm未完工明細表", "完工明細表"),
      image(production, 5, "img尺寸比重統計表1", "尺寸比重統計表", "frm比重統計表", "尺寸比重統計表"),
      image(production, 6, "img種類比重統計表1", "種類比重統計表", "frm比重統計表", "種類比重統計表"),
      image(production, 7, "img資金預估表1", "資金預估表", "frm資金預估表"),

      image(masters, 1, "img客戶基本資料1", "客戶管理系統", "frm客戶管理系統"),
      image(masters, 2, "img廠商管理系統1", "廠商管理系統", "frm廠商管理系統"),
      image(masters, 3, "img司機管理系統1", "司機管理系統", "frm司機管理系統"),
      image(masters, 4, "img片語基本資料1", "片語基本資料", "frm片語基本資料"),
      image(masters, 5, "img單價基本資料1", "單價基本資料", "frm單價基本資料"),
      image(masters, 6, "img全紙價格設定1", "全紙價格設定", "frm全紙價格設定"),
      image(masters, 7, "img銀行基本資料1", "銀行基本資料", "frm銀行基本資料"),

      image(receivables, 1, "img收款銷帳作業1", "收款銷帳作業", "frm收款銷帳作業"),
      image(receivables, 2, "img請款明細表1", "請款明細表", "frm請款明細表"),
      image(receivables, 3, "img每月請款總表1", "每月請款總表", "frm每月請款總表"),
      image(receivables, 4, "img應收票據明細1", "應收票據明細", "frm應收票據明細"),
      image(receivables, 5, "img應收帳齡分析1", "應收帳齡分析", "frm應收帳齡分析"),

      image(payables, 1, "img材料入庫作業1", "費用支出管理", "frm材料入庫作業"),
      image(payables, 2, "img付款銷帳作業1", "付款銷帳作業", "frm付款銷帳作業"),
      image(payables, 3, "img廠商應付明細1", "廠商應付明細", "frm廠商應付明細"),
      image(payables, 4, "img每月付款總表1", "每月付款總表", "frm每月付款總表"),
      image(payables, 5, "img應付帳齡分析1", "應付帳齡分析", "frm應付帳齡分析"),
      image(payables, 6, "img應付票據明細1", "應付票據明細", "frm應付票據明細"),
      image(payables, 7, "Img物料管理系統1", "物料管理系統", "frm物料管理系統"),
      image(payables, 8, "Img物料入庫作業1", "物料入庫作業", "frm物料入庫作業"),
      image(payables, 9, "Img物料出庫作業1", "物料出庫作業", "frm物料出庫作業"),

      image(others, 1, "img客戶發票登錄1", "客戶發票登錄", "frm客戶發票登錄"),
      image(others, 2, "img廠商發票登錄1", "廠商發票登錄", "frm廠商發票登錄"),
      image(others, 3, "img備忘錄1", "備　忘　錄", "frm備忘錄"),
      image(others, 4, "img大宗郵件明細1", "大宗郵件明細", "frm大宗郵件明細"),
      image(others, 5, "img其他收支作業1", "其他收支作業", "frm其他收支作業"),

      item("m發票", &g電子發票權限, 1, "m發票列印作業", "發票列印作業", "frm發票列印作業"),
      item("m發票", &g電子發票權限, 2, "m發票月份資料", "發票月份資料", "frm發票月份資料"),
      item("m發票", &g電子發票權限, 3, "m統一發票明細", "統一發票明細", "frm統一發票明細"),
      item("m發票", &g電子發票權限, 4, "m依客戶排發票明細", "依客戶排發票明細", "frm依客戶排發票明細"),
      item("m發票", &g電子發票權限, 5, "m依單號排發票明細", "依單號排發票明細", "frm依單號排發票明細"),
      item("m發票", &g電子發票權限, 6, "m品名基本資料", "品名基本資料", "frm品名基本資料"),

      item("m薪資", &g人事薪資權限, 1, "m薪資發放系統", "薪資發放系統", "frm薪資發放系統"),
      item("m薪資", &g人事薪資權限, 2, "m加班作業系統", "加班作業系統", "frm加班作業系統"),
      item("m薪資", &g人事薪資權限, 3, "m請假作業系統", "請假作業系統", "frm請假作業系統"),
      item("m薪資", &g人事薪資權限, 4, "m遲到扣款作業", "遲到扣款作業", "frm遲到扣款作業"),
      item("m薪資", &g人事薪資權限, 5, "m人事管理系統", "人事管理系統", "frm人事管理系統", "", basics),
      item("m薪資", &g人事薪資權限, 6, "m壽星明細表", "壽星明細表", "frm壽星明細表", "", basics),
      item("m薪資", &g人事薪資權限, 7, "m加項自訂項目", "加項自訂項目", "frm自訂加項", "", basics),
      item("m薪資", &g人事薪資權限, 8, "m減項自訂項目", "減項自訂項目", "frm自訂減項", "", basics),
      item("m薪資", &g人事薪資權限, 9, "m薪資轉帳明細", "薪資轉帳明細", "frm薪資轉帳明細"),
      item("m薪資", &g人事薪資權限, 10, "m薪資狀況表", "薪資狀況表", "frm薪資狀況表"),
      item("m薪資", &g人事薪資權限, 11, "m特休明細表", "特休明細表", "frm特休明細表"),

      item("m報價", &g報價作業權限, 1, "m報價作業系統", "報價作業系統", "frm報價作業系統"),
      item("m報價", &g報價作業權限, 2, "m報價基本資料", "報價基本資料", "frm報價基本資料"),
      item("m報價", &g報價作業權限, 3, "m已成交明細表", "已成交明細表", "frm報價明細表", "已成交明細表"),
      item("m報價", &g報價作業權限, 4, "m未成交明細表", "未成交明細表", "frm報價明細表", "未成交明細表"),
      item("m報價", &g報價作業權限, 5, "m備註預設值", "備註預設值", "frm備註預設值"),

      item("m維護", &g系統維護權限, 1, "m公司資料設定", "系統參數設定", "frm公司基本資料"),
      item("m維護", &g系統維護權限, 2, "m系統維護設定", "系統維護設定", "frm系統維護作業"),
      item("m維護", &g系統維護權限, 3, "m系統權限管理", "系統權限管理", "frm系統權限管理"),
  };
}
}

// Built on the first call and then kept unchanged. Click handlers hold references to entries and
// entriesFor() returns pointers to them, so the vector must not be rebuilt or resized.
const std::vector<LaunchEntry>& launchTable() {
  static const std::vector<LaunchEntry> table = build();
  return table;
}

// With rights "101", position 2 reads index 1, "0", and refuses; position 3 allows; positions 0
// and 4 are refused before at() can go out of range.
bool rightAllows(const QString& rights, int position) {
  return position >= 1 && position <= rights.size() && rights.at(position - 1) == QLatin1Char('1');
}

// Reads the rights string at the time of the call, so a later change to it counts at the next
// check. An entry with no rights string is refused.
bool entryAllowed(const LaunchEntry& e) { return e.rights && rightAllows(*e.rights, e.position); }

// An empty report name on either side matches. For example, frm比重統計表 alone finds two entries, and
// adding "種類比重統計表" narrows them to one. Results keep table order and are empty for an unknown
// window.
std::vector<const LaunchEntry*> entriesFor(const QString& window, const QString& reportName) {
  std::vector<const LaunchEntry*> out;
  for (const LaunchEntry& e : launchTable())
    if (e.window == window && (reportName.isEmpty() || e.reportName.isEmpty() || e.reportName == reportName))
      out.push_back(&e);
  return out;
}
}
