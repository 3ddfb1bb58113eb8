#pragma once
// What the bulk-mail list reads and writes: the customers it offers, the
// customers of a code range (those owing for a month, when one is given) and
// this workstation's rows of 大宗郵件, which its layouts print. Each runs on
// the caller's connection (the writes inside the caller's transaction) and
// throws db::Error.

#include <QList>
#include <QString>

#include "platform/db/db.h"

namespace qn::customers {

// Every customer by code: 客戶代號, 客戶簡稱, 聯絡電話, 傳真號碼, 聯絡人,
// 發票稅率, 統一編號, 通訊地址, 結帳日.
db::RecordArray 讀取大宗郵件客戶快取(db::Connection& c);
// The customers from `起` to `迄` by code (客戶代號, 客戶簡稱, 電話1, 聯絡人, 列印
// "Y"); with a month `月份`, only those with an unpaid line billed in it, each once.
db::RecordArray 讀取大宗郵件客戶(db::Connection& c, const QString& 月份, const QString& 起, const QString& 迄);

struct 大宗郵件列 {
  QString 客戶代號;
  QString 聯絡人;
  int 序;
};
// Makes `列` the rows of 大宗郵件 of the workstation `工作站`.
void 寫入大宗郵件(db::Connection& c, const QString& 工作站, const QList<大宗郵件列>& 列);
// The register's rows: this workstation's entries of 大宗郵件 whose customer
// still exists, with 客戶代號, 客戶簡稱, 客戶全銜, 通訊地址 (as 送貨地址) and
// 聯絡人, ordered by 序. Its one parameter is the workstation's key.
QString 大宗郵件明細語法();

// The labels' rows: this workstation's entries of 大宗郵件 whose customer
// still exists, with 客戶代號, 客戶簡稱, 客戶全銜, 通訊地址 and 聯絡人,
// ordered by 客戶代號. Its one parameter is the workstation's key.
QString 大宗郵件標籤語法();

// Whether the workstation's rows yield any line of the bulk-mail layouts.
bool 有大宗郵件明細(db::Connection& c, const QString& 工作站);

}  // namespace qn::customers
