-- One row per month area. The starter adds its one month area itself: the
-- month depends on when and for what it is made.
CREATE TABLE 各月度の締日税率年度 (
  処理年月 TEXT(6) PRIMARY KEY,
  処理年度 TEXT(4),
  決算月日 TEXT(4),
  締切法 INTEGER,
  在庫額 INTEGER
);
