// Every screen as a shop sees it, in one table over the rows of screen_table:
// each screen is opened by its road on the real display and every visible
// control is looked at once. Its caption fits its box in its own font, it
// lies inside its window and its parent, no other control covers it, a
// grid's first column is in view and its headings can be read, a caption
// keeps a gap to its neighbours, its text reads on its ground, the window
// lies on the screen and in its work area, and every button that leaves the
// screen is in view. The overlaps
// a screen draws on purpose are the rows of 意図した重なり(), each with its
// reason. The table runs on each screen size a shop has (on_display.sh), on
// dark desktop themes, and with TRELMONT_FIT_SAVED_AT on placements a person
// left on that larger screen.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyleOption>
#include <QTableView>
#include <QTextDocument>
#include <cmath>

#include "common/globals.h"
#include "platform/screen.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/screen_table.h"
#include "tests/acceptance/shop.h"
#include "tests/support/contrast.h"
#include "tests/support/frame_edges.h"
#include "tests/support/neighbour_gap.h"
#include "tests/support/option_rows.h"

using namespace acceptance;

namespace {

// An overlap or fault a screen shows on purpose: the screen ("*" for all),
// the fault as 検査 names it, and why.
struct 意図 {
  QString 画面;
  QString 所見;
  QString 理由;
};

const QList<意図>& 意図した重なり() {
  static const QList<意図> t = {
      // A wait notice: brought in front of the grid while a search or a
      // tabulation runs, behind it or hidden otherwise.
      {"商品選択_全", "重なり:Txt_MSG/MSHFlexGrid1", "the wait notice behind the grid"},
      {"各_売上分析クロス集計", "重なり:MSHFlexGrid1/PictureMSG", "the wait notice over the grid while it tabulates"},
      // While a price box has the focus the calculator button stands at the
      // window's top, over the empty right end of the register frame's top
      // edge, clear of its heading.
      {"初期_商品新規登録", "重なり:Frame登録外側枠/Com電卓", "the calculator button over the frame's empty top edge"},
      // The slip's calculator button stands at the window's top right, kept
      // in front, over the empty right end of the frame holding the slip.
      {"会計_仕入売上処理", "重なり:Frame_A/Com電卓", "the calculator button at the window's top right"},
      // A list's scroll bar stands on the right edge of the frame whose rows
      // it moves, as the forms draw it.
      {"*", "重なり:(Picture\\w*|表枠)/[VH]Scroll\\w*", "the scroll bar on its list frame's edge"},
      // A page of rows of labels: each row's boxes share their border lines
      // with the next row's, and the last row runs on under the bottom of the
      // page frame, which shows as many rows as fit.
      {"*", "外:Lbl_\\d+(#\\d+)?", "the last row of a page of label rows under the frame's edge"},
      {"*", "重なり:Lbl_\\d+#\\d+/Lbl_\\d+#\\d+", "label rows sharing their border lines"},
      // The closing-day caption lies behind its combo box, which the form
      // places over it and draws above it.
      {"各_請求書", "重なり:Label11/Combo締め日指定", "the caption behind its combo box"},
      // The goods lines' number column stands in front of the left end of
      // every line, where the line leaves room for it.
      {"会計_仕入売上処理", "重なり:Picture一商品分#\\d+/Picture商品行番号", "the line numbers over the lines' left end"},
      {"見積書作成", "重なり:Picture一商品分#\\d+/Picture商品行番号", "the line numbers over the lines' left end"},
      // The goods frame's sideways scroll bar stands at the right of the top
      // of the frame below the goods, above its totals.
      {"見積書作成", "重なり:HScroll1/Frame_B", "the sideways scroll bar on the empty top of the frame below"},
      // The customer list lies over the invoice view and its scroll bar,
      // which show when a customer's invoice is opened.
      {"各_請求書", "重なり:(Picture2|VScroll1)/MSHFlexGrid1", "the customer list over the invoice view"},
      // The mode buttons stand like tabs on the top edge of the mode frames.
      {"設定_請求書デザイン", "重なり:Frame(カラー設定|下段コメント|宛名表示位置)/(Option\\w+|Com自社名欄の編集)",
       "the mode buttons as tabs on the frame's top edge"},
      // The preview's pages are stacked at one place, the shown one in front.
      {"見積書印刷", "重なり:Picture1#\\d+/Picture1#\\d+", "the preview pages stacked, the shown one in front"},
      // The label layout's preview draws the barcode in a box of the fixed
      // proportions its size gives; in the sample layout the empty foot of
      // that box, under the digits, lies behind the price below it.
      {"バーコードラベル用紙設定", "重なり:Pictureバーコード/Picture売り価格",
       "the empty foot of the barcode's box behind the price"},
      // The calculator's focus box, which only holds the keyboard, stands
      // hidden behind the equals key.
      {"電卓", "重なり:Text2/Comイコール", "the focus box hidden behind the equals key"},
      // The sort column's name stands on the register grid's top-left corner.
      {"顧客編集", "重なり:DataGrid1/Lbl_GRHEAD", "the sort column's name on the grid's top-left corner"},
      // The frame below a reorder list has its top edge tucked under the
      // list's bottom edge, the list in front.
      {"仕入先表示順並替え", "重なり:Frm_1/MSFlexGrid1", "the frame below the list tucked under its bottom edge"},
      {"顧客_訪問順並替", "重なり:Frm_1/MSFlexGrid1", "the frame below the list tucked under its bottom edge"},
      // The purchase totals' total box covers the paper captions at the left
      // end of the button bar; the preview hides it and uncovers them.
      {"仕入累計表示", "重なり:Frame操作ボタン枠/Frame1", "the total box over the paper captions, hidden in the preview"},
      // The owned goods' rows stand in a frame taller than its viewport,
      // moved by the scroll bar in its own frame beside the viewport.
      {"顧客保有商品", "外:FLm保有商品欄", "the row frame scrolled in its viewport"},
      {"顧客保有商品", "外:Txt(保有品種|型式_2|購入年月日|メーカー名|購入店|購入額)#\\d+",
       "the rows scrolled below the viewport"},
      // The company-name panel stands over the report's canvas until a name
      // is stored.
      {"各_決算書_報告用", "重なり:Picture2/Frm自社名登録枠", "the company-name panel over the canvas"},
      // The menu screen's number keys stand on the left end of their buttons.
      {"メニューFORM", "重なり:Com\\w+/TxtNO#\\d+", "a menu button's number key on the button"},
      // The account editor's button panel runs the window's full height, its
      // top line just above the window's edge; the column headings share
      // their border lines.
      {"補_勘定科目編集", "外:Frm操作枠", "the button panel's top line above the window's edge"},
      {"補_勘定科目編集", "重なり:「小区分」/「科目コード」", "column headings sharing their border lines"},
      // The journal browser's notice that nothing was found stands over the
      // empty cells of its list.
      {"補_仕訳データー修正", "重なり:Lbl_\\d#\\d+/TextX", "the search's notice over the empty list"},
      // The pick button stands beside the name box that has the focus, over
      // the right end of its row's address.
      {"初期_掛金残高登録", "重なり:Lbl住所#\\d+/Com参照", "the pick button beside the focused name box"},
      // The journal view's line box shows five and a half of its six lines;
      // a line's boxes share their border lines.
      {"補_仕訳データ画面表示", "外:Lbl(借方|貸方)(科目名|金額)#5", "the sixth journal line cut by the line box's bottom"},
      {"補_仕訳データ画面表示", "重なり:Lbl貸方科目名#\\d/Lbl貸方金額#\\d", "a journal line's boxes sharing their border lines"},
      // The letter editor's page view and its button column stand over the
      // top edge of the operation panel, which lies behind them until the
      // enlarged view brings it to the front.
      {"顧客_DM文面編集", "重なり:Picture操作外枠/(Picture外側|Frame操作ボタン枠)",
       "the page view over the top edge of the operation panel behind it"},
      // The activity screen's customer search button stands over the name
      // while the kana box has the focus, and the phrase button under the
      // detail field that has it; the parts rows share their border lines.
      {"顧客_活動情報", "重なり:Lbl氏名/Com顧客参照", "the search button over the name while the kana box has the focus"},
      {"顧客_活動情報", "重なり:Frame1/Com前例語句参照", "the phrase button under the detail field with the focus"},
      {"顧客_活動情報", "重なり:(Txt_部品名|Txt入出庫数|Txt税抜額)#\\d+/\\1#\\d+", "parts rows sharing their border lines"},
      // The purchase-record inquiry's no-data notice in the middle of the
      // empty list.
      {"顧客_購入記録調べ", "重なり:Pict外側/Frameメッセージ枠", "the no-data notice over the empty list"},
      // The saved-list viewer's close button stands at the right end of the
      // button row at the bottom of the grid frame.
      {"顧客_抽出済みデータ表示印刷", "重なり:Frmグリッド枠/Comキャンセル", "the close button in the grid frame's button row"},
      // The balance list stands in front of the ledger's heading strip and
      // rows while it is shown; the ledger hides it.
      {"各_買掛金帳", "重なり:(Picture上覧|Picture2|VScroll1)/MSHFlexGrid1", "the balance list over the ledger's rows"},
      // A ledger row's journal number and product ID, held for the clicks at
      // the row's right end under the scroll bar, never read.
      {"各_買掛金帳", "重なり:Lbl_8/Lbl_9", "a row's journal number and product ID under the scroll bar"},
      // The purchase totals stand in front of the book's rows and their
      // scroll bar while they are shown.
      {"各_仕入帳", "重なり:(Picture2|VScroll1)/Frm一覧表", "the supplier list over the book's rows"},
      // The cheque's preview lies on its plain grey frame.
      {"Form小切手印刷", "重なり:Picture2/Picture1", "the cheque preview on its frame"},
      // The crossing mark at its first place runs over the cheque face's right
      // edge, which cuts it as the printing screen's preview does.
      {"Form小切手デザイン設定", "外:Image2", "the crossing mark over the face's edge"},
  };
  return t;
}

// A box whose focus, or a button whose press, shows more controls of its
// screen; or a box ("<name>" or "<name>#<index>") that shows them once 入力
// is typed into it and Enter pressed.
struct 状態 {
  QString 画面;
  QString 部品;
  QString 入力 = {};
};

const QList<状態>& 焦点の状態() {
  static const QList<状態> t = {
      {"会計_仕入売上処理", "Txt月度"},
      {"会計_仕入売上処理", "Txt日"},
      // A payment row's tax-mode pair, shown once the row has an amount.
      {"会計_仕入売上処理", "Txt金額欄#0", "1000"},
      {"会計_他現金当座入出金", "Txt月度"},
      {"会計_他現金当座入出金", "Txt日"},
      {"会計_振替入力", "Txt月度"},
      {"会計_売掛買掛処理", "Txt月度"},
      // The calculator button beside a price box.
      {"初期_商品新規登録", "Txt仕入価格"},
      {"商品_マスター登録", "Txt仕入価格"},
      // The payables ledger's ledger view and the purchase book's book view,
      // of the supplier typed by its code.
      {"各_買掛金帳", "Txtかな名", "200000"},
      {"各_仕入帳", "Txtかな名", "200000"},
      // The label editor's lookup button beside the box that has the focus.
      {"バーコードラベル作成_印刷", "Txt容量"},
      {"バーコードラベル作成_印刷", "Txt摘要1"},
      // The month's sales list showing its trend graph.
      {"各_売上一覧_当月分", "Com売上推移グラフ"},
      // The menu screen's pages, each from its button on the start page.
      {"メニューFORM", "Com毎日のデーター入力"},
      {"メニューFORM", "Com各種帳簿作成"},
      {"メニューFORM", "Com仕入先管理"},
      {"メニューFORM", "Com顧客管理"},
      {"メニューFORM", "Com補助処理"},
      // The activity screen listing one customer, chosen by its code.
      {"顧客_活動情報", "Txtかな名", "100001"},
      // The base-list row of the extraction screen, with its hint while no
      // list is chosen.
      {"顧客_抽出", "Com重ね抽出"},
  };
  return t;
}

// A screen looked at again once a modal screen it opens is left: the
// control pressed with the right button and Shift held, the modal screen and
// the button that leaves it.
struct 戻り道 {
  QString 画面;
  QString 部品;
  QString 経由;
  QString 出口;
};

const QList<戻り道>& 経由の状態() {
  static const QList<戻り道> t = {
      {"各_買掛金帳", "Comキャンセル", "Form小切手印刷", "Comキャンセル"},
  };
  return t;
}

// The caption a control shows, where it shows one.
QString 表題(const QWidget* c) {
  if (auto* l = qobject_cast<const QLabel*>(c)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(c)) return b->text();
  if (auto* g = qobject_cast<const QGroupBox*>(c)) return g->title();
  return {};
}

// A control of the program: named by its screen, or an unnamed caption of
// it; not one of the parts Qt builds inside its own widgets. Only the
// screen's own parents up to its root 根 count: the work area the screen
// stands in is a scroll area too.
bool 部品か(const QWidget* c, const QWidget* 根) {
  const QString n = c->objectName();
  if (n.startsWith("qt_")) return false;
  if (!n.isEmpty()) return true;
  if (表題(c).isEmpty()) return false;
  for (const QWidget* p = c->parentWidget(); p && p != 根; p = p->parentWidget())
    if (p->objectName().startsWith("qt_") || qobject_cast<const QAbstractScrollArea*>(p) || p->inherits("QComboBox") ||
        p->inherits("QAbstractSpinBox") || p->inherits("QMessageBox"))
      return false;
  return true;
}

QString 名札(const QWidget* c) {
  // A grid's own table goes by the grid's name.
  if (c->objectName().isEmpty() && qobject_cast<const QTableView*>(c) && c->parentWidget())
    return 名札(c->parentWidget());
  if (c->objectName().isEmpty()) return "「" + QString(表題(c)).replace(' ', "_") + "」";
  const QVariant i = c->property("index");
  return i.isValid() ? c->objectName() + "#" + i.toString() : c->objectName();
}

// Content a scroll bar moves under its frame: larger than the frame, beside
// a scroll bar of the frame or of the frame's own parent.
bool 巻物(const QWidget* c) {
  const QWidget* 枠 = c->parentWidget();
  if (!枠) return false;
  if (qobject_cast<const QAbstractScrollArea*>(枠->parentWidget())) return true;
  if (c->width() <= 枠->width() && c->height() <= 枠->height()) return false;
  for (const QWidget* p : {枠, static_cast<const QWidget*>(枠->parentWidget())})
    if (p)
      for (const QScrollBar* b : p->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (b->isVisible()) return true;
  return false;
}

// How far boxes drawn edge to edge share their border lines.
constexpr int 重ね代 = 2;

// Inside a list's viewport or a scrolled area: placed by its view, not by the
// screen's layout.
bool 巻物の中(const QWidget* c, const QWidget* 根) {
  for (const QWidget* p = c; p && p != 根; p = p->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) || 巻物(p)) return true;
  return false;
}

// The faults of one control's caption: wider or taller than where it is drawn.
void 文字を見る(const QWidget* c, QStringList& 所見) {
  QString 文;
  const QRect 枠 = testsupport::文字の箱(c, &文);
  文.remove('&');
  if (文.trimmed().isEmpty() || !枠.isValid()) return;
  const QFontMetrics fm(c->font());
  const auto* l = qobject_cast<const QLabel*>(c);
  // A label or a button that wraps its caption (its "wordWrap").
  if ((l && l->wordWrap()) || c->property("wordWrap").toBool()) {
    if (!l) 文 = 文.simplified();
    const int 高さ =
        fm.boundingRect(枠.adjusted(0, 0, 0, 10000), Qt::TextWordWrap | int(l ? l->alignment() : Qt::AlignCenter), 文)
            .height();
    if (高さ > 枠.height()) 所見 << QString("文字:%1 '%2' %3 > %4 high").arg(名札(c), 文).arg(高さ).arg(枠.height());
    // Lines squeezed into their box in a font smaller than the program's
    // own cannot be read.
    if (c->font().pointSizeF() < QApplication::font().pointSizeF())
      所見 << QString("字体:%1 '%2' %3 pt").arg(名札(c), 文).arg(c->font().pointSizeF());
    return;
  }
  const QStringList 行々 = 文.split('\n');
  int 幅 = 0;
  // Blanks at the end a caption runs out at are no ink: a centred caption
  // is measured without its outer blanks, a left one without its trailing
  // ones, a right one without its leading ones.
  Qt::Alignment 寄せ = Qt::AlignHCenter;
  if (l)
    寄せ = l->alignment();
  else if (qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c) ||
           qobject_cast<const QGroupBox*>(c))
    寄せ = Qt::AlignLeft;
  for (QString 行 : 行々) {
    if (寄せ & Qt::AlignHCenter)
      行 = 行.trimmed();
    else if (寄せ & Qt::AlignRight)
      行.remove(QRegularExpression("^\\s+"));
    else
      行.remove(QRegularExpression("\\s+$"));
    幅 = std::max(幅, fm.horizontalAdvance(行));
  }
  // Lines stand a line spacing apart; one line alone needs the height of its
  // letters, not of the font's whole line (a heading in a box drawn for its
  // letters).
  const int 高さ = 行々.size() > 1 ? fm.lineSpacing() * int(行々.size() - 1) + fm.height()
                                   : fm.tightBoundingRect(行々.first()).height();
  // A caption one pixel taller than its box still reads: only the shade of a
  // descender goes. At a fractional desktop scaling a window's size comes
  // back from whole device pixels rounded to logical ones, a pixel short of
  // what its layout asked: a box laid out to its caption then stands a pixel
  // under the caption's advance, its ink whole.
  const qreal 比 = c->devicePixelRatioF();
  const int 丸め = 比 == std::round(比) ? 0 : 1;
  if (幅 > 枠.width() + 丸め || 高さ > 枠.height() + 1)
    所見 << QString("文字:%1 '%2' %3x%4 > %5x%6").arg(名札(c), 文).arg(幅).arg(高さ).arg(枠.width()).arg(枠.height());
  // A button's caption that fills it from bevel to bevel reads as run into
  // its edges: a couple of pixels either side.
  else if (auto* b = qobject_cast<const QPushButton*>(c); b && !b->isFlat() && 幅 + 4 > 枠.width())
    所見 << QString("接触:%1 '%2' %3 wide in %4").arg(名札(c), 文).arg(幅).arg(枠.width());
}

