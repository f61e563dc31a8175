/*
 * Builds a modal table of account classes inside a scrolled viewport and returns the code of the
 * row that was clicked. The constructor creates the cells and gives each its row number as a
 * property; 区分表示 then fills them and sets the scroll range. A press on a cell arrives in
 * eventFilter, which stores the code in pick_ and accepts; done clears pick_ on every other way
 * out, so the result can be read once exec returns. Positions and scroll values are in twips.
 */
#include "books/ui/account_class_picker.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "common/ui/window_placement_ui.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"

using namespace control_array;
using screen_font::字体;

namespace {

constexpr double 行高 = 255;
const QColor 見出し色 = QColor(128, 255, 255);

QLabel* 枠付き(QWidget* 親, const QString& 文, const QRectF& g, const QColor& 色, const char* 名 = nullptr) {
  auto* l = new QLabel(文, 親);
  if (名) l->setObjectName(QString::fromUtf8(名));
  l->setFrameShape(QFrame::Box);
  l->setAlignment(Qt::AlignCenter);
  背景設定(l, 色);
  配置(l, g);
  return l;
}

}  // namespace

AccountClassPicker::AccountClassPicker(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("補_勘定科目区分表"));
  setWindowTitle(QStringLiteral("勘定科目区分表"));
  setProperty("HelpContextID", 64);
  背景設定(this, QColor(192, 255, 255));
  resize(screen::twipsToPixelsX(6285), screen::twipsToPixelsY(7005));
  const char* 見出し[] = {"貸借･損益の区分 ", "大分類の区分", "小分類の区分", "コード"};
  const double 見左[] = {720, 2115, 3525, 4935}, 見幅[] = {1410, 1410, 1410, 810};
  for (int i = 0; i < 4; ++i) 枠付き(this, QString::fromUtf8(見出し[i]), {見左[i], 30, 見幅[i], 270}, 見出し色);

  Picture外側 = new QWidget(this);
  Picture外側->setObjectName(QStringLiteral("Picture外側"));
  背景設定(Picture外側, Qt::white);
  配置(Picture外側, {255, 300, 5775, 5880});
  Picture内側 = new QWidget(Picture外側);
  Picture内側->setObjectName(QStringLiteral("Picture内側"));
  背景設定(Picture内側, Qt::white);
  配置(Picture内側, {0, 0, 5520, 9000});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {5805, 300, 210, 5805});
  VScroll1->setRange(0, 0);
  VScroll1->setPageStep(500);
  VScroll1->setSingleStep(100);
  // The scroll value is the number of twips by which the inner panel is pushed up behind the
  // viewport.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(Picture内側, -v); });

  const double 左[] = {0, 375, 1770, 3180, 4590}, 幅[] = {375, 1410, 1410, 1410, 810};
  const char* 名[] = {"Lbl番号", "Lbl貸借損益区分", "Lbl大分類区分", "Lbl小分類区分", "Lblコード"};
  for (int k = 0; k <= 行数; ++k) {
    // the template row stands one row above the list, hidden
    const double 上 = k == 0 ? -行高 : 33 + (k - 1) * 258.0;
    std::array<QLabel*, 5> c{};
    // Row 1 starts at 33, row 2 at 291 and row 25 at 6225; the pitch of 258 leaves 3 twips between
    // cells 255 high.
    for (int j = 0; j < 5; ++j) {
      c[j] = 枠付き(Picture内側, {}, {左[j], 上, 幅[j], 行高}, j == 0 ? 見出し色 : QColor(Qt::white), 名[j]);
      c[j]->setProperty("index", k);
      c[j]->installEventFilter(this);
      c[j]->setVisible(k > 0);
    }
    c[0]->setFont(字体(11.25, true, screen_font::固定幅));
    if (k > 0) c[0]->setText(QString::number(k));
    for (int j = 1; j < 4; ++j) c[j]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    行群[k] = {c[0], c[1], c[2], c[3], c[4]};
  }

  LblMSG = new QLabel(QStringLiteral("新規登録する 区分を\rクリックしてください").replace('\r', '\n'), this);
  LblMSG->setObjectName(QStringLiteral("LblMSG"));
  LblMSG->setFont(字体(12));
  色設定(LblMSG, QPalette::WindowText, Qt::red);
  配置(LblMSG, {300, 6315, 3915, 555});
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  // Without this the dialog would treat Enter as a click on the cancel button.
  Comキャンセル->setAutoDefault(false);
  配置(Comキャンセル, {4425, 6405, 1620, 465});
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  フォーム位置復元(this, 0, 0);
}

