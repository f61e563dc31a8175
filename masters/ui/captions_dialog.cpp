/*
 * Lets the user rename the three product classification captions in a modal dialog. The
 * constructor loads the stored captions into the globals 分類1見出し to 分類3見出し and copies them to the
 * options and boxes; the save reads the boxes back, has them checked, asks and then writes them.
 * Enter is handled in two places: eventFilter walks it through the boxes, keyPressEvent takes it
 * elsewhere. 分類目的名変更 runs the dialog and refreshes the globals afterwards.
 */
#include "masters/ui/captions_dialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "common/globals.h"
#include "common/startup_loads.h"
#include "common/ui/screen_place.h"
#include "masters/captions.h"
#include "platform/msgbox.h"
#include "platform/ui/fonts.h"

namespace {

constexpr int 幅 = 6120, 高さ = 4080;
// Row tops in twips, measured inside Frame1. Rows stand 480 apart and are 360 high, so 120 stays
// free between them; the last ends at 1980 + 360 = 2340, within the frame's 2460.
constexpr int 行上[] = {1020, 1500, 1980};
constexpr int 行高 = 360;

const QString 確認文 = QStringLiteral(" 分類名目を 変更します 確認よろしいてすか｡");
const QString 確認題名 = QStringLiteral("分類名の登録");

}  // namespace

CaptionsDialog::CaptionsDialog(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  using screen_place::twips;
  setObjectName(QStringLiteral("補_各マスター分類目的名設定"));
  setWindowTitle(QStringLiteral("商品の分類名目設定"));
  setFixedSize(twips(0, 0, 幅, 高さ).size());
  setFont(screen_font::字体(9));

  auto 置く = [](QWidget* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(twips(left, top, width, height));
  };
  auto ラベル = [&](QWidget* 親, const char* name, const QString& caption, int left, int top, int width) {
    auto* l = new QLabel(caption, 親);
    置く(l, name, left, top, width, 255);
    return l;
  };

  Frame1 = new QGroupBox(QStringLiteral("商品分類マスター"), this);
  置く(Frame1, "Frame1", 120, 120, 5880, 2460);
  ラベル(Frame1, "Label現在", QStringLiteral("現在設定されている"), 1560, 360, 1920);
  ラベル(Frame1, "Label変更", QStringLiteral("変更する分類目的名"), 3600, 360, 2160);
  ラベル(Frame1, "Label分類目的名", QStringLiteral("分類目的名"), 1560, 660, 1920);
  ラベル(Frame1, "Label文字数", QStringLiteral("４文字以内で入力して下さい"), 3600, 660, 2160);

  const QString 行見出し[] = {QStringLiteral("商品の分類１"), QStringLiteral("商品の分類2"),
                              QStringLiteral("商品の分類3")};
  const QString 説明[] = {QStringLiteral("商品の 分類１の 名目を 自店の 分類目的名にします"),
                          QStringLiteral("商品の 分類２の 名目を 自店の 分類目的名にします"),
                          QStringLiteral("商品の 分類３の 名目を 自店の 分類目的名にします")};
  // The three rows share their object names, so the "index" property (0 to 2) is what tells one
  // row's controls from another's.
  for (int i = 0; i < 3; ++i) {
    auto* l = ラベル(Frame1, "Label行見出し", 行見出し[i], 120, 行上[i] + 60, 1320);
    l->setProperty("index", i);
    Option1[i] = new QRadioButton(Frame1);
    置く(Option1[i], "Option1", 1560, 行上[i], 1920, 行高);
    Option1[i]->setProperty("index", i);
    Txt新分類名[i] = new QLineEdit(Frame1);
    置く(Txt新分類名[i], "Txt新分類名", 3600, 行上[i], 2160, 行高);
    Txt新分類名[i]->setProperty("index", i);
    Txt新分類名[i]->setToolTip(説明[i]);
    Txt新分類名[i]->installEventFilter(this);
  }

  Label説明 = new QLabel(QStringLiteral("商品を　分類区分するための　目的名を　変更設定 出来ます。"), this);
  置く(Label説明, "Label説明", 120, 2760, 5880, 300);

  Com保存 = new QPushButton(QStringLiteral("保存"), this);
  置く(Com保存, "Com保存", 3000, 3240, 1380, 480);
  Com保存->setToolTip(QStringLiteral("変更結果を 保存します"));
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  置く(Comキャンセル, "Comキャンセル", 4620, 3240, 1380, 480);
  // No button is the dialog's default: Enter acts only on the button that
  // has the focus (keyPressEvent), never from an option or a box.
  Com保存->setAutoDefault(false);
  Comキャンセル->setAutoDefault(false);

  // 守る keeps a failure of the save from travelling out of the slot through Qt's event loop;
  // exec(), which runs on the same 保留_, raises it to the caller.
  connect(Com保存, &QPushButton::clicked, this, [this] {
    保留_.守る(this, [this] { Com保存_Click(); });
  });
  // Escape reaches reject() as well.
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  screen_place::中央配置(this);
  // Must come before the copying below, which reads the globals this call refreshes.
  分類名読込み();
  const QString* 見出し[] = {&分類1見出し, &分類2見出し, &分類3見出し};
  for (int i = 0; i < 3; ++i) {
    Option1[i]->setText(*見出し[i]);
    Txt新分類名[i]->setText(*見出し[i]);
  }
}

int CaptionsDialog::exec() {
  return 保留_.実行(this);
}

void CaptionsDialog::Com保存_Click() {
  const 分類名目三件 名目{Txt新分類名[0]->text(), Txt新分類名[1]->text(), Txt新分類名[2]->text()};
  // A negative result means that all three captions pass. Otherwise it is the index of the refused
  // box, used for both message and focus: 1 points at the second box.
  if (const int i = FUN分類名目点検(名目); i >= 0) {
    msgbox::MsgBox(分類名目誤り文(i), msgbox::vbOKOnly);
    Txt新分類名[i]->setFocus();
    return;
  }
  if (msgbox::MsgBox(確認文, msgbox::vbYesNo + msgbox::vbInformation, 確認題名) != msgbox::vbYes) return;
  分類名目書込み(名目);
  accept();
}

// Enter moves on from box to box, and from the third to the save button;
// it never saves from a box.
bool CaptionsDialog::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      for (int i = 0; i < 3; ++i) {
        if (o != Txt新分類名[i]) continue;
        if (i < 2)
          Txt新分類名[i + 1]->setFocus();
        else
          Com保存->setFocus();
        // Using up the key keeps it from reaching the box and, after it, the dialog's own key
        // handling.
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

// Enter is swallowed here even when no button has the focus, so QDialog never sees it. Other keys,
// Escape among them, keep their usual effect.
void CaptionsDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

void 分類目的名変更(QWidget* 親) {
  CaptionsDialog 画面(親);
  画面.exec();
  分類名読込み();
}
