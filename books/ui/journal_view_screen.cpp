/*
 * Shows one stored journal read-only: its header, up to six debit and six credit lines, and the
 * goods, party and instalment parts that its process kind calls for. 表示先 finds or builds the
 * window, and 各伝票の表示 then fills it over the shared connection. The fill has a fixed order: empty
 * the labels, read the header and the lines, infer the kind from the lines, let 処理モード表示 set what
 * is visible, then read the goods, ledger and instalment tables. The labels are made once in the
 * constructor and reused for later journals, so each display starts by clearing them.
 */
#include "books/ui/journal_view_screen.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "books/journal_browser.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/ui/control_array.h"

using control_array::配置;

namespace {

// The label is a child of p, which deletes it; the members keep plain pointers. The rectangle is
// in twips relative to p.
QLabel* 値(QWidget* p, const char* 名, QRectF r, const QColor& 背景 = QColor(0xE0, 0xFF, 0xFF),
          Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = new QLabel(p);
  l->setObjectName(QString::fromUtf8(名));
  l->setFrameShape(QFrame::Box);
  l->setAlignment(a);
  control_array::背景設定(l, 背景);
  配置(l, r);
  return l;
}

QLabel* 見出し(QWidget* p, const QString& 文, QRectF r, const char* 名 = nullptr) {
  auto* l = new QLabel(文, p);
  if (名) l->setObjectName(QString::fromUtf8(名));
  配置(l, r);
  return l;
}

// Zero gives an empty text without the suffix, so the box stays blank. 1234567 with a suffix of
// one blank gives "1,234,567 ", and the blank keeps the figure off the right border.
QString 額(double v, const QString& 後 = {}) { return v == 0 ? QString() : vb::Format(v, "#,#") + 後; }

}  // namespace

