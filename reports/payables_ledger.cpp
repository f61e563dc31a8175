/*
 * Puts one supplier's payable lines with a running balance into the screen's line buffer or onto
 * paper, and prints the list of open balances per supplier. 買掛帳出力開始 loads the rows and the opening
 * balance; 買掛帳出力実行ループ then takes one journal at a time and hands it to the goods detail or, when
 * that yields no line, to the single ledger line. Exactly one of these two paths moves the shared
 * balance 残金額累計 for a journal. A long screen output pauses with its position kept, and calling the
 * loop again goes on from there.
 */
#include "reports/payables_ledger.h"

#include <optional>
#include <string>
#include <unordered_map>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/print_routines.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"

namespace {

QString 欄(const QString& s, int 長さ) { return s.left(長さ); }
QString 右寄(const QString& s, const QString& 書式) { return vb::Format(s, 書式); }

// Cuts by characters, not bytes. The callers give 摘要欄 a length of 45; the other fields take the
// default.
void 設定(QString& 欄先, const QString& 値, int 長さ = 25) { 欄先 = 欄(値, 長さ); }

}  // namespace

// Pads by byte length up to each column: {0, "ab"}, {5, "c"} gives "ab   c". When the text has
// already reached or passed the column, one space separates the items: {0, "abcde"}, {3, "x"}
// gives "abcde x".
QString 桁位置文字(const QList<std::pair<int, QString>>& 項目) {
  QString s;
  for (const auto& [桁, 文字] : 項目) {
    const int 長 = FUNバイト長(s);
    if (長 < 桁) s += QString(桁 - 長, u' ');
    else if (!s.isEmpty()) s += u' ';
    s += 文字;
  }
  return s;
}

買掛帳出力::買掛帳出力()
    : 横線(91, u'-'), 二重横線(91, u'=') {}

// The extra element makes index 買掛帳行上限 itself valid, which the clamping in 新行 relies on. Once
// made, the buffer is left as it is, contents included.
void 買掛帳出力::行確保() {
  if (!行配列.empty()) return;
  行配列.resize(買掛帳行上限 + 1);
  行地色区分.assign(買掛帳行上限 + 1, -1);
  日付色区分.assign(買掛帳行上限 + 1, -1);
}

// Clears only up to 使用行数_, so code that writes a line without going through 新行 must raise that
// mark itself, or its text survives into the next output.
void 買掛帳出力::行配列消去() {
  行確保();
  // Lines past the high-water mark are blank already.
  for (int i = 0; i <= 使用行数_ && i <= 買掛帳行上限; ++i) {
    行配列[i] = {};
    行地色区分[i] = -1;
    日付色区分[i] = -1;
  }
  使用行数_ = 0;
}

// The appended 0 makes a zero balance show as "0"; the # pattern alone would leave it blank.
QString 買掛帳出力::残高文字(double 残高) const { return 右寄(vb::Format(残高, 残高書式 + "0"), 右寄せ書式); }

// Numbering starts at 1 after a header. Past the limit 出力行数 goes on counting, but the returned
// index stays on the last line, so the buffer is not overrun.
int 買掛帳出力::新行() {
  const int n = std::min(++出力行数, 買掛帳行上限);
  使用行数_ = std::max(使用行数_, n);
  行地色区分[n] = 地色切替;
  return n;
}

// A line with 貸借区分 -1 raises the debt, hence the factor -1. The month itself is excluded: the loop
// adds its lines one by one, and "<=" would count them twice.
double 買掛帳出力::FUN前月までの買掛残高(const QString& 仕先ID, const QString& 処理年月) const {
  return db::scalar(共通接続,
                    "SELECT SUM(j.金額 * j.貸借区分 * -1) FROM 仕訳帳 j JOIN 買掛元帳 k ON k.仕訳番号 = j.仕訳番号 "
                    "WHERE j.科目ID = ? AND k.仕先ID = ? AND j.処理年月 < ?",
                    {買掛金科目ID, 仕先ID, 処理年月})
      .toDouble();
}

