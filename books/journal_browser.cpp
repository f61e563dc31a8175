/*
 * Narrows the books to one kind of journal, reads a period into list rows and classifies stored
 * journals. A display name is turned into a kind, the kind into two temporary views on the shared
 * connection, and the reading joins the journal tables with the second view. The views must
 * therefore exist on that connection before a reading. Classification works the other way, from a
 * journal's lines back to a kind, and relies on the same fixed-account globals as the views.
 */
#include "books/journal_browser.h"

#include "books/voucher.h"

#include <QRegularExpression>

#include "common/text_helpers.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/month_areas.h"
#include "platform/db.h"
#include "platform/format.h"

bool 仕訳一覧行::空白() const {
  for (const QString* f : {&月日, &借方科目名, &貸方科目名, &借方金額, &貸方金額, &摘要, &伝票番号, &仕訳番号})
    if (!f->trimmed().isEmpty()) return false;
  return true;
}

void 仕訳一覧::消去() {
  行_.clear();
  帯_.clear();
  表示行数 = 1;
}

// Rows outside the store read as one shared blank row, so readers need no bounds check of their
// own.
const 仕訳一覧行& 仕訳一覧::行(int32_t i) const {
  static const 仕訳一覧行 空行;
  return i >= 0 && i < int32_t(行_.size()) ? 行_[size_t(i)] : 空行;
}

bool 仕訳一覧::色帯(int32_t i) const { return i >= 0 && i < int32_t(帯_.size()) && 帯_[size_t(i)]; }

// Growing the store can move all rows, so a reference obtained earlier must not be used after a
// call with a higher row number.
仕訳一覧行& 仕訳一覧::書込み行(int32_t i) {
  if (i < 0 || i > 仕訳一覧最終行) throw std::out_of_range("journal list row");
  if (i >= int32_t(行_.size())) 行_.resize(size_t(i) + 1);
  return 行_[size_t(i)];
}

// The bands grow independently of the rows, which is why each accessor checks the size of its own
// vector.
void 仕訳一覧::色帯設定(int32_t i, bool 帯) {
  if (i < 0 || i > 仕訳一覧最終行) throw std::out_of_range("journal list row");
  if (i >= int32_t(帯_.size())) 帯_.resize(size_t(i) + 1, false);
  帯_[size_t(i)] = 帯;
}

namespace {

// A null display name marks an entry whose text contains the main bank account's name and is put
// together at run time.
struct 表示名対応 {
  const char* 表示名;
  const char* 区分;
};
constexpr 表示名対応 表示名表[] = {
    {"全部", "全部"},           {"仕入", "仕入"},           {"売上", "売上"},
    {"売掛入金", "売掛入金"},   {"売掛金へ振替", "売掛振替"}, {"買掛金支払 相殺", "買掛支払"},
    {"買掛金へ振替", "買掛振替"}, {"その他の現金入金", "他入金"}, {"その他の現金出金", "他出金"},
    {nullptr, "口座の入金"},    {nullptr, "口座の出金"},    {"その他の振替", "その他振替"},
    {"在庫調整", "在庫調整"},
};

QString 表示名(const 表示名対応& e, const QString& 主力口座名) {
  if (e.表示名) return QString::fromUtf8(e.表示名);
  const QString 区分 = QString::fromUtf8(e.区分);
  return "その他の" + 主力口座名 + (区分.endsWith("入金") ? "入金" : "出金");
}

// A fixed-account ID as an SQL literal, or nothing when it is not a 4-digit
// code: the definitions are DDL and cannot take bound values.
std::optional<QString> 科目定数(const QString& id) {
  static const QRegularExpression 四桁(QStringLiteral("^[0-9]{4}$"));
  if (!四桁.match(id).hasMatch()) return std::nullopt;
  return "'" + id + "'";
}

// A rejected ID turns the whole condition into 0, which SQL takes as false; the view stays valid
// and the kind finds nothing.
QString 科目一致(const QString& 列, const QString& id) {
  const auto k = 科目定数(id);
  return k ? 列 + " = " + *k : QStringLiteral("0");
}

// The counter account differs from every given one; a line without a
// counter account never passes.
QString 相手除外(const QStringList& ids) {
  QStringList k;
  // Rejected IDs drop out of the list while the others still exclude. If none is left, the NULL
  // test keeps lines without a counter account out, as NOT IN would.
  for (const QString& id : ids)
    if (auto c = 科目定数(id)) k << *c;
  if (k.isEmpty()) return QStringLiteral("相手科目ID IS NOT NULL");
  return "相手科目ID NOT IN (" + k.join(", ") + ")";
}

// Sales accounts are recognised by their first two digits, so 4101 and 4120 both count; 行の処理項目
// applies the same prefix.
const QString 売上科目条件 = QStringLiteral("substr(科目ID, 1, 2) = '41'");

QString 月数値文字(int32_t v) { return QString::number(v); }

// "全部": every journal number of the book.
const QString 全仕訳番号 = QStringLiteral("SELECT DISTINCT 仕訳番号 FROM 仕訳帳");

// Whether TEMP修正用仕訳番号 of 共通接続 narrows the lines at all. Under
// "全部" it holds every line's number, and the filter would only build the
// whole book's numbers, on every read, for no line less.
bool 絞り込み有り() {
  const QString 定義 =
      db::scalar(共通接続, "SELECT sql FROM sqlite_temp_master WHERE type = 'view' AND name = 'TEMP修正用仕訳番号'")
          .toString();
  // Recognises the unfiltered view by the end of its stored SQL, so that definition has to be
  // created from 全仕訳番号 unchanged.
  return !定義.endsWith(" AS " + 全仕訳番号);
}

}  // namespace

