/*
 * Runs a modal dialog for one customer's own message and hands the outcome back by reference.
 * 個別メッセージ取得 creates a dialog per call, fills its controls from the arguments, runs it and then
 * reads the static 確定 members, which 完了 and キャンセル have written and which outlive the dialog
 * object. 確定済み_ belongs to the single dialog and tells whether this opening settled an outcome.
 * The constructor builds the font and size lists first, so the caller's values, put in afterwards,
 * replace the defaults.
 */
#include "print_forms/ui/invoice_message_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "common/month_lists.h"
#include "name_block/ui/name_block_widgets.h"
#include "platform/printing.h"
#include "platform/ui/control_array.h"
#include "print_forms/invoice_design.h"

namespace {

// Turns twips into pixels at 15 to the pixel, rounding to the nearest: the dialog's 10110 by 3540
// becomes 674 by 236.
int px(double twips) { return int(twips / 15.0 + 0.5); }
QString 色(int r, int g, int b) { return QStringLiteral("rgb(%1,%2,%3)").arg(r).arg(g).arg(b); }

// Empty until 位置指定 is called. After that the same place serves every later opening, as nothing in
// the code clears it.
std::optional<QPoint> 指定位置;

}  // namespace

InvoiceMessageDialog::InvoiceMessageDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("各_請求書個別メッセージ作成"));
  setWindowTitle(QStringLiteral("個別メッセージ作成"));
  setModal(true);
  setFixedSize(px(10110), px(3540));
  setStyleSheet(QStringLiteral("InvoiceMessageDialog{background:") + 色(192, 255, 255) + ";}");
  setAttribute(Qt::WA_StyledBackground);
  auto 置 = [](QWidget* w, double l, double t, double wd, double h) { w->setGeometry(px(l), px(t), px(wd), px(h)); };
  auto ラベル = [&](const QString& 文, double l, double t, double w, double h, bool 緑) {
    auto* x = new QLabel(文, this);
    置(x, l, t, w, h);
    if (緑) x->setStyleSheet("color:" + 色(0, 128, 0) + ";");
    // The substitute faces run wider than the ones the layout was made for.
    x->resize(std::max(x->width(), x->sizeHint().width()), x->height());
    return x;
  };
  ラベル(QStringLiteral("ここに お客様への　個別の　メッセージを　書きます。"), 300, 345, 4335, 240, true)
      ->setObjectName("Label1");
  Txtメッセージ = new QPlainTextEdit(this);
  Txtメッセージ->setObjectName("Txtメッセージ");
  Txtメッセージ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Txtメッセージ->setAttribute(Qt::WA_InputMethodEnabled);
  置(Txtメッセージ, 270, 630, 9570, 1470);
  ラベル(QStringLiteral("書体"), 495, 2280, 450, 195, false)->setObjectName("Label5");
  Combo1 = new QComboBox(this);
  Combo1->setObjectName("Combo1");
  Combo1->setEditable(true);
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  置(Combo1, 900, 2205, 2415, 300);
  ラベル(QStringLiteral("文字の大きさ"), 3555, 2265, 1020, 195, false)->setObjectName("Label6");
  Comboサイズ = new QComboBox(this);
  Comboサイズ->setObjectName("Comboサイズ");
  Comboサイズ->setEditable(true);
  Comboサイズ->setInsertPolicy(QComboBox::NoInsert);
  置(Comboサイズ, 4665, 2205, 1125, 300);
  ラベル(QStringLiteral("文字の色"), 6060, 2265, 765, 195, false)->setObjectName("Label7");
  Picture色 = new ColourSwatch(this);
  Picture色->setObjectName("Picture色");
  置(Picture色, 6840, 2205, 1185, 300);
  auto ボタン = [&](const char* n, const QString& 題, double t) {
    auto* b = new QPushButton(題, this);
    b->setObjectName(QString::fromUtf8(n));
    // In a QDialog a push button is an auto-default one, which Enter in another field would press.
    // Switched off, Enter in the font or size box does not finish the dialog.
    b->setAutoDefault(false);
    control_array::背景設定(b, QColor(255, 192, 128));
    置(b, 8295, t, 1350, 420);
    return b;
  };
  Com完了 = ボタン("Com完了", QStringLiteral("完了"), 2385);
  Comキャンセル = ボタン("Comキャンセル", QStringLiteral("キャンセル"), 3000);
  ラベル(QStringLiteral("個別メッセージは 個々の お客様毎に メッセージを 書き込んで置く事が出来るものです。"), 300, 2625,
        7110, 225, true)
      ->setObjectName("Label2");
  ラベル(QStringLiteral("作成したメッセージを 請求書の 空いているスペースに マウスで 移動して 印刷します。"), 300, 2925,
        7305, 225, true)
      ->setObjectName("Label4");
  ラベル(QStringLiteral("記憶保持はしませんので 請求書の発行を 閉じた時点で 消えてなくなります。"), 300, 3225, 7455, 225,
        true)
      ->setObjectName("Label3");
  setTabOrder(Txtメッセージ, Com完了);
  setTabOrder(Com完了, Comキャンセル);
  setTabOrder(Comキャンセル, Combo1);
  setTabOrder(Combo1, Picture色);
  setTabOrder(Picture色, Comboサイズ);
  // Tab leaves the message box for 完了 instead of writing a tab character into the text.
  Txtメッセージ->setTabChangesFocus(true);

  connect(Com完了, &QPushButton::clicked, this, [this] { 完了(); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { キャンセル(); });
  connect(Picture色, &ColourSwatch::clicked, this, [this] {
    // A negative result means no colour was picked, and the swatch keeps the one it has.
    const int c = FUN色選択(Picture色->色());
    if (c >= 0) Picture色->色設定(c);
  });
  書体サイズ一覧作成();
}

