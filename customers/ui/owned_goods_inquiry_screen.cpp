/*
 * Supplies the owned-goods side of the shared inquiry list: its wording and sizes, its query, and
 * its row reader, printout and workbook. A run turns the conditions panel into a statement and
 * gives it to 抽出 with a callback that builds the shared table; the overrides are the hooks through
 * which the base class reads, colours, prints and exports the rows. The constructor has to build
 * the shared parts before つなぐ connects them.
 */
#include "customers/ui/owned_goods_inquiry_screen.h"

#include <QCheckBox>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/ui/screen_place.h"
#include "customers/ui/inquiry_common.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "reports/ui/customer_record_workbooks.h"

using namespace msgbox;

OwnedGoodsInquiryScreen::OwnedGoodsInquiryScreen(QWidget* parent)
    : PerCustomerList(parent, {.品名 = QStringLiteral("保有商品"),
                               .既定題名 = QStringLiteral("保有商品一覧"),
                               .未登録説明 = QStringLiteral("チェックで　保有登録の無い人は 抽出されません"),
                               .最小高さ = 7500,
                               .読み = 問合せ画面::金額読み::先頭数値,
                               .一名の題名を残す = false,
                               .順位置上 = 1500,
                               .順位置高 = 300,
                               .品末幅 = 1}) {
  setObjectName(QStringLiteral("顧客_保有調べ"));
  setWindowTitle(QStringLiteral("保有商品の調べ"));
  resize(screen_place::twips(0, 0, 13500, 14000).size());
  部品を作る({.一覧の後 = [this] { 問合せ画面::背景(Pict外側, 16777215); }, .順の後 = {}, .操作枠の後 = {}});
  つなぐ();
}

void OwnedGoodsInquiryScreen::一名出力(const QString& 顧客ID) {
  一名の形();
  一名を出す(顧客ID);
}

void OwnedGoodsInquiryScreen::出力_準備(const QString& 対象) {
  問合せ::保有条件 c;
  // With false, a date that does not convert is ignored, so the return value is not needed and 準備
  // can answer true every time.
  条件を読む(対象, c, false);
  const 問合せ::一覧文 文 = 問合せ::保有文(対象, c);
  // The callback holds its own copy of 文, because it can run after this function has returned, and
  // more than once.
  抽出(対象, 文, [文] { 問合せ::保有抽出(文); });
}

bool OwnedGoodsInquiryScreen::準備(const QString& 対象) {
  出力_準備(対象);
  return true;
}

QString OwnedGoodsInquiryScreen::見出し() const {
  return 桁揃え({{2, 分類1見出し},
                {13, QStringLiteral("品     名")},
                {36, QStringLiteral("年 月 日")},
                {56, QStringLiteral("売 価 格")},
                {68, 分類2見出し}});
}

std::unique_ptr<問合せ::頁読み> OwnedGoodsInquiryScreen::読み手(const 問合せ::一覧文& 文) {
  return 問合せ::保有頁読み作成(文, Checkあいうえお順->isChecked());
}

void OwnedGoodsInquiryScreen::印刷(printing::キャンバス& p, const std::function<void(int)>& 進捗) {
  問合せ::保有一覧印刷(p, Checkあいうえお順->isChecked(), 題名(), 頁番号, 進捗);
}

bool OwnedGoodsInquiryScreen::書き出す(const QString& フォルダー) {
  // Any outcome other than 書込み済み is reported as not written.
  return EXCEL_保有記録_書込み(this, フォルダー, Checkあいうえお順->isChecked() ? 1 : 0, Txt題名->text()) ==
         書込み結果::書込み済み;
}

int OwnedGoodsInquiryScreen::地色(int 色) { return 色 == 問合せ::保有客色 ? 15790320 : 16777215; }

void OwnedGoodsInquiryScreen::空の時() { MsgBox(QStringLiteral("データは 有りません"), vbOKOnly); }
