-- Indexes: every column that stores a master's code (with the name kept beside it), a bank name,
-- a pick-list text or another document's number, and the dates, months and names the windows
-- look up and sort by. A column that leads its table's primary key (document numbers, the ledgers'
-- codes, the price lists' customer codes) is indexed by the key already.
-- Run when a database is made, and once on a database made before the indexes were added
-- (its version stamp tells): every statement may run again without harm.

-- Masters: the look-ups and lists find and sort them by their names.
CREATE INDEX IF NOT EXISTS [ix_客戶資料_客戶簡稱] ON [客戶資料] ([客戶簡稱]);
CREATE INDEX IF NOT EXISTS [ix_廠商資料_廠商簡稱] ON [廠商資料] ([廠商簡稱]);
CREATE INDEX IF NOT EXISTS [ix_廠商資料_種類] ON [廠商資料] ([種類]);
CREATE INDEX IF NOT EXISTS [ix_司機資料_司機名稱] ON [司機資料] ([司機名稱]);
-- The import looks for a stored telephone or fax number before it numbers a row.
CREATE INDEX IF NOT EXISTS [ix_客戶資料_電話1] ON [客戶資料] ([電話1]);
CREATE INDEX IF NOT EXISTS [ix_客戶資料_傳真號碼] ON [客戶資料] ([傳真號碼]);
CREATE INDEX IF NOT EXISTS [ix_廠商資料_電話1] ON [廠商資料] ([電話1]);
CREATE INDEX IF NOT EXISTS [ix_廠商資料_傳真號碼] ON [廠商資料] ([傳真號碼]);
CREATE INDEX IF NOT EXISTS [ix_員工資料_員工姓名] ON [員工資料] ([員工姓名]);
CREATE INDEX IF NOT EXISTS [ix_物料資料_物料名稱] ON [物料資料] ([物料名稱]);
CREATE INDEX IF NOT EXISTS [ix_物料資料_上光種類] ON [物料資料] ([上光種類]);
CREATE INDEX IF NOT EXISTS [ix_銀行資料_銀行名稱] ON [銀行資料] ([銀行名稱]);
CREATE INDEX IF NOT EXISTS [ix_片語資料_類別_內容] ON [片語資料] ([類別], [內容]);
CREATE INDEX IF NOT EXISTS [ix_片語資料_內容] ON [片語資料] ([內容]);
CREATE INDEX IF NOT EXISTS [ix_品名資料_發票品名] ON [品名資料] ([發票品名]);
CREATE INDEX IF NOT EXISTS [ix_報價資料_單位] ON [報價資料] ([單位]);

-- Price lists: the short name beside the customer code, the pick-list texts of the lines.
CREATE INDEX IF NOT EXISTS [ix_單價資料_客戶簡稱] ON [單價資料] ([客戶簡稱]);
CREATE INDEX IF NOT EXISTS [ix_全紙價格資料_客戶簡稱] ON [全紙價格資料] ([客戶簡稱]);
CREATE INDEX IF NOT EXISTS [ix_單價明細_種類] ON [單價明細] ([種類]);
CREATE INDEX IF NOT EXISTS [ix_單價明細_尺寸] ON [單價明細] ([尺寸]);
CREATE INDEX IF NOT EXISTS [ix_全紙價格明細_種類] ON [全紙價格明細] ([種類]);

-- Orders and the machine schedule.
CREATE INDEX IF NOT EXISTS [ix_訂單作業_客戶代號] ON [訂單作業] ([客戶代號]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_訂單日期] ON [訂單作業] ([訂單日期]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_上光尺寸] ON [訂單作業] ([上光尺寸]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_上光種類] ON [訂單作業] ([上光種類]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_載紙地點] ON [訂單作業] ([載紙地點]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_機別] ON [訂單作業] ([機別]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_載紙司機] ON [訂單作業] ([載紙司機]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_請款單號] ON [訂單作業] ([請款單號]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_廠商代號] ON [訂單作業] ([廠商代號]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_廠商簡稱] ON [訂單作業] ([廠商簡稱]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_送貨日期] ON [訂單作業] ([送貨日期]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_完工日期] ON [訂單作業] ([完工日期]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_客戶單號] ON [訂單作業] ([客戶單號]);
CREATE INDEX IF NOT EXISTS [ix_訂單作業_物料代號] ON [訂單作業] ([物料代號]);
CREATE INDEX IF NOT EXISTS [ix_排程作業_客戶代號] ON [排程作業] ([客戶代號]);
CREATE INDEX IF NOT EXISTS [ix_排程作業_客戶簡稱] ON [排程作業] ([客戶簡稱]);
CREATE INDEX IF NOT EXISTS [ix_排程作業_訂單日期] ON [排程作業] ([訂單日期]);
CREATE INDEX IF NOT EXISTS [ix_排程作業_上光尺寸] ON [排程作業] ([上光尺寸]);
CREATE INDEX IF NOT EXISTS [ix_排程作業_上光種類] ON [排程作業] ([上光種類]);
CREATE INDEX IF NOT EXISTS [ix_排程作業_送貨廠商] ON [排程作業] ([送貨廠商]);
CREATE INDEX IF NOT EXISTS [ix_排程作業_機別_排序] ON [排程作業] ([機別], [排序]);

