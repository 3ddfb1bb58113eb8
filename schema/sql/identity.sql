-- The database's identity, one row. [識別碼] is given at random once, when the row is made; a copy of
-- the file carries it too. [備份來源] is NULL in a database in use; in a backup the program wrote
-- (platform/db copyDatabase) it holds the 識別碼 of the database the backup was taken from, so that a
-- later backup of that database goes over it without a question, and a file that is no backup of that
-- database (another installation's database, even one copied from this one) is replaced only when the
-- user says so. A backup put to use again takes an identity of its own and loses the mark, as does a
-- database opened for use at a path it was never in use at (identity-paths.sql).
CREATE TABLE IF NOT EXISTS [資料庫識別] (
  [識別碼]   TEXT NOT NULL,  -- 32 hexadecimal digits
  [備份來源] TEXT            -- 32 hexadecimal digits, or NULL
);
INSERT INTO [資料庫識別] ([識別碼])
SELECT lower(hex(randomblob(16))) WHERE NOT EXISTS (SELECT 1 FROM [資料庫識別]);
