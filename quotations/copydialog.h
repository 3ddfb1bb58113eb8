#pragma once
// frm複製報價單: the dialog that asks for the number and date of a copy of
// the quotation on screen (the shared copy dialog of common/copydialog.h). It
// answers through g複製報價確認 (true only after 複製), g複製報價單號 (the
// proposal in, the typed number out) and g複製報價日期.

#include "common/copydialog.h"

namespace qn::quotations {

class frm複製報價單 : public qn::common::複製單據對話框 {
 public:
  explicit frm複製報價單(QWidget* parent = nullptr);

  QLineEdit* txt報價單號;  // 新報價單號
  QLineEdit* txt報價日期;
};

// The caller's side: g複製報價確認 := false, the dialog shown modally over
// `caller` with the proposal in g複製報價單號; true when the user pressed 複製.
bool 輸入複製報價單(QWidget* caller);

}  // namespace qn::quotations
