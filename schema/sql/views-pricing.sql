-- One row per order: the order's own columns in table order, the customer's short name after the
-- customer code, and 請款數量, 單價, 小計 of the order's pricing line (NULL while it has none).
-- Outer joins, so an order without a pricing line, or whose customer is gone, is still listed once.
-- Read by name by the order-status lists, the order list and the work tickets.
CREATE VIEW [訂單明細表] AS
SELECT o.[訂單單號]   AS [訂單單號],
       o.[訂單日期]   AS [訂單日期],
       o.[客戶代號]   AS [客戶代號],
       c.[客戶簡稱]   AS [客戶簡稱],
       o.[品名]       AS [品名],
       o.[載紙月]     AS [載紙月],
       o.[載紙日]     AS [載紙日],
       o.[上光尺寸]   AS [上光尺寸],
       o.[上光種類]   AS [上光種類],
       o.[載紙地點]   AS [載紙地點],
       o.[上光面數]   AS [上光面數],
       o.[機別]       AS [機別],
       o.[載紙司機]   AS [載紙司機],
       o.[進紙數量]   AS [進紙數量],
       o.[完工數量]   AS [完工數量],
       o.[請款單號]   AS [請款單號],
       o.[廠商代號]   AS [廠商代號],
       o.[廠商簡稱]   AS [廠商簡稱],
       o.[送貨地址]   AS [送貨地址],
       o.[備註]       AS [備註],
       o.[送貨]       AS [送貨],
       o.[送貨狀態]   AS [送貨狀態],
       o.[送貨日期]   AS [送貨日期],
       o.[完工日期]   AS [完工日期],
       o.[客戶單號]   AS [客戶單號],
       o.[物料代號]   AS [物料代號],
       o.[出庫數量]   AS [出庫數量],
       o.[原出庫數量] AS [原出庫數量],
       o.[經辦]       AS [經辦],
       p.[請款數量]   AS [請款數量],
       p.[單價]       AS [單價],
       p.[小計]       AS [小計]
FROM [訂單作業] AS o
LEFT JOIN [客戶資料] AS c ON c.[客戶代號] = o.[客戶代號]
LEFT JOIN [訂單送貨] AS p ON p.[訂單單號] = o.[訂單單號];

-- One row per order that has a pricing line: the order's number, job name and completion date with the
-- machine class, operator, coating, completed quantity and amount of its pricing line. Size, kind and
-- quantity are taken from the pricing line (as priced), like the machine and the amount beside them.
-- No filter on finishing: the reports filter on 完工日期 themselves, and an empty from-date is meant to
-- take orders with an empty 完工日期 as well.
CREATE VIEW [產能產量明細表] AS
SELECT o.[訂單單號]     AS [訂單單號],
       o.[品名]         AS [品名],
       p.[上光尺寸]     AS [上光尺寸],
       p.[上光種類]     AS [上光種類],
       p.[完工數量]     AS [完工數量],
       p.[小計]         AS [小計],
       o.[完工日期]     AS [完工日期],
       p.[車別]         AS [車別],
       p.[領機人員代號] AS [領機人員代號],
       p.[領機人員]     AS [領機人員]
FROM [訂單作業] AS o
INNER JOIN [訂單送貨] AS p ON p.[訂單單號] = o.[訂單單號];
