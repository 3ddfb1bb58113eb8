#pragma once
// The tables the data transfer moves, each described once: the columns an
// export file holds and their order, and for the import of customers and
// vendors the staged row (its fields and their limits), where each field
// comes from in a dBase file and in a text file, and the window's own words.

#include <QString>
#include <QStringList>
#include <vector>

namespace qn::transfer {

// ---- Export ----------------------------------------------------------------------

struct 匯出表格 {
  QString 選項;      // the option's caption: "客戶資料"
  QString 表格;      // 客戶資料
  QStringList 欄位;  // the columns in the order of the file
  QString 對話框標題;  // "匯出「客戶資料」至"
  QString 建議檔名;    // "客戶.TXT"
};
// Customers, vendors and staff, in the order of the window's options.
const std::vector<匯出表格>& 匯出表格清單();

// ---- Import ----------------------------------------------------------------------

// Where a staged field's value comes from in a dBase file.
enum class DBF來源 {
  Field,  // the named field, trimmed
  Date,   // the named field as a Minguo date; today when empty
  Rate,   // the number the named field begins with
  Empty,  // empty text
  Zero,   // 0
};

// Where a staged field's value comes from in a text file.
enum class TXT來源 {
  Text,    // the column at the position, trimmed
  Number,  // the number the column begins with; 0 when the file lacks the column
  Empty,   // empty text
};

struct 暫存欄位 {
  QString 欄位;   // column of the target table
  int 上限;       // characters kept; 0 for no limit
  bool 數字;      // written as the number its text begins with
  DBF來源 dbf;
  QString dbf欄;  // the dBase field
  bool dbf可缺;   // a file without the field gives empty text
  TXT來源 txt;
  int txt位置;    // the column's position in a text file
};

struct 匯入表格 {
  QString 表格;        // 客戶資料
  QString 視窗;        // frm客戶基本資料_轉檔
  QString 標題;        // 匯入「客戶基本資料」
  QString 重複框;      // 重複客戶名稱 (the frame; the list is lst + this)
  QString 檔案路徑錯誤;  // "客戶檔路徑錯誤!"
  QString 檔案格式錯誤;  // "客戶檔格式錯誤!"
  QString 編號錯誤標題;  // "取得客戶代號流水號錯誤"
  QString DBF篩選;     // "客戶資料(cust.dbf)|cust.dbf|"
  QString TXT篩選;     // "客戶資料(客戶.txt)|*.txt|"
  QString DBF鍵;       // CUST: the dBase field the records are sorted by
  QString 名稱列首欄;   // "客戶代號": a text file whose first line begins so has a line of names
  int 最少欄數;         // columns a text file must have
  QStringList MDB可缺;  // fields another database file's table may lack: empty text or 0
  std::vector<暫存欄位> 欄位;
  int 代號;  // positions in 欄位
  int 全銜;
  int 電話1;
  int 傳真;
};
const 匯入表格& 客戶匯入表格();
const 匯入表格& 廠商匯入表格();

// ---- File dialogs ---------------------------------------------------------------------

// The first entry of a filter written "description|pattern|…" as the file
// dialog takes it, the pattern matching names without regard to case
// ("cust.dbf" lists CUST.DBF too).
QString 檔案篩選(const QString& 篩選);
// The filter of a database file.
inline const char* const kMDB篩選 = "Microsoft Access 資料庫(*.mdb)|*.mdb";

}  // namespace qn::transfer
