#pragma once
// frm複製報價單: the small modal dialog that asks for the number and date of
// a copy of the quotation on screen. It stores nothing; it answers through
// g複製報價確認 (true only after 複製), g複製報價單號 and g複製報價日期. The
// caller puts the proposed number into g複製報價單號 before showing it.

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qn::quotations {

class frm複製報價單 : public QDialog {
 public:
  explicit frm複製報價單(QWidget* parent = nullptr);

  QGroupBox* Frame1;
  QLineEdit* txt報價單號;  // 新報價單號
  QLineEdit* txt報價日期;
  QPushButton* scmd複製;
  QPushButton* scmd取消;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 複製();
  void 取消();
  bool 首次啟動_ = true;
};

// The caller's side: g複製報價確認 := false, the dialog shown modally over
// `caller`; true when the user pressed 複製.
bool 輸入複製報價單(QWidget* caller);

}  // namespace qn::quotations