QStringList 処理項目表示名一覧(const QString& 主力口座名) {
  QStringList r;
  for (const auto& e : 表示名表) r << 表示名(e, 主力口座名);
  return r;
}

// The names are built again for the comparison, so the account name passed here must be the one
// the displayed list was built with.
QString FUN処理MODE(const QString& 名, const QString& 主力口座名) {
  if (名.isEmpty()) return QStringLiteral("全部");
  for (const auto& e : 表示名表)
    if (表示名(e, 主力口座名) == 名) return QString::fromUtf8(e.区分);
  return {};
}

// For most account kinds, TEMP holds the lines of the kind's own account, and the second view
// picks the journals having such a line on the wanted side (1 debit, -1 credit). Counter accounts
// that belong to another kind are excluded there.
void 処理に応じたクエリー作成(const QString& k) {
  // The journals are listed as "the journals that have such a line", one
  // row per journal without DISTINCT: SQLite then folds the views into the
  // reading, which asks them journal by journal for the months it shows
  // only, instead of building the whole book's numbers on every read.
  const QString 全行 = QStringLiteral("SELECT * FROM 仕訳帳 WHERE ");
  // Unqualified columns in the condition resolve to the inner table first, so they test the line
  // and not the journal header.
  auto 行の有る仕訳 = [](const QString& 表, const QString& 条件) {
    return "SELECT 仕訳番号 FROM 主仕訳 WHERE EXISTS (SELECT 1 FROM " + 表 + " AS 行 WHERE 行.仕訳番号 = 主仕訳.仕訳番号 AND (" +
           条件 + "))";
  };
  const QString 帳 = QStringLiteral("仕訳帳"), 仮 = QStringLiteral("\"TEMP\"");
  QString temp, 修正用;
  if (k == "仕入") {
    修正用 = 行の有る仕訳(帳, 科目一致("科目ID", 仕入科目ID));
  } else if (k == "売上") {
    修正用 = 行の有る仕訳(帳, 売上科目条件);
  } else if (k == "売掛入金" || k == "売掛振替") {
    temp = 全行 + 科目一致("科目ID", 売掛金科目ID);
    // A credit to receivables is money coming in. A debit is a transfer, unless its counter
    // account is 掛売上科目ID, which marks a credit sale.
    修正用 = 行の有る仕訳(仮, k == "売掛入金" ? "貸借区分 = -1" : "貸借区分 = 1 AND " + 相手除外({掛売上科目ID}));
  } else if (k == "買掛支払" || k == "買掛振替") {
    temp = 全行 + 科目一致("科目ID", 買掛金科目ID);
    修正用 = 行の有る仕訳(仮, k == "買掛支払" ? "貸借区分 = 1" : "貸借区分 = -1 AND " + 相手除外({仕入科目ID}));
  } else if (k == "他入金" || k == "他出金") {
    temp = 全行 + 科目一致("科目ID", 現金科目ID);
    修正用 = 行の有る仕訳(仮, k == "他入金" ? "貸借区分 = 1 AND " + 相手除外({現金売上科目ID, 売掛金科目ID})
                                             : "貸借区分 = -1 AND " + 相手除外({仕入科目ID, 買掛金科目ID}));
  } else if (k == "口座の入金" || k == "口座の出金") {
    temp = 全行 + 科目一致("科目ID", 主力口座科目ID);
    修正用 = 行の有る仕訳(仮, k == "口座の入金" ? "貸借区分 = 1 AND " + 相手除外({現金科目ID, 現金売上科目ID, 売掛金科目ID})
                                                 : "貸借区分 = -1 AND " + 相手除外({現金科目ID, 仕入科目ID, 買掛金科目ID}));
  } else if (k == "在庫調整") {
    // Here TEMP already lists journal numbers instead of lines, so the second view only passes
    // them on.
    temp = 行の有る仕訳(帳, 科目一致("科目ID", 商品科目ID));
    修正用 = QStringLiteral("SELECT 仕訳番号 FROM \"TEMP\"");
  } else if (k == "その他振替") {
    // Defined by exclusion: TEMP collects the journals touching sales or any of these accounts,
    // and the second view takes the rest. The condition "1" there merely demands that the journal
    // has a line.
    QStringList 条件{売上科目条件};
    for (const QString* id : {&現金科目ID, &売掛金科目ID, &商品科目ID, &買掛金科目ID, &仕入科目ID, &主力口座科目ID})
      条件 << 科目一致("科目ID", *id);
    temp = 行の有る仕訳(帳, 条件.join(" OR "));
    修正用 = 行の有る仕訳(帳, "1") +
             " AND NOT EXISTS (SELECT 1 FROM \"TEMP\" WHERE \"TEMP\".仕訳番号 = 主仕訳.仕訳番号)";
  } else {
    // Any kind not handled above, the empty text included, lists everything.
    修正用 = 全仕訳番号;
  }
  // Both views change together or not at all. Kinds without a TEMP definition leave the previous
  // one in place, which is harmless to them because their second view does not read it.
  db::Transaction t(共通接続);
  if (!temp.isEmpty()) 保存クエリ作成("TEMP", temp);
  保存クエリ作成("TEMP修正用仕訳番号", 修正用);
  t.commit();
}

