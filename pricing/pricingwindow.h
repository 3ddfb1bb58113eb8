#pragma once
// frm訂單批價: the pricing of one order, opened modally from the order
// window for the order in g訂單單號. It shows the order's pricing line
// 訂單送貨 (or, for an order not yet priced, defaults from the order window's
// boxes) and keeps the unit price and line amount in step with the
// customer's price list while size, kind, sides or billed quantity change.
//
// The order window stays open behind it: the pricing window reads its boxes
// txt客戶代號, txt訂單日期, cbo上光尺寸, cbo上光種類, cbo上光面數, cbo機別,
// txt備註 and txt送貨 by name, and after a save writes txt送貨, txt完工數量,
// txt完工日期, txt物料代號 and txt原出庫數量 back into it.
//
// One save (儲存批價資料) writes, in one transaction, reading what it moves
// inside it:
//   訂單作業   the priced mark (empty for amount 0 or no billing month), the
//              finished quantity, today's completion date when there was none
//              and the amount is above 0, and the issue quantity booked;
//   物料資料   the stock, by the difference between the quantity booked as
//              stored and the order's issue quantity as stored;
//   訂單送貨   the line, added with no extra charges when the order has none;
//   送貨明細   the billed and finished quantities on the order's first line;
//   客戶帳款   the customer's month, added when missing (its received amount
//              is the receipts' and never written here).
// An order deleted elsewhere meanwhile is refused with nothing written; so
// is a save over a pricing line that another workstation has priced, or a
// delivery note posted, since it was read (said under "儲存錯誤", the typed
// values kept). 還   原 asks, then shows the pricing as the window opens
// it, read now, what was typed given up.


#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>

#include "orders/orderwindow.h"
#include "pricing/pricecore.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qn::common {
class 欄位表;
}

namespace qn::pricing {

class frm訂單批價 : public QDialog {
 public:
  explicit frm訂單批價(QWidget* parent = nullptr);
  ~frm訂單批價() override;

  // ---- Controls, in tab order ------------------------------------------------------------
  QComboBox* cbo車別;
  QLineEdit* txt領機人員;
  QPushButton* scmd領機人員;  // 司機視窗
  QLabel* lbl領機人員;
  QLineEdit* txt完工數量;
  QLineEdit* txt送貨司機;
  QPushButton* scmd送貨司機;  // 司機視窗
  QLabel* lbl送貨司機;
  QComboBox* cbo上光尺寸;
  QComboBox* cbo上光種類;
  QComboBox* cbo上光面數;
  QLineEdit* txt請款數量;
  QLineEdit* txt單價;
  QLineEdit* txt小計;
  QPlainTextEdit* txt備註;
  QLabel* lbl版費;
  QLineEdit* txt版費;
  QLineEdit* txt請款年月;
  QPushButton* scmd確定;     // 儲   存
  QPushButton* scmd還原;     // 還   原
  QPushButton* scmd印表;     // 印   表
  QPushButton* scmd另計;     // 另   計
  QPushButton* ssc回前畫面;  // 回前畫面
  QFrame* line另計;           // the red mark under 另   計 while the order has extra charges
  // Never shown.
  QLineEdit* txt另計;
  QLineEdit* txt物料代號;
  QLineEdit* txt出庫數量;
  QLineEdit* txt原出庫數量;

  // ---- Window state -------------------------------------------------------------------
  double m單價 = 0, m單價底價 = 0, m基本價 = 0;
  double m版費價格 = 0, m局部價格 = 0, m全紙價格 = 0;
  bool m自動計算 = false;
  QString m送貨;

  // ---- Procedures ---------------------------------------------------------------------
  void 取得所有片語資料();
  void 顯示批價資料();
  // 0 saved; 9 refused or failed (the user has been told).
  int 儲存批價資料(bool 顯示訊息);
  // 還   原: "確定要還原此筆資料?" answered Yes empties the window and fills
  // it again as its opening does; the next save compares with the line read.
  void 還原批價資料();
  void 列印訂單送貨單();
  void 依客戶代號取得價格(const QString& 客戶, const QString& 種類);
  void 計算單價與小計();
  // The exact code-or-name match of a staff member into g輔助視窗結果.
  bool 依司機代號取得司機資料(const QString& text);
  // The extra charges of the order, after a silent save.
  void 另計();

  // The order window behind this one (nullptr when none is open).
  qn::orders::frm訂單作業系統* 訂單視窗() const { return 訂單視窗_; }
  const QString& 訂單單號() const { return 單號_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // A box of the order window behind, by its member: its text, or none when no order window is open.
  template <class Box>
  QString 訂單欄位(Box* qn::orders::frm訂單作業系統::*box) const;
  template <class Box>
  void 設定訂單欄位(Box* qn::orders::frm訂單作業系統::*box, const QString& 文字);
  QList<單價明細列> 讀取單價明細(const QString& 客戶, const QString& 種類, bool& ok);
  // What the opening reads and shows: the pick lists, the customer's prices,
  // the order's material and its pricing line (or the order window's values).
  void 讀取批價畫面();
  void 種類變更();
  void 顯示版費(const QString& 種類);
  void 單價變更();
  void 離開單價();
  void 離開小計();
  void 離開完工數量();
  enum class 人員 { 領機, 送貨 };
  void 人員按下Enter(人員 who);
  void 人員按鈕(人員 who);

  std::unique_ptr<qn::common::欄位表> 欄位_;
  QPointer<qn::orders::frm訂單作業系統> 訂單視窗_;
  QString 單號_;  // the order priced, as handed over when the window was opened
  // The pricing line as read when the window was filled, or as the last save
  // left it (no row while the order is not priced): what a save compares.
  qn::db::RecordArray 顯示時送貨_;
  bool 首次啟動_ = true;
};

}  // namespace qn::pricing
