#pragma once
// rpt訂單排程表: the machine schedule as stored, each machine on pages of its
// own under the company heading, its sequenced orders (序 not 0) in the
// order the machine runs them, numbered 1, 2, 3 … whatever the stored
// sequence, and the machine's count of orders at its end. Orders without a
// machine form a group of their own, printed first. Reads g公司名稱 while
// it lays its pages out.

#include "platform/report/report.h"

namespace qn::orders {

class rpt訂單排程表 : public qn::report::Report {
 public:
  rpt訂單排程表();

 private:
  qn::report::Control* txt公司名稱;
  qn::report::Control* fld印表日期;
  qn::report::Control* txt序;
  qn::report::Control* txt筆數;
  int m序號 = 0;  // the running number within the machine
  int m筆數 = 0;  // the machine's orders so far
};

}  // namespace qn::orders
