/*
 * Runs the modal dialog that renames a saved customer list and hands the new name back to its
 * caller. funファイル名変更 fills in the old name, empties 結果_ and blocks until the dialog closes;
 * meanwhile Com完了_Click takes the typed name through the check, a yes/no question and the database
 * rename. 結果_ is filled after the rename has succeeded, so an empty text tells the caller that
 * nothing was renamed.
 */
#include "customers/ui/list_rename_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/widget_parts.h"
#include "customers/saved_list_view.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/ui/modal_run.h"

using screen_place::twips;
using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;
using namespace msgbox;

ListRenameDialog::ListRenameDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("顧客_抽出済み名簿名の変更"));
  setWindowTitle(QStringLiteral("名簿名の変更"));
  resize(twips(0, 0, 6000, 2900).size());
  ラベル(this, nullptr, "抽出済み名簿名の 変更", twips(300, 150, 5000, 300));
  ラベル(this, nullptr, "元の名簿名", twips(300, 650, 1300, 300));
  Txt元ファイル名 = 部品(this, "Txt元ファイル名", new QLineEdit);
  Txt元ファイル名->setGeometry(twips(1700, 620, 3900, 330));
  Txt元ファイル名->setReadOnly(true);
  Txt元ファイル名->setFocusPolicy(Qt::NoFocus);
  ラベル(this, nullptr, "新名簿名", twips(300, 1150, 1300, 300));
  Txt新ファイル名 = 部品(this, "Txt新ファイル名", new QLineEdit);
  Txt新ファイル名->setGeometry(twips(1700, 1120, 3900, 330));
  keyboard::入力どおり指定(Txt新ファイル名);
  Txt新ファイル名->installEventFilter(this);
  Com完了 = ボタン(this, "Com完了", "完了", twips(1700, 1800, 1500, 450));
  Comキャンセル = ボタン(this, "Comキャンセル", "キャンセル", twips(3400, 1800, 1500, 450));
  // Enter on a button presses it, as on the other dialogs.
  Com完了->setAutoDefault(true);
  Comキャンセル->setAutoDefault(true);
  setTabOrder(Txt新ファイル名, Com完了);
  setTabOrder(Com完了, Comキャンセル);
  connect(Com完了, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com完了_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { Comキャンセル_Click(); });
}

void ListRenameDialog::showEvent(QShowEvent* e) {
  screen_place::中央配置(this, nullptr, 200);
  Txt新ファイル名->setFocus();
  QDialog::showEvent(e);
}

// Enter in the new-name box moves to 完了 and is spent here. Passed on, it would reach QDialog,
// which clicks the default button, and the rename would start without a second key press.
bool ListRenameDialog::eventFilter(QObject* o, QEvent* e) {
  if (o == Txt新ファイル名 && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      Com完了->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

QString ListRenameDialog::funファイル名変更(const QString& 現在名, const QString& 呼出し元) {
  setProperty("HelpContextID", 呼出し元 == QStringLiteral("顧客_DM印刷") ? 48 : 47);
  Txt元ファイル名->setText(現在名);
  // Escape closes through QDialog's own reject and not through Comキャンセル_Click, so the result must
  // already be empty before the dialog runs.
  結果_.clear();
  modal_run::実行(this);
  return 結果_;
}

// Hands back the shared check's code, where 1 means the name is refused. 開始 begins at -1, so the
// box is left alone unless the check reports a position. The text goes in before the selection is
// made, because setText clears a selection.
int16_t ListRenameDialog::FUN保存前の点検(const QString& 旧, QString& 新, QString& 文) {
  int 開始 = -1, 長さ = 0;
  const int16_t r = 抽出済み::FUN保存前の点検(旧, 新, 文, 開始, 長さ);
  if (r == 1 && 開始 >= 0) {
    Txt新ファイル名->setText(新);
    Txt新ファイル名->setFocus();
    Txt新ファイル名->setSelection(開始, 長さ);
  }
  return r;
}

void ListRenameDialog::Com完了_Click() {
  const QString 旧 = Txt元ファイル名->text();
  QString 新 = Txt新ファイル名->text().trimmed();
  QString 文;
  if (FUN保存前の点検(旧, 新, 文) == 1) {
    // The selection made by the check stays; the box gets the focus back.
    const int s = Txt新ファイル名->selectionStart(), l = Txt新ファイル名->selectedText().size();
    beep::鳴らす();
    MsgBox(文, vbOKOnly);
    Txt新ファイル名->setFocus();
    // selectionStart gives -1 when nothing was selected.
    if (s >= 0) Txt新ファイル名->setSelection(s, l);
    return;
  }
  if (MsgBox("[ " + 旧 + " ]の ファイル名を \r\r[ " + 新 + " ]に 変更します", vbYesNo) != vbYes) return;
  try {
    抽出済み::名簿名変更(旧, 新);
  } catch (const db::DbError&) {
    // 結果_ stays empty and the dialog stays open, so another name can be tried.
    障害通知(画面障害文(std::current_exception(), this), "[ " + 旧 + " ]の ファイル名を 変更できませんでした");
    return;
  }
  結果_ = 新;
  accept();
}

void ListRenameDialog::Comキャンセル_Click() {
  結果_.clear();
  reject();
}
