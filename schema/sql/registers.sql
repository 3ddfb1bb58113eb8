-- Register of invoices issued to customers, one row per invoice; the number is typed by the user.
CREATE TABLE [客戶發票登錄] (
  [發票號碼] TEXT COLLATE NOCASE NOT NULL CHECK (trim([發票號碼]) <> ''),  -- 10
  [發票日期] TEXT COLLATE NOCASE,  -- 7, YYYMMDD
  [客戶代號] TEXT COLLATE NOCASE,  -- 10, empty when no customer was taken
  [客戶簡稱] TEXT COLLATE NOCASE,  -- 20, copy of 客戶資料.客戶簡稱
  [金額]     REAL,                 -- 10 digits, before tax
  [發票稅額] REAL,                 -- 10 digits
  [發票總額] REAL,                 -- 10 digits
  [說明]     TEXT COLLATE NOCASE,  -- 50
  PRIMARY KEY ([發票號碼])
);

-- Register of invoices received from vendors, one row per invoice; the twin of the customer register.
CREATE TABLE [廠商發票登錄] (
  [發票號碼] TEXT COLLATE NOCASE NOT NULL CHECK (trim([發票號碼]) <> ''),  -- 10
  [發票日期] TEXT COLLATE NOCASE,  -- 7, YYYMMDD
  [廠商代號] TEXT COLLATE NOCASE,  -- 10, empty when no vendor was taken
  [廠商簡稱] TEXT COLLATE NOCASE,  -- 20, copy of 廠商資料.廠商簡稱
  [金額]     REAL,                 -- 10 digits, before tax
  [發票稅額] REAL,                 -- 10 digits
  [發票總額] REAL,                 -- 10 digits
  [說明]     TEXT COLLATE NOCASE,  -- 50
  PRIMARY KEY ([發票號碼])
);
