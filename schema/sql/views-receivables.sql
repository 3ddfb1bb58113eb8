-- What is billed, and so what is receivable, comes from the orders' pricing lines:
-- an order is billed in the month held by its pricing line (訂單送貨.請款年月, not empty) and
-- owes the line's amount 小計, its plate fee 版費 and the amounts 小計 of its extra-charge
-- lines (訂單另計), exactly what the billing statement lists and adds up. The customer is the
-- order's. Tax is the statement's: the customer-month total × 發票稅率 / 100, rounded to whole
-- units (round() goes halves away from zero), and the receivable is the total with tax.
-- The same sum as 請款合計 in core/price.h, written out here; the tax and
-- the total with tax are placeholders ({{稅額 …}} and {{含稅 …}}, the total and the rate
-- after the name, parted by a semicolon), which the schema builder writes out as the
-- program's statements write them (schema/moneysql.h, core/price.h).
-- Pricing-line amounts may be stored as numeric text; they are read by their numeric value,
-- a missing value counting 0.

-- Statement lines: one row per extra-charge line of a billed order, or one row with empty
-- extra-charge columns for an order without extra charges. 客戶代號 and 請款年月 stand third
-- and fourth, as the statement looks ahead by position; the rest is read by name.
-- Size, kind and sides are the ones the order was priced with.
CREATE VIEW [請款明細] AS
SELECT
  o.[訂單單號]     AS [訂單單號],
  o.[訂單日期]     AS [訂單日期],
  o.[客戶代號]     AS [客戶代號],
  p.[請款年月]     AS [請款年月],
  c.[客戶全銜]     AS [客戶全銜],
  c.[通訊地址]     AS [通訊地址],
  c.[電話1]        AS [電話1],
  c.[傳真號碼]     AS [傳真號碼],
  c.[聯絡人]       AS [聯絡人],
  c.[發票抬頭]     AS [發票抬頭],
  c.[統一編號]     AS [統一編號],
  c.[發票稅率]     AS [發票稅率],
  o.[品名]         AS [品名],
  o.[客戶單號]     AS [客戶單號],
  p.[上光尺寸]     AS [上光尺寸],
  p.[上光種類]     AS [上光種類],
  p.[上光面數]     AS [上光面數],
  IFNULL(CAST(p.[請款數量] AS REAL), 0) AS [請款數量],
  IFNULL(CAST(p.[單價] AS REAL), 0)     AS [單價],
  IFNULL(CAST(p.[小計] AS REAL), 0)     AS [小計],
  IFNULL(CAST(p.[版費] AS REAL), 0)     AS [版費],
  x.[內容]         AS [內容],
  x.[數量]         AS [數量],
  x.[單位]         AS [單位],
  x.[單價]         AS [另計單價],
  x.[小計]         AS [另計小計],
  x.[序]           AS [序]
FROM [訂單送貨] p
JOIN [訂單作業] o ON o.[訂單單號] = p.[訂單單號]
LEFT JOIN [客戶資料] c ON c.[客戶代號] = o.[客戶代號]
LEFT JOIN [訂單另計] x ON x.[訂單單號] = p.[訂單單號]
WHERE trim(IFNULL(p.[請款年月], '')) <> '';

-- Monthly billing by destination firm: one row per billing month, customer and the firm the
-- orders went to (訂單作業.廠商代號, empty for orders going to the customer itself), with the
-- billed amount before tax. No window reads it by itself; 每月請款 adds it up per customer and
-- month. Tax is charged on a customer's whole month, so it is not split by firm.
CREATE VIEW [每月請款_廠別] AS
SELECT
  p.[請款年月]            AS [請款年月],
  o.[客戶代號]            AS [客戶代號],
  IFNULL(o.[廠商代號], '') AS [廠商代號],
  MAX(o.[廠商簡稱])       AS [廠商簡稱],
  SUM(IFNULL(CAST(p.[小計] AS REAL), 0) + IFNULL(CAST(p.[版費] AS REAL), 0)
      + IFNULL((SELECT SUM(IFNULL(CAST(x.[小計] AS REAL), 0)) FROM [訂單另計] x
                WHERE x.[訂單單號] = p.[訂單單號]), 0)) AS [合計]
FROM [訂單送貨] p
JOIN [訂單作業] o ON o.[訂單單號] = p.[訂單單號]
WHERE trim(IFNULL(p.[請款年月], '')) <> ''
GROUP BY p.[請款年月], o.[客戶代號], IFNULL(o.[廠商代號], '');

-- Monthly billing: one row per customer and billing month with billed orders; 合計 before
-- tax, 稅額 on the month's total, 總計 with tax (the tax and the total rounded as the
-- statement rounds them): the figures of that month's billing statement. The summary layouts
-- read the columns by name.
CREATE VIEW [每月請款] AS
SELECT
  b.[請款年月]     AS [請款年月],
  b.[客戶代號]     AS [客戶代號],
  c.[客戶簡稱]     AS [客戶簡稱],
  c.[電話1]        AS [電話1],
  c.[聯絡人]       AS [聯絡人],
  c.[發票抬頭]     AS [發票抬頭],
  c.[統一編號]     AS [統一編號],
  b.[合計]         AS [合計],
  {{稅額 b.[合計]; IFNULL(CAST(c.[發票稅率] AS REAL), 0)}} AS [稅額],
  {{含稅 b.[合計]; IFNULL(CAST(c.[發票稅率] AS REAL), 0)}} AS [總計]
