/*
 * Loads, saves and deletes a document made of a header row and its lines, on top of the record
 * window's own handling of the header. On loading, the stored lines go into the grid. On saving,
 * 存檔前檢核 reads the grid into 存檔明細_, and the write methods then store that copy, so it must run
 * before them. Inside the transaction the document is read back from the tables, and 異動單據 works
 * from those stored rows. Without a line table the grid objects stay null, so their use has to be
 * guarded by 有明細().
 */
#include "common/documentwindow.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/documentnumber.h"
#include "common/records.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/windowutil.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

namespace {
// A text as it is bound: never a null string, so an empty cell is stored as "".
QString 文字值(const QString& s) {
  const QString t = s.trimmed();
  return t.isNull() ? QStringLiteral("") : t;
}

// A key column compares as the database's NOCASE does: ASCII letters folded.
QString 比對值(const QVariant& v) {
  // "Ab1 " and "aB1" both become "ab1"; letters beyond ASCII keep their case, as NOCASE leaves
  // them.
  QString t = v.toString().trimmed();
  for (QChar& ch : t)
    if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ch = QChar(ch.unicode() + 32);
  return t;
}
}  // namespace

DocumentWindow::DocumentWindow(Settings s, 明細設定 lines, QWidget* parent)
    : RecordWindow(std::move(s), parent), lines_(std::move(lines)) {
  if (!有明細()) return;
  // The header's rows stand at their places; the line grid fills the rest.
  auto* layout = new QVBoxLayout(pic基本資料);
  // 底邊 answers in twips, so the gap of 120 is added before the sum is turned into pixels.
  layout->addSpacing(qn::core::twips(fields() ? fields()->底邊() + 120 : 0));
  SSFrame1 = new QGroupBox(pic基本資料);
  SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
  auto* frame = new QVBoxLayout(SSFrame1);
  fml明細 = new qn::grid::SheetGrid(SSFrame1);
  cmd刪除 = new QPushButton(QStringLiteral("明細刪除"), SSFrame1);
  cmd刪除->setObjectName(QStringLiteral("cmd刪除"));
  cmd刪除->setFocusPolicy(Qt::NoFocus);
  frame->addWidget(fml明細, 1);
  frame->addWidget(cmd刪除, 0, Qt::AlignLeft);
  layout->addWidget(SSFrame1, 1);
  明細_ = std::make_unique<明細表格>(*fml明細, *cmd刪除, lines_.欄, std::max<int>(lines_.總欄數, lines_.欄.size()));
  明細_->開啟查詢 = [this](int 列, int 欄) { 明細查詢(列, 欄); };
  設定表格列高(lines_.列高, *fml明細);
  清除表格(*fml明細);
  cmd刪除->setEnabled(false);
}

DocumentWindow::~DocumentWindow() = default;

QString DocumentWindow::表頭欄() const { return lines_.表頭欄.isEmpty() ? settings().keyColumn : lines_.表頭欄; }

QStringList DocumentWindow::排序欄() const {
  if (!lines_.排序.isEmpty()) return lines_.排序;
  if (!lines_.序欄.isEmpty()) return {lines_.序欄};
  QStringList keys;
  for (const 明細欄位& c : lines_.欄)
    if (c.鍵) keys << c.資料欄();
  return keys;
}

// ---- The stored document ---------------------------------------------------------------------

DocumentWindow::單據 DocumentWindow::讀取單據(db::Connection& c, const QString& key) const {
  單據 d;
  d.代號 = key.trimmed();
  d.表頭 = 讀取資料列(c, settings().table, settings().keyColumn, d.代號);
  if (有明細() && d.存在()) d.明細 = 讀取明細列(c, lines_.表格, 表頭欄(), d.代號, {}, 排序欄());
  return d;
}

