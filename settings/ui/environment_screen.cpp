/*
 * Shows the environment settings and stores each one the moment it is changed; there is no save
 * button. The table 箱一覧 describes the check boxes and drives their creation, their display and
 * their writes, while the radio buttons and combos are wired one by one in the constructor. Most
 * writes go through 書込み, which redraws the screen from the stored values with チェック状態表示 when one
 * fails. 表示中_ is false while the screen fills itself, so that filling is not taken for user input.
 * Boxes that must act before they toggle, or must not toggle by themselves, are handled in
 * eventFilter.
 */
#include "settings/ui/environment_screen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSerialPort>
#include <QVBoxLayout>
#include <cmath>

#include "common/settings.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/input_mode.h"
#include "counter/customer_display.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/serial.h"
#include "settings/main_account.h"
#include "settings/ui/action_fault.h"

using namespace msgbox;

namespace {

// Decides how a box is stored and clicked. 通常 writes 1 or 0, 顧客読込 writes バーコード or 通常, and ポイント
// writes 有 or 無, each after the click. 日本語 writes on the mouse press, 副画面 opens another screen,
// and 表示装置 tests the customer display before it is switched on.
enum class 種 { 通常, 顧客読込, ポイント, 副画面, 日本語, 表示装置 };

struct 箱定義 {
  const char* 名前;
  const char* 題;
  const char* 鍵;  // "" for the boxes that open a sub-screen
  // True keeps the value among the terminal settings, false among the general ones; 読む and 書く
  // choose their functions by it.
  bool 端末;
  種 k;
  const char* 枠;
};

// The order here is the order of the boxes inside each frame. 名前 must be unique, since it is the
// key into checks_ and the way eventFilter finds the row, and 枠 must be one of the frame titles in
// the constructor, or there is no layout to put the box in.
const 箱定義 箱一覧[] = {
    {"Check予定表示", "起動時に予定表を表示する", "起動時予定表示", false, 種::通常, "その他"},
    {"Check摘要文の自動挿入", "摘要文の自動挿入", "摘要文_仕訳文利用", false, 種::通常, "その他"},
    {"Check請求書控え発行", "請求書の控えを発行する", "請求書控え発行", false, 種::通常, "請求書発行時の設定"},
    {"Check〆日印字", "請求書の締めた日を印字する", "請求書〆日印字", false, 種::通常, "請求書発行時の設定"},
    {"Check請求ゼロ円金額表示有無", "ゼロ円商品の場合 金額を ０ 表示する", "請求書ゼロ円金額表示有無", false, 種::通常,
     "請求書発行時の設定"},
    {"Check通常時日本語", "品名を通常 日本語で登録する", "品名IMEMODE", false, 種::日本語, "商品登録時の設定"},
    {"Checkバーコードの利用", "バーコードを利用する", "バーコード利用有無", false, 種::通常, "売上処理の時の設定"},
    {"Check販売部門区分の利用", "部門による区分をする", "部門区分利用", false, 種::通常, "売上処理の時の設定"},
    {"Check売上処理繰返し", "連続 売上処理をする", "売上処理繰返し", true, 種::通常, "売上処理の時の設定"},
    {"Checkレシートの発行有無", "レシートを発行出来る状態", "レシート印刷有無", true, 種::副画面, "売上処理の時の設定"},
    {"Check納品書の発行有無", "納品書を発行出来る状態", "納品書の発行有無", true, 種::副画面, "売上処理の時の設定"},
    {"Checkカスタマディスプレィ利用", "カスタマディスプレィを利用する", "カスタマディスプレィ利用", true, 種::表示装置,
     "売上処理の時の設定"},
    {"Check顧客読込方式", "顧客呼出しは主にバーコードを使う", "顧客呼出方式", false, 種::顧客読込, "売上処理の時の設定"},
    {"Checkポイント活用有無", "お買上ポイントを利用する", "ポイント利用有無", false, 種::ポイント, "売上処理の時の設定"},
    {"Check売上消費税計上既定値", "消費税の計上を 既定値にする", "売上の消費税計上既定値", false, 種::通常,
     "売上処理の時の設定"},
    {"Check顧客家族欄利用", "顧客家族欄を利用する", "顧客家族欄利用", false, 種::通常, "顧客管理"},
    {"Check顧客保有商品欄利用", "顧客保有商品欄を利用する", "顧客保有商品欄利用", false, 種::通常, "顧客管理"},
    // The two-line captions stand on two lines of their own.
    {"Check顧客活動情報の自動起動", "商品の売上が有った時\n顧客活動情報登録画面を自動起動する",
     "顧客活動情報登録利用有無", false, 種::通常, "顧客管理"},
    {"Check保有商品画面自動起動", "商品の売上が有った時\n保有商品登録画面を自動起動する",
     "保有商品登録低限金額", false, 種::副画面, "顧客管理"},
    {"Check仕入消費税計上既定値", "消費税の計上を 既定値にする", "仕入の消費税計上既定値", false, 種::通常,
     "仕入処理の時の設定"},
};

// Null for a name outside the table, such as that of a radio button; eventFilter uses that to let
// the event through.
const 箱定義* 定義(const QString& 名前) {
  for (const 箱定義& d : 箱一覧)
    if (名前 == QString::fromUtf8(d.名前)) return &d;
  return nullptr;
}

QString 読む(const 箱定義& d) {
  const QString k = QString::fromUtf8(d.鍵);
  return d.端末 ? FUN端末設定値読込み(k) : FUN設定値読込み(k);
}
void 書く(const 箱定義& d, const QString& v) {
  const QString k = QString::fromUtf8(d.鍵);
  d.端末 ? 端末設定値書込み(k, v) : 設定値書込み(k, v);
}

// The same device the customer display opens for COMn.
QString 既定ポート名(int n) { return n >= 1 ? serial::デバイスパス(n) : QString(); }

}  // namespace

