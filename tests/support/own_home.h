#pragma once
// A home of the process's own for its whole run, made before the application
// and removed after it: HOME, and the XDG folders that default into it, in a
// temporary folder.
// The program's default program folder and data folder
// (~/.local/share/trelmont/, ~/DB_DATA13/) lie under HOME, so a unit or a
// bench never reads or writes those of whoever runs it, and runs the same
// under ctest and alone, with HOME set, empty or unset.
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class 試験ホーム {
 public:
  試験ホーム();
  試験ホーム(const 試験ホーム&) = delete;
  試験ホーム& operator=(const 試験ホーム&) = delete;

  QString path() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
};

}  // namespace testsupport
