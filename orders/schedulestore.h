#pragma once
// What the foreman's board reads and writes: the schedule as the board lays
// it out, the schedule as last saved, the save that rebuilds 排程作業 and
// carries the foreman's changes into the orders, and what the printed
// schedule needs. The reads open a connection of their own and throw
// db::Error; the save runs on the caller's transaction.

#include <QHash>
#include <QList>
#include <QString>

#include "platform/db/db.h"

namespace qn::orders {

// What the board shows of an order that the foreman may change.
struct 排程值 {
  QString 需求數量, 尺寸, 種類, 面數, 送貨廠商, 機別, 廠商代號;
};

// One row of the board as the save takes it; 序 as typed.
struct 排程列 {
  QString 訂單單號;
  排程值 值;
  QString 序;
};

// Reads the saved query 排程作業1 (the unfinished orders) with each order's
// vendor code after its twelve columns. An order leaves 排程作業 in the
// transaction that finishes it (deliveries/posting.h 完工移出排程); rows of
// orders finished or deleted otherwise are never shown and go at the next save.
db::RecordArray 取得排程();
// Its statement.
QString 排程語法();

// The schedule as last saved, in its stored order, with the same columns.
db::RecordArray 重新取得排程();

// An order's values as a read of the schedule gave them (排程語法 or
// 重新取得排程, by column name), trimmed.
排程值 讀取排程值(const db::RecordArray& 資料, int 列);

// Rebuilds 排程作業 from the rows (a row without an order number is passed
// over), each as its order now stands with what the foreman changed against
// `原值` (by order number; a row missing there counts as all changed) written
// into the order: quantity, size, kind, sides and machine (a changed machine
// also into the pricing line's 車別), and the vendor's short name and code
// together. 序 empty reads 0, and 排序 is 序 or 999 for 0. Throws db::Error
// naming an order that is no longer stored, or one whose stored value of
// something the foreman changed is no longer the one `讀取值` (the order's
// values as read for the board, by order number) holds: another workstation
// changed it since, and nothing is written. Returns, by order number, the
// columns written into each order changed, as stored.
QHash<QString, db::RecordArray> 儲存排程(db::Connection& c, const QList<排程列>& 列, const QHash<QString, 排程值>& 原值,
                                       const QHash<QString, 排程值>& 讀取值);

// The company name for the printed schedule; false when no row of the
// schedule has a sequence.
bool 讀取排程表資料(QString& 公司名稱);
// The rows the printed schedule lists (rpt訂單排程表), in the order it lists them.
QString 排程表語法();

}  // namespace qn::orders
