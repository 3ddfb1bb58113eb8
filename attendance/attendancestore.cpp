// The statements of 加班資料, 請假資料 and 遲到資料: numbering, the query
// panels' columns and conditions, and the selections the lists print.
#include "attendance/attendancestore.h"

#include "core/general.h"

namespace qn::attendance {

using qn::common::QueryPanel;

const 出勤表格& 取得出勤表格(出勤種類 種類) {
  static const 出勤表格 k加班{出勤種類::加班, "加班", "加班資料", "加班單號", "加班日期"};
  static const 出勤表格 k請假{出勤種類::請假, "請假", "請假資料", "請假單號", "請假日期"};
  static const 出勤表格 k遲到{出勤種類::遲到, "遲到", "遲到資料", "遲到單號", "遲到日期"};
  switch (種類) {
    case 出勤種類::加班: return k加班;
    case 出勤種類::請假: return k請假;
    case 出勤種類::遲到: break;
  }
  return k遲到;
}

QString 單號用完訊息(出勤種類 種類) {
  return QStringLiteral("本日%1單號已編到999號, 無法再自動編號!").arg(取得出勤表格(種類).詞);
}

QString 取得出勤單號流水號(db::Connection& c, 出勤種類 種類) {
  const 出勤表格& t = 取得出勤表格(種類);
  return 取得單號流水號(c, t.表格, t.單號欄, 取得今日日期(), 3, 單號用完訊息(種類));
}

QueryPanel::Spec 出勤查詢設定(出勤種類 種類) {
  const 出勤表格& t = 取得出勤表格(種類);
  using I = QueryPanel::Input;
  using M = QueryPanel::Match;
  QueryPanel::Spec q;
  // Option 1 takes 8 characters in the overtime window, 10 in the others.
  q.options = {
      {t.單號欄, t.詞.left(1) + "  " + t.詞.mid(1) + "  單  號:", I::Text, 10, "[" + t.單號欄 + "]", M::StartsWith,
       nullptr, true},
      {"員工代號", "員  工  代  號:", I::Text, 種類 == 出勤種類::加班 ? 8 : 10, "[員工代號]", M::StartsWith, nullptr,
       true},
      {"員工姓名", "員  工  姓  名:", I::Text, 20, "[員工姓名]", M::StartsWith},
      {"發薪日期", "發  薪  日  期:", I::Text, 7, "[發薪月份]", M::StartsWith},
  };
  const QString 員工 = QStringLiteral("[員工代號] || '  ' || [員工姓名]");
  const QString k = "[" + t.單號欄 + "]";
  switch (種類) {
    case 出勤種類::加班:
      q.columns = {{"加班單號", k, 1400},
                   {"員工", 員工, 2400},
                   {"加班日期", "[加班日期]", 1300},
                   {"發薪日期", "[發薪月份]", 1200},
                   {"開始", "[開始時] || '：' || [開始分]", 1200},
                   {"結束", "[結束時] || '：' || [結束分]", 1200},
                   {"加班時間", "[加班時間]", 1200, Qt::AlignRight | Qt::AlignVCenter}};
      break;
    case 出勤種類::請假:
      q.columns = {{"請假單號", k, 1500},          {"員工", 員工, 2000},
                   {"請假日期", "[請假日期]", 1200}, {"發薪日期", "[發薪月份]", 1200},
                   {"請假類別", "[請假類別]", 1200}, {"請假原因", "[請假原因]", 2800}};
      break;
    case 出勤種類::遲到:
      q.columns = {{"遲到單號", k, 1300},
                   {"員工", 員工, 2400},
                   {"遲到日期", "[遲到日期]", 1100},
                   {"發薪日期", "[發薪月份]", 1100},
                   {"遲到時間", "[遲到時間]", 1100, Qt::AlignRight | Qt::AlignVCenter},
                   {"備註", "[備註]", 2900}};
      break;
  }
  q.columns << QueryPanel::Column{"H" + t.單號欄, k, 0};
  q.orderBy = k + " DESC";
  q.viewNeedsRows = true;
  // The record dates, proposed from the first of the month 60 days back (the
  // leave: of this month) to the end of this month.
  q.dates = QueryPanel::DateRange{
      .fromCaption = "起始" + t.日期欄 + ":",
      .toCaption = "結束" + t.日期欄 + ":",
      .appliesTo = [](int option) { return option != k發薪日期條件; },
      .span = [種類] {
        const QString from = 種類 == 出勤種類::請假 ? 取得今日日期() : 取得前六十天日期();
        return std::pair{from.left(5) + QStringLiteral("01"), 取得本月月底日期()};
      }};
  return q;
}

QueryPanel::Filter 出勤日期範圍(出勤種類 種類, int 條件, const QString& 起, const QString& 迄) {
  if (條件 == k發薪日期條件) return {QStringLiteral("1 = 1"), {}};
  return {QStringLiteral("[%1] BETWEEN ? AND ?").arg(取得出勤表格(種類).日期欄), {起, 迄}};
}

qn::common::範圍語法 出勤列印語法(出勤種類 種類, const QString& 起, const QString& 迄, const QString& 員工,
                               列印排序 排序) {
  const 出勤表格& t = 取得出勤表格(種類);
  QString sql = QStringLiteral("SELECT * FROM [%1] WHERE [%2] BETWEEN ? AND ?").arg(t.表格, t.日期欄);
  db::Params params{起, 迄};
  if (!員工.isEmpty()) {
    // "Begins with" as two ranges, each on its own index: from the text up to
    // the text followed by the highest character (both columns compare
    // without regard to case, as the clerk types codes).
    sql += QStringLiteral(" AND (([員工代號] >= ? AND [員工代號] < ?) OR ([員工姓名] >= ? AND [員工姓名] < ?))");
    const QString past = 員工 + QString::fromUcs4(U"\U0010FFFF");
    params << 員工 << past << 員工 << past;
  }
  switch (排序) {
    case 列印排序::員工: sql += QStringLiteral(" ORDER BY [員工代號], [%1], [%2]").arg(t.日期欄, t.單號欄); break;
    case 列印排序::發薪日:
      sql += QStringLiteral(" ORDER BY [發薪月份], [員工代號], [%1], [%2]").arg(t.日期欄, t.單號欄);
      break;
    case 列印排序::單號: sql += QStringLiteral(" ORDER BY [%1], [員工代號]").arg(t.單號欄); break;
  }
  return {sql, params};
}

}  // namespace qn::attendance
