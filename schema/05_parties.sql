-- Customers and suppliers.
CREATE TABLE MT_顧客台帳 (
  顧客ID TEXT(10) PRIMARY KEY NOT NULL,
  顧客かな名 TEXT(40),
  氏名 TEXT(30),
  更新ランク INTEGER,
  電話番号 TEXT(20),
  電話番号2 TEXT(50),
  会社電話 TEXT(20),
  携帯電話 TEXT(20),
  メール TEXT(100),
  家族数 TEXT(3),
  客層 TEXT(2),
  メモ TEXT(100),
  担当ID TEXT(5),
  締日 TEXT(10),
  郵便番号 TEXT(10),
  住所かな TEXT(100),
  新住所 TEXT(100),
  地区ID TEXT(5),
  登録年月 TEXT(6),
  訪問順 INTEGER
);
-- The quote's name box links a typed name to the first customer of that name.
CREATE INDEX IDX_MT_顧客台帳_氏名 ON MT_顧客台帳 (氏名, 顧客ID);
-- The register in visit order with what the balance lists show, read from
-- the index alone.
CREATE INDEX IDX_MT_顧客台帳_訪問順 ON MT_顧客台帳 (訪問順, 顧客ID, 氏名, 新住所, 締日);

CREATE TABLE MT_仕入先台帳 (
  仕先ID TEXT(10) PRIMARY KEY NOT NULL,
  仕先かな名 TEXT(40),
  会社名 TEXT(16),
  電話番号 TEXT(20),
  電話番号2 TEXT(50),
  社員数 TEXT(3),
  客層 TEXT(2),
  郵便番号 TEXT(10),
  住所かな TEXT(100),
  新住所 TEXT(100),
  更新ランク INTEGER,
  登録年月 TEXT(6),
  訪問順 INTEGER
);

-- The walk-in customer and the cash supplier; the starter writes their
-- 登録年月, the month it is made for.
INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 更新ランク, 電話番号, 家族数, 客層, 郵便番号, 新住所, 訪問順)
  VALUES ('100000', 'ﾌﾘｰｷｬｸ', 'フリー客', 0, '0000000', '0', ' ', '0000000', ' ', 1);
INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名, 電話番号, 社員数, 客層, 郵便番号, 新住所, 更新ランク, 訪問順)
  VALUES ('200000', 'ﾌﾘｰｼｲﾚ', 'フリー仕入先', '0000000', '0', ' ', '0000000', '  ', 0, 1);

-- Goods a customer owns, one row per article. 連番 only tells rows apart.
-- 購入年月日 is "yyyy/mm/dd"; its declared width 20 marks the column as
-- converted for the upgrade's date step.
CREATE TABLE 保有商品 (
  顧客ID TEXT,
  連番 INTEGER PRIMARY KEY AUTOINCREMENT,
  商品ID TEXT(10),
  分類1ID TEXT(5),
  分類2ID TEXT(5),
  品名 TEXT(40),
  購入年月日 TEXT(20),
  メモ TEXT,
  購入価格 REAL,
  備考 TEXT
);
-- A customer's goods in the owned-goods list's order, read without a sort.
CREATE INDEX IDX_保有商品_顧客ID ON 保有商品 (顧客ID, 分類1ID, 購入年月日);

-- A customer's purchase history: rows written at each sale and rows typed
-- in by hand. 購入価格 is a plain number text.
CREATE TABLE 購入記録 (
  顧客ID TEXT,
  連番 INTEGER PRIMARY KEY AUTOINCREMENT,
  商品ID TEXT(10),
  分類1ID TEXT(5),
  分類2ID TEXT(5),
  品名 TEXT(40),
  購入年月日 TEXT(20),
  入出庫数 REAL,
  購入価格 TEXT,
  税込価格 TEXT(10),
  ポイント数 TEXT(10),
  商品メモ TEXT(100),
  製造番号 TEXT(30),
  メモ INTEGER,
  備考 TEXT,
  仕訳番号 TEXT
);
-- A customer's records in the order the purchase-record list fills its
-- table, read without a sort.
CREATE INDEX IDX_購入記録_顧客ID ON 購入記録 (顧客ID, 分類1ID, 購入年月日);
-- A customer's records by date, as the purchase-record list shows them.
CREATE INDEX IDX_購入記録_顧客日付 ON 購入記録 (顧客ID, 購入年月日, 分類1ID);

-- Family members of a customer; 続柄ID "0000" when no relation was given.
CREATE TABLE 顧客家族 (
  顧客ID TEXT,
  続柄ID TEXT(4),
  名前 TEXT,
  生年月日 TEXT(20),
  職業 TEXT,
  勤務先 TEXT,
  備考 TEXT,
  連番 INTEGER PRIMARY KEY AUTOINCREMENT
);
CREATE INDEX IDX_顧客家族_顧客ID ON 顧客家族 (顧客ID);

-- The postal-code dictionary. It stays empty here: its install copies the
-- rows from the program folder's starter copy.
CREATE TABLE MT_住所_ALL (
  郵便番号 TEXT(10),
  かな名1 TEXT(100),
  かな名2 TEXT(100),
  府県名 TEXT(100),
  市区町 TEXT(100),
  町字 TEXT(100)
);
