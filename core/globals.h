#pragma once
// The shared module variables of the program: set and read by many windows,
// one name each. They live from the start of the process to its end and are
// touched only on the window thread, so they need no lock.
//
// Types:
//   text                      QString (starts as "")
//   Double                    double  (starts as 0)
//   Integer                   int     (starts as 0)
//   flag                      bool    (starts as false). The old convention of
//                             16-bit 0 / -1 is not kept: test a flag with
//                             `if (g確認結果)`, set it with true / false.
//   array (field, row)        qn::db::RecordArray (starts empty)
//   look-up result            std::array<QString, 51>, index 0 to 50; an empty
//                             element 0 means nothing was chosen.
//
// Every window reads a variable right after the window or dialog that sets it
// has closed, or in its own loading; nothing watches a variable for changes.

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "platform/db/db.h"

// ---- Start-up, identity and rights -----------------------------------------
extern QString g連線字串;    // the connection string, built once by Main
extern QString g資料庫密碼;  // the installation's database password (never shown or logged)
extern bool g登入成功;       // set by the sign-in window once a user is accepted and registered
extern QString g使用者;      // the signed-in user's name as typed, trimmed
// The user's name when 使用者資料.管理者 is "Y", else "*****" (the empty text for a
// user who is really named "*****", so that the marker never equals the name of
// an ordinary user). Whether the user is the administrator is also kept as the
// flag g是管理者; ask isAdministrator().
extern QString g管理者;
extern bool g是管理者;
extern QString g訂單作業權限;
extern QString g生產管理權限;
extern QString g基本資料權限;
extern QString g帳務管理權限;
extern QString g其它作業權限;
extern QString g庫存管理權限;
extern QString g系統維護權限;
extern QString g人事薪資權限;
extern QString g電子發票權限;
extern QString g報價作業權限;
extern double g設定值;  // price factor (設定.設定值); 1 when unset, not a number, 0 or negative

// ---- Look-ups -----------------------------------------------------------------
extern QString g輔助視窗條件;
extern std::array<QString, 51> g輔助視窗結果;
// The column names of g輔助視窗結果, as the look-up or exact match that filled
// it named its columns ("客戶代號", "發票稅率" …).
extern QStringList g輔助視窗欄名;
extern QString g呼叫來源;
extern QString g廠商種類;

// ---- Hand-over between windows --------------------------------------------------
extern QString g開啟客戶代號;
extern QString g指定客戶代號;
extern QString g指定客戶簡稱;
extern QString g訂單單號;
extern QString g結帳日;
extern double g發票稅率;
extern bool g確認結果;
extern QString g備註預設值;
extern QString g複製訂單單號;
extern QString g複製訂單日期;
extern bool g複製訂單確認;
extern bool g複製單價確認;
extern QString g複製報價單號;
extern QString g複製報價日期;
extern bool g複製報價確認;
extern QString g使用者設定模式;
extern QString g選取使用者;
extern qn::db::RecordArray g使用者資料陣列;
extern int g查詢條件;
extern bool g庫存過濾;

// ---- Report parameters --------------------------------------------------------------
extern QString g列印起;
extern QString g列印迄;
extern QString g列印起2;
extern QString g列印迄2;
extern QString g列印日期起;
extern QString g列印日期迄;
extern QString g列印上光尺寸;
extern QString g列印上光種類;
extern QString g列印品名;
extern QString g報表選項;
extern QString g報表名稱;
extern QString g標籤來源;
extern bool g報表樣式;
extern int g每頁筆數;
extern QString g薪資月份;
extern QString g公司名稱;
extern QString g公司地址;
extern QString g公司電話;
extern QString g公司傳真;
extern QString g公司統一編號;
extern QString g發票上邊界;
extern QString g發票左邊界;
extern QString g發票作業系統;
extern bool g發票不印時間;
extern qn::db::RecordArray g發票明細陣列;
extern std::vector<double> g發票統計陣列1;
extern std::vector<double> g發票統計陣列2;
extern std::vector<double> g發票統計陣列3;
extern std::vector<double> g發票統計陣列4;
extern std::vector<double> g發票統計陣列5;
extern std::vector<double> g發票統計陣列6;
extern std::vector<double> g發票統計陣列7;
extern std::vector<double> g發票統計陣列8;
extern std::vector<double> g發票統計陣列9;
extern std::vector<double> g發票統計陣列10;
extern QString g加項名稱1;
extern QString g加項名稱2;
extern QString g減項名稱1;
extern QString g減項名稱2;

// ---- List-grid colours ------------------------------------------------------------
// Each the decimal text of red + 256 * green + 65536 * blue, set by Main.
extern QString g表格背景色;  // background outside the cells
extern QString g表格底色;    // cell background
extern QString g帶區底色;    // heading band, back colour
extern QString g帶區字色;    // heading band, text colour
extern QString g選取底色;    // selection, back colour
extern QString g選取字色;    // selection, text colour
extern QString g格線色;      // grid lines

namespace qn::core {
// The program's version, shown by the sign-in window, the status bar and the
// about box.
constexpr int kVersionMajor = 98;
constexpr int kVersionMinor = 12;
constexpr int kVersionRevision = 21;
QString versionText();  // "98.12.21"

// True when the signed-in user is the administrator.
bool isAdministrator();

// Sets the seven list-grid colours (Main does this once).
void setGridColours();
// A colour variable's text as a colour ("12632064" → red 0, green 192, blue 192).
QColor colourOf(const QString& storedText);

// Empties g輔助視窗結果 and its names (every look-up does this when it opens).
void clearLookupResult();
// Fills g輔助視窗結果 with `values` (each trimmed) under their column `names`.
void setLookupResult(const QStringList& names, const QStringList& values);
// A look-up closed with nothing taken (Esc), and how many were so far: a
// box whose Enter opened one over its text keeps the clerk (設定欄位行為).
void noteLookupGivenUp();
int lookupsGivenUp();
// The value of the last pick's column `name` (compared without regard to
// case), trimmed; "" when the pick has no such column.
QString lookupValue(const QString& name);

// Puts every variable back to its start value (tests).
void resetGlobals();
}
