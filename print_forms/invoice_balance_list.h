#pragma once
// The receivable balance list of the invoice run: the customers whose
// receivable balance at the end date is not zero, in visit order, for one
// closing-day choice; its printing as a plain text list; and the dashed rule
// of the invoice frame.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}
namespace printing {
class キャンバス;
}

namespace 売掛残一覧 {

struct 残高行 {
  QString 顧客ID, 氏名, 残高, 住所, 締日;  // 残高 as the grid shows it
  double 額 = 0;
};

struct 一覧 {
  QList<残高行> 行;
  double 合計 = 0;
  QDate 終了日;  // the end date of the day lists; the working month's last journal date for "自動"
};

// The balance as the list shows it: "#,###" right-aligned in eleven places.
QString 残高文字(double 額);

// Customers whose closing day is 日 (1 to 31, by number: "5" and "05" alike),
// through day 日 of 年月 ("yyyy/mm"), cut to the month's last day.
一覧 締日指定(int 日, const QString& 年月);
// Customers without a closing day (NULL, "", "0", "00") through the shop's day 日 of 年月.
一覧 無設定者(int 日, const QString& 年月);
// Every customer, through day 日 of 年月.
一覧 自由(int 日, const QString& 年月);
// "自動": the customers with a balance through the working month's last
// journal date, each kept when its balance through its own closing date of
// that month (the shop's day when it has none) is not zero.
一覧 自動(const QString& 画面処理年月);

// The rows where the receivable totals (売掛顧客計, 売掛顧客日計) and a
// plain GROUP BY of the lines of the customers' journals disagree, one text
// each (the side that has the row first); empty when they agree.
QStringList 顧客計照合(db::Connection& c);

// The printed list.
struct 印刷設定 {
  QString 日付部;  // the heading's date part
  QString 題名;    // "自動締め残高一覧表" or "売掛け残高一覧表"
  int 左余白 = 800;
  double 文字サイズ = 11;
  int 用紙 = 9;
};
inline const QString 一覧罫線 = QString(80, u'-');
inline const QString 一覧見出し = QStringLiteral("ｺｰﾄﾞ      氏   名            金    額     住     所");

// Prints the rows, 30 customers a page, each page a document of its own;
// 事象処理 runs after each customer. A failure throws away the open page.
void 一覧表印刷(printing::キャンバス& p, const QList<残高行>& 行, const 印刷設定& 設定,
               const std::function<void()>& 事象処理 = {});

// Ends the printer's page and its document. The printer object's new page
// right before the end of a document printed no blank page, so this ends the
// document only.
void 印刷終了(printing::キャンバス& p);

// Dashes 50 twips long every 100 twips from 開始Y while not past 終了Y, in 色.
void 破線引き(printing::キャンバス& p, double X, double 開始Y, double 終了Y, int 色);

}  // namespace 売掛残一覧