// Includes the end month, and comes from the book, not from the running balance.
double 買掛帳出力::FUN現在の買掛残高(const QString& 仕先ID) const {
  const QString 月 = QString::number(終了年月.toLongLong());
  return db::scalar(共通接続,
                    "SELECT SUM(j.金額 * j.貸借区分 * -1) FROM 仕訳帳 j JOIN 買掛元帳 k ON k.仕訳番号 = j.仕訳番号 "
                    "WHERE j.科目ID = ? AND k.仕先ID = ? AND j.処理年月 <= ?",
                    {買掛金科目ID, 仕先ID, 月})
      .toDouble();
}

// Gives the amount without its side, and 0 when the journal has no tax line against payables.
double 買掛帳出力::Fun消費税額算出(const QString& 仕訳番号) const {
  db::Query q(共通接続, "SELECT 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? AND 科目ID = ? AND 相手科目ID = ? LIMIT 1",
              {仕訳番号, 消費税科目ID, 買掛金科目ID});
  return q.next() ? q.value(0).toDouble() : 0;
}

void 買掛帳出力::買掛帳出力開始(const QString& 仕先ID, const QString& 出力先) {
  if (出力中_) return;  // one output at a time
  行確保();
  仕先ID_ = 仕先ID;
  // The first header raises this to 1, which selects the "前月残額" wording; later headers show a
  // carry-over.
  頁番号 = 0;
  // the balance brought in and the lines from one state of the book
  std::optional<db::ReadScope> 読む(std::in_place, 共通接続);
  残金額累計 = FUN前月までの買掛残高(仕先ID, 開始年月);
  行_.clear();
  位置_ = 0;
  // "+j.科目ID" keeps the planner from walking every payable line of the
  // account for each of the supplier's journals.
  db::Query q(共通接続,
              "SELECT k.仕訳番号, k.摘要文, s.日付, s.伝票番号, j.処理年月, j.金額, j.貸借区分 "
              "FROM 買掛元帳 k JOIN 主仕訳 s ON s.仕訳番号 = k.仕訳番号 JOIN 仕訳帳 j ON j.仕訳番号 = k.仕訳番号 "
              "WHERE s.処理年月 BETWEEN ? AND ? AND k.仕先ID = ? AND +j.科目ID = ? "
              "ORDER BY s.処理年月, substr(s.日付, 1, 10), s.仕訳番号",
              {開始年月, 終了年月, 仕先ID, 買掛金科目ID});
  while (q.next()) {
    買掛帳行データ r;
    r.仕訳番号 = q.text(0);
    r.摘要文 = q.text(1).trimmed();
    r.日付 = FUN日付変換(q.text(2).left(10), "gee mm dd", 日付エラー文);
    r.伝票番号 = q.text(3);
    r.処理年月 = q.text(4);
    r.金額 = q.value(5).toDouble();
    r.貸借区分 = int16_t(q.value(6).toInt());
    行_.push_back(r);
  }
  // Ended before any callback runs: the output may let window events in or pause, and the read
  // scope should not stay open that long.
  読む.reset();
  開いている_ = true;
  if (連絡.進捗開始) 連絡.進捗開始(int(行_.size()));
  if (連絡.中止表示) 連絡.中止表示(true);
  // A stop flag left from an earlier run would otherwise end this one after its first journal.
  出力中止FLAG = 0;
  買掛帳出力実行ループ(出力先);
}

