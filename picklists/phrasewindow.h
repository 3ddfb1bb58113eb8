#pragma once
// frm片語基本資料: the pick lists 片語資料, kept in a record window. The code
// of a new entry follows its category: choosing a category in the mode 新增
// proposes the category's next code.

#include <QString>
#include <array>

#include "picklists/masterwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace qn::common {
class RecordPrintPanel;
}

namespace qn::picklists {

class frm片語基本資料 : public 清單視窗 {
 public:
  explicit frm片語基本資料(QWidget* parent = nullptr);

  // ---- The record panel, in tab order ------------------------------------------------
  QComboBox* cbo類別;
  QLineEdit* txt代號;
  QLineEdit* txt內容;
  QLineEdit* txt備註;
  // Never visible: the dimensions of a coating size, shown nowhere and kept as stored.
  std::array<QLineEdit*, 2> txt尺寸{};
  // The query panel's category list (option 0).
  QComboBox* cbo查詢類別;
  qn::common::RecordPrintPanel* 列印面板_片語;

  // ---- Procedures ---------------------------------------------------------------------
  QString 取得片語代號流水號(const QString& 類別);
  void 儲存片語資料() { 儲存資料(); }
  void 刪除片語資料(const QString& code) { 刪除資料(code); }
  int 顯示片語資料(const QString& code) { return 顯示資料(code); }
  QueryStatement 產生片語查詢語法() { return 產生查詢語法(); }
  void 列印片語報表();

  void 新增資料() override;

  // The category the last successful save stored; a new entry starts with it.
  QString 上次類別() const { return 上次類別_; }

 protected:
  void 配發代號(db::Connection& c) override;
  void 寫入新資料(db::Connection& c) override;
  int 寫入修改資料(db::Connection& c, const QString& oldCode, const QString& newCode, bool rename) override;
  // The category list of the query starts afresh, nothing chosen.
  void 準備查詢條件() override { 填入類別(cbo查詢類別); }

 private:
  void 類別按下();
  // Empties the list and fills it with the nine categories, none chosen, without proposing.
  void 填入類別(QComboBox* list);
  void 選取類別(int index);

  QString 上次類別_;
  QString 建議代號_;  // the code the window last proposed
};

}  // namespace qn::picklists
