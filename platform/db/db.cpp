#include "platform/db/db.h"


#include <QDir>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <string>
#include <string_view>
#include <cmath>
#include <map>
#include <mutex>
#include <sqlcipher/sqlite3.h>
#include <system_error>
#include <thread>

#include "platform/base/decimal.h"
#include "platform/base/wholefile.h"

namespace qn::db {

Error::Error(int code, const QString& text, const QString& detail)
    : std::runtime_error((detail.isEmpty() ? text : text + QLatin1Char('\n') + detail).toStdString()),
      code_(code),
      words_(text),
      detail_(detail) {}

bool Error::refusesRow() const {
  if (code_ == kDuplicateKey) return true;
  if (code_ < 0) return false;
  const int primary = code_ & 0xff;
  return primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH || primary == SQLITE_TOOBIG;
}

bool Error::isDamaged() const { return code_ >= 0 && (code_ & 0xff) == SQLITE_CORRUPT; }

bool Error::isReadOnly() const {
  return code_ >= 0 && ((code_ & 0xff) == SQLITE_READONLY || (code_ & 0xff) == SQLITE_PERM);
}

RecordArray::RecordArray(QStringList names, std::vector<QStringList> columns)
    : names_(std::move(names)), columns_(std::move(columns)) {}

int RecordArray::fieldIndex(const QString& name) const {
  for (int i = 0; i < names_.size(); ++i)
    if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString RecordArray::value(const QString& name, int row) const {
  int f = fieldIndex(name);
  if (f < 0) throw Error(SQLITE_ERROR, QStringLiteral("沒有欄位: ") + name);
  return value(f, row);
}

QStringList RecordArray::row(int r) const {
  QStringList out;
  out.reserve(qsizetype(columns_.size()));
  for (const auto& c : columns_) out << c.at(r);
  return out;
}

namespace {
QString unquote(QString v) {
  v = v.trimmed();
  if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"')) v = v.mid(1, v.size() - 2).replace("\"\"", "\"");
  return v;
}

QString quoteValue(const QString& v) {
  if (!v.contains(';') && !v.contains('"') && v.trimmed() == v) return v;
  QString q = v;
  q.replace("\"", "\"\"");
  return "\"" + q + "\"";
}

// Splits at ";" outside double quotes.
QStringList splitPairs(const QString& s) {
  QStringList out;
  QString cur;
  bool quoted = false;
  for (QChar ch : s) {
    if (ch == '"') quoted = !quoted;
    if (ch == ';' && !quoted) {
      out << cur;
      cur.clear();
    } else {
      cur += ch;
    }
  }
  if (!cur.trimmed().isEmpty()) out << cur;
  return out;
}
}

ConnectionInfo ConnectionInfo::parse(const QString& connectionString) {
  ConnectionInfo info;
  for (const QString& pair : splitPairs(connectionString)) {
    int eq = pair.indexOf('=');
    if (eq < 0) continue;
    QString key = pair.left(eq).trimmed().toLower();
    QString value = unquote(pair.mid(eq + 1));
    if (key == "data source") info.dataSource = value;
    else if (key == "jet oledb:database password" || key == "password") info.password = value;
  }
  return info;
}

QString databaseFileName() { return QStringLiteral("Quenlac.mdb"); }

QString connectionString(const QString& folder, const QString& password) {
  return connectionStringForFile(QDir(folder).filePath(databaseFileName()), password);
}

QString connectionStringForFile(const QString& path, const QString& password) {
  return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + quoteValue(path) +
         QStringLiteral(";Jet OLEDB:Database Password=") + quoteValue(password);
}

QString likeEscape(const QString& text) {
  QString out;
  for (QChar ch : text) {
    if (ch == '\\' || ch == '%' || ch == '_') out += '\\';
    out += ch;
  }
  return out;
}

QString numberText(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<qint64>(v));
  return decimal::十五位文字(v);
}

