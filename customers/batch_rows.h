#pragma once
// Rows written into a TEMP work table a hundred to a statement: a statement
// a row costs more than the row itself. The rows keep the order they are
// written in.
#include <QString>
#include <QVariantList>

#include "common/globals.h"
#include "platform/db.h"

class 束ねて書く {
 public:
  // 表: the table's name as it stands in SQL (quoted); 列数: its columns.
  束ねて書く(const QString& 表, int 列数) : 追加_("INSERT INTO temp." + 表 + " VALUES "), 列数_(列数) {}

  void 行(const QVariantList& 値) {
    値_ << 値;
    if (値_.size() == qsizetype(列数_) * 束) 書く();
  }
  // Writes what is left; call once after the last row.
  void 終わり() {
    if (!値_.isEmpty()) 書く();
  }

 private:
  static constexpr int 束 = 100;

  void 書く() {
    QString 一行 = "(?";
    for (int i = 1; i < 列数_; ++i) 一行 += ", ?";
    一行 += ")";
    QString sql = 追加_;
    for (qsizetype i = 0; i < 値_.size(); i += 列数_) sql += (i == 0 ? QString() : QStringLiteral(", ")) + 一行;
    db::exec(共通接続, sql, 値_);
    値_.clear();
  }

  QString 追加_;
  int 列数_;
  QVariantList 値_;
};
