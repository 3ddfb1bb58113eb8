// The database conversion: the copy of the old file's tables, the vendor code
// suffixes, the default rows, the rebuild of the vendor accounts, the order
// check and the password hashing in one transaction, and the run of the
// conversion window around it (exclusive use, safety copy, closing message).
#include "transfer/conversion.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cmath>

#include "admin/adminui.h"
#include "admin/ordercheck.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/signin.h"
#include "platform/base/password.h"
#include "platform/base/settings.h"
#include "platform/db/maintenance.h"
#include "platform/ui/dialogs.h"
#include "transfer/sourcedb.h"

namespace qn::transfer {

QString 百分比(qint64 x, qint64 n) {
  if (n <= 0) return QStringLiteral("0 %");
  // x / n × 100, halves away from zero, in whole numbers.
  const qint64 v = (200 * x + (x >= 0 ? n : -n)) / (2 * n);
  return QString::number(v) + QStringLiteral(" %");
}

bool 轉檔報告::有遺漏() const { return !遺漏清單().isEmpty(); }

QStringList 轉檔報告::遺漏清單() const {
  QStringList 清單;
  for (const 資料表結果& r : 表) {
    QStringList 項;
    if (r.缺少) 項 << QStringLiteral("舊資料庫沒有此資料表");
    if (r.拒絕列 > 0) 項 << QStringLiteral("%1 筆資料被拒絕 (代號重複或空白)").arg(r.拒絕列);
    if (r.拒絕值 > 0) 項 << QStringLiteral("%1 個欄位值無法轉換, 已改用預設值").arg(r.拒絕值);
    if (!項.isEmpty()) 清單 << r.表 + QStringLiteral(": ") + 項.join(QStringLiteral("; "));
  }
  return 清單;
}

QString 轉檔報告::訊息(const QString& 備份檔) const {
  QString s = QStringLiteral("資料轉檔完畢！");
  if (!備份檔.isEmpty()) s += QStringLiteral("\n\n轉檔前的資料庫已備份到:\n") + QDir::toNativeSeparators(備份檔);
  if (有遺漏()) s += QStringLiteral("\n\n下列資料未能轉入:");
  return s;
}

namespace {

// Tables the conversion leaves alone. 請款月計 and 收款折讓月計 are kept by
// the triggers of the orders, their pricing lines and the receipts as they
// are copied: emptied afterwards, they would lose the billing of every order
// and the allowances of every receipt. 資料庫識別 and 資料庫路徑 belong to
// the database file, not to the shop's data.
const QStringList& 不轉檔資料表() {
  static const QStringList t{QStringLiteral("SYSUSER"),      QStringLiteral("科目分類預設值"), QStringLiteral("會計科目預設值"),
                             QStringLiteral("請款月計"),     QStringLiteral("收款折讓月計"),   QStringLiteral("資料庫識別"),
                             QStringLiteral("資料庫路徑")};
  return t;
}

// A trimmed old value turned into the column's kind; a column's default for
// an empty number or a value the column refuses (then `拒絕` is set).
QVariant 轉換值(const db::Connection::Column& 欄, const QString& 原值, bool& 拒絕) {
  const QString v = 原值.trimmed();
  if (!欄.numeric) return v;
  if (v.isEmpty()) return 欄.defaultValue;
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (!ok || !std::isfinite(d)) {
    拒絕 = true;
    return 欄.defaultValue;
  }
  if (欄.integer && d == std::floor(d) && std::fabs(d) < 9e15) return qlonglong(d);
  return d;
}

// Gives repeated vendor codes their suffix: the second row of a code
// "-1", the third "-2" …, skipping a suffix that stands in the old table or
// was given before. Codes compare without regard to case, as the table does.
// Rows without a code count as one code, the empty one (a Null and an empty
// text are one to the readers of an old file): the first keeps it, and the
// table refuses it, the second is "-1", the third "-2".
class 廠商代號分配 {
 public:
  explicit 廠商代號分配(const std::vector<QStringList>& 列, int 代號欄) {
    for (const QStringList& r : 列) 舊代號_.insert(r.value(代號欄).trimmed().toLower());
  }
  // The code the row keeps or is given; `改號` says whether it changed.
  QString 分配(const QString& 原代號, bool& 改號) {
    改號 = false;
    const QString 代號 = 原代號.trimmed();
    const QString 鍵 = 代號.toLower();
    if (!已用_.contains(鍵)) {
      已用_.insert(鍵);
      return 代號;
    }
    int& n = 下一號_[鍵];
    QString 新;
    do {
      新 = 代號 + QStringLiteral("-") + QString::number(++n);
    } while (舊代號_.contains(新.toLower()) || 已用_.contains(新.toLower()));
    已用_.insert(新.toLower());
    改號 = true;
    return 新;
  }

 private:
  QSet<QString> 舊代號_;
  QSet<QString> 已用_;
  QHash<QString, int> 下一號_;
};

class 資料表複製 {
 public:
  資料表複製(db::Connection& c, 轉檔畫面& 畫面) : c_(c), 畫面_(畫面) {}