namespace {
QString columnText(sqlite3_stmt* st, int i) {
  switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return QString::number(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT: return numberText(sqlite3_column_double(st, i));
    default: {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
      return QString::fromUtf8(t, sqlite3_column_bytes(st, i)).trimmed();
    }
  }
}

// A value as a batch of rows keeps it (see Batch): a text its bytes, an
// integer its digits, a null nothing, a real its 8 bytes behind a lead byte
// that no text begins with (a text that happens to begin with one of the two
// lead bytes gets the other in front).
constexpr unsigned char kRealLead = 0xFF;
constexpr unsigned char kTextLead = 0xFE;

void appendValue(sqlite3_stmt* st, int i, std::string& out) {
  switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return;
    case SQLITE_INTEGER: {
      char digits[24];
      const auto r = std::to_chars(digits, digits + sizeof digits, sqlite3_column_int64(st, i));
      out.append(digits, r.ptr);
      return;
    }
    case SQLITE_FLOAT: {
      const double v = sqlite3_column_double(st, i);
      out.push_back(char(kRealLead));
      out.append(reinterpret_cast<const char*>(&v), sizeof v);
      return;
    }
    default: {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
      const int n = sqlite3_column_bytes(st, i);
      if (n > 0 && (static_cast<unsigned char>(t[0]) == kRealLead || static_cast<unsigned char>(t[0]) == kTextLead))
        out.push_back(char(kTextLead));
      out.append(t, std::size_t(n));
    }
  }
}

// The texts made for the last few distinct values of one column of a
// result, by the value as appendValue keeps it. Long lists repeat a value
// row after row (a customer's code and name over all its lines, a handful of
// kinds and sizes): a value met again shares the text made before instead of
// converting and allocating it anew. A column whose values hardly repeat
// (numbers of documents, amounts) is converted straight away after a first
// look.
class RecentTexts {
 public:
  bool off() const { return off_; }
  template <class Make>
  QString text(std::string_view stored, Make make) {
    if (off_) return make();
    if (++seen_ == kTrial && hits_ * 4 < seen_) off_ = true;
    if (stored.size() > kLongest) return make();
    for (const Entry& e : entries_)
      if (e.used && e.bytes == stored) {
        ++hits_;
        return e.text;
      }
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % kKept;
    e.used = true;
    e.bytes.assign(stored);
    e.text = make();
    return e.text;
  }

 private:
  static constexpr int kKept = 8;
  static constexpr std::size_t kLongest = 64;  // longer values are seldom repeated
  static constexpr int kTrial = 64;
  struct Entry {
    bool used = false;
    std::string bytes;  // bit for bit: 0.0 and -0.0 stay apart, as their texts may
    QString text;
  };
  Entry entries_[kKept];
  int next_ = 0;
  int seen_ = 0;
  int hits_ = 0;
  bool off_ = false;
};

// RecentTexts over the columns of a statement being stepped.
class RecentValues {
 public:
  QString text(sqlite3_stmt* st, int i) {
    if (texts_.off()) return columnText(st, i);
    if (sqlite3_column_type(st, i) == SQLITE_NULL) return {};
    key_.clear();
    appendValue(st, i, key_);
    return texts_.text(key_, [&] { return columnText(st, i); });
  }

 private:
  RecentTexts texts_;
  std::string key_;
};

int mapCode(sqlite3* db, int rc) {
  int ext = sqlite3_extended_errcode(db);
  if (ext == SQLITE_CONSTRAINT_PRIMARYKEY || ext == SQLITE_CONSTRAINT_UNIQUE) return kDuplicateKey;
  if (rc == SQLITE_NOTADB) return kNotADatabase;
  if (rc == SQLITE_CANTOPEN) return kCannotOpen;
  return rc;
}

// What happened and what to do, by the class of the engine's failure. The
// words stand on their own: the start's boxes show them without the
// engine's message, which goes to the message log there.
QString whatToDo(int rc, int code, int systemError) {
  if (code == kDuplicateKey) return QStringLiteral("已有相同鍵值的資料, 無法存入。");
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return QStringLiteral("其他工作站正在存檔, 資料庫暫時無法使用, 這次的作業沒有完成。"
                            "請稍候再試一次; 若一直如此, 請洽系統管理員。");
    case SQLITE_FULL:
      return QStringLiteral("磁碟空間已滿, 資料無法存入, 這次的作業沒有完成。"
                            "請清出磁碟空間後再試一次, 或洽系統管理員。");
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return QStringLiteral("資料庫檔案只能讀取, 無法寫入, 這次的作業沒有完成。"
                            "請洽系統管理員開放資料庫檔案的寫入權限。");
    case SQLITE_CORRUPT:
      return QStringLiteral("資料庫檔案已損壞。請停止輸入資料, 並請系統管理員以備份檔還原資料庫。");
    case SQLITE_CANTOPEN:
      return QStringLiteral("無法開啟資料庫檔案。請確認資料庫所在的資料夾連得上、檔案還在, 或洽系統管理員。");
    case SQLITE_IOERR:
      // The file may grow no further for this account (ulimit -f).
      if (systemError == EFBIG)
        return QStringLiteral("寫入資料庫檔案失敗: %1, 資料無法存入, 這次的作業沒有完成。請洽系統管理員。")
            .arg(files::failureWords(EFBIG));
      [[fallthrough]];
    case SQLITE_NOLFS:
    case SQLITE_PROTOCOL:
      return QStringLiteral("讀寫資料庫檔案時發生錯誤 (磁碟或網路的問題), 這次的作業沒有完成。"
                            "請確認網路連線後再試一次; 若一再發生, 請洽系統管理員。");
    case SQLITE_NOTADB:
      return QStringLiteral("無法開啟資料庫: 資料庫密碼錯誤, 或檔案不是資料庫。"
                            "請洽系統管理員確認資料庫密碼; 若檔案已損壞, 請以備份檔還原。");
    case SQLITE_NOMEM:
      return QStringLiteral("記憶體不足, 這次的作業沒有完成。請關閉其他程式後再試一次。");
    default:
      return QStringLiteral("資料庫發生錯誤, 這次的作業沒有完成。請洽系統管理員。");
  }
}

