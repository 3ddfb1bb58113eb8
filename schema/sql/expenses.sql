-- Expense voucher headers: goods and services bought from a vendor.
CREATE TABLE [材料入庫資料] (
  [入庫單號]   TEXT COLLATE NOCASE NOT NULL CHECK (trim([入庫單號]) <> ''),  -- 9, YYYMM + 4-digit serial
  [廠商代號]   TEXT COLLATE NOCASE,  -- 10
  [聯絡電話]   TEXT COLLATE NOCASE,  -- 19
  [日期]       TEXT COLLATE NOCASE,  -- 7, YYYMMDD; may be empty
  [業務員代號] TEXT COLLATE NOCASE,  -- 10, a 司機資料.司機代號; may be empty
  [業務員名稱] TEXT COLLATE NOCASE,  -- 10, copy of 司機資料.司機名稱
  [發票號碼]   TEXT COLLATE NOCASE,  -- 10, the vendor's invoice number
  [備註]       TEXT COLLATE NOCASE,  -- 40
  [合計]       REAL,                 -- sum of the line amounts
  [稅額]       REAL,                 -- tax at the vendor's rate, whole units
  [總計]       REAL,                 -- 合計 + 稅額
  PRIMARY KEY ([入庫單號])
);

-- Expense voucher lines. The column order is the line grid's column order.
CREATE TABLE [材料入庫明細] (
  [材料代號] TEXT COLLATE NOCASE,  -- no limit (hidden grid column)
  [材料名稱] TEXT COLLATE NOCASE,  -- 50, the line's content
  [數量]     REAL,                 -- 8
  [單位]     TEXT COLLATE NOCASE,  -- 6
  [單價]     REAL,                 -- 8
  [小計]     REAL,                 -- 8, whole units
  [序]       INTEGER NOT NULL,     -- line number 1..n
  [入庫單號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([入庫單號]) <> ''),  -- 9
  PRIMARY KEY ([入庫單號], [序])
);

-- Voucher print work table: copies of the lines of the vouchers being printed, padded with
-- blank lines (line columns without values) to whole pages; each workstation keeps its own rows.
CREATE TABLE [材料入庫明細報表] (
  [材料代號] TEXT COLLATE NOCASE,
  [材料名稱] TEXT COLLATE NOCASE,  -- 50
  [數量]     REAL,
  [單位]     TEXT COLLATE NOCASE,  -- 6
  [單價]     REAL,
  [小計]     REAL,
  [序]       INTEGER,
  [入庫單號] TEXT COLLATE NOCASE,  -- 9
  [工作站]   TEXT COLLATE NOCASE NOT NULL DEFAULT ''
);
