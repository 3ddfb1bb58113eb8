#pragma once
// The small modal dialog that asks for the number and date of the copy of
// the document on screen (frm複製訂單, frm複製報價單). It checks nothing
// itself: the copy does. It answers its caller through the window's module
// variables: the number (the proposal in, the typed number out), the date
// (today at first) and the confirmation (true only after 複製).
//
// Enter moves on (and presses a button); a box holding its full number of
// bytes takes no key but Enter, Backspace, Delete, Insert, Home and End;
// the dialog has no Esc and no function keys. Closing it by its close box
// leaves the confirmation false.

#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qn::common {

class 複製單據對話框 : public QDialog {
 public:
  struct 設定 {
    QString 名稱;      // "frm複製訂單"
    QString 標題;      // "複製訂單"
    QString 單號標籤;  // "新訂單單號:"
    QString 日期標籤;  // "訂單日期:"
    QString 單號欄;    // the number box's name, "txt訂單單號"
    QString 日期欄;    // "txt訂單日期"
    QString* 單號 = nullptr;  // g複製訂單單號
    QString* 日期 = nullptr;  // g複製訂單日期
    bool* 確認 = nullptr;     // g複製訂單確認
  };

  explicit 複製單據對話框(設定 s, QWidget* parent = nullptr);

  QGroupBox* Frame1;
  QLineEdit* txt單號;  // the new number, 9 characters
  QLineEdit* txt日期;  // 7 digits
  QPushButton* scmd複製;
  QPushButton* scmd取消;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 複製();
  void 取消();
  設定 s_;
  bool firstActivation_ = true;
};

}  // namespace qn::common
