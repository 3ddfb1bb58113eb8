-- Tables that store a quotation item code (報價資料.代號): 報價明細.代號 and its print copy
-- 報價單.代號, copies taken when the line was typed; renaming or deleting an item touches neither.

-- Quotations: one row per quotation.
CREATE TABLE [報價作業] (
  [報價單號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([報價單號]) <> ''),  -- 9, YYYMM + 4-digit serial
  [客戶代號] TEXT COLLATE NOCASE,  -- 10
  [報價日期] TEXT COLLATE NOCASE,  -- 7, YYYMMDD
  [成交]     TEXT COLLATE NOCASE,  -- 1, "Y" won / "N" not won
  [聯絡電話] TEXT COLLATE NOCASE,  -- 19
  [傳真電話] TEXT COLLATE NOCASE,  -- 19
  [聯絡人]   TEXT COLLATE NOCASE,  -- 20
  [印件名稱] TEXT COLLATE NOCASE,  -- 50
  [種類]     TEXT COLLATE NOCASE,  -- pick list B-上光種類
  [尺寸]     TEXT COLLATE NOCASE,  -- pick list A-上光尺寸
  [數量]     REAL,                 -- 8
  [成交單價] REAL,                 -- 11
  [成交總價] REAL,                 -- 10
  [合計]     REAL,
  [稅額]     REAL,
  [總計]     REAL,
  [備註]     TEXT COLLATE NOCASE,  -- several lines, no limit
  PRIMARY KEY ([報價單號])
);

-- Quotation lines; the column order is read by position.
CREATE TABLE [報價明細] (
  [代號]     TEXT COLLATE NOCASE,  -- 4
  [內容]     TEXT COLLATE NOCASE,  -- 30
  [規格]     TEXT COLLATE NOCASE,  -- 20
  [數量]     REAL,                 -- 8
  [單位]     TEXT COLLATE NOCASE,  -- 4
  [單價]     REAL,                 -- 8
  [金額]     REAL,                 -- 8
  [序]       INTEGER NOT NULL,
  [報價單號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([報價單號]) <> ''),  -- 9
  PRIMARY KEY ([報價單號], [序])
);

-- Quotation item catalogue; the look-up reads its columns by position.
CREATE TABLE [報價資料] (
  [代號]     TEXT COLLATE NOCASE NOT NULL CHECK (trim([代號]) <> ''),  -- 4
  [報價內容] TEXT COLLATE NOCASE,  -- 30
  [單價]     REAL,                 -- 8
  [單位]     TEXT COLLATE NOCASE,  -- pick list D-單位 or typed
  [備註]     TEXT COLLATE NOCASE,  -- 40
  PRIMARY KEY ([代號])
);

-- The remark every new quotation starts with: one row or none.
CREATE TABLE [備註預設值] (
  [備註] TEXT COLLATE NOCASE  -- several lines, no limit
);

-- Print copy of the lines of the quotations being printed, padded with blank rows to pages of 15.
-- Each workstation fills and reads only the rows carrying its own 工作站.
CREATE TABLE [報價單] (
  [代號]     TEXT COLLATE NOCASE,
  [內容]     TEXT COLLATE NOCASE,
  [規格]     TEXT COLLATE NOCASE,
  [數量]     REAL,
  [單位]     TEXT COLLATE NOCASE,
  [單價]     REAL,
  [金額]     REAL,
  [序]       INTEGER,
  [報價單號] TEXT COLLATE NOCASE,
  [工作站]   TEXT COLLATE NOCASE NOT NULL DEFAULT ''
);
