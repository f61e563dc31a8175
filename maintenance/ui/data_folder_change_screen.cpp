/*
 * Lets the user choose the folder that holds the books, whether this computer is the server side
 * or a client, and its number in the network. The constructor lays out the controls, and 起動時表示
 * fills them from the current settings when the dialog is shown. Selecting a role runs 文面適用, which
 * rewrites the explanations and also the path box, so a path has to be set after the role.
 * Com設定完了_Click gathers the entries and hands them to folder_change::設定完了, which closes the dialog
 * through a callback.
 */
#include "maintenance/ui/data_folder_change_screen.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFileInfo>
#include <QShowEvent>
#include <optional>
#include <utility>

#include "common/globals.h"
#include "common/ui/screen_place.h"
#include "common/ui/wait_window.h"
#include "common/ui/input_mode.h"
#include "maintenance/data_folder_change.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "platform/ui/fonts.h"

using screen_place::twips;

DataFolderChangeScreen::DataFolderChangeScreen(QWidget* 親) : QDialog(親 ? 親 : screen_place::開く窓()) {
  setObjectName(QStringLiteral("補_データ領域変更"));
  setWindowTitle(QStringLiteral("データ領域変更"));
  setFixedSize(twips(0, 0, 9000, 5700).size());
  setFont(screen_font::字体(11.25));

  // Fixed captions pass an empty name and get no object name; the labels kept in members are named
  // and receive their texts later.
  auto 札 = [](QWidget* on, const QString& name, const QString& text, QRect r) {
    auto* l = new QLabel(text, on);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setGeometry(r);
    return l;
  };

  Label1 = 札(this, QStringLiteral("Label1"), QString(), twips(240, 180, 8520, 480));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFont(screen_font::字体(14, true));

  札(this, {}, QStringLiteral("現　在"), twips(240, 840, 960, 360));
  Label現在のドライブ = 札(this, QStringLiteral("Label現在のドライブ"), QString(), twips(1260, 840, 7500, 360));
  Label現在のドライブ->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  札(this, {}, QStringLiteral("変更後"), twips(240, 1320, 960, 360));
  Txt追加フォルダー = new QLineEdit(this);
  Txt追加フォルダー->setObjectName(QStringLiteral("Txt追加フォルダー"));
  Txt追加フォルダー->setGeometry(twips(1260, 1290, 6000, 420));
  keyboard::入力どおり指定(Txt追加フォルダー);
  Com変更開始 = new QPushButton(QStringLiteral("変更先設定"), this);
  Com変更開始->setObjectName(QStringLiteral("Com変更開始"));
  Com変更開始->setGeometry(twips(7380, 1260, 1380, 480));

  Label2 = 札(this, QStringLiteral("Label2"), QString(), twips(1260, 1800, 7500, 300));
  札(this, {}, QStringLiteral("書式"), twips(240, 2160, 960, 300));
  Lbl記入例 = 札(this, QStringLiteral("Lbl記入例"), QString(), twips(1260, 2160, 7500, 300));

  Frame役割 = new QGroupBox(QStringLiteral("このコンピューターは　下記のうちどちらですか"), this);
  Frame役割->setObjectName(QStringLiteral("Frame役割"));
  Frame役割->setGeometry(twips(240, 2640, 5400, 1320));
  Optionサーバー側 = new QRadioButton(QStringLiteral("単独( 又は サーバー )"), Frame役割);
  Optionサーバー側->setObjectName(QStringLiteral("Optionサーバー側"));
  Optionサーバー側->setGeometry(twips(240, 360, 4800, 360));
  Optionサーバー側->setToolTip(
      QStringLiteral("今操作しているコンピュータを サーバー(親)機として 又は 単独で 使う場合に チェックします"));
  Optionクライアント側 = new QRadioButton(QStringLiteral("クライアント"), Frame役割);
  Optionクライアント側->setObjectName(QStringLiteral("Optionクライアント側"));
  Optionクライアント側->setGeometry(twips(240, 780, 4800, 360));
  Optionクライアント側->setToolTip(QStringLiteral("今操作しているコンピュータを クライアント(子)機として 使う場合に チェックします"));

  Frame番号 = new QGroupBox(QStringLiteral("ネットワーク内の番号"), this);
  Frame番号->setObjectName(QStringLiteral("Frame番号"));
  Frame番号->setGeometry(twips(5880, 2640, 2880, 1320));
  Txtネットワーク番号 = new QLineEdit(Frame番号);
  Txtネットワーク番号->setObjectName(QStringLiteral("Txtネットワーク番号"));
  Txtネットワーク番号->setGeometry(twips(360, 480, 2160, 420));
  入力モード設定(Txtネットワーク番号, 入力モード::オフ);
  Txtネットワーク番号->setToolTip(QStringLiteral("今操作しているコンピュータの ネットワーク上での 番号を 入力します"));

  Label8 = 札(this, QStringLiteral("Label8"), QString(), twips(240, 4080, 8520, 600));
  Label8->setWordWrap(true);

  Com設定完了 = new QPushButton(QStringLiteral("完  了"), this);
  Com設定完了->setObjectName(QStringLiteral("Com設定完了"));
  Com設定完了->setGeometry(twips(4560, 4860, 1980, 540));
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  Comキャンセル->setGeometry(twips(6780, 4860, 1980, 540));
  // Without this, Enter in one of the line edits could press a button, as buttons in a QDialog are
  // auto-default.
  for (QPushButton* b : {Com変更開始, Com設定完了, Comキャンセル}) b->setAutoDefault(false);

  // toggled also follows setChecked, so 選択 needs no click. A change of role raises it on both
  // buttons, and testing on lets just the newly checked one apply its texts.
  connect(Optionサーバー側, &QRadioButton::toggled, this, [this](bool on) {
    if (on) 保護([this] { 文面適用(true); });
  });
  connect(Optionクライアント側, &QRadioButton::toggled, this, [this](bool on) {
    if (on) 保護([this] { 文面適用(false); });
  });
  connect(Com変更開始, &QPushButton::clicked, this, [this] { 保護([this] { Com変更開始_Click(); }); });
  connect(Com設定完了, &QPushButton::clicked, this, [this] { 保護([this] { Com設定完了_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
}

template <class F>
void DataFolderChangeScreen::保護(F&& f) {
  保留_.守る(this, f);
}

// Handlers and the modal loop go through the same 保留_, so the dialog must be run with this exec().
int DataFolderChangeScreen::exec() {
  return 保留_.実行(this);
}

void DataFolderChangeScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, for example after minimising. Going on would
  // move the window and overwrite what the user has typed.
  if (e->spontaneous()) return;
  // On the main window, whichever window opened it.
  screen_place::中央配置(this);
  保護([this] { 起動時表示(); });
}

void DataFolderChangeScreen::起動時表示() {
  Label現在のドライブ->setText(データ領域パス + 帳簿ファイル名);
  Label1->setText(QStringLiteral("帳簿データのアクセス領域の 変更・設定"));
  // A label does not paint its own background by default, so the palette colour set below would
  // not show.
  Label1->setAutoFillBackground(true);
  QPalette p = Label1->palette();
  // The value in the comment has its bytes in the order blue, green, red: C0, C0, FF. QColor takes
  // red first, hence FF, C0, C0.
  p.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0xC0));  // &HC0C0FF
  Label1->setPalette(p);
  if (paths::ネットワーク領域(データ領域パス)) {
    選択(Optionクライアント側);
    // Must follow 選択, because 文面適用 writes its own text into this box.
    Txt追加フォルダー->setText(データ領域パス + 帳簿ファイル名);
  } else {
    選択(Optionサーバー側);
  }
  // クライアント側に固定 may have disabled the server side before the dialog was shown. With a local data
  // folder the branch above has just selected it, and this puts the client side back.
  if (!Optionサーバー側->isEnabled()) 選択(Optionクライアント側);
  Txtネットワーク番号->setText(QString::number(コンピュータの番号読み込み()));
}

void DataFolderChangeScreen::選択(QRadioButton* option) {
  // An option already selected gets its texts again all the same.
  if (option->isChecked()) 文面適用(option == Optionサーバー側);
  else option->setChecked(true);
}

void DataFolderChangeScreen::文面適用(bool サーバー側) {
  const folder_change::選択肢文面 t = folder_change::FUN選択肢文面(サーバー側);
  Txt追加フォルダー->setToolTip(t.追加フォルダー説明);
  Label2->setText(t.Label2);
  Lbl記入例->setText(t.Lbl記入例);
  // Switching the role replaces a path already typed here.
  Txt追加フォルダー->setText(t.Txt追加フォルダー);
  Label8->setText(t.Label8);
}

QString DataFolderChangeScreen::FUNファイル設定() {
  QString 初期 = folder_change::FUN変更先フォルダー(Txt追加フォルダー->text());
  // The dialog starts in the folder derived from the box if that exists on disk, otherwise in the
  // current data folder.
  if (初期.isEmpty() || !QFileInfo(初期).isDir()) 初期 = データ領域パス;
  const std::optional<QString> r = dialogs::フォルダ選択(QStringLiteral("変更先設定"), 初期);
  if (!r || r->isEmpty()) return QStringLiteral("キャンセル");
  return paths::末尾区切り付き(*r) + 帳簿ファイル名;
}

void DataFolderChangeScreen::Com変更開始_Click() {
  const QString r = FUNファイル設定();
  // On "キャンセル" the box keeps its text.
  if (r != QStringLiteral("キャンセル")) Txt追加フォルダー->setText(r);
}

void DataFolderChangeScreen::コンピュータの番号書込み() {
  // toShort gives 0 for text that is no number or does not fit 16 bits: " 12 " is written as 12,
  // "abc" and "40000" as 0.
  folder_change::コンピュータの番号書込み(Txtネットワーク番号->text().trimmed().toShort());
}

int16_t DataFolderChangeScreen::コンピュータの番号読み込み() { return folder_change::コンピュータの番号読み込み(); }

void DataFolderChangeScreen::クライアント側に固定() {
  // 起動時表示 looks at this disabled state, so the restriction also holds when the method is called
  // before the dialog is shown.
  Optionサーバー側->setEnabled(false);
  Optionクライアント側->setEnabled(true);
  選択(Optionクライアント側);
}

void DataFolderChangeScreen::Com設定完了_Click() {
  folder_change::完了入力 in;
  // Path and number are passed as typed, without trimming or conversion.
  in.追加フォルダー = Txt追加フォルダー->text();
  in.ネットワーク番号 = Txtネットワーク番号->text();
  in.サーバー側 = Optionサーバー側->isChecked();
  folder_change::完了画面 g;
  // Pressing the button does not close the dialog by itself; it stays open unless 設定完了 calls this.
  g.画面閉じる = [this] { QDialog::done(QDialog::Accepted); };
  g.待機中表示 = [](double size, const QString& text) { ::待機中表示(size, text); };
  g.待機終了 = [] { ::待機終了(); };
  folder_change::設定完了(in, g);
}
