/*
 * Builds the cheque dialog and keeps its preview in step with what is chosen or typed. The amounts
 * run one way: the total gives the transfer fee, total less fee gives the face amount, and 小切手印刷実行
 * turns the face amount, date and options into one 小切手::図. That figure is drawn on the preview
 * canvas or on the printer, so both come from the same data. 準備 fills the fields before 小切手印刷
 * opens the window. The stored settings are read again at each drawing, so the designer's changes
 * appear without reopening.
 */
#include "reports/ui/cheque_print_screen.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "common/settings.h"
#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"
#include "reports/ui/cheque_designer.h"

using control_array::配置;

namespace {

const QColor 地色(192, 255, 192);
const QColor ボタン色(255, 192, 128);

// The caption goes to setText or setTitle by type; if constexpr keeps those calls out of types
// that lack them, such as a plain QWidget. For the remaining types a caption passed in is dropped.
template <class W>
W* 作る(QWidget* 親, const char* 名前, const QRectF& 場所, const QString& 見出し = {}) {
  auto* w = new W(親);
  w->setObjectName(QString::fromUtf8(名前));
  配置(w, 場所);
  if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_base_of_v<QLabel, W>) w->setText(見出し);
  if constexpr (std::is_base_of_v<QGroupBox, W>) w->setTitle(見出し);
  return w;
}

// The type is tested first because the cast to QKeyEvent is valid for key events alone. Key_Return
// is the main key, Key_Enter the one on the keypad.
bool Enterキー(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}

}  // namespace

// The canvas draws into the target this widget shares with it. The header declares 先_ before
// キャンバス_, and members are built in that order, so the target exists when the canvas takes it.
ChequePreview::ChequePreview(QSizeF twips, QWidget* parent)
    : QWidget(parent),
      先_(std::make_shared<printing::プレビュー出力先>(twips)),
      キャンバス_(std::make_unique<printing::キャンバス>(先_)) {}

// Defined here because the header only forward-declares the canvas, and unique_ptr needs the
// complete type to delete it.
ChequePreview::~ChequePreview() = default;

QImage ChequePreview::画像() const { return 先_->ページ(1); }

// Stretches the page over the whole widget without keeping its proportions. They stay right as
// long as the canvas size and the placement in the constructor are both 8028 x 3783.
void ChequePreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(rect(), 画像());
}

