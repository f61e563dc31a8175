// Every screen's ways out in one table. Each screen is opened from its road
// and left by Esc, by its close or cancel button, by the title bar's box and
// by the key it gives for it; each way closes it, asks its question first or
// is ignored. The value its caller reads, its saved placement and what was
// typed into it come out of each way as the screen's own rules say. A new
// screen joins with one row of 一覧().
#include <algorithm>
#include <memory>

#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>

#include "common/ui/screen_registry.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

// One way out of a screen.
struct 出口 {
  // "Esc", "箱" (the title bar's box), "釦:<button>", "鍵:<key>" (End, F12)
  QString 道;
  // The screen closes; else it stays open, the way ignored.
  bool 閉じる;
  // What the caller reads back after this way; null where it reads nothing.
  QString 返却 = {};
  // The screen's rules drop what was typed on this way without a question.
  bool 入力破棄 = false;
  // The question asked on the way after something was typed (answered
  // affirmatively), or none.
  QString 入力時の問い = {};
  // The question asked on the way out of an untouched screen, or none.
  QString 問い = {};
};

struct 画面 {
  QString 名前;
  // From the menu screen: "項目:<menu item>", "釦:<button>", "右釦:<button>"
  // (the right mouse button), "札:<widget>" or "札:<name>#<index>" (a click),
  // "打:<text>", "鍵:<key>" on the window at hand, "閉:<screen>" after a step
  // that opens that modal screen and Esc closes it again, or the name of a
  // screen the road passes through.
  QStringList 道;
  QList<出口> 出口一覧;
  // Closing saves the window's placement under the screen's name.
  bool 位置保存;
  // A box to type into ("<name>" or "<name>#<index>") and what to type.
  QString 入力欄 = {};
  QString 入力文 = QStringLiteral("出口の確認");
  // Counts the rows of the book that hold the typed text (bound to ?), for a
  // screen that writes what is typed as the box is left.
  QString 入力確認 = {};
  // The procedure through which the caller opens it and reads the value.
  QString 手続き = {};
  QStringList 引数 = {};
  int 返却位置 = -1;  // the value's place in a list result; -1: the result itself
  // What the book holds before the screen opens, where it needs something
  // (statements apart by ";").
  QString 仕込み = {};
};

const QString 見積の問い = QStringLiteral("入力中のデータは 保存されません。\r\rよろしいですか");

// The completion's first check on an untouched instalment window.
const QString 割賦の点検 = QStringLiteral("品種名が間違っています");

// A cash sale of 1,000 in the newest month area.
const QString 現金売上の仕込み = QStringLiteral(
    "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) SELECT '10000001', "
    "substr(MAX(処理年月), 1, 4) || '/' || substr(MAX(処理年月), 5, 2) || '/01', '出口の確認', '1', MAX(処理年月) "
    "FROM 各月度の締日税率年度;"
    "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) SELECT '10000001', '1111', '4111', 1, "
    "1000, MAX(処理年月) FROM 各月度の締日税率年度;"
    "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) SELECT '10000001', '4111', '1111', -1, "
    "1000, MAX(処理年月) FROM 各月度の締日税率年度");
// A transfer of 1,000 from an expense to an open payable, likewise.
const QString 振替の仕込み = QString(現金売上の仕込み).replace("'1111'", "'5714'").replace("'4111'", "'2113'");
// A stock-managed product with its class.
const QString 管理商品の仕込み = QStringLiteral(
    "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品');"
    "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) "
    "VALUES ('100001', 'りんご', 300, 500, 550, '0001', 1, '4901234567894')");
// This workstation (number 0, "A0") issues receipts, and a cash sale is in
// the book.
const QString 領収書の仕込み =
    "DELETE FROM 各種設定値 WHERE NO = 'A0' AND 設定項目 = 'レシート印刷有無';"
    "INSERT INTO 各種設定値 (NO, 設定項目, 設定値, 初期値) VALUES ('A0', 'レシート印刷有無', '1', '1');" +
    現金売上の仕込み;

// The expectations per screen, as each screen's rules give them.
const QList<画面>& 一覧() {
  static const QList<画面> t = {
@@TABLE@@
  };
  return t;
}

void 段を踏む(店& shop, QWidget* 窓, const QString& 段) {
  const QString 種 = 段.section(':', 0, 0), 名 = 段.section(':', 1);
  if (種 == "項目") shop.メニュー(名);
  else if (種 == "釦" && 窓 == shop.メニュー画面()) shop.メニュー画面の釦(名);
  else if (種 == "釦") 押す(部品<QAbstractButton>(窓, 名));
  else if (種 == "鍵") キー(Qt::Key(QKeySequence::fromString(名)[0].key()));
  else if (種 == "打") 打つ(名);
  else if (種 == "右釦" || 種 == "札") {
    QWidget* c = 名.contains('#') ? 要素<QWidget>(窓, 名.section('#', 0, 0), 名.section('#', 1).toInt())
                                  : 部品(窓, 名);
    QVERIFY2(c, qPrintable(段));
    落ち着く();
    desktop_input::クリック(c, {}, 種 == "右釦" ? Qt::RightButton : Qt::LeftButton);
    落ち着く();
  } else QFAIL(qPrintable("unknown step " + 段));
}

