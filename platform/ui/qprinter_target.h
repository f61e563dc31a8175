#pragma once
// The system's printers (CUPS through QPrinter) as targets of the printer
// object, and the list of them that the engine sees.
#include <QString>
#include <memory>

#include "platform/printing.h"

class QPrinter;

namespace printing_ui {

class QPrinter出力先 : public printing::描画出力先 {
 public:
  explicit QPrinter出力先(QString 名前);
  ~QPrinter出力先() override;
  QString 名前() const override { return 名前_; }
  printing::用紙寸法 寸法(const printing::用紙設定& 設定) const override;
  bool 用紙可(const printing::用紙設定& 設定) const override;
  double 画素() const override;
  void 文書開始(const printing::用紙設定& 設定) override;
  void 改頁(const printing::用紙設定& 設定) override;
  void 文書終了() override;
  void 文書破棄() override;
  // The QPrinter behind it (tests send its jobs to a file).
  QPrinter& 機器() { return *機_; }

 protected:
  QPainter& 描画器() override;

 private:
  void 用紙適用(const printing::用紙設定& 設定) const;
  void 開始();
  void ロール頁出力();
  bool 文書中() const { return 描画_ || 保留中(); }
  QString 名前_;
  printing::用紙設定 用紙_;  // of the page being drawn
  std::unique_ptr<QPrinter> 機_;
  std::unique_ptr<QPainter> 描画_;
};

// Installs the system's printers (QPrinterInfo) as the installed printers
// and makes the system's default the current printer. Called once by main.
void 導入();

}  // namespace printing_ui
