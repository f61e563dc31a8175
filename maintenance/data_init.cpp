#include "maintenance/data_init.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <limits>

#include "books/month_area_add.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/startup_loads.h"
#include "maintenance/set_aside_triggers.h"
#include "masters/customer_card.h"
#include "masters/list_table_names.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/sql_functions.h"

namespace data_init {

std::function<void(const QString&)> 段階通知;

namespace {

void 段階(const QString& 名) {
  if (段階通知) 段階通知(名);
}

QString 二桁(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// Plain digits, at most the last two characters.
QString 数字(int n) { return QString::number(n).right(2); }

int 月末日(int y, int m) { return QDate(y, m, 1).daysInMonth(); }

void 空にする(const QString& 表) {
  // A table an older book never got holds no rows to clear.
  if (db::scalar(共通接続, "SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = ?", {表}).toInt() ==
      0)
    return;
  db::exec(共通接続, "DELETE FROM " + db::識別子(表));
}

void 空にする(std::initializer_list<const char*> 表一覧) {
  for (const char* t : 表一覧) 空にする(QString::fromUtf8(t));
}

// Empties tables whose every row feeds the totals tables 集計表 and nothing
// else does: the totals go with them. The per-row triggers would cost many
// times the delete itself on a full book, so they are set aside meanwhile,
// inside the caller's transaction.
void 集計ごと空にする(const QStringList& 表一覧, const QStringList& 集計表) {
  const 退避引金 引金 = 退避引金::表で(表一覧);
  引金.外す();
  for (const QString& t : 表一覧) 空にする(t);
  for (const QString& t : 集計表) 空にする(t);
  引金.戻す();
}

// User input waits while the run's transaction is open: the month addition
// lets pending events run, and a click there would act on a half-written book.
class 入力遮断 : public QObject {
 public:
  入力遮断() {
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(this);
  }
  ~入力遮断() override {
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (!事象::利用者の入力(e)) return false;
    // A close that is not taken must say so, or the window still goes.
    e->ignore();
    return true;
  }
};

struct 表名 {
  const char* 表;
  const char* コード列;
  const char* かな列;
  const char* かな;
  const char* 名列;
};

constexpr 表名 分類1表{"MT_分類1", "分類1ID", "かな1名", "-----", "分類1名"};
constexpr 表名 分類2表{"MT_分類2", "分類2ID", "かな2名", "---------", "分類2名"};
constexpr 表名 分類3表{"MT_分類3", "分類3ID", "かな3名", "-----", "分類3名"};
constexpr 表名 続柄表{"MT_続柄", "続柄ID", "続柄かな名", "-------", "続柄名"};

void 〇〇〇〇のみ書込み(const 表名& m) {
  const QString t = db::識別子(QString::fromUtf8(m.表));
  const QString c = db::識別子(QString::fromUtf8(m.コード列));
  if (db::scalar(共通接続, "SELECT 1 FROM " + t + " WHERE " + c + " = '0000' LIMIT 1").isValid()) return;
  db::exec(共通接続,
           "INSERT INTO " + t + " (" + c + ", " + db::識別子(QString::fromUtf8(m.かな列)) + ", " +
               db::識別子(QString::fromUtf8(m.名列)) + ") VALUES ('0000', ?, '     ')",
           {QString::fromUtf8(m.かな)});
}

void 主仕訳初期仕訳書き込み(const QString& 開始前月, const QString& 開始前月日付) {
  db::exec(共通接続,
           "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES ('09999999', ?, '繰越し額', "
           "'--------', ?)",
           {開始前月日付, 開始前月});
}

void 顧客現金客書込み(const QString& 開始前月) {
  db::exec(共通接続,
           "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 更新ランク, 電話番号, 家族数, 客層, 郵便番号, "
           "新住所, 登録年月, 訪問順) VALUES ('100000', 'ﾌﾘｰｷｬｸ', 'フリー客', 0, '0000000', 0, ' ', '0000000', "
           "' ', ?, 1)",
           {開始前月});
}

void 現金仕入先書込み(const QString& 開始前月) {
  db::exec(共通接続,
           "INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名, 電話番号, 社員数, 客層, 郵便番号, 新住所, "
           "更新ランク, 登録年月, 訪問順) VALUES ('200000', 'ﾌﾘｰｼｲﾚ', 'フリー仕入先', '0000000', 0, ' ', "
           "'0000000', '  ', 0, ?, 1)",
           {開始前月});
}

void 部門例書込み() {
  for (int n = 1; n <= 3; ++n)
    db::exec(共通接続, "INSERT INTO 部門A (部門ID, 部門名, 並順, 予備) VALUES (?, ?, ?, '1')",
             {n, QStringLiteral("部門%1").arg(n), n});
}

// Saved customer lists: only a catalogued name that is an existing table
// of the user's own reaches the DROP, quoted.
void 抽出リスト破棄() {
  QStringList 名;
  {
    db::Query q(共通接続, "SELECT フアイル名 FROM 抽出済み題名 ORDER BY rowid");
    while (q.next()) 名 << q.text(0);
  }
  for (const QString& n : 名) {
    const QString 表 = リスト名::リスト実表(n);
    if (表.isEmpty()) continue;
    db::exec(共通接続, "DROP TABLE IF EXISTS main." + db::識別子(表));
  }
}

}  // namespace

// ---- fiscal-period inputs ----

int 数値読み(const QString& 文, bool* 範囲内) {
  const double v = std::round(sql_functions::Val(文));
  const bool ok = std::isfinite(v) && v >= std::numeric_limits<int16_t>::min() &&
                  v <= std::numeric_limits<int16_t>::max();
  if (範囲内) *範囲内 = ok;
  return ok ? int(v) : 0;
}

QDate FUN年月日算出(int Y, int M, int C, int D) {
  const int y = M <= C ? Y - 1 : Y;
  const int d = D <= 28 ? D : 月末日(y, C);
  return QDate(y, C, d);
}

int FUN開始月の事業年度算出(const QDate& 初日, const QDate& 末日, int 年度方式) {
  if (年度方式 == 0) return 末日.year();
  if (年度方式 == 1) return 初日.year();
  return 0;
}

QString FUN月度期間の計算表示(int Y, int M, int D, int 締切法) {
  const int P = M - 1 < 1 ? 12 : M - 1;
  const int N = M + 1 > 12 ? 1 : M + 1;
  const int S = D + 1 > 28 ? 1 : D + 1;
  QString 自, 至;
  switch (締切法) {
    case 0:
      自 = 数字(M) + "月 1日";
      至 = 数字(M) + "月 " + 数字(月末日(Y, M)) + "日";
      break;
    case 1:
      自 = 数字(P) + "月 " + 数字(S) + "日";
      至 = 数字(M) + "月 " + 数字(D) + "日";
      break;
    case 2:
      自 = 数字(M) + "月 " + 数字(S) + "日";
      至 = 数字(N) + "月 " + 数字(D) + "日";
      break;
    default:
      return {};
  }
  return 自 + " から   " + 至;
}

int FUN立上月事業年度算出(int 年度, int Y, int M, int C, int D, int 締切法, QDate& 立上日) {
  const QDate 初日 = FUN年月日算出(Y, M, C, D).addDays(1);
  int PM = 0;
  if (締切法 == 0 || 締切法 == 1) PM = M - 1;
  else if (締切法 == 2) PM = M;
  int PY = Y;
  if (PM == 0) {
    PM = 12;
    PY = Y - 1;
  }
  const int 日 = std::min(D, 月末日(PY, PM));
  立上日 = QDate(PY, PM, 日);
  return 立上日 < 初日 ? 年度 - 1 : 年度;
}

int FUN年点検(const QString& 文) {
  const QString t = 文.trimmed();
  auto 拒否 = [](const char* m) {
    msgbox::MsgBox(QString::fromUtf8(m));
    return 1;
  };
  if (t.isEmpty()) return 拒否("データが入力されてません");
  if (t.size() != 4) return 拒否("文字数の間違い (４桁で入力して下さい)");
  double v = 0;
  if (!vb::IsNumeric(t, &v)) return 拒否("年数の間違い (数字で入力して下さい)");
  if (v < 2000) return 拒否("年数の間違い (小さ過ぎます)");
  if (v > 2100) return 拒否("年数の間違い (大き過ぎます)");
  return 0;
}

期間表示 期間計算(int Y, int M, int C, int D, int 締切法, int 年度方式) {
  期間表示 r;
  // Months and days beyond the calendar make no date: the display stays.
  if (Y == 0 || M == 0 || C == 0 || D == 0) return r;
  if (Y < 1 || M < 1 || M > 12 || C < 1 || C > 12 || D < 1) return r;
  const QDate 初日 = FUN年月日算出(Y, M, C, D).addDays(1);
  const QDate 末日 = FUN年月日算出(Y + 1, M, C, D);
  if (!初日.isValid() || !末日.isValid()) return r;
  r.変更 = true;
  const int 年度 = FUN開始月の事業年度算出(初日, 末日, 年度方式);
  r.事業年度 = 年度 == 0 ? QString() : QString::number(年度);
  r.期間 = 初日.toString("yyyy/MM/dd") + " から   " + 末日.toString("yyyy/MM/dd");
  r.月度 = QString::number(M) + "月度";
  r.月度範囲 = FUN月度期間の計算表示(Y, M, D, 締切法);
  return r;
}

// ---- the run ----

void 決算日_書込み(int 処理年度, const QString& 開始前月, const QString& 決算月, const QString& 決算日, int 締切法) {
  const int 法 = 締切法 < 0 ? 0 : 締切法;
  const QString 決算月日 = ("00" + 決算月.trimmed()).right(2) + ("00" + 決算日.trimmed()).right(2);
  db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
  db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, ?, ?)",
           {開始前月, QString::number(処理年度), 決算月日, 法});
}

