/*
 * Builds the main window's menus from one table and supplies the routes by which a choice opens
 * its screen. 作成 turns the table into named actions and fills 動作表, so that 実行 can run the same
 * handlers by name. Modal screens go through ダイアログ, modeless books through 帳簿画面, and entry screens
 * through 入力開始, which first asks FUN処理実行中点検 whether another one is loaded. The remaining functions
 * switch items by object name. Two items double as shared state: whether mnu毎日のデーター入力 is enabled,
 * and the text of SUBmnuメニュー画面表示.
 */
#include "books/ui/voucher_frame.h"
#include "shell/ui/menu_bar.h"

#include "shell/compaction.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "books/ui/journal_browser_screen.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/ui/calculator_screen.h"
#include "common/ui/era_screen.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "common/ui/window_placement_ui.h"
#include "counter/ui/receipt_form_screen.h"
#include "counter/ui/slip_screen.h"
#include "customers/ui/schedule_notice.h"
#include "maintenance/ui/backup_screen.h"
#include "maintenance/ui/data_folder_change_screen.h"
#include "masters/ui/customer_card_screen.h"
#include "masters/ui/product_master_screen.h"
#include "masters/ui/supplier_card_screen.h"
#include "masters/ui/product_picker_screen.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "settings/ui/code_table_screen.h"
#include "settings/ui/initial_setup_hub.h"
#include "shell/inquiry.h"
#include "shell/ui/help.h"
#include "shell/ui/main_window.h"
#include "shell/ui/password_setting.h"

namespace {

using 動作 = std::function<void()>;

// Filled by menu_bar::作成 and read by menu_bar::実行. It is a static inside the function, so it
// exists from its first use, whichever of the two comes first.
QHash<QString, 動作>& 動作表() {
  static QHash<QString, 動作> t;
  return t;
}

// The main window's own items: screens in its work area have menus of their own.
QAction* 項目(const QString& 名前) {
  // Null once the main window is being destroyed, as its destructor clears the pointer. Callers
  // test the result, so a screen that closes with the window finds nothing to switch and goes on.
  MainWindow* m = 主ウィンドウ();
  return m ? screen_place::主画面項目(名前, m) : nullptr;
}

// A name with no matching item is skipped silently, so a misspelt one shows up only as an item
// that does not change. The names must match those given in メニュー一覧 byte for byte, full-width
// characters included.
void 有効設定(std::initializer_list<const char*> 名前一覧, bool on) {
  for (const char* n : 名前一覧)
    if (QAction* a = 項目(QString::fromUtf8(n))) a->setEnabled(on);
}

// In the work area the thing that is stacked and activated is the QMdiSubWindow around the screen,
// so the calls go to that frame. A screen with a window of its own, or with another kind of
// parent, takes them itself. Null is accepted, so lookups can be passed in directly.
void 前面へ(QWidget* w) {
  if (!w) return;
  QWidget* frame = w;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) frame = sub;
  frame->show();
  frame->raise();
  frame->activateWindow();
}

// Passes a procedure call on to the screen through the registry and drops what it returns. Where
// an answer is needed, screen_registry::呼出し has to be used directly.
void 記録(QWidget* w, const QString& 手続き, const QStringList& 引数) { screen_registry::呼出し(w, 手続き, 引数); }

// A screen put into the work area, a book window at the place it restored.
QMdiSubWindow* 作業域へ(MainWindow* m, QWidget* w) { return 作業域へ入れる(m->作業域(), w); }

// Modal, owned by the main window. A built screen called with a procedure
// opens itself modal inside it; without one it is run here.
void ダイアログ(const QString& 名前, const QString& 手続き = {}, const QStringList& 引数 = {},
              bool 後で前面 = false) {
  // Opened from a modal window (the schedule reminder's button) it belongs
  // to that window, so the window manager hands it the keyboard and the
  // modal one is active again when it closes.
  QWidget* 親 = QApplication::activeModalWidget();
  // Held in a QPointer because the screen may delete itself while it is open. The tests after the
  // call then see null instead of a dangling pointer.
  QPointer<QWidget> w = screen_registry::作成(名前, 親 ? 親 : 主ウィンドウ());
  screen_registry::開く(w, 手続き, 引数, true);
  // Matters only for a screen still visible after the call, that is, one that did not run modally
  // to its end. 売上分析 asks for it.
  if (w && 後で前面 && w->isVisible()) 前面へ(w);
  // Closed, or never shown because its procedure refused: it goes.
  if (w && !w->isVisible()) w->deleteLater();
}

// The quote screen shows itself modally inside its entry point and goes
// when it closes: nothing follows the call.
void 見積書画面(const QString& 手続き) {
  screen_registry::呼出し(screen_registry::作成("見積書作成", 主ウィンドウ()), 手続き);
}

