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

-- Issued in-store labels. 販売時仕訳ID: one blank while in stock, the
-- journal number of the sale that sold it, "再編集" once taken back.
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
CREATE INDEX IDX_バーコードラベル通常TBL_販売時仕訳ID ON バーコードラベル通常TBL (販売時仕訳ID);
CREATE INDEX IDX_バーコードラベル通常TBL_バーコード ON バーコードラベル通常TBL (バーコード);

-- The label editor's work list: labels made and not yet printed. バーコード
-- is unique by construction (the serial only grows).
CREATE TABLE バーコードラベル編集用TBL (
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
  管理 INTEGER
);

-- Label sheet layouts by number 1-99. Millimetres; FS is points, and the
-- magnification for BCord; FC a colour long; 有無 1 prints the remark line.
CREATE TABLE バーコードラベル設定値 (
  NO INTEGER,
  トップマージン REAL,
  ラベル高さ REAL,
  縦間隔 REAL,
  最大段数 INTEGER,
  左マージン REAL,
  ラベル幅 REAL,
  横間隔 REAL,
  最大列数 INTEGER,
  バーコードサイズ REAL DEFAULT 0,
  ラベル種類 TEXT(80),
  品名X REAL, 品名Y REAL, 品名FS REAL DEFAULT 0, 品名FC REAL DEFAULT 0, 品名FN TEXT(50) DEFAULT '',
  BCordX REAL, BCordY REAL, BCordFS REAL DEFAULT 0, BCordFC REAL DEFAULT 0, BCordFN TEXT(50) DEFAULT '',
  売価X REAL, 売価Y REAL, 売価FS REAL DEFAULT 0, 売価FC REAL DEFAULT 0, 売価FN TEXT(50) DEFAULT '',
  容量X REAL, 容量Y REAL, 容量FS REAL DEFAULT 0, 容量FC REAL DEFAULT 0, 容量FN TEXT(50) DEFAULT '',
  摘要1X REAL, 摘要1Y REAL, 摘要1FS REAL DEFAULT 0, 摘要1FC REAL DEFAULT 0, 摘要1FN TEXT(50) DEFAULT '', 摘要1有無 INTEGER,
  摘要2X REAL, 摘要2Y REAL, 摘要2FS REAL DEFAULT 0, 摘要2FC REAL DEFAULT 0, 摘要2FN TEXT(50) DEFAULT '', 摘要2有無 INTEGER,
  摘要3X REAL, 摘要3Y REAL, 摘要3FS REAL DEFAULT 0, 摘要3FC REAL DEFAULT 0, 摘要3FN TEXT(50) DEFAULT '', 摘要3有無 INTEGER
);
INSERT INTO バーコードラベル設定値 (NO, トップマージン, 左マージン, ラベル幅, ラベル高さ, 横間隔, 縦間隔, 最大列数, 最大段数,
  ラベル種類, 品名X, 品名Y, 品名FS, BCordX, BCordY, BCordFS, 売価X, 売価Y, 売価FS, 容量X, 容量Y, 容量FS,
  摘要1X, 摘要1Y, 摘要1FS, 摘要1有無, 摘要2X, 摘要2Y, 摘要2FS, 摘要2有無, 摘要3X, 摘要3Y, 摘要3FS, 摘要3有無) VALUES
  (1, 5, 5, 60, 45, 2, 2, 3, 6, '[巾:60 * 高:45]  3行 * 6段 ', 4, 1.5, 12, 4, 8, 1, 4, 17, 14, 4, 24, 9,
   4, 29, 9, 1, 4, 34, 9, 1, 4, 39, 9, 1),
  (2, 10, 19, 53.34, 38.1, 2.5, 2.5, 3, 6, '[巾:53.34 * 高:38.1]  3行 * 6段', 3, 1.8, 12, 2, 8.4, 1, 3, 19, 11, 40, 19, 9,
   3, 26, 9, 1, 3, 32, 9, 1, 3, 34, 9, 0),
  (3, 0, 0, 70, 42.3, 0, 0, 3, 7, '[巾:70 * 高:42.3]  3行 * 7段', 4, 1, 15, 1, 11, 1.6, 40, 11, 15, 40, 19, 12,
   4, 30, 11, 1, 4, 36, 11, 1, 40, 36, 11, 1);
