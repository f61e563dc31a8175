/*
 * Resolves a saved list's name to its table and catalogue row, then shows, marks, counts, renames,
 * deletes or prints it. Names pass through 表示表 or リスト名::登録名 first, so later statements use the
 * spelling the database holds. Changes to the database are committed as the last step of a
 * transaction, so an exception on the way leaves the list as it was. The printing half works on a
 * 印刷表 handed in: its total width gives the orientation, the orientation gives the lines per page,
 * and FUNデータ成型 with 許容バイト decides which rows need a second line.
 */
#include "customers/saved_list_view.h"

#include <cmath>
#include <stdexcept>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "masters/list_table_names.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"

namespace 抽出済み {

namespace {

QString 引用(const QString& 名) { return db::識別子(名); }

const QString 全顧客名 = QStringLiteral("全顧客");

bool クライアント() { return 運用形態 == QStringLiteral("クライアント"); }
// Text, because the statements compare it with CAST(担当ID AS TEXT): staff 7 is bound as "7".
QString 担当() { return QString::number(本機担当ID); }

// The register's customers the viewer counts: on a client the own staff's.
QString 在籍条件(const QString& 別名, QVariantList& 値) {
  // Appends its value to 値, so the condition has to stand after every placeholder whose value is
  // already there. EXISTS counts a list row once, however many register rows match.
  QString s = "EXISTS (SELECT 1 FROM MT_顧客台帳 AS K WHERE K.顧客ID = " + 別名 + ".顧客ID";
  if (クライアント()) {
    s += " AND CAST(K.担当ID AS TEXT) = ?";
    値 << 担当();
  }
  return s + ")";
}

[[noreturn]] void 不可(const QString& 文) { throw db::DbError(db::ErrorKind::Other, 0, 文); }

// Turns the "" of 表示表 into a DbError before any SQL is built on it.
QString 表必須(const QString& 名) {
  const QString 表 = 表示表(名);
  if (表.isEmpty()) 不可("[ " + 名 + " ] の 表が 有りません");
  return 表;
}

// ASCII and full-width digits alone; QChar::isDigit would accept the digits of other scripts too.
bool 数字(QChar c) { return (c >= u'0' && c <= u'9') || (c >= QChar(0xFF10) && c <= QChar(0xFF19)); }

}  // namespace

QString 印列(方式 m) { return m == 方式::宛名専用 ? QStringLiteral("抽出個人") : QStringLiteral("抽出個別"); }

題名 題名読込み(const QString& 名) {
  題名 r;
  r.名 = リスト名::登録名(名.trimmed());
  if (r.名.isEmpty()) return r;
  // 登録名 has already resolved the fold, so an exact match is enough here. Should the name stand
  // twice, the row with the lowest rowid counts.
  db::Query q(共通接続,
              "SELECT 日付, 抽出元テーブル, 重ね元ファイル, 項目 FROM 抽出済み題名 WHERE フアイル名 = ? ORDER BY rowid LIMIT 1",
              {r.名});
  if (!q.next()) return r;
  r.有り = true;
  // NULL reads as the single blank that 抽出済み題名登録 stores for an empty 重ね元 or 項目, so both look the
  // same to the caller.
  const auto 空白化 = [](const QVariant& v) { return v.isNull() ? QStringLiteral(" ") : v.toString(); };
  r.日付 = q.text(0);
  r.抽出元 = 空白化(q.value(1));
  r.重ね元 = 空白化(q.value(2));
  r.項目 = 空白化(q.value(3));
  return r;
}

QString 表示表(const QString& 名) {
  const QString n = 名.trimmed();
  if (n.isEmpty()) return {};
  // 全顧客 is looked for in sqlite_master itself, so it resolves even without a catalogue row.
  if (リスト名::照合形(n) == リスト名::照合形(全顧客名)) {
    const bool 有る =
        db::scalar(共通接続, "SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = ?", {全顧客名})
            .toInt() > 0;
    return 有る ? 全顧客名 : QString();
  }
  return リスト名::リスト実表(n);
}

表示文 fun_表示用SQL文(const QString& 抽出元, const QString& 項目, const QString& 名) {
  const auto 見出し = [](const QString& 見, const QString& 既定) { return 見.trimmed().isEmpty() ? 既定 : 見; };
  // Pairs of the list's column and the grid's heading.
  QList<QPair<QString, QString>> 対;
  const auto 加 = [&対](const QString& c, const QString& h = {}) { 対.append({c, h.isEmpty() ? c : h}); };
  // Tested before the source, because a list of お買上累計 also has MT_顧客台帳 as its source and would
  // otherwise get the longer register layout.
  if (項目 == QStringLiteral("お買上累計")) {
    for (const char* c : {"ID2", "顧客ID", "氏名", "住所", "お買上累計", "客層", "電話番号"}) 加(c);
  } else if (抽出元 == QStringLiteral("MT_顧客台帳")) {
    for (const char* c : {"ID2", "顧客ID", "氏名", "住所", "客層", "電話番号", "郵便番号", "家族数"}) 加(c);
    // 地区コード stands between 訪問順 and 顧客かな名 in this layout.
    加("訪問順");
    加("地区コード");
    for (const char* c : {"顧客かな名", "抽出個人", "抽出個別"}) 加(c);
  } else if (抽出元 == QStringLiteral("顧客家族")) {
    for (const char* c : {"ID2", "顧客ID", "氏名", "続柄名", "名前", "生年月日", "職業", "勤務先", "住所", "備考"}) 加(c);
  } else if (抽出元 == QStringLiteral("保有商品") || 抽出元 == QStringLiteral("購入記録")) {
    for (const char* c : {"ID2", "顧客ID", "氏名", "住所"}) 加(c);
    加("分類1名", 見出し(分類1見出し, "分類1名"));
    for (const char* c : {"品名", "購入年月日", "購入価格"}) 加(c);
    加("分類2名", 見出し(分類2見出し, "分類2名"));
    for (const char* c : {"メモ", "備考"}) 加(c);
  } else if (抽出元 == QStringLiteral("クレジット欄") || 抽出元 == QStringLiteral("ｸﾚｼﾞｯﾄ欄")) {
    for (const char* c : {"ID2", "顧客ID", "氏名", "住所"}) 加(c);
    // The instalment list keeps its classification as 品種 whatever the caption.
    加("品種", 見出し(分類1見出し, "品種"));
    for (const char* c : {"品名", "開始年月", "終了年月", "月々払い額", "ボーナス額"}) 加(c);
  } else {
    // Leaving here with an empty sql also keeps 対.last() below from meeting an empty list.
    return {};
  }
  // The register layout already ends in 抽出個別 and keeps its 13 columns; 顧客家族 grows from 10 to 14.
  if (対.last().first != QStringLiteral("抽出個別"))
    for (const char* c : {"訪問順", "顧客かな名", "抽出個人", "抽出個別"}) 加(c);
  QStringList 列;
  for (const auto& [c, h] : 対) 列 << "L." + 引用(c) + " AS " + 引用(h);
  表示文 r;
  const QString 表 = 表示表(名);
  // A list without its table reads as damaged: the statement fails.
  r.sql = "SELECT " + 列.join(", ") + " FROM main." + 引用(表.isEmpty() ? 名 : 表) + " AS L";
  // The inner join also drops rows whose customer is no longer in the register.
  if (クライアント()) {
    r.sql += " JOIN MT_顧客台帳 AS K ON K.顧客ID = L.顧客ID WHERE CAST(K.担当ID AS TEXT) = ?";
    r.値 << 担当();
  }
  // The "L." is needed: MT_顧客台帳 has a 訪問順 of its own, and on a client both tables are in the
  // statement. ID2 settles equal 訪問順.
  r.sql += " ORDER BY L.訪問順, L.ID2";
  return r;
}

void 手動抽出チェック(const QString& 名, 方式 m, const QString& ID2, const QString& 顧客ID) {
  const QString 表 = 表必須(名);
  const QString c = 引用(印列(m));
  db::Transaction t(共通接続);
  if (m == 方式::DM用) {
    double n = 0;
    // ID2 comes as grid text; when it is no number, nothing has been written yet and the call ends
    // without a change.
    if (!vb::IsNumeric(ID2, &n)) return;
    // Tests for 1, so an unset (NULL) mark becomes 1, as a 0 does.
    db::exec(共通接続, "UPDATE main." + 引用(表) + " SET " + c + " = iif(" + c + " = 1, 0, 1) WHERE ID2 = ?",
             {qlonglong(std::llround(n))});
  } else {
    db::exec(共通接続, "UPDATE main." + 引用(表) + " SET " + c + " = iif(" + c + " = 1, 0, 1) WHERE 顧客ID = ?",
             {顧客ID.trimmed()});
  }
  t.commit();
}

void 対象者反転(const QString& 名, 方式 m) {
  const QString 表 = 表必須(名);
  const QString c = 引用(印列(m));
  // Tests for 0, unlike the single toggle: 0 becomes 1, and everything else, NULL included,
  // becomes 0.
  QString sql = "UPDATE main." + 引用(表) + " SET " + c + " = iif(" + c + " = 0, 1, 0)";
  QVariantList 値;
  // On a client the rows of other staff's customers are not shown: they keep their marks.
  if (クライアント()) {
    sql += " WHERE 顧客ID IN (SELECT 顧客ID FROM MT_顧客台帳 WHERE CAST(担当ID AS TEXT) = ?)";
    値 << 担当();
  }
  db::Transaction t(共通接続);
  db::exec(共通接続, sql, 値);
  t.commit();
}

int FUN対象者算出(const QString& 名, 方式 m) {
  QVariantList 値;
  const QString sql = "SELECT count(*) FROM main." + 引用(表必須(名)) + " AS L WHERE L." + 引用(印列(m)) + " = 1 AND " +
                      在籍条件("L", 値);
  return db::scalar(共通接続, sql, 値).toInt();
}

int FUN抽出総数算出(const QString& 名) {
  QVariantList 値;
  const QString sql = "SELECT count(*) FROM main." + 引用(表必須(名)) + " AS L WHERE " + 在籍条件("L", 値);
  return db::scalar(共通接続, sql, 値).toInt();
}

bool リスト削除(const QString& 名) {
  db::Transaction t(共通接続);
  const QString 登録 = リスト名::登録名(名.trimmed());
  if (登録.isEmpty()) return false;
  // Resolved while the catalogue row still exists. A list whose table is missing gives "" and
  // loses just its row.
  const QString 表 = 表示表(登録);
  db::exec(共通接続, "DELETE FROM 抽出済み題名 WHERE フアイル名 = ?", {登録});
  if (!表.isEmpty()) db::exec(共通接続, "DROP TABLE main." + 引用(表));
  t.commit();
  return true;
}

// Changes 名 itself: half-width blanks become U+3000, since 0x20 would be refused below. Positions
// count UTF-16 units. In "A-B" the "-" lies below "0", so 位置 is 2.
int16_t fun不適格文字の点検2(QString& 名, int& 位置) {
  名.replace(u' ', QChar(0x3000));
  for (int i = 0; i < 名.size(); ++i) {
    const QChar c = 名[i];
    const char16_t u = c.unicode();
    bool 不可 = false;
    // Handled apart because "_" lies between "Z" and "a" and the ASCII test would refuse it; it
    // may stand anywhere but first.
    if (u == u'_') {
      不可 = i == 0;
    } else if (c.isHighSurrogate() && i + 1 < 名.size()) {
      // Outside the BMP: two bytes when code page 932 has it, else its one-byte stand-in.
      不可 = FUNバイト長(名.mid(i, 2)) < 2;
      if (!不可) {
        // Steps over the low surrogate, which would otherwise be tested as a character of its own.
        ++i;
        continue;
      }
    } else if (u < 0x80) {
      不可 = u < u'0' || (u >= u':' && u <= u'@') || (u > u'Z' && u < u'a') || u > u'z';
    } else if (u >= 0xFF61 && u <= 0xFF9F) {
      // Half-width kana take one byte and would fail the two-byte test below. U+FF61 to U+FF65,
      // the half-width punctuation, are refused.
      不可 = u < 0xFF66;
    } else {
      // Double-byte characters pass; one the code page lacks counts as its stand-in "?".
      不可 = FUNバイト長(QString(c)) < 2;
    }
    if (不可) {
      位置 = i + 1;
      return 1;
    }
  }
  位置 = 0;
  return 0;
}

int16_t FUN保存前の点検(const QString& 旧, QString& 新, QString& 文, int& 選択開始, int& 選択長) {
  選択開始 = -1;
  選択長 = 0;
  // Checked before 新 is touched, so a refusal here returns the new name as typed.
  if (リスト名::照合形(旧.trimmed()) == リスト名::照合形(全顧客名)) {
    文 = "[ " + 旧 + " ]の ファイル名は 変更できません";
    return 1;
  }
  新 = 新.trimmed();
  if (新.isEmpty()) {
    文 = QStringLiteral("新ファイル名が 設定されてません");
    return 1;
  }
  新.replace(u' ', QChar(0x3000));
  // The test for an empty name above has to come first, because 新[0] needs a character.
  if (数字(新[0])) {
    文 = QStringLiteral("数字で始まるファイルは 設定出来ません");
    選択開始 = 0;
    選択長 = 1;
    return 1;
  }
  int 位置 = 0;
  if (fun不適格文字の点検2(新, 位置) == 1) {
    文 = QStringLiteral("不適格文字が含まれています");
    // From the 1-based position to a 0-based start: 位置 2 selects the one character at 1.
    選択開始 = 位置 - 1;
    選択長 = 1;
    return 1;
  }
  // Names compare folded: a name another table or list folds to is taken,
  // and so are the fixed names while their tables are missing.
  bool 使用中 = true;
  // 使用中 starts as true, so a lookup that fails in the database refuses the name rather than
  // letting it through.
  try {
    使用中 = リスト名::システム表(新) || !リスト名::同名表(新).isEmpty() || !リスト名::登録名(新).isEmpty();
  } catch (const db::DbError&) {
  }
  if (使用中) {
    文 = "[ " + 新 + " ]の　ファイル名は使用できません";
    return 1;
  }
  return 0;
}

// Repeats the refusals for fixed names, but takes 新 as it comes: pass the trimmed, full-width form
// that FUN保存前の点検 hands back.
void 名簿名変更(const QString& 旧, const QString& 新) {
  if (リスト名::照合形(旧.trimmed()) == リスト名::照合形(全顧客名) || リスト名::システム表(新))
    不可("[ " + 旧 + " ]の ファイル名は 変更できません");
  db::Transaction t(共通接続);
  const QString 登録 = リスト名::登録名(旧);
  if (登録.isEmpty()) 不可("[ " + 旧 + " ] は 抽出済みリストでは 有りません");
  const QString 表 = 表必須(登録);
  db::exec(共通接続, "ALTER TABLE main." + 引用(表) + " RENAME TO " + 引用(新));
  db::exec(共通接続, "UPDATE 抽出済み題名 SET フアイル名 = ? WHERE フアイル名 = ?", {新, 登録});
  t.commit();
}

// ---- the printout ----

double 印刷表::総幅() const {
  double s = 0;
  for (double w : 幅) s += w;
  return s;
}

// 9500 twips still fit upright and 14400 no longer fit sideways. Callers must look for "不可"
// themselves, as 行限度 and 印刷プレビュー treat whatever is not "縦" as landscape.
QString FUN印刷向き(const 印刷表& t) {
  const double w = t.総幅();
  if (w <= 9500) return QStringLiteral("縦");
  if (w < 14400) return QStringLiteral("横");
  return QStringLiteral("不可");
}

// Padding lines the figures up at the right and never shortens: a price of 12500 becomes "12,500"
// behind four blanks.
QString FUNデータ成型(const QString& 値, const QString& 見出し) {
  const auto 右寄せ = [](const QString& s, int n) { return s.rightJustified(n, u' '); };
  if (見出し == QStringLiteral("お買上累計") || 見出し == QStringLiteral("購入価格"))
    return 右寄せ(vb::Format(値, QStringLiteral("#,###")), 10);
  if (見出し == QStringLiteral("月々払い額") || 見出し == QStringLiteral("ボーナス額"))
    return 右寄せ(vb::Format(値, QStringLiteral("#,###")), 7);
  if (見出し == QStringLiteral("電話番号")) return 右寄せ(値, 12);
  if (見出し == QStringLiteral("郵便番号"))
    // no code keeps the column's width, without a lone "-"
    return 値.trimmed().isEmpty() ? QString(8, u' ') : vb::Format(値, QStringLiteral("@@@-@@@@"));
  if (見出し == QStringLiteral("訪問順")) return 右寄せ(値, 4);
  if (見出し == QStringLiteral("客層")) return 右寄せ(値, 3);
  if (見出し == QStringLiteral("生年月日") || 見出し == QStringLiteral("購入年月日")) {
    QString d = 値;
    QString r = FUN日付入力変換(d, QStringLiteral("g ee mm dd"));
    // A date that cannot be converted prints as nine blanks, not as the word エラー.
    if (r == QStringLiteral("エラー")) r.clear();
    return 右寄せ(r, 9);
  }
  if (見出し == QStringLiteral("開始年月") || 見出し == QStringLiteral("終了年月")) {
    QString 誤り;
    // The stored value has year and month alone; the added day makes it a full date, and the
    // format leaves the day out again.
    return FUN日付変換(値 + QStringLiteral(" 01"), QStringLiteral("g ee mm"), 誤り);
  }
  return 値;
}

// One byte per 110 twips plus an allowance by heading. 購入価格 at 1155 twips: 10.5 + 1 = 11.5 gives
// 12, while the estimate rounds 10.5 to 10.
int 許容バイト(double 幅, const QString& 見出し, bool 見積) {
  double a = 幅 / 110;
  if (見出し == QStringLiteral("生年月日") || 見出し == QStringLiteral("購入年月日")) a += 5;
  else if (見出し == QStringLiteral("電話番号")) a += 3;
  else if ((見出し == QStringLiteral("購入価格") && !見積) || 見出し == QStringLiteral("郵便番号")) a += 1;
  return int(std::nearbyint(a));  // halves to the even neighbour
}

namespace {

constexpr double 行高 = 270;

// Narrower columns count as hidden: they are not drawn and cannot cause a second line, yet they
// keep their share of the x positions.
bool 印刷列(double w) { return w > 90; }

int 行限度(const QString& 向き) { return 向き == QStringLiteral("縦") ? 52 : 36; }

void 文字(printing::キャンバス& p, double x, double y, const QString& s) {
  p.CurrentX = x;
  p.CurrentY = y;
  p.Print(s, printing::行末::継続);
}

void ヘッター(printing::キャンバス& p, int& 頁, int& 行, const QString& 向き, const 印刷表& t, const QList<double>& x,
          const QString& 名) {
  ++頁;
  文字(p, 50, 行 * 行高, "[ " + 名 + " ]");
  文字(p, 向き == QStringLiteral("縦") ? 9500 : 14300, 行 * 行高, "P. " + QString::number(頁));
  ++行;
  for (int k = 0; k < t.見出し.size(); ++k) {
    const double w = t.幅.value(k);
    if (!印刷列(w)) continue;
    QString h = t.見出し[k];
    // Reckons 100 twips a byte and two bytes a character: at 800 twips a heading of five
    // full-width characters (10 bytes) is cut to four.
    if (FUNバイト長(h) > w / 100) h = h.left(int(w / 200));
    文字(p, x[k], 行 * 行高, h);
  }
  ++行;
  文字(p, 0, 行 * 行高, QString(向き == QStringLiteral("縦") ? 95 : 146, u'-'));
}

// A row in neither colour follows the row above it: 対象色, other, 対象外色, other gives true, true,
// false, false. Rows before the first known colour are left out.
QList<bool> 包含一覧(const 印刷表& t) {
  QList<bool> r;
  bool 前 = false;
  for (int i = 0; i < t.行.size(); ++i) {
    const int c = t.色.value(i, -1);
    if (c == 対象色) 前 = true;
    else if (c == 対象外色) 前 = false;
    r << 前;
  }
  return r;
}

bool 二行(const 印刷表& t, const QStringList& 行, bool 見積) {
  for (int k = 0; k < t.見出し.size(); ++k) {
    const double w = t.幅.value(k);
    if (!印刷列(w)) continue;
    if (FUNバイト長(FUNデータ成型(行.value(k).trimmed(), t.見出し[k])) > 許容バイト(w, t.見出し[k], 見積)) return true;
  }
  return false;
}

}  // namespace

int FUNページ数確認(const 印刷表& t) {
  const int 限度 = 行限度(FUN印刷向き(t));
  QList<int> 対象;
  for (int i = 0; i < t.行.size(); ++i) {
    double v = 0;
    // Picks rows by a 1 in their last cell, whereas 印刷プレビュー goes by the colours.
    if (vb::IsNumeric(t.行[i].value(t.行[i].size() - 1), &v) && v == 1) 対象 << i;
  }
  int 頁 = 1, 行 = 3;
  for (int j = 0; j < 対象.size(); ++j) {
    ++行;
    if (二行(t, t.行[対象[j]], true)) ++行;
    if (行 > 限度 && j + 1 < 対象.size()) {
      ++頁;
      行 = 3;
    }
  }
  return 頁;
}

void 印刷プレビュー(printing::キャンバス& p, const 印刷表& t, const QString& 名, bool 印刷) {
  const QString 向き = FUN印刷向き(t);
  const int 限度 = 行限度(向き);
  if (印刷) {
    p.Orientation = 向き == QStringLiteral("縦") ? printing::縦向き : printing::横向き;
    p.FontName = QStringLiteral("ＭＳ 明朝");
    p.FontSize = 10;
  } else {
    p.Cls();
  }
  QList<double> x;
  double 左 = 0;
  // Left edges are running sums: widths 600, 60 and 1200 start at 0, 600 and 660.
  for (double w : t.幅) {
    x << 左;
    左 += w;
  }
  int 頁 = 0, 行 = 1;
  ヘッター(p, 頁, 行, 向き, t, x, 名);
  const QList<bool> 含む = 包含一覧(t);
  for (int i = 0; i < t.行.size(); ++i) {
    if (!含む[i]) continue;
    ++行;
    bool 二行目 = false;
    for (int k = 0; k < t.見出し.size(); ++k) {
      const double w = t.幅.value(k);
      if (!印刷列(w)) continue;
      const QString s = FUNデータ成型(t.行[i].value(k).trimmed(), t.見出し[k]);
      const int 許容 = 許容バイト(w, t.見出し[k]);
      if (FUNバイト長(s) <= 許容) {
        文字(p, x[k], 行 * 行高, s);
        continue;
      }
      int16_t 幅 = int16_t(許容);
      QString 前, 後;
      try {
        バイト幅分割(s, 幅, 前, 後);
      } catch (const std::overflow_error&) {
        // Without a split the whole text goes on the first line and 後 stays empty.
        前 = s;
      }
      // A cell gets two lines at most; what exceeds the length of the first part is not printed.
      if (後.size() > 前.size()) 後 = 後.left(前.size());
      文字(p, x[k], 行 * 行高, 前.trimmed());
      文字(p, x[k], (行 + 1) * 行高 - 50, 後.trimmed());
      二行目 = true;
    }
    // One extra line for the row, however many of its cells were split.
    if (二行目) ++行;
    if (!印刷) {
      if (行 > 200) break;
      continue;
    }
    // Turns the page only when another included row follows, so the printout does not end on a
    // page with headings alone.
    if (行 > 限度 && 含む.indexOf(true, i + 1) >= 0) {
      p.NewPage();
      行 = 1;
      ヘッター(p, 頁, 行, 向き, t, x, 名);
    }
  }
  if (印刷) p.EndDoc();
}

}  // namespace 抽出済み
