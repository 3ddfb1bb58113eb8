#include "prices/fullsheetwindow.h"

#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QStyle>
#include <QToolBar>

#include "core/registry.h"
#include "picklists/picklists.h"

namespace qn::prices {

namespace {
價格表視窗::設定 全紙設定() {
  價格表視窗::設定 s;
  s.名稱 = QStringLiteral("frm全紙價格設定");
  s.標題 = QStringLiteral("全紙價格設定");
  s.表 = &全紙價格表();
  s.欄位 = {
      {QStringLiteral("種類"), 5120 / 256.0, 20, 輸入方式::文字, QStringLiteral("B-上光種類")},
      {QStringLiteral("價格(元/令)"), 3072 / 256.0, 10, 輸入方式::三位小數, {}},
  };
  s.總欄數 = 3;
  s.代號寬度 = 1600;
  s.簡稱寬度 = 2400;
  s.查詢欄位 = {
      {QStringLiteral("種類"), QStringLiteral("種類"), 4300},
      {QStringLiteral("價格"), QStringLiteral("全紙價格"), 1500, true},
  };
  return s;
}
}  // namespace

frm全紙價格設定::frm全紙價格設定(QWidget* parent) : 價格表視窗(全紙設定(), parent) {
  cbo種類查詢 = 新增查詢條件(QStringLiteral("種　　類:"), QStringLiteral("種類"), false);
  cbo種類查詢->setObjectName(QStringLiteral("cbo種類查詢"));
  // "設定" stands in the group of 還原 and 刪除.
  auto* a = new QAction(style()->standardIcon(QStyle::SP_FileDialogInfoView), QStringLiteral("設定"), Toolbar1);
  a->setObjectName(QStringLiteral("設定"));
  a->setToolTip(QStringLiteral("設定"));
  Toolbar1->insertAction(按鈕(QStringLiteral("reload")), a);
  connect(a, &QAction::triggered, this, [this] {
    QPointer<frm全紙價格設定> self(this);
    Toolbar1->setEnabled(false);
    記錄返回點();
    設定價格係數();
    if (self) Toolbar1->setEnabled(true);
  });
}

// The factor's window belongs to the administration, above this folder: it
// opens through the registry, as windows open one another.
void frm全紙價格設定::設定價格係數() { qn::core::強制顯示視窗(QStringLiteral("frm設定"), this); }

void frm全紙價格設定::設定列印畫面() { 標示目前模式(); }

void frm全紙價格設定::填入查詢條件() { qn::picklists::依類別項目取得片語資料(QStringLiteral("B-上光種類"), cbo種類查詢); }

}  // namespace qn::prices
