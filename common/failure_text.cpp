#include "common/failure_text.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <sys/statvfs.h>
#include <unistd.h>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/file_copy.h"
#include "platform/file_read.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"
#include "platform/records.h"

namespace 失敗説明 {

namespace {

constexpr int SQLITE_FULL_ = 13, SQLITE_IOERR_ = 10, SQLITE_BUSY_ = 5, SQLITE_LOCKED_ = 6;

QString 帳簿の失敗(const db::DbError& e) {
  if (!e.欠けた表().isEmpty()) return 欠落文(e);
  switch (e.kind()) {
    case db::ErrorKind::Busy:
      return QStringLiteral("他の端末が 帳簿データを 使用中です\r\rしばらく待ってから もう一度 操作して下さい");
    case db::ErrorKind::ReadOnly:
      return QStringLiteral("帳簿データに 書き込めません (読み取り専用です)");
    case db::ErrorKind::MissingFile:
    case db::ErrorKind::MissingFolder:
      return QStringLiteral("帳簿データが 見つかりません");
    case db::ErrorKind::NotADatabase:
      return QStringLiteral("帳簿データが 壊れているか 帳簿データでは ありません");
    case db::ErrorKind::Constraint:
      return QStringLiteral("同じ番号の データが 既に有るため 書き込めませんでした");
    case db::ErrorKind::NoCurrentRow:
      return QStringLiteral("読み込む データが 見つかりません");
    case db::ErrorKind::Other:
      break;
  }
  if ((e.number() & 0xFF) == SQLITE_FULL_) return QStringLiteral("ディスクの 空きが 足りないため 書き込めません");
  return QStringLiteral("帳簿データの 読み書きで エラーが 発生しました");
}

// The file and its folder, for the shop to find them.
QString 場所文(const QString& ファイル) {
  const QFileInfo fi(QDir::cleanPath(ファイル));
  return QStringLiteral("ファイル [ ") + fi.fileName() + QStringLiteral(" ]\rフォルダー [ ") +
         QDir::toNativeSeparators(fi.absolutePath()) + QStringLiteral(" ]");
}

// A book whose disk failed its read or write, as the start says it.
QString ディスクの文(const QString& ファイル) {
  return QStringLiteral("帳簿の 読み書きで ディスクの エラーが 発生しました\r\r") + 場所文(ファイル) +
         QStringLiteral("\r\rディスク または ネットワークの 接続を 確かめて下さい");
}

QString 別ファイルの文(const 別ファイルの失敗& e) {
  const QString 場所 = 場所文(e.ファイル);
  const db::ErrorKind k = e.元.kind();
  if (!e.書込み) {
    QString 原因;
    if (k == db::ErrorKind::NotADatabase) 原因 = QStringLiteral("ファイルが 壊れているか 形式が 違います\r\r");
    if (k == db::ErrorKind::Busy) 原因 = QStringLiteral("他の プログラムが ファイルを 使用中です\r\r");
    return QStringLiteral("ファイルを 読み込めませんでした\r\r") + 原因 + 場所;
  }
  if (k == db::ErrorKind::NotADatabase)
    return QStringLiteral("ファイルが 壊れているか 形式が 違うため 書き込めません\r\r") + 場所;
  if (k == db::ErrorKind::Busy)
    return QStringLiteral("他の プログラムが ファイルを 使用中のため 書き込めません\r\r") + 場所;
  return 書けない文(帳簿の原因(e.元.number(), QFileInfo(e.ファイル).absolutePath()), e.ファイル);
}

template <class E>
QString 案内段落(const E& e) {
  return e.案内有り() ? e.案内() + QStringLiteral("\r\r") : QString();
}

}  // namespace

QString 欠落文(const db::DbError& e) {
  const QString 所 = e.欠けた列().isEmpty()
                        ? QStringLiteral("表 [ ") + e.欠けた表() + QStringLiteral(" ] が 有りません")
                        : QStringLiteral("表 [ ") + e.欠けた表() + QStringLiteral(" ] に 列 [ ") + e.欠けた列() +
                              QStringLiteral(" ] が 有りません");
  return QStringLiteral("帳簿データが 壊れています\r\r") + 所;
}

書込み原因 ファイルの原因(int e) {
  switch (e) {
    case ENOSPC:
    case EDQUOT: return 書込み原因::空き不足;
    case EROFS:
    case EACCES:
    case EPERM: return 書込み原因::読取り専用;
    case ENOENT:
    case ENOTDIR: return 書込み原因::フォルダ無し;
    case EIO:
    case ENOTCONN:
    case ESTALE:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
    case ECONNABORTED:
    case ETIMEDOUT:
    case ENODEV:
    case ENXIO: return 書込み原因::接続切れ;
    default: return 書込み原因::他;
  }
}

書込み原因 帳簿の原因(int 番号, const QString& フォルダ) {
  constexpr int SQLITE_READONLY_ = 8, SQLITE_CANTOPEN_ = 14;
  const int 主 = 番号 & 0xFF;
  if (主 == SQLITE_FULL_) return 書込み原因::空き不足;
  if (主 != SQLITE_IOERR_ && 主 != SQLITE_READONLY_ && 主 != SQLITE_CANTOPEN_) return 書込み原因::他;
  // SQLite's code does not say which of these it met: the folder does.
  const 書込み原因 c = フォルダの原因(フォルダ);
  if (c != 書込み原因::他) return c;
  return 主 == SQLITE_READONLY_ ? 書込み原因::読取り専用 : 書込み原因::他;
}

書込み原因 フォルダの原因(const QString& フォルダ) {
  const QByteArray f = QFile::encodeName(QDir::cleanPath(フォルダ));
  struct statvfs st {};
  if (::statvfs(f.constData(), &st) != 0) return ファイルの原因(errno);
  if (::access(f.constData(), W_OK) != 0) {
    const 書込み原因 c = ファイルの原因(errno);
    if (c != 書込み原因::他) return c;
  }
  if (st.f_flag & ST_RDONLY) return 書込み原因::読取り専用;
  // no inode left is as full as no byte left: no file can be made there
  // (a file system without a count of inodes reports none at all)
  if (st.f_bavail == 0 || (st.f_files != 0 && st.f_favail == 0)) return 書込み原因::空き不足;
  return 書込み原因::他;
}

QString 原因文(書込み原因 原因) {
  switch (原因) {
    case 書込み原因::空き不足: return QStringLiteral("ディスクの 空きが 足りないため 書き込めません");
    case 書込み原因::読取り専用: return QStringLiteral("読み取り専用のため 書き込めません");
    case 書込み原因::フォルダ無し: return QStringLiteral("フォルダーが 見つからないため 書き込めません");
    case 書込み原因::接続切れ:
      return QStringLiteral("ディスク または ネットワークとの 接続が 切れたため 書き込めません");
    case 書込み原因::他: break;
  }
  return {};
}

別ファイルの失敗::別ファイルの失敗(const QString& f, bool w, const db::DbError& e)
    : std::runtime_error(e.what()), ファイル(f), 書込み(w), 元(e) {}

QString 書けない文(書込み原因 原因, const QString& ファイル) {
  // A folder that could not be made or written is named alone.
  const bool フォルダ = ファイル.endsWith('/') || QFileInfo(ファイル).isDir();
  const QString 場所 =
      フォルダ ? QStringLiteral("フォルダー [ ") +
                     QDir::toNativeSeparators(QFileInfo(QDir::cleanPath(ファイル)).absoluteFilePath()) +
                     QStringLiteral(" ]")
               : 場所文(ファイル);
  const QString 何 = 原因文(原因);
  return 何.isEmpty() ? QStringLiteral("書き込めませんでした\r\r") + 場所 : 何 + QStringLiteral("\r\r") + 場所;
}

説明 説明を作る(const std::exception_ptr& 例外) {
  説明 r;
  try {
    std::rethrow_exception(例外);
  } catch (const db::DbError& e) {
    r = {帳簿の失敗(e), e.text(), true, e.number()};
    // the book's disk is full or read-only: where, for the shop to mend it
    const 書込み原因 c = 帳簿の原因(e.number(), データ領域パス);
    // a journal file the full disk could not take reads as read-only or as a failed open
    if (c == 書込み原因::空き不足) r.何 = 原因文(c);
    // the disk failed a read or a write: the disk's error, naming the file
    if ((e.number() & 0xFF) == SQLITE_IOERR_ && (c == 書込み原因::他 || c == 書込み原因::接続切れ) && e.欠けた表().isEmpty())
      r.何 = ディスクの文(!e.読めないファイル().isEmpty() ? e.読めないファイル() : 帳簿ファイルパス());
    if ((c == 書込み原因::空き不足 || c == 書込み原因::読取り専用) && !データ領域パス.isEmpty())
      r.何 += QStringLiteral("\r\r( 帳簿データの フォルダー [ ") + QDir::toNativeSeparators(データ領域パス) +
              QStringLiteral(" ] )");
  } catch (const 別ファイルの失敗& e) {
    r = {別ファイルの文(e), e.ファイル + " : " + e.元.text(), e.書込み, e.元.number()};
  } catch (const db::複写エラー& e) {
    const QFileInfo fi(e.対象);
    const int 主 = e.番号 & 0xFF;
    書込み原因 c = 帳簿の原因(e.番号, fi.absolutePath());
    // what the system answered the write or the sync (SQLite's code says
    // only "disk I/O error")
    if (c == 書込み原因::他 && e.システム番号 != 0) c = ファイルの原因(e.システム番号);
    QString 何;
    if (主 == SQLITE_BUSY_ || 主 == SQLITE_LOCKED_)
      何 = QStringLiteral("他の端末が 帳簿データに 書込み中のため 帳簿を 写せませんでした\r\r"
                          "しばらく待ってから もう一度 操作して下さい");
    else if (e.読込み && c == 書込み原因::接続切れ)
      何 = ディスクの文(e.対象);
    else if (c == 書込み原因::他)
      何 = QStringLiteral("帳簿を 写せませんでした\r\rファイル [ ") + e.対象 + " ]";
    else
      何 = 書けない文(c, e.対象);
    const QString 系 = e.システム番号 != 0 ? " (" + QString::fromLocal8Bit(std::strerror(e.システム番号)) + ")" : QString();
    r = {何, e.対象 + " : " + e.内容 + 系, true, e.番号};
  } catch (const file_copy::ファイルエラー& e) {
    r = {書けない文(ファイルの原因(e.番号), e.対象), e.対象 + " : " + e.内容(), true, e.番号};
  } catch (const printing::印刷エラー& e) {
    // A file the disk refused, in the disk's words; else what the printer
    // did, where it says so in the shop's words. A job the server keeps to
    // print later is waiting, not "not printed".
    const 書込み原因 c = e.ファイル().isEmpty() ? 書込み原因::他 : ファイルの原因(e.システム番号());
    const QString 見出し = e.待機中() ? QStringLiteral("印刷は まだ 始まっていません\r\r")
                                      : QStringLiteral("印刷できませんでした\r\r");
    r = {c == 書込み原因::他
             ? 見出し + 案内段落(e) + QStringLiteral("プリンターを 確認して下さい")
             : QStringLiteral("印刷内容を ファイルに 保存できませんでした\r\r") + 書けない文(c, e.ファイル()),
         e.text(), false, e.number()};
  } catch (const receipt_device::機器エラー& e) {
    r = {QStringLiteral("レシートプリンター・ドロワーに 送れませんでした") +
             (e.案内有り() ? QStringLiteral("\r\r") + e.案内() : QString()),
         e.text(), false};
  } catch (const records::FileError& e) {
    r = {QStringLiteral("設定ファイルを 読み書き出来ません"), QString::fromUtf8(e.what()), true};
    if (!e.cause().isEmpty()) r.何 += QStringLiteral("\r\r") + e.cause();
    if (!e.file().isEmpty()) r.何 += QStringLiteral("\r\r") + 場所文(e.file());
  } catch (const file_read::読めない& e) {
    r = {e.文面(), e.内容(), false, e.番号};
  } catch (const std::exception& e) {
    r = {QStringLiteral("処理中に エラーが 発生しました"), QString::fromUtf8(e.what()), false};
  } catch (...) {
    r = {QStringLiteral("処理中に エラーが 発生しました"), QStringLiteral("不明なエラー"), false};
  }
  return r;
}

void 作業場所を言い換え(説明& d, const QString& 作業フォルダ, const QString& 表の場所) {
  const QString 作業 = QDir::toNativeSeparators(QDir::cleanPath(作業フォルダ));
  const QString 表 = QDir::toNativeSeparators(QDir::cleanPath(表の場所));
  // the work folder and whatever lies in it
  const QRegularExpression 中(QStringLiteral("\\[ ") + QRegularExpression::escape(作業) +
                              QStringLiteral("(/[^\\]]*)? \\]"));
  d.何.replace(中, "[ " + 表 + " ]");
}

QString 文中の作業フォルダ(const 説明& d) {
  static const QRegularExpression 作業(QStringLiteral("[^\\[\\s]*/\\.trelmont-[^/\\s\\]]*"));
  return 作業.match(d.何).captured();
}

QString 番号と内訳(const 説明& d) {
  return QStringLiteral("エラーNO = ") + QString::number(d.番号) + QStringLiteral(" : エラー内訳 = ") + d.内容;
}

void 通知(const QString& 本文, const QString& 詳細, const QString& 前置き, const QString& 題名) {
  const QString 全文 = 前置き.isEmpty() ? 本文 : 前置き + QStringLiteral("\r\r") + 本文;
  qWarning().noquote() << msgbox::表示用本文(全文).replace(u'\n', u' ') << "/"
                       << msgbox::表示用本文(詳細).replace(u'\n', u' ');
  // What fails again while a notice is up (a box losing its focus to the
  // notice and saving, a timer, both run by the notice's own loop while the
  // book is still busy) has the same cause: one failure, one notice. A second
  // box over the first would take the click meant for the window.
  static bool 表示中 = false;
  if (表示中) return;
  struct 表示 {
    表示() { 表示中 = true; }
    ~表示() { 表示中 = false; }
  } 間;
  msgbox::MsgBox(全文, msgbox::vbOKOnly | msgbox::vbCritical, 題名, 詳細);
}

void 通知(const std::exception_ptr& 例外, const QString& 前置き, const QString& 場所) {
  const 説明 d = 説明を作る(例外);
  通知(d.何, 場所.isEmpty() ? 番号と内訳(d) : 場所 + QStringLiteral("\r\r") + 番号と内訳(d), 前置き);
}

}  // namespace 失敗説明
