-- Journals: headers, lines and goods movements, and the memo phrases.
CREATE TABLE 主仕訳 (
  仕訳番号 TEXT(8) PRIMARY KEY NOT NULL,
  日付 TEXT,
  摘要文 TEXT(100),
  伝票番号 TEXT(20),
  処理年月 TEXT(6),
  見積書ID TEXT(8),
  仮納品書ID TEXT(8)
);
-- A month's journals in date order, with what the sales lists and the daily
-- report show of them.
CREATE INDEX IDX_主仕訳_処理年月 ON 主仕訳 (処理年月, 日付, 仕訳番号, 摘要文, 伝票番号);
-- The journals from a day on: what the receivable balances through a day
-- take off the sums of all their lines.
CREATE INDEX IDX_主仕訳_日付 ON 主仕訳 (日付, 仕訳番号);
-- A new quote or slip number is drawn above every sale made from one.
CREATE INDEX IDX_主仕訳_見積書ID ON 主仕訳 (見積書ID);
CREATE INDEX IDX_主仕訳_仮納品書ID ON 主仕訳 (仮納品書ID);

CREATE TABLE 仕訳帳 (
  仕訳番号 TEXT(8),
  科目ID TEXT(10),
  相手科目ID TEXT(10),
  貸借区分 INTEGER,
  金額 REAL,
  担当者 INTEGER,
  部門1 INTEGER,
  原価 REAL,
  処理年月 TEXT(6),
  税対応科目ID TEXT(10)
);
-- A journal's lines; the month's sales lines and the daily report's lines
-- read from the index alone.
CREATE INDEX IDX_仕訳帳_仕訳番号 ON 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 担当者, 部門1, 相手科目ID);
CREATE INDEX IDX_仕訳帳_処理年月 ON 仕訳帳 (処理年月, 科目ID);
-- An account's lines of a month range (the general ledger) and its sums
-- over a few months, from the index alone; balances up to a month read the
-- month totals (07_journal_totals.sql). 原価 rides along for the sales
-- forms' sums and costs per month; the staff and section too, so the cross
-- tabulation reads every sales line from the index alone.
CREATE INDEX IDX_仕訳帳_科目ID ON 仕訳帳 (科目ID, 処理年月, 貸借区分, 金額, 仕訳番号, 相手科目ID, 原価, 担当者, 部門1);

CREATE TABLE 商品出納帳 (
  仕訳番号 TEXT(8),
  商品ID TEXT(10),
  数量 REAL,
  販売金額 REAL,
  税込金額 REAL,
  課税率 REAL,
  摘要文 TEXT(100),
  貸借区分 INTEGER,
  商品メモ TEXT(100),
  請求書用品名 TEXT(100),
  仕客ID TEXT(10),
  処理年月 TEXT(6),
  並順 INTEGER,
  ポイント数 TEXT(10),
  製造番号 TEXT(30),
  S_Bコード TEXT(20)
);
-- 数量 rides along so a product's stock up to a month is summed from the
-- index alone (the product picker sums it for every listed product).
CREATE INDEX IDX_商品出納帳_商品ID ON 商品出納帳 (商品ID, 処理年月, 数量);
-- A journal's goods lines; the month's goods costs, the lines of the
-- journals after a count day with their months, and the purchase totals of
-- a period's journals, read from the index alone.
CREATE INDEX IDX_商品出納帳_仕訳番号 ON 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 仕客ID, 処理年月, 販売金額, ポイント数);
-- A month's goods lines in one range: the lists of the month and the
-- products that moved in it.
CREATE INDEX IDX_商品出納帳_処理年月 ON 商品出納帳 (処理年月, 商品ID, 数量);
-- A month's goods lines by customer with what the purchase totals sum,
-- from the index alone.
CREATE INDEX IDX_商品出納帳_処理年月_仕客ID ON 商品出納帳 (処理年月, 仕客ID, 販売金額, 貸借区分, ポイント数);

-- The phrase screen edits the rows a book brings and adds none: a hundred
-- rows, the first few with everyday phrases.
CREATE TABLE 摘要文 (
  ID TEXT(6) PRIMARY KEY NOT NULL,
  番号 TEXT(4),
  摘要文 TEXT(100),
  摘要文かな TEXT(50)
);
INSERT INTO 摘要文 (ID, 番号, 摘要文, 摘要文かな) VALUES
  ('1', '0001', '現金売上', 'ｹﾞﾝｷﾝｳﾘｱｹﾞ'),
  ('2', '0002', '掛売上', 'ｶｹｳﾘｱｹﾞ'),
  ('3', '0003', '商品仕入', 'ｼｮｳﾋﾝｼｲﾚ'),
  ('4', '0004', '売掛金入金', 'ｳﾘｶｹｷﾝﾆｭｳｷﾝ'),
  ('5', '0005', '買掛金支払', 'ｶｲｶｹｷﾝｼﾊﾗｲ'),
  ('6', '0006', '預金引出し', 'ﾖｷﾝﾋｷﾀﾞｼ'),
  ('7', '0007', '預金預入れ', 'ﾖｷﾝｱｽﾞｹｲﾚ'),
  ('8', '0008', '振込手数料', 'ﾌﾘｺﾐﾃｽｳﾘｮｳ'),
  ('9', '0009', '電気料金', 'ﾃﾞﾝｷﾘｮｳｷﾝ'),
  ('10', '0010', '電話料金', 'ﾃﾞﾝﾜﾘｮｳｷﾝ'),
  ('11', '0011', '水道料金', 'ｽｲﾄﾞｳﾘｮｳｷﾝ'),
  ('12', '0012', 'ガス料金', 'ｶﾞｽﾘｮｳｷﾝ'),
  ('13', '0013', '家賃', 'ﾔﾁﾝ'),
  ('14', '0014', '給料', 'ｷｭｳﾘｮｳ'),
  ('15', '0015', '事務用品購入', 'ｼﾞﾑﾖｳﾋﾝｺｳﾆｭｳ'),
  ('16', '0016', '切手代', 'ｷｯﾃﾀﾞｲ'),
  ('17', '0017', '交通費', 'ｺｳﾂｳﾋ'),
  ('18', '0018', 'ガソリン代', 'ｶﾞｿﾘﾝﾀﾞｲ');
