-- Month totals of the journal lines per account and side. The balances up to
-- a month (trial balance, statements, the profit, the goods account, the
-- general ledger's opening sums) read a few rows per account and month here
-- instead of every line since the first journal. The triggers keep them
-- inside each writer's own transaction, whoever writes 仕訳帳.
-- A line without account or month is matched by no balance and left out;
-- a side left empty counts as 0.
CREATE TABLE 科目月計 (
  科目ID TEXT(10) NOT NULL,
  処理年月 TEXT(6) NOT NULL,
  貸借区分 INTEGER NOT NULL,
  金額 REAL NOT NULL,
  件数 INTEGER NOT NULL,
  PRIMARY KEY (科目ID, 処理年月, 貸借区分)
);
-- A month's totals of every account (the trial balance's and statements'
-- month and fiscal-year ranges).
CREATE INDEX IDX_科目月計_処理年月 ON 科目月計 (処理年月, 科目ID, 貸借区分, 金額);

CREATE TRIGGER TRG_仕訳帳_月計_追加 AFTER INSERT ON 仕訳帳
WHEN NEW.科目ID IS NOT NULL AND NEW.処理年月 IS NOT NULL
BEGIN
  INSERT INTO 科目月計 (科目ID, 処理年月, 貸借区分, 金額, 件数)
    VALUES (NEW.科目ID, NEW.処理年月, ifnull(NEW.貸借区分, 0), ifnull(NEW.金額, 0), 1)
    ON CONFLICT (科目ID, 処理年月, 貸借区分)
    DO UPDATE SET 金額 = 金額 + excluded.金額, 件数 = 件数 + 1;
END;

CREATE TRIGGER TRG_仕訳帳_月計_削除 AFTER DELETE ON 仕訳帳
WHEN OLD.科目ID IS NOT NULL AND OLD.処理年月 IS NOT NULL
BEGIN
  UPDATE 科目月計 SET 金額 = 金額 - ifnull(OLD.金額, 0), 件数 = 件数 - 1
    WHERE 科目ID = OLD.科目ID AND 処理年月 = OLD.処理年月 AND 貸借区分 = ifnull(OLD.貸借区分, 0);
  DELETE FROM 科目月計
    WHERE 科目ID = OLD.科目ID AND 処理年月 = OLD.処理年月 AND 貸借区分 = ifnull(OLD.貸借区分, 0) AND 件数 <= 0;
END;

-- Old line out, new line in; updates of the other columns leave the totals be.
CREATE TRIGGER TRG_仕訳帳_月計_更新 AFTER UPDATE OF 科目ID, 処理年月, 貸借区分, 金額 ON 仕訳帳
BEGIN
  UPDATE 科目月計 SET 金額 = 金額 - ifnull(OLD.金額, 0), 件数 = 件数 - 1
    WHERE OLD.科目ID IS NOT NULL AND OLD.処理年月 IS NOT NULL
      AND 科目ID = OLD.科目ID AND 処理年月 = OLD.処理年月 AND 貸借区分 = ifnull(OLD.貸借区分, 0);
  DELETE FROM 科目月計
    WHERE OLD.科目ID IS NOT NULL AND OLD.処理年月 IS NOT NULL
      AND 科目ID = OLD.科目ID AND 処理年月 = OLD.処理年月 AND 貸借区分 = ifnull(OLD.貸借区分, 0) AND 件数 <= 0;
  INSERT INTO 科目月計 (科目ID, 処理年月, 貸借区分, 金額, 件数)
    SELECT NEW.科目ID, NEW.処理年月, ifnull(NEW.貸借区分, 0), ifnull(NEW.金額, 0), 1
    WHERE NEW.科目ID IS NOT NULL AND NEW.処理年月 IS NOT NULL
    ON CONFLICT (科目ID, 処理年月, 貸借区分)
    DO UPDATE SET 金額 = 金額 + excluded.金額, 件数 = 件数 + 1;
END;
