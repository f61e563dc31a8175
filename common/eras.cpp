/*
 * Fills the global era arrays from 年号表 and answers from them whether a text names a registered
 * era. The load has to run first: the lookup reads the arrays alone, finds nothing while they are
 * empty, and after a change to the table answers from the old rows until the next load. The two
 * month functions leave the conversion to FUN日付変換.
 */
#include "common/eras.h"

#include <QDate>
#include <stdexcept>
#include <vector>

#include "common/dates.h"
#include "common/globals.h"
#include "platform/db.h"
#include "platform/era_calendar.h"

namespace {

struct 年号行 {
  QString 名1, 名2, 名3;
  QDate 終了日;
};

}  // namespace

void 年号表読込み() {
  // Cleared first, so that reloading a shorter table leaves no era of the previous load behind.
  OS対応年号数 = 0;
  OS年号有効終了日 = QDate();
  for (auto& 行 : 年号名配列) 行.fill(QString());
  年号終了日配列.fill(QDate());

  std::vector<年号行> 行一覧;
  {
    db::Query q(共通接続,
                QStringLiteral("SELECT 年号名1, 年号名2, 年号名3, 終了西暦年月日 FROM 年号表 "
                               "ORDER BY 終了西暦年月日, NO"));
    while (q.next())
      行一覧.push_back({q.text(0), q.text(1), q.text(2),
                        QDate::fromString(q.text(3).left(10), QStringLiteral("yyyy/MM/dd"))});
  }

  // The leading eras the platform calendar reads by their letter.
  const auto& 暦 = era_calendar::現在();
  std::size_t 対応数 = 0;
  // Stops at the first era the calendar cannot read; a readable one after it is not counted.
  while (対応数 < 行一覧.size() && 対応数 < 年号終了日配列.size() &&
         暦.日付か(行一覧[対応数].名1 + QStringLiteral(" 1/01/01")))
    ++対応数;
  OS対応年号数 = int16_t(対応数);
  if (対応数 > 0) OS年号有効終了日 = 行一覧[対応数 - 1].終了日;

  年号終了日配列[0] = QDate(1868, 9, 8);
  for (std::size_t i = 0; i < 行一覧.size(); ++i) {
    if (i + 1 >= 年号終了日配列.size()) throw std::out_of_range("年号表: 年号が7件を越えています");
    年号名配列[i + 1][1] = 行一覧[i].名1;
    年号名配列[i + 1][2] = 行一覧[i].名2;
    年号名配列[i + 1][3] = 行一覧[i].名3;
    年号終了日配列[i + 1] = 行一覧[i].終了日;
  }
}

QString FUN年号対応(const QString& 年号名, const QString& 対象) {
  Q_UNUSED(対象);  // "Sorvane", every era of the table: the only scope there is
  if (年号名.isEmpty()) throw std::invalid_argument("FUN年号対応: 年号名が空です");
  return 年号対応有り(年号名) ? QStringLiteral("有対応") : QStringLiteral("未対応");
}

bool 年号対応有り(QStringView 年号名) {
  if (年号名.isEmpty()) return false;
  const char16_t c = 年号名[0].unicode();
  // "H" is looked up in column 1 and "平成" in column 3; a lone U+00FF gets column 0 and is not
  // found.
  const int 列 = 年号名.size() >= 2 ? 3 : c < 255 ? 1 : c > 255 ? 2 : 0;
  if (列 != 0)
    for (std::size_t i = 1; i < 年号名配列.size(); ++i) {
      const QString& 名 = 年号名配列[i][std::size_t(列)];
      if (!名.isEmpty() && 名 == 年号名) return true;
    }
  return false;
}

QString FUN年月和暦年(const QString& 処理年月) {
  return FUN日付変換(処理年月.left(4) + u'/' + 処理年月.right(2), QStringLiteral("gee"), 日付エラー文);
}

QString FUN年月和暦表示(const QString& 処理年月) {
  return FUN日付変換(処理年月.left(4) + u'/' + 処理年月.right(2), QStringLiteral("g ee年 mm月"), 日付エラー文);
}
