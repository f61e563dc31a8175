#pragma once
// What the payables ledger and the purchase book windows share: twips to
// pixels, their page rows' height and colours, the month pick lists, the
// widget makers of their layouts and a supplier's address block.
#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace 仕入先帳部品 {

constexpr int 行高 = 16;  // 240 twips
inline int px(double twips) { return int(twips / 15.0 + 0.5); }

// Names a control as its window's layout calls it.
template <class W>
W* 名(W* w, const char* n) {
  w->setObjectName(QString::fromUtf8(n));
  return w;
}
void 置(QWidget* w, double 左, double 上, double 幅, double 高);  // twips

// The months of the books, newest first; the shown month stays when it is
// still there.
void 月一覧(QComboBox* c);
// A page row's text and ground colour (&HBBGGRR).
void 色(QLabel* l, int 文字, int 背景);

// The supplier's name, address and "nnn-nnnn" post code; left as passed
// when there is no such supplier.
void 住所読込み(const QString& 仕先ID, QString& 会社名, QString& 住所, QString& 郵便番号);

}  // namespace 仕入先帳部品
