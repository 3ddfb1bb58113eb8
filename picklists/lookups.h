#pragma once
// The pick-list and bank look-ups.
//
// frm片語輔助視窗 lists the entries of the category handed in g輔助視窗條件
// ("D-單位" …; the entries whose 類別 starts with the text, in code order,
// nothing when none does); a pick gives 0 內容, 1 備註.
// frm銀行輔助視窗 lists every bank account whatever the handed text; a pick
// gives 0 代號, 1 銀行名稱, 2 帳號, 3 金額. Callers keep the name (value 1).

#include <QList>
#include <QPoint>
#include <optional>

#include "common/lookupwindow.h"
#include "common/master.h"

namespace qn::picklists {

class frm片語輔助視窗 : public qn::common::LookupWindow {
 public:
  explicit frm片語輔助視窗(QWidget* parent = nullptr);
  void 篩選片語資料(const QString& 類別);

  // Placed against the window loaded just before it; when that is the
  // extra-charges window frm訂單另計, against the window loaded two places
  // before that one. None: it stays centred.
  static std::optional<QPoint> 計算位置(const QList<QWidget*>& loaded, int width);

 protected:
  void 篩選資料(const QString& text) override { 篩選片語資料(text); }
};

class frm銀行輔助視窗 : public qn::common::LookupWindow {
 public:
  explicit frm銀行輔助視窗(QWidget* parent = nullptr);
  void 篩選銀行資料();

 protected:
  void 篩選資料(const QString&) override { 篩選銀行資料(); }
};

// The callers' side. A pick-list entry of `類別` from the look-up, opened at
// once; true when one was taken (its 內容 is value 0 of g輔助視窗結果).
bool 選取片語(QWidget* caller, const QString& 類別);
// A bank account: the account whose code or name is exactly `text`
// (trimmed), else the look-up (opened as one that tells the clerk the text
// named nothing; for an empty text, as his own); true when one was taken (its
// name is value 1).
bool 選取銀行(QWidget* caller, const QString& text);

// The bank account as a code box knows it (common/master.h): the exact code
// or name on the database (failures under "依銀行代號取得銀行資料錯誤"), else
// frm銀行輔助視窗 listing every account; its button hands no text, and a
// look-up closed with nothing keeps the typed text.
const qn::common::主檔設定& 銀行主檔();

}  // namespace qn::picklists
