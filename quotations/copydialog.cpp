/*
 * Asks for the number and date of a copied quotation through the shared copy dialog, which works
 * on the module variables by address.
 */
#include "quotations/copydialog.h"

#include "core/globals.h"

namespace qn::quotations {

frm複製報價單::frm複製報價單(QWidget* parent)
    : 複製單據對話框({.名稱 = QStringLiteral("frm複製報價單"),
                      .標題 = QStringLiteral("複製報價單"),
                      .單號標籤 = QStringLiteral("新報價單號:"),
                      .日期標籤 = QStringLiteral("報價日期:"),
                      .單號欄 = QStringLiteral("txt報價單號"),
                      .日期欄 = QStringLiteral("txt報價日期"),
                      .單號 = &g複製報價單號,
                      .日期 = &g複製報價日期,
                      .確認 = &g複製報價確認},
                     parent),
      txt報價單號(txt單號),
      txt報價日期(txt日期) {}

bool 輸入複製報價單(QWidget* caller) {
  // Cleared first, or a confirmation left from an earlier copy could be returned for a dialog
  // closed unconfirmed.
  g複製報價確認 = false;
  frm複製報價單 dialog(caller);
  dialog.exec();
  return g複製報價確認;
}

}  // namespace qn::quotations
