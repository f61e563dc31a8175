/*
 * Posts a voucher, new or corrected, into the journal, the sub-ledgers and the goods records as
 * one transaction. 伝票記帳 first builds and checks the lines in memory, then takes the write lock and
 * runs 本体, which writes the tables step by step under one journal number. The object 段 holds the
 * name of the current step, and failures leave as 記帳エラー carrying it. 伝票記帳実行 wraps this for a
 * caller that wants messages and a false result instead of exceptions.
 */
#include "books/posting.h"

#include <cmath>

#include "books/journal_delete.h"
#include "books/journal_numbers.h"
#include "books/journal_writer.h"
#include "books/month_area_add.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "platform/msgbox.h"

std::function<void(const QString& 場所)> 記帳工程通知;

// The base is built before the members, so the strings are still whole when joined for what() and
// are moved afterwards.
記帳エラー::記帳エラー(QString 場所_, int 番号_, QString 内容_)
    : std::runtime_error((場所_ + ": " + 内容_).toStdString()),
      場所(std::move(場所_)),
      番号(番号_),
      内容(std::move(内容_)) {}

他端末変更エラー::他端末変更エラー(QString 内容_, QString 詳細_)
    : 記帳エラー(QStringLiteral("他端末変更確認中"), 0, std::move(内容_)), 詳細(std::move(詳細_)) {}

namespace {

QString 他端末文(const QString& 仕訳番号, bool 削除済み, const QString& 行為) {
  return "伝票 (仕訳番号 = " + 仕訳番号 + ") は 他の端末で " + (削除済み ? "削除" : "変更") + "されています\r\r" + 行為 +
         "しませんでした。" + (削除済み ? QString() : QStringLiteral("もう一度 開いて下さい"));
}

}  // namespace

void 仕訳指紋照合(const QString& 仕訳番号, const 仕訳指紋& 読込時, const QString& 行為) {
  const 仕訳指紋 今 = 仕訳指紋読取り(仕訳番号);
  if (今 == 読込時) return;
  if (!今.有り) throw 他端末削除エラー(仕訳番号, 行為);
  throw 他端末変更エラー(他端末文(仕訳番号, false, 行為),
                         "仕訳番号 = " + 仕訳番号 + "\r\n開いた後に 変わった表 = " + 指紋の違い(読込時, 今).join(", "));
}

他端末変更エラー 他端末削除エラー(const QString& 仕訳番号, const QString& 行為) {
  return {他端末文(仕訳番号, true, 行為), "仕訳番号 = " + 仕訳番号 + "\r\n主仕訳 に 行が 有りません"};
}

void 他端末変更通知(const 他端末変更エラー& e) {
  msgbox::MsgBox(e.内容, msgbox::vbOKOnly | msgbox::vbExclamation, {}, e.詳細);
}

bool Fun掛処理仕訳_有無(const QString& 処理区分, const 画面仕訳入力& 画面) {
  for (int r = 0; r < 科目行数; ++r) {
    if (画面.金額欄[r].trimmed().isEmpty()) continue;
    // A missing payable account (eight blanks) matches no row.
    if (処理区分 == "仕入" && !買掛金科目ID.trimmed().isEmpty() && FUN科目ID取得(画面.種別名[r]) == 買掛金科目ID)
      return true;
    if (処理区分 == "売上" && FUN売上相手科目取得(画面.種別名[r]) == 売掛金科目ID) return true;
  }
  return false;
}

bool Fun割賦仕訳_有無(const QString& 処理区分, const 画面仕訳入力& 画面) {
  if (処理区分 != "売上") return false;
  for (int r = 0; r < 科目行数; ++r)
    if (!画面.金額欄[r].trimmed().isEmpty() && FUN売上相手科目取得(画面.種別名[r]) == 割賦売掛金科目ID) return true;
  return false;
}

