#include "tests/support/own_home.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace testsupport {

試験ホーム::試験ホーム() {
  if (!dir_.isValid()) throw std::runtime_error("no temporary folder for the test's home");
  const QString 家 = dir_.path();
  qputenv("HOME", QFile::encodeName(家));
  // The XDG folders that default into HOME move with it. One the runner
  // names is its launcher's, made for the run: on_display.sh's qt6ct
  // settings, with_input_method.sh's, where the input method's bus address
  // is found.
  const struct {
    const char* 名;
    const char* 下;
  } 一覧[] = {{"XDG_CONFIG_HOME", "/.config"},
              {"XDG_DATA_HOME", "/.local/share"},
              {"XDG_CACHE_HOME", "/.cache"},
              {"XDG_STATE_HOME", "/.local/state"}};
  for (const auto& x : 一覧)
    if (qEnvironmentVariableIsEmpty(x.名)) qputenv(x.名, QFile::encodeName(家 + x.下));
  // A session's runtime folder holds its buses' sockets and stays; without
  // one Qt would make /tmp/runtime-<user> and leave it.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString 走行 = 家 + "/run";
    QDir().mkpath(走行);
    QFile::setPermissions(走行, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(走行));
  }
}

}  // namespace testsupport
