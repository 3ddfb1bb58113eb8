#pragma once
// frm排程作業系統: the foreman's board. Every unfinished order on one
// editable grid, by machine; the foreman sets each order's machine and its
// sequence (a click on an empty 序 cell numbers it), corrects its quantity,
// size, kind and sides, picks its delivery vendor (F9 or 輔助), and saves.
//
// Opening removes from the schedule the orders finished or gone since, then
// lays out the saved query 排程作業1 (with each order's vendor code in a
// hidden column). Saving, in one transaction:
//  - rebuilds 排程作業 from the grid's rows, each row as its order now
//    stands with the foreman's changes, 序 as typed (0 when empty) and
//    排序 = 序, or 999 for 0;
//  - writes into 訂單作業 only the columns the foreman changed on the board
//    (compared with what the board showed when it was loaded), a picked
//    vendor as its code and short name together, and sets 訂單送貨.車別 only
//    where the machine was changed, so what another workstation saved
//    meanwhile (a delivery's machine, a pricing line) is never reverted;
//  - refuses when an order on the board no longer exists (deleted or
//    renumbered meanwhile), or when a value the foreman changed here was
//    changed elsewhere since the board read it, naming the order; nothing
//    is written and the grid keeps what was typed, and 還原 reads the board
//    again;
//  - hands what it wrote into the orders to this workstation's order
//    windows, so an order shown there counts it as shown.
// After a save the board is read back from 排程作業 and each machine's
// sequenced rows are shown numbered 1, 2, 3 …; the print key saves silently
// and previews rpt訂單排程表.

#include <QHash>
#include <QWidget>
#include <array>
#include <memory>

#include "common/linegrid.h"
#include "orders/schedulestore.h"
#include "platform/db/db.h"

class QLabel;
class QPushButton;
class QStatusBar;
class QToolBar;

namespace qn::grid {
class SheetGrid;
}

namespace qn::orders {

class frm排程作業系統 : public QWidget {
 public:
  explicit frm排程作業系統(QWidget* parent = nullptr);
  ~frm排程作業系統() override;

  // The grid's columns, in the order of 排程作業 and of 排程作業1; the
  // vendor's code is kept hidden after them.
  enum 欄 {
    訂單單號欄 = 1, 日期欄, 客戶代號欄, 客戶欄, 品名欄, 需求數量欄, 尺寸欄, 種類欄, 面數欄, 送貨廠商欄, 機別欄, 序欄,
    廠商代號欄, 欄數 = 廠商代號欄
  };
  // Rows the grid offers while the schedule is empty.
  static constexpr int k空白列數 = 100;

  // ---- Controls ------------------------------------------------------------------------
  QToolBar* Toolbar1;  // "save", "reload", "print", "exit"
  qn::grid::SheetGrid* fml明細;
  QPushButton* scmd輔助;
  QPushButton* scmd刪除;
  QStatusBar* StatusBar1;
  std::array<QLabel*, 3> 狀態列{};  // "總筆數", the rows in use, the date

  qn::common::明細表格& 明細() { return *明細_; }
  short 資料列數() const { return 明細_->資料列數; }

  // ---- Procedures ----------------------------------------------------------------------
  // Purges the schedule and lays out its rows: 0 loaded, 1 none, 9 failed.
  short 取得排程資料();
  // Reads the board back from 排程作業 after a save and numbers each
  // machine's sequenced rows 1, 2, 3 … (shown only; stored by the next save).
  void 重新取得排程資料();
  // 0 saved, 9 failed (reported, rolled back; the grid keeps what was typed).
  short 儲存排程資料(bool 顯示訊息);
  // Previews the sequenced rows of 排程作業, one machine a page.
  void 列印排程表();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // What the board showed of an order when it was loaded: the values the
  // save compares with to tell what the foreman changed.
  using 原值 = 排程值;
  void 首次啟動();
  void 工具列按下(const QString& 鍵);
  bool 可用(const QString& 鍵) const;
  void 顯示排程(const qn::db::RecordArray& 資料);
  void 開啟查詢(int 列, int 欄);
  void 刪除排程列();
  void 顯示列數();

  std::unique_ptr<qn::common::明細表格> 明細_;
  qn::db::RecordArray m排程資料;  // the rows last laid out
  QHash<QString, 原值> m原值;     // by order number
  // The orders' values as stored when the board read them, by order number:
  // a save refuses an order another workstation has changed since.
  QHash<QString, 排程值> m讀取值;
  bool m首次啟動 = true;
};

}  // namespace qn::orders
