#include "deliveries/deliverystore.h"

namespace qn::deliveries {

db::RecordArray 讀取送貨客戶(db::Connection& c, const QString& 送貨單號) {
  return c.query(QStringLiteral("SELECT c.[客戶代號], c.[客戶簡稱] FROM [客戶資料] c INNER JOIN [送貨資料] d "
                                "ON c.[客戶代號] = d.[客戶代號] WHERE d.[送貨單號] = ?"),
                 {送貨單號});
}

}  // namespace qn::deliveries
