#include "maintenance/starter_book.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

#include "common/schema_scripts.h"
#include "platform/db.h"

namespace 立上ブック {

namespace {

// The starter's calendar: fiscal years close with December, the months at
// their end (closing day 31, method 0).
constexpr int 決算月 = 12;
const QString 決算月日 = QStringLiteral("1231");

// The fiscal-year label of month 月度 under the book's numbering rule.
QString 処理年度(db::Connection& c, const QString& 月度) {
  const QString 方式 =
      db::scalar(c, "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = '年度設定方式' LIMIT 1").toString();
  const int y = 月度.left(4).toInt();
  const int m = 月度.right(2).toInt();
  int 年度;
  if (方式 == QStringLiteral("終了月の年"))
    年度 = m > 決算月 ? y + 1 : y;
  else
    年度 = m > 決算月 ? y : y - 1;
  return QString::number(年度);
}

}  // namespace

void 作成(const QString& file, const QString& 月度) {
  static const QRegularExpression form(QStringLiteral("^[0-9]{4}(0[1-9]|1[0-2])$"));
  if (!form.match(月度).hasMatch() || 月度.left(4).toInt() < 1)
    throw std::invalid_argument("starter month must be yyyymm: " + 月度.toStdString());

  const QString work = file + ".part";
  QFile::remove(work);
  {
    db::Connection c;
    c.create(work);
    {
      db::Transaction t(c);
      for (const QString& name : 帳簿スキーマ::スクリプト一覧()) db::execScript(c, 帳簿スキーマ::スクリプト(name));

      // The one month area, which is the books' opening month: it holds the
      // opening journal, and daily entry begins in the month after it.
      db::exec(c,
               "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, ?, 0)",
               {月度, 処理年度(c, 月度), 決算月日});
      // Its opening journal, dated the first day of a month area that has no
      // journal yet.
      const QString 初日 = 月度.left(4) + "/" + 月度.right(2) + "/01";
      db::exec(c,
               "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) "
               "VALUES ('09999999', ?, '繰越し額', '--------', ?)",
               {初日, 月度});
      db::exec(c, "UPDATE MT_顧客台帳 SET 登録年月 = ? WHERE 顧客ID = '100000'", {月度});
      db::exec(c, "UPDATE MT_仕入先台帳 SET 登録年月 = ? WHERE 仕先ID = '200000'", {月度});
      t.commit();
    }
    c.close();
  }
  QFile::remove(file);
  if (!QFile::rename(work, file))
    throw db::DbError(db::ErrorKind::Other, 0, "cannot move the starter book into place: " + file);
}

QString 既定月度(const QDate& 今日) { return 今日.addMonths(-1).toString("yyyyMM"); }

}  // namespace 立上ブック
