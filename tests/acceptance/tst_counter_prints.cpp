// The counter's documents and devices through the real main window: the
// receipt, receipt-form and delivery-note switches, the role printers, the
// cash drawer on the receipt printer and the customer display set up on
// their screens; then a cash sale with change and a credit sale with a
// delivery note, read back from the recorded pages, the drawer's device
// and the display's line.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include "common/printer_file.h"
#include "common/settings.h"
#include "counter/receipt.h"
#include "counter/slip_reload.h"
#include "platform/escpos.h"
#include "platform/print_queue.h"
#include "platform/receipt_device.h"
#include "platform/text.h"
#include "platform/ui/qprinter_target.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"
#include "tests/support/byte_receivers.h"
#include "tests/support/cups_queues.h"
#include "tests/support/pty_pair.h"
#include "tests/support/raster_strokes.h"
#include "tests/support/seam.h"

using namespace acceptance;

namespace {

// An entry of a drop-down list chosen as a person does: the list opened,
// walked with the arrow keys, Enter.
void 選ぶ(QComboBox* c, const QString& 文) {
  QVERIFY(c);
  const int i = c->findText(文);
  QVERIFY2(i >= 0, qPrintable(c->objectName() + " has no " + 文));
  if (c->isEditable()) {
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
    QTest::keyClick(c, Qt::Key_F4);
  } else {
    QTest::mouseClick(c, Qt::LeftButton);
  }
  QAbstractItemView* v = c->view();
  QTRY_VERIFY2_WITH_TIMEOUT(v->isVisible(), qPrintable(c->objectName() + ": its list did not open"), 20000);
  QTest::keyClick(v, Qt::Key_Home);
  for (int k = 0; k < i; ++k) QTest::keyClick(v, Qt::Key_Down);
  QTest::keyClick(v, Qt::Key_Return);
  QTRY_VERIFY_WITH_TIMEOUT(!v->isVisible(), 20000);
  QCOMPARE(c->currentText(), 文);
}

// Ticks (or unticks) a box by clicking it when it is not as wanted.
void 箱を押す(QAbstractButton* b) {
  QVERIFY(b);
  QVERIFY2(b->isEnabled(), qPrintable(b->objectName() + " is disabled"));
  // On the box itself: a wide one takes no click beyond its caption.
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

void 印を付ける(QAbstractButton* b, bool on = true) {
  QVERIFY(b);
  if (b->isChecked() != on) 箱を押す(b);
  QCOMPARE(b->isChecked(), on);
}

// The texts of a recorded document as lines: the texts of one height, left
// to right, joined by one blank (runs of blanks become one).
QList<QStringList> 文書一覧(const printing::記録出力先& 先) {
  QList<QStringList> 文書;
  QList<printing::記録> 頁;
  auto 行にする = [](QList<printing::記録> 字) {
    std::stable_sort(字.begin(), 字.end(), [](const auto& a, const auto& b) {
      return qRound(a.位置.y()) != qRound(b.位置.y()) ? a.位置.y() < b.位置.y() : a.位置.x() < b.位置.x();
    });
    QStringList 行;
    QString 今;
    int y = INT_MIN;
    for (const auto& r : 字) {
      if (qRound(r.位置.y()) != y && y != INT_MIN) {
        行 << 今.simplified();
        今.clear();
      }
      y = qRound(r.位置.y());
      今 += " " + r.文字列;
    }
    if (y != INT_MIN) 行 << 今.simplified();
    行.removeAll(QString());
    return 行;
  };
  for (const auto& r : 先.一覧) {
    if (r.種類 == printing::記録::文書開始) 頁.clear();
    // The driver's control characters are white, for the device only.
    if (r.種類 == printing::記録::文字 && r.書式.フォント名 != QStringLiteral("CONTROL")) 頁 << r;
    if (r.種類 == printing::記録::文書終了) 文書 << 行にする(頁);
  }
  return 文書;
}

QString 一覧文(const QList<QStringList>& 文書) {
  QStringList out;
  for (const QStringList& d : 文書) out << "----\n" + d.join('\n');
  return out.join('\n');
}

// The control characters a document closed with, in the "CONTROL" face.
QStringList 制御文字(const printing::記録出力先& 先) {
  QStringList out;
  for (const auto& r : 先.一覧)
    if (r.種類 == printing::記録::文字 && r.書式.フォント名 == QStringLiteral("CONTROL")) out << r.文字列;
  return out;
}

// The boxes of one name on the goods lines, first line first.
template <class W>
QList<W*> 行の欄(QWidget* slip, const QString& 名前) {
  QList<W*> 欄 = slip->findChildren<W*>(名前);
  欄.removeIf([](W* w) { return !w->isVisible(); });
  std::stable_sort(欄.begin(), 欄.end(), [slip](W* a, W* b) {
    return a->mapTo(slip, QPoint(0, 0)).y() < b->mapTo(slip, QPoint(0, 0)).y();
  });
  return 欄;
}

QByteArray 読む(const QString& パス) {
  QFile f(パス);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The receipt printer's device: a file the test reads back, as a device
// file of the printer would be.
struct 受信機器 {
  QString パス;
  receipt_device::送り先解決 前;
  explicit 受信機器(const QString& p) : パス(p) {
    前 = receipt_device::送り先設定([p](const QString& 名) {
      return 名 == レシートプリンター ? receipt_device::送り先{p, {}} : receipt_device::送り先{};
    });
  }
  ~受信機器() { receipt_device::送り先設定(前); }
};

// Closes a dialog that its steps left open (a failed step), so the
// scenario goes on to report instead of waiting.
std::function<void(QWidget*)> 操作(std::function<void(QWidget*)> f) {
  return [f](QWidget* w) {
    QPointer<QWidget> p = w;
    f(w);
    if (auto* d = qobject_cast<QDialog*>(p.data()); d && d->isVisible()) d->reject();
  };
}

// Some line of the document holds the text.
bool 行有り(const QStringList& 文書, const QString& 文) {
  return std::any_of(文書.begin(), 文書.end(), [&](const QString& l) { return l.contains(文); });
}

const QByteArray 初期化 = QByteArray::fromHex("1b40");
const QByteArray パルス = QByteArray::fromHex("1b70003232");
const QByteArray カット = QByteArray::fromHex("1d564200");

QByteArray 表示(const QString& s) { return cp932::符号化(s); }

// The shop: one product kind, three products, one customer.
void 品揃え() {
  for (const char* q :
       {"INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')",
        "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0002', 'ﾉﾐﾓﾉ', '飲料')",
        "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) "
        "VALUES ('100001', 'りんご', 600, 1000, 1100, '0001', 1, '4901234567894')",
        "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) "
        "VALUES ('100002', '緑茶ペットボトル', 100, 200, 220, '0002', 1, '4901234567900')",
        "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) "
        "VALUES ('100003', 'みかん', 300, 500, 550, '0001', 1, '4901234567917')",
        "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層) VALUES ('100001', 'ﾔﾏﾀﾞ', '山田', ' ')"})
    値(q);
}


// The receipt of the saved sale as the image target draws it at the
// receipt printer's own resolution, one bit a dot (no anti-aliasing): the
// roll's printable dots across, 高さ rows.
QImage 同じレシート(const QString& 番号, int 紙幅, int 高さ, double 税合計, double 預り) {
  伝票作業状態 st;
  QString 客;
  商品出納帳読込み(番号, "売上", st, 客);
  size_t n = 0;
  while (n < st.商品行商品ID配列.size() && !st.商品行商品ID配列[n].trimmed().isEmpty()) ++n;
  auto 先頭 = [n](const auto& v) { return std::vector(v.begin(), v.begin() + qsizetype(n)); };
  const レシート::売上内容 売上{番号,
                              先頭(st.商品行商品ID配列),
                              先頭(st.商品行数量配列),
                              先頭(st.商品行販売金額配列),
                              先頭(st.商品行税込金額配列),
                              先頭(st.商品行貸借区分配列),
                              false,
                              false,
                              税合計,
                              預り};
  // The first receipt since the start, as the one printed was.
  端末設定値書込み("レシート初回印刷FLAG", "0");
  const int 幅 = escpos::印字幅(紙幅);
  auto 画 = std::make_shared<testsupport::無補間出力先>(QSizeF(幅 * escpos::ドット, 高さ * escpos::ドット), escpos::ドット);
  printing::キャンバス c(画);
  if (!レシート::レシート印刷通常(c, レシート::出力::紙, 売上, 紙幅)) return {};
  return 画->ページ(1).copy(0, 0, 幅, 高さ).convertToFormat(QImage::Format_Grayscale8);
}

// Dots of the printed raster that differ from the drawing though the
// drawing's grey there is no near call for the threshold; the image of the
// differences (red where the printer lost ink, blue where it added some)
// goes to 差分.
int 閾値外の違い(const QImage& 印字, const QImage& 描画, QImage& 差分, int& 閾値際) {
  int 外 = 0;
  閾値際 = 0;
  const QImage 二値 = escpos::二値化(描画);
  差分 = QImage(描画.size(), QImage::Format_RGB32);
  for (int y = 0; y < 描画.height(); ++y)
    for (int x = 0; x < 描画.width(); ++x) {
      const int g = qGray(描画.pixel(x, y));
      const bool 黒 = 印字.pixelIndex(x, y) == 1;
      const bool 期待 = 二値.pixelIndex(x, y) == 1;
      差分.setPixel(x, y, 黒 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
      if (黒 == 期待) continue;
      差分.setPixel(x, y, 黒 ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
      if (qAbs(g - 128) <= 48) ++閾値際;
      else ++外;
    }
  return 外;
}

// The box after a follow that found the receipt printer off.
const QString 未発行 = QStringLiteral("レシートは 発行されていません");

// The slip's boxes and their texts.
QStringList 欄の文(QWidget* slip) {
  QStringList r;
  if (slip)
    for (QLineEdit* e : slip->findChildren<QLineEdit*>())
      r << e->objectName() + "(" + e->property("index").toString() + ")=" + e->text();
  return r;
}

}  // namespace

class TestCounterPrints : public QObject {
  Q_OBJECT

  // The counter's devices: the display's line and the receipt printer's
  // device file.
  struct 機器一式 {
    testsupport::PtyPair 表示器;
    QByteArray 受信;
    QString 機器ファイル;
    std::unique_ptr<受信機器> 機器;
    // Everything the display got so far.
    QByteArray 表示() {
      受信 += 表示器.readAll();
      return 受信;
    }
    QByteArray 新着表示() {
      表示();
      QByteArray r = 受信;
      受信.clear();
      return r;
    }
    void 表示対応(const QString& プログラムフォルダ, const QString& 先) {
      QFile f(プログラムフォルダ + "serial_ports.txt");
      if (!f.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) qWarning("serial_ports.txt");
      f.write(("COM5=" + 先 + "\n").toUtf8());
    }
  };

  // Delivery notes issued with every sale, through their settings screen.
  void 納品書を発行する(店& shop) {
    待ち受け 納品書("設定_納品書発行", 操作([](QWidget* w) {
      印を付ける(部品<QAbstractButton>(w, "Check発行有無"));
      押す(部品<QAbstractButton>(w, "Com保存"));
    }));
    shop.メニュー("MNU納品書発行設定");
    QVERIFY(納品書.済み());
  }

  // The role printers, the receipt and delivery-note switches, the drawer
  // on the receipt printer and the customer display on COM5, all through
  // the settings screens of the menu bar.
  // The printers are the shop's recording ones unless named.
  void 設定する(店& shop, 機器一式& 機, const QString& 通常 = 通常プリンター, const QString& レシート機 = レシートプリンター,
              const QString& 紙幅 = {}) {
    QVERIFY(機.表示器.ok());
    品揃え();

    待ち受け 印刷("設定_印刷設定", 操作([&](QWidget* w) {
      選ぶ(部品<QComboBox>(w, "Combo通常"), 通常);
      選ぶ(部品<QComboBox>(w, "Comboレシート"), レシート機);
      選ぶ(部品<QComboBox>(w, "Combo納品書"), 通常);
      押す(部品<QAbstractButton>(w, "Com保存"));
    }));
    shop.メニュー("MNU印刷設定");
    QVERIFY(印刷.済み());
    const QStringList 確認 = shop.答え.新着();
    QCOMPARE(確認.size(), 1);
    QVERIFY2(確認[0].contains("納品書プリンター [ " + 通常 + " ]") && 確認[0].contains("レシートプリンター [ " + レシート機 + " ]"),
             qPrintable(確認[0]));

    待ち受け レシート("設定_レシート発行", 操作([&](QWidget* w) {
      印を付ける(部品<QAbstractButton>(w, "Check発行有無"));
      印を付ける(部品<QAbstractButton>(w, "Check都度確認"));
      印を付ける(部品<QAbstractButton>(w, "CheckドロワーOPEN"));
      箱を押す(部品<QAbstractButton>(w, "OptionDKD"));
      QVERIFY(部品<QRadioButton>(w, "OptionDKD")->isChecked());
      if (!紙幅.isEmpty()) 選ぶ(部品<QComboBox>(w, "Comboレシート幅"), 紙幅);
      押す(部品<QAbstractButton>(w, "Com保存"));
    }));
    shop.メニュー("MNUレシート発行設定");
    QVERIFY(レシート.済み());
    QCOMPARE(shop.答え.新着(), QStringList{"レシートの発行有無を保存します"});

    納品書を発行する(shop);
    QCOMPARE(shop.答え.新着(), QStringList{"納品書の発行有無を保存します"});

    // The display hangs on COM5 of this workstation; the environment
    // settings offer the port, and ticking the display tests it.
    機.表示対応(shop.プログラムフォルダ(), 機.表示器.slavePath());
    待ち受け 環境("設定_環境", 操作([](QWidget* w) {
      選ぶ(部品<QComboBox>(w, "Combo1"), "COM5");
      auto* 表示 = 部品<QCheckBox>(w, "Checkカスタマディスプレィ利用");
      if (表示->isChecked()) 箱を押す(表示);  // off first, so that the test runs
      箱を押す(表示);
      QVERIFY(表示->isChecked());
      QVERIFY(部品<QCheckBox>(w, "Checkレシートの発行有無")->isChecked());
      QVERIFY(部品<QCheckBox>(w, "Check納品書の発行有無")->isChecked());
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
    }));
    shop.メニュー("MNU環境設定");
    QVERIFY(環境.済み());
    QCOMPARE(shop.答え.新着(), QStringList{});
    // The test cleared the display and put "*" at the home position.
    QCOMPARE(機.新着表示(), QByteArray("\x0c\x0b*"));

    // The shop's name, as a new owner enters it: the company data screen,
    // the receipt's simple name and the postcard set. The name block's
    // design stays as the new book has it, without text.
    待ち受け 自社("設定_葉書_決算書_自社名設定", 操作([](QWidget* w) {
      入力(部品<QLineEdit>(w, "Txt葉書社名"), "青果の森田", Qt::Key_unknown);
      箱を押す(要素<QRadioButton>(w, "Option1", 2));
      入力(部品<QLineEdit>(w, "Txtレシート社名"), "森田商店", Qt::Key_unknown);
      入力(部品<QLineEdit>(w, "Txtレシート郵便番号"), "TEL 03-1234-5678", Qt::Key_unknown);
      押す(部品<QAbstractButton>(w, "Com保存"));
    }));
    shop.メニュー("MNU葉書_決算書_自社名設定");
    QVERIFY(自社.済み());
    QCOMPARE(shop.答え.新着(), (QStringList{"自社情報を 保存します", "登録終了です     "}));

    if (レシート機 != レシートプリンター) return;
    機.機器ファイル = shop.データフォルダ() + "receipt_printer.dev";
    機.機器 = std::make_unique<受信機器>(機.機器ファイル);
  }

  // Opens the sales slip from the menu screen and walks its header to the
  // party box: date, month, slip number, staff 1, department 1.
  QWidget* 売上伝票(店& shop) {
    QWidget* menu = shop.メニュー画面();
    menu->activateWindow();
    // 1 turns to the daily-entry page, unless it is showing already.
    auto* 毎日 = menu->findChild<QLabel*>("Lbl年_毎日データ入力");
    if (!毎日 || !毎日->isVisible()) キー(Qt::Key_1);
    キー(Qt::Key_2);
    QWidget* slip = 店::画面("会計_仕入売上処理");
    if (!slip) return nullptr;
    for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
    打つ("1");
    キー(Qt::Key_Return);
    打つ("1");
    キー(Qt::Key_Return);
    if (QApplication::focusWidget() != 部品<QWidget>(slip, "Txtかな名")) {
      qWarning("%s", qPrintable(状況()));
      return nullptr;
    }
    return slip;
  }

  // A goods line read by its barcode (one piece), then its quantity typed
  // over.
  void 商品(QWidget* slip, int 行, const QString& バーコード, const QString& 数量) {
    const auto 型式 = 行の欄<QLineEdit>(slip, "Txt型式");
    const auto 数 = 行の欄<QLineEdit>(slip, "Txt入出庫数");
    QVERIFY(行 < 型式.size() && 行 < 数.size());
    入力(型式[行], バーコード);
    QTRY_VERIFY2_WITH_TIMEOUT(!数[行]->text().isEmpty(), qPrintable(状況()), 20000);
    if (数量 != "1") 入力(数[行], 数量);
    QCOMPARE(数[行]->text(), 数量);
  }

  // Journals that do not balance. The opening-balance journal of a new
  // book has a head and no lines yet; it is not one of them.
  static QStringList 不均衡() {
    QStringList u = 不一致仕訳();
    u.removeAll("09999999");
    return u;
  }

  static QString 仕訳番号() { return 値("SELECT MAX(仕訳番号) FROM 主仕訳").toString(); }

  // A credit sale of three apples to the registered customer with a
  // delivery note (F4), the printer check answered No: the boxes after the
  // save's own question.
  void 納品書を断る掛売(店& shop, QStringList& 後) {
    shop.答え.規則("プリンターが異常です 点検して下さい", msgbox::vbNo);
    QWidget* slip = 売上伝票(shop);
    QVERIFY(slip);
    打つ("100001");
    キー(Qt::Key_Return);
    商品(slip, 0, "4901234567894", "3");
    キー(Qt::Key_F4);
    QVERIFY(部品<QCheckBox>(slip, "Check納品書発行")->isChecked());
    入力(行の欄<QLineEdit>(slip, "Txt金額欄")[1], "3300", Qt::Key_unknown);
    キー(Qt::Key_End);
    shop.答え.新着();
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 20000);
    const QStringList 保存時 = shop.答え.新着();
    QVERIFY2(保存時.size() == 3 && 保存時[0].contains("掛 売 上"), qPrintable(保存時.join(" / ")));
    後 = 保存時.mid(1);
  }

 private slots:
  // A walk-in customer buys an apple and two bottles of tea for cash and
  // hands over 2,000 in the change dialog (F11). The display greets, shows
  // each line, the total, the tendered amount and the change, and thanks;
  // the receipt lists the goods, the total, the tax, the tendered amount
  // and the change; the receipt form (F3) holds the amount and its tax.
  // The drawer opens once, by the change dialog: the pulse goes to the
  // receipt printer the settings name, whatever its name, and the receipt
  // does not kick the drawer a second time (it ends with the plain cut).
  void cashSaleWithChange() {
    店 shop;
    機器一式 機;
    設定する(shop, 機);
    if (QTest::currentTestFailed()) return;

    QWidget* slip = 売上伝票(shop);
    QVERIFY(slip);
    QCOMPARE(機.新着表示(), QByteArray("\x0c\x0b") + 表示("ｲﾗｯｼｬｲﾏｾ"));
    打つ("100000");
    キー(Qt::Key_Return);
    QCOMPARE(部品<QLabel>(slip, "Lbl社氏名コード")->text(), QString("100000"));
    商品(slip, 0, "4901234567894", "1");
    商品(slip, 1, "4901234567900", "2");
    QVERIFY(機.表示().contains(表示("ﾉﾐﾓﾉ               2")));
    QVERIFY(部品<QCheckBox>(slip, "Checkレシート発行")->isVisible());
    QVERIFY(部品<QCheckBox>(slip, "Checkレシート発行")->isChecked());
    QVERIFY(部品<QCheckBox>(slip, "Check納品書発行")->isVisible());
    QVERIFY(!部品<QCheckBox>(slip, "Check納品書発行")->isChecked());
    キー(Qt::Key_F3);
    QVERIFY(部品<QCheckBox>(slip, "Check領収書発行")->isChecked());

    // F11 on the next goods line: the change dialog.
    QString 売上額, 釣り;
    待ち受け つり銭("会計_つり銭計算", 操作([&](QWidget* d) {
      売上額 = 部品<QLabel>(d, "Lbl売上額")->text();
      打つ("2000");
      キー(Qt::Key_Return);
      釣り = 部品<QLabel>(d, "Lbl差額")->text();
      キー(Qt::Key_Return);
    }));
    機.新着表示();
    入力(行の欄<QLineEdit>(slip, "Txt型式")[2], "", Qt::Key_unknown);
    キー(Qt::Key_F11);
    QVERIFY(つり銭.済み());
    QCOMPARE(売上額, QString("1,540 "));
    QCOMPARE(釣り, QString("460 "));
    QCOMPARE(shop.答え.新着(), QStringList{});
    QCOMPARE(読む(機.機器ファイル), パルス);
    const QByteArray 釣銭表示 = 機.新着表示();
    QVERIFY2(釣銭表示.contains(表示("ｵｱｽﾞｶﾘ         2,000") + "\x0b\x0a" + 表示("ｵﾂﾘ              460")),
             釣銭表示.toHex().constData());

    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 20000);
    const QStringList 保存時 = shop.答え.新着();
    QCOMPARE(保存時.size(), 1);
    QVERIFY2(保存時[0].contains("現金売上"), qPrintable(保存時[0]));
    QCOMPARE(不均衡(), QStringList{});
    const QString 番号 = 仕訳番号();
    QVERIFY(!番号.isEmpty());

    // The receipt, then the receipt form, both on the receipt printer.
    const auto レ = shop.印刷(レシートプリンター);
    const QList<QStringList> 文書 = 文書一覧(*レ);
    QVERIFY2(文書.size() == 2, qPrintable(一覧文(文書)));
    const QStringList& 受 = 文書[0];
    for (const QString& 行 : {QString("森田商店"), QString("TEL 03-1234-5678"), 番号 + "00", QString("領 収 書"),
                             QString("食品 1 1,100"), QString("りんご"),
                             QString("飲料 2 440"), QString("緑茶ペットボトル"), QString("合 計 1,540"),
                             QString("内税計 140"), QString("お預り 2,000"), QString("お釣り 460"),
                             QString("お買い上げ有難う御座います。")})
      QVERIFY2(受.contains(行), qPrintable(行 + " not on\n" + 受.join('\n')));
    const QStringList& 領 = 文書[1];
    for (const QString& 行 : {QString("領 収 書"), "00" + 番号, QString("金 1,540 円"), QString("内消費税額 140 円"),
                             QString("上記金額正に領収いたしました")})
      QVERIFY2(領.contains(行), qPrintable(行 + " not on\n" + 領.join('\n')));
    // The start character of the first receipt and the receipt's cut; the
    // receipt form sends nothing.
    QCOMPARE(制御文字(*レ), (QStringList{"g", "6"}));
    QCOMPARE(読む(機.機器ファイル), パルス + 初期化 + カット);
    // No delivery note.
    QVERIFY2(文書一覧(*shop.印刷(通常プリンター)).isEmpty(), qPrintable(一覧文(文書一覧(*shop.印刷(通常プリンター)))));
    // The total again at the save, then the thanks.
    const QByteArray 後 = 機.新着表示();
    QVERIFY2(後.contains(表示("ｺﾞｳｹｲ          1,540") + "\x0b\x0a" + 表示("ｼｮｳﾋｾﾞｲ          140")), 後.toHex().constData());
    QVERIFY2(後.endsWith(QByteArray("\x0c\x0b") + 表示("ｱﾘｶﾞﾄｳｺﾞｻﾞｲﾏｼﾀ")), 後.toHex().constData());
  }

  // A registered customer takes three apples and an orange on account with
  // a delivery note (F4). The delivery note on the A4 printer lists the
  // goods with quantities, prices and amounts, the tax and the total; the
  // receipt is titled as a delivery slip, has no tendered or change lines,
  // and, the drawer not being opened yet for this sale, it kicks the
  // drawer before the cut.
  void creditSaleWithDeliveryNote() {
    店 shop;
    機器一式 機;
    設定する(shop, 機);
    if (QTest::currentTestFailed()) return;

    QWidget* slip = 売上伝票(shop);
    QVERIFY(slip);
    打つ("100001");
    キー(Qt::Key_Return);
    QCOMPARE(部品<QLabel>(slip, "Lbl社氏名コード")->text(), QString("100001"));
    商品(slip, 0, "4901234567894", "3");
    商品(slip, 1, "4901234567917", "1");
    キー(Qt::Key_F4);
    QVERIFY(部品<QCheckBox>(slip, "Check納品書発行")->isChecked());
    QVERIFY(!部品<QCheckBox>(slip, "Check領収書発行")->isChecked());
    const auto 種別 = 行の欄<QLineEdit>(slip, "Txt種別名");
    const auto 金額 = 行の欄<QLineEdit>(slip, "Txt金額欄");
    QCOMPARE(種別[1]->text(), QString("掛 売 上"));
    入力(金額[1], "3850", Qt::Key_unknown);
    キー(Qt::Key_End);
    QCOMPARE(shop.答え.新着(), QStringList{});
    機.新着表示();

    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 20000);
    const QStringList 保存時 = shop.答え.新着();
    QCOMPARE(保存時.size(), 1);
    QVERIFY2(保存時[0].contains("掛 売 上"), qPrintable(保存時[0]));
    QCOMPARE(不均衡(), QStringList{});
    const QString 番号 = 仕訳番号();
    QCOMPARE(値("SELECT COUNT(*) FROM 売掛元帳 WHERE 顧客ID = '100001' AND 仕訳番号 = ?", {番号}).toInt(), 1);

    const auto A4 = shop.印刷(通常プリンター);
    const QList<QStringList> 納 = 文書一覧(*A4);
    QVERIFY2(納.size() == 1, qPrintable(一覧文(納)));
    for (const QString& 文 : {QString("青果の森田"), QString("納 品 書"), QString("山田 様"), QString("食品 ： りんご 3 1,000 3,000"),
                             QString("食品 ： みかん 1 500 500"), QString("消費税 350"), QString("合 計 3,850")})
      QVERIFY2(行有り(納[0], 文), qPrintable(文 + " not on\n" + 納[0].join('\n')));

    const auto レ = shop.印刷(レシートプリンター);
    const QList<QStringList> 文書 = 文書一覧(*レ);
    QVERIFY2(文書.size() == 1, qPrintable(一覧文(文書)));
    const QStringList& 受 = 文書[0];
    for (const QString& 行 : {QString("森田商店"), 番号 + "00", QString("納 品 書"), QString("食品 3 3,300"), QString("りんご"),
                             QString("食品 1 550"), QString("みかん"), QString("合 計 3,850"), QString("内税計 350")})
      QVERIFY2(受.contains(行), qPrintable(行 + " not on\n" + 受.join('\n')));
    QVERIFY2(!行有り(受, "お預り") && !行有り(受, "お釣り"), qPrintable(受.join('\n')));
    QCOMPARE(制御文字(*レ), (QStringList{"g", "B"}));
    QCOMPARE(読む(機.機器ファイル), 初期化 + パルス + カット);

    const QByteArray 後 = 機.新着表示();
    QVERIFY2(後.contains(表示("ｺﾞｳｹｲ          3,850") + "\x0b\x0a" + 表示("ｼｮｳﾋｾﾞｲ          350")), 後.toHex().constData());
    QVERIFY2(後.endsWith(QByteArray("\x0c\x0b") + 表示("ｱﾘｶﾞﾄｳｺﾞｻﾞｲﾏｼﾀ")), 後.toHex().constData());
  }

  // A cash sale through the change dialog whose receipt printer takes raw
  // bytes: behind a raw queue of the print server, or on a device file the
  // printer settings screen offers. The dialog's Enter sends the drawer
  // pulse there; the receipt arrives as ESC/POS: the start character, the
  // job (ESC @ and the receipt as GS v 0 raster at the printer's 203 dpi,
  // the dots of the same receipt drawn at that resolution), then the cut
  // alone, the drawer being open already; no PDF, and nothing on the A4
  // queue.
  void cashSaleReceiptAsRaster_data() {
    QTest::addColumn<bool>("装置");
    QTest::newRow("raw queue") << false;
    QTest::newRow("device file") << true;
  }
  void cashSaleReceiptAsRaster() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): the sale's A4 and raw queues cannot be made");
    QFETCH(bool, 装置);
    testsupport::生受信 受け手;
    QVERIFY(受け手.ok());
    QTemporaryDir 置場;
    testsupport::FIFO受信 ポート(置場.path() + "/lp0");
    QVERIFY(ポート.ok());
    const QString A4 = testsupport::A4待ち行列作成("counter");
    const QString 生 = testsupport::生待ち行列作成("receipt", 受け手.ポート());
    const testsupport::待ち行列片付け 片付け{{A4, 生}};
    QVERIFY(!A4.isEmpty() && !生.isEmpty());
    // The machine's receipt printer ports: the FIFO stands in for one.
    struct 一覧戻し {
      receipt_device::装置一覧 前;
      ~一覧戻し() { receipt_device::装置一覧設定(前); }
    } 戻し{receipt_device::装置一覧設定([p = ポート.パス()] { return QStringList{p}; })};
    const QString レシート = 装置 ? ポート.パス() : 生;

