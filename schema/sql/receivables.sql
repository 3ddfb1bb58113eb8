-- Receivable ledger: one row per customer and billing month with what receipts wrote off
-- against it (payments and allowances). What was billed is computed by the saved queries.
CREATE TABLE [客戶帳款] (
  [客戶代號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([客戶代號]) <> ''),  -- 10
  [請款年月] TEXT COLLATE NOCASE NOT NULL CHECK (trim([請款年月]) <> ''),  -- 5, YYYMM
  [已收金額] REAL,
  PRIMARY KEY ([客戶代號], [請款年月])
);

-- Customer receipts: cash and at most one cheque, with the totals of their write-off.
CREATE TABLE [收款銷帳資料] (
  [銷帳單號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([銷帳單號]) <> ''),  -- 10, YYYMMDD + 3-digit serial
  [客戶代號] TEXT COLLATE NOCASE,  -- 10
  [日期]     TEXT COLLATE NOCASE,  -- 7, YYYMMDD
  [票面銀行] TEXT COLLATE NOCASE,  -- 20, the cheque's drawee bank
  [支票號碼] TEXT COLLATE NOCASE,  -- 20
  [支票金額] REAL,                 -- 10
  [現金]     REAL,                 -- 10
  [備註]     TEXT COLLATE NOCASE,  -- 50
  [到期日]   TEXT COLLATE NOCASE,  -- 7, YYYMMDD
  [入帳銀行] TEXT COLLATE NOCASE,  -- 20, 銀行資料.銀行名稱 of the account paid into
  [合計]     REAL,                 -- 支票金額 + 現金
  [收款未銷] REAL,                 -- 合計 − Σ 本次沖帳
  [未收總計] REAL,                 -- Σ (未收金額 − 本次沖帳 − 折讓金額)
  [請款年月] TEXT COLLATE NOCASE,  -- 5, YYYMM; empty when every open month was fetched
  PRIMARY KEY ([銷帳單號])
);

-- Write-off lines of a receipt, one per billing month; the first nine columns are read by position.
CREATE TABLE [收款銷帳明細] (
  [請款年月]   TEXT COLLATE NOCASE,  -- 5, YYYMM
  [應收金額]   REAL,                 -- snapshot when fetched
  [已收金額]   REAL,                 -- snapshot when fetched
  [未收金額]   REAL,                 -- snapshot when fetched
  [本次沖帳]   REAL,                 -- 10
  [折讓金額]   REAL,                 -- 10
  [原資料]     TEXT COLLATE NOCASE,  -- 1, "Y" on every stored line
  [原本次沖帳] REAL,                 -- 本次沖帳 as stored
  [原折讓金額] REAL,                 -- 折讓金額 as stored
  [序]         INTEGER NOT NULL,
  [銷帳單號]   TEXT COLLATE NOCASE NOT NULL CHECK (trim([銷帳單號]) <> ''),  -- 10
  PRIMARY KEY ([銷帳單號], [序])
);
