/*
 * Reads and stores the shop's printed name block: text lines, logo rows, frame settings and
 * picture files. While a 行保持 lives, the lines, the own logos, row 4 and loaded pictures are kept
 * in one shared store, so repeated reads don't go to the database or disk again; the two row saves
 * empty that store. 印字社名行 builds on the stored lines and logos and turns to the company data when
 * the design is empty. 画像取込み copies a picture into the folder that 画像読込み reads from.
 */
#include "name_block/name_block.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <array>

#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/file_read.h"
#include "platform/picture.h"
#include "platform/sql_functions.h"
#include "platform/text.h"

namespace 自社名欄 {

namespace {

社名行 社名行取得(const db::Query& q) {
  社名行 r;
  r.ID = int16_t(q.value("ID").toInt());
  r.コメント = q.text("コメント");
  r.POSX = q.value("POSX").toFloat();
  r.POSY = q.value("POSY").toFloat();
  r.サイズ = q.value("サイズ").toFloat();
  r.書体 = q.text("書体");
  r.色 = q.value("色").toDouble();
  r.表示有無 = int16_t(q.value("表示有無").toInt());
  return r;
}

ロゴ行 ロゴ行取得(const db::Query& q) {
  ロゴ行 r;
  r.ID = int16_t(q.value("ID").toInt());
  r.ファイル名 = q.text("ファイル名");
  r.フォルダ = q.text("フォルダ");
  r.POSX = q.value("POSX").toFloat();
  r.POSY = q.value("POSY").toFloat();
  r.サイズX = q.value("サイズX").toFloat();
  r.サイズY = q.value("サイズY").toFloat();
  r.表示有無 = int16_t(q.value("表示有無").toInt());
  return r;
}

// What a 行保持 keeps while it lives.
struct 保持 {
  int 深さ = 0;
  std::optional<QList<社名行>> 社名;
  std::optional<QList<ロゴ行>> 自社ロゴ;
  // The outer optional tells whether the row was read, the inner one whether it exists, so a
  // missing row 4 is remembered too.
  std::optional<std::optional<ロゴ行>> ロゴ4;
  // 印字社名行's lines, other documents' and the receipt's
  std::array<std::optional<QList<社名行>>, 2> 印字行;
  QHash<QString, QImage> 画像;
  // 深さ stays as it is: a save empties the store while holders still live, and the next read fills
  // it again.
  void 捨てる() {
    社名.reset();
    自社ロゴ.reset();
    ロゴ4.reset();
    for (auto& l : 印字行) l.reset();
    画像.clear();
  }
};
保持& 保持中() {
  static 保持 h;
  return h;
}

// The kept value of a read, read and kept when there is none.
template <class T, class F>
T 保持して読む(std::optional<T>& 控え, F&& 読む) {
  // Without a holder nothing is kept, so each call reads the present state.
  if (保持中().深さ == 0) return 読む();
  if (!控え) 控え = 読む();
  return *控え;
}

// The shop's name from its company data, for a block whose design holds no
// text (a new book's): the receipt's simple name set on a receipt, else the
// postcard set, else the name of the financial statements; the other
// documents take the postcard set first. Empty when none holds a name.
QList<社名行> 名前の代わり(bool レシート) {
  auto 読む = [](std::initializer_list<const char*> 鍵) {
    QStringList r;
    for (const char* k : 鍵) r << FUN設定値読込み(QString::fromUtf8(k)).trimmed();
    return r;
  };
  // The name must come first in each list, as first() decides below whether the set is used. One
  // set is taken whole; entries of different sets aren't mixed.
  const QStringList 簡易 = 読む({"レシート社名", "レシート郵便番号", "レシート住所1", "レシート住所2", "レシート電話"});
  const QStringList 葉書 = 読む({"葉書社名", "葉書郵便番号", "葉書住所1", "葉書住所2", "葉書電話"});
  const QStringList 自社 = 読む({"自社社名"});
  QStringList 文;
  const std::array<const QStringList*, 3> 順 =
      レシート ? std::array<const QStringList*, 3>{&簡易, &葉書, &自社} : std::array<const QStringList*, 3>{&葉書, &自社, &簡易};
  for (const QStringList* 組 : 順)
    if (!組->first().isEmpty()) {
      文 = *組;
      break;
    }
  QList<社名行> r;
  float 上 = 4;
  for (int i = 0; i < 文.size(); ++i) {
    // An empty entry takes no room: with name, postal code and address 1 the lines stand at 4,
    // 13.5 and 19; without the postal code, address 1 moves up to 13.5 and keeps ID 2.
    if (文[i].isEmpty()) continue;
    社名行 l;
    l.ID = int16_t(i);
    l.コメント = 文[i];
    l.POSX = 5;
    l.POSY = 上;
    l.サイズ = i == 0 ? 15 : 9;
    l.表示有無 = 1;
    r << l;
    上 += i == 0 ? 9.5f : 5.5f;
  }
  return r;
}

// No text in any line, shown or not: lines with text all hidden are a
// design (pre-printed paper), not an empty block. A new book's hidden lines
// hold their placeholder ("社名6" for line 6), which no shop wrote.
bool 文字無し(const QList<社名行>& 行一覧) {
  for (const 社名行& l : 行一覧) {
    const QString t = l.コメント.trimmed();
    if (!t.isEmpty() && !(l.表示有無 != 1 && t == QStringLiteral("社名") + QString::number(l.ID))) return false;
  }
  return true;
}

// Empty for a file that is absent or can't be read; 画像取込み doesn't take two empty digests as the
// same picture.
QByteArray 要約(const QString& パス) {
  std::optional<QByteArray> d;
  try {
    d = file_read::有れば読む(パス, picture::最大バイト数);
  } catch (const file_read::読めない&) {
  }
  return d ? QCryptographicHash::hash(*d, QCryptographicHash::Sha256) : QByteArray();
}

}  // namespace

行保持::行保持() { ++保持中().深さ; }

// Holders can be nested; the last one to go empties the store.
行保持::~行保持() {
  if (--保持中().深さ == 0) 保持中().捨てる();
}

QImage 画像読込み(const QString& ファイル名) {
  const QString パス = 画像フォルダ() + ファイル名;
  // what lies there and is no picture file is said by the read, not skipped
  auto 読む = [&] { return ファイル名.trimmed().isEmpty() ? QImage() : picture::読込み(パス); };
  保持& h = 保持中();
  if (h.深さ == 0) return 読む();
  // Looked up by presence, not by content, so an empty image is kept as well and its read isn't
  // repeated.
  if (const auto i = h.画像.constFind(パス); i != h.画像.constEnd()) return *i;
  const QImage r = 読む();
  h.画像.insert(パス, r);
  return r;
}

QList<社名行> 社名行読込み() {
  return 保持して読む(保持中().社名, [] {
    QList<社名行> r;
    db::Query q(共通接続, "SELECT * FROM 請求書自社名データ ORDER BY ID");
    while (q.next()) r.append(社名行取得(q));
    return r;
  });
}

void 社名行保存(const std::array<社名行, 行数>& 行) {
  保持中().捨てる();
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 請求書自社名データ");
  // The ID written is the place in the array; the ID inside the line isn't used. As all rows are
  // deleted first, the table ends up with exactly 行数 rows.
  for (int i = 0; i < 行数; ++i) {
    const 社名行& l = 行[size_t(i)];
    db::exec(共通接続,
             "INSERT INTO 請求書自社名データ (ID, コメント, POSX, POSY, サイズ, 書体, 色, 表示有無) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             {i, l.コメント.isEmpty() ? QStringLiteral(" ") : l.コメント, double(l.POSX), double(l.POSY),
              double(l.サイズ), l.書体, l.色, l.表示有無 == 1 ? 1 : 0});
  }
  t.commit();
}