ChequePrintScreen::ChequePrintScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form小切手印刷"));
  setWindowTitle(QStringLiteral("小切手印刷"));
  control_array::背景設定(this, 地色);

  // Made before Picture1, so this grey backing lies beneath the preview; siblings created later
  // stack on top.
  Picture2 = 作る<QWidget>(this, "Picture2", {105, 195, 8595, 4350});
  control_array::背景設定(Picture2, QColor(224, 224, 224));
  Picture1 = new ChequePreview(QSizeF(8028, 3783), this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  配置(Picture1, {390, 480, 8028, 3783});

  Check渡り印字有無 = 作る<QCheckBox>(this, "Check渡り印字有無", {9735, 2235, 1530, 300}, "渡りの印字有無");
  Frame金額欄 = 作る<QGroupBox>(this, "Frame金額欄", {9585, 2640, 1755, 720}, "金額欄");
  Check漢字印字 = 作る<QCheckBox>(Frame金額欄, "Check漢字印字", {165, 270, 1560, 315}, "漢字で印字する");
  Frame社名欄 = 作る<QGroupBox>(this, "Frame社名欄", {9585, 3420, 1755, 1305}, "社名欄の文字種");
  Option標準文字 = 作る<QRadioButton>(Frame社名欄, "Option標準文字", {120, 285, 1440, 195}, "標準文字");
  control_array::印を行に収める(Option標準文字);
  Option図形文字 = 作る<QRadioButton>(Frame社名欄, "Option図形文字", {120, 600, 1440, 195}, "図形文字");
  control_array::印を行に収める(Option図形文字);
  Option社名文字無し = 作る<QRadioButton>(Frame社名欄, "Option社名文字無し", {135, 930, 1380, 255}, "社名文字無し");

  MSHFlexGrid1 = 作る<FlexGrid>(this, "MSHFlexGrid1", {165, 4920, 7650, 2895});
  MSHFlexGrid1->setFont(screen_font::字体(9, false, screen_font::固定幅));

  const QFont 日付字体 = screen_font::字体(12);
  Lbl振出日 = 作る<QLabel>(this, "Lbl振出日", {7935, 5115, 765, 210}, "振出日");
  Lbl平成 = 作る<QLabel>(this, "Lbl平成", {8700, 5115, 500, 210}, "平成");
  Txt年 = 作る<QLineEdit>(this, "Txt年", {9240, 5070, 420, 315});
  Lbl年 = 作る<QLabel>(this, "Lbl年", {9690, 5115, 240, 210}, "年");
  Txt月 = 作る<QLineEdit>(this, "Txt月", {9960, 5070, 420, 315});
  Lbl月 = 作る<QLabel>(this, "Lbl月", {10410, 5115, 240, 210}, "月");
  Txt日 = 作る<QLineEdit>(this, "Txt日", {10695, 5070, 420, 315});
  Lbl日 = 作る<QLabel>(this, "Lbl日", {11145, 5115, 240, 210}, "日");
  for (QLineEdit* t : {Txt年, Txt月, Txt日}) {
    t->setFont(日付字体);
    t->setMaxLength(2);
  }
  const QFont 金額字体 = screen_font::字体(11.25);
  Label7 = 作る<QLabel>(this, "Label7", {7935, 5610, 600, 240}, "総額");
  Txt総額 = 作る<QLineEdit>(this, "Txt総額", {8565, 5580, 2040, 285});
  Label8 = 作る<QLabel>(this, "Label8", {7935, 6090, 640, 400}, "振込　手数料");
  Label8->setWordWrap(true);
  Txt振込手数料 = 作る<QLineEdit>(this, "Txt振込手数料", {8580, 6090, 1050, 330});
  Txt総額->setFont(金額字体);
  Txt振込手数料->setFont(金額字体);
  Frame手数料 = 作る<QGroupBox>(this, "Frame手数料", {9660, 5985, 1215, 540});
  Option手数料有り = 作る<QRadioButton>(Frame手数料, "Option手数料有り", {30, 90, 1155, 210}, "手数料有り");
  Option手数料無し = 作る<QRadioButton>(Frame手数料, "Option手数料無し", {30, 330, 1155, 180}, "手数料無し");
  control_array::印を行に収める(Option手数料無し);
  Label3 = 作る<QLabel>(this, "Label3", {7935, 6705, 600, 240}, "額面");
  Txt金額 = 作る<QLineEdit>(this, "Txt金額", {8550, 6675, 2100, 300});
  Txt金額->setFont(screen_font::字体(11.25, false, 小切手::金額フォント));
  for (QLineEdit* e : {Txt年, Txt月, Txt日, Txt総額, Txt振込手数料, Txt金額}) 入力モード設定(e, 入力モード::オフ);

  Comデザイン設定 = 作る<QPushButton>(this, "Comデザイン設定", {8040, 7455, 1185, 255}, "デザイン設定");
  Com印刷 = 作る<QPushButton>(this, "Com印刷", {9330, 7290, 1065, 450}, "印  刷");
  Comキャンセル = 作る<QPushButton>(this, "Comキャンセル", {10470, 7290, 915, 450}, "閉じる");
  for (QPushButton* b : {Comデザイン設定, Com印刷, Comキャンセル}) {
    // QDialog would otherwise let Enter click one of these buttons; Enter in the fields belongs to
    // eventFilter.
    b->setAutoDefault(false);
    control_array::背景設定(b, ボタン色);
  }

  for (QLineEdit* t : {Txt年, Txt月, Txt日, Txt金額, Txt総額, Txt振込手数料}) t->installEventFilter(this);

  control_array::押下で動作(Option手数料有り, [this](Qt::MouseButton) {
    障害表示(this, [&] {
      // Checked before the sums, because 振込み手数料金額算出 reads this button's state, and the face amount
      // in turn reads the fee it writes.
      Option手数料有り->setChecked(true);
      振込み手数料金額算出();
      額面金額の算出();
      再表示();
    });
  });
  control_array::押下で動作(Option手数料無し, [this](Qt::MouseButton) {
    障害表示(this, [&] {
      Option手数料無し->setChecked(true);
      振込み手数料金額算出();
      額面金額の算出();
      再表示();
    });
  });
  connect(MSHFlexGrid1, &FlexGrid::clicked, this, [this] { 障害表示(this, [&] { 支払先選択(MSHFlexGrid1->Row()); }); });
  connect(Check漢字印字, &QCheckBox::clicked, this, [this] {
    障害表示(this, [&] {
      if (vb::IsNumeric(Txt金額->text())) {
        再表示();
      } else {
        msgbox::MsgBox(QStringLiteral("金額の設定が間違っています"), msgbox::vbOKOnly);
        Txt金額->setFocus();
      }
    });
  });
  // clicked comes from the user alone, not from setChecked, so loading the stored value in
  // 渡りの印字有無読込みセット does not write it back.
  connect(Check渡り印字有無, &QCheckBox::clicked, this, [this](bool on) {
    障害表示(this, [&] {
      設定値書込み(QStringLiteral("小切手渡りの印字有無"), on ? QStringLiteral("1") : QStringLiteral("0"));
      再表示();
    });
  });
  // The stored words must stay the same as those 社名印字データ種読込みセット compares. The inner lambda copies
  // the pointer 値, which is good for the window's life because the callers pass string literals.
  const auto 社名選択 = [this](QRadioButton* b, const char* 値) {
    connect(b, &QRadioButton::clicked, this, [this, 値] {
      障害表示(this, [&] {
        設定値書込み(QStringLiteral("小切手印字社名データ種"), QString::fromUtf8(値));
        再表示();
      });
    });
  };
  社名選択(Option標準文字, "標準文字");
  社名選択(Option図形文字, "図形文字");
  社名選択(Option社名文字無し, "無し");
  connect(Comデザイン設定, &QPushButton::clicked, this, [this] {
    障害表示(this, [&] {
      ChequeDesigner d(this);
      d.exec();
      再表示();
    });
  });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 印刷処理(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { reject(); });
}

