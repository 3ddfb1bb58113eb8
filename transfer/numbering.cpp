// The import numbering.
#include "transfer/numbering.h"

#include "platform/db/db.h"
#include "platform/ui/dialogs.h"
#include "transfer/stagedrow.h"
#include "transfer/tables.h"
#include "transfer/transferstore.h"

namespace qn::transfer {

QString 下一個匯入代號(const QString& 最後代號) {
  qsizetype first = 0;
  while (first < 最後代號.size() && !(最後代號[first].isDigit() && 最後代號[first].unicode() < 128)) ++first;
  if (first == 最後代號.size()) return 最後代號;
  const QString prefix = 最後代號.left(first);
  const QString tail = 最後代號.mid(first);
  qsizetype digits = 0;
  while (digits < tail.size() && tail[digits].isDigit() && tail[digits].unicode() < 128) ++digits;
  // Codes are at most ten characters, so the number fits; count up as text all the same.
  QString number = tail.left(digits);
  int i = int(number.size()) - 1;
  for (; i >= 0; --i) {
    if (number[i] == QLatin1Char('9')) {
      number[i] = QLatin1Char('0');
    } else {
      number[i] = QChar(number[i].unicode() + 1);
      break;
    }
  }
  if (i < 0) number.prepend(QLatin1Char('1'));
  // Leading zeros of the tail's number are not part of it: keep the width only.
  while (number.size() > 1 && number.startsWith(QLatin1Char('0'))) number.remove(0, 1);
  return prefix + number.rightJustified(tail.size(), QLatin1Char('0'));
}

QString 匯入代號(db::Connection& c, const 暫存列& 列) {
  const 匯入表格& 表 = 列.表格();
  const std::optional<QString> 最後 = 最後代號(c, 表);
  if (!最後) return QStringLiteral("00001");
  const QString 電話 = 列.文字(表.電話1).trimmed();
  if (!電話.isEmpty() && 已有此值(c, 表, 表.欄位.at(表.電話1).欄位, 電話)) return {};
  const QString 傳真 = 列.文字(表.傳真).trimmed();
  if (!傳真.isEmpty() && 已有此值(c, 表, 表.欄位.at(表.傳真).欄位, 傳真)) return {};
  return 下一個匯入代號(*最後);
}

QString 取得匯入代號流水號(const QString& 連線字串, const 暫存列& 列) {
  try {
    return 匯入代號(連線字串, 列);
  } catch (const std::exception& e) {
    ui::show(ui::failureOf(e), 列.表格().編號錯誤標題, ui::Buttons::Ok, ui::Icon::Critical);
    return {};
  }
}

}  // namespace qn::transfer
