-- Staff, departments, areas, units, tax classes and tax rates. New IDs are the
-- greatest plus one; the key keeps two workstations from storing the same.
CREATE TABLE 担当者 (
  担当ID INTEGER PRIMARY KEY NOT NULL,
  担当者名 TEXT(20),
  並順 INTEGER,
  予備 TEXT(20)
);
INSERT INTO 担当者 VALUES (1, '担当者1', 1, '1');

CREATE TABLE 部門A (
  部門ID INTEGER PRIMARY KEY NOT NULL,
  部門名 TEXT(20),
  並順 INTEGER,
  予備 TEXT(20)
);
INSERT INTO 部門A VALUES (1, '部門1', 1, '1'), (2, '部門2', 2, '1'), (3, '部門3', 3, '1');

CREATE TABLE 地区TBL (
  地区ID INTEGER PRIMARY KEY NOT NULL,
  地区名 TEXT(50),
  並順 INTEGER,
  予備 TEXT(20)
);

CREATE TABLE 単位TBL (
  単位ID INTEGER PRIMARY KEY NOT NULL,
  単位名 TEXT(10),
  並順 INTEGER,
  予備 TEXT(20)
);
INSERT INTO 単位TBL (単位ID, 単位名, 並順) VALUES
  (1, 'g', 1), (2, 'Kg', 2), (3, 'cm', 3), (4, 'm', 4), (5, '㎡', 5), (6, '個', 6),
  (7, '台', 7), (8, '枚', 8), (9, '箱', 9), (10, 'ケース', 10), (11, '尾', 11), (12, '冊', 12);

-- Classes 1 and 2 keep their names.
CREATE TABLE 課税区分TBL (
  区分ID INTEGER PRIMARY KEY NOT NULL,
  区分名 TEXT(10),
  並順 INTEGER,
  予備 TEXT(10) DEFAULT ''
);
INSERT INTO 課税区分TBL (区分ID, 区分名, 並順) VALUES (1, '課税一般', 1), (2, '非課税', 2);

-- Rates are fractions, in force from 施行年月日 for their class.
CREATE TABLE 消費税率TBL (
  税率ID INTEGER PRIMARY KEY NOT NULL,
  税率 REAL,
  施行年月日 TEXT,
  区分ID INTEGER
);
INSERT INTO 消費税率TBL VALUES
  (1, 0, '1990/04/01', 2),
  (2, 0.05, '1997/04/01', 1),
  (3, 0.08, '2014/04/01', 1),
  (4, 0.1, '2019/10/01', 1);
