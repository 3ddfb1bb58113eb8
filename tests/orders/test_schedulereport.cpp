// rpt訂單排程表 on the page model: a page per machine under the company
// heading, the sequenced orders in sequence order numbered 1, 2, 3 …, the
// unsequenced left out, orders without a machine first, a long machine
// continued under its repeated heading with its count after its last order.
#include <QtTest>

#include "core/globals.h"
#include "orders/schedulereport.h"
#include "platform/base/clock.h"
#include "tests/support/rows.h"
#include "tests/support/tempdb.h"

using qn::orders::rpt訂單排程表;
using qn::report::Document;

namespace {
constexpr int kLeft = 300, kTop = 400;  // the layout's margins
constexpr int kDetail = kTop + 2280;    // the first order's row below the heading

QStringList printed(const Document& doc, const QString& control, int page) {
  QStringList out;
  for (const auto& t : doc.page(page).texts)
    if (t.control == control) out << t.text;
  return out;
}
}  // namespace

class TestScheduleReport : public QObject {
  Q_OBJECT
  std::unique_ptr<qn::test::TempDatabase> db;

  void row(const QString& number, const QString& machine, double seq, const QString& customer = "甲印刷") {
    qn::test::insertRow(*db, "排程作業",
                        {{"訂單單號", number},
                         {"訂單日期", "0981215"},
                         {"客戶代號", "C001"},
                         {"客戶簡稱", customer},
                         {"品名", "月曆" + number.right(2)},
                         {"進紙數量", "1500"},
                         {"上光尺寸", "全開"},
                         {"上光種類", "亮油"},
                         {"面數", "雙面"},
                         {"送貨廠商", "下游廠"},
                         {"機別", machine},
                         {"序", seq},
                         {"排序", seq == 0 ? 999.0 : seq}});
  }

 private slots:
  void init() {
    qn::core::resetGlobals();
    db = std::make_unique<qn::test::TempDatabase>();
    g連線字串 = db->connectionString();
    g公司名稱 = "Kestrova有限公司";
    qn::clock::set(QDateTime(QDate(2009, 12, 21), QTime(10, 0)));
  }
  void cleanup() {
    qn::clock::clear();
    db.reset();
  }

  void aPagePerMachineInSequenceOrder() {
    row("098120001", "A", 7);
    row("098120002", "A", 1, "乙印刷");
    row("098120003", "A", 2.5);
    row("098120004", "B", 0);  // B has no sequenced order: no page
    row("098120005", "B", 0);
    row("098120006", "", 3);   // without a machine: first
    row("098120007", "C", 1);
    row("098120008", "A", 0);  // not sequenced: not printed
    rpt訂單排程表 r;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 3);
    // The orders without a machine have the first page, with an empty machine.
    QCOMPARE(doc.textsOf("txt機別"), (QStringList{"A", "C"}));
    QCOMPARE(printed(doc, "txt機別", 1), QStringList{"A"});
    // Machine A: stored 1, 2.5, 7 print as 1, 2, 3 in that order.
    QCOMPARE(printed(doc, "txt訂單單號", 1), (QStringList{"098120002", "098120003", "098120001"}));
    QCOMPARE(printed(doc, "txt序", 1), (QStringList{"1", "2", "3"}));
    QCOMPARE(printed(doc, "txt筆數", 1), QStringList{"3"});
    QCOMPARE(printed(doc, "txt序", 2), QStringList{"1"});
    QCOMPARE(printed(doc, "txt筆數", 2), QStringList{"1"});
    QCOMPARE(printed(doc, "txt訂單單號", 0), QStringList{"098120006"});

    // The heading, as the form has it.
    const auto at = [&](int page, int left, int top) {
      const auto* t = doc.textAt(page, kLeft + left, kTop + top);
      return t ? t->text : QString("(nothing)");
    };
    QCOMPARE(at(1, 90, 0), QString("Kestrova有限公司"));
    QCOMPARE(doc.textAt(1, kLeft + 90, kTop)->fontName, QString("標楷體"));
    QCOMPARE(at(1, 4230, 540), QString("訂單排程表"));
    QCOMPARE(at(1, 90, 1440), QString("機　　別："));
    QCOMPARE(at(1, 1170, 1410), QString("A"));
    QCOMPARE(at(1, 8730, 1440), QString("印表日期："));
    QCOMPARE(at(1, 9810, 1440), QString("98/12/21"));
    const QList<std::pair<int, QString>> titles = {
        {90, "序"},           {585, "訂單單號"},  {1710, "客　戶"},  {2745, "品　　　　　　名"}, {5760, "需 求 數 量"},
        {7065, "上光尺寸"},   {8190, "上光種類"}, {9315, "面數"},    {9900, "送貨廠商"}};
    for (const auto& [left, text] : titles) QCOMPARE(at(1, left, 1905), text);
    // The first order's row: every column at its place.
    const QList<std::pair<int, QString>> cells = {
        {90, "1"},       {585, "098120002"}, {1710, "乙印刷"}, {2745, "月曆02"}, {5760, "1500"},
        {6660, "車"},    {7065, "全開"},     {8190, "亮油"},   {9315, "雙面"},   {9900, "下游廠"}};
    for (const auto& [left, text] : cells) QCOMPARE(at(1, left, 2280 + 90), text);
    QCOMPARE(doc.textAt(1, kLeft + 5760, kDetail + 90)->align, qn::report::Align::Right);
    // The count under the third order.
    QCOMPARE(at(1, 90, 2280 + 3 * 465 + 90), QString("合　　計："));
    QCOMPARE(at(1, 1170, 2280 + 3 * 465 + 90), QString("3"));
    QCOMPARE(at(1, 1890, 2280 + 3 * 465 + 90), QString("件"));
    QCOMPARE(doc.page(1).leftMargin, kLeft);
    QCOMPARE(doc.page(1).topMargin, kTop);
    QCOMPARE(doc.page(1).orientation, qn::report::Orientation::Portrait);
  }

  // More orders than a page holds: the heading again on the next page, the
  // numbering running on, the count once after the last order.
  void aLongMachineContinuesUnderItsHeading() {
    for (int i = 1; i <= 40; ++i) row(QString("0981200%1").arg(i, 2, 10, QChar('0')), "A", i);
    row("098129999", "B", 1);
    rpt訂單排程表 r;
    const Document& doc = r.run();
    QCOMPARE(doc.pageCount(), 3);
    QCOMPARE(doc.textsOf("txt機別"), (QStringList{"A", "A", "B"}));
    QCOMPARE(doc.textsOf("txt公司名稱"), (QStringList{"Kestrova有限公司", "Kestrova有限公司", "Kestrova有限公司"}));
    const QStringList first = printed(doc, "txt序", 0), second = printed(doc, "txt序", 1);
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QCOMPARE(first.size() + second.size(), 40);
    QCOMPARE(second.first(), QString::number(first.size() + 1));
    QCOMPARE(second.last(), QString("40"));
    QCOMPARE(printed(doc, "txt筆數", 0), QStringList{});
    QCOMPARE(printed(doc, "txt筆數", 1), QStringList{"40"});
    QCOMPARE(printed(doc, "txt序", 2), QStringList{"1"});
  }
};

QTEST_MAIN(TestScheduleReport)
#include "test_schedulereport.moc"