QList<ロゴ行> ロゴ行読込み(int 最大ID) {
  QList<ロゴ行> r;
  db::Query q(共通接続, "SELECT * FROM 請求書ロゴデータ WHERE ID <= ? ORDER BY ID", {最大ID});
  while (q.next()) r.append(ロゴ行取得(q));
  return r;
}

QList<ロゴ行> 自社ロゴ行読込み() {
  return 保持して読む(保持中().自社ロゴ, [] {
    QList<ロゴ行> r;
    db::Query q(共通接続, "SELECT * FROM 請求書ロゴデータ WHERE ID <= 3 ORDER BY ID DESC");
    while (q.next()) r.append(ロゴ行取得(q));
    return r;
  });
}

QList<社名行> 印字社名行(bool レシート) {
  // Receipts and other documents are kept apart, since the fallback tries the company sets in a
  // different order. A shown logo with a picture also counts as a design and stops the fallback.
  return 保持して読む(保持中().印字行[レシート ? 1 : 0], [&] {
    const QList<社名行> 行一覧 = 社名行読込み();
    if (!文字無し(行一覧)) return 行一覧;
    for (const ロゴ行& r : 自社ロゴ行読込み())
      if (r.画像有り() && r.表示有無 == 1) return 行一覧;
    return 名前の代わり(レシート);
  });
}

