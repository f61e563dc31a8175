#include "print_forms/invoice_amounts.h"

#include "common/globals.h"
#include "counter/delivery_note.h"
#include "platform/db.h"

#include <QStringBuilder>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace 請求金額 {

QString 日付文字(const QDate& d) {
  // written directly for the years of four digits, the day found once: each
  // invoice bounds its statements by two of these and prints its last day
  int 年 = 0, 月 = 0, 日 = 0;
  d.getDate(&年, &月, &日);
  if (!d.isValid() || 年 < 1000 || 年 > 9999) return d.toString(QStringLiteral("yyyy/MM/dd"));
  const auto 桁 = [](int v) { return QChar(u'0' + v % 10); };
  const QChar b[10] = {桁(年 / 1000), 桁(年 / 100), 桁(年 / 10), 桁(年), u'/', 桁(月 / 10), 桁(月), u'/', 桁(日 / 10), 桁(日)};
  return QString(b, 10);
}

namespace {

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
  // One pass over the customer's lines through the period; which sum a line
  // feeds is told by the statement, as text compares there.
  db::Query q(共通接続,
              QStringLiteral("SELECT j.金額 * j.貸借区分, h.日付 >= ?2, j.科目ID = ?3, j.科目ID = ?4 AND j.相手科目ID = ?3, "
                             "j.相手科目ID = ?3 AND j.科目ID NOT IN (?3, ?4, ?5), j.貸借区分, j.科目ID = ?5 "
                             "FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 "
                             "WHERE u.顧客ID = ?1 AND h.日付 < ?6"),
              {顧客ID, 日付文字(開始日), 売掛金科目ID, 消費税科目ID, 掛売上科目ID, 日付文字(終了日.addDays(1))});
  前回残高 = 掛売上 = 消費税 = 入金 = 今回残高 = 0;
  while (q.next()) {
    const double 額 = q.number(0);
    if (q.number(2) == 1) {
      今回残高 += 額;
      if (q.number(1) != 1) 前回残高 += 額;
    }
    if (q.number(1) != 1) continue;
    if (q.number(6) == 1) 掛売上 -= 額;
    if (q.number(3) == 1) 消費税 -= 額;
    if (q.number(4) == 1) {
      if (q.number(5) == -1) 掛売上 -= 額;
      else if (q.number(5) == 1) 入金 += 額;
    }
  }
}

namespace {

// A stable sort; a few rows, as most sorts here have, are put in place one
// by one rather than through a buffer taken for each sort.
template <class 先頭, class 比較>
void 安定整列(先頭 b, 先頭 e, 比較 前か) {
  if (e - b > 16) return std::stable_sort(b, e, 前か);
  for (先頭 i = b; i != e; ++i) std::rotate(std::upper_bound(b, i, *i, 前か), i, i + 1);
}

// A line of a journal as the figures read it; 金額 NULL sorts after the others.
struct 額の行 {
  QString 科目ID, 相手科目ID;
  double 金額 = 0;
  bool 空 = false;
};

// The columns of 額の行, then the journal; in the order of the journal
// number index, which the figures' largest-first order keeps for equal
// amounts.
const QString 額の列 = QStringLiteral("j.科目ID, j.相手科目ID, j.金額, j.仕訳番号 ");
const QString 額の順 = QStringLiteral(" ORDER BY j.仕訳番号, j.科目ID, j.貸借区分, j.金額, j.担当者, j.部門1, j.相手科目ID");

額の行 額の行読取り(const db::Query& q, int 先 = 0) {
  return {q.text(先), q.text(先 + 1), q.number(先 + 2), q.isNull(先 + 2)};
}

// A column's text as q.text gives it, decoded once: accounts, products and
// names come again on many rows, and a shared copy of the text decoded
// before costs no allocation. The first 32 texts are kept.
class 文字控え {
 public:
  QString operator()(const db::Query& q, int 列) {
    if (q.type(列) != db::Query::Type::Text) return q.text(列);
    return 文(q.utf8(列));
  }
  // The text of a column read as UTF-8 already.
  QString 文(QByteArrayView v) {
    for (const auto& [b, s] : 控え_)
      if (QByteArrayView(b) == v) return s;
    QString s = QString::fromUtf8(v);
    if (控え_.size() < 32) 控え_.emplace_back(v.toByteArray(), s);
    return s;
  }