int16_t InvoiceMessageDialog::FUN日本語フォントチェック(const QString& フォント名) {
  return 請求書デザイン::FUN日本語フォントチェック(フォント名);
}

void InvoiceMessageDialog::位置指定(int 左, int 上) { 指定位置 = QPoint(左, 上); }

void InvoiceMessageDialog::書体サイズ一覧作成() {
  for (const QString& f : QFontDatabase::families())
    if (!f.startsWith(u'@') && FUN日本語フォントチェック(f) == 1) Combo1->addItem(f);
  // The first item added to an empty combo becomes its text, so the default font is set after the
  // list is filled.
  Combo1->setEditText(QStringLiteral("ＭＳ 明朝"));
  // The sizes the current printer's font really takes.
  printing::キャンバス& p = printing::Printer();
  const double 元 = p.FontSize;
  for (int s = 6; s <= 60; ++s) {
    // The size is set and read back, and the value read back goes into the list. It can differ
    // from s where the canvas adjusts it.
    p.FontSize = s;
    Comboサイズ->addItem(QString::number(p.FontSize));
  }
  // The printer canvas is shared with the invoice printing, so its size is put back.
  p.FontSize = 元;
}

void InvoiceMessageDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Held on the screen.
  const QRect 画面 = screen() ? screen()->availableGeometry() : QRect(0, 0, 1280, 1024);
  QRect r = frameGeometry();
  int x = r.x(), y = r.y();
  // Each lower limit is tested before the upper one. With an area whose bottom() is 1039, a frame
  // 300 high at y 900 would end at 1200 and is moved to 739.
  if (y < 画面.top()) y = 画面.top();
  if (y + r.height() > 画面.bottom()) y = 画面.bottom() - r.height();
  if (x < 画面.left()) x = 画面.left();
  if (x + r.width() > 画面.right()) x = 画面.right() - r.width();
  if (x != r.x() || y != r.y()) move(x, y);
}

// Writes the controls into the static outcome. Line ends go back to CR LF, the form the invoice
// screen splits the message by. A typed size such as 72 or "abc" leaves 確定サイズ as 個別メッセージ取得 preset
// it.
void InvoiceMessageDialog::完了() {
  確定結果 = QStringLiteral("OK");
  確定メッセージ = Txtメッセージ->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
  bool 数 = false;
  const float s = Comboサイズ->currentText().trimmed().toFloat(&数);
  // A size that is no font size keeps the one the message had.
  if (数 && s >= 6 && s <= 60) 確定サイズ = s;
  確定書体 = Combo1->currentText();
  確定色 = Picture色->色();
  // Without this mark 個別メッセージ取得 would take the opening for a cancelled one, whatever 確定結果 says.
  確定済み_ = true;
  accept();
}

void InvoiceMessageDialog::キャンセル() {
  確定結果 = QStringLiteral("キャンセル");
  確定済み_ = true;
  reject();
}

void InvoiceMessageDialog::closeEvent(QCloseEvent* e) {
  // The close box takes nothing: the previous opening's outcome would
  // otherwise count as this customer's acceptance.
  if (!確定済み_) 確定結果 = QStringLiteral("キャンセル");
  QDialog::closeEvent(e);
}

// The arguments are both input and output, so copies are taken first and written back on the
// cancel path. On success 結果 is emptied, and a caller has only "キャンセル" to test for.
void InvoiceMessageDialog::個別メッセージ取得(QString& 結果, QString& メッセージ, float& サイズ, double& 色値, QString& 書体,
                                            QWidget* 親) {
  const QString m0 = メッセージ, f0 = 書体;
  const float s0 = サイズ;
  const double c0 = 色値;
  InvoiceMessageDialog d(親);
  d.Txtメッセージ->setPlainText(QString(メッセージ).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  d.Combo1->setEditText(書体);
  d.Comboサイズ->setEditText(QString::number(サイズ));
  d.Picture色->色設定(int(色値));
  // Preset for 完了, which leaves the size alone when the typed one is not between 6 and 60.
  確定サイズ = サイズ;
  // Moved before exec, so that showEvent still pulls a place outside the screen back in.
  if (指定位置) d.move(*指定位置);
  d.Txtメッセージ->setFocus();
  d.exec();
  // Esc ends a QDialog through reject without passing キャンセル, and 確定結果 would still hold the
  // previous opening's value.
  if (!d.確定済み_) 確定結果 = QStringLiteral("キャンセル");
  if (確定結果 != QStringLiteral("キャンセル")) {
    結果.clear();
    メッセージ = 確定メッセージ;
    サイズ = 確定サイズ;
    色値 = 確定色;
    書体 = 確定書体;
  } else {
    結果 = QStringLiteral("キャンセル");
    メッセージ = m0;
    サイズ = s0;
    色値 = c0;
    書体 = f0;
  }
}
