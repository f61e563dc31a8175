/*
 * Runs two dialogs over the 簡単仕訳 functions: one writes the exchange file to a folder or a
 * removable medium, the other copies templates from a chosen file, or from the backup, into the
 * book. In the import dialog a click on a file puts its folder into Label変更後のドライブ and its name
 * into Lblファイル名, and 取込み reads both labels back. 取込み and 元に戻す both go through データ書き写し, which
 * reads, checks, asks, backs up and copies in that order. It leaves its counts and notes in
 * 取込み結果_, from which the two callers build their closing message.
 */
#include "books/ui/easy_journal_exchange_screens.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>

#include "books/easy_journal.h"
#include "books/ui/voucher_frame.h"
#include "common/failure_text.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"

using namespace 伝票部品;
using msgbox::MsgBox;

namespace {
const QString CR2 = QStringLiteral("\r\r");

// The notes of an import, one a line; a long list ends with how many more.
QString 注記文(const QStringList& 注記) {
  // With 23 notes the first 20 are shown and the last line counts the other 3; exactly 20 notes
  // get no such line.
  constexpr int 最大行 = 20;
  QString s = 注記.mid(0, 最大行).join('\r');
  if (注記.size() > 最大行) s += "\r他に " + QString::number(注記.size() - 最大行) + "件 有ります";
  return s;
}

// Takes the first ready volume mounted below /media/ or /run/media/, in the order Qt lists them; a
// medium mounted elsewhere is not found.
QString 既定の取外し媒体() {
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
    const QString r = s.rootPath();
    if (s.isValid() && s.isReady() && (r.startsWith("/media/") || r.startsWith("/run/media/"))) return r;
  }
  return {};
}
}  // namespace

std::function<QString()> EasyJournalExportScreen::取外し媒体 = 既定の取外し媒体;

EasyJournalExportScreen::EasyJournalExportScreen(QWidget* parent) : QDialog(parent) {
  setObjectName("補_仕訳簡単データ送信");
  setWindowTitle("簡単仕訳データの送信");
  control_array::配置(this, {0, 0, 6600, 4200});
  ラベル(this, "Label5", "送信用の簡単仕訳用データ作成", {300, 200, 6000, 400});
  ラベル(this, "Label3", "送信用の簡単仕訳用データを作成します。", {300, 700, 6000, 360});
  ラベル(this, "Label4", "作成場所を選び 作成開始ボタンを押してください。", {300, 1100, 6000, 360});
  QGroupBox* 場所 = 枠(this, nullptr, "作成場所", {300, 1600, 3000, 1300});
  Optionハードディスク = new QRadioButton("ハードディスク", 場所);
  Optionハードディスク->setObjectName("Optionハードディスク");
  control_array::配置(Optionハードディスク, {200, 350, 2600, 330});
  Optionフロッピーディスク = new QRadioButton("フロッピーディスク", 場所);
  Optionフロッピーディスク->setObjectName("Optionフロッピーディスク");
  control_array::配置(Optionフロッピーディスク, {200, 800, 2600, 330});
  Com送信科目作成開始 = ボタン(this, "Com送信科目作成開始", "作成開始", {3700, 1800, 2500, 450});
  Com科目作成開始キャンセル = ボタン(this, "Com科目作成開始キャンセル", "キャンセル", {3700, 2450, 2500, 450});
  Optionハードディスク->setChecked(true);
  setTabOrder(Com送信科目作成開始, Com科目作成開始キャンセル);
  connect(Com送信科目作成開始, &QPushButton::clicked, this, [this] {
    // 作成開始 disables both buttons before it works, and an exception leaves it before it can enable
    // them again. A false result from 障害表示 is therefore the cue to do it here, or the dialog would
    // stay without usable buttons.
    if (!障害表示(this, [this] { 作成開始(); })) {
      Com送信科目作成開始->setEnabled(true);
      Com科目作成開始キャンセル->setEnabled(true);
    }
  });
  connect(Com科目作成開始キャンセル, &QPushButton::clicked, this, &QDialog::reject);
  screen_place::中央配置(this, nullptr, 100);
}

