/*
 * Lets the operator view and edit one customer's goods in a fixed grid of rows and writes them
 * back on request. 保有データ読込み fills 行記録, 保有データ表示 puts it into the boxes, and Com保存_Click has
 * 画面上データー変数に取込み collect the boxes into 行記録 again before storing it. Both openings load the rows
 * before the modal run starts; the one after a sale also fills a candidate combo in every row.
 * Events of the row boxes pass through eventFilter to キー, 入った and 出た, which share 入力中行 and 参照中の欄.
 * Positions are in twips.
 */
#include "masters/ui/owned_goods_screen.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/row_boxes.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/wheel_scroll.h"

using namespace control_array;
using msgbox::MsgBox;
using row_boxes::Enter;
using row_boxes::ボタン;
using row_boxes::ラベル;
using row_boxes::日付表示;

namespace {

constexpr double 行高 = 270;
constexpr double 行上端 = 60;  // row 1 within the row frame, just inside its border
constexpr double 最大幅 = 11150;
// Columns in the row frame (and their headings in the strip above).
constexpr double 左_品種 = 60, 幅_品種 = 1335;
constexpr double 左_品名 = 左_品種 + 幅_品種, 幅_品名 = 3060;
constexpr double 左_日付 = 左_品名 + 幅_品名, 幅_日付 = 1185;
constexpr double 左_メーカー = 左_日付 + 幅_日付, 幅_メーカー = 1230;
constexpr double 左_購入店 = 左_メーカー + 幅_メーカー, 幅_購入店 = 615;
constexpr double 左_購入額 = 左_購入店 + 幅_購入店, 幅_購入額 = 1110;
// The candidate box is narrowed from 2100 so that the row frame fits the
// viewport of the widest normal window (11150 less 600).
constexpr double 左_候補 = 左_購入額 + 幅_購入額 + 45, 幅_候補 = 1850;
constexpr double 帯上 = 480, 帯高 = 600;
constexpr double 窓上 = 帯上 + 帯高;

const QString 分類ヒント =
    QStringLiteral("F9　= 一覧表示 　又は　　* + ｶﾅ文字　= 含れる文字一覧  又は  コード番号　で　入力");

}  // namespace

