/*
 * Gives a memo line edit and its history combo their shared behaviour through free functions that
 * hold no state of their own. Entry screens call them from their key, focus and selection
 * handling; the recent texts live in 摘要文履歴, which 摘要文長さ点検 feeds and 摘要文履歴一覧表示 reads.
 */
#include "books/ui/memo_box.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include "books/voucher_memo.h"
#include "common/byte_width.h"
#include "common/lookups.h"
#include "masters/ui/master_picker.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"

namespace {

void 末尾へ(QLineEdit* 欄) { 欄->setCursorPosition(int(欄->text().trimmed().size())); }

class 履歴一覧監視 : public QObject {
 public:
  using QObject::QObject;
  // Returning false lets the combo handle the press too, so the list is filled before it opens.
  // The cast relies on 履歴一覧接続 installing this filter on combos only.
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* c = static_cast<QComboBox*>(o);
    if (e->type() == QEvent::MouseButtonPress && c->isEnabled()) 摘要文履歴一覧表示(c);
    if (e->type() == QEvent::FocusOut) 摘要文履歴一覧縮小(c);
    return false;
  }
};

}  // namespace

void 摘要文枠整形(QLineEdit* 欄) {
  欄->setText(欄->text().trimmed());
  欄->setFocus();
}

void 摘要文枠キー処理(int& キー, QLineEdit* 欄, QString& 結果, const std::function<QString()>& 選択) {
  if (キー == Qt::Key_Home) {
    キー = 0;
    欄->clear();
  } else if (キー == Qt::Key_F9) {
    キー = 0;
    欄->setCursorPosition(int(欄->text().size()));
    const QString 番号 = 選択 ? 選択() : MasterPicker::fun_MT選択("摘要文", "");
    if (番号 != "キャンセル") {
      欄->setText(欄->text() + FUN摘要文取得(番号).trimmed());
      末尾へ(欄);
    }
  } else if (キー == Qt::Key_Return || キー == Qt::Key_Enter) {
    結果 = "終了";
  }
}

void 摘要文長さ点検(QLineEdit* 欄) {
  const QString s = 欄->text().trimmed();
  if (FUNバイト長(s) <= 70) {
    摘要文履歴追加(s);
    return;
  }
  if (msgbox::MsgBox("文字数が多すぎます\r余分な分を削除します", msgbox::vbCritical + msgbox::vbYesNo) == msgbox::vbYes) {
    int16_t 幅 = 70;
    QString 前半, 後半;
    バイト幅分割(s, 幅, 前半, 後半);
    欄->setText(前半);
    欄->setCursorPosition(int(前半.size()));
  }
  欄->setFocus();
}

void 摘要文履歴一覧表示(QComboBox* 一覧) {
  control_array::幅設定(一覧, 2500);
  一覧->clear();
  // The history is read from index 1 to 10.
  for (int i = 1; i <= 10; ++i) 一覧->addItem(摘要文履歴[size_t(i)]);
}

void 摘要文履歴選択(QLineEdit* 欄, QComboBox* 一覧) {
  欄->setText(欄->text() + 一覧->currentText());
  末尾へ(欄);
  欄->setFocus();
}

void 摘要文履歴一覧縮小(QComboBox* 一覧) { control_array::幅設定(一覧, 80); }

// The combo owns its filter, so both go together.
void 履歴一覧接続(QComboBox* 一覧) { 一覧->installEventFilter(new 履歴一覧監視(一覧)); }