// The port scan calls through this pointer, so the device names it tries can be supplied by
// another function.
QString (*EnvironmentScreen::ポート名)(int) = 既定ポート名;

EnvironmentScreen::EnvironmentScreen(QWidget* parent) : QDialog(parent), MSComm1(serial::作成(this)) {
  setObjectName("設定_環境");
  setWindowTitle("環境設定");
  setProperty("ヘルプ番号", 135);
  setStyleSheet("QDialog{background-color:rgb(192,255,255);}");
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  outer->addLayout(grid);
  QHash<QString, QVBoxLayout*> frames;
  const QStringList names = {"その他", "請求書発行時の設定", "商品登録時の設定", "売上処理の時の設定", "顧客管理",
                             "仕入処理の時の設定"};
  for (int i = 0; i < names.size(); ++i) {
    auto* g = new QGroupBox(names[i], this);
    auto* v = new QVBoxLayout(g);
    frames[names[i]] = v;
    // Three frames to a row: 顧客管理 has i = 4 and stands in row 1, column 1, both counted from 0.
    grid->addWidget(g, i / 3, i % 3);
  }
  auto 名付け = [](QWidget* w, const QString& n) {
    w->setObjectName(n);
    return w;
  };
  // A caption and its box on one line.
  auto 見出し = [this](QVBoxLayout* v, const QString& text, QWidget* w) {
    auto* l = new QLabel(text, this);
    auto* h = new QHBoxLayout;
    h->addWidget(l);
    h->addWidget(w, 1);
    v->addLayout(h);
    return l;
  };

  // その他
  Option起動時に帳簿の最終日付をセット = new QRadioButton("起動時に 前回の最後の日付をセットする", this);
  Option起動時に本日の日付をセット = new QRadioButton("起動時に 当日の日付を　セットする", this);
  名付け(Option起動時に帳簿の最終日付をセット, "Option起動時に帳簿の最終日付をセット");
  名付け(Option起動時に本日の日付をセット, "Option起動時に本日の日付をセット");
  // Radio buttons exclude each other within one parent, so the pair gets a widget of its own and
  // stays a separate group whatever else the frame holds.
  auto* g1 = new QWidget(this);
  auto* g1l = new QVBoxLayout(g1);
  g1l->addWidget(Option起動時に帳簿の最終日付をセット);
  g1l->addWidget(Option起動時に本日の日付をセット);
  frames["その他"]->addWidget(g1);
  Combo商品検索既定項目 = new QComboBox(this);
  名付け(Combo商品検索既定項目, "Combo商品検索既定項目");
  Combo主力口座 = new QComboBox(this);
  名付け(Combo主力口座, "Combo主力口座");
  // An editable combo accepts text that is not in its list, so a stored account missing from the
  // candidates is still shown.
  Combo主力口座->setEditable(true);
  Combo主力口座->setToolTip("ここで 設定した預金口座が 毎日のデータ入力の ８と ９の ボタンにセットされます");

  // 請求書
  Txt締日 = new QLineEdit(this);
  名付け(Txt締日, "Txt締日");
  入力モード設定(Txt締日, 入力モード::オフ);
  Option差異加算 = new QRadioButton("商品に加算", this);
  Option差異別表示 = new QRadioButton("別行で表示", this);
  名付け(Option差異加算, "Option差異加算");
  名付け(Option差異別表示, "Option差異別表示");
  // 商品登録
  Option在庫管理する優先 = new QRadioButton("在庫管理する設定を 既定値にする", this);
  Option在庫管理しない優先 = new QRadioButton("在庫管理しない設定を 既定値にする", this);
  名付け(Option在庫管理する優先, "Option在庫管理する優先");
  名付け(Option在庫管理しない優先, "Option在庫管理しない優先");
  auto* g3 = new QWidget(this);
  auto* g3l = new QVBoxLayout(g3);
  g3l->addWidget(Option在庫管理する優先);
  g3l->addWidget(Option在庫管理しない優先);
  frames["商品登録時の設定"]->addWidget(g3);
  // 売上
  Comレシート発行設定 = new QPushButton("設定", this);
  Com納品書発行設定 = new QPushButton("設定", this);
  名付け(Comレシート発行設定, "Comレシート発行設定");
  名付け(Com納品書発行設定, "Com納品書発行設定");
  Combo1 = new QComboBox(this);
  名付け(Combo1, "Combo1");
  // Editable for the stored port's sake: it is shown even when the scan could not open it and left
  // it out.
  Combo1->setEditable(true);
  Combo消費税処理 = new QComboBox(this);
  名付け(Combo消費税処理, "Combo消費税処理");
  Combo販売価格入力優先順 = new QComboBox(this);
  名付け(Combo販売価格入力優先順, "Combo販売価格入力優先順");
  Combo保有登録最大数 = new QComboBox(this);
  名付け(Combo保有登録最大数, "Combo保有登録最大数");

  for (const 箱定義& d : 箱一覧) {
    auto* c = new QCheckBox(QString::fromUtf8(d.題), this);
    c->setObjectName(QString::fromUtf8(d.名前));
    checks_.insert(c->objectName(), c);
    // A box that opens a sub-screen has that screen's button beside it.
    QPushButton* 釦 = c->objectName() == "Checkレシートの発行有無" ? Comレシート発行設定
                      : c->objectName() == "Check納品書の発行有無"  ? Com納品書発行設定
                                                                     : nullptr;
    if (釦) {
      auto* h = new QHBoxLayout;
      h->addWidget(c, 1);
      h->addWidget(釦);
      frames[QString::fromUtf8(d.枠)]->addLayout(h);
    } else {
      frames[QString::fromUtf8(d.枠)]->addWidget(c);
    }
    // The setting is kept for the product screen; no input method is
    // switched for it.
    if (d.k == 種::日本語) c->setToolTip(QStringLiteral("この設定で入力方式は切り替わりません。入力方式は利用者が設定したままです"));
    if (d.k == 種::副画面 || d.k == 種::日本語 || d.k == 種::表示装置) {
      c->installEventFilter(this);
      // These kinds act on the mouse press in eventFilter. Without the focus the space bar cannot
      // toggle them past it.
      c->setFocusPolicy(Qt::NoFocus);
    } else {
      // clicked comes from the user's clicks and not from setChecked, so a redraw writes nothing.
      // d refers to an element of the static table and stays valid after the loop.
      connect(c, &QCheckBox::clicked, this, [this, &d](bool on) {
        if (!表示中_) return;
        // After a failed write the box has already been put back, so the menu and the dependent
        // controls below must stay as they are too.
        if (!書込み([&] {
              if (d.k == 種::顧客読込) 書く(d, on ? "バーコード" : "通常");
              else if (d.k == 種::ポイント) 書く(d, on ? "有" : "無");
              else 書く(d, on ? "1" : "0");
            }))
          return;
        const QString n = QString::fromUtf8(d.名前);
        if (n == "Check販売部門区分の利用")
          if (QWidget* m = screen_place::主画面())
            if (auto* a = m->findChild<QAction*>("mnu部門登録")) a->setEnabled(on);
        // The same three controls are set at the end of チェック状態表示; a change to one list belongs in
        // the other.
        if (n == "Check顧客保有商品欄利用")
          for (QWidget* w : {static_cast<QWidget*>(Combo保有登録最大数), static_cast<QWidget*>(Label2),
                             static_cast<QWidget*>(チェック("Check保有商品画面自動起動"))})
            w->setEnabled(on);
      });
    }
  }
  見出し(frames["その他"], "既定の商品検索項目", Combo商品検索既定項目);
  見出し(frames["その他"], "主力で使う預金口座", Combo主力口座);
  見出し(frames["請求書発行時の設定"], "請求締め日", Txt締日);
  auto* l差異 = new QLabel("消費税の差異が生じた時の処理", this);
  frames["請求書発行時の設定"]->addWidget(l差異);
  auto* g2 = new QWidget(this);
  auto* g2l = new QHBoxLayout(g2);
  g2l->addWidget(Option差異加算);
  g2l->addWidget(Option差異別表示);
  frames["請求書発行時の設定"]->addWidget(g2);
  見出し(frames["売上処理の時の設定"], "カスタマディスプレィ接続ポート", Combo1);
  見出し(frames["売上処理の時の設定"], "消費税の端数処理", Combo消費税処理);
  見出し(frames["売上処理の時の設定"], "通常入力する販売価格", Combo販売価格入力優先順);
  // Kept in a member because the caption is enabled and disabled together with its combo.
  Label2 = 見出し(frames["顧客管理"], "保有登録可能最大数", Combo保有登録最大数);
  Label2->setObjectName("Label2");

  for (QVBoxLayout* v : frames) v->addStretch(1);

  Comキャンセル = new QPushButton("閉じる", this);
  Comキャンセル->setObjectName("Comキャンセル");
  Comキャンセル->setAutoDefault(false);
  outer->addWidget(Comキャンセル, 0, Qt::AlignRight);
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  for (QRadioButton* r : {Option差異加算, Option差異別表示}) {
    r->installEventFilter(this);
    // The pair is written on the mouse press in eventFilter, before the tick moves; keeping the
    // focus away stops the keyboard from moving it unwritten.
    r->setFocusPolicy(Qt::NoFocus);
  }
  connect(Option起動時に帳簿の最終日付をセット, &QRadioButton::clicked, this,
          [this] { if (表示中_) 書込み([] { 設定値書込み("起動時の日付選択", "0"); }); });
  connect(Option起動時に本日の日付をセット, &QRadioButton::clicked, this,
          [this] { if (表示中_) 書込み([] { 設定値書込み("起動時の日付選択", "1"); }); });
  connect(Option在庫管理する優先, &QRadioButton::clicked, this,
          [this] { if (表示中_) 書込み([] { 設定値書込み("管理商品登録時優先値", "1"); }); });
  connect(Option在庫管理しない優先, &QRadioButton::clicked, this,
          [this] { if (表示中_) 書込み([] { 設定値書込み("管理商品登録時優先値", "0"); }); });
  connect(Comレシート発行設定, &QPushButton::clicked, this, [this] { 副画面("設定_レシート発行"); });
  connect(Com納品書発行設定, &QPushButton::clicked, this, [this] { 副画面("設定_納品書発行"); });

  // Stores the text of the chosen item itself, so the wording of the items is also the stored
  // value and cannot be changed without regard to settings already saved.
  auto 一覧選択 = [this](QComboBox* c, const QString& 鍵) {
    connect(c, &QComboBox::activated, this, [this, c, 鍵](int) {
      if (!表示中_) return;
      書込み([c, 鍵] { 設定値書込み(鍵, c->currentText()); });
      Comキャンセル->setFocus();
    });
  };
  一覧選択(Combo商品検索既定項目, "商品検索既定フィールド");
  一覧選択(Combo消費税処理, "消費税端数処理");
  一覧選択(Combo販売価格入力優先順, "販売価格入力優先順位");
  connect(Combo1, &QComboBox::activated, this, [this](int) {
    if (!表示中_) return;
    // The stored value is the bare number: COM12 becomes 12, and チェック状態表示 puts the COM back in
    // front.
    書込み([this] { 端末設定値書込み("COMポート設定値", Combo1->currentText().mid(3)); });
    Comキャンセル->setFocus();
  });
  connect(Combo保有登録最大数, &QComboBox::activated, this, [this](int) { 書込み([this] { 最大数選択(); }); });
  Combo主力口座->installEventFilter(this);
  connect(Combo主力口座, &QComboBox::activated, this, [this](int) {
    if (!表示中_) return;
    // The switch is one transaction: a failed one keeps the previous account.
    if (書込み([this] { 主力口座切替(前の主力口座_, Combo主力口座->currentText()); }))
      前の主力口座_ = Combo主力口座->currentText();
    Comキャンセル->setFocus();
  });
  Txt締日->installEventFilter(this);

  // Opening: centred with the size its layout gives it.
  adjustSize();
  screen_place::中央配置(this);
  // The lists are filled before チェック状態表示, since a combo that is not editable ignores a text it
  // does not contain. 表示中_ comes last, so none of this is written as a user's choice.
  COMポート候補読み込み設定();
  Combo消費税処理->addItems({"切捨て", "四捨五入", "切上げ"});
  Combo販売価格入力優先順->addItems({"税抜き価格", "税込み価格"});
  Combo商品検索既定項目->addItems({"品名", "かな名"});
  Combo主力口座へリスト設定();
  for (int n = 20; n <= 100; n += 10) Combo保有登録最大数->addItem(QString::number(n));
  チェック状態表示();
  表示中_ = true;
}

