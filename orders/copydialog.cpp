/*
 * Gives the shared copy dialog the captions and globals of an order and runs it for a caller, who
 * reads the answer from those globals.
 */
#include "orders/copydialog.h"

#include "core/globals.h"

namespace qn::orders {

// Both members are second names for the boxes the base has already made, not boxes of their own.
frm複製訂單::frm複製訂單(QWidget* parent)
    : 複製單據對話框({.名稱 = QStringLiteral("frm複製訂單"),
                      .標題 = QStringLiteral("複製訂單"),
                      .單號標籤 = QStringLiteral("新訂單單號:"),
                      .日期標籤 = QStringLiteral("訂單日期:"),
                      .單號欄 = QStringLiteral("txt訂單單號"),
                      .日期欄 = QStringLiteral("txt訂單日期"),
                      .單號 = &g複製訂單單號,
                      .日期 = &g複製訂單日期,
                      .確認 = &g複製訂單確認},
                     parent),
      txt訂單單號(txt單號),
      txt訂單日期(txt日期) {}

bool 詢問複製訂單(QWidget* caller, const QString& 建議單號) {
  g複製訂單確認 = false;
  g複製訂單單號 = 建議單號;
  frm複製訂單 dialog(caller);
  dialog.exec();
  return g複製訂單確認;
}

}  // namespace qn::orders
