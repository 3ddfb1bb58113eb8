/*
 * Copies the chosen documents into a work table in whole pages, reads them back as one array and
 * prints that array row by row. 列印陣列資料 drives the run: 建立列印陣列 fills and reads the table, then the
 * layout that 建立 makes takes the rows. The settings and the layout must agree on 每頁行數, because the
 * padding makes each document a multiple of it and 陣列報表 breaks the page by counting rows alone.
 */
#include "common/arrayreport.h"

#include <algorithm>
#include <optional>

#include "core/globals.h"
#include "core/sysuser.h"
#include "platform/report/print.h"
#include "platform/ui/dialogs.h"

namespace qn::common {

int 補足列數(int 列數, int 每頁行數) {
  // Seven lines at five a page leave 2 over and need 3 blanks, while ten need none; a page size of
  // 0 or less asks for no filling.
  if (每頁行數 <= 0) return 0;
  if (列數 <= 0) return 每頁行數;
  const int 餘 = 列數 % 每頁行數;
  return 餘 == 0 ? 0 : 每頁行數 - 餘;
}

db::RecordArray 建立列印陣列(db::Connection& c, const 陣列列印設定& s, const 範圍語法& 文件) {
  const QString 工作站 = 取得登入識別碼();
  {
    db::Transaction t(c);
    c.execute(QStringLiteral("DELETE FROM [%1] WHERE [工作站] = ?").arg(s.工作表), {工作站});
    QStringList columns;
    for (const QString& col : s.明細欄) columns << QStringLiteral("[%1]").arg(col);
    const QString lineSql = QStringLiteral("INSERT INTO [%1] (%2, [%3], [%4], [工作站]) VALUES (%5?, ?, ?)")
                                .arg(s.工作表, columns.join(QStringLiteral(", ")), s.序欄, s.單號欄,
                                     QStringLiteral("?, ").repeated(int(columns.size())));
    const QString blankSql =
        QStringLiteral("INSERT INTO [%1] ([%2], [%3], [工作站]) VALUES (?, ?, ?)").arg(s.工作表, s.序欄, s.單號欄);
    const db::RecordArray documents = c.query(文件.sql, 文件.params);
    for (int d = 0; d < documents.rowCount(); ++d) {
      const QString 單號 = documents(0, d);
      if (!s.標記語法.isEmpty()) c.execute(s.標記語法, {單號});
      const db::RecordArray lines = c.query(s.明細語法, {單號});
      int n = 0;
      for (int r = 0; r < lines.rowCount(); ++r) {
        db::Params p;
        // When the statement returns fewer columns than 明細欄, empty text fills the rest, so the
        // values still match the marks in lineSql: the line columns, then 序, number and
        // workstation.
        for (int f = 0; f < s.明細欄.size(); ++f) p << (f < lines.fieldCount() ? lines(f, r).trimmed() : QString(""));
        p << ++n << 單號 << 工作站;
        c.execute(lineSql, p);
      }
      for (int b = 補足列數(n, s.每頁行數); b > 0; --b) c.execute(blankSql, {++n, 單號, 工作站});
    }
    t.commit();
  }
  return c.query(QStringLiteral("SELECT * FROM [%1] WHERE [工作站] = ? ORDER BY [%2], [%3]").arg(s.查詢, s.單號欄, s.序欄),
                 {工作站});
}

陣列報表::陣列報表(int 每頁行數, int 行高, int 末行高) : 每頁行數_(每頁行數), 行高_(行高), 末行高_(末行高) {
  detail().height = 行高_;
  detail().onFormat = [this] {
    const int r = std::max(0, recordIndex());
    // Rows count from 0, so at five a page rows 4, 9 and 14 each end a page.
    const bool 末行 = 每頁行數_ > 0 && (r + 1) % 每頁行數_ == 0;
    detail().height = 末行 ? 末行高_ : 行高_;
    // The page ends with its last line; the engine starts the next page only
    // when another line follows, so no empty page ends the run.
    detail().newPage = 末行 ? report::NewPage::After : report::NewPage::None;
    if (hasArray() && array().fieldCount() > 0) 填入資料列(r);
  };
}

bool 列印陣列資料(const 陣列列印設定& s, const 範圍語法& 文件, const std::function<void(db::Connection&)>& 讀取抬頭,
                  const std::function<std::unique_ptr<陣列報表>()>& 建立, bool 預覽) {
  std::optional<ui::Hourglass> wait(std::in_place);
  ui::repaint();
  bool 已標記 = false;
  try {
    db::RecordArray rows;
    {
      db::Connection c(g連線字串);
      rows = 建立列印陣列(c, s, 文件);
      if (rows.isEmpty()) {
        wait.reset();
        ui::info(s.無資料訊息);
        return false;
      }
      if (讀取抬頭) 讀取抬頭(c);
    }
    // The chosen documents are marked printed now, whatever follows.
    已標記 = true;
    wait.reset();
    // The connection has gone out of scope by now, so the layout must work from the rows and from
    // what 讀取抬頭 has stored.
    const std::unique_ptr<陣列報表> layout = 建立();
    layout->取得欲列印陣列資料(rows);
    report::列印報表(*layout, 預覽 ? report::列印方式::預覽 : report::列印方式::列印);
    return true;
  } catch (const std::exception& e) {
    wait.reset();
    ui::show(ui::failureOf(e), QStringLiteral("印表錯誤"), ui::Buttons::Ok, ui::Icon::Information);
    return 已標記;
  }
}

}  // namespace qn::common
