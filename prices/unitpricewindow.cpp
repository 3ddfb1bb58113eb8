/*
 * Sets up the unit-price window by describing it to the shared price-list window, which does the
 * loading, saving and copying. 單價設定 gives that base its table, grid columns and search columns
 * before anything else is built. The constructor then adds three search boxes and the print panel.
 * 填入查詢條件 fills the boxes from pick lists, and 列印單價報表 hands printing to the panel.
 */
#include "prices/unitpricewindow.h"

#include <QComboBox>
#include <QRadioButton>
#include <memory>

#include "common/printpanel.h"
#include "core/globals.h"
#include "picklists/picklists.h"
#include "prices/unitpricereport.h"

namespace qn::prices {

namespace {
價格表視窗::設定 單價設定() {
  價格表視窗::設定 s;
  s.名稱 = QStringLiteral("frm單價基本資料");
  s.標題 = QStringLiteral("單價基本資料");
  s.表 = &單價表();
  // Widths as the form has them, in characters (1/256 of the column-width unit).
  s.欄位 = {
      {QStringLiteral("種類"), 3680 / 256.0, 20, 輸入方式::文字, QStringLiteral("B-上光種類")},
      {QStringLiteral("尺寸"), 3840 / 256.0, 20, 輸入方式::文字, QStringLiteral("A-上光尺寸")},
      {QStringLiteral("面數"), 2176 / 256.0, 10, 輸入方式::面數, {}},
      {QStringLiteral("單價"), 2976 / 256.0, 10, 輸入方式::三位小數, {}},
      {QStringLiteral("單價底價"), 2976 / 256.0, 10, 輸入方式::三位小數, {}},
      {QStringLiteral("基本價"), 2976 / 256.0, 10, 輸入方式::整數, {}},
  };
  s.總欄數 = 7;
  s.代號寬度 = 1200;
  s.簡稱寬度 = 1500;
  s.查詢欄位 = {
      {QStringLiteral("種類"), QStringLiteral("種類"), 1600},
      {QStringLiteral("尺寸"), QStringLiteral("尺寸"), 1600},
      {QStringLiteral("面數"), QStringLiteral("面數"), 1000},
      {QStringLiteral("單價"), QStringLiteral("單價"), 1000, true},
      {QStringLiteral("單價底價"), QStringLiteral("單價底價"), 1000, true},
      {QStringLiteral("基本價"), QStringLiteral("基本價"), 1000, true},
  };
  // The address goes in, not the code, so a read through it sees what the global holds at that
  // moment.
  s.開啟代號 = &g開啟客戶代號;
  return s;
}
}  // namespace

frm單價基本資料::frm單價基本資料(QWidget* parent) : 價格表視窗(單價設定(), parent) {
  cbo種類查詢 = 新增查詢條件(QStringLiteral("種　　類:"), QStringLiteral("種類"), true);
  cbo種類查詢->setObjectName(QStringLiteral("cbo種類查詢"));
  cbo尺寸查詢 = 新增查詢條件(QStringLiteral("尺　　寸:"), QStringLiteral("尺寸"), true);
  cbo尺寸查詢->setObjectName(QStringLiteral("cbo尺寸查詢"));
  cbo面數查詢 = 新增查詢條件(QStringLiteral("面　　數:"), QStringLiteral("面數"), true);
  cbo面數查詢->setObjectName(QStringLiteral("cbo面數查詢"));

  qn::common::RecordPrintPanel::Settings p;
  p.table = QStringLiteral("單價資料");
  p.keyColumn = QStringLiteral("客戶代號");
  // A factory, because the report binds its statement from g列印起 and g列印迄 when it is made. One made
  // here would keep the range those held as the window opened.
  p.reports = {{QStringLiteral("單價名冊資料表"), [] { return std::make_unique<rpt單價名冊資料表>(); }}};
  列印面板 = new qn::common::RecordPrintPanel(p);
  設定列印面板(列印面板);
  // The window starts on 列印單筆.
  列印面板->sopt條件設定[0]->click();
}

void frm單價基本資料::填入查詢條件() {
  qn::picklists::依類別項目取得片語資料(QStringLiteral("A-上光尺寸"), cbo尺寸查詢);
  qn::picklists::依類別項目取得片語資料(QStringLiteral("B-上光種類"), cbo種類查詢);
  // Emptied first, so a second call does not list the two entries twice.
  cbo面數查詢->clear();
  cbo面數查詢->addItems({QStringLiteral("單面"), QStringLiteral("雙面")});
  // Qt selects the first entry added to an empty box; without this the search would start narrowed
  // to 單面.
  cbo面數查詢->setCurrentIndex(-1);
  cbo面數查詢->setEditText(QString());
}

void frm單價基本資料::列印單價報表() { 列印面板->列印資料(); }

}  // namespace qn::prices
