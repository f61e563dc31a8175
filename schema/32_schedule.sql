-- Appointments on a date and on a day of every month. A new 予定ID is the
-- greatest plus one, drawn inside the inserting transaction; the unique
-- indexes refuse a key taken twice. Dates are "yyyy/mm/dd" texts.
CREATE TABLE 予定_日常 (
  予定ID TEXT(10) DEFAULT '',
  年月日 TEXT DEFAULT '',
  開始時刻 TEXT(10) DEFAULT '',
  終了時刻 TEXT(10) DEFAULT '',
  用件種類 TEXT(50) DEFAULT '',
  担当者 TEXT(20) DEFAULT '',
  用件内訳 TEXT(150) DEFAULT '',
  予定メモ TEXT(150) DEFAULT '',
  相手先 TEXT(150) DEFAULT '',
  完了日時 TEXT DEFAULT ''
);
CREATE TABLE 予定_毎月 (
  予定ID TEXT(10),
  日 TEXT(10),
  開始時刻 TEXT(10),
  終了時刻 TEXT(10),
  用件種類 TEXT(50),
  担当者 TEXT(20),
  用件内訳 TEXT(150),
  予定メモ TEXT(150),
  相手先 TEXT(150),
  完了日時 TEXT
);
CREATE UNIQUE INDEX IDX_予定_日常_予定ID ON 予定_日常 (予定ID);
CREATE UNIQUE INDEX IDX_予定_毎月_予定ID ON 予定_毎月 (予定ID);
-- The calendar, the reminder and the purge read dates in ranges.
CREATE INDEX IDX_予定_日常_年月日 ON 予定_日常 (年月日, 開始時刻);
