-- Tables that store a customer code (客戶資料.客戶代號), compared with the whole stored code:
--   table.column                    rename rewrites     delete refused while used
--   訂單作業.客戶代號                yes                 yes
--   客戶發票登錄.客戶代號 (+客戶簡稱)  yes, with the name on every save   yes
--   單價資料.客戶代號 (+客戶簡稱)      yes, with the name on every save   yes
--   收款銷帳資料.客戶代號             yes                 yes
--   送貨資料.客戶代號                 yes                 yes
--   全紙價格資料.客戶代號 (+客戶簡稱)  yes, with the name on every save   yes
--   發票列印作業.客戶代號             yes                 yes
--   單價明細.客戶代號                 yes                 no (lines follow their header)
--   全紙價格明細.客戶代號             yes                 no (lines follow their header)
--   客戶帳款.客戶代號                 yes                 no: deleted with the customer
--   報價作業.客戶代號                 yes                 yes (a quotation must stay showable)
--   排程作業.客戶代號 (+客戶簡稱)      yes                 no
--   大宗郵件.客戶代號                 yes (print work table)   no
--   發票列印作業報表.客戶代號          yes (print work table)   no
-- Rename order: 訂單作業, 單價明細, 全紙價格明細, 客戶帳款, 收款銷帳資料, 送貨資料, 發票列印作業,
-- 報價作業, 排程作業, 大宗郵件, 發票列印作業報表; then code and short name in 客戶發票登錄, 單價資料,
-- 全紙價格資料. Delete guard order: 訂單作業, 客戶發票登錄, 單價資料, 收款銷帳資料, 送貨資料,
-- 全紙價格資料, 發票列印作業, 報價作業.

-- Customers.
CREATE TABLE [客戶資料] (
  [客戶代號]   TEXT COLLATE NOCASE NOT NULL CHECK (trim([客戶代號]) <> ''),  -- 10
  [客戶簡稱]   TEXT COLLATE NOCASE,  -- 20
  [客戶全銜]   TEXT COLLATE NOCASE,  -- 50
  [建檔日期]   TEXT COLLATE NOCASE,  -- 7
  [收款方式]   TEXT COLLATE NOCASE,  -- 15
  [負責人]     TEXT COLLATE NOCASE,  -- 20
  [聯絡人]     TEXT COLLATE NOCASE,  -- 20
  [發票稅率]   REAL,                 -- 4, percent
  [電話1]      TEXT COLLATE NOCASE,  -- 19
  [電話2]      TEXT COLLATE NOCASE,  -- 19
  [結帳日]     TEXT COLLATE NOCASE,  -- 2, the typed digits; may be empty
  [行動電話]   TEXT COLLATE NOCASE,  -- 19
  [傳真號碼]   TEXT COLLATE NOCASE,  -- 19
  [統一編號]   TEXT COLLATE NOCASE,  -- 14
  [通訊地址]   TEXT COLLATE NOCASE,  -- 80
  [送貨地址1]  TEXT COLLATE NOCASE,  -- 80
  [送貨地址2]  TEXT COLLATE NOCASE,  -- 80
  [送貨地址3]  TEXT COLLATE NOCASE,  -- 80
  [發票抬頭]   TEXT COLLATE NOCASE,  -- 80
  [備註]       TEXT COLLATE NOCASE,  -- 80
  [版費]       REAL,                 -- 10
  [全紙價格]   REAL,                 -- 10
  [EMAIL]      TEXT COLLATE NOCASE,  -- no box writes it
  PRIMARY KEY ([客戶代號])
);

-- Bulk-mail list of the last print, one set of rows per workstation; 序 is the grid row (gaps allowed).
CREATE TABLE [大宗郵件] (
  [客戶代號] TEXT COLLATE NOCASE,                     -- 10
  [聯絡人]   TEXT COLLATE NOCASE,                     -- 20
  [序]       INTEGER,
  [工作站]   TEXT COLLATE NOCASE NOT NULL DEFAULT ''  -- SYSUSER.ID of the workstation that stored the rows
);
