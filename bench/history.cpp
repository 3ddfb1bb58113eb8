/*
 * Fills a database with ten years of generated business records and times raw SQL through the
 * sqlcipher command line. Rows come from loop counters, the scale and today's date, so the same
 * call on the same day gives the same data. Related rows meet because their codes are rebuilt with
 * the same formula, while the settlement steps read summed totals back and so must follow the
 * inserts they sum. The generators for ten years, billing and orders each insert customers from
 * C00000 upward, so two of them on one database would give the same codes twice.
 */
#include "bench/history.h"

#include <QDate>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/base/clock.h"
#include "platform/db/db.h"

namespace qn::bench {

// Pads to five digits, so 7 gives C00007. Every generator derives customer codes here, which is
// what lets orders, receipts and ledgers join to the customer rows.
QString 客戶代號(int i) { return QStringLiteral("C%1").arg(i, 5, 10, QChar('0')); }

// Opens no transaction itself; 產生十年資料 calls it inside its own. Customer codes run from 0 to
// customers - 1, the same range the caller later draws from.
void 產生客戶單價(db::Connection& c, int customers, int lines) {
  const QStringList kinds = {"亮油", "霧膜", "亮膜", "UV", "局部UV"};
  for (int i = 0; i < customers; ++i) {
    c.execute("INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱],[客戶全銜],[聯絡人],[電話1],[傳真號碼],[統一編號],[通訊地址],"
              "[建檔日期]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {客戶代號(i), QStringLiteral("客戶%1").arg(i), QStringLiteral("晨光客戶%1印刷有限公司").arg(i), "王小明",
               "02-22223333", "02-22224444", "12345678", "新北市中和區中正路100號", "0981221"});
    // There is no column list, so the values depend on the table having exactly these two columns
    // in this order.
    c.execute("INSERT INTO [單價資料] VALUES (?, ?)", {客戶代號(i), QStringLiteral("客戶%1").arg(i)});
    // Each size takes two consecutive lines, one per side: m = 0 is S0 單面, m = 1 is S0 雙面, m = 2
    // is S1 單面. A customer therefore never gets the same size and side twice, while the kind
    // cycles separately through the five names.
    for (int m = 0; m < lines; ++m)
      c.execute("INSERT INTO [單價明細] ([種類],[尺寸],[面數],[單價],[單價底價],[基本價],[客戶代號]) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                {kinds[m % kinds.size()], QStringLiteral("S%1").arg(m / 2), m % 2 ? "雙面" : "單面", 1.25 + m, 1, 300,
                 客戶代號(i)});
  }
}

