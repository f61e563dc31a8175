#pragma once
// Closing settings of the month areas: the closing month of the fiscal
// year, the monthly closing day and the closing method, changed from the
// first month area of the newest fiscal year onward, and the chart that
// shows three month areas under a closing method.
#include <QList>
#include <QPointF>
#include <QString>

// Where a change begins: the first month area of the newest fiscal year.
QString 決算月変更開始月();
// "可能" when the start month opens the newest stored fiscal year (its
// first four characters are that label and it is the year's first month
// area), else "不可".
QString FUN決算月変更の可否(const QString& 開始月);
// The labels of month areas are written once: a closing month that would
// put an existing area from 開始月 on into another fiscal year than its
// label leaves the years without their areas. The first such area, or
// empty when the change keeps every label.
QString 決算月変更で年度の合わない月度(const QString& 開始月, int 月);
// Writes 決算月日 "mmdd" and 締切法 into every month area from 開始月 on,
// in one transaction; false and nothing written when the closing month
// would not keep the labels.
bool 決算日書込み(const QString& 開始月, int 月, int 日, int 締切法);

// Captions of the closing methods 0, 1, 2.
QString 締切法名(int 締切法);
QString 締切法説明(int 締切法);

// The chart in twips of its picture: lines and printed texts.
struct 図線 {
  QPointF 始点, 終点;
  int 太さ = 1;
  bool operator==(const 図線&) const = default;
};
struct 図文字 {
  QPointF 位置;  // top left of the text
  QString 文字;
  double 大きさ = 0;  // points; 0 the picture's own font
  bool operator==(const 図文字&) const = default;
};
struct 締切法図 {
  QList<図線> 線;
  QList<図文字> 文字;
};
void 月日記入(締切法図& 図, int 月, int 日, double X, int 位置);
void 月間ライン書込み(締切法図& 図, double X);
void 中間ライン書込み(締切法図& 図, double X);
// The chart of three month areas for method 0, 1 or 2 with closing day d
// (31 for month-end closing).
締切法図 締切法図作成(int 締切法, int d);
