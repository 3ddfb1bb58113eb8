#pragma once
// The main window: six section buttons switch between panels of launch images,
// the menu bar holds the other functions, the status bar shows the user, the
// number of signed-in workstations and the version.

#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <functional>

class QAction;
class QMenu;
class QToolButton;
class frm登入人數;

// A picture that can be clicked: a launch image, an exit image or the title.
// While disabled it shows its greyed picture, when it has one.
class 圖示 : public QWidget {
 public:
  圖示(const QString& name, const QPixmap& picture, QWidget* parent, const QPixmap& greyed = {});
  QString Tag;
  int BorderStyle() const { return m框線; }
  void setBorderStyle(int style);
  std::function<void()> onClick;
  std::function<void()> onMove;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  QPixmap m圖;
  QPixmap m灰圖;
  int m框線 = 0;
};

// A section panel: a light-green ground holding launch images.
class 功能面板 : public QWidget {
 public:
  功能面板(const QString& name, QWidget* parent);
  std::function<void()> onMove;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
};

// A panel of the status bar.
class 狀態欄格 : public QLabel {
 public:
  狀態欄格(int index, QWidget* parent) : QLabel(parent), m序(index) {}
  std::function<void(int)> onDoubleClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  int m序;
};

class frm主畫面 : public QMainWindow {
 public:
  explicit frm主畫面(QWidget* parent = nullptr);
  ~frm主畫面() override;

  void 顯示功能面板(QWidget* panel);
  void 顯示主畫面();
  void 標示滑過圖示(圖示* image);
  void 隱藏滑過圖示(圖示* image);
  // Opens a working window: modal only for the about box. `reportName` goes to
  // g報表名稱 first where one window serves several entries.
  void 開啟表單(const QString& name, bool modal = false, const QString& reportName = {});
  void 套用使用者權限();
  void 計算登入人數();
  // Leaving by the menu 離開.
  void 離開();
  // A request to close the window: from the user (close box, system menu) it
  // asks first and signs out on Yes; from anywhere else it just closes.
  // True when the window may close.
  bool 處理關閉要求(bool 來自使用者);
  // Shows the list of signed-in workstations (double-click on panel 4).
  void 顯示登入人數();

  // Status bar panels 1 to 7.
  狀態欄格* 狀態欄(int index) const { return m狀態欄.value(index - 1); }
  QTimer Timer1;

  QWidget* Picture1;
  QList<QToolButton*> 功能按鈕;  // cmd訂單作業 … in the order of the table
  功能面板* Pic主畫面;
  QList<功能面板*> 面板;         // the six section panels
  QList<圖示*> 所有圖示;         // every image of the window
  QAction* m離開;
  QAction* m關於系統;

  // Ends the program (leaving, or the sign-in giving up). Tests may replace it.
  static std::function<void()> 結束程式;

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 建立畫面();
  void 建立功能表();
  void 建立狀態列();
  void 啟動();
  void 登出並結束();
  bool m首次啟動 = true;
  bool m結束中 = false;
  QList<狀態欄格*> m狀態欄;

 public:
  QPointer<frm登入人數> m登入人數;  // the list of signed-in workstations, once shown
};