INSERT INTO 摘要文 (ID, 番号, 摘要文, 摘要文かな)
  WITH RECURSIVE n(i) AS (SELECT 19 UNION ALL SELECT i + 1 FROM n WHERE i < 100)
  SELECT CAST(i AS TEXT), substr('0000' || i, -4), ' ', ' ' FROM n;

-- Breakdown comments of the goods lines of posted slips. 品種ID keeps the
-- classification-1 code of the line as it was when written; 記憶 = 1 offers
-- the comment again in the phrase picker.
CREATE TABLE 商品内訳メモ (
  仕訳番号 TEXT(8),
  品種ID TEXT(5),
  商品ID TEXT(10),
  税込単価 REAL,
  コメント TEXT(100),
  数量 REAL,
  税抜価格 REAL,
  税込価格 REAL,
  メモ TEXT(50),
  記憶 INTEGER
);
CREATE INDEX IDX_商品内訳メモ_仕訳番号 ON 商品内訳メモ (仕訳番号);

-- Instalment contracts, at most 20 per customer. 開始年月 and 終了年月 are
-- "yyyy/mm"; their declared width 20 marks them as converted for the
-- upgrade's date step.
CREATE TABLE クレジット欄 (
  割賦ID INTEGER PRIMARY KEY AUTOINCREMENT,
  顧客ID TEXT(10),
  分類1ID TEXT(5),
  商品ID TEXT(10),
  品名 TEXT(25),
  支払方式 TEXT(50),
  商品価格 INTEGER,
  消費税 INTEGER,
  頭金 INTEGER,
  金利 INTEGER,
  金利税 INTEGER,
  差引残高 INTEGER,
  支払総額 INTEGER,
  支払回数 INTEGER,
  初回金 INTEGER,
  月々払い額 REAL,
  ボーナス額 REAL,
  開始年月 TEXT(20),
  終了年月 TEXT(20),
  ボーナス月A TEXT(5),
  ボーナス月B TEXT(5),
  メモ TEXT(100),
  仕訳番号 TEXT(8)
);
CREATE INDEX IDX_クレジット欄_顧客ID ON クレジット欄 (顧客ID);

-- The receivable or payable link of a journal, at most one row each; the
-- amounts are the journal's lines on the receivable or payable account.
CREATE TABLE 売掛元帳 (
  仕訳番号 TEXT(8),
  顧客ID TEXT(10),
  摘要文 TEXT(100),
  商品ID TEXT(10),
  処理年月 TEXT(6)
);
CREATE INDEX IDX_売掛元帳_仕訳番号 ON 売掛元帳 (仕訳番号, 顧客ID);
CREATE INDEX IDX_売掛元帳_顧客ID ON 売掛元帳 (顧客ID, 処理年月);
-- Every receivable journal of every customer from the index alone (the
-- balance lists of the invoice run).
CREATE INDEX IDX_売掛元帳_顧客仕訳 ON 売掛元帳 (顧客ID, 仕訳番号);
CREATE INDEX IDX_売掛元帳_商品ID ON 売掛元帳 (商品ID);

CREATE TABLE 買掛元帳 (
  仕訳番号 TEXT(8),
  仕先ID TEXT(10),
  摘要文 TEXT(100),
  商品ID TEXT(10),
  処理年月 TEXT(6)
);
-- The supplier rides along so the balance list joins from the index alone.
CREATE INDEX IDX_買掛元帳_仕訳番号 ON 買掛元帳 (仕訳番号, 仕先ID);
CREATE INDEX IDX_買掛元帳_仕先ID ON 買掛元帳 (仕先ID, 処理年月);
CREATE INDEX IDX_クレジット欄_仕訳番号 ON クレジット欄 (仕訳番号);
-- A journal's deletion finds its purchase records by number.
CREATE INDEX IDX_購入記録_仕訳番号 ON 購入記録 (仕訳番号);
CREATE INDEX IDX_買掛元帳_商品ID ON 買掛元帳 (商品ID);
