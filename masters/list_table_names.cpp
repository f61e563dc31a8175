/*
 * Answers whether a name belongs to a saved customer list, to the program's own tables, or to
 * nothing. Names are compared through 照合形, while the lookups return the spelling found in the
 * database. リスト実表 joins the pieces: it rejects blank and system names, requires a catalogue row in
 * 抽出済み題名, then finds the table and makes sure it is no view. Code that needs the real table of a
 * list should take its name from there.
 */
#include "masters/list_table_names.h"

#include <QRegularExpression>
#include <QSet>

#include "common/globals.h"
#include "common/schema_scripts.h"
#include "platform/db.h"

namespace リスト名 {

namespace {

// Built once, on the first call, and kept in folded form; look up only names that went through
// 照合形.
const QSet<QString>& 照合済みシステム表() {
  static const QSet<QString> 表 = [] {
    QSet<QString> s;
    for (const QString& n : 固定表名()) s.insert(照合形(n));
    // Old tables that upgrade steps still convert.
    for (const char* n : {"予定表", "予定表毎月", "商品外売上", "MT_品種", "MT_ﾒｰｶｰ名", "MT_分類A", "バーコードラベル保存TBL",
                          "自動設定用科目", "MT_住所A"})
      s.insert(照合形(QString::fromUtf8(n)));
    // Group 1 takes a quoted name, group 2 a bare one up to a blank or "(": "CREATE TABLE IF NOT
    // EXISTS 担当者 (" gives 担当者 in group 2.
    static const QRegularExpression create(
        QStringLiteral(R"re(CREATE\s+(?:TEMP\s+|TEMPORARY\s+)?(?:TABLE|VIEW)\s+(?:IF\s+NOT\s+EXISTS\s+)?(?:"([^"]+)"|([^\s(]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : 帳簿スキーマ::スクリプト一覧()) {
      auto it = create.globalMatch(帳簿スキーマ::スクリプト(name));
      while (it.hasNext()) {
        const auto m = it.next();
        s.insert(照合形(m.hasCaptured(1) ? m.captured(1) : m.captured(2)));
      }
    }
    return s;
  }();
  return 表;
}

}  // namespace

// "ＡＢｸ" becomes "abク": NFKC evens out the width, then case folding the letters.
QString 照合形(const QString& 名) { return 名.normalized(QString::NormalizationForm_KC).toCaseFolded(); }

const QStringList& 固定表名() {
  static const QStringList 名 = {
      "MT_勘定科目", "MT_顧客台帳", "MT_仕入先台帳", "MT_商品", "MT_続柄", "MT_分類1", "MT_分類2", "MT_分類3",
      "クレジット欄", "ラベル設定値", "各月度の締日税率年度", "各種設定値", "活動使用部品等", "活動情報",
      "簡単入力用仕訳データ", "顧客家族", "購入記録", "仕訳帳", "自動設定用_科目", "主仕訳", "商品出納帳", "条件データ",
      "TEMP_滞留月数算出表", "担当者", "抽出済み題名", "全顧客", "摘要文", "日報メモ", "買掛元帳", "売掛元帳",
      "販売主力商品リスト", "保有商品", "予定_日常", "予定_毎月", "MT_住所_ALL", "金利表", "バーコードラベル設定値",
      "バーコードラベル保存TBL", "バーコードラベル通常TBL", "バーコードラベル編集用TBL", "フォーム初期値", "部門A",
      "BC摘要文", "単位TBL", "地区TBL", "商品内訳メモ", "商品内訳メモ仮", "請求書ロゴデータ", "税率MEMTBL",
      "課税区分TBL", "消費税率TBL", "見積書TBL", "見積書商品TBL", "見積商品内訳メモ", "仮納品書TBL",
      "仮納品書商品TBL", "仮納品商品内訳メモ"};
  return 名;
}

bool システム表(const QString& 名) {
  const QString f = 照合形(名.trimmed());
  // The prefixes are written in lower case because f is already folded; "ＴＥＭＰ_" is caught too.
  if (f.startsWith(QStringLiteral("sqlite_")) || f.startsWith(QStringLiteral("temp_"))) return true;
  return 照合済みシステム表().contains(f);
}

namespace {

// The name exactly as the query gives it, else the first that matches it loosely.
QString 名前で引く(const QString& 名, const char* 名前一覧SQL) {
  const QString f = 照合形(名);
  QString 一致;
  db::Query q(共通接続, 名前一覧SQL);
  while (q.next()) {
    const QString n = q.text(0);
    // An exact match ends the search even if a loose one was seen earlier; otherwise the first
    // loose match in query order is returned.
    if (n == 名) return n;
    if (一致.isEmpty() && 照合形(n) == f) 一致 = n;
  }
  return 一致;
}

}  // namespace

QString 登録名(const QString& 名) { return 名前で引く(名, "SELECT フアイル名 FROM 抽出済み題名 ORDER BY rowid"); }

QString 同名表(const QString& 名) {
  return 名前で引く(名, "SELECT name FROM main.sqlite_master WHERE type IN ('table', 'view') ORDER BY rowid");
}

QString リスト実表(const QString& 名) {
  if (名.trimmed().isEmpty() || システム表(名)) return {};
  if (登録名(名).isEmpty()) return {};
  // The table's own spelling is used from here on, since SQLite would not find it under a name of
  // another width.
  const QString 表 = 同名表(名);
  if (表.isEmpty() || システム表(表)) return {};
  // A view of that name is no list.
  const bool 表である =
      db::scalar(共通接続, "SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = ?", {表}).toInt() > 0;
  return 表である ? 表 : QString();
}

QString 全角形(const QString& 名) {
  // Half-width katakana take their composed full-width form ("ｶﾞ" -> "ガ").
  QString 中;
  for (QChar c : 名) {
    const char16_t u = c.unicode();
    // Only half-width characters go through NFKC, one at a time, so that other compatibility
    // characters keep their form.
    if (u >= 0xFF61 && u <= 0xFF9F) 中 += QString(c).normalized(QString::NormalizationForm_KC);
    else 中 += c;
  }
  // "ｶﾞ" has become "カ" and a combining voiced mark; this step joins them into "ガ".
  中 = 中.normalized(QString::NormalizationForm_C);
  QString 出;
  for (QChar c : 中) {
    const char16_t u = c.unicode();
    // The blank needs its own case: adding 0xFEE0 to 0x20 would give 0xFF00, not the full-width
    // blank 0x3000.
    if (u == 0x20) 出 += QChar(0x3000);
    else if (u > 0x20 && u < 0x7F) 出 += QChar(char16_t(u + 0xFEE0));
    else 出 += c;
  }
  return 出;
}

}  // namespace リスト名