// Modeless; an open one is only brought forward.
// With 開いていれば前面のみ an open screen is not called again.
void 帳簿画面(const QString& 名前, bool 待機 = false, const QString& 手続き = {}, const QStringList& 引数 = {},
          bool 前面 = true, bool 開いていれば前面のみ = false) {
  // The wait window goes up before the screen is built and comes down after it is in front, so
  // that it covers the loading as well. Each path through the function reaches the matching 待機終了.
  if (待機) 待機中表示(0, "");
  QWidget* w = screen_registry::表示中(名前);
  const bool created = !w;
  if (created) {
    w = screen_registry::作成(名前, 主ウィンドウ());
    // A book window built as a child of the work area says so by this property.
    if (MainWindow* m = 主ウィンドウ(); m && w->property("MDI子").toBool()) 作業域へ(m, w);
  }
  // By default the procedure is called again on an open screen, which lets an item hand it new
  // arguments. クレジット販売一覧表 passes true for the last parameter: its first choice calls 割賦表示 with 全員,
  // a second choice while it is open merely raises the window.
  if (created || !開いていれば前面のみ) 記録(w, 手続き, 引数);
  w->show();
  if (前面) 前面へ(w);
  if (待機) 待機終了();
}

// Placeholders of the entry screens switch the
// menus as the real screens will when they load and unload.
QWidget* 入力画面作成(const QString& 名前) {
  // For a built screen this is no more than creation: switching the menus is left to the screen.
  // The main window is the connection's context, so a placeholder that outlives it triggers
  // nothing.
  QWidget* w = screen_registry::作成(名前, 主ウィンドウ());
  if (screen_registry::未構築(w)) {
    入力中メニュー無効();
    QObject::connect(w, &QObject::destroyed, 主ウィンドウ(), [] { 入力中メニュー有効(); });
  }
  return w;
}

// 点検名 goes only into the notice shown when another entry screen is loaded; it does not narrow the
// check. A null 処理項目 leaves 現在処理項目 as the last task set it, as その他の振替 does. The check comes before
// the assignment, so a refused start does not change the item under the screen that is already
// working.
void 入力開始(const QString& 点検名, const QString* 処理項目, const QString& 画面名) {
  QString name = 点検名;
  if (FUN処理実行中点検(name) == 1) return;
  if (処理項目) 現在処理項目 = *処理項目;
  QWidget* w = 入力画面作成(画面名);
  // An entry screen shows itself when its start is accepted.
  記録(w, "新規入力", {現在処理項目, "通常入力"});
  if (screen_registry::未構築(w)) w->show();
}
// For callers that name the item. The pointer version is needed only where null has to mean "keep
// the present one".
void 入力開始(const QString& 点検名, const QString& 処理項目, const QString& 画面名) {
  入力開始(点検名, &処理項目, 画面名);
}

// Unlike the books, this screen is not reused: the items open it with different modes (確認, 修正,
// 複写入力), so a loaded one is closed and a new one built for the mode asked for.
void 仕訳閲覧(const QString& モード, bool 待機) {
  if (待機) 待機中表示(0, "");
  if (QWidget* open = 読込み済み画面("補_仕訳データー修正")) {
    open->close();
    // A screen with WA_DeleteOnClose goes by itself when it closes; the others would stay loaded
    // and be found again by 読込み済み画面, so their deletion is ordered here.
    if (!open->testAttribute(Qt::WA_DeleteOnClose)) open->deleteLater();
  }
  事象::描画処理();
  QWidget* w = screen_registry::作成("補_仕訳データー修正", 主ウィンドウ());
  // A placeholder is left as a window of its own; a built screen must be inside its frame before
  // the call and before 前面へ, which looks for that frame.
  if (MainWindow* m = 主ウィンドウ(); m && !screen_registry::未構築(w)) 作業域へ(m, w);
  記録(w, "修正", {モード});
  前面へ(w);
  if (待機) 待機終了();
}

void 印刷設定() { ダイアログ("設定_印刷設定"); }
void 区分登録(const QString& 区分) { CodeTableScreen::登録(区分, 主ウィンドウ()); }
// バックアップor復元 takes both texts by reference and can write to them, hence the local copies.
// MainWindow::closeEvent reads キャンセル back from the second one; here the answer has no consequence
// and is dropped.
void バックアップ(const char* 区分) {
  QString mode = QString::fromUtf8(区分), kind = "通常";
  バックアップor復元(mode, kind, 主ウィンドウ());
}

// The item's text is the state: "メニュー画面を表示する" means the menu screen is down and the next choice
// shows it, any other text means the next choice closes it. The title from the table is neither of
// the two texts, so the start-up sets the text first and then triggers the item; without that the
// first run would take the closing branch.
void メニュー画面切替() {
  MainWindow* m = 主ウィンドウ();
  QAction* toggle = 項目("SUBmnuメニュー画面表示");
  if (!m || !toggle) return;
  // The start-up triggers this item, so a client gets its reduced menus from the beginning, and
  // again at each later switch.
  if (運用形態 == "クライアント") クライアント用メニュー無効();
  if (toggle->text() != "メニュー画面を表示する") {
    if (QWidget* menu = screen_registry::表示中("メニューFORM")) menu->close();
    toggle->setText("メニュー画面を表示する");
    return;
  }
  // This lookup finds a loaded menu screen even while it is hidden, so a second one is not created
  // beside it.
  if (QWidget* menu = 読込み済み画面("メニューFORM")) {
    前面へ(menu);
  } else {
    QWidget* w = screen_registry::作成("メニューFORM", nullptr);
    作業域へ(m, w)->show();
  }
  toggle->setText("メニュー画面を表示しない");
}

