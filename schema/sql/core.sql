-- Sign-in register: one row per signed-in workstation.
CREATE TABLE [SYSUSER] (
  [ID]    TEXT COLLATE NOCASE NOT NULL CHECK (trim([ID]) <> ''),  -- computer name \ user name
  [IDATE] TEXT COLLATE NOCASE,                                   -- YYYMMDD, 7
  [ITIME] TEXT COLLATE NOCASE,                                   -- "AM hh:mm:ss"
  PRIMARY KEY ([ID])
);
