#include "masters/ui/main_classes_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <utility>

#include "common/ui/screen_place.h"
#include "masters/main_classes.h"
#include "platform/colour.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/check_list.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"

using screen_font::字体;

namespace {

constexpr int 幅 = 8400, 高さ = 7500;
constexpr int 一覧上 = 840, 一覧左 = 360, 釦高 = 450;
// The list takes the height less this; the hint row stands below it.
constexpr int 下余白 = 1550, 行間 = 100;

const QColor 背景色 = colour::fromVb(0x00C0FFC0);
const QColor 釦色 = colour::fromVb(0x0080C0FF);

}  // namespace

MainClassesScreen::MainClassesScreen(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  using screen_place::twips;
  setObjectName(QStringLiteral("補_販売主力商品設定"));
  setWindowTitle(QStringLiteral("販売主力商品設定"));
  setProperty("HelpContextID", 104);
  resize(twips(0, 0, 幅, 高さ).size());
  control_array::背景設定(this, 背景色);

  auto ラベル = [this](const char* name, const QString& caption) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setAutoFillBackground(true);
    return l;
  };
  Label1 = ラベル("Label1", QStringLiteral("売上集計用 主力商品の 品目設定"));
  Label1->setFont(字体(18));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setGeometry(twips(0, 150, 幅, 495));

  List1 = new CheckList(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setFont(字体(11.25));

  Label2 = ラベル("Label2", QStringLiteral("集計の対象とする商品種にチェックマークをつけて下さい"));
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  auto 釦 = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    control_array::背景設定(b, 釦色);
    return b;
  };
  Com保存 = 釦("Com保存", QStringLiteral("保　存"));
  Comキャンセル = 釦("Comキャンセル", QStringLiteral("閉じる"));

  connect(Com保存, &QPushButton::clicked, this, [this] {
    保留_.守る(this, [this] { Com保存_Click(); });
  });
  // Escape closes through reject() too, discarding the ticks.
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  配置();
  screen_place::中央配置(this);
  リスト抽出表示();
}

int MainClassesScreen::exec() {
  return 保留_.実行(this);
}

void MainClassesScreen::リスト抽出表示() {
  List1->clear();
  // Each line carries its code, which is matched and written whole.
  for (const 主力分類候補& c : 主力分類候補一覧()) List1->項目追加(c.行文字, c.分類1ID);
  // Every stored code is ticked, however many there are, so that a save
  // keeps them all; a code whose class is gone matches no line.
  const QStringList 読込み = 主力商品コード読込み();
  const QSet<QString> 登録済み(読込み.begin(), 読込み.end());
  for (int i = 0; i < List1->件数(); ++i)
    if (登録済み.contains(List1->項目データ(i).toString())) List1->選択設定(i, true);
  if (List1->件数() > 0) {
    List1->現在位置設定(0);
    List1->先頭位置設定(0);
  }
}

void MainClassesScreen::Com保存_Click() {
  if (msgbox::MsgBox(QStringLiteral("販売主力商品リストを登録します"), msgbox::vbYesNo + msgbox::vbExclamation) !=
      msgbox::vbYes)
    return;
  QStringList 主力;
  for (int i = 0; i < List1->件数(); ++i)
    if (List1->選択(i)) 主力.append(List1->項目データ(i).toString());
  主力商品リスト書込み(主力);
  msgbox::MsgBox(QStringLiteral("販売主力商品のリストの登録　設定完了"), msgbox::vbOKOnly);
  accept();
}

void MainClassesScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  配置();
}

// Only heights and tops follow the window; a window too low moves nothing.
void MainClassesScreen::配置() {
  using screen_place::twips;
  const int 高 = int(screen::pixelsToTwipsY(height()));
  if (高 - 下余白 <= 1) return;
  const int 一覧高 = 高 - 下余白;
  List1->setGeometry(twips(一覧左, 一覧上, 幅 - 2 * 一覧左, 一覧高));
  const int 行上 = 一覧上 + 一覧高 + 行間;
  Label2->setGeometry(twips(一覧左, 行上, 5040, 釦高));
  Com保存->setGeometry(twips(5640, 行上, 1140, 釦高));
  Comキャンセル->setGeometry(twips(6900, 行上, 1140, 釦高));
}