std::optional<ロゴ行> ロゴ4行読込み() {
  return 保持して読む(保持中().ロゴ4, []() -> std::optional<ロゴ行> {
    db::Query q(共通接続, "SELECT * FROM 請求書ロゴデータ WHERE ID = 4");
    if (!q.next()) return std::nullopt;
    return ロゴ行取得(q);
  });
}

void ロゴ行保存(const QList<ロゴ行>& 行) {
  保持中().捨てる();
  db::Transaction t(共通接続);
  for (const ロゴ行& l : 行) {
    // Only the IDs handed in are replaced; other logo rows stay as they are.
    db::exec(共通接続, "DELETE FROM 請求書ロゴデータ WHERE ID = ?", {l.ID});
    db::exec(共通接続,
             "INSERT INTO 請求書ロゴデータ (ID, フォルダ, ファイル名, POSX, POSY, サイズX, サイズY, 表示有無) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             {l.ID, l.フォルダ, l.ファイル名, double(l.POSX), double(l.POSY), double(l.サイズX), double(l.サイズY),
              l.表示有無 == 1 ? 1 : 0});
  }
  t.commit();
}

枠設定 枠設定読込み() {
  枠設定 s;
  s.枠色 = int(sql_functions::Val(FUN設定値読込み(QStringLiteral("請求書社名枠色"))));
  s.枠内色 = int(sql_functions::Val(FUN設定値読込み(QStringLiteral("請求書社名枠内色"))));
  s.太さ比 = int(sql_functions::Val(FUN設定値読込み(QStringLiteral("請求書社名枠線太さ比"))));
  return s;
}

void 枠設定書込み(const 枠設定& s) {
  db::Transaction t(共通接続);
  設定値書込み(QStringLiteral("請求書社名枠線太さ比"), QString::number(s.太さ比));
  設定値書込み(QStringLiteral("請求書社名枠色"), QString::number(s.枠色));
  設定値書込み(QStringLiteral("請求書社名枠内色"), QString::number(s.枠内色));
  t.commit();
}

const QStringList& 線の太さ名一覧() {
  static const QStringList 名 = {"細い", "やや細い", "標準", "やや太い", "太い", "極太"};
  return 名;
}

int FUN線の太さ数字に変換(const QString& 名前) {
  // Thickness numbers start at 1, and 0 stands for an unknown name: 標準 has index 2 and gives 3.
  const int i = int(線の太さ名一覧().indexOf(名前));
  return i < 0 ? 0 : i + 1;
}

QString FUN線の太さ文字に変換(int 番号) {
  return 番号 >= 1 && 番号 <= 6 ? 線の太さ名一覧()[番号 - 1] : QString();
}

QString 画像フォルダ() { return データ領域パス + QStringLiteral("ZUG/"); }

QString FUNイラスト文字ファイル名取得(const QString& パス) {
  // Without a separator both searches give -1, and the whole text is the name.
  const int i = int(std::max(パス.lastIndexOf(u'/'), パス.lastIndexOf(u'\\')));
  return パス.mid(i + 1);
}