// The error of a failed engine call: the clerk's text, then the engine's own.
Error engineError(sqlite3* db, int rc) {
  const int code = db ? mapCode(db, rc) : (rc == SQLITE_CANTOPEN ? kCannotOpen : rc);
  const QString engine = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  return Error(code, whatToDo(rc, code, db ? sqlite3_system_errno(db) : 0), engine);
}

struct Statement {
  sqlite3_stmt* st = nullptr;
  ~Statement() { sqlite3_finalize(st); }
};
}

[[noreturn]] void Connection::fail(int rc) { throw engineError(db_, rc); }

namespace {
// ---- Waiting for another workstation ----
// The handles waiting now, with the moment each began; a wait lasts one call
// of the access layer, however many locks the engine asks for meanwhile.
std::mutex g_waitMutex;
std::map<sqlite3*, std::chrono::steady_clock::time_point> g_waiting;
std::atomic<int> g_waitLimit{20000};
WaitHook g_waitHook;
constexpr int kWaitStepMs = 50;
// A thread reading the rest of a result in the background: the hook is the
// user interface's and must not run there.
thread_local bool t_noWaitHook = false;

int millisecondsSince(std::chrono::steady_clock::time_point start) {
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

// The engine's busy handler: non-zero to try again, 0 to give up.
int onBusy(void* handle, int) {
  auto* db = static_cast<sqlite3*>(handle);
  std::chrono::steady_clock::time_point start;
  {
    std::lock_guard<std::mutex> lock(g_waitMutex);
    start = g_waiting.try_emplace(db, std::chrono::steady_clock::now()).first->second;
  }
  const int limit = g_waitLimit.load();
  const int waited = millisecondsSince(start);
  if (waited >= limit) return 0;
  sqlite3_sleep(std::min(kWaitStepMs, limit - waited));
  if (g_waitHook && !t_noWaitHook) g_waitHook(millisecondsSince(start));
  return 1;
}

// Ends the wait of a handle, if it waited, when a call of the access layer is over.
struct WaitEnd {
  sqlite3* db;
  ~WaitEnd() {
    bool waited;
    {
      std::lock_guard<std::mutex> lock(g_waitMutex);
      waited = g_waiting.erase(db) > 0;
    }
    if (waited && g_waitHook && !t_noWaitHook) g_waitHook(-1);
  }
};

// Settings of the file's encryption, given before its first page is read.
void setCipher(sqlite3* db) {
  const QByteArray settings = QStringLiteral(
                                  "PRAGMA cipher_page_size = %1; PRAGMA kdf_iter = %2; "
                                  "PRAGMA cipher_hmac_algorithm = %3; PRAGMA cipher_kdf_algorithm = %4;")
                                  .arg(kCipherPageSize)
                                  .arg(kCipherKdfIterations)
                                  .arg(QLatin1String(kCipherHmacAlgorithm), QLatin1String(kCipherKdfAlgorithm))
                                  .toUtf8();
  sqlite3_exec(db, settings.constData(), nullptr, nullptr, nullptr);
}
}

void setWaitHook(WaitHook hook) { g_waitHook = std::move(hook); }
void setWaitLimit(int milliseconds) { g_waitLimit = std::max(0, milliseconds); }
int waitLimit() { return g_waitLimit.load(); }

namespace {
// Opening an encrypted file costs a slow key derivation, so handles are kept
// for reuse once their operation is over. Each Connection still has a handle
// of its own for as long as it lives; a handle goes back only outside a
// transaction.
std::mutex g_poolMutex;
struct Pool : std::map<QString, std::vector<sqlite3*>> {
  ~Pool() {
    for (auto& [key, list] : *this)
      for (sqlite3* db : list) sqlite3_close_v2(db);
  }
};
Pool g_pool;
constexpr size_t kPoolPerDatabase = 4;
constexpr int kCacheMegabytes = 32;

sqlite3* takePooled(const QString& connectionString) {
  std::lock_guard<std::mutex> lock(g_poolMutex);
  auto it = g_pool.find(connectionString);
  if (it == g_pool.end() || it->second.empty()) return nullptr;
  sqlite3* db = it->second.back();
  it->second.pop_back();
  return db;
}

void givePooled(const QString& connectionString, sqlite3* db) {
  {
    std::lock_guard<std::mutex> lock(g_poolMutex);
    auto& list = g_pool[connectionString];
    if (list.size() < kPoolPerDatabase && sqlite3_get_autocommit(db)) {
      list.push_back(db);
      return;
    }
  }
  sqlite3_close_v2(db);
}
}

void releasePool() {
  waitForReaders();
  std::lock_guard<std::mutex> lock(g_poolMutex);
  for (auto& [key, list] : g_pool)
    for (sqlite3* db : list) sqlite3_close_v2(db);
  g_pool.clear();
}

Connection::Connection(const QString& connectionString, Mode mode) {
  // Read-only handles are kept apart from the writers' in the pool.
  const QString key = mode == Mode::ReadOnly ? QStringLiteral("ReadOnly|") + connectionString : connectionString;
  if (mode != Mode::Create && (db_ = takePooled(key))) {
    poolKey_ = key;
    return;
  }
  ConnectionInfo info = ConnectionInfo::parse(connectionString);
  if (info.dataSource.isEmpty()) throw Error(kCannotOpen, QStringLiteral("連線字串沒有資料來源。"));
  int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY
                                     : SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
  int rc = sqlite3_open_v2(info.dataSource.toUtf8().constData(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    Error e = engineError(db_, rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw Error(e.code(), e.words(), e.detail() + QStringLiteral(": ") + info.dataSource);
  }
  const QByteArray secret = info.password.toUtf8();
  if (!secret.isEmpty()) {
    sqlite3_key(db_, secret.constData(), secret.size());
    setCipher(db_);
  }
  sqlite3_busy_handler(db_, onBusy, db_);
  {
    WaitEnd waitEnd{db_};
    // A wrong key shows only when the first page is read.
    rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // The file lives on a shared folder: keep the rollback journal.
    if (rc == SQLITE_OK && mode != Mode::ReadOnly)
      sqlite3_exec(db_, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) {
    Error e = engineError(db_, rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw e;
  }
  sqlite3_exec(db_, "PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
  // Every page read is decrypted first: a handle keeps up to kCacheMegabytes
  // of decrypted pages (the engine's default is 2 MB), which it reuses for
  // as long as no other connection has written the file. A look-up typed
  // again or a window opened again then reads its rows from memory.
  sqlite3_exec(db_, QByteArray("PRAGMA cache_size = -" + QByteArray::number(kCacheMegabytes * 1024)).constData(), nullptr,
               nullptr, nullptr);
  registerFunctions(db_);
  poolKey_ = key;
}

Connection::~Connection() {
  for (auto& kept : repeated_) sqlite3_finalize(kept.second);
  if (inTransaction_ || !sqlite3_get_autocommit(db_)) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  givePooled(poolKey_, db_);
}

namespace {
void bindAll(sqlite3* db, sqlite3_stmt* st, const Params& params) {
  int expected = sqlite3_bind_parameter_count(st);
  if (expected != params.size())
    throw Error(SQLITE_RANGE, QStringLiteral("參數個數不符: 需要 %1 個, 給了 %2 個").arg(expected).arg(params.size()));
  for (int i = 0; i < params.size(); ++i) {
    const QVariant& v = params[i];
    int rc;
    if (v.isNull() || !v.isValid()) {
      rc = sqlite3_bind_null(st, i + 1);
    } else {
      switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::Bool:
          rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
          break;
        case QMetaType::Double:
        case QMetaType::Float:
          rc = sqlite3_bind_double(st, i + 1, v.toDouble());
          break;
        default: {
          QByteArray b = v.toString().toUtf8();
          rc = sqlite3_bind_text(st, i + 1, b.constData(), b.size(), SQLITE_TRANSIENT);
        }
      }
    }
    if (rc != SQLITE_OK) throw engineError(db, rc);
  }
}
}

RecordArray Connection::query(const QString& sql, const Params& params) {
  WaitEnd waitEnd{db_};
  Statement s;
  QByteArray text = sql.toUtf8();
  int rc = sqlite3_prepare_v2(db_, text.constData(), text.size(), &s.st, nullptr);
  if (rc != SQLITE_OK) fail(rc);
  bindAll(db_, s.st, params);
  int n = sqlite3_column_count(s.st);
  QStringList names;
  for (int i = 0; i < n; ++i) names << QString::fromUtf8(sqlite3_column_name(s.st, i));
  std::vector<QStringList> columns(n);
  std::vector<RecentValues> recent(static_cast<std::size_t>(n));
  while ((rc = sqlite3_step(s.st)) == SQLITE_ROW)
    for (int i = 0; i < n; ++i) columns[i] << recent[std::size_t(i)].text(s.st, i);
  if (rc != SQLITE_DONE) fail(rc);
  return RecordArray(names, std::move(columns));
}

struct RowReader::Impl {
  sqlite3* db = nullptr;
  Statement statement;
  QStringList names;
  std::vector<RecentValues> recent;
};

RowReader::RowReader(std::unique_ptr<Impl> d) : d_(std::move(d)) {}
RowReader::RowReader(RowReader&&) noexcept = default;
RowReader& RowReader::operator=(RowReader&&) noexcept = default;
RowReader::~RowReader() = default;

const QStringList& RowReader::names() const { return d_->names; }

bool RowReader::next(QStringList& values) {
  sqlite3_stmt* st = d_->statement.st;
  if (!st) return false;
  WaitEnd waitEnd{d_->db};
  const int rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) {
    const int n = int(d_->names.size());
    values.resize(n);
    for (int i = 0; i < n; ++i) values[i] = d_->recent[std::size_t(i)].text(st, i);
    return true;
  }
  // Done or failed: the statement lets go of the file at once.
  Error failure = rc == SQLITE_DONE ? Error(SQLITE_OK, {}) : engineError(d_->db, rc);
  sqlite3_finalize(st);
  d_->statement.st = nullptr;
  if (rc != SQLITE_DONE) throw failure;
  return false;
}

RowReader Connection::reader(const QString& sql, const Params& params) {
  WaitEnd waitEnd{db_};
  auto d = std::make_unique<RowReader::Impl>();
  d->db = db_;
  QByteArray text = sql.toUtf8();
  int rc = sqlite3_prepare_v2(db_, text.constData(), text.size(), &d->statement.st, nullptr);
  if (rc != SQLITE_OK) fail(rc);
  bindAll(db_, d->statement.st, params);
  const int n = sqlite3_column_count(d->statement.st);
  for (int i = 0; i < n; ++i) d->names << QString::fromUtf8(sqlite3_column_name(d->statement.st, i));
  d->recent.resize(std::size_t(n));
  return RowReader(std::move(d));
}

int Connection::execute(const QString& sql, const Params& params) {
  WaitEnd waitEnd{db_};
  Statement s;
  QByteArray text = sql.toUtf8();
  int rc = sqlite3_prepare_v2(db_, text.constData(), text.size(), &s.st, nullptr);
  if (rc != SQLITE_OK) fail(rc);
  bindAll(db_, s.st, params);
  while ((rc = sqlite3_step(s.st)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) fail(rc);
  return sqlite3_changes(db_);
}

int Connection::executeRepeated(const QString& sql, const Params& params) {
  WaitEnd waitEnd{db_};
  sqlite3_stmt* st = nullptr;
  for (const auto& kept : repeated_)
    if (kept.first == sql) st = kept.second;
  if (!st) {
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db_, text.constData(), text.size(), &st, nullptr);
    if (rc != SQLITE_OK) fail(rc);
    repeated_.emplace_back(sql, st);
  }
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  bindAll(db_, st, params);
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) {
    const Error e = engineError(db_, rc);
    sqlite3_reset(st);
    throw e;
  }
  const int changed = sqlite3_changes(db_);
  sqlite3_reset(st);
  return changed;
}

QString Connection::scalar(const QString& sql, const Params& params) {
  RecordArray a = query(sql, params);
  return a.isEmpty() || a.fieldCount() == 0 ? QString() : a(0, 0);
}

// The first row tells: the rest of the result is never read.
bool Connection::exists(const QString& sql, const Params& params) {
  RowReader rows = reader(sql, params);
  QStringList values;
  return rows.next(values);
}

void Connection::executeScript(const QString& sql) {
  WaitEnd waitEnd{db_};
  int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc);
}

void Connection::begin() {
  WaitEnd waitEnd{db_};
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc);
  inTransaction_ = true;
}

void Connection::beginRead() {
  WaitEnd waitEnd{db_};
  int rc = sqlite3_exec(db_, "BEGIN DEFERRED", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc);
  inTransaction_ = true;
}

void Connection::commit() {
  WaitEnd waitEnd{db_};
  int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc);
  inTransaction_ = false;
}

