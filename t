// Every screen's ways out in one table. Each screen is opened from its road
// and left by Esc, by its close or cancel button, by the title bar's box and
// by the key it gives for it; each way closes it, asks its question first or
// is ignored. The value its caller reads, its saved placement and what was
// typed into it come out of each way as the screen's own rules say. A new
// screen joins with one row of 一覧().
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
  // From the menu screen: "項目:<menu item>", "釦:<button>", "鍵:<key>",
  // "欄:<box>" (a click into it), "Shift右:<control>" (a right click with
  // Shift held) on the window at hand, "答:<screen>=<step>" (the modal screen
  // the next step opens is left by that step), or the name of a screen the
  // road passes through.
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
  // (statements parted by ";").
  QString 仕込み = {};
};

const QString 見積の問い = QStringLiteral("入力中のデータは 保存されません。\r\rよろしいですか");

// One cash sale of 500 yen in the newest month.
const QString 売上一件 = QStringLiteral(
    "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) SELECT '10000001', "
    "substr(max(処理年月), 1, 4) || '/' || substr(max(処理年月), 5, 2) || '/10', max(処理年月) FROM 各月度の締日税率年度;"
    "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) "
    "SELECT '10000001', '1111', 1, 500, max(処理年月) FROM 各月度の締日税率年度;"
    "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) "
    "SELECT '10000001', '4111', -1, 500, max(処理年月) FROM 各月度の締日税率年度");

// One stored quote of two apples.
const QString 見積一件 = QStringLiteral(
    "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品');"
    "INSERT INTO MT_商品 (商品ID, 品名, かな名, 仕入単価, 売り価格, 税込売価, 分類1ID, 分類2ID, 分類3ID, 管理) "
    "VALUES ('100001', 'りんご', 'りんご', 300, 500, 550, '0001', '0000', '0000', 1);"
    "INSERT INTO 見積書TBL (見積ID, 見積件名, 日付, 担当者ID, 顧客ID, 顧客名, かな名, 郵便番号, 電話番号, 住所, 受渡期日, "
    "受渡場所, 取引方法, 有効期限, 処理年月) SELECT '10000001', '春の見積', "
    "substr(max(処理年月), 1, 4) || '/' || substr(max(処理年月), 5, 2) || '/10', 1, '', '山田', 'ﾔﾏﾀﾞ', ' ', ' ', ' ', "
    "' ', ' ', ' ', ' ', max(処理年月) FROM 各月度の締日税率年度;"
    "INSERT INTO 見積書商品TBL (見積ID, 商品ID, 販売金額, 税込金額, 課税率, 数量, 貸借区分, 商品メモ, 請求書用品名, 単位, "
    "並順, 処理年月) SELECT '10000001', '100001', 1000, 1100, 10, -2, -1, ' ', '食品： りんご', ' ', 0, max(処理年月) "
    "FROM 各月度の締日税率年度");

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
  else if (種 == "欄" || 種 == "Shift右") {
    落ち着く();
    if (種 == "欄") desktop_input::クリック(部品(窓, 名));
    else desktop_input::クリック(部品(窓, 名), {}, Qt::RightButton, Qt::ShiftModifier);
    落ち着く();
  } else QFAIL(qPrintable("unknown step " + 段));
}

// The steps on the window at hand; an answer step leaves the modal screen
// that the step after it opens.
void 段々を踏む(店& shop, QWidget* 窓, const QStringList& 段) {
  for (int i = 0; i < 段.size(); ++i) {
    if (!段[i].startsWith("答:")) {
      段を踏む(shop, 窓, 段[i]);
      continue;
    }
    const QString 答 = 段[i].mid(2), 画面名 = 答.section('=', 0, 0), 出方 = 答.section('=', 1);
    QVERIFY2(i + 1 < 段.size(), qPrintable(段[i] + " answers no step"));
    待ち受け 待(画面名, [&](QWidget* w) { 段を踏む(shop, w, 出方); });
    段を踏む(shop, 窓, 段[++i]);
    QVERIFY2(待.済み(), qPrintable(画面名 + " did not open: " + 状況()));
  }
}

void 仕込む(const QString& 仕込み) {
  for (const QString& q : 仕込み.split(';', Qt::SkipEmptyParts)) 値(q.trimmed());
}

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
      操作(w);
      return;
    }
    QPointer<QWidget> p(w);
    辿る(shop, w, 道, 目標, 操作);
    片付け(p);
  };
  {
    待ち受け 待(次, 着);
    段々を踏む(shop, 窓, 段);
  }
  if (!着いた)
    if (QWidget* w = 店::画面(次)) 着(w);
  QVERIFY2(着いた, qPrintable(次 + " did not open: " + 状況()));
}

void 開く(店& shop, const 画面& s, const std::function<void(QWidget*)>& 操作) {
  仕込む(s.仕込み);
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
    開く(shop, s, [&](QWidget* w) {
      QPointer<QWidget> p(w);
      shop.答え.新着();
      出る(w, o.道);
      閉 = 閉じた(p);
      問い = shop.答え.新着();
      片付け(p);
    });
    QCOMPARE(閉, o.閉じる);
    QCOMPARE(問い, 問い一覧(o));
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
    仕込む(s.仕込み);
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
