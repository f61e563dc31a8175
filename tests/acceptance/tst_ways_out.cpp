// Every screen's ways out in one table. Each screen is opened from its road
// and left by Esc, by its close or cancel button, by the title bar's box and
// by the key it gives for it; each way closes it, asks its question first or
// is ignored. The value its caller reads, its saved placement and what was
// typed into it come out of each way as the screen's own rules say. A new
// screen joins with one row of 画面一覧() (screen_table.cpp).
#include <algorithm>
#include <memory>

#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <optional>

#include "common/ui/screen_registry.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/screen_table.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

void 出る(QWidget* w, const QString& 道, const QString& 経由 = {}) {
  std::optional<待ち受け> 戻り;
  if (!経由.isEmpty()) 戻り.emplace(経由, [](QWidget*) { キー(Qt::Key_Escape); });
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
  if (戻り) QVERIFY2(戻り->済み(), qPrintable(経由 + " did not open: " + 状況()));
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
  for (int i = 0; i < 画面一覧().size(); ++i)
    for (int j = 0; j < 画面一覧()[i].出口一覧.size(); ++j)
      if (選ぶ(画面一覧()[i], 画面一覧()[i].出口一覧[j]))
        QTest::newRow(qPrintable(画面一覧()[i].名前 + "/" + 画面一覧()[i].出口一覧[j].道)) << i << j;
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
    const 画面& s = 画面一覧()[画面番号];
    const 出口& o = s.出口一覧[出口番号];
    店 shop;
    bool 閉 = false;
    QStringList 問い;
    QString 戻り先;
    開く(shop, s, [&](QWidget* w) {
      QPointer<QWidget> p(w);
      shop.答え.新着();
      出る(w, o.道, o.経由);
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
    const 画面& s = 画面一覧()[画面番号];
    const 出口& o = s.出口一覧[出口番号];
    店 shop;
    bool 閉 = false;
    QString 残り;
    待ち受け 待(s.名前, [&](QWidget* w) {
      QPointer<QWidget> p(w);
      QTRY_VERIFY2_WITH_TIMEOUT(w->isActiveWindow(), qPrintable(状況()), 5000);
      出る(w, o.道);
      閉 = 閉じた(p);
      if (!閉) 残り = 状況();
      片付け(p);
    });
    仕込む(s.仕込み);
    QPointer<QWidget> w = screen_registry::作成(s.名前, shop.メニュー画面());
    const QVariant r = screen_registry::呼出し(w, s.手続き, s.引数);
    QVERIFY2(待.済み(), qPrintable(状況()));
    QVERIFY2(閉, qPrintable("still open: " + 残り));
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
    const 画面& s = 画面一覧()[画面番号];
    const 出口& o = s.出口一覧[出口番号];
    店 shop;
    値("DELETE FROM フォーム初期値 WHERE FormName = ?", {s.名前});
    bool 閉 = false;
    QString 残り;
    開く(shop, s, [&](QWidget* w) {
      QPointer<QWidget> p(w);
      出る(w, o.道);
      閉 = 閉じた(p);
      if (!閉) 残り = 状況();
      片付け(p);
    });
    QVERIFY2(閉, qPrintable("still open: " + 残り));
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
    const 画面& s = 画面一覧()[画面番号];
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