 private:
  std::vector<std::pair<QByteArray, QString>> 控え_;
};

// The same, the two accounts given as the reader took their UTF-8 (absent
// unless text).
額の行 額の行読取り(const db::Query& q, int 先, const std::optional<QByteArrayView>& 科目,
                   const std::optional<QByteArrayView>& 相手, 文字控え& 控え) {
  return {科目 ? 控え.文(*科目) : q.text(先), 相手 ? 控え.文(*相手) : q.text(先 + 1), q.number(先 + 2),
          q.isNull(先 + 2)};
}

// The figures of one journal's lines (in the order above) and goods total.
仕訳の額 額にする(std::vector<額の行>& 行々, double 品売価合計) {
  安定整列(行々.begin(), 行々.end(),
           [](const 額の行& a, const 額の行& b) { return a.空 != b.空 ? b.空 : !a.空 && a.金額 > b.金額; });
  仕訳の額 r;
  r.品売価合計 = 品売価合計;
  double 売掛分 = 0;
  for (const 額の行& l : 行々) {
    if (l.科目ID == 消費税科目ID) {
      r.消費税合計 += l.金額;
      if (l.相手科目ID == 売掛金科目ID) {
        売掛分 += l.金額;
      } else if (r.税件数 < 部分数) {
        r.消費税一覧[size_t(r.税件数++)] = -l.金額;
      } else {
        r.消費税一覧[部分数 - 1] -= l.金額;
      }
    }
    if (l.科目ID.startsWith(u"41") && l.科目ID != 売掛金科目ID && l.相手科目ID != 売掛金科目ID) {
      if (r.部分件数 < 部分数) {
        r.科目一覧[size_t(r.部分件数)] = l.科目ID;
        r.金額一覧[size_t(r.部分件数++)] = -l.金額;
      } else {
        r.金額一覧[部分数 - 1] -= l.金額;
      }
    }
  }
  r.売掛分消費税額 = int32_t(売掛分);
  return r;
}

double 整数化(double v) { return std::nearbyint(v); }

}  // namespace

仕訳の額 一仕訳の額(const QString& 仕訳番号) {
  std::vector<額の行> 行々;
  db::Query q(共通接続, "SELECT " + 額の列 + "FROM 仕訳帳 j WHERE j.仕訳番号 = ?" + 額の順, {仕訳番号});
  while (q.next()) 行々.push_back(額の行読取り(q));
  double 品 = 0;
  db::Query g(共通接続, QStringLiteral("SELECT 販売金額 FROM 商品出納帳 WHERE 仕訳番号 = ?"), {仕訳番号});
  while (g.next()) 品 += 整数化(g.number(0));
  return 額にする(行々, 品);
}

QString 期間の仕訳表() {
  // Led by the customer's ledger rows: the "+" keeps a period of the whole
  // shop's journals from being walked through the date index.
  return QStringLiteral(
      "(SELECT DISTINCT u.仕訳番号 FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 "
      "WHERE u.顧客ID = ? AND +h.日付 >= ? AND +h.日付 < ?) x ");
}

QVariantList 期間の仕訳値(const QString& 顧客ID, const QDate& 開始日, const QDate& 終了日) {
  return {顧客ID, 日付文字(開始日), 日付文字(終了日.addDays(1))};
}

