/*
 * Folds one master code into another after showing how many rows use each of the two. マスターコード統合
 * builds the window on the stack, 読込み fills the source side, and the modal loop runs only if that
 * succeeded. Picking a destination fills the right side; 開始 then takes both codes back from the
 * labels, so the labels are the screen's record of what will be merged. An exception from the pick
 * or from the merge itself is kept in 保留_ while the window closes, and exec hands the loop to that
 * same object.
 */
#include "masters/ui/master_merge_screen.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "common/globals.h"
#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "masters/classifications.h"
#include "masters/master_maintenance.h"
#include "masters/master_merge.h"
#include "masters/ui/master_picker.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"

using screen_font::字体;

using namespace マスター統合;
using screen_place::twips;

namespace {

constexpr int 幅 = 8400, 高さ = 6900;
// In twips, like the other measures here: the left frame ends at 240 + 3720 = 3960 and the right
// one starts at 4440, so the arrow at 4140 sits in the gap, and 4440 + 3720 = 8160 leaves 240 at
// the right edge.
constexpr int 枠幅 = 3720, 左枠 = 240, 右枠 = 4440;

QLabel* ラベル(QWidget* parent, const QString& name, const QString& caption, QRect g, bool 枠付き = false) {
  auto* l = new QLabel(caption, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  l->setGeometry(g);
  if (枠付き) {
    l->setFrameShape(QFrame::Box);
    control_array::背景設定(l, Qt::white);
  }
  return l;
}

}  // namespace

void MasterMergeScreen::マスターコード統合(const QString& 種類名, const QString& 元コード) {
  MasterMergeScreen w;
  if (!w.読込み(種類名, 元コード)) return;
  w.exec();
}

MasterMergeScreen::MasterMergeScreen(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  setObjectName(QStringLiteral("補_各マスター統合"));
  setWindowTitle(QStringLiteral("マスターの併合"));
  setFont(字体(9));
  resize(twips(0, 0, 幅, 高さ).size());

  auto* 見出し = ラベル(this, QStringLiteral("Label見出し"), QStringLiteral("分類用マスターの統合"), twips(0, 150, 幅, 480));
  見出し->setFont(字体(15.75));
  見出し->setAlignment(Qt::AlignCenter);

  Labelマスター種類名 = ラベル(this, QStringLiteral("Labelマスター種類名"), {}, twips(左枠, 840, 2400, 330), true);
  ラベル(this, {}, QStringLiteral("分類目的名"), twips(右枠, 870, 1200, 270));
  Label分類目的名 = ラベル(this, QStringLiteral("Label分類目的名"), {}, twips(右枠 + 1260, 840, 2400, 330), true);

  // The two entries: code, reading and name under their headings.
  auto 項目枠 = [this](const QString& caption, int 左, QLabel*& コード, QLabel*& かな, QLabel*& 名,
                       const char* 接頭) {
    auto* f = new QGroupBox(caption, this);
    f->setGeometry(twips(左, 1380, 枠幅, 1560));
    const QString p = QString::fromUtf8(接頭);
    const char* 見出し[] = {"コード番号", "カナ名", "表示用名前"};
    QLabel** 欄[] = {&コード, &かな, &名};
    const char* 名前[] = {"コード番号", "かな名", "表示用名前"};
    for (int i = 0; i < 3; ++i) {
      ラベル(f, {}, QString::fromUtf8(見出し[i]), twips(120, 300 + 390 * i, 1080, 300));
      *欄[i] = ラベル(f, p + QString::fromUtf8(名前[i]), {}, twips(1260, 270 + 390 * i, 枠幅 - 1380, 330), true);
    }
  };
  項目枠(QStringLiteral("統合元(削除対象)"), 左枠, Label元コード番号, Label元かな名, Label元表示用名前, "Label元");
  ラベル(this, {}, QStringLiteral("⇒"), twips(右枠 - 300, 2000, 300, 330))->setAlignment(Qt::AlignCenter);
  項目枠(QStringLiteral("統合先"), 右枠, Label新コード番号, Label新かな名, Label新表示用名前, "Label新");

  // The usage counts, element 0 under the source, 1 under the destination.
  for (int 群 = 0; 群 < 2; ++群) {
    auto* f = new QGroupBox(QStringLiteral("使用回数"), this);
    f->setGeometry(twips(群 == 0 ? 左枠 : 右枠, 3060, 枠幅, 2220));
    struct 行 {
      const char* 名前;
      const char* 見出し;
      std::array<QLabel*, 2>* 欄;
    } 行一覧[] = {
        {"Label商品欄", "MT商品", &Label商品欄},
        {"Labelクレジット欄", "クレジット", &Labelクレジット欄},
        {"Label保有商品欄", "保有商品", &Label保有商品欄},
        {"Label購入履歴欄", "購入履歴", &Label購入履歴欄},
        {"Label家族欄", "家族欄", &Label家族欄},
    };
    int i = 0;
    // The rows step by 370, so the fifth box ends at 270 + 4 * 370 + 330 = 2080, within the
    // frame's 2220; a sixth row would need a taller frame.
    for (const 行& r : 行一覧) {
      ラベル(f, {}, QString::fromUtf8(r.見出し), twips(240, 300 + 370 * i, 1200, 300));
      QLabel* l = ラベル(f, QString::fromUtf8(r.名前), {}, twips(1500, 270 + 370 * i, 1200, 330), true);
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->setProperty("index", 群);
      (*r.欄)[群] = l;
      ++i;
    }
  }

  auto 釦 = [this](const char* name, const char* caption, QRect g, const char* tip) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(g);
    b->setAutoDefault(false);
    if (tip) b->setToolTip(QString::fromUtf8(tip));
    return b;
  };
  Com統合先選択 = 釦("Com統合先選択", "統合先選択", twips(右枠, 5520, 1200, 480), "統合先のデータを設定します");
  Com開始 = 釦("Com開始", "統合 開始", twips(右枠 + 1260, 5520, 1200, 480), "統合元のデータを 統合先データに統合させます");
  Comキャンセル = 釦("Comキャンセル", "キャンセル", twips(右枠 + 2520, 5520, 1200, 480), nullptr);

