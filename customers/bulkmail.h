#pragma once
// frm大宗郵件明細: the bulk-mail register. Gathers the customers of a code
// range (or those of the range that still owe for a billing month) into an
// editable grid, where the clerk adds customers, changes the contact person
// and marks the rows to print ("Y" in 列印). Each print button stores the
// marked rows in the work table 大宗郵件 under this workstation's key and
// previews the register (rpt大宗郵件明細) or the vertical or horizontal
// address labels (rpt客戶標籤_直印, rpt客戶標籤_橫印).
//
// The work table keeps each workstation's rows apart ([工作站] =
// 取得登入識別碼()), so a print elsewhere never replaces this one's list.
// What is stored is read from the grid: rows 1 to the last row holding data,
// each row with a customer code and "Y" in 列印, 序 = its grid row.

#include <QWidget>
#include <array>

#include "platform/db/db.h"
#include "platform/grid/sheetgrid.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn::customers {

class frm大宗郵件明細 : public QWidget {
 public:
  explicit frm大宗郵件明細(QWidget* parent = nullptr);

  // The grid's columns.
  enum 欄 { 客戶代號欄 = 1, 客戶簡稱欄, 聯絡電話欄, 聯絡人欄, 列印欄, 欄數 = 列印欄 };
  // The grid's row limit; a longer list raises it for as long as it is shown.
  static constexpr int k列數上限 = 100;

  // ---- Controls -------------------------------------------------------------------
  std::array<QLineEdit*, 2> txt客戶代號{};  // first and last code of the range
  std::array<QLabel*, 2> lbl客戶簡稱{};
  QLineEdit* txt請款年月;
  QPushButton* cmd確認;
  qn::grid::SheetGrid* fml明細;
  QPushButton* cmd刪除;
  QPushButton* cmd輔助;
  QPushButton* scmd郵件明細;
  QPushButton* scmd直式標籤;
  QPushButton* scmd橫式標籤;
  QPushButton* ssc回前畫面;
  std::array<QLabel*, 6> Label1{};  // (2) "客戶名稱:", (3) "～", (5) "請款年月:"

  // ---- Procedures -----------------------------------------------------------------
  // The customer cache; 0 fetched, 1 no customer, 9 failed (reported).
  short 取得所有客戶資料();
  // 確認: fills the grid from the range and the month.
  void 載入大宗郵件客戶();
  // Stores the rows marked "Y"; 0 stored, 9 failed (reported, rolled back).
  short 儲存大宗郵件();
  // "郵件明細", "直式標籤" or "橫式標籤": stores the list, checks it, reads the
  // company heading and previews the layout.
  void 列印大宗郵件(const QString& 種類);

  short 資料列數() const { return m資料列數; }
  const qn::db::RecordArray& 客戶快取() const { return m客戶快取; }

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 首次啟動();
  bool 範圍方塊Enter(int 索引);
  // A row from the customer in g輔助視窗結果 (0 code, 1 short name, 2 telephone, 4 contact).
  void 填入客戶(int 列);
  // The exact code-or-name match of the cache, else the customer look-up; true
  // when a customer was matched or chosen (g輔助視窗結果 holds it).
  bool 找出客戶(const QString& 文字);
  void 顯示查詢結果(const qn::db::RecordArray& 資料);

  // The grid's events.
  void 選取變更();
  void 開始編輯(qn::grid::SheetGrid::EditStart& e);
  void 結束編輯(qn::grid::SheetGrid::EditEnd& e);
  void 按下按鍵(int& 字元);
  // A typed character as column `欄` takes it; 0 refuses it.
  static int 欄按鍵(int 欄, int 字元);
  void 按鍵按下(int& 按鍵, Qt::KeyboardModifiers 狀態);
  void 按下儲存格(int 列, int 欄);
  void 輔助查詢();
  void 刪除明細();

  qn::db::RecordArray m客戶快取;
  qn::db::RecordArray m清單資料;     // the rows 確認 fetched
  qn::grid::CellArray m表格陣列;     // the grid as read by the last store
  short m資料列數 = 0;
  bool m首次啟動 = true;
};

}  // namespace qn::customers