// The window the screen under test was opened from: the menu screen's window
// or that of the screen passed last on the road.
QPointer<QWidget> 開いた窓;

// A screen passed on the road, or one whose way out was ignored, is closed
// as a program would, its own questions answered.
void 片付け(QWidget* w) {
  if (!w || !w->isVisible()) return;
  if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
  else w->close();
  QCoreApplication::processEvents();
}

// Walks the road from the window at hand to the screen 目標 and runs 操作 on
// it while it is up, modal or not; the screens passed are closed afterwards.
void 辿る(店& shop, QWidget* 窓, QStringList 道, const QString& 目標, const std::function<void(QWidget*)>& 操作) {
  QStringList 段;
  while (!道.isEmpty() && 道.first().contains(':')) 段 << 道.takeFirst();
  const QString 次 = 道.isEmpty() ? 目標 : 道.takeFirst();
  bool 着いた = false;
  const auto 着 = [&](QWidget* w) {
    着いた = true;
    if (次 == 目標) {
      開いた窓 = 窓->window();
      操作(w);
      return;
    }
    QPointer<QWidget> p(w);
    辿る(shop, w, 道, 目標, 操作);
    片付け(p);
  };
  {
    待ち受け 待(次, 着);
    for (int i = 0; i < 段.size(); ++i) {
      if (段[i].startsWith("閉:")) continue;
      std::unique_ptr<待ち受け> 閉;
      if (i + 1 < 段.size() && 段[i + 1].startsWith("閉:"))
        閉 = std::make_unique<待ち受け>(段[i + 1].mid(2), [](QWidget*) { キー(Qt::Key_Escape); });
      段を踏む(shop, 窓, 段[i]);
      if (閉) QVERIFY2(閉->済み(), qPrintable(段[i + 1] + " did not open: " + 状況()));
    }
  }
  if (!着いた)
    if (QWidget* w = 店::画面(次)) 着(w);
  QVERIFY2(着いた, qPrintable(次 + " did not open: " + 状況()));
}

void 仕込む(const 画面& s) {
  for (const QString& q : s.仕込み.split(';', Qt::SkipEmptyParts)) 値(q);
}

void 開く(店& shop, const 画面& s, const std::function<void(QWidget*)>& 操作) {
  仕込む(s);
  bool 済 = false;
  辿る(shop, shop.メニュー画面(), s.道, s.名前, [&](QWidget* w) {
    済 = true;
    // A person acts on the screen once the window system has made it the
    // active window.
    QTRY_VERIFY2_WITH_TIMEOUT(w->isActiveWindow(), qPrintable(状況()), 5000);
    操作(w);
  });
  QVERIFY2(済, qPrintable(s.名前 + " not reached"));
}

void 出る(QWidget* w, const QString& 道) {
  QPointer<QWidget> 見る = w;
  if (道 == "箱") {
    const QString 名 = w->objectName();
    QVERIFY2(閉じ箱(w), qPrintable(名 + " got no close event"));
  } else if (道.startsWith("釦:")) {
    押す(部品<QAbstractButton>(w, 道.mid(2)));
  } else if (道 == "Esc") {
    キー(Qt::Key_Escape);
  } else {
    キー(Qt::Key(QKeySequence::fromString(道.mid(2))[0].key()));
  }
  QCoreApplication::processEvents();
  // A button pressed by its shortcut shows down a moment before it clicks;
  // a person waits for that.
  (void)QTest::qWaitFor(
      [&] {
        if (!見る) return true;
        const auto 釦 = 見る->findChildren<QAbstractButton*>();
        return std::none_of(釦.begin(), 釦.end(), [](QAbstractButton* b) { return b->isDown(); });
      },
      2000);
  QCoreApplication::processEvents();
}

QLineEdit* 入力欄(QWidget* w, const QString& 名) {
  if (名.contains('#')) return 要素<QLineEdit>(w, 名.section('#', 0, 0), 名.section('#', 1).toInt());
  return 部品<QLineEdit>(w, 名);
}

bool 閉じた(const QPointer<QWidget>& p) { return !p || !p->isVisible(); }

QStringList 問い一覧(const 出口& o) { return o.問い.isEmpty() ? QStringList() : QStringList{o.問い}; }

// The rows of the table: one per screen and way out that 選ぶ keeps.
void 行を作る(const std::function<bool(const 画面&, const 出口&)>& 選ぶ) {
  QTest::addColumn<int>("画面番号");
  QTest::addColumn<int>("出口番号");
  for (int i = 0; i < 一覧().size(); ++i)
    for (int j = 0; j < 一覧()[i].出口一覧.size(); ++j)
      if (選ぶ(一覧()[i], 一覧()[i].出口一覧[j]))
        QTest::newRow(qPrintable(一覧()[i].名前 + "/" + 一覧()[i].出口一覧[j].道)) << i << j;
}

}  // namespace