void 商品台帳再作成(const QString& 旧最初処理年月, const QString& 開始前月) {
  // A kept register keeps every product, each with its stock at the new
  // start as its opening stock in the new first month area; the movements
  // that made it go with the journals. A start before the old first month
  // carries the old opening stock. Every product gets its opening row, a
  // zero one too, as the product registration writes it.
  const QString 境 = std::max(開始前月, 旧最初処理年月);
  db::exec(共通接続, "DROP TABLE IF EXISTS temp.開始在庫");
  db::exec(共通接続,
           "CREATE TEMP TABLE 開始在庫 AS SELECT m.商品ID AS 商品ID, "
           "ifnull((SELECT sum(g.数量) FROM 商品出納帳 AS g WHERE g.商品ID = m.商品ID AND g.処理年月 <= ?), 0) AS 数量 "
           "FROM MT_商品 AS m WHERE trim(ifnull(m.商品ID, '')) <> '' GROUP BY m.商品ID ORDER BY min(m.rowid)",
           {境});
  集計ごと空にする({"商品出納帳", "商品月計"}, {"在庫額月計", "商品在庫計"});
  db::exec(共通接続,
           "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 販売金額, 摘要文, 仕客ID, 処理年月) "
           "SELECT '09999999', 商品ID, 数量, 1, 0, '繰越し額', '100000', ? FROM temp.開始在庫 ORDER BY rowid",
           {開始前月});
  db::exec(共通接続, "DROP TABLE temp.開始在庫");
}

