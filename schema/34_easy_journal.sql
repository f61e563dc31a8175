-- Easy-journal templates: one to six rows per 登録番号, one pair of journal
-- lines each. No key or index; rows of a template are read in stored order.
CREATE TABLE 簡単入力用仕訳データ (
  登録番号 INTEGER,
  処理項目 TEXT(20),
  摘要文 TEXT(50) DEFAULT '',
  説明項目 TEXT(100) DEFAULT '',
  借方科目 TEXT(5),
  貸方科目 TEXT(5),
  借方金額 TEXT(10),
  貸方金額 TEXT(10),
  相手先コード TEXT(10) DEFAULT '',
  掛摘要文 TEXT(50) DEFAULT ''
);