  // The choice acts on the press itself, with no click action; the picker
  // opens after the press has been handled, so the button is never left down.
  Com統合先選択->installEventFilter(this);
  connect(Com開始, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 開始(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  screen_place::中央配置(this);
}

int MasterMergeScreen::exec() {
  return 保留_.実行(this);
}

bool MasterMergeScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Com統合先選択 && e->type() == QEvent::MouseButtonPress) {
    QMetaObject::invokeMethod(this, [this] { 統合先選択(); }, Qt::QueuedConnection);
    return true;
  }
  return QDialog::eventFilter(o, e);
}

QString MasterMergeScreen::マスター表名() const {
  // The table is looked up again from the label that 読込み filled, so that text must stay exactly
  // the kind's name; an unknown one gives an empty string.
  const 種類定義* k = 種類取得(Labelマスター種類名->text());
  return k ? QString::fromUtf8(k->表名) : QString();
}

bool MasterMergeScreen::読込み(const QString& 種類名, const QString& 元コード) {
  const QString コード = 半角空白除去(元コード);
  const 種類定義* k = 種類取得(種類名);
  // Tested before any label is touched, so an unknown kind leaves the screen blank and the caller
  // can skip showing it.
  if (!k) return false;
  const QString 表名 = QString::fromUtf8(k->表名);
  Label分類目的名->setText(FUNマスター名取得(表名));
  Labelマスター種類名->setText(種類名);
  行表示(表名, コード, Label元コード番号, Label元かな名, Label元表示用名前);
  各マスターの使用回数算出(0, 表名, コード);
  return true;
}

