/*
 * Collects sheets and cells in memory and writes them out as a workbook in one go. The cell
 * methods record the first misuse in 最初の誤り_ instead of failing, and 保存 refuses the book if one is
 * there. 保存 then has 書出し fill a temporary file, flushes it to disk, sets its permissions and
 * renames it over the target, in that order. Cells refer to formats by their index in 書式_, which
 * 書出し turns into library formats.
 */
#include "platform/excel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <numeric>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include "platform/file_copy.h"

namespace excel {

namespace {

constexpr std::int64_t 通知間隔 = 1000;

// The file's data on the disk before it replaces the old one, so a crash
// right after the rename cannot leave an empty workbook.
bool ディスクへ(const QString& パス) {
  // A read-only descriptor is enough, as fsync flushes the file's data whichever descriptor wrote
  // it.
  const int fd = ::open(QFile::encodeName(パス).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

QString 誤り文(lxw_error e) { return QString::fromUtf8(lxw_strerror(e)); }

}  // namespace

QString ファイルパス(const QString& パス) {
  if (パス.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) return パス.chopped(4) + QLatin1String(".xlsx");
  return パス;
}

QString シート名(const QString& 名前) {
  int 文字数 = 0;
  for (qsizetype i = 0; i < 名前.size(); ++i) {
    // Checked before a character is taken, so a name of exactly 31 comes back whole; a surrogate
    // pair counts as one.
    if (文字数 == シート名上限) return 名前.left(i);
    if (名前[i].isHighSurrogate() && i + 1 < 名前.size() && 名前[i + 1].isLowSurrogate()) ++i;
    ++文字数;
  }
  return 名前;
}

void シート::置く(int 行, int 列, セル c) {
  if (行 < 1 || 列 < 1) {
    if (ブック_.最初の誤り_.isEmpty())
      ブック_.最初の誤り_ = QStringLiteral("セル位置が不正です (%1, %2)").arg(行).arg(列);
    return;
  }
  セル_.push_back({行, 列, std::move(c)});
}

void シート::整列() {
  auto 前 = [](const 置いたセル& a, const 置いたセル& b) { return a.行 != b.行 ? a.行 < b.行 : a.列 < b.列; };
  // True for equal positions too, so a cell written twice also leads to the sort.
  auto 順でない = [&](const 置いたセル& a, const 置いたセル& b) { return !前(a, b); };
  if (std::adjacent_find(セル_.begin(), セル_.end(), 順でない) == セル_.end()) return;
  std::vector<size_t> 順(セル_.size());
  std::iota(順.begin(), 順.end(), size_t(0));
  // Indexes are sorted rather than cells. Stability keeps writes of one cell in their original
  // order, which the merge below relies on.
  std::stable_sort(順.begin(), 順.end(), [&](size_t a, size_t b) { return 前(セル_[a], セル_[b]); });
  // Of the writes of one cell the last stays.
  std::vector<置いたセル> 並べた;
  並べた.reserve(セル_.size());
  for (size_t i : 順) {
    // After the sort, not being before means the same cell: writing "a" and then "b" to row 2,
    // column 2 leaves one entry holding "b".
    if (!並べた.empty() && !前(並べた.back(), セル_[i])) 並べた.back().c = std::move(セル_[i].c);
    else 並べた.push_back(std::move(セル_[i]));
  }
  セル_ = std::move(並べた);
}

void シート::文字列(int 行, int 列, const QString& 値, const 書式& f) {
  置く(行, 列, {値, f == 書式{} ? -1 : ブック_.書式番号(f)});
}

void シート::数値(int 行, int 列, double 値, const 書式& f) {
  置く(行, 列, {値, f == 書式{} ? -1 : ブック_.書式番号(f)});
}

void シート::日付(int 行, int 列, QDate 値, const 書式& f) {
  書式 g = f;
  // A date is stored in a workbook as a plain number, so it needs a date format to read as one.
  if (g.表示形式.isEmpty()) g.表示形式 = QStringLiteral("yyyy/mm/dd");
  if (!値.isValid() || 値.year() < 1900 || 値.year() > 9999) {
    if (ブック_.最初の誤り_.isEmpty())
      ブック_.最初の誤り_ = QStringLiteral("日付が不正です (%1, %2)").arg(行).arg(列);
    return;
  }
  置く(行, 列, {値, ブック_.書式番号(g)});
}

void シート::列幅(int 最初, int 最後, double 幅) {
  if (最初 < 1 || 最後 < 最初 || 幅 < 0) {
    if (ブック_.最初の誤り_.isEmpty())
      ブック_.最初の誤り_ = QStringLiteral("列幅の指定が不正です (%1-%2)").arg(最初).arg(最後);
    return;
  }
  幅_.push_back({最初, 最後, 幅});
}

void シート::名前設定(const QString& 名前) { 名前_ = シート名(名前); }

ブック::ブック(const QString& パス) : パス_(ファイルパス(パス)) {}
ブック::~ブック() = default;

シート& ブック::シート追加(const QString& 名前) {
  // The constructor is private, so std::make_unique could not call it. Holding each sheet by
  // pointer keeps returned references valid when the vector grows.
  シート_.push_back(std::unique_ptr<シート>(new シート(*this, 名前)));
  return *シート_.back();
}

シート& ブック::シート番号(int 番号) { return *シート_.at(static_cast<size_t>(番号 - 1)); }

// Equal formats share one number, and a number stays valid because 書式_ is only appended to.
int ブック::書式番号(const 書式& f) {
  for (size_t i = 0; i < 書式_.size(); ++i)
    if (書式_[i] == f) return static_cast<int>(i);
  書式_.push_back(f);
  return static_cast<int>(書式_.size() - 1);
}

結果 ブック::保存(const 進捗通知& 通知) {
  if (!最初の誤り_.isEmpty()) return {結果::書込み失敗, 最初の誤り_};
  if (シート_.empty()) return {結果::書込み失敗, QStringLiteral("シートが有りません")};

  const QFileInfo 先(パス_);
  const QString フォルダ = 先.absolutePath();
  if (!QFileInfo(フォルダ).isDir())
    return {結果::保存先不正, QStringLiteral("保存先のフォルダーが有りません: ") + フォルダ};
  if (先.isDir()) return {結果::保存先不正, QStringLiteral("同名のフォルダーが有ります: ") + パス_};

  // The temporary file lies in the target's folder so the rename stays on
  // one file system and replaces the old file in one step.
  QTemporaryFile 一時(フォルダ + QStringLiteral("/.") + 先.fileName() + QStringLiteral(".XXXXXX"));
  // Cleared so the number reported below does not come from an earlier call.
  errno = 0;
  if (!一時.open()) return {結果::保存先不正, QStringLiteral("保存先に書き込めません: ") + フォルダ, errno};
  const QString 一時パス = 一時.fileName();
  // Only the name is needed from here on, as the library opens the path itself; the file stays
  // until 一時 is destroyed.
  一時.close();

  errno = 0;
  結果 r = 書出し(一時パス, 通知);
  // A write the disk refused (full, read-only) is told as such, not as a
  // fault of the workbook.
  if (!r.成功() && r.種類 != 結果::中止 && (errno == ENOSPC || errno == EDQUOT || errno == EROFS || errno == EIO))
    r.システム番号 = errno;
  if (!r.成功()) return r;  // 一時 removes the temporary file
  if (!ディスクへ(一時パス))
    return {結果::保存先不正, QStringLiteral("保存先に書き込めません: ") + フォルダ, errno};
  // made 0600 as a temporary file; the workbook is as open as the user's new files
  file_copy::umaskに従う(一時パス);
  if (std::rename(QFile::encodeName(一時パス).constData(), QFile::encodeName(パス_).constData()) != 0)
    return {結果::保存先不正, QStringLiteral("ファイルを置き換えられません: ") + パス_};
  一時.setAutoRemove(false);  // it is the workbook now
  return {};
}

結果 ブック::書出し(const QString& 一時パス, const 進捗通知& 通知) {
  lxw_workbook* wb = workbook_new(QFile::encodeName(一時パス).constData());
  if (!wb) return {結果::保存先不正, QStringLiteral("保存先に書き込めません: ") + 一時パス};
  // Closing is the only way to free the book; a failed or stopped write
  // still closes it, and the temporary file it leaves is removed by the caller.
  auto 破棄 = [&](結果 r) {
    workbook_close(wb);
    return r;
  };

  std::vector<lxw_format*> 書式(書式_.size());
  // Created in the order of 書式_ so a cell's 書式番号 indexes this vector directly.
  for (size_t i = 0; i < 書式_.size(); ++i) {
    lxw_format* f = workbook_add_format(wb);
    const QByteArray 形式 = 書式_[i].表示形式.toUtf8();
    if (!形式.isEmpty()) format_set_num_format(f, 形式.constData());
    if (書式_[i].太字) format_set_bold(f);
    if (書式_[i].文字サイズ > 0) format_set_font_size(f, 書式_[i].文字サイズ);
    書式[i] = f;
  }

  // Counted after 整列 has merged repeated writes, so the final progress call has 済み equal to 全体.
  std::int64_t 全体 = 0;
  for (const auto& s : シート_) {
    s->整列();
    全体 += static_cast<std::int64_t>(s->セル_.size());
  }
  std::int64_t 済み = 0;

  for (const auto& s : シート_) {
    const QByteArray 名前 = s->名前_.toUtf8();
    if (名前.isEmpty()) return 破棄({結果::書込み失敗, QStringLiteral("シート名が有りません")});
    if (const lxw_error e = workbook_validate_sheet_name(wb, 名前.constData()); e != LXW_NO_ERROR)
      return 破棄({結果::書込み失敗, QStringLiteral("シート名が不正です: ") + s->名前_ + " (" + 誤り文(e) + ")"});
    lxw_worksheet* ws = workbook_add_worksheet(wb, 名前.constData());
    if (!ws) return 破棄({結果::書込み失敗, QStringLiteral("シートを作れません: ") + s->名前_});

    for (const auto& w : s->幅_) {
      // Positions count from 1 here and from 0 in the library: columns 1 to 3 become 0 to 2.
      const lxw_error e = worksheet_set_column(ws, static_cast<lxw_col_t>(w.最初 - 1),
                                               static_cast<lxw_col_t>(w.最後 - 1), w.幅, nullptr);
      if (e != LXW_NO_ERROR) return 破棄({結果::書込み失敗, QStringLiteral("列幅: ") + 誤り文(e)});
    }

    for (const auto& [行番号, 列番号, c] : s->セル_) {
      const auto 行 = static_cast<lxw_row_t>(行番号 - 1);
      const auto 列 = static_cast<lxw_col_t>(列番号 - 1);
      lxw_format* f = c.書式番号 < 0 ? nullptr : 書式[static_cast<size_t>(c.書式番号)];
      lxw_error e = LXW_NO_ERROR;
      if (const auto* t = std::get_if<QString>(&c.値)) {
        e = worksheet_write_string(ws, 行, 列, t->toUtf8().constData(), f);
      } else if (const auto* n = std::get_if<double>(&c.値)) {
        e = worksheet_write_number(ws, 行, 列, *n, f);
      } else {
        const QDate d = std::get<QDate>(c.値);
        lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
        e = worksheet_write_datetime(ws, 行, 列, &dt, f);
      }
      if (e != LXW_NO_ERROR)
        return 破棄({結果::書込み失敗, QStringLiteral("セル (%1, %2): ").arg(行番号).arg(列番号) + 誤り文(e)});
      ++済み;
      // With 2500 cells the callback runs at 1000 and 2000 here and at 2500 after the loops. A
      // book of 2000 reports 2000 twice.
      if (通知 && 済み % 通知間隔 == 0 && !通知(済み, 全体))
        return 破棄({結果::中止, QStringLiteral("中止されました")});
    }
  }
  if (通知 && !通知(済み, 全体)) return 破棄({結果::中止, QStringLiteral("中止されました")});

  // The library assembles the file on closing, so disk errors can surface here. The book is freed
  // by this call even when it fails, so 破棄 must not follow.
  if (const lxw_error e = workbook_close(wb); e != LXW_NO_ERROR)
    return {結果::保存先不正, QStringLiteral("保存できません: ") + 誤り文(e)};
  return {};
}

}  // namespace excel
