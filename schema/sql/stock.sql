-- Tables that store a material code (物料資料.物料代號):
--   table.column                                        rename rewrites                      delete refused while used
--   物料入庫.物料代號 (+物料名稱, 上光種類, 寬度)          code and copies on every edit save   yes
--   物料出庫.物料代號 (+物料名稱, 上光種類, 寬度)          code and copies on every edit save   yes
--   訂單作業.物料代號                                     only when the code changes           no

-- Materials master with its running stock balance. Numbers are held as their plain decimal text.
CREATE TABLE [物料資料] (
  [物料代號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([物料代號]) <> ''),  -- 15
  [物料名稱] TEXT COLLATE NOCASE,  -- 50
  [上光種類] TEXT COLLATE NOCASE,  -- pick-list text of "B-上光種類" or typed; 20 in the movement windows
  [寬度]     TEXT COLLATE NOCASE,  -- 10, number as text
  [庫存]     TEXT COLLATE NOCASE,  -- 10, number as text; may be negative
  [說明1]    TEXT COLLATE NOCASE,  -- 100
  PRIMARY KEY ([物料代號])
);

-- Material receipts; each adds its quantity to the material's stock.
CREATE TABLE [物料入庫] (
  [入庫代號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([入庫代號]) <> ''),  -- 9, YYYMM + 4-digit serial
  [日期]     TEXT COLLATE NOCASE,  -- 7, YYYMMDD
  [物料代號] TEXT COLLATE NOCASE,  -- 15, need not exist in 物料資料
  [物料名稱] TEXT COLLATE NOCASE,  -- 50, copy from the material
  [上光種類] TEXT COLLATE NOCASE,  -- 20, copy from the material
  [寬度]     TEXT COLLATE NOCASE,  -- 10, number as text, copy from the material
  [入庫數量] TEXT COLLATE NOCASE,  -- 10, number as text
  [備註]     TEXT COLLATE NOCASE,  -- 50
  PRIMARY KEY ([入庫代號])
);

-- Material issues; each takes its quantity off the material's stock. An issue that carries an
-- order number belongs to that order.
CREATE TABLE [物料出庫] (
  [出庫代號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([出庫代號]) <> ''),  -- 9, YYYMM + 4-digit serial
  [日期]     TEXT COLLATE NOCASE,  -- 7, YYYMMDD
  [物料代號] TEXT COLLATE NOCASE,  -- 15, need not exist in 物料資料
  [物料名稱] TEXT COLLATE NOCASE,  -- 50, copy from the material
  [上光種類] TEXT COLLATE NOCASE,  -- 20, copy from the material
  [寬度]     TEXT COLLATE NOCASE,  -- 10, number as text, copy from the material
  [出庫數量] TEXT COLLATE NOCASE,  -- 10, number as text
  [訂單單號] TEXT COLLATE NOCASE,  -- 10 (issued order numbers have 9), empty for an issue entered by hand
  [備註]     TEXT COLLATE NOCASE,  -- 50
  PRIMARY KEY ([出庫代號])
);
