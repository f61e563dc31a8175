#pragma once
// Plain file copies that say which file failed and why (the system's error
// number), so the cause (a full disk, a read-only folder) can be told.
#include <QString>
#include <stdexcept>

namespace file_copy {

// A file that could not be read, written or made; 番号 is errno.
struct ファイルエラー : std::runtime_error {
  QString 対象;
  int 番号;
  ファイルエラー(const QString& ファイル, int errno番号);
  QString 内容() const;  // the system's own text of the error
};

// Copies 元 to 先 and puts the copy on the disk. A failed copy leaves no 先.
void 複写(const QString& 元, const QString& 先);

}  // namespace file_copy
