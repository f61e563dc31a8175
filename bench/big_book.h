#pragma once
// A book of realistic size for the benchmarks: 月数 month areas from the
// month of 初日 (by default 202505; twelve: to 202604) and 件数 journals of
// two lines each, spread evenly over them, written into 共通接続 in one
// transaction.
#include <QDate>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <stdexcept>

#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "platform/db.h"

// A customer list's join of the customers with the table 表 (as H) and its
// goods classes, the columns 列, in the order 並び (none when empty).
inline QString 顧客一覧の結合文(const QString& 列, const QString& 表, const QString& 並び) {
  return "SELECT " + 列 + " FROM MT_顧客台帳 AS K LEFT JOIN " + 表 +
         " AS H ON H.顧客ID = K.顧客ID LEFT JOIN MT_分類1 AS B1 ON B1.分類1ID = H.分類1ID LEFT JOIN "
         "MT_分類2 AS B2 ON B2.分類2ID = H.分類2ID WHERE K.顧客ID <> '100000'" +
         (並び.isEmpty() ? QString() : " ORDER BY " + 並び);
}

// That join read to the end, every column as text, or with 列も false the
// rows only. Gives the characters read.
inline qint64 顧客一覧の結合走査(const QString& 列, const QString& 表, const QString& 並び, bool 列も = true) {
  db::Query q(共通接続, 顧客一覧の結合文(列, 表, 並び));
  qint64 n = 0;
  while (q.next())
    for (int c = 0; 列も && c < q.columnCount(); ++c) n += q.text(c).size();
  return n;
}

