/*
 * Lets the user lay out a cheque by dragging its parts or typing their distances in millimetres,
 * then previews, test-prints or saves the layout. The controls themselves hold the design: the
 * constructor places them from the stored settings, and preview, printing and saving read their
 * places back in twips. eventFilter turns mouse and keyboard input into moves of 移動対象, the part
 * pressed last, which the position boxes also act on. The drawer's name block is either four text
 * lines or a picture, and 編集画面作成設定 rebuilds the editing view whenever that choice, the font or the
 * picture size changes.
 */
#include "reports/ui/cheque_designer.h"

#include "print_forms/invoice_design.h"

#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "name_block/name_block.h"
#include "name_block/ui/name_block_designer.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "reports/ui/cheque_print_screen.h"

using control_array::左上設定;
using control_array::配置;
using control_array::配置値;
using 小切手::換算;

namespace {

const QColor 地色(192, 255, 255);
const QColor ボタン色(255, 192, 128);
// Limits in twips for positions typed into the boxes; dragging takes its limits from the size of
// the cheque face in 位置点検制限.
constexpr double 入力最大X = 9200, 入力最大Y = 4500;

// Creates a child control, names it and places it in twips. The caption reaches buttons, labels
// and group boxes; for other types, a line edit included, it is ignored.
template <class W>
W* 作る(QWidget* 親, const char* 名前, const QRectF& 場所, const QString& 見出し = {}) {
  auto* w = new W(親);
  w->setObjectName(QString::fromUtf8(名前));
  配置(w, 場所);
  // Decided at compile time, because a plain QWidget has no setText and an ordinary if would not
  // compile for it.
  if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_base_of_v<QLabel, W>) w->setText(見出し);
  if constexpr (std::is_base_of_v<QGroupBox, W>) w->setTitle(見出し);
  return w;
}

// Millimetres as the position boxes show them: cut to two decimals.
QString 表示mm(double twips) { return QString::number(std::trunc(twips / 換算 * 100) / 100); }

// Return is the main key and Enter the one on the number pad; both count.
bool Enterキー(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

void 焦点(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled()) w->setFocus();
}

}  // namespace

