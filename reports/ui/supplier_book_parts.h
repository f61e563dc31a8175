#pragma once
// What the payables ledger and the purchase book windows share: twips to
// pixels and their page rows, the month lists, the layout makers, the keys
// both take, and a supplier's address.
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <initializer_list>

class QComboBox;
class QLabel;
class QWidget;

namespace 仕入先帳部品 {

constexpr int 行高 = 16;  // 240 twips
inline int px(double twips) { return int(twips / 15.0 + 0.5); }

template <class W>
W* 名(W* w, const char* n) {
  w->setObjectName(QString::fromUtf8(n));
  return w;
}
void 置(QWidget* w, double 左, double 上, double 幅, double 高);  // twips

// The button panel at the window's right edge, as high as the window: its
// left is the window's outer width (with its frame) less 外幅差 pixels, as the
// forms place it; what would lie past the window's right edge is left off.
void 右端に置く(QWidget* 窓, QWidget* 枠, int 外幅差);

// The months of the books into each list, the shown month kept where it is
// still there; 選ぶ年月 ("yyyymm"), when given, is shown instead.
void 月一覧(std::initializer_list<QComboBox*> 欄, const QString& 選ぶ年月 = {});
void 色(QLabel* l, int 文字, int 背景);  // a page row's text and ground (&HBBGGRR)
// A page row's caption: a rule of dashes reaches as far as its cell does,
// where the forms let the cell's edge cut it.
void 欄の文字(QLabel* l, const QString& 文);

void 住所読込み(const QString& 仕先ID, QString& 会社名, QString& 住所, QString& 郵便番号);

// PageDown and PageUp: the next and the previous supplier; End and Home:
// back to the list; Esc closes; on the reading box F9 the pick list and
// Enter the search. False for any other key.
template <class 帳簿>
bool 共通キー(帳簿& s, const QKeyEvent* e) {
  const int k = e->key();
  if (k == Qt::Key_PageDown) return s.ダウン(), true;
  if (k == Qt::Key_PageUp) return s.アップ(), true;
  if (k == Qt::Key_End || k == Qt::Key_Home) return s.一覧表に戻る(), true;
  if (k == Qt::Key_Escape) return s.close(), true;
  const bool かな = s.Txtかな名->hasFocus();
  if (かな && k == Qt::Key_F9) return s.参照(), true;
  if (かな && (k == Qt::Key_Return || k == Qt::Key_Enter)) return s.かな名検索(), true;
  return false;
}

}  // namespace 仕入先帳部品
