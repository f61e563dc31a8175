// The steps that bring an older book into the barcode and stock-management
// generation: the legacy non-product sales table and the department column
// before it, the label, phrase and unit tables, the new product and goods
// columns, the conversion of the non-product sales into goods movements,
// and the later move of the old label store into today's two label tables.
#include <sqlite3.h>

#include <QHash>
#include <QSet>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_barcode_tax.h"
#include "platform/db.h"
#include "platform/sql_functions.h"

namespace 更新 {

namespace {

void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

void 段階異常(const QString& 文) { throw std::runtime_error(文.toStdString()); }

void sqlRoundEven(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  sqlite3_result_double(ctx, 偶数丸め(sqlite3_value_double(argv[0])));
}

// The old engine's one-argument ROUND, for the set-based tax statements.
void 偶数丸め関数登録() {
  sqlite3_create_function_v2(共通接続.handle(), "ROUND_EVEN", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                             sqlRoundEven, nullptr, nullptr, nullptr);
}

// The rate as the old statements wrote it into their text: seven
// significant digits of the single-precision value (0.05, not 0.0500000007).
double 文中の税率(float r) { return QString::number(double(r), 'g', 7).toDouble(); }

}  // namespace

double 偶数丸め(double v) { return std::nearbyint(v); }

void 欠落(const QString& 何) {
  // The number the old engine gave for an object it could not find.
  throw db::DbError(db::ErrorKind::Other, -2147217865, 何 + " が 有りません");
}

// --- step 3 ---

void 商品外売上テーブル点検() {
  if (表有無("商品外売上")) return;
  // Only the conversion of step 38 reads the table: a book that already has
  // the barcode generation (every book this program made new) needs none.
  if (表有無("バーコードラベル設定値")) return;
  表作成("商品外売上", {{"仕訳番号", "TEXT(8)"},
                         {"品種", "TEXT(4)"},
                         {"コメント", "TEXT(40)"},
                         {"数量", "INTEGER"},
                         {"貸借区分", "INTEGER"},
                         {"仕客ID", "TEXT(10)"},
                         {"記憶", "INTEGER"},
                         {"処理年月", "TEXT(8)"},
                         {"金額", "INTEGER"}});
}

// --- step 34 ---

void フォーム初期値テーブル点検() {
  if (表有無("フォーム初期値")) return;
  表作成("フォーム初期値", {{"FormName", "TEXT(100)"},
                             {"T", "TEXT(100)"},
                             {"L", "TEXT(100)"},
                             {"W", "TEXT(100)"},
                             {"H", "TEXT(100)"},
                             {"表示状態", "INTEGER"}});
}

// --- step 35 ---

void 部門Aテーブル点検() {
  if (表有無("部門A")) return;
  表作成("部門A", {{"部門ID", "INTEGER"}, {"部門名", "TEXT(20)"}, {"予備", "TEXT(20)"}});
  // The old column's values, of whatever type, are not kept.
  if (列有無("仕訳帳", "部門1")) 列削除("仕訳帳", "部門1");
  列追加("仕訳帳", {"部門1", "INTEGER"});
  実行("UPDATE 仕訳帳 SET 部門1 = 9999 WHERE (科目ID = ? OR 科目ID = ? OR 科目ID = ?)",
       {現金売上科目ID, 掛売上科目ID, 割賦売上科目ID});
  設定行点検({{"91", "部門区分利用", "1"}});
}

// --- step 36 ---

void 初期表品とマスター_一覧表示チェック項目点検() {
  設定行点検({{"92", "マスター一覧表示", "0"}, {"92", "初期表品一覧表示", "0"}});
}

// --- step 38: the label layouts ---

const std::vector<バーコードラベル配置>& バーコードラベル配置一覧() {
  static const std::vector<バーコードラベル配置> v = {
      {1, 5, 45, 2, 6, 5, 60, 2, 3, "[巾:60 * 高:45]  3行 * 6段 ", 4, 1.5f, 12, 4, 8, 1, 4, 17, 14, 4, 24, 9, 4, 29, 9,
       1, 4, 34, 9, 1, 4, 39, 9, 1},
      {2, 10, 38.1f, 2.5f, 6, 19, 53.34f, 2.5f, 3, "[巾:53.34 * 高:38.1]  3行 * 6段", 3, 1.8f, 12, 2, 8.4f, 1, 3, 19,
       11, 40, 19, 9, 3, 26, 9, 1, 3, 32, 9, 1, 3, 34, 9, 0},
      {3, 0, 42.3f, 0, 7, 0, 70, 0, 3, "[巾:70 * 高:42.3]  3行 * 7段", 4, 1, 15, 1, 11, 1.6f, 40, 11, 15, 40, 19, 12,
       4, 30, 11, 1, 4, 36, 11, 1, 40, 36, 11, 1},
  };
  return v;
}

void バーコードラベル設定値_テーブル作成() {
  std::vector<列定義> 列 = {{"NO", "INTEGER"},         {"トップマージン", "REAL"}, {"ラベル高さ", "REAL"},
                            {"縦間隔", "REAL"},        {"最大段数", "INTEGER"},    {"左マージン", "REAL"},
                            {"ラベル幅", "REAL"},      {"横間隔", "REAL"},         {"最大列数", "INTEGER"},
                            {"バーコードサイズ", "REAL", "0"}, {"ラベル種類", "TEXT(80)"}};
  for (const char* 項目 : {"品名", "BCord", "売価", "容量", "摘要1", "摘要2", "摘要3"}) {
    const QString p = QString::fromUtf8(項目);
    列.push_back({p + "X", "REAL"});
    列.push_back({p + "Y", "REAL"});
    列.push_back({p + "FS", "REAL", "0"});
    列.push_back({p + "FC", "REAL", "0"});
    列.push_back({p + "FN", "TEXT(50)", "''"});
    if (p.startsWith(QStringLiteral("摘要"))) 列.push_back({p + "有無", "INTEGER"});
  }
  表作成("バーコードラベル設定値", 列);
}

void バーコードラベル設定値書込み() {
  // Single-precision columns of the old engine: each value as the float
  // nearest the written number.
  auto f = [](float v) { return QVariant(double(v)); };
  for (const バーコードラベル配置& l : バーコードラベル配置一覧())
    実行("INSERT INTO バーコードラベル設定値 (NO, トップマージン, ラベル高さ, 縦間隔, 最大段数, 左マージン, ラベル幅, "
         "横間隔, 最大列数, ラベル種類, 品名X, 品名Y, 品名FS, BCordX, BCordY, BCordFS, 売価X, 売価Y, 売価FS, 容量X, 容量Y, "
         "容量FS, 摘要1X, 摘要1Y, 摘要1FS, 摘要1有無, 摘要2X, 摘要2Y, 摘要2FS, 摘要2有無, 摘要3X, 摘要3Y, 摘要3FS, 摘要3有無) "
         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
         {l.NO,          f(l.トップマージン), f(l.ラベル高さ), f(l.縦間隔),   l.最大段数,   f(l.左マージン),
          f(l.ラベル幅), f(l.横間隔),       l.最大列数,     QString::fromUtf8(l.ラベル種類), f(l.品名X),
          f(l.品名Y),    f(l.品名FS),       f(l.BCordX),    f(l.BCordY),   f(l.BCordFS), f(l.売価X),
          f(l.売価Y),    f(l.売価FS),       f(l.容量X),     f(l.容量Y),    f(l.容量FS),  f(l.摘要1X),
          f(l.摘要1Y),   f(l.摘要1FS),      l.摘要1有無,    f(l.摘要2X),   f(l.摘要2Y),  f(l.摘要2FS),
          l.摘要2有無,   f(l.摘要3X),       f(l.摘要3Y),    f(l.摘要3FS),  l.摘要3有無});
}

// --- step 38: the label store and the label phrases ---

void バーコードラベル印刷数テーブル作成() {
  表作成("バーコードラベル保存TBL", {{"商品コード", "TEXT(10)"},
                                      {"分類1ID", "TEXT(5)"},
                                      {"型式", "TEXT(70)"},
                                      {"仕入単価", "INTEGER"},
                                      {"売単価", "REAL"},
                                      {"税込単価", "REAL"},
                                      {"容量", "TEXT(30)"},
                                      {"摘要1", "TEXT(80)"},
                                      {"摘要2", "TEXT(80)"},
                                      {"摘要3", "TEXT(80)"},
                                      {"バーコード", "TEXT(20)", "''"},
                                      {"印刷枚数", "INTEGER"},
                                      {"管理", "INTEGER"},
                                      {"印刷済", "TEXT(5)"},
                                      {"登録日付", "TEXT(20)"},
                                      {"販売済み", "TEXT(10)"},
                                      {"印刷日付", "TEXT"}});
}

void BC摘要文テーブル作成() {
  表作成("BC摘要文", {{"番号", "TEXT(4)"}, {"摘要文", "TEXT(30)"}, {"摘要文かな", "TEXT(50)"}, {"ID", "TEXT(6)"}});
}

void BC摘要文データー書込み() {
  QString 文[101], かな[101];
  文[1] = "賞味期限", かな[1] = "ｼｮｳﾐｷｹﾞﾝ";
  文[2] = "要冷蔵", かな[2] = "ﾖｳﾚｲｿﾞｳ";
  文[3] = "保存方法", かな[3] = "ﾎｿﾞﾝﾎｳﾎｳ";
  文[4] = "産地", かな[4] = "ｻﾝﾁ";
  文[10] = "２５０ﾜｯﾄ", かな[10] = "250ﾜｯﾄ";
  auto 値 = [](const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; };
  for (int i = 1; i <= 100; ++i)
    実行("INSERT INTO BC摘要文 (番号, 摘要文, 摘要文かな, ID) VALUES (?, ?, ?, ?)",
         {("0000" + QString::number(i)).right(4), 値(文[i]), 値(かな[i]), QString::number(i)});
}

// --- step 38: units, product and goods columns ---

void 単位テーブル作成() { 表作成("単位TBL", {{"単位ID", "INTEGER"}, {"単位名", "TEXT(10)"}}); }

void 単位テーブルにデーター書込み() {
  static const char* const 名[] = {"g", "Kg", "cm", "m", "㎡", "個", "台", "枚", "箱", "ケース", "尾", "冊"};
  for (int n = 1; n <= 12; ++n)
    実行("INSERT INTO 単位TBL (単位ID, 単位名) VALUES (?, ?)", {n, QString::fromUtf8(名[n - 1])});
}

float Fun旧税率読込み() {
  const QString m = FUN最新処理年月();
  db::Query q(共通接続, "SELECT 消費税率 FROM 各月度の締日税率年度 WHERE 処理年月 = ? ORDER BY rowid LIMIT 1", {m});
  if (!q.next()) db::現在行なし("各月度の締日税率年度 " + m);
  if (q.isNull(0)) 欠落("各月度の締日税率年度 " + m + " の 消費税率");
  return float(q.number(0));
}

void MT商品にバーコード_他4つのフィールド追加() {
  for (const char* c : {"滞留月数", "零更新回数"}) {
    if (!列有無("MT_商品", c)) 欠落("MT_商品." + QString::fromUtf8(c));
    列削除("MT_商品", c);
  }
  列追加("MT_商品", {"税込売価", "INTEGER"});
  列追加("MT_商品", {"管理", "INTEGER"});
  列追加("MT_商品", {"備考2", "TEXT(30)"});
  列追加("MT_商品", {"Bコード", "TEXT(20)"});
  列追加("MT_商品", {"表示", "INTEGER"});
  実行("UPDATE MT_商品 SET 管理 = 1");
  偶数丸め関数登録();
  実行("UPDATE MT_商品 SET 税込売価 = 売り価格 + ROUND_EVEN(売り価格 * ?)", {文中の税率(Fun旧税率読込み())});
}

void 商品出納帳に税込売価_Bコードのフィールド追加() {
  列追加("商品出納帳", {"税込金額", "REAL"});
  偶数丸め関数登録();
  実行("UPDATE 商品出納帳 SET 税込金額 = 販売金額 + ROUND_EVEN(販売金額 * ?)", {文中の税率(Fun旧税率読込み())});
  列追加("商品出納帳", {"S_Bコード", "TEXT(20)"});
  実行("UPDATE 商品出納帳 SET S_Bコード = ' '");
  待機();
}

// --- step 38: the non-product sales into goods movements ---

QString FUNその他品種ID() {
  const QVariant v = db::scalar(共通接続, "SELECT 分類1ID FROM MT_分類1 WHERE 分類1名 = 'その他' ORDER BY rowid LIMIT 1");
  return v.isValid() ? v.toString() : QStringLiteral("0000");
}

namespace {

// The next product ID after the one that sorts last as text.
QString 次の商品ID(const QString& 最大) {
  const double v = sql_functions::Val(最大.isEmpty() ? QStringLiteral("100000") : 最大) + 1;
  return std::floor(v) == v && std::fabs(v) < 9.0e15 ? QString::number(qint64(v)) : QString::number(v, 'g', 15);
}

}  // namespace

QString fun新規の商品IDを設定() {
  const QVariant m = db::scalar(共通接続, "SELECT MAX(商品ID) AS Expr1 FROM MT_商品");
  return 次の商品ID(m.isNull() ? QString() : m.toString());
}

void 商品外売上を商品出納帳にコンバート() {
  const float r = Fun旧税率読込み();
  // The factor from the single-precision rate: 1.0500000007 for 5 %.
  const double 係数 = 1.0 + double(r);
  const QString 既定分類 = FUNその他品種ID();
  const int 件数 = db::scalar(共通接続, "SELECT count(*) FROM 商品外売上").toInt();
  if (文脈().進捗表示) 文脈().進捗表示(件数 > 0 ? 件数 : -1, 0);

  // Every product of the master before the conversion is stock-managed, so
  // the products it looks up are only the ones it made itself.
  QHash<QString, QString> 作成済;
  QSet<QString> 既存ID;
  QString 最大ID;
  {
    db::Query q(共通接続, "SELECT 商品ID FROM MT_商品 WHERE 商品ID IS NOT NULL");
    while (q.next()) {
      const QString id = q.text(0);
      既存ID.insert(id);
      if (最大ID.isNull() || id > 最大ID) 最大ID = id;
    }
  }

  auto 必須 = [](db::Query& q, int i, const QString& 仕訳, const char* 列) {
    if (q.isNull(i))
      欠落("商品外売上 の 仕訳番号 " + 仕訳 + " の " + QString::fromUtf8(列));
  };
  auto 小整数 = [](double v, const QString& 仕訳) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
      段階異常("商品外売上 の 仕訳番号 " + 仕訳 + " の 数量 が 大き過ぎます (オーバーフロー)");
    return int(偶数丸め(v));
  };

