-- One pay record per employee and pay date: the key keeps the code the record was first saved
-- with, so after an employee's code is renamed only this index refuses a second record of the
-- same employee and pay date under another key. The upgrade checks for such pairs before it
-- runs this file and stops, naming them, when it finds any.
-- Made on a new database and once on an older one (its version stamp tells); runs again without harm.
CREATE UNIQUE INDEX IF NOT EXISTS [ux_發薪資料_薪資月份_員工代號] ON [發薪資料] ([薪資月份], [員工代號]);
