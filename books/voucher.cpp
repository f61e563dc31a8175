/*
 * Reads stored journals and easy-journal templates, lays their lines out in screen rows, builds
 * lines from rows again, and carries out the save and the deletion of a voucher. A journal is
 * handled as parallel arrays of 仕訳行数 slots, with side 1 for debit and -1 for credit. Restoring can
 * lose lines that do not fit the screen, so the 再現可能 functions rebuild the lines from the rows and
 * compare them with what was stored. Save and deletion finish their work on the journal first and
 * only then run 繰越利益へ振替処理 with the new and the old month.
 */
#include "books/voucher.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "books/journal_delete.h"
#include "books/month_area_add.h"
#include "books/posting.h"
#include "books/retained_earnings.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/stock_value.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "platform/format.h"

// ---------------------------------------------------------------- reading back

bool 仕訳見出し読込み(const QString& 仕訳番号, 仕訳見出し& 見出し) {
  db::Query q(共通接続, "SELECT 処理年月, 日付, 伝票番号, 摘要文 FROM 主仕訳 WHERE 仕訳番号 = ?", {仕訳番号});
  if (!q.next()) return false;
  見出し = {q.text(0), q.text(1), q.text(2), q.text(3)};
  return true;
}

// Fills 行 in the order of rowid and counts lines beyond 仕訳行数 without storing them, so that 行数
// tells a caller when the array does not hold the whole journal. 担当者 and 部門1 end up with the last
// line's values; slots past the last line are left as they were passed in.
void 仕訳明細読込み(const QString& 仕訳番号, 仕訳行配列& 行, int16_t& 担当者, int16_t& 部門1, int* 行数) {
  db::Query q(共通接続,
              "SELECT 科目ID, 相手科目ID, 貸借区分, 金額, 税対応科目ID, 担当者, 部門1 FROM 仕訳帳 WHERE 仕訳番号 = ? "
              "ORDER BY rowid",
              {仕訳番号});
  int k = 0;
  while (q.next()) {
    if (k < 仕訳行数) {
      行.科目ID[k] = q.text(0);
      行.相手科目ID[k] = q.text(1);
      行.貸借区分[k] = int16_t(q.value(2).toInt());
      行.金額[k] = q.value(3).toDouble();
      行.税対応科目ID[k] = q.text(4);
    }
    担当者 = int16_t(q.value(5).toInt());
    部門1 = int16_t(q.value(6).toInt());
    ++k;
  }
  if (行数) *行数 = k;
}

bool 簡単仕訳雛形読込み(const QString& 登録番号, 簡単仕訳雛形& 雛形, 仕訳行配列& 行) {
  db::Query q(共通接続,
              "SELECT 処理項目, 相手先コード, 摘要文, 掛摘要文, 借方科目, 借方金額, 貸方科目, 貸方金額 "
              "FROM 簡単入力用仕訳データ WHERE 登録番号 = ? ORDER BY rowid",
              {登録番号.trimmed().toInt()});
  const auto 値 = [&q](int c) { return q.value(c).isNull() ? QStringLiteral(" ") : q.text(c); };
  int i = 0;
  while (q.next()) {
    if (i == 0) 雛形 = {値(0), 値(1), 値(2), 値(3)};
    if (i < 科目行数) {
      QString 貸 = q.text(7), 借 = q.text(5);
      // Template credits go to slots 0 to 5 and debits to 6 to 11, the reverse of 振替仕訳配列作成. 振替画面復元
      // goes by the side and not by the slot, so it reads both layouts.
      行.科目ID[i] = q.text(6);
      行.金額[i] = FUNコンマ除去数値(貸);
      行.貸借区分[i] = -1;
      行.科目ID[i + 6] = q.text(4);
      行.金額[i + 6] = FUNコンマ除去数値(借);
      行.貸借区分[i + 6] = 1;
    }
    ++i;
  }
  return i > 0;
}

