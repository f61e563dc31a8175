#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/screen.h"
#include "platform/ui/opening_window.h"

namespace dialogs {

namespace {

// Qt's file model writes sizes and dates in the desktop's locale ("1/1/27
// 10:36 PM" on an English desktop) and calls a folder "Folder" under any:
// they are written in the program's, dates whole as it writes them.
class 日本語の列 : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& i, int role) const override {
    if (role == Qt::DisplayRole && i.isValid())
      if (const auto* m = qobject_cast<const QFileSystemModel*>(sourceModel())) {
        const QModelIndex s = mapToSource(i);
        const QFileInfo fi = m->fileInfo(s);
        switch (i.column()) {
          case 1:
            if (!fi.isDir()) return QLocale().formattedDataSize(fi.size());
            break;
          case 2:
            if (fi.isDir()) return QStringLiteral("フォルダー");
            break;
          case 3: return QLocale().toString(fi.lastModified(), 日時の形);
        }
      }
    return QIdentityProxyModel::data(i, role);
  }
  static inline const QString 日時の形 = QStringLiteral("yyyy/MM/dd HH:mm");
};

// Where the dialog opens: the folder or file given, or where that is not
// there yet (a backup folder still to be made), its nearest folder that is,
// with the file name it proposes. Qt's would open in the working folder.
QString 開く場所(const QString& 初期値) {
  if (初期値.isEmpty()) return 初期値;
  const QFileInfo fi(初期値);
  if (fi.exists() || QFileInfo(fi.path()).isDir()) return 初期値;
  const QString 元 = paths::最寄りの既存フォルダ(fi.path());
  return fi.fileName().isEmpty() ? 元 : QDir(元).filePath(fi.fileName());
}

// Qt's own file dialog, whatever the desktop's (the look says so): in the
// program's language and colours, its columns wide enough for what they say.
QString ファイル画面(QWidget* parent, const 要求& r) {
  QFileDialog d(parent, r.題名, 開く場所(r.初期値), r.フィルタ);
  d.setOption(QFileDialog::DontUseNativeDialog);
  switch (r.種類) {
    case 要求::ファイルを保存: d.setAcceptMode(QFileDialog::AcceptSave); break;
    case 要求::フォルダ:
      d.setFileMode(QFileDialog::Directory);
      d.setOption(QFileDialog::ShowDirsOnly);
      break;
    default: d.setFileMode(QFileDialog::ExistingFile);
  }
  d.setProxyModel(new 日本語の列(&d));
  if (auto* view = d.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    const QFontMetrics fm = view->fontMetrics();
    const int 余白 = fm.horizontalAdvance(QStringLiteral("00"));
    QHeaderView* h = view->header();
    // A type is the file's kind in words ("JET データベース").
    h->resizeSection(2, std::max(h->sectionSize(2), fm.horizontalAdvance(QStringLiteral("データベースファイル")) + 余白));
    h->resizeSection(3, std::max(h->sectionSize(3), fm.horizontalAdvance(QStringLiteral("0000/00/00 00:00")) + 余白));
    // Wide enough for every column beside the places list, as far as the
    // screen lets it.
    int 横 = h->length() + 余白 * 4;
    if (auto* 脇 = d.findChild<QWidget*>(QStringLiteral("sidebar"))) 横 += 脇->sizeHint().width();
    if (QScreen* sc = parent ? parent->screen() : QGuiApplication::primaryScreen())
      横 = std::min(横, sc->availableGeometry().width());
    if (横 > d.width()) d.resize(横, d.height());
  }
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().constFirst();
}

}  // namespace

void 導入Widgets() {
  設定([](const 要求& r) -> std::optional<QString> {
    QWidget* parent = opening_window::作業中の窓();
    QString got;
    switch (r.種類) {
      case 要求::ファイルを開く:
      case 要求::ファイルを保存:
      case 要求::フォルダ: got = ファイル画面(parent, r); break;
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