// The path is compared before and after the dialog. A changed path closes the main window, and
// with it the program, instead of moving open screens to other books. The close goes through
// closeEvent, so the user can still turn it down.
void データ領域変更() {
  const QString before = データ領域パス;
  DataFolderChangeScreen screen(主ウィンドウ());
  if (運用形態 == "クライアント") screen.クライアント側に固定();
  screen.exec();
  if (データ領域パス != before)
    if (MainWindow* m = 主ウィンドウ()) m->close();
}

// Refused while an entry screen or the setup itself is loaded. The menu screen is closed for the
// duration, and whether it was open is handed on as 1 or 0.
void 初期登録() {
  QString name = "初期登録";
  if (FUN処理実行中点検(name) == 1) return;
  bool menuOpen = false;
  if (QWidget* menu = screen_registry::表示中("メニューFORM")) {
    menuOpen = true;
    menu->close();
    // The screen was closed without going through メニュー画面切替, so the text is set by hand. Otherwise
    // the next choice of the item would try to close a screen that is no longer there.
    if (QAction* t = 項目("SUBmnuメニュー画面表示")) t->setText("メニュー画面を表示する");
  }
  初期設定実行(menuOpen ? 1 : 0);
}

// The settings are read after the modal dialog has returned and applied to both the menu bar and a
// loaded menu screen, so a change works without a restart. This also runs when nothing was
// changed, which sets the same states again.
void 環境設定() {
  ダイアログ("設定_環境");
  const bool barcode = FUN設定値読込み("バーコード利用有無") == "1";
  if (QWidget* menu = 読込み済み画面("メニューFORM"))
    for (const char* n : {"Label補助C", "Comバーコードセット", "Label補助D", "Comバーコード摘要文登録"})
      if (QWidget* c = menu->findChild<QWidget*>(QString::fromUtf8(n))) c->setEnabled(barcode);
  有効設定({"MNUバーコードラベル印刷", "MNUバーコード用コメント文登録", "MNUレシート発行設定"}, barcode);
  // Receipts hang on a setting of this terminal, not on the barcode setting above. The start-up
  // sets the item by the same rule.
  if (QAction* r = 項目("mnu領収書発行")) r->setEnabled(設定値数値(FUN端末設定値読込み("レシート印刷有無")) == 1);
}

// Borrows the product picker as a plain list: with Com決定 disabled before it opens, the user can
// look but not choose.
void 商品確認() {
  待機中表示(0, "");
  QPointer<QWidget> w = screen_registry::作成("商品選択_全", 主ウィンドウ());
  if (auto* b = w->findChild<QPushButton*>("Com決定")) b->setEnabled(false);
  // A browse-only list: what it hands back is not used.
  記録(w, "fun選択", {"全品", "", 現在処理年月, ""});
  // A placeholder does not open itself inside the call, so its dialog is run here.
  if (auto* d = qobject_cast<QDialog*>(w.data()); d && screen_registry::未構築(d)) d->exec();
  待機終了();
}

void 電卓() {
  // At the top left of the work area: 80 twips in from the left edge and 80
  // twips above the top of the work area.
  MainWindow* m = 主ウィンドウ();
  // Without a main window the point stays at 0,0.
  QPoint at;
  if (m) {
    // Frame height less work area height gives the depth of the title bar, menu bar and the rest
    // around the work area. With the frame's top at 100, a height of 800 and a work area of 740,
    // that is 60, and the calculator's top lies at 160 less 80 twips in pixels.
    const QRect outer = m->frameGeometry();
    const int inner = m->作業域()->height();
    at = QPoint(outer.left() + screen::twipsToPixelsX(80),
                outer.top() + (outer.height() - inner) - screen::twipsToPixelsY(80));
  }
  CalculatorScreen::単独表示(at);
}

void 訪問順() {
  QApplication::beep();
  帳簿画面("顧客_訪問順並替", true);
  // Has to come last: 帳簿画面 activates the screen it opens, and this gives the activation back to
  // the main window.
  if (MainWindow* m = 主ウィンドウ()) m->activateWindow();
}

// The two pointers refer to string literals in メニュー一覧 and are not owned. Text built at run time
// must not be put here.
struct 項目定義 {
  const char* 名前;
  const char* 表題;
  動作 処理;  // empty for a separator
};

struct メニュー定義 {
  const char* 名前;
  const char* 表題;
  std::vector<項目定義> 項目;
};

// The empty function is what makes it a separator in 作成; the "-" is not shown. The name is still
// set on the separator's action.
項目定義 区切り(const char* 名前) { return {名前, "-", {}}; }

