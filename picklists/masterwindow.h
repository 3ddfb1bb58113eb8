#pragma once
// What the pick-list and bank windows share beyond the record window: a
// query that starts afresh on every entry: the condition box empty, the first option chosen
// again once an add or a change has run, the grid in focus. Their boxes,
// the query's condition box too, count characters, whatever the script.

#include <QLineEdit>
#include <QString>
#include <memory>

#include "common/printpanel.h"
#include "common/recordwindow.h"
#include "core/general.h"


namespace qn::picklists {

class 清單視窗 : public qn::common::RecordWindow {
 public:
  explicit 清單視窗(Settings s, QWidget* parent = nullptr);

  void 新增資料() override;
  void 修改資料() override;
  void 查詢資料() override;
  void 設定查詢條件(int index) override;

 protected:
  // Runs on entering the query, before the rows are fetched.
  virtual void 準備查詢條件() {}

  // The print panel with the one list `Layout` over the window's table and
  // key, its range boxes taking 5 characters.
  template <class Layout, class Panel = qn::common::RecordPrintPanel>
  Panel* 建立列印面板(const QString& 報表名稱) {
    auto* panel = new Panel({settings().table, settings().keyColumn,
                             {{報表名稱, [] { return std::make_unique<Layout>(); }}}});
    for (QLineEdit* box : panel->txt列印範圍) 設定欄位行為(box, {.字元上限 = 5});
    設定列印面板(panel);
    return panel;
  }
 private:
  // The condition box of option `index` takes as many characters, whatever
  // the script, as its option's limit says.
  void 套用條件字數(int index);

  bool 查詢重設_ = false;
};

}  // namespace qn::picklists
