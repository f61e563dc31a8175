#pragma once
// Fixed-record files of the program folder: record n lies at (n-1) x length;
// texts are CP932 padded with blanks, numbers little-endian.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>

namespace records {

class FileError : public std::runtime_error {
 public:
  explicit FileError(const QString& message);
  // For the file at ファイル, with the cause in the shop's words where the
  // cause is plain (a folder or a FIFO in its place, no permission).
  FileError(const QString& message, const QString& ファイル, const QString& 原因 = {}, int 番号 = 0);
  const QString& file() const { return file_; }
  const QString& cause() const { return cause_; }
  // The system's error (errno) where one was met, else 0.
  int 番号() const { return 番号_; }

 private:
  QString file_;
  QString cause_;
  int 番号_ = 0;
};

class RecordFile {
 public:
  // Opens the file, creating it empty when it is missing.
  RecordFile(const QString& path, int recordLength);
  // Record n (from 1); a record past the end reads as zeros.
  QByteArray 読込み(int n) const;
  // Writes record n, padding or cutting the bytes to the record length.
  void 書込み(int n, const QByteArray& record);
  const QString& path() const { return path_; }
  int length() const { return length_; }

 private:
  QString path_;
  int length_;
};

// Field helpers over a record's bytes.
QString 文字読み(const QByteArray& rec, int offset, int width);          // trimmed
void 文字書き(QByteArray& rec, int offset, int width, const QString& s);  // blank padded, cut at width
int16_t 整数16読み(const QByteArray& rec, int offset);
void 整数16書き(QByteArray& rec, int offset, int16_t v);
uint16_t 符号無16読み(const QByteArray& rec, int offset);
void 符号無16書き(QByteArray& rec, int offset, uint16_t v);
int32_t 整数32読み(const QByteArray& rec, int offset);
void 整数32書き(QByteArray& rec, int offset, int32_t v);
float 実数32読み(const QByteArray& rec, int offset);
void 実数32書き(QByteArray& rec, int offset, float v);

}  // namespace records
