-- Overtime records: one stretch of overtime of one employee on one day, paid on the payslip of its pay date.
-- Every column is text; minutes and hours are the text of the number. Hours (加班工時) stand before
-- minutes (加班時間), the order in which the save writes the row and the lists read it.
CREATE TABLE [加班資料] (
  [加班單號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([加班單號]) <> ''),  -- 10
  [員工代號] TEXT COLLATE NOCASE,  -- 8
  [員工姓名] TEXT COLLATE NOCASE,  -- 10
  [加班日期] TEXT COLLATE NOCASE,  -- 7
  [發薪月份] TEXT COLLATE NOCASE,  -- 7
  [開始時]   TEXT COLLATE NOCASE,  -- 2
  [開始分]   TEXT COLLATE NOCASE,  -- 2
  [結束時]   TEXT COLLATE NOCASE,  -- 2
  [結束分]   TEXT COLLATE NOCASE,  -- 2
  [加班工時] TEXT COLLATE NOCASE,  -- 10 (hours)
  [加班時間] TEXT COLLATE NOCASE,  -- 10 (minutes)
  [備註]     TEXT COLLATE NOCASE,  -- 50
  PRIMARY KEY ([加班單號])
);

-- Leave records: one leave of one employee, counted (事假, 病假, 特休假) on the payslip of its pay date.
-- Every column is text; days and hours are the text of the number, possibly empty.
CREATE TABLE [請假資料] (
  [請假單號]  TEXT COLLATE NOCASE NOT NULL CHECK (trim([請假單號]) <> ''),  -- 10
  [員工代號]  TEXT COLLATE NOCASE,  -- 8
  [員工姓名]  TEXT COLLATE NOCASE,  -- 10
  [請假日期]  TEXT COLLATE NOCASE,  -- 7
  [發薪月份]  TEXT COLLATE NOCASE,  -- 7
  [請假類別]  TEXT COLLATE NOCASE,  -- free text (the kind box has no limit)
  [請假原因]  TEXT COLLATE NOCASE,  -- 50
  [開始時]    TEXT COLLATE NOCASE,  -- 2
  [開始分]    TEXT COLLATE NOCASE,  -- 2
  [結束時]    TEXT COLLATE NOCASE,  -- 2
  [結束分]    TEXT COLLATE NOCASE,  -- 2
  [請假工時1] TEXT COLLATE NOCASE,  -- 10 (days)
  [請假工時2] TEXT COLLATE NOCASE,  -- 10 (hours)
  PRIMARY KEY ([請假單號])
);

-- Lateness records: an amount of lateness in the employee's own unit, deducted on the payslip of its pay date.
CREATE TABLE [遲到資料] (
  [遲到單號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([遲到單號]) <> ''),  -- 10
  [員工代號] TEXT COLLATE NOCASE,  -- 8
  [員工姓名] TEXT COLLATE NOCASE,  -- 10
  [遲到日期] TEXT COLLATE NOCASE,  -- 7
  [發薪月份] TEXT COLLATE NOCASE,  -- 7
  [遲到時間] TEXT COLLATE NOCASE,  -- 10
  [備註]     TEXT COLLATE NOCASE,  -- 50
  PRIMARY KEY ([遲到單號])
);
