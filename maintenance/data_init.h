#pragma once
// Data initialisation: the book file made into a fresh book that starts at a
// month the user chooses. Every journal and most records go; the registers
// and masters the user keeps stay; the seed rows an empty book needs are
// written and the fiscal calendar is set up. The book's writes run in one
// transaction; the file work (picture folder, role printers) and the
// program-wide values follow its commit.
#include <QDate>
#include <QString>
#include <functional>

#include "common/after_commit.h"

namespace data_init {

// ---- fiscal-period inputs ----

// A number box read as a whole number: its leading number, rounded; 0 when
// it holds none. Outside the 16-bit range it reads as 0 and *範囲内 false.
int 数値読み(const QString& 文, bool* 範囲内 = nullptr);

// Closing date of the business year that ends before the month area M of
// year Y, for closing month C and closing day D (above 28: the month end).
QDate FUN年月日算出(int Y, int M, int C, int D);
// The year number by the year option (0: of the last day, 1: of the first
// day); 0 when neither (-1) is selected.
int FUN開始月の事業年度算出(const QDate& 初日, const QDate& 末日, int 年度方式);
// The period of the start month area for closing method 0, 1 or 2; "" for
// none (-1).
QString FUN月度期間の計算表示(int Y, int M, int D, int 締切法);
// The closing date of the month area before the start (立上日) and its
// business year, from the year 年度 shown for the start month.
int FUN立上月事業年度算出(int 年度, int Y, int M, int C, int D, int 締切法, QDate& 立上日);
// 0 for an acceptable start year; 1 after its refusal message.
int FUN年点検(const QString& 文);

// What the display shows for the inputs; 変更 false when one of the four
// numbers is 0 and the display keeps its texts.
struct 期間表示 {
  bool 変更 = false;
  QString 事業年度, 期間, 月度, 月度範囲;
};
期間表示 期間計算(int Y, int M, int C, int D, int 締切法, int 年度方式);

// ---- the run ----

struct 保持項目 {
  bool 自社名 = false, 商品台帳 = false, 仕入先台帳 = false, 顧客台帳 = false;
  bool 分類1 = false, 分類2 = false, 分類3 = false, 続柄 = false;
};

struct 実行入力 {
  保持項目 残す;
  QString 旧最初処理年月;  // the book's first month area before the run
  int 開始年 = 0, 開始月 = 0;
  QString 決算月, 決算日;  // the boxes' texts
  int 締切法 = -1;         // -1: none selected
  int 年度方式 = 0;        // 0 終了月の年, 1 開始月の年
  QString 請求書締日;
  int 処理年度 = 0;  // of the month area before the start
};

struct 実行結果 {
  QString 開始前月, 開始前月日付;
  // A step after the commit that failed (the role printers' file, the
  // reload of the months): the book is initialised all the same.
  確定後失敗 後続;
};

// Called with the name of each step as it begins; tests raise failures here.
extern std::function<void(const QString& 段階)> 段階通知;

// The whole run, from the year numbering and the month table to the start
// month's area. A failure rolls every write back, leaves the program-wide
// values as they were and reaches the caller; nothing is asked or shown
// meanwhile and user input waits.
// Once it is committed, the steps after it report through 後続 instead.
実行結果 初期化実行(const 実行入力& in);

// The steps, each on 共通接続 inside the caller's transaction.
void 決算日_書込み(int 処理年度, const QString& 開始前月, const QString& 決算月, const QString& 決算日, int 締切法);
struct 初期化後作業 {
  bool 画像消去 = false;               // the sample book's pictures go
  bool 見出し既定[3] = {false, false, false};  // classification captions reset
};
初期化後作業 データーの初期化(const 保持項目& 残す, const QString& 開始前月, const QString& 開始前月日付,
                         const QString& 旧最初処理年月);
// A kept product register: every product stays, its stock at the new start
// becomes its only movement, the opening stock of 開始前月.
void 商品台帳再作成(const QString& 旧最初処理年月, const QString& 開始前月);
void 自社名情報初期化();
void 請求書自社名欄の見本書込み();
void 簡単仕訳データ不用箇所削除();

// Records 1 to 7 of 各プリンター.dat with blank names.
void プリンターデータ初期化();
// Deletes the files directly inside 画像フォルダー; refused (false, nothing
// deleted) unless that folder's parent holds the book file 共通接続 has open.
bool 画像フォルダー消去(const QString& 画像フォルダー);

}  // namespace data_init
