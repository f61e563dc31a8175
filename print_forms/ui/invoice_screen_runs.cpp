// The invoice screen's print runs and its per-customer messages.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "common/lookups.h"
#include "common/printer_file.h"
#include "common/printer_select.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "print_forms/quote_printing.h"
#include "print_forms/ui/invoice_message_dialog.h"
#include "print_forms/ui/invoice_screen.h"

namespace {

int px(double twips) { return int(twips / 15.0 + 0.5); }
double tw(int pixels) { return pixels * 15.0; }

void 主プリンターへ() {
  try {
    主プリンター設定();
  } catch (...) {
    // the main printer is the start-up's; a failure here leaves the current one
  }
}

}  // namespace

// ---- the invoice printer

int InvoiceScreen::請求書プリンター準備() {
  プリンター選択(FUNプリンター名取得("請求書").trimmed(), QStringLiteral("請求書"));
  try {
    (void)見積印刷::現在フォント名();
  } catch (const printing::印刷エラー& e) {
    if (e.number() == printing::印刷エラー番号) {
      msgbox::MsgBox("プリンターのエラー\r\r請求書用のプリンターを点検した下さい", msgbox::vbOKOnly);
      主プリンターへ();
      return 2;
    }
    主プリンターへ();
    return 1;
  } catch (const std::exception&) {
    主プリンターへ();
    return 1;
  }
  for (;;) {
    メッセージ表示("プリンター点検中 少しお待ち下さい");
    const int16_t r = FUNプリンター点検();
    メッセージ消去();
    事象::描画処理();
    if (r != 1) return 0;
    if (点検異常表示("請求書用 プリンターが異常です 点検して下さい",
                     "点検OKなら はいを 押して下さい\r\r印刷中止なら いいえを 押して下さい",
                     msgbox::vbYesNo) != msgbox::vbYes) {
      主プリンターへ();
      return 1;
    }
  }
}

bool InvoiceScreen::請求書印刷(const std::function<void()>& 本体) {
  if (const int r = 請求書プリンター準備(); r != 0) {
    if (r == 2) close();
    return false;
  }
  // Before the run: the screen comes back once the run has ended and said
  // its words, or after it was left by a failure.
  // The button pressed has the focus again: turned off, it gave it to the
  // next one (閉じる), which Enter would then press.
  struct 戻す {
    InvoiceScreen* s;
    QPointer<QWidget> 焦点;
    ~戻す() {
      s->印刷中位置 = -1;
      主プリンターへ();
      s->Com画面頁印刷->setEnabled(true);
      s->Com全員分印刷->setEnabled(true);
      if (焦点 && 焦点->isEnabled() && 焦点->isVisible()) 焦点->setFocus();
    }
  } 戻し{this, focusWidget()};
  Com画面頁印刷->setEnabled(false);
  Com全員分印刷->setEnabled(false);
  事象::描画処理();
  // Every invoice and copy a job: the run says once where they went.
  printing::印刷一括 一括;
  {
    const 請求書描画::一括印刷 控え;
    本体();
  }
  一括.終了();
  return true;
}

