-- Totals of the lines of every customer's receivable journals, per account
-- and customer, and per account, customer and day of the journal's date. A
-- balance through a day is the customer's total less the day totals after
-- that day, so the invoice run's balance lists read a row per customer and
-- the days after their end date instead of every line since the first
-- journal. The day is the leading ten characters of 主仕訳.日付 as stored,
-- so text comparisons against a bound "yyyy/mm/dd" give what the lines
-- would give. The triggers keep both inside each writer's own transaction,
-- whoever writes 主仕訳, 仕訳帳 or 売掛元帳. A journal without a date, a
-- link without a customer and a line without an account are left out; an
-- empty amount or side counts as 0.
CREATE TABLE 売掛顧客計 (
  科目ID TEXT(10) NOT NULL,
  顧客ID TEXT(10) NOT NULL,
  金額 REAL NOT NULL,
  件数 INTEGER NOT NULL,
  PRIMARY KEY (科目ID, 顧客ID)
);
-- An account's customers with their totals, from the index alone.
CREATE INDEX IDX_売掛顧客計_金額 ON 売掛顧客計 (科目ID, 顧客ID, 金額);

CREATE TABLE 売掛顧客日計 (
  科目ID TEXT(10) NOT NULL,
  顧客ID TEXT(10) NOT NULL,
  日付 TEXT(10) NOT NULL,
  金額 REAL NOT NULL,
  件数 INTEGER NOT NULL,
  PRIMARY KEY (科目ID, 日付, 顧客ID)
);
-- An account's days in date order with their amounts: the days after a
-- date are one range of the index alone.
CREATE INDEX IDX_売掛顧客日計_日付 ON 売掛顧客日計 (科目ID, 日付, 顧客ID, 金額);

-- One change of both totals: 日付 is the journal's whole date, 金額 the
-- signed amount and 件数 the lines to add (negative to take them off). A
-- row whose last line went is dropped.
CREATE VIEW 売掛顧客計増減 AS SELECT 科目ID, 顧客ID, 日付, 金額, 件数 FROM 売掛顧客日計 WHERE 0;

CREATE TRIGGER TRG_売掛顧客計増減 INSTEAD OF INSERT ON 売掛顧客計増減
BEGIN
  INSERT INTO 売掛顧客計 (科目ID, 顧客ID, 金額, 件数) VALUES (NEW.科目ID, NEW.顧客ID, NEW.金額, NEW.件数)
    ON CONFLICT (科目ID, 顧客ID) DO UPDATE SET 金額 = 金額 + excluded.金額, 件数 = 件数 + excluded.件数;
  DELETE FROM 売掛顧客計 WHERE 科目ID = NEW.科目ID AND 顧客ID = NEW.顧客ID AND 件数 <= 0;
  INSERT INTO 売掛顧客日計 (科目ID, 顧客ID, 日付, 金額, 件数)
    VALUES (NEW.科目ID, NEW.顧客ID, substr(NEW.日付, 1, 10), NEW.金額, NEW.件数)
    ON CONFLICT (科目ID, 日付, 顧客ID)
    DO UPDATE SET 金額 = 金額 + excluded.金額, 件数 = 件数 + excluded.件数;
  DELETE FROM 売掛顧客日計
    WHERE 科目ID = NEW.科目ID AND 顧客ID = NEW.顧客ID AND 日付 = substr(NEW.日付, 1, 10) AND 件数 <= 0;
END;

-- A line: once for each customer link of its journal, when the journal has a date.
-- A posting writes its lines before its link: the look for a link spares
-- the step (and the work table its insert fills) on every line without one.
CREATE TRIGGER TRG_仕訳帳_売掛計_追加 AFTER INSERT ON 仕訳帳
WHEN NEW.科目ID IS NOT NULL
  AND EXISTS (SELECT 1 FROM 売掛元帳 u WHERE u.仕訳番号 = NEW.仕訳番号 AND u.顧客ID IS NOT NULL)
BEGIN
  INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数)
    SELECT NEW.科目ID, u.顧客ID, h.日付, ifnull(NEW.金額 * NEW.貸借区分, 0), 1
    FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号
    WHERE u.仕訳番号 = NEW.仕訳番号 AND u.顧客ID IS NOT NULL AND h.日付 IS NOT NULL;
END;

CREATE TRIGGER TRG_仕訳帳_売掛計_削除 AFTER DELETE ON 仕訳帳
WHEN OLD.科目ID IS NOT NULL
  AND EXISTS (SELECT 1 FROM 売掛元帳 u WHERE u.仕訳番号 = OLD.仕訳番号 AND u.顧客ID IS NOT NULL)
BEGIN
  INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数)
    SELECT OLD.科目ID, u.顧客ID, h.日付, -ifnull(OLD.金額 * OLD.貸借区分, 0), -1
    FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号
    WHERE u.仕訳番号 = OLD.仕訳番号 AND u.顧客ID IS NOT NULL AND h.日付 IS NOT NULL;
END;

-- Old line out, new line in; updates of the other columns leave the totals be.
CREATE TRIGGER TRG_仕訳帳_売掛計_更新 AFTER UPDATE OF 仕訳番号, 科目ID, 貸借区分, 金額 ON 仕訳帳
BEGIN
  INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数)
    SELECT OLD.科目ID, u.顧客ID, h.日付, -ifnull(OLD.金額 * OLD.貸借区分, 0), -1
    FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号
    WHERE u.仕訳番号 = OLD.仕訳番号 AND u.顧客ID IS NOT NULL AND h.日付 IS NOT NULL AND OLD.科目ID IS NOT NULL;
  INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数)
    SELECT NEW.科目ID, u.顧客ID, h.日付, ifnull(NEW.金額 * NEW.貸借区分, 0), 1
    FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号
    WHERE u.仕訳番号 = NEW.仕訳番号 AND u.顧客ID IS NOT NULL AND h.日付 IS NOT NULL AND NEW.科目ID IS NOT NULL;
