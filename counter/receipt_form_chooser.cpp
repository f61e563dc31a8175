/*
 * Lists the journals of one kind of money received as display rows, one row per journal line plus
 * an extra row for a long memo. データ読込みSUB builds a single condition with its bound values, counts
 * with it, and reads the lines only when the count is acceptable. Journals are recognised by a
 * change of number between consecutive rows, so each sort order must keep the lines of a journal
 * together. The buffer is not cleared by the listing; the caller runs 消去 before reusing it.
 */
#include "counter/receipt_form_chooser.h"

#include <algorithm>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "platform/db.h"
#include "platform/format.h"

namespace 領収書選択 {

namespace {

QString 切る(const QString& s, int 幅) { return s.left(幅); }

// The memo text as a LIKE pattern that matches it literally.
QString 含む(const QString& 文字) {
  QString e = 文字;
  // The backslash must be escaped first, or the backslashes added for "%" and "_" would be
  // doubled. "5%" becomes "%5\%%".
  e.replace('\\', QStringLiteral("\\\\")).replace('%', QStringLiteral("\\%")).replace('_', QStringLiteral("\\_"));
  return '%' + e + '%';
}

}  // namespace

const QString& 表示行データ::欄(int 列) const {
  switch (列) {
    case 0: return 月日欄;
    case 1: return 借方科目欄;
    case 2: return 貸方科目欄;
    case 3: return 借方金額欄;
    case 4: return 貸方金額欄;
    case 5: return 摘要欄;
    case 6: return 伝票番号欄;
    default: return 仕訳番号欄;
  }
}

QString 処理項目(const QString& 表示名) {
  if (表示名 == QStringLiteral("現金売上")) return QStringLiteral("売上");
  if (表示名 == QStringLiteral("売掛入金")) return QStringLiteral("売掛入金");
  if (表示名 == QStringLiteral("その他の現金入金")) return QStringLiteral("他入金");
  return {};
}

// The listing fills only the cells a row needs, so without this the other cells would still show
// an earlier listing. The vectors keep their size, which the row indexing relies on.
void 表示データ::消去() {
  std::fill(行.begin(), 行.end(), 表示行データ{});
  std::fill(行色FLAG.begin(), 行色FLAG.end(), false);
}

void データ読込みSUB(const QString& 項目, const QString& 摘要文, 並順 順, int& 件数, int32_t& 仕訳数, int& 行数,
                    int32_t 開始年月, int32_t 終了年月, 表示データ& 表示) {
  const int32_t 始 = std::min(開始年月, 終了年月), 終 = std::max(開始年月, 終了年月);
  const QString 始月 = QStringLiteral("%1").arg(始, 6, 10, QChar('0'));
  const QString 終月 = QStringLiteral("%1").arg(終, 6, 10, QChar('0'));

  // The journals of the kind, by the fixed accounts bound as values.
  QString 種類;
  // The values are bound by position: the two months, then the accounts of the kind, then the memo
  // pattern. A new placeholder in the SQL needs its value at the same place here.
  QVariantList 値{始月, 終月};
  if (項目 == QStringLiteral("売掛入金")) {
    種類 = "SELECT 仕訳番号 FROM 仕訳帳 WHERE 科目ID = ? AND 貸借区分 = -1";
    値 << 売掛金科目ID;
  } else if (項目 == QStringLiteral("他入金")) {
    種類 = "SELECT 仕訳番号 FROM 仕訳帳 WHERE 科目ID = ? AND 貸借区分 = 1 AND 相手科目ID <> ? AND 相手科目ID <> ?";
    値 << 現金科目ID << 現金売上科目ID << 売掛金科目ID;
  } else {
    種類 = "SELECT 仕訳番号 FROM 仕訳帳 WHERE 科目ID = ?";
    値 << 現金売上科目ID;
  }
  // The kind is tested in a subquery on the journal number, so a matching journal is listed with
  // its other lines too, not just the line that matched.
  QString 条件 = QStringLiteral(
                   " FROM (主仕訳 INNER JOIN 仕訳帳 ON 主仕訳.仕訳番号 = 仕訳帳.仕訳番号) INNER JOIN MT_勘定科目 ON "
                   "MT_勘定科目.科目ID = 仕訳帳.科目ID WHERE 主仕訳.処理年月 >= ? AND 主仕訳.処理年月 <= ? AND "
                   "仕訳帳.仕訳番号 IN (") +
                 種類 + ")";
  if (!摘要文.trimmed().isEmpty()) {
    条件 += QStringLiteral(" AND 主仕訳.摘要文 LIKE ? ESCAPE '\\'");
    値 << 含む(摘要文);
  }
  QString 並び;
  switch (順) {
    case 並順::入力順:
      // Debit is 1 and credit -1, so of two lines with equal amounts the debit comes first.
      並び = "仕訳帳.仕訳番号, 主仕訳.日付, 仕訳帳.金額 DESC, 仕訳帳.貸借区分 DESC";
      break;
    case 並順::日付順:
      並び = "主仕訳.日付, 仕訳帳.仕訳番号, 仕訳帳.金額 DESC, 仕訳帳.貸借区分 DESC";
      break;
    case 並順::伝票順:
      並び = "主仕訳.伝票番号, 仕訳帳.仕訳番号, 主仕訳.日付, 仕訳帳.金額 DESC, 仕訳帳.貸借区分 DESC";
      break;
  }

  件数 = db::scalar(共通接続, "SELECT COUNT(*)" + 条件, 値).toInt();
  // Outside the limits only 件数 has been set; 行数, 仕訳数 and the buffer keep what the caller had in
  // them.
  if (件数 < 1 || 件数 > 最大件数) return;

  db::Query q(共通接続,
              "SELECT 仕訳帳.仕訳番号, 主仕訳.日付, 主仕訳.摘要文, 主仕訳.伝票番号, 仕訳帳.貸借区分, 仕訳帳.金額, "
              "MT_勘定科目.科目名" +
                  条件 + " ORDER BY " + 並び,
              値);
  bool 仕訳色FLAG = false;
  QString 前仕訳番号;
  bool 前有り = false;
  行数 = 0;
  仕訳数 = 0;
  const bool 複数月 = 始 != 終;
  // One pass can fill two rows, so it starts at 64,998 at the latest and ends at 65,000, the last
  // element.
  while (q.next() && 行数 < 最大行数 - 1) {
    const QString 番号 = q.text(0);
    const QString 日付 = q.text(1);
    const int 貸借 = q.value(4).toInt();
    const double 金額 = q.value(5).toDouble();
    const QString 科目名 = q.text(6);
    const bool 同じ仕訳 = 前有り && 番号 == 前仕訳番号;
    ++行数;
    if (!同じ仕訳) {
      ++仕訳数;
      仕訳色FLAG = !仕訳色FLAG;
    }
    表示.行色FLAG[size_t(行数)] = 仕訳色FLAG;
    表示行データ& r = 表示.行[size_t(行数)];
    // A zero amount prints "0" on a journal's first line and blank on its further lines.
    const QString 額 = vb::Format(金額, 同じ仕訳 ? QStringLiteral("#,###") : QStringLiteral("#,###0"));
    if (貸借 == 1) {
      r.借方科目欄 = 切る(科目名, 25);
      r.借方金額欄 = 切る(額, 45);
    } else {
      r.貸方科目欄 = 切る(科目名, 25);
      r.貸方金額欄 = 切る(額, 25);
    }
    if (!同じ仕訳) {
      r.月日欄 = 日付.mid(5, 5);
      // The era year goes under the month and day, in the row below. If the next journal already
      // starts there, its own month and day replace it.
      if (複数月) 表示.行[size_t(行数 + 1)].月日欄 = 切る(FUN日付変換(日付.left(10), QStringLiteral("gee"), 日付エラー文), 25);
      const QString 摘要 = q.text(2).trimmed();
      r.伝票番号欄 = 切る(q.text(3), 25);
      r.仕訳番号欄 = 切る(番号, 25);
      if (FUNバイト長(摘要) > 24) {
        int16_t 幅 = 24;
        QString 前半, 後半;
        バイト幅分割(摘要, 幅, 前半, 後半);
        r.摘要欄 = 切る(前半, 25);
        // The rest of the memo takes a row of its own in the same colour, so the journal's next
        // line starts one row further down.
        ++行数;
        表示.行[size_t(行数)].摘要欄 = 切る(後半, 25);
        表示.行色FLAG[size_t(行数)] = 仕訳色FLAG;
      } else {
        r.摘要欄 = 切る(摘要, 25);
      }
    }
    前仕訳番号 = 番号;
    前有り = true;
  }
}

}  // namespace 領収書選択
