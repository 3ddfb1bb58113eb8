#pragma once
// frm複製訂單: the dialog that asks for the number and date of the copy of an
// order (the shared copy dialog of common/copydialog.h). It answers its
// caller through g複製訂單單號 (the proposal in, the typed number out),
// g複製訂單日期 and g複製訂單確認 (true only after 複製).

#include "common/copydialog.h"

namespace qn::orders {

class frm複製訂單 : public qn::common::複製單據對話框 {
 public:
  explicit frm複製訂單(QWidget* parent = nullptr);

  QLineEdit* txt訂單單號;  // 新訂單單號, 9 characters
  QLineEdit* txt訂單日期;  // 7 digits
};

// The caller's side: g複製訂單確認 := false, the dialog shown modally over
// `caller` with the proposal in g複製訂單單號; true when the user confirmed.
bool 詢問複製訂單(QWidget* caller, const QString& 建議單號);

}  // namespace qn::orders
