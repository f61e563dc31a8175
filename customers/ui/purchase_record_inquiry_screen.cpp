/*
 * Adds to the shared inquiry list what purchase records need: tax-included prices, product notes
 * in place of the second class, row shading and a framed no-data message. The constructor passes
 * its extra controls as callbacks, which 部品を作る runs at their places among the shared ones. A run
 * goes through 出力_準備, which can stop on a bad date, and the base class reads and prints through
 * the overrides. 商品メモ表示FLAG is shared by the heading and the reader, so both must be refreshed
 * together when it changes.
 */
#include "customers/ui/purchase_record_inquiry_screen.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/widget_parts.h"
#include "customers/ui/inquiry_common.h"
#include "platform/event_pump.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "reports/ui/customer_record_workbooks.h"

using screen_place::twips;
using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;

namespace {

constexpr int 白 = 16777215;

}  // namespace

// 区切り除去 drops the separators before an amount's range check: 1,500 is checked as 1500, where 先頭数値
// would stop at the comma and check 1.
PurchaseRecordInquiryScreen::PurchaseRecordInquiryScreen(QWidget* parent)
    : PerCustomerList(parent, {.品名 = QStringLiteral("購入記録"),
                               .既定題名 = QStringLiteral("購入記録一覧"),
                               .未登録説明 = QStringLiteral("チェックで　購入記録の無い人は 抽出されません"),
                               .最小高さ = 8200,
                               .読み = 問合せ画面::金額読み::区切り除去,
                               .一名の題名を残す = true,
                               .順位置上 = 1420,
                               .順位置高 = 250,
                               .品末幅 = 8}) {
  setObjectName(QStringLiteral("顧客_購入記録調べ"));
  setWindowTitle(QStringLiteral("購入記録調べ"));
  setProperty("HelpContextID", 50);
  resize(twips(0, 0, 13500, 14000).size());

  作り足し 足し;
  足し.一覧の後 = [this] {
    // A palette, not a style sheet: a sheet would reach the row labels and
    // hide their own colours.
    QPalette p = Pict外側->palette();
    p.setColor(QPalette::Window, Qt::white);
    Pict外側->setPalette(p);
    Frameメッセージ枠 = 部品(this, "Frameメッセージ枠", new QWidget);
    Frameメッセージ枠->resize(screen::twipsToPixelsX(3495), screen::twipsToPixelsY(705));
    Frameメッセージ枠->setAutoFillBackground(true);
    // VB colour numbers hold blue in the high byte and red in the low one: 12648447 is hex C0FFFF,
    // so red 255, green 255, blue 192, a pale yellow.
    問合せ画面::背景(Frameメッセージ枠, 12648447);
    QLabel* l = ラベル(Frameメッセージ枠, "Label6", "データは有りません", QRect(QPoint(0, 0), Frameメッセージ枠->size()));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 18));
    l->setStyleSheet(QStringLiteral("color: red;"));
    Frameメッセージ枠->hide();
  };
  足し.順の後 = [this](QWidget* P) {
    Check税込価格表示 = 部品(P, "Check税込価格表示", new QCheckBox(QStringLiteral("税込価格表示")));
    Check税込価格表示->setGeometry(twips(60, 1680, 1800, 240));
    Checkライン表示 = 部品(P, "Checkライン表示", new QCheckBox(QStringLiteral("ライン表示")));
    Checkライン表示->setGeometry(twips(60, 5950, 1800, 250));
    Com次頁 = ボタン(P, "Com次頁", "▼  次頁", twips(60, 6300, 1800, 400));
    Com次頁->hide();
  };
  足し.操作枠の後 = [this] {
    Lbl商品メモ = ラベル(Frm操作枠, "Lbl商品メモ", "商品メモ", twips(60, 6750, 1800, 280));
    Lbl商品メモ->setCursor(Qt::PointingHandCursor);
    Lbl商品メモ->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    // A QLabel has no clicked signal, so eventFilter catches the mouse press instead.
    Lbl商品メモ->installEventFilter(this);
  };
  部品を作る(足し);
  connect(Check税込価格表示, &QAbstractButton::clicked, this,
          [this] { 障害表示(this, [&] { Check税込価格表示_Click(); }); });
  // Shading changes nothing in the data, so the rows are redrawn at the current scroll position
  // without a new query.
  connect(Checkライン表示, &QAbstractButton::clicked, this, [this] { 表示(VScroll1->value()); });
  つなぐ();
  Lbl商品メモ->setText(QStringLiteral("商品メモ"));
}

// Both the screen reader and the printout take their options from here, which keeps paper and
// screen in the same order, price form and last column.
問合せ::購入表示 PurchaseRecordInquiryScreen::表示方法() const {
  return {Checkあいうえお順->isChecked(), Check税込価格表示->isChecked(), 商品メモ表示FLAG != 0};
}

