#pragma once
// pic基本資料: the staged row of an import window, a record in memory with one
// text per field of the table's description. A value put into a field keeps
// only its first characters up to the field's limit (a Chinese character
// counts as one), without a word. The row is written from it: each text
// trimmed once more, a number field as the number its text begins with.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "transfer/tables.h"

namespace qn::transfer {

class 暫存列 {
 public:
  explicit 暫存列(const 匯入表格& 表);
  const 匯入表格& 表格() const { return *表_; }

  void 放入(int 欄, const QString& 值);
  QString 文字(int 欄) const { return 值_.at(欄); }
  void 清除();

  // The values the new row is given, in the order of the fields.
  QVariantList 寫入值() const;

 private:
  const 匯入表格* 表_;
  QStringList 值_;
};

// The first `上限` characters of the text (all of it for 0).
QString 截取字元(const QString& 文字, int 上限);

}  // namespace qn::transfer
