#pragma once
// A shop for the inquiry tests: the walk-in customer and four customers, two
// of them sharing the reading ﾔﾏﾀﾞ; seven instalment contracts and five
// owned goods.
#include <QList>
#include <QStringList>
#include <QTest>
#include <memory>

#include "common/eras.h"
#include "common/globals.h"
#include "customers/inquiries.h"
#include "customers/inquiry_common.h"
#include "customers/saved_lists.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "reports/ui/export_folder_dialog.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"

namespace 問合せ試験 {

inline void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

inline void 店を作る() {
  db::Transaction t(共通接続);
  実行("UPDATE MT_顧客台帳 SET 訪問順 = 1, 担当ID = 9 WHERE 顧客ID = '100000'");
  const QVariantList 顧客[] = {
      {"100001", "ﾔﾏﾀﾞ", "山田太郎", "A", "1", 3, 1, "東京都"},
      {"100002", "ｽｽﾞｷ", "鈴木花子", "B", "2", 2, 2, "大阪府"},
      {"100003", "ﾔﾏﾀﾞ", "山田次郎", "A", "1", 4, 1, "京都府"},
      {"100004", "ｻﾄｳ", "佐藤一", "C", "3", 5, 2, "奈良県"},
  };
  for (const auto& c : 顧客)
    実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層, 地区ID, 訪問順, 担当ID, 新住所) "
         "VALUES (?,?,?,?,?,?,?,?)",
         c);
  実行("INSERT INTO MT_分類1 VALUES ('0001', 'ﾃﾞﾝｶ', '家電'), ('0002', 'ｵﾝｷｮｳ', '音響')");
  実行("INSERT INTO MT_分類2 VALUES ('0001', 'ｵｵｶﾞﾀ', '大型')");
  // 割賦ID 1 to 7.
  const QVariantList 契約[] = {
      {"100001", "0001", "テレビA", "分割払い", 100000, 10, 10000, 0, "2024/01", "2024/10", "00000003", 0},
      {"100001", "0002", "ラジオ", "リボ払い", 300000, 24, 12500, 50000, "2025/04", "2027/03", "00000001", 20000},
      {"100002", "0001", "テレビB", "一括払い", 50000, 1, 0, 50000, "2024/07", "2024/07", "00000002", 0},
      {"100003", "0002", "xテレビ", "分割払い", 300001, 12, 25000, 0, "2026/01", "2026/12", "00000004", 0},
      {"100000", "0001", "冷蔵庫", "二括払い", 200000, 2, 0, 100000, "2025/07", "2025/12", "00000005", 0},
      {"100002", "0001", "洗濯機", "分割払い", 150000, 15, 10000, 0, "2025/01", "2026/03", "00000006", 0},
      {"100003", "0001", "テレビC", "分割払い", 80000, 8, 10000, 0, "2024/03", "2024/10", "00000007", 0},
  };
  for (const auto& c : 契約)
    実行("INSERT INTO クレジット欄 (顧客ID, 分類1ID, 品名, 支払方式, 支払総額, 支払回数, 月々払い額, ボーナス額, "
         "開始年月, 終了年月, 仕訳番号, 頭金, 商品価格) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
         c + QVariantList{c[4]});
  const QVariantList 保有[] = {
      {"100001", "0001", "0001", "テレビ", "2020/01/01", 1000},
      {"100001", "0002", "0001", "ラジオ", "2021/06/01", 500},
      {"100001", "0001", "0001", "テレビ台", "2019/05/05", 30000},
      {"100003", "0002", "0001", "ステレオ", "2022/02/02", 80000},
      {"100004", "0001", "0001", "冷蔵庫", QVariant(), QVariant()},
      {"100000", "0001", "0001", "店頭品", "2023/03/03", 10},
  };
  for (const auto& h : 保有)
    実行("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 購入価格) VALUES (?,?,?,?,?,?)", h);
  t.commit();
}