// A grid's heading reads and its first column is in view.
void 表を見る(const QTableView* t, QStringList& 所見) {
  const QHeaderView* h = t->horizontalHeader();
  if (!t->model() || t->model()->columnCount() == 0) return;
  int 最初 = -1;
  for (int i = 0; i < h->count() && 最初 < 0; ++i)
    if (!t->isColumnHidden(h->logicalIndex(i)) && h->sectionSize(h->logicalIndex(i)) > 0) 最初 = h->logicalIndex(i);
  if (最初 >= 0 && t->columnViewportPosition(最初) < 0)
    所見 << QString("列:%1 first column at %2").arg(名札(t)).arg(t->columnViewportPosition(最初));
  // A grid without a heading row shows its header 0 high.
  if (h->isVisible() && h->height() > 0) {
    const QFontMetrics fm(h->font());
    if (h->height() < fm.height())
      所見 << QString("列:%1 heading %2 high < %3").arg(名札(t)).arg(h->height()).arg(fm.height());
    // Each heading in the width of its column, with the header's margins.
    const int 余白 = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int i = 0; i < h->count(); ++i) {
      const int c = h->logicalIndex(i);
      if (t->isColumnHidden(c) || h->sectionSize(c) <= 0) continue;
      const QString 見出し = t->model()->headerData(c, Qt::Horizontal).toString();
      const QVariant 字 = t->model()->headerData(c, Qt::Horizontal, Qt::FontRole);
      const QFontMetrics 字幅(字.isValid() ? 字.value<QFont>() : h->font());
      int 幅 = 0;
      for (const QString& 行 : 見出し.split('\n')) 幅 = std::max(幅, 字幅.horizontalAdvance(行.trimmed()));
      if (幅 > 0 && 幅 + 余白 > h->sectionSize(c))
        所見 << QString("列:%1 heading '%2' %3 wide > %4").arg(名札(t), 見出し).arg(幅 + 余白).arg(h->sectionSize(c));
    }
  }
}