void 掛相手読込み(const QString& 番号, const QString& 処理区分, QString& 相手ID, QString& 掛摘要文) {
  QString sql;
  if (処理区分 == "売掛入金" || 処理区分 == "売上" || 処理区分 == "売掛振替")
    sql = "SELECT 顧客ID, 摘要文 FROM 売掛元帳 WHERE 仕訳番号 = ?";
  else if (処理区分 == "買掛支払" || 処理区分 == "仕入" || 処理区分 == "買掛振替")
    sql = "SELECT 仕先ID, 摘要文 FROM 買掛元帳 WHERE 仕訳番号 = ?";
  else
    return;
  db::Query q(共通接続, sql, {番号});
  if (!q.next()) return;
  相手ID = q.text(0);
  掛摘要文 = q.text(1);
}

int16_t FUN科目重複有無(const QString& 除外科目, const std::array<QString, 仕訳行数>& 科目ID) {
  const QString 除外 = 除外科目.trimmed();
  for (int i = 0; i < 仕訳行数; ++i) {
    const QString id = 科目ID[i].trimmed();
    if (id.isEmpty() || id == 除外 || id == 消費税科目ID.trimmed()) continue;
    for (int j = i + 1; j < 仕訳行数; ++j)
      if (科目ID[j].trimmed() == id) return 1;
  }
  return 0;
}

void 科目合算(const QString& 除外科目, std::array<QString, 仕訳行数>& 科目ID, std::array<double, 仕訳行数>& 金額,
              std::array<int16_t, 仕訳行数>& 貸借区分) {
  const QString 除外 = 除外科目.trimmed();
  for (int i = 0; i < 仕訳行数; ++i) {
    const QString id = 科目ID[i].trimmed();
    if (id.isEmpty() || id == 除外) continue;
    for (int j = i + 1; j < 仕訳行数; ++j) {
      if (科目ID[j].trimmed() != id) continue;
      // Amounts add as stored whatever their sides; the side is the last one's.
      金額[i] += 金額[j];
      貸借区分[i] = 貸借区分[j];
      科目ID[j].clear();
      金額[j] = 0;
      貸借区分[j] = 0;
    }
  }
}

// The order of the tests decides when a journal fits several kinds: with cash on the debit side
// and receivables on the credit side, the receivable line is found first and gives 売掛入金, not 他入金.
// Duplicated accounts are folded in 行 itself, so a caller that needs its lines unchanged uses the
// const overload below, which works on a copy.
QString FUN処理項目判定(仕訳行配列& 行) {
  const auto 有る = [&行](const auto& 条件) {
    for (int k = 0; k < 仕訳行数; ++k)
      if (行.行有り(k) && 条件(行.科目ID[k].trimmed())) return true;
    return false;
  };
  const auto 位置 = [&行](const QString& 科目) {
    for (int k = 0; k < 仕訳行数; ++k)
      if (行.行有り(k) && 行.科目ID[k].trimmed() == 科目.trimmed()) return k;
    return -1;
  };
  // The first line on the account decides, after any duplicated accounts
  // were folded into their first line; side 0 decides nothing.
  const auto 側で = [&行](int k, const QString& 除外, const char* 借方, const char* 貸方) -> QString {
    if (FUN科目重複有無(除外, 行.科目ID) == 1) 科目合算(QString(), 行.科目ID, 行.金額, 行.貸借区分);
    if (行.貸借区分[k] > 0) return QString::fromUtf8(借方);
    if (行.貸借区分[k] < 0) return QString::fromUtf8(貸方);
    return QString();
  };
  if (有る([](const QString& id) { return id.startsWith("41"); })) return "売上";
  if (有る([](const QString& id) { return id == 仕入科目ID.trimmed(); })) return "仕入";
  if (const int k = 位置(売掛金科目ID); k >= 0) return 側で(k, 現金科目ID, "売掛振替", "売掛入金");
  if (const int k = 位置(買掛金科目ID); k >= 0) return 側で(k, 現金科目ID, "買掛支払", "買掛振替");
  if (const int k = 位置(現金科目ID); k >= 0) return 側で(k, 現金科目ID, "他入金", "他出金");
  if (const int k = 位置(主力口座科目ID); k >= 0) return 側で(k, 主力口座科目ID, "口座の入金", "口座の出金");
  if (有る([](const QString& id) { return id == 商品科目ID.trimmed(); })) return "在庫調整";
  return "その他振替";
}

