-- The paths at which the database has been opened for use: the full path of the file, its folders'
-- symbolic links resolved, as each workstation sees it. Opened for use at a path not in this list,
-- the database takes an identity of its own (platform/db takeIntoUse, inside one transaction) and the
-- path joins the list, so that a file copied by hand to another folder or another computer, and put
-- to use there, is told from the database it was copied from, and so are their backups. The list
-- keeps its paths when the identity changes: workstations that see the one shared file under
-- different paths (/mnt/shop/Quenlac.mdb, /srv/shop/Quenlac.mdb) each give it a new identity once,
-- at their first start, and never undo one another's. A database of an earlier release starts with
-- no path here: it takes an identity of its own at its next start.
CREATE TABLE IF NOT EXISTS [資料庫路徑] (
  [路徑] TEXT NOT NULL PRIMARY KEY
);
