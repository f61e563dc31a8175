-- The stock value of each month's goods movements: the purchase price of
-- the stock-managed products (管理 = 1) times their month totals in 商品月計,
-- with the number of such product-month rows. The stock value up to a month
-- (the trial balance, the statements, the general ledger's goods account)
-- sums one row per month here instead of every product and month since the
-- first. The triggers keep it inside each writer's own transaction: on
-- 商品月計, which the goods lines' triggers keep, and on MT_商品, whose
-- price, management flag or code changes the value of every month the
-- product moved in. A month whose last row goes is dropped.
CREATE TABLE 在庫額月計 (
  処理年月 TEXT(6) PRIMARY KEY NOT NULL,
  金額 REAL NOT NULL,
  件数 INTEGER NOT NULL
);

CREATE TRIGGER TRG_商品月計_在庫額_追加 AFTER INSERT ON 商品月計
BEGIN
  INSERT INTO 在庫額月計 (処理年月, 金額, 件数)
    SELECT NEW.処理年月, ifnull(p.仕入単価 * NEW.数量, 0), 1 FROM MT_商品 p
    WHERE p.商品ID = NEW.商品ID AND p.管理 = 1
    ON CONFLICT (処理年月) DO UPDATE SET 金額 = 金額 + excluded.金額, 件数 = 件数 + excluded.件数;
END;

CREATE TRIGGER TRG_商品月計_在庫額_削除 AFTER DELETE ON 商品月計
BEGIN
  INSERT INTO 在庫額月計 (処理年月, 金額, 件数)
    SELECT OLD.処理年月, -ifnull(p.仕入単価 * OLD.数量, 0), -1 FROM MT_商品 p
    WHERE p.商品ID = OLD.商品ID AND p.管理 = 1
    ON CONFLICT (処理年月) DO UPDATE SET 金額 = 金額 + excluded.金額, 件数 = 件数 + excluded.件数;
  DELETE FROM 在庫額月計 WHERE 処理年月 = OLD.処理年月 AND 件数 <= 0;
END;

-- A goods line written or deleted moves the quantity of its own row: the
-- month's value changes by the product's share alone. It runs for every
-- goods line a posting writes: the product is looked up in the condition
-- and the new value rather than joined (an UPDATE ... FROM fills a work
-- table each time).
CREATE TRIGGER TRG_商品月計_在庫額_数量 AFTER UPDATE OF 商品ID, 処理年月, 数量 ON 商品月計
WHEN OLD.商品ID IS NEW.商品ID AND OLD.処理年月 IS NEW.処理年月
  AND EXISTS (SELECT 1 FROM MT_商品 p WHERE p.商品ID = NEW.商品ID AND p.管理 = 1)
BEGIN
  UPDATE 在庫額月計
    SET 金額 = (SELECT 在庫額月計.金額 - ifnull(p.仕入単価 * OLD.数量, 0) + ifnull(p.仕入単価 * NEW.数量, 0)
                FROM MT_商品 p WHERE p.商品ID = NEW.商品ID AND p.管理 = 1)
    WHERE 処理年月 = NEW.処理年月;
END;

-- A row moved to another product or month: the old row's value out, the
-- new row's in.
CREATE TRIGGER TRG_商品月計_在庫額_更新 AFTER UPDATE OF 商品ID, 処理年月, 数量 ON 商品月計
WHEN OLD.商品ID IS NOT NEW.商品ID OR OLD.処理年月 IS NOT NEW.処理年月
BEGIN
  INSERT INTO 在庫額月計 (処理年月, 金額, 件数)
    SELECT OLD.処理年月, -ifnull(p.仕入単価 * OLD.数量, 0), -1 FROM MT_商品 p
    WHERE p.商品ID = OLD.商品ID AND p.管理 = 1
    ON CONFLICT (処理年月) DO UPDATE SET 金額 = 金額 + excluded.金額, 件数 = 件数 + excluded.件数;
  INSERT INTO 在庫額月計 (処理年月, 金額, 件数)
    SELECT NEW.処理年月, ifnull(p.仕入単価 * NEW.数量, 0), 1 FROM MT_商品 p
    WHERE p.商品ID = NEW.商品ID AND p.管理 = 1
    ON CONFLICT (処理年月) DO UPDATE SET 金額 = 金額 + excluded.金額, 件数 = 件数 + excluded.件数;
  DELETE FROM 在庫額月計 WHERE 処理年月 = OLD.処理年月 AND 件数 <= 0;
END;

CREATE TRIGGER TRG_MT_商品_在庫額_追加 AFTER INSERT ON MT_商品
WHEN NEW.管理 = 1
BEGIN
  INSERT INTO 在庫額月計 (処理年月, 金額, 件数)
    SELECT 処理年月, ifnull(NEW.仕入単価 * 数量, 0), 1 FROM 商品月計 WHERE 商品ID = NEW.商品ID
    ON CONFLICT (処理年月) DO UPDATE SET 金額 = 金額 + excluded.金額, 件数 = 件数 + excluded.件数;
END;

CREATE TRIGGER TRG_MT_商品_在庫額_削除 AFTER DELETE ON MT_商品
WHEN OLD.管理 = 1
BEGIN
  INSERT INTO 在庫額月計 (処理年月, 金額, 件数)
    SELECT 処理年月, -ifnull(OLD.仕入単価 * 数量, 0), -1 FROM 商品月計 WHERE 商品ID = OLD.商品ID
    ON CONFLICT (処理年月) DO UPDATE SET 金額 = 金額 + excluded.金額, 件数 = 件数 + excluded.件数;
  DELETE FROM 在庫額月計 WHERE 件数 <= 0;
END;

-- Saves that leave the three columns as they were leave the months be.
CREATE TRIGGER TRG_MT_商品_在庫額_更新 AFTER UPDATE OF 商品ID, 仕入単価, 管理 ON MT_商品
WHEN OLD.商品ID IS NOT NEW.商品ID OR OLD.仕入単価 IS NOT NEW.仕入単価 OR OLD.管理 IS NOT NEW.管理
BEGIN
  INSERT INTO 在庫額月計 (処理年月, 金額, 件数)
    SELECT 処理年月, -ifnull(OLD.仕入単価 * 数量, 0), -1 FROM 商品月計 WHERE 商品ID = OLD.商品ID AND OLD.管理 = 1
    ON CONFLICT (処理年月) DO UPDATE SET 金額 = 金額 + excluded.金額, 件数 = 件数 + excluded.件数;
  INSERT INTO 在庫額月計 (処理年月, 金額, 件数)
    SELECT 処理年月, ifnull(NEW.仕入単価 * 数量, 0), 1 FROM 商品月計 WHERE 商品ID = NEW.商品ID AND NEW.管理 = 1
    ON CONFLICT (処理年月) DO UPDATE SET 金額 = 金額 + excluded.金額, 件数 = 件数 + excluded.件数;
  DELETE FROM 在庫額月計 WHERE 件数 <= 0;
END;
