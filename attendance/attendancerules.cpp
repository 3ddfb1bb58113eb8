// The overtime and leave lengths, the default and check of pay dates, and the printed number and date texts.
#include "attendance/attendancerules.h"

#include "core/general.h"
#include "core/price.h"
#include "platform/db/db.h"

namespace qn::attendance {

namespace {

// Minutes from start to end; nothing while a box is empty.
std::optional<double> 分鐘差(const QString& sh, const QString& sm, const QString& eh, const QString& em) {
  // Tested before any conversion, because val would read an empty box as 0 and turn a missing time
  // into midnight.
  for (const QString* t : {&sh, &sm, &eh, &em})
    if (t->isEmpty()) return std::nullopt;
  using qn::db::val;
  // 08:30 to 11:00 gives 660 - 510 = 150; 22:00 to 01:00 gives 60 - 1320 = -1260, as no day is
  // added past midnight.
  return (val(eh) * 60 + val(em)) - (val(sh) * 60 + val(sm));
}

QString 兩位小數(double v) { return QString::number(四捨五入(v, 2), 'f', 2); }

}  // namespace

std::optional<加班時數> 計算加班時間(const QString& 開始時, const QString& 開始分, const QString& 結束時,
                                    const QString& 結束分) {
  const auto m = 分鐘差(開始時, 開始分, 結束時, 結束分);
  if (!m) return std::nullopt;
  return 加班時數{qn::db::numberText(*m), qn::db::numberText(四捨五入(*m / 60, 2))};
}

std::optional<請假時數> 計算請假工時(const QString& 開始時, const QString& 開始分, const QString& 結束時,
                                    const QString& 結束分) {
  const auto m = 分鐘差(開始時, 開始分, 結束時, 結束分);
  if (!m) return std::nullopt;
  const double h = *m / 60;
  // Strictly above 8: 480 minutes stay 0 days and "8.00", while 960 become 2 days and "0.00".
  if (h > 8) {
    const int days = int(h / 8);
    // The remainder comes from the unrounded minutes: 1110 gives 2 days, then (1110 - 960) / 60 =
    // "2.50".
    return 請假時數{QString::number(days), 兩位小數((*m - days * 480) / 60)};
  }
  return 請假時數{QStringLiteral("0"), 兩位小數(h)};
}

// Only the year and month of that day are kept: 0990120 becomes 0990105.
QString 預設發薪日期() { return 取得後三十天日期().left(5) + QStringLiteral("05"); }

bool 檢核發薪日期(const QString& 文字) {
  return 檢核日期(文字.size() == 7 ? 文字 : 文字 + QStringLiteral("01")) == 0;
}

QString 數字文字(const QString& 文字) { return qn::db::numberText(qn::db::val(文字)); }

QString 請假單日期(const QString& 日期) {
  // Cuts by position, so the date needs its leading zeros; a part beyond the text's end is empty
  // and prints 0.
  const auto part = [&](int from, int n) { return 數字文字(日期.mid(from, n)); };
  return part(0, 3) + QStringLiteral("　年　") + part(3, 2) + QStringLiteral("　月　") + part(5, 2) +
         QStringLiteral("　日");
}

}  // namespace qn::attendance