QHash<QString, 仕訳の額> 期間の仕訳の額(const QString& 顧客ID, const QDate& 開始日, const QDate& 終了日) {
  const QString 仕訳 = 期間の仕訳表();
  const QVariantList 値 = 期間の仕訳値(顧客ID, 開始日, 終了日);
  QHash<QString, double> 品;
  db::Query g(共通接続, "SELECT x.仕訳番号, s.販売金額 FROM " + 仕訳 + "JOIN 商品出納帳 s ON s.仕訳番号 = x.仕訳番号", 値);
  while (g.next()) 品[g.text(0)] += 整数化(g.number(1));
  QHash<QString, 仕訳の額> r;
  db::Query q(共通接続, "SELECT " + 額の列 + "FROM " + 仕訳 + "JOIN 仕訳帳 j ON j.仕訳番号 = x.仕訳番号" + 額の順, 値);
  std::vector<額の行> 行々;
  QString 番号;
  auto 閉じる = [&] {
    if (!番号.isEmpty()) r.insert(番号, 額にする(行々, 品.value(番号)));
    行々.clear();
  };
  while (q.next()) {
    if (q.text(3) != 番号) {
      閉じる();
      番号 = q.text(3);
    }
    行々.push_back(額の行読取り(q));
  }
  閉じる();
  return r;
}

void Fun消費税額算出(const QString& 仕訳番号, int32_t& 売掛分消費税額, double& 消費税合計) {
  const 仕訳の額 a = 一仕訳の額(仕訳番号);
  売掛分消費税額 = a.売掛分消費税額;
  消費税合計 = a.消費税合計;
}

void 掛売り以外の金額算出(const QString& 仕訳番号, std::array<QString, 部分数>& 科目一覧,
                          std::array<double, 部分数>& 金額一覧, std::array<double, 部分数>& 消費税一覧) {
  部分を写す(一仕訳の額(仕訳番号), 科目一覧, 金額一覧, 消費税一覧);
}

void 部分を写す(const 仕訳の額& a, std::array<QString, 部分数>& 科目一覧, std::array<double, 部分数>& 金額一覧,
               std::array<double, 部分数>& 消費税一覧) {
  for (int k = 0; k < a.部分件数; ++k) {
    科目一覧[size_t(k)] = a.科目一覧[size_t(k)];
    金額一覧[size_t(k)] = a.金額一覧[size_t(k)];
  }
  for (int k = 0; k < a.税件数; ++k) 消費税一覧[size_t(k)] = a.消費税一覧[size_t(k)];
}

