-- 每月付款: what each vendor is owed per billing month, one row per vendor and month.
-- Derived from the expense vouchers, the only source of payables: a voucher's billing month is
-- the first five characters of its date (no closing-day shift), exactly the month whose
-- 廠商帳款 row the voucher save opens; 合計, 稅額 and 總計 are the sums of the voucher headers'
-- amounts. Vouchers without a date or a vendor open no month and are left out (the ledger
-- rebuild inserts one 廠商帳款 row per row of this query). Vendor columns are outer-joined.
CREATE VIEW [每月付款] AS
SELECT
  substr(h.[日期], 1, 5) AS [請款年月],
  h.[廠商代號]           AS [廠商代號],
  v.[廠商簡稱]           AS [廠商簡稱],
  v.[電話1]              AS [電話1],
  v.[聯絡人]             AS [聯絡人],
  sum(ifnull(h.[合計], 0)) AS [合計],
  sum(ifnull(h.[稅額], 0)) AS [稅額],
  sum(ifnull(h.[總計], 0)) AS [總計]
FROM [材料入庫資料] AS h
LEFT JOIN [廠商資料] AS v ON v.[廠商代號] = h.[廠商代號]
WHERE trim(substr(ifnull(h.[日期], ''), 1, 5)) <> ''
  AND trim(ifnull(h.[廠商代號], '')) <> ''
GROUP BY substr(h.[日期], 1, 5), h.[廠商代號];

-- 訂單未付明細: per vendor and billing month what is due, what has been written off and what is
-- still open; the payment window loads the months whose 未付金額 is not 0.
-- Derived: 應付金額 = the month's voucher totals with tax (每月付款.總計, what a payment settles);
-- 已付金額 = the month's 廠商帳款.已付金額 (payments plus allowances, so every stored payment lowers
-- what is open); 未付金額 = 應付金額 - 已付金額. The months are those of the vouchers together with
-- the ledger months that hold a written-off amount, so that a month whose vouchers were deleted or
-- re-dated after payments shows as overpaid (negative, which counts as open) instead of vanishing,
-- while a ledger month left with nothing due and nothing paid does not show up as a settled month
-- of zeros (as 送貨未銷明細 treats the customer ledger). Fully settled months stay in the query
-- with 未付金額 0; the payment window filters them out, the aged list prints them as paid.
CREATE VIEW [訂單未付明細] AS
SELECT
  k.[廠商代號] AS [廠商代號],
  k.[請款年月] AS [請款年月],
  ifnull(m.[總計], 0) AS [應付金額],
  ifnull(a.[已付金額], 0) AS [已付金額],
  ifnull(m.[總計], 0) - ifnull(a.[已付金額], 0) AS [未付金額]
FROM (SELECT [廠商代號], [請款年月] FROM [每月付款]
      UNION
      SELECT [廠商代號], [請款年月] FROM [廠商帳款] WHERE ifnull([已付金額], 0) <> 0) AS k
LEFT JOIN [每月付款] AS m ON m.[廠商代號] = k.[廠商代號] AND m.[請款年月] = k.[請款年月]
LEFT JOIN [廠商帳款] AS a ON a.[廠商代號] = k.[廠商代號] AND a.[請款年月] = k.[請款年月];

-- 付款銷帳明細表: one row per payment with its vendor's short name, for the payment list.
-- Derived: every payment of 付款銷帳資料 (outer join, so a payment is never lost) with the
-- columns the list binds, filters and orders by.
CREATE VIEW [付款銷帳明細表] AS
SELECT
  p.[付款單號] AS [付款單號],
  p.[廠商代號] AS [廠商代號],
  v.[廠商簡稱] AS [廠商簡稱],
  p.[日期]     AS [日期],
  p.[支票號碼] AS [支票號碼],
  p.[支票金額] AS [支票金額],
  p.[現金]     AS [現金],
  p.[合計]     AS [合計],
  p.[到期日]   AS [到期日],
  p.[付款銀行] AS [付款銀行]
FROM [付款銷帳資料] AS p
LEFT JOIN [廠商資料] AS v ON v.[廠商代號] = p.[廠商代號];

-- 廠商應付明細: one row per expense-voucher line with the voucher's vendor and date and the
-- vendor's short name and tax rate, for the vendor payables detail.
-- Derived: every line of 材料入庫明細 joined with its header 材料入庫資料 on 入庫單號 (a line whose
-- header is gone is no payable); the vendor is outer-joined so that no line is lost.
CREATE VIEW [廠商應付明細] AS
SELECT
  h.[廠商代號] AS [廠商代號],
  v.[廠商簡稱] AS [廠商簡稱],
  v.[發票稅率] AS [發票稅率],
  d.[入庫單號] AS [入庫單號],
  h.[日期]     AS [日期],
  d.[序]       AS [序],
  d.[材料名稱] AS [材料名稱],
  d.[數量]     AS [數量],
  d.[單位]     AS [單位],
  d.[單價]     AS [單價],
  d.[小計]     AS [小計]
FROM [材料入庫明細] AS d
JOIN [材料入庫資料] AS h ON h.[入庫單號] = d.[入庫單號]
LEFT JOIN [廠商資料] AS v ON v.[廠商代號] = h.[廠商代號];

-- 應付帳齡分析 (per vendor and billing month what was payable, paid, allowed and unpaid) is made
-- by the upgrade step payables-aging.sql.
