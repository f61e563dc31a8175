/*
 * Edits one numbered label layout in a modal window: sheet margins, label grid, and the position,
 * size, font and colour of the items on a label. The input boxes hold the working values;
 * 画面上のデータ読込み copies them into 配置, which the scale, the sheet checks and the save use. After a
 * change モニター再表示 reads the boxes, rescales, redraws the sample label and hands the values to the
 * label editor's preview. Boxes are in millimetres, 位置_ in twips, and 位置倍率 converts between them.
 * データ変更FLAG decides whether 設定OK and 既定値設定 ask to save.
 */
#include "stock/ui/label_layout_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScopedValueRollback>
#include <cmath>

#include "common/globals.h"
#include "common/month_lists.h"
#include "common/printer_file.h"
#include "common/printer_select.h"
#include "common/settings.h"
#include "common/ui/box_events.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/printing.h"
#include "platform/sql_functions.h"
#include "stock/jan_barcode.h"
#include "stock/label_runs.h"
#include "stock/ui/label_editor_screen.h"
#include "stock/ui/unit_picker_screen.h"

namespace {

// Twips per screen pixel. Positions are kept in twips and divided by this only when a widget is
// placed.
constexpr double 画素 = 15;
// Size of the sample area in twips; at 15 twips a pixel it becomes a panel of 417 by 323 pixels.
constexpr double 監視幅 = 6255, 監視高 = 4845;
const QString 見本コード = QStringLiteral("2054683176324");
const char* const 見本[項目数] = {"品名", "", "価格", "容量", "摘要1", "摘要2", "摘要3"};

double 先頭数(const QString& s) { return sql_functions::Val(s); }
QString 短(double v) { return QString::number(v, 'g', 7); }
QString 位置文(double v) { return vb::Format(v, QStringLiteral("#,##.0")); }
// Pads to two digits by keeping the last two characters: "5" becomes "005" and then "05". A longer
// text loses its front.
QString 二桁(const QString& s) { return (QStringLiteral("00") + s.trimmed()).right(2); }
// The value of the whole text when it is numeric, otherwise whatever number it begins with.
double 数として(const QString& s) {
  double v = 0;
  return vb::IsNumeric(s, &v) ? v : 先頭数(s);
}
// Red sits in the lowest byte and blue in the third, so 255 is pure red and 65280 pure green. 色値
// packs a colour back in the same order.
QColor 色(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
const QString 保存問い = QStringLiteral("データーの変更を保存します");
const QString 範囲外 = QStringLiteral("番号が範囲外、登録できません (登録番号の 有効範囲は1～99までです)");

}  // namespace

// Replaceable function that takes the present colour and returns the chosen one. 色選択 treats a
// negative result as no choice, since 0 is a valid colour, black.
std::function<int(int)> LabelLayoutScreen::色選択窓 = [](int c) { return FUN色選択(c); };
// Replaceable like 色選択窓; タイプ参照 reads 0 as nothing chosen.
std::function<int()> LabelLayoutScreen::タイプ選択 = [] {
  LayoutPicker p(screen_place::開く窓());
  return p.Funタイプ番号();
};

// Builds the widgets and wires them up, but loads no layout: the lists and values come from 初期化設定
// and ラベルデーター読込み表示, which Funラベル番号設定 runs before showing the window.
LabelLayoutScreen::LabelLayoutScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("バーコードラベル用紙設定"));
  setWindowTitle(QStringLiteral("バーコードラベル用紙設定"));
  setModal(true);
  auto* 全体 = new QGridLayout(this);
  auto* 寸法枠 = new QGroupBox(QStringLiteral("ラベルの大きさと配置"), this);
  auto* g = new QGridLayout(寸法枠);
  // Makes a size box with its caption to the left. The event filter installed here is what gives
  // the box its check on leaving and its Enter key; a box made without it would accept any text
  // unchecked.
  const auto 欄 = [&](QLineEdit*& e, const char* 名, const QString& 見出し, int r, int c) {
    e = new QLineEdit(寸法枠);
    e->setObjectName(QString::fromUtf8(名));
    e->setFixedWidth(60);
    入力モード設定(e, 入力モード::オフ);
    e->installEventFilter(this);
    g->addWidget(new QLabel(見出し, 寸法枠), r, c);
    g->addWidget(e, r, c + 1);
  };
  欄(Txt登録番号, "Txt登録番号", QStringLiteral("登録番号"), 0, 0);
  Labelタイプ名 = new QLabel(寸法枠);
  Labelタイプ名->setObjectName(QStringLiteral("Labelタイプ名"));
  g->addWidget(Labelタイプ名, 0, 2, 1, 6);
  欄(TextLEFT, "TextLEFT", QStringLiteral("左余白"), 1, 0);
  欄(Text幅, "Text幅", QStringLiteral("ラベルの幅"), 1, 2);
  欄(Text横間隔, "Text横間隔", QStringLiteral("横の間隔"), 1, 4);
  欄(Text最大列数, "Text最大列数", QStringLiteral("列  数"), 1, 6);
  欄(TextTOP, "TextTOP", QStringLiteral("上余白"), 2, 0);
  欄(Text高さ, "Text高さ", QStringLiteral("ラベルの高さ"), 2, 2);
  欄(Text縦間隔, "Text縦間隔", QStringLiteral("上下の間隔"), 2, 4);
  欄(Text最大段数, "Text最大段数", QStringLiteral("段  数"), 2, 6);
  全体->addWidget(寸法枠, 0, 0, 1, 2);

  auto* 項目枠 = new QGroupBox(QStringLiteral("ラベル一片の中の設定値"), this);
  auto* gi = new QGridLayout(項目枠);
  Frameフォント色 = new QGroupBox(項目枠);
  Frameフォント色->setObjectName(QStringLiteral("Frameフォント色"));
  auto* gf = new QGridLayout(Frameフォント色);
  const QStringList 見出し{"X", "Y", "SIZE", "表示"};
  for (int c = 0; c < 4; ++c) gi->addWidget(new QLabel(見出し[c], 項目枠), 0, c + 1);
  gf->addWidget(new QLabel(QStringLiteral("フォント"), Frameフォント色), 0, 0);
  gf->addWidget(new QLabel(QStringLiteral("色"), Frameフォント色), 0, 1);
  const QStringList 行名{"商品名", "BCord", "売価", "容量", "摘要1", "摘要2", "摘要3"};
  const QStringList 名{"品名", "BCord", "売価", "容量", "摘要1", "摘要2", "摘要3"};
  Picture一枚分 = new QWidget(this);
  Picture一枚分->setObjectName(QStringLiteral("Picture一枚分"));
  Picture一枚分->setFixedSize(int(監視幅 / 画素), int(監視高 / 画素));
  Picture一枚分->setAutoFillBackground(true);
  QPalette pal = Picture一枚分->palette();
  pal.setColor(QPalette::Window, QColor(192, 255, 255));
  Picture一枚分->setPalette(pal);
  // The white label face lies inside the coloured panel and is resized to the label's proportions
  // on each redraw; モニター表示 finds it again by its object name.
  auto* 白 = new QLabel(Picture一枚分);
  白->setObjectName(QStringLiteral("ラベル面"));
  白->setStyleSheet(QStringLiteral("background: white"));
  for (int i = 0; i < 項目数; ++i) {
    gi->addWidget(new QLabel(行名[i], 項目枠), i + 1, 0);
    TxtX[i] = new QLineEdit(項目枠);
    TxtX[i]->setObjectName(QStringLiteral("Txt%1X").arg(名[i]));
    TxtY[i] = new QLineEdit(項目枠);
    TxtY[i]->setObjectName(QStringLiteral("Txt%1Y").arg(名[i]));
    for (QLineEdit* e : {TxtX[i], TxtY[i]}) 入力モード設定(e, 入力モード::オフ);
    ComboFS[i] = new QComboBox(項目枠);
    ComboFS[i]->setEditable(true);
    ComboFS[i]->setInsertPolicy(QComboBox::NoInsert);
    ComboFS[i]->setObjectName(i == BCord項目 ? QStringLiteral("Combo_BCord") : QStringLiteral("Combo%1").arg(名[i]));
    for (QWidget* w : std::initializer_list<QWidget*>{TxtX[i], TxtY[i]}) {
      static_cast<QLineEdit*>(w)->setFixedWidth(60);
      w->installEventFilter(this);
    }
    ComboFS[i]->setFixedWidth(64);
    ComboFS[i]->installEventFilter(this);
    ComboFS[i]->lineEdit()->installEventFilter(this);
    gi->addWidget(TxtX[i], i + 1, 1);
    gi->addWidget(TxtY[i], i + 1, 2);
    gi->addWidget(ComboFS[i], i + 1, 3);
    // textChanged also fires when the program fills the box, so loading a layout raises the flag
    // too. Code that loads must clear it afterwards, as Funラベル番号設定 and タイプ参照 do.
    connect(TxtX[i], &QLineEdit::textChanged, this, [this] { データ変更FLAG = true; });
    connect(TxtY[i], &QLineEdit::textChanged, this, [this] { データ変更FLAG = true; });
    // activated fires for a choice made by the user and not for setEditText, so filling the box
    // during a load does not trigger a redraw.
    connect(ComboFS[i], &QComboBox::activated, this, [this] {
      モニター再表示();
      データ変更FLAG = true;
    });
    if (i >= 摘要1項目) {
      auto* c = new QCheckBox(項目枠);
      c->setObjectName(QStringLiteral("Check%1有無").arg(名[i]));
      Check有無[i - 摘要1項目] = c;
      gi->addWidget(c, i + 1, 4);
      // toggled fires for setChecked as well, hence the test of 読込み中FLAG: without it each check
      // box set while the first layout loads would redraw from half-filled boxes. The flag for
      // changed data hangs on clicked, which setChecked does not emit.
      connect(c, &QCheckBox::toggled, this, [this] {
        if (読込み中FLAG != 1) モニター再表示();
      });
      connect(c, &QCheckBox::clicked, this, [this] { データ変更FLAG = true; });
    }
    ComboFN[i] = new QComboBox(Frameフォント色);
    ComboFN[i]->setObjectName(i == BCord項目 ? QStringLiteral("ComboBCordフォント")
                                              : QStringLiteral("Combo%1フォント").arg(名[i]));
    ComboFN[i]->setEditable(true);
    ComboFN[i]->setInsertPolicy(QComboBox::NoInsert);
    connect(ComboFN[i], &QComboBox::activated, this, [this] {
      モニター再表示();
      データ変更FLAG = true;
    });
    Pictカラー[i] = new QLabel(Frameフォント色);
    Pictカラー[i]->setObjectName(QStringLiteral("Pict%1カラー").arg(名[i]));
    Pictカラー[i]->setFixedSize(30, 18);
    Pictカラー[i]->setAutoFillBackground(true);
    Pictカラー[i]->installEventFilter(this);
    gf->addWidget(ComboFN[i], i + 1, 0);
    gf->addWidget(Pictカラー[i], i + 1, 1);
    Picture[i] = new QLabel(Picture一枚分);
    Picture[i]->setObjectName(i == BCord項目  ? QStringLiteral("Pictureバーコード")
                              : i == 売価項目 ? QStringLiteral("Picture売り価格")
                              : i >= 摘要1項目 ? QStringLiteral("Picture摘要文%1").arg(i - 摘要1項目 + 1)
                                               : QStringLiteral("Picture%1").arg(名[i]));
    // The sample items are plain labels; the filter is what makes them draggable.
    Picture[i]->installEventFilter(this);
    Picture[i]->setMouseTracking(false);
  }
  gi->addWidget(Frameフォント色, 0, 5, 項目数 + 1, 1);
  全体->addWidget(項目枠, 1, 0);
  auto* 監視枠 = new QGroupBox(QStringLiteral("バーコード・ラベル 　レイアウト枠"), this);
  auto* gm = new QVBoxLayout(監視枠);
  gm->addWidget(Picture一枚分);
  全体->addWidget(監視枠, 1, 1);
  auto* 釦枠 = new QWidget(this);
  auto* hb = new QHBoxLayout(釦枠);
  const auto 釦 = [&](QPushButton*& b, const char* n, const char* 字, const char* 説明) {
    b = new QPushButton(QString::fromUtf8(字), 釦枠);
    b->setObjectName(QString::fromUtf8(n));
    // Keeps Enter typed in a box from pressing one of these buttons through the dialog's
    // default-button handling.
    b->setAutoDefault(false);
    if (*説明) b->setToolTip(QString::fromUtf8(説明));
    hb->addWidget(b);
  };
  Option位置_サイズ = new QRadioButton(QStringLiteral("位置_サイズ"), 釦枠);
  Option位置_サイズ->setObjectName(QStringLiteral("Option位置_サイズ"));
  Optionフォント_色 = new QRadioButton(QStringLiteral("フォント_色"), 釦枠);
  Optionフォント_色->setObjectName(QStringLiteral("Optionフォント_色"));
  hb->addWidget(Option位置_サイズ);
  hb->addWidget(Optionフォント_色);
  釦(Comタイプ参照, "Comタイプ参照", "タイプ選択", "");
  釦(Com新規作成, "Com新規作成", "新規作成",
     "新規ラベルを作成する状態にします。(始め新規規定値のデータが表示されます、適宜変更して下さい)");
  釦(Com印刷, "Com印刷", "テスト印刷", "表示中のラベルを枠付で一頁のみ印刷します。");
  釦(Com削除, "Com削除", "削除", "表示中のデータを削除します。");
  釦(Com既定値設定, "Com既定値設定", "既定値に設定", "次回から起動時 現在表示されている レイアウトが 表示されます");
  釦(COM設定OK, "COM設定OK", "適用", "表示中のデータを使います。");
  釦(Comキャンセル, "Comキャンセル", "キャンセル", "");
  全体->addWidget(釦枠, 2, 0, 1, 2);
  Option位置_サイズ->setChecked(true);
  Frameフォント色->hide();
  connect(Option位置_サイズ, &QRadioButton::clicked, this, [this] {
    Frameフォント色->hide();
    COM設定OK->setFocus();
  });
  connect(Optionフォント_色, &QRadioButton::clicked, this, [this] {
    Frameフォント色->show();
    COM設定OK->setFocus();
  });
  connect(Comタイプ参照, &QPushButton::clicked, this, [this] { タイプ参照(); });
  connect(Com新規作成, &QPushButton::clicked, this, [this] { 新規作成(); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { テスト印刷(); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 削除(); });
  connect(Com既定値設定, &QPushButton::clicked, this, [this] { 既定値設定(); });
  connect(COM設定OK, &QPushButton::clicked, this, [this] { 設定OK(); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { キャンセル(); });
}

// Looks for the editor among the parents first, then for one registered as showing. The result may
// be null, so callers test it.
LabelEditor* LabelLayoutScreen::編集画面() const {
  for (QWidget* p = parentWidget(); p; p = p->parentWidget())
    if (auto* e = qobject_cast<LabelEditor*>(p)) return e;
  return qobject_cast<LabelEditor*>(screen_registry::表示中(QStringLiteral("バーコードラベル作成_印刷")));
}

// The swatch's palette is the only store of an item's colour; saving and drawing read it back from
// here.
int LabelLayoutScreen::色値(int i) const {
  const QColor c = Pictカラー[i]->palette().color(QPalette::Window);
  return c.red() + 256 * c.green() + 65536 * c.blue();
}

void LabelLayoutScreen::色設定(int i, int c) {
  QPalette p = Pictカラー[i]->palette();
  p.setColor(QPalette::Window, 色(c));
  Pictカラー[i]->setPalette(p);
}

// Esc presses キャンセル, which hands back "キャンセル"; only the title bar's
// box hands back the number as it stands.
void LabelLayoutScreen::keyPressEvent(QKeyEvent* e) {
  // QDialog's own Esc handling would close the window without changing 選択ラベル番号, and the caller
  // could not tell it from a kept number.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    キャンセル();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Runs the window modally and returns the number to use, or "キャンセル". The redraw waits until every
// box is filled, and the changed flag is cleared last because filling the boxes raises it.
QString LabelLayoutScreen::Funラベル番号設定(const QString& 番号) {
  選択ラベル番号 = 番号;
  初期化設定();
  読込み中FLAG = 1;
  ラベルデーター読込み表示(int(先頭数(選択ラベル番号)));
  読込み中FLAG = 0;
  モニター再表示();
  データ変更FLAG = false;
  FORM位置調整();
  exec();
  return 選択ラベル番号;
}

// Judges a font by its name alone. "ＭＳ ゴシック" returns 1 at its first katakana, while "ＭＳ 明朝",
// full-width letters and kanji, returns 0.
int LabelLayoutScreen::FUN日本語フォントチェック(const QString& 名) {
  for (QChar c : 名) {
    const ushort u = c.unicode();
    // What becomes a single-byte code above 160 in its narrow form:
    // katakana, the prolonged mark and the kana punctuation.
    if ((u >= 0xFF61 && u <= 0xFF9F) || (u >= 0x30A1 && u <= 0x30FC) || u == 0x3001 || u == 0x3002 || u == 0x300C ||
        u == 0x300D)
      return 1;
  }
  return 0;
}

// The two fixed names lead the list whether or not they are installed, and contains keeps them
// from appearing twice. Families starting with @ are the variants for vertical writing and are
// left out.
QStringList LabelLayoutScreen::日本語フォント一覧() {
  QStringList r{QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ Ｐゴシック")};
  for (const QString& f : QFontDatabase::families())
    if (!f.startsWith(u'@') && FUN日本語フォントチェック(f) && !r.contains(f)) r << f;
  return r;
}

// Refills the lists and sets full scale and black for every item. Refilling disturbs the text of
// the boxes, so this has to run before the values of a layout are put in.
void LabelLayoutScreen::初期化設定() {
  表示倍率 = 1;
  位置倍率 = 56.7f;
  ComboFS[BCord項目]->clear();
  ComboFS[BCord項目]->addItems({"0.8", "1", "1.2", "1.6", "2"});
  ComboFS[BCord項目]->setEditText(QStringLiteral("1"));
  QStringList 大きさ;
  QFont f = Picture[品名項目]->font();
  for (int s = 6; s <= 60; ++s) {
    f.setPointSizeF(s);
    大きさ << 短(f.pointSizeF());
  }
  const QStringList 書体 = 日本語フォント一覧();
  QString 既定;
  // The list always begins with this name, so 既定 is never left empty.
  for (const QString& n : 書体)
    if (n.contains(QStringLiteral("ＭＳ ゴシック"))) 既定 = n;
  for (int i = 0; i < 項目数; ++i) {
    if (i != BCord項目) {
      ComboFS[i]->clear();
      ComboFS[i]->addItems(大きさ);
    }
    ComboFN[i]->clear();
    ComboFN[i]->addItems(書体);
    if (i != BCord項目) ComboFN[i]->setEditText(既定);
    色設定(i, 0);
  }
  データ変更FLAG = false;
}

// Fills the boxes from the saved layout with this number. It only loads: drawing and clearing
// データ変更FLAG are left to the caller.
void LabelLayoutScreen::ラベルデーター読込み表示(int 番号) {
  ラベル配置値 p;
  db::Query q(共通接続, "SELECT NO, ラベル種類 FROM バーコードラベル設定値 WHERE NO = ?", {番号});
  const bool 有り = q.next();
  // Two digits at least, so 5 shows as "05". 削除 depends on this, since it takes the number from
  // the first two characters of Labelタイプ名.
  const QString 番号文 = vb::Format(有り ? q.number(0) : double(番号), QStringLiteral("0#"));
  const QString 種類 = 有り ? q.text(1) : QString();
  if (!ラベル配置読込み(共通接続, QString::number(番号), p)) {
    // With no saved layout the items keep the positions and fonts of the layout held until now,
    // and only the grid is replaced. The grid fits A4 without margins: 3 × 70 = 210 mm across and
    // 7 × 42.3 = 296.1 mm down.
    p = 配置;
    p.最大列数 = 3, p.最大段数 = 7, p.ラベル幅 = 70, p.ラベル高さ = 42.3f;
    p.左マージン = p.トップマージン = p.横間隔 = p.縦間隔 = 0;
  }
  配置 = p;
  Labelタイプ名->setText(番号文 + QStringLiteral("   ") + 種類);
  Txt登録番号->setText(番号文);
  TextTOP->setText(短(p.トップマージン));
  Text高さ->setText(短(p.ラベル高さ));
  Text縦間隔->setText(短(p.縦間隔));
  Text最大段数->setText(QString::number(p.最大段数));
  TextLEFT->setText(短(p.左マージン));
  Text幅->setText(短(p.ラベル幅));
  Text横間隔->setText(短(p.横間隔));
  Text最大列数->setText(QString::number(p.最大列数));
  for (int i = 0; i < 項目数; ++i) {
    const 項目配置& it = p[i];
    TxtX[i]->setText(位置文(it.X));
    TxtY[i]->setText(位置文(it.Y));
    ComboFS[i]->setEditText(短(it.FS));
    ComboFN[i]->setEditText(it.FN);
    色設定(i, int(std::lround(it.FC)));
    // 摘要有無 counts the three texts from 1, the check box array from 0.
    if (i >= 摘要1項目) Check有無[i - 摘要1項目]->setChecked(p.摘要有無(i - 摘要1項目 + 1) == 1);
  }
}

// Reads every box into a new layout without touching the members. Texts are not refused here: a
// box that starts with no number simply gives 0, so the range checks have to be made elsewhere.
ラベル配置値 LabelLayoutScreen::G_画面上のデータ読込み() const {
  ラベル配置値 p;
  // Rounds to the nearest whole number, a half going to the even one: 2.5 becomes 2 and 3.5
  // becomes 4.
  p.最大列数 = qint16(std::nearbyint(先頭数(Text最大列数->text())));
  p.最大段数 = qint16(std::nearbyint(先頭数(Text最大段数->text())));
  p.トップマージン = float(先頭数(TextTOP->text()));
  p.左マージン = float(先頭数(TextLEFT->text()));
  p.横間隔 = float(先頭数(Text横間隔->text()));
  p.縦間隔 = float(先頭数(Text縦間隔->text()));
  p.ラベル高さ = float(先頭数(Text高さ->text()));
  p.ラベル幅 = float(先頭数(Text幅->text()));
  for (int i = 0; i < 項目数; ++i) {
    項目配置& it = p.項目[i];
    const bool 摘要 = i >= 摘要1項目;
    it.X = float(数として(TxtX[i]->text()));
    it.Y = float(数として(TxtY[i]->text()));
    const QString fs = ComboFS[i]->currentText();
    // An empty size counts as 9 points for the three 摘要 texts only.
    it.FS = float(摘要 && fs.isEmpty() ? 9 : 数として(fs));
    it.FN = ComboFN[i]->currentText();
    it.FC = 色値(i);
  }
  p.摘要1有無 = Check有無[0]->isChecked() ? 1 : 0;
  p.摘要2有無 = Check有無[1]->isChecked() ? 1 : 0;
  p.摘要3有無 = Check有無[2]->isChecked() ? 1 : 0;
  return p;
}

void LabelLayoutScreen::画面上のデータ読込み() { 配置 = G_画面上のデータ読込み(); }

// Scales a label down to fit the sample area and never enlarges it. A label 210 mm wide is 11907
// twips, so the factor is 6255 / 11907, about 0.525, and 位置倍率 about 29.8 twips per millimetre. A
// label of 70 × 42.3 mm fits and stays at 1. The smaller factor serves both directions, which
// keeps the proportions.
void LabelLayoutScreen::縮小率設定() {
  float 横 = 1, 縦 = 1;
  const float w = 配置.ラベル幅 * 56.7f, h = 配置.ラベル高さ * 56.7f;
  if (w > 監視幅) 横 = float(監視幅 / w);
  if (h > 監視高) 縦 = float(監視高 / h);
  表示倍率 = 横 <= 縦 ? 横 : 縦;
  位置倍率 = 表示倍率 * 56.7f;
}

// Draws the sample label from the boxes. It needs 配置 and 位置倍率 up to date, so 画面上のデータ読込み and 縮小率設定
// come first.
void LabelLayoutScreen::モニター表示() {
  // Pixels per millimetre: 56.7 / 15 = 3.78 at full scale, so a 70 mm label is 265 pixels wide.
  const double f = 位置倍率 / 画素;
  auto* 白 = Picture一枚分->findChild<QLabel*>(QStringLiteral("ラベル面"));
  白->setGeometry(0, 0, int(std::lround(配置.ラベル幅 * f)), int(std::lround(配置.ラベル高さ * f)));
  白->lower();
  for (int i = 0; i < 項目数; ++i) {
    QLabel* p = Picture[i];
    // Placing from the boxes also resets 位置_, so a position that was never written to its box is
    // lost at the next redraw.
    置く(i, QPointF(数として(TxtX[i]->text()), 数として(TxtY[i]->text())) * 位置倍率);
    if (i == BCord項目) {
      const double 倍 = 数として(ComboFS[i]->currentText());
      // The symbol's box is 25 × 10 mm at magnification 1, as 567 twips are one centimetre, and
      // grows with the magnification and the sample's scale.
      const QSizeF 大(倍 * 567 * 2.5 * 表示倍率, 倍 * 567 * 表示倍率);
      auto 先 = std::make_shared<printing::プレビュー出力先>(大, 画素);
      printing::キャンバス c(先);
      // The layout's own X and Y, as numbers in the box's units, are the
      // symbol's origin inside the box.
      JANバーコード描画(c, 見本コード, 配置.項目[BCord項目].X, 配置.項目[BCord項目].Y, float(倍), ComboFN[i]->currentText(),
                       色値(i), 表示倍率);
      const QImage img = 先->ページ(1);
      p->setPixmap(QPixmap::fromImage(img));
      p->resize(img.deviceIndependentSize().toSize());
      continue;
    }
    if (i >= 摘要1項目 && !Check有無[i - 摘要1項目]->isChecked()) {
      p->hide();
      continue;
    }
    QFont ft(i == 容量項目 ? ComboFN[i]->currentText().trimmed() : ComboFN[i]->currentText());
    // Qt refuses a point size of zero or less; the lower bound of 1 covers a size box that is
    // empty or holds 0 and strong reduction.
    ft.setPointSizeF(qMax(1.0, 数として(ComboFS[i]->currentText()) * 表示倍率));
    p->setFont(ft);
    p->setStyleSheet(QStringLiteral("color: %1; background: white").arg(色(色値(i)).name()));
    p->setText(QString::fromUtf8(見本[i]));
    p->adjustSize();
    p->show();
  }
}

// The steps depend on each other: the scale needs the fresh 配置, and the drawing needs the scale.
// The editor is given the same values in millimetres and does its own scaling.
void LabelLayoutScreen::モニター再表示() {
  画面上のデータ読込み();
  縮小率設定();
  モニター表示();
  if (LabelEditor* e = 編集画面()) e->設定用連続印刷(QStringLiteral("画面"), G_画面上のデータ読込み());
  // The registration number must stay at the front of this text, because 削除 reads it from there.
  Labelタイプ名->setText(Txt登録番号->text() + QStringLiteral(" [ 幅:") + 短(配置.ラベル幅) + QStringLiteral(" * 高:") +
                         短(配置.ラベル高さ) + QStringLiteral(" ]   ") + QString::number(配置.最大列数) +
                         QStringLiteral("行 * ") + QString::number(配置.最大段数) + QStringLiteral("段"));
}

// Checks the used width against A4's 210 mm; the right margin is not counted. The starting values
// of 新規作成 give 3 × 5 + 7 + 4 × 45 = 202 and pass. Reading the boxes overwrites 配置 even when the
// check fails.
bool LabelLayoutScreen::FUN横サイズ点検() {
  画面上のデータ読込み();
  const float 計 = float(配置.最大列数 - 1) * 配置.横間隔 + 配置.左マージン + float(配置.最大列数) * 配置.ラベル幅;
  if (計 <= 210) return true;
  msgbox::MsgBox(QStringLiteral("幅合計が ") + 短(計) + QStringLiteral(" で 数字が大き過ぎます\r\r\r左余白　+　ラベルの幅 × ") +
                 QString::number(配置.最大列数) + QStringLiteral("　+　横の間隔 × ") + QString::number(配置.最大列数 - 1) +
                 QStringLiteral("　=　") + 短(計) + QStringLiteral(" で\r\r用紙の 幅を 超えています"));
  return false;
}

// The same check down the sheet against 297 mm; the starting values of 新規作成 give 6 × 5 + 10 + 7 ×
// 35 = 285.
bool LabelLayoutScreen::FUN縦サイズ点検() {
  画面上のデータ読込み();
  const float 計 = float(配置.最大段数 - 1) * 配置.縦間隔 + 配置.トップマージン + float(配置.最大段数) * 配置.ラベル高さ;
  if (計 <= 297) return true;
  msgbox::MsgBox(QStringLiteral("高さ合計が ") + 短(計) +
                 QStringLiteral(" で 数字が大き過ぎます\r\r\r上余白　+　ラベルの高さ × ") + QString::number(配置.最大段数) +
                 QStringLiteral("　+　上下の間隔 × ") + QString::number(配置.最大段数 - 1) + QStringLiteral("　=　") + 短(計) +
                 QStringLiteral(" に なり\r\r用紙の 高さを 超えています"));
  return false;
}

// Returns 1 with the message in 文 and the focus on the box at fault, or 0 when the layout may be
// used. Showing the message is left to the caller.
int LabelLayoutScreen::FUN保存前点検(QString& 文) {
  const auto 拒否 = [&](QLineEdit* e, const char* m) {
    文 = QString::fromUtf8(m);
    e->setFocus();
    return 1;
  };
  if (!(先頭数(Text幅->text()) > 0)) return 拒否(Text幅, "ラベルの幅が設定されてません");
  if (!(先頭数(Text高さ->text()) > 0)) return 拒否(Text高さ, "ラベルの高さが設定されてません");
  if (!(先頭数(Text最大列数->text()) > 0)) return 拒否(Text最大列数, "列数が設定されてません");
  if (!(先頭数(Text最大段数->text()) > 0)) return 拒否(Text最大段数, "段数が設定されてません");
  const double n = 先頭数(Txt登録番号->text());
  if (!(n > 0 && n <= 99)) return 拒否(Txt登録番号, "登録番号が範囲外です。");
  // A number with no saved row counts as a change, so an untouched layout under a new number is
  // still offered for saving.
  if (ラベル番号行数(共通接続, int(n)) == 0) データ変更FLAG = true;
  return 0;
}

// Puts the window at the lower right of the main window, or of the screen's free area when there
// is no main window.
void LabelLayoutScreen::FORM位置調整() {
  adjustSize();
  QWidget* 主 = 主画面();
  LabelEditor* e = 編集画面();
  // The free area of the desktop the main window stands on: a main window
  // that runs past the screen's foot does not take the window with it.
  const QRect 画面 = screen::作業領域(主 ? 主->screen() : QApplication::primaryScreen());
  // Not yet shown, the window has no frame: it will wear one like the
  // editor's, a dialog as it is (the main window may be maximised, unframed).
  // The thicker of the two frames is taken.
  QSize 大 = frameGeometry().size();
  if (!isVisible()) {
    QSize 縁;
    for (QWidget* 似 : {static_cast<QWidget*>(e), 主})
      if (似 && 似->isVisible()) 縁 = 縁.expandedTo(似->frameGeometry().size() - 似->geometry().size());
    大 += 縁;
  }
  // Top plus height is the first row below the area; QRect::bottom() would give one pixel less.
  const int 下 = 画面.top() + 画面.height(), 右 = 画面.left() + 画面.width();
  int top = 0, left = 0;
  if (主) {
    const QRect m = 主->frameGeometry();
    const QRect ed = e ? e->frameGeometry() : QRect();
    // When the editor is at least as tall as the main window, the foot of the screen's free area
    // is used, less 20 pixels; otherwise the two lower edges line up. The horizontal rule below
    // works alike, without the gap.
    top = ed.height() >= m.height() ? 下 - 大.height() - 20 : m.top() + m.height() - 大.height();
    left = ed.width() >= m.width() ? 右 - 大.width() : m.left() + m.width() - 大.width();
  } else {
    top = 下 - 大.height() - 20;
    left = 右 - 大.width();
  }
  top = std::min(top, 下 - 大.height());
  left = std::min(left, 右 - 大.width());
  // The upper left limit is applied last, so a window larger than the free area keeps its title
  // bar in reach and runs over at the right and bottom.
  move(qMax(left, 画面.left()), qMax(top, 画面.top()));
  // Whatever frame it gets, the window stands on the screen.
  screen_place::表示時に作業領域内へ(this);
}

// Shows starting values under a free number; nothing is written until the layout is saved. Filling
// the boxes leaves データ変更FLAG raised, so 設定OK will ask.
void LabelLayoutScreen::新規作成() {
  初期化設定();
  const int k = 空きラベル番号(共通接続);
  if (k > 99) {
    msgbox::MsgBox(QStringLiteral("登録数が 制限数 [ 99 ] を 越えました。\r\r新規設定は出来ません"));
    return;
  }
  Txt登録番号->setText(二桁(QString::number(k)));
  TextTOP->setText("10");
  TextLEFT->setText("7");
  Text高さ->setText("35");
  Text幅->setText("45");
  Text縦間隔->setText("5");
  Text横間隔->setText("5");
  Text最大段数->setText("7");
  Text最大列数->setText("4");
  // Vertical positions in millimetres, all inside the starting label height of 35.
  const double Y[項目数] = {1.53, 5.9, 15.6, 19.2, 23.1, 27, 31};
  for (int i = 0; i < 項目数; ++i) {
    TxtX[i]->setText("4");
    TxtY[i]->setText(短(Y[i]));
    ComboFS[i]->setEditText(i == BCord項目 ? "1" : "9");
  }
  モニター再表示();
}

void LabelLayoutScreen::タイプ参照() {
  const int n = タイプ選択();
  if (n == 0) return;
  ラベルデーター読込み表示(n);
  モニター再表示();
  // Has to follow the load and the redraw: the boxes have just been filled by the program, not by
  // the user.
  データ変更FLAG = false;
  COM設定OK->setFocus();
}

// Re-reads the boxes first, so what is stored is what is on screen. Callers have checked the
// number to be 1 to 99.
void LabelLayoutScreen::レイアウト保存() {
  const double n = std::nearbyint(先頭数(Txt登録番号->text()));
  画面上のデータ読込み();
  ラベル配置保存(共通接続, n, 配置);
  データ変更FLAG = false;
}

// The check comes before the flag is tested because it may raise the flag itself. Answering no to
// the save question leaves the window open.
void LabelLayoutScreen::設定OK() {
  QString 文;
  if (FUN保存前点検(文) == 1) {
    msgbox::MsgBox(文);
    return;
  }
  選択ラベル番号 = Txt登録番号->text();
  if (データ変更FLAG) {
    if (msgbox::MsgBox(保存問い, msgbox::vbYesNo | msgbox::vbCritical) != msgbox::vbYes) return;
    const double v = 先頭数(選択ラベル番号);
    if (v > 99 || v < 1) {
      msgbox::MsgBox(範囲外);
      return;
    }
    レイアウト保存();
  }
  accept();
}

// Saves a changed layout before its number becomes the default, so that the default does not name
// a layout without a row. The window stays open.
void LabelLayoutScreen::既定値設定() {
  QString 文;
  if (FUN保存前点検(文) == 1) {
    msgbox::MsgBox(文);
    return;
  }
  const QString 番号 = Txt登録番号->text().trimmed();
  if (データ変更FLAG) {
    if (msgbox::MsgBox(保存問い, msgbox::vbYesNo | msgbox::vbCritical) != msgbox::vbYes) return;
    const double v = 先頭数(番号);
    if (v > 99 || v < 1) {
      msgbox::MsgBox(範囲外);
      return;
    }
    レイアウト保存();
  }
  if (msgbox::MsgBox(QStringLiteral("表示中の登録番号 [ ") + 番号 + QStringLiteral(" ]番を 既定値に登録します"),
                     msgbox::vbYesNo) == msgbox::vbYes)
    設定値書込み(QStringLiteral("バーコードラベル規定値"), 番号);
}

// Deletes the layout named in the heading, not one picked from a list. The default layout is
// refused, because it is the one loaded and shown after a deletion.
void LabelLayoutScreen::削除() {
  const int 番号 = int(先頭数(Labelタイプ名->text().left(2)));
  const QString 既定 = FUN設定値読込み(QStringLiteral("バーコードラベル規定値"));
  選択ラベル番号 = 既定;
  if (int(先頭数(既定)) == 番号) {
    msgbox::MsgBox(QStringLiteral("NO [ ") + QString::number(番号) + QStringLiteral(" ] の　データーは既定値です 削除出来ません"));
    return;
  }
  if (msgbox::MsgBox(Labelタイプ名->text() + QStringLiteral(" の　データーを削除します"),
                     msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes)
    return;
  db::exec(共通接続, "DELETE FROM バーコードラベル設定値 WHERE NO = ?", {番号});
  Labelタイプ名->clear();
  初期化設定();
  選択ラベル番号 = FUN設定値読込み(QStringLiteral("バーコードラベル規定値"));
  ラベルデーター読込み表示(int(先頭数(選択ラベル番号)));
  モニター再表示();
}

void LabelLayoutScreen::キャンセル() {
  選択ラベル番号 = QStringLiteral("キャンセル");
  reject();
}

// Prints through the editor with the values on screen, saved or not. When the receipt printer has
// been selected, both the refusal at the question and the normal end go back to the main printer.
void LabelLayoutScreen::テスト印刷() {
  QString 文;
  if (FUN保存前点検(文) == 1) {
    msgbox::MsgBox(文);
    return;
  }
  LabelEditor* e = 編集画面();
  if (!e) return;
  const bool レシート = e->Optionレシート->isChecked();
  QString 問い;
  画面上のデータ読込み();
  if (レシート) {
    const QString 名 = FUNプリンター名取得(QStringLiteral("レシート"));
    if (FUN印刷前点検(名, 配置) == 1) return;
    if (!レシートプリンター選択(名)) return;
    問い = QStringLiteral(" 印刷をします \r\r印刷プリンター [ ラベル プリンター ]");
  } else {
    問い = QStringLiteral(" 印刷をします \r\r印刷プリンター [ ") + printing::Printer().DeviceName() + QStringLiteral(" ]");
  }
  if (msgbox::MsgBox(問い, msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) {
    if (レシート) 主プリンター設定();
    return;
  }
  画面上のデータ読込み();
  // The sample may be reduced to fit its panel while the print must be full size, so the scale is
  // set to 1 for the print and put back afterwards, as is the printer's ScaleLeft.
  const float 元表示 = 表示倍率, 元位置 = 位置倍率;
  表示倍率 = 1;
  位置倍率 = 56.7f;
  printing::キャンバス& 先 = printing::Printer();
  const double 元左 = 先.ScaleLeft;
  先.ScaleLeft = 0;
  e->設定用連続印刷(QStringLiteral("印刷"), 配置);
  try {
    // EndDoc is called only when the editor did open a document; if it fails, KillDoc drops the
    // job before the message is shown.
    if (先.文書中()) 先.EndDoc();
  } catch (const printing::印刷エラー& e) {
    先.KillDoc();
    msgbox::MsgBox(プリンターエラー文, msgbox::vbOKOnly, {}, e.text());
  }
  先.ScaleLeft = 元左;
  表示倍率 = 元表示;
  位置倍率 = 元位置;
  if (レシート) 主プリンター設定();
}

bool LabelLayoutScreen::寸法欄確認(QLineEdit* 欄) {
  // The messages move the focus; the boxes they touch are not checked
  // again meanwhile, and the value noted on entry stays the box's own.
  const double 前 = 編集前値;
  点検中 = true;
  const bool r = 寸法欄点検(欄, 前);
  // A refused box gets the focus back while 点検中 makes the filter ignore FocusIn, so its value has
  // to be noted here for the next check.
  編集前値 = 先頭数(欄->text());
  点検中 = false;
  return r;
}

// Checks one size box on leaving, with 編集前値 the value it had on entry. Returns false when the
// entry was refused.
bool LabelLayoutScreen::寸法欄点検(QLineEdit* 欄, double 編集前値) {
  const double x = 先頭数(欄->text());
  const auto 戻す = [&](const QString& 文, const QString& 値, bool 焦点) {
    msgbox::MsgBox(文);
    欄->setText(値);
    if (焦点) 欄->setFocus();
  };
  const bool 整数欄 = 欄 == Text最大列数 || 欄 == Text最大段数;
  if (整数欄) {
    if (x != std::floor(x)) {
      戻す(QStringLiteral("整数で入力して下さい"), 短(編集前値), false);
      return false;
    }
    // These two cases go on to the checks below with the corrected text. From 4 columns, typing 7
    // puts back 4 and nothing is redrawn; typing 0 gives 1, which differs from 4 and is redrawn.
    if (欄 == Text最大列数 && x > 6) 戻す(QStringLiteral("6以上の設定はできません"), 短(編集前値), true);
    else if (x < 1) 戻す(QStringLiteral("１以下の設定はできません"), QStringLiteral("1"), true);
  } else {
    double 下限 = 0;
    QString 文 = QStringLiteral("0 以下の設定はできません");
    if (欄 == Text幅) 下限 = 30, 文 = QStringLiteral("30 以下の設定は入力できません");
    if (欄 == Text高さ) 下限 = 20, 文 = QStringLiteral("20mm以下の設定はできません");
    if (x < 下限) {
      戻す(文, 短(下限), true);
      return false;
    }
  }
  const bool 横 = 欄 == TextLEFT || 欄 == Text幅 || 欄 == Text横間隔 || 欄 == Text最大列数;
  // Only the direction the box belongs to is added up. Five columns of 45 mm with gaps of 5 and a
  // margin of 7 make 252 mm, over 210, so the former count returns.
  if (!(横 ? FUN横サイズ点検() : FUN縦サイズ点検())) {
    欄->setText(短(編集前値));
    欄->setFocus();
    return false;
  }
  const double 今 = 先頭数(欄->text());
  if (今 != 編集前値) {
    モニター再表示();
    データ変更FLAG = true;
  }
  return true;
}

void LabelLayoutScreen::番号欄確認() {
  // Holds the flag through every return, so the focus changes caused by the message box do not
  // start another check, and restores it at the end.
  const QScopedValueRollback<bool> 中(点検中, true);
  const double v = std::nearbyint(先頭数(Txt登録番号->text()));
  if (v > 99 || v < 1) {
    msgbox::MsgBox(QStringLiteral("番号が範囲外です (登録番号の 有効範囲は1～99までです)"));
    Txt登録番号->setText(二桁(短(編集前値)));
    Txt登録番号->setFocus();
    return;
  }
  // Another number marks the layout as changed, since the values on screen would be stored under
  // it.
  if (v != 編集前値) {
    モニター再表示();
    データ変更FLAG = true;
  }
}

// 位置_ keeps the exact twips while the widget gets whole pixels; reading the position back from the
// widget would lose up to half a pixel, about 0.13 mm.
void LabelLayoutScreen::置く(int i, QPointF 位置) {
  位置_[i] = 位置;
  Picture[i]->move(int(std::lround(位置.x() / 画素)), int(std::lround(位置.y() / 画素)));
}

// Writing the boxes is also what marks the layout as changed after a drag, through their
// textChanged.
void LabelLayoutScreen::位置表示(int i, const QString& 書式) {
  TxtY[i]->setText(vb::Format(位置_[i].y() / 位置倍率, 書式));
  TxtX[i]->setText(vb::Format(位置_[i].x() / 位置倍率, 書式));
}

// Pushes an item back inside the label, using its drawn size. On a label 45 mm wide, an item 10 mm
// wide at X 40 would end at 50, so it moves to 35. The label size comes from 配置, which must be
// current.
void LabelLayoutScreen::項目位置補正(int i) {
  QLabel* p = Picture[i];
  const double f = 位置倍率 / 画素;
  const float L = float(位置_[i].x() / 位置倍率), T = float(位置_[i].y() / 位置倍率), W = float(p->width() / f),
              H = float(p->height() / f);
  QPointF 位置 = 位置_[i];
  if (L < 0) 位置.setX(0);
  if (L + W > 配置.ラベル幅) 位置.setX(double(配置.ラベル幅 - W) * 位置倍率);
  if (T < 0) 位置.setY(0);
  if (T + H > 配置.ラベル高さ) 位置.setY(double(配置.ラベル高さ - H) * 位置倍率);
  置く(i, 位置);
}

// Takes a typed coordinate: text that is not a number becomes 0, the item is moved, brought back
// inside the label, and the resulting position is written back rounded to 0.1 mm.
void LabelLayoutScreen::位置欄確認(QLineEdit* 欄) {
  double v = 0;
  if (!vb::IsNumeric(欄->text(), &v)) {
    欄->setText(QStringLiteral("0"));
    v = 0;
  }
  int i = 0;
  bool X = false;
  for (int k = 0; k < 項目数; ++k) {
    if (TxtX[k] == 欄) i = k, X = true;
    if (TxtY[k] == 欄) i = k;
  }
  QPointF 位置 = 位置_[i];
  if (X) 位置.setX(位置倍率 * v);
  else 位置.setY(位置倍率 * v);
  置く(i, 位置);
  画面上のデータ読込み();
  項目位置補正(i);
  const double mm = (X ? 位置_[i].x() : 位置_[i].y()) / 位置倍率;
  欄->setText(位置文(std::nearbyint(mm * 10) / 10));
}

// Returns 1 after telling the user why a size is refused, 0 when it is usable. The bar code's size
// is a magnification and must be one of the five listed; the others need only be above 0.
int LabelLayoutScreen::FUN数字の確認(QComboBox* 一覧) {
  double v = 0;
  if (!vb::IsNumeric(一覧->currentText(), &v)) {
    beep::鳴らす();
    msgbox::MsgBox(QStringLiteral("数字で入力して下さい"));
    return 1;
  }
  if (一覧 == ComboFS[BCord項目]) {
    const double b = 先頭数(一覧->currentText());
    bool 可 = false;
    // Compares with a small tolerance, so the text's conversion to binary cannot make a listed
    // value miss.
    for (double c : {0.8, 1.0, 1.2, 1.6, 2.0}) 可 = 可 || std::abs(b - c) < 1e-9;
    if (!可) {
      msgbox::MsgBox(QStringLiteral("0.8 又は 1 又は 1.2 又は 1.6 又は 2 の数字で入力して下さい"));
      return 1;
    }
  }
  if (!(先頭数(一覧->currentText()) > 0)) {
    beep::鳴らす();
    msgbox::MsgBox(QStringLiteral("０以上の数字で入力して下さい"));
    return 1;
  }
  return 0;
}

// Mouse distances are pixels and become twips here. The item may leave the label while dragged; it
// is brought back when the button is released.
void LabelLayoutScreen::項目移動(int i, int dx, int dy) {
  置く(i, 位置_[i] + QPointF(dx, dy) * 画素);
  位置表示(i, QStringLiteral("#,##0.0"));
}

void LabelLayoutScreen::色選択(int i) {
  const int 元 = 色値(i);
  const int r = 色選択窓(元);
  if (r >= 0) {
    色設定(i, r);
    モニター再表示();
    データ変更FLAG = true;
  } else {
    色設定(i, 元);
  }
}

bool LabelLayoutScreen::eventFilter(QObject* o, QEvent* e) {
  const auto t = e->type();
  // The order is the path of Enter through each row; the last box of either row, index 3 or 7,
  // goes to 適用.
  QLineEdit* 寸法[] = {TextLEFT, Text幅, Text横間隔, Text最大列数, TextTOP, Text高さ, Text縦間隔, Text最大段数};
  // A box is entered and left within the window: a message box coming up
  // over a check (or another window) neither leaves nor enters it again.
  if (box_events::窓切替(e) || (点検中 && (t == QEvent::FocusIn || t == QEvent::FocusOut)))
    return QDialog::eventFilter(o, e);
  for (int k = 0; k < 8; ++k) {
    if (o != 寸法[k]) continue;
    if (t == QEvent::FocusIn) 編集前値 = 先頭数(寸法[k]->text());
    if (t == QEvent::FocusOut) 寸法欄確認(寸法[k]);
    if (t == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        (k == 3 || k == 7) ? COM設定OK->setFocus() : 寸法[k + 1]->setFocus();
        return true;
      }
    }
  }
  if (o == Txt登録番号) {
    // Noted rounded, as 番号欄確認 compares it with a rounded number.
    if (t == QEvent::FocusIn) 編集前値 = std::nearbyint(先頭数(Txt登録番号->text()));
    if (t == QEvent::FocusOut) 番号欄確認();
    if (t == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Txt登録番号->setText(二桁(Txt登録番号->text()));
        TextLEFT->setFocus();
        return true;
      }
    }
  }
  for (int i = 0; i < 項目数; ++i) {
    const bool 確定 = t == QEvent::KeyPress && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                                              static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
    if (o == TxtX[i]) {
      if (確定) return TxtY[i]->setFocus(), true;
      if (t == QEvent::FocusOut) 位置欄確認(TxtX[i]);
    }
    if (o == TxtY[i]) {
      if (確定) return ComboFS[i]->setFocus(), true;
      if (t == QEvent::FocusOut) 位置欄確認(TxtY[i]);
    }
    // An editable combo box and its line edit are separate objects, and Enter may reach either.
    // The line edit passes its focus to the combo, so leaving is checked on the combo alone, once.
    if (o == ComboFS[i] || o == ComboFS[i]->lineEdit()) {
      if (確定) {
        if (FUN数字の確認(ComboFS[i]) == 1) {
          ComboFS[i]->setFocus();
        } else {
          モニター再表示();
          データ変更FLAG = true;
          (i + 1 < 項目数) ? TxtX[i + 1]->setFocus() : COM設定OK->setFocus();
        }
        return true;
      }
      if (t == QEvent::FocusOut && o == ComboFS[i] && FUN数字の確認(ComboFS[i]) == 1) ComboFS[i]->setFocus();
    }
    if (o == Pictカラー[i] && t == QEvent::MouseButtonPress) return 色選択(i), true;
    if (o == Picture[i] && (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease)) {
      auto* m = static_cast<QMouseEvent*>(e);
      if (t == QEvent::MouseButtonPress) {
        // The point is relative to the item, not to the window.
        押下位置 = m->position().toPoint();
        if (i == 摘要3項目 && m->modifiers() == Qt::ShiftModifier) setCursor(Qt::SizeHorCursor);
        return true;
      }
      if (t == QEvent::MouseMove && m->buttons() == Qt::LeftButton) {
        // The item follows the mouse, so after each move the pointer is over the pressed point
        // again and the difference is just the new step. 押下位置 therefore stays unchanged during the
        // drag.
        const QPoint d = m->position().toPoint() - 押下位置;
        if (i == 摘要3項目) {
          if (m->modifiers() == Qt::ShiftModifier) Picture[i]->resize(qMax(1, int(m->position().x())), Picture[i]->height());
          else if (m->modifiers() == Qt::NoModifier) 項目移動(i, d.x(), d.y());
        } else {
          項目移動(i, d.x(), d.y());
        }
        return true;
      }
      if (t == QEvent::MouseButtonRelease) {
        // The order matters: the position is limited first, then written to the boxes, and the
        // redraw places the item from those boxes. Without the middle step the item would jump
        // back.
        項目位置補正(i);
        位置表示(i, QStringLiteral("#,##0.0"));
        モニター再表示();
        if (i == 摘要3項目) unsetCursor();
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

// Makes the window and its entry procedure callable by name. value(0) gives an empty string when
// no argument is passed, where indexing would be out of range.
void ラベル用紙設定画面登録() {
  screen_registry::型登録<LabelLayoutScreen>(QStringLiteral("バーコードラベル用紙設定"), false);
  screen_registry::型手続き登録<LabelLayoutScreen>(
      QStringLiteral("バーコードラベル用紙設定"), "Funラベル番号設定",
      [](LabelLayoutScreen& s, const QStringList& a) { return s.Funラベル番号設定(a.value(0)); });
}
