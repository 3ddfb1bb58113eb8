// Owns the statements that number, read and write the memos.
#include "finance/memostore.h"

#include "core/general.h"

namespace qn::finance {

const QString k備忘錄代號用完 = QStringLiteral("本日代號已編到99號, 無法再自動編號!");

QString 下一備忘錄代號(db::Connection& c) {
  return 取得單號流水號(c, QStringLiteral("備忘錄"), QStringLiteral("代號"), 取得今日日期(), k備忘錄流水位數,
                       k備忘錄代號用完);
}

QString 儲存換行(const QString& 文字) {
  // Reduced to "\n" first, so text that already has CR LF keeps single breaks: expanding "a\r\nb"
  // directly would give "a\r\r\nb".
  QString t = 顯示換行(文字);
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return t;
}

QString 顯示換行(const QString& 文字) {
  QString t = 文字;
  // Pairs go before lone "\r"; the other way round, each CR LF would turn into two line breaks.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

bool 讀取備忘錄(db::Connection& c, const QString& 代號, 備忘錄列& 列) {
  const db::RecordArray r =
      c.query(QStringLiteral("SELECT [代號], [日期], [對象], [摘要] FROM [備忘錄] WHERE [代號] = ?"), {代號});
  if (r.isEmpty()) return false;
  列 = {r(0, 0), r(1, 0), r(2, 0), 顯示換行(r(3, 0))};
  return true;
}

int 寫入備忘錄(db::Connection& c, const QString& 原代號, const 備忘錄列& 列) {
  // The old row is deleted before the insert, so an unchanged code does not collide with itself.
  // Both statements belong in one transaction of the caller: if the insert fails, only a rollback
  // brings the old memo back.
  if (!原代號.isEmpty() && c.execute(QStringLiteral("DELETE FROM [備忘錄] WHERE [代號] = ?"), {原代號}) == 0) return 0;
  return c.execute(QStringLiteral("INSERT INTO [備忘錄] ([代號], [日期], [對象], [摘要]) VALUES (?, ?, ?, ?)"),
                   {列.代號, 列.日期, 列.對象, 儲存換行(列.摘要)});
}

qn::common::QueryPanel::Spec 備忘錄查詢規格() {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  q.options = {{"代　　號", "代　　號:", I::Text, 9, "[代號]", M::StartsWith, nullptr, false},
               {"對　　象", "對　　象:", I::Text, 50, "[對象]", M::Contains, nullptr, false},
               {"摘　　要", "摘　　要:", I::Text, 50, "[摘要]", M::Contains, nullptr, false}};
  q.orderBy = QStringLiteral("[代號] DESC");
  q.dates = qn::common::QueryPanel::DateRange{};
  return q;
}

qn::common::QueryPanel::Filter 備忘錄日期條件(const QString& 起, const QString& 迄) {
  // Comparing as text gives date order only at equal width: "0991231" sorts before "1000101", but
  // "991231" would sort after it.
  return {QStringLiteral("[日期] >= ? AND [日期] <= ?"), {起, 迄}};
}

}  // namespace qn::finance