// Purchase records: 太郎 (100001) two, 次郎 (100003, 太郎's reading) two,
// one of a class that has no row, the walk-in customer one; 花子 and 佐藤
// none. Sales over January and February 2025 with a return and points.
inline void 購入を作る() {
  db::Transaction t(共通接続);
  const QVariantList 記録[] = {
      {"100001", "0002", "0001", "ラジオ", "2025/03/01", 2, "3000", "*", ""},
      {"100001", "0001", "0001", "テレビ", "2025/01/05", 1, "50000", "55000", "壁掛け"},
      {"100003", "0001", "0001", "冷蔵庫", "2025/02/01", 1, "120000", "132000", ""},
      {"100003", "0009", "0001", "謎の品", "2025/02/02", 1, "100", "110", ""},
      {"100000", "0001", "0001", "店頭品", "2025/01/09", 1, "500", "550", ""},
  };
  for (const auto& r : 記録)
    実行("INSERT INTO 購入記録 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 入出庫数, 購入価格, 税込価格, 商品メモ) "
         "VALUES (?,?,?,?,?,?,?,?,?)",
         r);
  // 仕訳番号, 日付, 仕客ID, 販売金額, 貸借区分 (-1 a sale, 1 a return), ポイント数
  const QVariantList 動き[] = {
      {"00000101", "2025/01/10 10:00:00", "100001", 10000.5, -1, "100"},
      {"00000102", "2025/01/31 23:59:59", "100001", 5000, -1, "50"},
      {"00000103", "2025/02/01 09:00:00", "100002", 7000, -1, "70"},
      {"00000104", "2025/01/15 12:00:00", "100002", 2000.5, 1, "0"},
      {"00000105", "2025/01/20 08:00:00", "100000", 3000, -1, "30"},
      {"00000106", "2025/01/05 08:00:00", "100003", 0.4, -1, "0"},
  };
  // A journal's goods lines carry its month, as a posting writes them.
  for (const auto& m : 動き) {
    const QString 月 = m[1].toString().left(7).remove(u'/');
    実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, ?, ?)", {m[0], m[1], 月});
    実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, ポイント数, 処理年月) "
         "VALUES (?, '00001', 1, ?, ?, ?, ?, ?)",
         {m[0], m[3], m[4], m[2], m[5], 月});
  }
  t.commit();
}

// The work table's rows, one text each of the given columns joined by ":".
inline QStringList 作業表(const QString& 列) {
  QStringList r;
  db::Query q(共通接続, "SELECT " + 列 + " FROM TEMP_抽出済みデータ ORDER BY rowid");
  while (q.next()) {
    QStringList c;
    for (int i = 0; i < q.columnCount(); ++i) c << q.text(i);
    r << c.join(":");
  }
  return r;
}

// The settings every inquiry test starts from: a server terminal, the two
// class headings, the era table and the shop.
inline void 始める(const QString& 分類1, const QString& 分類2) {
  運用形態 = QStringLiteral("サーバー");
  本機担当ID = 0;
  分類1見出し = 分類1;
  分類2見出し = 分類2;
  年号表読込み();
  店を作る();
}

// A recording printer "記録" put in as the system's printer.
inline std::shared_ptr<printing::記録プリンター一覧> 記録機() {
  auto 機 = std::make_shared<printing::記録プリンター一覧>(QStringList{"記録"}, "記録");
  printing::システムプリンター設定(機);
  return 機;
}

// The text records of each printed document.
inline QList<QList<printing::記録>> 文書一覧(const printing::記録出力先& r) {
  QList<QList<printing::記録>> docs;
  for (const printing::記録& k : r.一覧) {
    if (k.種類 == printing::記録::文書開始) docs.append(QList<printing::記録>{});
    else if (k.種類 == printing::記録::文字 && !docs.isEmpty()) docs.back().append(k);
  }
  return docs;
}

inline QStringList 文字(const QList<printing::記録>& d) {
  QStringList r;
  for (const printing::記録& k : d) r << k.文字列;
  return r;
}

// The column 列 of the table 表, in the order of 並び.
inline QStringList 表の列(const QString& 表, const QString& 列, const QString& 並び = QStringLiteral("rowid")) {
  QStringList r;
  db::Query q(共通接続, "SELECT " + 列 + " FROM " + db::識別子(表) + " ORDER BY " + 並び);
  while (q.next()) r << q.text(0);
  return r;
}

// A TEMP table as text: its columns with their declared types, then each
// row's values with their storage classes, in the order of 並び.
inline QStringList 表の中身(const QString& 表, const QString& 並び) {
  QStringList 列, 値;
  db::Query c(共通接続, "SELECT name, type FROM pragma_table_info(?, 'temp') ORDER BY cid", {表});
  while (c.next()) {
    列 << c.text(0) + " " + c.text(1);
    値 << "typeof(\"" + c.text(0) + "\") || ':' || quote(\"" + c.text(0) + "\")";
  }
  QStringList r{列.join(", ")};
  db::Query q(共通接続, "SELECT " + 値.join(" || ' ' || ") + " FROM temp.\"" + 表 + "\" ORDER BY " + 並び);
  while (q.next()) r << q.text(0);
  return r;
}