DrawerBlock::DrawerBlock(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

// Stretches the picture over the whole block without keeping its proportions, so the size typed in
// millimetres decides its shape. With no picture the filled background remains.
void DrawerBlock::paintEvent(QPaintEvent*) {
  if (!画像表示 || 画像.isNull()) return;
  QPainter p(this);
  p.drawImage(rect(), 画像);
}

ChequeDesigner::ChequeDesigner(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form小切手デザイン設定"));
  setWindowTitle(QStringLiteral("小切手デザイン設定"));
  control_array::背景設定(this, 地色);

  Lbl作業内容 = 作る<QLabel>(this, "Lbl作業内容", {3570, 60, 3345, 360}, "編 集 中");
  Lbl作業内容->setFont(screen_font::字体(18));
  Lbl作業内容->setAlignment(Qt::AlignCenter);

  Picture小切手外枠 = 作る<QWidget>(this, "Picture小切手外枠", {840, 510, 8565, 4320});
  control_array::背景設定(Picture小切手外枠, QColor(240, 240, 240));
  // The face is the parent of the amount, the date frame, the name block and the crossing mark, so
  // their positions count from its top left corner.
  Picture小切手 = 作る<QWidget>(Picture小切手外枠, "Picture小切手", {300, 255, 小切手::面幅, 小切手::面高さ});
  control_array::背景設定(Picture小切手, QColor(224, 255, 255));
  Label1 = 作る<QLabel>(Picture小切手, "Label1", {2700, 270, 2850, 360}, "小　切　手");
  Label1->setFont(screen_font::字体(15.75));
  Label1->setAlignment(Qt::AlignCenter);

  Txt金額 = 作る<QLineEdit>(Picture小切手, "Txt金額", {0, 0, 5700, 405});
  Txt金額->setFont(screen_font::字体(18, false, 小切手::金額フォント));
  Txt金額->setText(QStringLiteral("１２３４５６７８９"));

  Picture振出日 = 作る<QWidget>(Picture小切手, "Picture振出日", {0, 0, 3105, 525});
  control_array::背景設定(Picture振出日, QColor(224, 255, 255));
  Lbl振出日 = 作る<QLabel>(Picture振出日, "Lbl振出日", {30, 0, 700, 210}, "振出日");
  Lbl平成 = 作る<QLabel>(Picture振出日, "Lbl平成", {105, 225, 500, 210}, "平成");
  Lbl年 = 作る<QLabel>(Picture振出日, "Lbl年", {765, 240, 240, 210}, "年");
  Lbl月 = 作る<QLabel>(Picture振出日, "Lbl月", {1485, 240, 240, 210}, "月");
  Lbl日 = 作る<QLabel>(Picture振出日, "Lbl日", {2205, 240, 240, 210}, "日");
  // The zero positions are placeholders until the settings are read below. These boxes lie inside
  // Picture振出日 and move along with it.
  Txt年 = 作る<QLineEdit>(Picture振出日, "Txt年", {0, 0, 285, 195});
  Txt月 = 作る<QLineEdit>(Picture振出日, "Txt月", {0, 0, 285, 195});
  Txt日 = 作る<QLineEdit>(Picture振出日, "Txt日", {0, 0, 285, 195});

  Picture社名 = 作る<DrawerBlock>(Picture小切手, "Picture社名", {0, 0, 3630, 1000});
  // The four lines keep fixed places inside the block; dragging any of them moves the block as a
  // whole.
  Txt住所 = 作る<QLineEdit>(Picture社名, "Txt住所", {15, 0, 3570, 250});
  Txt会社名 = 作る<QLineEdit>(Picture社名, "Txt会社名", {15, 280, 3570, 240});
  Txt役職 = 作る<QLineEdit>(Picture社名, "Txt役職", {15, 630, 1425, 225});
  Txt代表社名 = 作る<QLineEdit>(Picture社名, "Txt代表社名", {1440, 555, 2145, 405});
  for (QLineEdit* t : {Txt住所, Txt会社名, Txt役職}) t->setFont(screen_font::字体(9.75));
  Txt代表社名->setFont(screen_font::字体(15.75, false, 小切手::金額フォント));

  Image2 = 作る<QLabel>(Picture小切手, "Image2", {0, 0, 1815, 1770});
  Image2->setPixmap(QPixmap::fromImage(小切手::渡り画像()));
  Image2->setScaledContents(true);

  for (QLineEdit* t : {Txt金額, Txt年, Txt月, Txt日, Txt住所, Txt会社名, Txt役職, Txt代表社名}) {
    // Tab skips these boxes; a click is needed to edit their text, and the same click selects the
    // part to move.
    t->setFocusPolicy(Qt::ClickFocus);
    t->setFrame(false);
  }

  // Has the same rectangle as the editing frame, so the raised preview covers it completely.
  Picture2 = 作る<QWidget>(this, "Picture2", {840, 510, 8565, 4320});
  control_array::背景設定(Picture2, QColor(224, 224, 224));
  Picture1 = new ChequePreview(QSizeF(7970, 3727), Picture2);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  配置(Picture1, {315, 285, 7970, 3727});

  Lblフォルダ = 作る<QLabel>(this, "Lblフォルダ", {1035, 5025, 9375, 285});
  control_array::背景設定(Lblフォルダ, QColor(208, 255, 255));

  Frame位置モニター = 作る<QGroupBox>(this, "Frame位置モニター", {945, 5445, 3480, 990}, "各位置の設定");
  作る<QLabel>(Frame位置モニター, "Label8", {390, 300, 1000, 210}, "設定対象物");
  Lbl対象物 = 作る<QLabel>(Frame位置モニター, "Lbl対象物", {60, 555, 1500, 240}, "未設定");
  作る<QLabel>(Frame位置モニター, "Label9", {1875, 300, 660, 210}, "左側より");
  Txt位置X = 作る<QLineEdit>(Frame位置モニター, "Txt位置X", {1875, 540, 615, 270});
  作る<QLabel>(Frame位置モニター, "Label4", {2500, 570, 200, 210}, "X");
  作る<QLabel>(Frame位置モニター, "Label6", {2760, 300, 660, 210}, "上部より");
  // Narrower than the X box: the frame ends right after its "Y".
  Txt位置Y = 作る<QLineEdit>(Frame位置モニター, "Txt位置Y", {2760, 540, 585, 270});
  作る<QLabel>(Frame位置モニター, "Label5", {3375, 570, 105, 210}, "Y");

  Frame社名設定枠 = 作る<QGroupBox>(this, "Frame社名設定枠", {5190, 5445, 3630, 990}, "社名欄文字の設定");
  Option文字 = 作る<QRadioButton>(Frame社名設定枠, "Option文字", {150, 270, 1155, 285}, "標準文字");
  Option図形文字 = 作る<QRadioButton>(Frame社名設定枠, "Option図形文字", {150, 570, 1170, 255}, "図形文字");
  Combo1 = 作る<QComboBox>(Frame社名設定枠, "Combo1", {1470, 390, 2070, 300});
  Com図形文字取込み = 作る<QPushButton>(Frame社名設定枠, "Com図形文字取込み", {1635, 360, 1785, 345}, "図形文字の取込み");

  Frame図形文字大きさ = 作る<QGroupBox>(this, "Frame図形文字大きさ", {9030, 5445, 1485, 990}, "図形文字の大きさ");
  作る<QLabel>(Frame図形文字大きさ, "Label7", {120, 270, 500, 240}, "高さ");
  Txtロゴ高さ = 作る<QLineEdit>(Frame図形文字大きさ, "Txtロゴ高さ", {645, 240, 630, 300});
  作る<QLabel>(Frame図形文字大きさ, "Label3", {120, 600, 500, 240}, "横幅");
  Txtロゴ横幅 = 作る<QLineEdit>(Frame図形文字大きさ, "Txtロゴ横幅", {645, 570, 630, 300});
  for (QLineEdit* e : {Txt位置X, Txt位置Y, Txtロゴ高さ, Txtロゴ横幅}) 入力モード設定(e, 入力モード::オフ);

  Comプレビュー = 作る<QPushButton>(this, "Comプレビュー", {4725, 6645, 1290, 450}, "プレビュー");
  Com印刷 = 作る<QPushButton>(this, "Com印刷", {6360, 6645, 1065, 450}, "印刷テスト");
  Com保存 = 作る<QPushButton>(this, "Com保存", {7635, 6645, 1515, 450}, "保  存");
  Com保存->setFont(screen_font::字体(11.25));
  Comキャンセル = 作る<QPushButton>(this, "Comキャンセル", {9420, 6645, 1065, 450}, "閉じる");
  for (QPushButton* b : {Comプレビュー, Com印刷, Com保存, Comキャンセル, Com図形文字取込み}) {
    // Push buttons in a dialog are automatic defaults otherwise, and Enter in a text box would
    // then press one of them.
    b->setAutoDefault(false);
    control_array::背景設定(b, ボタン色);
  }

  // The movable controls and their fixed labels take the mouse here.
  for (QWidget* w : std::initializer_list<QWidget*>{Txt金額, Picture振出日, Lbl振出日, Lbl平成, Lbl年, Lbl月, Lbl日, Txt年,
                                                     Txt月, Txt日, Picture社名, Txt住所, Txt会社名, Txt役職, Txt代表社名,
                                                     Image2})
    w->installEventFilter(this);
  // These boxes are watched for Enter and for losing the focus, which is when their values take
  // effect.
  for (QLineEdit* t : {Txt位置X, Txt位置Y, Txtロゴ横幅, Txtロゴ高さ}) t->installEventFilter(this);

  control_array::押下で動作(Option文字, [this](Qt::MouseButton) {
    障害表示(this, [&] {
      // Checked by hand first, since 編集画面作成設定 reads this button to choose between text and
      // picture.
      Option文字->setChecked(true);
      編集画面作成設定();
    });
  });
  control_array::押下で動作(Option図形文字, [this](Qt::MouseButton) {
    障害表示(this, [&] {
      Option図形文字->setChecked(true);
      編集画面作成設定();
    });
  });
  // This signal comes from a choice by the user and not from setCurrentIndex, so filling the list
  // below does not trigger it.
  connect(Combo1, &QComboBox::activated, this, [this] {
    障害表示(this, [&] {
      編集画面作成設定();
      焦点(Com保存);
    });
  });
  connect(Com図形文字取込み, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 図形文字取込み(); }); });
  connect(Comプレビュー, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { プレビュー切替(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 印刷テスト(); }); });
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 保存(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] {
    // Closing takes the focus from a position box, and 位置入力確定 would then move the part once more;
    // without a target it returns at once.
    移動対象 = nullptr;
    reject();
  });

  // Opening.
  フォーム位置復元(this, 11700, 8300);
  Picture2->hide();
  左上設定(Picture小切手外枠, 配置値(Picture2).left(), 配置値(Picture2).top());
  const QDate 振出日 = QDate::currentDate();
  const QStringList 今日 = 小切手::振出日部分(振出日);
  // the caption names the era the year digits count in
  if (const QString 元号 = 小切手::振出日元号(振出日); !元号.isEmpty()) Lbl平成->setText(元号);
  Txt年->setText(今日[0]);
  Txt月->setText(今日[1]);
  Txt日->setText(今日[2]);
  日本語フォント一覧作成();
  // Settings that cannot be read now: the window says so and closes.
  if (!障害表示(this, [this] {
        // Read inside the guarded call, so that a failure ends in 開けずに閉じる and no half-filled
        // layout is offered for editing.
        const 小切手::設定 s = 小切手::設定読込み();
        const QString 書体 = s.社名フォント名.trimmed().isEmpty() ? 小切手::既定社名フォント : s.社名フォント名;
        // A stored face the system no longer lists stays chosen, so saving keeps it.
        if (Combo1->findText(書体) < 0) Combo1->insertItem(0, 書体);
        Combo1->setCurrentIndex(Combo1->findText(書体));
        左上設定(Txt金額, s.金額位置.x(), s.金額位置.y());
        左上設定(Picture振出日, s.振出枠位置.x(), s.振出枠位置.y());
        // Year, month and day are stored relative to the date frame, the same way 保存 reads them,
        // so no offset is added here.
        左上設定(Txt年, s.年位置.x(), s.年位置.y());
        左上設定(Txt月, s.月位置.x(), s.月位置.y());
        左上設定(Txt日, s.日位置.x(), s.日位置.y());
        左上設定(Picture社名, s.会社名位置.x(), s.会社名位置.y());
        左上設定(Image2, s.渡り位置.x(), s.渡り位置.y());
        Txt住所->setText(s.住所);
        Txt会社名->setText(s.社名);
        Txt役職->setText(s.役職名);
        Txt代表社名->setText(s.代表社名);
        Lblフォルダ->setText(FUN小切手社名図形文字読込み(QStringLiteral("小切手社名図形")));
        // Takes its path from Lblフォルダ, so the label has to be filled first.
        画像読込み();
        Txtロゴ高さ->setText(s.図形大きさH);
        Txtロゴ横幅->setText(s.図形大きさW);
        // The window opens in text mode, even when a picture path is stored.
        Option文字->setChecked(true);
        編集画面作成設定();
      }))
    開けずに閉じる(this);
  Lbl作業内容->setText(QStringLiteral("編 集 中"));
}

