#pragma once
// frm系統權限管理 (caption "系統權限管理"): every user with a one-letter
// summary of the rights of each section ("Y" all, "*" some, "N" none); the
// administrator adds, edits and deletes users here (the editor
// frm使用者設定 is shown modally). For anyone else the list is read-only.
//   Esc, 離開   closes;  Enter  next control

#include <QWidget>

class QLabel;
class QStatusBar;
class QToolBar;

namespace qn::grid {
class SheetGrid;
}

namespace qn::admin {

class frm系統權限管理 : public QWidget {
 public:
  explicit frm系統權限管理(QWidget* parent = nullptr);

  QToolBar* Toolbar1;
  qn::grid::SheetGrid* fml資料;
  QLabel* lbl查詢名稱;
  QStatusBar* StatusBar1;

  // Reads every row into g使用者資料陣列 (administrator first, then by name).
  // 0 done, 9 failed (shown; the array is left empty).
  int 取得所有使用者資料();
  // Writes g使用者資料陣列 into the grid.
  void 顯示使用者權限();
  // Reads the users again, shows them and marks the current row.
  void 重新載入();
  void 新增使用者();
  void 修改使用者();
  // The delete key: asks, deletes, reloads.
  void 刪除();
  void 刪除使用者();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void 工具列按下(const QString& 鍵);
  bool 限管理者();
  bool m首次啟動 = true;
  int m前次選取列 = 1;
};

}  // namespace qn::admin
