#include "masters/ui/postal_dictionary_dialogs.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>

#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "masters/postal_dictionary.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"

using namespace control_array;
using msgbox::MsgBox;

PostalInstallDialog::PostalInstallDialog(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  setObjectName(QStringLiteral("郵便番号辞書取込"));
  setWindowTitle(QStringLiteral("郵便番号辞書のインストール"));
  resize(screen::twipsToPixelsX(5400), screen::twipsToPixelsY(2400));
  Label1 = new QLabel(QStringLiteral("郵便番号辞書のインストール"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  配置(Label1, {240, 240, 4800, 360});
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setTextVisible(false);
  配置(ProgressBar1, {240, 780, 4800, 300});
  Com開始 = new QPushButton(QStringLiteral("開始"), this);
  Com開始->setObjectName(QStringLiteral("Com開始"));
  配置(Com開始, {2400, 1440, 1200, 420});
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  配置(Comキャンセル, {3840, 1440, 1200, 420});
  for (QPushButton* b : {Com開始, Comキャンセル}) b->setAutoDefault(false);
  connect(Com開始, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com開始_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
}

void PostalInstallDialog::辞書インストール(const QString& 区分) {
  PostalInstallDialog d;
  d.区分 = 区分;
  screen_place::中央配置(&d);
  d.exec();
}

void PostalInstallDialog::Com開始_Click() {
  if (MsgBox("住所辞書データをインストール開始します。\r\rインストール完了まで　少し時間が掛かります",
             msgbox::vbYesNo + msgbox::vbCritical) == msgbox::vbNo)
    return;
  Comキャンセル->setEnabled(false);
  ProgressBar1->setValue(0);
  try {
    住所辞書::取込み(住所辞書::取込元ファイル(), 区分, [this](int i, int n) {
      // An empty source leaves the bar at a maximum it can take.
      if (ProgressBar1->maximum() != std::max(n, 1)) ProgressBar1->setMaximum(std::max(n, 1));
      ProgressBar1->setValue(i);
    });
  } catch (const 住所辞書::取込エラー& e) {
    const QString 文 = QStringLiteral("住所辞書データをインストール出来ませんでした。");
    if (e.原因) 障害通知(画面障害文(e.原因, this), 文);
    else MsgBox(文 + "\r\r" + e.内容, msgbox::vbCritical);
    Comキャンセル->setEnabled(true);
    return;
  }
  ProgressBar1->setValue(ProgressBar1->maximum());
  MsgBox("住所辞書データをインストール完了しました。");
  accept();
}

namespace {
const QString 説明 = QStringLiteral(
    "郵便番号 [ 数字 ]　 　読み仮名 [ 半角カナ文字 ]　 　地区名 [ 全角文字 ]　の　どれかを入力して　検索します");
}

PostalDictionaryDialog::PostalDictionaryDialog(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  setObjectName(QStringLiteral("郵便番号辞書"));
  setWindowTitle(QStringLiteral("郵便番号辞書"));
  setProperty("HelpContextID", 123);
  resize(screen::twipsToPixelsX(8300), screen::twipsToPixelsY(6000));
  Label1 = new QLabel(QStringLiteral("郵便番号　カタカナ(小文字)　住所名　の　どれかを入力して下さい"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  配置(Label1, {120, 120, 7800, 300});
  Txt検索 = new QLineEdit(this);
  Txt検索->setObjectName(QStringLiteral("Txt検索"));
  Txt検索->setToolTip(説明);
  配置(Txt検索, {120, 480, 5400, 360});
  Com検索 = new QPushButton(QStringLiteral("検索"), this);
  Com検索->setObjectName(QStringLiteral("Com検索"));
  配置(Com検索, {5640, 460, 1100, 400});
  MSHFlexGrid1 = new FlexGrid(this);
  MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
  配置(MSHFlexGrid1, {120, 960, 7900, 3300});
  Label2 = new QLabel(QStringLiteral("データ数"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Lbデータ数 = new QLabel(this);
  Lbデータ数->setObjectName(QStringLiteral("Lbデータ数"));
  Lbデータ数->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  配置(Label2, {120, 4510, 900, 300});
  配置(Lbデータ数, {1020, 4460, 1200, 300});
  配置(Comキャンセル, {6600, 4460, 1300, 400});
  for (QPushButton* b : {Com検索, Comキャンセル}) b->setAutoDefault(false);

  フォーム位置復元(this, 8300, 0);
  connect(Com検索, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com検索_Click(); }); });
  connect(Txt検索, &QLineEdit::returnPressed, this, [this] { 障害表示(this, [&] { Com検索_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  connect(MSHFlexGrid1, &FlexGrid::clicked, this, [this] { 障害表示(this, [&] { 行選択(); }); });
  // Reached by Tab and moved in by the arrows, the list takes its current
  // row on Enter as on a click.
  connect(MSHFlexGrid1, &FlexGrid::keyDown, this, [this](int key, Qt::KeyboardModifiers, const QString&) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) 障害表示(this, [&] { 行選択(); });
  });
}

void PostalDictionaryDialog::辞書の点検() {
  using 住所辞書::状態;
  const 状態 s = 住所辞書::辞書状態();
  if (s == 状態::有り) return;
  if (MsgBox("住所辞書が有りません　インストールしますか", msgbox::vbYesNo + msgbox::vbCritical) == msgbox::vbYes)
    PostalInstallDialog::辞書インストール(s == 状態::無し ? "新規" : "追加");
}

void PostalDictionaryDialog::検索(const QString& s) {
  const QList<住所辞書::検索行> 行 = 住所辞書::検索(s);
  FlexGrid* g = MSHFlexGrid1;
  g->setRedraw(false);
  g->setFixedCols(0);
  g->setCols(4);
  g->setRows(int(std::max<qsizetype>(行.size(), 1)) + 1);
  g->setFixedCols(1);
  const QStringList 見出し{QString(), "郵便番号", "かな名", "地区名"};
  const double 幅[] = {10, 900, 2500, 4200};
  for (int c = 0; c < 4; ++c) {
    g->setColWidth(c, 幅[c]);
    g->setTextMatrix(0, c, 見出し[c]);
  }
  for (int c = 1; c < 4; ++c) g->setTextMatrix(1, c, QString());
  for (int r = 0; r < 行.size(); ++r) {
    g->setTextMatrix(r + 1, 1, 行[r].郵便番号);
    g->setTextMatrix(r + 1, 2, 行[r].かな名);
    g->setTextMatrix(r + 1, 3, 行[r].地区名);
  }
  if (行.isEmpty())
    for (int c = 1; c < 4; ++c) g->setCellBackground(1, c, Qt::white);
  g->setRedraw(true);
  Lbデータ数->setText(vb::Format(double(行.size()), "#,###"));
}

void PostalDictionaryDialog::Com検索_Click() {
  const QString s = Txt検索->text().trimmed();
  if (s.isEmpty()) {
    MsgBox("検索用文字を入力して下さい\n\n郵便番号　=　先頭からの任意の数字\n\nカナ名　　=　任意の含まれる文字(カタカナ小文字)"
           "\n\n住所名　　=　任意の含まれる文字\n\nの どれかで 検索できます");
    Txt検索->setFocus();
    return;
  }
  検索(s);
}

void PostalDictionaryDialog::行選択() {
  FlexGrid* g = MSHFlexGrid1;
  const int r = g->Row();
  if (r < 1 || r >= g->Rows()) return;
  const QString 郵便番号 = g->TextMatrix(r, 1);
  if (郵便番号.trimmed().isEmpty()) return;
  選択郵便番号 = 郵便番号;
  選択住所 = g->TextMatrix(r, 3);
  accept();
}

void PostalDictionaryDialog::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Measured by the window's inside: the frame the desktop draws is known
  // only some time after a resize, and counted in, it stood the bottom row
  // below the window of a screen shrunk to fit.
  const double 高 = screen::pixelsToTwipsY(e->size().height());
  if (高 - 1700 <= 1) return;
  高さ設定(MSHFlexGrid1, 高 - 1700);
  const double 下 = 配置値(MSHFlexGrid1).top() + 高 - 1700 + 200;
  上端設定(Comキャンセル, 下);
  上端設定(Lbデータ数, 下);
  上端設定(Label2, 下 + 50);
}

void PostalDictionaryDialog::done(int r) {
  if (r != QDialog::Accepted) 選択郵便番号.clear();
  フォーム位置保存(this);
  QDialog::done(r);
}

void PostalDictionaryDialog::住所取得_2(QString& 郵便番号又は住所, QString& 住所) {
  PostalDictionaryDialog d;
  d.辞書の点検();
  d.Txt検索->setText(郵便番号又は住所);
  d.検索(郵便番号又は住所);
  d.exec();
  郵便番号又は住所 = d.選択郵便番号.isEmpty() ? QStringLiteral(" ") : d.選択郵便番号;
  住所 = d.選択住所;
}
