-- Pick-list entries of the nine categories (A-上光尺寸 … I-車別); other tables store 內容, never 代號.
CREATE TABLE [片語資料] (
  [代號]  TEXT COLLATE NOCASE NOT NULL CHECK (trim([代號]) <> ''),  -- 5 characters typed; a proposal may reach 6 (A-1000)
  [類別]  TEXT COLLATE NOCASE,  -- one of the nine category texts
  [內容]  TEXT COLLATE NOCASE,  -- 40 characters
  [備註]  TEXT COLLATE NOCASE,  -- 40 characters
  [尺寸1] TEXT COLLATE NOCASE,  -- 40 characters; first dimension of a coating size
  [尺寸2] TEXT COLLATE NOCASE,  -- 40 characters; second dimension of a coating size
  PRIMARY KEY ([代號])
);

-- The shop's own bank accounts with their running balance; receipts and payments name an account by 銀行名稱.
CREATE TABLE [銀行資料] (
  [銀行代號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([銀行代號]) <> ''),  -- 4 characters typed; a proposal may reach 5
  [銀行名稱] TEXT COLLATE NOCASE,  -- 50 characters
  [帳號]     TEXT COLLATE NOCASE,  -- 16 characters
  [金額]     REAL,                 -- running balance; opening amount box 10
  [帳戶種類] TEXT COLLATE NOCASE,  -- 1: "0" 活存, "1" 支存
  PRIMARY KEY ([銀行代號])
);
