-- The allowances written off each customer's billing months, kept beside the receipts so the
-- receivables by month read one row per customer and month instead of adding up years of
-- receipt lines. The figure is the one 應收帳齡分析 counts (views-receivables.sql): the
-- 折讓金額 of every receipt line of the month whose receipt names the customer, a missing
-- amount counting 0. 件數 is how many such lines there are: a row stands exactly while the
-- month has one. Lines without a month and receipts without a customer are left out, as no
-- ledger month can match them.
--
-- The triggers below keep the figures in the transaction of whatever writes the receipts or
-- their lines, by the change each row makes. Nothing else writes this table. 折讓 is a sum of
-- changes and may carry a rounding residue of the floating-point sums: readers read it
-- rounded to 4 places.

-- Made from the receipts as they are: a second run makes it again from scratch.
DROP TRIGGER IF EXISTS [收款折讓月計_收款銷帳明細_新增];
DROP TRIGGER IF EXISTS [收款折讓月計_收款銷帳明細_刪除];
DROP TRIGGER IF EXISTS [收款折讓月計_收款銷帳明細_修改];
DROP TRIGGER IF EXISTS [收款折讓月計_收款銷帳資料_新增];
DROP TRIGGER IF EXISTS [收款折讓月計_收款銷帳資料_刪除];
DROP TRIGGER IF EXISTS [收款折讓月計_收款銷帳資料_修改];
DROP VIEW IF EXISTS [收款折讓月計異動];
DROP TABLE IF EXISTS [收款折讓月計];

CREATE TABLE [收款折讓月計] (
  [客戶代號] TEXT COLLATE NOCASE NOT NULL,  -- the receipt's customer
  [請款年月] TEXT COLLATE NOCASE NOT NULL,  -- the receipt line's month as stored
  [折讓]     REAL NOT NULL DEFAULT 0,       -- allowances written off the month
  [件數]     INTEGER NOT NULL DEFAULT 0,    -- receipt lines of the month
  PRIMARY KEY ([客戶代號], [請款年月])
) WITHOUT ROWID;  -- looked up by its key alone, one search a month

INSERT INTO [收款折讓月計] ([客戶代號], [請款年月], [折讓], [件數])
SELECT h.[客戶代號], d.[請款年月], SUM(IFNULL(d.[折讓金額], 0)), count(*)
FROM [收款銷帳明細] d
JOIN [收款銷帳資料] h ON h.[銷帳單號] = d.[銷帳單號]
WHERE trim(IFNULL(h.[客戶代號], '')) <> '' AND trim(IFNULL(d.[請款年月], '')) <> ''
GROUP BY h.[客戶代號], d.[請款年月];

-- A change to one customer's month: rows inserted here add 折讓 and 件數 to the month's row,
-- making it when it is missing and dropping it when no line of the month is left. Each
-- trigger below inserts its changes here; the view itself never holds a row.
CREATE VIEW [收款折讓月計異動] AS
SELECT [客戶代號], [請款年月], [折讓], [件數] FROM [收款折讓月計] WHERE 0;

CREATE TRIGGER [收款折讓月計異動_加入] INSTEAD OF INSERT ON [收款折讓月計異動]
WHEN trim(IFNULL(NEW.[客戶代號], '')) <> '' AND trim(IFNULL(NEW.[請款年月], '')) <> ''
BEGIN
  INSERT INTO [收款折讓月計] ([客戶代號], [請款年月], [折讓], [件數])
  SELECT NEW.[客戶代號], NEW.[請款年月], 0, 0
  WHERE NOT EXISTS (SELECT 1 FROM [收款折讓月計]
                    WHERE [客戶代號] = NEW.[客戶代號] AND [請款年月] = NEW.[請款年月]);
  UPDATE [收款折讓月計] SET [折讓] = [折讓] + NEW.[折讓], [件數] = [件數] + NEW.[件數]
  WHERE [客戶代號] = NEW.[客戶代號] AND [請款年月] = NEW.[請款年月];
  DELETE FROM [收款折讓月計]
  WHERE [客戶代號] = NEW.[客戶代號] AND [請款年月] = NEW.[請款年月] AND [件數] = 0;
