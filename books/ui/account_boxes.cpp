/*
 * Carries the states computed by the account rules onto the line edits of the account rows. The
 * row functions call the rule overload of the same name and paint its result; a null box is
 * skipped on writing and counts as an empty name, or as white, on reading.
 */
#include "books/ui/account_boxes.h"

#include <QLineEdit>
#include <QPalette>

#include "platform/ui/control_array.h"

namespace {

void 塗る(QLineEdit* 枠, int 色) { control_array::色設定(枠, QPalette::Base, QColor::fromRgb(QRgb(色))); }

void 状態設定(QLineEdit* 枠, int 色, bool 有効) {
  if (!枠) return;
  塗る(枠, 色);
  枠->setEnabled(有効);
}

std::array<QString, 科目行数> 文字(const std::array<QLineEdit*, 科目行数>& 枠) {
  std::array<QString, 科目行数> t;
  for (int k = 0; k < 科目行数; ++k) t[k] = 枠[k] ? 枠[k]->text() : QString();
  return t;
}

}  // namespace

void 固定科目枠設定(const QString& 処理区分, 科目枠群& 枠) {
  const auto 行 = 固定科目枠設定(処理区分);
  for (int k = 0; k < 科目行数; ++k) {
    if (枠.Txt種別名[k]) 枠.Txt種別名[k]->setText(行[k].種別名);
    状態設定(枠.Txt種別名[k], 行[k].種別名色, 行[k].種別名有効);
    状態設定(枠.Txt金額欄[k], 行[k].金額欄色, 行[k].金額欄有効);
    状態設定(枠.Txt税金額欄[k], 行[k].税金額欄色, 行[k].税金額欄有効);
  }
}

void 科目枠着色(科目枠群& 枠) {
  const auto 色 = 科目枠着色(文字(枠.Txt種別名));
  for (int k = 0; k < 科目行数; ++k)
    if (枠.Txt種別名[k]) 塗る(枠.Txt種別名[k], 色[k]);
}

void 振替科目枠着色(const std::array<QLineEdit*, 科目行数>& Txt振替借方科目,
                    const std::array<QLineEdit*, 科目行数>& Txt振替貸方科目) {
  // The present colours go in with the texts, because every box is painted from these arrays
  // afterwards and an empty one must keep its colour.
  std::array<int, 科目行数> 借方色, 貸方色;
  for (int k = 0; k < 科目行数; ++k) {
    借方色[k] = Txt振替借方科目[k] ? 科目枠色(Txt振替借方科目[k]) : 科目枠_白;
    貸方色[k] = Txt振替貸方科目[k] ? 科目枠色(Txt振替貸方科目[k]) : 科目枠_白;
  }
  振替科目枠着色(文字(Txt振替借方科目), 文字(Txt振替貸方科目), 借方色, 貸方色);
  for (int k = 0; k < 科目行数; ++k) {
    if (Txt振替借方科目[k]) 塗る(Txt振替借方科目[k], 借方色[k]);
    if (Txt振替貸方科目[k]) 塗る(Txt振替貸方科目[k], 貸方色[k]);
  }
}

// The mask drops the alpha byte, so an opaque 0xFF00FF00 reads as plain 0x00FF00.
int 科目枠色(const QLineEdit* 枠) { return int(枠->palette().color(QPalette::Base).rgb() & 0xFFFFFF); }
