#pragma once
// The code-table editor 設定_担当部門地区単位課税区分 (staff, departments,
// areas, units, tax classes) as the lower areas' pick lists open it: modally,
// on one table. The settings area installs the editor at start; until then
// the registry's placeholder stands in and records the call.
#include <QString>
#include <functional>

class QWidget;

namespace code_table_entry {

using 手続き = std::function<void(const QString& 表名, QWidget* 親)>;
手続き& 登録手続き();

// Opens the editor on 表名 ("担当者", "部門", ...) and returns when it closes.
void 登録(const QString& 表名, QWidget* 親);

}  // namespace code_table_entry
