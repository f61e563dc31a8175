-- The daily business report's marks: per month area, the book's newest
-- journal number at its last update and the one before.
CREATE TABLE 日報メモ (
  処理年月 TEXT(6) PRIMARY KEY,
  前日 INTEGER,
  前前日 INTEGER
);
