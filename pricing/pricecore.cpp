#include "pricing/pricecore.h"

#include <cmath>

#include "core/general.h"

namespace qn::pricing {

namespace {

const QString k二K尺寸 = QStringLiteral("2K");
const QString k預設客戶 = QStringLiteral("0000");

// Two texts as the database's NOCASE collation compares them.
bool 相同(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    QChar x = a[i], y = b[i];
    if (x == y) continue;
    auto fold = [](QChar c) {
      return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c;
    };
    if (fold(x) != fold(y)) return false;
  }
  return true;
}

}  // namespace

double 有效金額(double 值) { return std::isfinite(值) && 值 > 0 ? 值 : 0; }

價目 依種類尺寸面數取得單價(const QList<單價明細列>& 明細, const QString& 客戶, const QString& 種類,
                            const QString& 尺寸) {
  for (const QString& who : {客戶, k預設客戶})
    for (const 單價明細列& r : 明細)
      if (相同(r.客戶代號, who) && 相同(r.種類, 種類) && 相同(r.尺寸, 尺寸))
        return {有效金額(r.單價), 有效金額(r.單價底價), 有效金額(r.基本價)};
  return {};
}

計價結果 計算單價與小計(const 計價輸入& in) {
  const QString 種類 = in.種類.trimmed(), 尺寸 = in.尺寸.trimmed(), 面數 = in.面數.trimmed();
  const QString 客戶 = in.客戶.trimmed();
  計價結果 out;
  double 單價 = 0;
  if (檢核尺寸符號(尺寸)) {
    double 寬 = 0, 高 = 0;
    分解尺寸(尺寸, 寬, 高);
    單價 = 全紙計算單價(有效金額(in.全紙價格), in.設定值, 寬, 高);
    out.價目 = 依種類尺寸面數取得單價(in.明細, 客戶, 種類, k二K尺寸);
  } else {
    out.價目 = 依種類尺寸面數取得單價(in.明細, 客戶, 種類, 尺寸);
    單價 = out.價目.單價;
  }
  單價 = 有效金額(單價);
  單價 = 有效金額(面數單價(單價, 面數));
  if (單價 < out.價目.單價底價) 單價 = out.價目.單價底價;
  double 小計 = 行金額(單價, in.請款數量, out.價目.基本價);
  // A quantity that gives no number bills the minimum.
  if (!std::isfinite(小計)) 小計 = out.價目.基本價;
  out.單價 = 有效金額(單價);
  out.小計 = 有效金額(小計);
  return out;
}

}  // namespace qn::pricing
