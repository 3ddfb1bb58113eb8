-- Quotation print rows: one row per row of the print copy 報價單, with its quotation's header,
-- the customer and the company heading. The layout reads the columns by position 0 to 22:
--   0-3 company name, address, telephone, fax; 4 customer name; 5 報價單號; 6 報價日期;
--   7 印件名稱; 8 ordered quantity; 9 finished-product description (成品規格); 10 成交單價;
--   11 聯絡電話; 12 傳真電話; 13-18 the line (內容, 規格, 數量, 單位, 單價, 金額); 19 備註;
--   20-22 合計, 稅額, 總計.
-- Every value is text and never null: a missing value reads as empty text, and numbers are
-- given in their shortest decimal form (12 for 12.0, 12.5 for 12.5; a text left in a number
-- column of a blank row passes through). The company heading comes from the single company
-- row (empty when there is none). The customer name is the full name, or the short name when
-- no full name is kept. The finished-product description (成品規格) is the quotation's size followed
-- by its coating kind.
-- Further columns, ignored by the layout: 序 (the rows are ordered by 報價單號, then 序) and
-- 工作站 last, for the filter that keeps each workstation's print apart.
CREATE VIEW [報價單查詢] AS
SELECT
  IFNULL((SELECT [公司名稱] FROM [公司基本資料] LIMIT 1), '') AS [公司名稱],
  IFNULL((SELECT [公司地址] FROM [公司基本資料] LIMIT 1), '') AS [公司地址],
  IFNULL((SELECT [電話] FROM [公司基本資料] LIMIT 1), '')     AS [公司電話],
  IFNULL((SELECT [傳真] FROM [公司基本資料] LIMIT 1), '')     AS [公司傳真],
  CASE WHEN trim(IFNULL(c.[客戶全銜], '')) <> '' THEN c.[客戶全銜]
       ELSE IFNULL(c.[客戶簡稱], '') END AS [客戶名稱],
  IFNULL(w.[報價單號], '') AS [報價單號],
  IFNULL(h.[報價日期], '') AS [報價日期],
  IFNULL(h.[印件名稱], '') AS [印件名稱],
  CASE WHEN typeof(h.[數量]) IN ('integer', 'real') THEN printf('%.15g', h.[數量]) ELSE IFNULL(h.[數量], '') END AS [訂購數量],
  trim(IFNULL(h.[尺寸], '') || ' ' || IFNULL(h.[種類], '')) AS [成品規格],
  CASE WHEN typeof(h.[成交單價]) IN ('integer', 'real') THEN printf('%.15g', h.[成交單價]) ELSE IFNULL(h.[成交單價], '') END AS [成交單價],
  IFNULL(h.[聯絡電話], '') AS [聯絡電話],
  IFNULL(h.[傳真電話], '') AS [傳真電話],
  IFNULL(w.[內容], '')     AS [內容],
  IFNULL(w.[規格], '')     AS [規格],
  CASE WHEN typeof(w.[數量]) IN ('integer', 'real') THEN printf('%.15g', w.[數量]) ELSE IFNULL(w.[數量], '') END AS [數量],
  IFNULL(w.[單位], '')     AS [單位],
  CASE WHEN typeof(w.[單價]) IN ('integer', 'real') THEN printf('%.15g', w.[單價]) ELSE IFNULL(w.[單價], '') END AS [單價],
  CASE WHEN typeof(w.[金額]) IN ('integer', 'real') THEN printf('%.15g', w.[金額]) ELSE IFNULL(w.[金額], '') END AS [金額],
  IFNULL(h.[備註], '')     AS [備註],
  CASE WHEN typeof(h.[合計]) IN ('integer', 'real') THEN printf('%.15g', h.[合計]) ELSE IFNULL(h.[合計], '') END AS [合計],
  CASE WHEN typeof(h.[稅額]) IN ('integer', 'real') THEN printf('%.15g', h.[稅額]) ELSE IFNULL(h.[稅額], '') END AS [稅額],
  CASE WHEN typeof(h.[總計]) IN ('integer', 'real') THEN printf('%.15g', h.[總計]) ELSE IFNULL(h.[總計], '') END AS [總計],
  w.[序]                   AS [序],
  w.[工作站]               AS [工作站]
FROM [報價單] w
LEFT JOIN [報價作業] h ON h.[報價單號] = w.[報價單號]
LEFT JOIN [客戶資料] c ON c.[客戶代號] = h.[客戶代號]
ORDER BY w.[報價單號], w.[序];
