#pragma once
// The platform version key that callers compare with fixed keys ("1040010",
// "1040090", "2050001"): platform id, two-digit major and four-digit minor
// version.
#include <QString>

// Always "2060001": this platform takes the newer branch everywhere.
QString FUN_OSバージョン();
