#pragma once
// The two invoice lists of a range of entry dates and customers:
//   frm依客戶排發票明細 / rpt依客戶排發票明細  by customer, period, date, number
//   frm依單號排發票明細 / rpt依單號排發票明細  by period, date and number, within a
//                                           range of invoice numbers too
// The windows keep every customer (code and short name) from their first
// activation; Enter in a customer box takes the customer whose code or short
// name it holds exactly, else opens the look-up. A print resolves both boxes
// once more without the look-up, hands the ranges to the layout through the
// report variables (g列印日期起/迄, g列印起/迄, g列印起2/迄2; an empty upper
// end widened) and lists only invoices whose customer exists, the voided ones
// only when 作廢要列印 is ticked; they count in the number of lines but not
// in the sums.

#include <array>

#include "common/printpanel.h"
#include "common/rosterreport.h"
#include "common/criteriawindow.h"
#include "platform/db/db.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qn::invoices {

// The list's statement from the report variables.
qn::common::範圍語法 發票清單語法(bool 依單號, bool 作廢要列印);

class 發票清單報表 : public qn::common::名冊報表 {
 public:
  發票清單報表(bool 依單號, bool 作廢要列印);

 private:
  double 合計_ = 0, 稅額_ = 0, 總計_ = 0;
};

class rpt依客戶排發票明細 : public 發票清單報表 {
 public:
  explicit rpt依客戶排發票明細(bool 作廢要列印) : 發票清單報表(false, 作廢要列印) {}
};
class rpt依單號排發票明細 : public 發票清單報表 {
 public:
  explicit rpt依單號排發票明細(bool 作廢要列印) : 發票清單報表(true, 作廢要列印) {}
};

// A report-criteria window (common/criteriawindow.h): entry dates as they
// are stored, the invoice numbers (the list by number), the customers and
// the void option.
class 發票清單視窗 : public qn::common::ReportCriteriaWindow {
 public:
  發票清單視窗(bool 依單號, QWidget* parent = nullptr);

  QLineEdit* txt建檔日期_起;
  QLineEdit* txt建檔日期_末;
  QLineEdit* txt發票號碼_起 = nullptr;  // the list by number only
  QLineEdit* txt發票號碼_末 = nullptr;
  std::array<QLineEdit*, 2> txt客戶代號{};
  std::array<QLabel*, 2> lbl客戶簡稱{};
  QCheckBox* chk作廢要列印;

 protected:
  void 列印資料(bool 預覽) override;

 private:
  bool 依單號_;
};

class frm依客戶排發票明細 : public 發票清單視窗 {
 public:
  explicit frm依客戶排發票明細(QWidget* parent = nullptr) : 發票清單視窗(false, parent) {}
};
class frm依單號排發票明細 : public 發票清單視窗 {
 public:
  explicit frm依單號排發票明細(QWidget* parent = nullptr) : 發票清單視窗(true, parent) {}
};

}  // namespace qn::invoices
