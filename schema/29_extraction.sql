-- The catalogue of saved customer lists: one row per list, whose table is
-- named by フアイル名. 日付 holds "yyyy/mm/dd hh:nn:ss". The columns after
-- 項目 are kept for the layout the upgrade recognises (WSQL8) and are not
-- used.
CREATE TABLE 抽出済み題名 (
  NO INTEGER DEFAULT 0,
  日付 TEXT,
  フアイル名 TEXT(50),
  抽出元テーブル TEXT(50),
  重ね元ファイル TEXT(50),
  項目 TEXT(50),
  条件 TEXT(50),
  条件FRM TEXT(50),
  データ1 TEXT(50) DEFAULT '',
  データ2 TEXT(50) DEFAULT '',
  データ3 TEXT(50) DEFAULT '',
  開始年月 TEXT(20),
  終了年月 TEXT(20),
  WSQL1 TEXT(255) DEFAULT '',
  WSQL2 TEXT(255) DEFAULT '',
  WSQL3 TEXT(255) DEFAULT '',
  WSQL4 TEXT(255) DEFAULT '',
  WSQL5 TEXT(255) DEFAULT '',
  WSQL6 TEXT(255) DEFAULT '',
  WSQL7 TEXT(255) DEFAULT '',
  WSQL8 TEXT(255) DEFAULT '',
  担当ID TEXT(5)
);

-- The purchase totals of a customer extraction read a month range's goods
-- lines and sales lines from these indexes alone, both in journal order;
-- the sales lines' index holds those lines only (the credits on the sales
-- accounts), so the range reads no other line.
CREATE INDEX IDX_商品出納帳_処理年月_仕訳番号 ON 商品出納帳 (処理年月, 仕訳番号, 仕客ID, ポイント数);
CREATE INDEX IDX_仕訳帳_処理年月_仕訳番号 ON 仕訳帳 (処理年月, 仕訳番号, 科目ID, 貸借区分, 金額) WHERE 科目ID >= '41' AND 科目ID < '42' AND 貸借区分 = -1;