void ChequePrintScreen::小切手印刷(const QString& 年月, const QString& 仕先ID) {
  // Books that cannot be read now: said so, and the window does not open.
  if (!障害表示(this, [&] { 準備(年月, 仕先ID); })) return;
  exec();
}

// The order matters: the month is kept first because the supplier list and the opening total are
// looked up by it, and the fee option and total are set before the fee and face amount are worked
// out from them.
void ChequePrintScreen::準備(const QString& 年月, const QString& 仕先ID) {
  基準年月 = 年月;
  const QString ID = 仕先ID.trimmed();
  フォーム位置復元(this, 11700, 8300);
  小切手::印刷画面項目点検();
  const QDate 振出日 = QDate::currentDate();
  const QStringList 今日 = 小切手::振出日部分(振出日);
  // the caption names the era the year digits count in
  if (const QString 元号 = 小切手::振出日元号(振出日); !元号.isEmpty()) Lbl平成->setText(元号);
  Txt年->setText(今日[0]);
  Txt月->setText(今日[1]);
  Txt日->setText(今日[2]);
  渡りの印字有無読込みセット();
  社名印字データ種読込みセット();
  Option手数料有り->setChecked(true);
  支払先一覧作成();
  Txt総額->setText(小切手::総額初期値(ID, 基準年月));
  振込み手数料金額算出();
  額面金額の算出();
  再表示();
}

