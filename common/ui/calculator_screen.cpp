/*
 * Builds a fixed-size calculator dialog and turns button signals, key presses and clicks on the
 * close mark into calls on the engine 計算_. Most steps end in 実行, which runs an optional engine
 * operation, copies the engine's 表示 to Label1 and gives the keyboard back to Text2. Key presses
 * reach キー through the event filter or keyPressEvent. For a call that wants a number, 関数準備 must
 * run before exec(), and 戻り値 is read after it. Positions are reckoned in twips and converted to
 * pixels for Qt.
 */
#include "common/ui/calculator_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "platform/pause.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "platform/ui/wrap_button.h"

using screen_font::字体;

namespace {
const QColor 背景色(192, 192, 255);
const QColor 釦色(255, 224, 192);
constexpr int 釦幅 = 420, 釦高 = 360;
constexpr int 計算不可ms = 2000;
// The tax keys' column ends 40 twips past the drawn 2925: the window is
// widened to hold it with the display's margin, the close mark in its corner.
constexpr int 窓幅 = 2925 + 160, 閉じる左 = 2745 + 160;

}  // namespace

// Left edge of column n in twips: columns are 460 apart, and from column 4 on they stand 80
// further right. Column 3 gives 1545, column 4 gives 2085.
int CalculatorScreen::FUN水平位置設定(int n) { return 165 + n * (釦幅 + 40) + (n >= 4 ? 80 : 0); }
// Rows count upward from the bottom one: row 0 lies at 1920, row 3 at 720.
int CalculatorScreen::FUN垂直位置設定(int n) { return 1920 - n * (釦高 + 40); }