// Serves both the first run and the continuation after a pause. 位置_, 行_ and 残金額累計 carry the state
// between the calls, and 開いている_ says that there is something to go on with.
void 買掛帳出力::買掛帳出力実行ループ(const QString& 先) {
  if (出力中_ || !開いている_) return;
  const bool 画面 = 先 == "画面";
  if (!画面 && !出力先プリンター) return;
  // Blocks a second entry while 事象処理 lets window events run, since such an event could call the
  // output again.
  出力中_ = true;
  try {
    if (画面) ヘッター出力画面(残金額累計);
    else ヘッター出力印刷("1ページ目", 残金額累計);
    while (位置_ < 行_.size()) {
      if (連絡.進捗一歩) 連絡.進捗一歩();
      if (連絡.事象処理) 連絡.事象処理();
      const 買掛帳行データ r = 行_[位置_++];
      // Switched once per journal, so all lines that 新行 gives out for it share one background.
      地色切替 = 地色切替 == 0 ? -1 : 0;
      int 明細行数 = 0;
      if (明細使用) 明細行数 = 商品明細行出力(r, 先);
      // Zero means the journal has no goods lines. The detail has then left the balance alone, and
      // this call moves it.
      if (明細行数 == 0) 買掛帳一行出力(r, 先);
      // Checked only after a whole journal, so its lines are not divided between two fills. The
      // gap between 30000 and 65000 leaves room for the journal that crosses the mark.
      if (画面 && 出力行数 > 買掛帳一時停止行数) {
        表示行範囲 = 出力行数 + 1.5;
        if (連絡.表示更新) 連絡.表示更新();
        if (連絡.続き表示) 連絡.続き表示(true);
        // Released so that the continuing call passes the guard at the top; 開いている_ stays true for
        // the same reason.
        出力中_ = false;
        return;
      }
      // Looks ahead to the next row, so a rule stands between two months but not after the last
      // one.
      if (位置_ < 行_.size() && 行_[位置_].処理年月 != r.処理年月) {
        const QString 線(80, u'-');
        if (画面) {
          地色切替 = -1;
          const int n = 新行();
          auto& L = 行配列[n];
          for (QString* f : {&L.年月日欄, &L.摘要欄, &L.品名欄, &L.数量欄, &L.仕入額欄, &L.支払額欄, &L.残金額欄,
                             &L.伝票番号欄})
            *f = 線.left(f == &L.摘要欄 ? 45 : 25);
        } else {
          P().Tab(12);
          P().Print(線);
          ++出力行数;
        }
      }
      // A stop takes effect between journals, and the closing carry-over lines are still output.
      if (出力中止FLAG == 1) break;
    }
  } catch (...) {
    // The output ends cleanly before the failure goes on to the caller.
    開いている_ = false;
    出力中_ = false;
    // Drops the open document so that no partial ledger is printed.
    if (!画面 && 出力先プリンター && P().文書中()) P().KillDoc();
    if (連絡.続き表示) 連絡.続き表示(false);
    if (連絡.中止表示) 連絡.中止表示(false);
    throw;
  }
  開いている_ = false;
  行_.clear();
  位置_ = 0;
  if (連絡.続き表示) 連絡.続き表示(false);
  繰越行出力(先);
  if (連絡.中止表示) 連絡.中止表示(false);
  出力中_ = false;
  if (画面) {
    表示行範囲 = 出力行数 + 1.5;
    if (連絡.表示更新) 連絡.表示更新();
  }
}

// The clearing must come before the first 新行, because it also sets the high-water mark back to 0.
void 買掛帳出力::ヘッター出力画面(double 残高) {
  行配列消去();
  地色切替 = -1;
  出力行数 = 0;
  ++頁番号;
  if (連絡.年月) 連絡.年月(終了年月表示 + " 現在");
  if (連絡.見出し)
    連絡.見出し(桁位置文字({{0, "年 月 日"}, {12, "摘     要"}, {54, 明細使用 ? "数" : "  "}, {60, "仕入れ額"},
                           {72, "支払い額"}, {87, "残金額"}, {99, "伝票No."}}));
  const int n = 新行();
  行配列[n].摘要欄 = 頁番号 == 1 ? "前月残額" : "前頁繰越";
  行配列[n].残金額欄 = 右寄(vb::Format(残高, "#,##0"), 右寄せ書式);
  行地色区分[n] = -1;
  if (連絡.事象処理) 連絡.事象処理();
}

