-- The shop name block: ten text lines (read in ID order, no key) and the
-- pictures of the block, one row per slot that was given a picture.
CREATE TABLE 請求書自社名データ (
  ID INTEGER,
  コメント TEXT(100),
  POSX REAL,
  POSY REAL,
  サイズ REAL,
  書体 TEXT(50),
  色 REAL,
  表示有無 INTEGER
);
INSERT INTO 請求書自社名データ VALUES
  (0, ' ', 5, 3.5, 12, 'ＭＳ 明朝', 0, 1),
  (1, ' ', 5, 8.6, 12, 'ＭＳ 明朝', 0, 1),
  (2, ' ', 5, 15.2, 15, 'ＭＳ 明朝', 0, 1),
  (3, ' ', 5, 22.4, 9, 'ＭＳ 明朝', 0, 1),
  (4, ' ', 5, 26.6, 9, 'ＭＳ 明朝', 0, 1),
  (5, ' ', 5, 30.8, 9, 'ＭＳ 明朝', 0, 1),
  (6, '社名6', 5, 33.8, 9, 'ＭＳ 明朝', 0, 0),
  (7, '社名7', 15, 33.8, 9, 'ＭＳ 明朝', 0, 0),
  (8, '社名8', 25, 33.8, 9, 'ＭＳ 明朝', 0, 0),
  (9, '社名9', 35, 33.8, 9, 'ＭＳ 明朝', 0, 0);

CREATE TABLE 請求書ロゴデータ (
  ID INTEGER,
  ファイル名 TEXT(250),
  フォルダ TEXT(250),
  POSX REAL,
  POSY REAL,
  サイズX REAL,
  サイズY REAL,
  表示有無 INTEGER
);
