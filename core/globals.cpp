/*
 * Defines the program-wide variables, with helpers for those that need more than plain assignment.
 * Grid colours are kept as number text, written by setGridColours() and decoded by colourOf(). A
 * look-up's pick sits in two parallel globals, values and column names, which setLookupResult()
 * fills together and lookupValue() searches by name.
 */
#include "core/globals.h"

QString g連線字串;
QString g資料庫密碼;
bool g登入成功 = false;
QString g使用者;
QString g管理者;
bool g是管理者 = false;
QString g訂單作業權限;
QString g生產管理權限;
QString g基本資料權限;
QString g帳務管理權限;
QString g其它作業權限;
QString g庫存管理權限;
QString g系統維護權限;
QString g人事薪資權限;
QString g電子發票權限;
QString g報價作業權限;
double g設定值 = 0;
QString g輔助視窗條件;
std::array<QString, 51> g輔助視窗結果;
QStringList g輔助視窗欄名;
QString g呼叫來源;
QString g廠商種類;
QString g開啟客戶代號;
QString g指定客戶代號;
QString g指定客戶簡稱;
QString g訂單單號;
QString g結帳日;
double g發票稅率 = 0;
bool g確認結果 = false;
QString g備註預設值;
QString g複製訂單單號;
QString g複製訂單日期;
bool g複製訂單確認 = false;
bool g複製單價確認 = false;
QString g複製報價單號;
QString g複製報價日期;
bool g複製報價確認 = false;
QString g使用者設定模式;
QString g選取使用者;
qn::db::RecordArray g使用者資料陣列;
int g查詢條件 = 0;
bool g庫存過濾 = false;
QString g列印起;
QString g列印迄;
QString g列印起2;
QString g列印迄2;
QString g列印日期起;
QString g列印日期迄;
QString g列印上光尺寸;
QString g列印上光種類;
QString g列印品名;
QString g報表選項;
QString g報表名稱;
QString g標籤來源;
bool g報表樣式 = false;
int g每頁筆數 = 0;
QString g薪資月份;
QString g公司名稱;
QString g公司地址;
QString g公司電話;
QString g公司傳真;
QString g公司統一編號;
QString g發票上邊界;
QString g發票左邊界;
QString g發票作業系統;
bool g發票不印時間 = false;
qn::db::RecordArray g發票明細陣列;
std::vector<double> g發票統計陣列1;
std::vector<double> g發票統計陣列2;
std::vector<double> g發票統計陣列3;
std::vector<double> g發票統計陣列4;
std::vector<double> g發票統計陣列5;
std::vector<double> g發票統計陣列6;
std::vector<double> g發票統計陣列7;
std::vector<double> g發票統計陣列8;
std::vector<double> g發票統計陣列9;
std::vector<double> g發票統計陣列10;
QString g加項名稱1;
QString g加項名稱2;
QString g減項名稱1;
QString g減項名稱2;
QString g表格背景色;
QString g表格底色;
QString g帶區底色;
QString g帶區字色;
QString g選取底色;
QString g選取字色;
QString g格線色;

