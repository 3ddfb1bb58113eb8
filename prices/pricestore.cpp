#include "prices/pricestore.h"

namespace qn::prices {

const 價格表& 單價表() {
  static const 價格表 t{QStringLiteral("單價資料"),
                       QStringLiteral("單價明細"),
                       {QStringLiteral("種類"), QStringLiteral("尺寸"), QStringLiteral("面數")},
                       {QStringLiteral("單價"), QStringLiteral("單價底價"), QStringLiteral("基本價")},
                       QStringLiteral("客戶代號、種類、尺寸、面數重複!"),
                       QStringLiteral("複製單價錯誤")};
  return t;
}

const 價格表& 全紙價格表() {
  static const 價格表 t{QStringLiteral("全紙價格資料"),
                       QStringLiteral("全紙價格明細"),
                       {QStringLiteral("種類")},
                       {QStringLiteral("全紙價格")},
                       QStringLiteral("客戶代號、種類重複!"),
                       QStringLiteral("複製價格錯誤")};
  return t;
}

namespace {
// A text as it is bound: never a null string, so an empty cell is stored as "".
QString 文字值(const QString& s) {
  const QString t = s.trimmed();
  return t.isNull() ? QStringLiteral("") : t;
}

// The key column compares as the database's NOCASE does: ASCII letters folded.
QString 比對值(const QString& s) {
  QString t = s.trimmed();
  for (QChar& ch : t)
    if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ch = QChar(ch.unicode() + 32);
  return t;
}

QString 括號(const QString& s) { return QStringLiteral("[") + s + QStringLiteral("]"); }

QString 欄位清單(const QStringList& 欄) {
  QStringList out;
  for (const QString& c : 欄) out << 括號(c);
  return out.join(QStringLiteral(", "));
}
}  // namespace

QList<明細資料> 整理明細(const qn::grid::CellArray& 陣列, const 價格表& 表) {
  const int 欄數 = std::min(表.欄數(), 陣列.cols());
  int 末列 = 0;
  for (int r = 0; r < 陣列.rows(); ++r)
    for (int c = 0; c < 欄數; ++c)
      if (!陣列(r, c).trimmed().isEmpty()) 末列 = r + 1;
  QList<明細資料> out;
  const int 文字數 = int(表.文字欄.size());
  for (int r = 0; r < 末列; ++r) {
    明細資料 d;
    for (int c = 0; c < 表.欄數(); ++c) {
      const QString v = c < 陣列.cols() ? 陣列(r, c) : QString();
      if (c < 文字數)
        d.文字 << 文字值(v);
      else
        d.數字 << qn::db::val(v.trimmed());
    }
    out << d;
  }
  return out;
}

std::pair<int, int> 尋找重複明細(const QList<明細資料>& 明細) {
  for (int i = 0; i < 明細.size(); ++i)
    for (int j = i + 1; j < 明細.size(); ++j) {
      bool 相同 = true;
      for (int c = 0; c < 明細[i].文字.size() && 相同; ++c)
        相同 = 比對值(明細[i].文字[c]) == 比對值(明細[j].文字[c]);
      if (相同) return {i, j};
    }
  return {-1, -1};
}

QString 重複明細訊息(const 價格表& 表, const QList<明細資料>& 明細, std::pair<int, int> 重複) {
  QStringList 鍵;
  const 明細資料& d = 明細.at(重複.first);
  for (int c = 0; c < 表.文字欄.size(); ++c)
    鍵 << QStringLiteral("%1「%2」").arg(表.文字欄[c], d.文字.value(c));
  return QStringLiteral("%1\n第%2列與第%3列: %4")
      .arg(表.重複訊息)
      .arg(重複.first + 1)
      .arg(重複.second + 1)
      .arg(鍵.join(QStringLiteral("、")));
}

void 寫入價格表(qn::db::Connection& c, const 價格表& 表, const QString& 代號, const QString& 簡稱,
              const QList<明細資料>& 明細) {
  const QString 客戶 = 文字值(代號);
  c.execute(QStringLiteral("INSERT INTO %1 ([客戶代號], [客戶簡稱]) VALUES (?, ?)").arg(括號(表.表頭)),
            {客戶, 文字值(簡稱)});
  const QStringList 欄 = 表.文字欄 + 表.數字欄 + QStringList{QStringLiteral("客戶代號")};
  const QString 參數 = QStringLiteral("?, ").repeated(int(欄.size()) - 1) + QStringLiteral("?");
  const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(括號(表.明細), 欄位清單(欄), 參數);
  for (const 明細資料& d : 明細) {
    qn::db::Params p;
    for (const QString& t : d.文字) p << 文字值(t);
    for (double v : d.數字) p << v;
    p << 客戶;
    c.execute(sql, p);
  }
}

int 刪除價格表(qn::db::Connection& c, const 價格表& 表, const QString& 代號) {
  const QString 客戶 = 代號.trimmed();
  const int n = c.execute(QStringLiteral("DELETE FROM %1 WHERE [客戶代號] = ?").arg(括號(表.表頭)), {客戶});
  c.execute(QStringLiteral("DELETE FROM %1 WHERE [客戶代號] = ?").arg(括號(表.明細)), {客戶});
  return n;
}

qn::db::RecordArray 讀取表頭(qn::db::Connection& c, const 價格表& 表, const QString& 代號) {
  return c.query(QStringLiteral("SELECT [客戶代號], [客戶簡稱] FROM %1 WHERE [客戶代號] = ?").arg(括號(表.表頭)),
                 {代號.trimmed()});
}

qn::db::RecordArray 讀取明細(qn::db::Connection& c, const 價格表& 表, const QString& 代號) {
  return c.query(QStringLiteral("SELECT * FROM %1 WHERE [客戶代號] = ? ORDER BY %2")
                     .arg(括號(表.明細), 欄位清單(表.文字欄)),
                 {代號.trimmed()});
}

}  // namespace qn::prices
