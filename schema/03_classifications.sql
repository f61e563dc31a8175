-- Product classifications and family relations. No key: the maintenance
-- screens keep each code once, and the postal-code dictionary install rebuilds
-- these columns (dropping IDX_MT_続柄 first), which a key would forbid.
CREATE TABLE MT_分類1 (
  分類1ID TEXT(5) DEFAULT '',
  かな1名 TEXT(10) DEFAULT '',
  分類1名 TEXT(12) DEFAULT ''
);
CREATE TABLE MT_分類2 (
  分類2ID TEXT(5) DEFAULT '',
  かな2名 TEXT(10) DEFAULT '',
  分類2名 TEXT(12) DEFAULT ''
);
CREATE TABLE MT_分類3 (
  分類3ID TEXT(5) DEFAULT '',
  かな3名 TEXT(10) DEFAULT '',
  分類3名 TEXT(12) DEFAULT ''
);
CREATE TABLE MT_続柄 (
  続柄ID TEXT(5) DEFAULT '',
  続柄かな名 TEXT(10) DEFAULT '',
  続柄名 TEXT(12) DEFAULT ''
);
CREATE INDEX IDX_MT_続柄 ON MT_続柄 (続柄ID);

-- "0000" stands for none and is always there.
INSERT INTO MT_分類1 VALUES ('0000', '-----', '     ');
INSERT INTO MT_分類2 VALUES ('0000', '---------', '     ');
INSERT INTO MT_分類3 VALUES ('0000', '-----', '     ');
INSERT INTO MT_続柄 VALUES ('0000', '-------', '     ');
