#pragma once
// Whether the medium that holds a path is there.
#include <QString>

// 1 when the medium of the path is missing: the file system that holds the
// path's nearest existing folder is not ready. 0 otherwise.
int funメディアの有無点検(const QString& パス);
