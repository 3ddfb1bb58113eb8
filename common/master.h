#pragma once
// A master table whose codes other windows take: customers, vendors, staff,
// banks, later employees and materials. One description serves both places
// a code is typed: a code box of a report-criteria window
// (common/criteriawindow.h) and a code box of a field table
// (common/fields.h, 控制項::代號). Each subsystem that owns a master gives
// one (e.g. qn::customers::客戶主檔()); it must outlive the windows that use it.

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace qn::common {

class LookupWindow;

struct 主檔設定 {
  // Code and name (fields 0 and 1) of every row, in code order, read once at
  // a criteria window's first activation into its cache. Enter and printing
  // there then search the cache only. Empty: the master has no cache; Enter
  // runs 比對, and printing takes the box's text as it stands.
  QString 快取語法;
  QString 快取錯誤標題;  // "取得所有客戶資料錯誤"
  // Shown (訊息, information) when the cache holds no row; the activation
  // then ends with every box empty. Empty: an empty master is accepted.
  QString 無資料訊息;
  // The exact code-or-name match of a trimmed text on the database, filling
  // g輔助視窗結果 (0 the code, 1 the name, then the look-up's other values);
  // true when found. A field table's code box always matches through it.
  std::function<bool(const QString& 文字)> 比對;
  // The master's look-up window, shown modally; g輔助視窗條件 holds the text.
  std::function<std::unique_ptr<LookupWindow>(QWidget* 呼叫者)> 輔助視窗;
  // The look-up button hands an empty text (every row is listed) instead of
  // the box's text.
  bool 按鈕空白條件 = false;
  // Enter found nothing and the look-up gave nothing: the box is emptied
  // (true) or keeps what was typed (false). A criteria box keeps it only
  // while a name stands beside it.
  bool 未選清空 = true;
};

// A master without a cache, matched on the database by `比對`, with the
// look-up `Lookup` (a LookupWindow taking its parent).
template <class Lookup>
主檔設定 資料庫主檔(std::function<bool(const QString&)> 比對, bool 按鈕空白條件 = false, bool 未選清空 = false) {
  主檔設定 m;
  m.比對 = std::move(比對);
  m.輔助視窗 = [](QWidget* caller) -> std::unique_ptr<LookupWindow> { return std::make_unique<Lookup>(caller); };
  m.按鈕空白條件 = 按鈕空白條件;
  m.未選清空 = 未選清空;
  return m;
}

}  // namespace qn::common