void 自社名情報初期化() {
  db::exec(共通接続, "DELETE FROM 請求書自社名データ");
  db::exec(共通接続, "DELETE FROM 請求書ロゴデータ");
  for (const char* 組 : {"自社", "葉書", "レシート", "領収書"})
    for (const char* 項 : {"郵便番号", "住所1", "住所2", "社名", "電話"})
      設定値書込み(QString::fromUtf8(組) + QString::fromUtf8(項), QString());
}

void 請求書自社名欄の見本書込み() {
  db::exec(共通接続, "DELETE FROM 請求書自社名データ");
  struct 行 {
    int ID;
    const char* コメント;
    double X, Y, サイズ;
    int 色;
  };
  const 行 見本[] = {
      {0, "親切な店", 23.5, 5.5, 14.5, 8388863},
      {1, "㈲****商会", 17.9, 11.9, 18, 0},
      {2, "東京都中央区*****", 25.2, 20.6, 9, 0},
      {3, "電話 123-4567", 25.6, 25.9, 10, 0},
      {4, "社名欄は自社に合わせて編集して下さい", 10, 32, 9, 16653842},
  };
  for (const 行& r : 見本)
    db::exec(共通接続,
             "INSERT INTO 請求書自社名データ (ID, コメント, POSX, POSY, サイズ, 書体, 色, 表示有無) "
             "VALUES (?, ?, ?, ?, ?, 'ＭＳ ゴシック', ?, 1)",
             {r.ID, QString::fromUtf8(r.コメント), r.X, r.Y, r.サイズ, r.色});
}

