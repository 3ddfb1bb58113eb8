#pragma once
// frm客戶基本資料_轉檔 (caption "匯入「客戶基本資料」") and frm廠商基本資料_轉檔
// (caption "匯入「廠商基本資料」"): one window over a table's description.
// The user picks the source's format, the source file and the target
// database file, and starts a run; the window shows the source's number of
// rows, the rows imported and refused, when the run started and ended, and
// the full names of the refused rows. The run follows the row protocol of
// importrun.h, whether the source is a dBase file, a text file or the same
// table of another database file ("MDB 資料": a file of this program or the
// old program's .mdb).

#include <QDialog>
#include <array>

#include "transfer/importrun.h"
#include "transfer/stagedrow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qn::transfer {

class 匯入視窗 : public QDialog, private 匯入畫面 {
 public:
  匯入視窗(const 匯入表格& 表, QWidget* parent);

  std::array<QRadioButton*, 3> opt資料;  // "DBF 資料", "MDB 資料", "TXT 資料"
  QLineEdit* txt舊資料庫路徑;
  QPushButton* cmd開啟舊資料庫檔案;
  QLineEdit* txt新資料庫路徑;
  QPushButton* cmd開啟新資料庫檔案;
  QLabel* lbl資料總筆數;
  QLabel* lbl重複筆數;
  QLabel* lbl已轉檔筆數;
  QLabel* lbl開始時間;
  QLabel* lbl結束時間;
  QGroupBox* fra重複名稱;   // "重複客戶名稱"
  QListWidget* lst重複名稱;  // lst重複客戶名稱
  QPushButton* cmd開始;
  QPushButton* cmd離開;

  const 暫存列& pic基本資料() const { return 列_; }

  void 開啟舊資料庫檔案();
  void 開啟新資料庫檔案();
  void 開始();

 protected:
  void reject() override;  // not while a run is under way
  void closeEvent(QCloseEvent* e) override;

 private:
  void 清除重複清單() override;
  void 顯示總筆數(int 筆數) override;
  void 已匯入加一() override;
  void 重複加一(const QString& 全銜) override;
  void 顯示結束時間() override;
  void 重繪() override;

  const 匯入表格& 表_;
  暫存列 列_;
  bool 執行中_ = false;
};

class frm客戶基本資料_轉檔 : public 匯入視窗 {
 public:
  explicit frm客戶基本資料_轉檔(QWidget* parent = nullptr);
};

class frm廠商基本資料_轉檔 : public 匯入視窗 {
 public:
  explicit frm廠商基本資料_轉檔(QWidget* parent = nullptr);
};

// The time of day as the import windows show it.
QString 目前時間();

}  // namespace qn::transfer