-- Pricing lines and extra charges of the orders.
CREATE INDEX IF NOT EXISTS [ix_訂單送貨_請款年月] ON [訂單送貨] ([請款年月]);
CREATE INDEX IF NOT EXISTS [ix_訂單送貨_送貨司機代號] ON [訂單送貨] ([送貨司機代號]);
CREATE INDEX IF NOT EXISTS [ix_訂單送貨_送貨司機] ON [訂單送貨] ([送貨司機]);
CREATE INDEX IF NOT EXISTS [ix_訂單送貨_上光尺寸] ON [訂單送貨] ([上光尺寸]);
CREATE INDEX IF NOT EXISTS [ix_訂單送貨_上光種類] ON [訂單送貨] ([上光種類]);
CREATE INDEX IF NOT EXISTS [ix_訂單送貨_車別] ON [訂單送貨] ([車別]);
CREATE INDEX IF NOT EXISTS [ix_訂單送貨_領機人員代號] ON [訂單送貨] ([領機人員代號]);
CREATE INDEX IF NOT EXISTS [ix_訂單送貨_領機人員] ON [訂單送貨] ([領機人員]);
CREATE INDEX IF NOT EXISTS [ix_訂單另計_內容] ON [訂單另計] ([內容]);
CREATE INDEX IF NOT EXISTS [ix_訂單另計_單位] ON [訂單另計] ([單位]);

-- Delivery notes.
CREATE INDEX IF NOT EXISTS [ix_送貨資料_客戶代號] ON [送貨資料] ([客戶代號]);
CREATE INDEX IF NOT EXISTS [ix_送貨資料_送貨日期] ON [送貨資料] ([送貨日期]);
CREATE INDEX IF NOT EXISTS [ix_送貨資料_廠商代號] ON [送貨資料] ([廠商代號]);
CREATE INDEX IF NOT EXISTS [ix_送貨資料_廠商簡稱] ON [送貨資料] ([廠商簡稱]);
CREATE INDEX IF NOT EXISTS [ix_送貨資料_送貨司機代號] ON [送貨資料] ([送貨司機代號]);
CREATE INDEX IF NOT EXISTS [ix_送貨資料_送貨司機] ON [送貨資料] ([送貨司機]);
CREATE INDEX IF NOT EXISTS [ix_送貨明細_訂單單號] ON [送貨明細] ([訂單單號]);
CREATE INDEX IF NOT EXISTS [ix_送貨明細_上光尺寸] ON [送貨明細] ([上光尺寸]);
CREATE INDEX IF NOT EXISTS [ix_送貨明細_上光種類] ON [送貨明細] ([上光種類]);
CREATE INDEX IF NOT EXISTS [ix_送貨明細_車別] ON [送貨明細] ([車別]);
CREATE INDEX IF NOT EXISTS [ix_送貨明細_領機人員代號] ON [送貨明細] ([領機人員代號]);
CREATE INDEX IF NOT EXISTS [ix_送貨明細_領機人員] ON [送貨明細] ([領機人員]);

-- Receivables and receipts.
CREATE INDEX IF NOT EXISTS [ix_客戶帳款_請款年月] ON [客戶帳款] ([請款年月]);
CREATE INDEX IF NOT EXISTS [ix_收款銷帳資料_客戶代號] ON [收款銷帳資料] ([客戶代號]);
CREATE INDEX IF NOT EXISTS [ix_收款銷帳資料_日期] ON [收款銷帳資料] ([日期]);
CREATE INDEX IF NOT EXISTS [ix_收款銷帳資料_票面銀行] ON [收款銷帳資料] ([票面銀行]);
CREATE INDEX IF NOT EXISTS [ix_收款銷帳資料_支票號碼] ON [收款銷帳資料] ([支票號碼]);
CREATE INDEX IF NOT EXISTS [ix_收款銷帳資料_到期日] ON [收款銷帳資料] ([到期日]);
CREATE INDEX IF NOT EXISTS [ix_收款銷帳資料_入帳銀行] ON [收款銷帳資料] ([入帳銀行]);
CREATE INDEX IF NOT EXISTS [ix_收款銷帳資料_請款年月] ON [收款銷帳資料] ([請款年月]);
CREATE INDEX IF NOT EXISTS [ix_收款銷帳明細_請款年月] ON [收款銷帳明細] ([請款年月]);

