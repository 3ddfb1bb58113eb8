#pragma once
// The checks a master window's save makes first, and the writes it runs on
// its transaction: one row of its table from the boxes' values, and a
// changed key carried into the columns of other tables that store it.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/recordwindow.h"
#include "platform/db/db.h"

class QLineEdit;

namespace qn::common {

// Save steps 1 and 2 as the masters take them: the creation date gets its
// lost leading zero back; every box of `必填` must hold more than blanks,
// else `空白訊息` (error, "錯誤"); the date must be empty or valid, else
// "「建檔日期」日期輸入錯誤!" (warning, "錯誤") with the focus and the text
// selected in the date box. False when a check failed and was shown.
bool 檢核必填與建檔日期(const QList<QLineEdit*>& 必填, const QString& 空白訊息, QLineEdit* 建檔日期);

// Inserts one row of `表格`: value i into column i of `欄位`.
void 插入資料列(db::Connection& c, const QString& 表格, const QStringList& 欄位, const db::Params& 值);
// Updates the row of `表格` whose `代號欄` is `代號`: value i into column i of
// `欄位`. Returns the number of rows changed.
int 更新資料列(db::Connection& c, const QString& 表格, const QStringList& 欄位, const db::Params& 值,
              const QString& 代號欄, const QString& 代號);
// Every row whose column holds `舊代號` gets `新代號`, column by column in the given order.
void 改寫代號(db::Connection& c, const QList<相依表格>& 欄位, const QString& 新代號, const QString& 舊代號);

}  // namespace qn::common
