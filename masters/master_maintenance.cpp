/*
 * Turns a master's table name into the SQL that reads, adds, changes and deletes its rows, and
 * builds the texts shown around those steps. The database functions start with 列取得, which looks
 * the name up in the fixed definitions; a name not found there ends them with an empty result or
 * no write, and without a message. Table and column names are spliced in from those definitions,
 * while codes, readings and names are bound as parameters. 変更登録 alone opens a transaction, because
 * it also rewrites the code in other tables. The reading check at the end needs no database.
 */
#include "masters/master_maintenance.h"

#include "common/globals.h"
#include "common/half_width_kana.h"
#include "masters/classifications.h"
#include "masters/code_cascade.h"
#include "masters/master_merge.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/sql_functions.h"

namespace マスター登録 {

namespace {

const QString CR = QStringLiteral("\r");

// Names that have already passed through db::識別子, so the queries concatenate them as they stand.
struct 列 {
  QString 表, ID, かな, 漢字;
};
std::optional<列> 列取得(const QString& 表名) {
  const 分類マスター* m = 分類マスター定義(表名);
  if (!m) return std::nullopt;
  return 列{db::識別子(QString::fromUtf8(m->表名)), db::識別子(QString::fromUtf8(m->ID列)),
            db::識別子(QString::fromUtf8(m->かな列)), db::識別子(QString::fromUtf8(m->漢字列))};
}

}  // namespace

const QStringList& 種類名一覧() {
  static const QStringList 一覧 = [] {
    QStringList l;
    for (const マスター統合::種類定義& k : マスター統合::種類一覧()) l << QString::fromUtf8(k.種類名);
    return l;
  }();
  return 一覧;
}

QString 表名取得(const QString& 種類名) {
  const マスター統合::種類定義* k = マスター統合::種類取得(種類名);
  return k ? QString::fromUtf8(k->表名) : QString();
}

QString 新規コード提案(const QString& 表名) {
  const auto c = 列取得(表名);
  if (!c) return {};
  // An empty table gives NULL, read as empty text, so n is 0 and the proposal "0001". isDigit also
  // accepts digits such as "１"; the comparison with 127 lets only ASCII digits through to Val.
  const QString 最大 = db::scalar(共通接続, "SELECT MAX(" + c->ID + ") FROM " + c->表).toString();
  // Val reads the leading digits only; a code beginning otherwise is 0.
  const double n = 最大.isEmpty() || !最大.front().isDigit() || 最大.front().unicode() > 127 ? 0 : sql_functions::Val(最大);
  const QString 数 = QString::number(qint64(n) + 1);
  return (QStringLiteral("0000") + 数).right(4);
}

QString 読み仮名変換(const QString& 読み仮名) {
  QString s = FUN半角カナ変換(読み仮名);
  for (QChar& ch : s) {
    const char16_t u = ch.unicode();
    // U+FF01 to U+FF5E lie 0xFEE0 above their ASCII forms: "Ａ" (U+FF21) becomes "A" (U+0041). The
    // full-width blank U+3000 is outside that block and needs its own branch.
    if (u >= 0xFF01 && u <= 0xFF5E) ch = QChar(char16_t(u - 0xFEE0));
    else if (u == 0x3000) ch = QLatin1Char(' ');
  }
  return s;
}

std::optional<登録行> 行読込み(const QString& 表名, const QString& コード) {
  const auto c = 列取得(表名);
  if (!c) return std::nullopt;
  db::Query q(共通接続, "SELECT " + c->ID + ", " + c->かな + ", " + c->漢字 + " FROM " + c->表 + " WHERE " + c->ID + " = ?",
              {コード});
  if (!q.next()) return std::nullopt;
  return 登録行{q.text(0), q.text(1), q.text(2)};
}

std::optional<QString> 同名の最初のコード(const QString& 表名, const QString& 名) {
  const auto c = 列取得(表名);
  if (!c) return std::nullopt;
  // Among rows sharing the name the lowest rowid wins, which need not be the lowest code.
  db::Query q(共通接続, "SELECT " + c->ID + " FROM " + c->表 + " WHERE " + c->漢字 + " = ? ORDER BY rowid LIMIT 1", {名});
  if (!q.next()) return std::nullopt;
  return q.text(0);
}

QString 一覧SQL(const QString& 表名) {
  const auto c = 列取得(表名);
  if (!c) return {};
  return "SELECT " + c->ID + ", " + c->かな + ", " + c->漢字 + " FROM " + c->表 + " ORDER BY " + c->ID;
}

void 新規登録(const QString& 表名, const 登録行& 行) {
  const auto c = 列取得(表名);
  if (!c) return;
  db::exec(共通接続, "INSERT INTO " + c->表 + " (" + c->ID + ", " + c->かな + ", " + c->漢字 + ") VALUES (?, ?, ?)",
           {行.コード, 行.かな, 行.名});
}

void 変更登録(const QString& 表名, const QString& 旧コード, const 登録行& 行) {
  const auto c = 列取得(表名);
  if (!c) return;
  db::Transaction t(共通接続);
  // An UPDATE that matches no row is no error in SQL. Without this test the cascade below would
  // still move the holders of a code whose own row is gone.
  if (!db::scalar(共通接続, "SELECT 1 FROM " + c->表 + " WHERE " + c->ID + " = ? LIMIT 1", {旧コード}).isValid())
    db::現在行なし(表名 + " " + 旧コード);
  db::exec(共通接続, "UPDATE " + c->表 + " SET " + c->ID + " = ?, " + c->かな + " = ?, " + c->漢字 + " = ? WHERE " + c->ID + " = ?",
           {行.コード, 行.かな, 行.名, 旧コード});
  // Also called when only the reading or name changed; both codes are then equal.
  各部コード変更(表名, 旧コード, 行.コード);
  t.commit();
}

// Does not look at the tables that carry the code; マスター統合::使用回数算出 gives those counts.
void 削除(const QString& 表名, const QString& コード) {
  const auto c = 列取得(表名);
  if (!c) return;
  db::exec(共通接続, "DELETE FROM " + c->表 + " WHERE " + c->ID + " = ?", {コード});
}

QString 新規確認文(const QString& 見出し, const QString& かな, const QString& 名) {
  return 見出し + QStringLiteral(" マスターを") + CR + CR + QStringLiteral("かな名 [ ") + かな + QStringLiteral(" ]") + CR + CR +
         QStringLiteral("名前　 [ ") + 名 + QStringLiteral(" ]") + CR + CR +
         QStringLiteral("で 新規登録します。これでよろしいですか ?");
}

// 旧コード comes separately because 元.コード carries the label's leading blanks; the sentence about
// replaced data shows it without them.
QString 変更確認文(const QString& 見出し, const 登録行& 元, const 登録行& 新, const QString& 旧コード) {
  const QString 矢 = QStringLiteral(" ]　⇒ [ ");
  return 見出し + QStringLiteral(" マスターを") + CR + CR + QStringLiteral("コード [ ") + 元.コード + 矢 + 新.コード +
         QStringLiteral(" ]") + CR + CR + QStringLiteral("かな名 [ ") + 元.かな + 矢 + 新.かな + QStringLiteral(" ]") + CR + CR +
         QStringLiteral("名前　 [ ") + 元.名 + 矢 + 新.名 + QStringLiteral(" ]") + CR + CR + QStringLiteral("に 変更登録します。") +
         CR + CR + QStringLiteral("[ ") + 旧コード + QStringLiteral(" ]の コードの　データは 全て 新データに 置き換わります。") +
         CR + CR + QStringLiteral("これでよろしいですか ?");
}

QString 行内容文(const 登録行& 行) {
  return QStringLiteral("コード番号 : ") + 行.コード + CR + CR + QStringLiteral("かな名     : ") + 行.かな + CR + CR +
         QStringLiteral("表示名　　 : ") + 行.名;
}

// 0 % 25 is 0 as well, so the first test keeps an empty list from triggering the notice; 25, 50
// and 75 do.
bool 登録数案内対象(int 件数) { return 件数 > 0 && 件数 % 25 == 0; }

QString 登録数案内文(const QString& 見出し, int 件数) {
  return 見出し + QStringLiteral("の　登録数が [ ") + QString::number(件数) + QStringLiteral(" ]に　なりました") + CR + CR +
         QStringLiteral("不必要な登録が ある場合は 精査して下さい") + CR + CR +
         QStringLiteral("不必要な登録は 検索や 選択で 支障をきたす原因になります") + CR + CR +
         QStringLiteral("このメッセージは ２５ 登録毎 に出ます");
}

QString 説明文(const QString& 表名, const QString& 見出し) {
  const bool 続柄 = 表名 == QStringLiteral("MT_続柄");
  return 見出し + QStringLiteral("マスターは ") + (続柄 ? QStringLiteral("家族名") : QStringLiteral("商品")) +
         QStringLiteral("を 分類 区分するためものです");
}

}  // namespace マスター登録

QString Fun読み仮名_変換とチェック(const QString& 読み仮名, int& エラー) {
  エラー = 0;
  const QString s = マスター登録::読み仮名変換(読み仮名);
  // Length is judged after conversion, in code points: "ガ" has become "ｶﾞ" and counts as two. An
  // empty reading passes both tests and returns empty text with エラー 0, so callers must tell a
  // refusal by エラー, not by the result.
  const QList<uint> 文字 = s.toUcs4();
  if (文字.size() > 読み最大文字数) {
    msgbox::MsgBox(QStringLiteral("読み仮名の文字数が多すぎます"), msgbox::vbOKOnly);
    エラー = 1;
    return {};
  }
  for (const uint c : 文字) {
    if (読みの文字(char32_t(c))) continue;
    msgbox::MsgBox(QStringLiteral("読み仮名に不可の文字が含まれています。"), msgbox::vbOKOnly + msgbox::vbCritical);
    エラー = 1;
    return {};
  }
  return s;
}