  // Copies the old rows into the emptied table `表`. A table the old file
  // has but that cannot be read to its end stops the run (轉檔失敗): the
  // file is damaged, and nothing of it is to be taken.
  void 複製(來源資料庫& 來源, 資料表結果& r, int& 新廠商代號) {
    if (!來源.有資料表(r.表)) {
      r.缺少 = true;
      return;
    }
    try {
      複製列(*來源.讀取(r.表), r, 新廠商代號);
    } catch (const 轉檔失敗& e) {
      throw 轉檔失敗(失敗類別::Other, QStringLiteral("舊資料庫的資料表 %1 無法讀取: %2").arg(r.表, e.文字()), e.細節());
    }
  }

 private:
  void 複製列(來源列& 列, 資料表結果& r, int& 新廠商代號) {
    const QList<db::Connection::Column> 欄 = 資料表欄位(c_, r.表);
    QStringList 名稱;
    std::vector<int> 來源欄;
    for (const auto& f : 欄) {
      名稱 << f.name;
      來源欄.push_back(列.欄(f.name));
    }
    新增列 寫入(c_, r.表, 名稱);
    const bool 廠商 = r.表.compare(QStringLiteral("廠商資料"), Qt::CaseInsensitive) == 0;
    int 代號欄 = -1;
    for (int i = 0; 廠商 && i < 欄.size(); ++i)
      if (欄[i].name == QStringLiteral("廠商代號")) 代號欄 = 來源欄[size_t(i)];

    const qint64 M = 列.筆數();
    qint64 k = 0;
    QString 上次;
    auto 寫一列 = [&](const QStringList& 舊, const QString* 代號) {
      ++k;
      const QString p = 百分比(k, M);
      if (p != 上次) {
        上次 = p;
        畫面_.顯示筆數進度(p);
        畫面_.重繪();
      }
      QVariantList 值;
      值.reserve(欄.size());
      for (int i = 0; i < 欄.size(); ++i) {
        const int at = 來源欄[size_t(i)];
        if (at < 0) {
          值 << 欄[i].defaultValue;
          continue;
        }
        if (代號 && at == 代號欄) {
          值 << *代號;
          continue;
        }
        bool 拒絕 = false;
        值 << 轉換值(欄[i], 舊.value(at), 拒絕);
        if (拒絕) ++r.拒絕值;
      }
      if (寫入.新增(值))
        ++r.轉入;
      else
        ++r.拒絕列;
    };

    QStringList 舊;
    if (廠商 && 代號欄 >= 0) {
      // The codes of the whole table are needed before the first suffix.
      std::vector<QStringList> 全部;
      while (列.下一列(舊)) 全部.push_back(舊);
      廠商代號分配 分配(全部, 代號欄);
      for (const QStringList& r列 : 全部) {
        bool 改號 = false;
        const QString 代號 = 分配.分配(r列.value(代號欄), 改號);
        if (改號) ++新廠商代號;
        寫一列(r列, &代號);
      }
    } else {
      while (列.下一列(舊)) 寫一列(舊, nullptr);
    }
  }