void ChequeDesigner::画像読込み() {
  const QString パス = Lblフォルダ->text();
  QImage img;
  // A blank name, a missing file or one that is no picture: no picture.
  if (パス.isEmpty() || !QFileInfo(パス).isFile() || !img.load(パス)) {
    // Path and picture are cleared together, so a path that cannot be loaded is not kept on the
    // label for the preview or for saving.
    Lblフォルダ->clear();
    Image1 = QImage();
    return;
  }
  Image1 = img;
}

QString ChequeDesigner::FUN小切手社名図形文字読込み(const QString& 設定項目) {
  // If the item is stored more than once, the row with the lowest rowid wins.
  db::Query q(共通接続, "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = ? ORDER BY rowid LIMIT 1", {設定項目});
  if (!q.next()) return {};
  // The setting is appended to the picture folder. A blank value leaves the folder alone, which
  // 画像読込み drops because it is not a file.
  return 自社名欄::画像フォルダ() + q.text(0);
}

QString ChequeDesigner::FUN図形文字ファイル名取得(const QString& パス) {
  return 自社名欄::FUNイラスト文字ファイル名取得(パス);
}

// Converts the argument in place and then tests each character; the callers pass a copy, so the
// box keeps its text. Signs and decimal points give "ER", while an empty text gives "OK".
QString ChequeDesigner::FUN文字列点検(QString& 文字列) {
  文字列 = 小切手::半角化(文字列);
  static const QString 許可 = QStringLiteral("1234567890,壱弐参四五六七八九〇拾百千萬億兆");
  for (QChar c : 文字列)
    if (!許可.contains(c)) return QStringLiteral("ER");
  return QStringLiteral("OK");
}


