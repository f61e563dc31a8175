/*
 * Builds two settings dialogs, one for receipts and the cash drawer, one for delivery notes, and
 * moves their values between the controls and the workstation's settings. Each constructor creates
 * the controls, connects the signals, fills the combo boxes and only then loads the stored values.
 * The issue check box governs the controls that depend on it, through 状態表示() in the first dialog
 * and 発行有無切替() in the second. Saving asks for confirmation, writes every key of the dialog and
 * closes it with accept(); cancelling writes nothing.
 */
#include "counter/ui/receipt_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/settings.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"

using namespace msgbox;

namespace {

const char* 画面色 = "QDialog,QGroupBox,QLabel{background-color:rgb(192,255,255);}";

// The buttons light orange, the check boxes and option buttons in the
// screen's cyan, each painted flat in its colour.
void ボタンの色(QWidget* 画面) {
  // QAbstractButton is the common base of push buttons, check boxes and option buttons, so one
  // search finds them all and the cast picks the colour. Only buttons that already exist are
  // found, which is why the constructors call this after building their controls.
  for (QAbstractButton* b : 画面->findChildren<QAbstractButton*>())
    control_array::背景設定(b, qobject_cast<QPushButton*>(b) ? QColor(255, 192, 128) : QColor(192, 255, 255));
}

// Makes a named child widget; the parent deletes it, so the returned pointer must not be deleted
// separately while the parent owns it.
template <class W>
W* 作る(QWidget* 親, const char* 名前, const QString& 題 = {}, const QString& 説明 = {}) {
  auto* w = new W(親);
  w->setObjectName(QString::fromUtf8(名前));
  // The title is set only on types that have setText. A QComboBox has none, so for it this line
  // compiles to nothing and a title passed in would be dropped.
  if constexpr (requires { w->setText(題); }) w->setText(題);
  if (!説明.isEmpty()) w->setToolTip(説明);
  return w;
}

QGroupBox* 枠(QWidget* 親, const char* 名前, const QString& 題) {
  auto* g = new QGroupBox(題, 親);
  g->setObjectName(QString::fromUtf8(名前));
  return g;
}

void 文字色(QLabel* l, bool 黒) { l->setStyleSheet(黒 ? "color:rgb(0,0,0);" : "color:rgb(160,160,160);"); }

QString 印(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
// A nonzero whole number counts as on, while 印 writes only 0 or 1: a stored 2 loads as ticked and
// is saved again as 1.
bool 数値印(const QString& 鍵) { return int(設定値数値(FUN端末設定値読込み(鍵))) != 0; }

QPushButton* 保存ボタン(QWidget* 親) {
  auto* b = 作る<QPushButton>(親, "Com保存", "保　　存");
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an input field
  // would then press one. Switched off, Enter in the width box does not start a save.
  b->setAutoDefault(false);
  return b;
}
QPushButton* 取消ボタン(QWidget* 親) {
  auto* b = 作る<QPushButton>(親, "Comキャンセル", "キャンセル");
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// --- 設定_レシート発行 ---------------------------------------------------------

ReceiptSettingsScreen::ReceiptSettingsScreen(QWidget* parent) : QDialog(parent) {
  setObjectName("設定_レシート発行");
  setWindowTitle("レシート発行の設定");
  setProperty("ヘルプ番号", 160);
  setStyleSheet(画面色);
  auto* v = new QVBoxLayout(this);
  Label3 = 作る<QLabel>(this, "Label3", "チェックで　売上げ処理の時　レシートの発行有無を選択出来ます。");
  Label3->setStyleSheet("color:rgb(255,0,0);");
  Check発行有無 = 作る<QCheckBox>(this, "Check発行有無", "レシートを発行出来る状態にする",
                                  "商品を　売上げた時　ﾚｼｰﾄの発行が　出来るようになります");
  Frame1 = 枠(this, "Frame1", "レシートの幅と 印刷速度の 設定");
  auto* f1 = new QVBoxLayout(Frame1);
  Check都度確認 = 作る<QCheckBox>(Frame1, "Check都度確認", "発行するを既定値にする", "発行するを 優先したい場合　チェックします");
  auto* 幅行 = new QHBoxLayout;
  Label用紙幅 = 作る<QLabel>(Frame1, "Label用紙幅", "レシート用紙の幅");
  Comboレシート幅 = 作る<QComboBox>(Frame1, "Comboレシート幅", {},
                                     "レシートの紙幅を　８０mm、 ５８mmの内から　レシートプリンターに合わせて　設定し ます");
  // An editable box accepts text outside its list, and NoInsert keeps such text from being added
  // to the list. The width therefore has to be checked before it is saved.
  Comboレシート幅->setEditable(true);
  Comboレシート幅->setInsertPolicy(QComboBox::NoInsert);
  Label_mm = 作る<QLabel>(Frame1, "Label_mm", "mm");
  幅行->addWidget(Label用紙幅);
  幅行->addWidget(Comboレシート幅);
  幅行->addWidget(Label_mm);
  Frame4 = 枠(Frame1, "Frame4", "印刷速度(エプソン TM-T88シリーズ用)");
  auto* f4 = new QVBoxLayout(Frame4);
  Option通常 = 作る<QRadioButton>(Frame4, "Option通常", "通常", "通常の速度で印字します。( 印字が きれいです )");
  Option高速 = 作る<QRadioButton>(Frame4, "Option高速", "高速", "早い速度で 印字出来ます ( 印字品質が 少し 劣ります )");
  // Option buttons with the same parent exclude one another. The shop name pair gets a group box
  // of its own so that choosing a name does not clear the speed chosen in Frame4.
  Frame簡易通常社名 = 枠(Frame4, "Frame簡易通常社名", "高速印刷時の自社名欄");
  auto* fn = new QVBoxLayout(Frame簡易通常社名);
  Option通常社名 = 作る<QRadioButton>(Frame簡易通常社名, "Option通常社名", "通常の自社名で印刷",
                                      "自店名だけは 通常速度になりますが デザインした 印字が 出来ます");
  Option簡易社名 = 作る<QRadioButton>(Frame簡易通常社名, "Option簡易社名", "簡易の自社名で印刷",
                                      "自店名も　高速印字が 出来ます ( 簡易店名での 印字になります )");
  fn->addWidget(Option通常社名);
  fn->addWidget(Option簡易社名);
  auto* 速度行 = new QHBoxLayout;
  速度行->addWidget(Option通常);
  速度行->addWidget(Option高速);
  f4->addLayout(速度行);
  f4->addWidget(Frame簡易通常社名);
  f1->addWidget(Check都度確認);
  f1->addLayout(幅行);
  f1->addWidget(Frame4);
  Frame2 = 枠(this, "Frame2", "キャッシュドロワーの接続形態 と 開閉");
  auto* f2 = new QVBoxLayout(Frame2);
  CheckドロワーOPEN = 作る<QCheckBox>(Frame2, "CheckドロワーOPEN", "ドロワーを 自動的に開く",
                                      "つり銭の計算時 又は レシート 印字時に 自動的に ドロワーが 開きます");
  OptionDKD = 作る<QRadioButton>(Frame2, "OptionDKD", "モジュラー接続式");
  OptionUSB = 作る<QRadioButton>(Frame2, "OptionUSB", "USB接続式");
  f2->addWidget(CheckドロワーOPEN);
  auto* 接続行 = new QHBoxLayout;
  接続行->addWidget(OptionDKD);
  接続行->addWidget(OptionUSB);
  f2->addLayout(接続行);
  Com保存 = 保存ボタン(this);
  Comキャンセル = 取消ボタン(this);
  auto* b = new QHBoxLayout;
  b->addWidget(Com保存);
  b->addWidget(Comキャンセル);
  v->addWidget(Label3);
  v->addWidget(Check発行有無);
  v->addWidget(Frame1);
  v->addWidget(Frame2);
  v->addLayout(b);

  // Ticks and selections made from code run these as a click does.
  connect(Check発行有無, &QCheckBox::toggled, this, [this] { 状態表示(); });
  connect(Option高速, &QRadioButton::toggled, this, [this](bool on) {
    // toggled fires for the button that goes off as well as for the one that goes on; only the
    // latter may act here.
    if (!on) return;
    Option通常社名->setEnabled(true);
    Option簡易社名->setEnabled(true);
  });
  connect(Option通常, &QRadioButton::toggled, this, [this](bool on) {
    if (!on) return;
    Option通常社名->setEnabled(false);
    // Normal speed goes with the normal shop name, so a simple name chosen under high speed is
    // dropped as soon as the speed goes back.
    Option通常社名->setChecked(true);
    Option簡易社名->setEnabled(false);
  });
  connect(Option簡易社名, &QRadioButton::toggled, this, [this](bool on) {
    // The simple name can be chosen only if one is registered. Otherwise the user is told and the
    // choice returns to the normal name, which fires this handler again with on false and ends
    // there.
    if (!on || !FUN設定値読込み(QStringLiteral("レシート社名")).trimmed().isEmpty()) return;
    MsgBox(QStringLiteral("簡易自社名情報を 登録していないと セットする事は 出来ません\r\r"
                          "先に　自社名情報 設定 にて　レシート用簡易自社名を 登録して下さい"));
    Option通常社名->setChecked(true);
  });
  ボタンの色(this);
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 保存(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  adjustSize();
  screen_place::中央配置(this, nullptr, 100);
  // The list is filled before loading because Qt selects the first entry when items are added to
  // an empty box. In the opposite order the loaded width would be replaced by 58.
  コンボボックスにデータセット();
  起動時状態読込みセット();
}

void ReceiptSettingsScreen::コンボボックスにデータセット() { Comboレシート幅->addItems({"58", "80"}); }

void ReceiptSettingsScreen::起動時状態読込みセット() {
  Check発行有無->setChecked(数値印("レシート印刷有無"));
  Check都度確認->setChecked(数値印("レシートの発行既定値"));
  CheckドロワーOPEN->setChecked(数値印("ドロワー開く"));
  const int 幅 = int(設定値数値(FUN端末設定値読込み("レシート紙幅")));
  const int 速度 = int(設定値数値(FUN端末設定値読込み("レシート速度")));
  const int 簡易 = int(設定値数値(FUN端末設定値読込み("レシート簡易MD")));
  // A width that reads as 0 is shown as 80. Other numbers are shown as stored: 72 appears as 72
  // and is refused at saving until it is corrected.
  Comboレシート幅->setCurrentText(QString::number(幅 == 0 ? 80 : 幅));
  if (速度 == 0) {
    Option通常->setChecked(true);
    Option通常社名->setEnabled(false);
    Option簡易社名->setEnabled(false);
  } else if (速度 == 1) {
    Option高速->setChecked(true);
    Option通常社名->setEnabled(true);
    Option簡易社名->setEnabled(true);
  }
  // Comes after the speed, because ticking Option通常 also ticks Option通常社名 and would undo a simple
  // name set earlier. The registered name is tested here first, so that opening the screen does
  // not bring up the refusal of the toggled handler.
  if (簡易 != 0) {
    if (!FUN設定値読込み("レシート社名").trimmed().isEmpty()) Option簡易社名->setChecked(true);
  } else {
    Option通常社名->setChecked(true);
  }
  if (FUN端末設定値読込み("ドロワー種").trimmed() == "DKD") OptionDKD->setChecked(true);
  else OptionUSB->setChecked(true);
  // Called directly because setChecked() sends no signal when the state stays the same: a box that
  // starts unticked and is loaded as 0 would leave the other controls enabled. It also has the
  // last word on the enabling done above.
  状態表示();
}

void ReceiptSettingsScreen::状態表示() {
  const bool on = Check発行有無->isChecked();
  // Each control is listed beside its frame because Qt keeps a child that was disabled by itself
  // disabled when its parent is enabled again. CheckドロワーOPEN and OptionUSB are left out, so the
  // drawer can still be set with receipts off.
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Check都度確認, Comboレシート幅, Frame4, Option通常, Option高速,
                                                    Frame簡易通常社名, OptionDKD})
    w->setEnabled(on);
  文字色(Label_mm, on);
  文字色(Label用紙幅, on);
  // The shop name can be chosen only with receipts on and the speed not normal; this overrides
  // what the speed handlers enabled.
  const bool 名 = on && !Option通常->isChecked();
  Option通常社名->setEnabled(名);
  Option簡易社名->setEnabled(名);
  // The modular connection is available only with receipts on. Unticking the issue box moves the
  // choice to USB, and ticking it again does not bring DKD back.
  if (!on) OptionUSB->setChecked(true);
}

int16_t ReceiptSettingsScreen::FUNレシートプリンター用紙幅点検() {
  // Surrounding blanks are ignored, so " 80 " passes; an empty box or 72 is refused.
  const QString t = Comboレシート幅->currentText().trimmed();
  if (t == "80" || t == "58") return 0;
  MsgBox(QStringLiteral("レシート用紙の幅は ８０ 又は　５８ の どちらかで　設定して下さい"));
  return 1;
}

void ReceiptSettingsScreen::保存() {
  // The width is checked before the question is asked, so a refused width leaves all keys
  // unwritten and the screen open.
  if (FUNレシートプリンター用紙幅点検() == 1) return;
  if (MsgBox(QStringLiteral("レシートの発行有無を保存します"), vbYesNo) != vbYes) return;
  端末設定値書込み("レシート印刷有無", 印(Check発行有無->isChecked()));
  端末設定値書込み("レシートの発行既定値", 印(Check都度確認->isChecked()));
  端末設定値書込み("レシート紙幅", QString::number(int(設定値数値(Comboレシート幅->currentText().trimmed()))));
  端末設定値書込み("レシート速度", 印(Option高速->isChecked()));
  端末設定値書込み("レシート簡易MD", 印(Option簡易社名->isChecked()));
  端末設定値書込み("ドロワー開く", 印(CheckドロワーOPEN->isChecked()));
  // A disabled OptionDKD counts as USB, so with receipts off USB is written.
  端末設定値書込み("ドロワー種", OptionDKD->isEnabled() && OptionDKD->isChecked() ? "DKD" : "USB");
  accept();
}

// --- 設定_納品書発行 ---------------------------------------------------------

DeliveryNoteSettingsScreen::DeliveryNoteSettingsScreen(QWidget* parent) : QDialog(parent) {
  setObjectName("設定_納品書発行");
  setWindowTitle("納品書発行の設定");
  setProperty("ヘルプ番号", 159);
  setStyleSheet(画面色);
  auto* v = new QVBoxLayout(this);
  Label3 = 作る<QLabel>(this, "Label3", "チェックで　売上げ処理の時　納品書の発行有無を選択出来ます。");
  Label3->setStyleSheet("color:rgb(255,0,0);");
  Check発行有無 = 作る<QCheckBox>(this, "Check発行有無", "納品書を発行出来る状態にする",
                                  "商品を　売上げた時　納品書の発行が　出来るようになります");
  Frame1 = 枠(this, "Frame1", "納品書のサイズと 向きの 設定");
  auto* f1 = new QVBoxLayout(Frame1);
  Check都度確認 = 作る<QCheckBox>(Frame1, "Check都度確認", "発行するを既定値にする", "発行するを 優先したい場合　チェックします");
  Combo用紙サイズ = 作る<QComboBox>(Frame1, "Combo用紙サイズ");
  Label2 = 作る<QLabel>(Frame1, "Label2", "用紙のサイズ");
  Combo用紙向き = 作る<QComboBox>(Frame1, "Combo用紙向き");
  Label1 = 作る<QLabel>(Frame1, "Label1", "用紙の向き");
  // Both boxes must exist before the filter is installed, since eventFilter() reads both pointers
  // for each event. setEditable(true) comes first because lineEdit() is null on a box that is not
  // editable.
  for (QComboBox* c : {Combo用紙サイズ, Combo用紙向き}) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->installEventFilter(this);
    c->lineEdit()->installEventFilter(this);
  }
  Check納品書控え印刷 = 作る<QCheckBox>(Frame1, "Check納品書控え印刷", "納品書控えを 印刷する",
                                        "お客様用と　同時に　自店の控えも印刷します");
  Check税込表示有無 = 作る<QCheckBox>(Frame1, "Check税込表示有無", "税込で表示する", "各商品の 金額が 税込価格で 表示されます");
  f1->addWidget(Check都度確認);
  auto* r1 = new QHBoxLayout;
  r1->addWidget(Combo用紙サイズ);
  r1->addWidget(Label2);
  f1->addLayout(r1);
  auto* r2 = new QHBoxLayout;
  r2->addWidget(Combo用紙向き);
  r2->addWidget(Label1);
  f1->addLayout(r2);
  f1->addWidget(Check納品書控え印刷);
  f1->addWidget(Check税込表示有無);
  Com保存 = 保存ボタン(this);
  Comキャンセル = 取消ボタン(this);
  auto* b = new QHBoxLayout;
  b->addWidget(Com保存);
  b->addWidget(Comキャンセル);
  v->addWidget(Label3);
  v->addWidget(Check発行有無);
  v->addWidget(Frame1);
  v->addLayout(b);

  connect(Check発行有無, &QCheckBox::toggled, this, [this] { 発行有無切替(); });
  ボタンの色(this);
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 保存(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  adjustSize();
  screen_place::中央配置(this, nullptr, 100);
  用紙コンボボックス設定();
  用紙初期データ読込み();
}

void DeliveryNoteSettingsScreen::用紙コンボボックス設定() {
  Combo用紙サイズ->addItems({"A4", "A5", "B5"});
  Combo用紙向き->addItems({"縦", "横"});
}

void DeliveryNoteSettingsScreen::用紙初期データ読込み() {
  Check発行有無->setChecked(数値印("納品書の発行有無"));
  // Needed even after setChecked(), which sends no signal when the box already had that state; a
  // stored 0 would otherwise leave the paper controls enabled.
  発行有無切替();
  Combo用紙サイズ->setCurrentText(FUN端末設定値読込み("納品書の用紙種類"));
  Combo用紙向き->setCurrentText(FUN端末設定値読込み("納品書の用紙向き"));
  Check納品書控え印刷->setChecked(数値印("納品書の控え印刷有無"));
  Check税込表示有無->setChecked(数値印("納品書の税込表示"));
  Check都度確認->setChecked(数値印("納品書の発行既定値"));
  const QString 紙 = Combo用紙サイズ->currentText(), 向 = Combo用紙向き->currentText();
  // Setting the text of an editable box takes any string, so a missing or unknown value arrives
  // here as it is: an empty size becomes A4 and an empty orientation 縦.
  if (紙 != "B5" && 紙 != "A5" && 紙 != "A4") Combo用紙サイズ->setCurrentText("A4");
  if (向 != "横" && 向 != "縦") Combo用紙向き->setCurrentText("縦");
}

void DeliveryNoteSettingsScreen::発行有無切替() {
  const bool on = Check発行有無->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Combo用紙サイズ, Combo用紙向き, Check納品書控え印刷,
                                                    Check都度確認, Check税込表示有無})
    w->setEnabled(on);
  文字色(Label1, on);
  文字色(Label2, on);
  // At the opening the screen is not up yet and the focus stays put.
  if (on && isVisible()) Combo用紙サイズ->setFocus();
}

