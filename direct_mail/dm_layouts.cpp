/*
 * Reads a layout's header, text rows and picture rows from the book, and saves a whole layout by
 * deleting its rows and inserting the new ones in one transaction. During a save, pictures from
 * outside are first copied into ZUG so that their rows can carry the final file names; 取込み控え
 * deletes those copies if the commit is not reached. Names of the old pictures are collected at
 * the deletion but cleaned up only after the commit.
 */
#include "direct_mail/dm_layouts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/globals.h"
#include "customers/saved_lists.h"
#include "platform/db.h"

namespace dm_layout {

namespace {

// The result is joined into SQL as text, so it comes only from these constants.
const char* 表名(表 t) {
  switch (t) {
    case 表::共通文: return "DM共通文データ";
    case 表::挨拶文: return "DM挨拶文データ";
    case 表::個別文: return "DM個別文データ";
  }
  return "";
}

// Individual lines carry one column more, 共通文組番号. The null flags of 文行 are not looked at: a field
// read as null is written back as a value.
void 行追加(表 t, const QString& 名, const 文行& r) {
  if (t == 表::個別文) {
    db::exec(共通接続,
             "INSERT INTO DM個別文データ (F_NAME, NO, コメント, POSX, POSY, サイズ, 書体, 色, 表示有無, 共通文組番号) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {名, r.NO, 格納文字(r.コメント), r.POSX, r.POSY, r.サイズ, 格納文字(r.書体), r.色, r.表示有無,
              格納文字(r.共通文組番号)});
    return;
  }
  db::exec(共通接続,
           QStringLiteral("INSERT INTO ") + QString::fromUtf8(表名(t)) +
               " (F_NAME, NO, コメント, POSX, POSY, サイズ, 書体, 色, 表示有無) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
           {名, r.NO, 格納文字(r.コメント), r.POSX, r.POSY, r.サイズ, 格納文字(r.書体), r.色, r.表示有無});
}

}  // namespace

std::optional<見出し> 見出し読込み(const QString& 名) {
  db::Query q(共通接続,
              "SELECT 区分TBL, 用紙向き, 用紙サイズ, 登録日時 FROM DM用紙向きデータ WHERE F_NAME = ? ORDER BY rowid LIMIT 1",
              {名});
  if (!q.next()) return std::nullopt;
  見出し h;
  h.区分TBL = q.text(0);
  // Only a null keeps the default of 見出し; a stored blank is passed on as it is.
  if (!q.isNull(1)) h.用紙向き = q.text(1);
  if (!q.isNull(2)) h.用紙サイズ = q.text(2);
  h.登録日時 = q.text(3);
  return h;
}

bool 文面有無(const QString& 名) {
  return db::scalar(共通接続, "SELECT count(*) FROM DM用紙向きデータ WHERE F_NAME = ?", {名}).toInt() > 0;
}

QVector<文行> 行読込み(表 t, const QString& 名) {
  const bool 個別 = t == 表::個別文;
  db::Query q(共通接続,
              QStringLiteral("SELECT NO, コメント, POSX, POSY, サイズ, 書体, 色, 表示有無") +
                  (個別 ? QStringLiteral(", 共通文組番号") : QString()) + " FROM " + QString::fromUtf8(表名(t)) +
                  " WHERE F_NAME = ? ORDER BY NO",
              {名});
  QVector<文行> r;
  while (q.next()) {
    文行 x;
    // Slots count from 0, so -1 for a null NO matches none of them.
    x.NO = q.isNull(0) ? -1 : int(q.integer(0));
    x.コメント無 = q.isNull(1);
    x.コメント = q.text(1);
    x.POSX無 = q.isNull(2);
    x.POSX = q.number(2);
    x.POSY無 = q.isNull(3);
    x.POSY = q.number(3);
    x.サイズ無 = q.isNull(4);
    x.サイズ = q.number(4);
    x.書体無 = q.isNull(5);
    x.書体 = q.text(5);
    x.色無 = q.isNull(6);
    x.色 = q.number(6);
    x.表示無 = q.isNull(7);
    x.表示有無 = int(q.integer(7));
    x.共通文組番号 = 個別 ? q.text(8) : QString();
    r << x;
  }
  return r;
}

QVector<画像行> 画像読込み(const QString& 名) {
  db::Query q(共通接続,
              "SELECT NO, 画像ファイル名, POSX, POSY, サイズX, サイズY, 表示有無 FROM DM画像データ WHERE F_NAME = ? "
              "ORDER BY NO",
              {名});
  QVector<画像行> r;
  while (q.next())
    r << 画像行{int(q.integer(0)), q.text(1), q.number(2), q.number(3), q.number(4), q.number(5), int(q.integer(6)), QString()};
  return r;
}

QString 画像フォルダ() {
  QString d = データ領域パス;
  if (!d.isEmpty() && !d.endsWith(u'/')) d += u'/';
  return d + QStringLiteral("ZUG/");
}

