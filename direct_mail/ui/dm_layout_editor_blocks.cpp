// The layout editor's text blocks: reading the common lines, greetings and
// addressee lines, placing them on the page, their boxes and the set texts.
#include <QLineEdit>
#include <QLocale>
#include <cfenv>
#include <cmath>

#include "common/month_lists.h"
#include "direct_mail/dm_layouts.h"
#include "direct_mail/ui/dm_layout_editor.h"
#include "direct_mail/ui/dm_layout_editor_parts.h"
#include "name_block/ui/name_block_widgets.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"

using namespace control_array;
using namespace dm_editor;
using dm_layout::共通文数;
using dm_layout::個別文数;
using dm_layout::挨拶文数;

namespace {

// Pads on the left up to 幅 characters; a text already that long comes back whole, never cut. A
// half-width sound mark counts as a character of its own, so "ﾎﾟｲﾝﾄ" has 5 and gets one space at
// width 6.
QString 右寄せ(const QString& 文字, int 幅) { return 文字.size() >= 幅 ? 文字 : QString(幅 - 文字.size(), u' ') + 文字; }

// The sample texts of the addressee lines, by list kind.
QStringList 既定文(const QString& 区分) {
  // A negative 幅 means the text is taken as written, with no padding.
  struct 項 {
    const char* 字;
    int 幅;
  };
  auto 作 = [](std::initializer_list<項> l) {
    QStringList r;
    for (const 項& x : l) r << (x.幅 < 0 ? QString::fromUtf8(x.字) : 右寄せ(QString::fromUtf8(x.字), x.幅));
    return r;
  };
  if (区分 == QStringLiteral("顧客基本"))
    return 作({{"顧客ID", -1}, {"ｺｷｬｸﾒｲ        ", 14}, {"郵便番号", 10}, {"住所", -1}});
  if (区分 == QStringLiteral("購入記録"))
    return 作({{"顧客ID", -1},
               {"ｺｷｬｸﾒｲ          ", 16},
               {"ﾋﾝｼｭﾒｲ      ", 12},
               {"ｼｮｳﾋﾝﾒｲ        ", 15},
               {"ﾌﾞﾝﾙｲﾉ2     ", 12},
               {"ｺｳﾆｭｳｶｶｸ", 10},
               {"ｺｳﾆｭｳﾈﾝｶﾞｯﾋﾟ  ", 13},
               {"ｽｳﾘｮｳ", 5}});
  if (区分 == QStringLiteral("買上累計"))
    return 作({{"顧客ID", -1}, {"ｺｷｬｸﾒｲ", 16}, {"ｵｶｲｱｹﾞｶﾞｸ", 10}, {"ﾎﾟｲﾝﾄ", 6}, {"住所", -1}});
  if (区分 == QStringLiteral("クレジット"))
    return 作({{"顧客ID", -1},
               {"ｺｷｬｸﾒｲ          ", 16},
               {"ﾋﾝｼｭﾒｲ      ", 12},
               {"ｼｮｳﾋﾝﾒｲ        ", 15},
               {"ｼｮｳﾋﾝｶｶｸ", 9},
               {"ｶｲｽｳ", -1},
               {"ﾂｷｼﾊﾗｲｶﾞｸ", 9},
               {"ﾎﾞｰﾅｽｶﾞｸ", 9},
               {"ｶｲｼﾂｷ", 9},
               {"ｼｭｳﾘｮｳﾂｷ", 9}});
  if (区分 == QStringLiteral("顧客家族"))
    return 作({{"顧客ID", -1},
               {"ｺｷｬｸﾒｲ          ", 16},
               {"ﾂﾂﾞｷｶﾞﾗﾒｲ", 8},
               {"ｶｿﾞｸﾉﾅﾏｴ    ", 12},
               {"ｾｲﾈﾝｶﾞｯﾋﾟ", 10},
               {"ｼｮｸｷﾞｮｳ    ", 13},
               {"ｷﾝﾑｻｷ     ", 12},
               {"ﾋﾞｺｳ       ", 12}});
  if (区分 == QStringLiteral("保有記録"))
    return 作({{"顧客ID", -1},
               {"ｺｷｬｸﾒｲ          ", 16},
               {"ﾋﾝｼｭﾒｲ      ", 12},
               {"ｼｮｳﾋﾝﾒｲ        ", 15},
               {"ﾌﾞﾝﾙｲﾉ2     ", 12},
               {"ｺｳﾆｭｳｶｶｸ", 10},
               {"ｺｳﾆｭｳﾈﾝｶﾞｯﾋﾟ  ", 14}});
  // A kind not listed above gives an empty list, so 個別既定データ読込み then leaves the addressee texts as
  // they are.
  return {};
}

}  // namespace

