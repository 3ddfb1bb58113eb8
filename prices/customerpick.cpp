/*
 * Turns typed text or a look-up choice into a confirmed customer, shown as a code in a box and a
 * short name in a label. Both ways leave their answer in the global g輔助視窗結果, from which 填入客戶
 * copies value 0 to the box and value 1 to the label. The label doubles as the mark of
 * confirmation: 連結客戶欄位 empties it on a change of code, and 檢核客戶 refuses a customer without it.
 */
#include "prices/customerpick.h"

#include <QLabel>
#include <QLineEdit>

#include "common/lookupstore.h"
#include "common/lookupwindow.h"
#include "core/globals.h"
#include "customers/customerlookup.h"
#include "platform/ui/dialogs.h"

namespace qn::prices {

bool 依客戶代號取得客戶資料(const QString& text) {
  const QString typed = text.trimmed();
  return qn::common::精確比對(qn::common::代號名稱相符語法(qn::customers::frm客戶輔助視窗::k欄位, QStringLiteral("客戶資料"),
                                                         QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱")),
                             {typed, typed}, QStringLiteral("依客戶代號取得客戶資料錯誤"));
}

namespace {
void 填入客戶(QLineEdit* 代號, QLabel* 簡稱) {
  // The code must be set first: on a pair tied by 連結客戶欄位 a changed code clears the label, so the
  // reverse order would wipe the short name just written.
  代號->setText(g輔助視窗結果[0].trimmed());
  簡稱->setText(g輔助視窗結果[1].trimmed());
}
}  // namespace

void 選擇客戶(QWidget* caller, QLineEdit* 代號, QLabel* 簡稱) {
  const QString typed = 代號->text().trimmed();
  if (!依客戶代號取得客戶資料(typed)) {
    qn::customers::frm客戶輔助視窗 lookup(caller);
    qn::common::比對後開啟輔助視窗(lookup, typed);
  }
  填入客戶(代號, 簡稱);
}

bool 開啟客戶輔助視窗(QWidget* caller, const QString& 條件) {
  qn::customers::frm客戶輔助視窗 lookup(caller);
  return qn::common::開啟輔助視窗(lookup, 條件);
}

void 開啟客戶視窗(QWidget* caller, const QString& 條件, QLineEdit* 代號, QLabel* 簡稱) {
  if (開啟客戶輔助視窗(caller, 條件)) 填入客戶(代號, 簡稱);
}

bool 檢核客戶(QLineEdit* 代號, QLabel* 簡稱) {
  if (!代號->text().trimmed().isEmpty() && !簡稱->text().trimmed().isEmpty()) return true;
  qn::ui::error(QStringLiteral("「客戶」欄位不可為空白!"));
  代號->setFocus();
  return false;
}

void 連結客戶欄位(QLineEdit* 代號, QLabel* 簡稱) {
  // textChanged also fires for setText, not only for typing. The label is the context object, so
  // the connection ends when either widget is destroyed.
  QObject::connect(代號, &QLineEdit::textChanged, 簡稱, [簡稱] { 簡稱->clear(); });
}

}  // namespace qn::prices
