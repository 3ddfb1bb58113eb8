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
  設定查詢(發票查詢規格(cbo查詢_課稅別));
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
  發票查詢條件 q;
  q.條件 = p->選取條件();
  q.文字 = q.條件 == 4 ? cbo查詢_課稅別->currentText() : p->txt查詢內容[0]->text();
  q.日期適用 = p->日期範圍適用();
  q.起始日期 = p->起始日期();
  q.結束日期 = p->結束日期();
  q.作廢 = chk作廢->isChecked();
  for (int i = 0; i < opt排序.size(); ++i)
    if (opt排序[i]->isChecked()) q.排序 = i;
  return 發票查詢語法(p->spec(), q);
}

}  // namespace qn::invoices
