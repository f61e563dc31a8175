/*
 * Builds the rows of one customer's invoice period for editing and writes the reworded texts back
 * to the book. 行作成 reads the period once, then walks its journals with a running balance while the
 * helper 作成 appends goods, comment, difference, tax and total rows. The save goes through the same
 * rows and finds each target by the 仕訳番号, 商品ID, 行ID and 同一行順 that the build put there, so these
 * must stay with their row. Comment rows must stay directly below their goods row.
 */
#include "print_forms/invoice_edit.h"

#include <array>
#include <cmath>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"
#include "print_forms/invoice_amounts.h"
#include "print_forms/invoice_drawing.h"

namespace 請求書編集 {

namespace {

double 整数化(double v) { return std::nearbyint(v); }
QString 和暦日付(const QString& 日付) { return FUN日付変換(日付.left(10), QStringLiteral("gee mm dd"), 日付エラー文); }

QString 七十バイト(const QString& s) {
  if (FUNバイト長(s) <= 70) return s;
  int16_t w = 70;
  QString 前, 後;
  バイト幅分割(s, w, 前, 後);
  return 前;
}

// Fills rows while a build runs, refusing a row past the table.
class 作成 {
 public:
  作成(行表& t, const 条件& c) : t_(t), c_(c) {}
  int 現在行 = 0;

  // The reference points into the table's vector, and the next call may grow that vector and move
  // the rows, so a row has to be filled before another is asked for.
  編集行データ& 新行() {
    if (現在行 >= 最大行数) throw 容量超過(容量超過文.toStdString());
    編集行データ& r = t_.編集(現在行++);
    return r;
  }

  void 金額表示(const QString& 文字列, double 金額) {
    編集行データ& r = 新行();
    r.摘要文 = 文字列;
    r.お買上額 = vb::Format(金額, QStringLiteral("#,###"));
  }

  void 商品内訳コメントの挿入H(const QString& 仕訳番号, const QString& 商品ID, int32_t 税込金額, double 数量,
                                int 同一行順) {
    for (const 請求内訳::行* x : 内訳_.該当(仕訳番号, 商品ID, 税込金額, 数量, 同一行順)) {
      const 請求内訳::行& m = *x;
      編集行データ& r = 新行();
      // The colour is what makes this a comment row: コメント行 tests it, and the save relies on that
      // to tell comments from goods.
      r.番号文字色 = 緑;
      r.摘要文 = m.文;
      if (m.数量 != 0) r.数量 = QStringLiteral("(") + vb::Format(FUN数量文字2(m.数量), QStringLiteral("@@@@@")) + ")";
      const double 価格 = c_.税込表示 ? m.税込 : m.税抜;
      if (価格 != 0) r.お買上額 = QStringLiteral("(") + vb::Format(価格, QStringLiteral("#,###")) + ")";
      r.仕訳番号 = 仕訳番号;
      r.商品ID = 商品ID;
      r.摘要文背景色 = r.数量背景色 = r.お買上額背景色 = 白;
    }
  }

  // The goods lines of every journal of the customer's period, read with
  // its rows, and their comments, read at once.
  void 先読み(const 請求金額::期間の請求& p) {
    期間_ = &p;
    内訳_.先読み(p.仕訳);
  }

  // With 税差異計算法 1 the difference is spread over the goods lines, 1 a line: a 違算額 of 2 over three
  // lines raises the first two by 1 and comes back as 0. What the lines cannot take up stays in
  // 違算額 for the caller to show.
  void 商品明細の挿入H(const QString& 仕訳番号, double& 違算額, int& 商品行数) {
    商品行数 = 0;
    if (!期間_) return;
    請求内訳::同一行数え 同一行;
    for (const 請求金額::商品行& x : 期間_->商品行一覧(仕訳番号)) {
      ++商品行数;
      double 販売 = 整数化(x.販売金額);
      const double 税込 = 整数化(x.税込金額);
      if (c_.税差異計算法 == 1 && 違算額 != 0) {
        if (違算額 > 0) {
          販売 += 1;
          違算額 -= 1;
        } else {
          販売 -= 1;
          違算額 += 1;
        }
      }
      編集行データ& r = 新行();
      if (商品行数 == 1) r.日付 = 和暦日付(x.日付);
      r.摘要文 = x.名().trimmed();
      r.摘要文背景色 = 白;
      r.数量 = vb::Format(FUN数量文字2(-x.数量), QStringLiteral("@@@@@@"));
      r.お買上額 = vb::Format(c_.税込表示 ? 税込 : 販売, QStringLiteral("#,#"));
      r.仕訳番号 = 仕訳番号;
      r.商品ID = x.商品ID;
      r.行ID = x.行ID;
      // A quantity near 0 gives no usable unit price, so such a line is not counted and keeps
      // place 1; 商品内訳メモ書き込み leaves out lines by the same limit of 0.01.
      r.同一行順 = std::abs(x.数量) < 0.01 ? 1 : 同一行.次(x.商品ID, 請求内訳::単価鍵(税込, x.数量));
      商品内訳コメントの挿入H(仕訳番号, x.商品ID, int32_t(税込), x.数量, r.同一行順);
    }
  }

