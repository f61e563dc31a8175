#pragma once
// The screens' half of the date boxes (common/date_boxes.h): the entry
// screen's boxes found by name, and the menu screen's date labels.
#include <QString>

class QWidget;

// Steps the date of the screen's boxes Txt年, Txt月 and Txt日 by 増減数
// (+1 or -1) years ("年"), months ("月") or days ("日") within the period
// of the screen (by its objectName) and writes it back, or beeps; an
// unreadable date shows its reason and puts the typed texts back. Callers
// pass the boxes' current texts; 月 and 日 change where they are replaced.
// A screen without the three boxes raises std::invalid_argument.
void 入力日付増減(QWidget* フォーム, const QString& 年号年, QString& 月, QString& 日, const QString& 単位,
                  int 増減数);

// Writes the working date and its month area into the date labels of the
// menu screen, as the shell names it (screen_place::メニュー画面か): the
// labels Lbl年_毎日データ入力, Lbl月_毎日データ入力, Lbl日_毎日データ入力,
// Lbl年度, Lbl月度, Lbl年_各種帳簿 and Lbl月_各種帳簿, found by name; hidden,
// it is kept up to date too. Nothing happens while there is no menu screen.
void メニュー日付表示(const QString& 日付);