void ChequeDesigner::日本語フォント一覧作成() {
  // The Windows faces the layouts name are drawn in substitutes; they lead.
  QStringList 書体{"ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック"};
  // Names beginning with "@" are the variants Windows lists for vertical writing. The test for
  // names already present keeps the four leading faces from appearing twice.
  for (const QString& f : QFontDatabase::families())
    if (!f.startsWith(u'@') && 請求書デザイン::FUN日本語フォントチェック(f) == 1 && !書体.contains(f)) 書体 << f;
  Combo1->addItems(書体);
}

// Brings the editing view in line with the chosen option. It can run at any time, as it sets the
// visibility, size and contents of the block afresh and hides the preview.
void ChequeDesigner::編集画面作成設定() {
  Picture2->hide();
  Frame社名設定枠->show();
  Frame位置モニター->show();
  Frame社名設定枠->raise();
  // The position is kept and only the size changes below, so switching between text and picture
  // leaves the block's top left corner where the user put it.
  const QRectF r = 配置値(Picture社名);
  const QList<QLineEdit*> 行{Txt住所, Txt会社名, Txt役職, Txt代表社名};
  if (Option文字->isChecked()) {
    Combo1->show();
    Com図形文字取込み->hide();
    Frame図形文字大きさ->hide();
    Lblフォルダ->hide();
    Picture社名->画像表示 = false;
    control_array::背景設定(Picture社名, QColor(224, 224, 224));
    配置(Picture社名, {r.left(), r.top(), 3630, 1000});
    for (QLineEdit* t : 行) {
      QFont f = t->font();
      // Only the family is replaced, so the signature stays larger than the other three lines.
      f.setFamily(Combo1->currentText());
      t->setFont(f);
      t->show();
    }
  } else {
    Combo1->hide();
    Com図形文字取込み->show();
    Frame図形文字大きさ->show();
    Lblフォルダ->show();
    control_array::背景設定(Picture社名, Qt::white);
    // The boxes hold millimetres and 換算 turns them into twips.
    配置(Picture社名, {r.left(), r.top(), 設定値数値(Txtロゴ横幅->text()) * 換算, 設定値数値(Txtロゴ高さ->text()) * 換算});
    Picture社名->画像 = Image1;
    Picture社名->画像表示 = true;
    for (QLineEdit* t : 行) t->hide();
  }
  Picture社名->update();
}

