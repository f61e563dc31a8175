#include "shell/startup.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <sqlite3.h>

#include <QDebug>
#include <algorithm>
#include <atomic>
#include <optional>

#include "books/fixed_accounts.h"
#include "common/dates.h"
#include "common/failure_text.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/month_areas.h"
#include "common/printer_file.h"
#include "common/printer_select.h"
#include "common/settings.h"
#include "common/workstation_file.h"
#include "common/startup_loads.h"
#include "maintenance/restore.h"
#include "maintenance/upgrade.h"
#include "platform/file_read.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "platform/program_end.h"
#include "platform/records.h"
#include "shell/book_holder.h"
#include "shell/data_folder.h"
#include "shell/server_error.h"
#include "shell/startup_checks.h"
#include "shell/startup_marks.h"
#include "shell/workstation.h"

using namespace msgbox;

namespace {

起動時画面& 画面() {
  static 起動時画面 g;
  return g;
}

[[noreturn]] void 終了() { 起動時の印::終える(); }

// While the start runs it names damage itself; one offer of the damaged
// book's road at a time.
std::atomic<bool> 起動処理中{false};
std::atomic<bool> 損傷案内予定{false};

struct 起動処理の間 {
  bool 前 = 起動処理中.exchange(true);
  ~起動処理の間() { 起動処理中 = 前; }
};

起動時使用中待ち& 待ち() {
  static 起動時使用中待ち w;
  return w;
}

// Another workstation holds the book past every wait: try again or end.
void 使用中確認() {
  if (MsgBox(帳簿使用中メッセージ(), vbRetryCancel + vbExclamation) != vbRetry) 終了();
}

// One try at a book another workstation holds has failed: the windows paint
// (no input is taken) while the wait goes on, then the user is asked.
void 使用中(int& 試行) {
  if (++試行 < 待ち().回数) {
    呼ぶ(画面().使用中待機);
    return;
  }
  試行 = 0;
  使用中確認();
}

// The wait db::Connection::open gives a book: the books' work waits this
// long for another workstation's lock.
constexpr int 通常待ちms = db::既定の待ち時間ms;

// Through the connection's own handler, which looks again every
// millisecond; SQLite's own would sleep ever longer between looks.
void 待ち時間(int ms) {
  if (共通接続.isOpen() && 共通接続.handle()) db::待ち時間設定(共通接続, ms);
}

// The short wait of the start-up's tries while it lives, then the ordinary one.
struct 短い待ち {
  短い待ち() { 待ち時間(待ち().間隔ms); }
  ~短い待ち() { 待ち時間(通常待ちms); }
  短い待ち(const 短い待ち&) = delete;
  短い待ち& operator=(const 短い待ち&) = delete;
};

bool ネットワーク() { return paths::ネットワーク領域(データ領域パス); }

// The error as the server-error dialog reads it: the text before the first
// apostrophe says what was not found.
int 旧番号(const db::DbError&) { return -2147467259; }
QString 旧内容(const db::DbError& e, const QString& file) {
  switch (e.kind()) {
    case db::ErrorKind::MissingFolder: return "パス '" + データ領域パス + "' は有効なパスではありません。";
    case db::ErrorKind::MissingFile: return "ファイル '" + file + "' が見つかりません。";
    default: return e.text();
  }
}

// The tables the start-up reads: a file without them is no book of ours.
const QStringList 起動時の表 = {"各種設定値", "年号表", "フォーム初期値", "担当者",
                                 "主仕訳",     "仕訳帳", "各月度の締日税率年度"};

// The tables the start-up reads whose size does not grow with the trade:
// checked page by page at every start.
const QStringList 点検する表 = {"各種設定値", "年号表", "フォーム初期値", "担当者", "各月度の締日税率年度",
                                 "MT_勘定科目"};

// Refuses an open file that is no sound book: the open itself reads no more
// than the header, which an empty file or one with a damaged page passes.
// Checking every page would read the whole file at every start, so the
// check is bounded by the schema: the schema itself (a file that is no
// database or is cut short fails there), the root and first leaf of every
// table and index, and every page of the start-up's own small tables.
// Damage deeper in the trade's tables is named where a read meets it, with
// SQLite's own error.
void 帳簿点検(const QString& file) {
  if (QFileInfo(file).size() == 0)
    throw db::DbError(db::ErrorKind::NotADatabase, 帳簿空番号, QStringLiteral("空のファイル: ") + file);
  QStringList 表一覧, 読み;
  {
    db::Query q(共通接続, "SELECT name FROM main.sqlite_master WHERE type = 'table' AND sql NOT LIKE 'CREATE VIRTUAL%'");
    while (q.next()) {
      表一覧 << q.text(0);
      読み << "SELECT 1 FROM main." + db::識別子(q.text(0)) + " NOT INDEXED LIMIT 1";
    }
  }
  {
    // a partial index cannot serve a read without its condition
    db::Query q(共通接続,
                "SELECT m.name, i.name FROM main.sqlite_master m, pragma_index_list(m.name, 'main') i "
                "WHERE m.type = 'table' AND m.sql NOT LIKE 'CREATE VIRTUAL%' AND i.partial = 0");
    while (q.next())
      読み << "SELECT 1 FROM main." + db::識別子(q.text(0)) + " INDEXED BY " + db::識別子(q.text(1)) + " LIMIT 1";
  }
  for (const QString& sql : 読み) db::scalar(共通接続, sql);
  for (const QString& t : 点検する表) {
    if (!表一覧.contains(t)) continue;
    const QString result = db::scalar(共通接続, "PRAGMA main.quick_check(" + db::識別子(t) + ")").toString();
    if (result != QLatin1String("ok"))
      throw db::DbError(db::ErrorKind::NotADatabase, 帳簿損傷番号, "quick_check(" + t + "): " + result);
  }
  // A book of an older version may lack what its upgrade brings: only the
  // journal and the month areas are in every layout.
  static const QStringList 全版の表 = {"主仕訳", "仕訳帳", "各月度の締日税率年度"};
  const QString 版 = FUN他帳簿設定値読込み(共通接続, "バージョンNO");
  const bool 旧版 = FUNバージョン数値化(版).toDouble() < FUNバージョン数値化(帳簿バージョン()).toDouble();
  QStringList missing;
  for (const QString& t : 旧版 ? 全版の表 : 起動時の表)
    if (!表一覧.contains(t)) missing << t;
  if (!missing.isEmpty()) throw db::DbError(db::ErrorKind::NotADatabase, 帳簿表欠落番号, missing.join("、"));
}

// The dialog for a damaged book and what its answer does; true when a rerun
// from the data-folder change left the books open.
bool 破損帳簿の扱い(const db::DbError& e) {
  // A restore killed on the damaged book before it put the backup in place
  // left only folders nothing will finish.
  restore::放置フォルダー削除();
  const QString answer = 画面().サーバーエラー ? 画面().サーバーエラー(データ領域パス, 帳簿破損番号, 帳簿破損理由(e))
                                              : QString("終了");
  if (answer == "終了") 終了();
  if (answer == "復元") {
    呼ぶ(画面().復元);
    return false;
  }
  if (answer == "変更") {
    呼ぶ(画面().待機処理);
    const QString before = データ領域パス;
    呼ぶ(画面().データ領域変更);
    if (データ領域パス != before) {
      呼ぶ(画面().スプラッシュ閉じる);
      呼ぶ(画面().待機処理);
    }
    return 共通接続.isOpen();
  }
  return false;
}

bool 入出力の誤り(const db::DbError& e) { return (e.number() & 0xff) == SQLITE_IOERR; }

// A disk's error on the book with no cause the folder shows: the book is
// checked; damage takes the damaged book's road (true when a rerun left the
// books open), a sound book or one the check cannot read is the disk's.
bool ディスクの誤り(const db::DbError& e) {
  bool 健全 = false;
  std::optional<db::DbError> 損傷;
  try {
    if (!共通接続.isOpen()) 共通接続.open(帳簿ファイルパス(), db::OpenMode::ReadOnly, 待ち().間隔ms);
    呼ぶ(画面().全点検表示, true);
    QStringList 結果;
    db::Query q(共通接続, "PRAGMA main.quick_check");
    while (q.next()) 結果 << q.text(0);
    健全 = 結果 == QStringList{QStringLiteral("ok")};
    // A page the disk could not give (its EIO comes as an input/output
    // code) is the disk's: the check read through a failing disk.
    static const QRegularExpression 読めない頁(QStringLiteral("unable to get the page\\. error code=(\\d+)"));
    const bool 円盤 = std::any_of(結果.cbegin(), 結果.cend(), [](const QString& 行) {
      const QRegularExpressionMatch m = 読めない頁.match(行);
      return m.hasMatch() && (m.captured(1).toInt() & 0xff) == SQLITE_IOERR;
    });
    if (!健全 && !円盤) 損傷 = db::DbError(db::ErrorKind::NotADatabase, 帳簿損傷番号, "quick_check: " + 結果.join("; "));
    if (円盤) qWarning().noquote() << "帳簿の 点検で 読めない頁:" << 結果.join("; ");
  } catch (const db::DbError& c) {
    if (帳簿の損傷(c)) 損傷 = c;
  }
  呼ぶ(画面().全点検表示, false);
  共通接続.close();
  if (損傷) return 破損帳簿の扱い(*損傷);
  qWarning().noquote() << "帳簿の 入出力エラー:" << e.text();
  MsgBox(ディスクの誤りメッセージ(帳簿ファイルパス(), 健全), vbOKOnly + vbCritical, {}, e.text());
  終了();
}

// How one failure of the open was met: the books are open now (a rerun
// from the data-folder change opened them), or the open is tried again.
enum class 開き結果 { 開いた, もう一度 };

// A folder by the book's name is no book file: the damaged-file words, not
// the server's; damage takes the damaged book's road.
開き結果 損傷した帳簿(const db::DbError& e, const QString& file, bool フォルダ) {
  共通接続.close();
  return 破損帳簿の扱い(フォルダ ? db::DbError(db::ErrorKind::NotADatabase, SQLITE_NOTADB, "フォルダー: " + file) : e)
             ? 開き結果::開いた
             : 開き結果::もう一度;
}

// A missing book on a local folder, or on a share whose folder is new: the
// starter data is offered. True when it was installed.
bool 立上用データの申し出() {
  if (MsgBox(起動メッセージI(), vbYesNo + vbExclamation) == vbNo) {
    MsgBox("終了します", vbOKOnly);
    終了();
  }
  if (MsgBox("立上用(デモ用)データーをインストールします", vbOKCancel + vbExclamation) == vbCancel) 終了();
  呼ぶ(画面().コピー中表示, true);
  const bool copied = 立上用データ導入();
  呼ぶ(画面().コピー中表示, false);
  if (copied) MsgBox("コピー 完了です", vbOKOnly);
  return copied;
}

// A book file that exists but will not open (damaged, held by another
// program) and every other failure on a network folder: retry, change the
// folder or end.
開き結果 サーバーエラーの答え(const db::DbError& e, const QString& file) {
  const QString answer =
      画面().サーバーエラー ? 画面().サーバーエラー(データ領域パス, 旧番号(e), 旧内容(e, file)) : QString("終了");
  if (answer == "終了") 終了();
  if (answer != "変更") return 開き結果::もう一度;
  呼ぶ(画面().待機処理);
  const QString before = データ領域パス;
  呼ぶ(画面().データ領域変更);
  if (データ領域パス != before) {
    共通接続.close();
    呼ぶ(画面().スプラッシュ閉じる);
    呼ぶ(画面().待機処理);
  }
  // the rerun opened the new folder
  return 共通接続.isOpen() ? 開き結果::開いた : 開き結果::もう一度;
}

// One failure of the open of step 3 and its handling; installed becomes
// true when the starter data was installed on the way.
開き結果 開けなかった(const db::DbError& e, const QString& file, bool& installed, int& 使用中試行) {
  if (e.number() == 3705) {  // already open: close and open again
    共通接続.close();
    return 開き結果::もう一度;
  }
  // A book in use is no server fault: its own words, and another try.
  if (e.kind() == db::ErrorKind::Busy) {
    共通接続.close();
    使用中(使用中試行);
    return 開き結果::もう一度;
  }
  使用中試行 = 0;
  const bool フォルダ = QFileInfo(file).isDir();
  if (帳簿の損傷(e) || フォルダ) return 損傷した帳簿(e, file, フォルダ);
  // On a local folder no server is at fault: a book this user may not
  // read, a disk's error.
  if (!ネットワーク() && QFileInfo::exists(file) && !利用者が読める(file)) {
    共通接続.close();
    MsgBox(読めない帳簿メッセージ(file), vbOKOnly + vbExclamation);
    終了();
  }
  if (!ネットワーク() && 入出力の誤り(e) && 失敗説明::帳簿の原因(e.number(), データ領域パス) == 失敗説明::書込み原因::他) {
    共通接続.close();
    return ディスクの誤り(e) ? 開き結果::開いた : 開き結果::もう一度;
  }
  const bool missing = e.kind() == db::ErrorKind::MissingFile || e.kind() == db::ErrorKind::MissingFolder;
  if (missing && (!ネットワーク() || (e.kind() == db::ErrorKind::MissingFile && 起動時の印::空の領域()))) {
    if (立上用データの申し出()) installed = true;
    return 開き結果::もう一度;
  }
  return サーバーエラーの答え(e, file);
}

// Step 3: the book opened and checked, its failures met until it is open
// or the program ends. True when the starter data was installed on the way.
bool 帳簿を開く() {
  bool installed = false;
  int 使用中試行 = 0;
  for (;;) {
    if (使用中試行 == 0) 呼ぶ(画面().待機処理);
    const QString file = 帳簿ファイルパス();
    try {
      共通接続.open(file, db::OpenMode::ReadWrite, 待ち().間隔ms);
      帳簿点検(file);
      待ち時間(通常待ちms);
      return installed;
    } catch (const db::DbError& e) {
      if (開けなかった(e, file, installed, 使用中試行) == 開き結果::開いた) return installed;
    }
  }
}

// Message B's way out of a client's dead end: this workstation uses the
// default local folder from its next start.
void クライアント解消() {
  if (MsgBox("クライアントを解消し単独サーバーにします。", vbOKCancel) == vbOK) {
    データ領域パス = paths::既定データ領域();
    QFile::remove(paths::プログラムフォルダ() + "Path_NAME.dat");
  }
}

// A client on a folder that cannot lock: the end, or the way out of
// message B.
[[noreturn]] void クライアント拒否(const paths::共有施錠& 判定) {
  if (MsgBox(施錠出来ない領域メッセージ(判定, true), vbOKCancel + vbCritical) == vbOK) {
    MsgBox("Sorvaneを 終了します", vbOKOnly);
    終了();
  }
  クライアント解消();
  終了();
}

// A data folder whose file system keeps its locks on this machine: said
// before the book is opened, once a folder; two workstations writing there
// would damage the book unseen. A client shares the server's folder by its
// role: refused.
void 施錠点検() {
  const paths::共有施錠 判定 = paths::共有施錠判定(データ領域パス);
  if (判定.施錠可) return;
  const bool クライアント = dbps::読込み(2).数値欄 != 0;
  static QString 告知済み;
  if (!クライアント && 告知済み == データ領域パス) return;
  if (クライアント) クライアント拒否(判定);
  MsgBox(施錠出来ない領域メッセージ(判定, false), vbOKOnly + vbExclamation);
  告知済み = データ領域パス;
}

void 版点検(const QString& 呼出し区分, bool& 再開) {
  QString program, data;
  const int16_t r = FUNバージョン比較(帳簿ファイルパス(), program, data);
  if (r == 1) {
    if (MsgBox(起動メッセージA(program, data), vbYesNo) == vbYes) {
      MsgBox("Sorvaneを 終了します", vbOKOnly);
      終了();
    }
    呼ぶ(画面().復元);
    再開 = true;
    return;
  }
  if (r == 2 && ネットワーク()) {
    if (MsgBox(起動メッセージB(program, data), vbOKCancel) == vbOK) {
      MsgBox("Sorvaneを 終了します", vbOKOnly);
      終了();
    }
    クライアント解消();
    終了();
  }
  Q_UNUSED(呼出し区分);
}

// The data folder's disk refuses the write (no room, a read-only device):
// no mend of the program's reaches it, so the cause and the folder, then the end.
[[noreturn]] void 書けない領域(失敗説明::書込み原因 原因) {
  共通接続.close();
  MsgBox(書けない領域メッセージ(原因), vbOKOnly + vbExclamation);
  終了();
}

void 書込み点検() {
  int16_t r;
  {
    短い待ち w;
    for (int 試行 = 0; (r = FUN書込み可否点検()) == 書込み使用中;) 使用中(試行);
  }
  if (r == 書込み可) return;
  if (r == 書込み不可 && QStorageInfo(データ領域パス).isReadOnly()) 書けない領域(失敗説明::書込み原因::読取り専用);
  // The mend clears a mark: offered only where a mark of this user's file
  // or folder is what refuses (a full disk refuses the journal file too).
  const bool フォルダ = r == 書込み不可 && フォルダー書込み不可(データ領域パス);
  if (r == 書込み不可) {
    const QString 対象 = フォルダ ? データ領域パス : 帳簿ファイルパス();
    const 失敗説明::書込み原因 原因 = 失敗説明::フォルダの原因(データ領域パス);
    if (原因 == 失敗説明::書込み原因::空き不足 || 原因 == 失敗説明::書込み原因::接続切れ) 書けない領域(原因);
    if (利用者が書ける(対象)) 書けない領域(失敗説明::書込み原因::他);
    if (!印を変えられる(対象)) {
      共通接続.close();
      MsgBox(他人の持ち物メッセージ(対象, フォルダ), vbOKOnly + vbExclamation);
      終了();
    }
  }
  if (フォルダ) {
    // The folder refuses, not the file: the mend is the folder's.
    if (MsgBox(フォルダー書込み不可メッセージ(), vbOKCancel) == vbOK) {
      QString 理由;
      if (フォルダー書込み許可(データ領域パス, 理由))
        MsgBox("再起動して下さい\r\r終了します", vbOKOnly);
      else
        MsgBox("フォルダー [ " + データ領域パス + " ] の 書込み禁止を 解除出来ませんでした\r\r" + 理由 + "\r\r終了します",
               vbOKOnly + vbCritical);
    }
    終了();
  }
  if (r == 書込み不可) {
    if (MsgBox(書込み可否点検メッセージ(r), vbOKCancel) == vbOK) {
      フォルダー属性解除(データ領域パス);
      if (利用者が書ける(帳簿ファイルパス()))
        MsgBox("再起動して下さい\r\r終了します", vbOKOnly);
      else
        MsgBox(データ領域パス + 帳簿ファイル名 + "\r\r上記の 帳簿の 書込み禁止を 解除出来ませんでした\r\r終了します",
               vbOKOnly + vbCritical);
    }
    終了();
  }
  MsgBox(書込み可否点検メッセージ(r), vbOKOnly + vbExclamation);
  終了();
}

void 年号点検() {
  if (FUN年号登録点検() != 1) return;
  QString err;
  const QString today = QDate::currentDate().toString("yyyy/MM/dd");
  MsgBox(FUN日付変換(today, "ggg", err) + "の 年号が 登録されてません 登録して下さい", vbOKOnly);
  呼ぶ(画面().年号画面);
}

// The main printer 各プリンター.dat names; a file that cannot be read is
// said, and the start goes on as with no printer named (the system's default).
QString 主プリンターの記録() {
  try {
    return FUNプリンター名取得("主");
  } catch (const records::FileError&) {
    const 起動時障害文面 文 = 起動時障害文(std::current_exception());
    MsgBox(文.本文 + QStringLiteral("\r\rプリンターは 既定の プリンターで 続けます\r印刷設定で プリンターを 選び直して下さい"),
           vbOKOnly + vbExclamation, {}, 文.詳細);
    return {};
  }
}

void プリンター点検(const QString& 呼出し区分) {
  QStringList installed;
  for (const QString& n : printing::導入済みプリンター())
    if (!n.trimmed().isEmpty()) installed << n;
  if (installed.isEmpty()) {
    MsgBox(起動メッセージE(), vbOKOnly);
    終了();
  }
  if (呼出し区分 == "初回") {
    呼ぶ(画面().点検中表示, true);
    呼ぶ(画面().待機処理);
    主プリンター名 = printing::Printer().DeviceName();
    printing::Printer().ScaleLeft = -1000;
    主プリンター名.clear();
    呼ぶ(画面().点検中表示, false);
  }
  主プリンター名 = 主プリンターの記録();
  プリンター選択(主プリンター名);
  if (FUNプリンター点検() == 1)
    点検異常表示("プリンターに不具合があります、点検して下さい", "プリンターの不具合が在ると 本システムは正常に動作しません。",
                 vbOKOnly);
  auto& p = printing::Printer();
  p.FontSize = 12;
  p.FontName = QStringLiteral("ＭＳ 明朝");
  p.ScaleLeft = -1000;
  端末設定値書込み("レシート初回印刷FLAG", "0");
}

// Steps 10 to 17: what the start-up reads once the book is open and checked.
void 読込み段階(const QString& 呼出し区分) {
  // The desktop's own state is remembered once, when the program first takes
  // the lock (a rerun after a restore finds the program's state in force);
  // from then on it follows the desktop's state as the lock reads it back, so
  // the exit road gives back the desktop's latest.
  if (!keyboard::保持中()) {
    起動時CapsLock状態 = keyboard::CapsLock().状態() != 0 ? QStringLiteral("ON") : QStringLiteral("OFF");
    CapsLock入れる();
    keyboard::保持開始(起動時CapsLock状態 != "OFF",
                       [](bool on) { 起動時CapsLock状態 = on ? QStringLiteral("ON") : QStringLiteral("OFF"); });
  }

  年号点検();

  最新処理年月読込み();
  const QString date = 起動時処理日付(FUN設定値読込み("起動時の日付選択"), 最新処理年月, QDate::currentDate());
  現在処理年月 = 最新処理年月;
  処理日付 = date;
  呼ぶ(画面().メニュー日付表示, date);
  最大数読込み();
  分類名読込み();

  プリンター点検(呼出し区分);
  if (呼出し区分 == "初回") 呼ぶ(画面().カスタマディスプレイ初期化);
}

}  // namespace

