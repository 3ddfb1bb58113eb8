#include "deliveries/lookups.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/general.h"
#include "core/globals.h"
#include "customers/customerlookup.h"
#include "platform/grid/listgrid.h"

namespace qn::deliveries {

const QString frm訂單輔助視窗_送貨::k欄位 = QStringLiteral(
    "o.[訂單單號] AS [訂單單號], o.[訂單日期] AS [訂單日期], o.[客戶代號] AS [客戶代號], c.[客戶簡稱] AS [客戶], "
    "o.[品名] AS [品名], o.[上光尺寸] AS [上光尺寸], o.[上光種類] AS [上光種類], o.[上光面數] AS [上光面數], "
    "o.[進紙數量] AS [進紙數量], o.[完工數量] AS [數量], o.[廠商簡稱] AS [廠商簡稱], o.[機別] AS [機別]");

const QString frm訂單輔助視窗_送貨::k未送貨 = QStringLiteral("IFNULL(o.[送貨狀態], '') IN ('N', '')");

// ---- Customers with undelivered orders ----------------------------------------------------------

namespace {
qn::common::LookupWindow::Settings 客戶設定() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm客戶輔助視窗_送貨");
  s.caption = QStringLiteral("客戶輔助視窗");
  s.failureTitle = QStringLiteral("取得所有客戶資料錯誤");
  return s;
}
}  // namespace

frm客戶輔助視窗_送貨::frm客戶輔助視窗_送貨(QWidget* parent) : LookupWindow(客戶設定(), parent) {}

void frm客戶輔助視窗_送貨::篩選送貨客戶資料(const QString& text) {
  const QString 有未送貨 = QStringLiteral("[客戶代號] IN (SELECT o.[客戶代號] FROM [訂單作業] o WHERE %1)")
                               .arg(frm訂單輔助視窗_送貨::k未送貨);
  const QString sql = QStringLiteral("SELECT %1 FROM [客戶資料] WHERE %2%3 ORDER BY [客戶代號]");
  const QString 欄位 = qn::customers::frm客戶輔助視窗::k欄位;
  篩選({{sql.arg(欄位, 有未送貨,
                 QStringLiteral(" AND ([客戶代號] LIKE ? ESCAPE '\\' OR [客戶簡稱] LIKE ? ESCAPE '\\')")),
         {db::likeEscape(text) + "%", "%" + db::likeEscape(text) + "%"}},
        {sql.arg(欄位, 有未送貨, QString()), {}}},
       {1300, 2000, 1800, 0, 0, 0, 0, 0, 0});
}

// ---- Undelivered orders of one customer -------------------------------------------------------------

namespace {
qn::common::LookupWindow::Settings 訂單設定() {
  qn::common::LookupWindow::Settings s;
  s.name = QStringLiteral("frm訂單輔助視窗_送貨");
  s.caption = QStringLiteral("訂單輔助視窗(送貨)");
  s.widthTwips = 10695;
  s.heightTwips = 7200;
  s.gridWidthTwips = 10455;
  s.gridHeightTwips = 6075;
  s.failureTitle = QStringLiteral("取得所有訂單作業錯誤");
  s.doubleClickPicks = false;
  return s;
}
}  // namespace

frm訂單輔助視窗_送貨::frm訂單輔助視窗_送貨(QWidget* parent) : LookupWindow(訂單設定(), parent) {
  auto* row = new QHBoxLayout;
  Label1 = new QLabel(QStringLiteral("篩選單號或品名："), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  txt篩選 = new QLineEdit(this);
  txt篩選->setObjectName(QStringLiteral("txt篩選"));
  scmd確定 = new QPushButton(QStringLiteral("確定"), this);
  scmd確定->setObjectName(QStringLiteral("scmd確定"));
  scmd確定->setAutoDefault(false);
  row->addWidget(Label1);
  row->addWidget(txt篩選, 1);
  row->addWidget(scmd確定);
  static_cast<QVBoxLayout*>(layout())->insertLayout(0, row);
  // Enter lists again and keeps the focus in the box.
  設定欄位行為(txt篩選, {.按下Enter = [this] {
                          篩選送貨訂單資料(txt篩選->text().trimmed());
                          return false;
                        }});
  connect(scmd確定, &QPushButton::clicked, this, [this] { 篩選送貨訂單資料(txt篩選->text().trimmed()); });
}

void frm訂單輔助視窗_送貨::篩選資料(const QString& text) {
  txt篩選->setText(text);
  篩選送貨訂單資料(text);
}

void frm訂單輔助視窗_送貨::篩選送貨訂單資料(const QString& text) {
  const QString sql = QStringLiteral(
                          "SELECT %1 FROM [客戶資料] c INNER JOIN [訂單作業] o ON c.[客戶代號] = o.[客戶代號] "
                          "WHERE o.[客戶代號] = ? AND %2%3 ORDER BY o.[訂單單號] DESC")
                          .arg(k欄位, k未送貨);
  const QString customer = g指定客戶代號.trimmed();
  const QString pattern = "%" + db::likeEscape(text.trimmed()) + "%";
  篩選({{sql.arg(QStringLiteral(" AND (o.[訂單單號] LIKE ? ESCAPE '\\' OR o.[品名] LIKE ? ESCAPE '\\')")),
         {customer, pattern, pattern}},
        {sql.arg(QString()), {customer}}},
       {1000, 0, 0, 1000, 3900, 1000, 1000, 1000, 0, 800, 0, 0});
  MSHFlexGrid1->setColumnAlignment(9, Qt::AlignRight | Qt::AlignVCenter);
}

bool 依訂單單號取得未送貨訂單(const QString& 客戶代號, const QString& 單號) {
  return qn::common::精確比對(
      QStringLiteral("SELECT %1 FROM [客戶資料] c INNER JOIN [訂單作業] o ON c.[客戶代號] = o.[客戶代號] "
                     "WHERE o.[客戶代號] = ? AND o.[訂單單號] = ? AND %2 ORDER BY o.[訂單單號] DESC LIMIT 1")
          .arg(frm訂單輔助視窗_送貨::k欄位, frm訂單輔助視窗_送貨::k未送貨),
      {客戶代號, 單號}, QStringLiteral("依訂單單號取得訂單資料錯誤"));
}

}  // namespace qn::deliveries