namespace qn::core {

QString versionText() {
  return QString::number(kVersionMajor) + "." + QString::number(kVersionMinor) + "." +
         QString::number(kVersionRevision);
}

// The empty check matters because two empty names compare equal: without it, a set flag would be
// enough while no user name is stored.
bool isAdministrator() { return g是管理者 && !g使用者.isEmpty() && g使用者 == g管理者; }

namespace {
// Red is the lowest byte, so each part must stay within 0 to 255 or it spills into the next.
// stored(62, 139, 255) is 62 + 35584 + 16711680 = 16747326.
QString stored(int red, int green, int blue) { return QString::number(red + 256 * green + 65536 * blue); }
}

void setGridColours() {
  g表格背景色 = stored(0, 192, 192);
  g表格底色 = stored(253, 254, 239);
  g帶區底色 = stored(0, 0, 217);
  g帶區字色 = stored(255, 255, 255);
  g選取底色 = stored(62, 139, 255);
  g選取字色 = stored(255, 255, 255);
  g格線色 = stored(255, 74, 74);
}

// Undoes stored() byte by byte: 16747326 gives 62, 139, 255. Empty, non-numeric or negative text
// gives an invalid QColor, which differs from black ("0"). Bits above the third byte are ignored.
QColor colourOf(const QString& storedText) {
  bool ok = false;
  qlonglong v = storedText.trimmed().toLongLong(&ok);
  if (!ok || v < 0) return {};
  return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

void clearLookupResult() {
  g輔助視窗結果.fill(QString());
  g輔助視窗欄名.clear();
}

// Clearing first keeps a short row from leaving an earlier pick's values behind it. For the same
// reason `names` must not be g輔助視窗欄名 itself, which would be emptied before the copy. Anything past
// the 51st column is dropped.
void setLookupResult(const QStringList& names, const QStringList& values) {
  clearLookupResult();
  for (int i = 0; i < values.size() && i < int(g輔助視窗結果.size()); ++i) g輔助視窗結果[i] = values[i].trimmed();
  g輔助視窗欄名 = names.mid(0, int(g輔助視窗結果.size()));
}

namespace {
// Not touched by resetGlobals(), so compare two readings instead of testing for zero.
int g放棄查詢次數 = 0;
}  // namespace

void noteLookupGivenUp() { ++g放棄查詢次數; }
int lookupsGivenUp() { return g放棄查詢次數; }

// A name's index is also its value's index, and the cap in setLookupResult() keeps it inside the
// array. With duplicate names the first wins.
QString lookupValue(const QString& name) {
  for (int i = 0; i < g輔助視窗欄名.size(); ++i)
    if (g輔助視窗欄名[i].compare(name, Qt::CaseInsensitive) == 0) return g輔助視窗結果[i].trimmed();
  return {};
}

// The variables are listed by hand, so a new global needs its own line here. Colours become empty,
// and colourOf() returns invalid ones until setGridColours() runs again.
void resetGlobals() {
  g連線字串 = QString();
  g資料庫密碼 = QString();
  g登入成功 = false;
  g使用者 = QString();
  g管理者 = QString();
  g是管理者 = false;
  g訂單作業權限 = QString();
  g生產管理權限 = QString();
  g基本資料權限 = QString();
  g帳務管理權限 = QString();
  g其它作業權限 = QString();
  g庫存管理權限 = QString();
  g系統維護權限 = QString();
  g人事薪資權限 = QString();
  g電子發票權限 = QString();
  g報價作業權限 = QString();
  g設定值 = 0;
  g輔助視窗條件 = QString();
  g輔助視窗結果.fill(QString());
  g輔助視窗欄名.clear();
  g呼叫來源 = QString();
  g廠商種類 = QString();
  g開啟客戶代號 = QString();
  g指定客戶代號 = QString();
  g指定客戶簡稱 = QString();
  g訂單單號 = QString();
  g結帳日 = QString();
  g發票稅率 = 0;
  g確認結果 = false;
  g備註預設值 = QString();
  g複製訂單單號 = QString();
  g複製訂單日期 = QString();
  g複製訂單確認 = false;
  g複製單價確認 = false;
  g複製報價單號 = QString();
  g複製報價日期 = QString();
  g複製報價確認 = false;
  g使用者設定模式 = QString();
  g選取使用者 = QString();
  g使用者資料陣列 = {};
  g查詢條件 = 0;
  g庫存過濾 = false;
  g列印起 = QString();
  g列印迄 = QString();
  g列印起2 = QString();
  g列印迄2 = QString();
  g列印日期起 = QString();
  g列印日期迄 = QString();
  g列印上光尺寸 = QString();
  g列印上光種類 = QString();
  g列印品名 = QString();
  g報表選項 = QString();
  g報表名稱 = QString();
  g標籤來源 = QString();
  g報表樣式 = false;
  g每頁筆數 = 0;
  g薪資月份 = QString();
  g公司名稱 = QString();
  g公司地址 = QString();
  g公司電話 = QString();
  g公司傳真 = QString();
  g公司統一編號 = QString();
  g發票上邊界 = QString();
  g發票左邊界 = QString();
  g發票作業系統 = QString();
  g發票不印時間 = false;
  g發票明細陣列 = {};
  g發票統計陣列1 = {};
  g發票統計陣列2 = {};
  g發票統計陣列3 = {};
  g發票統計陣列4 = {};
  g發票統計陣列5 = {};
  g發票統計陣列6 = {};
  g發票統計陣列7 = {};
  g發票統計陣列8 = {};
  g發票統計陣列9 = {};
  g發票統計陣列10 = {};
  g加項名稱1 = QString();
  g加項名稱2 = QString();
  g減項名稱1 = QString();
  g減項名稱2 = QString();
  g表格背景色 = QString();
  g表格底色 = QString();
  g帶區底色 = QString();
  g帶區字色 = QString();
  g選取底色 = QString();
  g選取字色 = QString();
  g格線色 = QString();
}
}