  void 仕訳行の挿入H(const QString& 仕訳番号, const QString& 日付, double 金額, const QString& 摘要文, int 貸借区分,
                   double 残高, int 商品行数) {
    編集行データ& r = 新行();
    // A row standing for the whole journal carries its number and text, so the save can write the
    // text to 売掛元帳. A subtotal row gets no 仕訳番号 and is passed over there.
    if (c_.明細表示FLAG == 0 || 商品行数 == 0) {
      r.日付 = 日付;
      r.摘要文 = 摘要文;
      r.仕訳番号 = 仕訳番号;
      r.摘要文背景色 = 白;
    } else {
      r.摘要文 = QStringLiteral("( 小 計 )");
    }
    if (貸借区分 == 1) r.お買上額 = vb::Format(金額, QStringLiteral("#,#"));
    else if (貸借区分 == -1) r.入金額 = vb::Format(金額, QStringLiteral("#,#"));
    r.残高 = vb::Format(残高, QStringLiteral("#,##0"));
  }

 private:
  行表& t_;
  const 条件& c_;
  請求内訳::読み手 内訳_;
  const 請求金額::期間の請求* 期間_ = nullptr;
};

}  // namespace

編集行データ 行表::空行(int i) const {
  編集行データ r;
  r.番号 = QString::number(i);
  r.摘要文背景色 = r.数量背景色 = r.お買上額背景色 = 背景色_;
  return r;
}

編集行データ 行表::行(int i) const { return i >= 0 && i < int(行_.size()) ? 行_[size_t(i)] : 空行(i); }

編集行データ& 行表::編集(int i) {
  while (int(行_.size()) <= i) 行_.push_back(空行(int(行_.size())));
  return 行_[size_t(i)];
}

bool 行表::挿入(int i, int 使用数) {
  if (使用数 >= 最大行数 - 1) return false;
  // Adds the row the last one moves into. The copy then runs from the bottom up so that no row is
  // overwritten before it has moved: with i 1 and 使用数 3, row 2 goes to 3, row 1 to 2, and row 1
  // becomes blank.
  編集(使用数);
  for (int k = 使用数; k > i; --k) {
    編集行データ r = 行_[size_t(k - 1)];
    r.番号 = QString::number(k);
    行_[size_t(k)] = r;
  }
  行_[size_t(i)] = 空行(i);
  return true;
}

// The table keeps its length and the last row in use turns blank: with i 1 and 使用数 4, rows 2 and 3
// move to 1 and 2 and row 3 is cleared. The caller's count is not changed.
void 行表::削除(int i, int 使用数) {
  if (i < 0 || i >= int(行_.size())) return;
  for (int k = i; k < 使用数 - 1 && k + 1 < int(行_.size()); ++k) {
    編集行データ r = 行_[size_t(k + 1)];
    r.番号 = QString::number(k);
    行_[size_t(k)] = r;
  }
  const int 末 = 使用数 - 1;
  if (末 >= 0 && 末 < int(行_.size())) 行_[size_t(末)] = 空行(末);
}

int 行作成(const 条件& c, 行表& t, 帯見出し& h) {
  // the customer's rows under one read lock instead of one per statement
  const db::ReadScope 読取り(共通接続);
  t.消去();
  作成 w(t, c);
  QString 郵便;
  請求金額::住所読込み(c.顧客ID, h.氏名, h.住所, 郵便);
  const 請求金額::期間の請求 p = 請求金額::期間読込み(c.顧客ID, c.開始日, c.終了日, c.明細表示FLAG == 1);
  // the balances come with the period's sums: 請求額 is the balance through the end
  h.前月残額 = p.前回残高;
  h.お買上額 = p.掛売上;
  h.消費税 = p.消費税;
  h.入金額 = p.入金;
  const double 前回 = h.前月残額;
  h.請求額 = 整数化(p.今回残高);
  {
    編集行データ& r = w.新行();
    r.摘要文 = QStringLiteral("前月残額");
    r.残高 = vb::Format(前回, QStringLiteral("#,##0"));
  }
  double 残高 = 前回;
  QString 前の仕訳;
  if (c.明細表示FLAG == 1) w.先読み(p);
  for (const 請求金額::仕訳行& x : p.行) {
    int 商品行数 = 0;
    // The other side of a journal already listed shows its own row only.
    if (c.明細表示FLAG == 1 && x.仕訳番号 != 前の仕訳) {
      double 税額 = 0, 違算額 = 0;
      std::array<QString, 請求金額::部分数> 科目一覧;
      std::array<double, 請求金額::部分数> 金額一覧{}, 消費税一覧{};
      if (x.貸借区分 == 1)
        請求書描画::消費税額及び違算額算出(p.額.value(x.仕訳番号), x.金額, 税額, 違算額, 科目一覧, 金額一覧, 消費税一覧);
      w.商品明細の挿入H(x.仕訳番号, 違算額, 商品行数);
      // This comes after the goods lines because they may have used up 違算額. A difference equal to
      // the whole amount gets no row.
      if (違算額 != 0 && 違算額 != x.金額) w.金額表示(QStringLiteral("税計算差異"), 違算額);
      if (税額 != 0 && !c.税込表示) w.金額表示(QStringLiteral("消費税"), 税額);
      for (size_t i = 0; i < 請求金額::部分数; ++i) {
        if (金額一覧[i] == 0) continue;
        const QString 名 = FUN科目名取得(科目一覧[i]) + QStringLiteral("の分");
        // A part of 1000 with tax of 100 shows as one row of 1,100 with tax included, otherwise as
        // rows of 1,000 and 100.
        if (c.税込表示) {
          w.金額表示(名, 金額一覧[i] + 消費税一覧[i]);
        } else {
          w.金額表示(名, 金額一覧[i]);
          w.金額表示(QStringLiteral("消費税"), 消費税一覧[i]);
        }
      }
    }
    前の仕訳 = x.仕訳番号;
    if (x.貸借区分 == 1) 残高 += x.金額;
    else if (x.貸借区分 == -1) 残高 -= x.金額;
    w.仕訳行の挿入H(x.仕訳番号, 和暦日付(x.日付), x.金額, x.摘要文, x.貸借区分, 残高, 商品行数);
  }
  return w.現在行;
}

int 同一商品行数(const 行表& t, int 使用数, const QString& 仕訳番号, const QString& 商品ID) {
  int n = 0;
  for (int i = 0; i <= 使用数 && i < t.保持数(); ++i) {
    const 編集行データ r = t.行(i);
    if (r.仕訳番号.trimmed() == 仕訳番号 && r.商品ID.trimmed() == 商品ID) ++n;
  }
  return n;
}

// ---- storage

double Fun括弧抜き数字文字列(const QString& s) {
  QString t = s;
  // Brackets are only decoration here and not a minus sign: "(1,234)" gives 1234.
  t.remove(u'(').remove(u')').remove(u',');
  t = t.trimmed();
  if (!vb::IsNumeric(t)) return 0;
  return t.toDouble();
}

namespace {

void 請求書商品名書込み(const QString& 仕訳番号, const QString& 商品ID, const QString& 文字列, qint64 行ID) {
  const QString 文 = 七十バイト(文字列);
  int 件数 = 0;
  // A goods row renames just its own line, with journal and product matched beside the rowid so
  // that another line is not renamed by mistake. Without a product the text goes to the journal's
  // first 売掛元帳 line by rowid.
  if (!商品ID.isEmpty()) {
    件数 = db::exec(共通接続,
                    QStringLiteral("UPDATE 商品出納帳 SET 請求書用品名 = ? WHERE rowid = ? AND 仕訳番号 = ? AND 商品ID = ?"),
                    {文, 行ID, 仕訳番号, 商品ID});
  } else {
    件数 = db::exec(共通接続,
                    QStringLiteral("UPDATE 売掛元帳 SET 摘要文 = ? WHERE rowid = "
                                   "(SELECT rowid FROM 売掛元帳 WHERE 仕訳番号 = ? ORDER BY rowid LIMIT 1)"),
                    {文, 仕訳番号});
  }
  // A text that went nowhere is no saved edit.
  if (件数 != 1) throw 保存先なし(QStringLiteral("仕訳番号 %1 商品ID %2 行 %3").arg(仕訳番号, 商品ID).arg(行ID).toStdString());
}

void 商品内訳メモ書き込み(const 行表& t, int 使用数, bool 税込表示, int r) {
  const 編集行データ g = t.行(r);
  const QString j = g.仕訳番号.trimmed(), p = g.商品ID.trimmed();
  // The key and the rate come from the stored line and its journal, as the
  // reader finds the comments again.
  double 数量 = 0, 税込 = 0;
  QString 日付;
  {
    db::Query q(共通接続,
                QStringLiteral("SELECT s.数量, s.税込金額, h.日付 FROM 商品出納帳 s "
                               "JOIN 主仕訳 h ON h.仕訳番号 = s.仕訳番号 "
                               "WHERE s.rowid = ? AND s.仕訳番号 = ? AND s.商品ID = ?"),
                {g.行ID, j, p});
    if (!q.next()) throw 保存先なし(QStringLiteral("仕訳番号 %1 商品ID %2 行 %3").arg(j, p).arg(g.行ID).toStdString());
    数量 = q.number(0);
    税込 = 整数化(q.number(1));
    日付 = q.text(2).left(10);
  }
  if (std::abs(数量) < 0.01) return;
  const double 鍵 = 請求内訳::単価鍵(税込, 数量);
  const double 率 = 100 * FUN適用税率(日付, QStringLiteral("課税一般"));
  struct コメント {
    QString 文;
    double 数量, 税抜, 税込;
  };
  std::vector<コメント> 一覧;
  for (int k = r + 1; k <= 使用数; ++k) {
    const 編集行データ c = t.行(k);
    if (!c.コメント行()) break;
    if (c.仕訳番号.trimmed() != j || c.商品ID.trimmed() != p) continue;
    const QString 文 = c.摘要文.trimmed();
    // A comment whose text was cleared is not collected, and as the stored set is deleted below,
    // this removes it from the book.
    if (文.isEmpty()) continue;
    const double 価格 = Fun括弧抜き数字文字列(c.お買上額.trimmed());
    コメント m{七十バイト(文), Fun括弧抜き数字文字列(c.数量.trimmed()), 0, 0};
    if (税込表示) {
      m.税込 = 価格;
      m.税抜 = FUN税抜額(価格, 率);
    } else {
      m.税抜 = 価格;
      m.税込 = FUN税込額(価格, 率);
    }
    一覧.push_back(m);
    if (一覧.size() > size_t(最大コメント行数)) break;
  }
  // Only this line's own comments go: an equal line of the journal keeps its.
  const QVariant 印 = 請求内訳::同一行順の印(g.同一行順);
  std::vector<qint64> 旧;
  {
    // The neighbouring keys are searched as well: with a key of 110, comments under 109 and 111
    // are found too.
    db::Query q(共通接続,
                QStringLiteral("SELECT rowid, メモ FROM 商品内訳メモ WHERE 仕訳番号 = ? AND 商品ID = ? AND 税込単価 IN (?, ?, ?)"),
                {j, p, 鍵 - 1, 鍵, 鍵 + 1});
    while (q.next())
      if (請求内訳::同一行順の読み(q.text(1)) == g.同一行順) 旧.push_back(q.value(0).toLongLong());
  }
  // Deleting starts once the query is closed, so the table does not change under a running read.
  for (const qint64 id : 旧) db::exec(共通接続, QStringLiteral("DELETE FROM 商品内訳メモ WHERE rowid = ?"), {id});
  for (const コメント& m : 一覧)
    db::exec(共通接続,
             QStringLiteral("INSERT INTO 商品内訳メモ (仕訳番号, 品種ID, 商品ID, 税込単価, コメント, 数量, 税抜価格, "
                            "税込価格, 記憶, メモ) VALUES (?, '0000', ?, ?, ?, ?, ?, ?, 1, ?)"),
             {j, p, 鍵, m.文, m.数量, m.税抜, m.税込, 印});
}

}  // namespace

void 編集データ保存(const 行表& t, int 使用数, bool 税込表示) {
  db::Transaction tx(共通接続);
  // The bound is inclusive; a row past those in use is blank, has no 仕訳番号 and is skipped.
  for (int r = 0; r <= 使用数; ++r) {
    const 編集行データ x = t.行(r);
    if (x.コメント行()) continue;
    const QString j = x.仕訳番号.trimmed(), p = x.商品ID.trimmed();
    if (!(x.摘要文背景色 == 白 || vb::IsNumeric(j))) continue;
    if (j.isEmpty()) continue;
    請求書商品名書込み(j, p, x.摘要文.trimmed(), x.行ID);
    if (!p.isEmpty()) 商品内訳メモ書き込み(t, 使用数, 税込表示, r);
  }
  tx.commit();
}

}  // namespace 請求書編集