void Connection::rollback() {
  inTransaction_ = false;
  if (sqlite3_get_autocommit(db_)) return;
  WaitEnd waitEnd{db_};
  int rc = sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc);
}

QStringList Connection::tables() {
  RecordArray a = query("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
  QStringList out;
  for (int r = 0; r < a.rowCount(); ++r) out << a(0, r);
  return out;
}

QStringList Connection::views() {
  RecordArray a = query("SELECT name FROM sqlite_master WHERE type='view' ORDER BY name");
  QStringList out;
  for (int r = 0; r < a.rowCount(); ++r) out << a(0, r);
  return out;
}

QStringList Connection::columns(const QString& tableOrView) {
  // Statement text cannot carry a parameter for a name; quote it instead.
  QString quoted = tableOrView;
  quoted.replace("\"", "\"\"");
  RecordArray a = query("PRAGMA table_info(\"" + quoted + "\")");
  QStringList out;
  for (int r = 0; r < a.rowCount(); ++r) out << a.value("name", r);
  return out;
}

QList<Connection::Column> Connection::columnInfo(const QString& table) {
  QString quoted = table;
  quoted.replace("\"", "\"\"");
  RecordArray a = query("PRAGMA table_info(\"" + quoted + "\")");
  QList<Column> out;
  for (int r = 0; r < a.rowCount(); ++r) {
    Column c;
    c.name = a.value("name", r);
    const QString type = a.value("type", r).toUpper();
    c.integer = type.contains(QStringLiteral("INT"));
    c.numeric = c.integer || type.contains(QStringLiteral("REAL")) || type.contains(QStringLiteral("FLOA")) ||
                type.contains(QStringLiteral("DOUB")) || type.contains(QStringLiteral("NUM"));
    // The default is an expression of the table's definition: its value.
    const QString expression = a.value("dflt_value", r);
    if (!expression.isEmpty()) {
      Statement s;
      const QByteArray text = ("SELECT " + expression).toUtf8();
      if (sqlite3_prepare_v2(db_, text.constData(), text.size(), &s.st, nullptr) == SQLITE_OK &&
          sqlite3_step(s.st) == SQLITE_ROW) {
        switch (sqlite3_column_type(s.st, 0)) {
          case SQLITE_INTEGER: c.defaultValue = qlonglong(sqlite3_column_int64(s.st, 0)); break;
          case SQLITE_FLOAT: c.defaultValue = sqlite3_column_double(s.st, 0); break;
          case SQLITE_NULL: break;
          default:
            c.defaultValue = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s.st, 0)),
                                               sqlite3_column_bytes(s.st, 0));
        }
      }
    }
    out << c;
  }
  return out;
}

