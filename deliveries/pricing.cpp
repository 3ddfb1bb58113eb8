#include "deliveries/pricing.h"

#include "core/general.h"
#include "core/price.h"

namespace qn::deliveries {

客戶單價 依種類尺寸面數取得客戶單價(db::Connection& c, const QString& 種類, const QString& 尺寸, const QString&,
                                    const QString& 客戶) {
  客戶單價 p;
  const db::RecordArray r = c.query(
      QStringLiteral("SELECT [單價], [單價底價], [基本價] FROM [單價明細] "
                     "WHERE [客戶代號] = ? AND [種類] = ? AND [尺寸] = ? ORDER BY rowid LIMIT 1"),
      {客戶.trimmed(), 種類, 尺寸});
  if (r.isEmpty()) return p;
  p.單價 = db::val(r(0, 0));
  p.單價底價 = db::val(r(1, 0));
  p.基本價 = db::val(r(2, 0));
  return p;
}

客戶價格 依客戶代號取得價格(db::Connection& c, const QString& 客戶, const QString& 種類) {
  客戶價格 p;
  const QString code = 客戶.trimmed();
  auto fee = [&](const char* kind) {
    return db::val(c.scalar(QStringLiteral("SELECT [單價] FROM [單價明細] WHERE [客戶代號] = ? AND [種類] = ? "
                                           "AND trim(IFNULL([尺寸], '')) = '' ORDER BY rowid LIMIT 1"),
                            {code, QString::fromUtf8(kind)}));
  };
  p.版費單價 = fee("版費");
  p.局部單價 = fee("局部");
  p.全紙價格 = db::val(c.scalar(
      QStringLiteral("SELECT [全紙價格] FROM [全紙價格明細] WHERE [客戶代號] = ? AND [種類] = ? ORDER BY rowid LIMIT 1"),
      {code, 種類}));
  return p;
}

double 計算送貨明細單價(db::Connection& c, const QString& 客戶, const QString& 種類, const QString& 尺寸,
                        const QString& 面數, double 全紙價格, double 設定值) {
  const QString kind = 種類.trimmed(), size = 尺寸.trimmed(), sides = 面數.trimmed();
  客戶單價 row = 依種類尺寸面數取得客戶單價(c, kind, size, sides, 客戶);
  double price = row.單價;
  if (檢核尺寸符號(size)) {
    double w = 0, h = 0;
    分解尺寸(size, w, h);
    price = 全紙計算單價(全紙價格, 設定值, w, h);
    // A typed size has its floor from the kind's "2K" row.
    row = 依種類尺寸面數取得客戶單價(c, kind, QStringLiteral("2K"), sides, 客戶);
  }
  return 面數底價單價(price, sides, row.單價底價);
}

}  // namespace qn::deliveries
