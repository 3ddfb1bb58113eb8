-- Payments to vendors (cheque, cash or both), one row per payment.
CREATE TABLE [付款銷帳資料] (
  [付款單號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([付款單號]) <> ''),  -- 10, YYYMMDD + 3-digit serial
  [廠商代號] TEXT COLLATE NOCASE,  -- 10
  [日期]     TEXT COLLATE NOCASE,  -- 7, YYYMMDD
  [支票金額] REAL,                 -- 10 digits
  [支票號碼] TEXT COLLATE NOCASE,  -- 14
  [到期日]   TEXT COLLATE NOCASE,  -- 7, YYYMMDD
  [付款銀行] TEXT COLLATE NOCASE,  -- 20, a 銀行資料.銀行名稱 (a name, not a code)
  [現金]     REAL,                 -- 10 digits
  [合計]     REAL,                 -- 支票金額 + 現金
  [請款年月] TEXT COLLATE NOCASE,  -- 5, YYYMM or empty
  [備註]     TEXT COLLATE NOCASE,  -- 250
  [付款未銷] REAL,                 -- part of 合計 not set against any month
  PRIMARY KEY ([付款單號])
);

-- Allocation of a payment over the vendor's billing months. The column order is the
-- allocation grid's column order.
CREATE TABLE [付款銷帳明細] (
  [請款年月]   TEXT COLLATE NOCASE,  -- 5, YYYMM
  [應付金額]   REAL,                 -- due for the month when the line was made
  [已付金額]   REAL,                 -- written off before this payment
  [未付金額]   REAL,                 -- open before this payment
  [本次沖帳]   REAL,                 -- 10
  [折讓金額]   REAL,                 -- 10
  [原資料]     TEXT COLLATE NOCASE,  -- 1, "Y" on a stored line
  [原本次沖帳] REAL,                 -- 本次沖帳 as stored
  [原折讓金額] REAL,                 -- 折讓金額 as stored
  [序]         INTEGER NOT NULL,     -- line number 1..n
  [付款單號]   TEXT COLLATE NOCASE NOT NULL CHECK (trim([付款單號]) <> ''),  -- 10
  PRIMARY KEY ([付款單號], [序])
);

-- Vendor payable ledger: one row per vendor and billing month with the amount written off
-- (payments plus allowances). Voucher saves open the rows, payments move 已付金額.
CREATE TABLE [廠商帳款] (
  [廠商代號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([廠商代號]) <> ''),  -- 10
  [請款年月] TEXT COLLATE NOCASE NOT NULL CHECK (trim([請款年月]) <> ''),  -- 5, YYYMM
  [已付金額] REAL,
  PRIMARY KEY ([廠商代號], [請款年月])
);
