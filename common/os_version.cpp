/*
 * Gives a fixed version key; the system is not asked.
 */
#include "common/os_version.h"

QString FUN_OSバージョン() { return QStringLiteral("2060001"); }
