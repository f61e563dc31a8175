// Every screen's ways out in one table. Each screen is opened from its road
// and left by Esc, by its close or cancel button, by the title bar's box and
// by the key it gives for it; each way closes it, asks its question first or
// is ignored. The value its caller reads, its saved placement and what was
// typed into it come out of each way as the screen's own rules say. A new
// screen joins with one row of 画面一覧() (screen_table.cpp).
#include <algorithm>
#include <memory>

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <optional>

#include "common/ui/screen_registry.h"
#include "platform/screen.h"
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


// The buttons of a screen as the keyboard reaches them: Tab from the focus
// the screen opens with, once around its order, until the focus comes back
// or leaves the screen. Each push button reached must show its focus mark (the
// style is told of a keyboard focus and draws something for it) and be
// pressed by Enter and by Space, once each. The presses are counted on the
// button itself, its handlers detached first: a hundred screens' saves,
// deletions and prints are no part of this look, only whether the key
// reaches the button. What went wrong, one line a button.
// Keys the screen's own rules take from a focused button: buttons that act
// on a mouse press only, with the keys held then (the keyboard presses
// nothing), and pick lists that see every key before their controls, where
// Enter anywhere chooses the highlighted row ("*": every button).
const QHash<QString, QList<Qt::Key>> 釦の取らない鍵 = {
    {"補_仕訳データー修正/Com開始", {Qt::Key_Return, Qt::Key_Space}},
    {"顧客_DM文面データ取込み/Com取込み", {Qt::Key_Return, Qt::Key_Space}},
    {"商品選択_全/*", {Qt::Key_Return}},
    {"選択_バーコード単位/*", {Qt::Key_Return}},
    {"選択_バーコードタイプ/*", {Qt::Key_Return}},
};

bool 取らない鍵(const QString& 画面名, const QWidget* 釦, Qt::Key k) {
  return 釦の取らない鍵.value(画面名 + "/" + 釦->objectName()).contains(k) || 釦の取らない鍵.value(画面名 + "/*").contains(k);
}