// Maps the control under the mouse to the part that moves. The year, month and day boxes move by
// themselves, while the captions beside them move the whole date frame; other controls give null.
QWidget* ChequeDesigner::移動項目(QObject* o) const {
  if (o == Txt金額 || o == Txt年 || o == Txt月 || o == Txt日 || o == Image2) return static_cast<QWidget*>(o);
  if (o == Picture振出日 || o == Lbl振出日 || o == Lbl平成 || o == Lbl年 || o == Lbl月 || o == Lbl日) return Picture振出日;
  if (o == Picture社名 || o == Txt住所 || o == Txt会社名 || o == Txt役職 || o == Txt代表社名) return Picture社名;
  return nullptr;
}

QString ChequeDesigner::項目名(QWidget* w) const {
  if (w == Txt金額) return QStringLiteral("金額欄");
  if (w == Picture振出日) return QStringLiteral("振出日欄");
  if (w == Txt年) return QStringLiteral("年欄");
  if (w == Txt月) return QStringLiteral("月欄");
  if (w == Txt日) return QStringLiteral("日欄");
  if (w == Picture社名) return QStringLiteral("社名欄");
  if (w == Image2) return QStringLiteral("銀行渡り");
  return {};
}

QPointF ChequeDesigner::絶対位置(QWidget* w) const {
  QPointF p = 配置値(w).topLeft();
  // Date boxes are placed inside the date frame, so its corner is added: a frame at 5000 with the
  // year box at 700 gives 5700 from the left of the cheque.
  if (日付欄(w)) p += 配置値(Picture振出日).topLeft();
  return p;
}

void ChequeDesigner::位置初期表示(QWidget* w) {
  const QPointF p = 絶対位置(w);
  Txt位置X->setText(表示mm(p.x()));
  Txt位置Y->setText(表示mm(p.y()));
  Lbl対象物->setText(項目名(w));
}

// Expects X and Y relative to the part's parent, limits them in place and moves the part. The
// boxes then show the distance from the cheque's edge, which for date boxes differs from X and Y.
void ChequeDesigner::位置点検制限(QWidget* w, double& X, double& Y) {
  double 限X, 限Y;
  if (日付欄(w)) {
    // A date box slides inside its frame: 3105 - 285 = 2820 is the farthest left edge, and the
    // zero limit for Y keeps it on the top line.
    限X = 配置値(Picture振出日).width() - 配置値(w).width();
    限Y = 0;
  } else {
    // The limit applies to the top left corner, so at least 200 twips of the part's area begin
    // inside the face and it can still be grabbed.
    限X = 配置値(Picture小切手).width() - 200;
    限Y = 配置値(Picture小切手).height() - 200;
  }
  X = std::clamp(X, 0.0, 限X);
  Y = std::clamp(Y, 0.0, 限Y);
  左上設定(w, X, Y);
  const QPointF p = 絶対位置(w);
  Txt位置X->setText(表示mm(p.x()));
  Txt位置Y->setText(表示mm(p.y()));
}