-- Uniform invoices and the invoice registers.
CREATE INDEX IF NOT EXISTS [ix_發票列印作業_客戶代號] ON [發票列印作業] ([客戶代號]);
CREATE INDEX IF NOT EXISTS [ix_發票列印作業_建檔日期] ON [發票列印作業] ([建檔日期]);
CREATE INDEX IF NOT EXISTS [ix_發票列印作業_發票月份] ON [發票列印作業] ([發票月份]);
CREATE INDEX IF NOT EXISTS [ix_發票明細_品名代號] ON [發票明細] ([品名代號]);
CREATE INDEX IF NOT EXISTS [ix_發票月份資料_發票月份] ON [發票月份資料] ([發票月份]);
CREATE INDEX IF NOT EXISTS [ix_發票月份資料_發票號碼] ON [發票月份資料] ([發票號碼]);
CREATE INDEX IF NOT EXISTS [ix_客戶發票登錄_客戶代號] ON [客戶發票登錄] ([客戶代號]);
CREATE INDEX IF NOT EXISTS [ix_客戶發票登錄_客戶簡稱] ON [客戶發票登錄] ([客戶簡稱]);
CREATE INDEX IF NOT EXISTS [ix_客戶發票登錄_發票日期] ON [客戶發票登錄] ([發票日期]);
CREATE INDEX IF NOT EXISTS [ix_廠商發票登錄_廠商代號] ON [廠商發票登錄] ([廠商代號]);
CREATE INDEX IF NOT EXISTS [ix_廠商發票登錄_廠商簡稱] ON [廠商發票登錄] ([廠商簡稱]);
CREATE INDEX IF NOT EXISTS [ix_廠商發票登錄_發票日期] ON [廠商發票登錄] ([發票日期]);

-- Quotations.
CREATE INDEX IF NOT EXISTS [ix_報價作業_客戶代號] ON [報價作業] ([客戶代號]);
CREATE INDEX IF NOT EXISTS [ix_報價作業_報價日期] ON [報價作業] ([報價日期]);
CREATE INDEX IF NOT EXISTS [ix_報價作業_種類] ON [報價作業] ([種類]);
CREATE INDEX IF NOT EXISTS [ix_報價作業_尺寸] ON [報價作業] ([尺寸]);
CREATE INDEX IF NOT EXISTS [ix_報價明細_代號] ON [報價明細] ([代號]);
CREATE INDEX IF NOT EXISTS [ix_報價明細_單位] ON [報價明細] ([單位]);

-- Expense vouchers, payments and the payable ledger.
CREATE INDEX IF NOT EXISTS [ix_材料入庫資料_廠商代號] ON [材料入庫資料] ([廠商代號]);
CREATE INDEX IF NOT EXISTS [ix_材料入庫資料_日期] ON [材料入庫資料] ([日期]);
CREATE INDEX IF NOT EXISTS [ix_材料入庫資料_業務員代號] ON [材料入庫資料] ([業務員代號]);
CREATE INDEX IF NOT EXISTS [ix_材料入庫資料_業務員名稱] ON [材料入庫資料] ([業務員名稱]);
CREATE INDEX IF NOT EXISTS [ix_材料入庫資料_發票號碼] ON [材料入庫資料] ([發票號碼]);
CREATE INDEX IF NOT EXISTS [ix_材料入庫明細_單位] ON [材料入庫明細] ([單位]);
CREATE INDEX IF NOT EXISTS [ix_付款銷帳資料_廠商代號] ON [付款銷帳資料] ([廠商代號]);
CREATE INDEX IF NOT EXISTS [ix_付款銷帳資料_日期] ON [付款銷帳資料] ([日期]);
CREATE INDEX IF NOT EXISTS [ix_付款銷帳資料_支票號碼] ON [付款銷帳資料] ([支票號碼]);
CREATE INDEX IF NOT EXISTS [ix_付款銷帳資料_到期日] ON [付款銷帳資料] ([到期日]);
CREATE INDEX IF NOT EXISTS [ix_付款銷帳資料_付款銀行] ON [付款銷帳資料] ([付款銀行]);
CREATE INDEX IF NOT EXISTS [ix_付款銷帳資料_請款年月] ON [付款銷帳資料] ([請款年月]);
CREATE INDEX IF NOT EXISTS [ix_付款銷帳明細_請款年月] ON [付款銷帳明細] ([請款年月]);
CREATE INDEX IF NOT EXISTS [ix_廠商帳款_請款年月] ON [廠商帳款] ([請款年月]);