OwnedGoodsScreen::OwnedGoodsScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("顧客保有商品"));
  setWindowTitle(QStringLiteral("顧客保有商品"));
  setProperty("HelpContextID", 117);
  resize(screen::twipsToPixelsX(最大幅), screen::twipsToPixelsY(6705));

  auto 枠 = [](QWidget* p, const char* name, QRectF r) {
    auto* f = new QFrame(p);
    f->setObjectName(QString::fromUtf8(name));
    配置(f, r);
    return f;
  };

  ラベル(this, "Lbl顧客コード名", QStringLiteral("顧客ｺｰﾄﾞ"), {120, 120, 900, 300});
  Lbl顧客コード = ラベル(this, "Lbl顧客コード", {}, {1050, 90, 1000, 330}, true);
  ラベル(this, "Lbl氏名_名", QStringLiteral("氏 名"), {2300, 120, 600, 300});
  Lbl氏名 = ラベル(this, "Lbl氏名", {}, {2950, 90, 4000, 330}, true);
  Label2 = ラベル(this, "Label2", QStringLiteral("保有商品欄"), {7500, 120, 2000, 300});

  Picture2 = 枠(this, "Picture2", {120, 帯上, 10800, 帯高});
  Com熟語選択 = ボタン(Picture2, "Com熟語選択", {}, {左_品種, 0, 1800, 300});
  Com日付入力 = ボタン(Picture2, "Com日付入力", QStringLiteral("[F9]　日付入力"), {左_日付, 0, 1800, 300});
  row_boxes::浮きボタン(this, {Com熟語選択, Com日付入力});
  Lbl保有品種 = ラベル(Picture2, "Lbl保有品種", QStringLiteral(" 品  種"), {左_品種, 330, 幅_品種, 270});
  ラベル(Picture2, "Lbl型式_2", QStringLiteral("  品  名"), {左_品名, 330, 幅_品名, 270});
  ラベル(Picture2, "Lbl購入年月日", QStringLiteral(" 購入年月日"), {左_日付, 330, 幅_日付, 270});
  Lblメーカー名 = ラベル(Picture2, "Lblメーカー名", QStringLiteral(" メーカー名"), {左_メーカー, 330, 幅_メーカー, 270});
  ラベル(Picture2, "Lbl購入店", QStringLiteral("購入店"), {左_購入店, 330, 幅_購入店, 270});
  ラベル(Picture2, "Lbl購入額", QStringLiteral("購入額"), {左_購入額, 330, 幅_購入額, 270});
  Lbl保有候補 = ラベル(Picture2, "Lbl保有候補", QStringLiteral("保有登録候補"), {左_候補, 330, 幅_候補, 270});

  Picture外側 = 枠(this, "Picture外側", {120, 窓上, 10800, 4605});
  // Uncaptioned: the title Label2 names the list, and a caption drawn here
  // would stand between the headings and the first row.
  FLm保有商品欄 = new QGroupBox(Picture外側);
  FLm保有商品欄->setObjectName(QStringLiteral("FLm保有商品欄"));
  Frame_VS = 枠(this, "Frame_VS", {10920, 帯上, 255, 帯高 + 4605});
  VScroll1 = new QScrollBar(Qt::Vertical, Frame_VS);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  Frm操作枠 = 枠(this, "Frm操作枠", {6700, 5800, 4300, 620});
  Com保有戻す = ボタン(Frm操作枠, "Com保有戻す", QStringLiteral("元に戻す"), {100, 100, 1300, 420});
  Com保有戻す->setToolTip(QStringLiteral("間違った保有欄にセットした時 取り消します"));
  Com保存 = ボタン(Frm操作枠, "Com保存", QStringLiteral("保存"), {1500, 100, 1300, 420});
  Com戻る = ボタン(Frm操作枠, "Com戻る", QStringLiteral("閉じる"), {2900, 100, 1300, 420});

  // Load.
  保有欄行数 = int(設定値数値(FUN設定値読込み(QStringLiteral("保有商品登録最大数"))));
  if (保有欄行数 < 1) 保有欄行数 = 20;
  // One place more than there are rows, so that row n is element n; the box columns keep their
  // template in element 0 and count the same way.
  行記録.resize(保有欄行数 + 1);
  保有行消去();
  候補商品ID = QStringList(31, QString());
  候補金額 = QVector<double>(31, 0);
  フォーム位置復元(this, 11150, 5200);
  購入日既定値 = 処理日付;
  Lbl保有品種->setText(分類1見出し);
  Lblメーカー名->setText(分類2見出し);
  VScroll1->setSingleStep(50);
  VScroll1->setPageStep(100);
  Lbl保有候補->hide();
  Com保有戻す->hide();

  const double 枠高 = (保有欄行数 + 1) * 行高;
  配置(FLm保有商品欄, {0, 0, 左_候補 + 幅_候補 + 60, 枠高});
  Frm保有候補 = 枠(FLm保有商品欄, "Frm保有候補", {左_候補, 0, 幅_候補, 枠高});
  Frm保有候補->setFrameShape(QFrame::NoFrame);
  Frm保有候補->hide();

  using row_boxes::原型;
  Txt保有品種 = {原型(FLm保有商品欄, "Txt保有品種", {左_品種, 行上端, 幅_品種, 行高})};
  Txt型式_2 = {原型(FLm保有商品欄, "Txt型式_2", {左_品名, 行上端, 幅_品名, 行高})};
  Txt購入年月日 = {原型(FLm保有商品欄, "Txt購入年月日", {左_日付, 行上端, 幅_日付, 行高})};
  Txtメーカー名 = {原型(FLm保有商品欄, "Txtメーカー名", {左_メーカー, 行上端, 幅_メーカー, 行高})};
  Txt購入店 = {原型(FLm保有商品欄, "Txt購入店", {左_購入店, 行上端, 幅_購入店, 行高})};
  Txt購入額 = {原型(FLm保有商品欄, "Txt購入額", {左_購入額, 行上端, 幅_購入額, 行高})};
  // Takes the same rectangle as the price box, because the 商品ID box of every row is hidden below
  // and only carries the ID from the record to the save.
  Txt商品ID = {原型(FLm保有商品欄, "Txt商品ID", {左_購入額, 行上端, 幅_購入額, 行高})};
  for (QLineEdit* e : {Txt保有品種[0], Txtメーカー名[0]}) {
    e->setToolTip(分類ヒント);
    入力モード設定(e, 入力モード::日本語);
  }
  Txt購入年月日[0]->setToolTip(QStringLiteral("F9 = 日付入力ボックス"));
  入力モード設定(Txt購入年月日[0], 入力モード::オフ);
  入力モード設定(Txt購入額[0], 入力モード::オフ);
  Txt購入店[0]->setAlignment(Qt::AlignCenter);
  Txt購入店[0]->setMaxLength(2);
  Txt購入額[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* 候補原型 = new QComboBox(Frm保有候補);
  候補原型->setObjectName(QStringLiteral("Combo品ID"));
  候補原型->setProperty("index", 0);
  配置(候補原型, {0, 行上端, 幅_候補, 行高});
  候補原型->hide();
  Combo品ID = {候補原型};

  for (int n = 1; n <= 保有欄行数; ++n) {
    const double 上 = 行上端 + (n - 1) * 行高;
    auto* c = new QComboBox(Frm保有候補);
    c->setObjectName(QStringLiteral("Combo品ID"));
    c->setProperty("index", n);
    配置(c, {0, 上, 幅_候補, 行高});
    // activated is emitted only for the user's own choice, so the setCurrentIndex(-1) calls in
    // 登録準備 and Com保有戻す_Click do not overwrite a row.
    connect(c, qOverload<int>(&QComboBox::activated), this, [this, n] { 障害表示(this, [&] { Combo品ID_Click(n); }); });
    Combo品ID << c;
    for (QVector<QLineEdit*>* 列 : {&Txt保有品種, &Txt型式_2, &Txt購入年月日, &Txtメーカー名, &Txt購入店, &Txt購入額, &Txt商品ID})
      *列 << row_boxes::複製((*列)[0], n, 上, this);
    Txt商品ID[n]->hide();
  }

  VScroll1->setRange(0, 0);
  wheel_scroll::棒に渡す(Picture外側, VScroll1);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(FLm保有商品欄, -v); });
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com保存_Click(); }); });
  connect(Com戻る, &QPushButton::clicked, this, &QDialog::reject);
  connect(Com保有戻す, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com保有戻す_Click(); }); });
  配置し直す();
}