起動時画面 起動時画面設定(起動時画面 g) { return std::exchange(画面(), std::move(g)); }

起動時使用中待ち 起動時使用中待ち設定(起動時使用中待ち w) { return std::exchange(待ち(), w); }

QString 起動時処理日付(const QString& 日付選択, const QString& 最新月, const QDate& 今日) {
  if (日付選択 == "0") return FUN最終仕訳日付();
  const QString m = 今日.toString("yyyyMM");
  if (最新月 == m || 最新月 == 今日.addMonths(-1).toString("yyyyMM") || 最新月 == 今日.addMonths(1).toString("yyyyMM"))
    return 今日.toString("yyyy/MM/dd");
  return FUN月度最終日付(最新月);
}

namespace {

// The file a settings-file failure names, where it names one.
QString 障害のファイル(const std::exception_ptr& 例外) {
  try {
    std::rethrow_exception(例外);
  } catch (const records::FileError& e) {
    return e.file();
  } catch (const file_read::読めない& e) {
    return e.ファイル;
  } catch (...) {
  }
  return {};
}

void 起動の段階(const QString& 呼出し区分);

}  // namespace

起動時障害文面 起動時障害文(const std::exception_ptr& 例外) {
  try {
    std::rethrow_exception(例外);
  } catch (const std::bad_alloc&) {
    return {QStringLiteral("メモリーが 足りません\r\r他の プログラムを 終了してから Sorvaneを 再起動して下さい"),
            QStringLiteral("std::bad_alloc")};
  } catch (...) {
  }
  const 失敗説明::説明 d = 失敗説明::説明を作る(例外);
  起動時障害文面 r{d.何, 失敗説明::番号と内訳(d)};
  // another user's file (what a start with sudo leaves): whose it is
  const QString file = 障害のファイル(例外);
  if (!file.isEmpty() && QFileInfo::exists(file) && !利用者が読める(file))
    r.本文 += QStringLiteral("\r\rファイルの 持ち主は [ ") + QFileInfo(file).owner() +
              QStringLiteral(" ] です\r持ち主 または 管理者に 読込みを 許可してもらってから\rSorvaneを 再起動して下さい");
  return r;
}

