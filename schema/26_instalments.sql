-- Add-on interest rates of instalment sales by category, ordered by 並順
-- (1..n without gaps). 利率 is the percent as the shortest decimal text,
-- 回数 the payment count as typed, メモ a single blank when there is none.
-- A new ID番号 is the greatest plus one, drawn inside the writing
-- transaction; the key keeps two workstations from storing the same one.
-- The starter book holds no rates.
CREATE TABLE 金利表 (
  ID番号 TEXT(10) PRIMARY KEY,
  区分 TEXT(80),
  並順 INTEGER,
  メモ TEXT(100),
  利率 TEXT(20),
  回数 TEXT(5)
);
CREATE INDEX IDX_金利表_区分 ON 金利表 (区分, 並順);
