#pragma once
// The five small code tables (担当者, 部門A, 地区TBL, 単位TBL, 課税区分TBL):
// one shape (ID, name, 並順, 予備 as show mark) and the operations the
// code-table editor runs on them. Values always reach SQL as parameters; the
// table and column names come only from the fixed descriptors below.
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

struct 小区分表定義 {
  QString 表名, ID列, 名前列, 見出し語, 題名, ID見出し, 名前見出し;
  bool 表示欄 = false;  // the show box is offered (staff, departments)
  int ヘルプ番号 = 0;
};

// The descriptor of a table name, none for any other text.
std::optional<小区分表定義> 小区分表定義取得(const QString& 表名);

struct 小区分行 {
  int 並順 = 0;  // the ID when the stored 並順 is NULL
  int ID = 0;
  QString 名前;
  bool 表示 = true;  // 予備 NULL or "1"
};

class 小区分表 {
 public:
  explicit 小区分表(小区分表定義 定義) : d_(std::move(定義)) {}
  const 小区分表定義& 定義() const { return d_; }

  QString FUN最大番号設定() const;
  QString FUN漢字名(int16_t ID) const;
  int FUNリスト数MAX() const;
  // Rows by 並順 (the editor's list), or as stored (the printed list).
  QList<小区分行> 一覧() const;
  QList<小区分行> 格納順一覧() const;

  // Checks and writes one row; a refusal shows its message. 新規: the row
  // of the blank line, whose ID is drawn again inside the write so two
  // workstations never take the same one. True when written.
  bool 保存(int16_t& 行位置, double ID, const QString& 名前, int 表示, const QString& 前の名前, bool 新規 = false);
  int FUN使用中有無(int ID) const;
  // Deletes the row and renumbers 並順 1..n, in one transaction.
  void 削除(int ID);
  // The delete button's road for the line showing ID (0: none selected):
  // the refusals, the question, the deletion. True when deleted.
  bool 削除実行(int ID);
  void 並べ買え(int 元位置, int 先位置, int ID);
  // The show box pressed while it showed 現在表示.
  void 表示切替(int ID, bool 現在表示);

 private:
  QList<小区分行> 読込み(const QString& 順) const;
  小区分表定義 d_;
};
