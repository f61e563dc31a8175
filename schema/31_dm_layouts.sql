-- Direct-mail letter layouts: one header row and its block rows per layout
-- name F_NAME. No keys: the writers keep one header per name and one block
-- row per name and NO. Empty texts are stored as one blank. 登録日時 holds
-- "yyyy/mm/dd hh:nn:ss".
CREATE TABLE DM用紙向きデータ (
  区分TBL TEXT(100),
  F_NAME TEXT(100),
  用紙向き TEXT(10),
  登録日時 TEXT,
  用紙サイズ TEXT(10)
);

CREATE TABLE DM共通文データ (
  F_NAME TEXT(100),
  NO INTEGER,
  コメント TEXT(100),
  POSX REAL,
  POSY REAL,
  サイズ REAL,
  書体 TEXT(50),
  色 REAL,
  表示有無 INTEGER
);

CREATE TABLE DM挨拶文データ (
  F_NAME TEXT(100),
  NO INTEGER,
  コメント TEXT(255),
  POSX REAL,
  POSY REAL,
  サイズ REAL,
  書体 TEXT(50),
  色 REAL,
  表示有無 INTEGER
);

CREATE TABLE DM個別文データ (
  F_NAME TEXT(100),
  NO INTEGER,
  コメント TEXT(100),
  POSX REAL,
  POSY REAL,
  サイズ REAL,
  書体 TEXT(50),
  色 REAL,
  表示有無 INTEGER,
  共通文組番号 TEXT(10)
);

CREATE TABLE DM画像データ (
  F_NAME TEXT(100),
  NO INTEGER,
  画像ファイル名 TEXT(250),
  POSX REAL,
  POSY REAL,
  サイズX REAL,
  サイズY REAL,
  表示有無 INTEGER
);
