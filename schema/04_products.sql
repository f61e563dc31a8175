-- The product master.
CREATE TABLE MT_商品 (
  商品ID TEXT(10) PRIMARY KEY NOT NULL,
  品名 TEXT(40),
  仕入単価 REAL,
  売り価格 REAL,
  税込売価 INTEGER,
  記録要不要 INTEGER,
  備考 TEXT(50),
  登録年月 TEXT(6),
  仮登録印 TEXT(2),
  分類1ID TEXT(5),
  分類2ID TEXT(5),
  分類3ID TEXT(5),
  かな名 TEXT(40),
  管理 INTEGER,
  備考2 TEXT(30),
  Bコード TEXT(20),
  表示 INTEGER,
  課税区分 TEXT(6),
  ポイント値 TEXT(10)
);
-- The counter finds goods by barcode; lists group by classification 1.
CREATE INDEX IDX_MT_商品_Bコード ON MT_商品 (Bコード);
CREATE INDEX IDX_MT_商品_分類1 ON MT_商品 (分類1ID);

-- The main-selling classes of the sales analyses: classification-1 codes,
-- rewritten whole by their screen. "0000" is never one of them. A is kept
-- for the layout older books have; nothing reads it.
CREATE TABLE 販売主力商品リスト (
  分類1ID TEXT(5),
  A TEXT(12)
);

-- One selling-price rate (percent) per customer tier; no key, as the
-- upgrade creates it.
CREATE TABLE 売価掛率TBL (
  客層 TEXT(5),
  掛率 REAL
);
