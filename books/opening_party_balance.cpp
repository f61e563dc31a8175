/*
 * Lists and stores the opening receivable or payable of each party, one journal per party. モード表
 * picks the ledger, master table, account and sign, so one set of queries serves both modes. A
 * save walks the rows in one transaction and rewrites, adds or deletes the journal of each, and
 * the numbers drawn reach the caller after the commit.
 */
#include "books/opening_party_balance.h"

#include "books/journal_delete.h"
#include "books/journal_lines.h"
#include "books/journal_writer.h"
#include "books/side_tables.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "platform/db.h"

std::function<void(int 行)> 掛金残高書込み通知;

namespace {

struct 表 {
  QString 元帳, 相手列, 台帳, 台帳鍵, 名前列, 科目;
  int 符号;
};

表 モード表(const QString& モード) {
  if (売掛モード(モード)) return {"売掛元帳", "顧客ID", "MT_顧客台帳", "顧客ID", "氏名", 売掛金科目ID, 1};
  return {"買掛元帳", "仕先ID", "MT_仕入先台帳", "仕先ID", "会社名", 買掛金科目ID, -1};
}

// FUN初期仕訳番号, kept below the accounts' opening journal "09999999" even
// when that header is missing (an empty book, or only daily journals), so a
// party never shares its number.
QString 掛仕訳番号採番() {
  // A lowest number of "09999999" gives "09999998", and the next party, seeing that row in the
  // same transaction, gets "09999997". An empty book starts from the preset 9999999 and gives
  // "09999998" too.
  const QVariant 最小 = db::scalar(共通接続, "SELECT MIN(仕訳番号) FROM 主仕訳");
  qlonglong m = 9999999;
  if (最小.isValid() && !最小.isNull()) m = std::min(m, 最小.toString().trimmed().toLongLong());
  return QStringLiteral("%1").arg(m - 1, 8, 10, QChar('0'));
}

void 掛金残高書込み(const QString& モード, const QString& 処理年月, const QString& 締日付, QString& J,
                    const QString& P, double A) {
  if (A == 0) {
    if (!J.trimmed().isEmpty()) 仕訳全削除(J);
    return;
  }
  if (J.trimmed().isEmpty()) J = 掛仕訳番号採番();
  // Rows under the number are cleared from both ledgers, the journal lines and the header, so the
  // writers below start from an empty number and a correction leaves no duplicates.
  for (const char* t : {"売掛元帳", "買掛元帳", "仕訳帳", "主仕訳"})
    db::exec(共通接続, QStringLiteral("DELETE FROM %1 WHERE 仕訳番号 = ?").arg(QString::fromUtf8(t)), {J});
  const bool 売掛 = 売掛モード(モード);
  const QString 科目 = 売掛 ? 売掛金科目ID : 買掛金科目ID;
  仕訳行配列 行;
  行.科目ID[0] = 科目, 行.相手科目ID[0] = 残高科目ID, 行.貸借区分[0] = 売掛 ? 1 : -1, 行.金額[0] = A;
  行.科目ID[1] = 残高科目ID, 行.相手科目ID[1] = 科目, 行.貸借区分[1] = 売掛 ? -1 : 1, 行.金額[1] = A;
  QString 伝票番号 = QStringLiteral("--------");
  const QString 摘要 = 売掛 ? FUN顧客名取得(P) : FUN仕入先名取得(P);
  仕訳データ書込み(J, 摘要, 伝票番号, 処理年月, 締日付, 行, 0, 0, 0, モード);
  if (売掛) 売掛元帳書込み(P, J, QStringLiteral("繰越し額"), 処理年月, {});
  else 買掛元帳書込み(P, J, QStringLiteral("繰越し額"), 処理年月, {});
}

}  // namespace

bool 売掛モード(const QString& モード) { return モード == QStringLiteral("売掛入金"); }

QList<掛残高行> 掛残高一覧(const QString& モード, const QString& 処理年月) {
  const 表 t = モード表(モード);
  const QString sql = QStringLiteral(
                          "SELECT s.仕訳番号, s.%2, TRIM(m.%5), m.新住所, "
                          "  (SELECT SUM(j.金額 * j.貸借区分) FROM 仕訳帳 j WHERE j.仕訳番号 = s.仕訳番号 AND j.科目ID = ?) "
                          "FROM (SELECT DISTINCT 仕訳番号, %2 FROM %1 WHERE 処理年月 <= ?) s "
                          "JOIN %3 m ON m.%4 = s.%2 "
                          "ORDER BY s.仕訳番号 DESC")
                          .arg(t.元帳, t.相手列, t.台帳, t.台帳鍵, t.名前列);
  QList<掛残高行> r;
  db::Query q(共通接続, sql, {t.科目, 処理年月});
  while (q.next()) {
    // Payable lines are stored on side -1, so 3000 owed sums to -3000 and the sign turns it back
    // into 3000. A journal without matching lines reads as 0 and is skipped.
    const double 合計 = q.value(4).toDouble() * t.符号;
    if (合計 == 0) continue;
    r << 掛残高行{q.text(0), q.text(1), q.text(2), q.text(3), 合計};
  }
  return r;
}

QString fun掛仕訳番号取得(const QString& モード, const QString& 相手ID, const QString& 処理年月) {
  const 表 t = モード表(モード);
  return db::scalar(共通接続,
                    QStringLiteral("SELECT 仕訳番号 FROM %1 WHERE %2 = ? AND 処理年月 <= ? ORDER BY rowid LIMIT 1")
                        .arg(t.元帳, t.相手列),
                    {相手ID, 処理年月})
      .toString();
}

bool 相手住所名前読込み(const QString& モード, const QString& 相手ID, QString& 名前, QString& 住所) {
  const 表 t = モード表(モード);
  db::Query q(共通接続,
              QStringLiteral("SELECT TRIM(%1), 新住所 FROM %2 WHERE %3 = ?").arg(t.名前列, t.台帳, t.台帳鍵), {相手ID});
  if (!q.next()) return false;
  名前 = q.text(0);
  住所 = q.text(1);
  return true;
}

void 掛金残高保存(const QString& モード, const QString& 処理年月, const QString& 締日付, QList<掛残高保存行>& 行) {
  // The work is done on a copy: if a write throws, the caller's rows keep their old numbers
  // instead of ones that were rolled back.
  QList<掛残高保存行> 書込み = 行;
  db::Transaction t(共通接続);
  for (int i = 0; i < 書込み.size(); ++i) {
    if (掛金残高書込み通知) 掛金残高書込み通知(i + 1);
    掛金残高書込み(モード, 処理年月, 締日付, 書込み[i].仕訳ID, 書込み[i].相手ID, 書込み[i].金額);
  }
  t.commit();
  行 = 書込み;
}
