// The staged row of the import windows.
#include "transfer/stagedrow.h"

#include "platform/db/db.h"

namespace qn::transfer {

QString 截取字元(const QString& 文字, int 上限) {
  if (上限 <= 0) return 文字;
  int i = 0, n = 0;
  // A surrogate pair is two QChars but one character, so the cut never splits it: with a limit of
  // 1, a pair followed by A ends at i = 2.
  while (i < 文字.size() && n < 上限) {
    i += (文字[i].isHighSurrogate() && i + 1 < 文字.size() && 文字[i + 1].isLowSurrogate()) ? 2 : 1;
    ++n;
  }
  return 文字.left(i);
}

暫存列::暫存列(const 匯入表格& 表) : 表_(&表) { 清除(); }

void 暫存列::清除() {
  值_.clear();
  // One null text per field, so that 放入 and 文字 can index every field's position.
  for (size_t i = 0; i < 表_->欄位.size(); ++i) 值_ << QString();
}

void 暫存列::放入(int 欄, const QString& 值) { 值_[欄] = 截取字元(值, 表_->欄位.at(欄).上限); }

QVariantList 暫存列::寫入值() const {
  QVariantList out;
  for (size_t i = 0; i < 表_->欄位.size(); ++i) {
    const QString t = 值_.at(int(i)).trimmed();
    if (表_->欄位[i].數字)
      out << db::val(t);
    else
      out << t;
  }
  return out;
}

}  // namespace qn::transfer