void 簡単仕訳データ不用箇所削除() {
  // No party is stored as one blank: a template names a party only when its
  // code holds more than blanks.
  QVector<QVariant> 番号;
  {
    db::Query q(共通接続, "SELECT 登録番号 FROM 簡単入力用仕訳データ WHERE trim(相手先コード) <> ''");
    while (q.next()) 番号 << q.value(0);
  }
  for (const QVariant& n : 番号) db::exec(共通接続, "DELETE FROM 簡単入力用仕訳データ WHERE 登録番号 = ?", {n});
}

初期化後作業 データーの初期化(const 保持項目& 残す, const QString& 開始前月, const QString& 開始前月日付,
                         const QString& 旧最初処理年月) {
  初期化後作業 後;
  段階("帳簿");
  集計ごと空にする({"仕訳帳", "買掛元帳", "売掛元帳", "主仕訳"}, {"科目月計", "売掛顧客計", "売掛顧客日計"});
  空にする({"日報メモ", "活動情報", "活動使用部品等", "販売主力商品リスト"});
  段階("抽出リスト");
  抽出リスト破棄();
  空にする({"抽出済み題名", "予定_日常", "予定_毎月", "フォーム初期値", "担当者", "部門A", "地区TBL",
            "バーコードラベル編集用TBL", "バーコードラベル通常TBL"});
  設定値書込み("バーコードMAX", "0");
  主仕訳初期仕訳書き込み(開始前月, 開始前月日付);
  段階("記録");
  空にする({"商品内訳メモ", "クレジット欄", "購入記録", "見積書TBL", "見積書商品TBL", "見積商品内訳メモ", "仮納品書TBL",
            "仮納品書商品TBL", "仮納品商品内訳メモ"});
  段階("顧客");
  if (!残す.顧客台帳) {
    空にする({"MT_顧客台帳", "顧客家族", "保有商品"});
    全顧客一覧破棄();
    顧客現金客書込み(開始前月);
  }
  if (!残す.仕入先台帳) {
    空にする({"MT_仕入先台帳"});
    現金仕入先書込み(開始前月);
  }
  段階("商品");
  if (!残す.商品台帳) {
    集計ごと空にする({"商品出納帳", "商品月計"}, {"在庫額月計", "商品在庫計"});
    空にする({"MT_商品"});
  } else {
    商品台帳再作成(旧最初処理年月, 開始前月);
  }
  段階("自社名");
  if (!残す.自社名) {
    自社名情報初期化();
    請求書自社名欄の見本書込み();
  }
  段階("分類");
  const bool 分類残す[3] = {残す.分類1, 残す.分類2, 残す.分類3};
  for (int i = 0; i < 3; ++i) {
    if (分類残す[i]) continue;
    const QString n = QString::number(i + 1);
    空にする("MT_分類" + n);
    設定値書込み("分類" + n, "分類" + n);
    後.見出し既定[i] = true;
  }
  if (!残す.続柄) 空にする({"MT_続柄"});
  段階("見本");
  if (FUN設定値読込み("デモ用データ有無").trimmed() == QStringLiteral("デモ用データ")) {
    後.画像消去 = true;
    空にする({"DM挨拶文データ", "DM画像データ", "DM共通文データ", "DM個別文データ", "DM用紙向きデータ"});
  }
  簡単仕訳データ不用箇所削除();
  設定値書込み("デモ用データ有無", QString());
  段階("仮コード");
  〇〇〇〇のみ書込み(分類2表);
  〇〇〇〇のみ書込み(続柄表);
  〇〇〇〇のみ書込み(分類1表);
  〇〇〇〇のみ書込み(分類3表);
  部門例書込み();
  return 後;
}

