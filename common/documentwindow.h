#pragma once
// The document window: a record window whose record is a document, a header
// row (the window's table, its field table on the record panel) and, where
// it has them, lines kept in a table of their own and typed into the line
// grid fml明細 under the header.
//
// Save and delete run in the one transaction the record window owns:
//   new      the header inserted, the lines inserted (序 = 1 … n where the
//            lines carry a serial), then 異動單據(none, the document as stored)
//   change   the stored document read inside the transaction, its lines
//            deleted, the header updated (a changed number or code carried by
//            the reference map), the lines inserted again, then
//            異動單據(the document as it was stored, as it is stored now)
//   delete   the stored document read, refused while the reference map's
//            guards hold its key, lines and header deleted, then
//            異動單據(the document as it was stored, none)
// So whatever a document moves elsewhere (stock, ledgers, marks on other
// documents) is reversed from what was stored, never from what the window
// loaded, also when another workstation changed the document meanwhile.
// 異動單據 by default reverses the old (沖銷單據) and then applies the new
// (過帳單據); a window whose effect is a running figure that must not drift
// may instead apply the difference at once.
//
// A window supplies its header fields, its line columns and, where it moves
// anything, the two hooks:
//
//   class frm材料入庫作業 : public qn::common::DocumentWindow {
//    protected:
//     void 沖銷單據(db::Connection& c, const 單據& 原單) override;  // give back what 原單 took
//     void 過帳單據(db::Connection& c, const 單據& 新單) override;  // take what 新單 takes
//   };

#include <QString>
#include <QStringList>
#include <memory>

#include "common/linegrid.h"
#include "common/recordwindow.h"

class QGroupBox;
class QPushButton;

namespace qn::grid {
class SheetGrid;
}

namespace qn::common {

class 單號配發;

class DocumentWindow : public RecordWindow {
 public:
  struct 明細設定 {
    QString 表格;             // "單價明細"; empty: a document without lines
    QString 表頭欄;           // the column that ties a line to its header; the header's key when empty
    QList<明細欄位> 欄;       // the grid's columns, in order
    int 總欄數 = 0;           // with the hidden columns after them (the header's key is shown there)
    QString 序欄;             // written 1 … n in grid order; empty: the lines carry none
    QStringList 排序;         // the order lines are read in; by default 序欄, else the key columns
    // Two lines that share every key column are refused before anything is
    // written: this text, then the rows and their key ("第1列與第3列: 種類「亮油」…").
    QString 重複訊息;
    short 列高 = 400;         // twips
  };

  // A document as stored: the header row and its lines, every column.
  struct 單據 {
    QString 代號;
    db::RecordArray 表頭;
    db::RecordArray 明細;
    bool 存在() const { return !表頭.isEmpty(); }
  };

  // One line as a save writes it: the texts trimmed, the numbers as numbers,
  // by the grid's columns.
  struct 明細資料 {
    QVariantList 值;
  };

  DocumentWindow(Settings s, 明細設定 lines, QWidget* parent = nullptr);
  ~DocumentWindow() override;

  // ---- Controls --------------------------------------------------------------------
  QGroupBox* SSFrame1 = nullptr;       // the line grid's frame; nullptr without lines
  qn::grid::SheetGrid* fml明細 = nullptr;
  QPushButton* cmd刪除 = nullptr;      // 明細刪除

  明細表格& 明細() { return *明細_; }
  const 明細設定& 明細規格() const { return lines_; }
  bool 有明細() const { return !lines_.表格.isEmpty(); }

  // The document of `key` as stored, read on `c` (inside a transaction when
  // `c` has one).
  單據 讀取單據(db::Connection& c, const QString& key) const;

  // The lines on screen, grid row 1 to the last row holding data; a row left
  // blank between is a line of empty texts and zero numbers.
  QList<明細資料> 畫面明細();
  // The first two lines (0-based) that share every key column, compared as
  // the database compares them (trimmed, letters without regard to case);
  // {-1, -1} when none do.
  std::pair<int, int> 尋找重複明細(const QList<明細資料>& 明細) const;
  // 重複訊息, then the clashing grid rows and their key.
  QString 重複明細訊息(const QList<明細資料>& 明細, std::pair<int, int> 重複) const;

  // Inserts the lines of `key` (the header's key), in order.
  void 寫入明細(db::Connection& c, const QString& key, const QList<明細資料>& 明細) const;
  // Deletes every line of `key`.
  void 刪除明細(db::Connection& c, const QString& key) const;

  // The numbers of new documents (common/documentnumber.h), in the key box:
  // a new document's save issues the next number into an empty box (配發),
  // or, where the window proposes its numbers (建議), issues a proposal anew
  // only when another workstation took it; the number given last is
  // forgotten once the save committed. `單號` must outlive the window.
  void 設定單號配發(單號配發& 單號, bool 建議 = false);

 protected:
  // Inside the save or delete transaction, once the document is written:
  // `原單` as it was stored before (nullptr for a new document), `新單` as it
  // is stored now (nullptr after a delete). By default 沖銷單據(原單), then
  // 過帳單據(新單).
  virtual void 異動單據(db::Connection& c, const 單據* 原單, const 單據* 新單);
  // F9 in a line cell (or the window's helper button): the look-up of that
  // column, which puts its choice into the cell. Nothing by default.
  virtual void 明細查詢(int 列, int 欄) {}
  // Whether a line on screen is stored: every line by default; a window may
  // leave out lines that carry nothing (a delivery line without a quantity).
  // The serial counts the stored lines only.
  virtual bool 計入明細(const 明細資料& 明細) const { return true; }
  // Reverse what `原單` moved elsewhere.
  virtual void 沖銷單據(db::Connection& c, const 單據& 原單) {}
  // Apply what `新單` moves elsewhere.
  virtual void 過帳單據(db::Connection& c, const 單據& 新單) {}
  // The lines of a save, read from the grid and checked, before anything is
  // written: a window may put in the values its lines store beside what the
  // clerk typed (the amounts as posted, a mark). Nothing by default.
  virtual void 整理存檔明細(QList<明細資料>& 明細) {}

  bool 讀取資料(db::Connection& c, const QString& key) override;
  // The header row and every column of its lines.
  已存資料 讀取已存資料(db::Connection& c, const QString& key) const override;
  // The numbering given by 設定單號配發; without one the record window's.
  void 配發代號(db::Connection& c) override;
  // After a save that committed: "資料儲存完畢!" (a change: "資料更新完畢!"),
  // then the document as saved, in 修改 (a change where the clerk left it,
  // 存檔後顯示). A renumbered document, and every save under
  // Settings::newAfterSave, end the record window's way.
  void 存檔完成(bool 修改, bool 改號) override;
  // The lines read for the save, checked for clashing keys.
  bool 存檔前檢核(const QString& 標題) override;
  void 寫入新資料(db::Connection& c) override;
  int 寫入修改資料(db::Connection& c, const QString& oldKey, const QString& newKey, bool rename) override;
  int 刪除記錄(db::Connection& c, const QString& key) override;

  // The lines of the save in progress (read by 存檔前檢核).
  const QList<明細資料>& 存檔明細() const { return 存檔明細_; }
  // Reads the grid and checks it; false after the message under `標題`.
  bool 取得明細(QList<明細資料>& 明細, const QString& 標題);


 private:
  QString 表頭欄() const;
  QStringList 排序欄() const;

  明細設定 lines_;
  單號配發* 單號_ = nullptr;
  bool 建議單號_ = false;
  std::unique_ptr<明細表格> 明細_;
  QList<明細資料> 存檔明細_;
};

}  // namespace qn::common