CalculatorScreen::CalculatorScreen(QWidget* 親) : QDialog(親 ? 親 : screen_place::開く窓()) {
  setObjectName(QStringLiteral("電卓"));
  setWindowTitle(QStringLiteral("電卓"));
  setFixedSize(screen_place::twips(0, 0, 窓幅, 2430).size());
  control_array::背景設定(this, 背景色);
  setFont(字体(9));

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(screen_place::twips(120, 210, 2685, 315));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label1->setFont(字体(11.25, true));
  Label1->setAutoFillBackground(true);
  QPalette lp = Label1->palette();
  lp.setColor(QPalette::Window, Qt::black);
  lp.setColor(QPalette::WindowText, Qt::white);
  Label1->setPalette(lp);

  auto 釦 = [this](const QString& name, const QString& caption, int col, int row, int height = 釦高) {
    // The tall tax keys wrap their captions, too wide for one line.
    auto* b = height > 釦高 ? new 折返し釦(caption, this) : new QPushButton(caption, this);
    b->setObjectName(name);
    b->setGeometry(screen_place::twips(FUN水平位置設定(col), FUN垂直位置設定(row), 釦幅, height));
    // A clicked button must not take the keyboard from Text2. With auto-default off as well,
    // QDialog does not let Enter press a button; キー decides what Enter does.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    control_array::背景設定(b, 釦色);
    b->installEventFilter(this);
    return b;
  };
  // The digit keys form one control array: one name, told apart by "index".
  for (int d = 0; d <= 9; ++d) {
    // The digits 1 to 9 fill three columns from the bottom up: 5 goes to column (5-1)%3 = 1, row
    // (5-1)/3+1 = 2.
    Com数[d] = d == 0 ? 釦(QStringLiteral("Com数"), QStringLiteral("0"), 0, 0)
                      : 釦(QStringLiteral("Com数"), QString::number(d), (d - 1) % 3, (d - 1) / 3 + 1);
    Com数[d]->setProperty("index", d);
  }
  Comコンマ = 釦(QStringLiteral("Comコンマ"), QStringLiteral("．"), 1, 0);
  Comイコール = 釦(QStringLiteral("Comイコール"), QStringLiteral("〓"), 2, 0);
  Comプラス = 釦(QStringLiteral("Comプラス"), QStringLiteral("＋"), 3, 0);
  Comマイナス = 釦(QStringLiteral("Comマイナス"), QStringLiteral("－"), 3, 1);
  Com掛ける = 釦(QStringLiteral("Com掛ける"), QStringLiteral("×"), 3, 2);
  Com割る = 釦(QStringLiteral("Com割る"), QStringLiteral("÷"), 3, 3);
  ComOK = 釦(QStringLiteral("ComOK"), QStringLiteral("CR"), 4, 0);
  Comキャンセル = 釦(QStringLiteral("Comキャンセル"), QStringLiteral("Esc"), 4, 1);
  ComBACK = 釦(QStringLiteral("ComBACK"), QStringLiteral("BS"), 4, 2);
  Com全クリア = 釦(QStringLiteral("Com全クリア"), QStringLiteral("C"), 4, 3);
  // A tall key hangs down from the row it names. The one at row 3 runs from 720 to 1485 and ends
  // above this one, which starts at 1520.
  Com税抜き = 釦(QStringLiteral("Com税抜き"), QStringLiteral("税抜↓"), 5, 1, 765);
  Com税込み = 釦(QStringLiteral("Com税込み"), QStringLiteral("↑税込"), 5, 3, 765);

  Label2 = new QLabel(QStringLiteral("×"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setGeometry(screen_place::twips(閉じる左, 25, 180, 240));
  Label2->installEventFilter(this);

  Text2 = new QLineEdit(this);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setGeometry(screen_place::twips(1185, 1965, 240, 270));
  QPalette tp = Text2->palette();
  tp.setColor(QPalette::Base, 釦色);
  Text2->setPalette(tp);
  Text2->installEventFilter(this);
  // Behind the equals key, which keeps its caption in view: the box only
  // holds the keyboard.
  Text2->stackUnder(Comイコール);
  setFocusProxy(Text2);

  // Digits and the closing keys act on click; the operators and the point
  // as soon as the mouse button goes down.
  for (int d = 0; d <= 9; ++d)
    connect(Com数[d], &QPushButton::clicked, this, [this, d] {
      // 実行 takes only operations without arguments, so a digit goes to the engine directly and
      // 実行(nullptr) just refreshes the screen. The operators below do the same with their sign.
      計算_.数字(d);
      実行(nullptr);
    });
  connect(Comコンマ, &QPushButton::pressed, this, [this] { 実行(&電卓計算::小数点); });
  auto 演算 = [this](QPushButton* b, const QString& sign) {
    connect(b, &QPushButton::pressed, this, [this, sign] {
      計算_.演算子(sign);
      実行(nullptr);
    });
  };
  演算(Comプラス, QStringLiteral("＋"));
  演算(Comマイナス, QStringLiteral("－"));
  演算(Com掛ける, QStringLiteral("×"));
  演算(Com割る, QStringLiteral("÷"));
  connect(Comイコール, &QPushButton::clicked, this, [this] { 実行(&電卓計算::イコール); });
  connect(ComBACK, &QPushButton::clicked, this, [this] { 実行(&電卓計算::後退); });
  connect(Com全クリア, &QPushButton::clicked, this, [this] { 実行(&電卓計算::全クリア); });
  connect(Com税込み, &QPushButton::clicked, this, [this] { 実行(&電卓計算::税込み); });
  connect(Com税抜き, &QPushButton::clicked, this, [this] { 実行(&電卓計算::税抜き); });
  connect(ComOK, &QPushButton::clicked, this, [this] {
    // The engine's step comes before accept() ends exec(), because FUN計算値 reads the result right
    // after that.
    実行(&電卓計算::OK);
    accept();
  });
  connect(Comキャンセル, &QPushButton::clicked, this, &CalculatorScreen::reject);

  // The engine is a member of the screen, so the captured this lives as long as the callback.
  計算_.一時表示 = [this](const QString& 文) { 計算不可表示(文); };
  screen_place::中央配置(this);
}

// When the engine calls this during a step, the text stands until the step returns and 実行 puts 表示
// in its place.
void CalculatorScreen::計算不可表示(const QString& 文) {
  Label1->setText(文);
  休止::一時停止(計算不可ms);
}

// 操作 may be null: the engine has then already been changed and only the display follows.
void CalculatorScreen::実行(void (電卓計算::*操作)()) {
  if (操作) (計算_.*操作)();
  Label1->setText(計算_.表示);
  // Text2 just holds the keyboard, so characters left in it by keys that キー did not use are
  // dropped here.
  Text2->clear();
  Text2->setFocus();
}

void CalculatorScreen::式表示(const QString& 文字) {
  計算_.式表示(文字);
  実行(nullptr);
}

// 入力欄 must not be null, as its height and text are read.
void CalculatorScreen::関数準備(QLineEdit* 入力欄, double 左, double 上, const QString& 日付) {
  const double 欄高 = screen::pixelsToTwipsY(入力欄->height());
  const double 高さ = screen::pixelsToTwipsY(frameGeometry().height());
  const QRectF 画 = 主の画面();
  // 電卓上位置 reckons from the top of the main window's monitor, so that offset is taken off before
  // the call and added again after it. With a monitor top at 1000, 上 = 3000 goes in as 2000.
  上 = 電卓上位置(上 - 画.top(), 欄高, 高さ, 画.height()) + 画.top();
  move(screen::twipsToPixelsX(左), screen::twipsToPixelsY(上));
  計算_.関数開始(入力欄->text(), 日付);
  実行(nullptr);
}

double CalculatorScreen::FUN計算値(QLineEdit* 入力欄, double 左, double 上, QString& 日付) {
  CalculatorScreen w;
  w.関数準備(入力欄, 左, 上, 日付);
  w.exec();
  // Read after any kind of close: reject() has told the engine of a cancel before exec() returned.
  return w.戻り値();
}

void CalculatorScreen::単独表示(const QPoint& 位置) {
  CalculatorScreen w;
  w.move(位置);
  w.exec();
}

// Esc, the cancel button and the close mark all end here, and so does closing the window by its
// frame, since QDialog's close handling calls reject(). The engine must hear of it before the
// dialog ends.
void CalculatorScreen::reject() {
  計算_.キャンセル();
  QDialog::reject();
}

void CalculatorScreen::画面内へ() {
  const QRect f = frameGeometry();
  const QRect tw(int(screen::pixelsToTwipsX(f.x())), int(screen::pixelsToTwipsY(f.y())),
                 int(screen::pixelsToTwipsX(f.width())), int(screen::pixelsToTwipsY(f.height())));
  // Within the main window's monitor, measured from its corner.
  const QRectF 画 = 主の画面();
  const QPoint 角(int(画.left()), int(画.top()));
  const QRect placed = 電卓画面内位置(tw.translated(-角), 画.size().toSize()).translated(角);
  // Both corners come from the same rounded twips, so a window that already fits is not shifted by
  // the conversion back to pixels.
  if (placed.topLeft() != tw.topLeft())
    move(screen::twipsToPixelsX(placed.x()), screen::twipsToPixelsY(placed.y()));
}

bool CalculatorScreen::event(QEvent* e) {
  // The openers call move() before exec(), so the position is corrected once the window is shown,
  // and again at each activation.
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) 画面内へ();
  return QDialog::event(e);
}

// Matches named keys by code and the rest by the text they type, so digits of the keypad and the
// main row act alike. True means the key is used up; false lets the caller pass it on.
bool CalculatorScreen::キー(int key, const QString& text) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // In the mode 関数 Enter goes through the OK button and so closes the screen; otherwise it
      // works as "=" and the screen stays open.
      if (計算_.呼出しモード == QStringLiteral("関数")) {
        ComOK->click();
      } else {
        実行(&電卓計算::イコール);
      }
      return true;
    case Qt::Key_End:
    case Qt::Key_PageDown:
    case Qt::Key_F12:
      ComOK->click();
      return true;
    case Qt::Key_Escape:
      reject();
      return true;
    case Qt::Key_Backspace:
      実行(&電卓計算::後退);
      return true;
    case Qt::Key_Home:
      実行(&電卓計算::全クリア);
      return true;
    case Qt::Key_Down:
      実行(&電卓計算::税抜き);
      return true;
    case Qt::Key_Up:
      実行(&電卓計算::税込み);
      return true;
    default:
      break;
  }
  // Keys that type nothing, such as Shift alone, leave here.
  if (text.size() != 1) return false;
  const QChar c = text[0];
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
    計算_.数字(c.digitValue());
    実行(nullptr);
    return true;
  }
  const QString ops = QStringLiteral("+-*/");
  const QString signs = QStringLiteral("＋－×÷");
  // ops and signs run in parallel: "*" at position 2 picks "×", the same full-width sign its
  // button sends.
  if (const qsizetype i = ops.indexOf(c); i >= 0) {
    計算_.演算子(QString(signs[i]));
    実行(nullptr);
    return true;
  }
  if (c == QLatin1Char('.')) {
    実行(&電卓計算::小数点);
    return true;
  }
  if (c == QLatin1Char('=')) {
    実行(&電卓計算::イコール);
    return true;
  }
  return false;
}

bool CalculatorScreen::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // A used key stops here and never reaches Text2 as a character.
    if (キー(k->key(), k->text())) return true;
  } else if (o == Label2 && e->type() == QEvent::MouseButtonRelease) {
    // A QLabel has no click signal, so the mouse release stands in for one.
    reject();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void CalculatorScreen::keyPressEvent(QKeyEvent* e) {
  // Gets keys sent to the dialog itself and those a child ignored; for the latter キー has already
  // answered false once.
  if (!キー(e->key(), e->text())) QDialog::keyPressEvent(e);
}