QString FUN処理項目判定(const 仕訳行配列& 行) {
  仕訳行配列 写し = 行;
  return FUN処理項目判定(写し);
}

QString 処理項目の入力画面(const QString& 処理区分) {
  static const QStringList 売買{"売上", "仕入", "在庫調整"}, 掛{"売掛入金", "売掛振替", "買掛支払", "買掛振替"},
      現金{"他入金", "他出金", "口座の入金", "口座の出金"};
  if (売買.contains(処理区分)) return "会計_仕入売上処理";
  if (掛.contains(処理区分)) return "会計_売掛買掛処理";
  if (現金.contains(処理区分)) return "会計_他現金当座入出金";
  return "会計_振替入力";
}

QString FUN削除可能確認(const QString& 仕訳番号) {
  const int n = db::scalar(共通接続,
                           "SELECT COUNT(*) FROM 仕訳帳 WHERE 仕訳番号 = ? AND trim(科目ID) = ? AND trim(相手科目ID) = ?",
                           {仕訳番号, 先期繰越金科目ID.trimmed(), 当期利益科目ID.trimmed()})
                    .toInt();
  return n > 0 ? "不可" : "可能";
}

// ---------------------------------------------------------------- rows

namespace {

QString 金額表示(double v, const QString& 入力モード) {
  return vb::Format(v, 入力モード == "簡単入力" ? "#,###" : "#,##0");
}

QString 固定科目(const QString& 区分) {
  if (区分 == "売掛入金" || 区分 == "売掛振替") return 売掛金科目ID;
  if (区分 == "買掛支払" || 区分 == "買掛振替") return 買掛金科目ID;
  if (区分 == "他入金" || 区分 == "他出金") return 現金科目ID;
  if (区分 == "口座の入金" || 区分 == "口座の出金") return 主力口座科目ID;
  return {};
}

bool 現金区分(const QString& 区分) {
  return 区分 == "他入金" || 区分 == "他出金" || 区分 == "口座の入金" || 区分 == "口座の出金";
}

double 数値(const QString& s) {
  QString t = s;
  return FUNコンマ除去数値(t);
}

// Lines of no amount carry nothing a correction could lose.
using 行要約 = std::vector<std::tuple<QString, int, qint64>>;

行要約 要約(const 仕訳行配列& 行) {
  行要約 r;
  // Each line is reduced to account, side and amount in hundredths, then sorted, so two journals
  // compare equal whatever slots their lines stand in. Rounding to whole hundredths removes small
  // double errors: 1234.5 becomes 123450. Counterpart accounts are not compared.
  for (int k = 0; k < 仕訳行数; ++k)
    if (行.行有り(k) && 行.金額[k] != 0) r.emplace_back(行.科目ID[k].trimmed(), 行.貸借区分[k], std::llround(行.金額[k] * 100));
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace

void 仕訳画面復元(const QString& 入力モード, const QString& 処理区分, const 仕訳行配列& 行, 伝票行& 画面行, double 税率) {
  const QString 固定 = 固定科目(処理区分).trimmed();
  const bool 現金 = 現金区分(処理区分);
  const QString 税科目 = 消費税科目ID.trimmed();
  const auto 行科目 = [&](int r) { return FUN科目ID取得(画面行.種別名[r]).trimmed(); };
  // First pass: a line goes to the rows already showing its account, otherwise to the first empty
  // row, and is left out when none is free. The fixed account of the kind gets no row, and in the
  // cash kinds the tax lines wait for the second pass, which needs the amounts placed here.
  for (int k = 0; k < 仕訳行数; ++k) {
    const QString id = 行.科目ID[k].trimmed();
    if (id.isEmpty() || id == 固定 || (現金 && id == 税科目)) continue;
    bool 置いた = false;
    for (int r = 0; r < 科目行数; ++r)
      if (!画面行.種別名[r].trimmed().isEmpty() && 行科目(r) == id) {
        画面行.金額欄[r] = 金額表示(行.金額[k], 入力モード);
        置いた = true;
      }
    if (置いた) continue;
    for (int r = 0; r < 科目行数; ++r)
      if (画面行.種別名[r].trimmed().isEmpty()) {
        画面行.種別名[r] = FUN科目名取得(id);
        画面行.金額欄[r] = 金額表示(行.金額[k], 入力モード);
        break;
      }
  }
  if (!現金) return;
  for (int k = 0; k < 仕訳行数; ++k) {
    if (行.科目ID[k].trimmed() != 税科目 || 税科目.isEmpty()) continue;
    const QString 対応 = 行.税対応科目ID[k].trimmed();
    if (!対応.isEmpty()) {
      for (int r = 0; r < 科目行数; ++r)
        if (!画面行.種別名[r].trimmed().isEmpty() && 行科目(r) == 対応) {
          画面行.税金額欄[r] = vb::Format(行.金額[k], "#,###");
          break;
        }
      continue;
    }
    // A tax line that names no account is matched by amount: the first row whose computed tax
    // differs by less than 1 takes it, so 100.5 fits a computed 100 but 101 does not. If an empty
    // row is reached first, a non-zero tax line becomes a row of its own.
    for (int r = 0; r < 科目行数; ++r) {
      if (画面行.種別名[r].trimmed().isEmpty()) {
        if (行.金額[k] != 0) {
          画面行.種別名[r] = FUN科目名取得(税科目);
          画面行.金額欄[r] = 金額表示(行.金額[k], 入力モード);
          break;
        }
        continue;
      }
      if (画面行.金額欄[r].trimmed().isEmpty()) continue;
      if (std::abs(FUN消費税額(数値(画面行.金額欄[r]), 税率) - 行.金額[k]) < 1) {
        画面行.税金額欄[r] = vb::Format(行.金額[k], "#,###");
        break;
      }
    }
  }
}

void 振替画面復元(const QString& 入力モード, const 仕訳行配列& 行, 振替行& 画面行, QStringList* 無い科目) {
  (void)入力モード;  // both formats leave a zero amount empty here
  int 借 = 0, 貸 = 0;
  for (int k = 0; k < 仕訳行数; ++k) {
    if (!行.行有り(k)) continue;
    const QString id = 行.科目ID[k].trimmed();
    QString 名 = FUN科目名取得(id).trimmed();
    const QString 額 = vb::Format(行.金額[k], "#,###");
    // Each side has its own counter, so lines are packed upwards per side: debit, credit, credit
    // in storage gives debit row 1 and credit rows 1 and 2. A line with side 0, or beyond 科目行数 on
    // its side, is dropped; 振替行で再現可能 notices this when the line has an amount.
    const bool 貸方 = 行.貸借区分[k] < 0 && 貸 < 科目行数;
    const bool 借方 = !貸方 && 行.貸借区分[k] > 0 && 借 < 科目行数;
    if (!貸方 && !借方) continue;
    // An account the chart has lost keeps its code in the box, for the save
    // to name and the owner to mend.
    if (名.isEmpty() && !id.isEmpty()) {
      名 = id;
      if (無い科目)
        *無い科目 << QStringLiteral("%1 %2行目の 科目コード [ %3 ] は 勘定科目に 登録されていません")
                         .arg(貸方 ? "貸方" : "借方")
                         .arg((貸方 ? 貸 : 借) + 1)
                         .arg(id);
    }
    if (貸方) {
      画面行.貸方科目[貸] = 名;
      画面行.貸方金額[貸++] = 額;
    } else {
      画面行.借方科目[借] = 名;
      画面行.借方金額[借++] = 額;
    }
  }
}

仕訳行配列 振替仕訳配列作成(const 振替行& 画面行) {
  仕訳行配列 行;
  int 借数 = 0, 貸数 = 0;
  QString 最後借, 最後貸;
  for (int r = 0; r < 科目行数; ++r) {
    if (const double v = 数値(画面行.借方金額[r]); v != 0) {
      行.科目ID[r] = FUN科目ID取得(画面行.借方科目[r]);
      行.金額[r] = v;
      行.貸借区分[r] = 1;
      ++借数;
      最後借 = 行.科目ID[r];
    }
    if (const double v = 数値(画面行.貸方金額[r]); v != 0) {
      行.科目ID[r + 6] = FUN科目ID取得(画面行.貸方科目[r]);
      行.金額[r + 6] = v;
      行.貸借区分[r + 6] = -1;
      ++貸数;
      最後貸 = 行.科目ID[r + 6];
    }
  }
  for (int r = 0; r < 科目行数; ++r) {
    // With exactly one amount on the other side, its account is the counterpart; otherwise it is
    // 諸口科目ID. One debit of 1000 against credits of 600 and 400 gives 諸口科目ID on the debit line and
    // the debit's account on both credit lines. Slots with no line get a counterpart too.
    行.相手科目ID[r] = 貸数 == 1 ? 最後貸 : 諸口科目ID;
    行.相手科目ID[r + 6] = 借数 == 1 ? 最後借 : 諸口科目ID;
  }
  return 行;
}

bool 伝票行で再現可能(const QString& 処理区分, const 伝票行& 画面行, const 仕訳行配列& 保存行, int 保存行数) {
  if (保存行数 > 仕訳行数) return false;
  画面仕訳入力 画面;
  画面.年 = "2000";
  画面.月 = "01";
  画面.日 = "01";
  画面.種別名 = 画面行.種別名;
  画面.金額欄 = 画面行.金額欄;
  画面.税金額欄 = 画面行.税金額欄;
  // The shared 日付エラー文 is kept and put back, so this trial build leaves no trace in it. The date
  // above can be a fixed one because 要約 compares no dates.
  QString 日付, 伝票番号, 摘要文, エラー = 日付エラー文;
  仕訳行配列 行;
  画面仕訳配列作成(QString(), 画面, 処理区分, 日付, 伝票番号, 摘要文, 行);
  日付エラー文 = エラー;
  return 要約(行) == 要約(保存行);
}

bool 振替行で再現可能(const 振替行& 画面行, const 仕訳行配列& 保存行, int 保存行数) {
  if (保存行数 > 仕訳行数) return false;
  return 要約(振替仕訳配列作成(画面行)) == 要約(保存行);
}

// ---------------------------------------------------------------- tax-rate memo

double FUN消費税率メモ読み込み(const QString& 仕訳番号, const QString& 日付) {
  db::Query q(共通接続, "SELECT 税率 FROM 税率MEMTBL WHERE 仕訳番号 = ?", {仕訳番号});
  if (q.next()) return q.value(0).toDouble();
  QString err;
  const QString d = FUN日付変換(日付, "yyyy/mm/dd", err);
  // Without a memo row the rate follows the voucher's date. A date that cannot be converted comes
  // back as ER, and the first ten characters of 処理日付 stand in for it.
  return FUN適用税率(d == "ER" ? 処理日付.left(10) : d, "課税一般");
}

void 消費税率メモ書込み(const QString& 仕訳番号, const QString& 税率文字) {
  const double x = 数値(税率文字);
  db::exec(共通接続, "DELETE FROM 税率MEMTBL WHERE 仕訳番号 = ?", {仕訳番号});
  // The rate arrives as percent text and is stored as a fraction: "10" is kept as 0.1, the form
  // FUN消費税率メモ読み込み returns. Deleting first keeps repeated saves from piling up rows for one
  // journal.
  db::exec(共通接続, "INSERT INTO 税率MEMTBL (仕訳番号, 税率) VALUES (?, ?)", {仕訳番号, x / 100.0});
}

// ---------------------------------------------------------------- save and delete

bool 伝票保存(const 伝票保存入力& 入力, 伝票保存結果& 結果) {
  const bool 修正 = 入力.入力モード == "修正入力1";
  QString 旧月度;
  try {
    // The old month has to be read before posting, because a correction may move the journal to
    // another month and both months are needed afterwards. For a new voucher 旧月度 stays empty.
    if (修正) 旧月度 = FUN仕訳処理年月(入力.修正中仕訳番号);
  } catch (const db::DbError& e) {
    if (入力.読込時指紋 && e.kind() == db::ErrorKind::NoCurrentRow) {
      他端末変更通知(他端末削除エラー(入力.修正中仕訳番号, QStringLiteral("保存")));
      return false;
    }
    記録異常報告(入力.修正中仕訳番号, e.number(), "月度確認中", e.text());
    return false;
  }
  伝票記帳入力 p;
  p.処理区分 = 入力.処理区分;
  p.入力モード = 修正 ? QStringLiteral("修正入力1") : QStringLiteral("通常入力");
  p.仕訳番号 = 入力.修正中仕訳番号;
  p.読込時指紋 = 入力.読込時指紋;
  p.月度 = 入力.月度;
  p.画面 = 入力.画面;
  p.行指定 = 入力.行指定;
  p.担当ID = 入力.担当者;
  p.部門ID = 入力.部門1;
  p.相手ID = 入力.相手ID;
  p.摘要文2 = 入力.摘要文2;
  p.表示先 = 入力.表示先;
  p.月度追加 = true;
  if (入力.税率) p.追加書込み = [税率 = *入力.税率](const QString& 番号) { 消費税率メモ書込み(番号, 税率); };
  伝票記帳結果 r;
  if (!伝票記帳実行(p, r)) return false;
  結果 = {r.仕訳番号, r.日付, {}};
  // The journal is already posted at this point, so trouble in this step goes into 結果.後続 and the
  // result is still true.
  確定後手順(結果.後続, 振替手順, [&] { 繰越利益へ振替処理(入力.月度, 旧月度, "表示"); });
  return true;
}

void 伝票仕訳削除(const QString& 仕訳番号, const std::optional<仕訳指紋>& 読込時) {
  QString 場所 = QStringLiteral("仕訳削除中");
  const auto 段 = [&場所](const char* s) {
    場所 = QString::fromUtf8(s);
    if (記帳工程通知) 記帳工程通知(場所);
  };
  try {
    db::Transaction t(共通接続);
    if (読込時) {
      段("他端末変更確認中");
      仕訳指紋照合(仕訳番号, *読込時, QStringLiteral("削除"));
    }
    段("仕訳削除中");
    仕訳全削除(仕訳番号);
    段("活動情報削除中");
    関連活動情報削除(仕訳番号);
    段("確定中");
    t.commit();
  } catch (const 記帳エラー&) {
    // Rethrown unchanged so that 伝票削除実行 still sees the error's own type and place, and can tell a
    // change by another workstation from other failures.
    throw;
  } catch (const db::DbError& e) {
    throw 記帳エラー(場所, e.number(), e.text());
  } catch (const std::exception& e) {
    throw 記帳エラー(場所, 0, QString::fromLocal8Bit(e.what()));
  }
}

bool 伝票削除実行(const QString& 仕訳番号, const QString& 月度, const QString& 旧月度, 確定後失敗& 後続,
                  const std::optional<仕訳指紋>& 読込時) {
  try {
    伝票仕訳削除(仕訳番号, 読込時);
  } catch (const 他端末変更エラー& e) {
    他端末変更通知(e);
    return false;
  } catch (const 記帳エラー& e) {
    記録異常報告(仕訳番号, e.番号, e.場所, e.内容);
    return false;
  }
  確定後手順(後続, 振替手順, [&] { 繰越利益へ振替処理(月度, 旧月度, "表示"); });
  return true;
}