  db::Connection& c_;
  轉檔畫面& 畫面_;
};

}  // namespace

轉檔報告 轉換資料庫(來源資料庫& 來源, db::Connection& c, 轉檔畫面& 畫面, const 預設資料& 預設) {
  轉檔報告 報告;
  const QStringList 表 = 目前資料表(c);
  const int N = int(表.size());
  畫面.設定範圍(N);
  資料表複製 複製(c, 畫面);
  bool 帳款可讀 = false;
  for (int i = 0; i < N; ++i) {
    const QString T = 表[i].trimmed();
    畫面.顯示總進度(i + 1, 百分比(i + 1, N));
    畫面.重繪();
    if (不轉檔資料表().contains(T)) continue;
    畫面.顯示資料表(T);
    清空資料表(c, T);
    資料表結果 r;
    r.表 = T;
    複製.複製(來源, r, 報告.新廠商代號);
    if (T == QStringLiteral("廠商帳款")) 帳款可讀 = !r.缺少;
    報告.表.push_back(r);
  }

  補上標準客戶(c, 預設.今日);
  報告.新增admin = 確認管理者(c, 預設.管理者密碼雜湊).新增admin;
  補上公司資料(c, 預設.公司);
  報告.設定值 = 確認設定值(c);

  if (!帳款可讀) {
    畫面.顯示資料表(QStringLiteral("廠商帳款"));
    畫面.重繪();
    if (重整廠商帳款(c) > 0) 畫面.顯示筆數進度(百分比(1, 1));
    報告.重整帳款 = true;
    // Rebuilt from the converted payments: nothing of it is missing.
    for (資料表結果& r : 報告.表)
      if (r.表 == QStringLiteral("廠商帳款")) r.缺少 = false;
  }
  qn::admin::檢核訂單資料(c);
  報告.雜湊密碼 = 雜湊使用者密碼(c);
  重新識別資料庫(c);
  return 報告;
}

QString 安全備份路徑() { return qn::admin::本機備份資料夾() + QLatin1Char('/') + 取得今日日期() + QStringLiteral(".mdb"); }

namespace {
bool 同一檔案(const QString& a, const QString& b) {
  const QString ca = QFileInfo(a).canonicalFilePath();
  return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

const QString k非本系統 = QStringLiteral("此檔案不是本系統的資料庫, 未轉入任何資料!");
const QString k未轉入 = QStringLiteral("未轉入任何資料, 目前的資料庫沒有任何變更。");

// The old file, opened once it has shown itself a database of this program
// or of the old program (it holds the customer, vendor and order tables) and
// whole. Throws 轉檔失敗: FileFormat for a file of something else, any other
// class with the reason in the user's words.
std::unique_ptr<來源資料庫> 開啟舊資料庫(const QString& 路徑) {
  std::unique_ptr<來源資料庫> 來源 = 開啟來源資料庫(路徑, g資料庫密碼);
  for (const char* 表 : {"客戶資料", "廠商資料", "訂單作業"})
    if (!來源->有資料表(QString::fromUtf8(表))) throw 轉檔失敗(失敗類別::FileFormat, k非本系統);
  來源->檢查完整();
  return 來源;
}

// The password hash of an "admin" the run may have to add: the
// installation's administrator password when it is set, else the current
// database's "admin" as it stands before the run.
QString 管理者雜湊(db::Connection& c) {
  const QString 設定 = qn::settings::adminPassword();
  if (!設定.isEmpty()) return qn::password::hash(設定);
  const QString 現有 = 管理者密碼(c);
  if (qn::password::isHashed(現有)) return 現有;
  return 現有.trimmed().isEmpty() ? QString() : qn::password::hash(現有);
}
}  // namespace

bool 可執行轉檔() {
  if (qn::core::isAdministrator()) return true;
  ui::show(QStringLiteral("你的權限無法使用該項功能!"), QStringLiteral("訊息"), ui::Buttons::Ok, ui::Icon::Warning);
  return false;
}

bool 資料庫轉檔(const QString& 來源路徑, 轉檔畫面& 畫面) {
  // The run replaces the users and their rights: the administrator's alone,
  // whichever way led here.
  if (!可執行轉檔()) return false;
  ui::Failure 錯誤;
  轉檔報告 報告;
  QString 備份檔;
  {
    ui::Hourglass 沙漏;
    畫面.重繪();
    try {
      const QString 目前檔 = db::ConnectionInfo::parse(g連線字串).dataSource;
      if (同一檔案(來源路徑, 目前檔))
        throw 轉檔失敗(失敗類別::Other, QStringLiteral("來源檔就是目前的資料庫, 無法轉檔。"));
      // Before anything else: a file that is no database of the program, or
      // a damaged one, changes nothing.
      std::unique_ptr<來源資料庫> 來源 = 開啟舊資料庫(來源路徑);
      // Nobody else may work while the database is copied and refilled.
      db::ExclusiveUse 獨占(g連線字串);
      try {
        備份檔 = qn::admin::寫入安全備份(g連線字串, 安全備份路徑());
      } catch (const db::Error& e) {
        throw 轉檔失敗(失敗類別::Other,
                       QStringLiteral("無法建立目前資料庫的安全備份 %1, 未執行轉檔。\n%2").arg(安全備份路徑(), e.words()),
                       e.detail());
      }
      執行轉檔交易(g連線字串, [&](db::Connection& c) {
        預設資料 預設;
        預設.今日 = 取得今日日期();
        預設.管理者密碼雜湊 = 管理者雜湊(c);
        const QString 公司名稱 = qn::settings::value(QStringLiteral("company/name")).trimmed();
        預設.公司 = {公司名稱.isEmpty() ? QStringLiteral("Kestrova有限公司") : 公司名稱,
                     qn::settings::value(QStringLiteral("company/address")),
                     qn::settings::value(QStringLiteral("company/phone")),
                     qn::settings::value(QStringLiteral("company/fax")),
                     qn::settings::value(QStringLiteral("company/tax_id"))};
        報告 = 轉換資料庫(*來源, c, 畫面, 預設);
      });
      g設定值 = 設定值由文字(報告.設定值);
    } catch (const 轉檔失敗& e) {
      // A file that is no database of the program says so in one sentence.
      錯誤 = {e.類別() == 失敗類別::FileFormat ? e.文字() : e.文字() + QStringLiteral("\n\n") + k未轉入, e.細節()};
    } catch (const std::exception& e) {
      錯誤 = ui::failureOf(e);
      錯誤.words += QStringLiteral("\n\n") + k未轉入;
    }
  }
  if (!錯誤.isEmpty()) {
    ui::show(錯誤, QStringLiteral("資料庫轉檔錯誤"), ui::Buttons::Ok, ui::Icon::Critical);
    return false;
  }
  ui::done(報告.訊息(備份檔), QStringLiteral("訊息"), 報告.遺漏清單(),
           報告.有遺漏() ? ui::Icon::Warning : ui::Icon::Information);
  return true;
}

}  // namespace qn::transfer
