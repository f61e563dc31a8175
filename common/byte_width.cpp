#include "common/byte_width.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/text.h"

int FUNバイト長(const QString& 文字列) { return cp932::バイト長(文字列); }

QString 桁揃え(std::initializer_list<std::pair<int, QString>> 欄) {
  QString t;
  for (const auto& [列, 文字] : 欄) {
    while (FUNバイト長(t) < 列 - 1) t += u' ';
    t += 文字;
  }
  return t;
}

void バイト幅分割(const QString& 文字列, int16_t& バイト幅, QString& 前半, QString& 後半) {
  if (バイト幅 == INT16_MIN) throw std::overflow_error("オーバーフローしました。");
  const int w = --バイト幅;

  const QList<int> 長さ = cp932::文字別バイト長(文字列);
  int 合計 = 0;
  for (int n : 長さ) 合計 += n;
  if (合計 <= w) {
    前半 = 文字列;
    後半.clear();
    return;
  }

  合計 = 0;
  for (qsizetype i = 0; i < 文字列.size(); ++i) {
    合計 += 長さ[i];
    if (合計 < w) continue;
    qsizetype 切れ目 = i + 1;
    if (文字列[i].isHighSurrogate() && 切れ目 < 文字列.size() && 文字列[切れ目].isLowSurrogate()) ++切れ目;
    前半 = 文字列.left(切れ目);
    後半 = 文字列.mid(切れ目);
    return;
  }
  // Only an empty text with a negative width gets here.
  前半.clear();
  後半.clear();
}

namespace {

QString 数量の文字(double 数量) {
  // Rounding the whole value at the third decimal equals the rule "whole
  // part rounded down plus the fraction rounded" for negatives as well:
  // 1000 times a whole number is even, so half to even is symmetric there.
  // to_chars rounds the exact binary value, ties to even, in the C locale.
  // a whole quantity, as most are, is its digits: every goods row prints one
  if (std::fabs(数量) < 1e15 && 数量 == std::trunc(数量)) return QString::number(qint64(数量));
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, 数量, std::chars_format::fixed, 3);
  if (ec != std::errc()) return QString::number(数量, 'g', 15);
  QString s = QString::fromLatin1(buf, end - buf);
  if (const qsizetype dot = s.indexOf(u'.'); dot >= 0) {
    qsizetype n = s.size();
    while (s[n - 1] == u'0') --n;
    if (n - 1 == dot) --n;
    s.truncate(n);
  }
  if (s == u"-0") return QStringLiteral("0");
  return s;
}

}  // namespace

QString FUN数量文字(double 数量) {
  if (数量 == 0) return QStringLiteral("0");
  return 数量の文字(数量);
}

QString FUN数量文字2(double 数量) {
  if (数量 == 0) return QString();
  return 数量の文字(数量);
}
