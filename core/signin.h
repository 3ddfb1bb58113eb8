#pragma once
// Sign-in: the window frm登入畫面 and the password check behind it.

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

// Looks the user up in 使用者資料 and tests the password by the stored-password
// rule. 0 accepted (g使用者, g管理者, g是管理者, the ten rights strings and g設定值
// are set), 1 no such user, 9 wrong password or a database error (shown as
// "檢查使用者密碼錯誤"). A password still stored in the clear is replaced by its
// hash when it matches.
int 檢查使用者密碼(const QString& 名稱, const QString& 密碼);

// The price factor as stored in 設定 (the text of 設定值); 1 when it is not a
// positive number.
double 設定值由文字(const QString& text);

// The sign-in window (caption "登入畫面"), shown modally by Main. It closes
// accepted once a user has signed in and the workstation is registered
// (g登入成功 true); cancelling or the third failed attempt closes it rejected,
// which ends the program.
class frm登入畫面 : public QDialog {
 public:
  explicit frm登入畫面(QWidget* parent = nullptr);

  void 取得使用者名稱清單();
  void 登入();  // the sign-in action (Picture1, or Enter in txt密碼)
  void 取消();  // Picture2

  int 失敗次數() const { return m失敗次數; }
  bool 已跳離() const { return m跳離; }

  QLabel* Label3;  // "請輸入名稱："
  QComboBox* cbo名稱;
  QLabel* Label4;  // "請輸入密碼："
  QLineEdit* txt密碼;
  QToolButton* Picture1;  // sign in
  QToolButton* Picture2;  // cancel
  QLabel* lblVER;

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int m失敗次數 = 0;
  bool m首次啟動 = true;
  bool m跳離 = false;
};
