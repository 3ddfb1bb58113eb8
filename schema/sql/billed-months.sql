-- What each customer was billed in each billing month before tax, kept beside the pricing
-- lines so the receivables lists and the receipts window read one row per customer and month
-- instead of adding up years of pricing lines. The figure is the one the billing views count
-- (views-receivables.sql): for every pricing line billed in the month (請款年月 not empty) of
-- an order of the customer, its 小計 and 版費 and the 小計 of the order's extra-charge lines,
-- numbers stored as text read by their value, a missing value counting 0. 件數 is how many
-- pricing lines are billed in the month: a row stands exactly while the month has billing,
-- even billing of nothing, as the views list such a month.
-- Orders without a customer are left out: every reader asks for customers by their codes.
--
-- The triggers below keep the figures in the transaction of whatever writes the pricing
-- lines, the extra charges or the orders, by the change each row makes. Nothing else writes
-- this table. 合計 is a sum of changes and may carry a rounding residue of the floating-point
-- sums: readers read it rounded to 4 places.

-- Made from the pricing lines as they are: a second run makes it again from scratch.
DROP TRIGGER IF EXISTS [請款月計_訂單送貨_新增];
DROP TRIGGER IF EXISTS [請款月計_訂單送貨_刪除];
DROP TRIGGER IF EXISTS [請款月計_訂單送貨_修改];
DROP TRIGGER IF EXISTS [請款月計_訂單另計_新增];
DROP TRIGGER IF EXISTS [請款月計_訂單另計_刪除];
DROP TRIGGER IF EXISTS [請款月計_訂單另計_修改];
DROP TRIGGER IF EXISTS [請款月計_訂單作業_新增];
DROP TRIGGER IF EXISTS [請款月計_訂單作業_刪除];
DROP TRIGGER IF EXISTS [請款月計_訂單作業_修改];
DROP VIEW IF EXISTS [請款月計異動];
DROP VIEW IF EXISTS [請款月計_單筆];
DROP TABLE IF EXISTS [請款月計];

CREATE TABLE [請款月計] (
  [客戶代號] TEXT COLLATE NOCASE NOT NULL,  -- the order's customer
  [請款年月] TEXT COLLATE NOCASE NOT NULL,  -- the pricing line's month as stored
  [合計]     REAL NOT NULL DEFAULT 0,       -- billed before tax
  [件數]     INTEGER NOT NULL DEFAULT 0,    -- pricing lines billed in the month
  PRIMARY KEY ([客戶代號], [請款年月])
);

-- The months in their order, each month's customers in theirs, with their figures: the monthly
-- summary reads the index alone, in its own order.
CREATE INDEX [ix_請款月計_請款年月] ON [請款月計] ([請款年月], [客戶代號], [合計]);

-- What each billed pricing line adds to its month: the views' sum for one line.
CREATE VIEW [請款月計_單筆] AS
SELECT p.[訂單單號] AS [訂單單號], p.[請款年月] AS [請款年月],
       IFNULL(CAST(p.[小計] AS REAL), 0) + IFNULL(CAST(p.[版費] AS REAL), 0)
       + IFNULL((SELECT SUM(IFNULL(CAST(x.[小計] AS REAL), 0)) FROM [訂單另計] x
                 WHERE x.[訂單單號] = p.[訂單單號]), 0) AS [合計]
FROM [訂單送貨] p
WHERE trim(IFNULL(p.[請款年月], '')) <> '';

INSERT INTO [請款月計] ([客戶代號], [請款年月], [合計], [件數])
SELECT o.[客戶代號], p.[請款年月], SUM(p.[合計]), count(*)
FROM [請款月計_單筆] p
JOIN [訂單作業] o ON o.[訂單單號] = p.[訂單單號]
WHERE o.[客戶代號] IS NOT NULL
GROUP BY o.[客戶代號], p.[請款年月];

-- A change to one customer's month: rows inserted here add 合計 and 件數 to the month's row,
-- making it when it is missing and dropping it when no billed pricing line is left. Each
-- trigger below inserts its changes here; the view itself never holds a row.
CREATE VIEW [請款月計異動] AS
SELECT [客戶代號], [請款年月], [合計], [件數] FROM [請款月計] WHERE 0;