QCheckBox* EnvironmentScreen::チェック(const QString& 名前) const { return checks_.value(名前); }

// Offers those of COM1 to COM16 that can be opened right now. Each is closed again at once; a port
// that is absent or held by another program is left out.
void EnvironmentScreen::COMポート候補読み込み設定() {
  Combo1->clear();
  for (int n = 1; n <= 16; ++n) {
    QSerialPort port;
    port.setPortName(ポート名(n));
    if (port.open(QIODevice::ReadWrite)) {
      port.close();
      Combo1->addItem("COM" + QString::number(n));
    }
  }
}

void EnvironmentScreen::Combo主力口座へリスト設定() {
  Combo主力口座->clear();
  Combo主力口座->addItems(主力口座候補());
}

// Runs a write and gives true when it went through. After a failure the user has been told, and
// the screen is filled again from the stored values, so it does not show a choice that was not
// kept. That redraw reads settings too and may fail, hence its own 実行.
bool EnvironmentScreen::書込み(const std::function<void()>& 処理) {
  if (設定操作::実行(処理)) return true;
  設定操作::実行([this] { チェック状態表示(); });
  return false;
}

void EnvironmentScreen::チェック状態表示() {
  const bool was = 表示中_;
  表示中_ = false;
  // Puts the former value back on the way out, also when a read throws. The call from the
  // constructor therefore leaves 表示中_ false, and later calls leave it true.
  const auto 戻す = qScopeGuard([this, was] { 表示中_ = was; });
  auto 数 = [](const QString& v) { return 設定値数値(v) != 0; };
  for (const 箱定義& d : 箱一覧) {
    const QString v = 読む(d);
    bool on = 数(v);
    // The two word settings lean opposite ways: anything except 通常 ticks the customer box, while
    // the points box needs exactly 有.
    if (d.k == 種::顧客読込) on = v.trimmed() != "通常";
    if (d.k == 種::ポイント) on = v.trimmed() == "有";
    // This setting is an amount, not a mark: 5000 ticks the box, 0 or a negative amount does not.
    if (d.k == 種::副画面 && QString::fromUtf8(d.名前) == "Check保有商品画面自動起動") on = 設定値数値(v) > 0;
    checks_.value(QString::fromUtf8(d.名前))->setChecked(on);
  }
  (FUN設定値読込み("起動時の日付選択").trimmed() == "0" ? Option起動時に帳簿の最終日付をセット
                                                     : Option起動時に本日の日付をセット)
      ->setChecked(true);
  (設定値数値(FUN設定値読込み("管理商品登録時優先値")) == 1 ? Option在庫管理する優先 : Option在庫管理しない優先)
      ->setChecked(true);
  (設定値数値(FUN設定値読込み("税差異計算法")) == 1 ? Option差異加算 : Option差異別表示)->setChecked(true);
  Combo保有登録最大数->setCurrentText(QString::number(設定値数値(FUN設定値読込み("保有商品登録最大数"))));
  Txt締日->setText(FUN設定値読込み("請求書締め日"));
  const QString port = FUN端末設定値読込み("COMポート設定値");
  if (port.trimmed().isEmpty()) {
    if (Combo1->count() > 0) {
      // With no port stored the first one found is shown and stored, so the display test has a
      // number to work with.
      Combo1->setCurrentIndex(0);
      // Only a default filled in: a book that cannot take it now gets it
      // at a later showing.
      try {
        端末設定値書込み("COMポート設定値", Combo1->itemText(0).mid(3));
      } catch (const db::DbError&) {
      }
    }
  } else {
    Combo1->setCurrentText("COM" + port.trimmed());
  }
  Combo消費税処理->setCurrentText(FUN設定値読込み("消費税端数処理"));
  Combo販売価格入力優先順->setCurrentText(FUN設定値読込み("販売価格入力優先順位"));
  Combo主力口座->setCurrentText(FUN設定値読込み("主力口座"));
  Combo商品検索既定項目->setCurrentText(FUN設定値読込み("商品検索既定フィールド"));
  // Read from the box just filled above, so this has to follow the loop over 箱一覧.
  const bool owned = チェック("Check顧客保有商品欄利用")->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(Combo保有登録最大数), static_cast<QWidget*>(Label2),
                     static_cast<QWidget*>(チェック("Check保有商品画面自動起動"))})
    w->setEnabled(owned);
}

