/*
 * Lists the users with a one-sign summary of each rights section and opens the editor or deletes
 * on request. A reload reads the users into g使用者資料陣列 and then draws the grid from it, row for row,
 * and the delete relies on that match to find the record behind the selected row. The editor gets
 * its mode and user through globals set just before it is constructed. Each change is followed by
 * a reload, and each changing action checks the administrator's right itself.
 */
#include "admin/userlist.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "admin/adminui.h"
#include "admin/usereditor.h"
#include "admin/userstore.h"
#include "common/transaction.h"
#include "core/fml.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/windowutil.h"
#include "platform/db/db.h"
#include "platform/grid/sheetgrid.h"
#include "platform/ui/dialogs.h"

namespace qn::admin {

frm系統權限管理::frm系統權限管理(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frm系統權限管理"));
  setWindowTitle(QStringLiteral("系統權限管理"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  Toolbar1 = 建立工具列(
      this,
      {{"add", "   新增   ", "新增"}, {"edit", "修改", "修改"}, {"del", "刪除", "刪除"}, {"exit", "離開", "離開(ESC)"}},
      [this](const QString& 鍵) { 工具列按下(鍵); });
  outer->addWidget(Toolbar1);

  fml資料 = new qn::grid::SheetGrid(this);
  fml資料->setObjectName(QStringLiteral("fml資料"));
  fml資料->setEditable(false);
  fml資料->setMaxCol(12);
  fml資料->setMaxRow(1);
  // Two fixed headings and one per rights section make the twelve columns; the grid counts from 1
  // and the list from 0, hence 標題[c - 1].
  const QStringList 標題 = [] {
    QStringList t{QStringLiteral("管理者"), QStringLiteral("使用者名稱")};
    for (const 權限區段& s : 權限區段表()) t << s.摘要標題;
    return t;
  }();
  for (int c = 1; c <= 12; ++c) {
    fml資料->setColumnHeading(c, 標題[c - 1]);
    fml資料->setColumnWidthChars(c, c == 1 ? 6.5 : c == 2 ? 12.25 : 7);
    fml資料->setColumnAlignment(c, c == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
  }
  fml資料->onSelectionChanged = [this] {
    // Needs the row marked before, to give it back its normal look, so m前次選取列 is updated only
    // afterwards.
    標示目前列(static_cast<short>(m前次選取列), *fml資料);
    m前次選取列 = fml資料->row();
  };
  設定欄位行為(fml資料);  // Enter moves on
  // The grid and its legend stand a little in from the window's sides.
  auto* body = new QVBoxLayout;
  body->setContentsMargins(qn::core::twips(90), 0, qn::core::twips(90), 0);
  body->addWidget(fml資料, 1);

  lbl查詢名稱 = new QLabel(QStringLiteral("Y=有全部權限，＊=有部份權限，N=無任何權限"), this);
  lbl查詢名稱->setObjectName(QStringLiteral("lbl查詢名稱"));
  lbl查詢名稱->setStyleSheet(QStringLiteral("color: blue;"));
  body->addWidget(lbl查詢名稱);
  outer->addLayout(body, 1);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  outer->addWidget(StatusBar1);

  攔截視窗按鍵(this, [this](QKeyEvent* k) {
    if (k->key() != Qt::Key_Escape) return false;
    close();
    return true;
  });

  resize(qn::core::twips(11000), qn::core::twips(6000));
  表單置中(this);
  清除畫面資料(this);
  m前次選取列 = 1;
}

void frm系統權限管理::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!m首次啟動) return;
  m首次啟動 = false;
  setEnabled(false);
  清除表格(*fml資料);
  設定表格列高(400, *fml資料);
  重新載入();
  // Everybody but the administrator only looks.
  if (!qn::core::isAdministrator())
    for (const char* 鍵 : {"add", "del", "edit"}) 工具列按鈕(Toolbar1, QString::fromUtf8(鍵))->setEnabled(false);
  setEnabled(true);
}

int frm系統權限管理::取得所有使用者資料() {
  清除表格(*fml資料);
  設定表格列高(400, *fml資料);
  // Emptied first, so a failed read leaves no old users behind for a grid row to be matched with.
  g使用者資料陣列 = qn::db::RecordArray();
  return qn::common::執行讀取(QStringLiteral("取得所有使用者資料錯誤"),
                              [](qn::db::Connection& c) { g使用者資料陣列 = 讀取所有使用者(c); })
             ? 0
             : 9;
}

void frm系統權限管理::顯示使用者權限() {
  const qn::db::RecordArray& a = g使用者資料陣列;
  const int n = a.rowCount();
  fml資料->setRedraw(false);
  // One grid row per user; the cells are written only after the grid has that many rows.
  fml資料->setMaxRow(n);
  for (int r = 0; r < n; ++r) {
    fml資料->setCellText(r + 1, 1, a(0, r));
    // Fields count from 0 and grid columns from 1, so field 1 goes to column 2. With field 2 left
    // out, the numbers agree from 3 on: field 3 goes to column 3.
    fml資料->setCellText(r + 1, 2, a(1, r));
    // Column 2 of the table, the password, is never shown.
    for (int f = 3; f <= 12 && f < a.fieldCount(); ++f) fml資料->setCellText(r + 1, f, 權限摘要(a(f, r)));
  }
  fml資料->setRedraw(true);
}

void frm系統權限管理::重新載入() {
  if (取得所有使用者資料() != 0) {
    fml資料->setMaxRow(0);
    return;
  }
  顯示使用者權限();
  // A row that went with the reload has no look to give back.
  m前次選取列 = std::min(m前次選取列, fml資料->maxRow());
  // Runs with the row already cut to the new length: a last row of 5 becomes 4 when four users
  // remain, and 0 when the list is empty.
  標示目前列(static_cast<short>(m前次選取列), *fml資料);
  m前次選取列 = fml資料->row();
}

bool frm系統權限管理::限管理者() {
  // Checked here too, not only by the disabled buttons.
  if (qn::core::isAdministrator()) return true;
  qn::ui::info(QStringLiteral("你的權限無法使用該項功能!"), QStringLiteral("訊息"));
  return false;
}

void frm系統權限管理::工具列按下(const QString& 鍵) {
  if (鍵 == QLatin1String("add"))
    新增使用者();
  else if (鍵 == QLatin1String("edit"))
    修改使用者();
  else if (鍵 == QLatin1String("del"))
    刪除();
  else
    close();
}

void frm系統權限管理::新增使用者() {
  if (!限管理者()) return;
  // Must come before the dialog is constructed, as its constructor copies the mode.
  g使用者設定模式 = QStringLiteral("新增");
  {
    frm使用者設定 編輯(this);
    編輯.exec();
  }
  // Reloads even after a cancel, which also brings in what other workstations changed. The inner
  // block has destroyed the dialog by then.
  重新載入();
}

void frm系統權限管理::修改使用者() {
  if (!限管理者()) return;
  g使用者設定模式 = QStringLiteral("修改");
  // The editor reads this name on its first show, so it is set before exec.
  g選取使用者 = fml資料->cellText(fml資料->row(), 2).trimmed();
  {
    frm使用者設定 編輯(this);
    編輯.exec();
  }
  重新載入();
}

void frm系統權限管理::刪除() {
  if (!限管理者()) return;
  // Nothing to delete when no user is chosen.
  if (fml資料->cellText(fml資料->row(), 2).trimmed().isEmpty()) {
    qn::ui::info(QStringLiteral("請先選取要刪除的使用者!"), QStringLiteral("刪除訊息"));
    return;
  }
  if (!qn::ui::ask(QStringLiteral("確定要刪除此筆資料?"), QStringLiteral("刪除詢問"))) return;
  // The result is not looked at: the list is read again after a refusal or a failure too, so it
  // shows what is stored now.
  刪除使用者();
  重新載入();
}

void frm系統權限管理::刪除使用者() {
  // Repeats the checks of 刪除, so they also hold when this method is called directly.
  if (!限管理者()) return;
  g選取使用者 = fml資料->cellText(fml資料->row(), 2).trimmed();
  if (g選取使用者.isEmpty()) {
    qn::ui::info(QStringLiteral("請先選取要刪除的使用者!"), QStringLiteral("刪除訊息"));
    return;
  }
  // Stops the deletion before any transaction is opened, so the administrator's row stays.
  if (是管理者本人(g選取使用者)) {
    qn::ui::info(QStringLiteral("此使用者是系統管理者, 所以無法刪除!"), QStringLiteral("刪除訊息"));
    return;
  }
  // The user as the list shows it (grid row r is row r - 1 of the array):
  // one another workstation deleted or changed meanwhile is no success.
  const int 列 = fml資料->row() - 1;
  const auto 結果 = qn::common::執行交易(QStringLiteral("刪除錯誤"), [列](qn::db::Connection& c) {
    // The qualified name is needed: inside the class, plain 刪除使用者 would find this method and not
    // the function that works on the connection. It gets the whole array and the row index, so the
    // row can be compared as it was listed.
    qn::admin::刪除使用者(c, g使用者資料陣列, 列);
    return true;
  });
  if (結果 != qn::common::交易結果::完成) return;
  qn::ui::done(QStringLiteral("資料刪除完畢!"), QStringLiteral("資料刪除"));
}

}  // namespace qn::admin