// What of a control shows in its parent: a label without a frame or ground
// of its own shows only its caption's lines; anything else its whole box.
QRect 見える所(const QWidget* c) {
  auto* l = qobject_cast<const QLabel*>(c);
  if (!l || l->autoFillBackground() || l->frameShape() != QFrame::NoFrame || !l->pixmap().isNull())
    return c->geometry();
  const QString 文 = QString(l->text()).remove('&');
  if (文.trimmed().isEmpty()) return {};
  const QFontMetrics fm(l->font());
  const QRect 枠 = l->contentsRect();
  const QRect 文字 = l->wordWrap() ? fm.boundingRect(枠, Qt::TextWordWrap | int(l->alignment()), 文)
                                   : fm.boundingRect(枠, int(l->alignment()), 文);
  return 文字.intersected(l->rect()).translated(l->pos());
}

// The ink of a control's caption in its parent: a label's lines, an
// option's or a check box's text beside its mark; empty for the rest.
QRect 文字の所(const QWidget* c) {
  if (auto* l = qobject_cast<const QLabel*>(c)) {
    // A label with a frame or a ground of its own is a box, drawn edge to
    // edge with its neighbours as the forms draw their cells.
    if (!l->pixmap().isNull() || l->textFormat() == Qt::RichText || l->autoFillBackground() ||
        l->testAttribute(Qt::WA_StyledBackground) || l->frameShape() != QFrame::NoFrame)
      return {};
    // A rule of dashes runs on into the next one on purpose.
    static const QRegularExpression 罫("^[\\s\\-=_－＝＿ー─━]+$");
    if (罫.match(QString(l->text()).remove('&')).hasMatch()) return {};
  } else if (!qobject_cast<const QCheckBox*>(c) && !qobject_cast<const QRadioButton*>(c)) {
    return {};
  }
  return testsupport::文字の墨(c).translated(c->pos());
}

