#pragma once
// frm品名基本資料: the item names printed on invoices (品名資料), kept in a
// record window: the next code proposed on 新增, rename, delete, the query
// by code or name, and the list rpt品名名冊資料表 on the print panel. No
// table refers to an item: invoice lines keep their own copies, so neither a
// rename nor a delete reaches them.

#include "common/recordwindow.h"
#include "common/rosterreport.h"

class QLineEdit;

namespace qn::common {
class RecordPrintPanel;
}

namespace qn::invoices {

class frm品名基本資料 : public qn::common::RecordWindow {
 public:
  explicit frm品名基本資料(QWidget* parent = nullptr);

  QLineEdit* txt品名代號;
  QLineEdit* txt建檔日期;
  QLineEdit* txt發票品名;
  QLineEdit* txt單價;
  QLineEdit* txt備註;
  qn::common::RecordPrintPanel* 列印面板_品名;

  // Both start the query again from its first option at the next 查詢.
  void 新增資料() override;
  void 修改資料() override;
};

// 品名名冊資料表: code, creation date, invoice name and price of each item,
// over the print panel's range (g列印起 / g列印迄), with the count at the end.
class rpt品名名冊資料表 : public qn::common::名冊報表 {
 public:
  rpt品名名冊資料表();
};

}  // namespace qn::invoices