JournalViewScreen::JournalViewScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("補_仕訳データ画面表示");
  setWindowTitle("仕訳データ表示");
  setProperty("HelpContextID", 163);
  setProperty("MDI子", true);
  control_array::背景設定(this, QColor(0xC0, 0xFF, 0xC0));
  const QColor 値色(0xE0, 0xFF, 0xFF);  // &HFFFFE0
  Lbl処理モード = 値(this, "Lbl処理モード", {75, 330, 2625, 420}, QColor(0xFF, 0xC0, 0xC0), Qt::AlignCenter);
  QFont big("ＭＳ Ｐゴシック");
  big.setPointSizeF(18);
  Lbl処理モード->setFont(big);
  // The captions of this column stand a couple of pixels clear of their boxes.
  見出し(this, "仕訳番号", {2745, 330, 720, 225});
  Lbl仕訳番号 = 値(this, "Lbl仕訳番号", {3495, 330, 1305, 285});
  見出し(this, "伝票番号", {2745, 690, 720, 210});
  Lbl伝票番号 = 値(this, "Lbl伝票番号", {3510, 660, 1305, 285});
  見出し(this, "摘要文", {2745, 1035, 540, 180});
  Lbl摘要文 = 値(this, "Lbl摘要文", {3495, 975, 3555, 285});
  見出し(this, "処理年月", {5025, 330, 720, 225});
  Lbl処理年月 = 値(this, "Lbl処理年月", {5775, 330, 1245, 285});
  見出し(this, "日   付", {5190, 705, 540, 180});
  Lbl日付 = 値(this, "Lbl日付", {5775, 660, 1245, 285});
  Lbl相手先コード名 = 見出し(this, "相手先　コード", {7635, 285, 720, 405}, "Lbl相手先コード名");
  // Its box holds the caption on two lines.
  Lbl相手先コード名->setWordWrap(true);
  Lbl相手先コード = 値(this, "Lbl相手先コード", {8310, 330, 1125, 285});
  Lbl相手先名名 = 見出し(this, "相手先名", {7545, 705, 750, 210}, "Lbl相手先名名");
  Lbl相手先名 = 値(this, "Lbl相手先名", {8325, 660, 1755, 285});
  Lbl掛摘要文名 = 見出し(this, "売掛帳", {7050, 1050, 1170, 210}, "Lbl掛摘要文名");
  Lbl掛摘要文名->setAlignment(Qt::AlignRight);
  Lbl掛摘要文 = 値(this, "Lbl掛摘要文", {8310, 975, 3150, 285});
  Lbl担当者名 = 見出し(this, "担当者", {9900, 390, 585, 180}, "Lbl担当者名");
  Lbl担当者 = 値(this, "Lbl担当者", {10545, 330, 885, 285}, 値色, Qt::AlignCenter);

  // The column headings clear of the line box's top edge.
  見出し(this, "借方科目名", {270, 1500, 1230, 210});
  見出し(this, "借方金額", {1740, 1500, 1230, 210});
  見出し(this, "貸方科目名", {3405, 1500, 1230, 210});
  見出し(this, "貸方金額", {4710, 1500, 1230, 210});
  auto* 線枠 = new QWidget(this);
  線枠->setObjectName("Picture内側");
  配置(線枠, {135, 1740, 5910, 1875});
  const QColor 行色(0xF0, 0xFF, 0xFF);
  for (int i = 0; i < 6; ++i) {
    // The pitch is a hair under the row height (0, 329.9, 659.8 and so on), and neighbouring
    // columns overlap by 15 to 45 twips, so adjoining frames do not leave gaps.
    const double top = i * (330 - 0.1);
    借方科目[size_t(i)] = 値(線枠, "Lbl借方科目名", {0, top, 1590, 330}, 行色);
    借方金額[size_t(i)] = 値(線枠, "Lbl借方金額", {1575, top, 1395, 330}, 行色, Qt::AlignRight | Qt::AlignVCenter);
    貸方科目[size_t(i)] = 値(線枠, "Lbl貸方科目名", {2940, top, 1590, 330}, 行色);
    貸方金額[size_t(i)] = 値(線枠, "Lbl貸方金額", {4485, top, 1395, 330}, 行色, Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {借方科目[size_t(i)], 借方金額[size_t(i)], 貸方科目[size_t(i)], 貸方金額[size_t(i)]})
      l->setProperty("index", i);
  }

  Frm商品出納帳 = new QGroupBox("商品出納帳", this);
  Frm商品出納帳->setObjectName("Frm商品出納帳");
  配置(Frm商品出納帳, {105, 3915, 7965, 3645});
  見出し(Frm商品出納帳, "   品    種", {1365, 225, 1170, 225});
  見出し(Frm商品出納帳, "型        式", {2550, 225, 2235, 225});
  見出し(Frm商品出納帳, "仕入単価", {4785, 225, 1080, 225});
  見出し(Frm商品出納帳, " 入出数", {5865, 225, 705, 225});
  見出し(Frm商品出納帳, " 金　額", {6570, 225, 1065, 225});
  auto* 窓 = new QWidget(Frm商品出納帳);
  窓->setObjectName("Picture2");
  配置(窓, {60, 465, 7860, 2520});
  Picture1 = new QWidget(窓);
  Picture1->setObjectName("Picture1");
  // The 30 rows stand 250 twips apart and are 270 high, so the last one ends at 29 * 250 + 270 =
  // 7520, inside this height of 8370.
  配置(Picture1, {120, 15, 7485, 31 * 270});
  VScroll1 = new QScrollBar(Qt::Vertical, 窓);
  VScroll1->setObjectName("VScroll1");
  配置(VScroll1, {7575, 15, 255, 2460});
  // Scroll values are twips. At 5250 the sheet's top is at 15 - 5250 = -5235 and the last row ends
  // at 7520 - 5235 = 2285, still inside the 2520 high window. A change of the row pitch or count
  // needs a new maximum.
  VScroll1->setRange(0, 5250);
  VScroll1->setSingleStep(20);
  VScroll1->setPageStep(200);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    control_array::上端設定(Picture1, 15 - v);
  });
  const QColor 品色(0xF0, 0xFF, 0xFF);
  for (int r = 0; r < 30; ++r) {
    const double top = r * 250.0;
    auto* n = 見出し(Picture1, QString::number(r + 1), {0, top, 300, 270});
    n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lbl商品ID[size_t(r)] = 値(Picture1, "Lbl商品ID", {345, top, 780, 270}, 品色);
    Lbl品種[size_t(r)] = 値(Picture1, "Lbl品種", {1110, top, 1215, 270}, 品色);
    Lbl型式[size_t(r)] = 値(Picture1, "Lbl型式", {2310, top, 2265, 270}, 品色);
    Lbl単価[size_t(r)] = 値(Picture1, "Lbl単価", {4560, top, 1080, 270}, 品色, Qt::AlignRight | Qt::AlignVCenter);
    Lbl入出数[size_t(r)] = 値(Picture1, "Lbl入出数", {5625, top, 720, 270}, 品色, Qt::AlignRight | Qt::AlignVCenter);
    Lbl税抜額[size_t(r)] = 値(Picture1, "Lbl税抜額", {6330, top, 1095, 270}, 品色, Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {Lbl商品ID[size_t(r)], Lbl品種[size_t(r)], Lbl型式[size_t(r)], Lbl単価[size_t(r)],
                      Lbl入出数[size_t(r)], Lbl税抜額[size_t(r)]})
      l->setProperty("index", r);
  }
  見出し(Frm商品出納帳, "合 計", {5835, 3000, 675, 300});
  Lbl商品金額合計 = 値(Frm商品出納帳, "Lbl商品金額合計", {6510, 2980, 1095, 330}, 品色, Qt::AlignRight | Qt::AlignVCenter);
  見出し(Frm商品出納帳, "消費税", {5850, 3330, 660, 240});
  Lbl消費税額 = 値(Frm商品出納帳, "Lbl消費税額", {6510, 3295, 1095, 285}, 品色, Qt::AlignRight | Qt::AlignVCenter);

  Frm割賦ワク = new QGroupBox("クレジット欄", this);
  Frm割賦ワク->setObjectName("Frm割賦ワク");
  配置(Frm割賦ワク, {8175, 3915, 3645, 2115});
  const std::pair<const char*, const char*> 割賦欄[] = {
      {"   品         種", "Lbl割賦品種"},       {"   型   式   名", "Lbl割賦型式"},
      {"   開   始   月", "Lbl割賦開始月"},       {"   終   了   月", "Lbl割賦終了月"},
      {"  月々 支払額", "Lbl割賦月々支払額"}, {"  ﾎﾞｰﾅｽ時支払額", "Lbl割賦ボーナス額"}};
  const double 割賦上[] = {240, 480, 840, 1080, 1440, 1680};
  // Collects the value labels in the order of 割賦欄; the members are assigned from it by position
  // below, so a reordered table needs reordered assignments too.
  std::array<QLabel*, 6> v{};
  for (int i = 0; i < 6; ++i) {
    auto* c = 値(Frm割賦ワク, "", {150, 割賦上[i], 1575, 255}, QColor(0xC0, 0xFF, 0xC0));
    c->setText(QString::fromUtf8(割賦欄[i].first));
    // The first four values are texts and centred; the last two are amounts and stand to the
    // right.
    v[size_t(i)] = 値(Frm割賦ワク, 割賦欄[i].second, {1710, 割賦上[i], 1815, 255}, QColor(0xE0, 0xFF, 0xE0),
                     i < 4 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
  }
  Lbl割賦品種 = v[0], Lbl割賦型式 = v[1], Lbl割賦開始月 = v[2], Lbl割賦終了月 = v[3], Lbl割賦月々支払額 = v[4],
  Lbl割賦ボーナス額 = v[5];

  Comキャンセル = new QPushButton("戻  る", this);
  Comキャンセル->setObjectName("Comキャンセル");
  Comキャンセル->setShortcut(Qt::Key_Escape);
  配置(Comキャンセル, {10365, 7080, 1200, 480});
  connect(Comキャンセル, &QPushButton::clicked, this, &QWidget::close);
  // One pixel is 15 twips here: 11910 / 15 = 794 and 7725 / 15 = 515.
  resize(794, 515);  // 11910 x 7725 twips
  フォーム位置復元(this, 12000, 8200);
}

