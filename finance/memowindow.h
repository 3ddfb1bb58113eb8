#pragma once
// frm備忘錄 "備忘錄及公告": the memos (備忘錄) in a record window. A memo is a
// code, a date, to whom it is addressed and a summary of several lines
// (Enter starts a new line there).
//
//  - The window opens in 修改 on the newest memo. In 新增 the code box is
//    read-only and empty: the save draws today's next code (YYYMMDD + 2
//    digits) inside its transaction; a draw that fails (the day's serials
//    used up) stops the save with its message, and a code that another
//    workstation took meanwhile is drawn afresh on the next save.
//  - The date is stored as typed (digits only, a lost leading zero
//    restored on leaving the box).
//  - The query lists the memos of a date range by code (from its start),
//    addressee or summary (anywhere in them), newest code first; the print
//    panel prints the memo on screen, all memos or a range of codes as the
//    memo list or as notices, one a page.

#include <QString>

#include "common/documentnumber.h"
#include "common/recordwindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace qn::finance {

class frm備忘錄 : public qn::common::RecordWindow {
 public:
  explicit frm備忘錄(QWidget* parent = nullptr);

  QLineEdit* txt代號;
  QLineEdit* txt日期;
  QLineEdit* txt對象;
  QPlainTextEdit* txt摘要;

  int 取得所有備忘錄代號() { return 取得所有代號(); }
  int 顯示備忘錄(const QString& key) { return 顯示資料(key); }
  void 儲存備忘錄() { 儲存資料(); }
  void 刪除備忘錄(const QString& key) { 刪除資料(key); }
  // Today's next code on a connection of its own; "" after a failure (shown).
  QString 取得備忘錄代號流水號();

  void 新增資料() override;

 protected:
  bool 讀取資料(db::Connection& c, const QString& key) override;
  bool 檢核資料() override;
  void 配發代號(db::Connection& c) override;
  void 寫入新資料(db::Connection& c) override;
  int 寫入修改資料(db::Connection& c, const QString& oldKey, const QString& newKey, bool rename) override;
  void 存檔完成(bool 修改, bool 改號) override;

 private:
  qn::common::單號配發 代號_;
};

}  // namespace qn::finance
