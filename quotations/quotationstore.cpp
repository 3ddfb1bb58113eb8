#include "quotations/quotationstore.h"

#include <QRegularExpression>

#include "core/general.h"
#include "core/globals.h"
#include "platform/ui/dialogs.h"

namespace qn::quotations {

const QString k報價單號用完 = QStringLiteral("本月報價單號已編到9999號, 無法再新增報價單!");

QString 下一個報價單號(db::Connection& c) {
  return 取得單號流水號(c, QStringLiteral("報價作業"), QStringLiteral("報價單號"), 取得本月單號前置(), 4, k報價單號用完);
}

std::optional<QString> 讀取備註預設值(db::Connection& c) {
  const db::RecordArray r = c.query(QStringLiteral("SELECT [備註] FROM [備註預設值] LIMIT 1"));
  if (r.isEmpty()) return std::nullopt;
  return r(0, 0);
}

QString 去除前後空白(const QString& 文字) {
  qsizetype from = 0, to = 文字.size();
  while (from < to && 文字.at(from) == QLatin1Char(' ')) ++from;
  while (to > from && 文字.at(to - 1) == QLatin1Char(' ')) --to;
  return 文字.mid(from, to - from);
}

void 取得預設值資料() {
  QString error;
  {
    ui::Hourglass wait;
    ui::repaint();
    try {
      db::Connection c(g連線字串);
      if (const auto remark = 讀取備註預設值(c)) g備註預設值 = 去除前後空白(*remark);
    } catch (const db::Error& e) {
      error = e.text();
    }
  }
  if (!error.isEmpty()) ui::error(error, QStringLiteral("取得預設值資料錯誤"));
}

bool 是數字文字(const QString& 文字) {
  static const QRegularExpression k數字(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
  const QString t = 文字.trimmed();
  return t.isEmpty() || k數字.match(t).hasMatch();
}

QStringList 讀取報價資料代號(db::Connection& c) {
  const db::RecordArray rows = c.query(QStringLiteral("SELECT [代號] FROM [報價資料] ORDER BY [代號]"));
  QStringList out;
  for (int i = 0; i < rows.rowCount(); ++i) out << rows(0, i).trimmed();
  return out;
}

}  // namespace qn::quotations
