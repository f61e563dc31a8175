-- Address-label sheet layouts, in millimetres. No key: the sheet editor
-- writes one row per NO (1 to 99); row 0 is the layout in force on a new
-- book and is never written by the editor.
CREATE TABLE ラベル設定値 (
  NO INTEGER,
  トップマージン REAL,
  ラベル高さ REAL,
  縦間隔 REAL,
  最大段数 INTEGER,
  左マージン REAL,
  ラベル幅 REAL,
  横間隔 REAL,
  最大列数 INTEGER,
  ラベル種類 TEXT(80)
);

INSERT INTO ラベル設定値 VALUES
  (0, 21.5, 42.3, 0, 6, 0, 70, 0, 3, '[巾:70 * 高:42.3]  3行 * 6段    現在設定値'),
  (1, 21.5, 42.3, 0, 6, 0, 70, 0, 3, '[巾:70 * 高:42.3]  3行 * 6段'),
  (2, 21.17, 38.1, 2.5, 6, 19, 53.34, 2.5, 3, '[巾:53.34 * 高:38.1]  3行 * 6段'),
  (3, 0, 42.3, 0, 7, 0, 70, 0, 3, '[巾:70 * 高:42.3]  3行 * 7段'),
  (4, 27, 30.75, 0, 8, 10, 63, 0, 3, '[巾:63 * 高:30.75]  3行 * 8段'),
  (5, 20, 42.3, 0, 6, 20, 83.8, 3.8, 2, '[巾:83.8 * 高:42.3]  2行 * 6段'),
  (6, 25, 48, 0, 5, 10, 89, 2, 2, '[巾:89 * 高:48]  2行 * 5段'),
  (7, 32, 25.4, 0, 9, 10, 45.2, 2.5, 4, '[巾:45.2 * 高:25.4]  4行 * 9段');
