#pragma once
// frm客戶輔助視窗: the customer look-up. Lists the customers whose code or
// short name contains the handed text (all customers when none does); the
// picked row's nine columns come back in g輔助視窗結果:
//   0 客戶代號, 1 客戶簡稱, 2 聯絡電話, 3 傳真號碼, 4 聯絡人, 5 發票稅率,
//   6 統一編號, 7 送貨地址1, 8 結帳日.

#include "common/lookupwindow.h"

namespace qn::customers {

class frm客戶輔助視窗 : public qn::common::LookupWindow {
 public:
  explicit frm客戶輔助視窗(QWidget* parent = nullptr);
  void 篩選客戶資料(const QString& text);

  // The look-up's columns, in result order.
  static const QString k欄位;

 protected:
  void 篩選資料(const QString& text) override { 篩選客戶資料(text); }
};

// The exact match alone: the customer whose code or short name is exactly
// `text` (trimmed, not empty) into g輔助視窗結果 (the look-up's nine values);
// true when there is one. A failure is shown under `錯誤標題`.
bool 依客戶代號取得客戶資料(const QString& text,
                            const QString& 錯誤標題 = QStringLiteral("依客戶代號取得客戶資料錯誤"));

// The caller's side of the customer look-up: the customer whose code or
// short name is exactly `text` (trimmed), else the look-up with that text,
// opened as one that tells the clerk the text named nothing
// (common::比對後開啟輔助視窗: the caller is a box's Enter). True when a
// customer was taken; g輔助視窗結果 then holds its columns. A
// failure of the exact match is shown under `比對錯誤標題`.
bool 選取客戶(QWidget* caller, const QString& text,
              const QString& 比對錯誤標題 = QStringLiteral("取得所有客戶資料錯誤"));

}  // namespace qn::customers