void 買掛帳出力::ヘッター出力印刷(const QString& 頁種類, double 残高) {
  ++頁番号;
  出力行数 = 0;
  auto& p = P();
  const QString 額 = 右寄(vb::Format(残高, "#,##0"), 右寄せ書式);
  const QString 頁印 = "[ P. " + printing::数値印字文字(頁番号) + " ]";
  const QString 列見出し1 = "摘     要";
  auto 列見出し = [&] {
    p.Tab(0);
    p.Print("月 日", printing::行末::継続);
    p.Tab(12);
    p.Print(列見出し1, printing::行末::継続);
    p.Tab(43);
    p.Print(明細使用 ? "数" : "  ", printing::行末::継続);
    p.Tab(50);
    p.Print("仕入れ額     支払い額      残金額　 伝票No.");
  };
  if (頁種類 == "1ページ目") {
    p.Tab(34);
    p.Print("【    買掛金帳    】", printing::行末::継続);
    p.Tab(81);
    p.Print(終了年月表示);
    p.Tab(0);
    p.Print(社名);
    p.Tab(0);
    p.Print("前月支払い残額  " + 額 + "  円");
    p.Tab(0);
    p.Print("現在支払い残額  " + 右寄(vb::Format(FUN現在の買掛残高(仕先ID_), "#,##0"), 右寄せ書式) + "  円",
            printing::行末::継続);
    p.Tab(82);
    p.Print(頁印);
    p.Print(二重横線);
    列見出し();
    p.Print(横線);
    p.Tab(12);
    p.Print("前月残額", printing::行末::継続);
    p.Tab(72);
    p.Print(額);
    // Set by hand to the lines printed above: title, company, two balances, double rule, column
    // heads, rule and opening balance. It must change with them, or the page breaks move.
    出力行数 = 8;
  } else {
    p.Tab(0);
    p.Print(社名, printing::行末::継続);
    p.Tab(82);
    p.Print(頁印);
    p.Print(二重横線);
    列見出し();
    p.Print(横線);
    p.Tab(12);
    p.Print("前ﾍﾟ-ｼﾞ繰越し", printing::行末::継続);
    p.Tab(72);
    p.Print(額);
    // Five lines here, as the title and the two balance lines are left out.
    出力行数 = 5;
  }
}

// Call it after counting a line: with a limit of 72 the 73rd counted line turns the page. The new
// header carries 残金額累計 as it stands, so a break among goods lines shows the balance before that
// journal.
void 買掛帳出力::頁確認() {
  if (出力行数 > 頁内最大行数) {
    次ページ出力();
    ヘッター出力印刷("2ページ目", 残金額累計);
  }
}

void 買掛帳出力::次ページ出力() {
  P().Print();
  P().Tab(8);
  P().Print("次ページ へ");
  P().NewPage();
}

void 買掛帳出力::買掛帳一行出力(const 買掛帳行データ& r, const QString& 先) {
  // From 5,000, a line of 1,200 with -1 gives 6,200, and one of 2,000 with 1 then gives 4,200.
  // Another side leaves the balance unchanged.
  if (r.貸借区分 == -1) 残金額累計 += r.金額;
  else if (r.貸借区分 == 1) 残金額累計 -= r.金額;
  const QString 額 = 右寄(vb::Format(r.金額, "#,0"), 右寄せ書式);
  if (先 == "画面") {
    const int n = 新行();
    auto& L = 行配列[n];
    設定(L.年月日欄, r.日付);
    設定(L.仕訳番号欄, r.仕訳番号);
    日付色区分[n] = 0;
    bool 分割 = false;
    if (明細チェック && FUNバイト長(r.摘要文) > 16) {
      int16_t w = 16;
      QString 前, 後;
      バイト幅分割(r.摘要文, w, 前, 後);
      設定(L.摘要欄, 前, 45);
      // The second half is written one line ahead of the counter; 出力行数 catches up at the end of
      // the branch, so the next 新行 does not overwrite it.
      const int m = std::min(n + 1, 買掛帳行上限);
      設定(行配列[m].摘要欄, 後, 45);
      行地色区分[m] = 地色切替;
      使用行数_ = std::max(使用行数_, m);
      分割 = true;
    } else {
      設定(L.摘要欄, r.摘要文, 45);
    }
    設定(r.貸借区分 == -1 ? L.仕入額欄 : L.支払額欄, 額);
    設定(L.残金額欄, 残高文字(残金額累計));
    設定(L.伝票番号欄, " " + r.伝票番号);
    if (分割) 出力行数 = std::min(出力行数 + 1, 買掛帳行上限);
    return;
  }
  auto& p = P();
  p.Tab(0);
  p.Print(r.日付, printing::行末::継続);
  bool 二行 = false;
  if (FUNバイト長(r.摘要文) > 34) {
    const double y = p.CurrentY;
    int16_t w = 34;
    QString 前, 後;
    バイト幅分割(r.摘要文, w, 前, 後);
    p.Tab(12);
    p.Print(前);
    p.Tab(12);
    p.Print(後);
    // Back to the height of the first half, so that the amounts stand beside it. The blank Print
    // further down then steps over the second half.
    p.CurrentY = y;
    二行 = true;
  } else {
    p.Tab(12);
    p.Print(r.摘要文, printing::行末::継続);
  }
  if (r.貸借区分 == -1) {
    p.Tab(47);
    p.Print(額, printing::行末::継続);
  } else if (r.貸借区分 == 1) {
    p.Tab(59);
    p.Print(額, printing::行末::継続);
  }
  p.Tab(72);
  p.Print(残高文字(残金額累計), printing::行末::継続);
  p.Tab(86);
  p.Print(r.伝票番号);
  if (二行) {
    p.Print();
    ++出力行数;
  }
  ++出力行数;
  頁確認();
}