    店 shop({}, 印刷先::システム);
    機器一式 機;
    設定する(shop, 機, A4, レシート, "80");
    if (QTest::currentTestFailed()) return;

    QWidget* slip = 売上伝票(shop);
    QVERIFY(slip);
    打つ("100000");
    キー(Qt::Key_Return);
    商品(slip, 0, "4901234567894", "1");
    商品(slip, 1, "4901234567900", "2");
    待ち受け つり銭("会計_つり銭計算", 操作([&](QWidget*) {
      打つ("2000");
      キー(Qt::Key_Return);
      キー(Qt::Key_Return);
    }));
    入力(行の欄<QLineEdit>(slip, "Txt型式")[2], "", Qt::Key_unknown);
    キー(Qt::Key_F11);
    QVERIFY(つり銭.済み());
    QCOMPARE(shop.答え.新着(), QStringList{});
    if (装置) QTRY_COMPARE_WITH_TIMEOUT(ポート.受信済み(), パルス, 30000);
    else QTRY_COMPARE_WITH_TIMEOUT(受け手.受信済み(), QList<QByteArray>{パルス}, 30000);
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 20000);
    const QStringList 保存時 = shop.答え.新着();
    QCOMPARE(保存時.size(), 1);
    QVERIFY2(保存時[0].contains("現金売上"), qPrintable(保存時.join(" / ")));
    const QString 番号 = 仕訳番号();

    const QByteArray 帯 = QByteArray::fromHex("1d763000");
    QByteArray 届いた;
    if (装置) {
      QTRY_VERIFY_WITH_TIMEOUT(ポート.受信済み().endsWith(カット), 30000);
      届いた = ポート.受信済み().mid(パルス.size());
    } else {
      // One raw job a piece: the pulse, the start character, the receipt,
      // the closing.
      QTRY_COMPARE_WITH_TIMEOUT(受け手.受信済み().size(), qsizetype(4), 30000);
      const QList<QByteArray> 仕事 = 受け手.受信済み();
      QCOMPARE(testsupport::ジョブ一覧(生).size(), qsizetype(4));
      QCOMPARE(仕事[1], 初期化);
      QVERIFY(仕事[2].startsWith(初期化 + 帯));
      QCOMPARE(仕事[3], カット);
      for (const QByteArray& j : 仕事.mid(1)) 届いた += j;
    }
    QCOMPARE(testsupport::ジョブ一覧(A4), QList<int>{});
    QVERIFY(!届いた.contains("%PDF"));
    QVERIFY(届いた.startsWith(初期化 + 初期化 + 帯));
    QVERIFY(届いた.endsWith(カット) && !届いた.endsWith(パルス + カット));

    const QImage 印字 = escpos::ラスター復号(届いた);
    QCOMPARE(印字.width(), 576);
    const QImage 描画 = 同じレシート(番号, 80, 印字.height(), 140, 2000);
    QVERIFY(!描画.isNull());
    QImage 差分;
    int 際 = 0;
    const int 外 = 閾値外の違い(印字, 描画, 差分, 際);
    const QString 名 = QStringLiteral("/tmp/trelmont-receipt-%1").arg(装置 ? "device" : "queue");
    印字.save(名 + ".png");
    差分.save(名 + "-diff.png");
    qInfo("receipt %s: %lld bytes, raster %d x %d dots, %d dots off near the threshold, %d elsewhere; %s.png",
          qPrintable(レシート), qlonglong(届いた.size()), 印字.width(), 印字.height(), 際, 外, qPrintable(名));
    QVERIFY(印字.height() > 300);
    QCOMPARE(外, 0);
  }

  // A cash sale with the receipt printer switched off behind its raw queue:
  // the change dialog's drawer pulse and the receipt are cancelled in the
  // queue and the boxes say so, the receipt not issued and what to do. The
  // printer switched on again gets nothing by itself (the drawer does not
  // open, the receipt does not print); the sale reopened and saved again
  // re-issues it: one receipt, its pulse and its cut.
  void receiptPrinterSwitchedOffAtACashSale() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): run under tests/support/cupsd.sh");
    quint16 ポート = 0;
    {
      const testsupport::生受信 仮;  // a port of its own, closed again
      ポート = 仮.ポート();
    }
    QVERIFY(ポート != 0);
    const QString A4 = testsupport::A4待ち行列作成("counter");
    const QString 生 = testsupport::生待ち行列作成("receiptoff", ポート);
    const testsupport::待ち行列片付け 片付け{{A4, 生}};
    QVERIFY(!A4.isEmpty() && !生.isEmpty());
    店 shop({}, 印刷先::システム);
    機器一式 機;
    設定する(shop, 機, A4, 生, "58");
    if (QTest::currentTestFailed()) return;

    QWidget* slip = 売上伝票(shop);
    QVERIFY(slip);
    打つ("100000");
    キー(Qt::Key_Return);
    商品(slip, 0, "4901234567894", "1");
    待ち受け つり銭("会計_つり銭計算", 操作([&](QWidget*) {
      打つ("2000");
      キー(Qt::Key_Return);
      キー(Qt::Key_Return);
    }));
    入力(行の欄<QLineEdit>(slip, "Txt型式")[1], "", Qt::Key_unknown);
    キー(Qt::Key_F11);
    QVERIFY(つり銭.済み());
    const QString 不通 = "プリンター [ " + 生 + " ] に つながりません。\r電源と 接続を 確かめて下さい\r印刷は 取り消しました";
    const QStringList 引出し = shop.答え.新着();
    QCOMPARE(引出し.size(), 1);
    QCOMPARE(引出し[0], "ドロアのオープンに失敗しました。\r\r" + 不通);
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 20000);
    const QStringList 保存時 = shop.答え.新着();
    QCOMPARE(保存時.size(), 2);
    QVERIFY2(保存時[0].contains("現金売上"), qPrintable(保存時.join(" / ")));
    // The first receipt since the start fails at its start character.
    QCOMPARE(保存時[1], 不通 + "\r\rレシートは 発行されていません\rプリンターの 電源と 接続を 確かめてから 再発行して下さい");
    QCOMPARE(testsupport::未完了ジョブ一覧(生), QList<int>{});
    const QString 番号 = 仕訳番号();

    // The printer on again: nothing is left to come out of it.
    testsupport::生受信 受け手(ポート);
    QVERIFY(受け手.ok());
    // Re-issued: the sale reopened from the journal browser and saved.
    QWidget* menu = shop.メニュー画面();
    menu->activateWindow();
    auto* 毎日 = menu->findChild<QLabel*>("Lbl年_毎日データ入力");
    if (!毎日 || !毎日->isVisible()) キー(Qt::Key_1);
    キー(Qt::Key_C);
    QWidget* 閲覧 = 店::画面("補_仕訳データー修正");
    QVERIFY(閲覧);
    QLabel* 行 = nullptr;
    for (QLabel* l : 閲覧->findChildren<QLabel*>("Lbl_7"))
      if (l->text() == 番号) 行 = 要素<QLabel>(閲覧, "Lbl_5", l->property("index").toInt());
    QVERIFY(行);
    QTest::mouseClick(行, Qt::LeftButton);
    押す(部品<QAbstractButton>(閲覧, "Com開始"));
    QTRY_VERIFY(店::画面("会計_仕入売上処理"));
    slip = 店::画面("会計_仕入売上処理");
    QVERIFY(部品<QCheckBox>(slip, "Checkレシート発行")->isChecked());
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 20000);
    QCOMPARE(shop.答え.新着().size(), 1);  // the rewrite's question, nothing about the printer
    // The start character (the first receipt's never went), the receipt,
    // the drawer opened by its closing and the cut.
    QTRY_COMPARE_WITH_TIMEOUT(受け手.受信済み().size(), qsizetype(3), 30000);
    const QList<QByteArray> 仕事 = 受け手.受信済み();
    QCOMPARE(仕事[0], 初期化);
    QVERIFY(仕事[1].startsWith(初期化 + QByteArray::fromHex("1d763000")));
    QCOMPARE(仕事[2], パルス + カット);
    QCOMPARE(testsupport::未完了ジョブ一覧(生), QList<int>{});
  }

  // The receipt printer switched off behind its raw queue: while a cash
  // sale's receipt is followed the cashier presses the slip's 閉じる, then
  // its title bar's close box, or types a key. Neither cuts the save short:
  // the slip is still there, as saved, when the box says the receipt was
  // not issued, and closes when its save is done, without asking; the sale
  // is in the book as written and the counter goes on.
  void slipWhileItsReceiptIsFollowed_data() {
    QTest::addColumn<bool>("closes");
    QTest::newRow("閉じる, then the close box") << true;
    QTest::newRow("a key typed") << false;
  }
  void slipWhileItsReceiptIsFollowed() {
    QFETCH(bool, closes);
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): run under tests/support/cupsd.sh");
    const QString A4 = testsupport::A4待ち行列作成("counter");
    const QString 生 = testsupport::生待ち行列作成("receiptfollow", testsupport::閉じたポート());
    const testsupport::待ち行列片付け 片付け{{A4, 生}};
    QVERIFY(!A4.isEmpty() && !生.isEmpty());
    // longer than any load: the presses end it, stopping the queue
    const testsupport::暫定 追跡(print_queue::追跡時間設定, 120000);
    店 shop({}, 印刷先::システム);
    機器一式 機;
    設定する(shop, 機, A4, 生, "58");
    if (QTest::currentTestFailed()) return;

    QWidget* slip = 売上伝票(shop);
    QVERIFY(slip);
    打つ("100000");
    キー(Qt::Key_Return);
    商品(slip, 0, "4901234567894", "1");
    shop.答え.新着();
    QPointer<QWidget> 伝票 = slip;
    bool 箱の時に有る = false;
    QStringList 保存時の欄, 箱の時の欄, 保存時の帳簿;
    const auto 帳簿 = [] {
      return 行("SELECT m.仕訳番号, m.日付, m.処理年月, m.摘要文, j.科目ID, j.貸借区分, j.金額 FROM 主仕訳 m "
               "JOIN 仕訳帳 j ON j.仕訳番号 = m.仕訳番号 WHERE m.仕訳番号 = (SELECT MAX(仕訳番号) FROM 主仕訳) "
               "ORDER BY j.貸借区分, j.科目ID");
    };
    QList<std::function<bool()>> 手;
    if (closes)
      手 = {[&] { return desktop_input::クリックを送る(部品<QAbstractButton>(伝票, "Comキャンセル")); },
           [&] {
             desktop_input::題名棒で閉じる(伝票);
             return true;
           }};
    else
      手 = {[&] {
        保存時の欄 = 欄の文(伝票);
        保存時の帳簿 = 帳簿();
        desktop_input::文字を送る('f');
        return true;
      }};
    // The box is the follow's to see first, then answered here: the
    // answerer, left to itself, may take it before the follow has looked.
    shop.答え.規則(未発行, 応答::手で答える);
    追跡中に 押す手(生, slip, 手, 未発行, [&] {
      箱の時に有る = 伝票 && 伝票->isVisible();
      箱の時の欄 = 欄の文(伝票);
      if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        QMetaObject::invokeMethod(b->buttons().value(0), "click", Qt::QueuedConnection);
    });
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(押す手.箱を見た(), 150000);
    QVERIFY(押す手.済み());
    QVERIFY2(箱の時に有る, "the slip closed while its save was still printing");
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 20000);
    const QStringList 箱 = shop.答え.新着();
    QCOMPARE(箱.size(), 2);
    QVERIFY2(箱[0].contains("現金売上"), qPrintable(箱.join(" / ")));
    QVERIFY2(箱[1].contains(未発行), qPrintable(箱[1]));
    QVERIFY(shop.メニュー画面() && shop.メニュー画面()->isVisible());
    QCOMPARE(不均衡(), QStringList{});
    if (!closes) {
      QVERIFY(!保存時の欄.isEmpty());
      QCOMPARE(箱の時の欄, 保存時の欄);
      QCOMPARE(帳簿(), 保存時の帳簿);
    }
    const QString 番号 = 仕訳番号();
    QCOMPARE(行("SELECT 科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? ORDER BY 貸借区分, 科目ID", {番号}),
             (QStringList{"2115|-1|100", "4111|-1|1000", "1111|1|1100"}));
  }

  // A slow receipt printer (100 bytes every 50 ms: the receipt takes some
  // fifteen seconds) holds nothing: the change dialog shows the change at once,
  // the save hands the receipt over and the slip closes while it prints,
  // however long the follow might look; the receipt arrives whole, cut.
  void slowReceiptPrinterHoldsNothing() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): run under tests/support/cupsd.sh");
    testsupport::生受信 受け手(0, 100, 50);
    QVERIFY(受け手.ok());
    const QString A4 = testsupport::A4待ち行列作成("counter");
    const QString 生 = testsupport::生待ち行列作成("receiptslow", 受け手.ポート());
    const testsupport::待ち行列片付け 片付け{{A4, 生}};
    QVERIFY(!A4.isEmpty() && !生.isEmpty());
    const int 前追跡 = print_queue::追跡時間設定(120000);
    const auto 戻す = qScopeGuard([&] { print_queue::追跡時間設定(前追跡); });
    店 shop({}, 印刷先::システム);
    機器一式 機;
    設定する(shop, 機, A4, 生, "58");
    if (QTest::currentTestFailed()) return;

    QWidget* slip = 売上伝票(shop);
    QVERIFY(slip);
    打つ("100000");
    キー(Qt::Key_Return);
    商品(slip, 0, "4901234567894", "1");
    QString 差額;
    待ち受け つり銭("会計_つり銭計算", 操作([&](QWidget* w) {
      打つ("2000");
      キー(Qt::Key_Return);
      差額 = 部品<QLabel>(w, "Lbl差額")->text();
      キー(Qt::Key_Return);
    }));
    入力(行の欄<QLineEdit>(slip, "Txt型式")[1], "", Qt::Key_unknown);
    キー(Qt::Key_F11);
    QVERIFY(つり銭.済み());
    QCOMPARE(差額, QString("900 "));
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 5000);
    QCOMPARE(shop.答え.新着().size(), 1);  // the save's question
    // The pulse, the start character, the receipt, the cut.
    QTRY_VERIFY_WITH_TIMEOUT(受け手.受信済み().size() >= 4, 120000);
    const QList<QByteArray> 仕事 = 受け手.受信済み();
    QCOMPARE(仕事.size(), qsizetype(4));
    QCOMPARE(仕事[0], パルス);
    QCOMPARE(仕事[1], 初期化);
    QVERIFY(仕事[2].startsWith(初期化 + QByteArray::fromHex("1d763000")));
    QCOMPARE(仕事[3], カット);
  }

  // The A4 queue is removed after a cash sale's receipt (the printer put in
  // again under a new name, the settings still naming the old one), and
  // another cash sale follows. The next document for it, the delivery note
  // of a credit sale, is not sent to the receipt printer left current by
  // the receipt: the check says which printer is missing, and No gives the
  // note up. The receipt printer gets the three receipts only.
  void a4QueueGoneAfterAReceipt() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): run under tests/support/cupsd.sh");
    testsupport::生受信 受け手;
    QVERIFY(受け手.ok());
    const QString A4 = testsupport::A4待ち行列作成("gone");
    const QString 新A4 = testsupport::A4待ち行列作成("renamed");
    const QString 生 = testsupport::生待ち行列作成("receipt", 受け手.ポート());
    const testsupport::待ち行列片付け 片付け{{A4, 新A4, 生}};
    QVERIFY(!A4.isEmpty() && !新A4.isEmpty() && !生.isEmpty());

    店 shop({}, 印刷先::システム);
    機器一式 機;
    設定する(shop, 機, A4, 生, "80");
    if (QTest::currentTestFailed()) return;
    納品書を発行する(shop);
    shop.答え.新着();

    // A cash sale; the queue goes; another cash sale. Each receipt ends
    // selecting the main printer again, the second one in vain.
    auto 現金売上 = [&] {
      QWidget* slip = 売上伝票(shop);
      QVERIFY(slip);
      打つ("100000");
      キー(Qt::Key_Return);
      商品(slip, 0, "4901234567894", "1");
      押す(部品<QAbstractButton>(slip, "Com保存"));
      QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 20000);
    };
    現金売上();
    QTRY_COMPARE_WITH_TIMEOUT(受け手.受信済み().size(), qsizetype(3), 30000);
    QVERIFY(testsupport::待ち行列削除(A4));
    現金売上();
    QTRY_COMPARE_WITH_TIMEOUT(受け手.受信済み().size(), qsizetype(5), 30000);
    QCOMPARE(shop.答え.新着().size(), 2);  // the two saves

    QStringList 後;
    納品書を断る掛売(shop, 後);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(後, (QStringList{"プリンターが異常です 点検して下さい\r\r納品書のプリンター [ " + A4 +
                                              " ] が 見付かりません\r印刷設定で 納品書のプリンターを 選び直して下さい\r\r"
                                              "点検OKなら はいを 押して下さい\r\r印刷中止なら いいえを 押して下さい",
                                          "納品書は 印刷しませんでした"}));
    // The third sale's receipt (its page and its closing), and nothing
    // else, on the receipt printer.
    QTRY_COMPARE_WITH_TIMEOUT(受け手.受信済み().size(), qsizetype(7), 30000);
    QCOMPARE(testsupport::ジョブ一覧(生).size(), qsizetype(7));
    QCOMPARE(testsupport::ジョブ一覧(新A4), QList<int>{});
    // The main printer is refused too, naming itself, and never the receipt
    // printer.
    QCOMPARE(printing::Printer().DeviceName(), A4);
    QVERIFY_THROWS_EXCEPTION(printing::印刷エラー, printing::Printer().Print("試算表"));
    QCOMPARE(testsupport::ジョブ一覧(生).size(), qsizetype(7));
  }

  // The A4 queue put in again under a new name before the program starts,
  // the settings naming the old one for every page role. The printer
  // settings show it missing in each of those boxes, no other printer (not
  // the receipt queue first in the list) in its place; saving after
  // changing only the receipt printer keeps it, a raw queue chosen for the
  // main printer is refused, and the trial balance is refused naming the
  // missing printer, with nothing on the receipt queues.
  void a4QueueRenamedThenPrinterSettingsSaved() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): run under tests/support/cupsd.sh");
    const QString 生 = testsupport::生待ち行列作成("a", 9), 生2 = testsupport::生待ち行列作成("b", 9);
    const QString A4 = testsupport::A4待ち行列作成("old"), 新A4 = testsupport::A4待ち行列作成("renamed");
    const testsupport::待ち行列片付け 片付け{{生, 生2, A4, 新A4}};
    QVERIFY(!生.isEmpty() && !生2.isEmpty() && !A4.isEmpty() && !新A4.isEmpty());
    QVERIFY(testsupport::待ち行列削除(A4));
    店 shop([&] { プリンター名保存(A4, A4, A4, A4, A4, 生); }, 印刷先::システム);
    shop.答え.新着();

    QStringList 表示, 拒否;
    待ち受け 印刷("設定_印刷設定", 操作([&](QWidget* w) {
      for (const char* n : {"Combo通常", "Combo請求書", "Combo納品書", "Combo見積書", "Combo仮納品書"})
        表示 << 部品<QComboBox>(w, n)->currentText();
      auto* 通常 = 部品<QComboBox>(w, "Combo通常");
      QTest::mouseClick(通常, Qt::LeftButton);
      QTRY_VERIFY_WITH_TIMEOUT(通常->view()->isVisible(), 20000);
      QTest::keyClick(通常->view(), Qt::Key_Home);
      for (int k = 通常->findText(生); k > 0; --k) QTest::keyClick(通常->view(), Qt::Key_Down);
      QTest::keyClick(通常->view(), Qt::Key_Return);
      QTRY_VERIFY_WITH_TIMEOUT(!通常->view()->isVisible(), 20000);
      拒否 = shop.答え.新着();
      表示 << 通常->currentText();
      選ぶ(部品<QComboBox>(w, "Comboレシート"), 生2);
      押す(部品<QAbstractButton>(w, "Com保存"));
    }));
    shop.メニュー("MNU印刷設定");
    QVERIFY(印刷.済み());
    const QString 不在 = "[ " + A4 + " ] が 見付かりません";
    QCOMPARE(表示, QStringList(6, 不在));
    QCOMPARE(拒否, QStringList{"[ " + 生 + " ] は レシート用の プリンターです\r\r通常のプリンターには 使えません"});
    const QStringList 確認 = shop.答え.新着();
    QCOMPARE(確認.size(), 1);
    QVERIFY2(確認[0].startsWith("メインプリンター    [ " + A4 + " ]"), qPrintable(確認[0]));
    QStringList 保存;
    for (const char* r : {"主", "請求書", "納品書", "見積書", "仮納品書", "レシート"})
      保存 << FUNプリンター名取得(QString::fromUtf8(r));
    QCOMPARE(保存, (QStringList{A4, A4, A4, A4, A4, 生2}));

    shop.メニュー("mnu試算表");
    QWidget* tb = 店::画面("各_試算表");
    QVERIFY(tb);
    押す(部品<QAbstractButton>(tb, "Com出力印刷"));
    const QStringList 後 = shop.答え.新着();
    QVERIFY2(後.join("|").contains("通常のプリンター [ " + A4 + " ] が 見付かりません"), qPrintable(後.join("|")));
    for (const QString& q : {生, 生2, 新A4}) QVERIFY2(testsupport::ジョブ一覧(q).isEmpty(), qPrintable(q));
  }

  // A credit sale whose delivery note goes to a print server's queue that
  // takes no jobs or was deleted: the check finds the printer not ready and
  // asks; No gives the note up. The sale stays saved, no job reaches the
  // server, and the counter takes the next sale.
  void deliveryNoteOnAFailingQueue_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("cause");  // %1 the queue
    QTest::newRow("rejecting") << "cupsreject" << "プリンター [ %1 ] が 印刷を 受け付けていません";
    QTest::newRow("deleted") << "delete"
                             << "納品書のプリンター [ %1 ] が 見付かりません\r印刷設定で 納品書のプリンターを 選び直して下さい";
  }
  void deliveryNoteOnAFailingQueue() {
    QFETCH(QString, how);
    QFETCH(QString, cause);
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): run under tests/support/cupsd.sh");
    const QString q = testsupport::A4待ち行列作成("note");
    QVERIFY(!q.isEmpty());
    店 shop;
    品揃え();
    // the workstation's printers are the server's queues
    printing_ui::導入();
    待ち受け 印刷("設定_印刷設定", 操作([&](QWidget* w) {
      選ぶ(部品<QComboBox>(w, "Combo通常"), q);
      選ぶ(部品<QComboBox>(w, "Combo納品書"), q);
      押す(部品<QAbstractButton>(w, "Com保存"));
    }));
    shop.メニュー("MNU印刷設定");
    QVERIFY(印刷.済み());
    納品書を発行する(shop);
    shop.答え.新着();

    if (how == "delete") QVERIFY(testsupport::待ち行列削除(q));
    else QVERIFY(testsupport::CUPS操作(how, {q}));
    QStringList 後;
    納品書を断る掛売(shop, 後);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(後, (QStringList{"プリンターが異常です 点検して下さい\r\r" + cause.arg(q) +
                                              "\r\r点検OKなら はいを 押して下さい\r\r印刷中止なら いいえを 押して下さい",
                                          "納品書は 印刷しませんでした"}));
    const QString 番号 = 仕訳番号();
    QCOMPARE(値("SELECT COUNT(*) FROM 売掛元帳 WHERE 顧客ID = '100001' AND 仕訳番号 = ?", {番号}).toInt(), 1);
    QCOMPARE(不均衡(), QStringList{});
    QVERIFY(testsupport::ジョブ一覧(q).isEmpty());

    // the counter goes on: the next slip opens
    QVERIFY(売上伝票(shop));
    if (how != "delete") testsupport::待ち行列削除(q);
  }

  // The display was unplugged when a sale began: the slip says so and the
  // display stays dark for the run. Plugged back and ticked again in the
  // environment settings, it answers the test and greets at the next sale.
  void displayBackAfterItsTest() {
    店 shop;
    機器一式 機;
    設定する(shop, 機);
    if (QTest::currentTestFailed()) return;

    機.表示対応(shop.プログラムフォルダ(), shop.データフォルダ() + "抜かれた表示器");
    QWidget* slip = 売上伝票(shop);
    QVERIFY(slip);
    QCOMPARE(shop.答え.新着(), QStringList{"カスタマディスプレーに 表示出来ません\r\rCOM5 ポートは　利用出来ません。"});
    押す(部品<QAbstractButton>(slip, "Comキャンセル"));
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 20000);
    shop.答え.新着();

    機.表示対応(shop.プログラムフォルダ(), 機.表示器.slavePath());
    待ち受け 環境("設定_環境", 操作([](QWidget* w) {
      auto* 表示 = 部品<QCheckBox>(w, "Checkカスタマディスプレィ利用");
      if (表示->isChecked()) 箱を押す(表示);
      箱を押す(表示);
      QVERIFY(表示->isChecked());
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
    }));
    shop.メニュー("MNU環境設定");
    QVERIFY(環境.済み());
    QCOMPARE(shop.答え.新着(), QStringList{});
    QCOMPARE(機.新着表示(), QByteArray("\x0c\x0b*"));

    slip = 売上伝票(shop);
    QVERIFY(slip);
    QCOMPARE(shop.答え.新着(), QStringList{});
    QCOMPARE(機.新着表示(), QByteArray("\x0c\x0b") + 表示("ｲﾗｯｼｬｲﾏｾ"));
    押す(部品<QAbstractButton>(slip, "Comキャンセル"));
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 20000);
  }
};

ACCEPTANCE_MAIN(TestCounterPrints)
#include "tst_counter_prints.moc"
