#pragma once
// frm備註預設值: the remark every new quotation starts with, kept as the one
// row of 備註預設值. Every activation shows the stored text afresh; 儲存 (F8)
// replaces the stored row by the text as typed, unless another workstation
// saved the remark since it was shown (then nothing is written and the text
// as typed stays); 還原 asks, then shows the stored text, what was typed
// given up; 離開 (Esc) closes.

#include <QWidget>

#include "common/transaction.h"
#include "quotations/quotationstore.h"
#include "platform/db/db.h"

class QPlainTextEdit;
class QStatusBar;
class QToolBar;

namespace qn::quotations {

class frm備註預設值 : public QWidget {
 public:
  explicit frm備註預設值(QWidget* parent = nullptr);

  QToolBar* Toolbar1;
  QPlainTextEdit* txt備註;
  QStatusBar* StatusBar1;
  QAction* 按鈕(const QString& key) const;

  void 取得備註預設值();
  void 儲存備註預設值();
  // 還原: "確定要還原此筆資料?" answered Yes empties the box and reads the
  // remark again as the opening does; the next save compares with it.
  void 還原備註預設值();

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool 已載入_ = false;
  bool 離開到對話框_ = false;
  // The table as read when the remark was shown, then as last saved.
  qn::common::整表資料 備註列_{讀取備註預設值列};
};

}  // namespace qn::quotations