// Returns the number of lines output, tax line included, or 0 when the journal has no goods. The
// caller relies on that 0 to print the plain ledger line instead.
int 買掛帳出力::商品明細行出力(const 買掛帳行データ& r, const QString& 先) {
  const bool 画面 = 先 == "画面";
  if (!画面) {
    P().Print();
    ++出力行数;
    頁確認();
  }
  struct 商品 {
    QString 日付, 分類1名, 品名, 伝票番号, 商品ID;
    double 数量;
    int16_t 貸借区分;
    // Rounded to a whole number before multiplying: a price of 99.5 becomes 100, so three pieces
    // give 300 and not 298.5.
    int32_t 仕入単価;
  };
  QList<商品> 一覧;
  {
    db::Query q(共通接続,
                "SELECT s.日付, c.分類1名, m.品名, d.数量, d.貸借区分, s.伝票番号, m.仕入単価, m.商品ID "
                "FROM 商品出納帳 d JOIN 主仕訳 s ON s.仕訳番号 = d.仕訳番号 JOIN MT_商品 m ON m.商品ID = d.商品ID "
                "JOIN MT_分類1 c ON c.分類1ID = m.分類1ID WHERE d.仕訳番号 = ? ORDER BY d.並順",
                {r.仕訳番号});
    while (q.next())
      一覧 << 商品{FUN日付変換(q.text(0).left(10), "gee mm dd", 日付エラー文), q.text(1), q.text(2), q.text(5), q.text(7),
                    q.value(3).toDouble(), int16_t(q.value(4).toInt()), int32_t(qRound64(q.value(6).toDouble()))};
  }
  int 行数 = 0;
  double 小計 = 0;
  double 先頭位置 = 0;
  int16_t 最終貸借 = 0;
  QString 最終伝票;
  for (const 商品& g : 一覧) {
    // one mark per name: a shrunk goods name must not hide the split class name
    int16_t 分類二行印 = 0, 品名二行印 = 0;
    ++行数;
    const double 金額 = double(g.仕入単価) * g.数量;
    // Summed without regard to the side; the side of the last goods line then stands for the whole
    // journal.
    小計 += 金額;
    最終貸借 = g.貸借区分;
    最終伝票 = g.伝票番号;
    const QString 額 = 右寄(vb::Format(金額, "#,###"), 右寄せ書式);
    if (画面) {
      const int n = 新行();
      auto& L = 行配列[n];
      if (行数 == 1) {
        設定(L.年月日欄, g.日付);
        設定(L.仕訳番号欄, r.仕訳番号);
        日付色区分[n] = 0;
      }
      設定(L.摘要欄, g.分類1名, 45);
      bool 分割 = false;
      if (FUNバイト長(g.品名) > 16) {
        int16_t w = 16;
        QString 前, 後;
        バイト幅分割(g.品名, w, 前, 後);
        設定(L.品名欄, 前);
        const int m = std::min(n + 1, 買掛帳行上限);
        設定(行配列[m].品名欄, 後);
        行地色区分[m] = 地色切替;
        使用行数_ = std::max(使用行数_, m);
        分割 = true;
      } else {
        設定(L.品名欄, g.品名);
      }
      設定(L.数量欄, FUN数量文字(g.数量));
      設定(L.仕入額欄, 額);
      設定(L.商品ID欄, g.商品ID);
      if (分割) {
        // Claims the line that already holds the second half of the name. 新行 only sets the counter
        // and the background, so the text stays.
        const int m = 新行();
        設定(行配列[m].商品ID欄, g.商品ID);
      }
    } else {
      auto& p = P();
      // Counted and checked before printing, so a page turn comes ahead of the goods line. 先頭位置 is
      // taken after it and thus refers to the page the line is on.
      ++出力行数;
      頁確認();
      if (行数 == 1) {
        先頭位置 = p.CurrentY;
        p.Tab(0);
        p.Print(g.日付, printing::行末::継続);
      }
      int16_t w1 = 12, w2 = 20;
      p.Tab(12);
      枠内印字(g.分類1名, p.CurrentX, p.CurrentY, 分類二行印, w1, 10, p);
      p.Tab(23);
      枠内印字(g.品名, p.CurrentX, p.CurrentY, 品名二行印, w2, 16, p);
      p.Tab(40);
      p.Print(vb::Format(FUN数量文字(g.数量), "@@@@@@@"), printing::行末::継続);
      p.Tab(47);
      p.Print(額);
      // One extra line is enough even when both names wrapped, since they stand side by side.
      if (分類二行印 == 2 || 品名二行印 == 2) {
        p.Print();
        ++出力行数;
      }
    }
  }
  // Changes 行数 and 小計 by reference, so it must run before the subtotal. One goods line with tax
  // counts as two and gets a subtotal row.
  if (小計 != 0) 消費税額算出表示(r.仕訳番号, 先, 行数, 小計, 最終貸借);
  if (行数 >= 1) 小計行出力(r, 先, 行数, 小計, 最終貸借, 最終伝票, 先頭位置);
  return 行数;
}

