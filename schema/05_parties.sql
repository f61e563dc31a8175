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
