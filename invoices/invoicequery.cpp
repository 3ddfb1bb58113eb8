// The invoice window's query panel: five conditions, each (but the period)
// within a range of entry dates compared as the stored text yyy-mm-dd, the
// voided invoices alone on demand, and four orders.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/lookupwindow.h"
#include "common/querypanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "customers/customerlookup.h"
#include "invoices/invoicestore.h"
#include "invoices/invoicewindow.h"
#include "platform/grid/listgrid.h"

namespace qn::invoices {

using qn::common::QueryPanel;

namespace {
const QStringList k課稅別 = {QStringLiteral("應稅"), QStringLiteral("零稅率"), QStringLiteral("免稅")};
}  // namespace

void frm發票列印作業::建立查詢() {
  QueryPanel* p = pic查詢明細表;
  cbo查詢_課稅別 = new QComboBox(p);
  cbo查詢_課稅別->setObjectName(QStringLiteral("cbo查詢_課稅別"));
  cbo查詢_課稅別->addItems(k課稅別);
  using I = QueryPanel::Input;
  using M = QueryPanel::Match;
  QueryPanel::Spec q;
  q.options = {
      {"發票號碼", "發  票  號  碼:", I::Text, 10, "[發票列印作業].[發票號碼]", M::Contains},
      {"客戶名稱", "客  戶  名  稱:", I::Text, 20, "[發票列印作業].[客戶代號]", M::Contains},
      {"統一編號", "統  一  編  號:", I::Text, 15, "[發票列印作業].[統一編號]", M::Contains},
      {"發票月份", "發  票  月  份:", I::Text, 7, "[發票列印作業].[發票月份]", M::Contains},
      {"課  稅  別", "課    稅    別:", I::List, 0, "[發票列印作業].[課稅別]", M::Contains, cbo查詢_課稅別},
  };
  const QString h = QStringLiteral("[發票列印作業].");
  q.columns = {
      {"發票號碼", h + "[發票號碼]", 1500},
      {"建檔日期", h + "[建檔日期]", 1200},
      {"發票月份", h + "[發票月份]", 1100},
      {"客戶", "[客戶資料].[客戶簡稱]", 1500},
      {"課稅別", h + "[課稅別]", 1000},
      {"作廢", "CASE WHEN trim(" + h + "[作廢]) = 'Y' THEN 'Y' ELSE '' END", 600, Qt::AlignHCenter},
      {"合計", h + "[合計]", 1000, Qt::AlignRight},
      {"稅額", h + "[稅額]", 1000, Qt::AlignRight},
      {"總計", h + "[總計]", 1000, Qt::AlignRight},
  };
  // The entry dates, boxes 2 and 3, in the stored form yyy-mm-dd, for every
  // option but the invoice month: from the first of the month 60 days back to
  // the end of this month.
  q.dates = QueryPanel::DateRange{
      .fromCaption = QStringLiteral("起始建檔日期:"),
      .toCaption = QStringLiteral("結束建檔日期:"),
      .rule = 欄位規則{.位元組上限 = 9},
      .appliesTo = [](int option) { return option != 3; },
      .span = [] {
        return std::pair{橫線日期(取得前六十天日期().left(5) + QStringLiteral("01")), 橫線日期(取得本月月底日期())};
      }};
  設定查詢(q);
  // The customer look-up beside the first box (客戶名稱 only).
  scmd客戶查詢 = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), p->span查詢條件);
  scmd客戶查詢->setObjectName(QStringLiteral("scmd客戶查詢"));
  scmd客戶查詢->setFocusPolicy(Qt::NoFocus);
  static_cast<QGridLayout*>(p->txt查詢內容[0]->parentWidget()->layout())->addWidget(scmd客戶查詢, 0, 2);
  scmd客戶查詢->hide();
  connect(scmd客戶查詢, &QPushButton::clicked, this, [this] {
    QLineEdit* box = pic查詢明細表->txt查詢內容[0];
    qn::customers::frm客戶輔助視窗 lookup(this);
    qn::common::開啟輔助視窗(lookup, box->text());
    const QString name = g輔助視窗結果[1].trimmed();
    if (name.isEmpty()) return;
    box->setText(name);
    box->setFocus();
  });

  // The void filter and the orders, under the list; each click queries again.
  auto* row = new QWidget(p);
  auto* layout = new QHBoxLayout(row);
  chk作廢 = new QCheckBox(QStringLiteral("作廢"), row);
  chk作廢->setObjectName(QStringLiteral("chk作廢"));
  layout->addWidget(chk作廢);
  auto* orders = new QGroupBox(QStringLiteral("排序方式"), row);
  auto* ordersLayout = new QHBoxLayout(orders);
  const char* captions[] = {"發票號碼", "建檔日期", "客        戶", "總        計"};
  for (int i = 0; i < 4; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(captions[i]), orders);
    o->setObjectName(QStringLiteral("opt排序(%1)").arg(i));
    ordersLayout->addWidget(o);
    opt排序 << o;
    connect(o, &QRadioButton::clicked, this, [this] { pic查詢明細表->開始查詢(); });
  }
  opt排序[1]->setChecked(true);
  layout->addWidget(orders);
  layout->addStretch(1);
  static_cast<QVBoxLayout*>(p->layout())->insertWidget(1, row);
  connect(chk作廢, &QCheckBox::clicked, this, [this] { pic查詢明細表->開始查詢(); });
}

