#include "platform/ui/qprinter_target.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/msgbox.h"
#include "platform/print_queue.h"

namespace printing_ui {

namespace {

QPageSize 用紙(const printing::用紙設定& 設定) {
  return QPageSize(printing::用紙の大きさ(設定), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
}

QPageLayout::Orientation 向き(int Orientation) {
  return Orientation == printing::横向き ? QPageLayout::Landscape : QPageLayout::Portrait;
}

class QPrinterInfo一覧 : public printing::システムプリンター {
 public:
  QStringList 名前一覧() const override { return QPrinterInfo::availablePrinterNames(); }
  QString 既定() const override { return QPrinterInfo::defaultPrinterName(); }
  std::shared_ptr<printing::出力先> 作成(const QString& 名前) override {
    return std::make_shared<QPrinter出力先>(名前);
  }
};

}  // namespace

QPrinter出力先::QPrinter出力先(QString 名前)
    : 名前_(std::move(名前)), 機_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  機_->setPrinterName(名前_);
  機_->setFullPage(false);  // positions count from the printable area
  機_->setDocName(print_queue::既定表題);
}

QPrinter出力先::~QPrinter出力先() { 文書破棄(); }

void QPrinter出力先::用紙適用(const printing::用紙設定& 設定) const {
  // A printer that refuses the paper or orientation prints on its own.
  if (設定.ロール幅 > 0)
    機_->setPageSize(QPageSize(QSizeF(設定.ロール幅, printing::ロール公称長), QPageSize::Millimeter, QString(),
                               QPageSize::ExactMatch));
  else
    機_->setPageSize(用紙(設定));
  機_->setPageOrientation(向き(設定.Orientation));
}

QPageLayout QPrinter出力先::版面(const printing::用紙設定& 設定) const {
  用紙適用(設定);
  return 機_->pageLayout();
}

printing::用紙寸法 QPrinter出力先::寸法(const printing::用紙設定& 設定) const {
  const QPageLayout l = 版面(設定);
  const QRectF full = l.fullRect(QPageLayout::Point);
  const QRectF paint = l.paintRect(QPageLayout::Point);
  return {full.size() * 20, QRectF(paint.topLeft() * 20, paint.size() * 20)};
}

bool QPrinter出力先::用紙可(const printing::用紙設定& 設定) const {
  if (!printing::用紙番号有り(設定)) return false;
  return 機_->setPageSize(用紙(設定));
}

double QPrinter出力先::画素() const { return 1440.0 / 機_->resolution(); }

namespace {
printing::印刷エラー 使用不可(const QString& 名前, const print_queue::状態& s) {
  qWarning("printer %s cannot print: %s", qPrintable(名前), qPrintable(s.説明()));
  return printing::印刷エラー(printing::印刷エラー番号, s.案内(名前), s.説明());
}
}  // namespace

void QPrinter出力先::点検(const printing::用紙設定&) {
  if (!機_->outputFileName().isEmpty()) return;
  const print_queue::状態 s = print_queue::状態取得(名前_);
  if (!s.使用可()) throw 使用不可(名前_, s);
}

void QPrinter出力先::準備() {
  // A queue that would refuse the job says so before anything is drawn. One
  // whose backend cannot reach its device takes it: a second press asks
  // first whether to print again, and the follow says what became of it.
  if (!機_->outputFileName().isEmpty()) return;
  const print_queue::状態 s = print_queue::状態取得(名前_);
  if (!s.受付可()) throw 使用不可(名前_, s);
}

void QPrinter出力先::引渡し(const QByteArray& pdf, const QPageLayout& 最初の頁) {
  if (!機_->outputFileName().isEmpty()) {
    printing::ファイル全体書込み(機_->outputFileName(), pdf);
    return;
  }
  // The shop presses again when nothing came out: the first may still print.
  if (!printing::再印刷確認(名前_, pdf)) return;
  // The size by its PWG name: a driver's own key ("Postcard.Borderless")
  // is unknown to a driverless queue, which then prints on its default.
  print_queue::設定一覧 設定;
  if (const QByteArray m = print_queue::用紙名(最初の頁.fullRect(QPageLayout::Millimeter).size()); !m.isEmpty())
    設定.append({"media", m});
  const QString 名 = printing::現在の文書名();
  print_queue::PDF送信(名前_, 名.isEmpty() ? 機_->docName() : 名, pdf,
                       printing::一括で案内() ? print_queue::待ちの案内::一括の終わり : print_queue::待ちの案内::直ぐ, 設定);
}

void 導入() { printing::システムプリンター設定(std::make_shared<QPrinterInfo一覧>()); }

}  // namespace printing_ui
