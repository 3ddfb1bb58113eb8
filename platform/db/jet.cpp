// The Jet file reader over libmdb: opening, the catalogue of user tables, a
// table's columns and rows as text.
#include "platform/db/jet.h"

#include <QFile>
#include <cstdlib>

#include <mdbtools.h>

namespace qn::jet {

Error::Error(Condition condition, const QString& text)
    : std::runtime_error(text.toStdString()), condition_(condition), text_(text) {}

bool isJetFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = f.read(4 + 15);
  const QByteArray tag = head.mid(4);
  return tag == "Standard Jet DB" || tag == "Standard ACE DB";
}

namespace {
// "3.5000" → "3.5", "0.0000" → "0", "12" stays.
QString plainDecimal(QString v) {
  if (!v.contains(QLatin1Char('.'))) return v;
  while (v.endsWith(QLatin1Char('0'))) v.chop(1);
  if (v.endsWith(QLatin1Char('.'))) v.chop(1);
  if (v.isEmpty() || v == QLatin1String("-")) return QStringLiteral("0");
  return v;
}
}  // namespace

struct File::Impl {
  MdbHandle* mdb = nullptr;
  QStringList tables;
  std::vector<MdbCatalogEntry*> entries;

  MdbCatalogEntry* entry(const QString& table) const {
    for (size_t i = 0; i < entries.size(); ++i)
      if (tables[int(i)].compare(table, Qt::CaseInsensitive) == 0) return entries[i];
    throw Error(Error::Condition::NoTable, QStringLiteral("資料庫沒有資料表: ") + table);
  }
};

File::File(const QString& path) : d_(std::make_unique<Impl>()) {
  if (!isJetFile(path))
    throw Error(Error::Condition::CannotOpen, QStringLiteral("不是資料庫檔案或無法開啟: ") + path);
  // Jet 3 keeps text in the code page of the system that wrote it: Big5 here.
  ::setenv("MDB_JET3_CHARSET", "CP950", 1);
  const QByteArray name = QFile::encodeName(path);
  d_->mdb = mdb_open(name.constData(), MDB_NOFLAGS);
  if (!d_->mdb) throw Error(Error::Condition::CannotOpen, QStringLiteral("無法開啟資料庫檔案: ") + path);
  mdb_set_date_fmt(d_->mdb, "%Y-%m-%d %H:%M:%S");
  mdb_set_boolean_fmt_numbers(d_->mdb);
  if (!mdb_read_catalog(d_->mdb, MDB_TABLE)) {
    mdb_close(d_->mdb);
    d_->mdb = nullptr;
    throw Error(Error::Condition::CannotOpen, QStringLiteral("無法讀取資料庫的資料表清單: ") + path);
  }
  for (unsigned i = 0; i < d_->mdb->num_catalog; ++i) {
    auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(d_->mdb->catalog, i));
    if (e->object_type != MDB_TABLE || mdb_is_system_table(e)) continue;
    d_->tables << QString::fromUtf8(e->object_name);
    d_->entries.push_back(e);
  }
}

File::~File() {
  if (d_->mdb) mdb_close(d_->mdb);
}

QStringList File::tables() const { return d_->tables; }

namespace {
struct TableDef {
  MdbTableDef* t;
  explicit TableDef(MdbCatalogEntry* e) : t(mdb_read_table(e)) {
    if (!t) throw Error(Error::Condition::Damaged, QStringLiteral("無法讀取資料表: ") + QString::fromUtf8(e->object_name));
    mdb_read_columns(t);
  }
  ~TableDef() { mdb_free_tabledef(t); }
  MdbColumn* column(unsigned i) const { return static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i)); }
};
}  // namespace

QStringList File::columns(const QString& table) {
  TableDef def(d_->entry(table));
  QStringList out;
  for (unsigned i = 0; i < def.t->num_cols; ++i) out << QString::fromUtf8(def.column(i)->name);
  return out;
}

Table File::read(const QString& table) {
  TableDef def(d_->entry(table));
  Table out;
  const unsigned n = def.t->num_cols;
  std::vector<QByteArray> buffers(n);
  std::vector<int> lengths(n, 0);
  for (unsigned i = 0; i < n; ++i) {
    out.names << QString::fromUtf8(def.column(i)->name);
    buffers[i] = QByteArray(int(d_->mdb->bind_size) + 1, '\0');
    mdb_bind_column(def.t, int(i) + 1, buffers[i].data(), &lengths[i]);
  }
  mdb_rewind_table(def.t);
  while (mdb_fetch_row(def.t)) {
    QStringList row;
    row.reserve(int(n));
    for (unsigned i = 0; i < n; ++i) {
      const int type = def.column(i)->col_type;
      // Pictures and other binary values carry nothing a table of the
      // program keeps: they read as Null.
      if (lengths[i] <= 0 || type == MDB_OLE || type == MDB_BINARY) {
        // A boolean is never Null: its length says nothing.
        row << (type == MDB_BOOL ? QString::fromUtf8(buffers[i].constData()) : QString());
        continue;
      }
      QString v = QString::fromUtf8(buffers[i].constData(), qMin(lengths[i], int(d_->mdb->bind_size)));
      switch (type) {
        case MDB_MONEY:
        case MDB_FLOAT:
        case MDB_DOUBLE:
        case MDB_NUMERIC: v = plainDecimal(v); break;
        case MDB_DATETIME:
          if (v.endsWith(QLatin1String(" 00:00:00"))) v.chop(9);
          break;
        default: break;
      }
      row << v;
    }
    out.rows.push_back(std::move(row));
  }
  // The reader stops without a word at a page it cannot read: a table that
  // gives fewer rows than its definition counts lies partly beyond the end
  // of a cut-short file.
  if (out.rows.size() != def.t->num_rows)
    throw Error(Error::Condition::Damaged, QStringLiteral("資料表 %1 應有 %2 筆資料, 只讀到 %3 筆。")
                                              .arg(QString::fromUtf8(def.t->name))
                                              .arg(def.t->num_rows)
                                              .arg(out.rows.size()));
  return out;
}

}  // namespace qn::jet
