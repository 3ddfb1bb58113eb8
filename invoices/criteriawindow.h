#pragma once
// The frame of the subsystem's printing windows (the period detail list and
// the two invoice lists): a toolbar with one key, 離開; a panel "條件設定"
// holding the window's boxes; the buttons 列印 (printer dialog), 預覽列印
// (modal preview) and a button that closes the window; a status bar with
// today's date. Esc closes the window, Enter moves on from every control as
// Tab does. A window fills its boxes on its first activation and prints
// from its boxes when a print button is pressed.

#include <QString>
#include <QWidget>

class QGridLayout;
class QGroupBox;
class QPushButton;
class QStatusBar;
class QToolBar;

namespace qn::invoices {

class 報表條件視窗 : public QWidget {
 public:
  報表條件視窗(const QString& 名稱, const QString& 標題, const QString& 關閉標題, QWidget* parent = nullptr);

  QToolBar* Toolbar1;
  QGroupBox* 條件設定;           // the panel "條件設定"
  QGridLayout* 條件格;           // its rows: caption, box, …
  QPushButton* ssc列印;
  QPushButton* ssc預覽列印;
  QPushButton* ssc回前畫面_列印;
  QStatusBar* StatusBar1;

 protected:
  // The first activation, while the window is disabled under the hourglass.
  virtual void 首次啟動() {}
  // 列印 (預覽 false) or 預覽列印 (true).
  virtual void 列印(bool 預覽) = 0;

  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool 首次_ = true;
};

}  // namespace qn::invoices