FROM (
  SELECT f.[請款年月] AS [請款年月], f.[客戶代號] AS [客戶代號], SUM(f.[合計]) AS [合計]
  FROM [每月請款_廠別] f
  GROUP BY f.[請款年月], f.[客戶代號]
) b
LEFT JOIN [客戶資料] c ON c.[客戶代號] = b.[客戶代號];

-- Amounts due per customer and billing month: 應收金額 is the month's billed total with tax
-- (每月請款.總計), 已收金額 the ledger's received amount (客戶帳款, payments and allowances),
-- 未收金額 = 應收金額 − 已收金額. Months come from the billing and from the ledger rows that
-- hold a received amount, so an overpaid month (negative 未收金額) stays visible to the
-- receipts window. Readers filter on the numeric 未收金額.
CREATE VIEW [送貨未銷明細] AS
SELECT
  k.[客戶代號]     AS [客戶代號],
  k.[請款年月]     AS [請款年月],
  IFNULL(m.[總計], 0)     AS [應收金額],
  IFNULL(a.[已收金額], 0) AS [已收金額],
  IFNULL(m.[總計], 0) - IFNULL(a.[已收金額], 0) AS [未收金額]
FROM (
  SELECT [客戶代號], [請款年月] FROM [每月請款]
  UNION
  SELECT [客戶代號], [請款年月] FROM [客戶帳款] WHERE IFNULL([已收金額], 0) <> 0
) k
LEFT JOIN [每月請款] m ON m.[客戶代號] = k.[客戶代號] AND m.[請款年月] = k.[請款年月]
LEFT JOIN [客戶帳款] a ON a.[客戶代號] = k.[客戶代號] AND a.[請款年月] = k.[請款年月];

-- Receivables by billing month: the rows of 送貨未銷明細 with the customer's short name and
-- phone, the received amount split into money (已收金額) and allowances (折讓, the 折讓金額 of
-- the customer's receipt lines for the month), so that 應收金額 − 已收金額 − 折讓 = 未收金額.
-- Allowances count only for months that have a ledger row, as a receipt posts nothing for a
-- month without one. 客戶代號 stands second: the layout reads it by position.
CREATE VIEW [應收帳齡分析] AS
SELECT
  u.[請款年月]     AS [請款年月],
  u.[客戶代號]     AS [客戶代號],
  c.[客戶簡稱]     AS [客戶簡稱],
  c.[電話1]        AS [電話1],
  u.[應收金額]     AS [應收金額],
  u.[已收金額] - IFNULL(r.[折讓], 0) AS [已收金額],
  IFNULL(r.[折讓], 0) AS [折讓],
  u.[未收金額]     AS [未收金額]
FROM [送貨未銷明細] u
LEFT JOIN (
  SELECT h.[客戶代號] AS [客戶代號], d.[請款年月] AS [請款年月],
         SUM(IFNULL(d.[折讓金額], 0)) AS [折讓]
  FROM [收款銷帳明細] d
  JOIN [收款銷帳資料] h ON h.[銷帳單號] = d.[銷帳單號]
  WHERE EXISTS (SELECT 1 FROM [客戶帳款] a
                WHERE a.[客戶代號] = h.[客戶代號] AND a.[請款年月] = d.[請款年月])
  GROUP BY h.[客戶代號], d.[請款年月]
) r ON r.[客戶代號] = u.[客戶代號] AND r.[請款年月] = u.[請款年月]
LEFT JOIN [客戶資料] c ON c.[客戶代號] = u.[客戶代號];

-- Receipts list: every receipt with its customer's short name; a receipt whose customer row
-- is gone is still listed (by its code). The list selects and orders by name.
CREATE VIEW [收款銷帳明細表] AS
SELECT
  r.[銷帳單號]     AS [銷帳單號],
  r.[客戶代號]     AS [客戶代號],
  c.[客戶簡稱]     AS [客戶簡稱],
  r.[日期]         AS [日期],
  r.[票面銀行]     AS [票面銀行],
  r.[支票號碼]     AS [支票號碼],
  r.[支票金額]     AS [支票金額],
  r.[現金]         AS [現金],
  r.[備註]         AS [備註],
  r.[到期日]       AS [到期日],
  r.[入帳銀行]     AS [入帳銀行],
  r.[合計]         AS [合計],
  r.[收款未銷]     AS [收款未銷],
  r.[未收總計]     AS [未收總計],
  r.[請款年月]     AS [請款年月]
FROM [收款銷帳資料] r
LEFT JOIN [客戶資料] c ON c.[客戶代號] = r.[客戶代號];
