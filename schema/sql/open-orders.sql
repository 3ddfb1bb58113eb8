-- An order leaves the schedule in the transaction that finishes it. The rows of the orders
-- finished or deleted before that are cleared once, here.
DELETE FROM [排程作業] WHERE [訂單單號] IN
  (SELECT [訂單單號] FROM [訂單作業] WHERE trim(coalesce([完工日期], '')) <> '');
DELETE FROM [排程作業] WHERE NOT EXISTS
  (SELECT 1 FROM [訂單作業] AS o WHERE o.[訂單單號] = [排程作業].[訂單單號]);

-- The order window's query finds a job name from its beginning through this index.
CREATE INDEX IF NOT EXISTS [ix_訂單作業_品名] ON [訂單作業] ([品名]);