// A caption that touches a neighbour of its own parent or the window's edge
// reads as run into it: one pixel of gap at least. Boxes whose captions
// overlap more are 重なり already.
void 接触を見る(const QList<QWidget*>& 部品々, const QWidget* 根, QStringList& 所見) {
  QSet<QString> 見た;
  for (const QWidget* a : 部品々) {
    const QRect 文字 = 文字の所(a);
    if (文字.isEmpty()) continue;
    const QWidget* 親 = a->parentWidget();
    if (親 == 根) {
      const QRect 窓内 = 根->rect().adjusted(1, 1, -1, -1);
      if (!窓内.contains(文字))
        所見 << QString("接触:%1/window %2,%3 %4x%5").arg(名札(a)).arg(文字.x()).arg(文字.y()).arg(文字.width()).arg(文字.height());
    }
    for (const QWidget* b : 部品々) {
      if (b == a || b->parentWidget() != 親 || 巻物の中(b, 根)) continue;
      const QRect 隣 = 文字の所(b).isEmpty() ? 見える所(b) : 文字の所(b);
      if (隣.isEmpty() || !文字.adjusted(-1, -1, 1, 1).intersects(隣)) continue;
      const QRect x = 見える所(a).intersected(見える所(b));
      if (x.width() > 重ね代 && x.height() > 重ね代) continue;
      // Two captions touching each other are one fault.
      const QString 対 = std::min(名札(a), 名札(b)) + "/" + std::max(名札(a), 名札(b));
      const auto 所 = [](const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
      if (!見た.contains(対)) 所見 << QString("接触:%1/%2 %3 %4").arg(名札(a), 名札(b), 所(文字), 所(隣));
      見た << 対;
    }
  }
}

// The width of the border line a frame draws round its controls; 0 where it
// draws none.
int 枠線(const QWidget* w) {
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->isFlat() ? 0 : 2;
  if (auto* f = qobject_cast<const QFrame*>(w); f && !qobject_cast<const QLabel*>(w)) return f->frameWidth();
  return 0;
}

// A button whose bevel lies on its frame's side or bottom line, which cuts
// it. The top line of a titled frame runs through its title, beside which
// the forms place buttons.
bool 枠線に掛かる(const QWidget* c) {
  const QWidget* 親 = c->parentWidget();
  const int f = 親 ? 枠線(親) : 0;
  if (!qobject_cast<const QPushButton*>(c) || f == 0) return false;
  const QRect g = c->geometry();
  return g.left() < f || g.right() > 親->width() - 1 - f || g.bottom() > 親->height() - 1 - f;
}

// Every caption a screen shows reads on its ground, in a picture of the
// window as the display shows it: plain text at 4.5:1 at least. The forms'
// coloured notes (red Sundays, red and blue hints) and large text are held to
// 3:1, as the forms colour them. A disabled control's caption is greyed on
// purpose, and one another control covers is not seen.
void 対比を見る(QWidget* w, QStringList& 所見) {
  QWidget* 窓 = w->window();
  const QImage 絵 = 窓->grab().toImage();
  const qreal 倍 = 絵.devicePixelRatio();
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->isVisible() || !c->isEnabled() || c->isWindow() || !部品か(c, w) || qobject_cast<QGroupBox*>(c)) continue;
    QString 文;
    const QRect 枠 = testsupport::文字の箱(c, &文);
    文.remove('&');
    if (文.trimmed().isEmpty() || !枠.isValid()) continue;
    int 寄せ = int(Qt::AlignCenter);
    if (auto* l = qobject_cast<QLabel*>(c))
      寄せ = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    else if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c))
      寄せ = int(Qt::AlignLeft | Qt::AlignVCenter);
    const QRect 箱 = QFontMetrics(c->font()).boundingRect(枠, 寄せ, 文).intersected(枠);
    if (箱.isEmpty()) continue;
    const QRect 窓内(c->mapTo(窓, 箱.topLeft()), 箱.size());
    bool 見える = true;
    for (const QPoint& p : {窓内.topLeft(), 窓内.topRight(), 窓内.bottomLeft(), 窓内.bottomRight(), 窓内.center()}) {
      QWidget* 上 = 窓->childAt(p);
      見える = 見える && 上 && (上 == c || c->isAncestorOf(上));
    }
    if (!見える) continue;
    const auto 色 = testsupport::文字の色(絵, QRect(窓内.topLeft() * 倍, 窓内.size() * 倍));
    const QFont& f = c->font();
    const bool 大 = f.pointSizeF() >= 18 || (f.bold() && f.pointSizeF() >= 14);
    const double 要 = 大 || 色.字.hsvSaturationF() > 0.5 ? 3.0 : testsupport::読める対比;
    if (色.比 > 0 && 色.比 < 要)
      所見 << QString("対比:%1 %2:1 %3 on %4 '%5'")
                  .arg(名札(c))
                  .arg(色.比, 0, 'f', 2)
                  .arg(色.字.name(), 色.地.name(), 文.left(20));
  }
}

