// Owns the one statement that moves a material's stock balance.
#include "common/stockbalance.h"

namespace qn::common {

int 調整庫存(db::Connection& c, const QString& 物料代號, double 數量) {
  const QString code = 物料代號.trimmed();
  if (code.isEmpty()) return 0;
  return c.execute(QStringLiteral("UPDATE [物料資料] SET [庫存] = CStr(Val([庫存]) + ?) WHERE [物料代號] = ?"),
                   {數量, code});
}

QString 庫存數字文字(const QString& 文字) { return db::numberText(db::val(文字)); }

}  // namespace qn::common