void 買掛帳出力::消費税額算出表示(const QString& 仕訳番号, const QString& 先, int& 行数, double& 小計,
                                  int16_t 商品側) {
  // The tax goes with its own side against the goods' side, so a return's
  // tax lowers what its goods lower.
  double 税 = 0;
  int16_t 税側 = 0;
  {
    db::Query q(共通接続,
                "SELECT 金額, 貸借区分 FROM 仕訳帳 WHERE 仕訳番号 = ? AND 科目ID = ? AND 相手科目ID = ? LIMIT 1",
                {仕訳番号, 消費税科目ID, 買掛金科目ID});
    if (q.next()) {
      税 = q.value(0).toDouble();
      税側 = int16_t(q.value(1).toInt());
    }
  }
  if (税 == 0) return;
  // With goods of 10,000, a tax of 800 on the same side gives 10,800, and on the other side 9,200.
  // An unset side leaves the tax as it is.
  if (税側 != 0 && 商品側 != 0 && 税側 != 商品側) 税 = -税;
  小計 += 税;
  ++行数;
  const QString 額 = 右寄(vb::Format(税, "#,###"), 右寄せ書式);
  if (先 == "画面") {
    const int n = 新行();
    行配列[n].摘要欄 = "消費税";
    設定(行配列[n].仕入額欄, 額);
    return;
  }
  ++出力行数;
  P().Tab(12);
  P().Print("消費税", printing::行末::継続);
  P().Tab(47);
  P().Print(額);
}

void 買掛帳出力::小計行出力(const 買掛帳行データ& r, const QString& 先, int 行数, double 小計, int16_t 貸借区分,
                            const QString& 伝票番号, double 先頭位置) {
  // The balance follows the journal's payable line, as its ledger line would.
  if (r.貸借区分 == -1) 残金額累計 += r.金額;
  else if (r.貸借区分 == 1) 残金額累計 -= r.金額;
  // Goods and payables carry opposite sides: goods with 1 give -1 here and go to the purchase
  // column, as a payable line with -1 does.
  const int 向き = -貸借区分;
  const bool 画面 = 先 == "画面";
  // A single goods line without tax needs no subtotal; the balance and slip number are added to
  // the line already output.
  if (行数 == 1) {
    if (画面) {
      auto& L = 行配列[std::min(出力行数, 買掛帳行上限)];
      設定(L.残金額欄, 残高文字(残金額累計));
      設定(L.伝票番号欄, " " + 伝票番号);
      return;
    }
    auto& p = P();
    const double y = p.CurrentY;
    // Returns to the goods line to fill in its right-hand columns; the height is restored
    // afterwards so that the next output continues below.
    p.CurrentY = 先頭位置;
    p.Tab(72);
    p.Print(残高文字(残金額累計), printing::行末::継続);
    p.Tab(86);
    p.Print(伝票番号);
    p.CurrentY = y;
    return;
  }
  const QString 額 = 右寄(vb::Format(小計, "#,0"), 右寄せ書式);
  if (画面) {
    const int n = 新行();
    auto& L = 行配列[n];
    L.摘要欄 = "小　計";
    設定(向き == -1 ? L.仕入額欄 : L.支払額欄, 額);
    設定(L.残金額欄, 残高文字(残金額累計));
    設定(L.伝票番号欄, " " + 伝票番号);
    return;
  }
  auto& p = P();
  p.Tab(12);
  p.Print("小　計", printing::行末::継続);
  p.Tab(向き == -1 ? 47 : 59);
  p.Print(額, printing::行末::継続);
  p.Tab(72);
  p.Print(残高文字(残金額累計), printing::行末::継続);
  p.Tab(86);
  p.Print(伝票番号);
  ++出力行数;
  頁確認();
}

