#pragma once
// A Windows profile (INI) file in Shift-JIS. Every read looks at the file and
// every write goes straight to it. Writes work on the file's bytes: a key is
// replaced in its own line, and every other byte of the file stays as it was.
#include <QByteArray>
#include <QString>
#include <optional>

namespace ulmaro {

class プロファイル {
 public:
  explicit プロファイル(QString パス) : パス_(std::move(パス)) {}

  const QString& パス() const { return パス_; }
  bool 存在() const;

  // The value of the key, blanks around it and one pair of enclosing quotes
  // removed; 既定 when the section or the key is missing.
  QString 文字列(const QString& 区分, const QString& 名前, const QString& 既定 = {}) const;
  // The value as a whole number (decimal, or "0x" and hexadecimal digits);
  // 既定 when it is missing or not a whole number.
  int 整数(const QString& 区分, const QString& 名前, int 既定) const;
  // Sets the key, adding the section and the key where they are missing.
  bool 書込(const QString& 区分, const QString& 名前, const QString& 値) const;

  static std::optional<int> 整数変換(const QString& 文字);

 private:
  QString パス_;
};

}  // namespace ulmaro
