#pragma once
// The opening receivable of each customer and payable of each supplier:
// one journal per party in the opening month, two lines between the
// receivable (payable) account and 残高 and one sub-ledger row, numbered
// downwards from the opening journal "09999999".
#include <QList>
#include <QString>
#include <functional>

// "売掛入金" receivables per customer, "買掛振替" payables per supplier.
struct 掛残高行 {
  QString 仕訳ID;
  QString 相手ID;
  QString 名前;
  QString 住所;
  double 金額 = 0;
};

bool 売掛モード(const QString& モード);

// The parties with an opening balance in the month's books up to the
// opening month, one row per party and journal, newest number first.
QList<掛残高行> 掛残高一覧(const QString& モード, const QString& 処理年月);

// The number of the party's first sub-ledger row up to the opening month,
// "" when there is none.
QString fun掛仕訳番号取得(const QString& モード, const QString& 相手ID, const QString& 処理年月);

// Name (trimmed) and address of a customer or a supplier; false when the
// party is missing (the outputs stay as they were).
bool 相手住所名前読込み(const QString& モード, const QString& 相手ID, QString& 名前, QString& 住所);

// What one row hands to the save.
struct 掛残高保存行 {
  QString 仕訳ID;
  QString 相手ID;
  double 金額 = 0;
};

// Writes every row in one transaction: an amount of 0 deletes the row's
// journal (when it has one); any other amount deletes the number's rows and
// writes the journal anew, a new number drawn inside the transaction. On a
// failure nothing is changed. 仕訳ID of each row gets the number written.
void 掛金残高保存(const QString& モード, const QString& 処理年月, const QString& 締日付, QList<掛残高保存行>& 行);

// Called with each row's position as its write begins; tests fail there.
extern std::function<void(int 行)> 掛金残高書込み通知;