// ---- openings ----

void OwnedGoodsScreen::表示準備(const QString& 顧客ID) {
  Lbl顧客コード->setText(顧客ID);
  購入日既定値 = 処理日付;
  保有データ読込み(顧客ID);
  保有データ表示();
}

void OwnedGoodsScreen::保有表示(const QString& 顧客ID) {
  表示準備(顧客ID);
  実行();
}

void OwnedGoodsScreen::登録準備(const QString& 顧客ID, const QStringList& 商品ID, const QVector<double>& 金額,
                                const QString& 売上日) {
  変数初期化();
  Frm保有候補->show();
  Lbl保有候補->show();
  Lbl顧客コード->setText(顧客ID);
  保有データ読込み(顧客ID);
  保有データ表示();
  購入日既定値 = 売上日;
  int 次 = 0;
  for (int i = 0; i < 30 && i < 商品ID.size(); ++i) {
    // Empty lines are closed up so that a combo index is also an index into 候補商品ID: IDs "A", "",
    // "B" with amounts 100, 0, 300 leave A with 100 in place 0 and B with 300 in place 1.
    if (商品ID[i].trimmed().isEmpty()) continue;
    候補商品ID[次] = 商品ID[i];
    候補金額[次] = i < 金額.size() ? 金額[i] : 0;
    ++次;
  }
  QStringList 名;
  for (int k = 0; k < 次; ++k) 名 << FUN型式(候補商品ID[k]);
  for (int n = 1; n <= 保有欄行数; ++n) {
    Combo品ID[n]->addItems(名);
    // addItems makes the first name current in an empty combo; -1 takes that back, so no row looks
    // as if a candidate had been chosen.
    Combo品ID[n]->setCurrentIndex(-1);
  }
}

void OwnedGoodsScreen::顧客保有欄登録(const QString& 顧客ID, const QStringList& 商品ID, const QVector<double>& 金額,
                                      const QString& 売上日) {
  登録準備(顧客ID, 商品ID, 金額, 売上日);
  実行();
}

void OwnedGoodsScreen::実行() { exec(); }

void OwnedGoodsScreen::done(int r) {
  // accept and reject both end in done, so the position is saved whichever way the screen closes,
  // and before the window is hidden.
  障害表示(this, [&] { フォーム位置保存(this); });
  QDialog::done(r);
}

// ---- rows and records ----

void OwnedGoodsScreen::保有行消去() {
  // The :: is needed: inside the class the plain name finds this member, which takes no argument,
  // and hides the free function that clears one record.
  for (保有行記録& r : 行記録) ::保有行消去(r);
}

