// The query panels of the order, receivable and payable windows, option by
// option (the windows a clerk searches ten years of history in): a condition that
// compares a code or a name from its start, given a beginning, is answered
// from an index on the option's column (the engine's own query plan), not by
// reading the table through; the window's own conditions (a date range)
// only filter what that index finds. The look-ups of the receivable and
// payable accounts likewise find the customers and vendors a beginning names.
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include "common/querypanel.h"
#include "common/recordwindow.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/registry.h"
#include "orders/orders.h"
#include "orders/schedulestore.h"
#include "payables/ledger.h"
#include "payables/payables.h"
#include "platform/db/db.h"
#include "pricing/statusreports.h"
#include "receivables/ledger.h"
#include "receivables/receivables.h"
#include "tests/support/scripted.h"
#include "tests/support/tempdb.h"

using namespace qn;
using qn::common::QueryPanel;

namespace {
// The plan's lines, joined.
QString plan(db::Connection& c, const QString& sql, const db::Params& params) {
  const db::RecordArray r = c.query("EXPLAIN QUERY PLAN " + sql, params);
  QStringList lines;
  for (int i = 0; i < r.rowCount(); ++i) lines << r.value("detail", i);
  return lines.join("; ");
}

// The column an option compares: the last bracketed name of its field.
QString columnOf(const QString& field) {
  static const QRegularExpression last(QStringLiteral("\\[([^\\]]+)\\]$"));
  const auto m = last.match(field.trimmed());
  return m.hasMatch() ? m.captured(1) : QString();
}

// Whether the plan reads `column` through an index from a beginning.
bool searchedFrom(const QString& detail, const QString& column) {
  return detail.contains(QStringLiteral("INDEX")) && detail.contains(column + QStringLiteral(">?"));
}
}  // namespace

class TestQueryPlans : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TempDatabase> db_;
  std::unique_ptr<test::ScriptedResponder> ui_;

 private slots:
  void initTestCase() {
    db_ = std::make_unique<test::TempDatabase>();
    ui_ = std::make_unique<test::ScriptedResponder>();
    core::resetGlobals();
    g連線字串 = db_->connectionString();
    g使用者 = g管理者 = QStringLiteral("admin");
    orders::registerWindows();
    receivables::registerWindows();
    payables::registerWindows();
    QVERIFY(core::registeredWindows().size() >= 5);
  }

  void beginningsAreSearchedThroughAnIndex_data() {
    QTest::addColumn<QString>("name");
    for (const QString& n : core::registeredWindows()) QTest::newRow(qPrintable(n)) << n;
  }
  void beginningsAreSearchedThroughAnIndex() {
    QFETCH(QString, name);
    std::unique_ptr<QWidget> w(core::makeWindow(name));
    QVERIFY(w);
    w->show();
    QCoreApplication::processEvents();
    auto* window = dynamic_cast<qn::common::RecordWindow*>(w.get());
    db::Connection c(g連線字串);
    QStringList faults;
    int checked = 0;
    for (QWidget* child : w->findChildren<QWidget*>()) {
      auto* p = dynamic_cast<QueryPanel*>(child);
      if (!p) continue;
      const QList<QueryPanel::Option> options = p->spec().options;
      for (int i = 0; i < options.size(); ++i) {
        const QueryPanel::Option& o = options[i];
        const QString column = columnOf(o.field);
        if (o.match != QueryPanel::Match::StartsWith || column.isEmpty()) continue;
        // Two values only (單面, 雙面): either is half the orders, which the table gives faster.
        if (column == QStringLiteral("上光面數")) continue;
        p->選擇條件(i);
        const QString typed = QStringLiteral("A1");
        switch (o.input) {
          case QueryPanel::Input::Text: p->txt查詢內容[0]->setText(typed); break;
          case QueryPanel::Input::CodeList:
          case QueryPanel::Input::NameList: p->cbo代號清單->setEditText(typed); break;
          case QueryPanel::Input::List:
            if (!o.list || !o.list->isEditable()) continue;
            o.list->setEditText(typed);
            break;
        }
        if (p->條件值() != typed) continue;  // an option whose input takes no typed text
        const common::QueryStatement st = window ? window->產生查詢語法() : p->產生語法();
        const QString detail = plan(c, st.sql, st.params);
        ++checked;
        if (!searchedFrom(detail, column)) faults << QStringLiteral("%1 %2: %3").arg(o.caption, o.field, detail);
      }
    }
    if (checked == 0) QSKIP("no option that compares from the start");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  // The receivable and payable look-ups: a beginning of a code or short name
  // finds the masters through their indexes.
  void accountLookUpsSearchThroughAnIndex() {
    db::Connection c(g連線字串);
    const receivables::語法 owing = receivables::帳款客戶語法(QStringLiteral("C0"));
    const QString customers = plan(c, owing.sql, owing.params);
    QVERIFY2(searchedFrom(customers, "客戶代號") && searchedFrom(customers, "客戶簡稱"), qPrintable(customers));
    QVERIFY2(!customers.contains(QStringLiteral("SCAN TABLE 客戶資料")), qPrintable(customers));
    const payables::語法 unpaid = payables::帳款廠商語法(QStringLiteral("V0"));
    const QString vendors = plan(c, unpaid.sql, unpaid.params);
    QVERIFY2(searchedFrom(vendors, "廠商代號") && searchedFrom(vendors, "廠商簡稱"), qPrintable(vendors));
  }

  // The schedule board reads the unfinished orders through the ordinary
  // index on 完工日期, not ten years of orders; the unfinished-orders list,
  // over every date and customer, walks the orders through the customers'
  // index in the order it prints them. Neither reads the orders through.
  void theUnfinishedOrdersAreReadThroughAnIndex() {
    db::Connection c(g連線字串);
    const QString board = plan(c, orders::排程語法(), {});
    QVERIFY2(board.contains(QStringLiteral("USING INDEX ix_訂單作業_完工日期")), qPrintable(board));
    QVERIFY2(!board.contains(QStringLiteral("SCAN TABLE 訂單作業")), qPrintable(board));
    g列印起.clear();
    g列印迄 = QString(10, QLatin1Char('z'));
    g列印日期起 = QStringLiteral("0000101");
    g列印日期迄 = QStringLiteral("9991231");
    const common::範圍語法 open = pricing::訂單狀況語法(QStringLiteral("未完工明細表"));
    const QString list = plan(c, open.sql, open.params);
    QVERIFY2(list.contains(QStringLiteral("USING INDEX ix_訂單作業_客戶代號")), qPrintable(list));
    QVERIFY2(!list.contains(QStringLiteral("SCAN TABLE 訂單作業")), qPrintable(list));
  }
};

QTEST_MAIN(TestQueryPlans)
#include "test_queryplans.moc"
