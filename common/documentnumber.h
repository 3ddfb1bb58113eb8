#pragma once
// The number of a new document issued by its save (orders, delivery notes,
// vouchers … numbered YYYMM + serial): the clerk may leave the number box
// empty, and the save gives the month's next number (取得單號流水號) inside
// its transaction and shows it in the box. A number issued so that another
// workstation took meanwhile (the save failed and is tried again) is issued
// anew; a number the clerk typed is stored as typed. When the month's
// serials are used up the save fails with `用完訊息`, so no document is ever
// stored under an empty or a duplicate number.
//
//   單號配發 numbers{"送貨資料", "送貨單號", "本月送貨單號已編到9999號, 無法再自動編號!",
//                    "取得送貨單號流水號錯誤"};
//   void 配發代號(db::Connection& c) override { if (新增) numbers.配發(c, *txt送貨單號); }

#include <QString>

#include "platform/db/db.h"

class QLineEdit;

namespace qn::common {

class 單號配發 {
 public:
  單號配發(QString 表格, QString 欄位, QString 用完訊息, QString 錯誤標題, int 流水位數 = 4);

  // Inside a new document's save transaction: an empty box (or one holding
  // the number issued last, now taken) gets the month's next number.
  void 配發(db::Connection& c, QLineEdit& 單號欄);
  // The number issued last is forgotten (the save committed).
  void 清除() { 上次單號_.clear(); }
  // The month's next number on a connection of its own; "" after a failure,
  // which is shown under the error title.
  QString 流水號() const;

 private:
  QString 下一號(db::Connection& c) const;
  QString 表格_, 欄位_, 用完訊息_, 錯誤標題_;
  int 流水位數_;
  QString 上次單號_;
};

}  // namespace qn::common
