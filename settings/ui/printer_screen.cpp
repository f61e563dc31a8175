#include "settings/ui/printer_screen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/globals.h"
#include "common/printer_file.h"
#include "common/printer_select.h"
#include "common/receipt_control.h"
#include "common/ui/screen_place.h"
#include "common/ui/input_mode.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"
#include "settings/ui/action_fault.h"

using namespace msgbox;

namespace {

// The entry of a stored printer that is not there; it carries the stored
// name, so saving keeps it until the shop chooses another.
QString 不在表示(const QString& 名前) { return "[ " + 名前 + " ] が 見付かりません"; }

// The printer a box names: the stored name behind a missing printer's entry,
// else the text shown.
QString 選択名(const QComboBox* c) {
  const int i = c->currentIndex();
  if (i >= 0 && c->itemData(i).isValid() && c->itemText(i) == c->currentText()) return c->itemData(i).toString();
  return c->currentText().trimmed();
}

// A raw queue or a device file takes the printer's own commands and prints
// no pages: a page would come out as raster on the receipt roll.
bool ページ不可(const QString& 名前) { return receipt_device::ESCPOS直結(名前); }

}  // namespace

PrinterScreen::PrinterScreen(QWidget* parent) : QDialog(parent) {
  setObjectName("設定_印刷設定");
  setWindowTitle("印刷設定");
  setProperty("ヘルプ番号", 120);
  setStyleSheet("QDialog{background-color:rgb(192,255,192);}");
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel("印刷設定", this));
  auto 枠 = [&](const QString& 題, const QString& 名前, bool 入力可) {
    auto* g = new QGroupBox(題, this);
    g->setObjectName("Frame" + 名前.mid(5));
    auto* c = new QComboBox(g);
    c->setObjectName(名前);
    c->setEditable(入力可);
    (new QHBoxLayout(g))->addWidget(c);
    v->addWidget(g);
    return c;
  };
  Combo通常 = 枠("通常のプリンター", "Combo通常", false);
  Comboレシート = 枠("レシートプリンター", "Comboレシート", false);
  Lblレシート注意 = new QLabel(this);
  Lblレシート注意->setObjectName("Lblレシート注意");
  Lblレシート注意->setStyleSheet("color:rgb(192,0,0);");
  Lblレシート注意->setWordWrap(true);
  v->addWidget(Lblレシート注意);
  Combo請求書 = 枠("請求書のプリンター", "Combo請求書", false);
  Combo納品書 = 枠("納品書のプリンター", "Combo納品書", false);
  Combo見積書 = 枠("見積書のプリンター", "Combo見積書", true);
  Combo仮納品書 = 枠("仮納品書のプリンター", "Combo仮納品書", true);
  auto* g = new QGroupBox("葉書 印刷位置 調整値", this);
  auto* f = new QFormLayout(g);
  Txt上余白 = new QLineEdit(g);
  Txt上余白->setObjectName("Txt上余白");
  Txt上余白->setToolTip("葉書の 上下の 印字位置の 調整値を 設定します");
  Txt左余白 = new QLineEdit(g);
  Txt左余白->setObjectName("Txt左余白");
  Txt左余白->setToolTip("葉書の 左右の 印字位置の 調整値を 設定します");
  for (QLineEdit* e : {Txt上余白, Txt左余白}) 入力モード設定(e, 入力モード::オフ);
  f->addRow("上下", Txt上余白);
  f->addRow("左右", Txt左余白);
  v->addWidget(g);
  auto* b = new QHBoxLayout;
  Com保存 = new QPushButton("保　存", this);
  Com保存->setObjectName("Com保存");
  Comキャンセル = new QPushButton("キャンセル", this);
  Comキャンセル->setObjectName("Comキャンセル");
  for (QPushButton* p : {Com保存, Comキャンセル}) {
    p->setAutoDefault(false);
    b->addWidget(p);
  }
  v->addLayout(b);
  connect(Com保存, &QPushButton::clicked, this, [this] { 設定操作::実行([this] { 保存(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  connect(Combo通常, &QComboBox::activated, this, [this](int) {
    設定操作::実行([this] {
      if (選択点検(Combo通常)) 余白表示();
    });
  });
  for (QComboBox* c : {Combo請求書, Combo納品書, Combo見積書, Combo仮納品書})
    connect(c, &QComboBox::activated, this, [this, c](int) { 設定操作::実行([this, c] { 選択点検(c); }); });
  connect(Comboレシート, &QComboBox::currentIndexChanged, this, [this](int) { レシート注意表示(); });

  各コンボボックスにデータセット();
  for (const char* r : {"主", "レシート", "請求書", "納品書", "見積書", "仮納品書"})
    プリンターをコンボボックスに表示(QString::fromUtf8(r));
  for (QComboBox* c : {Combo通常, Combo請求書, Combo納品書, Combo見積書, Combo仮納品書}) 選択前[c] = c->currentIndex();
  余白表示();
  レシート注意表示();
  if (運用形態 == "クライアント")
    for (QComboBox* c : {Comboレシート, Combo請求書, Combo納品書, Combo見積書, Combo仮納品書})
      c->parentWidget()->setEnabled(false);
  // Centred with the size its layout gives it, the receipt note included.
  adjustSize();
  screen_place::中央配置(this, nullptr, 100);
}

void PrinterScreen::各コンボボックスにデータセット() {
  const QStringList names = printing::導入済みプリンター();
  for (QComboBox* c : {Combo通常, Comboレシート, Combo請求書, Combo納品書, Combo見積書, Combo仮納品書}) c->addItems(names);
  // A receipt printer without a driver is reached through its device file.
  for (const QString& d : receipt_device::装置ファイル一覧())
    if (!names.contains(d)) Comboレシート->addItem(d);
  Comboレシート->addItem(" ");
}

void PrinterScreen::プリンターをコンボボックスに表示(const QString& 用途) {
  QComboBox* c = 用途 == "主"         ? Combo通常
                 : 用途 == "レシート" ? Comboレシート
                 : 用途 == "請求書"   ? Combo請求書
                 : 用途 == "納品書"   ? Combo納品書
                 : 用途 == "見積書"   ? Combo見積書
                 : 用途 == "仮納品書" ? Combo仮納品書
                                      : nullptr;
  if (!c) return;
  const QString stored = FUNプリンター名取得(用途);
  if (stored.isEmpty()) {
    // None chosen: the receipt box its blank entry, the others the printer
    // the program prints to, when it is in the list and prints pages.
    if (c == Comboレシート) c->setCurrentIndex(c->count() - 1);
    else {
      const QString 現在 = printing::Printer().DeviceName();
      c->setCurrentIndex(ページ不可(現在) ? -1 : c->findText(現在));
    }
    return;
  }
  if (const int i = c->findText(stored); i >= 0) {
    c->setCurrentIndex(i);
    return;
  }
  // Not there (renamed, switched off): said, and no other printer put in
  // its place.
  const int i = c == Comboレシート ? c->count() - 1 : c->count();
  c->insertItem(i, 不在表示(stored), stored);
  c->setCurrentIndex(i);
}

QString PrinterScreen::ページ不可案内(const QComboBox* c) const {
  const QString n = 選択名(c);
  if (!ページ不可(n)) return {};
  const auto* 枠 = qobject_cast<const QGroupBox*>(c->parentWidget());
  return "[ " + n + " ] は レシート用の プリンターです\r\r" + (枠 ? 枠->title() : QString()) + "には 使えません";
}

bool PrinterScreen::選択点検(QComboBox* c) {
  const QString 文 = ページ不可案内(c);
  if (文.isEmpty()) {
    選択前[c] = c->currentIndex();
    return true;
  }
  MsgBox(文);
  c->setCurrentIndex(選択前.value(c, -1));
  return false;
}

void PrinterScreen::レシート注意表示() {
  const QString n = 選択名(Comboレシート);
  const QString 文 = n.isEmpty() ? QString() : 制御文字不可案内(n);
  Lblレシート注意->setText(QString(文).replace(u'\r', u'\n'));
  Lblレシート注意->setVisible(!文.isEmpty());
  // A note that comes or goes while the screen is open: the screen takes
  // the height its layout needs, or the boxes below are squeezed.
  if (isVisible()) {
    layout()->activate();
    resize(width(), heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
  }
}

void PrinterScreen::余白表示() {
  QString 上下, 左右;
  印刷余白読込み(選択名(Combo通常), 上下, 左右);
  Txt上余白->setText(上下);
  Txt左余白->setText(左右);
}

int16_t PrinterScreen::FUN通常プリンター余白点検() {
  bool a = false, b = false;
  Txt上余白->text().trimmed().toDouble(&a);
  Txt左余白->text().trimmed().toDouble(&b);
  if (a && b) return 0;
  MsgBox("余白は数字で入力して下さい。");
  return 1;
}

void PrinterScreen::保存() {
  const QString 主 = 選択名(Combo通常), レ = 選択名(Comboレシート), 請 = 選択名(Combo請求書), 納 = 選択名(Combo納品書),
                見 = 選択名(Combo見積書), 仮 = 選択名(Combo仮納品書);
  if (FUN通常プリンター余白点検() == 1) return;
  // The boxes a client cannot change keep what they showed.
  for (QComboBox* c : {Combo通常, Combo請求書, Combo納品書, Combo見積書, Combo仮納品書})
    if (c->parentWidget()->isEnabled())
      if (const QString 文 = ページ不可案内(c); !文.isEmpty()) {
        MsgBox(文);
        return;
      }
  const QString q = "メインプリンター    [ " + 主 + " ] \r\r請求書プリンター [ " + 請 + " ] \r\r納品書プリンター [ " + 納 +
                    " ] \r\r見積書プリンター [ " + 見 + " ] \r\r仮納品書プリンター [ " + 仮 + " ] \r\rレシートプリンター [ " +
                    レ + " ] \r\r上記 プリンターで 設定します。";
  if (MsgBox(q, vbYesNo) != vbYes) return;
  // The printer file and the two settings rows change together or not at
  // all: the rows are written under one transaction, the file before its
  // commit, and a commit that fails puts the file's names back. A failure
  // leaves the screen open with its choices and the program's printer as
  // it was.
  QStringList 前;
  for (const char* r : {"主", "請求書", "納品書", "見積書", "仮納品書", "レシート"}) 前 << FUNプリンター名取得(QString::fromUtf8(r));
  db::Transaction t(共通接続);
  印刷余白保存(主, Txt上余白->text(), Txt左余白->text());
  プリンター名保存(主, 請, 納, 見, 仮, レ);
  try {
    t.commit();
  } catch (const db::DbError&) {
    プリンター名保存(前[0], 前[1], 前[2], 前[3], 前[4], 前[5]);
    throw;
  }
  プリンター選択(主);
  主プリンター名 = 主;
  accept();
}
