#pragma once
// Refreshing the open book and ledger screens after a journal was saved or
// deleted.
#include <QString>

// A book or ledger screen that shows its data again on request: it rebuilds
// its month lists up to 最新処理年月, keeping the months shown, and queries
// its data again. モード is "修正" for the journal browser, empty otherwise.
class 再表示可能 {
 public:
  virtual ~再表示可能() = default;
  virtual void 再表示(const QString& モード) = 0;
};

// For every open screen among 補_仕訳データー修正, 各_決算書, 各_総勘定元帳,
// 各_買掛金帳, 各_仕入帳, 各_請求書, 商品帳簿, 商品出納帳 and 会計_在庫調整,
// in that order: brings it to the front where it is a list the user looks
// at (all but 補_仕訳データー修正, 各_決算書 and 商品帳簿), then calls its
// 再表示 (on a placeholder the call is recorded). Closed screens are not
// opened.
void 帳簿画面再表示();

// Registers 再表示 of the screen 画面名, built as a 再表示可能.
void 再表示手続き登録(const QString& 画面名);

// After a run that rewrote the book under the open screens (the deletion of
// old data, the data initialisation): every screen that shows the book
// closes, so that none goes on showing months or figures that are gone.
// The main window, the menu screen, the run's own window 実行中 with the
// windows it stands on, and open dialogs stay.
void 帳簿替え後に画面を閉じる(QWidget* 実行中);