// Applies the number typed into one position box to the part selected last, then writes the
// accepted value back. 縦 chooses the vertical box; the other coordinate stays as it is.
void ChequeDesigner::位置入力確定(bool 縦) {
  QWidget* w = 移動対象;
  if (!w) return;
  const QRectF r = 配置値(w);
  if (!縦) {
    const double x = sql_functions::Val(Txt位置X->text()) * 換算;
    if (日付欄(w)) {
      // The typed distance counts from the cheque's edge, but the box is placed inside the frame.
      // With the frame at 5000, 6000 becomes 1000, while 8000 exceeds 5000 + 2820 and is set to
      // 2820, shown as 7820 in millimetres.
      const QRectF 枠 = 配置値(Picture振出日);
      const double 右 = 枠.width() - r.width();
      if (x < 枠.left()) {
        左上設定(w, 0, r.top());
        Txt位置X->setText(表示mm(枠.left()));
      } else if (x > 枠.left() + 右) {
        左上設定(w, 右, r.top());
        Txt位置X->setText(表示mm(枠.left() + 右));
      } else {
        左上設定(w, x - 枠.left(), r.top());
        Txt位置X->setText(表示mm(x));
      }
    } else {
      const double v = std::clamp(x, 0.0, 入力最大X);
      左上設定(w, v, r.top());
      Txt位置X->setText(表示mm(v));
    }
  } else if (日付欄(w)) {
    // A date box cannot move vertically, so the typed number is dropped and the frame's top is
    // shown again.
    左上設定(w, r.left(), 0);
    Txt位置Y->setText(表示mm(配置値(Picture振出日).top()));
  } else {
    const double v = std::clamp(sql_functions::Val(Txt位置Y->text()) * 換算, 0.0, 入力最大Y);
    左上設定(w, r.left(), v);
    Txt位置Y->setText(表示mm(v));
  }
}

void ChequeDesigner::図形大きさ確定(QLineEdit* 箱) {
  double v = 0;
  if (!vb::IsNumeric(箱->text(), &v)) {
    箱->setText(QStringLiteral("0"));
    beep::鳴らす();
    return;
  }
  // Millimetres: up to 100 wide and 50 high. A number outside 1 to the limit beeps and leaves the
  // block at its present size, as 150 in the width box does.
  const double 上限 = 箱 == Txtロゴ横幅 ? 100 : 50;
  if (v >= 1 && v <= 上限)
    編集画面作成設定();
  else
    beep::鳴らす();
}

void ChequeDesigner::図形文字取込み() {
  // Kept so that a picture that fails to load can give its place back to the path shown before.
  取込み前図形パス = Lblフォルダ->text();
  const QVariant v = NameBlockDesigner::FUNファイル取得設定();
  // This value means nothing is taken over: path and picture stay as they are.
  if (v.toString() == QStringLiteral("-1")) return;
  Lblフォルダ->setText(v.toString());
  if (Lblフォルダ->text().isEmpty()) {
    beep::鳴らす();
    return;
  }
  // Loaded into a local image first, so a file that cannot be read does not destroy the picture in
  // use.
  QImage img;
  if (!img.load(Lblフォルダ->text())) {
    msgbox::MsgBox(QStringLiteral("利用できないデータです"), msgbox::vbOKOnly);
    Lblフォルダ->setText(取込み前図形パス);
    return;
  }
  Image1 = img;
  const QRectF r = 配置値(Picture社名);
  配置(Picture社名, {r.left(), r.top(), 設定値数値(Txtロゴ横幅->text()) * 換算, 設定値数値(Txtロゴ高さ->text()) * 換算});
  Picture社名->画像 = Image1;
  Picture社名->update();
}

void ChequeDesigner::プレビュー切替() {
  QString t = Txt金額->text().trimmed();
  if (FUN文字列点検(t) == QStringLiteral("ER")) {
    msgbox::MsgBox(QStringLiteral("不適切な文字が含まれています"), msgbox::vbOKOnly);
    Txt金額->setFocus();
    return;
  }
  // The button's caption is the mode: "プレビュー" while editing, "編集へ" while the preview is shown. A
  // changed caption has to be changed in this test too.
  if (Comプレビュー->text() != QStringLiteral("プレビュー")) {
    Comプレビュー->setText(QStringLiteral("プレビュー"));
    Lbl作業内容->setText(QStringLiteral("編 集 中"));
    編集画面作成設定();
    return;
  }
  Comプレビュー->setText(QStringLiteral("編集へ"));
  Lbl作業内容->setText(QStringLiteral("プレビュー"));
  for (QWidget* w : std::initializer_list<QWidget*>{Frame社名設定枠, Frame位置モニター, Com図形文字取込み,
                                                     Frame図形文字大きさ, Lblフォルダ})
    w->hide();
  Picture2->show();
  Picture2->raise();
  // Called after the caption is switched, because a refused amount switches it back and hides the
  // preview again.
  プレビュー印刷画面作成(QStringLiteral("画面"));
}

void ChequeDesigner::印刷テスト() {
  QString t = Txt金額->text().trimmed();
  if (FUN文字列点検(t) == QStringLiteral("ER")) {
    msgbox::MsgBox(QStringLiteral("不適切な文字が含まれています"), msgbox::vbOKOnly);
    Txt金額->setFocus();
    return;
  }
  if (msgbox::MsgBox(QStringLiteral("印刷します。"), msgbox::vbYesNo | msgbox::vbExclamation) == msgbox::vbNo) return;
  プレビュー印刷画面作成(QStringLiteral("印刷"));
}