// Counts first, then reads the lines in order and starts a new group whenever the journal number
// changes. Clearing the list beforehand and setting its 表示行数 afterwards are left to the caller;
// continuation rows set only some fields, so old contents would show through.
void データ読込みSUB(double& 該当行数, int32_t& 仕訳数, int32_t& 最終行, int32_t 開始, int32_t 終了,
                     const QString& 摘要語句, 一覧並び 並び, 仕訳一覧& 一覧) {
  const int32_t 下 = std::min(開始, 終了), 上 = std::max(開始, 終了);
  QString 条件 =
      " FROM 主仕訳 JOIN 仕訳帳 ON 主仕訳.仕訳番号 = 仕訳帳.仕訳番号 JOIN MT_勘定科目 ON MT_勘定科目.科目ID = "
      "仕訳帳.科目ID WHERE 主仕訳.処理年月 >= ? AND 主仕訳.処理年月 <= ?";
  // Asked line by line: a view of the kinds above folds into it and reads
  // the month's journals only; one that cannot fold (DISTINCT) is built once.
  if (絞り込み有り())
    条件 += " AND EXISTS (SELECT 1 FROM \"TEMP修正用仕訳番号\" AS 選 WHERE 選.仕訳番号 = 仕訳帳.仕訳番号)";
  QVariantList 値{月数値文字(下), 月数値文字(上)};
  if (!摘要語句.trimmed().isEmpty()) {
    // instr takes the phrase literally, so % and _ are no wildcards. The phrase is trimmed only
    // for the emptiness test; its outer blanks take part in the search.
    条件 += " AND instr(主仕訳.摘要文, ?) > 0";
    値 << 摘要語句;
  }
  // The count uses the same condition and values as the listing below, so the limit applies to
  // exactly the lines that would be read.
  該当行数 = db::scalar(共通接続, "SELECT COUNT(*)" + 条件, 値).toDouble();
  if (該当行数 == 0 || 該当行数 > 仕訳一覧上限行数) return;

  QString 順;
  // The named orders keep a journal's lines adjacent, which the grouping below depends on, and put
  // larger amounts first and debit before credit on a tie.
  switch (並び) {
    case 一覧並び::入力順: 順 = "仕訳帳.仕訳番号, 主仕訳.日付, 仕訳帳.金額 DESC, 仕訳帳.貸借区分 DESC"; break;
    case 一覧並び::日付順: 順 = "主仕訳.日付, 仕訳帳.仕訳番号, 仕訳帳.金額 DESC, 仕訳帳.貸借区分 DESC"; break;
    case 一覧並び::伝票順:
      順 = "主仕訳.伝票番号, 仕訳帳.仕訳番号, 主仕訳.日付, 仕訳帳.金額 DESC, 仕訳帳.貸借区分 DESC";
      break;
    case 一覧並び::無し: 順 = "仕訳帳.rowid"; break;
  }
  db::Query q(共通接続,
              "SELECT 主仕訳.日付, MT_勘定科目.科目名, 仕訳帳.貸借区分, 仕訳帳.金額, 主仕訳.摘要文, 主仕訳.伝票番号, "
              "仕訳帳.仕訳番号" +
                  条件 + " ORDER BY " + 順,
              値);
  仕訳数 = 0;
  最終行 = 0;
  const bool 年表示 = 下 != 上;
  bool 帯 = false;
  QString 前番号;
  bool 先頭 = true;
  auto 科目金額 = [&](仕訳一覧行& r, const QString& 科目名, int 貸借, double 金額) {
    const QString 額 = vb::Format(vb::Format(金額, "#,##0"), "@@@@@@@@@@@");
    if (貸借 == 1) r.借方科目名 = 科目名.trimmed(), r.借方金額 = 額;
    else r.貸方科目名 = 科目名.trimmed(), r.貸方金額 = 額;
  };
  while (q.next()) {
    const QString 日付 = q.text(0), 科目名 = q.text(1), 摘要 = q.text(4).trimmed(), 伝票 = q.text(5), 番号 = q.text(6);
    const int 貸借 = q.value(2).toInt();
    const double 金額 = q.value(3).toDouble();
    if (先頭 || 番号 != 前番号) {
      先頭 = false;
      前番号 = 番号;
      ++最終行;
      ++仕訳数;
      // The colour flips per journal, not per row, so all rows of one journal share a band.
      帯 = !帯;
      一覧.色帯設定(最終行, 帯);
      仕訳一覧行& r = 一覧.書込み行(最終行);
      // The row may already hold a year written below a preceding one-row journal, so it is
      // blanked first.
      r = 仕訳一覧行{};
      // "2024/04/15 10:30:00" gives "04/15".
      r.月日 = 日付.mid(5, 5);
      if (年表示) {
        // When the period spans several months, the era year goes into the date column one row
        // down. 最終行 does not advance, so the journal's next line or memo part shares that row.
        QString e = 日付エラー文;
        一覧.書込み行(最終行 + 1).月日 = FUN日付変換(日付.left(10), "gee", e);
      }
      // Fetched again because writing the year may have enlarged the store and invalidated r.
      仕訳一覧行& 行 = 一覧.書込み行(最終行);
      科目金額(行, 科目名, 貸借, 金額);
      行.摘要 = "  " + 摘要;
      行.伝票番号 = 伝票;
      行.仕訳番号 = 番号;
      // A memo wider than 24 takes two rows: one of width 40 is split at 24, while one beyond 48
      // is cut first. The second part uses up a row, so the journal's further lines start below
      // it.
      if (FUNバイト長(摘要) > 24) {
        QString m = 摘要;
        if (FUNバイト長(m) > 48) m = 幅で切る(m, 24);
        int16_t w = 24;
        QString 前, 後;
        バイト幅分割(m, w, 前, 後);
        行.摘要 = "  " + 前;
        ++最終行;
        一覧.色帯設定(最終行, 帯);
        一覧.書込み行(最終行).摘要 = "  " + 後;
      }
    } else {
      ++最終行;
      一覧.色帯設定(最終行, 帯);
      科目金額(一覧.書込み行(最終行), 科目名, 貸借, 金額);
    }
  }
}