// Names and readings as a shop has them: kanji surnames and given names
// with their readings in half-width kana (3 to 12 kana with a space, long
// vowels, voiced and small kana), now and then a shop's katakana name; and
// goods named in katakana and kanji with their makers' model numbers. The
// same i gives the same name; names repeat as a town's do.
struct 名と読み {
  QString 名, 読み;
};
// i's bits well mixed, so that the choices below spread over their lists.
inline unsigned 名の散らし(unsigned x) {
  x += 0x9e3779b9u;
  x ^= x >> 16;
  x *= 0x85ebca6bu;
  x ^= x >> 13;
  x *= 0xc2b2ae35u;
  x ^= x >> 16;
  return x;
}
inline 名と読み 顧客の名(int i) {
  static const char* const 姓[][2] = {
      {"佐藤", "ｻﾄｳ"},       {"鈴木", "ｽｽﾞｷ"},     {"高橋", "ﾀｶﾊｼ"},     {"田中", "ﾀﾅｶ"},       {"伊藤", "ｲﾄｳ"},
      {"渡辺", "ﾜﾀﾅﾍﾞ"},     {"山本", "ﾔﾏﾓﾄ"},     {"中村", "ﾅｶﾑﾗ"},     {"小林", "ｺﾊﾞﾔｼ"},     {"加藤", "ｶﾄｳ"},
      {"吉田", "ﾖｼﾀﾞ"},      {"山田", "ﾔﾏﾀﾞ"},     {"佐々木", "ｻｻｷ"},    {"山口", "ﾔﾏｸﾞﾁ"},     {"松本", "ﾏﾂﾓﾄ"},
      {"井上", "ｲﾉｳｴ"},      {"木村", "ｷﾑﾗ"},      {"林", "ﾊﾔｼ"},        {"斎藤", "ｻｲﾄｳ"},      {"清水", "ｼﾐｽﾞ"},
      {"山崎", "ﾔﾏｻﾞｷ"},     {"森", "ﾓﾘ"},         {"池田", "ｲｹﾀﾞ"},     {"橋本", "ﾊｼﾓﾄ"},      {"阿部", "ｱﾍﾞ"},
      {"石川", "ｲｼｶﾜ"},      {"前田", "ﾏｴﾀﾞ"},     {"藤田", "ﾌｼﾞﾀ"},     {"後藤", "ｺﾞﾄｳ"},      {"長谷川", "ﾊｾｶﾞﾜ"},
      {"近藤", "ｺﾝﾄﾞｳ"},     {"坂本", "ｻｶﾓﾄ"},     {"遠藤", "ｴﾝﾄﾞｳ"},    {"青木", "ｱｵｷ"},       {"藤井", "ﾌｼﾞｲ"},
      {"西村", "ﾆｼﾑﾗ"},      {"福田", "ﾌｸﾀﾞ"},     {"太田", "ｵｵﾀ"},      {"三浦", "ﾐｳﾗ"},       {"岡本", "ｵｶﾓﾄ"},
      {"松田", "ﾏﾂﾀﾞ"},      {"中川", "ﾅｶｶﾞﾜ"},    {"原田", "ﾊﾗﾀﾞ"},     {"小野", "ｵﾉ"},        {"竹内", "ﾀｹｳﾁ"},
      {"東海林", "ｼｮｳｼﾞ"},   {"正田", "ｼｮｳﾀﾞ"},    {"大久保", "ｵｵｸﾎﾞ"},  {"千葉", "ﾁﾊﾞ"},       {"蛭子", "ｴﾋﾞｽ"}};
  static const char* const 名[][2] = {
      {"太郎", "ﾀﾛｳ"},   {"健一", "ｹﾝｲﾁ"},   {"翔太", "ｼｮｳﾀ"},     {"美咲", "ﾐｻｷ"},   {"由美子", "ﾕﾐｺ"},
      {"淳", "ｼﾞｭﾝ"},    {"直樹", "ﾅｵｷ"},    {"恭子", "ｷｮｳｺ"},     {"大輔", "ﾀﾞｲｽｹ"}, {"優奈", "ﾕｳﾅ"},
      {"蓮", "ﾚﾝ"},      {"陽菜", "ﾋﾅ"},     {"拓也", "ﾀｸﾔ"},      {"千尋", "ﾁﾋﾛ"},   {"雄大", "ﾕｳﾀﾞｲ"},
      {"純一郎", "ｼﾞｭﾝｲﾁﾛｳ"}, {"亮", "ﾘｮｳ"}, {"忠", "ﾀﾀﾞｼ"},      {"聡", "ｻﾄｼ"},     {"久美子", "ｸﾐｺ"},
      {"勇", "ｲｻﾑ"},     {"茂", "ｼｹﾞﾙ"},     {"佳代", "ｶﾖ"},       {"秀樹", "ﾋﾃﾞｷ"},  {"誠", "ﾏｺﾄ"},
      {"京子", "ｷｮｳｺ"},  {"龍之介", "ﾘｭｳﾉｽｹ"}, {"順子", "ｼﾞｭﾝｺ"}, {"浩二", "ｺｳｼﾞ"},  {"百合", "ﾕﾘ"},
      {"悠斗", "ﾕｳﾄ"}};
  static const char* const 店[][2] = {{"スーパー", "ｽｰﾊﾟｰ"}, {"ベーカリー", "ﾍﾞｰｶﾘｰ"}, {"ショップ", "ｼｮｯﾌﾟ"},
                                    {"ビューティー", "ﾋﾞｭｰﾃｨｰ"}, {"ガーデン", "ｶﾞｰﾃﾞﾝ"}};
  constexpr int 姓数 = sizeof 姓 / sizeof 姓[0], 名数 = sizeof 名 / sizeof 名[0], 店数 = sizeof 店 / sizeof 店[0];
  const unsigned h = 名の散らし(unsigned(i));
  const auto& s = 姓[h % 姓数];
  if (i % 9 == 4) {
    const auto& t = 店[h / 姓数 % 店数];
    return {QString::fromUtf8(s[0]) + QString::fromUtf8(t[0]), QString::fromUtf8(s[1]) + QString::fromUtf8(t[1])};
  }
  const auto& g = 名[h / 姓数 % 名数];
  return {QString::fromUtf8(s[0]) + u'\u3000' + QString::fromUtf8(g[0]),
          QString::fromUtf8(s[1]) + u' ' + QString::fromUtf8(g[1])};
}
inline 名と読み 商品の名(int i) {
  static const char* const 品[][2] = {
      {"液晶テレビ", "ｴｷｼｮｳﾃﾚﾋﾞ"}, {"冷蔵庫", "ﾚｲｿﾞｳｺ"},       {"洗濯機", "ｾﾝﾀｸｷ"},         {"掃除機", "ｿｳｼﾞｷ"},
      {"電子レンジ", "ﾃﾞﾝｼﾚﾝｼﾞ"},  {"ドライヤー", "ﾄﾞﾗｲﾔｰ"},   {"ジューサー", "ｼﾞｭｰｻｰ"},     {"コーヒーメーカー", "ｺｰﾋｰﾒｰｶｰ"},
      {"スピーカー", "ｽﾋﾟｰｶｰ"},    {"ヘッドホン", "ﾍｯﾄﾞﾎﾝ"},   {"炊飯器", "ｽｲﾊﾝｷ"},         {"電気ポット", "ﾃﾞﾝｷﾎﾟｯﾄ"},
      {"扇風機", "ｾﾝﾌﾟｳｷ"},        {"エアコン", "ｴｱｺﾝ"},       {"ビデオカメラ", "ﾋﾞﾃﾞｵｶﾒﾗ"}, {"乾電池", "ｶﾝﾃﾞﾝﾁ"},
      {"蛍光灯", "ｹｲｺｳﾄｳ"},        {"延長コード", "ｴﾝﾁｮｳｺｰﾄﾞ"}, {"ホットプレート", "ﾎｯﾄﾌﾟﾚｰﾄ"}, {"シェーバー", "ｼｪｰﾊﾞｰ"}};
  static const char* const 型[] = {"", "　大型", "　小型", "　ブラック", "　ホワイト", "　シルバー"};
  constexpr int 品数 = sizeof 品 / sizeof 品[0], 型数 = sizeof 型 / sizeof 型[0];
  const unsigned h = 名の散らし(unsigned(i) + 7777u);
  const auto& p = 品[h % 品数];
  const unsigned r = h / 品数;
  const QString 番 = QStringLiteral("%1-%2").arg(QChar(u'A' + int(r / 型数 % 26))).arg(r / 型数 / 26 % 1000, 3, 10, QChar(u'0'));
  return {QString::fromUtf8(p[0]) + QString::fromUtf8(型[r % 型数]) + u' ' + 番, QString::fromUtf8(p[1])};
}

