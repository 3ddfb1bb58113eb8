-- Tables that store an item code (品名資料.品名代號): 發票明細.品名代號 and its print copy
-- 發票明細報表.品名代號. Both are copies taken when the line was typed: renaming or deleting an
-- item touches neither, and no delete is refused.

-- Uniform invoices: one row per invoice number.
CREATE TABLE [發票列印作業] (
  [發票號碼] TEXT COLLATE NOCASE NOT NULL CHECK (trim([發票號碼]) <> ''),  -- 10, two letters + 8 digits
  [建檔日期] TEXT COLLATE NOCASE,  -- 10 (stored as 9: yyy-mm-dd)
  [建檔時間] TEXT COLLATE NOCASE,  -- 5, hh:mm
  [發票月份] TEXT COLLATE NOCASE,  -- 7, YYYmmMM
  [客戶代號] TEXT COLLATE NOCASE,  -- 10
  [統一編號] TEXT COLLATE NOCASE,  -- 15, the buyer's tax id
  [課稅別]   TEXT COLLATE NOCASE,  -- 6, 應稅 / 零稅率 / 免稅
  [作廢]     TEXT COLLATE NOCASE,  -- 1, "Y" / "N"
  [合計]     REAL,
  [稅額]     REAL,
  [總計]     REAL,
  [備註1]    TEXT COLLATE NOCASE,  -- 50
  [備註2]    TEXT COLLATE NOCASE,  -- 50
  [備註3]    TEXT COLLATE NOCASE,  -- 50
  [內稅]     TEXT COLLATE NOCASE,  -- 1, "1" when the line amounts include the tax
  [列印]     TEXT COLLATE NOCASE,  -- 1, "Y" once printed
  PRIMARY KEY ([發票號碼])
);

-- Invoice lines (at most four an invoice); the first five columns are read by position.
CREATE TABLE [發票明細] (
  [品名代號] TEXT COLLATE NOCASE,  -- 20
  [發票品名] TEXT COLLATE NOCASE,  -- 50
  [數量]     REAL,                 -- 10
  [單價]     REAL,                 -- 10
  [金額]     REAL,                 -- 10
  [序]       INTEGER NOT NULL,
  [發票號碼] TEXT COLLATE NOCASE NOT NULL CHECK (trim([發票號碼]) <> ''),  -- 10
  PRIMARY KEY ([發票號碼], [序])
);

-- First number of every invoice booklet registered for a two-month period; no key, rows kept
-- in the order they were entered.
CREATE TABLE [發票月份資料] (
  [發票月份] TEXT COLLATE NOCASE,  -- 7, YYYmmMM
  [發票號碼] TEXT COLLATE NOCASE   -- 10
);

-- Item names printed on invoices, with a default unit price.
CREATE TABLE [品名資料] (
  [品名代號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([品名代號]) <> ''),  -- 20
  [建檔日期] TEXT COLLATE NOCASE,  -- 7, YYYMMDD
  [發票品名] TEXT COLLATE NOCASE,  -- 50
  [單價]     REAL,                 -- 10
  [備註]     TEXT COLLATE NOCASE,  -- 50
  PRIMARY KEY ([品名代號])
);

-- Invoice print settings shared by every workstation: at most one row.
CREATE TABLE [發票設定] (
  [上邊界]   TEXT COLLATE NOCASE,  -- 8, twips
  [左邊界]   TEXT COLLATE NOCASE,  -- 8, twips
  [作業系統] TEXT COLLATE NOCASE,  -- 1, "2" picks the second-format layouts
  [不印時間] TEXT COLLATE NOCASE   -- 1, "1" leaves the time off the form
);

-- Print copy of the lines of the invoices being printed, padded with blank rows to forms of four.
-- Each workstation fills and reads only the rows carrying its own 工作站.
CREATE TABLE [發票明細報表] (
  [發票號碼] TEXT COLLATE NOCASE,
  [序]       INTEGER,
  [品名代號] TEXT COLLATE NOCASE,
  [發票品名] TEXT COLLATE NOCASE,
  [數量]     TEXT COLLATE NOCASE,  -- the stored value as text
  [單價]     TEXT COLLATE NOCASE,  -- the stored value as text
  [金額]     TEXT COLLATE NOCASE,  -- the stored value as text
  [工作站]   TEXT COLLATE NOCASE NOT NULL DEFAULT ''
);

-- Period detail list: one row per invoice number of the period's booklets, issued or not
-- (建檔日期 "9999999" marks a number never issued). Rows are kept apart by 工作站.
CREATE TABLE [發票列印作業報表] (
  [發票號碼] TEXT COLLATE NOCASE,
  [建檔日期] TEXT COLLATE NOCASE,
  [建檔時間] TEXT COLLATE NOCASE,
  [發票月份] TEXT COLLATE NOCASE,
  [客戶代號] TEXT COLLATE NOCASE,
  [統一編號] TEXT COLLATE NOCASE,
  [作廢]     TEXT COLLATE NOCASE,
  [課稅別]   TEXT COLLATE NOCASE,
  [合計]     REAL,
  [稅額]     REAL,
  [總計]     REAL,
  [工作站]   TEXT COLLATE NOCASE NOT NULL DEFAULT ''
);

-- Heading row of the period detail list run (year and months of the period), kept by 工作站.
CREATE TABLE [發票明細表] (
  [年]       TEXT COLLATE NOCASE,  -- 3
  [月份]     TEXT COLLATE NOCASE,  -- 5, mm-MM
  [工作站]   TEXT COLLATE NOCASE NOT NULL DEFAULT ''
);
