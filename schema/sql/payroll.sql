-- Pay records: one payslip per employee and pay date; the key is the pay date followed by the
-- employee code as it was when the payslip was saved. Amounts, days and quantities are numbers.
CREATE TABLE [發薪資料] (
  [薪資單號]  TEXT COLLATE NOCASE NOT NULL CHECK (trim([薪資單號]) <> ''),  -- 15
  [薪資月份]  TEXT COLLATE NOCASE,  -- 7
  [員工代號]  TEXT COLLATE NOCASE,  -- 10
  [日月薪]    TEXT COLLATE NOCASE,  -- 4, "日薪" / "月薪"
  [應到天數]  REAL,                 -- 10
  [實到天數]  REAL,                 -- 10
  [本薪]      REAL,                 -- 10
  [加項1]     TEXT COLLATE NOCASE,  -- 8, name of custom addition 1 when saved
  [加項1元]   REAL,                 -- 10
  [加項2]     TEXT COLLATE NOCASE,  -- 8
  [加項2元]   REAL,                 -- 10
  [全勤獎金]  REAL,                 -- 10
  [加班費1時] REAL,                 -- 10
  [加班費1單] TEXT COLLATE NOCASE,  -- 2, "時" / "分"
  [加班費1元] REAL,                 -- 10
  [加班費2時] REAL,                 -- 10
  [加班費2單] TEXT COLLATE NOCASE,  -- 2
  [加班費2元] REAL,                 -- 10
  [職務加給]  REAL,                 -- 10
  [其他加項]  REAL,                 -- 10
  [勞保費]    REAL,                 -- 10
  [健保費]    REAL,                 -- 10
  [所得稅]    REAL,                 -- 10
  [事假1]     REAL,                 -- 10
  [事假2]     REAL,                 -- 10
  [病假1]     REAL,                 -- 10
  [病假2]     REAL,                 -- 10
  [特休]      REAL,                 -- 10
  [減項1]     TEXT COLLATE NOCASE,  -- 8, name of custom deduction 1 when saved
  [減項1元]   REAL,                 -- 10
  [減項2]     TEXT COLLATE NOCASE,  -- 8
  [減項2元]   REAL,                 -- 10
  [遲到扣款1] REAL,                 -- 10
  [遲到扣款2] REAL,                 -- 10
  [遲到扣款3] TEXT COLLATE NOCASE,  -- 2, "分" / "次"
  [曠職1]     REAL,                 -- 10
  [曠職2]     REAL,                 -- 10
  [借支]      REAL,                 -- 10
  [其他減項]  REAL,                 -- 10
  [加項合計]  REAL,                 -- 10
  [減項合計]  REAL,                 -- 10
  [實發金額]  REAL,                 -- 10
  [備註]      TEXT COLLATE NOCASE,  -- 100
  PRIMARY KEY ([薪資單號])
);
