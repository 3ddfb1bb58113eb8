-- Payslip rows: every pay record with its employee's name and transfer account.
-- Read by the payslips, the monthly and yearly salary reports and the bank-transfer list,
-- always by column name and filtered on the plain names 薪資月份 and 員工代號, so each
-- name occurs once: every column of the pay record (which keeps its own 日月薪, 全勤獎金,
-- 職務加給, 所得稅 and so on), then 員工姓名 and 轉帳帳號 of the employee.
-- A LEFT JOIN keeps a pay record whose employee row is gone (possible only after a
-- conversion), so no payslip and no amount drops out of the salary totals; its name and
-- account then read as empty text, the same as a missing value reads everywhere else, and
-- the transfer list places it among the payslips without an account.
-- No order of its own: every reader orders by 薪資月份 and 員工代號 itself.
CREATE VIEW [員工薪資表] AS
SELECT
  p.[薪資單號],
  p.[薪資月份],
  p.[員工代號],
  p.[日月薪],
  p.[應到天數],
  p.[實到天數],
  p.[本薪],
  p.[加項1],
  p.[加項1元],
  p.[加項2],
  p.[加項2元],
  p.[全勤獎金],
  p.[加班費1時],
  p.[加班費1單],
  p.[加班費1元],
  p.[加班費2時],
  p.[加班費2單],
  p.[加班費2元],
  p.[職務加給],
  p.[其他加項],
  p.[勞保費],
  p.[健保費],
  p.[所得稅],
  p.[事假1],
  p.[事假2],
  p.[病假1],
  p.[病假2],
  p.[特休],
  p.[減項1],
  p.[減項1元],
  p.[減項2],
  p.[減項2元],
  p.[遲到扣款1],
  p.[遲到扣款2],
  p.[遲到扣款3],
  p.[曠職1],
  p.[曠職2],
  p.[借支],
  p.[其他減項],
  p.[加項合計],
  p.[減項合計],
  p.[實發金額],
  p.[備註],
  coalesce(e.[員工姓名], '') AS [員工姓名],
  coalesce(e.[轉帳帳號], '') AS [轉帳帳號]
FROM [發薪資料] AS p
LEFT JOIN [員工資料] AS e ON e.[員工代號] = p.[員工代號];
