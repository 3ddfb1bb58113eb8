/*
 * Keeps the table of users: reads it, adds, changes and deletes rows, and converts between ticked
 * boxes and the stored strings of "1" and "0". One static table of ten sections supplies the
 * column names for the INSERT, the UPDATE and the row comparison, so a list of rights strings must
 * come in that table's order. An update or delete first compares the row as shown with the row as
 * stored, then checks the number of rows affected, which catches a row that vanished between the
 * two steps.
 */
#include "admin/userstore.h"

#include "common/records.h"
#include "core/globals.h"
#include "platform/base/password.h"

namespace qn::admin {

// Order carries meaning here: a section's index is its index in every list of rights strings, and
// a caption's index is its character in the stored string. "送貨作業系統" is third in its section, so it
// is governed by the third character; inserting a caption before it would shift the rights already
// stored.
const std::array<權限區段, 10>& 權限區段表() {
  static const std::array<權限區段, 10> 表 = {{
      {"訂單作業權限",
       "一、訂單作業",
       "訂單",
       {"訂單作業系統", "排程作業系統", "送貨作業系統", "已完工未批價明細", "已完工未送貨明細", "訂單一覽表"}},
      {"生產管理權限",
       "二、生產管理",
       "生管",
       {"產能產量明細表", "產能產量總表", "未完工明細表", "完工明細表", "尺寸比重統計表", "種類比重統計表",
        "資金預估表"}},
      {"基本資料權限",
       "三、基本資料",
       "基本",
       {"客戶管理系統", "廠商管理系統", "司機管理系統", "片語資本資料", "單價資本資料", "全紙價格設定",
        "銀行資本資料"}},
      {"帳務管理權限",
       "四、應收帳款",
       "應收",
       {"收款銷帳作業", "請款明細表", "每月請款表", "應收票據明細", "應收帳齡分析"}},
      {"庫存管理權限",
       "五、應付帳款",
       "應付",
       {"費用支出管理", "付款銷帳作業", "廠商應付明細", "每月付款總表", "應付帳齡分析", "應付票據明細", "物料管理系統",
        "物料入庫作業", "物料出庫作業"}},
      {"其它作業權限", "六、其它作業", "其它", {"客戶發票登錄", "廠商發票登錄", "備忘錄", "大宗郵件明細", "其他收支作業"}},
      {"電子發票權限",
       "七、電子發票",
       "發票",
       {"發票列作業", "發票月份作業", "統一發票明細", "依客戶排發票明細", "依單號排發票明細", "品名基本資料"}},
      {"人事薪資權限",
       "八、人事薪資",
       "薪資",
       {"薪資發放系統", "加班作業系統", "請假作業系統", "遲到作業系統", "人事管理系統", "壽星明細表", "加項自訂項目",
        "減項自訂項目", "薪資轉帳明細", "薪資狀況表", "特休明細表"}},
      {"報價作業權限",
       "九、報價作業",
       "報價",
       {"報價作業系統", "報價基本資料", "已成交明細表", "未成交明細表", "備註預設值"}},
      {"系統維護權限", "十、系統維護", "維護", {"系統參數設定", "系統維護設定", "系統權限管理"}},
  }};
  return 表;
}

// Ticks of true, false, true give "101"; the length is that of the list.
QString 權限字串(const QList<bool>& 勾選) {
  QString s;
  for (bool on : 勾選) s += on ? QLatin1Char('1') : QLatin1Char('0');
  return s;
}

QList<bool> 權限勾選(const QString& 字串, int 個數) {
  const QString s = 字串.trimmed();
  QList<bool> out;
  // The length test must come first, as at() may not be called past the end. With 個數 3, "01" gives
  // clear, ticked, clear, and "01111" gives clear, ticked, ticked.
  for (int i = 0; i < 個數; ++i) out << (i < s.size() && s.at(i) == QLatin1Char('1'));
  return out;
}

// "111" gives "Y", "000" gives "N" and "101" gives "*".
QString 權限摘要(const QString& 字串) {
  const QString s = 字串.trimmed();
  if (!s.contains(QLatin1Char('0'))) return QStringLiteral("Y");
  if (!s.contains(QLatin1Char('1'))) return QStringLiteral("N");
  return QStringLiteral("*");
}

bool 是登入者(const QString& 名稱) {
  // While nobody is signed in g使用者 is empty, and then no name matches, not even a blank one.
  return !g使用者.isEmpty() && 名稱.trimmed().compare(g使用者, Qt::CaseInsensitive) == 0;
}

bool 是管理者本人(const QString& 名稱) { return qn::core::isAdministrator() && 是登入者(名稱); }

db::RecordArray 讀取所有使用者(db::Connection& c) {
  return c.query(QStringLiteral("SELECT * FROM [使用者資料] ORDER BY [管理者] DESC, [使用者]"));
}

namespace {
// ",[訂單作業權限],[生產管理權限]…" in the sections' order.
QString 權限欄位() {
  // Each name brings its own leading comma, because the result is appended directly after [密碼] in
  // the INSERT.
  QString 欄位;
  for (const 權限區段& 區段 : 權限區段表()) 欄位 += QStringLiteral(",[%1]").arg(區段.欄位);
  return 欄位;
}

// Throws, nothing written, unless the stored row of `名稱` is row `列` of
// `顯示時` in its flag, name and rights.
void 確認使用者未變(db::Connection& c, const db::RecordArray& 顯示時, int 列, const QString& 名稱, bool 刪除) {
  QStringList 欄位{QStringLiteral("管理者"), QStringLiteral("使用者")};
  for (const 權限區段& 區段 : 權限區段表()) 欄位 << 區段.欄位;
  // The row is read afresh by name, so it is row 0 of its own result, whatever 列 is in the array
  // shown.
  qn::common::確認比對結果(qn::common::比對資料列(顯示時, 列, 讀取使用者(c, 名稱), 0, 欄位), 刪除);
}
}  // namespace

void 新增使用者(db::Connection& c, const QString& 名稱, const QString& 密碼, const QStringList& 權限) {
  // Thirteen placeholders: the flag "N", the name, the hash and ten rights. 權限 must therefore hold
  // exactly ten strings.
  db::Params p{QStringLiteral("N"), 名稱, password::hash(密碼)};
  for (const QString& s : 權限) p << s;
  c.execute(QStringLiteral("INSERT INTO [使用者資料] ([管理者],[使用者],[密碼]%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)")
                .arg(權限欄位()),
            p);
}

void 修改使用者(db::Connection& c, const db::RecordArray& 顯示時, const QString& 原名稱, const QString& 管理者,
                const QString& 名稱, const QString& 密碼, const QStringList& 權限) {
  確認使用者未變(c, 顯示時, 0, 原名稱, false);
  QString 設定 = QStringLiteral("[管理者]=?,[使用者]=?");
  db::Params p{管理者, 名稱};
  // An empty password keeps the stored one.
  if (!密碼.isEmpty()) {
    設定 += QStringLiteral(",[密碼]=?");
    p << password::hash(密碼);
  }
  // Column and value are appended in the same pass, which keeps the placeholders aligned with the
  // parameters. A list shorter than ten yields empty strings for the rest.
  for (int s = 0; s < 10; ++s) {
    設定 += QStringLiteral(",[%1]=?").arg(權限區段表()[s].欄位);
    p << 權限.value(s);
  }
  // The WHERE placeholder comes last, so the old name must be added last; it finds the row even
  // when the name itself is being changed.
  p << 原名稱;
  if (c.execute(QStringLiteral("UPDATE [使用者資料] SET %1 WHERE [使用者] = ?").arg(設定), p) != 1)
    throw db::Error(0, qn::common::已不存在訊息(false));
}

void 刪除使用者(db::Connection& c, const db::RecordArray& 顯示時, int 列) {
  const QString 名稱 = 顯示時.value(QStringLiteral("使用者"), 列);
  確認使用者未變(c, 顯示時, 列, 名稱, true);
  if (c.execute(QStringLiteral("DELETE FROM [使用者資料] WHERE [使用者] = ?"), {名稱}) == 0)
    throw db::Error(0, qn::common::已不存在訊息(true));
}

bool 變更使用者密碼(db::Connection& c, const QString& 名稱, const QString& 舊密碼, const QString& 新密碼) {
  // The second column tells a NULL password from an empty one, which the text of the first might
  // not show.
  const db::RecordArray r =
      c.query(QStringLiteral("SELECT [密碼], [密碼] IS NULL FROM [使用者資料] WHERE [使用者] = ?"), {名稱});
  if (r.isEmpty()) return false;
  // Only a NULL password, reported as "1", skips the comparison with 舊密碼.
  if (r(1, 0) != QLatin1String("1") && !password::matches(r(0, 0), 舊密碼)) return false;
  if (c.execute(QStringLiteral("UPDATE [使用者資料] SET [密碼] = ? WHERE [使用者] = ?"), {password::hash(新密碼), 名稱}) != 1)
    throw db::Error(0, qn::common::已不存在訊息(false));
  return true;
}

}  // namespace qn::admin
