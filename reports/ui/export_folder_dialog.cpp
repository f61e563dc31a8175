/*
 * Runs a modal folder chooser and hands the caller a path or the cancel word. A drive pick goes
 * through ドライブ選択 to FolderList::setPath, whose pathChanged signal fills Label変更後のドライブ. That label,
 * not the list's selection, is what 設定完了 has checked together with the new folder name. The
 * outcome travels in 結果パス, which is loaded with the start folder before the window opens.
 * FUN保存先フォルダー選択 wraps the whole exchange and creates the folder if it is missing.
 */
#include "reports/ui/export_folder_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/globals.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/widget_parts.h"
#include "platform/colour.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "reports/export_folder.h"

using namespace export_folder;

using 部品作り::ラベル;

namespace {

// Strips trailing slashes so that paths can be compared as text: "/a/b//" becomes "/a/b". The
// length test keeps a lone "/" intact.
QString 区切り除去(QString p) {
  while (p.size() > 1 && p.endsWith(u'/')) p.chop(1);
  return p;
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
  // entryPath returns its own copy of the path, which matters because setPath clears the list and
  // so deletes the item that was clicked.
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (item) setPath(entryPath(item));
  });
}

QString FolderList::entryPath(const QListWidgetItem* item) {
  return item ? item->data(Qt::UserRole).toString() : QString();
}

// The checks come before clear(), so a refused path leaves the entries, path_ and root_ untouched
// and sends no signal.
bool FolderList::setPath(const QString& path) {
  const QString p = 区切り除去(path);
  const QFileInfo f(p);
  if (p.isEmpty() || !f.isDir()) return false;
  const QString root = 区切り除去(所属ボリューム(p).ルート);
  clear();
  // The parents from the volume's root down to the folder itself.
  QStringList 親;
  // Climbs from the folder to its volume's root, prepending as it goes. With p "/media/usb/a" and
  // root "/media/usb" the result is "/media/usb", "/media/usb/a". Reaching "/" also ends the
  // climb, and an unknown volume (empty root) stops it after the folder itself.
  for (QString q = p;; q = 区切り除去(QFileInfo(q).path())) {
    親.prepend(q);
    if (q == root || q == QStringLiteral("/") || root.isEmpty()) break;
  }
  int 深さ = 0;
  QListWidgetItem* 現在 = nullptr;
  for (const QString& q : 親) {
    // The root is shown by its full path, the folders beneath it by their last part. Two spaces
    // per level make the tree, and the sub-folders below are indented one level deeper than the
    // current folder.
    const QString 名 = q == QStringLiteral("/") || q == root ? q : QFileInfo(q).fileName();
    auto* it = new QListWidgetItem(QString(深さ * 2, u' ') + 名, this);
    it->setData(Qt::UserRole, q);
    現在 = it;
    ++深さ;
  }
  // "/" already ends in a slash; adding another would store "//name" as the entry's path.
  const QString 下 = p == QStringLiteral("/") ? p : p + u'/';
  for (const QString& s : QDir(p).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    auto* it = new QListWidgetItem(QString(深さ * 2, u' ') + s, this);
    it->setData(Qt::UserRole, 下 + s);
  }
  setCurrentItem(現在);
  // Both fields are set before the signal goes out, so a receiver that asks for Path() gets the
  // new folder.
  path_ = p;
  root_ = root;
  emit pathChanged(path_);
  return true;
}

