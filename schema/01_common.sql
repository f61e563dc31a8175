-- Settings, eras and remembered screen placements.
CREATE TABLE 各種設定値 (
  NO TEXT(3),
  設定項目 TEXT(50),
  設定値 TEXT(100),
  初期値 TEXT(100)
);
CREATE INDEX IDX_各種設定値_項目 ON 各種設定値 (設定項目, NO);

CREATE TABLE 年号表 (
  NO INTEGER,
  年号名1 TEXT(10),
  年号名2 TEXT(10),
  年号名3 TEXT(10),
  終了西暦年月日 TEXT
);
INSERT INTO 年号表 VALUES (1, 'M', '明', '明治', '1912/07/29');
INSERT INTO 年号表 VALUES (2, 'T', '大', '大正', '1926/12/24');
INSERT INTO 年号表 VALUES (3, 'S', '昭', '昭和', '1989/01/07');
INSERT INTO 年号表 VALUES (4, 'H', '平', '平成', '2019/04/30');
INSERT INTO 年号表 VALUES (5, 'R', '令', '令和', '9000/12/31');

CREATE TABLE フォーム初期値 (
  FormName TEXT(100),
  T TEXT(100),
  L TEXT(100),
  W TEXT(100),
  H TEXT(100),
  表示状態 INTEGER
);

CREATE TABLE 各月度の締日税率年度 (
  処理年月 TEXT(6) PRIMARY KEY,
  処理年度 TEXT(4),
  決算月日 TEXT(4),
  締切法 INTEGER,
  在庫額 INTEGER
);

INSERT INTO 各種設定値 VALUES ('90', 'バージョンNO', '13.5.00', '13.5.00');
INSERT INTO 各種設定値 VALUES ('30', 'RND', '0', '0');
