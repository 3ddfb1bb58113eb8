#pragma once
// The work tickets: the shop-floor job sheet of an order, one per order of
// the print range that g列印起 / g列印迄 hand over ("-8" the one order named
// in g列印迄, "-9" every order, else the numbers between the two, both
// included), read from 訂單明細表 in order-number order. The company name
// comes from g公司名稱, read just before printing.
//
//   rpt工作單_噴墨  two tickets on the printer's own sheet (letter or A4); the
//                  destination's address is its current one in 廠商資料
//   rpt工作單_xp    one ticket on each half-size continuous form of
//                  8.5 × 5.5 inches, set on every page; the destination's
//                  address is the one saved with the order

#include <QString>

#include "platform/report/report.h"

namespace qn::orders {

class 工作單報表 : public qn::report::Report {
 public:
  enum class 紙張 { 噴墨, 點陣 };
  explicit 工作單報表(紙張 種類);

  // The order date as the ticket prints it: year, month and day as plain
  // numbers, "98 年 12 月5 日".
  static QString 日期文字(const QString& 日期);
  // The address of the first vendor whose short name is `廠商簡稱`; "" when
  // none has it or the read fails.
  static QString 依廠商簡稱取得送貨地址(const QString& 廠商簡稱);

 private:
  紙張 種類_;
};

class rpt工作單_噴墨 : public 工作單報表 {
 public:
  rpt工作單_噴墨() : 工作單報表(紙張::噴墨) {}
};

class rpt工作單_xp : public 工作單報表 {
 public:
  rpt工作單_xp() : 工作單報表(紙張::點陣) {}
};

}  // namespace qn::orders