// Collects the controls into one drawing description and draws it on the printer for "印刷", or on
// the preview for other values. Both outputs therefore show the same layout, apart from the
// offsets of the test print.
void ChequeDesigner::プレビュー印刷画面作成(const QString& 宛先) {
  const bool 印刷 = 宛先 == QStringLiteral("印刷");
  const QString 金額 = 小切手::半角化(Txt金額->text());
  // Refuses a negative amount or a plain "0". The preview is hidden and the button reset, since
  // there is nothing to show.
  if (sql_functions::Val(金額) < 0 || 金額 == QStringLiteral("0")) {
    beep::鳴らす();
    Picture2->hide();
    Comプレビュー->setText(QStringLiteral("プレビュー"));
    msgbox::MsgBox(QStringLiteral("金額が適切では有りません"), msgbox::vbOKOnly);
    return;
  }
  小切手::図 z;
  z.金額 = 金額;
  z.金額位置 = 配置値(Txt金額).topLeft();
  z.年 = Txt年->text();
  z.月 = Txt月->text();
  z.日 = Txt日->text();
  // The drawing knows no date frame, so the date parts go in with positions from the cheque's
  // edge, unlike the relative ones that are saved.
  z.年位置 = 絶対位置(Txt年);
  z.月位置 = 絶対位置(Txt月);
  z.日位置 = 絶対位置(Txt日);
  const QRectF 枠 = 配置値(Picture社名);
  if (Option文字->isChecked()) {
    z.社名 = 小切手::図::社名種類::文字;
    z.社名フォント = Combo1->currentText().isEmpty() ? 小切手::金額フォント : Combo1->currentText();
    const auto 行 = [&](QLineEdit* t, double サイズ) {
      // Adds the line's place inside the block to the block's own: with the block at (4000, 2000),
      // the signature at (1440, 555) lands at (5440, 2555).
      return 小切手::図::行{t->text(), 枠.topLeft() + 配置値(t).topLeft(), サイズ};
    };
    z.社名行 = {行(Txt住所, 12), 行(Txt会社名, 12), 行(Txt役職, 12), 行(Txt代表社名, 18)};
    z.署名を役職幅で下げる = true;
  } else {
    z.社名 = 小切手::図::社名種類::図形;
    // With a blank path the block is drawn in picture mode without a picture, even if an earlier
    // one is still held in Image1.
    if (!Lblフォルダ->text().isEmpty()) {
      QImage img;
      // The file is read again to pick up changes; if that fails, the picture already loaded is
      // used.
      if (img.load(Lblフォルダ->text())) Image1 = img;
      z.社名画像 = Image1;
      z.社名画像枠 = 枠;
    }
  }
  z.渡り = true;
  z.渡り位置 = 配置値(Image2).topLeft();
  if (印刷) {
    // The test print puts the crossing mark 3000 twips right of its place.
    static constexpr 小切手::偏差 試し印刷偏差{{1600, -300}, {2500, 140}, {3000, 0}};
    // A printer error ends in a message here, so the window stays open with the layout unchanged.
    try {
      小切手::描画(printing::Printer(), true, z, 試し印刷偏差);
    } catch (const printing::印刷エラー& e) {
      msgbox::MsgBox(e.案内(), msgbox::vbOKOnly | msgbox::vbExclamation, {}, e.text());
    }
    return;
  }
  小切手::描画(Picture1->キャンバス(), false, z, {});
  // The drawing went to the preview's canvas; this asks the widget to repaint itself with it.
  Picture1->update();
}