ExportFolderDialog::ExportFolderDialog(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  using screen_place::twips;
  setObjectName(QStringLiteral("補_エクスポート先変更"));
  setWindowTitle(QStringLiteral("補_エクスポート先変更"));
  setProperty("HelpContextID", 140);
  setFont(screen_font::字体(9));
  setFixedSize(twips(0, 0, 6300, 6300).size());

  Label1 = ラベル(this, "Label1", {}, twips(120, 120, 6060, 375));
  Label1->setAlignment(Qt::AlignCenter);
  Label現在の税率名 = ラベル(this, "Label現在の税率名", QStringLiteral("現　在"), twips(120, 600, 900, 300));
  Label現在のドライブ = ラベル(this, "Label現在のドライブ", {}, twips(1080, 600, 5100, 300));
  新しい税率名 = ラベル(this, "新しい税率名", QStringLiteral("変更後"), twips(120, 960, 900, 300));
  Label変更後のドライブ = ラベル(this, "Label変更後のドライブ", {}, twips(1080, 960, 5100, 300));
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(twips(120, 1320, 6060, 3000));
  Drive1 = new QComboBox(Frame1);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  Drive1->setGeometry(twips(120, 300, 5820, 330));
  Dir1 = new FolderList(Frame1);
  Dir1->setObjectName(QStringLiteral("Dir1"));
  Dir1->setGeometry(twips(120, 720, 5820, 2160));
  Frm追加枠 = new QGroupBox(this);
  Frm追加枠->setObjectName(QStringLiteral("Frm追加枠"));
  Frm追加枠->setGeometry(twips(120, 4400, 6060, 900));
  Label2 = ラベル(Frm追加枠, "Label2", QStringLiteral("新たに追加作成する場合のフォルダー名"), twips(120, 120, 5820, 300));
  Txt追加フォルダー = new QLineEdit(Frm追加枠);
  Txt追加フォルダー->setObjectName(QStringLiteral("Txt追加フォルダー"));
  Txt追加フォルダー->setGeometry(twips(120, 450, 5820, 330));
  keyboard::入力どおり指定(Txt追加フォルダー);
  Com設定完了 = new QPushButton(QStringLiteral("完  了"), this);
  Com設定完了->setObjectName(QStringLiteral("Com設定完了"));
  Com設定完了->setGeometry(twips(2400, 5520, 1800, 450));
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  Comキャンセル->setGeometry(twips(4380, 5520, 1800, 450));
  // Enter in the name box only moves on; it never presses a button itself.
  Com設定完了->setAutoDefault(false);
  Comキャンセル->setAutoDefault(false);

  ドライブ一覧作成();
  // The lists' own defaults: the program's current folder and its volume.
  const QString 既定 = QDir::currentPath();
  // findData gives -1 for a volume that is not listed; max turns that into the first entry. The
  // list must therefore be filled before this line.
  Drive1->setCurrentIndex(std::max(0, Drive1->findData(所属ボリューム(既定).ルート)));
  前のドライブ_ = Drive1->currentData().toString();
  Dir1->setPath(既定);

  // The signals are connected after the default folder has been opened, so that first setPath does
  // not write to Label変更後のドライブ. activated fires on a user's pick and not on setCurrentIndex, which
  // lets the code below move the drive list without starting the change handling again.
  connect(Drive1, &QComboBox::activated, this, [this](int i) { ドライブ変更(Drive1->itemData(i).toString()); });
  connect(Dir1, &FolderList::pathChanged, this, &ExportFolderDialog::フォルダー変更);
  // A single press names the entry as the target without opening it; the list stays where it is.
  connect(Dir1, &QListWidget::itemPressed, this, [this](QListWidgetItem* it) {
    Label変更後のドライブ->setText(FolderList::entryPath(it).trimmed());
  });
  connect(Txt追加フォルダー, &QLineEdit::returnPressed, this, [this] { Com設定完了->setFocus(); });
  connect(Com設定完了, &QPushButton::clicked, this, &ExportFolderDialog::設定完了);
  connect(Comキャンセル, &QPushButton::clicked, this, [this] {
    // Cancelling also closes with accept(), because Funドライブ変更 reads 結果パス and ignores the dialog's
    // return code.
    結果パス = キャンセル;
    accept();
  });
  screen_place::中央配置(this);
}

void ExportFolderDialog::ドライブ一覧作成() {
  Drive1->clear();
  for (const auto& v : ボリューム一覧()) Drive1->addItem(v.ルート, v.ルート);
}

QString ExportFolderDialog::Funドライブ変更(const QString& 開始パス) {
  // Set before exec(): 表示時 takes its start folder from here, and closing the window by its frame
  // leaves this value as the answer.
  結果パス = 開始パス;
  表示時();
  exec();
  return 結果パス;
}

// The volumes are listed afresh on each call. A root that is not among them is judged as type 不明.
int16_t ExportFolderDialog::Funドライブの種類点検(const QString& ドライブ) {
  for (const auto& v : ボリューム一覧())
    if (v.ルート == ドライブ) return int16_t(種類点検(ドライブ種類(v)));
  return int16_t(種類点検(不明));
}

void ExportFolderDialog::表示時() {
  const QString 開始 = 結果パス;
  Label現在のドライブ->setText(開始);
  // Emptied first; a successful setPath further down fills it through pathChanged. On the early
  // return for network or very short paths it stays empty until the user picks something.
  Label変更後のドライブ->clear();
  Label1->setText(QStringLiteral("Excel 保存先フォルダー設定"));
  Label1->setAutoFillBackground(true);
  control_array::色設定(Label1, QPalette::Window, colour::fromVb(12632319));
  Frame1->setTitle(QStringLiteral("   保存先　[参照・選択]  "));
  // A network path (or nothing usable) leaves the lists as they are.
  if (開始.startsWith(QStringLiteral("//")) || 開始.startsWith(QStringLiteral("\\\\")) || 開始.size() < 3) return;
  const ボリューム v = 所属ボリューム(開始);
  if (!v.ルート.isEmpty()) {
    const int i = Drive1->findData(v.ルート);
    if (i >= 0) Drive1->setCurrentIndex(i);
    // This opens the volume's root, and the setPath at the end then replaces it with the start
    // folder. The result is not needed, since the folder is worked out separately for a volume
    // that is not ready.
    ドライブ選択(v.ルート, true);
  }
  // The folder list: the start folder; a volume without its medium gives
  // the system's root, a missing folder the current drive.
  QString フォルダー = 区切り除去(開始);
  if (!v.ルート.isEmpty() && !v.準備済み) フォルダー = QDir::rootPath();
  else if (!QFileInfo(フォルダー).isDir()) フォルダー = Drive1->currentData().toString();
  if (!Dir1->setPath(フォルダー)) msgbox::MsgBox(エラー発生, msgbox::vbCritical);
}

