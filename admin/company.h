#pragma once
// frm公司基本資料 (caption "公司基本資料"): the one row of 公司基本資料, the
// company's names, address, phone and fax numbers and tax numbers that the
// report headings print. Opened modeless from the menu 維護 ("系統參數設定").
//   Enter       next box (in 公司名稱 it also copies the name into 請款名稱)
//   F8, 儲存    saves; the window stays open
//   還原        asks, then shows the row as stored now, what was typed given up
//   Esc, 離開   closes without saving and without a question

#include <QWidget>

#include "common/transaction.h"
#include "core/settingsstore.h"
#include "platform/db/db.h"

class QLabel;
class QLineEdit;
class QToolBar;
class QStatusBar;

namespace qn::admin {

class frm公司基本資料 : public QWidget {
 public:
  explicit frm公司基本資料(QWidget* parent = nullptr);

  QToolBar* Toolbar1;
  QLineEdit* txt公司名稱;
  QLineEdit* txt啟用日期;  // hidden: written back as loaded
  QLineEdit* txt請款名稱;
  QLineEdit* txt公司地址;
  QLineEdit* txt電話;
  QLineEdit* txt傳真;
  QLineEdit* txt統一編號;
  QLineEdit* txt稅藉編號;
  QLabel* lbl啟用日期;
  QStatusBar* StatusBar1;

  // Fills the boxes from the first row (an empty table leaves them empty).
  void 取得公司基本資料();
  // Writes the boxes, trimmed, into the first row (adding it when there is
  // none); 選項 and any further rows stay as they are. Reports the outcome.
  // A row another workstation changed, deleted or added since it was shown
  // is not written over: the save is refused and the boxes keep what was
  // typed. True when saved.
  bool 儲存公司基本資料();
  // The 還原 key: "確定要還原此筆資料?" answered Yes reads the row again as
  // 取得公司基本資料 does, and the next save compares with it.
  void 還原公司基本資料();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool m首次啟動 = true;
  // The row as read when the boxes were filled, then as last saved.
  qn::common::整表資料 m公司資料{qn::core::讀取公司資料列};
};

}  // namespace qn::admin