void OwnedGoodsScreen::変数初期化() {
  for (int i = 0; i < 30; ++i) {
    候補商品ID[i].clear();
    候補金額[i] = 0;
  }
}

void OwnedGoodsScreen::保有データ読込み(const QString& 顧客ID) {
  QString 氏名;
  QVector<保有行記録> 読込み;
  if (!::保有データ読込み(顧客ID, 保有欄行数, 氏名, 読込み)) return;
  Lbl顧客コード->setText(顧客ID);
  Lbl氏名->setText(FUNバイト長(氏名) > 36 ? 幅で切る(氏名, 18) : 氏名);
  // 保有データ表示 indexes 1 to 保有欄行数 without a check, so the list read must have at least 保有欄行数 + 1
  // places.
  行記録 = 読込み;
}

void OwnedGoodsScreen::保有データ表示() {
  表示品名_ = 表示価格_ = QStringList(保有欄行数 + 1, QString());
  元品名_ = QVector<QString>(保有欄行数 + 1);
  元価格_ = QVector<double>(保有欄行数 + 1, 0);
  for (int n = 1; n <= 保有欄行数; ++n) {
    const 保有行記録& r = 行記録[n];
    Txt商品ID[n]->setText(r.商品ID.trimmed());
    Txt保有品種[n]->setText(FUN分類1名取得(r.分類1ID).trimmed());
    Txtメーカー名[n]->setText(FUN分類2名取得(r.分類2ID).trimmed());
    Txt購入年月日[n]->setText(日付表示(r.購入年月日));
    Txt型式_2[n]->setText(r.品名.trimmed());
    Txt購入店[n]->setText(r.メモ.trimmed());
    Txt購入額[n]->setText(vb::Format(r.購入価格, "#,###"));
    // Read back from the box, not taken from the record, so that the comparison at saving is
    // against exactly what the box held. The stored value is kept as well, because trimming and
    // formatting lose detail.
    表示品名_[n] = Txt型式_2[n]->text();
    表示価格_[n] = Txt購入額[n]->text();
    元品名_[n] = r.品名;
    元価格_[n] = r.購入価格;
  }
}

void OwnedGoodsScreen::画面上データー変数に取込み() {
  for (int n = 1; n <= 保有欄行数; ++n) {
    保有行記録& r = 行記録[n];
    r.商品ID = 保有固定幅(Txt商品ID[n]->text(), 6);
    r.分類1ID = 保有固定幅(FUN分類1ID取得(Txt保有品種[n]->text().trimmed()), 4);
    r.分類2ID = 保有固定幅(FUN分類2ID取得(Txtメーカー名[n]->text().trimmed()), 4);
    QString 日付 = Txt購入年月日[n]->text().trimmed();
    const QString 西暦 = 日付.isEmpty() ? QString() : FUN日付入力変換(日付, QStringLiteral("yyyy/mm/dd"));
    // Com保存_Click stops at faulty dates beforehand; text that still fails the conversion here is
    // stored blank, as an empty box is.
    r.購入年月日 = 保有固定幅(西暦 == "エラー" ? QString() : 西暦, 10);
    const QString 品名 = Txt型式_2[n]->text();
    // An untouched name goes back as it was stored, not as the trimmed text shown. The size test
    // covers a call made before 保有データ表示 has filled the lists.
    r.品名 = n < 表示品名_.size() && 品名 == 表示品名_[n] ? 元品名_[n] : 保有固定幅(品名, 20);
    r.メモ = 保有固定幅(Txt購入店[n]->text(), 1);
    QString 額 = Txt購入額[n]->text();
    // A stored 1234.4 is shown as 1,234; left alone it is saved as 1234.4 again, while a changed
    // text is parsed without its commas.
    r.購入価格 = n < 表示価格_.size() && 額 == 表示価格_[n] ? 元価格_[n] : FUNコンマ除去数値(額);
  }
}

// ---- buttons ----

void OwnedGoodsScreen::Com保存_Click() {
  if (const int n = row_boxes::日付誤り行(Txt購入年月日, 保有欄行数)) {
    MsgBox("[ " + QString::number(n) + " ]行目の 日付の設定間違い");
    見える所へ(n);
    Txt購入年月日[n]->setFocus();
    return;
  }
  if (MsgBox(QStringLiteral("保有データを保存します。"), msgbox::vbYesNo + msgbox::vbExclamation) == msgbox::vbNo) return;
  画面上データー変数に取込み();
  保有欄の保存(Lbl顧客コード->text(), 行記録);
  accept();
}

