#include "shell/ui/question_box.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/ui/screen_place.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"

namespace {
const QColor 背景色(0xC0, 0xFF, 0xFF);   // &H00FFFFC0&
const QColor 釦背景色(0xFF, 0xC0, 0x80);  // &H0080C0FF&
constexpr int 左_ComNO = 330, 左_ComOK = 1942, 左_Comキャンセル = 3555;
constexpr int 釦上 = 3255, 釦幅 = 1380, 釦高 = 480;
}  // namespace

QuestionBox::QuestionBox(QWidget* 親) : QDialog(親, Qt::Dialog | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("メッセージボックス"));
  setFixedSize(screen_place::twips(0, 0, 5205, 3915).size());
  control_array::背景設定(this, 背景色);

  // The focus never rests on the text or its frame: tabbing goes over the
  // visible buttons only.
  Picture2 = new QFrame(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setFrameShape(QFrame::StyledPanel);
  Picture2->setFrameShadow(QFrame::Sunken);
  Picture2->setGeometry(screen_place::twips(330, 240, 4605, 2760));
  Picture2->setFocusPolicy(Qt::NoFocus);
  Picture2->setAutoFillBackground(true);
  QPalette white = Picture2->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::Base, Qt::white);
  Picture2->setPalette(white);

  Txtメッセージ = new QPlainTextEdit(Picture2);
  Txtメッセージ->setObjectName(QStringLiteral("Txtメッセージ"));
  Txtメッセージ->setReadOnly(true);
  Txtメッセージ->setFocusPolicy(Qt::NoFocus);
  Txtメッセージ->setFrameShape(QFrame::NoFrame);
  Txtメッセージ->setTextInteractionFlags(Qt::NoTextInteraction);
  Txtメッセージ->setPalette(white);
  Txtメッセージ->setFont(screen_font::字体(12));
  auto* frameLayout = new QVBoxLayout(Picture2);
  frameLayout->setContentsMargins(6, 6, 6, 6);
  frameLayout->addWidget(Txtメッセージ);

  auto 釦 = [this](const char* name, int left, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(screen_place::twips(left, 釦上, 釦幅, 釦高));
    b->setFont(screen_font::字体(11.25));
    control_array::背景設定(b, 釦背景色);
    // Enter presses the focused button; there is no default button.
    b->setAutoDefault(false);
    return b;
  };
  ComOK = 釦("ComOK", 左_ComOK, QStringLiteral("ハイ [ Y ]"));
  ComNO = 釦("ComNO", 左_ComNO, QString());
  Comキャンセル = 釦("Comキャンセル", 左_Comキャンセル, QStringLiteral("イイエ [ N ]"));
  ComNO->hide();
  setTabOrder(ComOK, ComNO);
  setTabOrder(ComNO, Comキャンセル);

  connect(ComOK, &QPushButton::clicked, this, [this] { 選択(6); });
  connect(ComNO, &QPushButton::clicked, this, [this] { 選択(7); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { 選択(2); });
}

// Placed when shown, so that the frame the window gets is part of its size.
void QuestionBox::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // On the main window, whichever window opened it.
  if (!e->spontaneous()) screen_place::中央配置(this, nullptr, 200);
}

void QuestionBox::選択(int16_t 結果) {
  結果_ = 結果;
  done(結果);
}

// Esc, and a close the box does not foresee, answer as its last button.
void QuestionBox::reject() { 選択(2); }

void QuestionBox::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Y:
      ComOK->click();
      return;
    case Qt::Key_N:
      (!ComNO->isHidden() ? ComNO : Comキャンセル)->click();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && !b->isHidden()) b->click();
      return;
    default:
      QDialog::keyPressEvent(e);
  }
}

int16_t QuestionBox::質問(const QString& 本文, const QString& 一, const QString& 二, const QString& 三) {
  if (!二.isEmpty()) {
    ComNO->show();
    ComOK->move(screen_place::twips(左_ComNO, 釦上, 釦幅, 釦高).topLeft());
    ComNO->move(screen_place::twips(左_ComOK, 釦上, 釦幅, 釦高).topLeft());
    ComOK->setText(一);
    ComNO->setText(二);
    Comキャンセル->setText(三);
  }
  Txtメッセージ->setPlainText(msgbox::表示用本文(本文));
  全文を見せる();
  ComOK->setFocus();
  beep::鳴らす();
  結果_ = 2;
  msgbox::表示前点検({本文, msgbox::vbYesNoCancel | msgbox::vbQuestion, objectName()});
  exec();
  return 結果_;
}

void QuestionBox::全文を見せる() {
  // The box keeps its drawn size: a question taller than its text box gets
  // smaller letters, down to the program's own size, so that it is read
  // whole; one longer than that scrolls.
  if (QLayout* l = Picture2->layout()) l->activate();
  for (double pt = 12; pt >= 9; pt -= 0.75) {
    Txtメッセージ->setFont(screen_font::字体(pt));
    if (Txtメッセージ->verticalScrollBar()->maximum() == 0) return;
  }
}

int16_t QuestionBox::FUNMSGBOX_0(const QString& 本文, QWidget* 親) {
  QuestionBox box(親 ? 親 : screen_place::開く窓());
  return box.質問(本文, QString(), QString(), QString());
}

int16_t QuestionBox::FUNMSGBOX_2(const QString& 本文, QWidget* 親) {
  QuestionBox box(親 ? 親 : screen_place::開く窓());
  return box.質問(本文, QStringLiteral("再編集"), QStringLiteral("新規作成"), QStringLiteral("キャンセル"));
}

int16_t QuestionBox::FUNMSGBOX_3(const QString& 本文, QWidget* 親) {
  QuestionBox box(親 ? 親 : screen_place::開く窓());
  return box.質問(本文, QStringLiteral("最前面へ"), QStringLiteral("最背面へ"), QStringLiteral("キャンセル"));
}
