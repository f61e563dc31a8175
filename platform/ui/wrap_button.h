#pragma once
// A push button whose caption wraps onto as many lines as its box needs, as
// the forms' buttons wrap theirs. Its "wordWrap" property says so.
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

class 折返し釦 : public QPushButton {
 public:
  explicit 折返し釦(const QString& 題, QWidget* parent = nullptr) : QPushButton(題, parent) {
    setProperty("wordWrap", true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    o.text.clear();
    p.drawControl(QStyle::CE_PushButton, o);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text().simplified());
  }
};
