/*
 * Shows and saves four sets of the shop's own details, five fields each, on panels that share one
 * place and are switched by radio buttons. Two tables describe the panels and the choices, and the
 * constructor builds the widgets from them before it loads the sets. The boxes are kept by set and
 * key, so loading and saving do not depend on the order shown on screen. A save collects the four
 * sets first and writes them in one call. The last choice opens the name block designer instead of
 * a panel.
 */
#include "name_block/ui/company_data_screen.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"

using namespace 自社データ;

namespace {

// Two orders meet here: 欄名 goes by key, while 表示順 and 見出し名 go by row. For the receipt 表示順 is {3,
// 0, 1, 2, 4}, so the top row shows key 3, the name, and the second row shows key 0 under "自社情報1".
struct 面定義 {
  const char* 面名;
  const char* 枠題;
  const char* 見出し;
  const char* 注記;
  std::array<const char*, 項目数> 欄名;  // in key order
  std::array<int, 項目数> 表示順;         // key indexes top to bottom
  std::array<const char*, 項目数> 見出し名;  // labels top to bottom
  bool レシート書体;
};

// The position in this table is the set's number, shared with panels_, boxes_ and the cast 組(g).
// The entries must therefore stay in the order of the 組 values.
const std::array<面定義, 組数> 面一覧 = {{
    {"Picture自社情報", "基本自社情報", "決算報告書の社名設定", "ここには 決算報告書に 印字される 自店名を 設定します",
     {"Txt自社郵便番号", "Txt自社住所1", "Txt自社住所2", "Txt自社社名", "Txt自社電話"},
     {0, 1, 2, 3, 4}, {"郵便番号", "住所1", "住所2", "自社名", "電話番号"}, false},
    {"Picture葉書", "葉書用自社情報", "葉書用自社名の設定", "ここには 葉書の 差出人欄に 印字される 自店名を 設定します",
     {"Txt葉書郵便番号", "Txt葉書住所1", "Txt葉書住所2", "Txt葉書社名", "Txt葉書電話"},
     {0, 1, 2, 3, 4}, {"郵便番号", "住所1", "住所2", "自社名", "電話番号"}, false},
    {"Pictureレシート", "レシート簡易 社名情報", "レシート 印刷用の 簡易自社名 設定",
     "ここには レシートの 社名欄に 印字される 自店名や住所などを 設定します",
     {"Txtレシート郵便番号", "Txtレシート住所1", "Txtレシート住所2", "Txtレシート社名", "Txtレシート電話"},
     {3, 0, 1, 2, 4}, {"自社名", "自社情報1", "自社情報2", "自社情報3", "自社情報4"}, true},
    {"Picture領収書", "領収書の自社名", "レシート領収書の自社名　設定",
     "ここには レシートの 領収書に 印字される 自店名や住所などを 設定します",
     {"Txt領収書郵便番号", "Txt領収書住所1", "Txt領収書住所2", "Txt領収書自社社名", "Txt領収書電話番号"},
     {3, 0, 1, 2, 4}, {"自社名", "自社情報1", "自社情報2", "自社情報3", "自社情報4"}, true},
}};

// Option1(i) shows this set's panel and focuses this box (key index).
struct 選択肢 {
  // A negative 組 means another screen instead of a panel. 焦点 is a key, not a row: 3 is the top box
  // on the receipt's panel but the fourth on the postcard's.
  const char* 題;
  int 組;
  int 焦点;
};
const std::array<選択肢, 5> 選択肢一覧 = {{
    {"葉書", 葉書, 0},
    {"決算報告書", 基本, 3},
    {"レシートの簡易自社名", レシート, 0},
    {"レシート領収書", 領収書, 3},
    {"自社名欄デザイン", -1, 0},
}};

}  // namespace