// Opens a settings screen by its registered name and redraws afterwards, because that screen may
// have changed the value behind the box.
void EnvironmentScreen::副画面(const QString& 名前) {
  設定操作::実行([this, 名前] {
    // A screen with WA_DeleteOnClose may be gone after exec; the QPointer is then null and the
    // delete below is skipped. Otherwise the screen is deleted here.
    QPointer<QWidget> w = screen_registry::作成(名前, this);
    if (auto* d = qobject_cast<QDialog*>(w.data())) d->exec();
    if (w && !w->testAttribute(Qt::WA_DeleteOnClose)) delete w.data();
  });
  設定操作::実行([this] { チェック状態表示(); });
}

// Switches the customer display on or off. Off is stored at once; on is stored only if the
// connection test gives 0, and any other result stores 0 and shows a message. Runs inside 書込み, so
// a write that throws ends in a redraw.
void EnvironmentScreen::表示装置押下() {
  const 箱定義& d = *定義("Checkカスタマディスプレィ利用");
  if (チェック(d.名前)->isChecked()) {
    書く(d, "0");
    チェック状態表示();
    return;
  }
  const double v = 設定値数値(FUN端末設定値読込み("COMポート設定値"));
  // The stored text may hold any number, and converting one outside the int16_t range is
  // undefined; 40000 becomes port 0 instead.
  const int16_t n = (v >= -32768 && v <= 32767) ? int16_t(v) : int16_t(0);
  // A second test in the same showing finds the port of the first one free.
  if (MSComm1->isOpen()) MSComm1->close();
  QString 説明;
  const int32_t e = FUNカスタマディスプレイ接続テスト(MSComm1, n, &説明);
  QString 失敗;
  if (e == serial::ポート使用中)
    失敗 = "COM" + QString::number(n) + " ポートは　他の 機器が 利用している可能性が在ります。";
  else if (e == serial::無効ポート番号)
    失敗 = "カスタマディスプレィ 接続ポートに 表示されている\r\rCOM" + QString::number(n) + " ポートは　利用出来ません。";
  else if (e != 0)
    失敗 = 説明;
  // The result is stored before the message box, so the setting already matches the test while the
  // user reads it.
  書く(d, e == 0 ? "1" : "0");
  if (e != 0) MsgBox(失敗);
  チェック状態表示();
}

