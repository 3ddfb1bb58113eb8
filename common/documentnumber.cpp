/*
 * Gives document numbers through one stored function, run on the caller's connection. The last
 * number given is remembered, which is how a save tells it from one the clerk typed. A remembered
 * number found in the table is replaced on that same connection.
 */
#include "common/documentnumber.h"

#include <QLineEdit>

#include "core/general.h"
#include "core/globals.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

單號配發::單號配發(QString 表格, QString 欄位, QString 用完訊息, QString 錯誤標題, int 流水位數)
    : 表格_(std::move(表格)), 欄位_(std::move(欄位)), 錯誤標題_(std::move(錯誤標題)) {
  // Copied from the members, since the parameters were moved out above.
  下一號_ = [表格 = 表格_, 欄位 = 欄位_, 用完 = std::move(用完訊息), 流水位數](db::Connection& c) {
    return 取得單號流水號(c, 表格, 欄位, 取得本月單號前置(), 流水位數, 用完);
  };
}

單號配發::單號配發(QString 表格, QString 欄位, QString 錯誤標題, std::function<QString(db::Connection&)> 下一號)
    : 表格_(std::move(表格)), 欄位_(std::move(欄位)), 錯誤標題_(std::move(錯誤標題)), 下一號_(std::move(下一號)) {}

void 單號配發::配發(db::Connection& c, QLineEdit& 單號欄) {
  const QString typed = 單號欄.text().trimmed();
  const QString next = typed.isEmpty() ? 下一號_(c) : 重新配發(c, typed);
  // A number kept as it is returns here, so a typed one does not become the remembered one.
  if (next.isEmpty() || next == typed) return;
  上次單號_ = next;
  單號欄.setText(next);
}

void 單號配發::重新配發(db::Connection& c, QLineEdit& 單號欄) {
  const QString typed = 單號欄.text().trimmed();
  if (typed.isEmpty()) return;
  const QString next = 重新配發(c, typed);
  if (next != typed) 單號欄.setText(next);
}

QString 單號配發::重新配發(db::Connection& c, const QString& 單號) {
  if (上次單號_.isEmpty() || 單號 != 上次單號_) return 單號;
  if (!c.exists(QStringLiteral("SELECT 1 FROM [%1] WHERE [%2] = ?").arg(表格_, 欄位_), {單號})) return 單號;
  const QString next = 下一號_(c);
  if (next.isEmpty()) return 單號;
  上次單號_ = next;
  return next;
}

QString 單號配發::流水號() const {
  // Kept outside the block, so the hourglass and the connection are gone before the message opens.
  ui::Failure error;
  {
    ui::Hourglass wait;
    try {
      db::Connection c(g連線字串);
      return 下一號_(c);
    } catch (const db::Error& e) {
      error = ui::failureOf(e);
    }
  }
  ui::error(error, 錯誤標題_);
  return {};
}

QString 單號配發::建議() {
  上次單號_ = 流水號();
  return 上次單號_;
}

}  // namespace qn::common
