// Owns the statements that read the material master for look-ups, the
// master's query grid and the stock list.
#include "stock/materialstore.h"

#include "common/lookupwindow.h"

namespace qn::stock {

bool 依物料代號取得物料資料(const QString& 文字) {
  // Trimmed once and bound three times: for the code, for the name and for the sort key. With "A1"
  // typed, a material coded A1 sorts as 0 and one merely named A1 as 1, so LIMIT 1 keeps the coded
  // one.
  const QString t = 文字.trimmed();
  // The exact code wins over a name that equals it.
  return qn::common::精確比對(
      QStringLiteral("SELECT %1 FROM [物料資料] WHERE [物料代號] = ? OR [物料名稱] = ? "
                     "ORDER BY CASE WHEN [物料代號] = ? THEN 0 ELSE 1 END, [物料代號] LIMIT 1")
          .arg(QString::fromUtf8(k物料欄位)),
      {t, t, t}, QStringLiteral("依物料代號取得物料資料錯誤"));
}

qn::common::QueryStatement 物料篩選語法(const QString& 文字) {
  // Escaping makes a typed % or _ match itself. "AB" is searched as "AB%" in the code and "%AB%"
  // in the name. The five widths below follow k物料欄位 and must change with it.
  const QString t = db::likeEscape(文字.trimmed());
  return {QStringLiteral("SELECT %1 FROM [物料資料] WHERE [物料代號] LIKE ? ESCAPE '\\' OR [物料名稱] LIKE ? ESCAPE '\\' "
                         "ORDER BY [物料代號] DESC")
              .arg(QString::fromUtf8(k物料欄位)),
          {t + QStringLiteral("%"), QStringLiteral("%") + t + QStringLiteral("%")},
          {1800, 3200, 1200, 1000, 1000}};
}

QString 所有物料語法() {
  return QStringLiteral("SELECT %1 FROM [物料資料] ORDER BY [物料代號] DESC").arg(QString::fromUtf8(k物料欄位));
}

qn::common::QueryStatement 物料查詢語法(int 選項, const QString& 文字) {
  // Any option other than 1 searches the code, the same numbering as the options in 物料主檔查詢規格.
  const bool 依名稱 = 選項 == 1;
  const QString column = 依名稱 ? QStringLiteral("[物料名稱]") : QStringLiteral("[物料代號]");
  // The column put in for %3 is one of the two literals above, while the typed text is bound.
  // H物料代號 repeats the key under one fixed name whichever headings are used, and its width of 0
  // hides it.
  return {QStringLiteral("SELECT [物料代號] AS [%1], [物料名稱] AS [%2], [上光種類], [寬度], [庫存], "
                         "[物料代號] AS [H物料代號] FROM [物料資料] WHERE %3 LIKE ? ESCAPE '\\' ORDER BY [物料代號]")
              .arg(依名稱 ? QStringLiteral("代號") : QStringLiteral("物料代號"),
                   依名稱 ? QStringLiteral("名稱") : QStringLiteral("物料名稱"), column),
          {QStringLiteral("%") + db::likeEscape(文字.trimmed()) + QStringLiteral("%")},
          {1600, 4000, 2000, 1100, 1200, 0}};
}

qn::common::範圍語法 物料庫存表語法(const QString& 起, const QString& 迄, const QString& 名稱, bool 庫存過濾) {
  // The binary comparison ranks a lower-case z after digits and capitals, which the filled to-code
  // relies on. IFNULL keeps a material without a name in the list when no name is asked for, since
  // NULL LIKE would drop it.
  QString sql = QStringLiteral(
      "SELECT * FROM [物料資料] WHERE [物料代號] >= ? COLLATE BINARY AND [物料代號] <= ? COLLATE BINARY "
      "AND IFNULL([物料名稱], '') LIKE ? ESCAPE '\\'");
  if (庫存過濾) sql += QStringLiteral(" AND Val([庫存]) > 0");
  sql += QStringLiteral(" ORDER BY [物料代號]");
  return {sql, {起, 迄, QStringLiteral("%") + db::likeEscape(名稱) + QStringLiteral("%")}};
}

QString 補足代號迄(const QString& 文字, int 長度) {
  // "AB" filled to 5 becomes "ABzzz", so AB999 still falls inside the range. Text already long
  // enough returns unchanged, which also keeps the fill count from going negative.
  return 文字.size() >= 長度 ? 文字 : 文字 + QString(長度 - 文字.size(), QLatin1Char('z'));
}

QString 印表代號迄(const QString& 代號迄) {
  // Undoes 補足代號迄: "ABzzz" prints as "AB", and a code of nothing but z prints as empty.
  QString 代號 = 代號迄;
  while (代號.endsWith(QLatin1Char('z'))) 代號.chop(1);
  return 代號;
}

qn::common::QueryPanel::Spec 物料主檔查詢規格() {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  // The order matters: the index of the chosen option is handed to 物料查詢語法, where 1 means the name.
  q.options = {{"物料代號", "物料代號:", I::Text, 15, "[物料代號]", M::Contains, nullptr, true},
               {"物料名稱", "物料名稱:", I::Text, 50, "[物料名稱]", M::Contains, nullptr, true}};
  q.columns = {{"物料代號", "[物料代號]", 1600},
               {"物料名稱", "[物料名稱]", 4000},
               {"上光種類", "[上光種類]", 2000},
               {"寬度", "[寬度]", 1100, Qt::AlignRight | Qt::AlignVCenter},
               {"庫存", "[庫存]", 1200, Qt::AlignRight | Qt::AlignVCenter}};
  q.orderBy = QStringLiteral("[物料代號]");
  return q;
}

}  // namespace qn::stock
