-- Goods lines of quotes and of provisional delivery slips, one row per line
-- of a document (見積ID, 並順, kept unique by the index, which the tables
-- were made without); the product check looks them up by 商品ID.
CREATE TABLE 見積書商品TBL (
  見積ID TEXT(8),
  商品ID TEXT(10),
  販売金額 REAL,
  税込金額 REAL,
  課税率 REAL,
  数量 INTEGER,
  貸借区分 INTEGER,
  商品メモ TEXT(100),
  請求書用品名 TEXT(100),
  単位 TEXT(10),
  並順 INTEGER,
  処理年月 TEXT(8)
);
CREATE UNIQUE INDEX IDX_見積書商品TBL_見積ID ON 見積書商品TBL (見積ID, 並順);
CREATE INDEX IDX_見積書商品TBL_商品ID ON 見積書商品TBL (商品ID);

CREATE TABLE 仮納品書商品TBL (
  見積ID TEXT(8),
  商品ID TEXT(10),
  販売金額 REAL,
  税込金額 REAL,
  課税率 REAL,
  数量 INTEGER,
  貸借区分 INTEGER,
  商品メモ TEXT(100),
  請求書用品名 TEXT(100),
  単位 TEXT(10),
  並順 INTEGER,
  処理年月 TEXT(8)
);
CREATE UNIQUE INDEX IDX_仮納品書商品TBL_見積ID ON 仮納品書商品TBL (見積ID, 並順);
CREATE INDEX IDX_仮納品書商品TBL_商品ID ON 仮納品書商品TBL (商品ID);

-- Headers of quotes and of provisional delivery slips, one row per document.
-- 売上完了済 is "売上済み" once the document was sold, empty again when that
-- sale is deleted. The unique index on 見積ID guards the number the save
-- draws as the greatest plus one.
CREATE TABLE 見積書TBL (
  見積ID TEXT(8),
  見積件名 TEXT(100),
  日付 TEXT(20),
  担当者ID INTEGER,
  顧客ID TEXT(10),
  顧客名 TEXT(50),
  かな名 TEXT(50),
  郵便番号 TEXT(10),
  電話番号 TEXT(20),
  住所 TEXT(100),
  受渡期日 TEXT(100),
  受渡場所 TEXT(100),
  取引方法 TEXT(100),
  有効期限 TEXT(100),
  処理年月 TEXT(8),
  売上完了済 TEXT(10)
);
CREATE UNIQUE INDEX IDX_見積書TBL_見積ID ON 見積書TBL (見積ID);

CREATE TABLE 仮納品書TBL (
  見積ID TEXT(8),
  見積件名 TEXT(100),
  日付 TEXT(20),
  担当者ID INTEGER,
  顧客ID TEXT(10),
  顧客名 TEXT(50),
  かな名 TEXT(50),
  郵便番号 TEXT(10),
  電話番号 TEXT(20),
  住所 TEXT(100),
  受渡期日 TEXT(100),
  受渡場所 TEXT(100),
  取引方法 TEXT(100),
  有効期限 TEXT(100),
  処理年月 TEXT(8),
  売上完了済 TEXT(10)
);
CREATE UNIQUE INDEX IDX_仮納品書TBL_見積ID ON 仮納品書TBL (見積ID);

-- Breakdown comments of a document's goods lines, keyed by 見積ID, 商品ID
-- and 税込単価 (not unique).
CREATE TABLE 見積商品内訳メモ (
  見積ID TEXT(8),
  品種ID TEXT(5),
  商品ID TEXT(10),
  税込単価 REAL,
  コメント TEXT(100),
  数量 INTEGER,
  税抜価格 REAL,
  税込価格 REAL,
  メモ TEXT(50),
  記憶 INTEGER
);
CREATE INDEX IDX_見積商品内訳メモ_見積ID ON 見積商品内訳メモ (見積ID);

CREATE TABLE 仮納品商品内訳メモ (
  見積ID TEXT(8),
  品種ID TEXT(5),
  商品ID TEXT(10),
  税込単価 REAL,
  コメント TEXT(100),
  数量 INTEGER,
  税抜価格 REAL,
  税込価格 REAL,
  メモ TEXT(50),
  記憶 INTEGER
);
CREATE INDEX IDX_仮納品商品内訳メモ_見積ID ON 仮納品商品内訳メモ (見積ID);
