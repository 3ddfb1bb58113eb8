#include "picklists/phrasestore.h"

#include "core/globals.h"

namespace qn::picklists {

// The serial is taken over every code of the form prefix + digits, whatever
// category the entry was filed under: the key is unique across the whole
// table, so one more than the highest of them is a code no entry has. A
// typed code of another form (Z-1, C-0X5) does not count.
QString 取得片語代號流水號(qn::db::Connection& 連線, const QString& 類別) {
  const QString prefix = 類別.trimmed().left(2);
  const db::RecordArray codes = 連線.query(
      QStringLiteral("SELECT [代號] FROM [片語資料] WHERE [代號] LIKE ? ESCAPE '\\'"), {db::likeEscape(prefix) + "%"});
  qulonglong highest = 0;
  for (int r = 0; r < codes.rowCount(); ++r) {
    const QString serial = codes(0, r).trimmed().mid(prefix.size());
    if (serial.isEmpty()) continue;
    bool digits = true;
    for (QChar c : serial) digits = digits && c >= '0' && c <= '9';
    bool ok = false;
    const qulonglong n = digits ? serial.toULongLong(&ok) : 0;
    if (ok && n > highest) highest = n;
  }
  return prefix + QStringLiteral("%1").arg(highest + 1, 3, 10, QChar('0'));
}

QString 提出片語代號(const QString& 類別) {
  try {
    qn::db::Connection c(g連線字串);
    return 取得片語代號流水號(c, 類別);
  } catch (const qn::db::Error&) {
    return {};
  }
}

QStringList 讀取片語內容(qn::db::Connection& 連線, const QString& 類別) {
  const db::RecordArray r =
      連線.query(QStringLiteral("SELECT [內容] FROM [片語資料] WHERE [類別] = ? ORDER BY [代號]"), {類別});
  QStringList out;
  for (int i = 0; i < r.rowCount(); ++i) out << r(0, i);
  return out;
}

qn::db::RecordArray 讀取所有片語(qn::db::Connection& 連線) {
  return 連線.query(QStringLiteral("SELECT * FROM [片語資料] ORDER BY [代號]"));
}

QString 片語篩選語法() {
  return QStringLiteral("SELECT [內容] AS [內容], [備註] AS [備註] FROM [片語資料] WHERE [類別] LIKE ? ESCAPE '\\' "
                        "ORDER BY [代號]");
}

qn::common::QueryPanel::Spec 片語查詢規格(QComboBox* categories) {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  q.options = {
      {QStringLiteral("類　　別"), QStringLiteral("類　　別:"), I::List, 0, "[類別]", M::StartsWith, categories},
      {QStringLiteral("代　　號"), QStringLiteral("代　　號:"), I::Text, 5, "[代號]", M::StartsWith},
      {QStringLiteral("內　　容"), QStringLiteral("內　　容:"), I::Text, 20, "[內容]", M::Contains},
  };
  q.columns = {{"尺寸", "ifnull([尺寸1], '') || '*' || ifnull([尺寸2], '')", 0}};
  q.rememberEveryQuery = false;
  return q;
}

}  // namespace qn::picklists
