// The descriptions of the tables the data transfer moves.
#include "transfer/tables.h"

namespace qn::transfer {

// Built on the first call and kept for the life of the program, so callers may hold the reference.
// The order of a table's columns is the order in its file.
const std::vector<匯出表格>& 匯出表格清單() {
  static const std::vector<匯出表格> list = {
      {QStringLiteral("客戶資料"), QStringLiteral("客戶資料"),
       QStringList{"客戶代號", "客戶簡稱", "客戶全銜", "建檔日期", "收款方式", "負責人", "聯絡人", "發票稅率",
                   "電話1", "電話2", "結帳日", "行動電話", "傳真號碼", "統一編號", "通訊地址", "送貨地址1",
                   "送貨地址2", "送貨地址3", "發票抬頭", "備註", "版費", "全紙價格", "EMAIL"},
       QStringLiteral("匯出「客戶資料」至"), QStringLiteral("客戶.TXT")},
      {QStringLiteral("廠商資料"), QStringLiteral("廠商資料"),
       QStringList{"廠商代號", "廠商簡稱", "廠商全銜", "建檔日期", "付款方式", "負責人", "聯絡人", "發票稅率",
                   "電話1", "電話2", "種類", "行動電話", "傳真號碼", "統一編號", "通訊地址", "送貨地址1",
                   "送貨地址2", "送貨地址3", "EMAIL", "備註", "性質", "月數"},
       QStringLiteral("匯出「廠商資料」至"), QStringLiteral("廠商.TXT")},
      {QStringLiteral("司機資料"), QStringLiteral("司機資料"),
       QStringList{"司機代號", "司機名稱", "建檔日期", "身份證字號", "車號", "噸位", "聯絡電話", "行動電話",
                   "通訊地址", "備註"},
       QStringLiteral("匯出「司機資料」至"), QStringLiteral("司機.TXT")},
  };
  return list;
}

namespace {
using D = DBF來源;
using T = TXT來源;

// Gives the index of the first field with exactly this name (case counts here), or -1 when the
// description has none.
int 位置(const std::vector<暫存欄位>& 欄位, const char* 名稱) {
  for (size_t i = 0; i < 欄位.size(); ++i)
    if (欄位[i].欄位 == QString::fromUtf8(名稱)) return int(i);
  return -1;
}

// Finds by name the four positions that other code reads by index, so rows of the list can be
// moved without renumbering. Call it only after 欄位 is filled; on an empty list all four would be
// -1. A field renamed in the list must be renamed here or in the caller too.
void 定位(匯入表格& t, const char* 代號, const char* 全銜) {
  t.代號 = 位置(t.欄位, 代號);
  t.全銜 = 位置(t.欄位, 全銜);
  t.電話1 = 位置(t.欄位, "電話1");
  t.傳真 = 位置(t.欄位, "傳真號碼");
}
}  // namespace

const 匯入表格& 客戶匯入表格() {
  // The lambda runs once, on the first call; its inner t is a local that becomes the constant one.
  static const 匯入表格 t = [] {
    匯入表格 t;
    t.表格 = QStringLiteral("客戶資料");
    t.視窗 = QStringLiteral("frm客戶基本資料_轉檔");
    t.標題 = QStringLiteral("匯入「客戶基本資料」");
    t.重複框 = QStringLiteral("重複客戶名稱");
    t.檔案路徑錯誤 = QStringLiteral("客戶檔路徑錯誤!");
    t.檔案格式錯誤 = QStringLiteral("客戶檔格式錯誤!");
    t.編號錯誤標題 = QStringLiteral("取得客戶代號流水號錯誤");
    t.DBF篩選 = QStringLiteral("客戶資料(cust.dbf)|cust.dbf|");
    t.TXT篩選 = QStringLiteral("客戶資料(客戶.txt)|*.txt|");
    t.DBF鍵 = QStringLiteral("CUST");
    t.名稱列首欄 = QStringLiteral("客戶代號");
    // Twenty columns are positions 0 to 19, up to 備註. 版費 and 全紙價格 at 20 and 21 may therefore be
    // missing from a text file, and T::Number then gives 0.
    t.最少欄數 = 20;
    t.MDB可缺 = QStringList{"發票抬頭", "版費", "全紙價格"};
    // Each row gives the members of 暫存欄位 in their declared order. The order of the rows is also
    // that of the INSERT's columns and of 寫入值. Here a field's text position equals its index, 0 to
    // 21. Only 結帳日 may be missing from a dBase file; 送貨地址3, 發票抬頭 and the two prices name no dBase
    // field at all.
    t.欄位 = {
        {"客戶代號", 10, false, D::Field, "CUST", false, T::Text, 0},
        {"客戶簡稱", 15, false, D::Field, "NAME", false, T::Text, 1},
        {"客戶全銜", 100, false, D::Field, "COMPANY", false, T::Text, 2},
        {"建檔日期", 7, false, D::Date, "DATE", false, T::Text, 3},
        {"收款方式", 15, false, D::Field, "PAY", false, T::Text, 4},
        {"負責人", 20, false, D::Field, "NAM1", false, T::Text, 5},
        {"聯絡人", 20, false, D::Field, "NAM2", false, T::Text, 6},
        {"發票稅率", 4, true, D::Rate, "RATE", false, T::Text, 7},
        {"電話1", 19, false, D::Field, "TEL1", false, T::Text, 8},
        {"電話2", 19, false, D::Field, "TEL2", false, T::Text, 9},
        {"結帳日", 2, false, D::Field, "DDAY", true, T::Text, 10},
        {"行動電話", 15, false, D::Field, "TEL3", false, T::Text, 11},
        {"傳真號碼", 19, false, D::Field, "FAX", false, T::Text, 12},
        {"統一編號", 14, false, D::Field, "TNO", false, T::Text, 13},
        {"通訊地址", 100, false, D::Field, "ADD1", false, T::Text, 14},
        {"送貨地址1", 100, false, D::Field, "ADD2", false, T::Text, 15},
        {"送貨地址2", 100, false, D::Field, "ADD3", false, T::Text, 16},
        {"送貨地址3", 100, false, D::Empty, {}, false, T::Text, 17},
        {"發票抬頭", 100, false, D::Empty, {}, false, T::Text, 18},
        {"備註", 100, false, D::Field, "REM", false, T::Text, 19},
        {"版費", 10, true, D::Zero, {}, false, T::Number, 20},
        {"全紙價格", 10, true, D::Zero, {}, false, T::Number, 21},
    };
    // With the list above this gives 代號 0, 全銜 2, 電話1 8 and 傳真 12.
    定位(t, "客戶代號", "客戶全銜");
    return t;
  }();
  return t;
}

const 匯入表格& 廠商匯入表格() {
  static const 匯入表格 t = [] {
    匯入表格 t;
    t.表格 = QStringLiteral("廠商資料");
    t.視窗 = QStringLiteral("frm廠商基本資料_轉檔");
    t.標題 = QStringLiteral("匯入「廠商基本資料」");
    t.重複框 = QStringLiteral("重複廠商名稱");
    t.檔案路徑錯誤 = QStringLiteral("廠商檔路徑錯誤!");
    t.檔案格式錯誤 = QStringLiteral("廠商檔格式錯誤!");
    t.編號錯誤標題 = QStringLiteral("取得廠商代號流水號錯誤");
    t.DBF篩選 = QStringLiteral("廠商資料(vender.dbf)|vender.dbf|");
    t.TXT篩選 = QStringLiteral("廠商資料(廠商.txt)|*.txt|");
    t.DBF鍵 = QStringLiteral("VENDER");
    t.名稱列首欄 = QStringLiteral("廠商代號");
    // Positions 0 to 19 hold every column the vendor fields read, the last being 備註 at 19.
    t.最少欄數 = 20;
    t.MDB可缺 = QStringList{"種類", "性質", "月數"};
    // Index and text position part ways in this list: 種類, 性質 and 月數 read no text column (-1), so
    // 通訊地址 is field 16 but column 14, and 備註 field 21 but column 19. No field reads column 10.
    // Adding a field here must not shift the text positions of those after it.
    t.欄位 = {
        {"廠商代號", 10, false, D::Field, "VENDER", false, T::Text, 0},
        {"廠商簡稱", 15, false, D::Field, "NAME", false, T::Text, 1},
        {"廠商全銜", 100, false, D::Field, "COMPANY", false, T::Text, 2},
        {"建檔日期", 7, false, D::Date, "DATE", false, T::Text, 3},
        {"付款方式", 15, false, D::Empty, {}, false, T::Text, 4},
        {"負責人", 20, false, D::Field, "NAM1", false, T::Text, 5},
        {"聯絡人", 20, false, D::Field, "NAM2", false, T::Text, 6},
        {"發票稅率", 4, true, D::Rate, "RATE", false, T::Text, 7},
        {"電話1", 19, false, D::Field, "TEL1", false, T::Text, 8},
        {"電話2", 19, false, D::Field, "TEL2", false, T::Text, 9},
        {"種類", 0, false, D::Empty, {}, false, T::Empty, -1},
        {"行動電話", 15, false, D::Field, "TEL3", false, T::Text, 11},
        {"傳真號碼", 19, false, D::Field, "FAX", false, T::Text, 12},
        {"統一編號", 14, false, D::Field, "TNO", false, T::Text, 13},
        {"性質", 20, false, D::Empty, {}, false, T::Empty, -1},
        {"月數", 1, false, D::Empty, {}, false, T::Empty, -1},
        {"通訊地址", 100, false, D::Field, "ADD1", false, T::Text, 14},
        {"送貨地址1", 100, false, D::Field, "ADD2", false, T::Text, 15},
        {"送貨地址2", 100, false, D::Field, "ADD3", false, T::Text, 16},
        {"送貨地址3", 100, false, D::Empty, {}, false, T::Text, 17},
        {"EMAIL", 100, false, D::Empty, {}, false, T::Text, 18},
        {"備註", 100, false, D::Field, "REM", false, T::Text, 19},
    };
    // Runs last because it searches the finished list; the positions come out as 0, 2, 8 and 12,
    // as for customers.
    定位(t, "廠商代號", "廠商全銜");
    return t;
  }();
  return t;
}

// Only the first two parts are used; value() gives an empty text for a part that is absent, so a
// filter without a bar ends in empty parentheses.
QString 檔案篩選(const QString& 篩選) {
  const QStringList parts = 篩選.split(QLatin1Char('|'));
  QString pattern;
  // A letter with two cases becomes a bracket pair: cust.dbf turns into
  // [cC][uU][sS][tT].[dD][bB][fF], and *.txt into *.[tT][xX][tT]. Chinese characters, digits, dots
  // and stars have no second case and pass as they are.
  for (QChar c : parts.value(1)) {
    if (c.isLetter() && c.toLower() != c.toUpper())
      pattern += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
    else
      pattern += c;
  }
  return parts.value(0) + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

}  // namespace qn::transfer
