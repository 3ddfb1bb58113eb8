-- Invoice print rows: one row per row of the print copy 發票明細報表, with its invoice's
-- header and the customer's full name. The invoice form layouts read the columns by position:
--   0 發票號碼, 1 建檔日期, 2 建檔時間, 4 客戶全銜, 5 the buyer's 統一編號, 6 課稅別,
--   7-10 the line (發票品名, 數量, 單價, 金額), 11-13 備註1-3, 14-16 合計, 稅額, 總計.
-- Position 3 is not printed and carries the customer code. The buyer's tax id is the
-- invoice's own 統一編號, which the clerk may have corrected on the invoice.
-- 序 follows for the order the print reads in (發票號碼, 序), and 工作站 last, for the filter
-- that keeps each workstation's print apart. Outer joins keep one row per copied row, blank
-- rows included (their header columns still filled).
CREATE VIEW [發票列印作業查詢] AS
SELECT
  w.[發票號碼]     AS [發票號碼],
  h.[建檔日期]     AS [建檔日期],
  h.[建檔時間]     AS [建檔時間],
  h.[客戶代號]     AS [客戶代號],
  c.[客戶全銜]     AS [客戶全銜],
  h.[統一編號]     AS [統一編號],
  h.[課稅別]       AS [課稅別],
  w.[發票品名]     AS [發票品名],
  w.[數量]         AS [數量],
  w.[單價]         AS [單價],
  w.[金額]         AS [金額],
  h.[備註1]        AS [備註1],
  h.[備註2]        AS [備註2],
  h.[備註3]        AS [備註3],
  h.[合計]         AS [合計],
  h.[稅額]         AS [稅額],
  h.[總計]         AS [總計],
  w.[序]           AS [序],
  w.[工作站]       AS [工作站]
FROM [發票明細報表] w
LEFT JOIN [發票列印作業] h ON h.[發票號碼] = w.[發票號碼]
LEFT JOIN [客戶資料] c ON c.[客戶代號] = h.[客戶代號];