// The order here is the order on screen. The first text of an entry becomes the object name that
// 有効設定, 項目 and 実行 look up, so renaming one means changing those lists too. The lambdas read
// globals such as 現在処理年月 when the item is chosen, not when the menus are built.
std::vector<メニュー定義> メニュー一覧() {
  const QString 空;
  return {
      {"ファイル",
       "ファイル",
       {
           {"mnu月度追加", "月度の 追加", [] { ダイアログ("月度領域の追加"); }},
           {"mnuデーターのバックアップ", "データーのバックアップ", [] { バックアップ("バックアップ"); }},
           {"mnuデーターの復元", "データーの復元", [] { バックアップ("復元"); }},
           {"MNU印刷設定", "印刷設定", 印刷設定},
           {"mnu終了", "終了", [] {
              // Runs closeEvent, so the question or the backup on leaving comes up here too and
              // can keep the program open.
              if (MainWindow* m = 主ウィンドウ()) m->close();
            }},
       }},
      {"mnu表示",
       "表示",
       {
           {"SUBmnuメニュー画面表示", "メニュ－画面表示", メニュー画面切替},
           {"MNUフォーム表示を既定値に戻す", "フォーム表示を既定値に戻す", [] { フォーム位置初期化(); }},
           区切り("ZMNU20"),
           {"mnu仕訳データーの確認", "登録済み仕訳データーの確認", [] { 仕訳閲覧("確認", false); }},
           {"mnu予定表", "予定表", [] { 予定確認("強制"); }},
           {"MNU電卓", "電卓", 電卓},
           {"mnuカレンダー", "カレンダー", [] { 帳簿画面("カレンダー表示", false, {}, {}, false); }},
       }},
      {"mnu毎日のデーター入力",
       "毎日のデーター入力",
       {
           {"mnu仕入処理", "仕 入", 仕入処理開始},
           {"mnu売上処理", "売 上", 売上処理開始},
           区切り("ZMNU_11"),
           {"mnu売掛入金処理", "売掛入金", 売掛入金処理開始},
           {"mnu売掛金へ振替", "売掛金へ振替", 売掛振替処理開始},
           {"mnu買掛金支払相殺", "買掛金支払・相殺", 買掛支払処理開始},
           {"mnu買掛金へ振替", "買掛金へ振替", 買掛振替処理開始},
           {"mnuその他現金入金", "その他現金入金", [] { 入力開始("現金入金", "他入金", "会計_他現金当座入出金"); }},
           {"mnuその他現金出金", "その他現金出金", [] { 入力開始("現金出金", "他出金", "会計_他現金当座入出金"); }},
           区切り("ZMNU_12"),
           {"mnuその他当座入金", "その他当座入金",
            [] { 入力開始("当座入金", "口座の入金", "会計_他現金当座入出金"); }},
           {"mnuその他当座出金", "その他当座出金",
            [] { 入力開始("当座出金", "口座の出金", "会計_他現金当座入出金"); }},
           区切り("ZMNU_13"),
           {"mnuその他の振替", "その他の振替", [] { 入力開始("振替", nullptr, "会計_振替入力"); }},
           区切り("ZMNU_14"),
           {"mnu簡単仕訳入力", "簡単仕訳入力",
            [] {
              // A loaded screen is used again, whichever item opened it, and 入力 is called either
              // way to put it into entry mode. 簡単仕訳入力用データ編集 opens the same screen with 編集.
              QWidget* w = 読込み済み画面("補_仕訳簡単入力");
              if (!w) w = 入力画面作成("補_仕訳簡単入力");
              記録(w, "入力", {});
              前面へ(w);
            }},
           区切り("ZMNU_67"),
           {"mnu過去のデータ複写入力", "過去のデータから複写入力", [] { 仕訳閲覧("複写入力", true); }},
           {"mnu入力済データー修正", "入力済みデーター修正", [] { 仕訳閲覧("修正", true); }},
           区切り("ZMNU_71"),
           {"mnu棚卸し作業", "棚卸し作業", [] { 帳簿画面("会計_在庫調整"); }},
           区切り("ZMNU_72"),
           {"mnu在庫過不足調整", "在庫の過不足調整", [] { 入力開始("在庫調整", "在庫調整", "会計_仕入売上処理"); }},
           区切り("ZMNU_66"),
           {"mnu見積書の作成", "見積書の作成", [] { 見積書画面("見積書の作成"); }},
           {"mnu仮納品積書の作成", "仮納品積書の作成", [] { 見積書画面("仮納品書の作成"); }},
           区切り("ZMNU_15"),
           {"mnu営業日報", "営業日報", [] { 帳簿画面("各_営業日報"); }},
           {"mnu予定表編集", "予定表の編集", 予定表編集表示},
           {"MNUクレジットシミュレーション", "クレジットシミュレーション",
            [] { ダイアログ("会計_割賦入力", "シミュレーション", {"", 現在処理年月, 処理日付}); }},
       }},
      {"mnu各種の帳簿作成",
       "帳簿を見る・印刷する",
       {
           {"mnu商品関係帳簿", "商品関係帳簿", [] { 帳簿画面("商品帳簿"); }},
           {"mnu商品出納帳", "商品出納帳", [] { 帳簿画面("商品出納帳"); }},
           {"mnu商品確認", "商品確認", 商品確認},
           区切り("ZMNU_21"),
           {"mnu請求書売掛一覧", "請求書売掛一覧", [] { 帳簿画面("各_請求書", true); }},
           {"mnu買掛帳買掛一覧", "買掛帳買掛一覧", [] { 帳簿画面("各_買掛金帳", true); }},
           {"mnu仕入帳", "仕入帳", [] { 帳簿画面("各_仕入帳", true); }},
           {"mnu売上分析", "売上分析", [] { ダイアログ("各_売上分析メニュー", {}, {}, true); }},
           区切り("ZMNU_22"),
           {"mnu総勘定元帳", "総勘定元帳", [] { 帳簿画面("各_総勘定元帳"); }},
           {"mnu決算書", "決算書", [] { 帳簿画面("各_決算書", true); }},
           {"mnu試算表", "試算表", [] { 帳簿画面("各_試算表"); }},
           区切り("ZMNU_23"),
           {"mnu領収書発行", "領収書発行", [] {
              // The receipt form screen opens itself modally, or says there is nothing to issue.
              ダイアログ("レシート領収書", "領収書発行初期画面");
            }},
       }},
      {"mnu顧客管理",
       "顧客の管理",
       {
           {"mnu顧客_新規登録", "顧客新規登録", [] { ダイアログ("顧客_新規登録", "Fun顧客新規登録"); }},
           {"MNU顧客問合せ", "顧客問合せ",
            [] { CustomerCardScreen::顧客登録("通常時", 最新処理年月確認()); }},
           {"mnu顧客訪問順の並べ替え", "顧客の並べ替え", 訪問順},
           {"mnu顧客一覧表で編集", "顧客一覧表で編集", [] { 帳簿画面("顧客編集"); }},
           区切り("ZMNU_60"),
           {"mnu顧客活動情報", "顧客活動情報",
            [] { ダイアログ("顧客_活動情報", "活動情報表示", {"全顧客"}); }},
           区切り("ZMNU_20"),
           {"mnu宛名_名簿_台帳印刷", "宛名・名簿・台帳印刷", [] { 帳簿画面("顧客_DM印刷"); }},
           {"mnu顧客抽出", "顧客抽出", [] { 帳簿画面("顧客_抽出", false, {}, {}, false); }},
           {"MNU顧客抽出済みデータ表示", "顧客抽出済みデータ表示", [] { 帳簿画面("顧客_抽出済みデータ表示印刷", false, "fun抽出済みデータ表示", {""}); }},
           {"mnu購入記録調べ", "購入記録調べ", [] { 帳簿画面("顧客_購入記録調べ", true); }},
           {"mnuお買上集計表", "お買上集計表", [] { 帳簿画面("顧客_お買上集計表"); }},
           {"MNUクレジット販売一覧表", "クレジット販売一覧表", [] { 帳簿画面("顧客クレジット", false, "割賦表示", {"全員"}, true, true); }},
       }},
      {"mnu仕入先管理",
       "仕入先の管理",
       {
           {"mnu仕入先新登録", "仕入先新規登録",
            [] { SupplierCardScreen::仕入先登録("新規登録", "通常時"); }},
           {"mnu仕入先問合せ", "仕入先問合せ",
            [] { SupplierCardScreen::仕入先登録("問合せ", "通常時"); }},
           {"MNU仕入先の並替え", "仕入先の並替え", [] { 帳簿画面("仕入先表示順並替え"); }},
           {"mnu仕入先名簿", "仕入先名簿", [] { 帳簿画面("仕先_名簿"); }},
           {"mnu仕入累計表示", "仕入累計表示", [] { 帳簿画面("仕入累計表示"); }},
       }},
      {"mnu各種の登録変更削除",
       "各種登録・変更",
       {
           {"mnu帳簿データのバックアップや復元", "帳簿データのバックアップや復元", [] { バックアップ("選択"); }},
           {"mnuデータ領域変更", "データ領域変更", データ領域変更},
           {"mnu摘要文登録", "摘要文登録", [] { ダイアログ("補_摘要文登録"); }},
           {"mnu担当者名登録", "担当者名登録", [] { 区分登録("担当者"); }},
           {"mnu部門登録", "部門(売上区分)名 登録", [] { 区分登録("部門A"); }},
           {"MNU地区登録", "地区登録", [] { 区分登録("地区TBL"); }},
           {"MNU葉書_決算書_自社名設定", "自社名情報の設定", [] { ダイアログ("設定_葉書_決算書_自社名設定"); }},
           {"mnu請求書デザイン変更", "請求書デザイン変更", [] { ダイアログ("設定_請求書デザイン"); }},
           {"mnu勘定科目の追加訂正", "勘定科目の追加訂正", [] { ダイアログ("補_勘定科目編集"); }},
           区切り("ZMNU_63"),
           {"MNU環境設定", "環境設定", 環境設定},
           {"MNUレシート発行設定", "レシート発行設定", [] { ダイアログ("設定_レシート発行"); }},
           {"MNU納品書発行設定", "納品書発行設定", [] { ダイアログ("設定_納品書発行"); }},
           {"MNU印刷設定2", "印刷設定", 印刷設定},
           {"mnu各マスターの登録変更", "各マスターの登録・変更", [] { ダイアログ("補_各マスター登録変更"); }},
           {"mnu簡単入力編集", "簡単仕訳入力用データ編集",
            [] { 帳簿画面("補_仕訳簡単入力", false, "編集", {}); }},
           {"mnuクレジット金利表編集", "クレジット金利表編集",
            [] { ダイアログ("会計_割賦金利表", "金利表編集"); }},
           {"mnu登録済み商品変更", "登録済み商品変更",
            [] {
              // The item left by the last entry is cleared first, so that the product screen does
              // not run under, say, 売上.
              現在処理項目.clear();
              ProductMasterScreen::fun商品変更({}, {});
            }},
           区切り("ZMNU_52"),
           {"MNUバーコードラベル印刷", "バーコードラベル作成", [] { ダイアログ("バーコードラベル作成_印刷"); }},
           {"MNUバーコード用コメント文登録", "バーコードラベル用コメント文登録",
            [] { ダイアログ("バーコード摘要文登録"); }},
           区切り("ZMENU_71"),
           区切り("ZMNU_70"),
           {"mnu決算日締め日の変更", "決算日締め日の変更", [] { ダイアログ("補_決算月締め日変更"); }},
           {"mnuパスワード設定", "パスワード設定 ( Sorvane起動用 )",
            [] {
              PasswordSettingScreen screen(主ウィンドウ());
              screen.exec();
            }},
           {"mnu機器使用用途の設定", "機器の使用用途と担当者の設定", [] { ダイアログ("設定_機器使用用途設定"); }},
           {"mnu機器使用用途パスワード設定", "機器使用用途変更用パスワード設定",
            [] { ダイアログ("設定_機器使用用途変更用パスワード設定"); }},
           {"mnu年号の変更", "年号の変更", [] { EraScreen::表示(主ウィンドウ()); }},
           {"mnu古いデーター削除", "古いデーター削除", [] { ダイアログ("補_古いデーター削除"); }},
           {"mnuデーターの最適化", "データーの最適化", [] {
             // Called with true before and false after the work. Override cursors are stacked, so
             // each true needs its false, or the wait cursor stays over the whole program.
             データーの最適化([](bool on) {
               if (on) {
                 QApplication::setOverrideCursor(Qt::WaitCursor);
                 待機中表示(0, "");
               } else {
                 待機終了();
                 QApplication::restoreOverrideCursor();
               }
             });
           }},
           区切り("ZMNU_59"),
           {"mnu消費税率の変更", "消費税率の変更", [] { ダイアログ("設定_消費税率の変更"); }},
           {"MNU課税区分名の登録", "課税区分名の登録", [] { 区分登録("課税区分TBL"); }},
           {"mnu科目一覧", "勘定科目一覧", [] { ダイアログ("補_勘定科目一覧"); }},
           {"mnu多頻度使用科目登録", "多頻度使用科目登録", [] { ダイアログ("補_固定科目登録"); }},
           {"mnu販売主力商品設定", "販売主力商品設定", 販売主力商品設定表示},
           {"mnu仮登商品_の修正", "仮登録中商品の一覧・修正", [] { 帳簿画面("商品_仮登録分の修正", false, {}, {}, false); }},
           {"MNU単位の登録", "単位の 登録", [] { 区分登録("単位TBL"); }},
           {"MNU顧客別売価率設定", "顧客別売価率設定", [] { ダイアログ("設定_売価掛率設定"); }},
           区切り("ZMNU_61"),
           区切り("ZMNU_58"),
           {"mnu購入履歴削除", "購入履歴データの削除", [] { ダイアログ("補_購入履歴削除"); }},
           区切り("ZMNU_62"),
           {"mnu初期登録", "導入時設定", 初期登録},
           区切り("ZMNU_64"),
           区切り("ZMNU_57"),
       }},
      {"ヘルプメイン",
       "ヘルプ",
       {
           {"mnuヘルプ", "ヘルプ", [] {
              ヘルプ表示();
              if (MainWindow* m = 主ウィンドウ()) m->setProperty("HelpContextID", 1);
            }},
           {"MNUホームページ", "ホームページ", 問合せ::ホームページ表示},
           {"mnu問合せ先", "問合せ", [] { ダイアログ("メール送信"); }},
       }},
  };
}

