#include "platform/ui/qprinter_target.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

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
  機_->setDocName(QStringLiteral("Trelmont"));
}

QPrinter出力先::~QPrinter出力先() {
  if (文書中()) 文書破棄();
}

void QPrinter出力先::用紙適用(const printing::用紙設定& 設定) const {
  // A printer that refuses the paper or orientation prints on its own.
  if (設定.ロール幅 > 0)
    機_->setPageSize(QPageSize(QSizeF(設定.ロール幅, printing::ロール公称長), QPageSize::Millimeter, QString(),
                               QPageSize::ExactMatch));
  else
    機_->setPageSize(用紙(設定));
  機_->setPageOrientation(向き(設定.Orientation));
}

printing::用紙寸法 QPrinter出力先::寸法(const printing::用紙設定& 設定) const {
  if (!描画_) 用紙適用(設定);
  const QPageLayout l = 機_->pageLayout();
  const QRectF full = l.fullRect(QPageLayout::Point);
  const QRectF paint = l.paintRect(QPageLayout::Point);
  return {full.size() * 20, QRectF(paint.topLeft() * 20, paint.size() * 20)};
}

bool QPrinter出力先::用紙可(const printing::用紙設定& 設定) const {
  if (!printing::用紙番号有り(設定)) return false;
  // A page being drawn keeps its paper; the next page asks the driver.
  if (描画_) return true;
  return 機_->setPageSize(用紙(設定));
}

double QPrinter出力先::画素() const { return 1440.0 / 機_->resolution(); }

void QPrinter出力先::開始() {
  auto p = std::make_unique<QPainter>();
  if (!p->begin(機_.get()))
    throw printing::印刷エラー(printing::印刷エラー番号, "プリンターが使用できません: " + 名前_);
  p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  p->scale(機_->resolution() / 1440.0, 機_->resolution() / 1440.0);
  描画_ = std::move(p);
}

void QPrinter出力先::文書開始(const printing::用紙設定& 設定) {
  if (文書中()) 文書破棄();
  用紙適用(設定);
  用紙_ = 設定;
  if (設定.ロール幅 > 0) {
    // The job begins when the roll's page length is known.
    保留開始();
    return;
  }
  開始();
}

void QPrinter出力先::ロール頁出力() {
  // The page as long as its drawing, in the printer's own margins.
  const QMarginsF 余白 = 機_->pageLayout().margins(QPageLayout::Point) * 20;
  機_->setPageSize(printing::ロール用紙(用紙_, 保留範囲(), 余白));
  機_->setPageOrientation(向き(用紙_.Orientation));
  if (!描画_) 開始();
  else if (!機_->newPage()) throw printing::印刷エラー(printing::印刷エラー番号, "改頁できません: " + 名前_);
  保留再生();
}

void QPrinter出力先::改頁(const printing::用紙設定& 設定) {
  if (!文書中()) return;
  if (保留中()) ロール頁出力();
  用紙_ = 設定;
  用紙適用(設定);
  if (設定.ロール幅 > 0) {
    保留開始();
    return;
  }
  if (!機_->newPage()) throw printing::印刷エラー(printing::印刷エラー番号, "改頁できません: " + 名前_);
}

void QPrinter出力先::文書終了() {
  if (!文書中()) return;
  if (保留中()) {
    try {
      ロール頁出力();
    } catch (...) {
      文書破棄();
      throw;
    }
  }
  std::unique_ptr<QPainter> p = std::move(描画_);
  if (!p->end()) throw printing::印刷エラー(printing::印刷エラー番号, "印刷を完了できません: " + 名前_);
}

void QPrinter出力先::文書破棄() {
  保留破棄();
  if (!描画_) return;
  std::unique_ptr<QPainter> p = std::move(描画_);
  機_->abort();
  p->end();
}

QPainter& QPrinter出力先::描画器() {
  Q_ASSERT(描画_);
  return *描画_;
}

void 導入() { printing::システムプリンター設定(std::make_shared<QPrinterInfo一覧>()); }

}  // namespace printing_ui
