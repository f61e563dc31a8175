#include "reports/trial_balance.h"

#include "common/byte_width.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/stock_value.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"

namespace {

const QString 二重線 = QString(79, u'=');
const QString 一重線 = QString(79, u'-');

int 位置(const QStringList& ID, const QString& 科目ID) { return FUN配列内位置(ID, 科目ID); }

// Slots count from 1; index 0 belongs to no account and is refused like one past the end.
bool 枠内(int i, const std::vector<double>& a) { return i >= 1 && i < int(a.size()); }

}  // namespace

桁行& 桁行::置く(int 列, const QString& 文字列) {
  const int 先 = std::max(列, 1) - 1;
  if (FUNバイト長(行_.last()) > 先) 行_.append(QString());
  QString& 行 = 行_.last();
  行 += QString(先 - FUNバイト長(行), u' ');
  行 += 文字列;
  return *this;
}

QStringList 桁行::行() const { return 行_; }

QString 試算表金額(double 金額) {
  // "#,###" gives no digits for zero, so a zero amount becomes 13 blanks. Other amounts are
  // right-aligned in the same width.
  return vb::Format(vb::Format(金額, QStringLiteral("#,###")), QStringLiteral("@@@@@@@@@@@@@"));
}

void 試算表データ::月設定(const QString& 月) {
  表示年月 = 月;
  開始年月 = FUN年度開始年月(月);
}

void 試算表データ::科目読込み() { 勘定科目配列作成(科目件数, 科目ID配列, 科目名配列); }

void 試算表データ::棚卸額と利益の算出() {
  期首棚卸額 = FUN期首棚卸額(表示年月);
  月末棚卸額 = FUN月末棚卸額(表示年月);
  // The sign is turned so that a profit is positive and a loss negative. The closing inventory
  // enters the calculation and must be fetched first.
  当期利益額 = -1 * FUN当期利益算出(表示年月, 月末棚卸額);
}

// The totals are built up with +=, so a second output without this would add to the first.
void 試算表データ::変数クリアー() {
  借方残高計 = 借方計 = 貸方計 = 貸方残高計 = 0;
  借方残高総計 = 借方総計 = 貸方総計 = 貸方残高総計 = 0;
  BS合計済 = 0;
}

// Sizes and clears both arrays, so it must run before 今年度のPL集計, which only fills them in.
void 試算表データ::BSの残高集計(std::vector<double>& 借方合計配列, std::vector<double>& 貸方合計配列) {
  const size_t n = size_t(std::max<int>(勘定科目最大登録数, 科目件数 + 1)) + 1;
  借方合計配列.assign(n, 0);
  貸方合計配列.assign(n, 0);
  std::vector<double> 期首借方(n, 0), 期首貸方(n, 0), 期間借方(n, 0), 期間貸方(n, 0);
  {
    db::Query q(共通接続,
                "SELECT 科目ID, SUM(金額 * 貸借区分) AS Expr1 FROM 科目月計 WHERE 処理年月 < ? AND 科目ID <= ? "
                "GROUP BY 科目ID ORDER BY 科目ID",
                {開始年月, 当期利益科目ID});
    while (q.next()) {
      const QString id = q.text(0);
      const int i = 位置(科目ID配列, id);
      if (!枠内(i, 期首借方)) continue;  // no slot: an account left out of the list
      const QString 区分 = id.left(2);
      const double v = q.value(1).toDouble();
      // The opening balance is debits less credits, kept on the side of the account's class. A
      // liability debited 8,000 before the year therefore opens with -8,000 on the credit side.
      // Other classes get no opening.
      if (区分 >= u"10" && 区分 <= u"19") 期首借方[i] = v;
      else if (区分 >= u"20" && 区分 <= u"39") 期首貸方[i] = -v;
    }
  }
  {
    db::Query q(共通接続,
                "SELECT 科目ID, SUM(金額) AS Expr1, 貸借区分 FROM 科目月計 WHERE 処理年月 >= ? AND 処理年月 <= ? "
                "AND 科目ID <= ? GROUP BY 科目ID, 貸借区分 ORDER BY 科目ID",
                {開始年月, 表示年月, 当期利益科目ID});
    // An account can come twice, once per 貸借区分: 1 fills the debit side, any other value the credit
    // side.
    while (q.next()) {
      const int i = 位置(科目ID配列, q.text(0));
      if (!枠内(i, 期間借方)) continue;
      (q.value(2).toInt() == 1 ? 期間借方 : 期間貸方)[i] = q.value(1).toDouble();
    }
  }
  for (int i = 1; i <= 科目件数 - 1 && i < int(n); ++i) {
    借方合計配列[i] = 期間借方[i] + 期首借方[i];
    貸方合計配列[i] = 期間貸方[i] + 期首貸方[i];
  }
}