CompanyDataScreen::CompanyDataScreen(QWidget* parent) : QDialog(parent) {
  using control_array::配置;
  setObjectName("設定_葉書_決算書_自社名設定");
  setWindowTitle("葉書・決算書・自社名設定");
  setProperty("HelpContextID", 63);
  配置(this, QRectF(0, 0, 12000, 8500));

  Frame1 = new QFrame(this);
  Frame1->setObjectName("Frame1");
  配置(Frame1, QRectF(100, 100, 11400, 7600));

  auto* 選択枠 = new QGroupBox(Frame1);
  配置(選択枠, QRectF(120, 120, 3000, 5200));
  for (int i = 0; i < 5; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(選択肢一覧[size_t(i)].題), 選択枠);
    o->setObjectName("Option1");
    // The five buttons share one object name, as a control array does, so this property is what
    // tells them apart.
    o->setProperty("index", i);
    配置(o, QRectF(200, 300 + i * 900, 2600, 500));
    options_[size_t(i)] = o;
    // clicked is not emitted by setChecked, so code that checks a button itself also has to call
    // 選択.
    connect(o, &QRadioButton::clicked, this, [this, i] { 障害表示(this, [&] { 選択(i); }); });
  }

  for (int g = 0; g < 組数; ++g) {
    const 面定義& d = 面一覧[size_t(g)];
    auto* p = new QFrame(Frame1);
    p->setObjectName(QString::fromUtf8(d.面名));
    p->setFrameShape(QFrame::StyledPanel);
    配置(p, QRectF(3300, 120, 7900, 6000));
    auto* 枠 = new QGroupBox(QString::fromUtf8(d.枠題), p);
    配置(枠, QRectF(120, 120, 7660, 5760));
    auto* 見出し = new QLabel(QString::fromUtf8(d.見出し), 枠);
    配置(見出し, QRectF(300, 400, 7000, 400));
    auto* 注記 = new QLabel(QString::fromUtf8(d.注記), 枠);
    注記->setWordWrap(true);
    配置(注記, QRectF(300, 4800, 7000, 700));
    for (int row = 0; row < 項目数; ++row) {
      // The row sets the place and the key sets the box's name, font and slot in boxes_. On the
      // receipt, row 0 has key 3 and gets the taller box with the 15.75 point font.
      const int k = d.表示順[size_t(row)];
      auto* l = new QLabel(QString::fromUtf8(d.見出し名[size_t(row)]), 枠);
      配置(l, QRectF(300, 1100 + row * 700, 1400, 450));
      auto* t = new QLineEdit(枠);
      t->setObjectName(QString::fromUtf8(d.欄名[size_t(k)]));
      配置(t, QRectF(1800, 1050 + row * 700, 5500, k == 3 && d.レシート書体 ? 550 : 450));
      if (d.レシート書体) {
        QFont f("ＭＳ ゴシック");
        f.setPointSizeF(k == 3 ? 15.75 : 9);
        t->setFont(f);
      }
      boxes_[size_t(g)][size_t(k)] = t;
    }
    panels_[size_t(g)] = p;
  }
  // In the own set only the name can be typed; the rest is shown and written back.
  for (int k : {0, 1, 2, 4}) {
    QLineEdit* t = boxes_[基本][size_t(k)];
    t->setEnabled(false);
    control_array::色設定(t, QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
  }
  // Enter walks the postcard boxes and ends on the save button.
  for (int k = 0; k < 項目数; ++k) {
    QLineEdit* t = boxes_[葉書][size_t(k)];
    connect(t, &QLineEdit::returnPressed, this, [this, k] {
      障害表示(this, [&] {
        if (k + 1 < 項目数)
          boxes_[葉書][size_t(k + 1)]->setFocus();
        else
          Com保存->setFocus();
      });
    });
  }

  Com保存 = new QPushButton("保　　存", Frame1);
  Com保存->setObjectName("Com保存");
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box would
  // then press one instead of just moving the focus.
  Com保存->setAutoDefault(false);
  配置(Com保存, QRectF(6000, 6500, 2200, 700));
  Comキャンセル = new QPushButton("閉じる", Frame1);
  Comキャンセル->setObjectName("Comキャンセル");
  Comキャンセル->setAutoDefault(false);
  配置(Comキャンセル, QRectF(8600, 6500, 2200, 700));
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 保存実行(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  フォーム位置復元(this, 12000, 8500);
  // Books that cannot be read now: the window says so and closes.
  if (!障害表示(this, [this] {
        基本自社名用データー読込み();
        葉書用自社データー読込み();
        レシート自社データー読込み();
        領収書自社データー読込み();
      }))
    開けずに閉じる(this);
  // The other panels lie exactly over the own panel.
  for (int g : {葉書, レシート, 領収書}) {
    panels_[size_t(g)]->setGeometry(panels_[基本]->geometry());
    panels_[size_t(g)]->setPalette(panels_[基本]->palette());
  }
  options_[0]->setChecked(true);
  選択(0);
}

// For the designer entry the call returns to the first choice once the dialog is closed; the inner
// call ends there because that choice has a panel. If no screen could be created, it goes back in
// the same way.
void CompanyDataScreen::選択(int i) {
  const 選択肢& c = 選択肢一覧[size_t(i)];
  if (c.組 < 0) {
    QWidget* w = screen_registry::作成("設定_自社名欄デザイン", this);
    if (auto* d = qobject_cast<QDialog*>(w))
      d->exec();
    else if (w)
      w->show();
    options_[0]->setChecked(true);
    選択(0);
    return;
  }
  for (int g = 0; g < 組数; ++g) panels_[size_t(g)]->setVisible(g == c.組);
  QLineEdit* t = boxes_[size_t(c.組)][size_t(c.焦点)];
  // During the constructor nothing is visible yet, so no focus is set there; showEvent gives it to
  // the save button.
  if (t->isVisible() && t->isEnabled()) t->setFocus();
}

void CompanyDataScreen::読込み(組 g) {
  // The namespace must be written out, because inside the class the plain name finds the member
  // function.
  const 五項目 v = 自社データ::読込み(g);
  for (int k = 0; k < 項目数; ++k) boxes_[size_t(g)][size_t(k)]->setText(v[size_t(k)]);
}

五項目 CompanyDataScreen::欄値(組 g) const {
  五項目 v;
  for (int k = 0; k < 項目数; ++k) v[size_t(k)] = boxes_[size_t(g)][size_t(k)]->text();
  // The postcard's code is printed digit by digit at set places: the blank
  // an empty field shows, typed behind, must not take the first of them.
  if (g == 葉書) v[0] = v[0].trimmed();
  return v;
}

void CompanyDataScreen::基本自社名用データー読込み() { 読込み(基本); }
void CompanyDataScreen::葉書用自社データー読込み() { 読込み(葉書); }
void CompanyDataScreen::レシート自社データー読込み() { 読込み(レシート); }
void CompanyDataScreen::領収書自社データー読込み() { 読込み(領収書); }
// These go through 欄値 too, so the postcard code is trimmed here just as in 保存実行.
void CompanyDataScreen::基本自社情報保存() { 自社データ::保存(基本, 欄値(基本)); }
void CompanyDataScreen::葉書自社情報保存() { 自社データ::保存(葉書, 欄値(葉書)); }
void CompanyDataScreen::レシート自社情報保存() { 自社データ::保存(レシート, 欄値(レシート)); }
void CompanyDataScreen::領収書自社情報保存() { 自社データ::保存(領収書, 欄値(領収書)); }

// Any answer but Yes leaves the window open with nothing written. If 全保存 throws, the closing
// message and accept are skipped, so the window stays open with what was typed.
void CompanyDataScreen::保存実行() {
  if (msgbox::MsgBox("自社情報を 保存します", msgbox::vbYesNo + msgbox::vbInformation) != msgbox::vbYes) return;
  std::array<五項目, 組数> v;
  for (int g = 0; g < 組数; ++g) v[size_t(g)] = 欄値(組(g));
  自社データ::全保存(v);
  msgbox::MsgBox("登録終了です     ", msgbox::vbOKOnly + msgbox::vbExclamation);
  accept();
}

void CompanyDataScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Com保存->setFocus();
}

void CompanyDataScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Centred, then 100 twips up and to the left.
  Frame1->move((width() - Frame1->width()) / 2 - screen::twipsToPixelsX(100),
                (height() - Frame1->height()) / 2 - screen::twipsToPixelsY(100));
}

// Both accept and reject end here, so the position is kept whether the user saved or not. It is
// stored before the base class hides the window.
void CompanyDataScreen::done(int r) {
  フォーム位置保存(this);
  QDialog::done(r);
}