// Builds the general data set. Volumes grow with scale, and so does the number of customers,
// unlike in 產生請款資料 and 產生訂單十年資料, where it stays at 3000.
void 產生十年資料(db::Connection& c, int scale) {
  const int customers = 3000 * scale;
  // One transaction covers everything down to the commit, including the rows of the three helpers
  // that are handed c, since they open none of their own.
  db::Transaction t(c);
  產生客戶單價(c, customers, 20 * scale);
  // Scatters rows over the customers without random numbers. 7919 is prime and shares no factor
  // with 3000, so at scale 1 it visits all 3000 customers before repeating one: n = 1 gives
  // C01919, n = 2 gives C00838.
  auto some = [&](int n) { return 客戶代號((n * 7919) % customers); };
  for (int n = 0; n < 120000 * scale; ++n) {
    const QString no = QStringLiteral("O%1").arg(n, 9, 10, QChar('0'));
    c.execute("INSERT INTO [訂單作業] ([訂單單號],[訂單日期],[客戶代號],[品名]) VALUES (?, '1050101', ?, '型錄')", {no, some(n)});
    // Every fourth order is also scheduled, under the same order number and customer.
    if (n % 4 == 0) c.execute("INSERT INTO [排程作業] ([訂單單號],[客戶代號]) VALUES (?, ?)", {no, some(n)});
  }
  for (int n = 0; n < 80000 * scale; ++n)
    c.execute("INSERT INTO [送貨資料] ([送貨單號],[客戶代號]) VALUES (?, ?)", {QStringLiteral("D%1").arg(n), some(n)});
  // Receipts and payments over the ten years: cash, and every other one a
  // cheque due one to ninety days after it (the cash forecast's columns).
  const QDate start = qn::clock::today().addYears(-10);
  // Writes a date as YYYMMDD in the Minguo calendar, whose year is the western one less 1911: 5
  // January 2016 becomes 1050105. The zero padding keeps the width fixed, so text order is date
  // order.
  auto 轉民國日期 = [](const QDate& d) {
    return QStringLiteral("%1%2%3")
        .arg(d.year() - 1911, 3, 10, QChar('0'))
        .arg(d.month(), 2, 10, QChar('0'))
        .arg(d.day(), 2, 10, QChar('0'));
  };
  // Returns the last four values of a receipt or payment row, in the column order date, cash,
  // cheque amount, due date. The callers append them to their own leading values, so both INSERT
  // statements must end in these four columns.
  auto 付款 = [&](int n, int count) {
    // Spreads count rows evenly over 3650 days, in date order. With 30000 rows about eight share a
    // day: n = 0 to 8 fall on the first day and n = 9 on the second. The product is taken in 64
    // bits before dividing.
    const QDate day = start.addDays(int(qint64(n) * 3650 / count));
    // Even rows carry a cheque. For n = 2 it is 1002, due three days after the payment; odd rows
    // have amount 0 and a null due date.
    const bool cheque = n % 2 == 0;
    return db::Params{轉民國日期(day), 100 + n % 900, cheque ? 1000 + n % 9000 : 0,
                      cheque ? 轉民國日期(day.addDays(1 + n % 90)) : QString()};
  };
  for (int n = 0; n < 30000 * scale; ++n)
    c.execute("INSERT INTO [收款銷帳資料] ([銷帳單號],[客戶代號],[日期],[現金],[支票金額],[到期日]) VALUES (?, ?, ?, ?, ?, ?)",
              db::Params{QStringLiteral("R%1").arg(n), some(n)} + 付款(n, 30000 * scale));
  for (int n = 0; n < 15000 * scale; ++n)
    c.execute("INSERT INTO [付款銷帳資料] ([付款單號],[日期],[現金],[支票金額],[到期日]) VALUES (?, ?, ?, ?, ?)",
              db::Params{QStringLiteral("P%1").arg(n)} + 付款(n, 15000 * scale));
  for (int n = 0; n < 40000 * scale; ++n) {
    c.execute("INSERT INTO [發票列印作業] ([發票號碼],[客戶代號]) VALUES (?, ?)", {QStringLiteral("AB%1").arg(n), some(n)});
    if (n % 2 == 0)
      c.execute("INSERT INTO [客戶發票登錄] ([發票號碼],[客戶代號],[客戶簡稱]) VALUES (?, ?, '客戶')",
                {QStringLiteral("CD%1").arg(n), some(n)});
  }
  for (int n = 0; n < 5000 * scale; ++n)
    c.execute("INSERT INTO [報價作業] ([報價單號],[客戶代號]) VALUES (?, ?)", {QStringLiteral("Q%1").arg(n), some(n)});
  for (int i = 0; i < customers; ++i)
    for (int m = 0; m < 12; ++m) c.execute("INSERT INTO [客戶帳款] VALUES (?, ?, 0)", {客戶代號(i), QStringLiteral("1%1").arg(m + 501)});
  // The order matters: 產生應付帳款 builds its ledger from the vouchers that 產生費用支出單 has just inserted.
  產生費用支出單(c, scale);
  產生應付帳款(c, scale);
  t.commit();
}

namespace {
// Gives the five-character YYYMM key used for billing months and number prefixes. 2010 becomes
// 099, and this padding is what makes comparing months as text in the SQL below correct across the
// year 100.
QString 民國年月(const QDate& d) {
  return QStringLiteral("%1%2").arg(d.year() - 1911, 3, 10, QChar('0')).arg(d.month(), 2, 10, QChar('0'));
}
}  // namespace