void Connection::rekey(const QString& newPassword) {
  WaitEnd waitEnd{db_};
  QByteArray key = newPassword.toUtf8();
  int rc = sqlite3_rekey(db_, key.constData(), key.size());
  if (rc != SQLITE_OK) fail(rc);
}

// ---- A result read in batches ----

namespace {
// Rows::kBatchRows rows (fewer in the last batch) of a result, value after
// value, row by row: the bytes of all of them in one buffer, each kept as
// appendValue keeps it, and where each ends; a real is written as text only
// when it is asked for.

struct Batch {
  int rows = 0;
  std::string bytes;
  std::vector<std::uint32_t> ends;

  QString value(std::size_t cell) const {
    const std::uint32_t begin = cell == 0 ? 0 : ends[cell - 1];
    const char* p = bytes.data() + begin;
    const int n = int(ends[cell] - begin);
    if (n > 0 && static_cast<unsigned char>(p[0]) == kRealLead) {
      double v;
      std::memcpy(&v, p + 1, sizeof v);
      return numberText(v);
    }
    if (n > 0 && static_cast<unsigned char>(p[0]) == kTextLead) return QString::fromUtf8(p + 1, n - 1).trimmed();
    return QString::fromUtf8(p, n).trimmed();
  }
  std::string_view stored(std::size_t cell) const {
    const std::uint32_t begin = cell == 0 ? 0 : ends[cell - 1];
    return std::string_view(bytes.data() + begin, ends[cell] - begin);
  }
};

// Every background reading stops when the program ends.
std::atomic<bool> g_stopReaders{false};
constexpr int kStopped = -1;

// Steps `st` into `b` until it holds a batch or the statement ends: the last
// step's code, SQLITE_ROW when the batch is full, kStopped when told to stop.
int readBatch(sqlite3_stmt* st, int fields, Batch& b, std::size_t bytesHint, const std::atomic<bool>* stop) {
  b.ends.reserve(std::size_t(Rows::kBatchRows) * std::size_t(fields));
  b.bytes.reserve(bytesHint);
  while (b.rows < Rows::kBatchRows) {
    if (stop && (stop->load(std::memory_order_relaxed) || g_stopReaders.load(std::memory_order_relaxed)))
      return kStopped;
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) return rc;
    for (int i = 0; i < fields; ++i) {
      appendValue(st, i, b.bytes);
      b.ends.push_back(std::uint32_t(b.bytes.size()));
    }
    ++b.rows;
  }
  return SQLITE_ROW;
}
}