取込結果 画像取込み(const QString& 元パス) {
  取込結果 r;
  const QFileInfo 元(元パス);
  const QString 名前 = FUNイラスト文字ファイル名取得(元パス);
  if (!元.isFile() || 名前.isEmpty()) {
    r.内容 = QStringLiteral("[ ") + 元パス + QStringLiteral(" ]が見つかりません");
    return r;
  }
  const QString フォルダ = 画像フォルダ();
  QDir().mkpath(フォルダ);
  if (QFileInfo(フォルダ + 名前).canonicalFilePath() == 元.canonicalFilePath()) {
    r.成功 = true;
    r.ファイル名 = 名前;
    return r;
  }
  const QByteArray 元要約 = 要約(元パス);
  const QString 幹 = QFileInfo(名前).completeBaseName();
  const QString 拡張子 = QFileInfo(名前).suffix().isEmpty() ? QString() : "." + QFileInfo(名前).suffix();
  // Tries logo.png, logo(2).png, logo(3).png and so on until a name is free or its file has the
  // same content; such a file is reused instead of copied again.
  for (int n = 1;; ++n) {
    const QString 候補 = n == 1 ? 名前 : QStringLiteral("%1(%2)%3").arg(幹).arg(n).arg(拡張子);
    const QString 先 = フォルダ + 候補;
    if (QFileInfo::exists(先)) {
      if (要約(先) == 元要約 && !元要約.isEmpty()) {
        r.成功 = true;
        r.ファイル名 = 候補;
        return r;
      }
      continue;
    }
    // Written under a temporary name first, so a failed copy leaves no half file.
    const QString 仮 = 先 + QStringLiteral(".tmp");
    // QFile::copy doesn't overwrite, so a leftover from an earlier try would make the copy fail.
    QFile::remove(仮);
    if (!QFile::copy(元パス, 仮) || !QFile::rename(仮, 先)) {
      QFile::remove(仮);
      r.内容 = QStringLiteral("[ ") + 元パス + QStringLiteral(" ]を 図の保存先に 複写出来ませんでした");
      return r;
    }
    r.成功 = true;
    r.ファイル名 = 候補;
    return r;
  }
}

namespace {

// Full-width katakana and their half-width forms, in the same order.
const QString 全角カナ = QStringLiteral(
    "。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜");
// Both strings must keep the same length and order, as 半角化 uses one index for both.
const QString 半角カナ = QStringLiteral(
    "｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ");

// Ａ (FF21) less FEE0 gives A (41). A voiced katakana isn't in the table and is split into base and
// mark: ガ becomes ｶ and ﾞ, so the result can be longer than the input.
QString 半角化(const QString& s) {
  QString r;
  for (QChar c : s) {
    const char16_t u = c.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E) r += QChar(char16_t(u - 0xFEE0));
    else if (u == 0x3000) r += u' ';
    else if (const qsizetype i = 全角カナ.indexOf(c); i >= 0) r += 半角カナ[i];
    else if (const QString d = c.decomposition(); d.size() == 2 && 全角カナ.contains(d[0]) &&
                                                   (d[1] == QChar(0x3099) || d[1] == QChar(0x309A))) {
      r += 半角カナ[全角カナ.indexOf(d[0])];
      r += d[1] == QChar(0x3099) ? u'ﾞ' : u'ﾟ';
    } else r += c;
  }
  return r;
}

}  // namespace

int16_t FUN日本語フォントチェック(const QString& フォント名) {
  const QString 変換 = 半角化(フォント名);
  // Whole strings go through the code page; per character, so a pair stays whole.
  const qsizetype n = std::min(フォント名.size(), 変換.size());
  for (qsizetype i = 0; i < n; ++i) {
    QString ch(変換[i]);
    if (変換[i].isHighSurrogate() && i + 1 < 変換.size()) ch += 変換[++i];
    const QByteArray b = cp932::符号化(ch);
    unsigned code = 0;
    // Two bytes form one number, high byte first. Full-width Latin letters were turned into ASCII
    // before, so "ＭＳ" alone gives 0, while 明 takes two bytes and half-width ｶ is B6, both above
    // A0, and give 1.
    for (char c : b) code = code * 256 + static_cast<unsigned char>(c);
    if (code > 0xA0) return 1;
  }
  return 0;
}

}  // namespace 自社名欄