// ---- reading the blocks ----

void DmLayoutEditor::共通文用データ読込み(const QString& 文面名) {
  // Rows are placed by their NO, not by their order, and one outside 0 to 49 is skipped. A line
  // without a row keeps what its controls already held.
  for (const dm_layout::文行& x : dm_layout::行読込み(dm_layout::表::共通文, 文面名)) {
    if (x.NO < 0 || x.NO >= 共通文数) continue;
    行& r = 共通[size_t(x.NO)];
    文字設定(種類::共通文, x.NO, x.コメント無 ? QString() : x.コメント);
    r.X->setText(数字表記(x.POSX無 ? 0 : x.POSX));
    r.Y->setText(数字表記(x.POSY無 ? 0 : x.POSY));
    r.サイズ->setEditText(数字表記(x.サイズ無 ? 12 : x.サイズ));
    r.書体->setEditText(x.書体無 ? 既定書体 : x.書体);
    r.色->色設定(x.色無 ? 16777215 : int(x.色));
    // A null flag counts as not shown, the same as 0.
    r.表示->setChecked(!x.表示無 && x.表示有無 != 0);
    QFont f = r.文->font();
    f.setFamily(r.書体->currentText());
    r.文->setFont(f);
    色設定(r.文, QPalette::Text, 色of(r.色->色()));
  }
  // The captions count from 1 while NO counts from 0: the line with NO 0 is labelled "  1".
  for (int i = 0; i < 共通文数; ++i) 共通[size_t(i)].表示->setText(QStringLiteral("%1").arg(i + 1, 3));
}

// Fills the greetings by NO as the common lines are filled, but leaves the font and colour of the
// text box alone: 書体選択 sets the font there, and モニター表示 the colour of a shown greeting.
void DmLayoutEditor::挨拶文用データ読込み(const QString& 文面名) {
  for (const dm_layout::文行& x : dm_layout::行読込み(dm_layout::表::挨拶文, 文面名)) {
    if (x.NO < 0 || x.NO >= 挨拶文数) continue;
    行& r = 挨拶[size_t(x.NO)];
    文字設定(種類::挨拶文, x.NO, x.コメント);
    r.X->setText(数字表記(x.POSX));
    r.Y->setText(数字表記(x.POSY無 ? 0 : x.POSY));
    r.サイズ->setEditText(数字表記(x.サイズ無 ? 12 : x.サイズ));
    r.書体->setEditText(x.書体無 ? 既定書体 : x.書体);
    r.色->色設定(int(x.色));
    r.表示->setChecked(!x.表示無 && x.表示有無 != 0);
  }
}

void DmLayoutEditor::個別文用データ読込み(const QString& 文面名) {
  int 順 = 0;
  for (const dm_layout::文行& x : dm_layout::行読込み(dm_layout::表::個別文, 文面名)) {
    // A row with a negative NO takes its place in the result instead. 順 counts each row read,
    // numbered or skipped ones too, so a third row with NO -1 goes to index 2.
    const int k = x.NO < 0 ? 順 : x.NO;
    ++順;
    if (k < 0 || k >= 個別文数) continue;
    行& r = 個別[size_t(k)];
    r.X->setText(数字表記(x.POSX));
    r.Y->setText(数字表記(x.POSY));
    // A null size is left blank on purpose: the loop below knows an unset line by its non-numeric
    // size.
    r.サイズ->setEditText(x.サイズ無 ? QString() : 数字表記(x.サイズ));
    r.書体->setEditText(x.書体);
    r.色->色設定(int(x.色));
    r.表示->setChecked(x.表示有無 != 0);
    QFont f = r.文->font();
    f.setFamily(x.書体);
    r.文->setFont(f);
    色設定(r.文, QPalette::Text, 色of(x.色));
    Lblセット文番号[size_t(k)]->setText(x.共通文組番号);
  }
  for (int i = 0; i < 個別文数; ++i) {
    行& r = 個別[size_t(i)];
    r.表示->setText(QStringLiteral("%1").arg(i + 1, 2));
    // Catches both lines without a size and lines no row has filled. Such a line starts at size
    // 11, colour 0 and position 0, 0, whatever position its row gave.
    if (!数値か(r.サイズ->currentText())) {
      r.サイズ->setEditText(QStringLiteral("11"));
      r.色->色設定(0);
      r.X->setText(QStringLiteral("0"));
      r.Y->setText(QStringLiteral("0"));
    }
  }
  // The sample texts come from the list kind, not from the rows read above.
  個別既定データ読込み(文面名);
}

