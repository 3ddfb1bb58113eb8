/*
 * Supplies the column list of the customer look-up and the search options of the customer window's
 * query panel.
 */
#include "customers/customerstore.h"

namespace qn::customers {

QString 客戶輔助欄位() {
  // Callers read the result by position: 電話1 stands third and is read at index 2. A column added
  // or moved here also needs its width in kWidths changed.
  return QStringLiteral(
      "[客戶代號] AS [客戶代號], [客戶簡稱] AS [客戶簡稱], [電話1] AS [聯絡電話], [傳真號碼] AS [傳真號碼], "
      "[聯絡人] AS [聯絡人], [發票稅率] AS [發票稅率], [統一編號] AS [統一編號], [送貨地址1] AS [送貨地址1], "
      "[結帳日] AS [結帳日]");
}

qn::common::QueryPanel::Spec 客戶查詢規格() {
  using I = qn::common::QueryPanel::Input;
  using M = qn::common::QueryPanel::Match;
  qn::common::QueryPanel::Spec q;
  // Phone and tax id match from the start of the value, while short name and address match
  // anywhere inside it.
  q.options = {
      {"客戶代號", "客戶代號:", I::CodeList, 0, "[客戶代號]", M::StartsWith},
      {"客戶簡稱", "客戶簡稱:", I::NameList, 0, "[客戶簡稱]", M::Contains},
      {"聯絡電話", "聯絡電話:", I::Text, 19, "[電話1]", M::StartsWith},
      {"統一編號", "統一編號:", I::Text, 14, "[統一編號]", M::StartsWith},
      {"通訊地址", "通訊地址:", I::Text, 20, "[通訊地址]", M::Contains},
      {"結 帳 日", "結 帳 日:", I::Text, 2, "[結帳日]", M::StartsWith},
  };
  q.nameColumn = QStringLiteral("客戶簡稱");
  return q;
}

}  // namespace qn::customers
