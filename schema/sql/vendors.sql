-- Tables that store a vendor code (廠商資料.廠商代號):
--   table.column                      rename rewrites                           delete refused while used
--   訂單作業.載紙地點                   yes                                       yes (checked first)
--   廠商發票登錄.廠商代號 (+廠商簡稱)    code and name on every save               yes
--   訂單作業.廠商代號 (+廠商簡稱)        code and name on every save               yes
--   送貨資料.廠商代號 (+廠商簡稱)        code and name on every save               yes
--   付款銷帳資料.廠商代號               yes                                       yes
--   材料入庫資料.廠商代號               yes                                       yes
--   廠商帳款.廠商代號                   yes                                       no: deleted with the vendor
-- Rename order: 廠商帳款, 訂單作業.載紙地點, 材料入庫資料, 付款銷帳資料; then code and short name in
-- 訂單作業, 送貨資料, 廠商發票登錄. Delete guard order: 訂單作業.載紙地點, 廠商發票登錄, 訂單作業.廠商代號,
-- 送貨資料, 付款銷帳資料, 材料入庫資料.
-- Not a code: 排程作業.送貨廠商 holds a short name only and is refreshed by the schedule save.
--
-- Tables that store a staff code (司機資料.司機代號), each with the staff name beside it where
-- shown; every save of a staff member rewrites code and name, and the delete is refused while
-- any of them uses the code, checked in this order:
--   1 訂單作業.載紙司機              (no name column)
--   2 訂單送貨.送貨司機代號          + 送貨司機
--   3 訂單送貨.領機人員代號          + 領機人員
--   4 送貨資料.送貨司機代號          + 送貨司機
--   5 送貨明細.領機人員代號          + 領機人員
--   6 材料入庫資料.業務員代號        + 業務員名稱
-- 送貨明細報表.領機人員代號 is a print copy and is not rewritten.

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