  db::Query q(共通接続,
              "SELECT 仕訳番号, 金額, 数量, 品種, コメント, 仕客ID, 処理年月 FROM 商品外売上 ORDER BY rowid");
  int n = 0;
  while (q.next()) {
    ++n;
    if (n == 1 || n % 500 == 0 || n == 件数) {
      if (文脈().件数表示) 文脈().件数表示(QString::number(n));
      if (文脈().進捗表示) 文脈().進捗表示(件数, n);
      待機();
    }
    const QString 仕訳 = q.text(0);
    static const char* const 列名[] = {"仕訳番号", "金額", "数量", "品種", "コメント", "仕客ID", "処理年月"};
    for (int i = 0; i < 7; ++i) 必須(q, i, 仕訳, 列名[i]);
    const double a = q.number(1);
    const int 数 = 小整数(q.number(2), 仕訳);
    const QString 品種 = q.text(3), コメント = q.text(4), 仕客 = q.text(5), 年月 = q.text(6);

    const QString 分類 = (品種.trimmed().isEmpty() || 品種.trimmed() == "0000") ? 既定分類 : 品種;
    const int s = a > 0 ? 1 : a < 0 ? -1 : 0;
    const bool 売上 = 仕客.startsWith('1');
    const int 貸借 = 売上 ? -1 : 1;
    const double 販売金額 = 売上 ? a : 0;
    const int 新数量 = 小整数(売上 ? -double(s) * 数 : (a != 0 ? double(s) * 数 : double(数)), 仕訳);
    const double 売価 = 売上 ? std::fabs(a) : 0;
    const double 仕入価 = 売上 ? 0 : std::fabs(a);

    const QString 鍵 = コメント + QChar(0) + 分類;
    QString 商品 = 作成済.value(鍵);
    if (商品.isEmpty()) {
      商品 = 次の商品ID(最大ID);
      // An ID sorting below the text maximum may be taken already: the
      // next free number instead of a second product of that ID.
      while (既存ID.contains(商品)) 商品 = 次の商品ID(商品);
      実行("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 記録要不要, 備考, 仮登録印, 分類1ID, 分類2ID, "
           "分類3ID, かな名, 登録年月, 管理, 備考2, Bコード) VALUES (?, ?, ?, ?, ?, 0, ' ', ' ', ?, '0000', '0000', ' ', ?, 0, "
           "' ', '')",
           {商品, コメント, 仕入価, 売価, qint64(偶数丸め(係数 * 売価)), 分類, 年月});
      既存ID.insert(商品);
      if (商品 > 最大ID) 最大ID = 商品;
      作成済.insert(鍵, 商品);
    }
    実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 販売金額, 税込金額, 数量, 摘要文, 貸借区分, 仕客ID, S_Bコード, 処理年月) "
         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ' ', ?)",
         {仕訳, 商品, 販売金額, 偶数丸め(係数 * 販売金額), 新数量, コメント, 貸借, 仕客, 年月});
  }
}

