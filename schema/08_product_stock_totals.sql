-- The stock of each product over all its months: the sum of its rows in
-- 商品月計 and their number. The stock up to a month (the product picker)
-- is this less the few months after it, so it no longer grows with the
-- months since the book began. The triggers keep it inside each writer's
-- own transaction, as the month totals they watch are kept; a product
-- whose last month row goes is dropped. The steps add the month rows'
-- own rounded quantities unrounded, so that the sum is the one the month
-- rows give, a remainder of fractions included.
CREATE TABLE 商品在庫計 (
  商品ID TEXT(10) PRIMARY KEY NOT NULL,
  数量 REAL NOT NULL,
  件数 INTEGER NOT NULL
);

CREATE TRIGGER TRG_商品月計_在庫計_追加 AFTER INSERT ON 商品月計
BEGIN
  INSERT INTO 商品在庫計 (商品ID, 数量, 件数) VALUES (NEW.商品ID, NEW.数量, 1)
    ON CONFLICT (商品ID) DO UPDATE SET 数量 = 数量 + excluded.数量, 件数 = 件数 + 1;
END;

CREATE TRIGGER TRG_商品月計_在庫計_削除 AFTER DELETE ON 商品月計
BEGIN
  UPDATE 商品在庫計 SET 数量 = 数量 - OLD.数量, 件数 = 件数 - 1 WHERE 商品ID = OLD.商品ID;
  DELETE FROM 商品在庫計 WHERE 商品ID = OLD.商品ID AND 件数 <= 0;
END;

-- A goods line written into a month that has its row moves the quantity
-- alone; a move to another month of the same product changes nothing here.
CREATE TRIGGER TRG_商品月計_在庫計_数量 AFTER UPDATE OF 商品ID, 数量 ON 商品月計
WHEN OLD.商品ID IS NEW.商品ID AND OLD.数量 IS NOT NEW.数量
BEGIN
  UPDATE 商品在庫計 SET 数量 = 数量 - OLD.数量 + NEW.数量 WHERE 商品ID = NEW.商品ID;
END;

CREATE TRIGGER TRG_商品月計_在庫計_更新 AFTER UPDATE OF 商品ID ON 商品月計
WHEN OLD.商品ID IS NOT NEW.商品ID
BEGIN
  UPDATE 商品在庫計 SET 数量 = 数量 - OLD.数量, 件数 = 件数 - 1 WHERE 商品ID = OLD.商品ID;
  DELETE FROM 商品在庫計 WHERE 商品ID = OLD.商品ID AND 件数 <= 0;
  INSERT INTO 商品在庫計 (商品ID, 数量, 件数) VALUES (NEW.商品ID, NEW.数量, 1)
    ON CONFLICT (商品ID) DO UPDATE SET 数量 = 数量 + excluded.数量, 件数 = 件数 + 1;
END;
