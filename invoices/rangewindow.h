#pragma once
// frm發票月份資料: the booklets of invoice numbers registered for each
// two-month period, the whole table 發票月份資料 edited in one grid (period,
// first number of a booklet of 250). A save replaces the table with the rows
// of the grid, in the grid's order, once every row holds a period of seven
// digits and a first number of two letters and eight digits and no two
// booklets of a period share a number, and while the table is still the one
// the grid was filled from: a table another workstation saved meanwhile is
// not written over (the grid keeps what was typed), and 還原, after
// "確定要還原發票月份資料?", shows the table as stored now. Esc or 離開
// closes without saving.

#include <QWidget>
#include <memory>

#include "common/linegrid.h"
#include "common/transaction.h"
#include "invoices/invoicestore.h"
#include "platform/db/db.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolBar;

namespace qn::grid {
class SheetGrid;
}

namespace qn::invoices {

class frm發票月份資料 : public QWidget {
 public:
  explicit frm發票月份資料(QWidget* parent = nullptr);
  ~frm發票月份資料() override;

  QToolBar* Toolbar1;
  QGroupBox* Frame1;
  qn::grid::SheetGrid* fml明細;
  QPushButton* cmd刪除;  // 明細刪除
  QStatusBar* StatusBar1;
  QLabel* 筆數;          // panel 2: the rows in use

  qn::common::明細表格& 明細() { return *明細_; }

  void 取得發票月份資料();
  void 儲存發票月份資料();
  // The 還原 key: answered Yes, the grid filled again as 取得發票月份資料
  // fills it, what was typed given up; the next save compares with it.
  void 還原發票月份資料();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 顯示筆數();
  std::unique_ptr<qn::common::明細表格> 明細_;
  bool 首次_ = true;
  // The table as read when the grid was filled, then as last saved.
  qn::common::整表資料 發票本_{讀取發票本};
};

}  // namespace qn::invoices
