-- Tables that store an employee code (員工資料.員工代號); every edit save rewrites them, and the
-- delete is refused while any of them uses the code, checked in this order:
--   發薪資料.員工代號              (no name column; the key 薪資單號 keeps the code it was saved with)
--   加班資料.員工代號 + 員工姓名
--   遲到資料.員工代號 + 員工姓名
--   請假資料.員工代號 + 員工姓名

-- Employees with their pay settings. Every column is text: dates YYYMMDD or empty, numbers as
-- their plain decimal text ("0" when left empty), units as a unit word.
CREATE TABLE [員工資料] (
  [員工代號]  TEXT COLLATE NOCASE NOT NULL CHECK (trim([員工代號]) <> ''),  -- 8
  [員工姓名]  TEXT COLLATE NOCASE,  -- 10
  [到職日期]  TEXT COLLATE NOCASE,  -- 7
  [身份證號]  TEXT COLLATE NOCASE,  -- 15
  [聯絡電話]  TEXT COLLATE NOCASE,  -- 20
  [離職日期]  TEXT COLLATE NOCASE,  -- 7, empty while employed
  [轉帳帳號]  TEXT COLLATE NOCASE,  -- 15
  [出生日期]  TEXT COLLATE NOCASE,  -- 7
  [日月薪]    TEXT COLLATE NOCASE,  -- "日薪" / "月薪"
  [行動電話]  TEXT COLLATE NOCASE,  -- 15
  [月薪]      TEXT COLLATE NOCASE,  -- 10, number
  [日薪]      TEXT COLLATE NOCASE,  -- 10, number
  [其他加項1] TEXT COLLATE NOCASE,  -- 10, number; named by 自訂加項.加項1
  [其他加項2] TEXT COLLATE NOCASE,  -- 10, number; named by 自訂加項.加項2
  [全勤獎金]  TEXT COLLATE NOCASE,  -- 10, number
  [加班費1]   TEXT COLLATE NOCASE,  -- 10, number
  [加班費1_1] TEXT COLLATE NOCASE,  -- "時" / "分"
  [加班費2]   TEXT COLLATE NOCASE,  -- 10, number
  [加班費2_1] TEXT COLLATE NOCASE,  -- "時" / "分"
  [職務加給]  TEXT COLLATE NOCASE,  -- 10, number
  [扣勞保費]  TEXT COLLATE NOCASE,  -- 10, number
  [扣健保費]  TEXT COLLATE NOCASE,  -- 10, number
  [所得稅]    TEXT COLLATE NOCASE,  -- 10, number
  [事假]      TEXT COLLATE NOCASE,  -- 10, number per day
  [病假]      TEXT COLLATE NOCASE,  -- 10, number per day
  [曠職]      TEXT COLLATE NOCASE,  -- 10, number per day
  [遲到扣款]  TEXT COLLATE NOCASE,  -- 10, number per unit of 遲到扣款2
  [遲到扣款2] TEXT COLLATE NOCASE,  -- "分" / "次"
  [其他減項1] TEXT COLLATE NOCASE,  -- 10, number; named by 自訂減項.減項1
  [其他減項2] TEXT COLLATE NOCASE,  -- 10, number; named by 自訂減項.減項2
  [通訊地址]  TEXT COLLATE NOCASE,  -- 100
  [戶籍地址]  TEXT COLLATE NOCASE,  -- 100
  [特休天數]  TEXT COLLATE NOCASE,  -- 10, number
  [已休天數]  TEXT COLLATE NOCASE,  -- 10, number; payroll moves it by deltas
  PRIMARY KEY ([員工代號])
);

-- Names of the two custom pay additions; one row at most, an empty name leaves the item unused.
CREATE TABLE [自訂加項] (
  [加項1] TEXT COLLATE NOCASE,  -- 8
  [加項2] TEXT COLLATE NOCASE   -- 8
);

-- Names of the two custom pay deductions; one row at most, an empty name leaves the item unused.
CREATE TABLE [自訂減項] (
  [減項1] TEXT COLLATE NOCASE,  -- 8
  [減項2] TEXT COLLATE NOCASE   -- 8
);