void EasyJournalExportScreen::作成開始() {
  const bool 床 = Optionフロッピーディスク->isChecked();
  const QString 場所 = 床 ? QStringLiteral("フロッピーディスク へ") : QStringLiteral("Cドライブ　の　A_KANTAN フォルダー へ");
  if (MsgBox(場所 + CR2 + "送信用の簡単仕訳用データーを作成します" + CR2 + "よろしいですか?",
             msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes)
    return;
  Com送信科目作成開始->setEnabled(false);
  Com科目作成開始キャンセル->setEnabled(false);
  QString フォルダー;
  if (!床) {
    フォルダー = 簡単仕訳::交換フォルダー();
    // mkpath also succeeds when the folder is already there, so only a real failure to create it
    // throws.
    if (!QDir().mkpath(フォルダー))
      throw db::DbError(db::ErrorKind::MissingFolder, 0, フォルダー + " を 作れません");
  } else {
    // A medium that is mounted and takes a test folder at its root.
    for (;;) {
      // Asked anew on each turn, so a medium inserted while the message was up is found after OK.
      // An unset function counts as no medium.
      フォルダー = 取外し媒体 ? 取外し媒体() : QString();
      bool 書ける = false;
      if (!フォルダー.isEmpty()) {
        QDir 根(フォルダー);
        // mkdir fails on an existing folder, so an empty ABCD left by an earlier try is removed
        // first. rmdir deletes only empty folders: an ABCD with content stays, and the medium then
        // counts as not writable.
        根.rmdir("ABCD");
        書ける = 根.mkdir("ABCD");
        根.rmdir("ABCD");
      }
      if (書ける) break;
      const QString 文 = フォルダー.isEmpty()
                              ? QStringLiteral("フロッピーディスクをセットして下さい")
                              : "フロッピーディスクが　セットされてない　又は　書込み禁止になっています" + CR2 +
                                    "正しく　セットして下さい";
      if (MsgBox(文, msgbox::vbOKCancel | msgbox::vbCritical) != msgbox::vbOK) {
        // Cancel returns without an exception, so the click handler does not enable the buttons;
        // it has to happen here.
        Com送信科目作成開始->setEnabled(true);
        Com科目作成開始キャンセル->setEnabled(true);
        return;
      }
    }
    // Cuts the closing slash, /media/x/ becoming /media/x, but leaves a bare / whole.
    if (フォルダー.endsWith('/') && フォルダー.size() > 1) フォルダー.chop(1);
  }
  簡単仕訳::交換ファイル書出し(フォルダー);
  if (!床)
    MsgBox("送信用勘定科目データは [ " + フォルダー + " ]フォルダーに作成されました" + CR2 +
               "仕訳問合せの 電子メールに 添付して お送り下さい",
           msgbox::vbOKOnly);
  else
    MsgBox("送信用勘定科目データを フロッピディスクに 作成しました" + CR2 + "簡単仕訳入力用データの 作成依頼の時は" +
               CR2 + "作成された 勘定科目データを当社へお送り下さい",
           msgbox::vbOKOnly);
  // The dialog stays open after a success, ready for a second export to the other place.
  Com送信科目作成開始->setEnabled(true);
  Com科目作成開始キャンセル->setEnabled(true);
}

// ---------------------------------------------------------------- import

EasyJournalImportScreen::EasyJournalImportScreen(QWidget* parent) : QDialog(parent) {
  setObjectName("補_仕訳簡単データ受信");
  setWindowTitle("仕訳簡単データ受信");
  control_array::配置(this, {0, 0, 8400, 6600});
  ラベル(this, "Label1", "簡単仕訳入力用データの 取込み用ファイルを　 選択", {300, 150, 7800, 400});
  auto* Frmフォルダー選択 = new QWidget(this);
  Frmフォルダー選択->setObjectName("Frmフォルダー選択");
  control_array::配置(Frmフォルダー選択, {0, 600, 8400, 6000});
  QGroupBox* 参照 = 枠(Frmフォルダー選択, nullptr, "  ファイル　[参照・選択]  ", {300, 0, 7800, 4300});
  Drive1 = new QComboBox(参照);
  Drive1->setObjectName("Drive1");
  control_array::配置(Drive1, {150, 300, 3600, 330});
  Lbl現在フォルダー = ラベル(参照, "Lbl現在フォルダー", "", {150, 700, 3600, 300});
  Dir1 = new QListWidget(参照);
  Dir1->setObjectName("Dir1");
  control_array::配置(Dir1, {150, 1050, 3600, 2600});
  File1 = new QListWidget(参照);
  File1->setObjectName("File1");
  control_array::配置(File1, {3950, 300, 3700, 3350});
  ラベル(参照, "Lbl選択ファイル", "取込む [ 簡単仕訳用データ.mdb ] を 選択して下さい", {150, 3750, 7500, 300});
  Label変更後のドライブ = ラベル(Frmフォルダー選択, "Label変更後のドライブ", "", {300, 4400, 7800, 300});
  Lblファイル名 = ラベル(Frmフォルダー選択, "Lblファイル名", "", {300, 4750, 7800, 300});
  Com追加 = ボタン(Frmフォルダー選択, "Com追加", "追加", {300, 5200, 1800, 450});
  Com入換え = ボタン(Frmフォルダー選択, "Com入換え", "入換え", {2250, 5200, 1800, 450});
  Com元に戻す = ボタン(Frmフォルダー選択, "Com元に戻す", "元に戻す", {4200, 5200, 1800, 450});
  Com取込みキャンセル = ボタン(Frmフォルダー選択, "Com取込みキャンセル", "キャンセル", {6300, 5200, 1800, 450});

  Drive1->addItem(QDir::homePath());
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
    if (s.isValid() && s.isReady() && Drive1->findText(s.rootPath()) < 0) Drive1->addItem(s.rootPath());
  // activated fires only for a choice by the user, so filling the box above does not change the
  // folder.
  connect(Drive1, qOverload<int>(&QComboBox::activated), this, [this](int) {
    const QString 先 = Drive1->currentText();
    // A drive that is not there may be set and tried again; one that is
    // there but cannot be listed is another failure.
    while (!QFileInfo::exists(先)) {
      if (MsgBox("ディスクがセットされてません セットして下さい", msgbox::vbOKCancel | msgbox::vbCritical) != msgbox::vbOK)
        return;
    }
    if (!QFileInfo(先).isDir() || !QDir(先).isReadable()) {
      MsgBox("エラー発生", msgbox::vbOKOnly | msgbox::vbCritical);
      return;
    }
    フォルダー設定(先);
  });
  // A click undoes the choice of a file; a double click (or Enter) opens the folder.
  connect(Dir1, &QListWidget::itemClicked, this, [this] {
    Label変更後のドライブ->clear();
    Lblファイル名->clear();
  });
  connect(Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) {
    フォルダー設定(QDir(現在_).absoluteFilePath(i->text()));
  });
  connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { ファイル選択(i->text()); });
  // A double click stands for 追加. Nothing is copied by it alone, since データ書き写し still asks first.
  connect(File1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) {
    ファイル選択(i->text());
    障害表示(this, [this] { 取込み("追加"); });
  });
  connect(Com追加, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 取込み("追加"); }); });
  connect(Com入換え, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 取込み("入換え"); }); });
  connect(Com元に戻す, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 元に戻す(); }); });
  connect(Com取込みキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  screen_place::中央配置(this, nullptr, 100);
  const QString 交換 = 簡単仕訳::交換フォルダー();
  フォルダー設定(QFileInfo(交換).isDir() ? 交換 : QDir::homePath());
}

