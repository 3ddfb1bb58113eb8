#pragma once
// The cash forecast's one computation: eight sums over the customer
// receipts (收款銷帳資料) and the vendor payments (付款銷帳資料), and the six
// figures formed from them.

#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "platform/db/db.h"

namespace qn::finance {

struct 資金預估 {
  // A1 … A8 at index 0 … 7:
  //   A1 receipts' cash dated up to D      A2 receipts' cheques due up to D
  //   A3 payments' cash dated up to D      A4 payments' cheques due up to D
  //   A5 receipts' cheques due after D     A6 payments' cheques due after D
  //   A7 receipts' cheques due today or tomorrow
  //   A8 payments' cheques due today or tomorrow
  std::array<double, 8> 合計{};

  double 目前存款() const { return ((合計[0] + 合計[1]) - 合計[2]) - 合計[3]; }
  double 未到期客票() const { return 合計[4]; }
  double 應付票據() const { return 合計[5]; }
  double 預估資金() const { return (未到期客票() + 目前存款()) - 應付票據(); }
  double 客票兌現() const { return 合計[6]; }
  double 應付兌現() const { return 合計[7]; }
  // Nothing to forecast: money in hand, customer cheques and own cheques all exactly 0.
  bool 無資料() const { return 目前存款() == 0 && 未到期客票() == 0 && 應付票據() == 0; }
};

// 計算資金預估: the eight sums at the cut-off date D (a YYYMMDD text, or empty),
// today and tomorrow, on `c`. Each sum is one aggregate; amounts are read
// as numbers the way Val reads them (an empty or missing one counts 0) and
// dates are trimmed and compared with D, today and tomorrow as texts. Throws
// db::Error when a table cannot be read.
資金預估 計算資金預估(db::Connection& c, const QString& D, const QString& 今日, const QString& 明日);
// The same on a connection of its own.
資金預估 計算資金預估(const QString& D, const QString& 今日, const QString& 明日);

// The eight statements of those sums, A1 first, each with its parameters.
std::vector<std::pair<QString, db::Params>> 資金預估語法(const QString& D, const QString& 今日, const QString& 明日);

// A figure as the forecast prints it: 格式化數字 of its shortest decimal text.
QString 預估金額文字(double 金額);

}  // namespace qn::finance
