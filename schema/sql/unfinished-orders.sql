-- The unfinished orders are found through the ordinary index on 完工日期. An index over part of the
-- table (CREATE INDEX … WHERE) is never used: the engine of Debian 12 (SQLite 3.15.2) answers
-- `x IN (SELECT a FROM t)` from such an index on t(a) as if t held only the rows of the index. The
-- index of the unfinished orders that version 5 made was one; it goes here.
DROP INDEX IF EXISTS [ix_訂單作業_未完工];
CREATE INDEX IF NOT EXISTS [ix_訂單作業_完工日期] ON [訂單作業] ([完工日期]);

-- Rows the schedule window lays out: every unfinished order (完工日期 empty or NULL), scheduled or not,
-- with its sequence 序 from 排程作業 (0 when the order has no schedule row yet).
-- The twelve columns are read by position into the schedule grid, in this order; the window sorts by
-- 機別, 序, 訂單單號. The order's own values (and the customer's current short name) are shown rather
-- than the copies kept in 排程作業, so a schedule save never writes stale values back over an order that
-- was changed in the order window after it was scheduled; a save makes the two equal anyway.
-- An empty 完工日期 is NULL or blanks alone, and a text of blanks alone sorts before '!': so written,
-- the condition is answered from the index on 完工日期 (its NULLs and the few texts before '!')
-- instead of a reading of every order ever taken.
DROP VIEW IF EXISTS [排程作業1];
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
WHERE o.[完工日期] IS NULL OR (o.[完工日期] < '!' AND trim(o.[完工日期]) = '');