void 起動時の障害で終了(const std::exception_ptr& 例外) {
  const 起動時障害文面 文 = 起動時障害文(例外);
  qWarning().noquote() << "起動時の障害:" << 文.詳細;
  共通接続.close();
  MsgBox(文.本文 + QStringLiteral("\r\rSorvaneを 起動出来ません\r\r終了します"), vbOKOnly + vbCritical, {}, 文.詳細);
  終了();
}

void 起動時処理(const QString& 呼出し区分) {
  try {
    起動の段階(呼出し区分);
  } catch (const program_end::終了&) {
    throw;
  } catch (...) {
    起動時の障害で終了(std::current_exception());
  }
}

namespace {

void 起動の段階(const QString& 呼出し区分) {
  const 起動処理の間 間;
  起動時の印::実行印点検();
  for (;;) {
    帳簿ファイル名 = QStringLiteral("財務.MDB");
    データ領域パス = paths::末尾区切り付き(FUNデータ領域取得(paths::プログラムフォルダ()));
    呼ぶ(画面().題名設定, QStringLiteral("zururezuzid   ( ") + データ領域パス + " )");
    施錠点検();
    起動時の印::一台占有(画面(), 待ち());

    const bool installed = 帳簿を開く();
    // the folder the starter book was installed in was not there before
    if (installed) 起動時の印::一台占有(画面(), 待ち());
    try {
      // A restore broken off after its book was written is finished before
      // anything reads the data folder; runs that ended leave no folders.
      restore::未了復元完了();
      restore::放置フォルダー削除();
      起動時の印::全点検(画面());
      端末情報読込み();
      if (installed) db::exec(共通接続, "DELETE FROM フォーム初期値");

      bool restart = false;
      版点検(呼出し区分, restart);
      if (restart) {
        共通接続.close();
        continue;
      }
      データバージョンアップ();
      固定科目ID設定();
      書込み点検();
      分類1ID補正();
      読込み段階(呼出し区分);
    } catch (const db::DbError& e) {
      // A read of the start-up that waited the ordinary time for another
      // workstation: the same question as at the open, then from the start.
      if (e.kind() == db::ErrorKind::Busy) {
        共通接続.close();
        使用中確認();
        continue;
      }
      // A write the data folder's disk refused is no damage of the book.
      if (e.kind() == db::ErrorKind::Other || e.kind() == db::ErrorKind::ReadOnly) {
        const 失敗説明::書込み原因 原因 = 失敗説明::帳簿の原因(e.number(), データ領域パス);
        if (原因 != 失敗説明::書込み原因::他) 書けない領域(原因);
        if (入出力の誤り(e)) {
          if (ディスクの誤り(e)) return;
          continue;
        }
      }
      // Damage the open did not see, found by a read of the start-up: the
      // same word as at the open, never an abort.
      if (!帳簿の損傷(e) && e.kind() != db::ErrorKind::Other && e.kind() != db::ErrorKind::NoCurrentRow) throw;
      共通接続.close();
      if (破損帳簿の扱い(e)) return;
      continue;
    }
    return;
  }
}

}  // namespace