// The screens that count as data entry for FUN入力画面有無. FUN処理実行中点検 has a list of its own, which also
// holds 初期設定メイン; a new entry screen belongs in both.
const QStringList 入力画面名 = {"会計_仕入売上処理", "会計_売掛買掛処理", "会計_他現金当座入出金", "会計_振替入力"};

}  // namespace

namespace menu_bar {

// Emptying the table first keeps handlers of an earlier main window out when another is created.
void 作成(MainWindow* w) {
  動作表().clear();
  for (const メニュー定義& m : メニュー一覧()) {
    QMenu* menu = w->menuBar()->addMenu(QString::fromUtf8(m.表題));
    menu->setObjectName(QString::fromUtf8(m.名前));
    // The menu's own action carries the name as well. 項目 returns actions, so this is what lets
    // 有効設定 switch off a whole menu such as mnu毎日のデーター入力 with one name.
    menu->menuAction()->setObjectName(QString::fromUtf8(m.名前));
    for (const 項目定義& i : m.項目) {
      const QString name = QString::fromUtf8(i.名前);
      QAction* a = i.処理 ? menu->addAction(QString::fromUtf8(i.表題)) : menu->addSeparator();
      a->setObjectName(name);
      if (!i.処理) continue;
      動作表().insert(name, i.処理);
      // The handler is copied into the connection because the table entry is a temporary that is
      // gone when this function returns. The window as context ends the connection with it.
      QObject::connect(a, &QAction::triggered, w, [f = i.処理] { f(); });
    }
  }
}

// Calls the handler directly, so a disabled item runs as well: a caller that must respect the
// menu's state has to check it first. Unknown names and separators give false.
bool 実行(const QString& 項目名) {
  auto it = 動作表().find(項目名);
  if (it == 動作表().end()) return false;
  (*it)();
  return true;
}

}  // namespace menu_bar

