#include "common/records.h"

#include <QLineEdit>

#include "core/general.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

bool 檢核必填與建檔日期(const QList<QLineEdit*>& 必填, const QString& 空白訊息, QLineEdit* 建檔日期) {
  日期補零(建檔日期, 7);
  for (const QLineEdit* box : 必填) {
    if (box->text().trimmed().isEmpty()) {
      ui::error(空白訊息);
      return false;
    }
  }
  if (檢核日期(建檔日期->text()) != 0) {
    ui::show(QStringLiteral("「建檔日期」日期輸入錯誤!"), QStringLiteral("錯誤"), ui::Buttons::Ok, ui::Icon::Warning);
    建檔日期->setFocus();
    選取全部文字(建檔日期);
    return false;
  }
  return true;
}

void 插入資料列(db::Connection& c, const QString& 表格, const QStringList& 欄位, const db::Params& 值) {
  QStringList marks;
  for (qsizetype i = 0; i < 欄位.size(); ++i) marks << QStringLiteral("?");
  c.execute(QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)").arg(表格, 欄位.join("], ["), marks.join(", ")), 值);
}

int 更新資料列(db::Connection& c, const QString& 表格, const QStringList& 欄位, const db::Params& 值,
              const QString& 代號欄, const QString& 代號) {
  QStringList sets;
  for (const QString& column : 欄位) sets << QStringLiteral("[%1] = ?").arg(column);
  db::Params params = 值;
  params << 代號;
  return c.execute(QStringLiteral("UPDATE [%1] SET %2 WHERE [%3] = ?").arg(表格, sets.join(", "), 代號欄), params);
}

void 改寫代號(db::Connection& c, const QList<相依表格>& 欄位, const QString& 新代號, const QString& 舊代號) {
  for (const auto& [table, column] : 欄位)
    c.execute(QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE [%2] = ?").arg(table, column), {新代號, 舊代號});
}

}  // namespace qn::common