// --- step 38: settings, the closing-date flag and the old automatic accounts ---

void バーコードラベル既定値_利用有無値書込み() {
  設定行点検({{"93", "バーコードラベル規定値", "01"}});
  設定行点検({{"93", "バーコード利用有無", "1"}, {"93", "バーコードラベル削除日数", "365"}, {"93", "バーコードMAX", "1"}});
  // The receipt key decides; the repeat-sales row comes with it, first.
  if (!設定行有無("レシート印刷有無", true)) {
    設定値追加("A0", "売上処理繰返し", "0");
    設定値追加("A0", "レシート印刷有無", "1");
  }
}

void 請求書締め日値変更() {
  const QString v = FUN設定値読込み("請求書〆日印字");
  設定値書込み("請求書〆日印字", v == "無" ? QStringLiteral("0") : QStringLiteral("1"));
}

void 自動設定用勘定科目_書き換え() {
  const QVariant 行 = db::scalar(共通接続, "SELECT rowid FROM 自動設定用科目 WHERE 処理 = '仕入' ORDER BY rowid LIMIT 1");
  if (!行.isValid()) db::現在行なし("自動設定用科目 仕入");
  実行("UPDATE 自動設定用科目 SET 科目ID_0 = ?, 科目ID_1 = ?, 科目ID_2 = '', 科目ID_3 = '', 科目ID_4 = '', 科目ID_5 = '' "
       "WHERE rowid = ?",
       {買掛金科目ID, 現金科目ID, 行});
  実行("INSERT INTO 自動設定用科目 (処理, 科目ID_0, 科目ID_1, 科目ID_2, 科目ID_3, 科目ID_4, 科目ID_5) "
       "VALUES ('在庫調整', ?, '', '', '', '', '')",
       {残高科目ID});
}