// Takes the IDs above the profit account, so the two queries never share a slot. No opening is
// added: for an account such as 3311, last year's postings are not carried over.
void 試算表データ::今年度のPL集計(std::vector<double>& 借方合計配列, std::vector<double>& 貸方合計配列) {
  db::Query q(共通接続,
              "SELECT 科目ID, SUM(金額) AS Expr1, 貸借区分 FROM 科目月計 WHERE 処理年月 >= ? AND 処理年月 <= ? "
              "AND 科目ID > ? GROUP BY 科目ID, 貸借区分 ORDER BY 科目ID",
              {開始年月, 表示年月, 当期利益科目ID});
  while (q.next()) {
    const int i = 位置(科目ID配列, q.text(0));
    if (!枠内(i, 借方合計配列)) continue;
    (q.value(2).toInt() == 1 ? 借方合計配列 : 貸方合計配列)[i] = q.value(1).toDouble();
  }
}

QList<試算表行> 試算表データ::試算表出力(const QString& 日付) {
  QList<試算表行> 出力;
  auto 書く = [&](const QString& s, 試算表行::種類 k = 試算表行::本文) { 出力.append({k, s}); };
  auto 桁書き = [&](const 桁行& r, 試算表行::種類 k = 試算表行::本文) {
    for (const QString& s : r.行()) 書く(s, k);
  };
  const QString 年度文字 = FUN年月和暦表示(表示年月) + QStringLiteral("度");
  auto 表題 = [&](const QString& 題) {
    書く({});
    桁書き(桁行().置く(1, QStringLiteral("  ") + 年度文字 + u' ').置く(28, 題));
  };
  auto ヘッター部 = [&] {
    書く({}, 試算表行::見出し);
    書く(二重線, 試算表行::見出し);
    桁書き(桁行()
               .置く(1, QStringLiteral("I "))
               .置く(9, QStringLiteral("借り方"))
               .置く(21, QStringLiteral("借 り 方"))
               .置く(55, QStringLiteral("貸 し 方"))
               .置く(71, QStringLiteral("貸し方"))
               .置く(79, QStringLiteral("I")),
           試算表行::見出し);
    桁書き(桁行()
               .置く(1, QStringLiteral("I "))
               .置く(9, QStringLiteral("残  高"))
               .置く(21, QStringLiteral("合計残高"))
               .置く(55, QStringLiteral("合計残高"))
               .置く(71, QStringLiteral("残  高"))
               .置く(79, QStringLiteral("I")),
           試算表行::見出し);
    書く(一重線, 試算表行::見出し);
  };
  auto 中間合計 = [&](const QString& 見出し) {
    書く(一重線);
    桁書き(桁行()
               .置く(1, QStringLiteral("I"))
               .置く(3, 試算表金額(借方残高計))
               .置く(17, 試算表金額(借方計))
               .置く(34, 見出し)
               .置く(51, 試算表金額(貸方計))
               .置く(65, 試算表金額(貸方残高計))
               .置く(79, QStringLiteral("I")));
    書く(二重線);
    // The section's sums move into the grand totals and return to zero, so the next section starts
    // from nothing.
    借方総計 += 借方計;
    貸方総計 += 貸方計;
    借方残高総計 += 借方残高計;
    貸方残高総計 += 貸方残高計;
    借方計 = 貸方計 = 借方残高計 = 貸方残高計 = 0;
  };
  const QString 日付行 = 桁行().置く(68, 日付).行().join(QString());

  std::vector<double> 借方合計配列, 貸方合計配列;
  変数クリアー();
  BSの残高集計(借方合計配列, 貸方合計配列);
  今年度のPL集計(借方合計配列, 貸方合計配列);
  行値一覧.clear();

  // 0 is before the balance sheet, 1 within it, 2 after its total and 3 within profit and loss.
  // The second title waits for the next account.
  int 出力段階 = 0;
  // The last two accounts of the list get no row.
  for (int i = 1; i <= 科目件数 - 2; ++i) {
    if (出力段階 == 0) {
      出力段階 = 1;
      表題(QStringLiteral("【   残高試算表  BSの部   】"));
      ヘッター部();
    } else if (出力段階 == 2) {
      出力段階 = 3;
      表題(QStringLiteral("【   残高試算表  PLの部   】"));
      ヘッター部();
    }
    const QString id = 科目ID配列.value(i);
    if (i < int(借方合計配列.size())) {
      double& 借 = 借方合計配列[i];
      double& 貸 = 貸方合計配列[i];
      if (id == 商品科目ID) {
        // Debit postings to goods are replaced by the two inventories: 320,000 + 300,000 = 620,000
        // against a credit of 300,000 leaves the closing 320,000.
        借 = 月末棚卸額 + 期首棚卸額;
        貸 = 貸 + 期首棚卸額;
      } else if (id == 仕入科目ID) {
        // Opening stock raises purchases and closing stock lowers them: 1,000,000 + 300,000 -
        // 320,000 = 980,000.
        借 = 借 + 期首棚卸額;
        貸 = 貸 + 月末棚卸額;
      } else if (id == 当期利益科目ID) {
        借 = 0;
        貸 = 当期利益額;
      }
      const QString 名 = 科目名配列.value(i) + u' ';
      桁行 r;
      r.置く(1, QStringLiteral("I"));
      double 残高額;
      if (id == 当期利益科目ID) {
        // The profit stays in the credit columns even as a loss, printed with its minus. The
        // stored balance is negated to match the debit-positive sign of the other rows.
        残高額 = 貸;
        r.置く(17, 試算表金額(借)).置く(33, 名).置く(51, 試算表金額(貸)).置く(65, 試算表金額(残高額));
        貸方残高計 += 残高額;
        行値一覧.append({id, 借, 貸, -残高額});
      } else {
        残高額 = 借 - 貸;
        if (残高額 > 0) {
          r.置く(3, 試算表金額(残高額));
          借方残高計 += 残高額;
        }
        // The name has columns 33 to 50. One of 22 columns and its blank reach column 55, so the
        // credit total moves to the next line.
        r.置く(17, 試算表金額(借)).置く(33, 名).置く(51, 試算表金額(貸));
        if (残高額 < 0) {
          r.置く(65, 試算表金額(-残高額));
          貸方残高計 -= 残高額;
        }
        行値一覧.append({id, 借, 貸, 残高額});
      }
      r.置く(79, QStringLiteral("I"));
      桁書き(r);
      借方計 += 借;
      貸方計 += 貸;
    }
    // IDs compare as text. Looking at the next account closes the balance sheet behind its last
    // row, and the flag lets that happen once.
    if (科目ID配列.value(i + 1) >= u"4000" && BS合計済 == 0) {
      BS合計済 = 1;
      中間合計(QStringLiteral("BSの部 合計"));
      書く(日付行, 試算表行::区切り);
      出力段階 = 2;
    }
  }
  // Only the section's own sums are left here. Adding the difference to the debit side evens both:
  // 1,300,000 - 980,000 = 320,000.
  利益 = 貸方計 - 借方計;
  桁書き(桁行()
             .置く(1, QStringLiteral("I"))
             .置く(3, 試算表金額(利益))
             .置く(17, 試算表金額(利益))
             .置く(33, QStringLiteral("( 利益 合計 )"))
             .置く(79, QStringLiteral("I")));
  借方計 += 利益;
  借方残高計 += 利益;
  中間合計(QStringLiteral("PLの部 合計"));
  桁書き(桁行()
             .置く(1, QStringLiteral("I"))
             .置く(3, 試算表金額(借方残高総計))
             .置く(17, 試算表金額(借方総計))
             .置く(34, QStringLiteral(" 総 合 計"))
             .置く(51, 試算表金額(貸方総計))
             .置く(65, 試算表金額(貸方残高総計))
             .置く(79, QStringLiteral("I")));
  書く(一重線);
  書く(日付行);
  return 出力;
}

