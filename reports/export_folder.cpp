/*
 * Sorts out which volumes can take exports, checks a chosen folder together with an optional new
 * name, and creates the result. Paths and volume roots are brought to a form ending in "/" before
 * they are compared, and the prefix tests rest on that. ボリューム一覧 asks the system unless ボリューム一覧設定
 * has installed another source, and it does so anew on each call, so a volume mounted later shows
 * up.
 */
#include "reports/export_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#include "platform/text.h"

namespace export_folder {

namespace {

std::function<QList<ボリューム>()>& 一覧源() {
  static std::function<QList<ボリューム>()> f;
  return f;
}

QString 区切り付き(QString p) {
  if (!p.endsWith(u'/')) p += u'/';
  return p;
}

}  // namespace

int ドライブ種類(const ボリューム& v) {
  const QByteArray& fs = v.種類名;
  if (fs.isEmpty()) return 不明;
  if (fs == "cifs" || fs == "smb3" || fs == "smbfs" || fs == "nfs" || fs == "nfs4" || fs == "fuse.sshfs")
    return ネットワーク;
  if (fs == "iso9660" || fs == "udf") return CD_ROM;
  if (fs == "tmpfs" || fs == "ramfs") return RAMディスク;
  if (fs == "vfat" || fs == "exfat" || fs == "msdos") return 取外し可;
  return 固定;
}

int 種類点検(int 種類) {
  switch (種類) {
    case 取外し可:
    case 固定:
    case CD_ROM:
    case RAMディスク:
      return 0;
    // 不明 and ネットワーク end here, and so does a number outside the enum.
    default:
      return 1;
  }
}

QList<ボリューム> ボリューム一覧() {
  QList<ボリューム> r;
  if (一覧源()) r = 一覧源()();
  else {
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
      if (!s.isValid()) continue;
      r.append({区切り付き(s.rootPath()), s.fileSystemType(), s.isReady()});
    }
  }
  for (auto& v : r) v.ルート = 区切り付き(v.ルート);
  // A root sorts ahead of the longer roots it begins, so "/" comes before "/media/usb/".
  std::stable_sort(r.begin(), r.end(), [](const ボリューム& a, const ボリューム& b) { return a.ルート < b.ルート; });
  return r;
}

void ボリューム一覧設定(std::function<QList<ボリューム>()> f) { 一覧源() = std::move(f); }

ボリューム 所属ボリューム(const QString& パス) {
  const QString p = 区切り付き(パス);
  ボリューム best;
  for (const auto& v : ボリューム一覧()) {
    // The final "/" keeps "/media/usb2/" from matching "/media/usb/"; of the matching roots the
    // longest wins, so "/" holds only what no deeper volume does.
    if (p.startsWith(v.ルート) && v.ルート.size() > best.ルート.size()) best = v;
  }
  return best;
}

bool ボリュームルート(const QString& パス) {
  const QString p = 区切り付き(パス);
  const auto 一覧 = ボリューム一覧();
  return std::any_of(一覧.begin(), 一覧.end(), [&](const ボリューム& v) { return v.ルート == p; });
}

int 不適格文字位置(const QString& n) {
  const QList<int> 長さ = cp932::文字別バイト長(n);
  for (int i = 0; i < n.size(); ++i) {
    if (長さ.value(i) == 0) continue;  // the low half of a pair
    const char32_t c = n.at(i).isHighSurrogate() && i + 1 < n.size() ? QChar::surrogateToUcs4(n.at(i), n.at(i + 1))
                                                                      : n.at(i).unicode();
    // Two bytes in Shift-JIS: kanji, kana, full-width letters and signs.
    const bool 二バイト = 長さ.value(i) == 2 && c > 0x7F;
    // '/', '.', '-' and the blank fail here, so a name cannot add a second level: "AB-1" gives 2.
    const bool 可 = 二バイト || (c >= '0' && c <= '9') || (c >= '@' && c <= 'Z') || c == '_' ||
                   (c >= 'a' && c <= 'z') || c >= 0xFF66;
    if (!可) return i;
  }
  return -1;
}

完了判定 完了点検(const QString& 選択, const QString& 新フォルダー) {
  QString p = 選択.trimmed();
  if (p.isEmpty()) return {完了判定::ドライブ未指定, {}, -1};
  p = 区切り付き(p);
  const QString n = 新フォルダー.trimmed();
  if (!n.isEmpty()) {
    const int 位置 = 不適格文字位置(n);
    if (位置 >= 0) return {完了判定::不適格文字, {}, 位置};
    p += n + u'/';
  }
  // The limit counts the final "/": 49 characters plus the slash pass, 50 plus the slash do not.
  if (p.size() > パス上限) return {完了判定::長すぎ, {}, -1};
  // A volume's root alone is a bare drive.
  if (ボリュームルート(p) || p == QStringLiteral("/")) return {完了判定::ドライブのみ, {}, -1};
  return {完了判定::確定, p, -1};
}

QString ドライブ不可文(const QString& ドライブ) {
  return QStringLiteral("[ ") + ドライブ + QStringLiteral(" ] ドライバーは設定不可");
}

bool フォルダー作成(const QString& パス) {
  const QFileInfo f(パス);
  if (f.isDir()) return true;
  QDir 親(パス);
  const QString 名 = QDir(パス).dirName();
  // cdUp fails when the parent is missing, so no more than the last level is created.
  if (!親.cdUp()) return false;
  return 親.mkdir(名) && QFileInfo(パス).isDir();
}

}  // namespace export_folder