namespace {

// The receivable or payable side a voucher kind moves.
enum class 掛先 { 無し, 売掛, 買掛 };

// Fun掛処理仕訳_有無 and Fun割賦仕訳_有無 on the rows' accounts as looked up
// once for the posting.
bool 掛処理有り(const QString& 処理区分, const 画面仕訳入力& 画面, const 行の科目& 科目) {
  for (int r = 0; r < 科目行数; ++r) {
    if (画面.金額欄[r].trimmed().isEmpty()) continue;
    if (処理区分 == "仕入" && !買掛金科目ID.trimmed().isEmpty() && 科目.科目ID[r] == 買掛金科目ID) return true;
    if (処理区分 == "売上" && 科目.売上相手[r] == 売掛金科目ID) return true;
  }
  return false;
}

bool 割賦有り(const QString& 処理区分, const 画面仕訳入力& 画面, const 行の科目& 科目) {
  if (処理区分 != "売上") return false;
  for (int r = 0; r < 科目行数; ++r)
    if (!画面.金額欄[r].trimmed().isEmpty() && 科目.売上相手[r] == 割賦売掛金科目ID) return true;
  return false;
}

掛先 伝票の掛先(const 伝票記帳入力& 入力, const 行の科目& 科目) {
  const QString& k = 入力.処理区分;
  // Sales and purchases touch a sub-ledger just when a row with an amount uses its account; the
  // four kinds below do so whatever the rows hold.
  if (k == "売上") return 掛処理有り(k, 入力.画面, 科目) ? 掛先::売掛 : 掛先::無し;
  if (k == "仕入") return 掛処理有り(k, 入力.画面, 科目) ? 掛先::買掛 : 掛先::無し;
  if (k == "売掛入金" || k == "売掛振替") return 掛先::売掛;
  if (k == "買掛支払" || k == "買掛振替") return 掛先::買掛;
  return 掛先::無し;
}

bool 伝票区分(const QString& k) { return k == "売上" || k == "仕入" || k == "在庫調整"; }

// A slot that carries an amount but no account would leave the journal
// unbalanced (a renamed fixed account, a sales account without its preset).
void 行点検(const 仕訳行配列& 行) {
  for (int k = 0; k < 仕訳行数; ++k)
    if (!行.行有り(k) && 行.金額[k] != 0)
      throw 記帳エラー("仕訳点検中", 0, "金額の有る仕訳行に 勘定科目が 有りません (行 " + QString::number(k + 1) + ")");
  // 1000 at side 1 against 600 and 400 at side -1 gives 0. The tolerance of 0.005 absorbs the
  // rounding of double sums.
  double 差 = 0;
  for (int k = 0; k < 仕訳行数; ++k)
    if (行.行有り(k)) 差 += 行.金額[k] * 行.貸借区分[k];
  if (std::abs(差) > 0.005) throw 記帳エラー("仕訳点検中", 0, "借方合計 と 貸方合計 が 合いません");
}

class 工程 {
 public:
  void operator()(const QString& 場所) {
    // The name is set before the hook runs, so an exception thrown from the hook is reported under
    // this step.
    現在 = 場所;
    if (記帳工程通知) 記帳工程通知(場所);
  }
  QString 現在;
};

void 本体(const 伝票記帳入力& 入力, const 行の科目& 科目, 伝票記帳結果& 結果, 工程& 段) {
  const QString& 区分 = 入力.処理区分;
  const bool 修正 = 入力.入力モード == "修正入力1";
  const bool 売上 = 区分 == "売上";

  段("仕訳番号取得中");
  QString 旧見積書ID, 旧仮納品書ID;
  if (修正) {
    結果.仕訳番号 = 入力.仕訳番号;
    // The links have to be read before the old journal is deleted below; for a sale they are
    // written back with the new row.
    db::Query q(共通接続, "SELECT 見積書ID, 仮納品書ID FROM 主仕訳 WHERE 仕訳番号 = ?", {結果.仕訳番号});
    if (q.next()) 旧見積書ID = q.text(0), 旧仮納品書ID = q.text(1);
  } else {
    結果.仕訳番号 = FUN新仕訳番号();
  }
  const QString& 番号 = 結果.仕訳番号;

  if (修正) {
    // The comparison stands before the delete, while the stored journal is still whole, and under
    // the write lock, so no other terminal can change it in between.
    if (入力.読込時指紋) {
      段("他端末変更確認中");
      仕訳指紋照合(番号, *入力.読込時指紋, QStringLiteral("保存"));
    }
    段("旧仕訳削除中");
    仕訳全削除(番号);
  }

  // A corrected sale keeps its quote links, and a sale made from a quote or
  // provisional slip names it: both written with the journal's row.
  const bool 見積から = 売上 && (入力.入力モード == "見積入力" || 入力.入力モード == "仮納品書入力");
  QList<主仕訳追加列> 結び付き;
  if (売上 && 修正)
    結び付き = {{QStringLiteral("見積書ID"), 旧見積書ID, true}, {QStringLiteral("仮納品書ID"), 旧仮納品書ID, true}};
  else if (見積から)
    結び付き = {{入力.入力モード == "見積入力" ? QStringLiteral("見積書ID") : QStringLiteral("仮納品書ID"), 入力.見積仮納品ID}};

  段("仕訳データ書込中");
  仕訳データ書込み(番号, 結果.摘要文, 結果.伝票番号, 入力.月度, 結果.日付, 結果.行, 入力.担当ID, 入力.部門ID,
                   入力.原価合計, 区分, 入力.表示先, 結び付き);

  const 掛先 掛 = 伝票の掛先(入力, 科目);
  const QString 先頭商品 = 伝票区分(区分) ? 入力.商品.商品ID[0] : QString();
  if (掛 == 掛先::売掛) {
    段("売掛帳へ書込中");
    売掛元帳書込み(入力.相手ID, 番号, 入力.摘要文2.trimmed(), 入力.月度, 先頭商品);
  } else if (掛 == 掛先::買掛) {
    段("買掛帳へ書込中");
    買掛元帳書込み(入力.相手ID, 番号, 入力.摘要文2.trimmed(), 入力.月度, 先頭商品);
  }

  // Loaded once and shared by the goods ledger and the purchase record. The kind 売上 also passes
  // 伝票区分, so the table is filled when the purchase record uses it.
  商品情報表 品;
  if (伝票区分(区分)) {
    段("商品出納帳へ書込中");
    品 = 商品情報読込(入力.商品);
    商品出納帳書込み(入力.相手ID, 番号, 結果.行.金額, 結果.摘要文, 入力.商品, 入力.月度, 区分, &品);
    段("商品内訳メモへ書込中");
    商品内訳メモ書込み(番号, 入力.商品.商品ID, 入力.商品.数量, 売上 ? 入力.商品.税込額 : 入力.商品.税抜額, 区分);
  }
  if (売上) {
    段("購入記録へ書込中");
    購入記録書込み(入力.相手ID, 番号, 入力.商品, 結果.日付, 入力.支払合計額, &品);
    if (入力.割賦 && 割賦有り(区分, 入力.画面, 科目)) {
      段("クレジット欄記録中");
      // A false return does not stop the posting: it is kept as a flag and told to the user after
      // the commit.
      結果.クレジット未記録 = !クレジット欄書込み(入力.月度, 入力.相手ID, 番号, *入力.割賦);
    }
  }

  if (入力.追加書込み) {
    段("付属データ書込中");
    // The caller's own writes run before the commit, so an exception thrown here stops the whole
    // posting.
    入力.追加書込み(番号);
  }

  段("設定値書込中");
  設定値書込み("最新記録仕訳番号", 番号);

  if (売上) {
    段("ラベル販売済み記録中");
    for (const QString& コード : 入力.インストアコード)
      db::exec(共通接続, "UPDATE バーコードラベル通常TBL SET 販売時仕訳ID = ? WHERE バーコード = ?", {番号, コード});
    if (見積から) {
      段("売上完了記録中");
      db::exec(共通接続,
               入力.入力モード == "見積入力" ? "UPDATE 見積書TBL SET 売上完了済 = '売上済み' WHERE 見積ID = ?"
                                             : "UPDATE 仮納品書TBL SET 売上完了済 = '売上済み' WHERE 見積ID = ?",
               {入力.見積仮納品ID});
    }
  }

  段("仕訳点検中");
  // 行点検 checked the lines in memory; this checks what was stored. TOTAL gives 0 rather than NULL
  // when there are no rows.
  const double 差 =
      db::scalar(共通接続, "SELECT TOTAL(金額 * 貸借区分) FROM 仕訳帳 WHERE 仕訳番号 = ?", {番号}).toDouble();
  if (std::abs(差) > 0.005) throw 記帳エラー("仕訳点検中", 0, "借方合計 と 貸方合計 が 合いません");
}

}  // namespace