void OwnedGoodsScreen::Com保有戻す_Click() {
  Com保有戻す->hide();
  // Rereads the stored list, so everything unsaved in all rows is dropped, typed text included,
  // not just the last candidate chosen.
  保有データ読込み(Lbl顧客コード->text());
  保有データ表示();
  for (int n = 1; n <= 保有欄行数; ++n) Combo品ID[n]->setCurrentIndex(-1);
}

void OwnedGoodsScreen::Combo品ID_Click(int n) {
  const int k = Combo品ID[n]->currentIndex();
  if (k < 0) return;
  Com保有戻す->show();
  QString 品名, 分類2名, 分類1名;
  商品(候補商品ID[k], 品名, 分類2名, 分類1名);
  Txt商品ID[n]->setText(候補商品ID[k]);
  Txt保有品種[n]->setText(分類1名.trimmed());
  Txtメーカー名[n]->setText(分類2名.trimmed());
  Txt型式_2[n]->setText(品名.trimmed());
  // Up to 15 digits, as the default of 6 would turn 1234567 into 1.23457e+06. 購入額Enter then adds
  // the commas and moves the focus on to the next row.
  Txt購入額[n]->setText(QString::number(候補金額[k], 'g', 15));
  購入額Enter(n);
  Txt購入店[n]->setText(QStringLiteral("T"));
  Txt購入年月日[n]->setText(FUN日付変換(購入日既定値, QStringLiteral("g ee mm dd"), 日付エラー文));
  Com日付入力->hide();
}

void OwnedGoodsScreen::参照ボタン() {
  const int n = 入力中行;
  row_boxes::分類参照(参照中の欄, 参照マスター名, Txt保有品種.value(n), Txt型式_2.value(n), Txtメーカー名.value(n),
                      Txt購入店.value(n));
}

void OwnedGoodsScreen::日付ボタン() {
  const int n = 入力中行;
  // Row 0 is the hidden template and also the value 入力中行 has before a category or date box is
  // entered, so it is refused.
  if (n < 1 || n > 保有欄行数) return;
  QLineEdit* e = Txt購入年月日[n];
  if (!row_boxes::日付選択(e, QPoint(e->width(), 0))) return;
  Com日付入力->hide();
  Txtメーカー名[n]->setFocus();
}

// ---- keys and focus ----

void OwnedGoodsScreen::分類Enter(QLineEdit* w, int n, bool 分類1) {
  row_boxes::分類確定(this, w, 分類1 ? Txt型式_2[n] : Txt購入店[n], 分類1, 入力前の値);
}

void OwnedGoodsScreen::購入額Enter(int n) {
  QString t = Txt購入額[n]->text();
  Txt購入額[n]->setText(vb::Format(FUNコンマ除去数値(t), "#,###"));
  if (n >= 保有欄行数) {
    // Scrolled to 0 before the focus moves, because coming from further down 見える所へ would stop at
    // the top of row 1, 60, and cut off the margin above it.
    VScroll1->setValue(0);
    Txt保有品種[1]->setFocus();
  } else {
    Txt保有品種[n + 1]->setFocus();
  }
}

bool OwnedGoodsScreen::キー(QLineEdit* w, int n, QKeyEvent* k) {
  const bool 改行 = Enter(k), F9 = k->key() == Qt::Key_F9;
  if (w == Txt保有品種[n] || w == Txtメーカー名[n]) {
    if (F9) 参照ボタン();
    else if (改行) 分類Enter(w, n, w == Txt保有品種[n]);
    return F9 || 改行;
  }
  if (w == Txt購入年月日[n]) {
    if (F9) 日付ボタン();
    else if (改行) row_boxes::日付確定(w, Txtメーカー名[n], QStringLiteral("購入年月日の入力間違い"), msgbox::vbOKOnly, true);
    return F9 || 改行;
  }
  // Enter walks along the row: 品種, 品名, 購入年月日, メーカー名, 購入店, 購入額, then 品種 of the next row. F9 has a
  // meaning only in the category and date boxes above, so from here on it is left unhandled.
  if (!改行) return false;
  if (w == Txt型式_2[n]) Txt購入年月日[n]->setFocus();
  else if (w == Txt購入店[n]) Txt購入額[n]->setFocus();
  else if (w == Txt購入額[n]) 購入額Enter(n);
  else return false;
  return true;
}