// After 新增 or 修改 the query starts from its first condition and its date
// range (the pattern's queryStartsAfresh); the tax class starts at its first
// entry on every entry.
void frm發票列印作業::查詢資料() {
  QueryPanel* p = pic查詢明細表;
  cbo查詢_課稅別->clear();
  cbo查詢_課稅別->addItems(k課稅別);
  cbo查詢_課稅別->setCurrentIndex(0);
  DocumentWindow::查詢資料();
  p->MSHFlexGrid1->setFocus();
}

void frm發票列印作業::設定查詢條件(int index) {
  QueryPanel* p = pic查詢明細表;
  p->顯示輸入(index, false);
  p->lbl查詢名稱[1]->hide();
  p->txt查詢內容[1]->hide();
  scmd客戶查詢->setVisible(index == 1);
  if (index == 3) {
    p->txt查詢內容[0]->setText(取得本期發票月份());
    p->txt查詢內容[0]->setFocus();
  }
}

qn::common::RecordWindow::QueryStatement frm發票列印作業::產生查詢語法() {
  QueryPanel* p = pic查詢明細表;
  QueryStatement st;
  QStringList columns;
  for (const QueryPanel::Column& c : p->spec().columns) {
    columns << QStringLiteral("%1 AS [%2]").arg(c.expression, c.header);
    st.widths << c.widthTwips;
  }
  // As in every query panel, the clerk's own % and _ keep their meaning as
  // wildcards; the text is a parameter, never part of the statement.
  const auto contains = [](const QString& text) { return "%" + text.trimmed() + "%"; };
  const QString h = QStringLiteral("[發票列印作業].");
  const int option = p->選取條件();
  const QString text = option == 4 ? cbo查詢_課稅別->currentText() : p->txt查詢內容[0]->text();
  QString where;
  switch (option) {
    case 1:
      where = "(" + h + "[客戶代號] LIKE ? OR [客戶資料].[客戶簡稱] LIKE ?)";
      st.params << contains(text) << contains(text);
      break;
    default:
      where = p->spec().options.value(option).field + " LIKE ?";
      st.params << contains(text);
  }
  if (p->日期範圍適用()) {
    where += " AND " + h + "[建檔日期] BETWEEN ? AND ?";
    st.params << p->起始日期() << p->結束日期();
  }
  if (chk作廢->isChecked()) where += " AND " + h + "[作廢] = 'Y'";
  static const char* const orders[] = {
      "[發票列印作業].[發票號碼] DESC",
      "[發票列印作業].[建檔日期] DESC, [發票列印作業].[建檔時間] DESC, [發票列印作業].[發票號碼] DESC",
      "[發票列印作業].[客戶代號] DESC, [發票列印作業].[發票號碼] DESC",
      "[發票列印作業].[總計], [發票列印作業].[發票號碼] DESC",
  };
  int order = 1;
  for (int i = 0; i < opt排序.size(); ++i)
    if (opt排序[i]->isChecked()) order = i;
  st.sql = 發票查詢語法(columns, where, QString::fromUtf8(orders[order]));
  return st;
}

}  // namespace qn::invoices
