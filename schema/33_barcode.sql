-- Remark texts for in-store labels. The book carries a hundred numbered
-- rows, the first few with everyday texts; the registration screen edits
-- them in place and adds or removes none. ID is the row's identity, 番号
-- its code and place.
CREATE TABLE BC摘要文 (
  番号 TEXT(4),
  摘要文 TEXT(30),
  摘要文かな TEXT(50),
  ID TEXT(6)
);
INSERT INTO BC摘要文 (番号, 摘要文, 摘要文かな, ID)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)
  SELECT substr('0000' || i, -4), ' ', ' ', CAST(i AS TEXT) FROM n;
UPDATE BC摘要文 SET 摘要文 = '賞味期限', 摘要文かな = 'ｼｮｳﾐｷｹﾞﾝ' WHERE ID = '1';
UPDATE BC摘要文 SET 摘要文 = '要冷蔵', 摘要文かな = 'ﾖｳﾚｲｿﾞｳ' WHERE ID = '2';
UPDATE BC摘要文 SET 摘要文 = '保存方法', 摘要文かな = 'ﾎｿﾞﾝﾎｳﾎｳ' WHERE ID = '3';
UPDATE BC摘要文 SET 摘要文 = '産地', 摘要文かな = 'ｻﾝﾁ' WHERE ID = '4';
UPDATE BC摘要文 SET 摘要文 = '２５０ﾜｯﾄ', 摘要文かな = '250ﾜｯﾄ' WHERE ID = '10';

-- Issued in-store labels, one row per label; no key, no index.
CREATE TABLE バーコードラベル通常TBL (
  商品コード TEXT(10),
  型式 TEXT(70),
  仕入単価 INTEGER,
  売単価 REAL,
  税込単価 REAL,
  容量 TEXT(30),
  摘要1 TEXT(80),
  摘要2 TEXT(80),
  摘要3 TEXT(80),
  バーコード TEXT(20),
  管理 INTEGER,
  販売時仕訳ID TEXT(10),
  登録日付 TEXT(20)
);