// Inserts 300 vendors, whatever the scale, then the vouchers with three detail lines each, spread
// over the 120 months that end with the current one. It relies on the caller's transaction.
void 產生費用支出單(db::Connection& c, int scale) {
  const int vendors = 300;
  for (int v = 0; v < vendors; ++v)
    c.execute("INSERT INTO [廠商資料] ([廠商代號], [廠商簡稱], [廠商全銜], [發票稅率], [電話1], [種類]) "
              "VALUES (?, ?, ?, 5, '02-22225555', '一般')",
              {QStringLiteral("V%1").arg(v, 4, 10, QChar('0')), QStringLiteral("廠商%1").arg(v),
               QStringLiteral("供應廠商%1有限公司").arg(v)});
  const QStringList contents = {"上光油", "砂紙", "膠帶", "刀片", "機台維修", "運費", "紙箱", "電費", "螺絲", "滾輪"};
  const QDate first = qn::clock::today().addMonths(-119);
  const int vouchers = 20000 * scale;
  QString month;
  int serial = 0;
  for (int i = 0; i < vouchers; ++i) {
    // Starting from the first of the month keeps addMonths from shortening a day such as the 31st.
    // At scale 1 the index i * 120 / 20000 stays 0 up to i = 166 and turns 1 at i = 167, so a
    // month holds 166 or 167 vouchers.
    const QDate day = QDate(first.year(), first.month(), 1).addMonths(int(qint64(i) * 120 / vouchers));
    const QString ym = 民國年月(day);
    // The serial restarts at 1 when the month changes. This works because the months never go
    // backwards as i grows; shuffled months would produce duplicate voucher numbers.
    serial = ym == month ? serial + 1 : 1;
    month = ym;
    const QString number = ym + QStringLiteral("%1").arg(serial, 4, 10, QChar('0'));
    const QString vendor = QStringLiteral("V%1").arg((i * 7919) % vendors, 4, 10, QChar('0'));
    // The fixed totals must agree with the detail lines below: three lines of 2 at 100 make 600, 5
    // percent tax adds 30, and the total is 630. The day is kept within 1 to 28 so that it exists
    // in February too.
    c.execute("INSERT INTO [材料入庫資料] ([入庫單號], [廠商代號], [日期], [業務員代號], [業務員名稱], [發票號碼], "
              "[合計], [稅額], [總計]) VALUES (?, ?, ?, 'S01', '王小明', ?, 600, 30, 630)",
              {number, vendor, ym + QStringLiteral("%1").arg(1 + i % 28, 2, 10, QChar('0')),
               QStringLiteral("XY%1").arg(i, 8, 10, QChar('0'))});
    for (int k = 0; k < 3; ++k)
      c.execute("INSERT INTO [材料入庫明細] ([材料代號], [材料名稱], [數量], [單位], [單價], [小計], [序], [入庫單號]) "
                "VALUES (?, ?, 2, '張', 100, 200, ?, ?)",
                {QStringLiteral("M%1").arg((i + k) % 50, 3, 10, QChar('0')),
                 contents[(i * 3 + k) % contents.size()] + QString::number(i % 97), k + 1, number});
  }
}

// Pads to three digits, so 7 gives E007. Payslip numbers end in this code, which keeps them
// distinct between employees paid on the same date.
QString 員工代號(int i) { return QStringLiteral("E%1").arg(i, 3, 10, QChar('0')); }

// Inserts the employees first, then their monthly payslips, then the overtime, leave and lateness
// records, all in one transaction.
void 產生員工十年資料(db::Connection& c, int scale) {
  constexpr int employees = 40;
  db::Transaction t(c);
  auto name = [](int i) { return QStringLiteral("員工%1").arg(i); };
  for (int i = 0; i < employees; ++i)
    c.execute("INSERT INTO [員工資料] ([員工代號],[員工姓名],[日月薪],[月薪],[日薪],[特休天數],[已休天數]) "
              "VALUES (?, ?, '月薪', '30000', '1000', '7', '0')",
              {員工代號(i), name(i)});
  // A payslip on the 5th of each of the 120 months that end with this month.
  const QDate thisMonth = qn::clock::today();
  for (int i = 0; i < employees; ++i)
    for (int m = 0; m < 120; ++m) {
      // Runs from 119 months ago at m = 0 to the current month at m = 119. The day is set to 5
      // before the months are shifted, so it is never cut short.
      const QDate d = QDate(thisMonth.year(), thisMonth.month(), 5).addMonths(m - 119);
      const QString payDate = QStringLiteral("%1%2").arg(d.year() - 1911, 3, 10, QChar('0')).arg(d.month(), 2, 10, QChar('0')) +
                              QStringLiteral("05");
      // The amounts are fixed and must stay consistent: 30000 less 1300 in deductions is the 28700
      // paid out.
      c.execute("INSERT INTO [發薪資料] ([薪資單號],[薪資月份],[員工代號],[日月薪],[應到天數],[實到天數],[本薪],"
                "[加項合計],[減項合計],[實發金額]) VALUES (?, ?, ?, '月薪', 30, 30, 30000, 30000, 1300, 28700)",
                {payDate + 員工代號(i), payDate, 員工代號(i)});
    }
  // Each record falls on one of the 3,650 days that end today, numbered by
  // that day (YYYMMDD and a serial of the day), paid on the 5th of the next
  // month, with a quantity: overtime minutes, leave days, lateness minutes.
  const struct {
    const char* table;
    const char* key;
    const char* date;
    const char* quantity;
    int rows;
  } kinds[] = {{"加班資料", "加班單號", "加班日期", "加班時間", 30000},
               {"請假資料", "請假單號", "請假日期", "請假工時1", 12600},
               {"遲到資料", "遲到單號", "遲到日期", "遲到時間", 12600}};
  constexpr int days = 3650;
  const QDate today = qn::clock::today();
  // The three tables differ only in their names and row counts, so one loop serves them all.
  for (const auto& k : kinds)
    for (int n = 0; n < k.rows * scale; ++n) {
      // n = 0 falls 3649 days ago and n = 3649 today; n = 3650 begins again at the oldest day.
      // Rows that share a day therefore differ in n / days, which supplies the serial: n = 0 gets
      // 001 and n = 3650 gets 002.
      const QDate day = today.addDays(n % days - (days - 1));
      // Moving to the first of the month before adding one avoids trouble with month lengths, and
      // December rolls over into January of the next year.
      const QDate pay = QDate(day.year(), day.month(), 1).addMonths(1);
      const QString date = QStringLiteral("%1%2%3")
                               .arg(day.year() - 1911, 3, 10, QChar('0'))
                               .arg(day.month(), 2, 10, QChar('0'))
                               .arg(day.day(), 2, 10, QChar('0'));
      const QString payDate = QStringLiteral("%1%2").arg(pay.year() - 1911, 3, 10, QChar('0')).arg(pay.month(), 2, 10, QChar('0')) +
                              QStringLiteral("05");
      // Table and column names cannot be bound as SQL parameters, so they are put into the text
      // from the constant list above; the values are still bound.
      c.execute(QStringLiteral("INSERT INTO [%1] ([%2],[員工代號],[員工姓名],[%3],[發薪月份],[%4]) VALUES (?, ?, ?, ?, ?, ?)")
                    .arg(k.table, k.key, k.date, k.quantity),
                {date + QStringLiteral("%1").arg(n / days + 1, 3, 10, QChar('0')), 員工代號(n % employees),
                 name(n % employees), date, payDate, QString::number(10 + n % 50)});
    }
  t.commit();
}