void InvoiceScreen::全員分印刷() {
  if (msgbox::MsgBox("全員の　請求書を印刷します ", msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return;
  請求書印刷([this] {
    for (int i = 1; i <= 売掛残有者数; ++i) {
      印刷中位置 = i;
      請求書出力実行(売掛残有者ID.value(i), "印刷", 0);
      if (Check請求書控え発行->isChecked()) 請求書出力実行(売掛残有者ID.value(i), "印刷", 1);
    }
    beep::鳴らす();
  });
  一覧更新();
}

void InvoiceScreen::プレビュー押下() {
  const QString id = Txt顧客ID->text();
  if (Comプレビュー->text() == "修正画面へ") 請求書表示H(id);
  else 請求書出力実行(id, "画面", 0);
  if (Comダウン->isEnabled()) Comダウン->setFocus();
  else if (Comアップ->isEnabled()) Comアップ->setFocus();
}

// ---- per-customer messages

namespace {

// The message's size in its font, twips: the widest line by the lines' height.
QSizeF 文寸法(const QFont& f, const QString& 文) {
  const QFontMetricsF m(f);
  const QStringList 行 = QString(文).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
  double w = 0;
  for (const QString& l : 行) w = std::max(w, m.horizontalAdvance(l.trimmed().isEmpty() ? l : l));
  return {tw(int(std::ceil(w)) + 2), tw(int(std::ceil(m.lineSpacing() * 行.size())) + 2)};
}

}  // namespace

void InvoiceScreen::個別メッセージ編集() {
  const int n = Lbl_NO->text().toInt();
  if (n < 0 || n >= 個別メッセージ文.size()) return beep::鳴らす();
  const QString 控え = 個別メッセージ文[n];
  QLabel* b = Picture個別MSG;
  QWidget* 頁 = 表示頁 >= 0 && size_t(表示頁) < Picture1.size() ? Picture1[size_t(表示頁)] : Picture1[0];
  if (個別メッセージ文[n].isEmpty()) {
    個別メッセージ文[n] = 前回確定メッセージ;
    if (b->y() < 0 || b->y() > Picture2->height() - b->height()) b->move(Picture2->x() + px(1000), Picture2->height() / 2);
    個別メッセージX[n] = float(tw(b->x()));
    個別メッセージY[n] = float(tw(b->y() - 頁->y()));
    QFont f = b->font();
    if (f.pointSizeF() < 12) {
      f.setPointSizeF(12);
      b->setFont(f);
    }
  }
  b->show();
  const QPoint 窓 = mapToGlobal(QPoint(0, 0));
  InvoiceMessageDialog::位置指定(窓.x() + px(100), 窓.y() + height() / 2);
  QString 結果, 文 = 個別メッセージ文[n], 書体 = b->font().family();
  // The picture starts in the preview's face: a resolved Latin family is no choice of the list.
  if (InvoiceMessageDialog::FUN日本語フォントチェック(書体) != 1) 書体 = QStringLiteral("ＭＳ ゴシック");
  float サイズ = float(b->font().pointSizeF());
  double 色値 = b->property("文字色").isValid() ? b->property("文字色").toDouble() : 0;
  InvoiceMessageDialog::個別メッセージ取得(結果, 文, サイズ, 色値, 書体, this);
  if (結果 != "キャンセル") {
    個別メッセージ文[n] = 文;
    個別メッセージサイズ[n] = サイズ;
    個別メッセージ色[n] = 色値;
    個別メッセージ書体[n] = 書体;
    前回確定メッセージ = 文;
  } else {
    個別メッセージ文[n] = 控え;
  }
  // The picture as the message is drawn.
  b->clear();
  QFont f = b->font();
  if (!個別メッセージ書体[n].isEmpty()) f.setFamily(個別メッセージ書体[n]);
  if (個別メッセージサイズ[n] > 0) f.setPointSizeF(個別メッセージサイズ[n]);
  b->setFont(f);
  b->setProperty("文字色", 個別メッセージ色[n]);
  b->setStyleSheet(QStringLiteral("background:rgb(255,255,224);color:%1;")
                       .arg(colour::fromVb(qint64(個別メッセージ色[n])).name()));
  const QString 表示文 = QString(個別メッセージ文[n]).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QSizeF s = 文寸法(f, 表示文);
  b->resize(std::max(1, px(s.width())), std::max(1, px(s.height())));
  b->move(px(個別メッセージX[n]), 頁->y() + px(個別メッセージY[n]));
  b->setText(表示文);
  事象::描画処理();
  // The last page, with the message over it.
  if (最終頁 > 0) {
    表示頁 = int16_t(最終頁 - 1);
    請求書次頁表示();
  } else {
    Picture1[0]->raise();
    b->raise();
  }
  b->setVisible(!個別メッセージ文[n].isEmpty());
  Com前頁->setEnabled(最終頁 > 0);
  Com次頁->setEnabled(false);
}

void InvoiceScreen::個別メッセージ押下(QMouseEvent* e) {
  ドラッグ開始X = float(tw(int(e->position().x())));
  ドラッグ開始Y = float(tw(int(e->position().y())));
}

void InvoiceScreen::個別メッセージ移動(QMouseEvent* e) {
  if (e->buttons() != Qt::LeftButton) return;
  QLabel* b = Picture個別MSG;
  b->move(b->x() + px(tw(int(e->position().x())) - ドラッグ開始X), b->y() + px(tw(int(e->position().y())) - ドラッグ開始Y));
}

void InvoiceScreen::個別メッセージ離す() {
  QLabel* b = Picture個別MSG;
  int x = b->x(), y = b->y();
  x = std::max(0, std::min(x, Picture2->width() - px(800)));
  y = std::max(0, std::min(y, Picture2->height() - b->height()));
  b->move(x, y);
  const int n = Lbl_NO->text().toInt();
  if (n < 0 || n >= 個別メッセージX.size()) return;
  QWidget* 頁 = 表示頁 >= 0 && size_t(表示頁) < Picture1.size() ? Picture1[size_t(表示頁)] : Picture1[0];
  個別メッセージX[n] = float(tw(b->x()));
  個別メッセージY[n] = float(tw(b->y() - 頁->y()));
}