void 買掛帳出力::繰越行出力(const QString& 先) {
  const QString 額 = 右寄(vb::Format(残金額累計, "#,##0"), 右寄せ書式);
  if (先 == "画面") {
    const QString 線(81, u'-');
    for (int k = 0; k < 3; ++k) {
      地色切替 = -1;
      const int n = 新行();
      auto& L = 行配列[n];
      if (k == 1) {
        L.摘要欄 = "繰　　越";
        L.残金額欄 = 額;
      } else {
        for (QString* f : {&L.年月日欄, &L.摘要欄, &L.品名欄, &L.数量欄, &L.仕入額欄, &L.支払額欄, &L.残金額欄,
                           &L.伝票番号欄})
          *f = 線.left(f == &L.摘要欄 ? 45 : 25);
      }
    }
  } else {
    auto& p = P();
    p.Print(横線);
    p.Tab(12);
    p.Print("繰　　越", printing::行末::継続);
    p.Tab(72);
    p.Print(額);
    p.Print(横線);
    印刷終了(先);
  }
  // Cleared once the output is complete; a pause does not come here and so keeps its balance.
  残金額累計 = 0;
}

// Only the exact text "印刷" ends the document, although the loop treats any target other than "画面"
// as paper. Callers must pass that text to print.
void 買掛帳出力::印刷終了(const QString& 先) {
  if (先 == "印刷" && 出力先プリンター) P().EndDoc();
}

QList<買掛残一覧行> 買掛残一覧取得(const QString& 処理年月, bool 画面用) {
  // The payable lines up to the month from the account's index, each with
  // its suppliers from the number index of 買掛元帳 (where the supplier rides
  // along). The lines lead whatever statistics a book carries: led by the
  // suppliers, the join reads every later purchase too and looks each one's
  // lines up in an order scattered over the book. Summed here: a GROUP BY
  // would sort every line to group a few suppliers.
  struct 合計 {
    double 額 = 0;
    bool 有り = false;  // a line with an amount, as SUM is NULL without one
  };
  std::unordered_map<std::string, 合計> 先別;
  {
    db::Query q(共通接続,
                "SELECT k.仕先ID, j.金額 * j.貸借区分 FROM 仕訳帳 j CROSS JOIN 買掛元帳 k ON k.仕訳番号 = j.仕訳番号 "
                "WHERE j.処理年月 <= ? AND j.科目ID = ?",
                {処理年月, 買掛金科目ID});
    while (q.next()) {
      if (q.isNull(0)) continue;  // names no supplier of the master
      const QByteArrayView id = q.utf8(0);
      合計& t = 先別[std::string(id.data(), size_t(id.size()))];
      if (q.isNull(1)) continue;
      t.額 += q.number(1);
      t.有り = true;
    }
  }
  QList<買掛残一覧行> 行;
  if (先別.empty()) return 行;
  db::Query q(共通接続, "SELECT 仕先ID, 会社名, 新住所 FROM MT_仕入先台帳 ORDER BY 訪問順, 仕先ID");
  while (q.next()) {
    const QByteArrayView id = q.utf8(0);
    const auto it = 先別.find(std::string(id.data(), size_t(id.size())));
    // Leaves out suppliers without lines, those whose lines all lack an amount, and those settled
    // to exactly 0.
    if (it == 先別.end() || !it->second.有り || it->second.額 == 0) continue;
    // The sum was taken without the factor -1, so a debt of 3,000 is held as -3000 and turned
    // positive here.
    const double 残 = -it->second.額;
    const QString 額 = 画面用 ? vb::Format(vb::Format(残, "#,###"), "@@@@@@@@@@@@@")
                              : vb::Format(vb::Format(残, "###,###,###"), "@@@@@@@@@@@");
    行 << 買掛残一覧行{q.text(0), q.text(1), 額, q.text(2)};
  }
  return 行;
}