// Gives the same V and four digits that 產生費用支出單 builds inline, so the two forms have to change
// together: 7 gives V0007.
QString 廠商代號(int i) { return QStringLiteral("V%1").arg(i, 4, 10, QChar('0')); }

// Opens a ledger row with nothing paid for each vendor and month that has vouchers, then writes
// payments against the months before the last twelve. It needs the vouchers in place and runs in
// the caller's transaction.
void 產生應付帳款(db::Connection& c, int scale) {
  c.execute("INSERT INTO [廠商帳款] ([廠商代號], [請款年月], [已付金額]) SELECT [廠商代號], substr([日期], 1, 5), 0 "
            "FROM [材料入庫資料] GROUP BY [廠商代號], substr([日期], 1, 5)");
  // Eleven months back plus the current month makes twelve that stay unpaid, because the query
  // takes only months strictly before this one.
  const QString open = 民國年月(qn::clock::today().addMonths(-11));
  const db::RecordArray owed = c.query(
      "SELECT [廠商代號], substr([日期], 1, 5), SUM([總計]) FROM [材料入庫資料] WHERE substr([日期], 1, 5) < ? "
      "GROUP BY [廠商代號], substr([日期], 1, 5) ORDER BY substr([日期], 1, 5), [廠商代號]",
      {open});
  // Without this return, the modulo by the row count below would divide by zero.
  if (owed.isEmpty()) return;
  QHash<QString, int> serials;  // per payment date
  for (int n = 0; n < 15000 * scale; ++n) {
    const int r = n % owed.rowCount();
    // Only the first pass over the owed rows pays money; once n passes the row count, further
    // payments carry 0 and just add volume. After 產生費用支出單 at scale 1 there are 18000 owed rows
    // (108 months, one voucher per vendor and month) for 15000 payments, so all of them carry
    // money and, through the ORDER BY, the oldest months are settled first.
    const double amount = n < owed.rowCount() ? db::val(owed(2, r)) : 0;
    const QString date = owed(1, r) + QStringLiteral("28");
    const QString number = date + QStringLiteral("%1").arg(++serials[date], 3, 10, QChar('0'));
    c.execute("INSERT INTO [付款銷帳資料] ([付款單號], [廠商代號], [日期], [支票金額], [支票號碼], [到期日], [付款銀行], "
              "[現金], [合計], [請款年月], [付款未銷]) VALUES (?, ?, ?, ?, ?, ?, '台灣銀行', 0, ?, '', 0)",
              {number, owed(0, r), date, amount, QStringLiteral("CK%1").arg(n), date, amount});
    c.execute("INSERT INTO [付款銷帳明細] ([請款年月], [應付金額], [已付金額], [未付金額], [本次沖帳], [折讓金額], "
              "[原資料], [原本次沖帳], [原折讓金額], [序], [付款單號]) VALUES (?, ?, 0, ?, ?, 0, 'Y', ?, 0, 1, ?)",
              {owed(1, r), db::val(owed(2, r)), db::val(owed(2, r)), amount, amount, number});
    // A zero payment would leave the ledger as it is, so the UPDATE is skipped.
    if (amount != 0)
      c.execute("UPDATE [廠商帳款] SET [已付金額] = [已付金額] + ? WHERE [廠商代號] = ? AND [請款年月] = ?",
                {amount, owed(0, r), owed(1, r)});
  }
}

