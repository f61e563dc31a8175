/*
 * Ties name strings to window classes in the shared screen registry, so that code elsewhere can
 * open a report window, or run a procedure on it, without including its header. Each procedure
 * entry carries a small adapter that unpacks a string list into the two arguments of a member
 * call.
 */
#include "reports/ui/screens.h"

#include "common/ui/ledger_refresh.h"
#include "common/ui/screen_registry.h"
#include "reports/ui/annual_report_screen.h"
#include "reports/ui/daily_report_screen.h"
#include "reports/ui/cheque_designer.h"
#include "reports/ui/cheque_print_screen.h"
#include "reports/ui/cross_tab_screen.h"
#include "reports/ui/export_folder_dialog.h"
#include "reports/ui/goods_class_analysis_screen.h"
#include "reports/ui/sales_analysis_menu.h"
#include "reports/ui/sales_analysis_screen.h"
#include "reports/ui/statements_screen.h"
#include "reports/ui/trial_balance_screen.h"
#include "reports/ui/payables_ledger_screen.h"
#include "reports/ui/general_ledger_window.h"
#include "reports/ui/sales_list_screen.h"
#include "reports/ui/purchase_book_screen.h"
#include "common/ui/purchase_book.h"

void レポート画面登録() {
  // Shown modally by FUN保存先フォルダー選択, which reads its answer.
  screen_registry::型登録<補_エクスポート先変更>(QStringLiteral("補_エクスポート先変更"), false);
  screen_registry::型登録<各_営業日報>(QStringLiteral("各_営業日報"));
  // Modal; the payables ledger calls 小切手印刷 on it.
  screen_registry::型登録<Form小切手印刷>(QStringLiteral("Form小切手印刷"));
  screen_registry::型登録<Form小切手デザイン設定>(QStringLiteral("Form小切手デザイン設定"));
  screen_registry::型登録<各_試算表>(QStringLiteral("各_試算表"));
  // The string equals the object name the window gives itself in its constructor, so the two have
  // to change together.
  screen_registry::型登録<各_決算書>(QStringLiteral("各_決算書"));
  screen_registry::型登録<各_買掛金帳>(QStringLiteral("各_買掛金帳"));
  screen_registry::型登録<各_仕入帳>(QStringLiteral("各_仕入帳"));
  // The product master's purchase totals reach the book through this.
  screen_registry::型手続き登録<各_仕入帳>(QStringLiteral("各_仕入帳"), "仕入帳画面",
                                           [](各_仕入帳& s, const QStringList& a) { s.仕入帳画面(a.value(0), a.value(1)); });
  // a.value(n) yields an empty string past the end of the list, so a call with one argument still
  // runs, with 科目ID empty.
  screen_registry::型手続き登録<各_総勘定元帳>(
      QStringLiteral("各_総勘定元帳"), "決算書から元帳表示",
      [](各_総勘定元帳& s, const QStringList& a) { s.決算書から元帳表示(a.value(0), a.value(1)); });
  screen_registry::型手続き登録<Form小切手印刷>(QStringLiteral("Form小切手印刷"), "小切手印刷",
                                                [](Form小切手印刷& s, const QStringList& a) { s.小切手印刷(a.value(0), a.value(1)); });
  // These names repeat the registration strings letter for letter; the literals are plain char
  // arrays, hence the fromUtf8.
  for (const char* 名 : {"各_決算書", "各_総勘定元帳", "各_買掛金帳", "各_仕入帳"}) 再表示手続き登録(QString::fromUtf8(名));
  screen_registry::型登録<各_総勘定元帳>(QStringLiteral("各_総勘定元帳"));
  screen_registry::型登録<各_売上分析クロス集計>(QStringLiteral("各_売上分析クロス集計"));
  // Opened modally, without arguments, by the sales analysis menu.
  screen_registry::型登録<各_売上一覧_当月分>(QStringLiteral("各_売上一覧_当月分"));
  // The statements window asks for this exact name and casts the result to AnnualReportScreen;
  // with another class behind it, the button there would do nothing.
  screen_registry::型登録<各_決算書_報告用>(QStringLiteral("各_決算書_報告用"));
  screen_registry::型登録<各_売上分析メニュー>(QStringLiteral("各_売上分析メニュー"));
  screen_registry::型登録<各_売上分析年月別集計>(QStringLiteral("各_売上分析年月別集計"));
  screen_registry::型登録<各_売上商品別集計>(QStringLiteral("各_売上商品別集計"));
}