// Reuses the view already on display, so a second call shows its journal in the same window. The
// result is null when the registry does not deliver a JournalViewScreen, so callers must check it.
JournalViewScreen* JournalViewScreen::表示先(QWidget* parent) {
  if (auto* open = qobject_cast<JournalViewScreen*>(screen_registry::表示中("補_仕訳データ画面表示"))) return open;
  // Built inside the main window, it restores its place as the work-area
  // window it becomes; its frame takes that place.
  QWidget* top = parent ? parent->window() : nullptr;
  // Searches the whole window of the caller, not just the caller itself. Without a work area the
  // view is built on the parent it was given and shown there.
  QMdiArea* area = top ? top->findChild<QMdiArea*>() : nullptr;
  QWidget* w = screen_registry::作成("補_仕訳データ画面表示", area ? top : parent);
  auto* v = qobject_cast<JournalViewScreen*>(w);
  if (!v) return nullptr;
  if (area) 作業域へ入れる(area, v);
  v->show();
  return v;
}

// Empties texts only. Visibility and the mode caption are the business of 処理モード表示, and the colour
// of a goods ID is set again whenever its row is filled.
void JournalViewScreen::画面クリアー() {
  for (QLabel* l : {Lbl仕訳番号, Lbl伝票番号, Lbl日付, Lbl処理年月, Lbl担当者, Lbl相手先コード, Lbl相手先名, Lbl摘要文,
                    Lbl掛摘要文, Lbl割賦品種, Lbl割賦型式, Lbl割賦開始月, Lbl割賦終了月, Lbl割賦月々支払額,
                    Lbl割賦ボーナス額, Lbl商品金額合計, Lbl消費税額})
    l->clear();
  for (int i = 0; i < 6; ++i)
    for (QLabel* l : {借方科目[size_t(i)], 借方金額[size_t(i)], 貸方科目[size_t(i)], 貸方金額[size_t(i)]}) l->clear();
  for (int r = 0; r < 30; ++r)
    for (QLabel* l : {Lbl商品ID[size_t(r)], Lbl品種[size_t(r)], Lbl型式[size_t(r)], Lbl単価[size_t(r)],
                      Lbl入出数[size_t(r)], Lbl税抜額[size_t(r)]})
      l->clear();
}

