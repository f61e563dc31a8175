-- The stocktaking sheets: one per month area, several side by side.
CREATE TABLE 在庫合せ用TBL (
  商品ID TEXT(10),
  品名 TEXT(40),
  仕入単価 INTEGER,
  分類1ID TEXT(5),
  処理年月 TEXT(8),
  帳簿数 INTEGER,
  実在数量 INTEGER,
  棚卸日時 TEXT,
  作成日時 TEXT
);
-- A month's sheet is one range, and the remake finds a product's row in it.
CREATE INDEX IDX_在庫合せ用TBL_処理年月 ON 在庫合せ用TBL (処理年月, 商品ID);
