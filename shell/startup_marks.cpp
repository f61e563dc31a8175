#include "shell/startup_marks.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/file_read.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/program_end.h"
#include "shell/book_holder.h"
#include "shell/server_error.h"
#include "shell/startup_checks.h"

using namespace msgbox;

namespace 起動時の印 {

namespace {

// The marks this process made: the data folder's (on a folder that cannot
// lock) and this workstation's running mark. A clean exit, the process's
// static objects going, removes them; a kill or a crash leaves them. The
// running mark stays while a full check of the book is still owed, so the
// next start owes it too.
struct 印の持ち主 {
  QString 領域の印;
  QString 実行の印;
  bool 全点検要 = false;
  void 外す() {
    使用中印::自分なら削除(領域の印);
    領域の印.clear();
    if (全点検要) return;
    使用中印::自分なら削除(実行の印);
    実行の印.clear();
  }
  ~印の持ち主() { 外す(); }
};

印の持ち主& 持ち主() {
  static 印の持ち主 h;
  return h;
}

// A mark that cannot be read stays in use this long by its folder's clock:
// far longer than any workstation takes to make its mark.
constexpr qint64 読めない印の猶予秒 = 60;

// A name still taken with no mark to read is looked for this many short
// waits (30 s by default): longer than a share reports a removed name.
constexpr int 消えかけ倍 = 6;

// Another user's mark or one the disk would not give may be a workstation's
// being made; a folder, a FIFO, a device or a file past a mark's size is no
// mark at all.
bool 印でない(const 使用中印::印& m) {
  return m.障害 && m.障害->理由 != file_read::原因::権限無し && m.障害->理由 != file_read::原因::読取り失敗;
}

QString 原因文(const 使用中印::印& m) { return m.障害 ? m.障害->原因文() : QString(); }
QString 内容(const 使用中印::印& m) { return m.障害 ? m.障害->内容() : QString(); }

}  // namespace

void 外す() { 持ち主().外す(); }

void 終える() {
  外す();
  program_end::endProgram(0);
}

bool 空の領域() {
  // what a mark's making left behind counts as a mark: a new share's folder,
  // made empty on its server, not one whose book was deleted
  const QDir 領域(データ領域パス);
  if (!領域.exists()) return false;
  for (const QString& name : 領域.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
    const bool 自分の印 = !持ち主().領域の印.isEmpty() && 領域.filePath(name) == QDir::cleanPath(持ち主().領域の印);
    if (!自分の印 && !name.startsWith(QStringLiteral("使用中端末.txt."))) return false;
  }
  return true;
}

void 実行印点検() {
  印の持ち主& h = 持ち主();
  const QString file = paths::プログラムフォルダ() + QStringLiteral("実行中.txt");
  if (h.実行の印 == file) return;
  h.実行の印.clear();
  const std::optional<使用中印::印> m = 使用中印::読込み(file);
  if (m && m->障害) {
    h.全点検要 = true;
  } else {
    // another run of the program from this folder keeps its own mark
    if (m && m->生存() && !m->自分()) return;
    // a mark of a process that is gone: the last run did not end cleanly
    h.全点検要 = m && !m->自分();
  }
  const QString 原因 = m && m->障害 ? m->障害->文面() : QString();
  const QString 詳細 = m && m->障害 ? m->障害->内容() : QString();
  if (使用中印::上書き(file)) {
    h.実行の印 = file;
    if (!原因.isEmpty()) MsgBox(読めない実行印メッセージ(原因), vbOKOnly + vbExclamation, {}, 詳細);
    return;
  }
  // another user's that stays (a start with sudo left it, in a folder that
  // keeps it): whether the last run ended cleanly is never known, so said
  // once, whose it is, and the book checked
  struct stat st {};
  if (::lstat(QFile::encodeName(file).constData(), &st) == 0 && st.st_uid != ::geteuid()) {
    h.全点検要 = true;
    MsgBox(置き換えられない実行印メッセージ(file, 原因), vbOKOnly + vbExclamation, {}, 詳細.isEmpty() ? file : 詳細);
    return;
  }
  if (!原因.isEmpty()) MsgBox(読めない実行印メッセージ(原因), vbOKOnly + vbExclamation, {}, 詳細);
}

void 一台占有(const 起動時画面& 画面, const 起動時使用中待ち& 待ち) {
  印の持ち主& h = 持ち主();
  const QString file = データ領域パス + QStringLiteral("使用中端末.txt");
  if (h.領域の印 == file) return;
  使用中印::自分なら削除(h.領域の印);
  h.領域の印.clear();
  if (paths::共有施錠判定(データ領域パス).施錠可) return;
  const auto 消す = [&] {
    // whatever lies by the name, as the running mark's place is cleared:
    // an empty folder too
    int 番号 = 0;
    if (!使用中印::除く(file, &番号)) {
      MsgBox(消せない印メッセージ(file), vbOKOnly + vbExclamation, {}, file + ": " + qt_error_string(番号));
      終える();
    }
    h.全点検要 = true;
  };
  const auto 読めない印 = [&](const QString& 原因, const QString& 詳細) {
    if (MsgBox(読めない印メッセージ(file, false, 原因), vbRetryCancel + vbExclamation, {}, 詳細) != vbRetry) 終える();
  };
  // One try's wait: the windows paint, no input is taken.
  const auto 一息 = [&] {
    QThread::msleep(ulong(待ち.間隔ms));
    呼ぶ(画面.使用中待機);
  };
  int 読めない試行 = 0;
  int 消えかけ試行 = 0;
  // No mark to read by a name still taken: a share that still reports a
  // name removed through another mount (sshfs for up to about 20 s). Looked
  // for again until it is free; one that stays is said.
  const auto 見当たらない = [&] {
    if (++消えかけ試行 < 待ち.回数 * 消えかけ倍) {
      一息();
      return;
    }
    消えかけ試行 = 0;
    const file_read::読めない e(file, file_read::原因::無い, ENOENT, 0);
    読めない印(e.原因文(), e.内容());
  };
  for (;;) {
    const 使用中印::作成結果 r = 使用中印::作成(file);
    if (r == 使用中印::作成結果::作った) {
      h.領域の印 = file;
      return;
    }
    // a folder not there yet or not writable: the open and the write test say so
    if (r == 使用中印::作成結果::作れない) return;
    const std::optional<使用中印::印> m = 使用中印::読込み(file);
    if (!m) {
      見当たらない();
      continue;
    }
    if (!m->読めた()) {
      // a mark made in two steps elsewhere is read whole a moment later
      if (!印でない(*m) && ++読めない試行 < 待ち.回数) {
        一息();
        continue;
      }
      読めない試行 = 0;
      if (!印でない(*m)) {
        int 番号 = 0;
        const std::optional<qint64> 古さ = 使用中印::古さ秒(file, &番号);
        if (!古さ && 番号 == ENOENT) {
          見当たらない();
          continue;
        }
        // a mark that cannot be examined is no mark gone
        if (!古さ) {
          const file_read::読めない e(
              file, 番号 == EACCES || 番号 == EPERM ? file_read::原因::権限無し : file_read::原因::読取り失敗, 番号, 0);
          読めない印(e.原因文(), e.内容());
          continue;
        }
        if (*古さ < 読めない印の猶予秒) {
          読めない印(原因文(*m), 内容(*m));
          continue;
        }
      }
      const int answer = MsgBox(読めない印メッセージ(file, true, 原因文(*m)), vbYesNoCancel + vbExclamation, {}, 内容(*m));
      if (answer == vbYes) continue;
      if (answer != vbNo) 終える();
      消す();
      continue;
    }
    読めない試行 = 0;
    消えかけ試行 = 0;
    if (m->自分()) {
      h.領域の印 = file;
      return;
    }
    if (m->生存()) {
      if (MsgBox(他端末使用中メッセージ(*m), vbRetryCancel + vbExclamation) != vbRetry) 終える();
      continue;
    }
    if (m->同じ端末()) {
      if (MsgBox(残った印メッセージ(*m), vbOKCancel + vbExclamation) != vbOK) 終える();
    } else {
      const int answer = MsgBox(他端末使用中メッセージ(*m), vbYesNoCancel + vbExclamation);
      if (answer == vbYes) continue;
      if (answer != vbNo) 終える();
    }
    消す();
  }
}

void 全点検(const 起動時画面& 画面) {
  // the journal tables page by page and against their indexes: what a
  // quick check and the start's own reads do not see; damage takes the
  // damaged book's road
  印の持ち主& h = 持ち主();
  if (!h.全点検要) return;
  呼ぶ(画面.全点検表示, true);
  呼ぶ(画面.待機処理);
  struct 表示戻し {
    const 起動時画面& g;
    ~表示戻し() { 呼ぶ(g.全点検表示, false); }
  } 戻し{画面};
  for (const QString& t : {QStringLiteral("主仕訳"), QStringLiteral("仕訳帳"), QStringLiteral("商品出納帳")}) {
    if (!db::scalar(共通接続, "SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = ?", {t}).toInt())
      continue;
    QStringList 結果;
    db::Query q(共通接続, "PRAGMA main.integrity_check(" + db::識別子(t) + ")");
    while (q.next()) 結果 << q.text(0);
    if (結果 != QStringList{QStringLiteral("ok")})
      throw db::DbError(db::ErrorKind::NotADatabase, 帳簿損傷番号, "integrity_check(" + t + "): " + 結果.join("; "));
  }
  h.全点検要 = false;
}

}  // namespace 起動時の印