// Goods rows "顧客ID|分類1ID|品名|購入年月日" ("-" for NULL) added to 表
// (保有商品 or 購入記録) with a price of 1, and visit orders changed,
// "顧客ID=訪問順" joined by ";" ("-" for NULL).
inline void 並びの行を足す(const QString& 表, const QStringList& 行, const QString& 訪問順) {
  const auto 値 = [](const QString& v) { return v == QStringLiteral("-") ? QVariant() : QVariant(v); };
  for (const QString& r : 行) {
    const QStringList v = r.split(u'|');
    実行("INSERT INTO " + 表 + " (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 購入価格) VALUES (?, ?, '0001', ?, ?, 1)",
         {v[0], 値(v[1]), v[2], 値(v[3])});
  }
  for (const QString& k : 訪問順.split(u';', Qt::SkipEmptyParts))
    実行("UPDATE MT_顧客台帳 SET 訪問順 = ? WHERE 顧客ID = ?", {値(k.section(u'=', 1)), k.section(u'=', 0, 0)});
}

// The customer index of 表 as books had it before it carried the class
// and the date.
inline void 顧客索引を昔に戻す(const QString& 表) {
  実行("DROP INDEX IDX_" + 表 + "_顧客ID");
  実行("CREATE INDEX IDX_" + 表 + "_顧客ID ON " + 表 + " (顧客ID)");
}

// The work table as the list of 表 (保有商品 or 購入記録, as 別名) made it
// before, with 選択: the statement of old over the customer index of old,
// joined inner with 内.
inline void 昔の文で作る(const QString& 表, const QString& 別名, const QString& 選択, bool 内) {
  顧客索引を昔に戻す(表);
  const QString 結合 = 内 ? QStringLiteral("INNER JOIN") : QStringLiteral("LEFT JOIN");
  const QString 元 = QStringLiteral("FROM MT_顧客台帳 AS K %1 %2 AS %3 ON %3.顧客ID = K.顧客ID %1 MT_分類1 AS B1 ON "
                                   "B1.分類1ID = %3.分類1ID %1 MT_分類2 AS B2 ON B2.分類2ID = %3.分類2ID "
                                   "WHERE K.顧客ID <> '100000' ORDER BY 訪問順, 顧客ID, 分類1ID, 購入年月日")
                         .arg(結合, 表, 別名);
  抽出テーブル作成(表, 抽出作業表, 選択, 元);
}

// A list's stored rows, each its kind and its cells joined by "|".
inline QStringList 一覧の行(const std::vector<問合せ::保有行>& 行) {
  QStringList r;
  for (const auto& x : 行) {
    QStringList c{x.区分};
    for (const QString& t : x.セル) c << t;
    r << c.join(u'|');
  }
  return r;
}

// The list read page by page, a customer at a time so that each read is a
// statement of its own, against the rows 全部 read from the work table
// built from the same query: the same rows, and totals that count that
// table's rows and customers, and the rows of the whole list.
inline void 頁読みを確かめる(問合せ::頁読み& 読み, const std::vector<問合せ::保有行>& 全部) {
  問合せ::保有一覧 r;
  while (!読み.終わり()) 読み.読む(r, int(r.行.size()) + 1);
  QCOMPARE(一覧の行(r.行), 一覧の行(全部));
  const 問合せ::一覧合計& 計 = 読み.合計();
  QCOMPARE(計.件数, db::scalar(共通接続, "SELECT COUNT(*) FROM TEMP_抽出済みデータ").toInt());
  QCOMPARE(計.顧客数, db::scalar(共通接続, "SELECT COUNT(DISTINCT 顧客ID) FROM TEMP_抽出済みデータ").toInt());
  QCOMPARE(計.打切り, r.打切り);
  if (!計.打切り) QCOMPARE(計.行数, int(全部.size()));
}

// The printout tests' ground: fresh books with the shop and a recording
// printer for each test, put away after it.
struct 印刷台 {
  std::unique_ptr<testsupport::TempBooks> 帳簿;
  std::shared_ptr<printing::記録プリンター一覧> 機;
  printing::記録出力先& 紙() { return *機->記録先("記録"); }
  void 用意(bool 購入も) {
    帳簿 = std::make_unique<testsupport::TempBooks>();
    始める("品種", "メーカー");
    if (購入も) 購入を作る();
    機 = 記録機();
    printing::Printer().ScaleLeft = -1000;
  }
  void 片付け() {
    printing::システムプリンター設定(nullptr);
    運用形態 = QStringLiteral("サーバー");
    本機担当ID = 0;
    帳簿.reset();
  }
};

// Column c of a grid below its heading row.
inline QStringList 列(FlexGrid* g, int c) {
  QStringList r;
  for (int i = 1; i < g->Rows(); ++i) r << g->TextMatrix(i, c);
  return r;
}

// Chooses the folder 名 under the data folder in the export-folder dialog.
inline void 出力先を選ぶ(const QString& 名) {
  testsupport::開いたら残りは棄却<ExportFolderDialog>([名](ExportFolderDialog* d) {
    d->Txt追加フォルダー->setText(名);
    QTest::mouseClick(d->Com設定完了, Qt::LeftButton);
  });
}

}  // namespace 問合せ試験
