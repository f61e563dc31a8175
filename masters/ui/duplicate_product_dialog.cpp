/*
 * Three public checks each build a search and its explanatory text, then hand both to 点検, which
 * counts the hits and opens a modal window only when there are some. The answer travels through
 * the static 点検結果: the buttons, Escape and the close box each write it before the window goes, and
 * 点検 returns it after exec. The static 点検中フラグ keeps a second check from starting while one is
 * running.
 */
#include "masters/ui/duplicate_product_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/globals.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"

int DuplicateProductDialog::ヘルプ番号 = 0;
QString DuplicateProductDialog::点検結果;
int16_t DuplicateProductDialog::点検中フラグ = 0;

namespace {
const QString 戻る = QStringLiteral("戻る");
}

DuplicateProductDialog::DuplicateProductDialog(QWidget* parent)
    : QDialog(parent ? parent : screen_place::開く窓()) {
  setObjectName(QStringLiteral("商品の同名で登録済を点検"));
  setWindowTitle(QStringLiteral("登録済同名商品確認"));
  setFixedSize(screen_place::twips(0, 0, 8115, 5055).size());
  setFont(screen_font::字体(9));
  setProperty("HelpContextID", ヘルプ番号);
  HFlGr = new FlexGrid(this);
  HFlGr->setObjectName(QStringLiteral("HFlGr"));
  HFlGr->setGeometry(screen_place::twips(0, 0, 8115, 2900));
  TextBox1 = new QPlainTextEdit(this);
  TextBox1->setObjectName(QStringLiteral("TextBox1"));
  TextBox1->setReadOnly(true);
  TextBox1->setGeometry(screen_place::twips(60, 2960, 7995, 1440));
  COM_登録続行する = new QPushButton(QStringLiteral("登録続行する"), this);
  COM_登録続行する->setObjectName(QStringLiteral("COM_登録続行する"));
  COM_登録続行する->setGeometry(screen_place::twips(4700, 4480, 1600, 450));
  COM_戻る = new QPushButton(QStringLiteral("戻 る"), this);
  COM_戻る->setObjectName(QStringLiteral("COM_戻る"));
  COM_戻る->setGeometry(screen_place::twips(6400, 4480, 1600, 450));
  connect(COM_登録続行する, &QPushButton::clicked, this, [this] {
    障害表示(this, [&] {
      点検結果 = QStringLiteral("続行");
      accept();
    });
  });
  connect(COM_戻る, &QPushButton::clicked, this, [this] {
    点検結果 = 戻る;
    accept();
  });
  screen_place::中央配置(this);
}

// Any other way out than the two buttons means going back.
void DuplicateProductDialog::closeEvent(QCloseEvent* e) {
  点検結果 = 戻る;
  QDialog::closeEvent(e);
}

void DuplicateProductDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    点検結果 = 戻る;
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}

QString DuplicateProductDialog::点検(const 重複検索& s, const QString& 説明, bool 続行可) {
  // A check asked for while another runs gets a null string, which is none of the three answers.
  if (点検中フラグ == 1) return {};
  点検中フラグ = 1;
  // Clearing the flag in a destructor covers each return below and an exception from the queries;
  // a flag left at 1 would turn every later check into a null answer.
  struct 解除 {
    ~解除() { 点検中フラグ = 0; }
  } 解除_;
  if (該当件数(s) == 0) {
    点検結果 = QStringLiteral("通過");
    return 点検結果;
  }
  DuplicateProductDialog d;
  {
    db::Query q(共通接続, s.SQL, s.引数);
    d.HFlGr->setFixedCols(1);
    d.HFlGr->fill(q, s.見出し);
  }
  // Column 0 is the fixed one and is hidden by zero width. Column c takes 幅[c - 1], so column 1
  // gets 700 and column 9 gets 2000; the bound of 9 keeps the index inside the table.
  d.HFlGr->setColWidth(0, 0);
  const int 幅[] = {700, 1000, 2000, 1000, 800, 500, 1000, 1000, 2000};
  for (int c = 1; c < d.HFlGr->Cols() && c <= 9; ++c) d.HFlGr->setColWidth(c, 幅[c - 1]);
  d.TextBox1->setPlainText(説明);
  d.COM_登録続行する->setEnabled(続行可);
  // Going back is the preset answer, so an answer left by an earlier check cannot be returned as
  // this one's.
  点検結果 = 戻る;
  beep::鳴らす();
  d.exec();
  return 点検結果;
}

QString DuplicateProductDialog::FUN同名の品名が無いか点検(const QString& 商品ID, const QString& 品名) {
  if (点検中フラグ == 1) return {};
  int 管理する = 0, 管理しない = 0;
  同名件数(商品ID, 品名, 管理する, 管理しない);
  return 点検(同名検索文(商品ID, 品名), 同名説明文(品名, 管理する, 管理しない), true);
}

QString DuplicateProductDialog::FUN型式と品種と仕入単価で確認(const QString& 商品ID, const QString& 品名,
                                                       const QString& 分類1ID, double 仕入単価, int16_t 管理) {
  return 点検(新規重複検索文(商品ID, 品名, 分類1ID, 仕入単価, 管理), 新規重複説明文(分類1ID, 品名, 仕入単価, 管理),
              false);
}

QString DuplicateProductDialog::FUN既に登録済みの品名_品種_仕入単価の同じ商品点検(
    const QString& 商品ID, const QString& 旧品名, const QString& 新品名, double 旧仕入単価, double 新仕入単価,
    const QString& 旧分類1ID, const QString& 新分類1ID, int16_t 管理) {
  // An unchanged cost offers a merge and enables the continue button, while a changed one only
  // explains the refusal. For example 500 to 500 may go on, 500 to 520 may not.
  const bool 併合 = 新仕入単価 == 旧仕入単価;
  const QString 説明 = 併合 ? 併合説明文(旧分類1ID, 旧品名, 新分類1ID, 新品名, 新仕入単価)
                            : 変更拒否説明文(新分類1ID, 新品名, 新仕入単価);
  return 点検(変更重複検索文(商品ID, 新品名, 新仕入単価, 新分類1ID, 管理), 説明, 併合);
}
