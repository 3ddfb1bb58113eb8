-- 應付帳齡分析: per vendor and billing month what was payable, paid, allowed and still unpaid.
-- 廠商代號 must stay the second column (the layout reads the array by position).
-- Derived from 訂單未付明細, so that a month counts as settled here exactly when the payment
-- window no longer offers it: 應付金額 and 未付金額 as there; 折讓 = the allowances of the payment
-- lines on that vendor and month, counted only where the vendor month has a ledger row (a payment
-- posts nothing for a month without one), so that 已付金額 = the ledger's written-off amount less
-- those allowances is never made negative by them, and 應付金額 - 已付金額 - 折讓 = 未付金額.
-- Made on a new database and once on an older one (its version stamp tells); runs again without harm.
DROP VIEW IF EXISTS [應付帳齡分析];
CREATE VIEW [應付帳齡分析] AS
SELECT
  u.[請款年月] AS [請款年月],
  u.[廠商代號] AS [廠商代號],
  v.[廠商簡稱] AS [廠商簡稱],
  v.[電話1]    AS [電話1],
  u.[應付金額] AS [應付金額],
  u.[已付金額] - ifnull(p.[折讓金額], 0) AS [已付金額],
  ifnull(p.[折讓金額], 0) AS [折讓],
  u.[未付金額] AS [未付金額]
FROM [訂單未付明細] AS u
LEFT JOIN [廠商資料] AS v ON v.[廠商代號] = u.[廠商代號]
LEFT JOIN (SELECT h.[廠商代號] AS [廠商代號], d.[請款年月] AS [請款年月],
                  sum(ifnull(d.[折讓金額], 0)) AS [折讓金額]
           FROM [付款銷帳明細] AS d
           JOIN [付款銷帳資料] AS h ON h.[付款單號] = d.[付款單號]
           JOIN [廠商帳款] AS a ON a.[廠商代號] = h.[廠商代號] AND a.[請款年月] = d.[請款年月]
           GROUP BY h.[廠商代號], d.[請款年月]) AS p
  ON p.[廠商代號] = u.[廠商代號] AND p.[請款年月] = u.[請款年月];
