#pragma once
// frm其他收支作業: the other income and expense entries (其他收支資料) in a
// record window. One entry is a number, a date, a content (a text of the
// pick list "E-收支內容", or typed), an amount and a remark.
//
//  - The window opens in 修改 on the newest entry. 新增 proposes today's
//    next number (YYYMMDD + 3 digits); a proposal another workstation took
//    meanwhile is issued anew inside the save, and a day whose serials are
//    used up says so instead of giving a number that could never be stored.
//  - Both content lists are filled afresh when 新增 starts and whenever an
//    entry is shown.
//  - The amount box takes digits, one "-" and one "."; the amount is stored
//    as the number the text begins with.
//  - The query lists the entries of a date range by number (from its
//    start) or by content (anywhere in it), newest number first; the print
//    panel prints the list by date or the totals per content.

#include <QString>
#include <array>

#include "common/documentnumber.h"
#include "common/printpanel.h"
#include "common/recordwindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn::finance {

// The print panel: the date range and the choice of the list.
class 其他收支列印面板 : public qn::common::PrintPanel {
 public:
  explicit 其他收支列印面板(QWidget* parent = nullptr);
  std::array<QLineEdit*, 2> txt列印日期{};
  std::array<QRadioButton*, 2> sopt選擇報表{};  // 日期, 內容
  QPushButton* ssc列印;
  QPushButton* ssc預覽列印;
  // The first and the last day of this month; the list chosen stays.
  void 進入列印(const QString& 目前代號, int 代號長度) override;
  // The range into g列印日期起 / g列印日期迄 (an empty end: "9999999"), then
  // the chosen list previewed or printed.
  void 列印其他收支明細表(bool 預覽);
};

class frm其他收支作業 : public qn::common::RecordWindow {
 public:
  explicit frm其他收支作業(QWidget* parent = nullptr);

  QLineEdit* txt單號;
  QLineEdit* txt日期;
  QComboBox* cbo內容;
  QLineEdit* txt收支金額;
  QLineEdit* txt備註;
  QComboBox* cbo內容查詢;
  其他收支列印面板* 列印面板_收支;

  int 取得所有收支單號() { return 取得所有代號(); }
  int 顯示其他收支資料(const QString& key) { return 顯示資料(key); }
  void 儲存其他收支資料() { 儲存資料(); }
  void 刪除其他收支資料(const QString& key) { 刪除資料(key); }
  // Today's next number on a connection of its own; "" after a failure (shown).
  QString 取得收支單號流水號();
  // Fills cbo內容 and cbo內容查詢 afresh with the pick list; cbo內容 is left empty.
  void 取得收支內容();

  void 新增資料() override;
  void 設定查詢條件(int index) override;

 protected:
  bool 讀取資料(db::Connection& c, const QString& key) override;
  bool 檢核資料() override;
  void 配發代號(db::Connection& c) override;
  void 存檔完成(bool 修改, bool 改號) override;

 private:
  qn::common::單號配發 單號_;
};

}  // namespace qn::finance
