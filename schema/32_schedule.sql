-- Appointments on a date and on a day of every month. No key or index:
-- the writers keep 予定ID unique. Dates are "yyyy/mm/dd" texts.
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
