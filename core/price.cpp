#include "core/price.h"

#include <cmath>

#include "core/general.h"
#include "platform/db/db.h"
#include "platform/report/format.h"

namespace {
// The mask of the shop's formats that keeps `小數` decimals: "0", "0.0", "0.00" …
QString 遮罩(int 小數) {
  return 小數 > 0 ? QStringLiteral("0.") + QString(小數, QLatin1Char('0')) : QStringLiteral("0");
}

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

// A line's product rounded to a whole amount, before any rule bounds it.
double 整數金額(double 單價, double 數量) { return 四捨五入(單價 * 數量, 0); }
}  // namespace

double 四捨五入(double 值, int 小數) {
  if (!std::isfinite(值)) return 值;
  // The format works on the number's 15-digit text, so a decimal that binary
  // cannot hold exactly (2.675 = 2.67499999…) rounds as it is written, and a
  // product read to more digits than it was typed with rounds as it shows.
  return qn::db::val(qn::report::formatValue(qn::db::numberText(值), 遮罩(小數)));
}

QString 整數文字(double 值) { return qn::report::formatValue(qn::db::numberText(值), 遮罩(0)); }

QString 四捨五入文字(const QString& 文字, int 位數) {
  return qn::db::numberText(四捨五入(qn::db::val(文字.trimmed()), 位數));
}

double 有效設定值(double 設定值) { return std::isfinite(設定值) && 設定值 > 0 ? 設定值 : 1.0; }

double 全紙計算單價(double 全紙價格, double 設定值, double 寬, double 高) {
  return 四捨五入(全紙價格 / 9.36 / 500 / 有效設定值(設定值) * 寬 * 高, 3);
}

double 面數單價(double 單價, const QString& 面數) {
  return 面數.trimmed() == QStringLiteral("雙面") ? 四捨五入(單價 * 2, 3) : 單價;
}

double 面數底價單價(double 單價, const QString& 面數, double 底價) {
  const double p = 面數單價(單價, 面數);
  return p < 底價 ? 底價 : p;
}

double 有效金額(double 值) { return std::isfinite(值) && 值 > 0 ? 值 : 0; }

double 有限或零(double 值) { return std::isfinite(值) ? 值 : 0; }

價目 查價目(const QList<單價明細列>& 明細, const QString& 客戶, const QString& 種類, const QString& 尺寸,
            單價規則 規則) {
  const auto 價 = [&](double v) { return 規則.無效價格為零 ? 有效金額(v) : v; };
  QStringList 名單{客戶};
  if (規則.參照預設價目) 名單 << k預設客戶;
  for (const QString& who : 名單)
    for (const 單價明細列& r : 明細)
      if (相同(r.客戶代號, who) && 相同(r.種類, 種類) && 相同(r.尺寸, 尺寸))
        return {價(r.單價), 價(r.單價底價), 價(r.基本價)};
  return {};
}

單價選擇 選擇單價(const QList<單價明細列>& 明細, const 單價條件& 條件, 單價規則 規則) {
  const auto 價 = [&](double v) { return 規則.無效價格為零 ? 有效金額(v) : v; };
  const QString 客戶 = 條件.客戶.trimmed(), 種類 = 條件.種類.trimmed(), 尺寸 = 條件.尺寸.trimmed();
  單價選擇 out;
  double 單價 = 0;
  if (檢核尺寸符號(尺寸)) {
    double 寬 = 0, 高 = 0;
    分解尺寸(尺寸, 寬, 高);
    單價 = 全紙計算單價(價(條件.全紙價格), 條件.設定值, 寬, 高);
    out.價目 = 查價目(明細, 客戶, 種類, k二K尺寸, 規則);
  } else {
    out.價目 = 查價目(明細, 客戶, 種類, 尺寸, 規則);
    單價 = out.價目.單價;
  }
  單價 = 價(面數單價(價(單價), 條件.面數));
  out.單價 = 單價 < out.價目.單價底價 ? out.價目.單價底價 : 單價;
  return out;
}

double 行金額(double 單價, double 數量, double 基本價) {
  double 金額 = 整數金額(單價, 數量);
  if (!std::isfinite(金額)) return 金額;
  if (金額 < 0) 金額 = 0;
  return 金額 < 基本價 ? 基本價 : 金額;
}

double 無下限行金額(double 單價, double 數量) { return 整數金額(單價, 數量); }

double 零下限行金額(double 單價, double 數量) { return 有效金額(整數金額(單價, 數量)); }

double 無值為零行金額(double 單價, double 數量) { return 有限或零(整數金額(單價, 數量)); }

double 稅額(double 合計, double 稅率) { return 四捨五入(合計 * 稅率 / 100, 0); }

double 除稅合計(double 總計, double 稅率) { return 四捨五入(總計 / (1 + 稅率 / 100), 0); }

double 請款合計::稅額(double 稅率) const { return ::稅額(合計(), 稅率); }