// Two separate conditions decide the party area. The code and name follow the process kind, while
// the ledger memo follows 相手有り, which the caller sets when a line uses 売掛金科目ID or 買掛金科目ID. A sale
// that touches neither account therefore shows its customer but no memo.
void JournalViewScreen::処理モード表示(const QString& k, bool 相手有り) {
  Lbl処理モード->setText(k);
  const bool 売上 = k == "売上", 仕入 = k == "仕入", 在庫 = k == "在庫調整";
  const bool 売掛 = k == "売掛入金" || k == "売掛振替", 買掛 = k == "買掛支払" || k == "買掛振替";
  Lbl担当者名->setVisible(売上);
  Lbl担当者->setVisible(売上);
  Frm商品出納帳->setVisible(売上 || 仕入 || 在庫);
  const bool 相手 = 売上 || 仕入 || 売掛 || 買掛;
  for (QLabel* l : {Lbl相手先コード, Lbl相手先コード名, Lbl相手先名, Lbl相手先名名}) l->setVisible(相手);
  Lbl掛摘要文名->setText(売上 || 売掛 ? "請求書摘要文" : 仕入 || 買掛 ? "買掛帳摘要文" : "");
  Lbl掛摘要文->setVisible(相手有り);
  Lbl掛摘要文名->setVisible(相手有り);
}

