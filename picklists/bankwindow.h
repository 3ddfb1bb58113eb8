#pragma once
// frm銀行基本資料: the shop's bank accounts 銀行資料, kept in a record window.
// The balance 金額 is typed once, as the opening amount of a new account;
// afterwards only receipts move it, so a change of an account writes every
// column but the balance. Receipts name an account by 銀行名稱, which is
// therefore unique among the accounts, and a renamed account takes its
// receipts' 入帳銀行 along.

#include <array>

#include "picklists/masterwindow.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace qn::common {
class RecordPrintPanel;
}

namespace qn::picklists {

class frm銀行基本資料 : public 清單視窗 {
 public:
  explicit frm銀行基本資料(QWidget* parent = nullptr);

  // ---- The record panel, in tab order ------------------------------------------------
  QLineEdit* txt銀行代號;
  QLineEdit* txt銀行名稱;
  QLineEdit* txt帳號;
  QLineEdit* txt期初金額;  // editable in 新增 only; the current balance while an account is shown
  QGroupBox* fra帳戶種類;
  std::array<QRadioButton*, 2> opt帳戶種類{};  // 0 活存 ("0"), 1 支存 ("1")
  qn::common::RecordPrintPanel* 列印面板_銀行;

  // ---- Procedures ---------------------------------------------------------------------
  int 取得所有銀行代號() { return 取得所有代號(); }
  QString 取得銀行代號流水號() { return 取得代號流水號(); }
  int 顯示銀行資料(const QString& code) { return 顯示資料(code); }
  void 儲存銀行資料() { 儲存資料(); }
  void 刪除銀行資料(const QString& code) { 刪除資料(code); }
  QueryStatement 產生銀行查詢語法() { return 產生查詢語法(); }
  void 列印銀行報表();

 protected:
  void 寫入新資料(db::Connection& c) override;
  int 寫入修改資料(db::Connection& c, const QString& oldCode, const QString& newCode, bool rename) override;
  void 顯示刪除拒絕() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Refuses a name that another account (any code but `ownCode`) already has.
  void 檢查名稱重複(db::Connection& c, const QString& name, const QString& ownCode);

  bool 轉送按鍵_ = false;
};

}  // namespace qn::picklists
