#pragma once
// frm通關密碼1: the access-code prompt of the import chooser's hidden entry to
// the database conversion. The code typed ("*" for every character) is
// compared with the installation's database password, exactly and in a time
// that does not depend on where the two differ. A wrong code shows
// "PS Error！"; the third wrong code closes the prompt unaccepted.
//   OK, Enter   checks the code
//   EXIT        closes the prompt unaccepted

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn::transfer {

class frm通關密碼1 : public QDialog {
 public:
  static constexpr int k最多次數 = 3;

  explicit frm通關密碼1(QWidget* parent = nullptr);

  QLabel* Label1;
  QLineEdit* txt密碼;
  QPushButton* cmd確定;
  QPushButton* cmd取消;

  void 檢查通關密碼();

 private:
  int 錯誤次數_ = 0;
};

}  // namespace qn::transfer
