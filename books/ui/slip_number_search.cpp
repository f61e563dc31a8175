/*
 * Lets the user find a customer or supplier ID from a slip number, by typing the number or by
 * clicking a row in the month's list. 側の表 selects the ledger, master and account for the side in
 * use, and both queries are built from it. Typing and clicking both fill the labels; OK takes the
 * ID from Lblコード and closes if a name is shown. Fun伝票番号選択 is the entry point, as it sets the month
 * before the list is read.
 */
#include "books/ui/slip_number_search.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/input_mode.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"

namespace {

// Names that differ between the receivable and the payable side. The first four go into the SQL as
// identifiers, since table and column names can't be bound as parameters, so they must come from
// the fixed texts in 側の表. 科目ID is bound as a value.
struct 側 {
  QString 元帳, 台帳, ID列, 名列, 科目ID;
};

側 側の表(bool 顧客) {
  if (顧客) return {"売掛元帳", "MT_顧客台帳", "顧客ID", "氏名", 売掛金科目ID};
  return {"買掛元帳", "MT_仕入先台帳", "仕先ID", "会社名", 買掛金科目ID};
}

}  // namespace

SlipNumberSearch::SlipNumberSearch(QWidget* parent) : QDialog(parent) {
  setObjectName("伝票番号抽出");
  setWindowTitle("伝票番号抽出");
  setModal(true);
  auto* l1 = new QLabel("伝票番号", this);
  control_array::配置(l1, {150, 150, 1000, 300});
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  control_array::配置(Text1, {1150, 120, 1800, 330});
  入力モード設定(Text1, 入力モード::オフ);
  Text1->installEventFilter(this);
  Lblコード = new QLabel(this);
  Lblコード->setObjectName("Lblコード");
  control_array::配置(Lblコード, {3100, 150, 1000, 300});
  Lbl仕客名 = new QLabel(this);
  Lbl仕客名->setObjectName("Lbl仕客名");
  control_array::配置(Lbl仕客名, {4150, 150, 2300, 300});
  Label仕訳番号 = new QLabel(this);
  Label仕訳番号->setObjectName("Label仕訳番号");
  control_array::配置(Label仕訳番号, {6500, 150, 1000, 300});
  for (QLabel* l : {Lblコード, Lbl仕客名, Label仕訳番号}) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
  }
  MSHFlexGrid1 = new FlexGrid(this);
  MSHFlexGrid1->setObjectName("MSHFlexGrid1");
  control_array::配置(MSHFlexGrid1, {150, 600, 7200, 4200});
  ComOK = new QPushButton("OK", this);
  ComOK->setObjectName("ComOK");
  control_array::配置(ComOK, {4900, 4950, 1200, 400});
  Comキャンセル = new QPushButton("キャンセル", this);
  Comキャンセル->setObjectName("Comキャンセル");
  control_array::配置(Comキャンセル, {6150, 4950, 1200, 400});
  control_array::配置(this, {0, 0, 7500, 5600});
  connect(ComOK, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { OK(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] {
    結果_.clear();
    reject();
  });
  connect(MSHFlexGrid1, &FlexGrid::mouseDown, this, [this](Qt::MouseButton b, int 行, int 列) {
    障害表示(this, [&] {
      if (b != Qt::LeftButton) return;
      if (行 == 0) {
        並べ替え(列);
      } else if (行 > 0) {
        行選択(行);
      }
    });
  });
}

bool SlipNumberSearch::顧客側() const { return 現在処理項目 == "売掛入金"; }

QString SlipNumberSearch::Fun伝票番号選択(const QString& 処理年月) {
  処理年月_ = 処理年月;
  // Cleared before the dialog opens, so an ID from an earlier call can't be returned as this one's
  // choice.
  結果_.clear();
  screen_place::中央配置(this);
  伝票一覧表示();
  exec();
  return 結果_;
}

