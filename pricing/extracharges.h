#pragma once
// frm訂單另計: the extra-charge lines of one order (訂單另計), typed into a
// line grid under the shared grid rules (previous row first, Big5 limits,
// quantities to two decimals, prices to three, both shown as their shortest
// text ("2", "150"), whole amounts, F9 look-ups of the pick lists
// "H-另計內容" and "D-單位", row delete). A quantity or a
// price gives the line amount at once; the total under the grid is the sum
// of the line amounts of the rows in use.
//
// 確　定 saves in one transaction: the order's lines deleted and inserted
// again with 序 = 1 … n in grid order, and the flag (Y/N) and total on the
// order's pricing line, which must exist (the pricing window saves it
// first). Rows in use below the last row holding anything are not lines.
// The window then closes and its caller takes m另計. Lines another
// workstation has changed since the window read them are never written
// over: the save is refused under "儲存錯誤" and the grid keeps what was typed.
// 還　原 asks "確定要還原另計資料?", then shows the lines as stored now, what
// was typed given up.

#include <QDialog>
#include <QString>
#include <memory>

#include "platform/db/db.h"

class QLabel;
class QPushButton;

namespace qn::common {
class 明細表格;
}
namespace qn::grid {
class SheetGrid;
}

namespace qn::pricing {

class frm訂單另計 : public QDialog {
 public:
  // The extra charges of order `單號`.
  explicit frm訂單另計(const QString& 單號, QWidget* parent = nullptr);
  ~frm訂單另計() override;

  qn::grid::SheetGrid* fml明細;
  QLabel* lbl合計;
  QPushButton* scmd確定;  // 確　定
  QPushButton* scmd還原;  // 還　原
  QPushButton* scmd取消;  // 回前畫面
  QPushButton* scmd刪除;  // 明細刪除
  QPushButton* scmd輔助;  // 輔助(F9)

  qn::common::明細表格& 明細() { return *明細_; }
  QString m另計;  // "Y" or "N", set by the save

  void 顯示另計資料();
  // 0 saved; 9 failed (the user has been told).
  int 儲存另計資料();
  // 還　原: answered Yes, the grid emptied and filled again as the opening
  // fills it; the next save compares with the lines read.
  void 還原另計資料();

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 計算合計();
  void 儲存格選取();
  void 查詢(int 列, int 欄);
  void 計算小計(int 列, int 欄, const QString& 文字);

  QString 單號_;
  // The lines as read when the window was filled: a save goes on only while
  // they are stored so.
  qn::db::RecordArray 顯示時明細_;
  std::unique_ptr<qn::common::明細表格> 明細_;
  bool 首次啟動_ = true;
};

}  // namespace qn::pricing