// Returns the lines on the last page when printing, or all lines drawn when not.
int 試算表描画(printing::キャンバス& 先, const QList<試算表行>& 行, bool 印刷) {
  先.CurrentX = 先.ScaleLeft;
  先.CurrentY = 先.ScaleTop;
  int 行数 = 0;
  QStringList 見出し;  // the column heads of the section being written
  bool 見出し中 = false;
  auto 一行 = [&](const QString& s) {
    // The 0.5 keeps a line that ends at the page's bottom from being pushed over by rounding.
    if (印刷 && 先.CurrentY + 先.TextHeight() > 先.ScaleTop + 先.ScaleHeight() + 0.5) {
      // a long section goes on under its column heads
      先.NewPage();
      行数 = 0;
      for (const QString& h : 見出し) {
        先.Print(h);
        ++行数;
      }
    }
    先.Print(s);
    ++行数;
  };
  for (const 試算表行& r : 行) {
    if (r.種 == 試算表行::見出し) {
      // The first head after other text starts a new set; the heads that follow directly are added
      // to it.
      if (!見出し中) 見出し.clear();
      見出し中 = true;
      見出し.append(r.文字列);
    } else {
      見出し中 = false;
    }
    if (r.種 == 試算表行::区切り) {
      if (印刷) {
        一行(r.文字列);
        先.NewPage();
        // The next section starts with its title, so an overflow there must not repeat the old
        // heads.
        見出し.clear();
        行数 = 0;
      } else {
        一行({});
        一行({});
      }
      continue;
    }
    一行(r.文字列);
  }
  // the page ends and the job goes, with no blank page after it
  if (印刷) {
    const printing::文書名 名(QStringLiteral("試算表"));
    先.EndDoc();
  }
  return 行数;
}