// Row 0 holds the headings, so balance r stands in grid row r + 1. Column 0 is left blank with no
// width. With no balances only the heading row remains.
void ChequePrintScreen::支払先一覧作成() {
  const QList<小切手::残高行> 行 = 小切手::買掛残高一覧(基準年月);
  FlexGrid* g = MSHFlexGrid1;
  g->setCols(5);
  g->setFixedCols(0);
  g->setRows(int(行.size()) + 1);
  const QStringList 見出し{QString(), "仕先ID", "会社名", "買掛残高", "住所"};
  const double 幅[] = {0, 800, 1800, 1200, 3500};
  for (int c = 0; c < 5; ++c) {
    g->setColWidth(c, 幅[c]);
    g->setTextMatrix(0, c, 見出し[c]);
  }
  for (int r = 0; r < 行.size(); ++r) {
    const 小切手::残高行& l = 行[r];
    g->setTextMatrix(r + 1, 1, l.仕先ID);
    g->setTextMatrix(r + 1, 2, l.会社名);
    // Leading blanks pad the amount, so the digits line up in the grid's fixed-pitch font. 支払先選択
    // trims them off again.
    g->setTextMatrix(r + 1, 3, vb::Format(vb::Format(l.買掛残高, "#,##0"), "@@@@@@@@@@@"));
    g->setTextMatrix(r + 1, 4, l.住所);
  }
}

void ChequePrintScreen::支払先選択(int 行) {
  // Row 0 is the heading. With an empty list Rows() is 1, so no click gets past this test.
  if (行 < 1 || 行 >= MSHFlexGrid1->Rows()) return;
  Txt総額->setText(MSHFlexGrid1->TextMatrix(行, 3).trimmed());
  振込み手数料金額算出();
  額面金額の算出();
  再表示();
}

// When the first check answers true the box is simply ticked. Otherwise a stored "1" ticks it, "0"
// clears it, and another value leaves it as it stands.
void ChequePrintScreen::渡りの印字有無読込みセット() {
  if (小切手::項目保存スペース点検(QStringLiteral("小切手渡りの印字有無"), QStringLiteral("69"), QStringLiteral("1"))) {
    Check渡り印字有無->setChecked(true);
    return;
  }
  const QString v = FUN設定値読込み(QStringLiteral("小切手渡りの印字有無")).trimmed();
  if (v == QStringLiteral("1"))
    Check渡り印字有無->setChecked(true);
  else if (v == QStringLiteral("0"))
    Check渡り印字有無->setChecked(false);
}

// A value other than 図形文字 or 無し, an empty one included, falls back to standard characters.
void ChequePrintScreen::社名印字データ種読込みセット() {
  const QString v = FUN設定値読込み(QStringLiteral("小切手印字社名データ種"));
  if (v == QStringLiteral("図形文字"))
    Option図形文字->setChecked(true);
  else if (v == QStringLiteral("無し"))
    Option社名文字無し->setChecked(true);
  else
    Option標準文字->setChecked(true);
}

// Overwrites the fee box, so a fee typed by hand is lost whenever the total is entered again, a
// supplier is chosen or a fee option is pressed.
void ChequePrintScreen::振込み手数料金額算出() {
  QString t = Txt総額->text();
  const double 総額 = FUNコンマ除去数値(t);
  Txt振込手数料->setText(vb::Format(小切手::振込み手数料(総額, Option手数料有り->isChecked()), "0"));
}

// Rewrites the fee without commas and sets the face amount to total less fee: 110,000 with a fee
// of 660 gives "109,340". A fee above the total gives a negative amount here, which 印刷処理 refuses.
void ChequePrintScreen::額面金額の算出() {
  QString t = Txt総額->text();
  const double 総額 = FUNコンマ除去数値(t);
  QString f = Txt振込手数料->text();
  const double 手数料 = FUNコンマ除去数値(f);
  Txt振込手数料->setText(vb::Format(手数料, "0"));
  Txt金額->setText(vb::Format(総額 - 手数料, "#,##0"));
}

