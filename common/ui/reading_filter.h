#pragma once
// The reading (furigana) of a name as the input method converts it. The
// input method gives no reading of what it commits, so a filter on the box
// keeps the kana of each composition (the last pre-edit text that was kana,
// with any digits among them, before it turned into kanji) and takes it as the reading of the
// commit that ends the composition.
#include <QObject>
#include <QString>

class QWidget;

class ReadingFilter : public QObject {
  Q_OBJECT
 public:
  explicit ReadingFilter(QWidget* 入力欄);

  // The reading of the box's last commit in half-width katakana, without
  // NUL characters and blanks; empty when the commit's reading is unknown.
  const QString& 読み() const { return 読み_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QString 仮名_;      // kana of the composition under way
  QString 終了仮名_;  // kana of a composition whose pre-edit was just cleared
  QString 読み_;
};
using フリガナ取得フィルター = ReadingFilter;

// Starts keeping the readings of the box (once; a second call changes
// nothing). Screens call it when they build their name boxes.
ReadingFilter* フリガナ取得設定(QWidget* 入力欄);

// The reading of the text the input method last committed in the box; the
// empty text when nothing is known (no commit yet, a commit that was not
// composed from kana, a box that keeps no readings). Typing that does not
// go through the input method leaves it as it was. Callers call it from the
// box's change event, which the commit raises after the reading is taken.
QString FUNフリガナ取得(const QWidget* 入力欄);