const std::vector<QString>& バーコード導入進捗文() {
  static const std::vector<QString> v = {
      "バーコードラベル設定値_テーブル作成中", "バーコードラベル印刷数テーブル作成中",
      "バーコード摘要文テーブル作成中",        "単位テーブル作成中",
      "バーコードラベル設定値書込み中",        "バーコードラベル既定値_利用有無値書込み中",
      "MT商品にバーコード_他４つのフィールド追加中", "商品出納帳に税込売価_Bコードのフィールド追加中",
      "商品外売上を商品出納帳にコンバート"};
  return v;
}

void バーコードラベル設定値_テーブル点検() {
  // The layout table marks a book of the barcode generation.
  if (表有無("バーコードラベル設定値")) return;
  const auto& 文 = バーコード導入進捗文();
  void (*const 呼出[])() = {バーコードラベル設定値_テーブル作成,
                            バーコードラベル印刷数テーブル作成,
                            BC摘要文テーブル作成,
                            単位テーブル作成,
                            バーコードラベル設定値書込み,
                            バーコードラベル既定値_利用有無値書込み,
                            MT商品にバーコード_他4つのフィールド追加,
                            商品出納帳に税込売価_Bコードのフィールド追加,
                            商品外売上を商品出納帳にコンバート};
  for (size_t i = 0; i < 文.size(); ++i) {
    状態(文[i]);
    呼出[i]();
  }
  BC摘要文データー書込み();
  単位テーブルにデーター書込み();
  設定値追加("94", "管理商品登録時優先値", "1");
  請求書締め日値変更();
  自動設定用勘定科目_書き換え();
}