CREATE TRIGGER [請款月計異動_加入] INSTEAD OF INSERT ON [請款月計異動]
BEGIN
  INSERT INTO [請款月計] ([客戶代號], [請款年月], [合計], [件數])
  SELECT NEW.[客戶代號], NEW.[請款年月], 0, 0
  WHERE NOT EXISTS (SELECT 1 FROM [請款月計]
                    WHERE [客戶代號] = NEW.[客戶代號] AND [請款年月] = NEW.[請款年月]);
  UPDATE [請款月計] SET [合計] = [合計] + NEW.[合計], [件數] = [件數] + NEW.[件數]
  WHERE [客戶代號] = NEW.[客戶代號] AND [請款年月] = NEW.[請款年月];
  DELETE FROM [請款月計]
  WHERE [客戶代號] = NEW.[客戶代號] AND [請款年月] = NEW.[請款年月] AND [件數] = 0;
END;

-- A pricing line counts with its order's extra charges, under its order's customer: as it
-- now stands when it is written, by the values it had when it is changed or deleted.
CREATE TRIGGER [請款月計_訂單送貨_新增] AFTER INSERT ON [訂單送貨]
BEGIN
  INSERT INTO [請款月計異動]
  SELECT o.[客戶代號], p.[請款年月], p.[合計], 1
  FROM [請款月計_單筆] p JOIN [訂單作業] o ON o.[訂單單號] = p.[訂單單號]
  WHERE p.[訂單單號] = NEW.[訂單單號] AND o.[客戶代號] IS NOT NULL;
END;

CREATE TRIGGER [請款月計_訂單送貨_刪除] AFTER DELETE ON [訂單送貨]
WHEN trim(IFNULL(OLD.[請款年月], '')) <> ''
BEGIN
  INSERT INTO [請款月計異動]
  SELECT o.[客戶代號], OLD.[請款年月],
         -(IFNULL(CAST(OLD.[小計] AS REAL), 0) + IFNULL(CAST(OLD.[版費] AS REAL), 0)
           + IFNULL((SELECT SUM(IFNULL(CAST(x.[小計] AS REAL), 0)) FROM [訂單另計] x
                     WHERE x.[訂單單號] = OLD.[訂單單號]), 0)), -1
  FROM [訂單作業] o WHERE o.[訂單單號] = OLD.[訂單單號] AND o.[客戶代號] IS NOT NULL;
END;

CREATE TRIGGER [請款月計_訂單送貨_修改] AFTER UPDATE OF [訂單單號], [請款年月], [小計], [版費] ON [訂單送貨]
WHEN OLD.[訂單單號] IS NOT NEW.[訂單單號] OR OLD.[請款年月] IS NOT NEW.[請款年月]
  OR OLD.[小計] IS NOT NEW.[小計] OR OLD.[版費] IS NOT NEW.[版費]
BEGIN
  INSERT INTO [請款月計異動]
  SELECT o.[客戶代號], OLD.[請款年月],
         -(IFNULL(CAST(OLD.[小計] AS REAL), 0) + IFNULL(CAST(OLD.[版費] AS REAL), 0)
           + IFNULL((SELECT SUM(IFNULL(CAST(x.[小計] AS REAL), 0)) FROM [訂單另計] x
                     WHERE x.[訂單單號] = OLD.[訂單單號]), 0)), -1
  FROM [訂單作業] o
  WHERE o.[訂單單號] = OLD.[訂單單號] AND o.[客戶代號] IS NOT NULL AND trim(IFNULL(OLD.[請款年月], '')) <> '';
  INSERT INTO [請款月計異動]
  SELECT o.[客戶代號], p.[請款年月], p.[合計], 1
  FROM [請款月計_單筆] p JOIN [訂單作業] o ON o.[訂單單號] = p.[訂單單號]
  WHERE p.[訂單單號] = NEW.[訂單單號] AND o.[客戶代號] IS NOT NULL;
END;