// Anything not numeric leaves the view empty. A number without a row in 主仕訳 leaves the header
// blank, but its lines are still looked up.
void JournalViewScreen::各伝票の表示(const QString& n) {
  画面クリアー();
  if (!vb::IsNumeric(n)) return;
  {
    // The surrounding block ends this query object before the lines are read.
    db::Query h(共通接続, "SELECT 日付, 処理年月, 仕訳番号, 伝票番号, 摘要文 FROM 主仕訳 WHERE 仕訳番号 = ?", {n});
    if (h.next()) {
      // Keeps the first ten characters, enough for a date such as 2024/04/01, and drops a time
      // behind it.
      Lbl日付->setText(h.text(0).left(10));
      Lbl処理年月->setText(FUN年月和暦表示(h.text(1)));
      Lbl仕訳番号->setText(h.text(2));
      Lbl伝票番号->setText(h.text(3));
      Lbl摘要文->setText(h.text(4));
    }
  }
  std::vector<std::pair<QString, int>> 行;
  bool 割賦 = false, 相手 = false;
  int 借 = 0, 貸 = 0;
  {
    // No column of MT_勘定科目 is selected; the join serves to leave out lines whose account is not in
    // the master. The rowid order decides which display row a line gets.
    db::Query q(共通接続,
                "SELECT 仕訳帳.科目ID, 仕訳帳.金額, 仕訳帳.貸借区分, 仕訳帳.担当者 FROM 仕訳帳 JOIN MT_勘定科目 ON "
                "MT_勘定科目.科目ID = 仕訳帳.科目ID WHERE 仕訳帳.仕訳番号 = ? ORDER BY 仕訳帳.rowid",
                {n});
    while (q.next()) {
      const QString id = q.text(0);
      const double 金額 = q.value(1).toDouble();
      const int s = q.value(2).toInt();
      // Every line read is kept for judging the kind, including those beyond the six rows a side
      // can show.
      行.emplace_back(id, s);
      // 1 is debit and -1 is credit, and each side counts its own rows. Lines in the order debit,
      // credit, credit fill debit row 0 and credit rows 0 and 1. The counter moves on only with
      // the amount, after the account name has used the same index.
      if (s == 1 && 借 < 6) {
        借方科目[size_t(借)]->setText(FUN科目名取得(id));
        借方金額[size_t(借++)]->setText(額(金額, " "));
      } else if (s == -1 && 貸 < 6) {
        貸方科目[size_t(貸)]->setText(FUN科目名取得(id));
        貸方金額[size_t(貸++)]->setText(額(金額, " "));
      }
      // Written again for each line, so the staff of the last line is what remains.
      Lbl担当者->setText(FUN担当者名取得(q.value(3)));
      if (id == 割賦売上科目ID) 割賦 = true;
      if (id == 売掛金科目ID || id == 買掛金科目ID) 相手 = true;
    }
  }
  // Without lines there is nothing to infer a kind from, so only the header is shown.
  if (行.empty()) return;
  const QString k = 行の処理項目(行);
  処理モード表示(k, 相手);
  if (k == "仕入" || k == "売上" || k == "在庫調整") {
    double 合計 = 0, 税込 = 0;
    QString 仕客;
    int r = 0;
    db::Query g(共通接続,
                "SELECT 商品出納帳.商品ID, 分類1名, 品名, 仕入単価, 数量, 商品出納帳.貸借区分, 販売金額, 税込金額, 仕客ID, 管理 "
                "FROM 商品出納帳 JOIN MT_商品 ON MT_商品.商品ID = 商品出納帳.商品ID JOIN MT_分類1 ON MT_分類1.分類1ID = "
                "MT_商品.分類1ID WHERE 商品出納帳.仕訳番号 = ? ORDER BY 商品出納帳.rowid",
                {n});
    while (g.next()) {
      const double 単価 = g.value(3).toDouble();
      // The stored quantity is multiplied by its side: 3 with a 貸借区分 of -1 is shown as -3. A
      // fraction is cut off toward zero.
      const int q = int(g.value(4).toDouble() * g.value(5).toInt());
      // A sale takes its stored sales amount; the other kinds multiply cost by signed quantity, so
      // 500 and -3 give -1500. The unit price column shows 仕入単価 in either case.
      const double a = k == "売上" ? g.value(6).toDouble() : 単価 * q;
      仕客 = g.text(8);
      合計 += a;
      税込 += g.value(7).toDouble();
      // This stands after the sums on purpose: goods beyond the 30 rows are not listed but still
      // count in the total and the tax.
      if (r >= 30) continue;
      Lbl商品ID[size_t(r)]->setText(g.text(0));
      // Goods whose 管理 is 0 get a reddish ID box. The normal colour is set explicitly as well,
      // because a row may still carry the tint from the journal shown before.
      control_array::背景設定(Lbl商品ID[size_t(r)], g.value(9).toInt() != 0 ? QColor(0xF0, 0xFF, 0xFF) : QColor(0xFF, 0xE0, 0xE0));
      Lbl品種[size_t(r)]->setText(g.text(1));
      Lbl型式[size_t(r)]->setText(g.text(2));
      Lbl単価[size_t(r)]->setText(額(単価));
      Lbl入出数[size_t(r)]->setText(QString::number(q));
      Lbl税抜額[size_t(r++)]->setText(額(a));
    }
    Lbl商品金額合計->setText(額(合計));
    // The tax is derived, not read: tax-included sum less the goods total, rounded down. 1080.5 -
    // 1000 gives 80, while -80.5 would give -81. A difference of zero leaves the box blank.
    Lbl消費税額->setText(額(std::floor(税込 - 合計)));
    Lbl相手先コード->setText(仕客);
    Lbl相手先名->setText(k == "売上" ? FUN顧客名取得(仕客) : FUN仕入先名取得(仕客));
  }
  // Comes after the goods so that the ledger's party replaces the one taken from there. If the
  // ledger has no row for the journal, the party from the goods stays.
  if (相手) {
    const bool 売掛側 = k == "売掛入金" || k == "売上" || k == "売掛振替";
    const bool 買掛側 = k == "買掛支払" || k == "仕入" || k == "買掛振替";
    if (売掛側 || 買掛側) {
      // Both statements return the memo first and the party ID second, so the code below can read
      // either ledger by the same column numbers.
      db::Query p(共通接続,
                  売掛側 ? "SELECT 摘要文, 顧客ID FROM 売掛元帳 WHERE 仕訳番号 = ? ORDER BY rowid LIMIT 1"
                         : "SELECT 摘要文, 仕先ID FROM 買掛元帳 WHERE 仕訳番号 = ? ORDER BY rowid LIMIT 1",
                  {n});
      if (p.next()) {
        Lbl掛摘要文->setText(p.text(0));
        Lbl相手先コード->setText(p.text(1));
        Lbl相手先名->setText(売掛側 ? FUN顧客名取得(p.text(1)) : FUN仕入先名取得(p.text(1)));
      }
    }
  }
  // Set on every display, so the frame disappears again when a journal without an instalment line
  // follows one that had it.
  Frm割賦ワク->setVisible(割賦);
  if (割賦) {
    db::Query c(共通接続,
                "SELECT 分類1ID, 品名, 開始年月, 終了年月, 月々払い額, ボーナス額 FROM クレジット欄 WHERE 仕訳番号 = ? "
                "ORDER BY rowid LIMIT 1",
                {n});
    if (c.next()) {
      Lbl割賦品種->setText(FUN分類1名取得(c.text(0)));
      Lbl割賦型式->setText(c.text(1));
      Lbl割賦開始月->setText(FUN日付変換(c.text(2), "g ee mm", 日付エラー文));
      Lbl割賦終了月->setText(FUN日付変換(c.text(3), "g ee mm", 日付エラー文));
      Lbl割賦月々支払額->setText(額(c.value(4).toDouble(), "  "));
      Lbl割賦ボーナス額->setText(額(c.value(5).toDouble(), "  "));
    }
  }
  // Inside the work area the parent is the subwindow frame, and that is what must come forward;
  // raising this widget would only reorder it within its own frame.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->raise();
  else raise();
}

void JournalViewScreen::closeEvent(QCloseEvent* e) {
  // The placement is saved while the window is still open, before the base class handles the
  // close.
  フォーム位置保存(this);
  QWidget::closeEvent(e);
}
