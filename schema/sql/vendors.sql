-- Vendors: pick-up places (上游), delivery destinations (下游) and general suppliers (一般).
-- Column order is the order of the export file and of the text import; 性質 and 月數 stand last.
CREATE TABLE [廠商資料] (
  [廠商代號]  TEXT COLLATE NOCASE NOT NULL CHECK (trim([廠商代號]) <> ''),  -- 10
  [廠商簡稱]  TEXT COLLATE NOCASE,  -- 20
  [廠商全銜]  TEXT COLLATE NOCASE,  -- 50
  [建檔日期]  TEXT COLLATE NOCASE,  -- 7
  [付款方式]  TEXT COLLATE NOCASE,  -- 15
  [負責人]    TEXT COLLATE NOCASE,  -- 20
  [聯絡人]    TEXT COLLATE NOCASE,  -- 20
  [發票稅率]  REAL,                 -- 4, percent
  [電話1]     TEXT COLLATE NOCASE,  -- 19
  [電話2]     TEXT COLLATE NOCASE,  -- 19
  [種類]      TEXT COLLATE NOCASE,  -- "上游", "下游", "一般" or empty
  [行動電話]  TEXT COLLATE NOCASE,  -- 19
  [傳真號碼]  TEXT COLLATE NOCASE,  -- 19
  [統一編號]  TEXT COLLATE NOCASE,  -- 14
  [通訊地址]  TEXT COLLATE NOCASE,  -- 80
  [送貨地址1] TEXT COLLATE NOCASE,  -- 80
  [送貨地址2] TEXT COLLATE NOCASE,  -- 80
  [送貨地址3] TEXT COLLATE NOCASE,  -- 80
  [EMAIL]     TEXT COLLATE NOCASE,  -- 80
  [備註]      TEXT COLLATE NOCASE,  -- 80
  [性質]      TEXT COLLATE NOCASE,  -- 20
  [月數]      TEXT COLLATE NOCASE,  -- 1, note term in months (0 to 5); may be empty
  PRIMARY KEY ([廠商代號])
);

-- Staff named on documents: paper and delivery drivers, machine operators, salesmen.
CREATE TABLE [司機資料] (
  [司機代號]   TEXT COLLATE NOCASE NOT NULL CHECK (trim([司機代號]) <> ''),  -- 10
  [司機名稱]   TEXT COLLATE NOCASE,  -- 10
  [建檔日期]   TEXT COLLATE NOCASE,  -- 7
  [身份證字號] TEXT COLLATE NOCASE,  -- 20
  [車號]       TEXT COLLATE NOCASE,  -- 10
  [噸位]       TEXT COLLATE NOCASE,  -- 10
  [聯絡電話]   TEXT COLLATE NOCASE,  -- 19
  [行動電話]   TEXT COLLATE NOCASE,  -- 19
  [通訊地址]   TEXT COLLATE NOCASE,  -- 80
  [備註]       TEXT COLLATE NOCASE,  -- 80
  PRIMARY KEY ([司機代號])
);
