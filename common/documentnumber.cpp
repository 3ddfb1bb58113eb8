#include "common/documentnumber.h"

#include <QLineEdit>

#include "core/general.h"
#include "core/globals.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

單號配發::單號配發(QString 表格, QString 欄位, QString 用完訊息, QString 錯誤標題, int 流水位數)
    : 表格_(std::move(表格)), 欄位_(std::move(欄位)), 用完訊息_(std::move(用完訊息)), 錯誤標題_(std::move(錯誤標題)),
      流水位數_(流水位數) {}

QString 單號配發::下一號(db::Connection& c) const {
  return 取得單號流水號(c, 表格_, 欄位_, 取得本月單號前置(), 流水位數_, 用完訊息_);
}

void 單號配發::配發(db::Connection& c, QLineEdit& 單號欄) {
  const QString typed = 單號欄.text().trimmed();
  const bool ours = !上次單號_.isEmpty() && typed == 上次單號_;
  if (!typed.isEmpty() && !ours) return;
  if (ours && !c.exists(QStringLiteral("SELECT 1 FROM [%1] WHERE [%2] = ?").arg(表格_, 欄位_), {typed})) return;
  上次單號_ = 下一號(c);
  單號欄.setText(上次單號_);
}

QString 單號配發::流水號() const {
  QString error;
  {
    ui::Hourglass wait;
    try {
      db::Connection c(g連線字串);
      return 下一號(c);
    } catch (const db::Error& e) {
      error = e.text();
    }
  }
  ui::error(error, 錯誤標題_);
  return {};
}

}  // namespace qn::common