// Builds orders, their billing lines and extras, then derives the customer ledger and the receipts
// from them. The later steps query the earlier rows, so the sequence has to stay.
void 產生請款資料(db::Connection& c, int scale) {
  const int customers = 3000, orders = 120000 * scale, perMonth = orders / 120;
  db::Transaction t(c);
  for (int i = 0; i < customers; ++i)
    c.execute("INSERT INTO [客戶資料] ([客戶代號],[客戶簡稱],[客戶全銜],[聯絡人],[電話1],[傳真號碼],[統一編號],[通訊地址],"
              "[發票抬頭],[發票稅率]) VALUES (?, ?, ?, '王小明', '02-22223333', '02-22224444', '12345678', "
              "'新北市中和區中正路100號', ?, 5)",
              {客戶代號(i), QStringLiteral("客戶%1").arg(i), QStringLiteral("晨光客戶%1印刷有限公司").arg(i),
               QStringLiteral("晨光客戶%1印刷有限公司").arg(i)});
  const QDate first = qn::clock::today().addMonths(-119);
  const QString thisMonth = 民國年月(qn::clock::today());
  for (int n = 0; n < orders; ++n) {
    // n / perMonth is the month index from 0 to 119, and n % perMonth restarts the number within
    // each month. This needs orders to be a multiple of 120, which 120000 * scale is.
    const QString ym = 民國年月(QDate(first.year(), first.month(), 1).addMonths(n / perMonth));
    const QString no = ym + QStringLiteral("%1").arg(n % perMonth, 5, 10, QChar('0'));
    const QString day = ym + QStringLiteral("%1").arg(1 + n % 28, 2, 10, QChar('0'));
    // Orders of the current month get a null completion date; the others are completed on the day
    // they were ordered.
    c.execute("INSERT INTO [訂單作業] ([訂單單號],[訂單日期],[客戶代號],[品名],[客戶單號],[上光尺寸],[上光種類],[上光面數],"
              "[完工日期]) VALUES (?, ?, ?, '型錄', ?, '菊全', '亮油', '單面', ?)",
              {no, day, 客戶代號((n * 7919) % customers), QStringLiteral("PO%1").arg(n), ym == thisMonth ? QString() : day});
    c.execute("INSERT INTO [訂單送貨] ([訂單單號],[請款年月],[上光尺寸],[上光種類],[上光面數],[請款數量],[單價],[小計],"
              "[版費]) VALUES (?, ?, '菊全', '亮油', '單面', 1000, 1.2, ?, ?)",
              {no, ym, 1000 + n % 37, n % 5 == 0 ? 300 : 0});
    if (n % 10 == 0)
      c.execute("INSERT INTO [訂單另計] ([內容],[數量],[單位],[單價],[小計],[序],[訂單單號]) "
                "VALUES ('燙金', 1, '式', 120, 120, 1, ?)",
                {no});
  }
  // The ledger: every billed month, what it owes with tax; paid but the last year.
  c.execute("INSERT INTO [客戶帳款] ([客戶代號],[請款年月],[已收金額]) "
            "SELECT o.[客戶代號], p.[請款年月], 0 FROM [訂單作業] o JOIN [訂單送貨] p ON p.[訂單單號] = o.[訂單單號] "
            "GROUP BY o.[客戶代號], p.[請款年月]");
  const QString open = 民國年月(qn::clock::today().addMonths(-11));
  // Extras are summed in a subquery per order, and IFNULL turns the NULL of an order without
  // extras into 0, since NULL would drop that line from the sum. At scale 1 the first order has
  // 1000 + 300 plate fee + 120 extra = 1420, which with 5 percent tax is 1491.
  const db::RecordArray owed = c.query(
      "SELECT o.[客戶代號], p.[請款年月], round(SUM(p.[小計] + p.[版費] + IFNULL((SELECT SUM(x.[小計]) FROM [訂單另計] x "
      "WHERE x.[訂單單號] = p.[訂單單號]), 0)) * 1.05) FROM [訂單作業] o JOIN [訂單送貨] p ON p.[訂單單號] = o.[訂單單號] "
      "WHERE p.[請款年月] < ? GROUP BY o.[客戶代號], p.[請款年月] ORDER BY p.[請款年月], o.[客戶代號]",
      {open});
  QHash<QString, int> serials;  // per receipt date
  for (int r = 0; r < owed.rowCount(); ++r) {
    // Every seventh receipt grants an allowance of 10. For the 1491 above, r = 0, so cash is 1481
    // and the allowance 10, and the ledger below records the full 1491 as settled.
    const double due = db::val(owed(2, r)), allowance = r % 7 == 0 ? 10 : 0;
    const QString number = owed(1, r) + QStringLiteral("28%1").arg(++serials[owed(1, r)], 3, 10, QChar('0'));
    c.execute("INSERT INTO [收款銷帳資料] ([銷帳單號],[客戶代號],[日期],[現金],[支票金額],[合計],[收款未銷],[請款年月]) "
              "VALUES (?, ?, ?, ?, 0, ?, 0, '')",
              {number, owed(0, r), owed(1, r) + QStringLiteral("28"), due - allowance, due - allowance});
    c.execute("INSERT INTO [收款銷帳明細] ([請款年月],[應收金額],[已收金額],[未收金額],[本次沖帳],[折讓金額],[原資料],"
              "[原本次沖帳],[原折讓金額],[序],[銷帳單號]) VALUES (?, ?, 0, ?, ?, ?, 'Y', ?, ?, 1, ?)",
              {owed(1, r), due, due, due - allowance, allowance, due - allowance, allowance, number});
    c.execute("UPDATE [客戶帳款] SET [已收金額] = ? WHERE [客戶代號] = ? AND [請款年月] = ?", {due, owed(0, r), owed(1, r)});
  }
  t.commit();
}