// With TRELMONT_BENCH_KEEP set to a file name, a copy of the book in
// 共通接続 goes there: for EXPLAIN QUERY PLAN, or for the program itself.
inline void 帳簿の控え() {
  const QString 控え = qEnvironmentVariable("TRELMONT_BENCH_KEEP");
  if (控え.isEmpty()) return;
  QFile::remove(控え);
  db::exec(共通接続, "VACUUM INTO ?", {控え});
}

// One prepared statement run with its values bound in order; a failure stops the bench.
inline void 束ねて実行(QSqlQuery& q, const QVariantList& 値) {
  for (int i = 0; i < 値.size(); ++i) q.bindValue(i, 値[i]);
  if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
}

// The label of the business year ending in March that holds the month, as
// the book's 年度設定方式 names it: by the year it ends ("終了月の年", the
// starter's) or the year it starts, as the program labels its own.
inline QString 三月決算の年度(const QDate& 月初) {
  const bool 終了年 = FUN設定値読込み(QStringLiteral("年度設定方式")) == QStringLiteral("終了月の年");
  const int 始 = 月初.month() >= 4 ? 月初.year() : 月初.year() - 1;
  return QString::number(終了年 ? 始 + 1 : 始);
}

inline void 大きな帳簿作成(int 件数, int 月数 = 12, const QDate& 初日 = QDate(2025, 5, 1)) {
  const auto 実行 = 束ねて実行;
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
  db::exec(共通接続, "DELETE FROM 主仕訳");
  // business years end in March
  for (int m = 0; m < 月数; ++m) {
    const QDate 月初 = 初日.addMonths(m);
    db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, '0331', 0)",
             {月初.toString("yyyyMM"), 三月決算の年度(月初)});
  }
  const qint64 日数 = 初日.daysTo(初日.addMonths(月数));
  QSqlQuery 主(共通接続.database()), 行(共通接続.database());
  主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, ?, ?)");
  行.prepare(
      "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID) "
      "VALUES (?, ?, ?, ?, ?, 1, 1, 0, ?, ' ')");
  実行(主, {"09999999", 初日.toString("yyyy/MM/dd"), "繰越", " ", 初日.toString("yyyyMM")});
  for (int i = 0; i < 件数; ++i) {
    const QDate 日 = 初日.addDays(qint64(i) * 日数 / 件数);
    const QString 番号 = QString::number(10000000 + i), 日付 = 日.toString("yyyy/MM/dd"), 月 = 日.toString("yyyyMM");
    const int 金額 = 100 + i % 9000;
    実行(主, {番号, 日付 + " 10:00:00", "現金売上", QString::number(i), 月});
    実行(行, {番号, "1111", "4111", 1, 金額, 月});
    実行(行, {番号, "4111", "1111", -1, 金額, 月});
  }
  t.commit();
  // The program reads the book's years as it labels them: each month finds
  // the first month of its year.
  const QString 末月 = 初日.addMonths(月数 - 1).toString("yyyyMM");
  const QDate 年初(末月.left(4).toInt() - (末月.right(2).toInt() < 4 ? 1 : 0), 4, 1);
  if (月数 > 0 && FUN年度開始年月(末月) != std::max(年初, 初日).toString("yyyyMM"))
    throw std::runtime_error("the bench book's business years are not the program's");
}

// 顧客数 customers from 100001 of layer A in district 1, visited last to
// first, with two goods classes and one maker; in the caller's transaction.
inline void 顧客と分類作成(int 顧客数) {
  db::exec(共通接続, "INSERT INTO MT_分類1 VALUES ('0001', 'ﾃﾞﾝｶ', '家電'), ('0002', 'ｵﾝｷｮｳ', '音響')");
  db::exec(共通接続, "INSERT OR IGNORE INTO MT_分類2 VALUES ('0001', 'ｵｵｶﾞﾀ', '大型')");
  QSqlQuery 客(共通接続.database());
  客.prepare("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層, 新住所, 地区ID, 訪問順) "
             "VALUES (?, ?, ?, 'A', '東京都千代田区', '1', ?)");
  for (int c = 0; c < 顧客数; ++c) {
    const 名と読み n = 顧客の名(c);
    束ねて実行(客, {QString::number(100001 + c), n.読み, n.名, 顧客数 - c});
  }
}