伝票記帳結果 伝票記帳(const 伝票記帳入力& 入力) {
  伝票記帳結果 結果;
  工程 段;
  try {
    // Computed before anything is written; a correction reads its stored
    // time of day here.
    段.現在 = "仕訳作成中";
    const QString 時刻元 = 入力.入力モード == "修正入力1" ? 入力.仕訳番号 : QString();
    const 行の科目 科目 = 行の科目取得(入力.画面, 入力.処理区分);
    画面仕訳配列作成(時刻元, 入力.画面, 入力.処理区分, 科目, 結果.日付, 結果.伝票番号, 結果.摘要文, 結果.行);
    if (結果.日付.startsWith("ER")) throw 記帳エラー("仕訳作成中", 0, 日付エラー文);
    // Given lines replace the computed ones but go through the same check; date, slip number and
    // summary stay as computed.
    if (入力.行指定) 結果.行 = *入力.行指定;
    行点検(結果.行);

    // Set directly, without the hook, so that a failure to get the lock is reported under this
    // name.
    段.現在 = "記帳開始中";  // taking the book's write lock
    db::Transaction t(共通接続);
    bool 月度を追加 = false;
    if (入力.月度追加) {
      段("月度追加中");
      月度を追加 = 月度領域確保(入力.月度);
    }
    本体(入力, 科目, 結果, 段);
    if (月度を追加) {
      段("月度追加中");
      新月度の片付け(入力.月度);
    }
    // Read under the write lock: nothing that can fail follows the commit,
    // so a committed posting is never reported as rolled back.
    const QString 新最新 = 月度を追加 ? FUN最新処理年月() : QString();
    段("確定中");
    t.commit();
    if (月度を追加) 最新処理年月 = 新最新;
  } catch (const 記帳エラー&) {
    // This handler stands first, since 記帳エラー is also a std::exception; the bare throw keeps a
    // 他端末変更エラー what it is for 伝票記帳実行.
    throw;
  } catch (const db::DbError& e) {
    throw 記帳エラー(段.現在, e.number(), e.text());
  } catch (const std::exception& e) {
    throw 記帳エラー(段.現在, 0, QString::fromLocal8Bit(e.what()));
  }
  return 結果;
}

bool 伝票記帳実行(const 伝票記帳入力& 入力, 伝票記帳結果& 結果) {
  try {
    結果 = 伝票記帳(入力);
  } catch (const 他端末変更エラー& e) {
    他端末変更通知(e);
    return false;
  } catch (const 記帳エラー& e) {
    // A new voucher passes an empty number, as the one it drew was never committed.
    記録異常報告(入力.入力モード == "修正入力1" ? 入力.仕訳番号 : QString(), e.番号, e.場所, e.内容);
    return false;
  }
  if (結果.クレジット未記録) クレジット欄満杯通知();
  return true;
}