// Returns the median time in milliseconds of one pass through all the statements, or -1 when the
// tool isn't found or no complete round of timings came back.
double 原始耗時(const QString& path, const QStringList& statements, int runs, const QStringList& setup) {
  const QString cli = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
  if (cli.isEmpty()) return -1;
  // SQLCipher derives the key on first access, so the key and cipher settings must come before any
  // query. The count then forces that access here, ahead of the timer, and query results are sent
  // to /dev/null.
  QString script = QStringLiteral("PRAGMA key = '%1';\nPRAGMA cipher_page_size = %2;\nPRAGMA kdf_iter = %3;\n"
                                  "SELECT count(*) FROM sqlite_master;\n.output /dev/null\n")
                       .arg(QString::fromLatin1(kPassword))
                       .arg(db::kCipherPageSize)
                       .arg(db::kCipherKdfIterations);
  // Setup runs before the timer is switched on, so it adds no timing lines that would be counted
  // into the rounds.
  for (const QString& s : setup) script += s + ";\n";
  script += QStringLiteral(".timer on\n");
  for (int r = 0; r < runs; ++r)
    for (const QString& s : statements) script += s + ";\n";
  QProcess p;
  p.start(cli, {path});
  p.write(script.toUtf8());
  // Closing the input lets the tool see the end of the script and exit; otherwise the wait below,
  // which has no time limit, would never return.
  p.closeWriteChannel();
  p.waitForFinished(-1);
  const QString out = QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
  static const QRegularExpression real(QStringLiteral("Run Time: real ([0-9.]+)"));
  std::vector<double> rounds;
  double round = 0;
  int n = 0;
  for (auto it = real.globalMatch(out); it.hasNext();) {
    round += it.next().captured(1).toDouble() * 1000;
    // Timing lines are grouped by the number of statements, so each list entry must yield exactly
    // one. Two statements over three runs give six lines and three sums; a round cut short is
    // dropped.
    if (++n % statements.size() == 0) {
      rounds.push_back(round);
      round = 0;
    }
  }
  if (rounds.empty()) return -1;
  std::sort(rounds.begin(), rounds.end());
  // With an even number of rounds this takes the upper of the two middle values: of four, the
  // third smallest.
  return rounds[rounds.size() / 2];
}

}  // namespace qn::bench