void PurchaseRecordInquiryScreen::一名出力(const QString& 顧客ID, const QString&) {
  一名の形(Com次頁);
  事象::描画処理();
  一名を出す(顧客ID);
}

bool PurchaseRecordInquiryScreen::出力_準備(const QString& 対象) {
  問合せ::購入条件 c;
  // A date that does not convert would bound the records by a marker.
  if (!条件を読む(対象, c, true)) return false;
  const 問合せ::一覧文 文 = 問合せ::購入記録文(対象, c);
  // 文 is captured by value, since the table may be built, or built again, after this function has
  // returned.
  抽出(対象, 文, [文] { 問合せ::購入記録抽出(文); });
  return true;
}

bool PurchaseRecordInquiryScreen::準備(const QString& 対象) { return 出力_準備(対象); }

void PurchaseRecordInquiryScreen::出力前() {
  Frameメッセージ枠->hide();
  // The frame is a child of the screen and not of Pict外側, so the list's own position is added.
  // With the list at x 10 and 800 wide and a frame 233 wide, x is 10 + 400 - 116 = 294. It is
  // worked out before each run because the list may have been resized.
  Frameメッセージ枠->move(Pict外側->x() + Pict外側->width() / 2 - Frameメッセージ枠->width() / 2,
                      Pict外側->y() + Pict外側->height() / 2 - Frameメッセージ枠->height() / 2);
}

void PurchaseRecordInquiryScreen::空の時() {
  Frameメッセージ枠->show();
  Frameメッセージ枠->raise();
}

QString PurchaseRecordInquiryScreen::見出し() const {
  return 桁揃え({{2, 分類1見出し},
                {13, QStringLiteral("品     名")},
                {36, QStringLiteral("年 月 日")},
                {49, QStringLiteral("数")},
                {56, QStringLiteral("売 価 格")},
                {68, 商品メモ表示FLAG ? QStringLiteral("商品メモ") : 分類2見出し}});
}

std::unique_ptr<問合せ::頁読み> PurchaseRecordInquiryScreen::読み手(const 問合せ::一覧文& 文) {
  return 問合せ::購入頁読み作成(文, 表示方法());
}

void PurchaseRecordInquiryScreen::印刷前() {
  // The pages are laid out for portrait paper; another list may have left
  // the printer on landscape, which would cut their lower lines off.
  printing::Printer().Orientation = printing::縦向き;
}

void PurchaseRecordInquiryScreen::印刷(printing::キャンバス& p, const std::function<void(int)>& 進捗) {
  問合せ::購入一覧印刷(p, 表示方法(), 題名(), 頁番号, 進捗);
}

bool PurchaseRecordInquiryScreen::書き出す(const QString& フォルダー) {
  return EXCEL_購入記録_書込み(this, フォルダー, Checkあいうえお順->isChecked() ? 1 : 0, Txt題名->text()) ==
         書込み結果::書込み済み;
}

// The colour depends on the call before, so rows must be asked for from top to bottom, once each.
// A customer row sets the flag to 0; with shading on, the next rows flip it to -1 (white), 0
// (green), -1 (white), so the first row under a customer is white. With shading off it is held at
// -1.
int PurchaseRecordInquiryScreen::地色(int 色) {
  // Customer rows are grey; the rows under them white, or alternating with
  // light green when shading is on.
  if (色 == 問合せ::保有客色) {
    縞表示FLAG = 0;
    return 15790320;
  }
  縞表示FLAG = Checkライン表示->isChecked() ? int16_t(~縞表示FLAG) : int16_t(-1);
  return 縞表示FLAG == -1 ? 白 : 14745568;
}

void PurchaseRecordInquiryScreen::Check税込価格表示_Click() {
  const QString S = Lbl客ID->text().trimmed();
  if (S.isEmpty()) return;
  // The conditions panel is read again here, so edits made in it since the last run take effect
  // too. A bad date leaves the list as it was.
  if (出力_準備(S)) 出力実行(QStringLiteral("画面"));
}

// The label names what the next click will bring: while the notes are shown it carries the second
// class heading, otherwise 商品メモ.
void PurchaseRecordInquiryScreen::Lbl商品メモ_Click() {
  if (商品メモ表示FLAG) {
    Lbl商品メモ->setText(QStringLiteral("商品メモ"));
    商品メモ表示FLAG = 0;
  } else {
    Lbl商品メモ->setText(分類2見出し);
    商品メモ表示FLAG = 1;
  }
  // The rows are read again under the same conditions; no new work table.
  出力実行(QStringLiteral("画面"));
}

bool PurchaseRecordInquiryScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Lbl商品メモ && e->type() == QEvent::MouseButtonPress) {
    障害表示(this, [&] { Lbl商品メモ_Click(); });
    // The press is spent here; other events go on to the base class, which handles the conditions
    // panel's keys.
    return true;
  }
  return PerCustomerList::eventFilter(o, e);
}