// Reads the monthly account totals instead of the single journal lines.
double 買掛残総額(const QString& 処理年月) {
  return db::scalar(共通接続, "SELECT SUM(金額 * 貸借区分 * -1) FROM 科目月計 WHERE 処理年月 <= ? AND 科目ID = ?",
                    {処理年月, 買掛金科目ID})
      .toDouble();
}

namespace {

void 一覧見出し印刷(printing::キャンバス& p, const QString& 処理年月, const QString& 横線, int& 行数, int& 頁) {
  ++頁;
  p.Print(FUN日付変換(FUN年月和暦表示(処理年月), "ggg ee年 mm月", 日付エラー文), printing::行末::継続);
  p.Tab(30);
  p.Print("買掛け残高一覧表", printing::行末::継続);
  p.Tab(78);
  p.Print("No." + printing::数値印字文字(頁));
  p.Print(横線);
  p.Print(買掛一覧見出し);
  p.Print(横線);
  行数 = 4;
}

}  // namespace

void 買掛残一覧印刷(printing::キャンバス& p, const QString& 処理年月, const QString& 横線,
                    const std::function<void()>& 事象処理) {
  printing::印刷一括 一括;  // a page a job
  // A failed query or printer call leaves no half list queued for the next job.
  try {
    int 行数 = 0, 頁 = 0;
    一覧見出し印刷(p, 処理年月, 横線, 行数, 頁);
    // Fetched after the heading is printed, so a month without open balances still gives a page
    // with heading and total row.
    const QList<買掛残一覧行> 行 = 買掛残一覧取得(処理年月, false);
    int32_t 合計 = 0;
    for (const 買掛残一覧行& r : 行) {
      QString 額 = r.買掛残高;
      // Adds up the formatted text, not the raw balance, so the total agrees with the figures on
      // paper: "1,234,567" counts as 1234567. A text that is not a number counts as 0.
      合計 += int32_t(vb::IsNumeric(額) ? QString(額).remove(u',').trimmed().toDouble() : 0);
      p.Print(r.仕先ID, printing::行末::継続);
      if (FUNバイト長(r.会社名) > 20) {
        const double y = p.CurrentY;
        int16_t w = 20;
        QString 前, 後;
        バイト幅分割(r.会社名, w, 前, 後);
        p.Tab(8);
        p.Print(前);
        p.Tab(8);
        p.Print(後);
        p.CurrentY = y;
      } else {
        p.Tab(8);
        p.Print(r.会社名, printing::行末::継続);
      }
      p.Tab(30);
      p.ForeColor = 0;
      p.Print(vb::Format(vb::Format(QString(額).remove(u',').trimmed().toDouble(), "###,###,###"), "@@@@@@@@@@@"),
              printing::行末::継続);
      if (FUNバイト長(r.住所) > 20) {
        int16_t w = 20;
        QString 前, 後;
        バイト幅分割(r.住所, w, 前, 後);
        p.Tab(44);
        p.Print(前);
        p.Tab(44);
        p.Print(後);
      } else {
        p.Tab(44);
        p.Print(r.住所);
        p.Tab(44);
        // The blank line makes a short address take two lines like a wrapped one, which the fixed
        // step of 2 in 行数 depends on.
        p.Print();
      }
      行数 += 2;
      // The heading counts 4 and each supplier 2, so the 28th supplier brings 60 and ends the
      // page.
      if (行数 > 58) {
        p.EndDoc();
        一覧見出し印刷(p, 処理年月, 横線, 行数, 頁);
      }
      if (事象処理) 事象処理();
    }
    p.Print(横線);
    p.Tab(8);
    p.Print("合     計", printing::行末::継続);
    p.Tab(30);
    p.Print(vb::Format(vb::Format(double(合計), "###,###,###"), "@@@@@@@@@@@"));
    p.Print(横線);
    p.EndDoc();
  } catch (...) {
    if (p.文書中()) p.KillDoc();
    throw;
  }
  // Reached only on success; the failure path leaves without it.
  一括.終了();
}
