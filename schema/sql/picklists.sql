-- Tables that store a bank account name (銀行資料.銀行名稱; no table stores 銀行代號):
--   收款銷帳資料.入帳銀行   renamed from the old name when an account's name changes; the delete
--                          is refused while a receipt carries the name
--   付款銷帳資料.付款銀行   neither renamed nor checked: payments keep a former name
-- 收款銷帳資料.票面銀行 is the drawee bank of a customer's cheque, a "G-支票銀行" pick-list text.
--
-- Tables that store pick-list texts (片語資料.內容; no table stores 片語資料.代號, so changing or
-- deleting an entry touches no other table):
--   A-上光尺寸  訂單作業.上光尺寸, 排程作業.上光尺寸, 訂單送貨.上光尺寸, 送貨明細.上光尺寸
--               (and 送貨明細報表), 單價明細.尺寸, 報價作業.尺寸
--   B-上光種類  訂單作業.上光種類, 排程作業.上光種類, 訂單送貨.上光種類, 送貨明細.上光種類
--               (and 送貨明細報表), 單價明細.種類, 全紙價格明細.種類, 報價作業.種類, 物料資料.上光種類
--               (copied to 物料入庫.上光種類 and 物料出庫.上光種類)
--   C-機別      訂單作業.機別, 排程作業.機別
--   D-單位      訂單另計.單位, 材料入庫明細.單位, 報價明細.單位, 報價資料.單位
--   E-收支內容  其他收支資料.內容
--   F-兌現備註  none
--   G-支票銀行  收款銷帳資料.票面銀行 (the receipt save adds a missing bank as an entry)
--   H-另計內容  訂單另計.內容
--   I-車別      訂單送貨.車別, 送貨明細.車別 (copied back to 訂單作業.機別 by the delivery save)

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