END;

-- A customer link brings in or takes out every line of its journal.
CREATE TRIGGER TRG_売掛元帳_売掛計_追加 AFTER INSERT ON 売掛元帳
WHEN NEW.顧客ID IS NOT NULL
BEGIN
  INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数)
    SELECT j.科目ID, NEW.顧客ID, h.日付, SUM(ifnull(j.金額 * j.貸借区分, 0)), COUNT(*)
    FROM 仕訳帳 j JOIN 主仕訳 h ON h.仕訳番号 = j.仕訳番号
    WHERE j.仕訳番号 = NEW.仕訳番号 AND j.科目ID IS NOT NULL AND h.日付 IS NOT NULL
    GROUP BY j.科目ID;
END;

CREATE TRIGGER TRG_売掛元帳_売掛計_削除 AFTER DELETE ON 売掛元帳
WHEN OLD.顧客ID IS NOT NULL
BEGIN
  INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数)
    SELECT j.科目ID, OLD.顧客ID, h.日付, -SUM(ifnull(j.金額 * j.貸借区分, 0)), -COUNT(*)
    FROM 仕訳帳 j JOIN 主仕訳 h ON h.仕訳番号 = j.仕訳番号
    WHERE j.仕訳番号 = OLD.仕訳番号 AND j.科目ID IS NOT NULL AND h.日付 IS NOT NULL
    GROUP BY j.科目ID;
END;

CREATE TRIGGER TRG_売掛元帳_売掛計_更新 AFTER UPDATE OF 仕訳番号, 顧客ID ON 売掛元帳
BEGIN
  INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数)
    SELECT j.科目ID, OLD.顧客ID, h.日付, -SUM(ifnull(j.金額 * j.貸借区分, 0)), -COUNT(*)
    FROM 仕訳帳 j JOIN 主仕訳 h ON h.仕訳番号 = j.仕訳番号
    WHERE j.仕訳番号 = OLD.仕訳番号 AND j.科目ID IS NOT NULL AND h.日付 IS NOT NULL AND OLD.顧客ID IS NOT NULL
    GROUP BY j.科目ID;
  INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数)
    SELECT j.科目ID, NEW.顧客ID, h.日付, SUM(ifnull(j.金額 * j.貸借区分, 0)), COUNT(*)
    FROM 仕訳帳 j JOIN 主仕訳 h ON h.仕訳番号 = j.仕訳番号
    WHERE j.仕訳番号 = NEW.仕訳番号 AND j.科目ID IS NOT NULL AND h.日付 IS NOT NULL AND NEW.顧客ID IS NOT NULL
    GROUP BY j.科目ID;
END;

-- A header brings its date: its lines move with it (a posting writes its
-- header before its link: nothing moves then).
CREATE TRIGGER TRG_主仕訳_売掛計_追加 AFTER INSERT ON 主仕訳
WHEN NEW.日付 IS NOT NULL
  AND EXISTS (SELECT 1 FROM 売掛元帳 u WHERE u.仕訳番号 = NEW.仕訳番号 AND u.顧客ID IS NOT NULL)
BEGIN
  INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数)
    SELECT j.科目ID, u.顧客ID, NEW.日付, SUM(ifnull(j.金額 * j.貸借区分, 0)), COUNT(*)
    FROM 売掛元帳 u JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号
    WHERE u.仕訳番号 = NEW.仕訳番号 AND u.顧客ID IS NOT NULL AND j.科目ID IS NOT NULL
    GROUP BY u.顧客ID, j.科目ID;
END;

CREATE TRIGGER TRG_主仕訳_売掛計_削除 AFTER DELETE ON 主仕訳
WHEN OLD.日付 IS NOT NULL
  AND EXISTS (SELECT 1 FROM 売掛元帳 u WHERE u.仕訳番号 = OLD.仕訳番号 AND u.顧客ID IS NOT NULL)
BEGIN
  INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数)
    SELECT j.科目ID, u.顧客ID, OLD.日付, -SUM(ifnull(j.金額 * j.貸借区分, 0)), -COUNT(*)
    FROM 売掛元帳 u JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号
    WHERE u.仕訳番号 = OLD.仕訳番号 AND u.顧客ID IS NOT NULL AND j.科目ID IS NOT NULL
    GROUP BY u.顧客ID, j.科目ID;
END;

CREATE TRIGGER TRG_主仕訳_売掛計_更新 AFTER UPDATE OF 仕訳番号, 日付 ON 主仕訳
BEGIN
  INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数)
    SELECT j.科目ID, u.顧客ID, OLD.日付, -SUM(ifnull(j.金額 * j.貸借区分, 0)), -COUNT(*)
    FROM 売掛元帳 u JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号
    WHERE u.仕訳番号 = OLD.仕訳番号 AND u.顧客ID IS NOT NULL AND j.科目ID IS NOT NULL AND OLD.日付 IS NOT NULL
    GROUP BY u.顧客ID, j.科目ID;
  INSERT INTO 売掛顧客計増減 (科目ID, 顧客ID, 日付, 金額, 件数)
    SELECT j.科目ID, u.顧客ID, NEW.日付, SUM(ifnull(j.金額 * j.貸借区分, 0)), COUNT(*)
    FROM 売掛元帳 u JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号
    WHERE u.仕訳番号 = NEW.仕訳番号 AND u.顧客ID IS NOT NULL AND j.科目ID IS NOT NULL AND NEW.日付 IS NOT NULL
    GROUP BY u.顧客ID, j.科目ID;
END;