QStringList 釦を巡る(QWidget* 画面, const QString& 画面名) {
  QStringList 不具合;
  QPointer<QWidget> 見る(画面);
  const auto 出た = [&] { return !見る || !見る->isVisible(); };
  const auto 中 = [&](QWidget* f) { return !出た() && f && (f == 見る || 見る->isAncestorOf(f)); };
  // A window a key opened over the screen (no message box: the table's
  // answers take those) goes again, as a person goes back from it.
  const auto 戻る = [&](const QString& 何) {
    QWidget* m = QApplication::activeModalWidget();
    if (出た() || !m || m == 見る->window() || qobject_cast<QMessageBox*>(m)) return;
    不具合 << 何 + " opened " + m->objectName();
    片付け(m);
    落ち着く();
  };
  QList<QPointer<QWidget>> 調べた;
  // The button looked at last, as it looked with the focus: once the focus
  // has gone on, it must look otherwise.
  QPointer<QPushButton> 前釦;
  QImage 前像;
  const auto 巡る = [&](Qt::Key 送り) {
    QList<QPointer<QWidget>> 通った;
    前釦 = nullptr;
    for (int n = 0; n < 120 && !出た(); ++n) {
      QWidget* f = QApplication::focusWidget();
      if (!中(f)) break;
      auto* 札 = qobject_cast<QAbstractButton*>(f);
      const QString 名 = f->objectName() + (札 ? "[" + 札->text() + "]" : QString());
      // The focus the screen opens with is looked at once Tab comes back to
      // it; the round ends there.
      auto* b = n > 0 && !調べた.contains(f) ? qobject_cast<QPushButton*>(f) : nullptr;
      const bool 一周 = 通った.contains(f);
      通った << f;
      if (b) {
        調べた << b;
        QStyleOptionButton o;
        o.initFrom(b);
        if (!b->hasFocus() || !o.state.testFlag(QStyle::State_HasFocus) ||
            !o.state.testFlag(QStyle::State_KeyboardFocusChange))
          不具合 << 名 + " is not drawn as focused";
        前釦 = b;
        QPointer<QPushButton> 釦(b);
        for (const char* sig : {SIGNAL(clicked(bool)), SIGNAL(pressed()), SIGNAL(released()), SIGNAL(toggled(bool))})
          QObject::disconnect(b, sig, nullptr, nullptr);
        for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Space}) {
          if (!釦) break;
          if (取らない鍵(画面名, 釦, k)) continue;
          if (!釦->hasFocus()) {
            釦->setFocus(Qt::TabFocusReason);
            落ち着く();
          }
          QSignalSpy 押(釦.data(), &QAbstractButton::clicked);
          キー(k);
          if (出た()) {
            不具合 << 名 + ": " + QKeySequence(k).toString() + " closed the screen past the button";
            break;
          }
          戻る(名 + " by " + QKeySequence(k).toString());
          if (押.count() != 1)
            不具合 << 名 + " pressed " + QString::number(押.count()) + " times by " + QKeySequence(k).toString();
        }
        if (出た() || !釦) break;
        if (!釦->hasFocus()) 釦->setFocus(Qt::TabFocusReason);
      }
      if (一周 && !前釦) break;
      if (前釦) 前像 = 前釦->grab().toImage();
      キー(送り);
      戻る(名 + " left by " + QKeySequence(送り).toString());
      if (前釦 && !前釦->hasFocus() && !出た()) {
        if (前釦->grab().toImage() == 前像)
          不具合 << 前釦->objectName() + "[" + 前釦->text() + "] looks the same without the focus";
        前釦 = nullptr;
      }
      if (一周) break;
    }
    return 通った;
  };
  // A box that keeps the focus (one that must be filled, a grid that takes
  // Tab) ends the round; the buttons behind it are reached backwards from
  // the start, as a person goes there with Shift+Tab.
  QPointer<QWidget> 最初 = QApplication::focusWidget();
  巡る(Qt::Key_Tab);
  if (!出た() && 最初 && 中(最初) && QApplication::focusWidget() != 最初) {
    最初->setFocus(Qt::TabFocusReason);
    落ち着く();
    巡る(Qt::Key_Backtab);
  }
  return 不具合;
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

  // A dialog its opener hangs under a line is moved up as far as its frame,
  // title bar included, needs to stay on the desktop.
  void aDialogHungUnderALineStaysOnTheDesktop_data() {
    QTest::addColumn<int>("画面番号");
    for (int i = 0; i < 画面一覧().size(); ++i)
      if (画面一覧()[i].名前 == "商品内訳コメント") QTest::newRow(qPrintable(画面一覧()[i].名前)) << i;
  }
  void aDialogHungUnderALineStaysOnTheDesktop() {
    QFETCH(int, 画面番号);
    店 shop;
    QRect 枠, 域;
    bool 再び = false;
    開く(shop, 画面一覧()[画面番号], [&](QWidget* w) {
      QPointer<QWidget> 伝票 = 開いた窓;
      片付け(w);
      QVERIFY2(伝票, qPrintable(状況()));
      // The slip lower on the desktop: its first line's dialog must move up.
      QWidget* 枠窓 = 伝票->parentWidget() ? 伝票->parentWidget() : 伝票.data();
      枠窓->move(枠窓->x(), 枠窓->y() + 120);
      落ち着く();
      待ち受け 待("商品内訳コメント", [&](QWidget* d) {
        QPointer<QWidget> p(d);
        // the window manager's frame is known once it has framed the window
        QTRY_VERIFY(d->frameGeometry().top() < d->geometry().top());
        枠 = d->frameGeometry();
        域 = screen::作業領域(d->screen());
        片付け(p);
      });
      desktop_input::クリック(要素<QWidget>(伝票, "Lbl品種", 0));
      QTRY_VERIFY2(待.済み(), qPrintable(状況()));
      再び = true;
    });
    QVERIFY(再び);
    QVERIFY2(域.contains(枠), qPrintable(QString("frame %1,%2 %3x%4 on a desktop of %5x%6")
                                          .arg(枠.x())
                                          .arg(枠.y())
                                          .arg(枠.width())
                                          .arg(枠.height())
                                          .arg(域.width())
                                          .arg(域.height())));
  }

  // The push buttons the keyboard reaches show their focus and take Enter
  // and Space.
  void focusedButtonsTakeEnterAndSpace_data() {
    QTest::addColumn<int>("画面番号");
    for (int i = 0; i < 画面一覧().size(); ++i) QTest::newRow(qPrintable(画面一覧()[i].名前)) << i;
  }
  void focusedButtonsTakeEnterAndSpace() {
    QFETCH(int, 画面番号);
    const 画面& s = 画面一覧()[画面番号];
    店 shop;
    QStringList 不具合;
    開く(shop, s, [&](QWidget* w) {
      QPointer<QWidget> p(w);
      不具合 = 釦を巡る(w, s.名前);
      片付け(p);
    });
    QVERIFY2(不具合.isEmpty(), qPrintable(不具合.join("\n")));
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
