// Owns the statements that number the other income and expense entries,
// read their content pick list and select the rows of their two lists.
#include "finance/entrystore.h"

#include "core/general.h"
#include "picklists/phrasestore.h"

namespace qn::finance {

const QString k收支單號用完 = QStringLiteral("本日單號已編到999號, 無法再自動編號!");

// The prefix is today's date, not the date typed into the entry: when 1130520007 is the highest
// number of that day, the next is 1130520008.
QString 下一收支單號(db::Connection& c) {
  return 取得單號流水號(c, QStringLiteral("其他收支資料"), QStringLiteral("單號"), 取得今日日期(), k收支流水位數,
                       k收支單號用完);
}

QStringList 收支內容清單(db::Connection& c) {
  QStringList out;
  for (const QString& text : qn::picklists::讀取片語內容(c, QStringLiteral("E-收支內容"))) out << text.trimmed();
  return out;
}

qn::common::範圍語法 其他收支明細語法(const QString& 日期起, const QString& 日期迄) {
  // Text order follows the calendar only while both sides have seven digits: 0990131 sorts before
  // 1000101, but 990131 without its zero sorts after it. Entries of one date follow by number.
  return {QStringLiteral("SELECT * FROM [其他收支資料] WHERE [日期] >= ? AND [日期] <= ? ORDER BY [日期], [單號]"),
          {日期起, 日期迄}};
}

qn::common::範圍語法 其他收支彙總語法(const QString& 日期起, const QString& 日期迄) {
  // Val turns the amounts into numbers before they are added. Amounts may be negative, so entries
  // of 500 and -200 under one content give a single row of 300.
  return {QStringLiteral("SELECT [內容], SUM(Val([收支金額])) AS [金額] FROM [其他收支資料] "
                         "WHERE [日期] >= ? AND [日期] <= ? GROUP BY [內容] ORDER BY [內容]"),
          {日期起, 日期迄}};
}

qn::common::QueryPanel::Spec 收支查詢規格(QComboBox* 內容) {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  q.options = {{"單　　號", "單　　號:", I::Text, 10, "[單號]", M::StartsWith, nullptr, false},
               {"內　　容", "內　　容:", I::List, 0, "[內容]", M::Contains, 內容}};
  q.orderBy = QStringLiteral("[單號] DESC");
  return q;
}

qn::common::QueryPanel::Filter 收支日期條件(const QString& 起, const QString& 迄) {
  return {QStringLiteral("[日期] >= ? AND [日期] <= ?"), {起, 迄}};
}

}  // namespace qn::finance
