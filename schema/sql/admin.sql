-- Users and their ten rights strings; the column order is part of the format.
-- 密碼 holds the encoded salted password hash (salt, cost and hash in one text of about
-- 100 characters), never the password; it is compared in code, so it keeps binary collation.
CREATE TABLE [使用者資料] (
  [管理者]       TEXT COLLATE NOCASE,                                    -- "Y" / "N", 1
  [使用者]       TEXT COLLATE NOCASE NOT NULL CHECK (trim([使用者]) <> ''), -- 20
  [密碼]         TEXT,                                                   -- salted hash, 100
  [訂單作業權限] TEXT COLLATE NOCASE,                                    -- 20
  [生產管理權限] TEXT COLLATE NOCASE,                                    -- 20
  [基本資料權限] TEXT COLLATE NOCASE,                                    -- 20
  [帳務管理權限] TEXT COLLATE NOCASE,                                    -- 20
  [庫存管理權限] TEXT COLLATE NOCASE,                                    -- 20
  [其它作業權限] TEXT COLLATE NOCASE,                                    -- 20
  [電子發票權限] TEXT COLLATE NOCASE,                                    -- 20
  [人事薪資權限] TEXT COLLATE NOCASE,                                    -- 20
  [報價作業權限] TEXT COLLATE NOCASE,                                    -- 20
  [系統維護權限] TEXT COLLATE NOCASE,                                    -- 20
  PRIMARY KEY ([使用者])
);

-- The company row that every report heading reads.
CREATE TABLE [公司基本資料] (
  [公司名稱] TEXT COLLATE NOCASE,  -- 50
  [請款名稱] TEXT COLLATE NOCASE,  -- 50
  [公司地址] TEXT COLLATE NOCASE,  -- 80
  [電話]     TEXT COLLATE NOCASE,  -- 19
  [傳真]     TEXT COLLATE NOCASE,  -- 19
  [統一編號] TEXT COLLATE NOCASE,  -- 14
  [稅藉編號] TEXT COLLATE NOCASE,  -- 14
  [啟用日期] TEXT COLLATE NOCASE,  -- 7
  [選項]     TEXT COLLATE NOCASE   -- 2, level of the one-time data fixes: '', '1', '11'
);

-- The price factor, one row.
CREATE TABLE [設定] (
  [設定值] REAL  -- 10
);

-- When the database was last backed up and compacted, one row: "[user] YYYY/MM/DD  time".
CREATE TABLE [系統資料] (
  [備份時間] TEXT COLLATE NOCASE,  -- 50
  [重整時間] TEXT COLLATE NOCASE   -- 50
);