// Every flat frame line a screen draws round a box shows along its four
// edges in the window's picture, at the desktop's scaling too. A box another
// control covers in part, or its parent cuts, is not seen whole.
void 縁を見る(const QList<QWidget*>& 部品々, QStringList& 所見) {
  if (部品々.isEmpty()) return;
  QWidget* 窓 = 部品々.first()->window();
  const QImage 絵 = testsupport::窓の絵(窓);
  const auto 窓内 = [&](const QWidget* c) { return QRect(c->mapTo(窓, QPoint(0, 0)), c->size()); };
  const auto 覆われる = [&](const QWidget* f) {
    for (const QWidget* o : 部品々) {
      if (o == f || o->isAncestorOf(f) || f->isAncestorOf(o)) continue;
      const QRect x = 窓内(o).intersected(窓内(f));
      if (x.width() > 重ね代 && x.height() > 重ね代) return true;
    }
    return false;
  };
  for (QWidget* c : 部品々) {
    auto* f = qobject_cast<QFrame*>(c);
    if (!f || f->frameWidth() == 0 || f->visibleRegion() != QRegion(f->rect()) || 覆われる(f)) continue;
    const bool 箱 = f->frameShape() == QFrame::Box && f->frameShadow() == QFrame::Plain;
    if (!箱 && f->frameShape() != QFrame::StyledPanel) continue;
    // The line against the ground it stands on; a light line on a dark
    // ground is not looked for.
    const QColor 地 = f->palette().color(f->backgroundRole());
    const QColor 線 = 箱 ? f->palette().color(f->foregroundRole()) : 地.darker(140);
    if (qGray(線.rgb()) > qGray(地.rgb()) - 40) continue;
    const QStringList 欠け = testsupport::欠けた辺(絵, f, qGray(地.rgb()) - 25);
    if (!欠け.isEmpty()) 所見 << QString("縁線:%1 %2").arg(名札(c), 欠け.join('/'));
  }
}