void 仕入処理開始() { 入力開始("仕入", "仕入", "会計_仕入売上処理"); }
void 売上処理開始() { 入力開始("売上", "売上", "会計_仕入売上処理"); }
void 売掛入金処理開始() { 入力開始("売掛入金", "売掛入金", "会計_売掛買掛処理"); }
void 売掛振替処理開始() { 入力開始("売掛振替", "売掛振替", "会計_売掛買掛処理"); }
// The three texts differ on purpose of use: the notice of a running entry says 買掛金支払相殺, 現在処理項目
// becomes 買掛支払, and the screen is the one shared by the four receivable and payable tasks.
void 買掛支払処理開始() { 入力開始("買掛金支払相殺", "買掛支払", "会計_売掛買掛処理"); }
void 買掛振替処理開始() { 入力開始("買掛金へ振替", "買掛振替", "会計_売掛買掛処理"); }
void 販売主力商品設定表示() { ダイアログ("補_販売主力商品設定"); }

// Leaves the program with a fresh menu screen and nothing else open. Open menus are top-level
// widgets too and are passed over. The menu screen is built anew, and since メニュー画面切替 is not used,
// the item's text is brought into line by hand.
void 復元後画面表示() {
  MainWindow* m = 主ウィンドウ();
  if (!m) return;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != m && w->isVisible() && !w->inherits("QMenu")) w->close();
  m->作業域()->closeAllSubWindows();
  QWidget* w = screen_registry::作成("メニューFORM", nullptr);
  作業域へ(m, w)->show();
  if (QAction* toggle = 項目("SUBmnuメニュー画面表示")) toggle->setText("メニュー画面を表示しない");
}