void EnvironmentScreen::hideEvent(QHideEvent* e) {
  // The display test's port is the screen's until it closes; the sales
  // entry opens it next.
  MSComm1->close();
  QDialog::hideEvent(e);
}

// Checks and stores the closing day once its box is left. Text that is no number, or a value
// outside 1 to 31, brings back the old day and the focus; a changed day is written only after a
// yes.
void EnvironmentScreen::締日離れた() {
  const QString t = Txt締日->text().trimmed();
  bool ok = false;
  const double v = t.toDouble(&ok);
  auto 戻す = [this](const QString& m) {
    MsgBox(m);
    // The text goes back before the focus does, because FocusIn takes 締日前_ from the text.
    Txt締日->setText(QString::number(締日前_));
    Txt締日->setFocus();
  };
  if (!ok) return 戻す("数字で入力して下さい");
  if (v < 1 || v > 31) return 戻す("１ から ３１までの 数字で入力して下さい");
  // A fraction is rounded after the range check, so the day stays within 1 to 31. In the default
  // rounding mode a half goes to the even day: 14.5 gives 14 and 15.5 gives 16.
  const int day = int(std::nearbyint(v));
  if (day != 締日前_ &&
      MsgBox("締め日を [ " + QString::number(締日前_) + "日 ]　から [ " + QString::number(day) + "日 ] に　変更します",
             vbYesNo) != vbYes) {
    Txt締日->setText(QString::number(締日前_));
    return;
  }
  設定値書込み("請求書締め日", QString::number(day));
  締日前_ = int16_t(day);
}

