#include "print_forms/invoice_amounts.h"

#include "common/globals.h"
#include "counter/delivery_note.h"
#include "platform/db.h"

namespace 請求金額 {

namespace {

QString 日付文字(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

// Lines of the customer's receivable journals; the caller adds its own
// conditions on j (the line) and h (the header).
const QString 元帳行 = QStringLiteral(
    "FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 "
    "WHERE u.顧客ID = ? ");

double 合計(const QString& 式, const QString& 条件, const QVariantList& 値) {
  return db::scalar(共通接続, QStringLiteral("SELECT ifnull(SUM(%1), 0) ").arg(式) + 元帳行 + 条件, 値).toDouble();
}

}  // namespace

double 売掛残高_前(const QString& 顧客ID, const QDate& 前) {
  return 合計(QStringLiteral("j.金額 * j.貸借区分"), QStringLiteral("AND j.科目ID = ? AND h.日付 < ?"),
              {顧客ID, 売掛金科目ID, 日付文字(前)});
}

double 売掛残高_迄(const QString& 顧客ID, const QDate& 終了日) { return 売掛残高_前(顧客ID, 終了日.addDays(1)); }

double FUN売掛残額(const QString& 顧客ID, const QDate& 開始日, const QDate& 終了日, double& 前回残高) {
  前回残高 = 売掛残高_前(顧客ID, 開始日);
  return 売掛残高_迄(顧客ID, 終了日);
}

void 各集計額(const QString& 顧客ID, const QDate& 開始日, const QDate& 終了日, double& 前回残高, double& 掛売上,
             double& 消費税, double& 入金, double& 今回残高) {
  const QString s = 日付文字(開始日), e = 日付文字(終了日.addDays(1));
  const QString 期間 = QStringLiteral("AND h.日付 >= ? AND h.日付 < ? ");
  const QString 貸方 = QStringLiteral("j.金額 * j.貸借区分 * -1"), 符号 = QStringLiteral("j.金額 * j.貸借区分");
  前回残高 = 売掛残高_前(顧客ID, 開始日);
  掛売上 = 合計(貸方, 期間 + QStringLiteral("AND j.科目ID = ?"), {顧客ID, s, e, 掛売上科目ID});
  消費税 = 合計(貸方, 期間 + QStringLiteral("AND j.科目ID = ? AND j.相手科目ID = ?"),
             {顧客ID, s, e, 消費税科目ID, 売掛金科目ID});
  const QString その他 = 期間 + QStringLiteral("AND j.相手科目ID = ? AND j.科目ID NOT IN (?, ?, ?) AND j.貸借区分 = ?");
  掛売上 += 合計(貸方, その他, {顧客ID, s, e, 売掛金科目ID, 売掛金科目ID, 消費税科目ID, 掛売上科目ID, -1});
  入金 = 合計(符号, その他, {顧客ID, s, e, 売掛金科目ID, 売掛金科目ID, 消費税科目ID, 掛売上科目ID, 1});
  今回残高 = 売掛残高_迄(顧客ID, 終了日);
}

void Fun消費税額算出(const QString& 仕訳番号, int32_t& 売掛分消費税額, double& 消費税合計) {
  売掛分消費税額 = int32_t(db::scalar(共通接続,
                                    QStringLiteral("SELECT ifnull(SUM(金額), 0) FROM 仕訳帳 WHERE 仕訳番号 = ? "
                                                   "AND 科目ID = ? AND 相手科目ID = ?"),
                                    {仕訳番号, 消費税科目ID, 売掛金科目ID})
                             .toDouble());
  消費税合計 = db::scalar(共通接続,
                       QStringLiteral("SELECT ifnull(SUM(金額), 0) FROM 仕訳帳 WHERE 仕訳番号 = ? AND 科目ID = ?"),
                       {仕訳番号, 消費税科目ID})
                  .toDouble();
}

void 掛売り以外の金額算出(const QString& 仕訳番号, std::array<QString, 部分数>& 科目一覧,
                          std::array<double, 部分数>& 金額一覧, std::array<double, 部分数>& 消費税一覧) {
  {
    db::Query q(共通接続,
                QStringLiteral("SELECT 科目ID, 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? AND substr(科目ID, 1, 2) = '41' "
                               "AND 科目ID <> ? AND ifnull(相手科目ID, '') <> ? ORDER BY 金額 DESC"),
                {仕訳番号, 売掛金科目ID, 売掛金科目ID});
    for (int k = 0; q.next(); ++k) {
      if (k < 部分数) {
        科目一覧[size_t(k)] = q.text(0);
        金額一覧[size_t(k)] = -q.number(1);
      } else {
        金額一覧[部分数 - 1] -= q.number(1);
      }
    }
  }
  db::Query q(共通接続,
              QStringLiteral("SELECT 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? AND 科目ID = ? AND ifnull(相手科目ID, '') <> ? "
                             "ORDER BY 金額 DESC"),
              {仕訳番号, 消費税科目ID, 売掛金科目ID});
  for (int k = 0; q.next(); ++k) {
    if (k < 部分数) 消費税一覧[size_t(k)] = -q.number(0);
    else 消費税一覧[部分数 - 1] -= q.number(0);
  }
}

void 住所読込み(const QString& 顧客ID, QString& 氏名, QString& 住所, QString& 郵便番号) {
  納品書::住所読込み(顧客ID, 氏名, 住所, 郵便番号);
}

}  // namespace 請求金額
