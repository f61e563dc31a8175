/*
 * Runs the modal dialog that creates or edits one template for simple journal entry: a kind of
 * transaction, a party for some kinds, rows of debit and credit accounts with amounts, and the
 * texts. The three 登録編集 methods set the mode and fill the boxes, then hand over to 開く, which
 * returns once the dialog is closed. The chosen kind steers the rest: 入力凍結設定 freezes one side
 * according to 区分表, and 合計集計表示 derives that side's amount from the free side. Focus and key events
 * pass through eventFilter to the account, amount and party methods. The boxes themselves hold the
 * template until 保存 checks them, asks and writes, so their enabled state and ground colour carry
 * meaning.
 */
#include "books/ui/easy_journal_editor_screen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "books/account_rules.h"
#include "books/easy_journal.h"
#include "books/ui/memo_box.h"
#include "books/ui/voucher_frame.h"
#include "books/voucher.h"
#include "common/byte_width.h"
#include "common/ui/input_mode.h"
#include "common/calculator.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "common/ui/box_events.h"
#include "common/ui/calculator_screen.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "masters/ui/master_picker.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"

using namespace 伝票部品;
using msgbox::MsgBox;

namespace {

// The ground colours are data as well as looks: 合計集計表示 adds up only boxes whose colour is 白, so a
// frozen box has to be painted 灰 and a freed one 白 again.
constexpr int 白 = 0xFFFFFF;
constexpr int 灰 = 0xF0F0F0;
// The rows area's heading line, in twips inside the area.
constexpr double 見出し上 = 300, 見出し高 = 300;
const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");

struct 区分定義 {
  const char* 表示名;  // nullptr: the main bank account's name + 後置き
  const char* 後置き;
  const char* 区分;
  // Points at the global account ID instead of copying it. The table is built once, but the ID is
  // read when 入力凍結設定 runs, so a value assigned later is still picked up.
  QString* 固定科目;
  char 凍結側;  // 'D' debit, 'C' credit
  // Only null or not null is read from this: a kind with a table name shows the party and ledger
  // memo frames. The table for the picker is chosen separately in 相手先選択.
  const char* 相手表;
  const char* 掛見出し;
};

// The order of the rows is a contract with Comb処理項目. The constructor adds the entries in this
// order, FUN主処理項目検索 turns a combo index back into a row, and 入力凍結設定 turns a row into a combo
// index. An entry added to only one of the two would shift every kind after it.
const std::array<区分定義, 9>& 区分表() {
  static const std::array<区分定義, 9> 表{{
      {"売掛金の入金処理", "", "売掛入金", &売掛金科目ID, 'C', "MT_顧客台帳", "請求書"},
      {"売掛金への振替処理", "", "売掛振替", &売掛金科目ID, 'D', "MT_顧客台帳", "請求書"},
      {"買掛金の支払処理", "", "買掛支払", &買掛金科目ID, 'D', "MT_仕入先台帳", "買掛帳"},
      {"買掛金への振替処理", "", "買掛振替", &買掛金科目ID, 'C', "MT_仕入先台帳", "買掛帳"},
      {"その他の現金入金処理", "", "他入金", &現金科目ID, 'D', nullptr, nullptr},
      {"その他の現金出金処理", "", "他出金", &現金科目ID, 'C', nullptr, nullptr},
      {nullptr, "の入金処理", "口座の入金", &主力口座科目ID, 'D', nullptr, nullptr},
      {nullptr, "の出金処理", "口座の出金", &主力口座科目ID, 'C', nullptr, nullptr},
      {"その他の振替処理", "", "その他振替", nullptr, 0, nullptr, nullptr},
  }};
  return 表;
}

// Gives nullptr for a kind outside the table. That does happen: Fun処理モード_2 can answer 売上 or 仕入,
// which have no row here.
const 区分定義* 区分検索(const QString& 区分) {
  for (const auto& d : 区分表())
    if (区分 == QString::fromUtf8(d.区分)) return &d;
  return nullptr;
}

// These are the same four kinds that have a 相手表 in 区分表; a new kind with a party needs both.
bool 掛区分(const QString& k) { return k == "売掛入金" || k == "売掛振替" || k == "買掛支払" || k == "買掛振替"; }

bool Enterか(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }
bool 終了キー(const QKeyEvent* k) {
  return k->key() == Qt::Key_End || k->key() == Qt::Key_PageDown || k->key() == Qt::Key_F12;
}
// Half-width katakana, hiragana or an asterisk count as a reading to search by. Full-width
// katakana does not: カ is U+30AB, outside both ranges, so such a text is looked up as an account
// name instead.
bool 仮名か(QChar c) {
  const ushort u = c.unicode();
  return (u >= 0xFF66 && u <= 0xFF9F) || (u >= 0x3041 && u <= 0x3093) || c == '*';
}
double 値(QString s) { return FUNコンマ除去数値(s); }
// A number as the plain decimal text the table stores.
QString 数値文字(double v) {
  // Whole amounts go through an integer, so 1500.0 becomes "1500". Others get up to 15 significant
  // digits, so 1234567.5 stays "1234567.5", where Qt's default of six digits would give
  // "1.23457e+06". The integer cast needs a value within the qint64 range, which the limit in
  // 金額欄離脱 keeps for typed amounts.
  if (v == double(qint64(v))) return QString::number(qint64(v));
  return QString::number(v, 'g', 15);
}

}  // namespace

