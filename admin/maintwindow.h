#pragma once
// frm系統維護作業 (caption "系統維護作業"): the database file as a whole.
//   資料重整      the order-data check, then compaction in place
//   資料備份      compaction, then a compacted copy to the file in the box;
//                 a file there that is no backup of this database is
//                 replaced only when the user says so
//   ...           picks the backup file
//   變更密碼      the signed-in user's own password
//   歷史資料刪除  the history deletion window (modal)
//   資料匯入      the import chooser (modal)
//   資料匯出      the export window (modal)
//   資料轉檔      the database conversion window (modal)
// The import, export and conversion buttons are enabled when the program
// holds those windows (the window registry knows them). Esc closes the
// window, as the toolbar's 離開 does.
// The last backup and compaction are recorded in 系統資料 as
// "[user] YYYY/MM/DD  hh:mm:ss" (the 資料重整 button writes "[user]" with no
// blank behind it). Compaction and backup need every other workstation out of
// the program and a sound database: otherwise they stop, say why, and write
// nothing.

#include <QWidget>

#include "admin/systemstore.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolBar;

namespace qn::admin {


// "[" + user + "]" (+ " " when `空格`) + "YYYY/MM/DD" + two blanks + "hh:mm:ss", now.
QString 時間紀錄文字(bool 空格);

class frm系統維護作業 : public QWidget {
 public:
  explicit frm系統維護作業(QWidget* parent = nullptr);

  QToolBar* Toolbar1;
  QPushButton* cmd資料重整;
  QLabel* lbl重整時間;
  QLineEdit* txt資料備份目錄名稱;
  QPushButton* cmd瀏覽;
  QPushButton* cmd資料備份;
  QLabel* lbl備份時間;
  QLineEdit* txt舊的密碼;
  QLineEdit* txt新的密碼;
  QLineEdit* txt確認新的密碼;
  QPushButton* cmd變更密碼;
  QPushButton* scmd歷史資料刪除;
  QPushButton* scmd資料匯入;
  QPushButton* scmd資料匯出;
  QPushButton* scmd資料轉檔;
  QStatusBar* StatusBar1;

  // The records of 系統資料; also sets g公司名稱 from the company row.
  // Failures are shown under "取得上次備份時間與重整時間錯誤".
  時間紀錄 取得上次備份時間與重整時間();
  // Saves the non-empty records into the row of 系統資料 (created when missing).
  void 儲存備份時間與重整時間(const QString& 備份時間, const QString& 重整時間);
  // Compacts in place and records it ("[user] " variant). 0 done, 9 failed (shown).
  int 壓縮資料庫();
  // 0 changed, 1 refused (old password wrong, or no row of the user), 9 failed (shown).
  int 變更密碼(const QString& 舊密碼, const QString& 新密碼);

  // The default backup file: the home folder + the first four characters of
  // the company name + today's "MMdd" + ".mdb".
  static QString 預設備份檔(const QString& 公司名稱);

  void 資料重整();
  void 資料備份();
  // Whether the backup may be written to `備份檔`: no file is there, or a
  // backup of this database, or the user agrees to replace the file.
  bool 可以寫入備份檔(const QString& 備份檔);
  void 瀏覽();
  void 變更密碼按下();
  void 歷史資料刪除();
  // Opens the registered window `名稱` modally over this one (core/registry.h
  // 強制顯示視窗, which tests its right).
  void 開啟轉檔視窗(const QString& 名稱);

 private:
  int 重整(bool 空格);
};

}  // namespace qn::admin
