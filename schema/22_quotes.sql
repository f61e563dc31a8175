-- Goods lines of quotes and of provisional delivery slips, one row per line
-- of a document (見積ID, 並順); the product check looks them up by 商品ID.
CREATE TABLE 見積書商品TBL (
  見積ID TEXT(8),
  商品ID TEXT(10),
  販売金額 REAL,
  税込金額 REAL,
  課税率 REAL,
  数量 INTEGER,
  貸借区分 INTEGER,
  商品メモ TEXT(100),
  請求書用品名 TEXT(100),
  単位 TEXT(10),
  並順 INTEGER,
  処理年月 TEXT(8)
);
CREATE INDEX IDX_見積書商品TBL_見積ID ON 見積書商品TBL (見積ID);
CREATE INDEX IDX_見積書商品TBL_商品ID ON 見積書商品TBL (商品ID);

CREATE TABLE 仮納品書商品TBL (
  見積ID TEXT(8),
  商品ID TEXT(10),
  販売金額 REAL,
  税込金額 REAL,
  課税率 REAL,
  数量 INTEGER,
  貸借区分 INTEGER,
  商品メモ TEXT(100),
  請求書用品名 TEXT(100),
  単位 TEXT(10),
  並順 INTEGER,
  処理年月 TEXT(8)
);
CREATE INDEX IDX_仮納品書商品TBL_見積ID ON 仮納品書商品TBL (見積ID);
CREATE INDEX IDX_仮納品書商品TBL_商品ID ON 仮納品書商品TBL (商品ID);
