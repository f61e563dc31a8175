/*
 * Builds a supplier's purchase book for the screen buffer or for paper, and prints a monthly list
 * of purchases per supplier. Both forms of the book take their rows from 仕入帳行取得 and their memo
 * lines from 内訳コメント取得, and keep a month total that flows into a grand total when the month
 * changes. The screen form holds its position and totals in members, so 仕入帳画面ループ can pause and be
 * called again. The printed form carries them in a state struct and ends a document per page.
 */
#include "reports/purchase_book.h"

#include <cmath>

#include "common/text_helpers.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/print_routines.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"

namespace {

void 設定(QString& 欄, const QString& 値, int 長さ = 25) { 欄 = 値.left(長さ); }
QString 右(const QString& s, int n) { return vb::Format(s, QString(n, u'@')); }

}  // namespace

// The price comes from the product master, not from the goods line, so a changed master price also
// changes the amounts of past months. The ordering by month and journal is what the month totals
// and the date column depend on.
std::vector<仕入帳行データ> 仕入帳行取得(const QString& 仕先ID, const QString& 開始年月, const QString& 終了年月) {
  std::vector<仕入帳行データ> 行;
  db::Query q(共通接続,
              "SELECT m.商品ID, m.管理, m.品名, m.仕入単価, s.日付, s.仕訳番号, s.伝票番号, s.処理年月, d.数量 "
              "FROM 主仕訳 s JOIN 商品出納帳 d ON d.仕訳番号 = s.仕訳番号 JOIN MT_商品 m ON m.商品ID = d.商品ID "
              "WHERE d.仕客ID = ? AND s.処理年月 >= ? AND s.処理年月 <= ? "
              "ORDER BY s.処理年月, substr(s.日付, 1, 10), s.仕訳番号, d.並順",
              {仕先ID, 開始年月, 終了年月});
  while (q.next()) {
    仕入帳行データ r;
    r.商品ID = q.text(0);
    r.管理 = q.value(1).toInt();
    r.品名 = q.text(2);
    r.仕入単価 = q.value(3).toDouble();
    r.日付 = q.text(4);
    r.仕訳番号 = q.text(5);
    r.伝票番号 = q.text(6);
    r.処理年月 = q.text(7);
    r.数量 = q.value(8).toDouble();
    行.push_back(r);
  }
  return 行;
}

