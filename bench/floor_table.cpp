// Prints one table of the rows of Google Benchmark JSON result files, each
// figure beside its floor: the bench, the benchmark, its time, its floor,
// the figure over the floor and its aim, from the counters bench_main.h
// names. A further floor (<name>_ms with x_<name>) gets a line of its own.
//   floor_table result.json...
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

struct 行 {
  QString 台, 名;
  std::optional<double> 時間, 床, 倍;
  QString 目標, 注;
};

// Columns as a terminal shows them: CJK and full-width forms take two.
int 表示幅(const QString& s) {
  int w = 0;
  for (const char32_t c : s.toUcs4()) {
    const bool 全角 = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
    w += 全角 ? 2 : 1;
  }
  return w;
}

QString 詰める(const QString& s, int 幅, bool 右寄せ) {
  const QString 空白(qMax(0, 幅 - 表示幅(s)), u' ');
  return 右寄せ ? 空白 + s : s + 空白;
}

// Three significant digits under 1 ms, fewer places above.
QString 数(std::optional<double> v) {
  if (!v) return {};
  const double a = std::fabs(*v);
  int 桁 = 0;
  if (a == 0)
    桁 = 0;
  else if (a < 1)
    桁 = qMin(9, 2 - int(std::floor(std::log10(a))));
  else if (a < 10)
    桁 = 2;
  else if (a < 100)
    桁 = 1;
  return QString::number(*v, 'f', 桁);
}

std::optional<double> 値(const QJsonObject& o, const QString& 名) {
  const QJsonValue v = o.value(名);
  return v.isDouble() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

double 単位のms(const QString& u) {
  if (u == "ns") return 1e-6;
  if (u == "us") return 1e-3;
  if (u == "s") return 1e3;
  return 1;
}

// The row that stands for a benchmark: the median of its repetitions, else
// their mean, else its one run.
int 順位(const QJsonObject& o) {
  if (o.value("run_type").toString() != "aggregate") return 1;
  const QString a = o.value("aggregate_name").toString();
  return a == "median" ? 3 : a == "mean" ? 2 : 0;
}

QList<行> 結果の行(const QString& ファイル) {
  QString 台 = QFileInfo(ファイル).completeBaseName();
  QFile f(ファイル);
  if (!f.open(QIODevice::ReadOnly)) return {{台, {}, {}, {}, {}, {}, QStringLiteral("no results")}};
  // The runner writes a counter it cannot work out (the spread of one that
  // is always 0) as a bare NaN, which JSON has no word for.
  static const QRegularExpression 非数(QStringLiteral("(:\\s*)-?(nan|inf(inity)?)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
  const QString 文 = QString::fromUtf8(f.readAll()).replace(非数, QStringLiteral("\\1null"));
  QJsonParseError e;
  const QJsonDocument d = QJsonDocument::fromJson(文.toUtf8(), &e);
  if (d.isNull() || !d.isObject())
    return {{台, {}, {}, {}, {}, {}, QStringLiteral("unreadable results: ") + e.errorString()}};
  const QString 実行ファイル = d.object().value("context").toObject().value("executable").toString();
  if (!実行ファイル.isEmpty()) 台 = QFileInfo(実行ファイル).fileName();

  QStringList 順;
  QHash<QString, QJsonObject> 選んだ;
  for (const QJsonValue& v : d.object().value("benchmarks").toArray()) {
    const QJsonObject o = v.toObject();
    QString 名 = o.value("run_name").toString();
    if (名.isEmpty()) 名 = o.value("name").toString();
    if (!選んだ.contains(名)) {
      順 << 名;
      選んだ.insert(名, o);
    } else if (順位(o) > 順位(選んだ[名])) {
      選んだ[名] = o;
    }
  }

  // The name without what the runner adds: repetitions, iterations, clocks.
  static const QRegularExpression 添字(
      QStringLiteral("/(repeats|iterations|min_time|min_warmup_time):[^/]*|/(real|process|manual)_time"));
  QList<行> out;
  if (順.isEmpty()) out.append({台, {}, {}, {}, {}, {}, QStringLiteral("no benchmark ran")});
  for (const QString& 名 : 順) {
    const QJsonObject& o = 選んだ[名];
    行 r{台, QString(名).remove(添字), {}, {}, {}, {}, {}};
    if (o.value("error_occurred").toBool()) {
      r.注 = QStringLiteral("error: ") + o.value("error_message").toString();
      out << r;
      continue;
    }
    r.時間 = 値(o, "time_ms");
    if (!r.時間)
      if (const auto t = 値(o, "real_time")) r.時間 = *t * 単位のms(o.value("time_unit").toString());
    r.床 = 値(o, "floor_ms");
    r.倍 = 値(o, "x_floor");
    if (!r.倍 && r.床 && r.時間 && *r.床 > 0) r.倍 = *r.時間 / *r.床;
    if (const auto a = 値(o, "aim_x")) {
      r.目標 = QString::number(*a) + " x";
      if (r.倍 && *r.倍 > *a) r.注 = QStringLiteral("over aim");
    } else if (const auto a = 値(o, "aim_ms")) {
      r.目標 = QString::number(*a) + " ms";
      if (r.時間 && *r.時間 > *a) r.注 = QStringLiteral("over aim");
    }
    out << r;
    // Further floors, each on a line of its own.
    for (const QString& k : o.keys()) {
      if (!k.startsWith("x_") || k == "x_floor") continue;
      const QString 床名 = k.mid(2);
      const auto 床 = 値(o, 床名 + "_ms");
      if (!床) continue;
      out.append({台, r.名 + " / " + 床名, r.時間, 床, 値(o, k), {}, {}});
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: floor_table result.json...\n");
    return 2;
  }
  QList<行> 表;
  for (int i = 1; i < argc; ++i) 表 += 結果の行(QString::fromLocal8Bit(argv[i]));

  const QStringList 見出し{"bench", "benchmark", "time ms", "floor ms", "x floor", "aim", "note"};
  QList<QStringList> 升;
  for (const 行& r : 表)
    升 << QStringList{r.台, r.名, 数(r.時間), 数(r.床), r.倍 && *r.倍 >= 1 ? QString::number(*r.倍, 'f', 2) : 数(r.倍),
                      r.目標, r.注};
  QList<int> 幅;
  for (int c = 0; c < 見出し.size(); ++c) {
    int w = 表示幅(見出し[c]);
    for (const QStringList& l : 升) w = qMax(w, 表示幅(l[c]));
    幅 << w;
  }
  const auto 一行 = [&](const QStringList& l) {
    QString s;
    for (int c = 0; c < l.size(); ++c) {
      const bool 右寄せ = c >= 2 && c <= 4;
      s += 詰める(l[c], 幅[c], 右寄せ);
      if (c + 1 < l.size()) s += "  ";
    }
    while (s.endsWith(u' ')) s.chop(1);
    const QByteArray b = (s + "\n").toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
  };
  一行(見出し);
  QStringList 線;
  for (int w : 幅) 線 << QString(w, u'-');
  一行(線);
  for (const QStringList& l : 升) 一行(l);
  return 0;
}
