#pragma once
// The look-up window (frm…輔助視窗): a small modal window that lists the rows
// of one table matching the text a caller handed over in g輔助視窗條件, and
// hands the row the user picks back in g輔助視窗結果 (value i = column i).
// Enter, a double-click or the right button picks the highlighted row; Esc
// closes with the result empty.
//
// The caller's side: the exact code-or-name match first (精確比對), and only
// when it finds nothing the look-up (比對後開啟輔助視窗); a look-up the clerk
// asks for himself (F9, a button) opens at once (開啟輔助視窗).

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/db.h"

class QFrame;
class QLabel;
class QStatusBar;

namespace qn::grid {
class ListGrid;
}

namespace qn::common {

class LookupWindow : public QDialog {
 public:
  struct Settings {
    QString name;              // "frm客戶輔助視窗"
    QString caption;           // "客戶輔助視窗"
    int widthTwips = 5730;     // client area
    int heightTwips = 6660;
    int gridWidthTwips = 5475;
    int gridHeightTwips = 6075;
    int topOffsetTwips = 1150;  // below the anchor's top edge (950 for the bank look-up)
    QString failureTitle;      // "取得所有客戶資料錯誤"
    QString statusText = QStringLiteral("選取時請按[ENTER]或滑鼠右鍵一下!!");
    bool clearsCallerContext = false;  // empties g呼叫來源 when it closes
    bool doubleClickPicks = true;
    // Windows that sit on another window: a look-up opened from one of them
    // places itself against the window loaded before it.
    QStringList skippedAnchors = {QStringLiteral("frm大宗郵件明細"), QStringLiteral("frm複製單價")};
  };

  explicit LookupWindow(Settings s, QWidget* parent = nullptr);
  ~LookupWindow() override;

  QFrame* SSPanel1;
  qn::grid::ListGrid* MSHFlexGrid1;
  QStatusBar* StatusBar1;

  const Settings& settings() const { return s_; }

  // Where a look-up of the given width (pixels) places itself among the loaded
  // windows (load order, itself last): with more than two loaded, against the
  // window loaded just before it (passing over the dialogs that sit on another
  // window), its left edge 11850 twips right of the anchor's minus its own
  // width and its top `topOffsetTwips` below. None: it stays centred.
  static std::optional<QPoint> 計算位置(const QList<QWidget*>& loaded, int width, int topOffsetTwips,
                                      const QStringList& skippedAnchors = {QStringLiteral("frm大宗郵件明細"),
                                                                           QStringLiteral("frm複製單價")});

 protected:
  // Fills the grid for the handed text (the window's statement and fallback).
  virtual void 篩選資料(const QString& text) = 0;
  // Fetches `sql`; when it finds no row and `fallback` is given, fetches
  // `fallback` instead; shows the rows with the column widths (twips), a long
  // list's later rows as they are read. A failure is shown under the window's
  // failure title.
  void 篩選(const QString& sql, const db::Params& params, const QString& fallback, const QList<int>& widths);
  // The same with any number of steps: each statement is fetched in turn until
  // one finds rows; the rows of the last one are shown when none does.
  struct 查詢步驟 {
    QString sql;
    db::Params params;
  };
  void 篩選(const QList<查詢步驟>& steps, const QList<int>& widths);
  void 顯示結果(std::shared_ptr<db::Rows> rows, const QList<int>& widths);
  // Copies the highlighted row into g輔助視窗結果 and closes.
  void 選取資料();

  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  Settings s_;
  bool firstActivation_ = true;
};

// The exact match of a caller: g輔助視窗結果 := the first row of `sql` (the
// look-up's columns, for rows whose code or short name equals the text), each
// value trimmed. True when value 0 is not empty. A failure is shown under `errorTitle`.
bool 精確比對(const QString& sql, const db::Params& params, const QString& errorTitle);
// The exact match over a table's code and name: the first row, in code
// order, whose `代號欄` or `名稱欄` is `text` (trimmed) to the letter, with the
// look-up's columns `欄位`. An empty text matches nothing.
bool 代號名稱比對(const QString& 欄位, const QString& 表格, const QString& 代號欄, const QString& 名稱欄,
                  const QString& text, const QString& errorTitle);
// Shows the look-up modally with g輔助視窗條件 := `text`; true when a row was
// chosen (value 0 of g輔助視窗結果 not empty, trimmed).
bool 開啟輔助視窗(LookupWindow& lookup, const QString& text);
// The same for a look-up the program opens because the text the clerk typed
// named nothing (the exact match found no row): it tells him so, as a box
// that refuses does, and takes only keys typed once it has been on the
// screen for a moment; the keys he typed on meanwhile, meant for the next
// box, are dropped. A look-up he opens himself (F9, its button) takes the
// keys typed ahead of it: 開啟輔助視窗.
bool 查無時開啟輔助視窗(LookupWindow& lookup, const QString& text);
// The look-up that follows an exact match of what the clerk typed that found
// nothing (Enter in a code box, a code typed into a cell): a text that named
// nothing opens it as 查無時開啟輔助視窗 does; an empty one, whose Enter asks
// for the whole list, as the clerk's own (開啟輔助視窗).
bool 比對後開啟輔助視窗(LookupWindow& lookup, const QString& typed);

}  // namespace qn::common