void SlipNumberSearch::伝票一覧表示() {
  const 側 s = 側の表(顧客側());
  // A journal shows once per counter account of its receivable (payable)
  // lines; lines that cancel out leave it off the list.
  const QString sql = QString(
                          "SELECT 主仕訳.伝票番号, 主仕訳.日付, 台.%4 AS 名, SUM(仕訳帳.金額 * 仕訳帳.貸借区分) AS 金額, "
                          "MT_勘定科目.科目名, 台.%3 AS ID, 主仕訳.仕訳番号 "
                          "FROM %1 AS 元 JOIN 主仕訳 ON 主仕訳.仕訳番号 = 元.仕訳番号 "
                          "JOIN 仕訳帳 ON 仕訳帳.仕訳番号 = 主仕訳.仕訳番号 "
                          "JOIN MT_勘定科目 ON MT_勘定科目.科目ID = 仕訳帳.相手科目ID "
                          "JOIN %2 AS 台 ON 台.%3 = 元.%3 "
                          "WHERE 主仕訳.処理年月 = ? AND 仕訳帳.科目ID = ? "
                          "GROUP BY 台.%3, 台.%4, 台.訪問順, 主仕訳.伝票番号, 主仕訳.日付, MT_勘定科目.科目名, 主仕訳.仕訳番号 "
                          "HAVING SUM(仕訳帳.金額 * 仕訳帳.貸借区分) <> 0 "
                          "ORDER BY 主仕訳.日付, 台.訪問順")
                          .arg(s.元帳, s.台帳, s.ID列, s.名列);
  FlexGrid* g = MSHFlexGrid1;
  g->setRedraw(false);
  g->setFixedCols(1);
  g->setCols(8);
  // Cutting back to the heading row drops the rows of an earlier call before the new ones are
  // appended.
  g->setRows(1);
  const QStringList 見出し{"", "伝票番号", "日付", s.名列, "金額", "科目名", s.ID列, "仕訳番号"};
  for (int c = 0; c < 8; ++c) g->setTextMatrix(0, c, 見出し[c]);
  db::Query q(共通接続, sql, {処理年月_, s.科目ID});
  while (q.next()) {
    const int r = g->Rows();
    g->setRows(r + 1);
    QString 理由;
    g->setTextMatrix(r, 1, q.text(0));
    g->setTextMatrix(r, 2, FUN西暦和暦書式(q.text(1), "gee/mm/dd", 理由));
    g->setTextMatrix(r, 3, q.text(2));
    // Padding to 11 places makes the text order match the number order when 並べ替え sorts this column
    // as text: "900" gets eight leading blanks and so comes before "1,000" with its six.
    g->setTextMatrix(r, 4, vb::Format(vb::Format(q.value(3).toDouble(), "###,###,###"), "@@@@@@@@@@@"));
    g->setTextMatrix(r, 5, q.text(4));
    g->setTextMatrix(r, 6, q.text(5));
    g->setTextMatrix(r, 7, q.text(6));
  }
  // The party ID and journal number sit in columns 6 and 7 with width 0: hidden from the user, but
  // 行選択 reads them from there.
  const double 幅[] = {0, 1000, 1000, 1300, 1200, 1000, 0, 0};
  for (int c = 0; c < 8; ++c) g->setColWidth(c, 幅[c]);
  g->setRedraw(true);
}

// Looks the typed number up in the whole ledger of the side, without the month that limits the
// list.
void SlipNumberSearch::抽出表示() {
  const 側 s = 側の表(顧客側());
  const QString sql = QString("SELECT 元.%3, 主仕訳.仕訳番号 FROM 主仕訳 JOIN %1 AS 元 ON 元.仕訳番号 = 主仕訳.仕訳番号 "
                              "JOIN %2 AS 台 ON 台.%3 = 元.%3 WHERE 主仕訳.伝票番号 = ? LIMIT 1")
                          .arg(s.元帳, s.台帳, s.ID列);
  QString id, 番号;
  bool 有り = false;
  {
    // The block ends the query before a message box can open or the name lookups run.
    db::Query q(共通接続, sql, {Text1->text()});
    if (q.next()) {
      有り = true;
      id = q.text(0);
      番号 = q.text(1);
    }
  }
  if (!有り) {
    // Emptying the name is what makes OK() refuse afterwards, as it tests Lbl仕客名 and not the ID.
    結果_.clear();
    Lbl仕客名->clear();
    msgbox::MsgBox(Text1->text() + "の　伝票番号は有りません", msgbox::vbOKOnly);
    return;
  }
  結果_ = id;
  Lblコード->setText(id);
  Lbl仕客名->setText(顧客側() ? FUN顧客名取得(id) : FUN仕入先名取得(id));
  Label仕訳番号->setText(番号);
  ComOK->setFocus();
}

void SlipNumberSearch::並べ替え(int 列) {
  FlexGrid* g = MSHFlexGrid1;
  // With only the heading row there is nothing to sort.
  if (列 < 0 || 列 >= g->Cols() || g->Rows() < 2) return;
  g->setCol(列);
  const auto 方式 = (列 == 2 || 列 == 3) ? FlexGrid::StringNoCaseAscending
                    : 列 == 4             ? FlexGrid::StringAscending
                                          : FlexGrid::GenericAscending;
  g->Sort(方式, 列);
}

void SlipNumberSearch::行選択(int 行) {
  FlexGrid* g = MSHFlexGrid1;
  if (行 < 1 || 行 >= g->Rows()) return;
  Text1->setText(g->TextMatrix(行, 1));
  Lblコード->setText(g->TextMatrix(行, 6));
  Lbl仕客名->setText(g->TextMatrix(行, 3));
  Label仕訳番号->setText(g->TextMatrix(行, 7));
}

void SlipNumberSearch::OK() {
  結果_ = Lblコード->text();
  if (!Lbl仕客名->text().isEmpty()) {
    accept();
    return;
  }
  msgbox::MsgBox("有効番号を指定して下さい", msgbox::vbOKOnly);
}

bool SlipNumberSearch::eventFilter(QObject* o, QEvent* e) {
  if (o == Text1 && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    // Enter is consumed here so that it runs the search and does not also press a default button
    // of the dialog.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      障害表示(this, [this] { 抽出表示(); });
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}