QList<内訳コメント> 内訳コメント取得(const QString& 仕訳番号, const QString& 商品ID, double 単価, double 数量) {
  QList<内訳コメント> 一覧;
  // A quantity of practically zero has no memo lines, and the query is spared.
  if (std::fabs(数量) < 0.01) return 一覧;
  db::Query q(共通接続,
              "SELECT コメント, 数量, 税抜価格, 税込価格 FROM 商品内訳メモ WHERE 仕訳番号 = ? AND 商品ID = ? AND 税込単価 = ?",
              {仕訳番号, 商品ID, 単価});
  while (q.next())
    一覧 << 内訳コメント{q.text(0).trimmed(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()};
  return 一覧;
}

// Returns the balance including the month and hands back the one before it through 先月残額. The two
// queries differ only in the comparison put in for %1.
double FUN買掛残額(const QString& 仕先ID, const QString& 一覧表処理年月, double& 先月残額) {
  const QString sql =
      "SELECT SUM(j.金額 * j.貸借区分 * -1) FROM 仕訳帳 j JOIN 買掛元帳 k ON k.仕訳番号 = j.仕訳番号 "
      "WHERE j.科目ID = ? AND k.仕先ID = ? AND j.処理年月 %1 ?";
  db::ReadScope 読む(共通接続);  // the two balances from one state of the book
  先月残額 = db::scalar(共通接続, sql.arg("<"), {買掛金科目ID, 仕先ID, 一覧表処理年月}).toDouble();
  return db::scalar(共通接続, sql.arg("<="), {買掛金科目ID, 仕先ID, 一覧表処理年月}).toDouble();
}

仕入帳画面出力::仕入帳画面出力() : 行配列(仕入帳行上限 + 1), 行地色区分(仕入帳行上限 + 1, -1) {}

void 仕入帳画面出力::行配列消去() {
  for (int i = 0; i <= 使用行数_ && i <= 仕入帳行上限; ++i) {
    行配列[i] = {};
    行地色区分[i] = -1;
  }
  使用行数_ = 0;
}

int 仕入帳画面出力::次行() {
  // The buffer is never overrun: a fill that would pass its end writes on
  // its last line.
  最終行 = std::min(最終行 + 1, 仕入帳行上限);
  // Remembers the furthest line written, since 行配列消去 clears no further than that.
  使用行数_ = std::max(使用行数_, 最終行);
  return 最終行;
}

void 仕入帳画面出力::開始(const QString& 仕先ID, const QString& 開始年月, const QString& 終了年月) {
  行配列消去();
  行_ = 仕入帳行取得(仕先ID, 開始年月, 終了年月);
  位置_ = 0;
  開いている_ = true;
  月累計額 = 累計総額 = 0;
  地色切替 = 0;
  直前処理年月.clear();
  直前仕訳番号.clear();
  仕入帳画面ループ();
}

void 仕入帳画面出力::線行() {
  const int n = 次行();
  auto& L = 行配列[n];
  for (QString* f : {&L.年月日欄, &L.数量欄, &L.単価欄, &L.金額欄, &L.累計欄, &L.余白欄, &L.伝票番号欄})
    *f = QString(25, u'-');
  L.品名欄 = QString(45, u'-');
  L.行種別 = "線";
  行地色区分[n] = -1;
}

void 仕入帳画面出力::仕入帳画面ループ() {
  if (!開いている_) return;
  // Decided once per call from the rows still to come: 501 show the wait sign, 500 do not.
  const bool 待機 = 行_.size() - 位置_ > 500;
  if (待機 && 連絡.待機表示) 連絡.待機表示(true);
  最終行 = 0;
  while (位置_ < 行_.size()) {
    const 仕入帳行データ r = 行_[位置_];
    const QString 日付 = FUN日付変換(r.日付.left(10), "gee mm dd", 日付エラー文);
    // The finished month goes into the grand total before the current row is added, so the month
    // total restarts with this row.
    if (!直前処理年月.isEmpty() && 直前処理年月 != r.処理年月) {
      累計総額 += 月累計額;
      月累計額 = 0;
      線行();
      地色切替 = -1;
    }
    const double 金額 = r.仕入単価 * r.数量;
    // Added before the line is drawn, because 画面中間 shows the total including its own row.
    月累計額 += 金額;
    画面中間(r, 日付, 金額);
    直前処理年月 = r.処理年月;
    商品内訳コメントの挿入_画面(r);
    // Moved on before the pause check, so a continued output starts with the next row and does not
    // repeat this one.
    ++位置_;
    if (最終行 > 仕入帳一時停止行数) {
      表示行範囲 = 最終行 + 1.5;
      if (待機 && 連絡.待機表示) 連絡.待機表示(false);
      if (連絡.表示更新) 連絡.表示更新();
      if (連絡.警告音) 連絡.警告音();
      if (連絡.続き表示) 連絡.続き表示(true);
      return;
    }
  }
  if (待機 && 連絡.待機表示) 連絡.待機表示(false);
  if (連絡.続き表示) 連絡.続き表示(false);
  // The last month has no change after it and is added here: with months of 300 and 200, the
  // change brought 300 and this brings 500.
  累計総額 += 月累計額;
  線行();
  const int n = 次行();
  行配列[n].品名欄 = "合     計";
  行配列[n].累計欄 = vb::Format(累計総額, "#,##0");
  行地色区分[n] = -1;
  地色切替 = -1;
  表示行範囲 = 最終行 + 1.5;
  if (連絡.表示更新) 連絡.表示更新();
  開いている_ = false;
  行_.clear();
  位置_ = 0;
}

void 仕入帳画面出力::画面中間(const 仕入帳行データ& r, const QString& 日付, double 金額) {
  const int n = 次行();
  auto& L = 行配列[n];
  if (n == 1 || r.仕訳番号 != 直前仕訳番号) 設定(L.年月日欄, 日付);
  設定(L.仕訳番号欄, r.仕訳番号);
  地色切替 = 地色切替 == 0 ? -1 : 0;
  行地色区分[n] = 地色切替;
  if (FUNバイト長(r.品名) > 22) {
    int16_t w = 22;
    QString 前, 後;
    バイト幅分割(r.品名, w, 前, 後);
    設定(L.品名欄, 前, 45);
  } else {
    設定(L.品名欄, r.品名, 45);
  }
  // The asterisk marks products whose 管理 is 0.
  設定(L.数量欄, FUN数量文字(r.数量) + (r.管理 == 0 ? "*" : " "));
  設定(L.単価欄, vb::Format(r.仕入単価, "#,###"));
  設定(L.金額欄, vb::Format(金額, "#,###"));
  設定(L.累計欄, vb::Format(月累計額, "#,###"));
  設定(L.伝票番号欄, "  " + r.伝票番号);
  設定(L.商品ID欄, r.商品ID);
  L.行種別 = "商品名";
  if (FUNバイト長(r.品名) > 22) {
    int16_t w = 22;
    QString 前, 後;
    バイト幅分割(r.品名, w, 前, 後);
    // Taken only after the first line is complete. 次行 sets no background, so the colour is copied
    // by hand to keep both halves alike.
    const int m = 次行();
    設定(行配列[m].品名欄, 後, 45);
    設定(行配列[m].商品ID欄, r.商品ID);
    行地色区分[m] = 地色切替;
  }
  直前仕訳番号 = r.仕訳番号;
}

void 仕入帳画面出力::商品内訳コメントの挿入_画面(const 仕入帳行データ& r) {
  for (const 内訳コメント& c : 内訳コメント取得(r.仕訳番号, r.商品ID, r.仕入単価, r.数量)) {
    const int n = 次行();
    auto& L = 行配列[n];
    // 0 stands for "no second line", which works because 次行 returns 1 or more.
    int m = 0;
    if (FUNバイト長(c.コメント) > 28) {
      int16_t w = 28;
      QString 前, 後;
      バイト幅分割(c.コメント, w, 前, 後);
      設定(L.品名欄, 前, 45);
      m = 次行();
      設定(行配列[m].品名欄, 後, 45);
    } else {
      設定(L.品名欄, c.コメント, 45);
    }
    if (c.数量 != 0) 設定(L.数量欄, "(" + FUN数量文字(c.数量) + ")");
    if (c.税抜価格 != 0) 設定(L.単価欄, "(" + vb::Format(c.税抜価格, "#,###") + ")");
    if (c.税込価格 != 0) 設定(L.金額欄, "(" + vb::Format(c.税込価格, "#,###") + ")");
    L.行種別 = "商品メモ";
    行地色区分[n] = 地色切替;
    if (m) {
      行配列[m].行種別 = "商品メモ";
      行地色区分[m] = 地色切替;
    }
  }
}

namespace {

struct 仕入帳印刷状態 {
  printing::キャンバス& p;
  QString 仕先ID, 一覧表処理年月;
  int 頁 = 0, 行数 = 0;
  double 月累計額 = 0, 累計総額 = 0;
  double 基本サイズ = 11;
};

void 印刷ヘッター(仕入帳印刷状態& s) {
  auto& p = s.p;
  ++s.頁;
  // Counts the five lines printed by this heading; the carry-over line from page 2 on is added
  // separately.
  s.行数 = 5;
  const QString 月 = s.一覧表処理年月;
  p.Tab(40);
  p.Print("仕入れ帳", printing::行末::継続);
  p.Tab(74);
  p.Print(FUN日付変換(月.left(4) + "/" + 月.mid(4, 2), "ggg ee 年 mm 月", 日付エラー文));
  QString 会社名 = FUN仕入先名取得(s.仕先ID).trimmed();
  p.Tab(1);
  p.Print(会社名, printing::行末::継続);
  p.Tab(79);
  p.Print(右("[ P." + QString::number(s.頁) + " ]", 11));
  const QString 線(89, u'-');
  p.Print(線);
  p.Tab(1);
  p.Print(" 年 月 日", printing::行末::継続);
  for (auto [c, t] : {std::pair{13, "商　品　名"}, {36, "数量"}, {45, "単  価"}, {59, "金　額"}, {74, "累　計"}}) {
    p.Tab(c);
    p.Print(QString::fromUtf8(t), printing::行末::継続);
  }
  p.Tab(83);
  p.Print("伝票No.");
  p.Print(線);
  // Carries the running total of the month, not the grand total.
  if (s.頁 >= 2) {
    p.Tab(13);
    p.Print("前ﾍﾟ-ｼﾞ繰越し", printing::行末::継続);
    p.Tab(69);
    p.Print(右(vb::Format(s.月累計額, "#,###0"), 11));
    ++s.行数;
  }
}

void 印刷中間(仕入帳印刷状態& s, const 仕入帳行データ& r, double 金額) {
  auto& p = s.p;
  // Adds the amount itself, unlike the screen's 画面中間, so the caller must not add it as well.
  s.月累計額 += 金額;
  p.Tab(1);
  p.Print(FUN日付変換(r.日付.left(10), "gee mm dd", 日付エラー文), printing::行末::継続);
  p.Tab(13);
  int16_t 分割 = 0, w = 24;
  枠内印字(r.品名, p.CurrentX, p.CurrentY, 分割, w, 20, p);
  p.Tab(32);
  p.Print(右(FUN数量文字(r.数量), 7) + (r.管理 == 0 ? "*" : ""), printing::行末::継続);
  p.Tab(40);
  p.Print(右(vb::Format(r.仕入単価, "#,###"), 11), printing::行末::継続);
  p.Tab(54);
  p.Print(右(vb::Format(金額, "#,###"), 11), printing::行末::継続);
  p.Tab(69);
  p.Print(右(vb::Format(s.月累計額, "#,###"), 11), printing::行末::継続);
  p.Tab(82);
  p.Print(r.伝票番号);
  if (分割 == 2) {
    p.Print();
    ++s.行数;
  }
  ++s.行数;
  // Checked after the row is printed, so the carry-over on the new page already includes it.
  if (s.行数 > 68) {
    p.EndDoc();
    印刷ヘッター(s);
  }
}

void 商品内訳コメントの挿入_印刷(仕入帳印刷状態& s, const 仕入帳行データ& r) {
  const QList<内訳コメント> 一覧 = 内訳コメント取得(r.仕訳番号, r.商品ID, r.仕入単価, r.数量);
  if (一覧.isEmpty()) return;
  auto& p = s.p;
  p.FontSize = s.基本サイズ * 0.8;
  for (const 内訳コメント& c : 一覧) {
    ++s.行数;
    int16_t 分割 = 0, w = 28;
    p.CurrentX = 1474.2;
    枠内印字(c.コメント, p.CurrentX, p.CurrentY, 分割, w, 20, p);
    if (c.数量 != 0) {
      p.CurrentX = 3628.8;
      p.Print(右("(" + FUN数量文字(c.数量) + ")", 7), printing::行末::継続);
    }
    if (c.税抜価格 != 0) {
      p.CurrentX = 4586;
      p.Print(右("(" + vb::Format(c.税抜価格, "#,###") + ")", 11), printing::行末::継続);
    }
    if (c.税込価格 != 0) {
      p.CurrentX = 6123.6;
      p.Print(右("(" + vb::Format(c.税込価格, "#,###") + ")", 11), printing::行末::継続);
    }
    p.Print();
    if (分割 == 2) {
      ++s.行数;
      p.Print();
    }
    ++s.行数;
    if (s.行数 > 68) {
      // The heading needs the normal size; the smaller one is set again afterwards for the
      // remaining memos.
      p.FontSize = s.基本サイズ;
      p.EndDoc();
      印刷ヘッター(s);
      p.FontSize = s.基本サイズ * 0.8;
    }
  }
  p.FontSize = s.基本サイズ;
}

}  // namespace

void 仕入帳印刷(printing::キャンバス& p, const QString& 仕先ID, const QString& 開始年月, const QString& 終了年月,
                const QString& 一覧表処理年月) {
  printing::印刷一括 一括;  // a page a job
  const double 元サイズ = p.FontSize;
  p.FontSize = 11;
  仕入帳印刷状態 s{p, 仕先ID, 一覧表処理年月};
  try {
    印刷ヘッター(s);
    QString 前月;
    for (const 仕入帳行データ& r : 仕入帳行取得(仕先ID, 開始年月, 終了年月)) {
      if (!前月.isEmpty() && 前月 != r.処理年月) {
        s.累計総額 += s.月累計額;
        s.月累計額 = 0;
        p.Print(QString(89, u'-'));
        ++s.行数;
      }
      印刷中間(s, r, r.仕入単価 * r.数量);
      前月 = r.処理年月;
      商品内訳コメントの挿入_印刷(s, r);
    }
    const QString 線(89, u'-');
    p.Print(線);
    p.Tab(13);
    p.Print("合     計", printing::行末::継続);
    p.Tab(69);
    // The last month is still only in 月累計額, so both totals are added here.
    p.Print(右(vb::Format(s.累計総額 + s.月累計額, "#,###0"), 11));
    p.Print(線);
    p.EndDoc();
  } catch (...) {
    if (p.文書中()) p.KillDoc();
    // The caller's font size is put back on failure too, as the canvas outlives this call.
    p.FontSize = 元サイズ;
    throw;
  }
  p.FontSize = 元サイズ;
  一括.終了();
}

// The side of each goods line gives the sign, so returns lower the sums. The third sum covers the
// products of both groups, and suppliers without goods lines in the month do not appear.
QList<仕入一覧行> 仕入一覧取得(const QString& 一覧表処理年月) {
  QList<仕入一覧行> 行;
  db::Query q(共通接続,
              "SELECT t.仕先ID, t.会社名, "
              "  SUM(CASE WHEN m.管理 = 1 THEN m.仕入単価 * d.数量 * d.貸借区分 END), "
              "  SUM(CASE WHEN m.管理 = 0 THEN m.仕入単価 * d.数量 * d.貸借区分 END), "
              "  SUM(m.仕入単価 * d.数量 * d.貸借区分) "
              "FROM MT_商品 m JOIN 商品出納帳 d ON d.商品ID = m.商品ID JOIN MT_仕入先台帳 t ON t.仕先ID = d.仕客ID "
              "WHERE d.処理年月 = ? GROUP BY t.仕先ID, t.会社名, t.訪問順 ORDER BY t.訪問順",
              {一覧表処理年月});
  while (q.next())
    行 << 仕入一覧行{q.text(0), q.text(1), q.value(2).toDouble(), q.value(3).toDouble(), q.value(4).toDouble()};
  return 行;
}

QString 仕入一覧額(double 額) { return 右(vb::Format(額, "#,###"), 13); }

namespace {

void 仕入一覧見出し(printing::キャンバス& p, const QString& 月, int& 行数, int& 頁) {
  ++頁;
  const QString 最終 = FUN月度最終日付(月);
  // Cuts month and day out by position, so the date must have the form yyyy/mm/dd: "2024/02/29"
  // gives 02 and 29.
  p.Print(FUN年月和暦年(月) + "年 " + 最終.mid(5, 2) + "月 " + 最終.mid(8, 2) + "日", printing::行末::継続);
  p.Tab(30);
  p.Print("仕入額一覧表", printing::行末::継続);
  p.Tab(78);
  p.Print("No." + printing::数値印字文字(頁));
  const QString 線(83, u'-');
  p.Print(線);
  p.Tab(1);
  p.Print("ｺｰﾄﾞ      氏   名", printing::行末::継続);
  p.Tab(36);
  p.Print("管理商品", printing::行末::継続);
  p.Tab(50);
  p.Print("管理外商品", printing::行末::継続);
  p.Tab(70);
  p.Print("合  計");
  p.Print(線);
  行数 = 4;
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double 偶数丸め(double v) { return std::nearbyint(v); }

}  // namespace

void 仕入一覧印刷(printing::キャンバス& p, const QString& 一覧表処理年月, const std::function<void()>& 事象処理) {
  printing::印刷一括 一括;  // a page a job
  // A failed query or printer call leaves no half list queued for the next job.
  try {
    int 行数 = 0, 頁 = 0;
    double 計1 = 0, 計2 = 0, 計3 = 0;
    仕入一覧見出し(p, 一覧表処理年月, 行数, 頁);
    auto 額 = [](double v) { return vb::Format(vb::Format(v, "#,###"), "@@@@@@@@@@"); };
    for (const 仕入一覧行& r : 仕入一覧取得(一覧表処理年月)) {
      // Each figure is rounded by itself, so a row need not add up: 1.5 and 1.5 print as 2 and 2
      // beside a total of 3. The column totals add the rounded figures and so match the printed
      // ones.
      const double a = 偶数丸め(r.在庫管理商品), b = 偶数丸め(r.在庫管理外品), c = 偶数丸め(r.合計);
      計1 += a;
      計2 += b;
      計3 += c;
      p.Tab(1);
      p.Print(r.コード, printing::行末::継続);
      bool 二行 = false;
      // Measured in characters, not bytes. A longer name wraps after ten, and what lies beyond
      // twenty is not printed.
      if (r.会社名.size() <= 10) {
        p.Tab(8);
        p.Print(r.会社名, printing::行末::継続);
      } else {
        const double y = p.CurrentY;
        p.Tab(8);
        p.Print(幅で切る(r.会社名, 10));
        p.Tab(8);
        p.Print(r.会社名.mid(10, 10));
        // Returns to the first line of the name, where the amounts belong.
        p.CurrentY = y;
        二行 = true;
      }
      p.Tab(34);
      p.Print(額(a), printing::行末::継続);
      p.Tab(50);
      p.Print(額(b), printing::行末::継続);
      p.Tab(66);
      p.Print(額(c));
      if (二行) {
        p.Print();
        ++行数;
      }
      行数 += 2;
      if (行数 > 58) {
        // Each full page is closed as a document of its own before the next heading.
        p.EndDoc();
        仕入一覧見出し(p, 一覧表処理年月, 行数, 頁);
      }
      if (事象処理) 事象処理();
    }
    const QString 線(83, u'-');
    p.Print(線);
    p.Tab(8);
    p.Print("合     計", printing::行末::継続);
    p.Tab(34);
    p.Print(額(計1), printing::行末::継続);
    p.Tab(50);
    p.Print(額(計2), printing::行末::継続);
    p.Tab(66);
    p.Print(額(計3));
    p.Print(線);
    p.EndDoc();
  } catch (...) {
    // Throws away the page in progress, then lets the caller see the failure.
    if (p.文書中()) p.KillDoc();
    throw;
  }
  一括.終了();
}