struct Rows::State {
  QStringList names;
  int fields = 0;
  std::optional<RecordArray> whole;  // a result handed over whole
  std::atomic<bool> stop{false};

  mutable std::mutex m;
  mutable std::condition_variable changed;
  std::vector<std::unique_ptr<const Batch>> batches;
  int rows = 0;
  bool finished = false;
  std::optional<Error> failure;

  std::mutex noticeMutex;
  std::function<void()> notice;

  void add(std::unique_ptr<const Batch> b) {
    {
      std::lock_guard<std::mutex> lock(m);
      rows += b->rows;
      batches.push_back(std::move(b));
    }
    changed.notify_all();
    tell();
  }
  void finish(std::optional<Error> e) {
    {
      std::lock_guard<std::mutex> lock(m);
      finished = true;
      failure = std::move(e);
    }
    changed.notify_all();
    tell();
  }
  void tell() {
    std::lock_guard<std::mutex> lock(noticeMutex);
    if (notice) notice();
  }
};

Rows::Rows(RecordArray whole) : s_(std::make_shared<State>()) {
  s_->names = whole.names();
  s_->fields = whole.fieldCount();
  s_->rows = whole.rowCount();
  s_->finished = true;
  s_->whole = std::move(whole);
}

Rows::Rows(std::shared_ptr<State> state) : s_(std::move(state)) {}

