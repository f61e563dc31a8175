/*
 * Turns the coded era dates of the customer detail tables into Western text. The entry point hands
 * table and column pairs to one converter, which writes the new text to the temporary column
 * 仮FILD, drops the old column and passes its name on. The result is declared TEXT(20), and that
 * width is also how a later run knows a column is done.
 */
#include <QDate>
#include <vector>

#include "common/globals.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_older_layouts.h"
#include "platform/db.h"

namespace 更新 {

namespace {

QString 名(const QString& s) { return db::識別子(s); }

// First Western year and length in years of each era.
struct 元号 {
  QChar 字;
  int 元年, 年数;
};
constexpr 元号 元号表[] = {{u'M', 1868, 45}, {u'T', 1912, 15}, {u'S', 1926, 64}, {u'H', 1989, 31}};

// The Western year of era year yy in month mm, or 0 when it is no era date.
int 西暦年(QChar e, const QString& yy, const QString& mm) {
  bool ok1 = false, ok2 = false;
  const int y = yy.toInt(&ok1), m = mm.toInt(&ok2);
  if (!ok1 || !ok2 || yy.size() != 2 || y < 1 || m < 1 || m > 12) return 0;
  // Year 1 is the era's first year itself: S with 64 gives 1926 + 64 - 1 = 1989, while S with 65
  // lies past the era and gives 0.
  for (const 元号& g : 元号表)
    if (g.字 == e) return y <= g.年数 ? g.元年 + y - 1 : 0;
  return 0;
}

void 日付列変換(const QString& 表, const QString& 列) {
  if (!表有無(表) || !列有無(表, 列) || 列幅(表, 列) == 20) return;
  const bool 信用 = 表 == "クレジット欄";
  // The rebuild renumbers the rowids, so it has to come before they are read below.
  if (!信用 && !列有無(表, "連番")) 自動番号列付き再構築(表, "連番", 表 == "顧客家族" ? QStringLiteral("*") : "顧客ID");
  列追加(表, {"仮FILD", "TEXT(20)"});
  状態(表 + "を 変換中　");
  std::vector<std::pair<qint64, QVariant>> 行;
  {
    db::Query q(共通接続, "SELECT rowid, " + 名(列) + " FROM " + 名(表) + " ORDER BY " +
                              (表 == "購入記録" ? 名(列) + ", rowid" : QStringLiteral("rowid")));
    while (q.next()) 行.emplace_back(q.integer(0), q.value(1));
  }
  const int 件数 = int(行.size());
  if (文脈().進捗表示) 文脈().進捗表示(件数 + 1, 0);
  待機();
  const QString sql = "UPDATE " + 名(表) + " SET 仮FILD = ? WHERE rowid = ?";
  for (int i = 0; i < 件数; ++i) {
    if ((i + 1) % 500 == 0 || i + 1 == 件数) {
      if (文脈().件数表示) 文脈().件数表示(QStringLiteral(" %1 / %2").arg(件数).arg(i + 1));
      if (文脈().進捗表示) 文脈().進捗表示(件数 + 1, i + 1);
      待機();
    }
    const QVariant& v = 行[i].second;
    db::exec(共通接続, sql, {FUN旧日付変換(表, v.isNull() ? QString() : v.toString()), 行[i].first});
  }
  待機();
  列削除(表, 列);
  db::exec(共通接続, "ALTER TABLE " + 名(表) + " RENAME COLUMN 仮FILD TO " + 名(列));
}

}  // namespace

QString FUN旧日付変換(const QString& 表, const QString& 旧値) {
  // An empty cell is no date, as "0000000" is.
  const QString v = 旧値.trimmed().isEmpty() ? QStringLiteral("0000000") : 旧値;
  // "4050312" splits into H, year 05, month 03 and day 12, and becomes "1993/03/12".
  QChar e = v.isEmpty() ? QChar() : v[0];
  const QString yy = v.mid(1, 2), mm = v.mid(3, 2);
  switch (e.unicode()) {
    case u'1': e = u'M'; break;
    case u'2': e = u'T'; break;
    case u'3': e = u'S'; break;
    case u'4': e = u'H'; break;
    default: break;
  }
  QString 年 = QStringLiteral("0000");
  if (e != u'0' && yy != "00") {
    // A month of "00" is tested as "01" so that the year is kept: "4050000" gives "1993/00/00".
    const int y = 西暦年(e, yy, mm == "00" ? QStringLiteral("01") : mm);
    if (y > 0) 年 = QStringLiteral("%1").arg(y, 4, 10, QChar('0'));
  }
  if (表 == "クレジット欄") return 年 + "/" + mm;
  return 年 + "/" + mm + "/" + v.right(2);
}

void 保有家族日付変換() {
  日付列変換("保有商品", "購入年月日");
  日付列変換("購入記録", "購入年月日");
  日付列変換("顧客家族", "生年月日");
  日付列変換("クレジット欄", "開始年月");
  日付列変換("クレジット欄", "終了年月");
}

}  // namespace 更新
