#include "picklists/lookups.h"

#include <QSize>

#include "common/lookupstore.h"
#include "core/globals.h"
#include "core/registry.h"
#include "picklists/bankstore.h"
#include "picklists/phrasestore.h"
#include "platform/db/db.h"

namespace qn::picklists {

using qn::common::LookupWindow;

namespace {

const QString k片語錯誤 = QStringLiteral("取得所有片語資料錯誤");
const QString k銀行錯誤 = QStringLiteral("取得所有銀行資料錯誤");
const QString k銀行欄位 = 銀行輔助欄位();
constexpr int k片語上移 = 1150;
constexpr int k銀行上移 = 950;

// Neither look-up passes over the dialogs the customer look-up passes over.
LookupWindow::Settings 設定(const QString& name, const QString& caption, QSize client, QSize grid, int top,
                          const QString& failureTitle) {
  LookupWindow::Settings s;
  s.name = name;
  s.caption = caption;
  s.widthTwips = client.width();
  s.heightTwips = client.height();
  s.gridWidthTwips = grid.width();
  s.gridHeightTwips = grid.height();
  s.topOffsetTwips = top;
  s.failureTitle = failureTitle;
  s.skippedAnchors = {};
  return s;
}

}  // namespace

frm片語輔助視窗::frm片語輔助視窗(QWidget* parent)
    : LookupWindow(設定(QStringLiteral("frm片語輔助視窗"), QStringLiteral("片語輔助視窗"), {4890, 6660}, {4635, 6075},
                   k片語上移, k片語錯誤),
                   parent) {
  if (auto at = 計算位置(qn::core::loadedWindows(), width())) move(*at);
}

std::optional<QPoint> frm片語輔助視窗::計算位置(const QList<QWidget*>& loaded, int width) {
  const int n = loaded.size();
  // The extra-charges window sits on the pricing window, which sits on the
  // order window: the look-up goes beside the order window.
  if (n >= 4 && loaded[n - 2]->objectName() == QStringLiteral("frm訂單另計"))
    return LookupWindow::計算位置({loaded[n - 4], loaded[n - 4], loaded[n - 1]}, width, k片語上移, {});
  return LookupWindow::計算位置(loaded, width, k片語上移, {});
}

void frm片語輔助視窗::篩選片語資料(const QString& 類別) {
  // No fallback: a category without entries lists nothing.
  篩選(片語篩選語法(), {db::likeEscape(類別) + "%"}, QString(), {2500, 1800});
}

// Placed against the window loaded just before it, without exceptions.
frm銀行輔助視窗::frm銀行輔助視窗(QWidget* parent)
    : LookupWindow(設定(QStringLiteral("frm銀行輔助視窗"), QStringLiteral("銀行輔助視窗"), {5910, 6915}, {5655, 6375},
                   k銀行上移, k銀行錯誤),
                   parent) {}

void frm銀行輔助視窗::篩選銀行資料() {
  篩選(qn::common::代號排序語法(k銀行欄位, QStringLiteral("銀行資料"), QStringLiteral("銀行代號")), {}, QString(),
       {600, 1800, 2000, 1000});
}

bool 選取片語(QWidget* caller, const QString& 類別) {
  frm片語輔助視窗 lookup(caller);
  return qn::common::開啟輔助視窗(lookup, 類別.trimmed());
}

const qn::common::主檔設定& 銀行主檔() {
  static const qn::common::主檔設定 k = qn::common::資料庫主檔<frm銀行輔助視窗>(
      [](const QString& text) {
        return qn::common::代號名稱比對(k銀行欄位, QStringLiteral("銀行資料"), QStringLiteral("銀行代號"),
                                        QStringLiteral("銀行名稱"), text, QStringLiteral("依銀行代號取得銀行資料錯誤"));
      },
      true);
  return k;
}

bool 選取銀行(QWidget* caller, const QString& text) {
  if (qn::common::代號名稱比對(k銀行欄位, QStringLiteral("銀行資料"), QStringLiteral("銀行代號"),
                               QStringLiteral("銀行名稱"), text, k銀行錯誤))
    return true;
  // The look-up lists every account whatever was typed.
  frm銀行輔助視窗 lookup(caller);
  return text.trimmed().isEmpty() ? qn::common::開啟輔助視窗(lookup, QString())
                                  : qn::common::查無時開啟輔助視窗(lookup, QString());
}

}  // namespace qn::picklists