// --- step 58 ---

namespace {

const QString 編集用列 = QStringLiteral("商品コード, 型式, 仕入単価, 売単価, 税込単価, 容量, 摘要1, 摘要2, 摘要3, バーコード, 管理");

std::vector<列定義> ラベル列(bool 通常) {
  std::vector<列定義> v = {{"商品コード", "TEXT(10)"}, {"型式", "TEXT(70)"},  {"仕入単価", "INTEGER"},
                           {"売単価", "REAL"},         {"税込単価", "REAL"},    {"容量", "TEXT(30)"},
                           {"摘要1", "TEXT(80)"},      {"摘要2", "TEXT(80)"},   {"摘要3", "TEXT(80)"},
                           {"バーコード", "TEXT(20)"}, {"管理", "INTEGER"}};
  if (通常) {
    v.push_back({"販売時仕訳ID", "TEXT(10)"});
    v.push_back({"登録日付", "TEXT(20)"});
  }
  return v;
}

}  // namespace

void バーコードラベル新_テーブル点検() {
  if (表有無("バーコードラベル通常TBL")) return;
  状態("バーコードラベル_テーブル作成中");
  表作成("バーコードラベル通常TBL", ラベル列(true));
  状態("バーコードラベル編集テーブル作成中");
  表作成("バーコードラベル編集用TBL", ラベル列(false));
  待機();
  // Labels not printed go to the work list as they were.
  実行("INSERT INTO バーコードラベル編集用TBL (" + 編集用列 + ") SELECT " + 編集用列 +
       " FROM バーコードラベル保存TBL WHERE (NOT 印刷済 = '済' OR 印刷済 IS NULL) ORDER BY rowid");
  // Printed ones become issued labels, every one in stock.
  auto 空白化 = [](const char* c) {
    const QString n = QString::fromUtf8(c);
    return "CASE WHEN " + n + " IS NULL OR " + n + " = '' THEN ' ' ELSE " + n + " END";
  };
  実行("INSERT INTO バーコードラベル通常TBL (" + 編集用列 + ", 販売時仕訳ID, 登録日付) SELECT 商品コード, 型式, 仕入単価, 売単価, "
       "税込単価, " + 空白化("容量") + ", " + 空白化("摘要1") + ", " + 空白化("摘要2") + ", " + 空白化("摘要3") +
       ", バーコード, 管理, ' ', " + 空白化("登録日付") + " FROM バーコードラベル保存TBL WHERE 印刷済 = '済' ORDER BY rowid");
}

}  // namespace 更新
