// The statements of the export, the import's target and the import numbering.
#include "transfer/transferstore.h"

#include "transfer/numbering.h"
#include "transfer/stagedrow.h"
#include "transfer/tables.h"

namespace qn::transfer {

// The base class gets a UTF-8 copy of the text, so what() tells the same as 文字().
轉檔失敗::轉檔失敗(失敗類別 類別, const QString& 文字, const QString& 細節)
    : std::runtime_error(文字.toStdString()), 類別_(類別), 文字_(文字), 細節_(細節) {}

轉檔失敗 歸類(const db::Error& e) {
  if (e.code() == db::kCannotOpen || e.code() == db::kNotADatabase)
    return {失敗類別::DatabasePath, e.words(), e.detail()};
  return {失敗類別::Other, e.words(), e.detail()};
}

ui::Failure 失敗說明(const 轉檔失敗& e, const QString& 路徑錯誤, const QString& 格式錯誤) {
  switch (e.類別()) {
    case 失敗類別::DatabasePath: return {QStringLiteral("資料庫路徑錯誤!"), e.細節()};
    case 失敗類別::FilePath: return {路徑錯誤, e.細節()};
    case 失敗類別::FileFormat: return {格式錯誤, e.細節()};
    case 失敗類別::Other: break;
  }
  return {e.文字(), e.細節()};
}

namespace {
// A function of its own so that the constructors can open in their initializer lists and still
// throw 轉檔失敗 instead of db::Error.
std::unique_ptr<db::Connection> 開啟(const QString& 連線字串) {
  try {
    return std::make_unique<db::Connection>(連線字串);
  } catch (const db::Error& e) {
    throw 歸類(e);
  }
}

void 確認表格(db::Connection& c, const QString& 表格) {
  if (!c.tables().contains(表格, Qt::CaseInsensitive))
    throw 轉檔失敗(失敗類別::FilePath, QStringLiteral("資料庫沒有資料表: ") + 表格);
}
}  // namespace

匯出來源::匯出來源(const QString& 連線字串) : c_(開啟(連線字串)) {}

db::RecordArray 匯出來源::讀取(const QString& 表格, const QStringList& 欄位) {
  try {
    確認表格(*c_, 表格);
    const QStringList 現有 = c_->columns(表格);
    // Checked before the query, so a missing column is reported by name as FileFormat; left to the
    // engine it would arrive as a db::Error and be classed by 歸類. The handler below does not catch
    // the 轉檔失敗 thrown here.
    for (const QString& 欄 : 欄位)
      if (!現有.contains(欄, Qt::CaseInsensitive))
        throw 轉檔失敗(失敗類別::FileFormat, QStringLiteral("資料表 %1 沒有欄位: %2").arg(表格, 欄));
    // The join closes and reopens the brackets between names: A and B give SELECT [A], [B].
    return c_->query(QStringLiteral("SELECT [%1] FROM [%2]").arg(欄位.join(QStringLiteral("], [")), 表格));
  } catch (const db::Error& e) {
    throw 歸類(e);
  }
}

匯入目標::匯入目標(const QString& 路徑, const QString& 密碼, const 匯入表格& 表)
    : c_(開啟(db::connectionStringForFile(路徑, 密碼))) {
  try {
    // The path names a database: it holds no such table.
    if (!c_->tables().contains(表.表格, Qt::CaseInsensitive))
      throw 轉檔失敗(失敗類別::Other, QStringLiteral("資料庫中沒有「%1」資料表, 無法匯入!").arg(表.表格));
  } catch (const db::Error& e) {
    throw 歸類(e);
  }
  // One question mark per field, in the order of 表.欄位; 寫入值 gives its values in the same order,
  // which is what matches them to the columns.
  QStringList 欄, 問號;
  for (const 暫存欄位& f : 表.欄位) {
    欄 << f.欄位;
    問號 << QStringLiteral("?");
  }
  語法_ = QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
              .arg(表.表格, 欄.join(QStringLiteral("], [")), 問號.join(QStringLiteral(", ")));
}

bool 匯入目標::一筆交易(const std::function<bool()>& 寫入) {
  try {
    db::Transaction t(*c_);
    if (!寫入()) return false;  // rolled back
    t.commit();
    return true;
  } catch (const db::Error& e) {
    // The transaction has already gone out of scope here, so the refused row is undone before
    // false is returned.
    if (e.refusesRow()) return false;
    throw 轉檔失敗(失敗類別::Other, e.words(), e.detail());
  }
}

bool 匯入目標::新增(const 暫存列& 列) {
  return 一筆交易([&] {
    c_->execute(語法_, 列.寫入值());
    return true;
  });
}

bool 匯入目標::編號後新增(暫存列& 列, const std::function<QString(db::Connection&)>& 編號,
                          std::optional<db::Error>* 編號錯誤) {
  const 匯入表格& 表 = 列.表格();
  return 一筆交易([&] {
    // Caught here, inside the transaction, because the outer handler would report a numbering
    // failure as a plain refusal or end the run.
    try {
      列.放入(表.代號, 編號(*c_));
    } catch (const db::Error& e) {
      if (編號錯誤) *編號錯誤 = e;
      return false;
    }
    // Returning false before the INSERT rolls back. The staged row keeps whatever code was put
    // into it, even when the table then refuses the row.
    if (列.文字(表.代號).trimmed().isEmpty()) return false;
    c_->execute(語法_, 列.寫入值());
    return true;
  });
}

std::optional<QString> 最後代號(db::Connection& c, const 匯入表格& 表) {
  const QString 代號 = 表.欄位.at(表.代號).欄位;
  const db::RecordArray r =
      c.query(QStringLiteral("SELECT [%1] FROM [%2] ORDER BY [%1] DESC LIMIT 1").arg(代號, 表.表格));
  // Nothing means no row at all; a stored empty code comes back as an empty text instead.
  if (r.isEmpty()) return std::nullopt;
  return r(0, 0);
}

// The value is bound, so quotes in it do no harm, but the table and column names go into the
// statement as they are. An empty value is searched for like any other.
bool 已有此值(db::Connection& c, const 匯入表格& 表, const QString& 欄, const QString& 值) {
  return c.exists(QStringLiteral("SELECT 1 FROM [%1] WHERE [%2] = ? LIMIT 1").arg(表.表格, 欄), {值});
}

// The connection closes on return, so the code is only a proposal; 編號後新增 keeps reading and writing
// in one transaction.
QString 匯入代號(const QString& 連線字串, const 暫存列& 列) {
  db::Connection c(連線字串);
  return 匯入代號(c, 列);
}

}  // namespace qn::transfer
