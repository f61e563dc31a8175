#pragma once
// A list or page drawn by the program itself (a picture moved inside its
// viewport, rows of labels filled again) moves by a scroll bar of its own.
// The wheel over that area turns the bar as the wheel over the bar itself
// does: Qt's lines per notch, never more than a page. A control inside the
// area that takes the wheel itself (a combo box) keeps it.
class QAbstractScrollArea;
class QScrollBar;
class QWidget;

namespace wheel_scroll {

void 棒に渡す(QWidget* 面, QScrollBar* 棒);
// The bar pages by what stands in view: 見える whole steps, at least one.
void 頁を合わせる(QScrollBar* 棒, double 見える);
// A scroll area of rows 行間 pixels apart steps by whole rows: a notch of
// the wheel over its rows moves as many rows as over the other lists, and
// a page is what stands in its viewport.
void 行で巻く(QAbstractScrollArea* 面, int 行間);

}  // namespace wheel_scroll
