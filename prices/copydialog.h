#pragma once
// frm複製單價: the small modal dialog in which the user names the customer
// that is to receive a copy of the price list on screen. It reads and writes
// no price list; it answers its caller through g複製單價確認 (true only after
// 確 定 with a confirmed customer), g指定客戶代號 and g指定客戶簡稱. The
// caller sets g複製單價確認 false before showing it.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn::prices {

class frm複製單價 : public QDialog {
 public:
  explicit frm複製單價(QWidget* parent = nullptr);

  QGroupBox* Frame1;
  QLineEdit* txt客戶代號;
  QPushButton* scmd客戶代號;  // "客戶視窗"
  QLabel* lbl客戶簡稱;         // the confirmed customer's short name
  QPushButton* scmd複製;      // 確 定
  QPushButton* scmd取消;      // 取 消

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 確定();
  void 取消();
};

// The caller's side: g複製單價確認 := false, the dialog shown modally over
// `caller`; true when the user confirmed a customer.
bool 選擇複製對象(QWidget* caller);

}  // namespace qn::prices
