#include "maintenance/data_folder_change.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "common/data_folder_file.h"
#include "common/failure_text.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/shell_hooks.h"
#include "common/workstation_file.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/text.h"

using namespace msgbox;

namespace folder_change {

namespace {

const QString 改行 = QStringLiteral("\r");
const QString 改行2 = QStringLiteral("\r\r");

bool ネットワーク(const QString& p) { return paths::ネットワーク領域(p); }
bool 区切り(QChar c) { return c == '/' || c == '\\'; }
bool 二重区切り始まり(const QString& p) { return p.size() >= 2 && 区切り(p[0]) && 区切り(p[1]); }

QString 区切り除去(const QString& フォルダ) {
  QString f = フォルダ;
  while (f.size() > 1 && 区切り(f.back())) f.chop(1);
  return f;
}

std::function<装置情報(const QString&)>& 装置判定() {
  static std::function<装置情報(const QString&)> f;
  return f;
}

装置情報 装置(const QString& フォルダ) {
  if (装置判定()) return 装置判定()(フォルダ);
  装置情報 r;
  const QStorageInfo si(paths::最寄りの既存フォルダ(フォルダ));
  if (!si.isValid() || !si.isReady()) {
    r.種類 = QStringLiteral("不明");
    r.名前 = 区切り除去(フォルダ);
    return r;
  }
  const QByteArray fs = si.fileSystemType();
  if (fs == "iso9660" || fs == "udf") r.種類 = QStringLiteral("CD-ROM");
  else if (fs == "cifs" || fs == "smb3" || fs == "smbfs" || fs == "nfs" || fs == "nfs4" || fs == "fuse.sshfs")
    r.種類 = QStringLiteral("リモートディスク");
  // Gone at the next start of the machine: no place for the books.
  else if (fs == "tmpfs" || fs == "ramfs") r.種類 = QStringLiteral("RAMディスク");
  else if (fs == "vfat" || fs == "exfat" || fs == "msdos") r.種類 = QStringLiteral("リムーバブルディスク");
  else r.種類 = QStringLiteral("固定ディスク");
  r.空き容量 = si.bytesAvailable();
  r.名前 = si.rootPath();
  return r;
}

// Two texts that name the same folder.
bool 同じフォルダー(const QString& a, const QString& b) {
  if (QDir::cleanPath(a) == QDir::cleanPath(b)) return true;
  const QFileInfo fa(区切り除去(a)), fb(区切り除去(b));
  return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

struct 移設失敗 : std::runtime_error {
  explicit 移設失敗(const QString& s, const QString& d = {}) : std::runtime_error(s.toStdString()), 内容(d) {}
  QString 内容;  // the book copy's own text, for behind the detail button
};

QString 理由(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// A file copied beside its target and renamed over it.
void 複写(const QString& 元, const QString& 先) {
  const QString 仮 = 先 + QStringLiteral(".part");
  QFile::remove(仮);
  QFile in(元);
  if (!in.copy(仮)) throw 移設失敗(元 + " : " + in.errorString());
  if (std::rename(QFile::encodeName(仮).constData(), QFile::encodeName(先).constData()) != 0) {
    const int e = errno;
    QFile::remove(仮);
    throw 移設失敗(先 + " : " + 理由(e));
  }
}

// The book file through SQLite's online backup, so a copy taken while it is
// open (here or on another workstation) is consistent.
void 帳簿複写(const QString& 元, const QString& 先) {
  try {
    db::オンライン複写(共通接続, 元, 先, "quick_check");
  } catch (const db::複写エラー& e) {
    throw 移設失敗(e.対象, e.内容);
  }
}

}  // namespace

void 装置情報設定(std::function<装置情報(const QString&)> 判定) { 装置判定() = std::move(判定); }

QString FUN変更先フォルダー(const QString& 入力) {
  for (qsizetype i = 0; i < 入力.size(); ++i)
    if (区切り(入力[i]) && 入力.mid(i + 1).startsWith(帳簿ファイル名, Qt::CaseInsensitive)) return 入力.left(i + 1);
  return {};
}

QString FUNドライブのタイプ(const QString& フォルダ, qint64& 空き容量) {
  const 装置情報 d = 装置(フォルダ);
  空き容量 = d.空き容量;
  return d.種類;
}

int16_t フォルダーの有無点検修正(const QString& フォルダ) {
  const QString dir = 区切り除去(フォルダ);
  auto 不可 = [&](const QString& 内訳) {
    MsgBox("変更先の フォルダー [ " + フォルダ + " ] を 作成 又は 書込み 出来ません" + 改行2 + 内訳, vbCritical);
    return int16_t(1);
  };
  const QFileInfo fi(dir);
  if (!fi.exists()) {
    // One level only: a missing parent is a mistyped path more often than not.
    if (!QDir().mkdir(dir)) return 不可(QFileInfo(fi.path()).isDir() ? 理由(EACCES) : 理由(ENOENT));
  } else if (!fi.isDir()) {
    return 不可(理由(ENOTDIR));
  }
  const QString probe = dir + QStringLiteral("/仮点検.dat");
  try {
    records::RecordFile f(probe, 32);
    QByteArray rec(32, '\0');
    records::文字書き(rec, 0, 8, QStringLiteral("テスト"));
    f.書込み(1, rec);
  } catch (const records::FileError& e) {
    QFile::remove(probe);
    return 不可(QString::fromUtf8(e.what()));
  }
  if (!QFile::remove(probe)) return 不可(理由(EACCES));
  return 0;
}

QString FUN変更先の状態点検(const QString& フォルダ) {
  qint64 空き = 0;
  const QString 種類 = FUNドライブのタイプ(フォルダ, 空き);
  if (種類 != QStringLiteral("リムーバブルディスク") && 種類 != QStringLiteral("固定ディスク")) return 設定不可;
  if (空き < 必要空き容量) return ドライブ容量不足;
  if (フォルダーの有無点検修正(フォルダ) != 0) return 作成不可;
  return QFileInfo(paths::末尾区切り付き(フォルダ) + 帳簿ファイル名).isFile() ? 既存データ有り : 既存データ無し;
}

int16_t FUNサーバーへ変更する前点検(const QString& フォルダ, QString& 状態) {
  if (ネットワーク(フォルダ)) {
    MsgBox("この コンピュータは サーバー 又は 単独に チェックされています" + 改行2 + "ネットワークドライブの設定は出来ません" +
           改行2 + "クライアント側に チェックしてから 設定して下さい");
    return 1;
  }
  状態 = FUN変更先の状態点検(フォルダ);
  if (状態 == ドライブ容量不足) {
    MsgBox(装置(フォルダ).名前 + " ドライブは 空き容量が足りません。");
    return 1;
  }
  if (状態 == 設定不可) {
    MsgBox(装置(フォルダ).名前 + " ドライブには データ領域の 設定は 出来ません");
    return 1;
  }
  if (状態 == 作成不可) return 1;
  if (状態 == 既存データ有り) return 0;
  if (ネットワーク(データ領域パス)) {
    MsgBox("変更先の [ " + フォルダ + " ] には　帳簿データーが有りません" + 改行2 + "帳簿データの有る　フォルダーを指定して下さい ");
    return 1;
  }
  const QString 問 = "変更先には 帳簿データが 在りません" + 改行2 + "元の領域 [ " + データ領域パス + " ] の データを 変更先 [ " +
                     フォルダ + " ] に コピーしますか ?";
  return MsgBox(問, vbYesNo) == vbYes ? 0 : 1;
}

int16_t FUN_ネットワーク上のフォルダーの有無点検(const QString& フォルダ) {
  return QFileInfo(区切り除去(フォルダ)).isDir() ? 0 : 1;
}

int16_t FUN_ネットワーク上の変更先のファイル点検(const QString& フォルダ) {
  const QString f = paths::末尾区切り付き(フォルダ);
  return (QFileInfo(f + "ZUG").isDir() && QFileInfo(f + 帳簿ファイル名).isFile()) ? 0 : 1;
}

void ネットワークパス名からサーバー名フォルダー名抽出(const QString& フォルダ, QString& サーバー名, QString& フォルダー名) {
  QString p;
  if (二重区切り始まり(フォルダ)) {
    p = フォルダ.mid(2);
    if (!p.isEmpty() && 区切り(p.back())) p.chop(1);
  } else {
    // A share mounted into the tree: the server comes from the mount.
    const QString dev = QStorageInfo(paths::最寄りの既存フォルダ(フォルダ)).device();
    if (二重区切り始まり(dev)) サーバー名 = dev.mid(2).section(QRegularExpression("[/\\\\]"), 0, 0);
    else サーバー名 = dev.section(':', 0, 0);
    フォルダー名 = 区切り除去(フォルダ);
    return;
  }
  qsizetype i = 0;
  while (i < p.size() && !区切り(p[i])) ++i;
  サーバー名 = p.left(i);
  フォルダー名 = i < p.size() ? p.mid(i + 1) : QString();
}

int16_t FUNクライアントへ変更する前点検(const QString& フォルダ) {
  if (!ネットワーク(フォルダ)) {
    MsgBox("この コンピュータは クライアント側に チェックされています" + 改行2 + "単独( 又は サーバー )側に チェックを してから 設定するか" +
           改行2 + "ネットワークドライブを 指定して下さい");
    return 1;
  }
  if (FUN_ネットワーク上のフォルダーの有無点検(フォルダ) == 1) {
    QString S, F;
    ネットワークパス名からサーバー名フォルダー名抽出(フォルダ, S, F);
    const QStringList 行 = {
        "サーバー上に [ " + フォルダ + " ]の フォルダー 又は ファイルが 見つかりません",
        QString(),
        QStringLiteral("下記を参考にして点検して下さい"),
        QString(),
        QStringLiteral("サーバーに接続されていない"),
        QStringLiteral("サーバーが立ち上っていない"),
        "サーバーにフォルダー名[ " + F + " ]がない",
        "サーバーのフォルダー[ " + F + " ]が共有になっていない",
        "サーバーのフォルダー[ " + F + " ]がネットワークユーザーによるファイルの変更を許可するにチェックされていない",
        "サーバーのフォルダー[ " + F + " ]に 帳簿データ　[ " + 帳簿ファイル名 + " ]が 無い",
        "サーバーのフォルダー[ " + F + " ]が 読取専用になっている",
        "サーバーの名前[ " + S + " ]が違っている",
    };
    MsgBox(行.join(改行));
    return 1;
  }
  if (FUN_ネットワーク上の変更先のファイル点検(フォルダ) == 1) {
    MsgBox("サーバー上の [ " + フォルダ + " ] には　帳簿データーが有りません" + 改行2 + "帳簿データの有る　フォルダーを指定して下さい ");
    return 1;
  }
  return 0;
}

int16_t データ移設(const QString& 元, const QString& 先) {
  const QString from = paths::末尾区切り付き(元);
  const QString to = paths::末尾区切り付き(先);
  const QString 仮帳簿 = to + 帳簿ファイル名 + QStringLiteral(".part");
  try {
    フォルダー属性解除(区切り除去(to));

    // Everything to copy is listed before the copy starts, so a target inside
    // the picture folder never copies into itself.
    const QString 先正規 = QFileInfo(区切り除去(to)).canonicalFilePath();
    auto 先の中 = [&](const QString& p) {
      const QString c = QFileInfo(p).canonicalFilePath();
      return !先正規.isEmpty() && (c == 先正規 || c.startsWith(先正規 + '/'));
    };
    QStringList 絵フォルダ, 絵ファイル, ファイル;
    const QString 絵 = from + QStringLiteral("ZUG");
    if (QFileInfo(絵).isDir() && !先の中(絵)) {
      絵フォルダ << QStringLiteral("ZUG");
      QDirIterator it(絵, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString p = it.next();
        if (先の中(p)) continue;
        const QString rel = QDir(from).relativeFilePath(p);
        if (it.fileInfo().isDir()) 絵フォルダ << rel;
        else if (it.fileInfo().isFile()) 絵ファイル << rel;
      }
      std::sort(絵フォルダ.begin() + 1, 絵フォルダ.end());  // parents before their children
    }
    // The book file's journal belongs to the live book, never to a copy.
    const QStringList 付随 = {帳簿ファイル名, 帳簿ファイル名 + "-journal", 帳簿ファイル名 + "-wal", 帳簿ファイル名 + "-shm"};
    for (const QFileInfo& fi : QDir(from).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
      bool own = false;
      for (const QString& n : 付随)
        if (fi.fileName().compare(n, Qt::CaseInsensitive) == 0) own = true;
      if (!own) ファイル << fi.fileName();
    }

    for (const QString& d : 絵フォルダ)
      if (!QDir().mkpath(to + d)) throw 移設失敗(to + d + " : " + 理由(EACCES));
    for (const QString& f : 絵ファイル) 複写(from + f, to + f);
    for (const QString& f : ファイル) 複写(from + f, to + f);

    // The book file last, under its name only when complete: a target with
    // a book file is taken as it stands by the next change.
    QFile::remove(仮帳簿);
    QFile::remove(仮帳簿 + "-journal");
    帳簿複写(from + 帳簿ファイル名, 仮帳簿);
    for (const QString& n : 付随.mid(1)) QFile::remove(to + n);  // a stale journal would roll into the copy
    if (std::rename(QFile::encodeName(仮帳簿).constData(), QFile::encodeName(to + 帳簿ファイル名).constData()) != 0)
      throw 移設失敗(to + 帳簿ファイル名 + " : " + 理由(errno));
  } catch (const std::exception& e) {
    QFile::remove(仮帳簿);
    QFile::remove(仮帳簿 + "-journal");
    // Our own reason (a rename refused) is the shop's to read; the book's
    // or another error's own text goes behind the detail button.
    QString 内訳, 詳細;
    if (const auto* m = dynamic_cast<const 移設失敗*>(&e)) {
      内訳 = QString::fromUtf8(m->what());
      詳細 = m->内容;
    } else {
      const 失敗説明::説明 d = 失敗説明::説明を作る(std::current_exception());
      内訳 = d.何;
      詳細 = 失敗説明::番号と内訳(d);
    }
    失敗説明::通知("データを [ " + to + " ] に コピー出来ませんでした" + 改行2 + 内訳 + 改行2 + "データ領域は 変更しません", 詳細);
    return 1;
  }
  共通接続.close();
  return 0;
}

void パス名変更(const QString& フォルダ) { path_name::書込み(paths::プログラムフォルダ(), フォルダ); }

void コンピュータの番号書込み(int16_t 番号) { dbps::書込み(3, {QStringLiteral(" "), 番号}); }

int16_t コンピュータの番号読み込み() { return ネットワーク(データ領域パス) ? dbps::読込み(3).数値欄 : 0; }

選択肢文面 FUN選択肢文面(bool サーバー側) {
  const bool 現在ネット = ネットワーク(データ領域パス);
  選択肢文面 t;
  if (サーバー側) {
    t.追加フォルダー説明 = QStringLiteral("ここには 帳簿データを 置いておく フォルダーを 新たに 作成する場合に 記入します");
    t.Label2 = QStringLiteral("ここに 変更先の パス名を 設定します。");
    t.Lbl記入例 = "[ /フォルダー名1/フォルダー名2/" + 帳簿ファイル名 + " ]";
    t.Txt追加フォルダー = (現在ネット ? paths::既定データ領域() : データ領域パス) + 帳簿ファイル名;
    t.Label8 = QStringLiteral("このコンピュータはサーバーになります。( 単独で使用する時もサーバー側の設定をします。)");
  } else {
    t.追加フォルダー説明 =
        QStringLiteral("ここには サーバー側の 帳簿データを置いてある パス名(サーバー名 + フォルダー名 + ファイル名)を 記入します");
    t.Label2 = QStringLiteral("ここに 帳簿データが有る サーバーの パス名を 設定します");
    t.Lbl記入例 = "[ //サーバー名/フォルダー名/" + 帳簿ファイル名 + " ]";
    t.Txt追加フォルダー = 現在ネット ? データ領域パス + 帳簿ファイル名 : QStringLiteral("//");
    t.Label8 = QStringLiteral("このコンピュータはクライアントになります");
  }
  return t;
}

int16_t 設定完了(const 完了入力& 入力, const 完了画面& 画面) {
  const QString 新 = FUN変更先フォルダー(入力.追加フォルダー);
  const bool 現在ネット = ネットワーク(データ領域パス);

  if (!新.isEmpty() && 同じフォルダー(新, paths::プログラムフォルダ())) {
    MsgBox(区切り除去(新) + " は　システムの有るフォルダーです。" + 改行2 + "システムの 置かれている フォルダーは 設定できません。",
           vbCritical);
    return 1;
  }
  if (新.size() > 最大文字数) {
    MsgBox(QStringLiteral("パス名が長すぎます"));
    return 1;
  }
  // Path_NAME.dat keeps the path in CP932: a name it cannot hold would be
  // read back as another folder.
  if (cp932::復号(cp932::符号化(新)) != 新) {
    MsgBox(QStringLiteral("パス名に 使えない文字が 有ります"));
    return 1;
  }
  bool 名無し = true;  // nothing but separators: no folder below the root
  for (QChar c : 新)
    if (!区切り(c)) 名無し = false;
  if (名無し) {
    MsgBox(入力.サーバー側 ? "ドライブ名　以外に" + 改行 + "フォルダー名も 指定 又は 設定して下さい" : QStringLiteral("パス名が間違っています。"));
    return 1;
  }
  if (!区切り(新[0])) {  // relative to wherever the program happens to run
    MsgBox(QStringLiteral("パス名が間違っています。"));
    return 1;
  }
  if (!現在ネット && 新 == データ領域パス) {
    beep::鳴らす();
    MsgBox(QStringLiteral("変更前と 変更先が 同じです"));
    return 1;
  }

  const QString 番号文 = 入力.ネットワーク番号.trimmed();
  if (!QRegularExpression(QStringLiteral("^[+-]?[0-9]+$")).match(番号文).hasMatch()) {
    MsgBox(QStringLiteral("ネットワーク内の番号は 数字を 設定して下さい"));
    return 1;
  }
  bool ok = false;
  const qlonglong 値 = 番号文.toLongLong(&ok);
  if (!ok || 値 < std::numeric_limits<int16_t>::min() || 値 > std::numeric_limits<int16_t>::max()) {
    MsgBox(QStringLiteral("ネットワーク内の番号は 32767 以下の 数字を 設定して下さい"));
    return 1;
  }
  const auto 番号 = static_cast<int16_t>(値);
  const bool 新ネット = ネットワーク(新);
  if (新ネット && 番号 <= 0) {
    MsgBox("クライアントの場合" + 改行2 + "ネットワーク内の番号は [ １ ] 以上の 数字を 設定して下さい");
    return 1;
  }
  if (!新ネット && 番号 != 0) {
    MsgBox("サーバーの場合" + 改行2 + "ネットワーク内の番号は [ 0 ] に 設定して下さい");
    return 1;
  }

  QString 状態;
  if (入力.サーバー側) {
    if (FUNサーバーへ変更する前点検(新, 状態) == 1) return 1;
  } else if (FUNクライアントへ変更する前点検(新) == 1) {
    return 1;
  }

  QString 確認 = "データ領域を [ " + データ領域パス + " ] から [ " + 新 + " ] に 変更します" + 改行2;
  if (現在ネット && !新ネット) 確認 += "変更後は　サーバー 又は　単独のコンピューターになります" + 改行2;
  if (!現在ネット && 新ネット) 確認 += "変更後は　クライアント.コンピューターになります" + 改行2;
  確認 += "次回以降は [ " + 新 + " ] の データ領域で 帳簿データの 読書きが 行われます。\r\r\r確認よろしいですか?";
  if (MsgBox(確認, vbYesNo + vbInformation) != vbYes) return 1;

  if (入力.サーバー側 && 状態 == 既存データ無し && データ移設(データ領域パス, 新) == 1) return 1;

  パス名変更(新);
  コンピュータの番号書込み(番号);

  if (画面.画面閉じる) 画面.画面閉じる();
  if (画面.待機中表示) 画面.待機中表示(30, QStringLiteral("少しお待ち下さい"));
  struct 待機閉じ {
    const 完了画面& g;
    ~待機閉じ() {
      if (g.待機終了) g.待機終了();
    }
  } closer{画面};
  共通接続.close();  // the start-up opens the books of the new folder
  shell_hooks::起動時処理(QStringLiteral("再回"));
  return 0;
}

}  // namespace folder_change