namespace qn::bench {

// Builds customers, phrase lists, orders with their schedule and delivery rows, and daily
// receipts. Its order numbers are the ones 產生物料十年資料 refers to.
void 產生訂單十年資料(db::Connection& c, int scale) {
  db::Transaction t(c);
  const int customers = 3000;
  for (int i = 0; i < customers; ++i)
    c.execute("INSERT INTO [客戶資料] ([客戶代號], [客戶簡稱], [發票稅率], [結帳日]) VALUES (?, ?, 5, '25')",
              {客戶代號(i), QStringLiteral("客戶%1").arg(i)});
  const QStringList sizes = {"菊全", "菊對", "四六全", "四六對", "八開"}, kinds = {"亮油", "霧膜", "亮膜", "UV", "局部UV"},
                    machines = {"A", "B", "C", "D"};
  // The counter runs on across the categories, so the codes are A-001 to A-005, B-006 to B-010 and
  // C-011 to C-014.
  int code = 0;
  for (const auto& [category, items] : {std::pair{QStringLiteral("A-上光尺寸"), sizes},
                                        std::pair{QStringLiteral("B-上光種類"), kinds},
                                        std::pair{QStringLiteral("C-機別"), machines}})
    for (const QString& item : items)
      c.execute("INSERT INTO [片語資料] ([代號], [類別], [內容]) VALUES (?, ?, ?)",
                {category.left(1) + QStringLiteral("-%1").arg(++code, 3, 10, QChar('0')), category, item});
  const int orders = 120000 * scale, perMonth = 1000 * scale;
  const QDate first = qn::clock::today().addMonths(-119);
  for (int n = 0; n < orders; ++n) {
    const QDate month = QDate(first.year(), first.month(), 1).addMonths(n / perMonth);
    const QString ym = 民國年月(month);
    // Serials start at 1 here, so at scale 1 a month runs from 0001 to 1000. 產生物料十年資料 builds order
    // numbers in that range, and changing this format would break the link.
    const QString no = ym + QStringLiteral("%1").arg(n % perMonth + 1, 4, 10, QChar('0'));
    const QString day = ym + QStringLiteral("%1").arg(1 + n % 28, 2, 10, QChar('0'));
    // The last k未完工訂單 orders stay open: null completion date, 送貨 set to N and no delivery row.
    const bool finished = n < orders - k未完工訂單;
    const QString customer = 客戶代號((n * 7919) % customers);
    c.execute("INSERT INTO [訂單作業] ([訂單單號], [訂單日期], [客戶代號], [品名], [上光尺寸], [上光種類], [上光面數], "
              "[機別], [進紙數量], [完工日期], [送貨]) VALUES (?, ?, ?, '型錄', ?, ?, ?, ?, '1000', ?, ?)",
              {no, day, customer, sizes[n % sizes.size()], kinds[n % kinds.size()], n % 2 ? "雙面" : "單面",
               machines[n % machines.size()], finished ? QVariant(day) : QVariant(), finished ? "V" : "N"});
    // A 序 of 0 is stored with 排序 999, above the largest other value here, 36, so it comes last in
    // ascending order.
    if (n % 4 == 0)
      c.execute("INSERT INTO [排程作業] ([訂單單號], [訂單日期], [客戶代號], [機別], [序], [排序]) VALUES (?, ?, ?, ?, ?, ?)",
                {no, day, customer, machines[n % machines.size()], n % 40, n % 40 ? n % 40 : 999});
    if (finished)
      c.execute("INSERT INTO [訂單送貨] ([訂單單號], [請款年月], [小計], [版費], [另計], [另計金額]) VALUES (?, ?, ?, 0, 'N', 0)",
                {no, ym, 1000 + n % 37});
  }
  QHash<QString, int> serials;  // per receipt day
  for (int n = 0; n < 30000 * scale; ++n) {
    // Counts back from today so that the last receipt falls on today and the first, at scale 1,
    // 3649 days earlier.
    const QDate day = qn::clock::today().addDays(-int(qint64(3650) * (30000 * scale - 1 - n) / (30000 * scale)));
    const QString date = 民國年月(day) + QStringLiteral("%1").arg(day.day(), 2, 10, QChar('0'));
    c.execute("INSERT INTO [收款銷帳資料] ([銷帳單號], [客戶代號], [日期], [現金], [合計]) VALUES (?, ?, ?, 1000, 1000)",
              {date + QStringLiteral("%1").arg(++serials[date], 3, 10, QChar('0')), 客戶代號((n * 7919) % customers), date});
  }
  t.commit();
}

}  // namespace qn::bench