namespace {

// Texts in the order SQLite's BINARY collation puts their UTF-8, the order
// of their code points: the UTF-16 units keep it but for the surrogates,
// which stand for code points above the units from U+E000 and are lifted
// above them here. The texts come decoded from the book, so well formed.
int 文字順(QStringView a, QStringView b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    int x = a[i].unicode(), y = b[i].unicode();
    if (x == y) continue;
    if (x >= 0xD800 && y >= 0xD800) {
      x += x >= 0xE000 ? -0x800 : 0x2000;
      y += y >= 0xE000 ? -0x800 : 0x2000;
    }
    return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

QString 文字列の配列(const QStringList& 一覧) {
  const auto 素 = [](QChar c) { return c != u'"' && c != u'\\' && c.unicode() >= 0x20; };
  QString r;
  qsizetype n = 2;
  for (const QString& s : 一覧) n += s.size() + 3;
  r.reserve(n);
  r += u'[';
  for (const QString& s : 一覧) {
    if (r.size() > 1) r += u',';
    r += u'"';
    // journal numbers and the like need no escape: taken whole
    if (std::all_of(s.begin(), s.end(), 素)) {
      r += s;
    } else {
      for (const QChar c : s) {
        if (c == u'"' || c == u'\\') r += u'\\';
        if (c.unicode() < 0x20) r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else r += c;
      }
    }
    r += u'"';
  }
  r += u']';
  return r;
}

namespace {

int 分類名保持深さ = 0;
std::optional<QHash<QString, QStringList>> 保持中の分類名;

// The class names of a read: those kept while a holder lives, else the
// read's own.
std::optional<QHash<QString, QStringList>>& 分類名の控え(std::optional<QHash<QString, QStringList>>& 自前) {
  return 分類名保持深さ > 0 ? 保持中の分類名 : 自前;
}

}  // namespace

分類名保持::分類名保持() { ++分類名保持深さ; }

分類名保持::~分類名保持() {
  if (--分類名保持深さ == 0) 保持中の分類名.reset();
}

期間の請求 期間読込み(const QString& 顧客ID, const QDate& 開始日, const QDate& 終了日, bool 明細) {
  期間の請求 r;
  const QString 始 = 日付文字(開始日), 迄 = 日付文字(終了日.addDays(1));
  // Every line of every ledger row of the customer up to the later of the
  // two bounds, a ledger row's lines in the journal number index's order
  // (the order 額の順 asks for). The ledger leads: a period of the shop's
  // journals is never walked. The columns are the rows' own: which sums a
  // line feeds is told here, as the statement would tell it.
  db::Query q(共通接続,
              QStringLiteral("SELECT u.仕訳番号, ifnull(u.摘要文, ''), h.日付, substr(h.日付, 1, 10), j.科目ID, j.相手科目ID, "
                             "j.金額, j.金額 * j.貸借区分, j.貸借区分, u.rowid "
                             "FROM 売掛元帳 u CROSS JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 "
                             "CROSS JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 "
                             "WHERE u.顧客ID = ?1 AND h.日付 < ?2 "
                             "ORDER BY u.仕訳番号, u.rowid, j.科目ID, j.貸借区分, j.金額, j.担当者, j.部門1, j.相手科目ID"),
              {顧客ID, std::max(始, 迄)});
  const QByteArray 始8 = 始.toUtf8(), 迄8 = 迄.toUtf8();
  // an account as bound (a null text is NULL), and a text column equal to
  // it as "=" tells: never for NULL on either side
  const auto 科目 = [](const QString& s) { return s.isNull() ? std::optional<QByteArray>() : s.toUtf8(); };
  const std::optional<QByteArray> 売掛8 = 科目(売掛金科目ID), 税8 = 科目(消費税科目ID), 掛売上8 = 科目(掛売上科目ID);
  // a row's two accounts, read once: absent unless text
  std::optional<QByteArrayView> 科目8, 相手8;
  const auto 等しい = [](const std::optional<QByteArrayView>& 列, const std::optional<QByteArray>& 文) {
    return 文 && 列 && *列 == QByteArrayView(*文);
  };
  // The journal being read: its first ledger row's lines count once.
  QString 番号, 摘要, 日付, 日;
  qint64 最初の行 = -1;
  std::vector<額の行> 行々;
  // its receivable lines per side: the side (NULL apart), the sum, any not NULL
  struct 側 {
    bool 空 = false;
    double 区分 = 0, 和 = 0;
    bool 有り = false;
  };
  std::vector<側> 側々;
  struct 並べる行 {
    QString 日;
    仕訳行 行;
    bool 空;
    double 区分;
  };
  std::vector<並べる行> 一覧;
  bool 読んだ = false, 期間内 = false;
  // the date of each of r.仕訳
  std::vector<QString> 日付々;
  auto 閉じる = [&] {
    if (!読んだ || !期間内) return;
    r.仕訳.push_back(番号);
    日付々.push_back(日付);
    if (明細) r.額.emplace(番号, 額にする(行々, 0));
    for (const 側& s : 側々)
      一覧.push_back({日, {日付, 摘要.trimmed(), 番号, s.有り ? s.和 : 0, int16_t(s.空 ? 0 : std::lround(s.区分))}, s.空, s.区分});
  };
  // the date's place against the two bounds, as "<" and ">=" compare a
  // text column with a text: NULL neither, a number before any text, a blob
  // after it
  qint64 前の行 = -1;
  bool 始以後 = false, 迄以前 = false;
  QByteArray 番号8;
  // accounts, products and classes come again on every invoice of a run:
  // their texts are decoded once for the thread
  thread_local 文字控え 科目控え;
  while (q.next()) {
    const qint64 行 = q.integer(9);
    if (!読んだ || 行 != 前の行) {
      前の行 = 行;
      switch (q.type(2)) {
        case db::Query::Type::Null: 始以後 = 迄以前 = false; break;
        case db::Query::Type::Text: {
          const QByteArrayView d = q.utf8(2);
          始以後 = d.compare(QByteArrayView(始8)) >= 0;
          迄以前 = d.compare(QByteArrayView(迄8)) < 0;
          break;
        }
        case db::Query::Type::Blob: 始以後 = true, 迄以前 = false; break;
        default: 始以後 = false, 迄以前 = true; break;
      }
    }
    const double 額 = q.number(7);
    科目8 = 相手8 = std::nullopt;
    if (q.type(4) == db::Query::Type::Text) 科目8 = q.utf8(4);
    if (q.type(5) == db::Query::Type::Text) 相手8 = q.utf8(5);
    const bool 売掛 = 等しい(科目8, 売掛8);
    if (売掛) {
      if (!始以後) r.開始前残高 += 額;
      if (迄以前) r.終了迄残高 += 額;
    }
    // 各集計額: the lines through the period's end
    if (迄以前) {
      if (売掛) {
        r.今回残高 += 額;
        if (!始以後) r.前回残高 += 額;
      }
      if (始以後) {
        if (等しい(科目8, 掛売上8)) r.掛売上 -= 額;
        if (等しい(科目8, 税8) && 等しい(相手8, 売掛8)) r.消費税 -= 額;
        // NOT IN (receivable, tax, credit sales): no NULL on either side
        if (等しい(相手8, 売掛8) && 税8 && 掛売上8 && q.type(4) != db::Query::Type::Null && !売掛 && !等しい(科目8, 税8) &&
            !等しい(科目8, 掛売上8)) {
          if (q.number(8) == -1) r.掛売上 -= 額;
          else if (q.number(8) == 1) r.入金 += 額;
        }
      }
    }
    if (!読んだ || q.utf8(0) != QByteArrayView(番号8)) {
      閉じる();
      読んだ = true;
      番号8 = q.utf8(0).toByteArray();
      番号 = q.text(0);
      摘要 = q.text(1);
      日付 = q.text(2);
      日 = q.text(3);
      最初の行 = 行;
      期間内 = 始以後 && 迄以前;
      行々.clear();
      側々.clear();
    } else if (行 != 最初の行) {
      // another ledger row of the journal: its name may be the larger
      if (文字順(q.text(1), 摘要) > 0) 摘要 = q.text(1);
      continue;
    }
    if (!期間内) continue;
    行々.push_back(額の行読取り(q, 4, 科目8, 相手8, 科目控え));
    if (!売掛) continue;
    const bool 空 = q.isNull(8);
    const double 区分 = 空 ? 0 : q.number(8);
    auto s = std::find_if(側々.begin(), 側々.end(), [&](const 側& x) { return x.空 == 空 && x.区分 == 区分; });
    if (s == 側々.end()) s = 側々.insert(側々.end(), 側{空, 区分, 0, false});
    // the amount as the line just read took it
    if (!行々.back().空) {
      s->和 += 行々.back().金額;
      s->有り = true;
    }
  }
  閉じる();
  // by calendar day, journal and side, the larger side first (NULL last)
  安定整列(一覧.begin(), 一覧.end(), [](const 並べる行& a, const 並べる行& b) {
    if (const int c = 文字順(a.日, b.日)) return c < 0;
    if (const int c = 文字順(a.行.仕訳番号, b.行.仕訳番号)) return c < 0;
    if (a.空 != b.空) return b.空;
    return a.区分 > b.区分;
  });
  for (並べる行& x : 一覧) r.行.push_back(std::move(x.行));
  if (!明細 || r.仕訳.isEmpty()) return r;

  // The goods lines of all those journals in one statement, through the
  // journal number index, each with its product. The class master has no
  // key and no index: it is read once, in table order, rather than indexed
  // anew by every statement that joins it; a line takes one row per class
  // row of its product's class, as the join would give them (none found:
  // one row without names), so a doubled class doubles its lines. The total
  // counts every line once, also one whose product or class is missing.
  // Sorted here rather than by the statement: a sort in the database costs
  // a temporary tree. The order within a journal is the one a statement of
  // that journal alone would give: 並順 as SQLite orders its values (NULL,
  // then numbers, then text), then the row.
  std::optional<QHash<QString, QStringList>> 自前の分類;
  struct 読んだ行 {
    int 仕訳;
    int 類;
    double 数;
    QByteArray 文;
    qint64 id;
    bool 揃い;
    商品行 行;
  };
  std::vector<読んだ行> 読み;
  std::optional<QHash<QString, QStringList>>& 分類 = 分類名の控え(自前の分類);
  thread_local 文字控え 品控え;
  db::Query g(共通接続,
              QStringLiteral("SELECT m.分類1ID, m.品名, s.請求書用品名, s.数量, s.販売金額, s.税込金額, s.商品ID, s.rowid, "
                             "m.rowid IS NOT NULL, s.並順, x.key FROM json_each(?) x "
                             "CROSS JOIN 商品出納帳 s ON s.仕訳番号 = x.value "
                             "LEFT JOIN MT_商品 m ON m.商品ID = s.商品ID"),
              {文字列の配列(r.仕訳)});
  while (g.next()) {
    if (!分類) {
      分類.emplace();
      db::Query k(共通接続, QStringLiteral("SELECT 分類1ID, 分類1名 FROM MT_分類1"));
      while (k.next())
        if (!k.isNull(0)) (*分類)[k.text(0)] << k.text(1);
    }
    // the journal's place in r.仕訳, as json_each numbers the array
    const int 番号順 = int(g.integer(10));
    読んだ行 x{番号順, 0, 0, {}, g.integer(7), false, {}};
    switch (g.type(9)) {
      case db::Query::Type::Null: break;
      case db::Query::Type::Integer:
      case db::Query::Type::Real:
        x.類 = 1;
        x.数 = g.number(9);
        break;
      case db::Query::Type::Text:
        x.類 = 2;
        x.文 = g.utf8(9).toByteArray();
        break;
      case db::Query::Type::Blob:
        x.類 = 3;
        x.文 = g.utf8(9).toByteArray();
        break;
    }
    x.行 = {日付々[size_t(番号順)], {}, 品控え(g, 1), g.text(2), 品控え(g, 6), g.number(3), g.number(4), g.number(5), x.id};
    const auto 類 = g.number(8) == 1 && !g.isNull(0) ? 分類->constFind(品控え(g, 0)) : 分類->constEnd();
    if (類 == 分類->constEnd() || 類->isEmpty()) {
      読み.push_back(std::move(x));
      continue;
    }
    x.揃い = true;
    for (const QString& 名 : *類) {
      読み.push_back(x);
      読み.back().行.分類名 = 名;
    }
  }
  安定整列(読み.begin(), 読み.end(), [](const 読んだ行& a, const 読んだ行& b) {
    if (a.仕訳 != b.仕訳) return a.仕訳 < b.仕訳;
    if (a.類 != b.類) return a.類 < b.類;
    if (a.類 == 1 && a.数 != b.数) return a.数 < b.数;
    if (a.類 >= 2 && a.文 != b.文) return a.文 < b.文;
    return a.id < b.id;
  });
  for (size_t i = 0; i < 読み.size();) {
    const int j = 読み[i].仕訳;
    const QString& n = r.仕訳[j];
    double 品 = 0;
    qint64 前の行 = -1;
    bool 最初 = true;
    std::vector<商品行>* 行々 = nullptr;
    for (; i < 読み.size() && 読み[i].仕訳 == j; ++i) {
      読んだ行& x = 読み[i];
      if (最初 || x.id != 前の行) 品 += 整数化(x.行.販売金額);
      最初 = false;
      前の行 = x.id;
      if (!x.揃い) continue;
      if (!行々) 行々 = &r.商品[n];
      行々->push_back(std::move(x.行));
    }
    r.額[n].品売価合計 = 品;
  }
  return r;
}

QString 商品行::名() const {
  // class and product joined in one allocation: every goods row of an invoice asks
  return 請求書用品名.trimmed().isEmpty() ? QString(分類名 % QStringLiteral(" : ") % 品名) : 請求書用品名;
}

const std::vector<商品行>& 期間の請求::商品行一覧(const QString& 仕訳番号) const {
  static const std::vector<商品行> 無し;
  const auto i = 商品.constFind(仕訳番号);
  return i == 商品.constEnd() ? 無し : *i;
}

void 住所読込み(const QString& 顧客ID, QString& 氏名, QString& 住所, QString& 郵便番号) {
  納品書::住所読込み(顧客ID, 氏名, 住所, 郵便番号);
}

}  // namespace 請求金額