// Writes the sample text of each addressee line. A new layout takes the kind chosen in the combo,
// a stored one the kind in its header. Lines beyond the end of the kind's list, such as the fifth
// and later for 顧客基本, are not touched.
void DmLayoutEditor::個別既定データ読込み(const QString& 文面名) {
  QString 区分;
  if (編集区分 == QStringLiteral("新規")) {
    区分 = Combo抽出区分->currentText();
  } else if (const auto h = dm_layout::見出し読込み(文面名)) {
    区分 = h->区分TBL;
  } else {
    // A layout deleted meanwhile: the kind its caller passed.
    区分 = Combo抽出区分->currentText();
  }
  const QStringList 文 = 既定文(区分);
  for (int i = 0; i < 文.size() && i < 個別文数; ++i) 文字設定(種類::個別文, i, 文[i]);
}
// ---- blocks ----

QString DmLayoutEditor::書式0(double v) {
  // nearbyint follows the thread's current rounding mode, so the mode is set first. Ties then go
  // to the even digit: 12.25 becomes 122.5, then 122, and shows as 12.2.
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v * 10) / 10;
  QLocale l(QLocale::English);
  // A small negative such as -0.04 rounds to minus zero; the test turns it into plain 0.0 so that
  // no "-0.0" appears. The English locale groups thousands with commas.
  return l.toString(r == 0 ? 0.0 : r, 'f', 1);
}

// Drops the zero before the decimal point: 0.5 gives ".5", -0.5 gives "-.5" and 0 gives ".0".
QString DmLayoutEditor::書式無0(double v) {
  QString t = 書式0(v);
  if (t.startsWith(QStringLiteral("0."))) t.remove(0, 1);
  else if (t.startsWith(QStringLiteral("-0."))) t.remove(1, 1);
  return t;
}

// Works in millimetres, dividing twips by 座標倍率, so the result does not depend on the zoom. On an
// inner area 197.4 wide, a block 40 wide at 170 would end at 210 and is moved to 157.4. The result
// is read back from the block after any move.
double DmLayoutEditor::横位置を用紙内に修正(QWidget* 塊) {
  const double s = 座標倍率;
  const QRectF r = 配置値(塊);
  const float P = float(配置値(Picture内側).width() / s), L = float(r.left() / s), W = float(r.width() / s);
  if (L < 0) 左上設定(塊, 0, r.top());
  else if (L + W > P) 左上設定(塊, double(P - W) * s, r.top());
  return 配置値(塊).left() / s;
}

double DmLayoutEditor::縦位置を用紙内に修正(QWidget* 塊) {
  const double s = 座標倍率;
  const QRectF r = 配置値(塊);
  const float P = float(配置値(Picture内側).height() / s), T = float(r.top() / s), H = float(r.height() / s);
  if (T < 0) 左上設定(塊, r.left(), 0);
  else if (T + H > P) 左上設定(塊, r.left(), double(P - H) * s);
  return 配置値(塊).top() / s;
}

// Unlike a text block, a picture may hang over the edge: its right side stays at least 15 mm
// inside the left edge, and its left side at least 20 mm before the right edge. A picture 50 wide
// at -40 ends at 10, so it is moved to -35.
double DmLayoutEditor::画像横位置を用紙内に修正(QWidget* 塊) {
  const double s = 座標倍率;
  const QRectF r = 配置値(塊);
  const float P = float(配置値(Picture内側).width() / s), L = float(r.left() / s), W = float(r.width() / s);
  if (L + W < 15) 左上設定(塊, double(15 - W) * s, r.top());
  else if (L + 20 > P) 左上設定(塊, double(P - 20) * s, r.top());
  return 配置値(塊).left() / s;
}