bool DocumentWindow::讀取資料(db::Connection& c, const QString& key) {
  // Emptied first, so a header that can't be read does not leave the former document's lines on
  // screen.
  if (有明細()) 明細_->清除();
  if (!RecordWindow::讀取資料(c, key)) return false;
  if (!有明細()) return true;
  QStringList columns;
  for (const 明細欄位& col : lines_.欄) columns << col.資料欄();
  // Read last, to stand in the hidden column just after the declared ones.
  columns << 表頭欄();
  明細_->顯示明細(讀取明細列(c, lines_.表格, 表頭欄(), key.trimmed(), columns, 排序欄()));
  明細_->設定按鈕();
  return true;
}

RecordWindow::已存資料 DocumentWindow::讀取已存資料(db::Connection& c, const QString& key) const {
  已存資料 d = RecordWindow::讀取已存資料(c, key);
  if (有明細() && d.存在()) d.附屬 = 資料列文字(讀取明細列(c, lines_.表格, 表頭欄(), key.trimmed()));
  return d;
}

// ---- The lines on screen ---------------------------------------------------------------------

QList<DocumentWindow::明細資料> DocumentWindow::畫面明細() {
  QList<明細資料> out;
  if (!有明細()) return out;
  明細_->讀入陣列();
  const qn::grid::CellArray& a = 明細_->明細陣列;
  const int 欄數 = int(lines_.欄.size());
  // One past the last row that holds text: with rows 0 and 2 filled it becomes 3, so the blank row
  // 1 is kept as a line and the rows after 2 are dropped.
  int 末列 = 0;
  for (int r = 0; r < a.rows(); ++r)
    for (int c = 0; c < std::min(欄數, a.cols()); ++c)
      if (!a(r, c).trimmed().isEmpty()) 末列 = r + 1;
  for (int r = 0; r < 末列; ++r) {
    明細資料 d;
    for (int c = 0; c < 欄數; ++c) {
      const QString v = c < a.cols() ? a(r, c) : QString();
      if (lines_.欄[c].數值()) d.值 << db::val(v.trimmed());
      else d.值 << 文字值(v);
    }
    out << d;
  }
  return out;
}

std::pair<int, int> DocumentWindow::尋找重複明細(const QList<明細資料>& 明細) const {
  QList<int> keys;
  for (int c = 0; c < lines_.欄.size(); ++c)
    if (lines_.欄[c].鍵) keys << c;
  // Without key columns every pair would pass the comparison below, since same starts as true.
  if (keys.isEmpty()) return {-1, -1};
  for (int i = 0; i < 明細.size(); ++i)
    for (int j = i + 1; j < 明細.size(); ++j) {
      bool same = true;
      for (int c : keys) same = same && 比對值(明細[i].值[c]) == 比對值(明細[j].值[c]);
      if (same) return {i, j};
    }
  return {-1, -1};
}

QString DocumentWindow::重複明細訊息(const QList<明細資料>& 明細, std::pair<int, int> 重複) const {
  QStringList key;
  const 明細資料& d = 明細.at(重複.first);
  for (int c = 0; c < lines_.欄.size(); ++c)
    if (lines_.欄[c].鍵) key << QStringLiteral("%1「%2」").arg(lines_.欄[c].資料欄(), d.值[c].toString());
  // The rows are 0-based, hence the + 1. The typed key is filled in last, so a "%2" inside it is
  // not taken for a place marker.
  return QStringLiteral("%1\n第%2列與第%3列: %4")
      .arg(lines_.重複訊息)
      .arg(重複.first + 1)
      .arg(重複.second + 1)
      .arg(key.join(QStringLiteral("、")));
}

bool DocumentWindow::取得明細(QList<明細資料>& 明細, const QString& 標題) {
  明細 = 畫面明細();
  if (lines_.重複訊息.isEmpty()) return true;
  const auto clash = 尋找重複明細(明細);
  if (clash.first < 0) return true;
  ui::error(重複明細訊息(明細, clash), 標題);
  return false;
}

bool DocumentWindow::存檔前檢核(const QString& 標題) {
  if (!取得明細(存檔明細_, 標題)) return false;
  整理存檔明細(存檔明細_);
  return true;
}

