/*
 * Evaluates the expression kept as text in 表示. The key methods append to that string; イコール splits
 * it with 記号と数字の取得_点検, computes it with FUN計算 and writes the rounded result back as the next first
 * operand. 演算子, the tax keys and OK run イコール before their own work. 関数開始 sets the tax date and the
 * start value, which キャンセル and a failed division fall back on.
 */
#include "common/calculator.h"

#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "platform/beep.h"

namespace {
const QString 演算記号 = QStringLiteral("＋－×÷");
}

QString 金額書式(double 値) {
  const double r = std::round(値);
  if (r == 0 || !std::isfinite(r)) return r == 0 ? QString() : QString::number(r);
  QString digits = QString::number(std::fabs(r), 'f', 0);
  // Works from the right, so a comma does not move the positions still to come; i > 0 keeps 123
  // from becoming ,123. The sign is added afterwards, or it would count as a digit.
  for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return r < 0 ? QStringLiteral("-") + digits : digits;
}

bool 数値か(const QString& 文字列) {
  QString s = 文字列.trimmed();
  if (s.startsWith(QLatin1Char('+')) || s.startsWith(QLatin1Char('-'))) s = s.mid(1).trimmed();
  bool digit = false, point = false;
  for (QChar c : s) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      digit = true;
    } else if (c == QLatin1Char(',') && !point) {
    } else if (c == QLatin1Char('.') && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

bool 電卓計算::演算記号か(QChar c) { return 演算記号.contains(c); }

void 電卓計算::関数開始(const QString& 欄テキスト, const QString& 日付) {
  呼出しモード = QStringLiteral("関数");
  税日付 = 日付;
  失敗 = false;
  QString t = 欄テキスト;
  開始値 = 数値か(t) ? FUNコンマ除去数値(t) : 0;
  結果 = 開始値;
  QString bare = FUNコンマ除去(欄テキスト);
  表示 = 数値か(bare) ? 金額書式(FUNコンマ除去数値(bare)) : 欄テキスト;
}

void 電卓計算::式表示(const QString& 文字) { 表示 += 文字; }

void 電卓計算::数字(int 数) { 式表示(QString::number(数)); }

void 電卓計算::小数点() {
  qsizetype last = -1;
  // Only the number after the last operator matters: 1.5＋2 still takes a point, 1.5 does not.
  for (QChar c : 演算記号) last = std::max(last, 表示.lastIndexOf(c));
  if (!表示.mid(last + 1).contains(QLatin1Char('.'))) 式表示(QStringLiteral("."));
}

void 電卓計算::演算子(const QString& 記号) {
  // Finishes a pending operation and drops a trailing operator, so 5＋ followed by × becomes 5×.
  イコール();
  式表示(記号);
}

void 電卓計算::後退() {
  if (!表示.isEmpty()) 表示.chop(1);
}

void 電卓計算::全クリア() { 表示.clear(); }

void 電卓計算::記号と数字の取得_点検(QString& 式, double& 数値1, double& 数値2, QString& 記号, bool& エラー) {
  数値1 = 0;
  数値2 = 0;
  記号.clear();
  エラー = false;
  QString s = 式;
  const QChar minus = 演算記号[1];
  // A leading － is a sign and comes off before the operators are counted; otherwise －5×2 would
  // show two kinds and be refused.
  const bool 負 = s.startsWith(minus);
  if (負) s.remove(0, 1);
  auto done = [&] { 式 = s; };
  if (s.isEmpty()) return done();
  const QChar lastChar = s.back();
  if (演算記号か(lastChar) || lastChar == QLatin1Char('.')) {
    s.chop(1);
    if (s.trimmed().isEmpty()) return done();
  }
  while (!s.isEmpty() && 演算記号か(s.front())) s.remove(0, 1);
  int kinds = 0;
  QChar op;
  for (QChar c : 演算記号)
    if (s.contains(c)) {
      ++kinds;
      op = c;
    }
  QString first = s, second;
  if (kinds >= 2) {
    エラー = true;
    return done();
  }
  if (kinds == 1) {
    const qsizetype at = s.indexOf(op);
    first = s.left(at);
    second = s.mid(at + 1);
    記号 = QString(op);
  }
  if (!数値か(first)) {
    エラー = true;
    return done();
  }
  数値1 = FUNコンマ除去数値(first);
  if (負) {
    数値1 = -数値1;
    s.prepend(minus);
  }
  if (kinds == 1) {
    if (!数値か(second)) {
      エラー = true;
      return done();
    }
    数値2 = FUNコンマ除去数値(second);
  }
  done();
}

double 電卓計算::FUN計算(double 数値1, double 数値2, const QString& 記号) {
  失敗 = false;
  if (記号 == QStringLiteral("＋")) return 数値1 + 数値2;
  if (記号 == QStringLiteral("－")) return 数値1 - 数値2;
  if (記号 == QStringLiteral("×")) return 数値1 * 数値2;
  // Any other sign divides. On a zero divisor 失敗 makes 戻り値 give the start value until the next
  // FUN計算 or 関数開始 clears it.
  if (数値2 != 0) return 数値1 / 数値2;
  beep::鳴らす();
  if (一時表示) 一時表示(QStringLiteral("計算不可"));
  失敗 = true;
  return 開始値;
}

void 電卓計算::イコール() {
  double a, b;
  QString op;
  bool err;
  記号と数字の取得_点検(表示, a, b, op, err);
  if (err) {
    beep::鳴らす();
    return;
  }
  // Without an operator nothing is rounded, so 1.5 stays; 10÷4 becomes 3, and a following ＋1 adds
  // to that 3.
  if (!op.isEmpty()) 表示 = 金額書式(FUN計算(a, b, op));
}

void 電卓計算::税込み() {
  イコール();
  const double rate = FUN適用税率(税日付, QStringLiteral("課税一般"));
  QString t = 表示;
  表示 = 金額書式(FUN税込額(FUNコンマ除去数値(t), rate * 100));
}

void 電卓計算::税抜き() {
  イコール();
  const double rate = FUN適用税率(税日付, QStringLiteral("課税一般"));
  QString t = 表示;
  表示 = 金額書式(FUN税抜額(FUNコンマ除去数値(t), rate * 100));
}

void 電卓計算::OK() {
  イコール();
  // A negative first number typed with the key keeps its full-width sign on
  // the display; it still counts as that negative number.
  QString t = 表示;
  const bool 負 = t.startsWith(演算記号[1]);
  if (負) t.remove(0, 1);
  結果 = 数値か(t) ? FUNコンマ除去数値(t) : 0;
  if (負) 結果 = -結果;
}

void 電卓計算::キャンセル() { 結果 = 開始値; }

void 電卓計算::改行() {
  if (呼出しモード == QStringLiteral("関数"))
    OK();
  else
    イコール();
}

QRect 電卓画面内位置(const QRect& 枠, const QSize& 画面) {
  QRect r = 枠;
  if (r.top() < 0) r.moveTop(700);
  if (r.top() + r.height() > 画面.height()) r.moveTop(画面.height() - r.height() - 700);
  if (r.left() < 0) r.moveLeft(0);
  if (r.left() + r.width() > 画面.width()) r.moveLeft(画面.width() - r.width() - 200);
  return r;
}

double 電卓上位置(double 上, double 欄高さ, double 電卓高さ, double 画面高さ) {
  // With 上 5000, box 300, calculator 4000 and display 8000, 9300 is too low, so the top is 700 and
  // the calculator ends at the box's upper edge, 4700.
  return 上 + 電卓高さ + 300 > 画面高さ ? 上 - 欄高さ - 電卓高さ : 上;
}