int32_t 月度数値(const QString& 月表示) {
  QString e = 日付エラー文;
  const QString m = FUN日付変換(月表示, "yyyymm", e);
  bool ok = false;
  const int32_t v = m.toInt(&ok);
  return ok ? v : 0;
}

// For copying, the previous month is offered only if it lies after the first month. With books
// from 202404, working month 202406 gives 202405, but 202405 stays 202405 because 202404 is not
// later than the first.
QString 既定表示年月(const QString& モード) {
  const QString W = FUN日付の処理年月(処理日付);
  if (モード == "修正" || モード == "確認") return W;
  if (モード == "複写入力") {
    const QString P = FUN前月(W);
    return P > FUN最初処理年月() ? P : W;
  }
  return {};
}

std::optional<QString> 新月度表示年月() {
  const QString N = FUN最新処理年月();
  const QString W = FUN日付の処理年月(処理日付);
  if (W < N) return std::nullopt;
  // One journal in the working month is enough to rule out a new month, hence LIMIT 1.
  if (db::scalar(共通接続, "SELECT 1 FROM 主仕訳 WHERE 処理年月 = ? LIMIT 1", {W}).isValid()) return std::nullopt;
  return N;
}

QString 該当無し文(const QString& 処理項目, const QString& 開始月, const QString& 終了月, const QString& 語句) {
  const QString 改行 = QStringLiteral("\r\n");
  if (語句.trimmed().isEmpty())
    return 処理項目 + "の 処理項目で" + 改行 + 改行 + 期間該当無し文(開始月, 終了月);
  return "摘要文に [ " + 語句 + " ] が 含まれる" + 改行 + 改行 + "データは有りません";
}