// Every fault of the screen w.
QStringList 検査(QWidget* w) {
  QStringList 所見;
  // The window on the screen.
  QWidget* 窓 = w->window();
  const QRect 画面枠 = 窓->screen()->geometry();
  // A frame the window manager is still putting on is smaller than the
  // window: the window is judged in the frame it gets, as the platform
  // window knows it (the widget's own copy follows only at its next move).
  // At a fractional scale the frame's edges and the window's are rounded
  // apart, by a pixel.
  const int 丸め = 窓->devicePixelRatioF() == std::floor(窓->devicePixelRatioF()) ? 0 : 1;
  const auto 枠幅 = [&] {
    const QWindow* h = 窓->windowHandle();
    return h ? h->frameMargins() : QMargins();
  };
  const auto 枠が出来た = [&] {
    const QMargins m = 枠幅();
    return std::min({m.left(), m.top(), m.right(), m.bottom()}) >= -丸め;
  };
  const auto 矩形 = [](const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
  if (!QTest::qWaitFor(枠が出来た, 窓待ち上限))
    所見 << QString("窓:%1 frame never put on (frame %2, window %3)")
                .arg(窓->objectName(), 矩形(窓->geometry().marginsAdded(枠幅())), 矩形(窓->geometry()));
  const QRect 枠 = 窓->geometry().marginsAdded(枠幅());
  if (!画面枠.contains(枠)) 所見 << QString("窓:%1 at %2").arg(窓->objectName(), 矩形(枠));
  // At a fractional scale the window's edges and its frame's are rounded
  // from the display's own pixels: the frame lies on the screen in those as
  // well, as the X server has it.
  if (丸め) {
    const QRect 画素画面(画面枠.topLeft(), (QSizeF(画面枠.size()) * 窓->devicePixelRatioF()).toSize());
    if (const QRect 画素枠 = desktop_input::画素の枠(窓); !画素枠.isEmpty() && !画素画面.contains(画素枠))
      所見 << QString("窓:%1 at %2 of the display's pixels %3").arg(窓->objectName(), 矩形(画素枠), 矩形(画素画面));
  }
  QWidget* 根 = w;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
    if (QWidget* 場 = sub->parentWidget(); 場 && !場->rect().contains(sub->geometry()))
      所見 << QString("窓:%1 outside the work area").arg(w->objectName());
  }
  const auto 全部 = 根->findChildren<QWidget*>();
  QList<QWidget*> 部品々;
  for (QWidget* c : 全部)
    if (c->isVisible() && 部品か(c, 根) && !c->isWindow()) 部品々 << c;
  for (QWidget* c : 部品々) {
    文字を見る(c, 所見);
    if (auto* b = qobject_cast<const QAbstractButton*>(c))
      if (const QString f = testsupport::印のはみ出し(b, 名札(c)); !f.isEmpty()) 所見 << f;
    if (auto* t = qobject_cast<QTableView*>(c)) 表を見る(t, 所見);
    // A grid of the program's own holds its table inside, unnamed.
    if (!qobject_cast<QAbstractScrollArea*>(c))
      for (QTableView* t : c->findChildren<QTableView*>(Qt::FindDirectChildrenOnly))
        if (t->isVisible() && t->objectName().isEmpty()) 表を見る(t, 所見);
    QWidget* 親 = c->parentWidget();
    if (!親) continue;
    // A box set a pixel or two past its parent's edge hides only its border
    // line there, as the forms draw their boxes edge to edge.
    if (巻物(c)) continue;
    // The fault's name, then the control's and its parent's places.
    auto 所 = [&](const QString& 名, const QString& 親名) {
      return QString("%1 %2,%3 %4x%5 %6 %7x%8")
          .arg(名)
          .arg(c->x())
          .arg(c->y())
          .arg(c->width())
          .arg(c->height())
          .arg(親名)
          .arg(親->width())
          .arg(親->height());
    };
    if (!親->rect().adjusted(-重ね代, -重ね代, 重ね代, 重ね代).contains(c->geometry()))
      所見 << 所("外:" + 名札(c), "in " + (親 == 根 ? QStringLiteral("window") : 名札(親)));
    else if (枠線に掛かる(c))
      所見 << 所("縁:" + 名札(c), "on the frame line of " + 名札(親));
    else if (!巻物の中(c, 根) && !根->rect()
                                      .adjusted(-重ね代, -重ね代, 重ね代, 重ね代)
                                      .contains(QRect(c->mapTo(根, QPoint(0, 0)), c->size())))
      所見 << QString("外:%1 outside the window").arg(名札(c));
  }
  接触を見る(部品々, 根, 所見);
  // Siblings: the later one is drawn over the earlier.
  for (int i = 0; i < 部品々.size(); ++i)
    for (int j = i + 1; j < 部品々.size(); ++j) {
      QWidget *a = 部品々[i], *b = 部品々[j];
      if (a->parentWidget() != b->parentWidget() ||
          qobject_cast<QAbstractScrollArea*>(a->parentWidget()->parentWidget()))
        continue;
      const QRect x = 見える所(a).intersected(見える所(b));
      if (x.width() > 重ね代 && x.height() > 重ね代)
        所見 << QString("重なり:%1/%2 %3x%4").arg(名札(a), 名札(b)).arg(x.width()).arg(x.height());
    }
  対比を見る(w, 所見);
  縁を見る(部品々, 所見);
  return 所見;
}

