-- Rows the schedule window lays out: every unfinished order (完工日期 empty or NULL), scheduled or not,
-- with its sequence 序 from 排程作業 (0 when the order has no schedule row yet).
-- The twelve columns are read by position into the schedule grid, in this order; the window sorts by
-- 機別, 序, 訂單單號. The order's own values (and the customer's current short name) are shown rather
-- than the copies kept in 排程作業, so a schedule save never writes stale values back over an order that
-- was changed in the order window after it was scheduled; a save makes the two equal anyway.
CREATE VIEW [排程作業1] AS
SELECT o.[訂單單號]               AS [訂單單號],
       o.[訂單日期]               AS [訂單日期],
       o.[客戶代號]               AS [客戶代號],
       c.[客戶簡稱]               AS [客戶簡稱],
       o.[品名]                   AS [品名],
       o.[進紙數量]               AS [進紙數量],
       o.[上光尺寸]               AS [上光尺寸],
       o.[上光種類]               AS [上光種類],
       o.[上光面數]               AS [面數],
       o.[廠商簡稱]               AS [送貨廠商],
       o.[機別]                   AS [機別],
       coalesce(s.[序], 0)        AS [序]
FROM [訂單作業] AS o
LEFT JOIN [客戶資料] AS c ON c.[客戶代號] = o.[客戶代號]
LEFT JOIN [排程作業] AS s ON s.[訂單單號] = o.[訂單單號]
WHERE o.[完工日期] IS NULL OR trim(o.[完工日期]) = '';