-- An extra charge counts in the month its order's pricing line is billed in.
CREATE TRIGGER [請款月計_訂單另計_新增] AFTER INSERT ON [訂單另計]
BEGIN
  INSERT INTO [請款月計異動]
  SELECT o.[客戶代號], p.[請款年月], IFNULL(CAST(NEW.[小計] AS REAL), 0), 0
  FROM [訂單送貨] p JOIN [訂單作業] o ON o.[訂單單號] = p.[訂單單號]
  WHERE p.[訂單單號] = NEW.[訂單單號] AND trim(IFNULL(p.[請款年月], '')) <> '' AND o.[客戶代號] IS NOT NULL;
END;

CREATE TRIGGER [請款月計_訂單另計_刪除] AFTER DELETE ON [訂單另計]
BEGIN
  INSERT INTO [請款月計異動]
  SELECT o.[客戶代號], p.[請款年月], -IFNULL(CAST(OLD.[小計] AS REAL), 0), 0
  FROM [訂單送貨] p JOIN [訂單作業] o ON o.[訂單單號] = p.[訂單單號]
  WHERE p.[訂單單號] = OLD.[訂單單號] AND trim(IFNULL(p.[請款年月], '')) <> '' AND o.[客戶代號] IS NOT NULL;
END;

CREATE TRIGGER [請款月計_訂單另計_修改] AFTER UPDATE OF [訂單單號], [小計] ON [訂單另計]
WHEN OLD.[訂單單號] IS NOT NEW.[訂單單號] OR OLD.[小計] IS NOT NEW.[小計]
BEGIN
  INSERT INTO [請款月計異動]
  SELECT o.[客戶代號], p.[請款年月], -IFNULL(CAST(OLD.[小計] AS REAL), 0), 0
  FROM [訂單送貨] p JOIN [訂單作業] o ON o.[訂單單號] = p.[訂單單號]
  WHERE p.[訂單單號] = OLD.[訂單單號] AND trim(IFNULL(p.[請款年月], '')) <> '' AND o.[客戶代號] IS NOT NULL;
  INSERT INTO [請款月計異動]
  SELECT o.[客戶代號], p.[請款年月], IFNULL(CAST(NEW.[小計] AS REAL), 0), 0
  FROM [訂單送貨] p JOIN [訂單作業] o ON o.[訂單單號] = p.[訂單單號]
  WHERE p.[訂單單號] = NEW.[訂單單號] AND trim(IFNULL(p.[請款年月], '')) <> '' AND o.[客戶代號] IS NOT NULL;
END;

-- An order brings its pricing line (if it has one already) under its customer, takes it
-- away when it goes, and moves it when its customer changes.
CREATE TRIGGER [請款月計_訂單作業_新增] AFTER INSERT ON [訂單作業]
WHEN NEW.[客戶代號] IS NOT NULL
BEGIN
  INSERT INTO [請款月計異動]
  SELECT NEW.[客戶代號], p.[請款年月], p.[合計], 1 FROM [請款月計_單筆] p WHERE p.[訂單單號] = NEW.[訂單單號];
END;

CREATE TRIGGER [請款月計_訂單作業_刪除] AFTER DELETE ON [訂單作業]
WHEN OLD.[客戶代號] IS NOT NULL
BEGIN
  INSERT INTO [請款月計異動]
  SELECT OLD.[客戶代號], p.[請款年月], -p.[合計], -1 FROM [請款月計_單筆] p WHERE p.[訂單單號] = OLD.[訂單單號];
END;

CREATE TRIGGER [請款月計_訂單作業_修改] AFTER UPDATE OF [訂單單號], [客戶代號] ON [訂單作業]
WHEN OLD.[訂單單號] IS NOT NEW.[訂單單號] OR OLD.[客戶代號] IS NOT NEW.[客戶代號]
BEGIN
  INSERT INTO [請款月計異動]
  SELECT OLD.[客戶代號], p.[請款年月], -p.[合計], -1 FROM [請款月計_單筆] p
  WHERE p.[訂單單號] = OLD.[訂單單號] AND OLD.[客戶代號] IS NOT NULL;
  INSERT INTO [請款月計異動]
  SELECT NEW.[客戶代號], p.[請款年月], p.[合計], 1 FROM [請款月計_單筆] p
  WHERE p.[訂單單號] = NEW.[訂單單號] AND NEW.[客戶代號] IS NOT NULL;
END;
