#pragma once
// The plan behind the visit calendar 顧客_訪問カレンダー: the customers in
// visit order are handed out, a fixed number a day, to the working days of
// a period; public holidays of a built-in table, two New Year days off,
// substitute holidays and the weekly closing day get no visits. The plan
// is a list of text lines laid out in character columns, drawn on the
// screen's canvas or printed.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace printing {
class キャンバス;
}

namespace 訪問カレンダー {

// One position of the visit list; an empty one matches no tier.
struct 訪問顧客 {
  QString 訪問順;  // as stored; empty when Null
  QString 顧客ID, 氏名, 客層;
};

// Positions 1 … 容量 (index 0 unused): the customers by 訪問順, then empty ones.
QList<訪問顧客> 訪問顧客リスト読込み(int 容量);

// 0 "" and 1 "日" … 7 "土"; a weekday counts from Sunday as 1.
QString 曜日名(int 番号);
int 曜日番号(const QDate& 日);
// Slots 1 … 23 (index 0 unused): 1-20 public holidays ("0" for none),
// 21-23 days off.
const QStringList& 休日表();
// The first slot holding "mmdd", -1 when none.
int SEARCH休日(const QString& mmdd);
// The first number 0 … 7 whose weekday name is the text; 0 when none.
int Fun定休日数字に変換(const QString& 曜日);
// The position (from 1) of the first customer whose 訪問順 is 訪問順; an
// invalid value when none has it.
QVariant FUN訪問順開始番号を算出(const QList<訪問顧客>& リスト, const QString& 訪問順);
// "平日", "祭日", "休日", "振替休日" or "定休日".
QString 日区分(const QDate& 日, int 定休日番号);

struct 条件 {
  QDate 開始, 終了;
  int 定休日番号 = 1;
  QString 開始順路番号 = QStringLiteral("1");
  bool 一巡終了 = false;
  int 一日件数 = 10;
  QStringList 訪問ランク;  // five slots: the tier while ticked, "-" while not
};

// One printed line: texts at character columns (from 1). 改頁: a new
// printer page starts before it.
struct 行 {
  struct 欄 {
    int 列;
    QString 文字;
  };
  QList<欄> 欄一覧;
  bool 改頁 = false;
};

// The plan for the conditions; 印刷 lays it out for the printer (its
// number forms and pages), else for the screen.
QList<行> 作成(const QList<訪問顧客>& リスト, const 条件& c, bool 印刷);

// The line as fixed-pitch text: each text placed at its column.
QString 行文字列(const 行& r);

// Draws the lines on the canvas, each text at its column (Tab), pages
// turned where a line asks for it.
void 描画(printing::キャンバス& 先, const QList<行>& 行一覧);

}  // namespace 訪問カレンダー