QString 空き画像名(const QString& 名, const QStringList& 使用中) {
  const QString f = 画像フォルダ();
  auto 空き = [&](const QString& n) { return !使用中.contains(n) && !QFileInfo::exists(f + n); };
  if (空き(名)) return 名;
  // The number goes before the last dot: "a.b.bmp" becomes "a.b(2).bmp". A name whose only dot
  // comes first, such as ".bmp", counts as having no extension and becomes ".bmp(2)".
  const qsizetype dot = 名.lastIndexOf(u'.');
  const QString 幹 = dot > 0 ? 名.left(dot) : 名, 拡張 = dot > 0 ? 名.mid(dot) : QString();
  for (int n = 2;; ++n) {
    const QString c = 幹 + QStringLiteral("(%1)").arg(n) + 拡張;
    if (空き(c)) return c;
  }
}

namespace {

// The files a save copied into ZUG; removed again unless it committed.
struct 取込み控え {
  QStringList 作成;
  bool 確定 = false;
  ~取込み控え() {
    if (!確定)
      for (const QString& f : 作成) QFile::remove(f);
  }
};

// Canonical paths are compared, so links and ".." do not hide that a file lies in ZUG. A missing
// ZUG gives an empty path and false. A file in a subfolder counts as outside and is copied.
bool ZUG内(const QString& パス) {
  const QFileInfo fi(パス);
  const QString zug = QFileInfo(画像フォルダ()).canonicalFilePath();
  return !zug.isEmpty() && fi.absoluteDir().canonicalPath() == zug;
}

}  // namespace

確定後失敗 文面保存(const QString& 名, const 文面& d) {
  QStringList 旧画像;
  // Declared before the transaction's block, so the copies are removed only after the transaction
  // has ended.
  取込み控え 控え;
  {
    db::Transaction t(共通接続);
    旧画像 = DM文面行削除(名);
    // Under the write lock and before the rows: no other workstation's
    // clean-up sees a copied file before its row is committed.
    QVector<画像行> 画像 = d.画像;
    QStringList 使用中;
    for (画像行& p : 画像) {
      // A picture already in ZUG is not copied again; its row just takes the file's name. With an
      // empty 取得先 the name already in the row stands.
      if (p.取得先.isEmpty() || ZUG内(p.取得先)) {
        if (!p.取得先.isEmpty()) p.画像ファイル名 = QFileInfo(p.取得先).fileName();
        continue;
      }
      if (!QDir().mkpath(画像フォルダ()))
        throw 画像保存エラー(QStringLiteral("画像フォルダーを 作成できません\r\r保存は 中止しました").toStdString());
      const QString 新 = 空き画像名(QFileInfo(p.取得先).fileName(), 使用中);
      if (!QFileInfo(p.取得先).isFile() || !QFile::copy(p.取得先, 画像フォルダ() + 新))
        throw 画像保存エラー((QStringLiteral("画像ファイル [ ") + p.取得先 +
                              QStringLiteral(" ] を 複写できません\r\r保存は 中止しました"))
                                 .toStdString());
      // Noted only after a successful copy, so the undo leaves other files of ZUG alone.
      控え.作成 << 画像フォルダ() + 新;
      使用中 << 新;
      p.画像ファイル名 = 新;
    }
    // Written after all copies, when every 画像ファイル名 is final.
    for (const 画像行& p : 画像)
      db::exec(共通接続,
               "INSERT INTO DM画像データ (F_NAME, NO, 画像ファイル名, POSX, POSY, サイズX, サイズY, 表示有無) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
               {名, p.NO, 格納文字(p.画像ファイル名), p.POSX, p.POSY, p.サイズX, p.サイズY, p.表示有無});
    for (const 文行& r : d.共通文) 行追加(表::共通文, 名, r);
    for (const 文行& r : d.挨拶文) 行追加(表::挨拶文, 名, r);
    for (const 文行& r : d.個別文) 行追加(表::個別文, 名, r);
    db::exec(共通接続,
             "INSERT INTO DM用紙向きデータ (区分TBL, F_NAME, 用紙向き, 登録日時, 用紙サイズ) VALUES (?, ?, ?, ?, ?)",
             {格納文字(d.区分TBL), 名, 格納文字(d.用紙向き.trimmed()),
              QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")), 格納文字(d.用紙サイズ)});
    t.commit();
  }
  // An exception before this point, the commit's included, leaves it false and the copied files
  // are deleted.
  控え.確定 = true;
  // After the commit, so the clean-up sees the rows just written.
  確定後失敗 後;
  // The layout is already stored here, so a failure of the clean-up is returned in 後 and does not
  // undo the save.
  確定後手順(後, 画像整理手順, [&] { 未使用画像ファイル削除(旧画像); });
  return 後;
}

}  // namespace dm_layout