小切手::図::社名種類 ChequePrintScreen::社名種類() const {
  if (Option図形文字->isChecked()) return 小切手::図::社名種類::図形;
  if (Option社名文字無し->isChecked()) return 小切手::図::社名種類::無し;
  return 小切手::図::社名種類::文字;
}

// A destination other than "印刷" means the preview. In kanji mode an amount that is not numeric
// becomes an empty text and is not handed to the converter; otherwise the typed amount goes
// through in half-width form.
void ChequePrintScreen::小切手印刷実行(const QString& 宛先) {
  const bool 印刷 = 宛先 == QStringLiteral("印刷");
  QString 金額;
  if (Check漢字印字->isChecked())
    金額 = vb::IsNumeric(Txt金額->text()) ? 小切手::FUN漢字に変換(Txt金額->text()) : QString();
  else
    金額 = 小切手::半角化(Txt金額->text());
  const 小切手::図 z = 小切手::設定から図(小切手::設定読込み(), 金額, Txt年->text(), Txt月->text(), Txt日->text(),
                                          社名種類(), Check渡り印字有無->isChecked());
  if (印刷) {
    try {
      // Printer errors are told to the user here; other faults pass on to the caller's 障害表示.
      小切手::描画(printing::Printer(), true, z, 小切手::印刷偏差);
    } catch (const printing::印刷エラー& e) {
      msgbox::MsgBox(e.案内(), msgbox::vbOKOnly | msgbox::vbExclamation, {}, e.text());
    }
    return;
  }
  小切手::描画(Picture1->キャンバス(), false, z, 小切手::画面偏差);
  // Drawing on the canvas does not touch the widget, so a repaint has to be asked for.
  Picture1->update();
}

// The numeric test also fills 金額, which the later tests rely on. Zero and negative amounts get
// their own message, and the question comes last, so it is put only for an amount that can be
// printed.
void ChequePrintScreen::印刷処理() {
  double 金額 = 0;
  if (!vb::IsNumeric(Txt金額->text(), &金額) || !小切手::印字可能金額(金額)) {
    msgbox::MsgBox(QStringLiteral("金額の 設定が 間違っています"), msgbox::vbOKOnly);
    Txt金額->setFocus();
    return;
  }
  if (金額 <= 0) {
    msgbox::MsgBox(QStringLiteral("金額が ０円以下での 印刷は出来ません"), msgbox::vbOKOnly);
    Txt金額->setFocus();
    return;
  }
  if (msgbox::MsgBox(QStringLiteral("印刷します。"), msgbox::vbYesNo | msgbox::vbExclamation) == msgbox::vbNo) return;
  小切手印刷実行(QStringLiteral("印刷"));
}

// Enter in the total recomputes fee and face amount; Enter in the fee recomputes the face amount
// alone, so the typed fee stays. In the date and face amount boxes it only redraws, which keeps a
// face amount typed by hand. Returning true stops the key from reaching the dialog.
bool ChequePrintScreen::eventFilter(QObject* o, QEvent* e) {
  if (!Enterキー(e)) return QDialog::eventFilter(o, e);
  障害表示(this, [&] {
    if (o == Txt総額) {
      振込み手数料金額算出();
      額面金額の算出();
    } else if (o == Txt振込手数料) {
      額面金額の算出();
    }
    再表示();
    Com印刷->setFocus();
  });
  return true;
}

// Accepting, rejecting and closing the dialog all end here, so the position is saved whichever way
// it is left.
void ChequePrintScreen::done(int r) {
  フォーム位置保存(this);
  QDialog::done(r);
}

// Its "閉じる" is no Esc button: Esc keeps the cheque being filled in.
void ChequePrintScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}
