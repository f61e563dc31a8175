#pragma once
// 科目月計 holds, per account, month and side, the sum and number of the
// journal lines; triggers on 仕訳帳 keep it inside every writer's own
// transaction. Balances that only sum amounts read it instead of the lines.
#include <QStringList>

namespace db {
class Connection;
}

// The rows where 科目月計 and a plain GROUP BY of 仕訳帳 disagree, one text
// each ("仕訳帳" or "科目月計" first: the side that has the row); empty when
// they agree.
QStringList 科目月計照合(db::Connection& c);
