#pragma once
// The system's printers (CUPS queues) as targets of the printer object, and
// the list of them that the engine sees. QPrinter gives a queue's papers,
// printable areas and resolution; each job is drawn into a PDF of our own
// and handed to the queue through libcups when it ends, so a cancelled
// document never becomes a job and a refused one is an error.
#include <QString>
#include <memory>

#include "platform/printing.h"

class QPrinter;

namespace printing_ui {

class QPrinter出力先 : public printing::PDF作成出力先 {
 public:
  explicit QPrinter出力先(QString 名前);
  ~QPrinter出力先() override;
  QString 名前() const override { return 名前_; }
  printing::用紙寸法 寸法(const printing::用紙設定& 設定) const override;
  bool 用紙可(const printing::用紙設定& 設定) const override;
  double 画素() const override;
  // The queue's state, without a job: a stopped, refusing or missing queue
  // throws.
  void 点検(const printing::用紙設定& 設定) override;
  // The QPrinter behind it; an output file set on it takes the jobs
  // instead of the queue (tests).
  QPrinter& 機器() { return *機_; }

 protected:
  QPageLayout 版面(const printing::用紙設定& 設定) const override;
  void 準備() override;
  void 引渡し(const QByteArray& pdf, const QPageLayout& 最初の頁) override;

 private:
  void 用紙適用(const printing::用紙設定& 設定) const;
  QString 名前_;
  std::unique_ptr<QPrinter> 機_;
};

// Installs the system's printers (QPrinterInfo) as the installed printers
// and makes the system's default the current printer. Called once by main.
void 導入();

}  // namespace printing_ui