class TestWaysOut : public QObject {
  Q_OBJECT
 private slots:
  // Each way closes the screen, asks its question first, or is ignored.
  void closesAsksOrIgnores_data() {
    行を作る([](const 画面&, const 出口&) { return true; });
  }
  void closesAsksOrIgnores() {
    QFETCH(int, 画面番号);
    QFETCH(int, 出口番号);
    const 画面& s = 一覧()[画面番号];
    const 出口& o = s.出口一覧[出口番号];
    店 shop;
    bool 閉 = false;
    QStringList 問い;
    QString 戻り先;
    開く(shop, s, [&](QWidget* w) {
      QPointer<QWidget> p(w);
      shop.答え.新着();
      出る(w, o.道);
      閉 = 閉じた(p);
      問い = shop.答え.新着();
      // The window it was opened from has the keyboard again, as a person
      // waits for it.
      if (閉 && 開いた窓 && !QTest::qWaitFor([] { return 活性窓() == 開いた窓; }, 5000))
        戻り先 = 開いた窓->objectName() + " is not active again: " + 状況();
      片付け(p);
    });
    QCOMPARE(閉, o.閉じる);
    QCOMPARE(問い, 問い一覧(o));
    QVERIFY2(戻り先.isEmpty(), qPrintable(戻り先));
  }

  // The value the caller reads after the screen closed.
  void handsBackItsValue_data() {
    行を作る([](const 画面& s, const 出口& o) { return !s.手続き.isEmpty() && !o.返却.isNull(); });
  }
  void handsBackItsValue() {
    QFETCH(int, 画面番号);
    QFETCH(int, 出口番号);
    const 画面& s = 一覧()[画面番号];
    const 出口& o = s.出口一覧[出口番号];
    店 shop;
    bool 閉 = false;
    待ち受け 待(s.名前, [&](QWidget* w) {
      QPointer<QWidget> p(w);
      QTRY_VERIFY2_WITH_TIMEOUT(w->isActiveWindow(), qPrintable(状況()), 5000);
      出る(w, o.道);
      閉 = 閉じた(p);
      片付け(p);
    });
    仕込む(s);
    QPointer<QWidget> w = screen_registry::作成(s.名前, shop.メニュー画面());
    const QVariant r = screen_registry::呼出し(w, s.手続き, s.引数);
    QVERIFY2(待.済み(), qPrintable(状況()));
    QVERIFY(閉);
    QCOMPARE(s.返却位置 < 0 ? r.toString() : r.toStringList().value(s.返却位置), o.返却);
    delete w;
  }

  // Closing saves the placement where the screen keeps it, by every way
  // that closes it.
  void savesItsPlacement_data() {
    行を作る([](const 画面&, const 出口& o) { return o.閉じる; });
  }
  void savesItsPlacement() {
    QFETCH(int, 画面番号);
    QFETCH(int, 出口番号);
    const 画面& s = 一覧()[画面番号];
    const 出口& o = s.出口一覧[出口番号];
    店 shop;
    値("DELETE FROM フォーム初期値 WHERE FormName = ?", {s.名前});
    bool 閉 = false;
    開く(shop, s, [&](QWidget* w) {
      QPointer<QWidget> p(w);
      出る(w, o.道);
      閉 = 閉じた(p);
      片付け(p);
    });
    QVERIFY(閉);
    QCOMPARE(値("SELECT count(*) FROM フォーム初期値 WHERE FormName = ?", {s.名前}).toInt(), s.位置保存 ? 1 : 0);
  }

  // What was typed is kept: written as the box is left, still in the box of
  // a screen that stayed open, or the screen asked its question first.
  void keepsWhatWasTyped_data() {
    行を作る([](const 画面& s, const 出口& o) { return !s.入力欄.isEmpty() && !o.入力破棄; });
  }
  void keepsWhatWasTyped() {
    QFETCH(int, 画面番号);
    QFETCH(int, 出口番号);
    const 画面& s = 一覧()[画面番号];
    const 出口& o = s.出口一覧[出口番号];
    店 shop;
    bool 閉 = false;
    QString 打った, 残り;
    QStringList 問い;
    開く(shop, s, [&](QWidget* w) {
      QPointer<QWidget> p(w);
      QLineEdit* e = 入力欄(w, s.入力欄);
      QVERIFY(e);
      QTest::mouseClick(e, Qt::LeftButton);
      e->setFocus();
      e->end(false);
      打つ(s.入力文);
      打った = e->text();
      QVERIFY(打った.contains(s.入力文));
      shop.答え.新着();
      出る(w, o.道);
      閉 = 閉じた(p);
      問い = shop.答え.新着();
      if (!閉) 残り = e->text();
      片付け(p);
    });
    if (!o.入力時の問い.isEmpty()) {
      QCOMPARE(問い, QStringList{o.入力時の問い});
    } else if (!閉) {
      QCOMPARE(残り, 打った);
    } else {
      QVERIFY2(!s.入力確認.isEmpty(), "closed without a question, and nothing keeps what was typed");
      QCOMPARE(値(s.入力確認, {s.入力文}).toInt(), 1);
    }
  }
};

ACCEPTANCE_MAIN(TestWaysOut)
#include "tst_ways_out.moc"
