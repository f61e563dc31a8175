#pragma once
// Reading a small file of the program's own (a mark, a settings list, a
// picture) only when it is a regular file and only up to a bound that fits
// it: a FIFO would hang the read, a device or a link to /dev/zero would never
// end it, and a folder or another user's file is no data. The failure names
// the file and its cause in the shop's words.
#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>

namespace file_read {

enum class 原因 { 無い, フォルダ, 特殊ファイル, 大き過ぎ, 権限無し, 読取り失敗 };

class 読めない : public std::runtime_error {
 public:
  読めない(const QString& ファイル, 原因 c, int 番号, qint64 上限);
  QString ファイル;
  原因 理由;
  int 番号;      // errno where the system gave one, else 0
  qint64 上限;   // the bound, for 大き過ぎ
  // The cause in the shop's words ("フォルダーが 置かれています" ...).
  QString 原因文() const;
  // The whole message: the cause, then the file and its folder.
  QString 文面() const;
  // The technical text for behind the detail button.
  QString 内容() const;
};

// The file's bytes, at most 上限 of them; 読めない when it is missing, no
// regular file, larger than the bound or cannot be read.
QByteArray 読む(const QString& パス, qint64 上限);
// The same, with no value for a file that is not there (nor its folder).
std::optional<QByteArray> 有れば読む(const QString& パス, qint64 上限);
// What a folder at the path counts as: refused as something else, or as
// no file there (a reader that makes the file and says a folder itself).
enum class フォルダなら { 拒む, 無し };
// Whether a regular file lies at the path: false when nothing does,
// 読めない when something else (a folder, a FIFO, a device) lies there.
// For files opened by a reader of their own (SQLite, the record files).
bool 通常ファイル点検(const QString& パス, フォルダなら フォルダ = フォルダなら::拒む);

}  // namespace file_read
