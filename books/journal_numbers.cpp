/*
 * Draws journal numbers from both ends of 主仕訳 and looks up the account presets in 自動設定用_科目. New
 * journals count up from the greatest number and opening journals down from the smallest. No
 * number is reserved: each call queries 共通接続 afresh.
 */
#include "books/journal_numbers.h"

#include "common/globals.h"
#include "common/lookups.h"

namespace {
qlonglong 数値(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return 0;
  return v.toString().trimmed().toLongLong();
}
}  // namespace

QString FUN新仕訳番号() {
  // On an empty table MAX is NULL, which 数値 turns into 0, so the first number is 00000001.
  const qlonglong 最大 = 数値(db::scalar(共通接続, "SELECT MAX(仕訳番号) FROM 主仕訳"));
  return QStringLiteral("%1").arg(最大 + 1, 8, 10, QChar('0'));
}

QString FUN初期仕訳番号() {
  const qlonglong 最小 = 数値(db::scalar(共通接続, "SELECT MIN(仕訳番号) FROM 主仕訳"));
  // A smallest number of 01000001 gives 1000000, then 001000000, cut to 01000000.
  return (QStringLiteral("00") + QString::number(最小 - 1)).right(8);
}

void 売上科目一覧取得(QStringList& 一覧, int& 最終位置) {
  一覧.clear();
  db::Query q(共通接続, "SELECT 売上 FROM 自動設定用_科目 ORDER BY 並順");
  while (q.next()) {
    const QString 値 = q.text(0).trimmed();
    bool 数字 = false;
    (void)値.toDouble(&数字);
    if (数字) 一覧 << 値;
  }
  最終位置 = int(一覧.size()) - 1;
}

QString FUN売上相手科目取得(const QString& 科目名) { return 売上相手科目(売上相手科目表(), FUN科目ID取得(科目名)); }

QList<QPair<QString, QString>> 売上相手科目表() {
  QList<QPair<QString, QString>> 表;
  db::Query q(共通接続, "SELECT 売上, 売上相手科目 FROM 自動設定用_科目 ORDER BY 並順");
  while (q.next()) 表.append({q.text(0), q.text(1)});
  return 表;
}

QString 売上相手科目(const QList<QPair<QString, QString>>& 表, const QString& 科目ID) {
  // The first match wins: of duplicate sales accounts the one earliest in 並順 counts.
  for (const auto& [売上, 相手] : 表)
    if (売上 == 科目ID) return 相手;
  return {};
}
