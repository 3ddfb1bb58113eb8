// The two readers of a source database: a file of this program and an old
// Jet file.
#include "transfer/sourcedb.h"

#include "platform/db/db.h"
#include "platform/db/jet.h"

namespace qn::transfer {

int 來源列::欄(const QString& 名稱) const {
  const QStringList& n = 欄名();
  for (int i = 0; i < n.size(); ++i)
    if (n[i].compare(名稱, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

bool 來源資料庫::有資料表(const QString& 表) { return 資料表().contains(表, Qt::CaseInsensitive); }

bool 記憶體來源列::下一列(QStringList& 值) {
  if (下一_ >= 列_.size()) return false;
  值 = 列_[下一_++];
  return true;
}

namespace {

const QString k已損壞 = QStringLiteral("此檔案已損壞, 無法完整讀取。");

// An engine's failure on the source file, in the user's words; the engine's
// own message stays its detail. Once the file has opened with the password,
// a page that does not decrypt is damage.
轉檔失敗 來源失敗(失敗類別 類別, const db::Error& e, bool 已開啟 = true) {
  QString 文字 = e.words();
  if (e.isDamaged() || (已開啟 && e.code() == db::kNotADatabase)) 文字 = k已損壞;
  else if (e.code() == db::kNotADatabase) 文字 = QStringLiteral("此檔案不是本系統的資料庫, 或其密碼與目前的資料庫不同。");
  else if (e.code() == db::kCannotOpen) 文字 = QStringLiteral("找不到此檔案, 或沒有讀取此檔案的權限。");
  return {類別, 文字, e.detail()};
}

QString 實際名稱(const QStringList& 清單, const QString& 名稱) {
  for (const QString& n : 清單)
    if (n.compare(名稱, Qt::CaseInsensitive) == 0) return n;
  throw 轉檔失敗(失敗類別::FilePath, QStringLiteral("資料庫沒有資料表: ") + 名稱);
}

// A table of a file of this program, read through the access layer.
class 程式檔來源列 : public 來源列 {
 public:
  程式檔來源列(db::Connection& c, const QString& 表) : 筆數_(c.scalar(QStringLiteral("SELECT count(*) FROM [%1]").arg(表)).toInt()),
                                                      讀取_(c.reader(QStringLiteral("SELECT * FROM [%1]").arg(表))) {}
  const QStringList& 欄名() const override { return 讀取_.names(); }
  int 筆數() const override { return 筆數_; }
  bool 下一列(QStringList& 值) override {
    try {
      return 讀取_.next(值);
    } catch (const db::Error& e) {
      throw 來源失敗(失敗類別::Other, e);
    }
  }

 private:
  int 筆數_;
  db::RowReader 讀取_;
};

class 程式檔來源 : public 來源資料庫 {
 public:
  程式檔來源(const QString& 路徑, const QString& 密碼) {
    try {
      c_ = std::make_unique<db::Connection>(db::connectionStringForFile(路徑, 密碼), db::Connection::Mode::ReadOnly);
      表_ = c_->tables();
    } catch (const db::Error& e) {
      throw 來源失敗(失敗類別::DatabasePath, e, false);
    }
    // The engine takes an empty file for an empty database: no file of the
    // program is without tables.
    if (表_.isEmpty())
      throw 轉檔失敗(失敗類別::DatabasePath, QStringLiteral("此檔案不是本系統的資料庫 (檔案中沒有任何資料表)。"));
  }
  QStringList 資料表() override { return 表_; }
  QStringList 欄位(const QString& 表) override {
    const QString 名稱 = 實際名稱(表_, 表);
    try {
      return c_->columns(名稱);
    } catch (const db::Error& e) {
      throw 來源失敗(失敗類別::FilePath, e);
    }
  }
  std::unique_ptr<來源列> 讀取(const QString& 表) override {
    const QString 名稱 = 實際名稱(表_, 表);
    try {
      return std::make_unique<程式檔來源列>(*c_, 名稱);
    } catch (const db::Error& e) {
      throw 來源失敗(失敗類別::FilePath, e);
    }
  }
  void 檢查完整() override {
    QString 結果;
    try {
      結果 = c_->scalar(QStringLiteral("PRAGMA quick_check"));
    } catch (const db::Error& e) {
      throw 來源失敗(失敗類別::Other, e);
    }
    if (結果 != QStringLiteral("ok")) throw 轉檔失敗(失敗類別::Other, k已損壞);
  }

 private:
  std::unique_ptr<db::Connection> c_;
  QStringList 表_;
};

// A file with a Jet header that the reader cannot open, or a table of it
// that cannot be read whole, is damaged.
轉檔失敗 歸類(const jet::Error& e) {
  switch (e.condition()) {
    case jet::Error::Condition::CannotOpen:
      return {失敗類別::DatabasePath, QStringLiteral("此檔案已損壞, 無法讀取。")};
    case jet::Error::Condition::Damaged:
      return {失敗類別::Other, QStringLiteral("此檔案已損壞, 無法完整讀取 (%1)。").arg(e.text())};
    case jet::Error::Condition::NoTable: break;
  }
  return {失敗類別::FilePath, e.text()};
}

class Jet檔來源 : public 來源資料庫 {
 public:
  explicit Jet檔來源(const QString& 路徑) {
    try {
      f_ = std::make_unique<jet::File>(路徑);
    } catch (const jet::Error& e) {
      throw 歸類(e);
    }
  }
  QStringList 資料表() override { return f_->tables(); }
  QStringList 欄位(const QString& 表) override {
    try {
      return f_->columns(表);
    } catch (const jet::Error& e) {
      throw 歸類(e);
    }
  }
  std::unique_ptr<來源列> 讀取(const QString& 表) override {
    try {
      jet::Table t = f_->read(表);
      return std::make_unique<記憶體來源列>(std::move(t.names), std::move(t.rows));
    } catch (const jet::Error& e) {
      throw 歸類(e);
    }
  }
  void 檢查完整() override {
    for (const QString& 表 : f_->tables()) 欄位(表);
  }

 private:
  std::unique_ptr<jet::File> f_;
};

}  // namespace

std::unique_ptr<來源資料庫> 開啟來源資料庫(const QString& 路徑, const QString& 密碼) {
  if (jet::isJetFile(路徑)) return std::make_unique<Jet檔來源>(路徑);
  return std::make_unique<程式檔來源>(路徑, 密碼);
}

}  // namespace qn::transfer
