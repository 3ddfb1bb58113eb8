/*
 * Lists each number in a period's invoice booklets, used or not, and totals them by booklet. One
 * transaction resets this workstation's lines, walks the booklets, writes a line per number and
 * adds to ten global arrays. Only if that succeeds are the lines read back and printed, with the
 * company data in another global. The making must therefore come before the printing.
 */
#include "invoices/periodlist.h"

#include <QLineEdit>
#include <vector>

#include "common/printpanel.h"
#include "common/transaction.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/settingsstore.h"
#include "core/sysuser.h"
#include "invoices/invoicestore.h"
#include "invoices/periodreport.h"
#include "invoices/rules.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"

namespace qn::invoices {

namespace {
// The arrays run parallel to the booklets: element k of each belongs to booklet k. Arrays 1 to 3
// count 應稅, 零稅率 and 免稅 invoices, 4 the voided and 5 the unused numbers. Arrays 6 to 8 sum 總計, 合計
// and 稅額 of the 應稅 ones; 9 and 10 sum 合計 of 零稅率 and 免稅.
std::vector<double>* const k統計[] = {&g發票統計陣列1, &g發票統計陣列2, &g發票統計陣列3, &g發票統計陣列4,
                                      &g發票統計陣列5, &g發票統計陣列6, &g發票統計陣列7, &g發票統計陣列8,
                                      &g發票統計陣列9, &g發票統計陣列10};

qn::common::ReportCriteriaWindow::Settings 設定() {
  using qn::common::條件種類;
  using qn::common::預設值;
  qn::common::ReportCriteriaWindow::Settings s;
  s.name = QStringLiteral("frm統一發票明細");
  s.caption = QStringLiteral("統一發票明細");
  s.回前畫面標題 = QStringLiteral("離　　開");
  s.離開提示 = QStringLiteral("離開(ESC)");
  // The period as typed, its lost leading zero restored on leaving and again
  // before the lines are made; no other check.
  s.criteria = {{.種類 = 條件種類::文字,
                 .名稱 = {QStringLiteral("txt發票月份")},
                 .標題 = QStringLiteral("發票月份:"),
                 .寬 = 1200,  // seven digits; the box takes no limit
                 .預設起 = 預設值::本期發票月份,
                 .輸入規則 = 欄位規則{.按鍵模式 = 1, .補零位數 = 7},
                 .綁定 = {qn::common::綁定成員(&frm統一發票明細::txt發票月份)}}};
  return s;
}

}  // namespace

frm統一發票明細::frm統一發票明細(QWidget* parent) : ReportCriteriaWindow(設定(), parent) { 綁定條件(); }

void frm統一發票明細::列印資料(bool 預覽) {
  // A 9 has already been reported by the time it gets here, so it ends without another message.
  switch (產生統一發票明細資料()) {
    case 0: 列印統一發票明細(預覽); break;
    case 1: qn::ui::info(QStringLiteral("查無任何符合資料!")); break;
    default: break;
  }
}

int frm統一發票明細::產生統一發票明細資料() {
  日期補零(txt發票月份, 7);
  const QString period = txt發票月份->text().trimmed();
  const QString 工作站 = 取得登入識別碼();
  int 結果 = 0;
  QString clash;
  const auto r = qn::common::執行交易(QStringLiteral("查詢錯誤"), [&](qn::db::Connection& c) {
    // Slices seven digits: "0981112" gives "098" and "11-12". The padding above has to come first,
    // as "981112" would give "981" and "11-2".
    重設發票明細表(c, 工作站, period.left(3), period.mid(3, 2) + QLatin1Char('-') + period.mid(5, 2));
    const qn::db::RecordArray booklets = 讀取期別發票本(c, period);
    if (booklets.isEmpty()) {
      // Returning true lets the reset stand although there is nothing to list. The outcome leaves
      // through the outer variable, because the transaction's own result only tells how it ended.
      結果 = 1;
      return true;
    }
    // Booklets that share numbers would list a number twice and put the
    // lines out of their booklets: refused.
    QList<發票本> 清單;
    for (int k = 0; k < booklets.rowCount(); ++k) 清單.append({booklets(0, k), booklets(1, k), k + 1});
    clash = 檢查重疊發票本(清單);
    // Returning false ends the transaction as 中止. The message is shown after that, so no open
    // dialog holds the transaction.
    if (!clash.isEmpty()) return false;
    for (std::vector<double>* a : k統計) a->assign(size_t(booklets.rowCount()), 0);
    for (int k = 0; k < booklets.rowCount(); ++k) {
      const size_t b = size_t(k);
      QString n = booklets(1, k).trimmed();
      // The count and the number advance together, so a booklet of 250 starting at a number ending
      // in 000 stops at 249. Each number costs one read and one insert: three booklets make 750 of
      // each in a single transaction.
      for (int i = 0; i < k每本張數; ++i, n = 下一個發票號碼(n)) {
        const qn::db::RecordArray inv = 讀取發票摘要(c, n);
        if (inv.isEmpty()) {
          // No invoice has this number. The texts are empty but not null, while the three amounts
          // are null, which keeps an unused number apart from an invoice of 0.
          新增發票明細列(c, {n, QStringLiteral("9999999"), QString(""), period, QString(""), QString(""), QString(""),
                             QString(""), QVariant(), QVariant(), QVariant(), 工作站});
          g發票統計陣列5[b] += 1;
          continue;
        }
        const auto text = [&](int f) { return inv(f, 0).trimmed(); };
        const double 合計 = qn::db::val(text(6)), 稅額 = qn::db::val(text(7)), 總計 = qn::db::val(text(8));
        // Every number of the booklet is listed under the run's period,
        // whatever period the invoice itself was entered in.
        新增發票明細列(c, {n, text(0), text(1), period, text(2), text(3), text(4), text(5), 合計, 稅額, 總計, 工作站});
        // A voided invoice is counted but adds no amounts, though its line shows them. A 應稅
        // invoice of 1000 plus 50 tax adds 1 to array 1, 1050 to 6, 1000 to 7 and 50 to 8. Amounts
        // pass through 整數化 one by one, before they are added. An invoice with another flag or tax
        // kind is listed but enters none of these arrays.
        if (text(4) == QStringLiteral("Y")) {
          g發票統計陣列4[b] += 1;
        } else if (text(4) == QStringLiteral("N")) {
          if (text(5) == QStringLiteral("應稅")) {
            g發票統計陣列1[b] += 1;
            g發票統計陣列6[b] += 整數化(總計);
            g發票統計陣列7[b] += 整數化(合計);
            g發票統計陣列8[b] += 整數化(稅額);
          } else if (text(5) == QStringLiteral("零稅率")) {
            g發票統計陣列2[b] += 1;
            g發票統計陣列9[b] += 整數化(合計);
          } else if (text(5) == QStringLiteral("免稅")) {
            g發票統計陣列3[b] += 1;
            g發票統計陣列10[b] += 整數化(合計);
          }
        }
      }
    }
    return true;
  });
  if (r == qn::common::交易結果::失敗) return 9;
  if (r == qn::common::交易結果::中止) {
    qn::ui::show(clash + QStringLiteral("\n請先修改「發票月份資料」!"), QStringLiteral("查詢錯誤"), qn::ui::Buttons::Ok,
                 qn::ui::Icon::Warning);
    return 9;
  }
  return 結果;
}

// Relies on 產生統一發票明細資料 having just run: the period is read from the box as padded there, and the
// lines are those it wrote for this workstation.
void frm統一發票明細::列印統一發票明細(bool 預覽) {
  const QString period = txt發票月份->text().trimmed();
  qn::db::RecordArray rows;
  if (!qn::common::執行讀取(QStringLiteral("錯誤"), [&](qn::db::Connection& c) {
        if (const std::optional<qn::core::公司資料> 公司 = qn::core::讀取公司資料(c))
          g發票明細陣列 = qn::db::RecordArray({"公司名稱", "公司地址", "統一編號", "電話", "稅藉編號"},
                                             {{公司->公司名稱}, {公司->公司地址}, {公司->統一編號}, {公司->電話},
                                              {公司->稅藉編號}});
        else
          g發票明細陣列 = qn::db::RecordArray({"公司名稱", "公司地址", "統一編號", "電話", "稅藉編號", ""},
                                             {{""}, {""}, {""}, {""}, {""}, {""}});
        // In the order they were written: booklet by booklet, 250 lines each.
        rows = 讀取發票明細列(c, period, 取得登入識別碼());
      }))
    return;
  if (rows.isEmpty()) {
    qn::ui::show(QStringLiteral("查無任何符合資料!"), QStringLiteral("注意"));
    return;
  }
  // Building the layout, handing it the rows and printing share one try, so an exception from any
  // of them is shown here and does not leave the method.
  try {
    rpt統一發票明細 layout;
    layout.取得欲列印陣列資料(rows);
    qn::report::列印報表(layout, 預覽 ? qn::report::列印方式::預覽 : qn::report::列印方式::列印);
  } catch (const std::exception& e) {
    qn::ui::error(qn::ui::failureOf(e), QStringLiteral("錯誤"));
  }
}

}  // namespace qn::invoices
