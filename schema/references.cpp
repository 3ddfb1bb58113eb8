#include "schema/references.h"

#include <stdexcept>

namespace qn::schema {

namespace {

using 複本表 = QList<QPair<QString, QString>>;

參照欄位 改寫(const char* t, const char* c) { return {t, c, true, false, false, {}, {}}; }
參照欄位 改寫阻擋(const char* t, const char* c) { return {t, c, true, true, false, {}, {}}; }
參照欄位 改寫阻擋(const char* t, const char* c, 複本表 copies) { return {t, c, true, true, false, std::move(copies), {}}; }
參照欄位 隨同刪除(const char* t, const char* c) { return {t, c, true, false, true, {}, {}}; }
參照欄位 僅記錄(const char* t, const char* c, const char* why) { return {t, c, false, false, false, {}, why}; }

const char* const k列印複本 = "a print work table's copy, filled anew for every print";
const char* const k輸入複本 = "a copy taken when the line was typed; the master's changes leave it";
const char* const k片語文字 = "a pick-list text taken when it was chosen; the entry's changes leave it";

QList<主檔參照> 建立地圖() {
  QList<主檔參照> m;

  m << 主檔參照{"客戶", "客戶資料", "客戶代號", "客戶代號",
               {改寫阻擋("訂單作業", "客戶代號"),
                改寫("單價明細", "客戶代號"),  // lines follow their header
                改寫("全紙價格明細", "客戶代號"),
                隨同刪除("客戶帳款", "客戶代號"),
                改寫阻擋("收款銷帳資料", "客戶代號"),
                改寫阻擋("送貨資料", "客戶代號"),
                改寫阻擋("發票列印作業", "客戶代號"),
                改寫阻擋("報價作業", "客戶代號"),  // a quotation must stay showable
                改寫("排程作業", "客戶代號"),
                改寫("大宗郵件", "客戶代號"),
                改寫("發票列印作業報表", "客戶代號"),
                改寫阻擋("客戶發票登錄", "客戶代號", {{"客戶簡稱", "客戶簡稱"}}),
                改寫阻擋("單價資料", "客戶代號", {{"客戶簡稱", "客戶簡稱"}}),
                改寫阻擋("全紙價格資料", "客戶代號", {{"客戶簡稱", "客戶簡稱"}})}};

  m << 主檔參照{"廠商", "廠商資料", "廠商代號", "廠商代號",
               {隨同刪除("廠商帳款", "廠商代號"),
                改寫阻擋("訂單作業", "載紙地點"),
                改寫阻擋("材料入庫資料", "廠商代號"),
                改寫阻擋("付款銷帳資料", "廠商代號"),
                改寫阻擋("訂單作業", "廠商代號", {{"廠商簡稱", "廠商簡稱"}}),
                改寫阻擋("送貨資料", "廠商代號", {{"廠商簡稱", "廠商簡稱"}}),
                改寫阻擋("廠商發票登錄", "廠商代號", {{"廠商簡稱", "廠商簡稱"}})}};

  m << 主檔參照{"司機", "司機資料", "司機代號", "司機代號",
               {改寫阻擋("訂單作業", "載紙司機"),
                改寫阻擋("訂單送貨", "送貨司機代號", {{"送貨司機", "司機名稱"}}),
                改寫阻擋("訂單送貨", "領機人員代號", {{"領機人員", "司機名稱"}}),
                改寫阻擋("送貨資料", "送貨司機代號", {{"送貨司機", "司機名稱"}}),
                改寫阻擋("送貨明細", "領機人員代號", {{"領機人員", "司機名稱"}}),
                改寫阻擋("材料入庫資料", "業務員代號", {{"業務員名稱", "司機名稱"}}),
                僅記錄("送貨明細報表", "領機人員代號", k列印複本)}};

  m << 主檔參照{"員工", "員工資料", "員工代號", "員工代號",
               {改寫阻擋("發薪資料", "員工代號"),  // the pay record's key keeps the code it was saved with
                改寫阻擋("加班資料", "員工代號", {{"員工姓名", "員工姓名"}}),
                改寫阻擋("遲到資料", "員工代號", {{"員工姓名", "員工姓名"}}),
                改寫阻擋("請假資料", "員工代號", {{"員工姓名", "員工姓名"}})}};

  const 複本表 物料複本 = {{"物料名稱", "物料名稱"}, {"上光種類", "上光種類"}, {"寬度", "寬度"}};
  m << 主檔參照{"物料", "物料資料", "物料代號", "物料代號",
               {改寫阻擋("物料入庫", "物料代號", 物料複本),
                改寫阻擋("物料出庫", "物料代號", 物料複本),
                改寫("訂單作業", "物料代號")}};

  m << 主檔參照{"品名", "品名資料", "品名代號", "品名代號",
               {僅記錄("發票明細", "品名代號", k輸入複本), 僅記錄("發票明細報表", "品名代號", k列印複本)}};

  m << 主檔參照{"報價項目", "報價資料", "代號", "代號",
               {僅記錄("報價明細", "代號", k輸入複本), 僅記錄("報價單", "代號", k列印複本)}};

  // Receipts carry the receiving account by its name; payments keep a former name.
  m << 主檔參照{"銀行", "銀行資料", "銀行代號", "銀行名稱",
               {改寫阻擋("收款銷帳資料", "入帳銀行"),
                僅記錄("付款銷帳資料", "付款銀行", "a payment keeps the account's name as it was when paid")}};

  // Orders by their number: a renumbered order takes its delivery lines,
  // pricing line, extra charges, material issues and schedule row with it;
  // its delivery lines carry the product as the order says; delivery lines
  // keep an order from being deleted, the rest goes with it.
  m << 主檔參照{"訂單", "訂單作業", "訂單單號", "訂單單號",
               {改寫阻擋("送貨明細", "訂單單號",
                         {{"品名", "品名"}, {"上光尺寸", "上光尺寸"}, {"上光種類", "上光種類"}, {"面數", "上光面數"}}),
                隨同刪除("訂單送貨", "訂單單號"),
                隨同刪除("訂單另計", "訂單單號"),
                隨同刪除("物料出庫", "訂單單號"),
                改寫("排程作業", "訂單單號"),
                僅記錄("送貨明細報表", "訂單單號", k列印複本)}};

  m << 主檔參照{"片語", "片語資料", "代號", "內容",
               {僅記錄("訂單作業", "上光尺寸", k片語文字),   僅記錄("排程作業", "上光尺寸", k片語文字),
                僅記錄("訂單送貨", "上光尺寸", k片語文字),   僅記錄("送貨明細", "上光尺寸", k片語文字),
                僅記錄("單價明細", "尺寸", k片語文字),       僅記錄("報價作業", "尺寸", k片語文字),
                僅記錄("訂單作業", "上光種類", k片語文字),   僅記錄("排程作業", "上光種類", k片語文字),
                僅記錄("訂單送貨", "上光種類", k片語文字),   僅記錄("送貨明細", "上光種類", k片語文字),
                僅記錄("單價明細", "種類", k片語文字),       僅記錄("全紙價格明細", "種類", k片語文字),
                僅記錄("報價作業", "種類", k片語文字),       僅記錄("物料資料", "上光種類", k片語文字),
                僅記錄("訂單作業", "機別", k片語文字),       僅記錄("排程作業", "機別", k片語文字),
                僅記錄("訂單另計", "單位", k片語文字),       僅記錄("材料入庫明細", "單位", k片語文字),
                僅記錄("報價明細", "單位", k片語文字),       僅記錄("報價資料", "單位", k片語文字),
                僅記錄("其他收支資料", "內容", k片語文字),   僅記錄("收款銷帳資料", "票面銀行", k片語文字),
                僅記錄("訂單另計", "內容", k片語文字),       僅記錄("訂單送貨", "車別", k片語文字),
                僅記錄("送貨明細", "車別", k片語文字)}};
  return m;
}

}  // namespace

const QList<主檔參照>& 參照地圖() {
  static const QList<主檔參照> m = 建立地圖();
  return m;
}

const 主檔參照& 主檔(const QString& 表格) {
  for (const 主檔參照& m : 參照地圖())
    if (m.表格 == 表格) return m;
  throw std::out_of_range("no reference map for this table");
}

const QList<QPair<QString, QString>>& 非參照代號欄() {
  static const QList<QPair<QString, QString>> l = {
      {"備忘錄", "代號"},            // a memo's own key
      {"物料入庫", "入庫代號"},      // a receipt of material's own key
      {"物料出庫", "出庫代號"},      // an issue of material's own key
      {"材料入庫明細", "材料代號"},  // a voucher line's hidden column, no master behind it
      {"材料入庫明細報表", "材料代號"},
      {"送貨明細報表", "領機人員"},  // a print copy of an operator's name
      {"請款月計", "客戶代號"},      // the orders' billed totals, moved by their triggers as the orders' codes change
      {"收款折讓月計", "客戶代號"},  // the receipts' allowances, moved by their triggers as the receipts' codes change
  };
  return l;
}

}  // namespace qn::schema