-- Stock movements, other income and expenses, memos.
CREATE INDEX IF NOT EXISTS [ix_物料入庫_物料代號] ON [物料入庫] ([物料代號]);
CREATE INDEX IF NOT EXISTS [ix_物料入庫_日期] ON [物料入庫] ([日期]);
CREATE INDEX IF NOT EXISTS [ix_物料入庫_物料名稱] ON [物料入庫] ([物料名稱]);
CREATE INDEX IF NOT EXISTS [ix_物料入庫_上光種類] ON [物料入庫] ([上光種類]);
CREATE INDEX IF NOT EXISTS [ix_物料出庫_物料代號] ON [物料出庫] ([物料代號]);
CREATE INDEX IF NOT EXISTS [ix_物料出庫_日期] ON [物料出庫] ([日期]);
CREATE INDEX IF NOT EXISTS [ix_物料出庫_物料名稱] ON [物料出庫] ([物料名稱]);
CREATE INDEX IF NOT EXISTS [ix_物料出庫_上光種類] ON [物料出庫] ([上光種類]);
CREATE INDEX IF NOT EXISTS [ix_物料出庫_訂單單號] ON [物料出庫] ([訂單單號]);
CREATE INDEX IF NOT EXISTS [ix_其他收支資料_日期] ON [其他收支資料] ([日期]);
CREATE INDEX IF NOT EXISTS [ix_其他收支資料_內容] ON [其他收支資料] ([內容]);
CREATE INDEX IF NOT EXISTS [ix_備忘錄_日期] ON [備忘錄] ([日期]);

-- Payroll, overtime, leave and lateness.
CREATE INDEX IF NOT EXISTS [ix_發薪資料_員工代號] ON [發薪資料] ([員工代號]);
CREATE INDEX IF NOT EXISTS [ix_發薪資料_薪資月份] ON [發薪資料] ([薪資月份]);
CREATE INDEX IF NOT EXISTS [ix_加班資料_員工代號] ON [加班資料] ([員工代號]);
CREATE INDEX IF NOT EXISTS [ix_加班資料_員工姓名] ON [加班資料] ([員工姓名]);
CREATE INDEX IF NOT EXISTS [ix_加班資料_加班日期] ON [加班資料] ([加班日期]);
CREATE INDEX IF NOT EXISTS [ix_加班資料_發薪月份] ON [加班資料] ([發薪月份]);
CREATE INDEX IF NOT EXISTS [ix_請假資料_員工代號] ON [請假資料] ([員工代號]);
CREATE INDEX IF NOT EXISTS [ix_請假資料_員工姓名] ON [請假資料] ([員工姓名]);
CREATE INDEX IF NOT EXISTS [ix_請假資料_請假日期] ON [請假資料] ([請假日期]);
CREATE INDEX IF NOT EXISTS [ix_請假資料_發薪月份] ON [請假資料] ([發薪月份]);
CREATE INDEX IF NOT EXISTS [ix_遲到資料_員工代號] ON [遲到資料] ([員工代號]);
CREATE INDEX IF NOT EXISTS [ix_遲到資料_員工姓名] ON [遲到資料] ([員工姓名]);
CREATE INDEX IF NOT EXISTS [ix_遲到資料_遲到日期] ON [遲到資料] ([遲到日期]);
CREATE INDEX IF NOT EXISTS [ix_遲到資料_發薪月份] ON [遲到資料] ([發薪月份]);

-- Print work tables: each workstation reads and empties its own rows; the codes a rename carries into them.
CREATE INDEX IF NOT EXISTS [ix_大宗郵件_工作站] ON [大宗郵件] ([工作站]);
CREATE INDEX IF NOT EXISTS [ix_大宗郵件_客戶代號] ON [大宗郵件] ([客戶代號]);
CREATE INDEX IF NOT EXISTS [ix_送貨明細報表_工作站] ON [送貨明細報表] ([工作站]);
CREATE INDEX IF NOT EXISTS [ix_送貨明細報表_領機人員代號] ON [送貨明細報表] ([領機人員代號]);
CREATE INDEX IF NOT EXISTS [ix_發票明細報表_工作站] ON [發票明細報表] ([工作站]);
CREATE INDEX IF NOT EXISTS [ix_發票明細報表_品名代號] ON [發票明細報表] ([品名代號]);
CREATE INDEX IF NOT EXISTS [ix_發票列印作業報表_工作站] ON [發票列印作業報表] ([工作站]);
CREATE INDEX IF NOT EXISTS [ix_發票列印作業報表_客戶代號] ON [發票列印作業報表] ([客戶代號]);
CREATE INDEX IF NOT EXISTS [ix_發票明細表_工作站] ON [發票明細表] ([工作站]);
CREATE INDEX IF NOT EXISTS [ix_報價單_工作站] ON [報價單] ([工作站]);
CREATE INDEX IF NOT EXISTS [ix_報價單_代號] ON [報價單] ([代號]);
CREATE INDEX IF NOT EXISTS [ix_材料入庫明細報表_工作站] ON [材料入庫明細報表] ([工作站]);
