#pragma once
// frm報價基本資料: the quotation item catalogue 報價資料 (code, description,
// unit price, unit, remark), whose items the quotation lines take through the
// item look-up. A record window that keeps the ordered list of codes it read
// last and moves along it, showing the position and the number of items in
// the status bar; its list of items prints as rpt報價名冊資料表.

#include <QStringList>

#include "common/recordwindow.h"
#include "common/rosterreport.h"

class QComboBox;
class QLineEdit;

namespace qn::common {
class RecordPrintPanel;
}

namespace qn::quotations {

class frm報價基本資料 : public qn::common::RecordWindow {
 public:
  explicit frm報價基本資料(QWidget* parent = nullptr);

  QLineEdit* txt代號;
  QLineEdit* txt報價內容;
  QLineEdit* txt單價;
  QComboBox* cbo單位;
  QLineEdit* txt備註;
  qn::common::RecordPrintPanel* 列印設定;

  // The codes as last read, in order, and the position of the one shown.
  const QStringList& 代號清單() const { return 代號_; }
  int 目前位置() const { return 位置_; }

  void 新增資料() override;
  void 修改資料() override;
  void 查詢資料() override;
  void 設定列印畫面() override;
  int 取得所有代號() override;
  int 移動資料(const QString& 方向) override;
  int 顯示資料(const QString& key) override;

 protected:
  bool 讀取資料(qn::db::Connection& c, const QString& key) override;
  bool 檢核資料() override;
  void 填入預設值() override;

 private:
  void 取得所有單位資料();
  void 顯示目前筆數();
  QStringList 代號_;
  int 位置_ = -1;
};

// The list of quotation items: g列印起 / g列印迄 choose them ("-8" the one
// code in g列印迄, "-9" all, else a range of codes); g公司名稱 heads every page.
class rpt報價名冊資料表 : public qn::common::名冊報表 {
 public:
  rpt報價名冊資料表();
};

}  // namespace qn::quotations
