#pragma once
// frm廠商輔助視窗: the vendor look-up. Lists first the vendors of the kind
// the caller asks for in g廠商種類 (for the purchase-invoice register, with
// g報表選項 "登錄": the general suppliers that have a note term) whose code
// or short name contains the handed text; when there are none, the vendors
// of any kind that contain it; when there are none either, every vendor.
// The picked row comes back in g輔助視窗結果:
//   0 廠商代號, 1 廠商簡稱, 2 聯絡電話, 3 發票稅率, 4 送貨地址1, 5 月數.
// Closing empties g輔助視窗條件, g廠商種類 and g報表選項.

#include "common/lookupwindow.h"
#include "common/master.h"

namespace qn::vendors {

class frm廠商輔助視窗 : public qn::common::LookupWindow {
 public:
  explicit frm廠商輔助視窗(QWidget* parent = nullptr);
  void 篩選廠商資料(const QString& text);

  // The look-up's columns, in result order.
  static const QString k欄位;

 protected:
  void 篩選資料(const QString& text) override { 篩選廠商資料(text); }
  void done(int r) override;
};

// The exact match alone: the vendor of any kind whose code or short name is
// exactly `text` (trimmed, not empty) into g輔助視窗結果 (the look-up's
// values); true when there is one. A failure is shown under `錯誤標題`.
bool 依廠商代號取得廠商資料(const QString& text,
                            const QString& 錯誤標題 = QStringLiteral("依廠商代號取得廠商資料錯誤"));

// The caller's side: the vendor whose code or short name is exactly `text`
// (trimmed, not empty), else the look-up with that text
// (common::比對後開啟輔助視窗: the caller is a box's Enter), the kind in
// g廠商種類 and the context in g報表選項 as the caller set them. True when a vendor was taken;
// g輔助視窗結果 then holds its columns. The kind and the context are empty
// afterwards either way. A failure of the exact match is shown under
// `比對錯誤標題`.
bool 選取廠商(QWidget* caller, const QString& text,
              const QString& 比對錯誤標題 = QStringLiteral("取得所有廠商資料錯誤"));

// The vendor as a code box knows it (common/master.h): matched on the
// database (依廠商代號取得廠商資料, any kind), the look-up offering the
// upstream firms (上游: where paper is picked up) or the downstream ones
// (下游: where goods are delivered) first.
const qn::common::主檔設定& 上游廠商主檔();
const qn::common::主檔設定& 下游廠商主檔();

}  // namespace qn::vendors
