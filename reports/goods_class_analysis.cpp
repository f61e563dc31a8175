/*
 * Sums sales by main goods class and lists the sales behind them, for the screen and for paper.
 * 販売記録選択 reads the records; 主力商品別集計 and 集計商品明細 both sort them through 分類位置, so a change there
 * moves both reports. Their results hold plain numbers and texts, which the 表示行 and 印刷 functions
 * lay out. 主力 is read from index 1 up to n, and the two slots after n collect the other classes.
 */
#include "reports/goods_class_analysis.h"

#include <QHash>

#include "common/text_helpers.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/print_routines.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"

namespace goods_class {

namespace {

QString 右寄せ(const QString& s, int 幅) { return s.rightJustified(幅, u' '); }

void 分割(const QString& s, int 幅, QString& 前, QString& 後) {
  int16_t w = int16_t(幅);
  バイト幅分割(s, w, 前, 後);
}

}  // namespace

選択結果 販売記録選択(const QString& 開始年月, const QString& 終了年月, bool 日付順, std::vector<販売記録>& 記録) {
  記録.clear();
  // One row per goods line: a journal with several sales lines must not
  // repeat it, and two equal goods lines of a journal stay two.
  const QString 順 = 日付順 ? QStringLiteral(" ORDER BY h.日付, s.仕訳番号, s.rowid")
                          : QStringLiteral(" ORDER BY p.分類1ID, s.仕訳番号, s.rowid");
  // The inner joins drop goods lines whose article or class the masters lack. The rowid closes the
  // sort, so lines of one journal keep a fixed order.
  db::Query q(共通接続,
              "SELECT h.日付, s.数量, s.貸借区分, s.販売金額, p.仕入単価, p.分類1ID, s.仕訳番号, k.分類1名, p.品名, "
              "s.摘要文, s.仕客ID FROM 主仕訳 h JOIN 商品出納帳 s ON s.仕訳番号 = h.仕訳番号 "
              "JOIN MT_商品 p ON p.商品ID = s.商品ID JOIN MT_分類1 k ON k.分類1ID = p.分類1ID "
              "WHERE h.処理年月 BETWEEN ? AND ? AND EXISTS (SELECT 1 FROM 仕訳帳 j WHERE j.仕訳番号 = h.仕訳番号 "
              "AND j.科目ID LIKE '41%')" + 順,
              {開始年月, 終了年月});
  while (q.next()) {
    // Exactly 記録上限 rows still pass; one more empties the list, so the caller never gets a partial
    // one.
    if (int(記録.size()) >= 記録上限) {
      記録.clear();
      return 選択結果::多すぎ;
    }
    販売記録 r;
    r.日付 = q.text(0);
    r.数量 = q.value(1).toDouble();
    r.貸借区分 = q.value(2).toInt();
    r.販売金額 = q.value(3).toDouble();
    r.仕入単価 = q.value(4).toDouble();
    r.分類1ID = q.text(5);
    r.仕訳番号 = q.text(6);
    r.分類1名 = q.text(7);
    r.品名 = q.text(8);
    r.摘要文 = q.text(9);
    r.仕客ID = q.text(10);
    記録.push_back(std::move(r));
  }
  return 記録.empty() ? 選択結果::なし : 選択結果::有り;
}

QString 集計データなし文(const QString& 開始月表示) {
  return QStringLiteral("まだ [ ") + 開始月表示 + QStringLiteral("度 ] の 集計するデーターが　有りません");
}

int 分類位置(const 販売記録& r, const QStringList& 主力, int n) {
  // Only records with 貸借区分 -1 count; 0 tells the callers to pass over the rest.
  if (r.貸借区分 != -1) return 0;
  int p = -1;
  for (int i = 1; i <= n && i < 主力.size(); ++i)
    if (主力[i] == r.分類1ID) {
      p = i;
      break;
    }
  // A main class wins whatever its amount; the threshold divides only the others. With n = 3, a
  // record of another class goes to 4 from 基準額 up and to 5 below it.
  if (p < 0) p = r.販売金額 >= 基準額 ? n + 1 : n + 2;
  return p;
}

主力集計 主力商品別集計(const std::vector<販売記録>& 記録, const QStringList& 主力, int n) {
  主力集計 t;
  // Slot 0 stays unused, so n = 3 needs six slots to reach 5.
  std::vector<double> 数量(std::size_t(n + 3), 0), 金額(std::size_t(n + 3), 0);
  for (const 販売記録& r : 記録) {
    const int p = 分類位置(r, 主力, n);
    if (p == 0) continue;
    // 貸借区分 is -1 for what gets here, so a stored -3 adds 3 and a stored 3 takes 3 away.
    数量[std::size_t(p)] += r.貸借区分 * r.数量;
    金額[std::size_t(p)] += r.販売金額;
    t.全体合計 += r.販売金額;
  }
  for (int k = 1; k <= n + 2; ++k) {
    集計行 row;
    row.番号 = k;
    if (k == n + 1) row.名前 = 以上名;
    else if (k == n + 2) row.名前 = 未満名;
    else row.名前 = FUN分類1名取得(主力.value(k)).trimmed();
    row.数量 = 数量[std::size_t(k)];
    row.金額 = 金額[std::size_t(k)];
    if (t.全体合計 > 0) {
      const double 率 = row.金額 / t.全体合計 * 100;
      // A share below 0.1 percent stays unset and shows blank: 500 of 1,000,000 is 0.05.
      if (率 >= 0.1) row.率 = 率;
    }
    if (k <= n) t.主力合計 += row.金額;
    t.行.push_back(row);
  }
  return t;
}

明細一覧 集計商品明細(const std::vector<販売記録>& 記録, const QStringList& 主力, int n) {
  明細一覧 l;
  QHash<QString, QString> 顧客名;
  for (const 販売記録& r : 記録) {
    const int p = 分類位置(r, 主力, n);
    if (p == 0) continue;
    // The last slot is let through when the purchase price reaches the threshold although the
    // sales amount did not, so 合計 may exceed the sum of the first n + 1 slots.
    if (!(p <= n + 1 || r.仕入単価 >= 基準額)) continue;
    明細 m;
    // Numbered after the filter, so the numbers have no gaps.
    m.番号 = int(l.行.size()) + 1;
    QString e;
    m.日付 = FUN日付変換(r.日付.left(10), QStringLiteral("gee mm dd"), e);
    m.分類名 = r.分類1名;
    m.品名 = r.品名;
    m.数量 = r.数量 * -1;
    m.販売金額 = r.販売金額;
    m.出庫先 = r.摘要文;
    // A text comparison: "100000" itself fails, "100001" passes. The customer's name then replaces
    // the memo unless it is blank; the cache keeps blank names too, so a customer is looked up
    // once.
    if (r.仕客ID > QStringLiteral("100000")) {
      auto it = 顧客名.find(r.仕客ID);
      if (it == 顧客名.end()) it = 顧客名.insert(r.仕客ID, FUN顧客名取得(r.仕客ID));
      if (!it->trimmed().isEmpty()) m.出庫先 = *it;
    }
    l.合計 += r.販売金額;
    l.行.push_back(std::move(m));
  }
  return l;
}

namespace {

表示行 空行() { return 表示行(9); }

void 制限(std::vector<表示行>& rows) {
  // Cuts by characters, not bytes, whatever the cell holds: 45 in column 1, 25 in the others.
  for (auto& r : rows)
    for (int c = 0; c < r.size(); ++c) r[c] = r[c].left(c == 1 ? 45 : 25);
}

}  // namespace

std::vector<表示行> 集計表示行(const 主力集計& 集計) {
  std::vector<表示行> rows(1, 空行());
  for (const 集計行& k : 集計.行) {
    表示行 r = 空行();
    r[0] = vb::Format(double(k.番号), QStringLiteral("###"));
    r[3] = FUN数量文字2(k.数量);
    r[4] = vb::Format(k.金額, QStringLiteral("#,###"));
    r[5] = k.率 ? vb::Format(*k.率, QStringLiteral("###.0")) : QString();
    // A name of 21 or 22 bytes stays whole; from 23 on it is split at 20, and the figures stay on
    // the first row.
    if (FUNバイト長(k.名前) > 22) {
      QString 前, 後;
      分割(k.名前, 20, 前, 後);
      r[2] = 前;
      rows.push_back(r);
      表示行 続き = 空行();
      続き[2] = 後;
      rows.push_back(続き);
    } else {
      r[2] = k.名前;
      rows.push_back(r);
    }
  }
  表示行 線(9, QString(20, u'-'));
  線[2] = QString(25, u'-');
  rows.push_back(線);
  表示行 全体 = 空行();
  全体[2] = QStringLiteral("全体    売上額合計");
  全体[4] = vb::Format(集計.全体合計, QStringLiteral("#,###"));
  全体[5] = vb::Format(100.0, QStringLiteral("###.0"));
  rows.push_back(全体);
  表示行 主 = 空行();
  主[2] = QStringLiteral("主力商品売上額合計");
  主[4] = vb::Format(集計.主力合計, QStringLiteral("#,###"));
  if (集計.全体合計 > 0) 主[5] = vb::Format(集計.主力合計 / 集計.全体合計 * 100, QStringLiteral("###.0"));
  rows.push_back(主);
  制限(rows);
  return rows;
}

std::vector<表示行> 明細表示行(const 明細一覧& 一覧) {
  std::vector<表示行> rows(1, 空行());
  for (const 明細& m : 一覧.行) {
    表示行 r = 空行(), 続き = 空行();
    bool 二行 = false;
    r[0] = QString::number(m.番号);
    r[2] = m.日付;
    r[3] = m.分類名;
    r[4] = m.品名;
    if (FUNバイト長(m.品名) > 20) {
      // Both splits write their rest into the same 続き, so an entry takes two rows at most.
      分割(m.品名, 20, r[4], 続き[4]);
      二行 = true;
    }
    r[5] = FUN数量文字2(m.数量);
    QString 先 = m.出庫先;
    r[7] = 先;
    if (FUNバイト長(先) > 12) {
      // Past 24 bytes the text would need a third row, so it is cut before the split.
      if (FUNバイト長(先) > 24) 先 = 幅で切る(先, 12);
      分割(先, 12, r[7], 続き[7]);
      二行 = true;
    }
    r[8] = vb::Format(m.販売金額, QStringLiteral("###,#"));
    rows.push_back(r);
    if (二行) rows.push_back(続き);
  }
  表示行 線(9, QString(20, u'-'));
  線[4] = QString(24, u'-');
  rows.push_back(線);
  表示行 計 = 空行();
  計[3] = QStringLiteral("主力商品 と");
  // The 15,000 is fixed text here and in the printed total; 基準額 does not feed it.
  計[4] = QStringLiteral("15,000以上の商品");
  計[7] = QStringLiteral("合　　計");
  計[8] = vb::Format(一覧.合計, QStringLiteral("###,#"));
  rows.push_back(計);
  制限(rows);
  return rows;
}

namespace {

using printing::行末;

void 継続(printing::キャンバス& c, const QString& s) { c.Print(s, 行末::継続); }

void 枠(printing::キャンバス& c, const QString& s, int 分割幅, int 縮小幅, int16_t& 印) {
  int16_t w = int16_t(分割幅);
  // The text starts at the canvas's position; callers add a row when 印 comes back above zero.
  枠内印字(s, c.CurrentX, c.CurrentY, 印, w, int16_t(縮小幅), c);
}

}  // namespace

void 主力商品別集計表印刷(const 主力集計& 集計, const QString& 期間, printing::キャンバス& c) {
  const double 大きさ = c.FontSize;
  const QString 線 = QString(62, u'-');
  c.Tab(2);
  継続(c, QStringLiteral("主力商品別集計"));
  c.Tab(44);
  c.FontSize = 大きさ * 0.8;
  c.Print(期間);
  c.FontSize = 大きさ;
  c.Print(線);
  c.Print(QStringLiteral("      品種　　　           　数量         売上金額"));
  c.Print(線);
  for (const 集計行& k : 集計.行) {
    継続(c, 右寄せ(vb::Format(double(k.番号), QStringLiteral("###")), 3));
    c.Tab(6);
    int16_t 印 = 0;
    枠(c, k.名前, 20, 14, 印);
    c.Tab(25);
    継続(c, 右寄せ(FUN数量文字2(k.数量), 9));
    c.Tab(38);
    継続(c, 右寄せ(vb::Format(k.金額, QStringLiteral("#,###")), 13));
    if (k.率) {
      c.Tab(55);
      継続(c, 右寄せ(vb::Format(*k.率, QStringLiteral("###.0")), 5));
    }
    c.Print();
    if (印 > 0) c.Print();
  }
  c.Print(線);
  c.Tab(6);
  継続(c, QStringLiteral("全体    売上額合計"));
  c.Tab(38);
  継続(c, 右寄せ(vb::Format(集計.全体合計, QStringLiteral("#,###")), 13));
  c.Tab(55);
  c.Print(右寄せ(vb::Format(100.0, QStringLiteral("###.0")), 5) + QStringLiteral(" %"));
  c.Print();
  c.Tab(6);
  継続(c, QStringLiteral("主力商品売上額合計"));
  c.Tab(38);
  継続(c, 右寄せ(vb::Format(集計.主力合計, QStringLiteral("#,###")), 13));
  if (集計.全体合計 > 0) {
    c.Tab(55);
    継続(c, 右寄せ(vb::Format(集計.主力合計 / 集計.全体合計 * 100, QStringLiteral("###.0")), 5) + QStringLiteral(" %"));
  }
  c.Print();
  c.EndDoc();
}

void 集計商品明細印刷(const 明細一覧& 一覧, const QString& 作業月, const QString& 今日, printing::キャンバス& c) {
  printing::印刷一括 一括;  // a page a job
  const double 大きさ = c.FontSize;
  const QString 線 = QString(90, u'-');
  int 頁 = 0;
  int 行数 = 0;
  auto 頁頭 = [&] {
    行数 = 0;
    ++頁;
    継続(c, FUN年月和暦表示(作業月) + QStringLiteral("度"));
    c.Tab(34);
    継続(c, QStringLiteral("主力商品売上記録帳           No. ") + QString::number(頁));
    c.Tab(80);
    c.Print(今日);
    c.Print(線);
    const std::pair<int, const char16_t*> 見出し[] = {{6, u"日付"}, {17, u"品種"}, {29, u"品名"},
                                                    {52, u"数量"}, {59, u"出庫先"}, {83, u"販売価格"}};
    for (const auto& [列, 文字] : 見出し) {
      c.Tab(列);
      継続(c, QString::fromUtf16(文字));
    }
    c.Print();
    c.Print(線);
    行数 += 2;
  };
  // Printed before the loop, so an empty list still gets a heading above its total.
  頁頭();
  for (const 明細& m : 一覧.行) {
    継続(c, 右寄せ(vb::Format(double(m.番号), QStringLiteral("###")), 3));
    c.Tab(6);
    継続(c, m.日付);
    // Each text keeps its own mark: a shrunk text clears the mark it is given.
    int16_t 分類印 = 0, 品名印 = 0;
    bool 二行 = false;
    c.Tab(17);
    枠(c, m.分類名, 14, 10, 分類印);
    c.Tab(29);
    枠(c, m.品名, 24, 20, 品名印);
    c.Tab(49);
    継続(c, 右寄せ(FUN数量文字2(m.数量), 7));
    c.Tab(59);
    c.FontSize = 9;
    QString 先 = m.出庫先;
    if (FUNバイト長(先) > 20) {
      if (FUNバイト長(先) > 40) 先 = 幅で切る(先, 20);
      // The height is kept so the price lands beside the first of the two rows.
      const double y = c.CurrentY;
      int16_t w = 20;
      二行印字(先, c.CurrentX, y, w, c);
      c.CurrentY = y;
      二行 = true;
    } else {
      継続(c, 先);
    }
    c.FontSize = 大きさ;
    c.Tab(81);
    c.Print(右寄せ(vb::Format(m.販売金額, QStringLiteral("###,#")), 10));
    // However many of the three texts took a second row, one extra row covers them.
    if (分類印 > 0 || 品名印 > 0 || 二行) {
      c.Print();
      ++行数;
    }
    ++行数;
    // The heading counts 2, so 59 one-row entries make 61 and turn the page, also after the last
    // entry, when the total goes under a new heading.
    if (行数 > 60) {
      c.EndDoc();
      頁頭();
    }
  }
  c.Print(線);
  c.Tab(7);
  継続(c, QStringLiteral("主力商品 + 15,000以上商品"));
  c.Tab(59);
  継続(c, QStringLiteral("合　　計"));
  c.Tab(78);
  c.Print(右寄せ(vb::Format(一覧.合計, QStringLiteral("###,#")), 13));
  c.EndDoc();
  一括.終了();
}

}  // namespace goods_class
