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

// The process's umask, read without changing it.
unsigned int 現在のumask();
// Gives a file the program made the mode a new file of the user gets
// (0666 less the umask): a temporary file made 0600 or a copy that kept
// its source's 0644 is then as open as the user lets new files be.
void umaskに従う(const QString& ファイル);

// Copies 元 to 先 and puts the copy on the disk. A failed copy leaves no 先.
void 複写(const QString& 元, const QString& 先);

}  // namespace file_copy