void AccountClassPicker::区分表示(const QStringList& 区分コード, const QStringList& 大区分, const QStringList& 中区分,
                                   const QStringList& 小区分) {
  // A list that is too short gives blank cells instead of an index out of range. Entry 0 goes to
  // the hidden template row, so list index and row number stay the same.
  auto 値 = [](const QStringList& l, int i) { return i < l.size() ? l[i] : QString(); };
  for (int i = 0; i <= 行数; ++i) {
    行群[i].Lbl貸借損益区分->setText(値(大区分, i));
    行群[i].Lbl大分類区分->setText(値(中区分, i));
    行群[i].Lbl小分類区分->setText(値(小区分, i));
    行群[i].Lblコード->setText(値(区分コード, i));
  }
  巻取り範囲();
}

// The content counts as 26.5 rows, 6757.5 twips, which leaves some space under row 25. With a
// viewport of 5880 the maximum is 878; a viewport taller than the content gets 0 and does not
// scroll.
void AccountClassPicker::巻取り範囲() {
  const double 高さ = 26.5 * 行高;
  const double 余り = 高さ - 配置値(Picture外側).height();
  VScroll1->setMaximum(余り > 0 ? int(std::lround(余り)) : 0);
}

QString AccountClassPicker::Fun科目区分選択(const QStringList& 区分コード, const QStringList& 大区分,
                                           const QStringList& 中区分, const QStringList& 小区分, QWidget* parent) {
  AccountClassPicker d(parent);
  d.区分表示(区分コード, 大区分, 中区分, 小区分);
  d.exec();
  return d.選択結果();
}

bool AccountClassPicker::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    // Objects without the property read as 0, the same as the template row, so neither can be
    // picked.
    const int k = o->property("index").toInt();
    if (k >= 1 && k <= 行数) {
      pick_ = 行群[k].Lblコード->text();
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void AccountClassPicker::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The width is held at 6500 twips and only the height is free. The 15 twips of tolerance absorb
  // pixel rounding, which could otherwise set off one resize after another. The layout is left to
  // the event that this resize brings.
  if (!isMaximized() && !isMinimized() && std::abs(screen::pixelsToTwipsX(width()) - 6500) > 15) {
    resize(screen::twipsToPixelsX(6500), height());
    return;
  }
  const double 高 = screen::pixelsToTwipsY(height());
  // Below this height the viewport would have no room left, so the last layout stays.
  if (高 <= 1701) return;
  高さ設定(Picture外側, 高 - 1700);
  高さ設定(VScroll1, 高 - 1700);
  巻取り範囲();
  // The message and the button follow the viewport's lower edge: a height of 7005 gives a viewport
  // of 5305, its bottom at 5605 and both of them at 5805.
  const double 下 = 配置値(Picture外側).bottom() + 200;
  上端設定(Comキャンセル, 下);
  上端設定(LblMSG, 下);
}

void AccountClassPicker::done(int r) {
  // Cancel, Escape and closing the window arrive here as a rejection, and an empty string is what
  // tells the caller that nothing was chosen.
  if (r != QDialog::Accepted) pick_.clear();
  フォーム位置保存(this);
  QDialog::done(r);
}