// Every button that leaves the screen shows whole on the screen, in the
// work area where the screen stands there, and uncovered by its parents.
void 出口を見る(QWidget* w, const 画面& s, QStringList& 所見) {
  QRect 見える = w->window()->screen()->geometry();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()); sub && sub->parentWidget())
    見える &= QRect(sub->parentWidget()->mapToGlobal(QPoint(0, 0)), sub->parentWidget()->size());
  for (const 出口& e : s.出口一覧) {
    if (!e.閉じる || !e.道.startsWith("釦:")) continue;
    auto* b = w->findChild<QAbstractButton*>(e.道.mid(2));
    if (!b || !b->isVisible()) {
      所見 << QString("出口:%1 not shown").arg(e.道.mid(2));
      continue;
    }
    const QRect g(b->mapToGlobal(QPoint(0, 0)), b->size());
    QRect 親内 = b->rect();
    for (const QWidget* p = b; p && p != w->window() && !p->isWindow(); p = p->parentWidget())
      if (p->parentWidget()) 親内 &= QRect(b->mapFrom(p->parentWidget(), QPoint(0, 0)), p->parentWidget()->size());
    if (!見える.contains(g) || 親内 != b->rect())
      所見 << QString("出口:%1 at %2,%3 %4x%5 not in view").arg(e.道.mid(2)).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
  }
}