Rows::~Rows() {
  s_->stop = true;
  setNotice({});
}

int Rows::fieldCount() const { return s_->fields; }
const QStringList& Rows::names() const { return s_->names; }

int Rows::rowCount() const {
  std::lock_guard<std::mutex> lock(s_->m);
  return s_->rows;
}

bool Rows::finished() const {
  std::lock_guard<std::mutex> lock(s_->m);
  return s_->finished;
}

std::optional<Error> Rows::failure() const {
  std::lock_guard<std::mutex> lock(s_->m);
  return s_->failure;
}

QString Rows::value(int field, int row) const {
  if (s_->whole) return (*s_->whole)(field, row);
  if (field < 0 || field >= s_->fields || row < 0) throw std::out_of_range("Rows::value");
  const Batch* b;
  {
    std::lock_guard<std::mutex> lock(s_->m);
    if (row >= s_->rows) throw std::out_of_range("Rows::value");
    // A batch, once added, stays where it is for as long as the rows live.
    b = s_->batches[std::size_t(row / kBatchRows)].get();
  }
  return b->value(std::size_t(row % kBatchRows) * std::size_t(s_->fields) + std::size_t(field));
}

// A column's last few distinct values and the texts made for them.
struct Rows::Recent::Column {
  RecentTexts texts;
};

Rows::Recent::Recent() = default;
Rows::Recent::~Recent() = default;

void Rows::row(int row, QStringList& values, Recent* recent) const {
  const int n = s_->fields;
  if (s_->whole) {
    values.resize(n);
    for (int f = 0; f < n; ++f) values[f] = (*s_->whole)(f, row);
    return;
  }
  if (row < 0) throw std::out_of_range("Rows::row");
  const Batch* b;
  {
    std::lock_guard<std::mutex> lock(s_->m);
    if (row >= s_->rows) throw std::out_of_range("Rows::row");
    // A batch, once added, stays where it is for as long as the rows live.
    b = s_->batches[std::size_t(row / kBatchRows)].get();
  }
  values.resize(n);
  const std::size_t first = std::size_t(row % kBatchRows) * std::size_t(n);
  if (recent && recent->columns_.size() != std::size_t(n)) recent->columns_ = std::vector<Recent::Column>(std::size_t(n));
  for (int f = 0; f < n; ++f)
    values[f] = recent ? recent->columns_[std::size_t(f)].texts.text(b->stored(first + std::size_t(f)),
                                                                     [&] { return b->value(first + std::size_t(f)); })
                       : b->value(first + std::size_t(f));
}

int Rows::waitFor(int row) const {
  std::unique_lock<std::mutex> lock(s_->m);
  s_->changed.wait(lock, [&] { return s_->finished || s_->rows > row; });
  return s_->rows;
}

