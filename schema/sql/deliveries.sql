-- Delivery notes: one row per note.
CREATE TABLE [送貨資料] (
  [送貨單號]     TEXT COLLATE NOCASE NOT NULL CHECK (trim([送貨單號]) <> ''),  -- 9, YYYMM + 4-digit serial
  [送貨日期]     TEXT COLLATE NOCASE,  -- 7, YYYMMDD; may be empty
  [客戶代號]     TEXT COLLATE NOCASE,  -- 10
  [廠商代號]     TEXT COLLATE NOCASE,  -- 10, destination firm
  [廠商簡稱]     TEXT COLLATE NOCASE,  -- 20 (the box takes 10; the vendor save writes the full short name)
  [送貨地址]     TEXT COLLATE NOCASE,  -- 80, as 廠商資料.送貨地址1
  [聯絡電話]     TEXT COLLATE NOCASE,  -- 20
  [送貨司機]     TEXT COLLATE NOCASE,  -- 10
  [送貨司機代號] TEXT COLLATE NOCASE,  -- 10
  [備註1]        TEXT COLLATE NOCASE,  -- 100
  [備註2]        TEXT COLLATE NOCASE,  -- 100
  [廠商電話]     TEXT COLLATE NOCASE,  -- 20
  PRIMARY KEY ([送貨單號])
);

-- Delivery-note lines, one per delivered order; the column order is read by position.
CREATE TABLE [送貨明細] (
  [訂單單號]     TEXT COLLATE NOCASE,  -- 10 (order numbers may be typed with 10 characters)
  [品名]         TEXT COLLATE NOCASE,  -- 50, as 訂單作業.品名
  [上光尺寸]     TEXT COLLATE NOCASE,  -- as 訂單作業.上光尺寸
  [上光種類]     TEXT COLLATE NOCASE,  -- as 訂單作業.上光種類
  [面數]         TEXT COLLATE NOCASE,  -- as 訂單作業.上光面數
  [進紙數量]     REAL,                 -- 10, quantity billed
  [數量]         REAL,                 -- 10, quantity finished and delivered
  [車別]         TEXT COLLATE NOCASE,  -- 20
  [領機人員]     TEXT COLLATE NOCASE,  -- 20
  [領機人員代號] TEXT COLLATE NOCASE,  -- 10, as 司機資料.司機代號
  [序]           INTEGER NOT NULL,
  [送貨單號]     TEXT COLLATE NOCASE NOT NULL CHECK (trim([送貨單號]) <> ''),  -- 9
  PRIMARY KEY ([送貨單號], [序])
);

-- Print copy of the lines of the notes being printed, padded with blank rows to pages of five.
-- Each workstation fills and reads only the rows carrying its own 工作站.
CREATE TABLE [送貨明細報表] (
  [訂單單號]     TEXT COLLATE NOCASE,
  [品名]         TEXT COLLATE NOCASE,
  [上光尺寸]     TEXT COLLATE NOCASE,
  [上光種類]     TEXT COLLATE NOCASE,
  [面數]         TEXT COLLATE NOCASE,
  [進紙數量]     TEXT COLLATE NOCASE,  -- the stored quantity as text
  [數量]         TEXT COLLATE NOCASE,  -- the stored quantity as text
  [車別]         TEXT COLLATE NOCASE,
  [領機人員]     TEXT COLLATE NOCASE,
  [領機人員代號] TEXT COLLATE NOCASE,
  [序]           INTEGER,
  [送貨單號]     TEXT COLLATE NOCASE,
  [工作站]       TEXT COLLATE NOCASE NOT NULL DEFAULT ''
);
