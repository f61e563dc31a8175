#pragma once
// Where the program keeps its own files and where the books live by default.
#include <QString>
#include <functional>

namespace paths {

// The program folder: $TRELMONT_HOME, else ~/.local/share/trelmont/.
// Always ends in "/".
QString プログラムフォルダ();

// The default data folder, "~/DB_DATA13/".
QString 既定データ領域();

// A data folder reached over the network: a path beginning with two slashes
// or two backslashes, or one that lies on a network file system.
bool ネットワーク領域(const QString& path);
// Tests decide which paths count as network folders (nullptr: the real test).
void ネットワーク領域判定設定(std::function<bool(const QString&)> 判定);

// The path with a trailing "/" (a backslash is accepted as the separator too).
QString 末尾区切り付き(const QString& path);

// The nearest existing folder of a path (the path itself, or its parents).
QString 最寄りの既存フォルダ(const QString& path);

}  // namespace paths
