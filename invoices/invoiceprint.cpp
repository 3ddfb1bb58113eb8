// The invoice window's printing: the invoices chosen on the print panel (or
// the one just saved) are marked printed and copied, line by line and padded
// with blank rows to forms of four, into this workstation's rows of the print
// copy 發票明細報表, all in one transaction; then the rows of the saved query
// 發票列印作業查詢 go to the form layout the print settings choose.
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "common/printpanel.h"
#include "core/general.h"
#include "core/globals.h"
#include "core/sysuser.h"
#include "invoices/invoiceforms.h"
#include "invoices/invoicewindow.h"
#include "invoices/marginsdialog.h"
#include "invoices/rules.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"

namespace qn::invoices {

void frm發票列印作業::開啟邊界設定() {
  frm發票列印作業_邊界設定 dialog(this);
  dialog.exec();
}

void frm發票列印作業::列印發票(bool 預覽, const QString& 號碼) {
  // Which invoices: never a voided one.
  QString where;
  qn::db::Params params;
  const int choice = 號碼.isEmpty() ? 列印面板_發票->條件設定() : 3;
  switch (choice) {
    case 0:
      where = QStringLiteral("[發票號碼] = ?");
      params << 列印面板_發票->lbl列印單筆->text().trimmed();
      break;
    case 1: where = QStringLiteral("1 = 1"); break;
    case 2:
      where = QStringLiteral("[發票號碼] BETWEEN ? AND ?");
      params << 列印面板_發票->txt列印範圍[0]->text().trimmed() << 列印面板_發票->txt列印範圍[1]->text().trimmed();
      break;
    default:
      where = QStringLiteral("[發票號碼] = ?");
      params << 號碼.trimmed();
  }
  where += QStringLiteral(" AND trim([作廢]) = 'N'");
  const QString 工作站 = 取得登入識別碼();

  std::optional<qn::ui::Hourglass> wait(std::in_place);
  qn::ui::repaint();
  try {
    qn::db::RecordArray rows;
    {
      qn::db::Connection c(g連線字串);
      qn::db::Transaction t(c);
      const qn::db::RecordArray chosen =
          c.query(QStringLiteral("SELECT [發票號碼] FROM [發票列印作業] WHERE %1 ORDER BY [發票號碼]").arg(where), params);
      if (chosen.isEmpty()) {
        t.rollback();
        wait.reset();
        qn::ui::info(QStringLiteral("查無任何資料!"));
        return;
      }
      c.execute(QStringLiteral("UPDATE [發票列印作業] SET [列印] = 'Y' WHERE %1").arg(where), params);
      c.execute(QStringLiteral("DELETE FROM [發票明細報表] WHERE [工作站] = ?"), {工作站});
      const QString insert = QStringLiteral(
          "INSERT INTO [發票明細報表] ([發票號碼], [序], [品名代號], [發票品名], [數量], [單價], [金額], [工作站]) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
      const QString blank =
          QStringLiteral("INSERT INTO [發票明細報表] ([發票號碼], [序], [工作站]) VALUES (?, ?, ?)");
      for (int i = 0; i < chosen.rowCount(); ++i) {
        const QString number = chosen(0, i).trimmed();
        const qn::db::RecordArray lines = c.query(
            QStringLiteral("SELECT [品名代號], [發票品名], [數量], [單價], [金額] FROM [發票明細] WHERE [發票號碼] = ? "
                           "ORDER BY [序]"),
            {number});
        int serial = 0;
        for (int r = 0; r < lines.rowCount(); ++r)
          c.execute(insert, {number, ++serial, lines(0, r), lines(1, r), lines(2, r), lines(3, r), lines(4, r), 工作站});
        // Whole forms of four rows; an invoice without lines one form of blank rows.
        if (serial == 0 || serial % 4 != 0) do
            c.execute(blank, {number, ++serial, 工作站});
          while (serial % 4 != 0);
      }
      t.commit();

      // The seller, as the company row holds it now.
      const qn::db::RecordArray company = c.query(
          QStringLiteral("SELECT [公司名稱], [公司地址], [電話], [傳真], [統一編號] FROM [公司基本資料] LIMIT 1"));
      if (!company.isEmpty()) {
        g公司名稱 = company(0, 0).trimmed();
        g公司地址 = company(1, 0).trimmed();
        g公司電話 = company(2, 0).trimmed();
        g公司傳真 = company(3, 0).trimmed();
        g公司統一編號 = company(4, 0).trimmed();
      }
      // The print settings, as every workstation shares them.
      g發票上邊界 = QStringLiteral("450");
      g發票左邊界 = QStringLiteral("200");
      g發票作業系統 = QStringLiteral("1");
      g發票不印時間 = false;
      const qn::db::RecordArray settings =
          c.query(QStringLiteral("SELECT [上邊界], [左邊界], [作業系統], [不印時間] FROM [發票設定] LIMIT 1"));
      if (!settings.isEmpty()) {
        g發票上邊界 = settings(0, 0).trimmed();
        g發票左邊界 = settings(1, 0).trimmed();
        g發票作業系統 = settings(2, 0).trimmed();
        g發票不印時間 = settings(3, 0).trimmed() == QStringLiteral("1");
      }
      rows = c.query(QStringLiteral("SELECT * FROM [發票列印作業查詢] WHERE [工作站] = ? ORDER BY [發票號碼], [序]"),
                     {工作站});
    }
    wait.reset();
    if (rows.isEmpty()) {
      qn::ui::info(QStringLiteral("資料庫中沒有符合條件的資料!"));
      return;
    }
    const std::unique_ptr<發票格式> layout = 選擇發票格式(g發票作業系統, g公司名稱);
    layout->取得欲列印陣列資料(rows);
    qn::report::列印報表(*layout, 預覽 ? qn::report::列印方式::預覽 : qn::report::列印方式::列印);
    // The invoice on screen now counts as printed: no more changes but its void flag.
    可編輯_ = false;
    套用編輯狀態(false);
  } catch (const std::exception& e) {
    wait.reset();
    qn::ui::show(錯誤文字(e), QStringLiteral("印表錯誤"), qn::ui::Buttons::Ok, qn::ui::Icon::Information);
  }
}

}  // namespace qn::invoices
