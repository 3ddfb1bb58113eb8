-- 採購單查詢: the expense voucher printout, one row per row of the print work table
-- 材料入庫明細報表, in the column positions the voucher layout reads (0 company name ... 22 voucher
-- remark), then 序 (the print job orders by 入庫單號, 序) and 工作站 (the job reads only its own
-- workstation's rows).
-- Derived choices where the layout leaves the source open:
--   vendor name (7): the vendor's full name 廠商全銜, its short name when no full name is kept;
--   vendor address (9): 送貨地址1, the address the vendor look-ups and documents show for a vendor;
--   contact telephone (10): the voucher's own 聯絡電話 (proposed from the vendor's 電話1, editable);
--   staff member (11): the voucher's 業務員名稱.
-- Every column gives a value on every row: a blank padding line gives empty texts in positions
-- 13 to 18, and the voucher, vendor and company columns repeat on it. The company row and the
-- vendor are outer-joined so that a print never loses lines.
CREATE VIEW [採購單查詢] AS
SELECT
  ifnull(c.[公司名稱], '')  AS [公司名稱],
  ifnull(c.[公司地址], '')  AS [公司地址],
  ifnull(c.[電話], '')      AS [電話],
  ifnull(c.[傳真], '')      AS [傳真],
  ifnull(h.[日期], '')      AS [日期],
  r.[入庫單號]              AS [入庫單號],
  ifnull(h.[廠商代號], '')  AS [廠商代號],
  CASE WHEN trim(ifnull(v.[廠商全銜], '')) <> '' THEN v.[廠商全銜]
       ELSE ifnull(v.[廠商簡稱], '') END AS [廠商名稱],
  ifnull(v.[統一編號], '')  AS [統一編號],
  ifnull(v.[送貨地址1], '') AS [廠商地址],
  ifnull(h.[聯絡電話], '')  AS [聯絡電話],
  ifnull(h.[業務員名稱], '') AS [業務員],
  ifnull(h.[發票號碼], '')  AS [發票號碼],
  ifnull(r.[材料代號], '')  AS [材料代號],
  ifnull(r.[材料名稱], '')  AS [材料名稱],
  ifnull(r.[數量], '')      AS [數量],
  ifnull(r.[單位], '')      AS [單位],
  ifnull(r.[單價], '')      AS [單價],
  ifnull(r.[小計], '')      AS [小計],
  ifnull(h.[合計], 0)       AS [合計],
  ifnull(h.[稅額], 0)       AS [稅額],
  ifnull(h.[總計], 0)       AS [總計],
  ifnull(h.[備註], '')      AS [備註],
  r.[序]                    AS [序],
  r.[工作站]                AS [工作站]
FROM [材料入庫明細報表] AS r
LEFT JOIN [材料入庫資料] AS h ON h.[入庫單號] = r.[入庫單號]
LEFT JOIN [廠商資料] AS v ON v.[廠商代號] = h.[廠商代號]
LEFT JOIN (SELECT [公司名稱], [公司地址], [電話], [傳真] FROM [公司基本資料] LIMIT 1) AS c ON 1 = 1;