void 帳簿損傷の見張り() {
  db::損傷通知設定([](const QString& file) {
    if (起動処理中 || !画面().損傷時の案内) return;
    if (QFileInfo(file).canonicalFilePath() != QFileInfo(帳簿ファイルパス()).canonicalFilePath()) return;
    if (損傷案内予定.exchange(true)) return;
    画面().損傷時の案内(帳簿損傷時の道);
  });
}

void 帳簿損傷時の道() {
  struct 済み {
    ~済み() { 損傷案内予定 = false; }
  } 後;
  const 起動処理の間 間;
  共通接続.close();
  const db::DbError e(db::ErrorKind::NotADatabase, 帳簿損傷番号, 帳簿ファイルパス());
  if (破損帳簿の扱い(e)) return;
  起動時処理("初回");
}

QString 起動メッセージA(const QString& p, const QString& d) {
  return "現在のSorvaneは 帳簿データの バージョンより 古い 旧システムです。\r\r"
         "旧システムで　新バージョンの 帳簿データを 開く事は出来ません\r\r"
         "バージョンNO   " + d + "　以降の Sorvaneを お使い下さい\r\r\r"
         "現在の Sorvaneの バージョンNO   " + p + "\r\r"
         "開こうとしている 帳簿データの バージョンNO   " + d + "\r\r\r"
         "帳簿データの場所 [ " + データ領域パス + " ]\r\r\r\r"
         "現在の Sorvaneを 終了する　   　 = はい\r\r"
         "旧システム用のデータを復元する  = いいえ";
}

QString 起動メッセージB(const QString& p, const QString& d) {
  return "システムのバージョンと サーバーの帳簿データの バージョンが合いません。\r\r"
         "先に サーバ側にて 帳簿データを バージョンアップして下さい\r\r"
         "サーバ側にて バージョンアップ後に 再起動して下さい。\r\r\r"
         "現在の Sorvaneの バージョンNO   " + p + "\r\r"
         "開こうとしている 帳簿データの バージョンNO   " + d + "\r\r\r"
         "帳簿データの場所 [ " + データ領域パス + " ]\r\r\r\r"
         "Sorvaneを このまま 終了する = ０K\r\r"
         "クライアントを 解消する    = キャンセル";
}

QString 起動メッセージE() {
  return "この コンピュータには プリンタドライバーが 登録されてません\r\r"
         "プリンタドライバーの 登録が 無いと Sorvaneは 起動出来ません\r\r"
         "プリンタを 先に 登録して下さい\r\r"
         "終了します";
}

QString 起動メッセージI() {
  return "フォルダ [ " + データ領域パス + " ]\r\r\r"
         "上記フォルダーに データファイルが 有りません\r\r"
         "立上用(兼デモ用)データをインストールしますか?";
}
