-- Delivery-note print rows: one row per row of the print copy 送貨明細報表, with its note's
-- header and customer. The layouts read the columns by position:
--   0 送貨單號, 1 送貨日期, 2 客戶代號, 3 customer name, 4 聯絡電話, 6 送貨地址, 7 送貨司機,
--   8-12 the order and job, 14 the delivered quantity, 15-16 the remarks, 18 the phone printed
--   after the delivery address.
-- Positions 5, 13 and 17 are not printed; they carry the destination's short name, the billed
-- quantity and the machine so that every line column of the copy is present.
-- The customer name is 客戶全銜, as on the per-order delivery note. The address printed is the
-- destination firm's, so the phone after it is that firm's (廠商電話); position 4 keeps the
-- customer's contact phone.
-- 序 follows for the order the print reads in (送貨單號, 序), and 工作站 last, for the filter
-- that keeps each workstation's print apart. Outer joins keep one row per copied row even when
-- a note or its customer has gone meanwhile.
CREATE VIEW [送貨單查詢] AS
SELECT
  w.[送貨單號]     AS [送貨單號],
  d.[送貨日期]     AS [送貨日期],
  d.[客戶代號]     AS [客戶代號],
  c.[客戶全銜]     AS [客戶全銜],
  d.[聯絡電話]     AS [聯絡電話],
  d.[廠商簡稱]     AS [廠商簡稱],
  d.[送貨地址]     AS [送貨地址],
  d.[送貨司機]     AS [送貨司機],
  w.[訂單單號]     AS [訂單單號],
  w.[品名]         AS [品名],
  w.[上光尺寸]     AS [上光尺寸],
  w.[上光種類]     AS [上光種類],
  w.[面數]         AS [面數],
  w.[進紙數量]     AS [進紙數量],
  w.[數量]         AS [數量],
  d.[備註1]        AS [備註1],
  d.[備註2]        AS [備註2],
  w.[車別]         AS [車別],
  d.[廠商電話]     AS [廠商電話],
  w.[序]           AS [序],
  w.[工作站]       AS [工作站]
FROM [送貨明細報表] w
LEFT JOIN [送貨資料] d ON d.[送貨單號] = w.[送貨單號]
LEFT JOIN [客戶資料] c ON c.[客戶代號] = d.[客戶代號];

-- Per-order delivery note: one row per order, with its pricing line and customer; the layout
-- binds the columns by name and selects on 訂單單號.
-- The note is printed right after the order is priced, so size, kind, sides, finished
-- quantity and remark are taken as priced (the pricing line) and fall back to the order's own
-- values while the order has no pricing line yet.
-- 送貨地址 is the order's chosen delivery address; 送貨電話 is the phone of the firm the
-- order goes to (廠商資料.電話1 of its 廠商代號), or the customer's 電話1 when the order names
-- no destination firm and so goes to the customer itself.
CREATE VIEW [送貨單] AS
SELECT
  o.[訂單單號]     AS [訂單單號],
  o.[客戶代號]     AS [客戶代號],
  c.[客戶全銜]     AS [客戶全銜],
  o.[送貨地址]     AS [送貨地址],
  CASE WHEN trim(IFNULL(o.[廠商代號], '')) <> '' THEN v.[電話1] ELSE c.[電話1] END AS [送貨電話],
  p.[送貨司機]     AS [送貨司機],
  o.[廠商簡稱]     AS [廠商簡稱],
  o.[品名]         AS [品名],
  CASE WHEN p.[訂單單號] IS NULL THEN o.[上光尺寸] ELSE p.[上光尺寸] END AS [上光尺寸],
  CASE WHEN p.[訂單單號] IS NULL THEN o.[上光種類] ELSE p.[上光種類] END AS [上光種類],
  CASE WHEN p.[訂單單號] IS NULL THEN o.[上光面數] ELSE p.[上光面數] END AS [上光面數],
  CASE WHEN p.[訂單單號] IS NULL THEN o.[完工數量] ELSE p.[完工數量] END AS [完工數量],
  CASE WHEN p.[訂單單號] IS NULL THEN o.[備註] ELSE p.[備註] END AS [備註]
FROM [訂單作業] o
LEFT JOIN [訂單送貨] p ON p.[訂單單號] = o.[訂單單號]
LEFT JOIN [客戶資料] c ON c.[客戶代號] = o.[客戶代號]
LEFT JOIN [廠商資料] v ON v.[廠商代號] = o.[廠商代號];
