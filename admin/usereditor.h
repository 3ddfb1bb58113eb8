#pragma once
// frm使用者設定 (caption "使用者設定"), shown modally by the users list: adds
// a user (g使用者設定模式 "新增") or changes the user named in g選取使用者
// ("修改"): the name (typed letters become small), the password typed twice
// and the sixty rights boxes that make up the ten rights strings. Passwords
// are never shown: both boxes start empty, and saving an existing user with
// both still empty keeps the stored password. The administrator editing its
// own row sees no rights boxes and keeps its rights and its flag. A user
// another workstation changed or deleted since the window was filled is not
// written over: the save is refused and the window stays open as typed.
//   F8, 儲存   saves (after a question) and closes when saved
//   還原       (修改 only) asks, then shows the user as stored now, what was
//              typed given up
//   Esc, 離開  closes without saving

#include <QDialog>
#include <QList>
#include <array>

#include "platform/db/db.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QToolBar;

namespace qn::admin {

class frm使用者設定 : public QDialog {
 public:
  explicit frm使用者設定(QWidget* parent = nullptr);

  QToolBar* Toolbar1;
  QWidget* pic基本資料;
  QLineEdit* txt使用者名稱;
  QLineEdit* txt密碼;
  QLineEdit* txt確認密碼;
  QLineEdit* txt管理者;  // hidden: the flag as loaded
  QLabel* lbl管理者;
  QGroupBox* ssfra;
  QList<QCheckBox*> ssc訂單作業權限;
  QList<QCheckBox*> ssc生產管理權限;
  QList<QCheckBox*> ssc基本資料權限;
  QList<QCheckBox*> ssc帳務管理權限;
  QList<QCheckBox*> ssc庫存管理權限;
  QList<QCheckBox*> ssc其它作業權限;
  QList<QCheckBox*> ssc電子發票權限;
  QList<QCheckBox*> ssc人事薪資權限;
  QList<QCheckBox*> ssc報價作業權限;
  QList<QCheckBox*> ssc系統維護權限;
  QStatusBar* StatusBar1;

  // The ten arrays in the order of the rights columns.
  std::array<QList<QCheckBox*>*, 10> 權限勾選框();

  // Fills the window from the row of g選取使用者 (nothing when there is none).
  void 取得使用者資料();
  // The save key: the checks, then 儲存使用者資料; closes when saved.
  void 儲存();
  // 0 saved, 1 refused (No to the question, or the name is taken), 9 failed
  // (the user changed or deleted elsewhere meanwhile included).
  int 儲存使用者資料();
  // The 還原 key: "確定要還原此筆資料?" answered Yes empties the window and
  // reads the user again as 取得使用者資料 does; the next save compares with
  // that row.
  void 還原();

  QString 原使用者名稱() const { return m原使用者名稱; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  bool m首次啟動 = true;
  QString m模式;
  QString m原使用者名稱;
  // The user's row as read when the window was filled (修改).
  qn::db::RecordArray m顯示時資料;
};

}  // namespace qn::admin
