#pragma once
// The about box (caption "關於本系統"): the version and the warning text.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;

class frm關於系統 : public QDialog {
 public:
  explicit frm關於系統(QWidget* parent = nullptr);
  ~frm關於系統() override;
  static QString 警告內容();

  QLabel* Label1;
  QLabel* lbl版本號碼;
  QLabel* lbl警告內容;
  QGroupBox* Frame1;
  QPushButton* cmdOK;

 private:
  bool m游標 = false;
};