// The same rule downwards, with 15 mm kept at the top edge and 25 mm at the bottom.
double DmLayoutEditor::画像縦位置を用紙内に修正(QWidget* 塊) {
  const double s = 座標倍率;
  const QRectF r = 配置値(塊);
  const float P = float(配置値(Picture内側).height() / s), T = float(r.top() / s), H = float(r.height() / s);
  if (T + H < 15) 左上設定(塊, r.left(), double(15 - H) * s);
  else if (T + 25 > P) 左上設定(塊, r.left(), double(P - 25) * s);
  return 配置値(塊).top() / s;
}

void DmLayoutEditor::スクロール位置の表示範囲外を修正(int i) {
  const QRectF t = 配置値(共通[size_t(i)].文);
  const double W = 配置値(Picture共通内枠).height();
  double F = 配置値(Frame共通スクロール用枠).top();
  if (t.top() + t.height() + F > W && VScroll共通->value() < VScroll共通->maximum())
    VScroll共通->setValue(int(t.top() - W - t.height() + 700));
  // The frame's top is read again because the scrolling just above may have moved it.
  F = 配置値(Frame共通スクロール用枠).top();
  if (F + t.top() < 0) VScroll共通->setValue(int(t.top()));
}

// Takes a typed position: moves the block there, clamps it to the inner area and writes the
// clamped value back. A text that is no number counts as 0.
void DmLayoutEditor::位置確定(種類 k, int i, bool 縦) {
  行& r = 部品(k, i);
  QLineEdit* e = 縦 ? r.Y : r.X;
  if (k == 種類::個別文 && !縦) 色設定(r.文, QPalette::Base, Qt::white);
  double v = 0;
  if (!数値か(e->text(), &v)) {
    e->setText(QStringLiteral("0"));
    v = 0;
  }
  // The clamp needs the block as large as its text is now, drawn or not.
  寸法合わせ(r, 縮小率, k != 種類::共通文);
  // Read after the resizing, so that the coordinate not being edited is kept while the other one
  // moves.
  const QRectF b = 配置値(r.塊);
  double mm;
  if (縦) {
    左上設定(r.塊, b.left(), v * double(座標倍率));
    mm = 縦位置を用紙内に修正(r.塊);
  } else {
    左上設定(r.塊, v * double(座標倍率), b.top());
    mm = 横位置を用紙内に修正(r.塊);
  }
  // The box must be written before the redraw, because モニター表示 places the block from the text of
  // the boxes and would otherwise undo the clamp.
  e->setText(書式無0(mm));
  モニター表示();
}

// One remembered value serves all lines of the three kinds. It has to be taken before a size is
// edited, since サイズ_Enter and サイズ離脱 put it back when they refuse an entry.
void DmLayoutEditor::サイズ取得(種類 k, int i) { 記憶サイズ = 部品(k, i).サイズ->currentText(); }

bool DmLayoutEditor::サイズ_Enter(種類 k, int i) {
  行& r = 部品(k, i);
  double v = 0;
  if (!数値か(r.サイズ->currentText(), &v)) {
    msgbox::MsgBox(QStringLiteral("数字で入力して下さい"));
    r.サイズ->setEditText(記憶サイズ);
    return false;
  }
  // Only the upper limit matches サイズ離脱, which also refuses sizes under 6: a 3 is let through here
  // but put back there.
  if (v <= 0 || v > 60) {
    msgbox::MsgBox(QStringLiteral("範囲外の数字です"));
    r.サイズ->setEditText(記憶サイズ);
    return false;
  }
  r.書体->setFocus();
  return true;
}

void DmLayoutEditor::サイズ離脱(種類 k, int i) {
  行& r = 部品(k, i);
  double v = 0;
  if (!数値か(r.サイズ->currentText(), &v)) {
    msgbox::MsgBox(QStringLiteral("数字で入力して下さい"));
    r.サイズ->setEditText(記憶サイズ);
    // Only a non-numeric entry brings the focus back; an out-of-range one is just replaced by the
    // remembered size. In neither case is the page redrawn.
    r.サイズ->setFocus();
    return;
  }
  if (v < 6 || v > 60) {
    msgbox::MsgBox(QStringLiteral("範囲外の数字です"));
    r.サイズ->setEditText(記憶サイズ);
    return;
  }
  モニター表示();
}

void DmLayoutEditor::書体選択(種類 k, int i) {
  行& r = 部品(k, i);
  QFont f = r.文->font();
  f.setFamily(r.書体->currentText());
  r.文->setFont(f);
  if (k == 種類::共通文) r.文->setFocus();
  else r.X->setFocus();
}

