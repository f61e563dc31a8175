-- Customer activity records and the parts, labour and fees used in each.
-- 登録番号 is the logical key, drawn as the greatest plus one. Each phrase
-- column has its flag (name + "K"): 1 offers the text again in the phrase
-- picker, 0 hides it there.
CREATE TABLE 活動情報 (
  登録番号 TEXT(8),
  顧客ID TEXT(10),
  仕訳番号 TEXT(8),
  日付 TEXT(10),
  区分 TEXT(50),
  区分K INTEGER,
  品種 TEXT(10),
  品種K INTEGER,
  色 TEXT(20),
  色K INTEGER,
  見込度 TEXT(20),
  見込度K INTEGER,
  メーカー名 TEXT(20),
  メーカー名K INTEGER,
  作業内容 TEXT(100),
  作業内容K INTEGER,
  金額 TEXT(10),
  保証期間有無 TEXT(50),
  保証期間有無K INTEGER,
  購入店 TEXT(20),
  購入店K INTEGER,
  備考 TEXT(100),
  備考K INTEGER,
  担当者 TEXT(100),
  担当者K INTEGER,
  処理年月 TEXT(8),
  品名 TEXT(25),
  品名K INTEGER
);

CREATE TABLE 活動使用部品等 (
  登録番号 TEXT(8),
  仕訳番号 TEXT(8),
  使用部品技術料等 TEXT(50),
  使用部品技術料等K INTEGER,
  価格 INTEGER,
  商品ID TEXT(10),
  数量 REAL
);
CREATE INDEX IDX_活動情報_仕訳番号 ON 活動情報 (仕訳番号);
CREATE INDEX IDX_活動使用部品等_仕訳番号 ON 活動使用部品等 (仕訳番号);
-- The number is drawn as the greatest plus one inside the saving
-- transaction; the key refuses a number taken twice.
CREATE UNIQUE INDEX IDX_活動情報_登録番号 ON 活動情報 (登録番号);
CREATE INDEX IDX_活動情報_顧客ID ON 活動情報 (顧客ID, 日付, 登録番号);
CREATE INDEX IDX_活動使用部品等_登録番号 ON 活動使用部品等 (登録番号);