void DocumentWindow::寫入明細(db::Connection& c, const QString& key, const QList<明細資料>& 明細) const {
  if (!有明細()) return;
  QStringList columns;
  for (const 明細欄位& col : lines_.欄) columns << col.資料欄();
  // The order here must match the values bound below: grid columns, header key, then the serial.
  // 整理存檔明細 must therefore keep 值 at one value per grid column.
  columns << 表頭欄();
  if (!lines_.序欄.isEmpty()) columns << lines_.序欄;
  int serial = 0;
  for (const 明細資料& d : 明細) {
    if (!計入明細(d)) continue;
    db::Params p = d.值;
    p << 文字值(key);
    // Counted after 計入明細: of three lines with the second left out, the others get 1 and 2.
    if (!lines_.序欄.isEmpty()) p << ++serial;
    插入資料列(c, lines_.表格, columns, p);
  }
}

void DocumentWindow::刪除明細(db::Connection& c, const QString& key) const {
  if (!有明細()) return;
  刪除資料列(c, lines_.表格, 表頭欄(), key.trimmed());
}

// ---- Save and delete, inside the record window's transaction -----------------------------------

void DocumentWindow::異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單) {
  // Old before new: a document that took 10 and now takes 12 gives back 10 first, so the hooks
  // need not work out the difference.
  if (原單) 沖銷單據(c, *原單);
  if (新單) 過帳單據(c, *新單);
}

void DocumentWindow::寫入新資料(db::Connection& c) {
  RecordWindow::寫入新資料(c);
  const QString key = 代號欄位()->text().trimmed();
  寫入明細(c, key, 存檔明細_);
  // Read back, so the posting sees the values the tables hold, not the ones bound.
  const 單據 新單 = 讀取單據(c, key);
  異動單據(c, nullptr, &新單);
}

int DocumentWindow::寫入修改資料(db::Connection& c, const QString& oldKey, const QString& newKey, bool rename) {
  // Must come before 刪除明細, or the old lines would be gone when 異動單據 has to reverse them.
  const 單據 原單 = 讀取單據(c, oldKey);
  if (!原單.存在()) return 0;
  刪除明細(c, oldKey);
  const int n = RecordWindow::寫入修改資料(c, oldKey, newKey, rename);
  if (n == 0) return 0;
  // The old lines were deleted under oldKey and the new ones come in under newKey, so a rename
  // leaves none behind.
  寫入明細(c, newKey, 存檔明細_);
  const 單據 新單 = 讀取單據(c, newKey);
  異動單據(c, &原單, &新單);
  return n;
}

int DocumentWindow::刪除記錄(db::Connection& c, const QString& key) {
  const 單據 原單 = 讀取單據(c, key);
  if (!原單.存在()) return 0;
  刪除明細(c, key);
  const int n = RecordWindow::刪除記錄(c, key);
  if (n > 0) 異動單據(c, &原單, nullptr);
  return n;
}

// ---- Numbers and the end of a save ---------------------------------------------------------

void DocumentWindow::設定單號配發(單號配發& 單號, bool 建議) {
  單號_ = &單號;
  建議單號_ = 建議;
}

void DocumentWindow::配發代號(db::Connection& c) {
  if (!單號_) {
    RecordWindow::配發代號(c);
    return;
  }
  if (目前模式() != 模式::新增 || !代號欄位()) return;
  if (建議單號_) 單號_->重新配發(c, *代號欄位());
  else 單號_->配發(c, *代號欄位());
}

void DocumentWindow::存檔完成(bool 修改, bool 改號) {
  // Done first, so a number proposed by the steps below stays remembered.
  if (單號_) 單號_->清除();
  if (settings().newAfterSave || 改號) {
    RecordWindow::存檔完成(修改, 改號);
    return;
  }
  if (修改) ui::done(存檔完畢訊息(true), QStringLiteral("資料更新"));
  else ui::done(存檔完畢訊息(false), settings().savedTitle);
  const QString key = 代號欄位() ? 代號欄位()->text().trimmed() : 目前代號();
  if (取得所有代號() == k失敗) return;
  // A change goes on where the clerk was; a new document stands on its first box.
  if (修改) 存檔後顯示([this, &key] { 顯示所選資料(key); });
  else 顯示所選資料(key);
}

}  // namespace qn::common