void 予定表編集表示() {
  // The system's date text is "yyyy/MM/dd" whatever the desktop's locale.
  bool ok = false;
  // Only ok counts: it tells whether the text starts with a four-digit year, and the number itself
  // is dropped.
  QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")).left(4).toInt(&ok);
  if (!ok) {
    msgbox::MsgBox("現在の ＯＳでは　予定表の利用は出来ません");
    return;
  }
  ダイアログ("予定カレンダー日々");
}

// The list must stay equal to the one in 初期設定中メニュー有効: a name missing there would leave its item
// disabled after the setup.
void 初期設定中メニュー無効() {
  有効設定({"mnu毎日のデーター入力", "mnu月度追加", "SUBmnuメニュー画面表示", "mnu入力済データー修正", "mnu顧客管理",
           "mnu仕入先管理", "mnu各種の登録変更削除", "mnu終了"},
          false);
}
// Switches the items on outright; how they stood before the setup is not remembered.
void 初期設定中メニュー有効() {
  有効設定({"mnu毎日のデーター入力", "mnu月度追加", "SUBmnuメニュー画面表示", "mnu入力済データー修正", "mnu顧客管理",
           "mnu仕入先管理", "mnu各種の登録変更削除", "mnu終了"},
          true);
}

// Holds off other entries, backup, restore and the registration menu while an entry screen works.
// The button state is set last because it is read from the daily menu item just switched.
void 入力中メニュー無効() {
  有効設定({"mnu毎日のデーター入力", "mnuデーターのバックアップ", "mnuデーターの復元", "mnu各種の登録変更削除",
           "SUBmnuメニュー画面表示"},
          false);
  補助処理ボタン状態設定();
}
// Counterpart of 入力中メニュー無効 with the same names; the order matters here for the same reason.
void 入力中メニュー有効() {
  有効設定({"mnu毎日のデーター入力", "mnuデーターのバックアップ", "mnuデーターの復元", "mnu各種の登録変更削除",
           "SUBmnuメニュー画面表示"},
          true);
  補助処理ボタン状態設定();
}

// Makes the menu screen's button follow the daily entry menu. A missing item counts as disabled,
// and without a loaded menu screen there is nothing to do.
void 補助処理ボタン状態設定() {
  if (!主ウィンドウ()) return;
  QWidget* menu = 読込み済み画面("メニューFORM");
  if (!menu) return;
  QAction* daily = 項目("mnu毎日のデーター入力");
  const bool on = daily && daily->isEnabled();
  if (QWidget* b = menu->findChild<QWidget*>("Com補助処理")) b->setEnabled(on);
  if (QWidget* badge = menu->findChild<QWidget*>("TxtNO_4")) {
    // Text and Base are the colours of an input field, WindowText and Window those of a label.
    // Setting both pairs alike gives the badge the same look whichever kind of widget it is.
    QPalette p = badge->palette();
    p.setColor(QPalette::Text, on ? QColor(0xFF, 0x80, 0x00) : QColor(0, 0, 0));
    p.setColor(QPalette::WindowText, p.color(QPalette::Text));
    p.setColor(QPalette::Base, on ? QColor(0xFF, 0xC0, 0x80) : QColor(0xCC, 0xCC, 0xCC));
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    badge->setPalette(p);
  }
}