// Enter in the font box goes on to the text of the next line and wraps at the end: from index 49,
// (49 + 1) % 50 leads to 0. A greeting stays on its own line and goes to X.
void DmLayoutEditor::書体_Enter(種類 k, int i) {
  if (k == 種類::共通文) 共通[size_t((i + 1) % 共通文数)].文->setFocus();
  else if (k == 種類::個別文) 個別[size_t((i + 1) % 個別文数)].文->setFocus();
  else 挨拶[size_t(i)].X->setFocus();
}

void DmLayoutEditor::色_Click(種類 k, int i) {
  行& r = 部品(k, i);
  const int c = FUN色選択(r.色->色());
  // A negative result means there is no colour to apply, so line and page stay as they are.
  if (c < 0) return;
  r.色->色設定(c);
  if (k != 種類::挨拶文) 色設定(r.文, QPalette::Text, 色of(c));
  モニター表示();
}

void DmLayoutEditor::表示_Click(種類 k, int i) {
  行& r = 部品(k, i);
  QWidget* 先 = k == 種類::挨拶文 ? static_cast<QWidget*>(r.X) : r.文;
  // Asks whether the box would be seen inside this dialog, so that focus is not sent to a control
  // on a hidden tab.
  if (先->isVisibleTo(this)) 先->setFocus();
}

// Runs both axes through the clamp; each call also redraws the page.
void DmLayoutEditor::表示離脱(種類 k, int i) {
  位置確定(k, i, false);
  位置確定(k, i, true);
}

void DmLayoutEditor::文取得(種類 k, int i) {
  if (k != 種類::共通文) return;
  現在共通行 = i;
  色設定(共通[size_t(i)].文, QPalette::Base, QColor(255, 224, 224));
}

void DmLayoutEditor::文離脱(種類 k, int i) {
  if (k == 種類::個別文) {
    色設定(個別[size_t(i)].文, QPalette::Base, Qt::white);
    return;
  }
  if (k == 種類::共通文) {
    色設定(共通[size_t(i)].文, QPalette::Base, Qt::white);
    モニター表示();
    return;
  }
  QString t = 文字(k, i);
  // Removes one trailing line end only: "A" followed by two of them keeps the first.
  if (t.size() >= 2 && t.endsWith(QStringLiteral("\r\n"))) {
    t.chop(2);
    文字設定(k, i, t);
  }
  // For a greeting the shown flag follows the text: blank or only spaces unticks it, anything else
  // ticks it, even if the user had chosen otherwise.
  挨拶[size_t(i)].表示->setChecked(!t.trimmed().isEmpty());
  モニター表示();
}

void DmLayoutEditor::文_Enter(種類 k, int i) { 部品(k, i).X->setFocus(); }

void DmLayoutEditor::Picture個別文のカラー初期化() {
  for (int i = 0; i < 個別文数; ++i) {
    DmBlock* b = 個別[size_t(i)].塊;
    b->背景色 = b->通常色;
    b->update();
  }
}

// Selects the line of the pressed block and opens its tab. Pairing takes two presses with Shift
// alone: first on an addressee block, which marks it, then on a common block, which hands over to
// 組文字セット. A plain press on any block clears the mark.
void DmLayoutEditor::ブロック押下(種類 k, int i, Qt::MouseButton, Qt::KeyboardModifiers m, QPointF twips) {
  行& r = 部品(k, i);
  const bool Shiftだけ = (m & Qt::ShiftModifier) && !(m & (Qt::ControlModifier | Qt::AltModifier));
  if (k == 種類::共通文) {
    if (Shiftだけ) {
      r.塊->背景色 = QColor(221, 221, 255);
      r.塊->update();
      組文字セット(i);
      return;
    }
    // Clearing the colours also cancels a pending pairing, because 組文字セット accepts an addressee
    // line only while its block has the marked colour.
    Picture個別文のカラー初期化();
    Option共通文編集タブ->setChecked(true);
    タブ_Click(0);
    r.文->setFocus();
    文取得(k, i);
    スクロール位置の表示範囲外を修正(i);
  } else if (k == 種類::挨拶文) {
    Picture個別文のカラー初期化();
    Option挨拶文編集タブ->setChecked(true);
    タブ_Click(2);
    Option挨拶文[size_t(i)]->setChecked(true);
    挨拶文選択(i);
  } else {
    // Cleared before the new mark is set, so that at most one addressee block is marked.
    Picture個別文のカラー初期化();
    if (Shiftだけ) {
      r.塊->背景色 = QColor(221, 221, 255);
      r.塊->update();
      組個別行 = i;
    }
    現在個別行 = i;
    Option個別文編集タブ->setChecked(true);
    タブ_Click(1);
  }
  ブロック押下XY = twips;
}

