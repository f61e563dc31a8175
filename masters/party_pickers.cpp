/*
 * Reads the postal codes and the 客層 values in use from the customer or supplier register, which 台帳
 * picks from 区分. Only its two fixed names are joined into the SQL, never 区分 itself.
 */
#include "masters/party_pickers.h"

#include "common/globals.h"
#include "common/text_helpers.h"
#include "platform/db.h"

namespace {

QString 台帳(const QString& 区分) {
  return 区分 == QStringLiteral("顧客") ? QStringLiteral("MT_顧客台帳") : QStringLiteral("MT_仕入先台帳");
}

// The last argument makes leftJustified cut longer texts as well as pad shorter ones.
QString 欄(const QString& s) { return s.leftJustified(既使用郵便番号::欄長, QLatin1Char(' '), true); }

}  // namespace

namespace 既使用郵便番号 {

QList<既使用郵便番号行> 一覧(const QString& 区分) {
  db::Query q(共通接続,
              "SELECT DISTINCT r.郵便番号 AS 郵便番号, a.市区町 AS 市区町, a.町字 AS 町字 FROM " + 台帳(区分) +
                  " AS r LEFT JOIN MT_住所_ALL AS a ON a.郵便番号 = r.郵便番号 ORDER BY r.郵便番号");
  QList<既使用郵便番号行> rows;
  while (q.next()) {
    既使用郵便番号行 r;
    // The size is taken before the row is appended, so numbering starts at "0".
    r.番号 = 欄(QString::number(rows.size()));
    r.郵便番号 = 欄(" " + q.text("郵便番号"));
    r.地名 = 欄(" " + 半角空白除去(q.text("市区町")) + " " + 半角空白除去(q.text("町字")));
    rows << r;
  }
  return rows;
}

}  // namespace 既使用郵便番号

namespace 仕客層 {

QStringList 一覧(const QString& 区分) {
  db::Query q(共通接続, "SELECT DISTINCT 客層 FROM " + 台帳(区分) + " ORDER BY 客層");
  QStringList out;
  while (q.next()) out << q.text(0);
  return out;
}

int32_t 層数(const QString& 区分) {
  // Counting over a subquery includes a NULL 客層, which COUNT(DISTINCT) would skip, so the count
  // matches the length of 一覧.
  return db::scalar(共通接続, "SELECT COUNT(*) FROM (SELECT DISTINCT 客層 FROM " + 台帳(区分) + ")").toInt();
}

}  // namespace 仕客層
