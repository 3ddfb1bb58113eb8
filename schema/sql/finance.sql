-- Other income and expense entries, outside customer receipts and vendor payments.
CREATE TABLE [其他收支資料] (
  [單號]     TEXT COLLATE NOCASE NOT NULL CHECK (trim([單號]) <> ''),  -- 10 (11 once a day's serial passes 999), YYYMMDD + 3-digit serial
  [日期]     TEXT COLLATE NOCASE,  -- 7, YYYMMDD; may be empty
  [內容]     TEXT COLLATE NOCASE,  -- pick-list text of "E-收支內容" or typed
  [收支金額] REAL,                 -- 8, sign as typed
  [備註]     TEXT COLLATE NOCASE,  -- 40
  PRIMARY KEY ([單號])
);

-- Memos and notices.
CREATE TABLE [備忘錄] (
  [代號] TEXT COLLATE NOCASE NOT NULL CHECK (trim([代號]) <> ''),  -- 9, YYYMMDD + 2-digit serial
  [日期] TEXT COLLATE NOCASE,  -- 7, YYYMMDD; may be empty
  [對象] TEXT COLLATE NOCASE,  -- 100
  [摘要] TEXT COLLATE NOCASE,  -- 255, several lines (CR LF)
  PRIMARY KEY ([代號])
);