QString 期間該当無し文(const QString& 開始月, const QString& 終了月) {
  const QString 改行 = QStringLiteral("\r\n");
  return 開始月 + "度　～ " + 終了月 + "度の 期間に" + 改行 + 改行 + "記録されたデータは 在りません。";
}

QString 件数過多文() {
  const QString 改行 = QStringLiteral("\r\n");
  return "収集データーが多過ぎます" + 改行 + 改行 + "抽出する月数間を少なくするか" + 改行 + 改行 +
         "摘要コメントの抽出条件データを変更して下さい";
}

// The order of the tests is the rule. A credit sale has both a 41 account and receivables, and
// counts as a sale because that test comes first.
QString 行の処理項目(const std::vector<std::pair<QString, int>>& 行) {
  auto 有り = [&](auto 条件) {
    for (const auto& [id, s] : 行)
      if (条件(id.trimmed())) return true;
    return false;
  };
  auto 符号 = [&](const QString& 科目) {
    // Gives the sign of the first line on the account, with 0 for no match. A blank fixed-account
    // ID is skipped, or it would match lines with a blank account.
    for (const auto& [id, s] : 行)
      if (!科目.trimmed().isEmpty() && id.trimmed() == 科目.trimmed()) return s;
    return 0;
  };
  if (有り([](const QString& id) { return id.startsWith("41"); })) return "売上";
  if (符号(仕入科目ID)) return "仕入";
  if (int s = 符号(売掛金科目ID)) return s == -1 ? "売掛入金" : "売掛振替";
  if (int s = 符号(買掛金科目ID)) return s == -1 ? "買掛振替" : "買掛支払";
  if (int s = 符号(現金科目ID)) return s == -1 ? "他出金" : "他入金";
  if (int s = 符号(主力口座科目ID)) return s == -1 ? "口座の出金" : "口座の入金";
  if (符号(商品科目ID)) return "在庫調整";
  return "その他振替";
}

QString 仕訳の処理項目(const QString& 仕訳番号) {
  std::vector<std::pair<QString, int>> 行;
  // Stored order matters because the first matching line decides the sign.
  db::Query q(共通接続, "SELECT 科目ID, 貸借区分 FROM 仕訳帳 WHERE 仕訳番号 = ? ORDER BY rowid", {仕訳番号});
  while (q.next()) 行.emplace_back(q.text(0), q.value(1).toInt());
  return 行の処理項目(行);
}