EasyJournalEditor::EasyJournalEditor(QWidget* parent) : QDialog(parent) {
  setObjectName("補_仕訳簡単設定登録");
  setWindowTitle("簡単仕訳入力用 リスト登録");
  setModal(true);
  control_array::配置(this, {0, 0, 10800, 8400});
  Lblタイトル = ラベル(this, "Lblタイトル", "簡単仕訳入力用データの 設定・変更 登録", {300, 120, 6000, 360});
  Lbl新規編集 = ラベル(this, "Lbl新規編集", "新規登録", {6600, 120, 1300, 360});
  ラベル(this, "Lbl登録番号", "登録番号", {8000, 120, 1000, 360});
  Lbl番号 = ラベル(this, "Lbl番号", "", {9000, 120, 1200, 360});
  ラベル(this, "Label2", "処理項目", {300, 600, 1000, 360});
  Comb処理項目 = new QComboBox(this);
  Comb処理項目->setObjectName("Comb処理項目");
  Comb処理項目->setEditable(true);
  Comb処理項目->setInsertPolicy(QComboBox::NoInsert);
  control_array::配置(Comb処理項目, {1350, 570, 3600, 360});

  Frm相手先 = 枠(this, "Frm相手先", "相手先", {300, 1050, 10000, 900});
  Txtかな名 = 欄(Frm相手先, "Txtかな名", {200, 380, 2400, 360});
  Txtかな名->setToolTip("いつも 相手先が 決っている場合 設定します");
  Com相手先参照 = ボタン(Frm相手先, "Com相手先参照", "参照(F9)", {2650, 380, 1000, 360});
  Lbl相手先コード = ラベル(Frm相手先, "Lbl相手先コード", "", {3800, 380, 1200, 360});
  Lbl相手先名 = ラベル(Frm相手先, "Lbl相手先名", "", {5100, 380, 3500, 360});
  Com相手削除 = ボタン(Frm相手先, "Com相手削除", "削除", {8700, 380, 900, 360});

  Frmその他の振替 = 枠(this, "Frmその他の振替", "振替", {300, 2050, 10000, 5450});
  QWidget* f = Frmその他の振替;
  // The account headings leave their columns' right ends to Com科目参照.
  ラベル(f, "Lbl振替借方科目名", "借り方科目", {700, 見出し上, 1250, 見出し高});
  ラベル(f, "Lbl振替借方金額名", "借り方 金額", {2950, 見出し上, 1900, 見出し高});
  ラベル(f, "Lbl振替貸方科目名", "貸し方科目", {5100, 見出し上, 1250, 見出し高});
  ラベル(f, "Lbl振替貸方金額名", "貸し方金額", {7350, 見出し上, 1900, 見出し高});
  const QString 科目説明 = QStringLiteral(
      "科目名かなで 又は　科目コードで入力 ( F9 =科目名一覧表    ← 又は → = 貸借切替 )     　Page Down 又は F12 = "
      "金額欄入力終 ");
  for (int r = 0; r < 科目行数; ++r) {
    // Rows are 300 high from 620 down. The row with r = 5 spans 2120 to 2420 and just clears the
    // totals line at 2500; one more row would run into it.
    const double 上 = 620.0 + 300 * r;
    // The index given here is what control_array::番号 reads back in eventFilter to find the row an
    // event belongs to.
    Lbl振替番号[r] = control_array::要素作成<QLabel>(f, "Lbl振替番号", r);
    control_array::配置(Lbl振替番号[r], {300, 上, 350, 300});
    Lbl振替番号[r]->setText(QString::number(r + 1));
    Txt振替借方科目[r] = 要素欄(f, "Txt振替借方科目", r, {700, 上, 2200, 300});
    Txt振替借方金額[r] = 要素欄(f, "Txt振替借方金額", r, {2950, 上, 1900, 300});
    Txt振替貸方科目[r] = 要素欄(f, "Txt振替貸方科目", r, {5100, 上, 2200, 300});
    Txt振替貸方金額[r] = 要素欄(f, "Txt振替貸方金額", r, {7350, 上, 1900, 300});
    Txt振替借方科目[r]->setToolTip(科目説明);
    Txt振替貸方科目[r]->setToolTip(科目説明.left(18) + "  " + 科目説明.mid(18));
    for (QLineEdit* a : {Txt振替借方金額[r], Txt振替貸方金額[r]}) {
      a->setAlignment(Qt::AlignRight);
      入力モード設定(a, 入力モード::オフ);
      a->setToolTip("いつも 金額が 決っている場合だけ 記入します　  ( Page Down 又は F12 = 金額欄入力終 )");
    }
  }
  ラベル(f, nullptr, "借り方合計", {700, 2500, 1200, 300});
  Lbl振替借方合計 = ラベル(f, "Lbl振替借方合計", "", {2950, 2500, 1900, 300});
  ラベル(f, nullptr, "貸し方合計", {5100, 2500, 1200, 300});
  Lbl振替貸方合計 = ラベル(f, "Lbl振替貸方合計", "", {7350, 2500, 1900, 300});
  for (QLabel* l : {Lbl振替借方合計, Lbl振替貸方合計}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ラベル(f, "Lbl摘要文名", "  摘要文", {300, 2950, 1000, 360});
  Txt摘要文 = 欄(f, "Txt摘要文", {1350, 2950, 7900, 360});
  Txt摘要文->setToolTip("仕訳帳、元帳の 摘要文に なります");
  Frame掛コメント用枠 = 枠(f, "Frame掛コメント用枠", "", {200, 3400, 9600, 800});
  Frm掛摘要文 = 枠(Frame掛コメント用枠, "Frm掛摘要文", "", {50, 50, 9500, 700});
  ラベル(Frm掛摘要文, "Label4", "コメント", {100, 250, 900, 360});
  Lbl掛帳摘要文名 = ラベル(Frm掛摘要文, "Lbl掛帳摘要文名", "", {1000, 250, 800, 360});
  Txt掛摘要文 = 欄(Frm掛摘要文, "Txt掛摘要文", {1850, 250, 7200, 360});
  Txt掛摘要文->setToolTip("請求書 又は 買掛金帳の 摘要文に なります");
  ラベル(f, "Label1", "説明文", {300, 4400, 1000, 360});
  Txt説明 = 欄(f, "Txt説明", {1350, 4400, 7900, 360});
  Txt説明->setToolTip("簡単仕訳入力用リストの タイトルになる 文章です");

  Txt_MSG = new QPlainTextEdit(this);
  Txt_MSG->setObjectName("Txt_MSG");
  Txt_MSG->setReadOnly(true);
  // The help text lies over other controls and must not take the focus, since leaving the box it
  // explains is what hides it.
  Txt_MSG->setFocusPolicy(Qt::NoFocus);
  Txt_MSG->hide();
  // A question about the template keeps off its accounts and amounts.
  setProperty(msgbox::避ける部品, QStringList{Frmその他の振替->objectName()});

  // A child of the dialog and not of the rows frame, so one button can serve both account columns.
  // Its position therefore has to include the frame's own offset, as eventFilter does when it
  // moves the button.
  Com科目参照 = ボタン(this, "Com科目参照", "参照(F9)", {0, 0, 900, 300});
  Com科目参照->hide();
  Com電卓 = ボタン(this, "Com電卓", "電卓", {10800 - 900 - 100, 0, 900, 330});
  Com電卓->hide();
  Com保存 = ボタン(this, "Com保存", "保　　存", {6800, 7700, 1600, 450});
  Comキャンセル = ボタン(this, "Comキャンセル", "閉じる", {8600, 7700, 1600, 450});

  // Fetched before the combo is filled, because the two bank account kinds are named after it. The
  // help text in eventFilter uses it again.
  主力口座名 = FUN科目名取得(主力口座科目ID);
  for (const auto& d : 区分表())
    Comb処理項目->addItem(d.表示名 ? QString::fromUtf8(d.表示名) : 主力口座名 + QString::fromUtf8(d.後置き));
  // QComboBox selects the first entry by itself when items are added to an empty list. Without
  // this reset a new template would start with a kind nobody chose.
  Comb処理項目->setCurrentIndex(-1);
  Comb処理項目->setEditText({});

  // Tab order: row by row after row 1.
  for (int r = 0; r < 科目行数; ++r) {
    QWidget* 前 = r == 0 ? static_cast<QWidget*>(Txtかな名) : Txt振替貸方金額[r - 1];
    setTabOrder(前, Txt振替借方科目[r]);
    setTabOrder(Txt振替借方科目[r], Txt振替借方金額[r]);
    setTabOrder(Txt振替借方金額[r], Txt振替貸方科目[r]);
    setTabOrder(Txt振替貸方科目[r], Txt振替貸方金額[r]);
  }
  // Index 5 stands for the last row here, so this line has to follow any change of 科目行数.
  setTabOrder(Txt振替貸方金額[5], Txt摘要文);
  setTabOrder(Txt摘要文, Txt掛摘要文);
  setTabOrder(Txt掛摘要文, Txt説明);
  setTabOrder(Txt説明, Com保存);

  // Runs after all boxes exist: a QLineEdit created below this point would get no Enter, F9 or
  // focus handling.
  for (QWidget* w : findChildren<QLineEdit*>()) w->installEventFilter(this);
  Comb処理項目->installEventFilter(this);
  // The search above already reaches the combo's inner line edit. Installing the same filter again
  // does not make it run twice; Qt only moves it to the front.
  if (Comb処理項目->lineEdit()) Comb処理項目->lineEdit()->installEventFilter(this);

  // The activated signal comes from user choices only. 入力凍結設定 can therefore set the combo's index
  // while loading without starting 区分選択, which would wipe the party and move the focus.
  connect(Comb処理項目, qOverload<int>(&QComboBox::activated), this,
          [this](int) { 障害表示(this, [this] { 区分選択(); }); });
  control_array::押下で動作(Com科目参照, [this](Qt::MouseButton) { 障害表示(this, [this] { 科目参照(); }); });
  control_array::押下で動作(Com電卓, [this](Qt::MouseButton) { 障害表示(this, [this] { 電卓(); }); });
  control_array::押下で動作(Com相手先参照, [this](Qt::MouseButton) {
    障害表示(this, [this] {
      相手先選択(現在区分(), {});
      if (Lbl相手先コード->text().isEmpty())
        Txtかな名->setFocus();
      else
        相手先後移動();
    });
  });
  control_array::押下で動作(Comキャンセル, [this](Qt::MouseButton) {
    完了区分_ = "未完";
    reject();
  });
  connect(Com相手削除, &QPushButton::clicked, this, [this] {
    Txtかな名->clear();
    Lbl相手先コード->clear();
    Lbl相手先名->clear();
    Com相手削除->hide();
    Frmその他の振替->show();
    行一へ();
  });
  connect(Com保存, &QPushButton::clicked, this, [this] {
    // 保存 disables both buttons before it writes. When it ends in a fault they are enabled again
    // here, otherwise the dialog would stay open with neither button usable.
    if (!障害表示(this, [this] { 保存(); })) {
      Com保存->setEnabled(true);
      Comキャンセル->setEnabled(true);
    }
  });
}

QString EasyJournalEditor::現在区分() const { return FUN主処理項目検索(Comb処理項目->currentText().trimmed()); }

// Only a text equal to a list entry yields a kind; free text in the editable combo gives an empty
// string. Callers treat that as no kind chosen.
QString EasyJournalEditor::FUN主処理項目検索(const QString& 表示名) const {
  for (int i = 0; i < Comb処理項目->count(); ++i)
    if (Comb処理項目->itemText(i) == 表示名) return QString::fromUtf8(区分表()[size_t(i)].区分);
  return {};
}

// The enabled state is the record of which side is frozen; no separate flag is kept.
bool EasyJournalEditor::凍結(const QLineEdit* 欄) const { return !欄->isEnabled(); }

// When loading left a notice, the dialog is shown before the message so that the rows it speaks of
// are visible behind it. The notice is cleared afterwards so that it is told once. exec then
// blocks until the dialog closes, so callers have to fill the boxes before calling this.
void EasyJournalEditor::開く() {
  screen_place::中央配置(this, nullptr, 100);
  // What was loaded is told over the screen that shows it.
  if (!読込み時の注意_.isEmpty()) {
    show();
    raise();
    activateWindow();
    MsgBox(読込み時の注意_, msgbox::vbOKOnly | msgbox::vbExclamation);
    読込み時の注意_.clear();
  }
  raise();
  exec();
}

// Starts with only the kind to choose: the party and the rows stay hidden until 区分選択 opens them. A
// full list is reported before anything on the screen is touched.
void EasyJournalEditor::登録編集_新規() {
  if (簡単仕訳::FUN登録可否() == "不可") {
    MsgBox("登録件数が一杯です" + CR + CR + "登録出来ません", msgbox::vbOKOnly);
    return;
  }
  // This is the only non-empty mode. It turns on the help texts and the step from kind to party to
  // rows; the other two ways in clear it and show the rows at once.
  登録モード_ = "新規入力";
  Lbl新規編集->setText("新規登録");
  Lbl番号->setText(簡単仕訳::FUN最大新番号設定());
  Frmその他の振替->hide();
  Frm相手先->hide();
  Frame掛コメント用枠->hide();
  Com保存->show();
  Comb処理項目->setFocus();
  開く();
}

void EasyJournalEditor::登録編集_修正(int 登録番号) {
  登録モード_.clear();
  Lbl新規編集->setText("再編集");
  Lbl番号->setText(QString::number(登録番号));
  再編集用データ読込み(登録番号);
  Frmその他の振替->show();
  Com保存->show();
  開く();
}

// Makes a new template out of an existing journal entry. The heading says new and a new number is
// taken, but the mode stays empty because the boxes arrive already filled.
void EasyJournalEditor::登録編集_既存データ(const QString& 呼出し画面名, const QString& 仕訳番号) {
  登録モード_.clear();
  Lbl新規編集->setText("新規登録");
  Lbl番号->setText(簡単仕訳::FUN最大新番号設定());
  if (簡単仕訳::FUN登録可否() == "不可") {
    MsgBox("登録件数が一杯です" + CR + CR + "登録出来ません", msgbox::vbOKOnly);
    return;
  }
  // The number is padded with zeros and used as a key later on, so anything that is not numeric
  // stops here with a beep.
  if (!vb::IsNumeric(仕訳番号)) {
    beep::鳴らす();
    return;
  }
  呼出し画面名_ = 呼出し画面名;
  再編集用データ読込み2(仕訳番号);
  Frmその他の振替->show();
  Com保存->show();
  開く();
  // 開く has returned, so the dialog is closed by now. 完了区分_ is 完了 only after 保存 has written the
  // rows; then the calling screen, if it is still displayed, loses its button for adding this
  // entry.
  if (完了区分_ == "完了") {
    beep::鳴らす();
    MsgBox("表示中の 仕訳を 簡単仕訳用リストに 追加しました", msgbox::vbOKOnly);
    if (QWidget* w = screen_registry::表示中(呼出し画面名_))
      if (auto* b = w->findChild<QPushButton*>("Com簡単仕訳登録")) b->setVisible(false);
  }
}

// ---------------------------------------------------------------- kind

void EasyJournalEditor::入力凍結設定(const QString& 処理項目) {
  Lbl振替借方合計->clear();
  Lbl振替貸方合計->clear();
  const 区分定義* d = 区分検索(処理項目);
  const QString 固定名 = d && d->固定科目 ? FUN科目名取得(*d->固定科目).trimmed() : QString();
  char 側 = d ? d->凍結側 : 0;
  // 仕入 has no row in 区分表 but still freezes the debit side. There is no fixed name for it, so its
  // account boxes start blank and are filled by the loader.
  if (処理項目 == "仕入") 側 = 'D';
  for (int r = 0; r < 科目行数; ++r) {
    for (QLineEdit* b : {Txt振替借方科目[r], Txt振替借方金額[r], Txt振替貸方科目[r], Txt振替貸方金額[r]}) {
      b->setEnabled(true);
      地色(b, 白);
      b->clear();
    }
    if (側) {
      QLineEdit* 科 = 側 == 'D' ? Txt振替借方科目[r] : Txt振替貸方科目[r];
      QLineEdit* 金 = 側 == 'D' ? Txt振替借方金額[r] : Txt振替貸方金額[r];
      for (QLineEdit* b : {科, 金}) {
        b->setEnabled(false);
        地色(b, 灰);
      }
      科->setText(固定名);
    }
  }
  // Kinds outside the table leave the combo and the party frames as they were.
  if (!d) return;
  // The distance from the start of the table is the combo index: 買掛支払 is the third row, so i is 2.
  const int i = int(d - 区分表().data());
  Comb処理項目->setCurrentIndex(i);
  Comb処理項目->setEditText(Comb処理項目->itemText(i));
  const bool 掛 = d->相手表 != nullptr;
  Frm相手先->setVisible(掛);
  Frame掛コメント用枠->setVisible(掛);
  Frm掛摘要文->setVisible(掛);
  if (掛) Lbl掛帳摘要文名->setText(QString::fromUtf8(d->掛見出し));
}

void EasyJournalEditor::行一へ() {
  if (凍結(Txt振替借方科目[0]))
    Txt振替貸方科目[0]->setFocus();
  else
    Txt振替借方科目[0]->setFocus();
}

void EasyJournalEditor::区分選択() {
  const QString k = 現在区分();
  入力凍結設定(k);
  Txtかな名->clear();
  Lbl相手先コード->clear();
  Lbl相手先名->clear();
  Com相手削除->hide();
  // For a new template with a party the rows stay hidden until the party step ends in 相手先後移動. In
  // all other cases the rows open at once.
  if (登録モード_ == "新規入力" && 掛区分(k)) {
    Frmその他の振替->hide();
    Frm相手先->show();
    Txtかな名->setFocus();
  } else {
    Frmその他の振替->show();
    行一へ();
  }
}

void EasyJournalEditor::区分Enter() {
  const QString t = Comb処理項目->currentText();
  if (!FUN主処理項目検索(t).isEmpty()) {
    if (Frm相手先->isVisible()) {
      Txtかな名->setFocus();
    } else {
      Frmその他の振替->show();
      Txt説明->setFocus();
    }
    return;
  }
  beep::鳴らす();
  if (!t.trimmed().isEmpty()) MsgBox("入力間違い" + CR + CR + "下向き矢印を クリックして 選択して下さい", msgbox::vbOKOnly);
}

// ---------------------------------------------------------------- party

void EasyJournalEditor::相手先選択(const QString& 処理項目, const QString& 検索) {
  const QString 表 = 処理項目 == "売掛入金" || 処理項目 == "売掛振替" ? QStringLiteral("MT_顧客台帳")
                                                                      : QStringLiteral("MT_仕入先台帳");
  QString id;
  // An empty answer opens the picker again; it takes an ID or キャンセル to leave the loop. Cancelling
  // keeps the party that was set before.
  do id = MasterPicker::fun_MT選択(表, 検索);
  while (id.isEmpty());
  if (id != "キャンセル") {
    QString 氏名, かな, 住所, 電話;
    相手先住所氏名読込み(id, 氏名, かな, 住所, 電話);
    Lbl相手先コード->setText(id);
    Txtかな名->setText(かな.trimmed());
    Lbl相手先名->setText(氏名);
  }
  Com相手削除->setVisible(!Lbl相手先コード->text().trimmed().isEmpty());
}

void EasyJournalEditor::相手先後移動() {
  // The party step is over even when a pick list took the focus's leave.
  Txt_MSG->hide();
  Com相手先参照->hide();
  Frmその他の振替->show();
  // Goes to the side that can be typed in: for 売掛入金 the credit side is frozen, so the debit box of
  // row 1 gets the focus; for 売掛振替 it is the other way round.
  if (凍結(Txt振替貸方科目[0]))
    Txt振替借方科目[0]->setFocus();
  else
    Txt振替貸方科目[0]->setFocus();
}

// ---------------------------------------------------------------- accounts

void EasyJournalEditor::科目参照() {
  QLineEdit* 欄 = (科目参照借_ ? Txt振替借方科目 : Txt振替貸方科目)[size_t(科目参照行_)];
  const QString id = MasterPicker::fun_MT選択("MT_勘定科目", "");
  if (id == "キャンセル") {
    欄->setFocus();
  } else if (FUN科目選択可否点検(id, 現在区分()) == -1) {
    欄->setText(FUN科目名取得(id).trimmed());
    Com科目参照->hide();
    (科目参照借_ ? Txt振替借方金額 : Txt振替貸方金額)[size_t(科目参照行_)]->setFocus();
  } else {
    欄->clear();
    Com科目参照->show();
    欄->setFocus();
  }
}

// Turns what was typed into an account name: digits are taken as a code, a reading opens the
// picker with that text, and anything else is looked up as a name. A cancelled or unknown account
// empties the box and the focus stays. With an empty box the focus moves down the same side and
// wraps, so the last row leads back to row 1.
void EasyJournalEditor::科目Enter(QLineEdit* 欄, int r, bool 借) {
  const QString T = 欄->text().trimmed();
  if (T.isEmpty()) {
    (借 ? Txt振替借方科目 : Txt振替貸方科目)[size_t((r + 1) % 科目行数)]->setFocus();
    return;
  }
  QString id;
  if (vb::IsNumeric(T)) {
    id = T;
  } else if (仮名か(T.at(0))) {
    id = MasterPicker::fun_MT選択("MT_勘定科目", T);
  } else {
    id = FUN科目ID取得(T);
    if (id.trimmed().isEmpty()) MsgBox(T + "で検索できる科目は有りません", msgbox::vbOKOnly | msgbox::vbExclamation);
  }
  const QString 名 = id == "キャンセル" || id.trimmed().isEmpty() ? QString() : FUN科目名取得(id).trimmed();
  欄->setText(名);
  if (!名.isEmpty()) (借 ? Txt振替借方金額 : Txt振替貸方金額)[size_t(r)]->setFocus();
}

// Runs whenever an account box loses the focus. An answer of 0 from the check means the account
// may not be used with the current kind, so the box is emptied and takes the focus back.
void EasyJournalEditor::科目欄離脱(QLineEdit* 欄, int r, bool 借) {
  Com科目参照->hide();
  const QString T = 欄->text().trimmed();
  if (T.isEmpty()) {
    (借 ? Txt振替借方金額 : Txt振替貸方金額)[size_t(r)]->clear();
    // Except for その他振替, the amounts of one side are derived from the other. Removing an account
    // therefore clears the amounts on both sides of the row, or an old figure would remain
    // opposite the gap.
    if (現在区分() != "その他振替") (借 ? Txt振替貸方金額 : Txt振替借方金額)[size_t(r)]->clear();
  }
  if (FUN科目選択可否点検(FUN科目ID取得(T), 現在区分()) == 0) {
    欄->clear();
    Com科目参照->show();
    欄->setFocus();
  }
}

// ---------------------------------------------------------------- amounts

bool EasyJournalEditor::金額欄離脱(QLineEdit* 欄, int r, bool 借) {
  Com電卓->hide();
  QString T = 欄->text().trimmed();
  // 13 characters are just enough for 9,999,999,999: ten digits and three commas. 10,000,000,000
  // fails on its length, while 10000000000 without commas passes here and is stopped by the value
  // limit below.
  if (T.size() > 13) {
    MsgBox("文字数が多すぎます", msgbox::vbOKOnly);
    欄->setFocus();
    return false;
  }
  const double v = 値(T);
  if (v > 9999999999.0) {
    MsgBox("金額が多すぎます", msgbox::vbOKOnly);
    欄->setFocus();
    return false;
  }
  QLineEdit* 科 = (借 ? Txt振替借方科目 : Txt振替貸方科目)[size_t(r)];
  // A result of 0 from FUN科目名登録数 is read as the account being in order, and 1 as not registered,
  // as in FUN保存前点検. A zero amount needs no account; any other amount without one is erased and the
  // focus goes to the account box.
  if (v == 0 || FUN科目名登録数(科->text()) == 0) {
    欄->setText(金額書式(v));
    合計集計表示();
    return true;
  }
  const QString 題 = QStringLiteral("勘定科目が設定されてない ");
  if (借)
    MsgBox("勘定科目を 設定してから" + CR + "金額を入力して下さい", msgbox::vbOKOnly | msgbox::vbCritical, 題);
  else
    MsgBox("勘定科目が設定されていません " + CR + "勘定科目を 設定してから" + CR + "金額を入力して下さい",
           msgbox::vbOKOnly | msgbox::vbCritical, 題);
  欄->clear();
  科->setFocus();
  return false;
}

// The result is only put into the box. The totals follow when the focus leaves it and 金額欄離脱 runs.
void EasyJournalEditor::電卓() {
  QLineEdit* 欄 = (電卓対象借_ ? Txt振替借方金額 : Txt振替貸方金額)[size_t(電卓対象行_)];
  QString 日付 = 処理日付;
  const double v = CalculatorScreen::FUN計算値(欄, 電卓表示左_, 電卓表示上_, 日付);
  欄->setText(金額書式(v));
  欄->setFocus();
}

void EasyJournalEditor::合計集計表示() {
  const QString k = 現在区分();
  double 借 = 0, 貸 = 0;
  for (int r = 0; r < 科目行数; ++r) {
    // Frozen boxes are skipped because their figure is itself a result of this method; counting it
    // would keep an outdated total alive.
    if (地色値(Txt振替借方金額[r]) == 白) 借 += 値(Txt振替借方金額[r]->text());
    if (地色値(Txt振替貸方金額[r]) == 白) 貸 += 値(Txt振替貸方金額[r]->text());
  }
  // With a frozen side the other side decides. For 売掛入金 with debits of 3,000 and 500 the credit
  // sum is 0, so the credit column is cleared, its row 1 gets 3,500 and both totals show 3,500.
  // For その他振替 both sides are typed by hand and may show different totals.
  if (k != "その他振替") {
    if (借 == 0) {
      for (QLineEdit* b : Txt振替借方金額) b->clear();
      Txt振替借方金額[0]->setText(金額書式(貸));
      借 = 貸;
    }
    if (貸 == 0) {
      for (QLineEdit* b : Txt振替貸方金額) b->clear();
      Txt振替貸方金額[0]->setText(金額書式(借));
      貸 = 借;
    }
  }
  Lbl振替借方合計->setText(金額書式(借));
  Lbl振替貸方合計->setText(金額書式(貸));
}

// ---------------------------------------------------------------- loading

QString EasyJournalEditor::Fun処理モード_2(const std::array<QString, 科目行数>& ID, int 貸借) const {
  const bool 借 = 貸借 == 1;
  for (const QString& i : ID)
    if (i.startsWith("41")) return "売上";
  for (const QString& i : ID)
    if (!i.isEmpty() && i == 仕入科目ID) return "仕入";
  const std::array<std::pair<const QString*, std::pair<const char*, const char*>>, 4> 規則{{
      {&売掛金科目ID, {"売掛振替", "売掛入金"}},
      {&買掛金科目ID, {"買掛支払", "買掛振替"}},
      {&現金科目ID, {"他入金", "他出金"}},
      {&主力口座科目ID, {"口座の入金", "口座の出金"}},
  }};
  for (const auto& [科目, 名] : 規則)
    for (const QString& i : ID)
      if (!i.isEmpty() && i == *科目) return QString::fromUtf8(借 ? 名.first : 名.second);
  return {};
}

void EasyJournalEditor::再編集用データ読込み(int 登録番号) {
  const auto 行 = 簡単仕訳::雛形読込み(登録番号);
  QString 区分, 摘要 = " ", 説明 = " ", 相手 = " ", 掛;
  std::array<QString, 科目行数> 借ID, 貸ID;
  std::array<double, 科目行数> 借額{}, 貸額{};
  // Stored rows beyond 科目行数 have no box and are left out. The kind, party and texts are repeated
  // in every stored row, so the first one is enough.
  for (size_t i = 0; i < 行.size() && i < size_t(科目行数); ++i) {
    const auto& r = 行[i];
    if (i == 0) {
      区分 = r.処理項目;
      摘要 = r.摘要文.isEmpty() ? " " : r.摘要文;
      説明 = r.説明項目.isEmpty() ? " " : r.説明項目;
      相手 = r.相手先コード.isEmpty() ? " " : r.相手先コード;
      掛 = r.掛摘要文;
    }
    借ID[i] = r.借方科目;
    借額[i] = 値(r.借方金額);
    貸ID[i] = r.貸方科目;
    貸額[i] = 値(r.貸方金額);
  }
  // A template saved without a kind holds only blanks here. The kind is then derived from the
  // debit side, from the credit side if that gives nothing, and falls back to その他振替.
  if (区分.trimmed().isEmpty()) {
    区分 = Fun処理モード_2(借ID, 1);
    if (区分.isEmpty()) 区分 = Fun処理モード_2(貸ID, -1);
    if (区分.isEmpty()) 区分 = "その他振替";
  }
  再編集用データセット(区分, 摘要, 掛, 説明, 相手, 借ID, 借額, 貸ID, 貸額);
}

void EasyJournalEditor::再編集用データ読込み2(const QString& 仕訳番号) {
  // Journal numbers are looked up as eight digits, so "123" becomes "00000123".
  const QString 番号 = 仕訳番号.trimmed().rightJustified(8, u'0');
  仕訳行配列 行;
  int16_t 担当者 = 0, 部門1 = 0;
  仕訳明細読込み(番号, 行, 担当者, 部門1);
  const QString 区分 = FUN処理項目判定(行);
  std::array<QString, 科目行数> 借ID, 貸ID;
  std::array<double, 科目行数> 借額{}, 貸額{};
  size_t 借数 = 0, 貸数 = 0;
  // Splits the entry's lines into two lists by 貸借区分, 1 for debit and -1 for credit. Any other
  // value is skipped, as are lines beyond what the boxes of a side can hold.
  for (int k = 0; k < 12; ++k) {
    if (行.貸借区分[k] == 1 && 借数 < 借ID.size()) {
      借ID[借数] = 行.科目ID[k];
      借額[借数++] = 行.金額[k];
    } else if (行.貸借区分[k] == -1 && 貸数 < 貸ID.size()) {
      貸ID[貸数] = 行.科目ID[k];
      貸額[貸数++] = 行.金額[k];
    }
  }
  仕訳見出し 見出し;
  仕訳見出し読込み(番号, 見出し);
  QString 掛, 相手;
  {
    db::Query q(共通接続, "SELECT 摘要文, 仕先ID FROM 買掛元帳 WHERE 仕訳番号 = ?", {番号});
    if (q.next()) {
      掛 = q.text(0);
      相手 = q.text(1);
    }
  }
  {
    // Read after the payables ledger, so if both ledgers had a row for this number, the memo and
    // party from receivables would stand.
    db::Query q(共通接続, "SELECT 摘要文, 顧客ID FROM 売掛元帳 WHERE 仕訳番号 = ?", {番号});
    if (q.next()) {
      掛 = q.text(0);
      相手 = q.text(1);
    }
  }
  再編集用データセット(区分.isEmpty() ? QStringLiteral("その他振替") : 区分, 見出し.摘要文, 掛, {}, 相手, 借ID, 借額,
                       貸ID, 貸額);
}

void EasyJournalEditor::再編集用データセット(const QString& 処理項目, const QString& 摘要文, const QString& 掛摘要文,
                                             const QString& 説明, const QString& 相手先コード,
                                             const std::array<QString, 科目行数>& 借方ID,
                                             const std::array<double, 科目行数>& 借方金額,
                                             const std::array<QString, 科目行数>& 貸方ID,
                                             const std::array<double, 科目行数>& 貸方金額) {
  // Has to come first: it empties all rows and sets which side is frozen. The stored accounts and
  // amounts are laid over that.
  入力凍結設定(処理項目);
  Txt摘要文->setText(摘要文);
  Txt掛摘要文->setText(掛摘要文.trimmed());
  Txt説明->setText(説明);
  QString 氏名, かな, 住所, 電話;
  相手先住所氏名読込み(相手先コード.trimmed(), 氏名, かな, 住所, 電話);
  // A party code whose name can't be found is dropped, so the next save stores the template
  // without a party.
  if (相手先コード.trimmed().isEmpty() || 氏名.trimmed().isEmpty()) {
    Lbl相手先コード->clear();
    Txtかな名->clear();
    Lbl相手先名->clear();
  } else {
    Lbl相手先コード->setText(相手先コード.trimmed());
    Txtかな名->setText(かな.trimmed());
    Lbl相手先名->setText(氏名);
  }
  Com相手削除->setVisible(!Lbl相手先コード->text().trimmed().isEmpty());
  // An account the chart no longer has keeps its stored code in the box,
  // so that the save names it and the owner is told which one is gone.
  QStringList 無い科目;
  const auto 置く = [&無い科目](const std::array<QString, 科目行数>& ID, const std::array<double, 科目行数>& 額,
                              std::array<QLineEdit*, 科目行数>& 科, std::array<QLineEdit*, 科目行数>& 金,
                              const QString& 側) {
    // r counts filled boxes and i the stored entries, so gaps close: IDs of blank, A, B land in
    // rows 1 and 2, each with its own amount.
    size_t r = 0;
    for (size_t i = 0; i < ID.size(); ++i) {
      const QString id = ID[i].trimmed();
      if (id.isEmpty()) continue;
      const QString 名 = FUN科目名取得(id).trimmed();
      if (名.isEmpty())
        無い科目 << 側 + " " + QString::number(r + 1) + "行目の 科目コード [ " + id + " ] は 勘定科目に 登録されていません";
      科[r]->setText(名.isEmpty() ? id : 名);
      金[r]->setText(金額書式(額[i]));
      ++r;
    }
  };
  置く(借方ID, 借方金額, Txt振替借方科目, Txt振替借方金額, "借方");
  置く(貸方ID, 貸方金額, Txt振替貸方科目, Txt振替貸方金額, "貸方");
  // Kept until 開く, which tells it once the dialog is visible. Assigned on each load, so a notice
  // from an earlier load cannot linger.
  読込み時の注意_ = 無い科目.isEmpty() ? QString()
                                      : 無い科目.join(CR) + CR + CR + "保存する前に 有る勘定科目に 直して下さい";
  合計集計表示();
}

// ---------------------------------------------------------------- save

int EasyJournalEditor::FUN同一相手科目の有無チェック() const {
  for (QLineEdit* d : Txt振替借方科目) {
    if (d->text().trimmed().isEmpty()) continue;
    for (QLineEdit* c : Txt振替貸方科目)
      if (d->text() == c->text()) return 1;
  }
  return 0;
}

// Returns 0 when the template may be saved. Otherwise 文 holds the message and the number tells 保存
// where to put the focus: 1 the rows, 2 the memo, 3 the party. The first failing check decides.
int EasyJournalEditor::FUN保存前点検(QString& 文) {
  // Counts enabled boxes only. The fixed account fills every row of a frozen side and would
  // otherwise look like many accounts and fail the duplicate check.
  const auto 設定 = [](const QLineEdit* b) { return b->isEnabled() && !b->text().trimmed().isEmpty(); };
  int 借数 = 0, 貸数 = 0;
  for (int r = 0; r < 科目行数; ++r) {
    借数 += 設定(Txt振替借方科目[r]);
    貸数 += 設定(Txt振替貸方科目[r]);
  }
  if (借数 == 0 && 貸数 == 0) {
    文 = "勘定科目が 設定されてません";
    return 1;
  }
  // One side may be split, not both: three debits against one credit pass, two against two do not.
  if (借数 >= 2 && 貸数 >= 2) {
    文 = "借方か 貸方の どちらかの科目は１つでなければなりません";
    return 1;
  }
  const auto 重複 = [&](const std::array<QLineEdit*, 科目行数>& 欄) {
    for (int i = 0; i < 科目行数; ++i) {
      if (!設定(欄[i])) continue;
      for (int j = i + 1; j < 科目行数; ++j)
        if (欄[i]->text() == 欄[j]->text()) return true;
    }
    return false;
  };
  if (重複(Txt振替借方科目)) {
    文 = "借方に 同じ科目名が ２回以上 使われています";
    return 1;
  }
  if (重複(Txt振替貸方科目)) {
    文 = "貸方に 同じ科目名が ２回以上 使われています";
    return 1;
  }
  // Looks at frozen boxes as well, so a fixed or loaded account missing from the chart is found
  // too. A code left in a box by 再編集用データセット is meant to be caught here.
  const auto 未登録 = [](const std::array<QLineEdit*, 科目行数>& 欄) -> QLineEdit* {
    for (QLineEdit* b : 欄)
      if (!b->text().trimmed().isEmpty() && FUN科目名登録数(b->text()) == 1) return b;
    return nullptr;
  };
  if (QLineEdit* b = 未登録(Txt振替借方科目)) {
    文 = "借方科目名で [ " + b->text() + " ] の 科目名は 登録されていない科目です";
    return 1;
  }
  if (QLineEdit* b = 未登録(Txt振替貸方科目)) {
    文 = "貸方科目名で [ " + b->text() + " ] の 科目名は 登録されていない科目です";
    return 1;
  }
  if (FUN同一相手科目の有無チェック() == 1) {
    文 = "借方と貸方で同じ科目が有ります";
    return 1;
  }
  // Measured in bytes, not characters: 72 still passes, 73 does not.
  if (FUNバイト長(Txt説明->text().trimmed()) > 72) {
    文 = "説明文の 文字数が 多すぎます";
    return 2;
  }
  const QString 摘要 = Txt摘要文->text().trimmed();
  if (摘要.isEmpty()) {
    文 = "摘要文の欄が未入力です";
    return 2;
  }
  if (簡単仕訳::同名摘要文有無(摘要, int(値(Lbl番号->text())))) {
    文 = "同じ摘要文が既に登録されています" + CR + "既に有るリストと同じ摘要文は登録できません";
    return 2;
  }
  const QString 表示 = Comb処理項目->currentText();
  const QString 相手 = Lbl相手先コード->text();
  if (((表示 == "売掛金への振替処理" || 表示 == "売掛金の入金処理") && 相手 == "100000") ||
      ((表示 == "買掛金への振替処理" || 表示 == "買掛金の支払処理") && 相手 == "200000")) {
    文 = "相手先に " + Lbl相手先名->text() + " の 指定は出来ません";
    return 3;
  }
  return 0;
}

// Reduces a frozen side to the accounts that belong in the stored rows. データ書込み collects every
// filled account box, frozen or not, so without this the fixed account would be written once per
// row.
void EasyJournalEditor::凍結科目整理() {
  for (int r = 0; r < 科目行数; ++r) {
    if (凍結(Txt振替借方科目[r]) && Txt振替貸方科目[r]->text().trimmed().isEmpty()) Txt振替借方科目[r]->clear();
    if (凍結(Txt振替貸方科目[r]) && Txt振替借方科目[r]->text().trimmed().isEmpty()) Txt振替貸方科目[r]->clear();
  }
  // The derived total stands in row 1 and 合計集計表示 blanks the amounts below it, so the frozen
  // accounts of later rows go. With debits in rows 1 and 2, one credit account with the whole sum
  // remains.
  for (int r = 1; r < 科目行数; ++r) {
    if (凍結(Txt振替借方科目[r]) && !vb::IsNumeric(Txt振替借方金額[r]->text())) Txt振替借方科目[r]->clear();
    if (凍結(Txt振替貸方科目[r]) && !vb::IsNumeric(Txt振替貸方金額[r]->text())) Txt振替貸方科目[r]->clear();
  }
}

void EasyJournalEditor::データ書込み(const QString& 登録番号) {
  const QString 区分 = 現在区分();
  const QString 相手 = Lbl相手先コード->text().trimmed();
  const QString 摘要 = Txt摘要文->text().trimmed();
  const QString 掛 = Txt掛摘要文->text().trimmed();
  const QString 説明 = Txt説明->text().trimmed();
  struct 項 {
    QString id;
    double 額;
  };
  // Gathers one side without its empty rows, turning names back into IDs. The two sides are packed
  // separately, so a debit in row 3 and a credit in row 1 end up in the same stored row.
  const auto 集め = [](const std::array<QLineEdit*, 科目行数>& 科, const std::array<QLineEdit*, 科目行数>& 金) {
    std::vector<項> v;
    for (int r = 0; r < 科目行数; ++r)
      if (!科[r]->text().trimmed().isEmpty()) v.push_back({FUN科目ID取得(科[r]->text().trimmed()), 値(金[r]->text())});
    return v;
  };
  const auto 借 = 集め(Txt振替借方科目, Txt振替借方金額), 貸 = 集め(Txt振替貸方科目, Txt振替貸方金額);
  std::vector<簡単仕訳::雛形行> 行;
  // Writes as many rows as the longer side has. With three debits and one credit there are three
  // rows, and the credit fields of the second and third hold a blank and 0.
  for (size_t i = 0; i < size_t(科目行数); ++i) {
    if (i >= 借.size() && i >= 貸.size()) break;
    簡単仕訳::雛形行 r;
    r.処理項目 = 区分.isEmpty() ? "  " : 区分;
    r.摘要文 = 摘要.isEmpty() ? "  " : 摘要;
    r.説明項目 = 説明.isEmpty() ? " " : 説明;
    r.貸方科目 = i < 貸.size() ? 貸[i].id : " ";
    r.貸方金額 = 数値文字(i < 貸.size() ? 貸[i].額 : 0);
    r.借方科目 = i < 借.size() ? 借[i].id : " ";
    r.借方金額 = 数値文字(i < 借.size() ? 借[i].額 : 0);
    // Empty texts are stored as blanks, which is why the loader trims the kind, the party code and
    // the account IDs before testing them for empty.
    r.相手先コード = 相手.isEmpty() ? " " : 相手;
    r.掛摘要文 = 掛.isEmpty() ? " " : 掛;
    行.push_back(r);
  }
  簡単仕訳::雛形書込み(int(値(QString(登録番号))), 行);
}

void EasyJournalEditor::保存() {
  QString 文;
  const int 結果 = FUN保存前点検(文);
  if (結果 == 0) {
    // Both buttons are off while the question and the write run, so neither a second save nor a
    // close can start in between. Answering No turns them on again; after a write the dialog
    // closes with accept.
    Com保存->setEnabled(false);
    Comキャンセル->setEnabled(false);
    凍結科目整理();
    // The question is about the rows: the help over them is put away.
    Txt_MSG->hide();
    const QString 十 = QString(10, u' ');
    if (MsgBox(十 + "保存(書込み)します。" + "\n\r" + 十 + "確認よろしいですか" + 十,
               msgbox::vbYesNo | msgbox::vbInformation) == msgbox::vbYes) {
      データ書込み(Lbl番号->text().trimmed());
      完了区分_ = "完了";
      accept();
    } else {
      Com保存->setEnabled(true);
      Comキャンセル->setEnabled(true);
    }
    return;
  }
  MsgBox(文, msgbox::vbOKOnly | msgbox::vbCritical);
  if (結果 == 1) {
    Frmその他の振替->show();
    行一へ();
  } else if (結果 == 2) {
    Txt摘要文->setFocus();
  } else {
    Txtかな名->setFocus();
  }
  完了区分_ = "未完";
}

// ---------------------------------------------------------------- events

bool EasyJournalEditor::eventFilter(QObject* o, QEvent* e) {
  // The whole filter body is a lambda so that one fault handler can run it and supply the filter's
  // result. Returning true consumes the event: Enter then does not go on to the dialog, where it
  // could press a default button.
  const auto 処理 = [&]() -> bool {
    if (o == Comb処理項目 || (Comb処理項目->lineEdit() && o == Comb処理項目->lineEdit())) {
      // Focus events for which 窓切替 is true are passed over, here and in the branches below, so
      // neither the help nor the checks on leaving run for them.
      if (e->type() == QEvent::FocusIn && !box_events::窓切替(e) && 登録モード_ == "新規入力") {
        QString g = " " + CRLF + " 処理項目は 下記を参考にして プルダウンボックスより 選んで下さい。" + CRLF + CRLF + CRLF;
        const QStringList 行{
            " 売掛金の入金処理　　 = 得意先から現金や小切手での入金は勿論　相殺処理も該当します",
            " 売掛金への振替処理　 = 得意先へ売上以外の代金をつけ(掛払い)で請求する場合",
            " 買掛金の支払処理 　　= 仕入先へ現金や小切手での支払は勿論　リベート等の相殺処理も該当します",
            " 買掛金への振替処理 　= 仕入先へ商品代金以外の支払をつけ(掛払い)にする時の処理",
            " その他の現金入金処理 = 上の３項目までに 当てはまらない 現金の入金処理",
            " その他の現金出金処理 = 上の４項目までに 当てはまらない 現金の出金処理",
            " " + 主力口座名 + "の入金処理　 = 上の５項目までに 当てはまらない 口座の入金処理",
            " " + 主力口座名 + "の出金処理 　= 上の６項目までに 当てはまらない 口座の出金処理",
            " その他の振替処理 　　= 上のどの項目にも 当てはまらない 処理"};
        for (const QString& l : 行) g += l + CRLF + CRLF;
        Txt_MSG->setPlainText(g);
        control_array::配置(Txt_MSG, {200, control_array::配置値(Comb処理項目).bottom() + 100, 9700, 4500});
        Txt_MSG->show();
        Txt_MSG->raise();
      } else if (e->type() == QEvent::FocusOut && !box_events::窓切替(e)) {
        Txt_MSG->hide();
      } else if (e->type() == QEvent::KeyPress && Enterか(static_cast<QKeyEvent*>(e))) {
        区分Enter();
        return true;
      }
      return false;
    }
    auto* 欄 = qobject_cast<QLineEdit*>(o);
    if (!欄) return false;
    if (欄 == Txtかな名) {
      if (e->type() == QEvent::FocusIn && !box_events::窓切替(e)) {
        // The hint is shown only while a new template has no party yet.
        if (登録モード_ == "新規入力" && Lbl相手先コード->text().isEmpty()) {
          const QString 種 = 現在区分() == "売掛入金" || 現在区分() == "売掛振替" ? "得意先" : "仕入先";
          Txt_MSG->setPlainText("いつも 相手先が 決っている場合だけ 相手先(" + 種 + ")を 設定します" + CRLF + CRLF +
                                "その都度 相手先が 変わる場合は 設定せず次へ進みます" + CRLF + CRLF +
                                "Enterキーを押すと次へ進めます");
          const QRectF 枠位置 = control_array::配置値(Frm相手先);
          control_array::配置(Txt_MSG, {2300, 枠位置.bottom() + 100, 5600, 1600});
          Txt_MSG->show();
          Txt_MSG->raise();
        }
        Com相手先参照->show();
        Com相手削除->setVisible(!Txtかな名->text().isEmpty());
      } else if (e->type() == QEvent::FocusOut && !box_events::窓切替(e)) {
        Txt_MSG->hide();
        Com相手先参照->hide();
        // Emptying the reading removes the party. The code label is what gets saved, so it must
        // not outlive the text the user erased.
        if (Txtかな名->text().isEmpty()) {
          Lbl相手先コード->clear();
          Lbl相手先名->clear();
          Com相手削除->hide();
        } else {
          Com相手削除->show();
        }
      } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F9) {
          相手先選択(現在区分(), {});
          if (Lbl相手先コード->text().isEmpty())
            Txtかな名->setFocus();
          else
            相手先後移動();
          return true;
        }
        if (Enterか(k)) {
          // Enter on an empty box skips the picker and goes on without a party, for templates
          // whose party changes each time.
          if (!Txtかな名->text().trimmed().isEmpty()) 相手先選択(現在区分(), Txtかな名->text());
          相手先後移動();
          return true;
        }
      }
      return false;
    }
    if (欄 == Txt摘要文) {
      if (e->type() == QEvent::FocusIn && !box_events::窓切替(e)) {
        // Japanese text: the input method stays on for the memo.
        入力モード設定(欄, 入力モード::日本語);
      } else if (e->type() == QEvent::FocusOut && !box_events::窓切替(e)) {
        摘要文長さ点検(欄);
      } else if (e->type() == QEvent::KeyPress && Enterか(static_cast<QKeyEvent*>(e))) {
        if (Frame掛コメント用枠->isVisible())
          Txt掛摘要文->setFocus();
        else
          Txt説明->setFocus();
        return true;
      }
      return false;
    }
    if (e->type() == QEvent::KeyPress && Enterか(static_cast<QKeyEvent*>(e))) {
      if (欄 == Txt掛摘要文) {
        Txt説明->setFocus();
        return true;
      }
      if (欄 == Txt説明) {
        Com保存->setFocus();
        return true;
      }
    }
    // The remaining boxes belong to the rows. The index is checked before it is used on the four
    // arrays; a box with an index outside them keeps its normal behaviour.
    const int r = control_array::番号(欄);
    if (r < 0 || r >= 科目行数) return false;
    const size_t i = size_t(r);
    const bool 借科 = 欄 == Txt振替借方科目[i], 貸科 = 欄 == Txt振替貸方科目[i];
    const bool 借金 = 欄 == Txt振替借方金額[i], 貸金 = 欄 == Txt振替貸方金額[i];
    if (借科 || 貸科) {
      if (e->type() == QEvent::FocusIn && !box_events::窓切替(e)) {
        // Noted on entry for 科目参照, which may be started from the button after the focus has moved.
        科目参照行_ = r;
        科目参照借_ = 借科;
        // Over the box's column on the heading line, at the column's right
        // end: left of the box it would cover the row number or the amount
        // of the debit side.
        const QRectF b = control_array::配置値(欄), a = control_array::配置値(Frmその他の振替);
        const QRectF 釦 = control_array::配置値(Com科目参照);
        // The box and heading positions are relative to the frame, so its offset is added. For the
        // debit column that is 300 + 2900 - 900 = 2300, just right of the heading, which ends at
        // 2250.
        control_array::配置(Com科目参照, {a.left() + b.right() - 釦.width(), a.top() + 見出し上, 釦.width(), 見出し高});
        Com科目参照->show();
        Com科目参照->raise();
      } else if (e->type() == QEvent::FocusOut && !box_events::窓切替(e)) {
        科目欄離脱(欄, r, 借科);
      } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F9) {
          科目参照();
          return true;
        }
        // Across to the other side's box while it is free; against a
        // frozen side the arrows move the caret as in any box.
        if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right) {
          QLineEdit* 先 = (借科 ? Txt振替貸方科目 : Txt振替借方科目)[i];
          if (!先->isEnabled()) return false;
          先->setFocus();
          return true;
        }
        if (終了キー(k)) {
          Txt摘要文->setFocus();
          return true;
        }
        // Tab out of a typed code or reading finds the account as Enter
        // does: a code left as it was would stand for no account.
        if (Enterか(k) || (k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier &&
                          !欄->text().trimmed().isEmpty())) {
          科目Enter(欄, r, 借科);
          return true;
        }
      }
      return false;
    }
    if (借金 || 貸金) {
      if (e->type() == QEvent::FocusIn && !box_events::窓切替(e)) {
        電卓対象行_ = r;
        電卓対象借_ = 借金;
        const QRectF b = control_array::配置値(欄), a = control_array::配置値(Frmその他の振替);
        const QRectF w = control_array::配置値(this);
        // The box lies in the frame and the frame in the dialog, so the three left edges are added
        // to give the calculator its place; the top is set 300 below the box's lower edge.
        電卓表示左_ = a.left() + w.left() + b.left();
        電卓表示上_ = a.top() + w.top() + b.top() + b.height() + 300;
        Com電卓->show();
        Com電卓->raise();
      } else if (e->type() == QEvent::FocusOut && !box_events::窓切替(e)) {
        金額欄離脱(欄, r, 借金);
      } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (終了キー(k)) {
          Txt摘要文->setFocus();
          return true;
        }
        if (Enterか(k)) {
          // Enter moves to the account of the next row on the same side, wrapping from the last
          // row to the first. If that side is frozen, the other side's box of that row is taken.
          const size_t n = (i + 1) % size_t(科目行数);
          QLineEdit* 先 = (借金 ? Txt振替借方科目 : Txt振替貸方科目)[n];
          if (!先->isEnabled()) 先 = (借金 ? Txt振替貸方科目 : Txt振替借方科目)[n];
          先->setFocus();
          return true;
        }
        if (k->key() == Qt::Key_F9) {
          電卓();
          欄->setFocus();
          return true;
        }
      }
    }
    return false;
  };
  return 障害時は処理済み(this, 処理);
}
