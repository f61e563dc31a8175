#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>

#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/screen.h"
#include "platform/ui/opening_window.h"

namespace dialogs {

void 導入Widgets() {
  設定([](const 要求& r) -> std::optional<QString> {
    QWidget* parent = opening_window::作業中の窓();
    QString got;
    switch (r.種類) {
      case 要求::ファイルを開く: got = QFileDialog::getOpenFileName(parent, r.題名, r.初期値, r.フィルタ); break;
      case 要求::ファイルを保存: got = QFileDialog::getSaveFileName(parent, r.題名, r.初期値, r.フィルタ); break;
      case 要求::フォルダ: got = QFileDialog::getExistingDirectory(parent, r.題名, r.初期値); break;
      case 要求::色: {
        const QColor c = QColorDialog::getColor(colour::fromVb(r.初期色), parent, r.題名);
        if (!c.isValid()) return std::nullopt;
        return QString::number(colour::toVb(c));
      }
      case 要求::入力: {
        QInputDialog d(parent);
        d.setWindowTitle(r.題名);
        d.setLabelText(r.本文);
        d.setTextValue(r.初期値);
        d.setOkButtonText(QStringLiteral("OK"));
        d.setCancelButtonText(QStringLiteral("キャンセル"));
        d.move(screen::twipsToPixelsX(r.位置.x()), screen::twipsToPixelsY(r.位置.y()));
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        return d.textValue();
      }
      case 要求::アドレス:
        if (!QDesktopServices::openUrl(QUrl::fromEncoded(r.初期値.toLatin1(), QUrl::StrictMode))) return std::nullopt;
        return r.初期値;
    }
    if (got.isEmpty()) return std::nullopt;
    return got;
  });
}

}  // namespace dialogs
