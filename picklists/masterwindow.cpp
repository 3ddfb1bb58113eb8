/*
 * Makes the query of a list window start afresh. 新增資料 and 修改資料 raise 查詢重設_; the next 查詢資料 lowers
 * it, chooses option 0 and empties the box before the base class runs the query.
 */
#include "picklists/masterwindow.h"

#include <QLineEdit>

#include "common/querypanel.h"
#include "core/windowutil.h"
#include "platform/base/units.h"
#include "platform/grid/listgrid.h"

namespace qn::picklists {

清單視窗::清單視窗(Settings s, QWidget* parent) : RecordWindow(std::move(s), parent) {
  resize(qn::core::twips(12200), qn::core::twips(5400));
}

void 清單視窗::新增資料() {
  RecordWindow::新增資料();
  查詢重設_ = true;
}

void 清單視窗::修改資料() {
  RecordWindow::修改資料();
  查詢重設_ = true;
}

void 清單視窗::查詢資料() {
  if (查詢重設_) {
    查詢重設_ = false;
    pic查詢明細表->選擇條件(0);
  }
  pic查詢明細表->txt查詢內容[0]->clear();
  準備查詢條件();
  RecordWindow::查詢資料();
  套用條件字數(pic查詢明細表->選取條件());
  pic查詢明細表->MSHFlexGrid1->setFocus();
}

void 清單視窗::設定查詢條件(int index) {
  RecordWindow::設定查詢條件(index);
  套用條件字數(index);
}

void 清單視窗::套用條件字數(int index) {
  const auto& options = pic查詢明細表->spec().options;
  // An index out of range, or an option that is not typed text, leaves the box's limit as it was.
  if (index < 0 || index >= options.size() || options[index].input != qn::common::QueryPanel::Input::Text) return;
  設定欄位行為(pic查詢明細表->txt查詢內容[0], {.字元上限 = options[index].limit});
}

}  // namespace qn::picklists