// Stores a new maximum, asking first only when it gets smaller: 50 to 30 asks, 30 to 50 does not.
// A no puts the stored number back in the combo.
void EnvironmentScreen::最大数選択() {
  if (!表示中_) return;
  const int old = int(設定値数値(FUN設定値読込み("保有商品登録最大数")));
  const QString 新 = Combo保有登録最大数->currentText();
  if (新.toInt() < old) {
    const QString o = QString::number(old);
    if (MsgBox("新規登録可能最大数 [ " + 新 + " ] は 以前の登録可能最大数 [ " + o + " ] より 少なくなります\r\r" +
                   "顧客の保有データが 既に [ " + 新 + " ] 以上登録されている場合\r今後は 表示する事が 出来なくなります\r\r" +
                   "このまま登録してよろしいですか",
               vbYesNo) != vbYes) {
      Combo保有登録最大数->setCurrentText(o);
      return;
    }
  }
  設定値書込み("保有商品登録最大数", 新);
  Comキャンセル->setFocus();
}

// Gets the events of the watched controls ahead of them. True eats the event, so the control does
// not react; the closing day is dealt with first, then the account combo, then the boxes and the
// 差異 pair.
bool EnvironmentScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Txt締日) {
    // Remembers the day on entry, which 締日離れた compares with and goes back to.
    if (e->type() == QEvent::FocusIn) 締日前_ = int16_t(Txt締日->text().trimmed().toDouble());
    if (e->type() == QEvent::FocusOut && 表示中_) 書込み([this] { 締日離れた(); });
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // Moving the focus sends the FocusOut that checks and stores the day, so Enter needs no
        // save of its own.
        Comキャンセル->setFocus();
        return true;
      }
    }
    return QDialog::eventFilter(o, e);
  }
  // Taken before the list opens, since by the time activated arrives the combo already shows the
  // new account.
  if (o == Combo主力口座 && e->type() == QEvent::MouseButtonPress) 前の主力口座_ = Combo主力口座->currentText();
  if (e->type() == QEvent::MouseButtonRelease && (qobject_cast<QCheckBox*>(o) || o == Option差異加算 || o == Option差異別表示)) {
    const auto* d = 定義(o->objectName());
    // The press of these two kinds is eaten below, so its release goes as well. 日本語 is not among
    // them: its box toggles on the release.
    if (d && (d->k == 種::副画面 || d->k == 種::表示装置)) return true;
  }
  if (e->type() != QEvent::MouseButtonPress || !表示中_) return QDialog::eventFilter(o, e);
  if (o == Option差異加算 || o == Option差異別表示) {
    // A refused write eats the press: the stored choice stays ticked.
    if (!書込み([o, this] { 設定値書込み("税差異計算法", o == Option差異加算 ? "1" : "0"); })) return true;
    static_cast<QRadioButton*>(o)->setChecked(true);
    return QDialog::eventFilter(o, e);
  }
  const 箱定義* d = 定義(o->objectName());
  if (!d) return QDialog::eventFilter(o, e);
  // The box has not toggled yet, so the opposite of its state is written: a ticked one stores 0.
  // If that fails the press is eaten and the box stays as it was.
  if (d->k == 種::日本語 && !書込み([this, d] { 書く(*d, チェック(d->名前)->isChecked() ? "0" : "1"); })) return true;
  if (d->k == 種::表示装置) {
    // Eaten whatever the result, as 表示装置押下 sets the tick from the stored value itself.
    書込み([this] { 表示装置押下(); });
    return true;
  }
  if (d->k == 種::副画面) {
    // The last choice takes every other box of this kind, so a new 副画面 row in 箱一覧 needs its own
    // case here.
    副画面(QString::fromUtf8(d->名前) == "Checkレシートの発行有無"   ? "設定_レシート発行"
           : QString::fromUtf8(d->名前) == "Check納品書の発行有無" ? "設定_納品書発行"
                                                                    : "設定_保有登録低限金額");
    return true;
  }
  return QDialog::eventFilter(o, e);
}
