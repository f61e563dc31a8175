#pragma once
// Triggers that keep totals row by row, set aside inside the caller's
// transaction while a change of many rows does their work once, then made
// again from their own SQL (a failure before that rolls the drop back).
#include <QString>
#include <QStringList>

struct 退避引金 {
  QStringList 名, 作成SQL;  // in the order the book made them

  // The book's triggers with one of these names / on one of these tables.
  static 退避引金 名で(const QStringList& 名一覧);
  static 退避引金 表で(const QStringList& 表一覧);

  bool 有る(const QString& n) const { return 名.contains(n); }
  void 除く(const QString& n);
  void 外す() const;
  void 戻す() const;
};