// Gathers texts, positions, font and picture size from the controls and stores them as one design.
// The amount and the date texts are samples and are left out.
void ChequeDesigner::保存() {
  if (msgbox::MsgBox(QStringLiteral("振出人欄のデーターを保存します。"), msgbox::vbYesNo | msgbox::vbExclamation) ==
      msgbox::vbNo)
    return;
  小切手::設計値 v;
  v.住所 = Txt住所->text();
  v.社名 = Txt会社名->text();
  v.役職名 = Txt役職->text();
  v.代表社名 = Txt代表社名->text();
  // Positions are taken relative to each parent, the form in which the constructor puts them back;
  // absolute values would shift the date boxes by the frame's offset at the next opening.
  v.金額位置 = 配置値(Txt金額).topLeft();
  v.振出枠位置 = 配置値(Picture振出日).topLeft();
  v.年位置 = 配置値(Txt年).topLeft();
  v.月位置 = 配置値(Txt月).topLeft();
  v.日位置 = 配置値(Txt日).topLeft();
  v.会社名位置 = 配置値(Picture社名).topLeft();
  v.渡り位置 = 配置値(Image2).topLeft();
  v.社名フォント名 = Combo1->currentText();
  v.図形大きさH = Txtロゴ高さ->text();
  v.図形大きさW = Txtロゴ横幅->text();
  v.図形パス = Lblフォルダ->text();
  const 小切手::保存結果 r = 小切手::設計保存(v);
  if (!r.成功) {
    const QString 文 = QStringLiteral("振出人欄のデーターを保存出来ませんでした");
    // the book's own text behind the detail button
    if (r.原因) 障害通知(画面障害文(r.原因, this), 文);
    else msgbox::MsgBox(文 + QStringLiteral("\r\r") + r.内容, msgbox::vbOKOnly | msgbox::vbExclamation);
    // The window stays open after a failure, so the layout is not lost and saving can be tried
    // again.
    return;
  }
  msgbox::MsgBox(QStringLiteral("振出人欄のデーターを保存完了しました。"), msgbox::vbOKOnly);
}

bool ChequeDesigner::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  if (QWidget* 項目 = 移動項目(o)) {
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove) {
      auto* m = static_cast<QMouseEvent*>(e);
      // Mouse positions come in pixels and the layout is in twips. Converting 1000 pixels and
      // dividing gives a factor with decimals, for example 15000 / 1000 = 15 at 96 dpi.
      const QPointF p(screen::pixelsToTwipsX(1000) / 1000.0 * m->position().x(),
                      screen::pixelsToTwipsY(1000) / 1000.0 * m->position().y());
      if (t == QEvent::MouseButtonPress) {
        移動対象 = 項目;
        // Remembers where inside the control the mouse took hold, so that the part does not jump
        // its corner to the pointer.
        掴み位置 = p;
        位置初期表示(項目);
        // A text box still takes the press, so its text is edited in place.
        return qobject_cast<QLineEdit*>(o) == nullptr;
      }
      // Moves count with just the left button down and on the part that was pressed. Otherwise a
      // text box still receives the event for its own use.
      if (m->buttons() != Qt::LeftButton || 移動対象 != 項目) return qobject_cast<QLineEdit*>(o) == nullptr;
      const QRectF r = 配置値(項目);
      // The pointer is measured inside the moving control: a part at 1000 held at 50 with the
      // pointer at 80 goes to 1030. After the move the pointer is at 50 again, so the difference
      // does not add up.
      double X = r.left() + p.x() - 掴み位置.x(), Y = r.top() + p.y() - 掴み位置.y();
      位置点検制限(項目, X, Y);
      // Taken here, so dragging over a text box moves the part and does not select text.
      return true;
    }
    return false;
  }
  if (o == Txt位置X || o == Txt位置Y) {
    if (Enterキー(e)) {
      auto* 箱 = static_cast<QLineEdit*>(o);
      if (!移動対象) {
        msgbox::MsgBox(QStringLiteral("先に移動対象をクリックして決めて下さい"), msgbox::vbOKOnly);
        箱->clear();
      } else {
        // Moving the focus is enough: the box being left gets FocusOut, and that applies its
        // value.
        焦点(箱 == Txt位置X ? Txt位置Y : Txt位置X);
      }
      return true;
    }
    // Losing the focus by switching windows is not the end of typing, so the value waits until the
    // user leaves the box itself.
    if (t == QEvent::FocusOut && !box_events::窓切替(e)) 位置入力確定(o == Txt位置Y);
    return false;
  }
  if (o == Txtロゴ横幅 || o == Txtロゴ高さ) {
    if (Enterキー(e)) {
      // Enter leads from the width to the height and from there to the save button; leaving each
      // box applies its size.
      焦点(o == Txtロゴ横幅 ? static_cast<QWidget*>(Txtロゴ高さ) : Com保存);
      return true;
    }
    if (t == QEvent::FocusOut && !box_events::窓切替(e)) 図形大きさ確定(static_cast<QLineEdit*>(o));
    return false;
  }
  return QDialog::eventFilter(o, e);
}

// Accepting and rejecting the dialog both end here. The target is dropped before the window
// closes, so a late FocusOut does not move a part.
void ChequeDesigner::done(int r) {
  移動対象 = nullptr;
  フォーム位置保存(this);
  QDialog::done(r);
}

// Its "閉じる" is no Esc button: Esc keeps the layout being edited.
void ChequeDesigner::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    // Accepted without any action, because QDialog would take Escape as a rejection and close the
    // window.
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}