void DmLayoutEditor::ブロック移動(種類 k, int i, Qt::MouseButtons b, QPointF twips) {
  if (b != Qt::LeftButton) return;
  行& r = 部品(k, i);
  const QRectF g = 配置値(r.塊);
  // Adds the pointer's shift since the press to the block's current place: pressed at 100 and now
  // at 160, it moves 60 twips right. There is no clamp during the drag; ブロック離し does that.
  左上設定(r.塊, g.left() + twips.x() - ブロック押下XY.x(), g.top() + twips.y() - ブロック押下XY.y());
  const QRectF n = 配置値(r.塊);
  r.X->setText(書式0(n.left() / double(座標倍率)));
  r.Y->setText(書式0(n.top() / double(座標倍率)));
}

void DmLayoutEditor::ブロック離し(種類 k, int i) {
  行& r = 部品(k, i);
  // Clamps the dropped block and puts the final millimetres in the boxes, from which the next
  // redraw places it.
  r.X->setText(書式0(横位置を用紙内に修正(r.塊)));
  r.Y->setText(書式0(縦位置を用紙内に修正(r.塊)));
}

// ---- set texts ----

void DmLayoutEditor::組文字セット(int C) {
  const int S = 組個別行;
  // 組個別行 keeps its value after the marks are cleared, so the colour decides whether a pairing is
  // really pending.
  if (S >= 0 && 個別[size_t(S)].塊->背景色 == QColor(221, 221, 255)) {
    int T = -1;
    // A common line can belong to one addressee line only. Looks for another line that already
    // holds this number; S itself is left out, so confirming the same pair again is allowed.
    for (int j = 0; j < 個別文数; ++j)
      if (j != S && Lblセット文番号[size_t(j)]->text() == QString::number(C)) {
        T = j;
        break;
      }
    if (T >= 0) {
      beep::鳴らす();
      msgbox::MsgBox(QStringLiteral("既に [ ") + 文字(種類::個別文, T).trimmed() +
                     QStringLiteral(" ] と セット文字に なっています"));
    } else if (msgbox::MsgBox(文字(種類::個別文, S).trimmed() + QStringLiteral(" と ") + 文字(種類::共通文, C) +
                                  QStringLiteral(" を セット文に します"),
                              msgbox::vbYesNo | msgbox::vbInformation) == msgbox::vbYes) {
      // Stores the index from 0, so the common line labelled 5 is kept as "4". An earlier pairing
      // of this addressee line is overwritten.
      Lblセット文番号[size_t(S)]->setText(QString::number(C));
    }
  }
  // The marks are removed whatever the answer was, so the next pairing has to start again from an
  // addressee block.
  if (S >= 0) {
    個別[size_t(S)].塊->背景色 = QColor(255, 245, 245);
    個別[size_t(S)].塊->update();
  }
  共通[size_t(C)].塊->背景色 = QColor(238, 255, 255);
  共通[size_t(C)].塊->update();
  モニター表示();
}

void DmLayoutEditor::セット番号_Click(int i) {
  for (int j = 0; j < 個別文数; ++j) 色設定(個別[size_t(j)].文, QPalette::Base, Qt::white);
  double v = 0;
  // An empty label means the line has no partner: there is nothing to undo.
  if (!数値か(Lblセット文番号[size_t(i)]->text(), &v)) {
    beep::鳴らす();
    return;
  }
  const int C = int(v);
  // A number outside the common lines shows as an empty text in the question, and the pairing can
  // still be dissolved.
  const QString 共 = C >= 0 && C < 共通文数 ? 文字(種類::共通文, C) : QString();
  if (msgbox::MsgBox(QStringLiteral("[ ") + 文字(種類::個別文, i).trimmed() + QStringLiteral(" ] と\r\r[ ") + 共 +
                         QStringLiteral(" ] の\r\rセット文の 解消します"),
                     msgbox::vbYesNo | msgbox::vbInformation) == msgbox::vbYes)
    Lblセット文番号[size_t(i)]->clear();
  // With the pairing gone, the redraw puts a shown common line back at its own X.
  モニター表示();
}
