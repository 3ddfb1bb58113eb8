#pragma once
// Billing statements and the receivables lists, each printed from a
// report-criteria window (common/criteriawindow.h):
//  - frm請款明細表: the billing statement rpt請款明細表_xp, one statement per
//    customer and billing month (orders, plate fees, extra charges, 合計,
//    稅額, 總計), each on its own pages;
//  - frm每月請款總表: the monthly billing summary, "表1" on the invoice
//    layout rpt每月請款總表1, "表2" on the contact layout rpt每月請款總表;
//  - frm應收票據明細: the customers' cheques by receipt date or due date;
//  - frm應收帳齡分析: what each customer owes month by month, settled,
//    outstanding or all months.
// A layout that looks ahead (the statement, the receivables by month) prints
// the very rows its look-ahead reads: the print procedure binds the layout
// to the selection, read once as the pages need it, and the look-ahead
// reads the next row of that same read, so data changed meanwhile at
// another workstation can never mix two reads.

#include <array>
#include <functional>
#include <memory>

#include "common/criteriawindow.h"
#include "common/printpanel.h"
#include "platform/report/report.h"

namespace qn::receivables {

// The selections, from the report variables (g列印日期起 …).
common::範圍語法 請款明細語法();
common::範圍語法 每月請款語法();
common::範圍語法 應收票據語法();
common::範圍語法 應收帳齡語法();


class rpt請款明細表_xp : public report::Report {
 public:
  rpt請款明細表_xp();
};

class rpt每月請款總表1 : public report::Report {
 public:
  rpt每月請款總表1();
};

class rpt每月請款總表 : public report::Report {
 public:
  rpt每月請款總表();
};

class rpt應收票據明細 : public report::Report {
 public:
  rpt應收票據明細();
};

class rpt應收帳齡分析 : public report::Report {
 public:
  rpt應收帳齡分析();
};

class frm請款明細表 : public common::ReportCriteriaWindow {
 public:
  explicit frm請款明細表(QWidget* parent = nullptr);
  void 列印請款明細表(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印請款明細表(預覽); }
};

class frm每月請款總表 : public common::ReportCriteriaWindow {
 public:
  explicit frm每月請款總表(QWidget* parent = nullptr);
  std::array<QRadioButton*, 2> sopt選擇報表{};  // 表1, 表2
  void 列印每月請款總表(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印每月請款總表(預覽); }
};

class frm應收票據明細 : public common::ReportCriteriaWindow {
 public:
  explicit frm應收票據明細(QWidget* parent = nullptr);
  std::array<QRadioButton*, 2> sopt選擇報表{};  // 收款日, 到期日
  QLabel* lbl銷帳日 = nullptr;                   // the dates' caption, lbl銷帳日(0)
  void 列印應收票據明細(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印應收票據明細(預覽); }
};

class frm應收帳齡分析 : public common::ReportCriteriaWindow {
 public:
  explicit frm應收帳齡分析(QWidget* parent = nullptr);
  std::array<QRadioButton*, 3> sopt條件設定{};  // 已收款, 未收款, 全部
  void 列印應收帳齡分析(bool 預覽);

 protected:
  void 列印資料(bool 預覽) override { 列印應收帳齡分析(預覽); }
};

}  // namespace qn::receivables
