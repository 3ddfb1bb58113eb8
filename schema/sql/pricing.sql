-- Pricing line of an order, at most one per order. The quantities, the price and the amounts are
-- written as the plain decimal text of a number; REAL keeps them numbers (1500 reads back as 1500,
-- 1.51 as 1.51), so every reader's sums and comparisons see their values.
CREATE TABLE [訂單送貨] (
  [訂單單號]     TEXT COLLATE NOCASE NOT NULL CHECK (trim([訂單單號]) <> ''),  -- 10
  [請款年月]     TEXT COLLATE NOCASE,  -- 5, YYYMM; empty while not billed
  [送貨司機代號] TEXT COLLATE NOCASE,  -- 10
  [送貨司機]     TEXT COLLATE NOCASE,  -- 10, staff name
  [上光尺寸]     TEXT COLLATE NOCASE,  -- pick-list text (40) or a typed size
  [上光種類]     TEXT COLLATE NOCASE,  -- pick-list text (40)
  [上光面數]     TEXT COLLATE NOCASE,  -- "單面" / "雙面"
  [完工數量]     REAL,                 -- 10
  [請款數量]     REAL,                 -- 10
  [單價]         REAL,                 -- 10
  [小計]         REAL,                 -- 10, whole units when computed
  [備註]         TEXT COLLATE NOCASE,  -- 255
  [版費]         REAL,                 -- 10, kept apart from 小計
  [另計]         TEXT COLLATE NOCASE,  -- 1, "Y" / "N"
  [另計金額]     REAL,                 -- total of the extra charges
  [車別]         TEXT COLLATE NOCASE,  -- pick-list text (40), category I-車別
  [領機人員代號] TEXT COLLATE NOCASE,  -- 10
  [領機人員]     TEXT COLLATE NOCASE,  -- 10, staff name
  PRIMARY KEY ([訂單單號])
);

-- Extra-charge lines of an order; the five grid columns first, in grid order.
CREATE TABLE [訂單另計] (
  [內容]     TEXT COLLATE NOCASE,  -- 50
  [數量]     REAL,                 -- 10, two decimals
  [單位]     TEXT COLLATE NOCASE,  -- 4
  [單價]     REAL,                 -- 10, three decimals
  [小計]     REAL,                 -- 10, whole amount
  [序]       INTEGER NOT NULL,     -- 1 … n in grid order
  [訂單單號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([訂單單號]) <> ''),  -- 10
  PRIMARY KEY ([訂單單號], [序])
);