namespace qn::bench {

// Pads to four digits, so 7 gives M0007; receipts, issues and the material rows share these codes.
QString 物料代號(int i) { return QStringLiteral("M%1").arg(i, 4, 10, QChar('0')); }

// Writes stock receipts, then issues, and finally the materials themselves, whose balance is known
// only once all movements have been added up.
void 產生物料十年資料(db::Connection& c, int scale) {
  constexpr int materials = 300;
  const QStringList kinds = {"亮油", "霧膜", "亮膜", "UV", "局部UV"};
  const QStringList widths = {"31", "35", "41", "46.5", "52", "63.5"};
  // Name and width depend on m alone, so movements and material rows agree. The width index moves
  // on once per five kinds, so all 30 combinations occur: m = 7 is 亮膜捲料7, width 35.
  auto name = [&](int m) { return kinds[m % kinds.size()] + QStringLiteral("捲料%1").arg(m); };
  auto width = [&](int m) { return widths[(m / kinds.size()) % widths.size()]; };
  db::Transaction t(c);
  std::vector<qint64> balance(materials, 0);
  const QDate today = qn::clock::today();
  const QDate first = QDate(today.year(), today.month(), 1).addMonths(-119);
  // The movements of each month numbered YYYMM + 4-digit serial in the order
  // of their days, the days spread over the month (this month up to today).
  auto movements = [&](int count, const std::function<void(const QString& 代號, const QString& 日期, int month, int n)>& add) {
    int n = 0;
    for (int m = 0; m < 120; ++m) {
      const QDate month = first.addMonths(m);
      // Subtracting two running totals hands out exactly count rows despite the rounding: 20000
      // gives 166, 167, 167 and so on. If a month gets none, the inner loop is skipped and its
      // division by inMonth never happens.
      const int inMonth = int(qint64(count) * (m + 1) / 120 - qint64(count) * m / 120);
      const int days = m == 119 ? today.day() : 28;
      const QString ym = 民國年月(month);
      for (int k = 0; k < inMonth; ++k, ++n)
        add(ym + QStringLiteral("%1").arg(k + 1, 4, 10, QChar('0')),
            ym + QStringLiteral("%1").arg(1 + qint64(k) * days / inMonth, 2, 10, QChar('0')), m, n);
    }
  };
  movements(20000 * scale, [&](const QString& 代號, const QString& 日期, int, int n) {
    const int m = int((qint64(n) * 7919) % materials), quantity = 100 + n % 5 * 100;
    balance[m] += quantity;
    c.executeRepeated("INSERT INTO [物料入庫] ([入庫代號], [日期], [物料代號], [物料名稱], [上光種類], [寬度], [入庫數量], "
                      "[備註]) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                      {代號, 日期, 物料代號(m), name(m), kinds[m % kinds.size()], width(m), QString::number(quantity),
                       n % 10 == 0 ? QStringLiteral("補貨") : QString()});
  });
  // Every other issue before the last three months belongs to a finished
  // order of its month, numbered as the orders are (YYYMM + 4-digit serial).
  movements(40000 * scale, [&](const QString& 代號, const QString& 日期, int month, int n) {
    // The product is taken in 64 bits because 39999 * 104729 is beyond the range of a 32-bit int.
    const int m = int((qint64(n) * 104729) % materials), quantity = 20 + n % 9 * 10;
    balance[m] -= quantity;
    // The serial stays within 1 to 1000, which 產生訂單十年資料 fills in each month from scale 1 up. For n
    // = 2 it is 1 + 74, giving 0075 after the month of the issue.
    const QString order = month < 117 && n % 2 == 0
                              ? 代號.left(5) + QStringLiteral("%1").arg(1 + (n * 37) % 1000, 4, 10, QChar('0'))
                              : QString();
    c.executeRepeated("INSERT INTO [物料出庫] ([出庫代號], [日期], [物料代號], [物料名稱], [上光種類], [寬度], [出庫數量], "
                      "[訂單單號], [備註]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '')",
                      {代號, 日期, 物料代號(m), name(m), kinds[m % kinds.size()], width(m), QString::number(quantity), order});
  });
  // The balances are what the movements moved.
  for (int m = 0; m < materials; ++m)
    c.executeRepeated("INSERT INTO [物料資料] ([物料代號], [物料名稱], [上光種類], [寬度], [庫存], [說明1]) "
                      "VALUES (?, ?, ?, ?, ?, '')",
                      {物料代號(m), name(m), kinds[m % kinds.size()], width(m), QString::number(balance[m])});
  t.commit();
}

}  // namespace qn::bench