void ExportFolderDialog::ドライブ変更(const QString& ドライブ) {
  // By now the drive list already shows the user's pick, so a refusal has to put it back to
  // 前のドライブ_.
  if (!ドライブ選択(ドライブ, false)) {
    // The lists stay as they were.
    const int i = Drive1->findData(前のドライブ_);
    if (i >= 0) Drive1->setCurrentIndex(i);
  }
}

// The drive-change handling; false when the folder list was left unchanged.
bool ExportFolderDialog::ドライブ選択(const QString& ルート, bool 開始時) {
  if (Funドライブの種類点検(ルート) == 1) {
    msgbox::MsgBox(ドライブ不可文(ルート), msgbox::vbOKOnly);
    return false;
  }
  // Each retry lists the volumes again, so a medium inserted while the message was up is noticed.
  // The loop repeats on OK alone; every other outcome returns.
  for (;;) {
    const auto 一覧 = ボリューム一覧();
    const auto it = std::find_if(一覧.begin(), 一覧.end(), [&](const ボリューム& v) { return v.ルート == ルート; });
    if (it == 一覧.end()) {
      // While the window is opening, a volume that is not listed is passed over silently, as 表示時
      // goes on to choose a folder itself.
      if (!開始時) msgbox::MsgBox(エラー発生, msgbox::vbCritical);
      return false;
    }
    if (!it->準備済み) {
      if (開始時) return false;  // the start drive's missing medium goes unmentioned
      if (msgbox::MsgBox(媒体なし, msgbox::vbCritical | msgbox::vbOKCancel) == msgbox::vbOK) continue;
      return false;
    }
    if (!Dir1->setPath(ルート)) {
      msgbox::MsgBox(エラー発生, msgbox::vbCritical);
      return false;
    }
    // Recorded after the folder list has really moved, so this is the drive ドライブ変更 can fall back
    // to.
    前のドライブ_ = ルート;
    return true;
  }
}

void ExportFolderDialog::フォルダー変更(const QString& パス) {
  // A path of exactly パス上限 characters is accepted. A longer one leaves the label at its earlier
  // text.
  if (パス.size() > パス上限) {
    msgbox::MsgBox(パス長すぎ, msgbox::vbOKOnly);
    return;
  }
  Label変更後のドライブ->setText(パス.trimmed());
}

void ExportFolderDialog::設定完了() {
  // Cases other than 確定 return without accept(), which keeps the window open for another try.
  const 完了判定 r = 完了点検(Label変更後のドライブ->text(), Txt追加フォルダー->text());
  switch (r.種類) {
    case 完了判定::ドライブ未指定:
      msgbox::MsgBox(ドライブ必須, msgbox::vbOKOnly);
      return;
    case 完了判定::不適格文字: {
      msgbox::MsgBox(不適格文字文, msgbox::vbOKOnly);
      const QString n = Txt追加フォルダー->text().trimmed();
      // A character outside the basic plane takes two UTF-16 units; selecting just one would split
      // it.
      const int 長さ = n.at(r.位置).isHighSurrogate() ? 2 : 1;
      Txt追加フォルダー->setSelection(r.位置, 長さ);
      Txt追加フォルダー->setFocus();
      return;
    }
    case 完了判定::長すぎ:
      msgbox::MsgBox(パス長すぎ, msgbox::vbOKOnly);
      Txt追加フォルダー->selectAll();
      Txt追加フォルダー->setFocus();
      return;
    case 完了判定::ドライブのみ:
      msgbox::MsgBox(ドライブのみ文, msgbox::vbOKOnly);
      return;
    case 完了判定::確定:
      結果パス = r.パス;
      accept();
      return;
  }
}

void ExportFolderDialog::keyPressEvent(QKeyEvent* e) {
  // Only the two buttons close the chooser.
  if (e->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(e);
}

QString FUN保存先フォルダー選択() {
  QWidget* w = screen_registry::作成(QStringLiteral("補_エクスポート先変更"));
  auto* d = qobject_cast<ExportFolderDialog*>(w);
  // Covers both a null result and a widget of another class; deleting null does nothing.
  if (!d) {
    delete w;
    d = new ExportFolderDialog;
  }
  const QString r = d->Funドライブ変更(データ領域パス);
  delete d;
  // The cancel word must be let through before フォルダー作成, or it would be taken for a folder name.
  if (r == キャンセル || QFileInfo(r).isDir()) return r;
  if (!フォルダー作成(r)) {
    msgbox::MsgBox(QStringLiteral("保存先フォルダーを作成出来ません\r\r") + r, msgbox::vbCritical);
    return キャンセル;
  }
  return r;
}