// Has no counterpart that switches these items back on. The registration menu itself stays enabled
// with many of its items off, so that データ領域変更, which has a client mode of its own, can still be
// reached.
void クライアント用メニュー無効() {
  有効設定({"mnu毎日のデーター入力", "mnu月度追加", "mnu各種の帳簿作成", "mnu仕入先管理", "mnuデーターのバックアップ",
           "mnuデーターの復元", "mnu入力済データー修正", "mnu仕訳データーの確認", "mnu各マスターの登録変更",
           "mnu勘定科目の追加訂正", "mnu帳簿データのバックアップや復元", "mnu摘要文登録",
           "MNUバーコード用コメント文登録", "MNU単位の登録", "mnu担当者名登録", "mnu部門登録", "MNU地区登録",
           "mnu請求書デザイン変更", "MNU葉書_決算書_自社名設定", "mnu多頻度使用科目登録", "mnu科目一覧",
           "mnu消費税率の変更", "MNU課税区分名の登録", "mnu決算日締め日の変更", "mnuクレジット金利表編集",
           "mnu登録済み商品変更", "mnu簡単入力編集", "mnu仮登商品_の修正", "mnu過去のデータ複写入力",
           "mnuパスワード設定", "mnuデーターの最適化", "mnu古いデーター削除", "mnu販売主力商品設定", "MNU環境設定",
           "MNUレシート発行設定", "MNU納品書発行設定", "mnu初期登録", "MNU顧客別売価率設定",
           "mnu機器使用用途パスワード設定", "mnu年号の変更", "MNUフォーム表示を既定値に戻す"},
          false);
}

namespace {
// With the daily menu enabled the card's delete button is enabled. With it disabled, as during an
// entry, the button goes off, except for 立上時, where it is left as it stands. A card that is not
// loaded is ignored.
void 削除ボタン状態(const char* 画面, const QString& 呼出し区分) {
  QWidget* card = 読込み済み画面(QString::fromUtf8(画面));
  QWidget* del = card ? card->findChild<QWidget*>("Com削除") : nullptr;
  if (!del) return;
  QAction* daily = 項目("mnu毎日のデーター入力");
  if (daily && daily->isEnabled()) del->setEnabled(true);
  else if (呼出し区分 != "立上時") del->setEnabled(false);
}
}  // namespace

void 顧客問合ボタン状態設定(QString& 呼出し区分) { 削除ボタン状態("顧客入力問合", 呼出し区分); }
void 仕入先問合ボタン状態設定(QString& 呼出し区分) { 削除ボタン状態("仕先入力問合", 呼出し区分); }

// Loaded means that the object exists, so a hidden screen is found too, and so is a closed one
// still waiting for its deletion. Top-level windows are tried first; the second pass reaches the
// screens inside the work area, which are descendants of the main window.
QWidget* 読込み済み画面(const QString& 名前) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == 名前) return w;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (QWidget* w = top->findChild<QWidget*>(名前)) return w;
  return nullptr;
}

// Returns 1, after raising the screen and telling the user, when an entry screen or the setup is
// loaded, else 0. 処理名 is used only for the text: with the purchase and sales screen open and 売上
// asked for, the box says that "仕入か 売上の処理" is running and that 売上処理 should be started again
// afterwards.
int16_t FUN処理実行中点検(QString& 処理名) {
  static const QList<QPair<QString, QString>> kinds = {{"会計_仕入売上処理", "仕入か 売上の"},
                                                       {"会計_売掛買掛処理", "売掛金か 買掛金の"},
                                                       {"会計_他現金当座入出金", "現金か 当座預金の"},
                                                       {"会計_振替入力", "振替の"},
                                                       {"初期設定メイン", "初期設定の"}};
  QWidget* found = nullptr;
  QString k;
  // On a hit it also sets found and k, so the loops must stop at once or a later match would
  // replace them.
  auto match = [&](QWidget* w) {
    for (const auto& [name, kind] : kinds)
      if (w->objectName() == name) {
        found = w;
        k = kind;
        return true;
      }
    return false;
  };
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (match(top)) break;
    bool inner = false;
    for (QWidget* w : top->findChildren<QWidget*>())
      if ((inner = match(w))) break;
    // The inner break leaves only the loop over the children; the flag carries the hit out to this
    // one.
    if (inner) break;
  }
  if (!found) return 0;
  前面へ(found);
  msgbox::MsgBox(k + "処理が 既に 実行中です" + "\n" + "実行中の " + k + "処理　を 先に 終わらせてから" + "\n\n" +
                     "再度 " + 処理名 + "処理　を 実行して下さい",
                 msgbox::vbOKOnly);
  return 1;
}

// A hidden entry screen counts as well, as the lookup asks only whether it is loaded. The setup
// screen does not.
bool FUN入力画面有無() {
  for (const QString& n : 入力画面名)
    if (読込み済み画面(n)) return true;
  return false;
}

// True for a screen that is loaded, even if it is hidden at the moment.
bool FUNフォーム表示中(QString& フォーム名) { return 読込み済み画面(フォーム名) != nullptr; }
