#include "common/tax.h"

#include <QDate>
#include <QMap>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/sql_functions.h"

namespace {

// Amounts and rates are decimal quantities that reach us as doubles. Working
// on the doubles lets 0.07 x 100 come out as 7.000000000000001 and a ceiling
// raise the tax by one yen, so both are taken back to the decimal they stand
// for (15 significant digits, as the amounts are shown) and the quotient is
// rounded exactly in 128-bit integers.
using i128 = __int128;

struct 十進 {
  i128 係数 = 0;
  int 指数 = 0;  // value = 係数 x 10^指数
};

std::optional<十進> 十進分解(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  十進 d;
  if (v == 0) return d;
  if (std::floor(v) == v && std::fabs(v) < 9007199254740992.0) {
    d.係数 = static_cast<long long>(v);
  } else {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", v);  // 15 significant digits
    long long m = 0;
    const char* p = buf;
    bool neg = false;
    if (*p == '-') {
      neg = true;
      ++p;
    }
    for (; *p && *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') m = m * 10 + (*p - '0');
    if (*p != 'e') return std::nullopt;
    d.係数 = neg ? -m : m;
    d.指数 = std::atoi(p + 1) - 14;
  }
  while (d.係数 != 0 && d.係数 % 10 == 0) {
    d.係数 /= 10;
    ++d.指数;
  }
  return d;
}

std::optional<i128> 十の冪(int n) {
  if (n < 0 || n > 38) return std::nullopt;
  i128 r = 1;
  for (int i = 0; i < n; ++i) r *= 10;
  return r;
}

bool 掛ける(i128& a, i128 b) { return !__builtin_mul_overflow(a, b, &a); }

bool 冪を掛ける(i128& a, int n) {
  auto p = 十の冪(n);
  return p && 掛ける(a, *p);
}

enum class 端数 { 切捨て, 四捨五入, 切上げ, 無効 };

端数 端数処理() {
  const QString s = FUN設定値読込み(QStringLiteral("消費税端数処理"));
  if (s == QStringLiteral("切捨て")) return 端数::切捨て;
  if (s == QStringLiteral("四捨五入")) return 端数::四捨五入;
  if (s == QStringLiteral("切上げ")) return 端数::切上げ;
  return 端数::無効;
}

enum class 方向 { 下, 最近, 上 };

// n / d (d > 0) to a whole number; nearest takes an exact half to the even side.
double 整数化(i128 n, i128 d, 方向 k) {
  i128 q = n / d;
  i128 r = n % d;
  if (r < 0) {
    --q;
    r += d;
  }
  if (r != 0) {
    if (k == 方向::上) ++q;
    else if (k == 方向::最近) {
      const i128 rest = d - r;
      if (r > rest || (r == rest && q % 2 != 0)) ++q;
    }
  }
  return static_cast<double>(q);
}

double 整数化(double v, 方向 k) {
  double r = k == 方向::下 ? std::floor(v) : k == 方向::上 ? std::ceil(v) : std::nearbyint(v);
  return r + 0.0;  // no negative zero
}

// A number as the screens type it: blanks around, a sign, thousands commas,
// a decimal part, an exponent.
bool 数値文字列か(const QString& s) {
  static const QRegularExpression re(
      QStringLiteral(R"(^\s*[+-]?(\d[\d,]*(\.\d*)?|\.\d+)([eE][+-]?\d+)?\s*$)"));
  return re.match(s).hasMatch();
}

double 文字列数値(const QString& s) {
  QString t = s.trimmed();
  t.remove(QLatin1Char(','));
  return t.toDouble();
}

bool 文字列型(const QVariant& v) { return v.typeId() == QMetaType::QString; }

// The amount as a number: empty counts as 0, other text must be numeric.
double 金額数値(const QVariant& 金額) {
  if (!金額.isValid() || 金額.isNull()) return 0;
  if (文字列型(金額)) {
    const QString s = 金額.toString();
    if (s.trimmed().isEmpty()) return 0;
    if (!数値文字列か(s))
      throw std::invalid_argument(QStringLiteral("型が一致しません。(金額 = \"%1\")").arg(s).toStdString());
    return 文字列数値(s);
  }
  return 金額.toDouble();
}

// The rate in percent, read from its leading number.
double 税率数値(const QVariant& 税率) {
  if (!税率.isValid() || 税率.isNull()) return 0;
  if (文字列型(税率)) return sql_functions::Val(税率.toString());
  return 税率.toDouble();
}

double 消費税額(double 金額, double 税率, 端数 m) {
  if (m == 端数::無効) return 0;
  const 方向 k = m == 端数::切捨て ? 方向::下 : m == 端数::切上げ ? 方向::上 : 方向::最近;
  auto a = 十進分解(金額);
  auto r = 十進分解(税率);
  if (a && r) {
    i128 n = a->係数;
    i128 d = 1;
    const int e = a->指数 + r->指数 - 2;
    bool ok = 掛ける(n, r->係数);
    if (ok && e >= 0) ok = 冪を掛ける(n, e);
    else if (ok) {
      auto p = 十の冪(-e);
      ok = p.has_value();
      if (ok) d = *p;
    }
    if (ok) return 整数化(n, d, k);
  }
  // Far outside any yen amount: the double itself is as exact as it gets.
  return 整数化(税率 / 100 * 金額, k);
}

}  // namespace

double FUN税率取得(const QVariant& 税率ID) {
  QVariant key = 税率ID;
  if (文字列型(税率ID) && 数値文字列か(税率ID.toString())) {
    const double v = 文字列数値(税率ID.toString());
    key = std::floor(v) == v ? QVariant(static_cast<qlonglong>(v)) : QVariant(v);
  }
  db::Query q(共通接続, "SELECT 税率 FROM 消費税率TBL WHERE 税率ID = ?", {key});
  if (!q.next()) db::現在行なし(QStringLiteral("消費税率TBL 税率ID ") + 税率ID.toString());
  return q.value(0).toDouble();
}

double FUN消費税額(const QVariant& 金額, const QVariant& 税率) {
  const 端数 m = 端数処理();
  return 消費税額(金額数値(金額), 税率数値(税率), m);
}

double FUN税込額(QVariant& 金額, const QVariant& 税率) {
  const bool 数値 = 文字列型(金額) ? 数値文字列か(金額.toString()) : !金額.isNull() && 金額.canConvert<double>();
  if (!数値) 金額 = 0;
  const double a = 金額数値(金額);
  return a + FUN消費税額(a, 税率);
}

double FUN税込額(QString& 金額, const QVariant& 税率) {
  if (!数値文字列か(金額)) 金額 = QStringLiteral("0");
  const double a = 文字列数値(金額);
  return a + FUN消費税額(a, 税率);
}

double FUN税込額(double 金額, const QVariant& 税率) { return 金額 + FUN消費税額(金額, 税率); }

double FUN税抜額(double 税込額, double 税率) {
  const 端数 m = 端数処理();
  if (m == 端数::無効) return 0;
  // Rounding the tax down rounds the exclusive part up, and the other way round.
  const 方向 k = m == 端数::切捨て ? 方向::上 : m == 端数::切上げ ? 方向::下 : 方向::最近;
  if (税率 == -100) throw std::domain_error("0 で除算しました。");
  auto x = 十進分解(税込額);
  auto r = 十進分解(税率);
  if (x && r) {
    // x / (1 + r / 100) as n / d
    i128 n = x->係数;
    i128 d = 1;
    const int s = r->指数 - 2;
    bool ok = true;
    if (s >= 0) {
      i128 t = r->係数;
      ok = 冪を掛ける(t, s) && !__builtin_add_overflow(t, i128(1), &d);
    } else {
      auto p = 十の冪(-s);
      ok = p && 掛ける(n, *p) && !__builtin_add_overflow(*p, r->係数, &d);
    }
    if (ok && x->指数 >= 0) ok = 冪を掛ける(n, x->指数);
    else if (ok) ok = 冪を掛ける(d, -x->指数);
    if (ok && d != 0) {
      if (d < 0) {
        n = -n;
        d = -d;
      }
      return 整数化(n, d, k);
    }
  }
  return 整数化(税込額 / (税率 / 100 + 1), k);
}

double FUN適用税率(const QString& 日付, const QString& 課税区分名) {
  QString day = 処理日付;
  const QDate given = QDate::fromString(日付.trimmed(), QStringLiteral("yyyy/M/d"));
  if (given.isValid()) day = given.toString(QStringLiteral("yyyy/MM/dd"));

  const QVariant id = db::scalar(共通接続, "SELECT 区分ID FROM 課税区分TBL WHERE 区分名 = ? LIMIT 1", {課税区分名});
  const QVariant 区分ID = id.isValid() ? id : QVariant(1);

  // Each distinct rate counts only from its latest date; among the rates
  // whose latest date has come, the latest wins. Two rates sharing that date:
  // the one whose row there has the greater 税率ID.
  struct 候補 {
    QString 日;
    int id = 0;
  };
  QMap<double, 候補> 率毎;
  db::Query q(共通接続, "SELECT 税率, 施行年月日, 税率ID FROM 消費税率TBL WHERE 区分ID = ?", {区分ID});
  while (q.next()) {
    const double r = q.value(0).toDouble();
    const QString d = q.text(1);
    const int n = q.value(2).toInt();
    auto it = 率毎.find(r);
    if (it == 率毎.end()) 率毎.insert(r, {d, n});
    else if (d > it->日 || (d == it->日 && n > it->id)) *it = {d, n};
  }
  double best = 0;
  候補 at;
  bool found = false;
  for (auto it = 率毎.cbegin(); it != 率毎.cend(); ++it) {
    if (it->日 > day) continue;
    if (!found || it->日 > at.日 || (it->日 == at.日 && it->id > at.id)) {
      best = it.key();
      at = *it;
      found = true;
    }
  }
  return best;
}
