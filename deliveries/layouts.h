#pragma once
// The delivery-note layouts, on half-size continuous paper (8.5 × 5.5
// inches, set again on every page):
//
// rpt送貨單_xp        a delivery note on plain paper: the company heading,
//                     title, captions, ruled boxes and the data; five lines a
//                     page, the fifth carrying the remarks and the customer's
//                     signature box; fed by the print array (送貨單查詢's
//                     columns by position: 0 送貨單號, 1 送貨日期, 2 客戶代號,
//                     3 客戶全銜, 4 聯絡電話, 6 送貨地址, 7 送貨司機, 8 訂單單號,
//                     9 品名, 10 上光尺寸, 11 上光種類, 12 面數, 14 數量,
//                     15 備註1, 16 備註2, 18 the phone after the address).
// rpt送貨單_套表_xp   the same onto the shop's pre-printed form: only the
//                     title and the data, five header fields a little higher.
// rpt送貨單1_xp       the delivery note of one order, previewed from the
//                     pricing window: bound to the saved query 送貨單 for the
//                     order, with the print date, the finished quantity and
//                     the order's remark.
//
// The heading prints g公司名稱, g公司地址, g公司電話 and g公司傳真, which the
// printing procedure reads before it makes the layout.

#include <QString>

#include "common/arrayreport.h"
#include "platform/report/report.h"

namespace qn::deliveries {

// A Minguo date YYYMMDD as the notes print it: "98 年 12 月 21 日 " (each
// number without leading zeros, a blank after 日); "" for an empty date.
QString 送貨日期文字(const QString& 日期);

class rpt送貨單_xp : public qn::common::陣列報表 {
 public:
  rpt送貨單_xp() : rpt送貨單_xp(false) {}

 protected:
  explicit rpt送貨單_xp(bool 套表);
  void 填入資料列(int 列) override;

 private:
  qn::report::Control *fld公司名稱, *fld地址, *txt電話, *fld送貨日期, *fld送貨單號, *fld送貨地址, *fld頁次,
      *fld客戶名稱, *fld聯絡電話, *fld送貨司機;
  qn::report::Control *fld面數, *fld數量, *fld訂單單號, *fld品名, *fld上光尺寸, *fld上光種類, *fld備註1, *fld備註2;
  int 頁次 = 1;
};

class rpt送貨單_套表_xp : public rpt送貨單_xp {
 public:
  rpt送貨單_套表_xp() : rpt送貨單_xp(true) {}
};

class rpt送貨單1_xp : public qn::report::Report {
 public:
  // The order whose note prints (g訂單單號 unless told).
  explicit rpt送貨單1_xp(const QString& 訂單單號);
  rpt送貨單1_xp();
};

}  // namespace qn::deliveries
