-- Orders, one coating job each. 送貨 "V" = priced, 送貨狀態 "Y" = delivered, a non-empty 完工日期 = finished.
CREATE TABLE [訂單作業] (
  [訂單單號]   TEXT COLLATE NOCASE NOT NULL CHECK (trim([訂單單號]) <> ''),  -- 10; issued numbers YYYMM + 4 digits
  [訂單日期]   TEXT COLLATE NOCASE,  -- 7
  [客戶代號]   TEXT COLLATE NOCASE,  -- 10
  [品名]       TEXT COLLATE NOCASE,  -- 50
  [載紙月]     TEXT COLLATE NOCASE,  -- 2
  [載紙日]     TEXT COLLATE NOCASE,  -- 2
  [上光尺寸]   TEXT COLLATE NOCASE,  -- pick-list text (40) or a typed size
  [上光種類]   TEXT COLLATE NOCASE,  -- pick-list text (40)
  [載紙地點]   TEXT COLLATE NOCASE,  -- 10, upstream vendor code
  [上光面數]   TEXT COLLATE NOCASE,  -- "單面" / "雙面"; 10 in the schedule grid
  [機別]       TEXT COLLATE NOCASE,  -- pick-list text (40); 10 in the schedule grid
  [載紙司機]   TEXT COLLATE NOCASE,  -- 10, staff code
  [進紙數量]   TEXT COLLATE NOCASE,  -- 20, demanded quantity written as text
  [完工數量]   REAL,                 -- 10
  [請款單號]   TEXT COLLATE NOCASE,  -- 10
  [廠商代號]   TEXT COLLATE NOCASE,  -- 10, downstream vendor code
  [廠商簡稱]   TEXT COLLATE NOCASE,  -- 20, the vendor's short name (the order box takes 10)
  [送貨地址]   TEXT COLLATE NOCASE,  -- 80, a vendor address
  [備註]       TEXT COLLATE NOCASE,  -- 255
  [送貨]       TEXT COLLATE NOCASE,  -- 1, "V" priced
  [送貨狀態]   TEXT COLLATE NOCASE,  -- 1, "Y" delivered / "N"
  [送貨日期]   TEXT COLLATE NOCASE,  -- 7
  [完工日期]   TEXT COLLATE NOCASE,  -- 7; empty or NULL = not finished
  [客戶單號]   TEXT COLLATE NOCASE,  -- 12
  [物料代號]   TEXT COLLATE NOCASE,  -- 15
  [出庫數量]   REAL,                 -- 10
  [原出庫數量] REAL,                 -- 10, given back to the material's stock when the order is deleted
  [經辦]       TEXT COLLATE NOCASE,  -- no window writes it
  PRIMARY KEY ([訂單單號])
);

-- Machine schedule, one row per scheduled order; the first twelve columns are the schedule grid's, in grid order.
CREATE TABLE [排程作業] (
  [訂單單號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([訂單單號]) <> ''),  -- 10
  [訂單日期] TEXT COLLATE NOCASE,  -- 7
  [客戶代號] TEXT COLLATE NOCASE,  -- 10
  [客戶簡稱] TEXT COLLATE NOCASE,  -- 20
  [品名]     TEXT COLLATE NOCASE,  -- 50
  [進紙數量] TEXT COLLATE NOCASE,  -- 20
  [上光尺寸] TEXT COLLATE NOCASE,  -- 20
  [上光種類] TEXT COLLATE NOCASE,  -- 20
  [面數]     TEXT COLLATE NOCASE,  -- 10
  [送貨廠商] TEXT COLLATE NOCASE,  -- 20, vendor short name
  [機別]     TEXT COLLATE NOCASE,  -- 10
  [序]       REAL,                 -- 4; 0 = not sequenced
  [排序]     REAL,                 -- 序, or 999 when 序 is 0
  PRIMARY KEY ([訂單單號])
);