// Each showing starts again at the exchange folder, or at home when there is none, and lists the
// files as they are at that moment.
void EasyJournalImportScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  const QString 交換 = 簡単仕訳::交換フォルダー();
  フォルダー設定(QFileInfo(交換).isDir() ? 交換 : QDir::homePath());
}

void EasyJournalImportScreen::フォルダー設定(const QString& フォルダー) {
  // absolutePath resolves the ".." entry: from /a/b the list hands in /a/b/.., and 現在_ becomes /a.
  現在_ = QDir(フォルダー).absolutePath();
  Lbl現在フォルダー->setText(現在_);
  Dir1->clear();
  File1->clear();
  QDir d(現在_);
  if (!d.isRoot()) Dir1->addItem("..");
  Dir1->addItems(d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
  File1->addItems(d.entryList(QDir::Files, QDir::Name));
}

void EasyJournalImportScreen::ファイル選択(const QString& 名前) {
  // The folder is noted together with the name, because 取込み works from these labels and not from
  // 現在_.
  Label変更後のドライブ->setText(現在_.trimmed());
  Lblファイル名->setText(名前.trimmed());
  Com追加->setFocus();
}

void EasyJournalImportScreen::取込み(const QString& 取込み区分) {
  if (Lblファイル名->text().isEmpty()) {
    MsgBox("ファイルが選択されてません。", msgbox::vbOKOnly);
    return;
  }
  // The name must match exactly, upper and lower case included. That is why only the folder is
  // passed on below: the reader is not told a file name.
  if (Lblファイル名->text() != 簡単仕訳::交換ファイル名) {
    MsgBox("ファイル名が違います。" + CR2 + "[ 簡単仕訳用データ.mdb ]を 選択して下さい", msgbox::vbOKOnly);
    return;
  }
  QString フォルダー = Label変更後のドライブ->text().trimmed();
  if (!フォルダー.endsWith('/')) フォルダー += '/';
  // On a result other than 0 the user has already seen a message or has answered no; the dialog
  // stays open for another choice.
  if (データ書き写し(取込み区分, フォルダー) != 0) return;
  const QString 件 = QString::number(取込み結果_.件数);
  // Two wordings: 12 of 12 rows added gives "12件を 全て 追加しました", while 10 of 12 gives "12件の内 10件を
  // 追加しました".
  const bool 全て = 取込み結果_.件数 == 取込み結果_.ファイル件数;
  const QString 内 = 全て ? QString() : QString::number(取込み結果_.ファイル件数) + "件の内 ";
  QString 文 = QString(取込み区分 == "追加" ? "簡単仕訳用データの 追加 完了です" : "簡単仕訳用データの 入換え 完了です") + CR2 +
              (取込み区分 == "追加" ? "ファイルの 簡単仕訳 " + 内 + 件 + "件を " + (全て ? "全て " : "") + "追加しました"
                                    : "ファイルの 簡単仕訳 " + 内 + 件 + "件に 入換えました");
  if (!取込み結果_.注記.isEmpty()) 文 += CR2 + 注記文(取込み結果_.注記);
  MsgBox(文, msgbox::vbOKOnly);
  accept();
}

void EasyJournalImportScreen::元に戻す() {
  // Needs no chosen file: the backup folder goes through the same reading, checks and question as
  // an exchange file.
  if (データ書き写し("戻す", 簡単仕訳::控えフォルダー()) != 0) return;
  QString 文 = QStringLiteral("簡単仕訳用データを 元に 戻しました");
  if (取込み結果_.件数 != 取込み結果_.ファイル件数)
    文 += CR2 + "控えの 簡単仕訳 " + QString::number(取込み結果_.ファイル件数) + "件の内 " +
          QString::number(取込み結果_.件数) + "件を 戻しました";
  if (!取込み結果_.注記.isEmpty()) 文 += CR2 + 注記文(取込み結果_.注記);
  MsgBox(文, msgbox::vbOKOnly);
  accept();
}

int EasyJournalImportScreen::データ書き写し(const QString& 取込み区分, const QString& 取込み元フォルダー) {
  const QString 無し = "[ " + 取込み元フォルダー + " ] フォルダーには" + CR2 + "簡単入力用仕訳データは 何も記録されてません。";
  // Emptied before the early returns, so that a refused or cancelled run does not leave the counts
  // of the run before.
  取込み結果_ = {};
  std::vector<簡単仕訳::雛形行> 行;
  try {
    行 = 簡単仕訳::交換ファイル読込み(取込み元フォルダー);
  } catch (const 失敗説明::別ファイルの失敗& e) {
    // Only a missing file or folder means "nothing recorded". Other failures, such as a file that
    // cannot be read, go on to the 障害表示 around the caller.
    if (e.元.kind() != db::ErrorKind::MissingFile && e.元.kind() != db::ErrorKind::MissingFolder) throw;
    MsgBox(無し, msgbox::vbOKOnly);
    return 1;
  }
  if (行.empty()) {
    beep::鳴らす();
    MsgBox(無し, msgbox::vbOKOnly | msgbox::vbExclamation);
    return 1;
  }
  // Only a file of which nothing can go in is refused; the rest is told after the copy.
  QStringList 誤り;
  for (const auto& t : 簡単仕訳::取込み点検(取込み区分, 行)) {
    // One entry without a reason is enough to go on, and the reasons gathered so far are dropped.
    // With three entries of which the second is free of a reason the import proceeds; with three
    // reasons it is refused and all three are listed.
    if (t.除外理由.isEmpty()) {
      誤り.clear();
      break;
    }
    誤り << t.除外理由;
  }
  if (!誤り.isEmpty()) {
    MsgBox("取込み出来ません" + CR2 + 注記文(誤り), msgbox::vbOKOnly | msgbox::vbExclamation);
    return 1;
  }
  QString 問;
  if (取込み区分 == "追加")
    問 = "簡単仕訳入力用データを" + CR2 + "本システムへ取込み" + CR2 + "既存の 簡単仕訳入力用データに 追加します" + CR2 +
        "よろしいですか??";
  else if (取込み区分 == "入換え")
    問 = "現在の簡単仕訳入力用データを　削除し" + CR2 + "新しい 簡単仕訳入力用データを" + CR2 + "本システムへ取込みます" +
        CR2 + "よろしいですか??";
  else
    問 = "簡単仕訳入力用データを" + CR2 + "元の 簡単仕訳入力用データに 戻します" + CR2 + "よろしいですか??";
  if (MsgBox(問, msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return 1;
  // The backup of the templates as they stand, only once the user agreed.
  if (取込み区分 != "戻す") 簡単仕訳::簡単仕訳用データの控え作成();
  取込み結果_ = 簡単仕訳::雛形取込み(取込み区分, 行);
  return 0;
}
