#pragma once
// frm複製訂單: the small modal dialog that asks for the number and date of
// the copy of an order. It checks nothing itself; it answers its caller
// through g複製訂單單號 (the proposal in, the typed number out),
// g複製訂單日期 and g複製訂單確認 (true only after 複製).

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qn::orders {

class frm複製訂單 : public QDialog {
 public:
  explicit frm複製訂單(QWidget* parent = nullptr);

  QGroupBox* Frame1;
  QLineEdit* txt訂單單號;  // 新訂單單號, 9 characters
  QLineEdit* txt訂單日期;  // 7 digits
  QPushButton* scmd複製;
  QPushButton* scmd取消;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 複製();
  void 取消();
  bool firstActivation_ = true;
};

// The caller's side: g複製訂單確認 := false, the dialog shown modally over
// `caller` with the proposal in g複製訂單單號; true when the user confirmed.
bool 詢問複製訂單(QWidget* caller, const QString& 建議單號);

}  // namespace qn::orders