int Rows::waitForAll() const {
  std::unique_lock<std::mutex> lock(s_->m);
  s_->changed.wait(lock, [&] { return s_->finished; });
  return s_->rows;
}

RecordArray Rows::toRecordArray() const {
  waitForAll();
  if (s_->whole) return *s_->whole;
  if (auto e = failure()) throw *e;
  const int n = rowCount();
  std::vector<QStringList> columns(std::size_t(s_->fields));
  for (QStringList& c : columns) c.reserve(n);
  for (int r = 0; r < n; ++r)
    for (int f = 0; f < s_->fields; ++f) columns[std::size_t(f)] << value(f, r);
  return RecordArray(s_->names, std::move(columns));
}

void Rows::setNotice(std::function<void()> notice) {
  std::lock_guard<std::mutex> lock(s_->noticeMutex);
  s_->notice = std::move(notice);
}

namespace {
// The readings running in the background.
std::mutex g_readersMutex;
std::condition_variable g_readersDone;
int g_readers = 0;

// Reads the rest of a result to its end (or until nobody wants it), then
// gives the connection back.
void readRest(std::shared_ptr<Rows::State> s, std::unique_ptr<Connection> c, sqlite3* db, sqlite3_stmt* st,
              std::size_t bytesHint) {
  int rc = SQLITE_ROW;
  std::optional<Error> failure;
  {
    WaitEnd waitEnd{db};
    while (rc == SQLITE_ROW) {
      auto b = std::make_unique<Batch>();
      rc = readBatch(st, s->fields, *b, bytesHint, &s->stop);
      if (b->rows > 0) {
        if (b->bytes.capacity() > b->bytes.size() + b->bytes.size() / 4) b->bytes.shrink_to_fit();
        bytesHint = b->bytes.size() + b->bytes.size() / 8;
        s->add(std::move(b));
      }
    }
    if (rc != SQLITE_DONE && rc != kStopped) failure = engineError(db, rc);
    sqlite3_finalize(st);
  }
  c.reset();
  s->finish(std::move(failure));
  s.reset();
  // Nothing of the reading is touched after this.
  std::lock_guard<std::mutex> lock(g_readersMutex);
  --g_readers;
  g_readersDone.notify_all();
}

// At the end of the program every reading still running stops and ends
// before the kept handles are closed.
struct ReadersAtExit {
  ~ReadersAtExit() {
    g_stopReaders = true;
    waitForReaders();
  }
} g_readersAtExit;
}

void waitForReaders() {
  std::unique_lock<std::mutex> lock(g_readersMutex);
  g_readersDone.wait(lock, [] { return g_readers == 0; });
}

std::shared_ptr<Rows> readInBatches(const QString& connectionString, const QString& sql, const Params& params) {
  auto c = std::make_unique<Connection>(connectionString);
  auto s = std::make_shared<Rows::State>();
  Statement first;
  auto b = std::make_unique<Batch>();
  int rc;
  {
    WaitEnd waitEnd{c->db_};
    const QByteArray text = sql.toUtf8();
    rc = sqlite3_prepare_v2(c->db_, text.constData(), text.size(), &first.st, nullptr);
    if (rc != SQLITE_OK) c->fail(rc);
    bindAll(c->db_, first.st, params);
    s->fields = sqlite3_column_count(first.st);
    for (int i = 0; i < s->fields; ++i) s->names << QString::fromUtf8(sqlite3_column_name(first.st, i));
    rc = readBatch(first.st, s->fields, *b, 0, nullptr);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) c->fail(rc);
  }
  const std::size_t bytesHint = b->bytes.size() + b->bytes.size() / 8;
  s->rows = b->rows;
  s->batches.push_back(std::move(b));
  if (rc == SQLITE_DONE) {
    s->finished = true;
    return std::make_shared<Rows>(s);
  }
  // The rest on a thread of its own, which takes over the connection and the statement.
  auto rows = std::make_shared<Rows>(s);
  sqlite3* db = c->db_;
  sqlite3_stmt* st = std::exchange(first.st, nullptr);
  {
    std::lock_guard<std::mutex> lock(g_readersMutex);
    ++g_readers;
  }
  auto* owned = c.release();
  try {
    std::thread([s, owned, db, st, bytesHint]() mutable {
      t_noWaitHook = true;
      readRest(std::move(s), std::unique_ptr<Connection>(owned), db, st, bytesHint);
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the rest is read here and now.
    readRest(std::move(s), std::unique_ptr<Connection>(owned), db, st, bytesHint);
  }
  return rows;
}
}
