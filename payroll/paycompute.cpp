// The pay computation of one payslip: rates, amounts, attendance quantities and totals.
#include "payroll/paycompute.h"

#include "core/price.h"
#include "personnel/employeestore.h"
#include "platform/db/db.h"

namespace qn::payroll {

namespace {
// Writes the value without rounding; 金額 is the variant that rounds to a whole amount first.
QString 文字(double v) { return db::numberText(v); }
QString 金額(double v) { return db::numberText(四捨五入(v, 0)); }
double 數(const QString& text) { return db::val(text.trimmed()); }
}  // namespace

void 薪資計算::載入費率(const QStringList& s) {
  namespace k = qn::personnel::薪資設定;
  // A settings list that is too short gives 0 for the rates it lacks instead of reading past its
  // end.
  auto v = [&s](int i) { return i < s.size() ? 數(s[i]) : 0.0; };
  // The whole struct is replaced at once, so no rate of the previously loaded employee survives.
  費率 = {.月薪 = v(k::月薪),
          .日薪 = v(k::日薪),
          .全勤獎金 = v(k::全勤獎金),
          .加班費1 = v(k::加班費1),
          .加班費2 = v(k::加班費2),
          .職務加給 = v(k::職務加給),
          .扣勞保費 = v(k::扣勞保費),
          .扣健保費 = v(k::扣健保費),
          .所得稅 = v(k::所得稅),
          .事假 = v(k::事假),
          .病假 = v(k::病假),
          .遲到扣款 = v(k::遲到扣款),
          .曠職 = v(k::曠職)};
}

// A fraction stays in the text: 21.5 days at 1001 give 21521.5, and only 計算薪資合計 rounds it, as part
// of the sum.
QString 薪資計算::本薪(const QString& 日月薪, const QString& 實到天數) const {
  if (日月薪.trimmed() == QStringLiteral("日薪")) return 文字(數(實到天數) * 費率.日薪);
  return 文字(費率.月薪);
}

QString 薪資計算::全勤獎金() const { return 文字(費率.全勤獎金); }
QString 薪資計算::職務加給() const { return 文字(費率.職務加給); }
QString 薪資計算::勞保費() const { return 文字(費率.扣勞保費); }
QString 薪資計算::健保費() const { return 文字(費率.扣健保費); }
QString 薪資計算::所得稅() const { return 文字(費率.所得稅); }

// Example: 2.5 units at 181 are 452.5, written as 453.
QString 薪資計算::加班費1(const QString& 數量) const { return 金額(數(數量) * 費率.加班費1); }
QString 薪資計算::加班費2(const QString& 數量) const { return 金額(數(數量) * 費率.加班費2); }
QString 薪資計算::事假扣款(const QString& 天數) const { return 金額(數(天數) * 費率.事假); }
QString 薪資計算::病假扣款(const QString& 天數) const { return 金額(數(天數) * 費率.病假); }
QString 薪資計算::遲到扣款(const QString& 數量) const { return 金額(數(數量) * 費率.遲到扣款); }
QString 薪資計算::曠職扣款(const QString& 天數) const { return 金額(數(天數) * 費率.曠職); }

// The net pay comes from the two rounded sums, so the three figures agree on paper: 30000.5 and
// 1200.4 become 30001 and 1200, net 28801, while rounding the raw difference would give 28800.
薪資計算::合計 薪資計算::計算薪資合計(const QStringList& 加項, const QStringList& 減項) {
  double add = 0, sub = 0;
  for (const QString& t : 加項) add += 數(t);
  for (const QString& t : 減項) sub += 數(t);
  加項合計 = 四捨五入(add, 0);
  減項合計 = 四捨五入(sub, 0);
  return {文字(加項合計), 文字(減項合計), 文字(加項合計 - 減項合計)};
}

QString 選取日月薪(const QString& 設定) {
  const QString s = 設定.trimmed();
  return s.isEmpty() || s == QStringLiteral("日薪") ? QStringLiteral("日薪") : QStringLiteral("月薪");
}

// Not interchangeable with 選取日月薪: an empty text gives 月薪 here but 日薪 there.
QString 顯示日月薪(const QString& 儲存值) {
  return 儲存值.trimmed() == QStringLiteral("日薪") ? QStringLiteral("日薪") : QStringLiteral("月薪");
}

// 100 minutes give "100" in 分, otherwise 1.67 hours.
QString 加班數量(double 分鐘, const QString& 單位) {
  if (單位.trimmed() == QStringLiteral("分")) return 文字(四捨五入(分鐘, 0));
  return 文字(四捨五入(分鐘 / 60, 2));
}

QString 遲到數量(double 合計) { return 文字(四捨五入(合計, 0)); }

// Hours may exceed one day: 2 days and 10 hours give 2 + 1.3 = 3.3, as 10 / 8 = 1.25 rounds to
// 1.3.
QString 請假天數(const 請假合計& 合計) { return 文字(四捨五入(合計.天數, 1) + 四捨五入(合計.時數 / 8, 1)); }

// An empty box counts as 0, so 22 days due less 1 and 0.5 give 20.5.
QString 實到天數(const QString& 應到天數, const QString& 事假, const QString& 病假, const QString& 特休) {
  return 文字(數(應到天數) - 數(事假) - 數(病假) - 數(特休));
}

}  // namespace qn::payroll
