#pragma once
// The error of a printer that refuses or fails a job, apart from the
// printer object so the print queue's layer can throw it too.
#include <QString>
#include <stdexcept>

namespace printing {

// Error number of a printer that refuses or fails a job.
inline constexpr int 印刷エラー番号 = 482;

class 印刷エラー : public std::runtime_error {
 public:
  印刷エラー(int 番号, const QString& 内容);
  // 案内: what happened, in the shop's words; 詳細: the system's own text
  // (the print server's reason), for the detail button and the log only.
  印刷エラー(int 番号, const QString& 案内, const QString& 詳細);
  // A file the printing layer could not write, and the system's error
  // number (errno) of the failed write.
  印刷エラー(int 番号, const QString& 内容, QString ファイル, int システム番号);
  int number() const { return 番号_; }
  // The whole text, the system's reason included.
  QString text() const { return QString::fromUtf8(what()); }
  // What the shop is told: the words given apart, else the whole text.
  QString 案内() const { return 案内_.isEmpty() ? text() : 案内_; }
  bool 案内有り() const { return !案内_.isEmpty(); }
  QString 詳細() const { return 詳細_; }
  const QString& ファイル() const { return ファイル_; }
  int システム番号() const { return システム番号_; }
  // The job was taken and stays in its queue: it prints once the printer
  // can (held, stopped, its device not reached yet), so it is said as
  // waiting, not as not printed.
  bool 待機中() const { return 待機中_; }
  印刷エラー& 待機(bool 待つ) {
    待機中_ = 待つ;
    return *this;
  }

 private:
  int 番号_;
  bool 待機中_ = false;
  QString 案内_, 詳細_;
  QString ファイル_;
  int システム番号_ = 0;
};

}  // namespace printing