END;

-- A receipt line counts under its receipt's customer: as it now stands when it is written, by
-- the values it had when it is changed or deleted.
CREATE TRIGGER [收款折讓月計_收款銷帳明細_新增] AFTER INSERT ON [收款銷帳明細]
BEGIN
  INSERT INTO [收款折讓月計異動]
  SELECT h.[客戶代號], NEW.[請款年月], IFNULL(NEW.[折讓金額], 0), 1
  FROM [收款銷帳資料] h WHERE h.[銷帳單號] = NEW.[銷帳單號];
END;

CREATE TRIGGER [收款折讓月計_收款銷帳明細_刪除] AFTER DELETE ON [收款銷帳明細]
BEGIN
  INSERT INTO [收款折讓月計異動]
  SELECT h.[客戶代號], OLD.[請款年月], -IFNULL(OLD.[折讓金額], 0), -1
  FROM [收款銷帳資料] h WHERE h.[銷帳單號] = OLD.[銷帳單號];
END;

CREATE TRIGGER [收款折讓月計_收款銷帳明細_修改] AFTER UPDATE OF [銷帳單號], [請款年月], [折讓金額] ON [收款銷帳明細]
WHEN OLD.[銷帳單號] IS NOT NEW.[銷帳單號] OR OLD.[請款年月] IS NOT NEW.[請款年月]
  OR OLD.[折讓金額] IS NOT NEW.[折讓金額]
BEGIN
  INSERT INTO [收款折讓月計異動]
  SELECT h.[客戶代號], OLD.[請款年月], -IFNULL(OLD.[折讓金額], 0), -1
  FROM [收款銷帳資料] h WHERE h.[銷帳單號] = OLD.[銷帳單號];
  INSERT INTO [收款折讓月計異動]
  SELECT h.[客戶代號], NEW.[請款年月], IFNULL(NEW.[折讓金額], 0), 1
  FROM [收款銷帳資料] h WHERE h.[銷帳單號] = NEW.[銷帳單號];
END;

-- A receipt brings the lines written before it under its customer, takes them away when it
-- goes, and moves them when its customer or its number changes.
CREATE TRIGGER [收款折讓月計_收款銷帳資料_新增] AFTER INSERT ON [收款銷帳資料]
BEGIN
  INSERT INTO [收款折讓月計異動]
  SELECT NEW.[客戶代號], d.[請款年月], SUM(IFNULL(d.[折讓金額], 0)), count(*)
  FROM [收款銷帳明細] d WHERE d.[銷帳單號] = NEW.[銷帳單號] GROUP BY d.[請款年月];
END;

CREATE TRIGGER [收款折讓月計_收款銷帳資料_刪除] AFTER DELETE ON [收款銷帳資料]
BEGIN
  INSERT INTO [收款折讓月計異動]
  SELECT OLD.[客戶代號], d.[請款年月], -SUM(IFNULL(d.[折讓金額], 0)), -count(*)
  FROM [收款銷帳明細] d WHERE d.[銷帳單號] = OLD.[銷帳單號] GROUP BY d.[請款年月];
END;

CREATE TRIGGER [收款折讓月計_收款銷帳資料_修改] AFTER UPDATE OF [銷帳單號], [客戶代號] ON [收款銷帳資料]
WHEN OLD.[銷帳單號] IS NOT NEW.[銷帳單號] OR OLD.[客戶代號] IS NOT NEW.[客戶代號]
BEGIN
  INSERT INTO [收款折讓月計異動]
  SELECT OLD.[客戶代號], d.[請款年月], -SUM(IFNULL(d.[折讓金額], 0)), -count(*)
  FROM [收款銷帳明細] d WHERE d.[銷帳單號] = OLD.[銷帳單號] GROUP BY d.[請款年月];
  INSERT INTO [收款折讓月計異動]
  SELECT NEW.[客戶代號], d.[請款年月], SUM(IFNULL(d.[折讓金額], 0)), count(*)
  FROM [收款銷帳明細] d WHERE d.[銷帳單號] = NEW.[銷帳單號] GROUP BY d.[請款年月];
END;
