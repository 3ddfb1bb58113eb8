#pragma once
// frm資料轉檔 (caption "資料轉檔"): the user names the old database file (a
// database file of an earlier release of this program, or the old program's
// Jet .mdb) and starts its conversion into the current database
// (conversion.h).
//   ...        picks the old file
//   開始轉檔   checks that a path is given, then converts; the window closes
//              after the run, whatever its outcome
//   回前畫面   closes the window
// Status panel 1 asks that the other workstations leave the program; the
// run refuses to start while one of them is still in. Only the
// administrator may convert: anyone else is told so, and the window does not
// open.

#include <QDialog>

#include "transfer/conversion.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace qn::transfer {

class frm資料轉檔 : public QDialog, private 轉檔畫面 {
 public:
  explicit frm資料轉檔(QWidget* parent = nullptr);

  QLineEdit* txt舊資料庫路徑;
  QPushButton* cmd開啟舊資料庫檔案;
  QProgressBar* ProgressBar1;
  QLabel* lbl總進度;
  QPushButton* scmd開始;
  QPushButton* scmd離開;
  QStatusBar* StatusBar1;
  QLabel* 狀態[3];  // the status bar's three panels

  void 開啟舊資料庫檔案();
  void 開始();

  // Shows the window modally for the administrator; tells anyone else that
  // the function is not theirs and gives Rejected.
  int exec() override;

 protected:
  void reject() override;  // not while a run is under way
  void closeEvent(QCloseEvent* e) override;

 private:
  void 設定範圍(int 總數) override;
  void 顯示總進度(int 第幾, const QString& 百分比) override;
  void 顯示資料表(const QString& 名稱) override;
  void 顯示筆數進度(const QString& 百分比) override;
  void 重繪() override;

  bool 執行中_ = false;
};

}  // namespace qn::transfer