void MasterMergeScreen::行表示(const QString& マスター表名, const QString& コード, QLabel* コード欄, QLabel* かな欄,
                              QLabel* 名欄) {
  if (!分類マスター定義(マスター表名)) return;
  const std::optional<マスター登録::登録行> 行 = マスター登録::行読込み(マスター表名, コード);
  // The row may be gone by the time it is read; 現在行なし has to raise the error, because the next
  // lines use the row without another test.
  if (!行) db::現在行なし(マスター表名 + " " + コード);
  // The space only sets the text off from the border; 開始 strips it from the codes before they are
  // used as keys.
  const QString 空白 = QStringLiteral(" ");
  コード欄->setText(空白 + 行->コード);
  かな欄->setText(空白 + 行->かな);
  名欄->setText(空白 + 行->名);
}

void MasterMergeScreen::統合先表示(const QString& マスター表名, const QString& 先コード) {
  行表示(マスター表名, 先コード, Label新コード番号, Label新かな名, Label新表示用名前);
  各マスターの使用回数算出(1, マスター表名, 先コード);
}

void MasterMergeScreen::各マスターの使用回数算出(int 群, const QString& マスター表名, const QString& コード) {
  if (群 < 0 || 群 > 1) return;
  auto 欄取得 = [this, 群](欄 e) -> QLabel* {
    switch (e) {
      case 欄::商品:
        return Label商品欄[群];
      case 欄::クレジット:
        return Labelクレジット欄[群];
      case 欄::保有商品:
        return Label保有商品欄[群];
      case 欄::購入履歴:
        return Label購入履歴欄[群];
      case 欄::家族:
        return Label家族欄[群];
    }
    // A new kind of 欄 needs its own case above, since the loop below uses the label without
    // testing for null.
    return nullptr;
  };
  // Only the labels for the returned counts are written; the trailing space keeps the
  // right-aligned figure off the border, so 12 is shown as "12 ".
  for (const 使用回数& c : 使用回数算出(マスター表名, コード)) 欄取得(c.表示欄)->setText(QString::number(c.件数) + ' ');
}

void MasterMergeScreen::統合実行(const QString& マスター表名, const QString& 元コード, const QString& 先コード) {
  // The namespace is spelled out because the plain name would find this method itself and recurse
  // without end.
  マスター統合::統合実行(マスター表名, 元コード, 先コード);
}

void MasterMergeScreen::失敗で閉じる() {
  // current_exception gives the exception being handled, so this is to be called only from inside
  // a catch block.
  保留_.保留(this, std::current_exception());
}

void MasterMergeScreen::統合先選択() {
  try {
    const QString 表名 = マスター表名();
    const QString r = MasterPicker::fun_MT選択(表名, QString());
    // Cancelling keeps a destination chosen earlier, together with its counts.
    if (r != マスター選択::キャンセル) 統合先表示(表名, r);
  } catch (...) {
    失敗で閉じる();
  }
}

void MasterMergeScreen::開始() {
  const QString s = 半角空白除去(Label元コード番号->text());
  const QString d = 半角空白除去(Label新コード番号->text());
  // With no destination picked yet, d is empty; only an empty answer from 開始点検 lets the merge go
  // on.
  const QString 拒否 = 開始点検(s, d);
  if (!拒否.isEmpty()) {
    msgbox::MsgBox(拒否, msgbox::vbOKOnly + msgbox::vbCritical);
    return;
  }
  if (msgbox::MsgBox(確認文(Label分類目的名->text(), Label元表示用名前->text(), Label新表示用名前->text()),
                     msgbox::vbYesNo) != msgbox::vbYes)
    return;
  // The failure path returns early, so the completion message and accept follow only a merge that
  // came back without an exception.
  try {
    統合実行(マスター表名(), s, d);
  } catch (...) {
    失敗で閉じる();
    return;
  }
  msgbox::MsgBox(QStringLiteral("統合完了しました"), msgbox::vbOKOnly);
  accept();
}
