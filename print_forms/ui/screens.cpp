/*
 * Registers the printed-form screens under string names, together with procedures that a caller
 * can run by name with a list of strings. Each lambda unpacks the list by position, calls the
 * typed method and, where there is a result, hands it back.
 */
#include "print_forms/ui/screens.h"

#include "common/ui/ledger_refresh.h"
#include "common/ui/screen_registry.h"
#include "print_forms/ui/invoice_design_screen.h"
#include "print_forms/ui/invoice_message_dialog.h"
#include "print_forms/ui/invoice_screen.h"
#include "print_forms/ui/quote_entry_screen.h"
#include "print_forms/ui/quote_picker_screen.h"
#include "print_forms/ui/quote_print_screen.h"

void 帳票画面登録() {
  using screen_registry::型登録;
  型登録<各_請求書>(QStringLiteral("各_請求書"));
  再表示手続き登録(QStringLiteral("各_請求書"));
  型登録<設定_請求書デザイン>(QStringLiteral("設定_請求書デザイン"));
  // The message dialog: 結果, メッセージ, サイズ, 色 and 書体 in, the same out.
  const QString 個別 = QStringLiteral("各_請求書個別メッセージ作成");
  型登録<各_請求書個別メッセージ作成>(個別);
  screen_registry::型手続き登録<各_請求書個別メッセージ作成>(
      個別, QStringLiteral("個別メッセージ取得"), [](各_請求書個別メッセージ作成& d, const QStringList& a) {
        // Position 0 belongs to 結果, which is output only, so reading starts at 1. A missing
        // position reads as an empty string, and as 0 for the numbers.
        QString 結果, 文 = a.value(1), 書体 = a.value(4);
        float サイズ = a.value(2).toFloat();
        double 色 = a.value(3).toDouble();
        // The call goes through the class, so the registered instance d only lends its parent and
        // is closed afterwards.
        各_請求書個別メッセージ作成::個別メッセージ取得(結果, 文, サイズ, 色, 書体, d.parentWidget());
        d.close();
        // The colour is written in full digits: the default format would turn 16777215 into
        // 1.67772e+07.
        return QStringList{結果, 文, QString::number(サイズ), QString::number(色, 'f', 0), 書体};
      });
  見積書作成登録();

  const QString 見積印刷 = QStringLiteral("見積書印刷");
  型登録<見積書印刷>(見積印刷);
  screen_registry::型手続き登録<見積書印刷>(見積印刷, QStringLiteral("FUNプリンターのセットと点検"),
                                           [](見積書印刷& s, const QStringList& a) {
                                             return s.FUNプリンターのセットと点検(a.value(0));
                                           });
  screen_registry::型手続き登録<見積書印刷>(見積印刷, QStringLiteral("見積書印刷メイン"),
                                           [](見積書印刷& s, const QStringList& a) {
                                             s.見積書印刷メイン(a.value(0), a.value(1));
                                           });
  screen_registry::型手続き登録<見積書印刷>(
      見積印刷, QStringLiteral("プレビュー"), [](見積書印刷& s, const QStringList& a) { s.プレビュー(a.value(0), a.value(1)); });
  見積書選択登録();
}
