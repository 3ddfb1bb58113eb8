#pragma once
// The number of a new document issued inside its save (orders, delivery
// notes, quotations, invoices, vouchers …).
//
// Two ways a window gives numbers, one rule for both:
//  - issued by the save (配發): the clerk may leave the number box empty, and
//    the save gives the next number inside its transaction and shows it in
//    the box;
//  - proposed (建議 or 記住建議, when a new document starts) and issued anew by
//    the save only when the proposal was taken meanwhile (重新配發).
// Either way a number this object gave (issued or proposed) that another
// workstation took meanwhile is issued anew inside the save's transaction,
// and a number the clerk typed is stored as typed.
//
// Where the numbers come from is the window's: by default the month's next
// number YYYMM + serial (取得單號流水號, failing with `用完訊息` when the month's
// serials are used up, so no document is ever stored under an empty or a
// duplicate number), or any other rule given as a function (the invoice's
// booklet numbers).
//
//   單號配發 numbers{"送貨資料", "送貨單號", "本月送貨單號已編到9999號, 無法再自動編號!",
//                    "取得送貨單號流水號錯誤"};
//   void 配發代號(db::Connection& c) override { if (新增) numbers.配發(c, *txt送貨單號); }

#include <QString>
#include <functional>

#include "platform/db/db.h"

class QLineEdit;

namespace qn::common {

class 單號配發 {
 public:
  // The month's numbers: YYYMM and `流水位數` digits.
  單號配發(QString 表格, QString 欄位, QString 用完訊息, QString 錯誤標題, int 流水位數 = 4);
  // Numbers of a rule of the window's own: `下一號` gives the next one on the
  // caller's connection, "" when it has none to give (a box is then left as
  // it is).
  單號配發(QString 表格, QString 欄位, QString 錯誤標題, std::function<QString(db::Connection&)> 下一號);

  // Inside a new document's save transaction: an empty box (or one holding
  // the number given last, now taken) gets the next number.
  void 配發(db::Connection& c, QLineEdit& 單號欄);
  // Inside the save of a document whose number was proposed: a box holding
  // the number given last, now taken, gets the next number; any other box,
  // an empty one too, is left as it is.
  void 重新配發(db::Connection& c, QLineEdit& 單號欄);
  // The same for a number held elsewhere (a copy's new number): the number
  // to store.
  QString 重新配發(db::Connection& c, const QString& 單號);
  // The number given last is forgotten (the save committed).
  void 清除() { 上次單號_.clear(); }
  // The next number on a connection of its own; "" after a failure, which
  // is shown under the error title.
  QString 流水號() const;
  // 流水號, remembered as the proposal of a new document.
  QString 建議();
  // A proposal the window worked out itself, remembered as given.
  void 記住建議(const QString& 單號) { 上次單號_ = 單號; }

 private:
  QString 表格_, 欄位_, 錯誤標題_;
  std::function<QString(db::Connection&)> 下一號_;
  QString 上次單號_;
};

}  // namespace qn::common
