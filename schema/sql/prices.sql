-- Unit-price list header, one per customer; customer "0000" holds the default list.
CREATE TABLE [單價資料] (
  [客戶代號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([客戶代號]) <> ''),  -- 10
  [客戶簡稱] TEXT COLLATE NOCASE,  -- 20, the short name as it stood when the list was saved
  PRIMARY KEY ([客戶代號])
);

-- Unit-price list lines; the six grid columns first, in grid order.
-- Kinds 版費 and 局部 with an empty 尺寸 hold plate-fee prices; 尺寸 2K holds the floor and minimum for typed sizes.
CREATE TABLE [單價明細] (
  [種類]     TEXT COLLATE NOCASE NOT NULL,  -- 20
  [尺寸]     TEXT COLLATE NOCASE NOT NULL,  -- 20; may be empty
  [面數]     TEXT COLLATE NOCASE NOT NULL,  -- 10, "單面" / "雙面"
  [單價]     REAL,                          -- three decimals
  [單價底價] REAL,                          -- floor unit price
  [基本價]   REAL,                          -- minimum line amount
  [客戶代號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([客戶代號]) <> ''),  -- 10
  PRIMARY KEY ([客戶代號], [種類], [尺寸], [面數])
);

-- Full-sheet price list header, one per customer.
CREATE TABLE [全紙價格資料] (
  [客戶代號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([客戶代號]) <> ''),  -- 10
  [客戶簡稱] TEXT COLLATE NOCASE,  -- 20
  PRIMARY KEY ([客戶代號])
);

-- Full-sheet price list lines: the price of one ream (500 full sheets) per coating kind.
CREATE TABLE [全紙價格明細] (
  [種類]     TEXT COLLATE NOCASE NOT NULL,  -- 20; may be empty
  [全紙價格] REAL,                          -- three decimals
  [客戶代號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([客戶代號]) <> ''),  -- 10
  PRIMARY KEY ([客戶代號], [種類])
);
