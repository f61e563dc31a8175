-- The tax rate of each journal saved from the other cash and bank voucher,
-- as a fraction. One row per journal; a later save replaces it, a deletion
-- leaves it. No key and no index.
CREATE TABLE 税率MEMTBL (
  仕訳番号 TEXT(8),
  税率 REAL,
  予備 TEXT(20)
);
