#include "admin/ordercheck.h"

#include <QString>

#include "admin/adminui.h"
#include "admin/ordercheckstore.h"
#include "common/transaction.h"
#include "platform/db/db.h"
#include "platform/ui/dialogs.h"

namespace qn::admin {

namespace {
// Runs `work` in one transaction on a connection of its own; a failure rolls
// everything back and is shown under `標題`. True when committed.
template <class F>
bool 交易執行(const QString& 標題, F&& work) {
  return qn::common::執行交易(標題, [&work](qn::db::Connection& c) {
           work(c);
           return true;
         }) == qn::common::交易結果::完成;
}
}  // namespace

void 檢核訂單資料() {
  qn::ui::repaint();
  const QString 標題 = QStringLiteral("檢核訂單資料錯誤");
  if (!交易執行(標題, 刪除暫存單據)) return;

  QString 等級;
  if (!交易執行(標題, [&等級](qn::db::Connection& c) { 等級 = 修正等級(c); })) return;
  if (等級.isEmpty())
    修正資料1();
  else if (等級.size() == 1)
    修正資料2();
}

void 檢核訂單資料(qn::db::Connection& c) {
  刪除暫存單據(c);
  const QString 等級 = 修正等級(c);
  if (等級.isEmpty()) 修正1(c);
  if (等級.size() <= 1) 修正2(c);
}

void 修正資料1() {
  qn::ui::repaint();
  交易執行(QStringLiteral("修正資料1錯誤"), 修正1);
  // The second fix runs whether or not the first one went through.
  修正資料2();
}

void 修正資料2() {
  qn::ui::repaint();
  交易執行(QStringLiteral("修正資料2錯誤"), 修正2);
}

}  // namespace qn::admin
