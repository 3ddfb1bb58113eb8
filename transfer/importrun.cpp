// The row protocol of the imports and its two sources, dBase and text files.
#include "transfer/importrun.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/general.h"
#include "platform/base/tablefiles.h"
#include "platform/db/db.h"
#include "platform/ui/dialogs.h"
#include "transfer/numbering.h"
#include "transfer/sourcedb.h"
#include "transfer/stagedrow.h"
#include "transfer/tables.h"
#include "transfer/transferstore.h"

namespace qn::transfer {

namespace {

轉檔失敗 歸類(const files::Error& e) {
  switch (e.condition()) {
    case files::Condition::Folder: return {失敗類別::DatabasePath, e.text()};
    case files::Condition::NoTable: return {失敗類別::FilePath, e.text()};
    case files::Condition::Format: return {失敗類別::FileFormat, e.text()};
    // The file is read whole before the first row is written.
    case files::Condition::BadText: return {失敗類別::Other, e.text() + QStringLiteral("\n整個檔案都沒有匯入, 請修正後再匯入。")};
    case files::Condition::Other: break;
  }
  return {失敗類別::Other, e.text()};
}

// The folder and the file name of a source path: a path that ends in its
// separator names no file, a path without one no folder.
void 分割路徑(const QString& 路徑, QString& 資料夾, QString& 檔名) {
  const qsizetype cut = 路徑.lastIndexOf(QLatin1Char('/'));
  if (cut < 0) {
    資料夾.clear();
    檔名 = 路徑;
    return;
  }
  資料夾 = cut == 0 ? QStringLiteral("/") : 路徑.left(cut);
  檔名 = 路徑.mid(cut + 1);
}

// Whether two paths name one file.
bool 同一檔案(const QString& a, const QString& b) {
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// The line of the closing message about the row cut short.
QString 不完整列說明(const files::CutShort& c, const QString& 單位) {
  return c.partial ? QStringLiteral("\n第 %1 %2資料不完整, 沒有匯入, 已計入重複的筆數。").arg(c.partialNumber).arg(單位)
                   : QString();
}
const QString k提前結束 = QStringLiteral("來源檔提前結束 (檔案不完整), 只匯入了完整的資料!\n");

// What the list shows for the row cut short: its place and its full name as far as it is there.
QString 不完整列名稱(const files::CutShort& c, const QString& 單位, const QString& 全銜) {
  const QString 位置 = QStringLiteral("第 %1 %2資料不完整").arg(c.partialNumber).arg(單位);
  return 全銜.trimmed().isEmpty() ? 位置 : 位置 + QStringLiteral(": ") + 全銜.trimmed();
}

class DBF檔來源 : public 匯入來源 {
 public:
  DBF檔來源(const 匯入表格& 表, files::TextTable t) : 表_(表), t_(std::move(t)) {}
  int 筆數() const override { return int(t_.rows.size()) + (t_.cut && t_.cut->partial ? 1 : 0); }
  bool 缺代號時編號() const override { return true; }

  QString 提前結束() const override {
    if (!t_.cut) return {};
    return k提前結束 + QStringLiteral("檔頭記載 %1 筆資料, 檔案中只有 %2 筆完整的資料。")
                           .arg(t_.cut->announced)
                           .arg(t_.cut->whole) +
           不完整列說明(*t_.cut, QStringLiteral("筆"));
  }
  std::optional<QString> 不完整列() const override {
    if (!t_.cut || !t_.cut->partial) return std::nullopt;
    const int 全銜 = t_.fieldIndex(表_.欄位.at(size_t(表_.全銜)).dbf欄);
    return 不完整列名稱(*t_.cut, QStringLiteral("筆"), t_.cut->partialValues.value(全銜));
  }

  bool 下一列(暫存列& 列) override {
    if (next_ >= t_.rows.size()) return false;
    const QStringList& r = t_.rows[next_++];
    列.清除();
    for (size_t i = 0; i < 表_.欄位.size(); ++i) {
      const 暫存欄位& f = 表_.欄位[i];
      switch (f.dbf) {
        case DBF來源::Empty: 列.放入(int(i), QString()); break;
        case DBF來源::Zero: 列.放入(int(i), QStringLiteral("0")); break;
        case DBF來源::Field: 列.放入(int(i), 值(r, f)); break;
        case DBF來源::Rate: 列.放入(int(i), db::numberText(db::val(值(r, f)))); break;
        case DBF來源::Date: {
          const QString v = 值(r, f);
          const QString d = DBF日期(v);
          if (d.isEmpty())
            throw 轉檔失敗(失敗類別::Other, QStringLiteral("%1 欄的內容不是日期: %2").arg(f.dbf欄, v));
          列.放入(int(i), d);
          break;
        }
      }
    }
    return true;
  }

 private:
  QString 值(const QStringList& r, const 暫存欄位& f) const {
    const int at = t_.fieldIndex(f.dbf欄);
    if (at >= 0) return r.value(at);
    if (f.dbf可缺) return {};
    throw 轉檔失敗(失敗類別::Other, QStringLiteral("檔案沒有 %1 欄位。").arg(f.dbf欄));
  }

  const 匯入表格& 表_;
  files::TextTable t_;
  size_t next_ = 0;
};

class TXT檔來源 : public 匯入來源 {
 public:
  TXT檔來源(const 匯入表格& 表, files::TextTable t) : 表_(表), t_(std::move(t)) {
    // The first line fixes the number of columns; it is a line of names only
    // when its first value is the name of the code column.
    if (!t_.rows.empty()) {
      欄數_ = int(t_.rows.front().size());
      if (t_.rows.front().value(0).trimmed() == 表_.名稱列首欄) 名稱列_ = next_ = 1;
    }
  }
  int 筆數() const override { return int(t_.rows.size() - 名稱列_) + (t_.cut ? 1 : 0); }

  QString 提前結束() const override {
    if (!t_.cut) return {};
    return k提前結束 + QStringLiteral("檔案的最後一行 (第 %1 行) 不完整, 沒有匯入, 已計入重複的筆數; "
                                      "在它之前有 %2 行完整的資料。")
                           .arg(t_.cut->partialNumber)
                           .arg(t_.cut->whole - qint64(名稱列_));
  }
  std::optional<QString> 不完整列() const override {
    if (!t_.cut) return std::nullopt;
    return 不完整列名稱(*t_.cut, QStringLiteral("行"), t_.cut->partialValues.value(表_.欄位.at(size_t(表_.全銜)).txt位置));
  }

  bool 下一列(暫存列& 列) override {
    if (next_ >= t_.rows.size()) return false;
    if (欄數_ < 表_.最少欄數)
      throw 轉檔失敗(失敗類別::Other,
                     QStringLiteral("文字檔只有 %1 個欄位, 至少要有 %2 個欄位。").arg(欄數_).arg(表_.最少欄數));
    const QStringList& r = t_.rows[next_++];
    列.清除();
    for (size_t i = 0; i < 表_.欄位.size(); ++i) {
      const 暫存欄位& f = 表_.欄位[i];
      const QString v = f.txt位置 >= 0 && f.txt位置 < 欄數_ ? r.value(f.txt位置) : QString();
      switch (f.txt) {
        case TXT來源::Empty: 列.放入(int(i), QString()); break;
        case TXT來源::Text: 列.放入(int(i), v.trimmed()); break;
        case TXT來源::Number: 列.放入(int(i), db::numberText(db::val(v))); break;
      }
    }
    return true;
  }

 private:
  const 匯入表格& 表_;
  files::TextTable t_;
  int 欄數_ = 0;
  size_t 名稱列_ = 0;  // 1 when the first line holds the names
  size_t next_ = 0;
};
// Another database file's table: each field by its name, text trimmed (a
// Null as empty text), a number as the number its text begins with.
class MDB檔來源 : public 匯入來源 {
 public:
  MDB檔來源(const 匯入表格& 表, 來源列& 列) : 表_(表) {
    for (const 暫存欄位& f : 表.欄位) 位置_.push_back(列.欄(f.欄位));
    QStringList 值;
    while (列.下一列(值)) 列_.push_back(值);
    // Ascending order of the code, as the database compares codes.
    const int 代號 = 位置_[size_t(表.代號)];
    std::stable_sort(列_.begin(), 列_.end(), [代號](const QStringList& a, const QStringList& b) {
      return a.value(代號).trimmed().compare(b.value(代號).trimmed(), Qt::CaseInsensitive) < 0;
    });
  }
  int 筆數() const override { return int(列_.size()); }

  bool 下一列(暫存列& 列) override {
    if (next_ >= 列_.size()) return false;
    const QStringList& r = 列_[next_++];
    列.清除();
    for (size_t i = 0; i < 表_.欄位.size(); ++i) {
      const 暫存欄位& f = 表_.欄位[i];
      if (位置_[i] < 0 && !表_.MDB可缺.contains(f.欄位))
        throw 轉檔失敗(失敗類別::Other, QStringLiteral("資料表 %1 沒有欄位: %2").arg(表_.表格, f.欄位));
      const QString v = 位置_[i] < 0 ? QString() : r.value(位置_[i]).trimmed();
      列.放入(int(i), f.數字 ? db::numberText(db::val(v)) : v);
    }
    return true;
  }

 private:
  const 匯入表格& 表_;
  std::vector<int> 位置_;
  std::vector<QStringList> 列_;
  size_t next_ = 0;
};
}  // namespace

QString DBF日期(const QString& 值) {
  const QString v = 值.trimmed();
  if (v.isEmpty()) return 取得今日日期();
  static const QRegularExpression 八碼(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
  static const QRegularExpression 分隔(QStringLiteral("^(\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})$"));
  QDate d;
  if (const auto m = 八碼.match(v); m.hasMatch())
    d = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  else if (const auto m2 = 分隔.match(v); m2.hasMatch())
    d = QDate(m2.captured(1).toInt(), m2.captured(3).toInt(), m2.captured(4).toInt());
  // The Minguo calendar starts in 1912.
  if (!d.isValid() || d.year() < 1912) return {};
  return 轉民國日期(d);
}

std::unique_ptr<匯入來源> 開啟DBF來源(const 匯入表格& 表, const QString& 來源路徑) {
  QString 資料夾, 檔名;
  分割路徑(來源路徑, 資料夾, 檔名);
  try {
    return std::make_unique<DBF檔來源>(表, files::readDbase(資料夾, 檔名, 表.DBF鍵));
  } catch (const files::Error& e) {
    throw 歸類(e);
  }
}

std::unique_ptr<匯入來源> 開啟TXT來源(const 匯入表格& 表, const QString& 來源路徑) {
  QString 資料夾, 檔名;
  分割路徑(來源路徑, 資料夾, 檔名);
  files::TextTable t;
  try {
    t = files::readTextTable(資料夾, 檔名);
  } catch (const files::Error& e) {
    throw 歸類(e);
  }
  // Not a line in it (an empty file): nothing to import, and the run says so.
  if (t.rows.empty() && !t.cut)
    throw 轉檔失敗(失敗類別::Other, QStringLiteral("來源檔中沒有任何資料 (檔案是空的), 沒有資料可以匯入!"));
  return std::make_unique<TXT檔來源>(表, std::move(t));
}

std::unique_ptr<匯入來源> 開啟MDB來源(const 匯入表格& 表, const QString& 來源路徑, const QString& 密碼) {
  // A path that names no file is the path's fault ("資料庫路徑錯誤!"); once it
  // names a file, what is wrong with the file (no database of this system or
  // of another password, damaged) is said in the source reader's words.
  auto 說明檔案 = [&來源路徑](auto&& 步驟) {
    try {
      return 步驟();
    } catch (const 轉檔失敗& e) {
      if (e.類別() == 失敗類別::DatabasePath && !QFileInfo(來源路徑).isFile()) throw;
      throw 轉檔失敗(失敗類別::Other,
                     QStringLiteral("來源檔「%1」:\n%2").arg(QDir::toNativeSeparators(來源路徑), e.文字()), e.細節());
    }
  };
  std::unique_ptr<來源資料庫> 來源 = 說明檔案([&] { return 開啟來源資料庫(來源路徑, 密碼); });
  // The path is right: the file holds no such table.
  if (!來源->有資料表(表.表格))
    throw 轉檔失敗(失敗類別::Other, QStringLiteral("來源檔中沒有「%1」資料表, 沒有資料可以匯入!").arg(表.表格));
  std::unique_ptr<來源列> 列 = 說明檔案([&] { return 來源->讀取(表.表格); });
  const QString 代號 = 表.欄位.at(size_t(表.代號)).欄位;
  if (列->欄(代號) < 0) throw 轉檔失敗(失敗類別::FileFormat, QStringLiteral("資料表 %1 沒有欄位: %2").arg(表.表格, 代號));
  return 說明檔案([&]() -> std::unique_ptr<匯入來源> { return std::make_unique<MDB檔來源>(表, *列); });
}

void 執行匯入(暫存列& 列, 匯入畫面& 畫面, const 來源開啟& 開啟, const 匯入設定& 設定) {
  const 匯入表格& 表 = 列.表格();
  bool 完成 = false;
  ui::Failure 錯誤;
  QString 提前結束;
  {
    ui::Hourglass 沙漏;
    畫面.清除重複清單();
    畫面.重繪();
    try {
      std::unique_ptr<匯入來源> 來源 = 開啟();
      畫面.顯示總筆數(來源->筆數());
      匯入目標 目標(設定.目標路徑, 設定.密碼, 表);
      const bool 編號同庫 = 同一檔案(設定.目標路徑, db::ConnectionInfo::parse(設定.編號連線字串).dataSource);
      while (來源->下一列(列)) {
        // A row the numbering gives no code is a repeat; the table refuses
        // any other row it cannot take.
        bool 已存 = false;
        if (來源->缺代號時編號() && 列.文字(表.代號).trimmed().isEmpty()) {
          if (編號同庫) {
            std::optional<db::Error> 編號錯誤;
            已存 = 目標.編號後新增(列, [&列](db::Connection& c) { return 匯入代號(c, 列); }, &編號錯誤);
            if (編號錯誤) ui::show(ui::failureOf(*編號錯誤), 表.編號錯誤標題, ui::Buttons::Ok, ui::Icon::Critical);
          } else {
            列.放入(表.代號, 取得匯入代號流水號(設定.編號連線字串, 列));
            畫面.重繪();
            已存 = !列.文字(表.代號).trimmed().isEmpty() && 目標.新增(列);
          }
        } else {
          已存 = !列.文字(表.代號).trimmed().isEmpty() && 目標.新增(列);
        }
        if (已存)
          畫面.已匯入加一();
        else
          畫面.重複加一(列.文字(表.全銜).trimmed());
        畫面.重繪();
      }
      if (const std::optional<QString> 名稱 = 來源->不完整列()) {
        畫面.重複加一(*名稱);
        畫面.重繪();
      }
      提前結束 = 來源->提前結束();
      完成 = true;
    } catch (const 轉檔失敗& e) {
      錯誤 = 失敗說明(e, 表.檔案路徑錯誤, 表.檔案格式錯誤);
    } catch (const db::Error& e) {
      錯誤 = 失敗說明(歸類(e), 表.檔案路徑錯誤, 表.檔案格式錯誤);
    } catch (const std::exception& e) {
      錯誤 = ui::failureOf(e);
    }
  }
  畫面.顯示結束時間();
  if (完成 && !提前結束.isEmpty())
    ui::show(提前結束, QStringLiteral("訊息"), ui::Buttons::Ok, ui::Icon::Warning);
  else if (完成)
    ui::done(QStringLiteral("轉檔完畢!"), QStringLiteral("訊息"));
  else
    ui::show(錯誤, QStringLiteral("轉檔錯誤"), ui::Buttons::Ok, ui::Icon::Critical);
}

}  // namespace qn::transfer