void OwnedGoodsScreen::入った(QLineEdit* w, int n) {
  見える所へ(n);
  const bool 分類1 = w == Txt保有品種[n];
  if (分類1 || w == Txtメーカー名[n]) {
    Com熟語選択->setText("[F9] " + (分類1 ? 分類1見出し : 分類2見出し) + "参照");
    左上設定(Com熟語選択, 分類1 ? 左_品種 : 左_メーカー, 0);
    参照中の欄 = w;
    入力中行 = n;
    参照マスター名 = 分類1 ? QStringLiteral("MT_分類1") : QStringLiteral("MT_分類2");
    入力前の値 = w->text();
    Com熟語選択->show();
  } else if (w == Txt購入年月日[n]) {
    入力中行 = n;
    Com日付入力->show();
  }
}

void OwnedGoodsScreen::出た(QLineEdit* w, int n) {
  if (w == Txt保有品種[n]) {
    // The typed text is turned into an ID and back, so the box shows the name that belongs to the
    // ID; the save looks the ID up from that name again.
    w->setText(FUN分類1名取得(FUN分類1ID取得(w->text().trimmed())).trimmed());
    Com熟語選択->hide();
  } else if (w == Txtメーカー名[n]) {
    w->setText(FUN分類2名取得(FUN分類2ID取得(w->text().trimmed())).trimmed());
    Com熟語選択->hide();
  } else if (w == Txt購入年月日[n]) {
    Com日付入力->hide();
  }
}

// A row that takes the focus is scrolled into the viewport.
void OwnedGoodsScreen::見える所へ(int n) {
  const double 上 = 行上端 + (n - 1) * 行高, 窓高 = 配置値(Picture外側).height();
  // With a viewport of 4605 and the scroll at 0, row 18 starts at 4650 and ends at 4920, so the
  // list scrolls to 4920 - 4605 = 315. Going back to row 1 then finds its top, 60, above 315 and
  // scrolls to 60.
  const int v = VScroll1->value();
  if (上 < v) VScroll1->setValue(int(上));
  else if (上 + 行高 > v + 窓高) VScroll1->setValue(std::min(VScroll1->maximum(), int(上 + 行高 - 窓高)));
}

bool OwnedGoodsScreen::eventFilter(QObject* o, QEvent* e) {
  return row_boxes::画面振分け(this, o, e, &OwnedGoodsScreen::入った, &OwnedGoodsScreen::出た, &OwnedGoodsScreen::キー);
}

void OwnedGoodsScreen::keyPressEvent(QKeyEvent* e) {
  // Only the buttons and the close box close the screen.
  if (e->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(e);
}

void OwnedGoodsScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Only a window in its normal state is held to the widest width; a maximized one may be wider.
  // The resize brings another resizeEvent, which does the layout, so this one stops.
  if (windowState() == Qt::WindowNoState && width() > screen::twipsToPixelsX(最大幅)) {
    resize(screen::twipsToPixelsX(最大幅), height());
    return;
  }
  配置し直す();
}

void OwnedGoodsScreen::配置し直す() {
  const double 幅 = screen::pixelsToTwipsX(width()), 高 = screen::pixelsToTwipsY(height());
  QRectF 窓 = 配置値(Picture外側);
  // All but 2100 of the window's height goes to the viewport: 6705 gives 4605. At 2100 or less the
  // previous height is kept, so it never becomes zero or negative.
  if (高 > 2100) 窓.setHeight(高 - 2100);
  窓.setWidth(std::max(0.0, 幅 - 600));
  配置(Picture外側, 窓);
  // The heading strip spans the viewport, the scroll bar's frame beside both.
  QRectF 帯 = 配置値(Picture2);
  帯.setWidth(窓.width());
  配置(Picture2, 帯);
  配置(Frame_VS, {窓.right(), 帯上, 配置値(Frame_VS).width(), 窓.height() + 帯高});
  配置(VScroll1, {0, 0, 配置値(Frame_VS).width(), 窓.height() + 帯高});
  const QRectF b = 配置値(Frm操作枠);
  配置(Frm操作枠, {std::max(0.0, 幅 - b.width()), 窓.bottom(), b.width(), b.height()});
  // Must follow the new viewport height: 20 rows in 4605 give 5670 - 4605 = 1065, and 0 when the
  // list fits. If the range shrinks below the current value, the bar lowers it and valueChanged
  // moves the list along.
  VScroll1->setRange(0, std::max(0, int(配置値(FLm保有商品欄).height() - 窓.height())));
}
