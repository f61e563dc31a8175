#pragma once
// The purchase totals screen's books and its screen over two months, for
// its own tests and for the export through the workbook writer.
#include <QString>
#include <QVariantList>
#include <memory>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "masters/ui/purchase_totals_screen.h"
#include "platform/db.h"
#include "tests/support/fixture.h"

namespace purchase_totals_test {

inline void 実行(const QString& sql, const QVariantList& p = {}) { db::exec(共通接続, sql, p); }

// Four month areas with journals, three suppliers, two products and their
// movement lines; a customer's sales line that must not count.
struct 帳簿 {
  testsupport::TempBooks books;
  帳簿() {
    // Calendar fiscal years labelled by their closing month's year.
    年号表読込み();
    設定値書込み("年度設定方式", "終了月の年");
    testsupport::月度設定("202601", "202604", "1231");
    最新処理年月 = "202604";
    for (const char* m : {"202601", "202602", "202603", "202604"})
      実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, ?, ?)", {QString("J") + m, QString(m) + "15", m});
    const QVariantList 仕入先[] = {{"S1", "ｱｵｲ", "青井商店", "東京都", 2},
                                  {"S2", "ｶﾜﾉ", "川野物産", "大阪府", 1},
                                  {"S3", "ｻｻｷ", "佐々木", "京都府", 3}};
    for (const auto& s : 仕入先)
      実行("INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名, 新住所, 訪問順) VALUES (?, ?, ?, ?, ?)", s);
    実行("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価) VALUES ('P1', '茶', 100), ('P2', '酒', 1000)");
    const QVariantList 行[] = {{"S1", "P1", 3, "202602"},  {"S1", "P2", 9, "202603"}, {"S2", "P2", 10, "202603"},
                              {"S3", "P1", 2, "202602"},  {"S3", "P1", -2, "202603"}, {"S2", "P2", 50, "202601"},
                              {"C000001", "P2", 5, "202603"}};
    for (const auto& l : 行)
      実行("INSERT INTO 商品出納帳 (仕客ID, 商品ID, 数量, 処理年月, 貸借区分) VALUES (?, ?, ?, ?, 1)", l);
  }
};

// The screen over 202602..202603.
inline std::unique_ptr<PurchaseTotalsScreen> 画面作成() {
  auto s = std::make_unique<PurchaseTotalsScreen>();
  s->Combo開始年月->setCurrentText(FUN年月和暦表示("202602"));
  s->Combo終了年月->setCurrentText(FUN年月和暦表示("202603"));
  s->表示();
  return s;
}

}  // namespace purchase_totals_test