void プリンターデータ初期化() {
  records::RecordFile f(paths::プログラムフォルダ() + "各プリンター.dat", 255);
  QByteArray rec(255, '\0');
  records::文字書き(rec, 0, 240, QString());
  records::整数16書き(rec, 240, 0);
  records::整数16書き(rec, 242, 0);
  records::整数16書き(rec, 244, 0);
  for (int n = 1; n <= 7; ++n) f.書込み(n, rec);
}

bool 画像フォルダー消去(const QString& 画像フォルダー) {
  QDir d(画像フォルダー);
  const QString 開いている = QFileInfo(共通接続.file()).canonicalFilePath();
  QDir 親 = d;
  if (!親.cdUp()) return false;
  const QString 帳簿 = QFileInfo(親.absoluteFilePath(帳簿ファイル名)).canonicalFilePath();
  if (開いている.isEmpty() || 帳簿 != 開いている) return false;
  if (!d.exists()) return true;
  for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) QFile::remove(f.absoluteFilePath());
  return true;
}

実行結果 初期化実行(const 実行入力& in) {
  実行結果 r;
  r.開始前月 = FUN前月(QString::number(in.開始年) + 二桁(in.開始月));
  const QString 旧最新 = 最新処理年月;
  初期化後作業 後;
  try {
    入力遮断 遮断;
    db::Transaction t(共通接続);
    // The year numbering first: every month area added from here on takes
    // its business year from it.
    段階("年度設定");
    設定値書込み("年度設定方式", in.年度方式 == 0 ? QStringLiteral("終了月の年") : QStringLiteral("開始月の年"));
    段階("月度");
    決算日_書込み(in.処理年度, r.開始前月, in.決算月, in.決算日, in.締切法);
    最新処理年月 = FUN最新処理年月();
    // Taken while the old journals are still there.
    r.開始前月日付 = FUN月度最終日付(r.開始前月);
    設定値書込み("請求書締め日", in.請求書締日);
    後 = データーの初期化(in.残す, r.開始前月, r.開始前月日付, in.旧最初処理年月);
    段階("月度追加");
    自動月度追加(FUN翌月(r.開始前月));
    段階("確定");
    t.commit();
  } catch (...) {
    最新処理年月 = 旧最新;
    throw;
  }
  // The book is the new one: the files and the program-wide values follow
  // it, each even when one before it failed.
  if (後.画像消去) 画像フォルダー消去(データ領域パス + "ZUG/");
  確定後手順(r.後続, QStringLiteral("プリンター設定の 初期化"), [] { プリンターデータ初期化(); });
  QString* 見出し[3] = {&分類1見出し, &分類2見出し, &分類3見出し};
  for (int i = 0; i < 3; ++i)
    if (後.見出し既定[i]) *見出し[i] = "分類" + QString::number(i + 1);
  確定後手順(r.後続, QStringLiteral("処理月の 読込み"), [&r] {
    最新処理年月 = FUN最新処理年月();
    // 復元処理月の再読込み
    r.開始前月 = FUN最初処理年月();
    r.開始前月日付 = FUN月度最終日付(r.開始前月);
    最大数読込み();
  });
  return r;
}

}  // namespace data_init
