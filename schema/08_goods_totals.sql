-- Month totals of the goods lines per product. The stock up to a month (the
-- stock summary, the slow-moving list, the stock value, the product picker)
-- reads a row per product and month here instead of every line since the
-- first month. The triggers keep them inside each writer's own transaction,
-- whoever writes 商品出納帳.
-- 数量 is the signed quantity the readers sum; a line without product or
-- month is matched by no reader and left out, an empty quantity counts as 0.
-- Each step is rounded to six places so that years of corrections of
-- fractional quantities do not leave a stray remainder on a sold-out product.
-- Kept in its key's order (WITHOUT ROWID): a product's totals up to a month
-- and its newest month with lines left are one range of the table itself,
-- and each goods line a posting writes rewrites its row in that one place.
CREATE TABLE 商品月計 (
  商品ID TEXT(10) NOT NULL,
  処理年月 TEXT(6) NOT NULL,
  数量 REAL NOT NULL,
  件数 INTEGER NOT NULL,
  PRIMARY KEY (商品ID, 処理年月)
) WITHOUT ROWID;

CREATE TRIGGER TRG_商品出納帳_月計_追加 AFTER INSERT ON 商品出納帳
WHEN NEW.商品ID IS NOT NULL AND NEW.処理年月 IS NOT NULL
BEGIN
  INSERT INTO 商品月計 (商品ID, 処理年月, 数量, 件数)
    VALUES (NEW.商品ID, NEW.処理年月, round(ifnull(NEW.数量, 0), 6), 1)
    ON CONFLICT (商品ID, 処理年月)
    DO UPDATE SET 数量 = round(数量 + excluded.数量, 6), 件数 = 件数 + 1;
END;

CREATE TRIGGER TRG_商品出納帳_月計_削除 AFTER DELETE ON 商品出納帳
WHEN OLD.商品ID IS NOT NULL AND OLD.処理年月 IS NOT NULL
BEGIN
  UPDATE 商品月計 SET 数量 = round(数量 - ifnull(OLD.数量, 0), 6), 件数 = 件数 - 1
    WHERE 商品ID = OLD.商品ID AND 処理年月 = OLD.処理年月;
  DELETE FROM 商品月計 WHERE 商品ID = OLD.商品ID AND 処理年月 = OLD.処理年月 AND 件数 <= 0;
END;

-- Old line out, new line in; updates of the other columns leave the totals be.
CREATE TRIGGER TRG_商品出納帳_月計_更新 AFTER UPDATE OF 商品ID, 処理年月, 数量 ON 商品出納帳
BEGIN
  UPDATE 商品月計 SET 数量 = round(数量 - ifnull(OLD.数量, 0), 6), 件数 = 件数 - 1
    WHERE OLD.商品ID IS NOT NULL AND OLD.処理年月 IS NOT NULL
      AND 商品ID = OLD.商品ID AND 処理年月 = OLD.処理年月;
  DELETE FROM 商品月計
    WHERE OLD.商品ID IS NOT NULL AND OLD.処理年月 IS NOT NULL
      AND 商品ID = OLD.商品ID AND 処理年月 = OLD.処理年月 AND 件数 <= 0;
  INSERT INTO 商品月計 (商品ID, 処理年月, 数量, 件数)
    SELECT NEW.商品ID, NEW.処理年月, round(ifnull(NEW.数量, 0), 6), 1
    WHERE NEW.商品ID IS NOT NULL AND NEW.処理年月 IS NOT NULL
    ON CONFLICT (商品ID, 処理年月)
    DO UPDATE SET 数量 = round(数量 + excluded.数量, 6), 件数 = 件数 + 1;
END;