// Placements a person left on the larger screen TRELMONT_FIT_SAVED_AT names
// ("1280x1024"), written before the program starts: every screen stretched
// to nearly the whole screen, 100 pixels in from the main window's corner.
void 大画面の位置を残す() {
  const QStringList 大きさ = qEnvironmentVariable("TRELMONT_FIT_SAVED_AT").split('x');
  if (大きさ.size() != 2) return;
  const double W = screen::pixelsToTwipsX(大きさ[0].toInt() - 130), H = screen::pixelsToTwipsY(大きさ[1].toInt() - 174);
  const double T = screen::pixelsToTwipsY(100), L = screen::pixelsToTwipsX(100);
  {
    QSqlDatabase b = QSqlDatabase::addDatabase("QSQLITE", "fit_saved");
    b.setDatabaseName(データ領域パス + "財務.MDB");
    QVERIFY(b.open());
    QSqlQuery q(b);
    QSet<QString> 名前々;
    for (const 画面& s : 画面一覧()) 名前々 << s.名前;
    for (const QString& n : 名前々) {
      q.prepare("INSERT INTO フォーム初期値 (FormName, T, L, W, H, 表示状態) VALUES (?, ?, ?, ?, ?, 0)");
      for (const QVariant& v : QVariantList{n, QString::number(T), QString::number(L), QString::number(W), QString::number(H)})
        q.addBindValue(v);
      QVERIFY2(q.exec(), qPrintable(n));
    }
  }
  QSqlDatabase::removeDatabase("fit_saved");
}

// A row's fault is a pattern over the fault's name (the part before its
// sizes).
bool 意図あり(const QString& 画面, const QString& 所見) {
  const QString 名 = 所見.section(' ', 0, 0);
  for (const 意図& e : 意図した重なり())
    if ((e.画面 == "*" || e.画面 == 画面) &&
        QRegularExpression(QRegularExpression::anchoredPattern(e.所見), QRegularExpression::UseUnicodePropertiesOption)
            .match(名)
            .hasMatch())
      return true;
  return false;
}

}  // namespace

class TestScreensFit : public QObject {
  Q_OBJECT
 private slots:
  void fitsTheScreen_data() {
    QTest::addColumn<int>("画面番号");
    for (int i = 0; i < 画面一覧().size(); ++i) QTest::newRow(qPrintable(画面一覧()[i].名前)) << i;
  }
  void fitsTheScreen() {
    QFETCH(int, 画面番号);
    const 画面& s = 画面一覧()[画面番号];
    店 shop(大画面の位置を残す);
    QStringList 所見;
    開く(shop, s, [&](QWidget* w) {
      QPointer<QWidget> p(w);
      落ち着く();
      // A picture of each screen and of each of its states for the eye, where
      // TRELMONT_FIT_SHOTS names a folder.
      const auto 写す = [&](const QString& 状態名) {
        if (const QString d = qEnvironmentVariable("TRELMONT_FIT_SHOTS"); !d.isEmpty())
          w->window()->grab().save(d + "/" + s.名前 + (状態名.isEmpty() ? "" : "-" + 状態名) + ".png");
      };
      写す({});
      for (const QString& f : 検査(w))
        if (!意図あり(s.名前, f)) 所見 << f;
      出口を見る(w, s, 所見);
      // Controls a screen shows only while a box has the focus.
      for (const 状態& e : 焦点の状態())
        if (e.画面 == s.名前) {
          const QString 名 = e.部品.section('#', 0, 0);
          QWidget* f = e.部品.contains('#') ? 要素<QWidget>(w, 名, e.部品.section('#', 1).toInt()) : 部品(w, 名);
          QVERIFY2(f, qPrintable(e.部品));
          if (!e.入力.isEmpty())
            入力(qobject_cast<QLineEdit*>(f), e.入力);
          else if (auto* b = qobject_cast<QAbstractButton*>(f))
            b->click();
          else
            f->setFocus();
          落ち着く();
          写す(e.部品);
          for (const QString& x : 検査(w))
            if (!意図あり(s.名前, x) && !所見.contains(x)) 所見 << x + " (" + e.部品 + ")";
        }
      for (const 戻り道& e : 経由の状態())
        if (e.画面 == s.名前) {
          QWidget* f = 部品(w, e.部品);
          QVERIFY2(f, qPrintable(e.部品));
          {
            待ち受け 待(e.経由, [&](QWidget* m) {
              QTRY_VERIFY2_WITH_TIMEOUT(m->isActiveWindow(), qPrintable(状況()), 窓待ち上限);
              押す(部品<QAbstractButton>(m, e.出口));
            });
            desktop_input::クリック(f, {}, Qt::RightButton, Qt::ShiftModifier);
            QVERIFY2(待.済み(), qPrintable(e.経由 + " did not open: " + 状況()));
          }
          落ち着く();
          写す(e.経由);
          for (const QString& x : 検査(w))
            if (!意図あり(s.名前, x) && !所見.contains(x)) 所見 << x + " (" + e.経由 + ")";
        }
      片付け(p);
    });
    for (const QString& f : 所見) qInfo("%s", qPrintable(f));
    QVERIFY2(所見.isEmpty(), qPrintable(QString::number(所見.size()) + " faults, the first: " + 所見.value(0)));
  }
};

ACCEPTANCE_MAIN(TestScreensFit)
#include "tst_screens_fit.moc"