bool DeliveryNoteSettingsScreen::用紙サイズ点検() {
  const QString t = Combo用紙サイズ->currentText().trimmed();
  if (t == "A4" || t == "A5" || t == "B5") return true;
  MsgBox(QStringLiteral("A4 又は A5 又は B5で 指定して下さい"));
  // The check runs while the focus is still moving away. The zero timer puts the focus back after
  // that move is finished, and naming the box as context cancels the call if the box is gone by
  // then.
  QTimer::singleShot(0, Combo用紙サイズ, [c = Combo用紙サイズ] { c->setFocus(); });
  return false;
}

bool DeliveryNoteSettingsScreen::用紙向き点検() {
  const QString t = Combo用紙向き->currentText().trimmed();
  if (t == "縦" || t == "横") return true;
  MsgBox(QStringLiteral("縦 又は 横で 指定して下さい"));
  QTimer::singleShot(0, Combo用紙向き, [c = Combo用紙向き] { c->setFocus(); });
  return false;
}

bool DeliveryNoteSettingsScreen::eventFilter(QObject* o, QEvent* e) {
  // A key press or focus change can arrive at the box or at its inner line edit, so both are
  // mapped to the box; for other objects c stays null and the event passes through.
  QComboBox* c = o == Combo用紙サイズ || o == Combo用紙サイズ->lineEdit() ? Combo用紙サイズ
                 : o == Combo用紙向き || o == Combo用紙向き->lineEdit() ? Combo用紙向き
                                                                        : nullptr;
  if (c && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      // Enter leaves the box for the save button and is consumed here. Leaving the box in this way
      // is still a focus change, so the paper check applies to it.
      Com保存->setFocus();
      return true;
    }
  }
  // The box's own line edit passes the focus back and forth; only a focus
  // that leaves the box counts.
  if (c && o == c && e->type() == QEvent::FocusOut) {
    auto* f = static_cast<QFocusEvent*>(e);
    // Opening the drop-down list or switching to another window also takes the focus, but the user
    // has not finished with the box then, so no check is made.
    if (f->reason() != Qt::PopupFocusReason && f->reason() != Qt::ActiveWindowFocusReason) {
      if (c == Combo用紙サイズ) 用紙サイズ点検();
      else 用紙向き点検();
    }
  }
  return QDialog::eventFilter(o, e);
}

void DeliveryNoteSettingsScreen::保存() {
  if (MsgBox(QStringLiteral("納品書の発行有無を保存します"), vbYesNo) != vbYes) return;
  端末設定値書込み("納品書の発行有無", 印(Check発行有無->isChecked()));
  // Stored without surrounding blanks, because loading compares the texts exactly: "A5 " would
  // come back as A4, while "A5" is kept.
  端末設定値書込み("納品書の用紙種類", Combo用紙サイズ->currentText().trimmed());
  端末設定値書込み("納品書の用紙向き", Combo用紙向き->currentText().trimmed());
  端末設定値書込み("納品書の控え印刷有無", 印(Check納品書控え印刷->isChecked()));
  端末設定値書込み("納品書の税込表示", 印(Check税込表示有無->isChecked()));
  端末設定値書込み("納品書の発行既定値", 印(Check都度確認->isChecked()));
  accept();
}
