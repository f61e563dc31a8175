#include "masters/supplier_register.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "common/byte_width.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/print_routines.h"
#include "common/text_helpers.h"
#include "platform/db.h"

namespace supplier_register {

QList<仕入先> 仕入先一覧(int 並び順) {
  // 仕先ID last keeps suppliers of equal order in one order on every run.
  const QString sql =
      並び順 == 1
          ? QStringLiteral("SELECT 仕先ID, 会社名, 新住所, 郵便番号 FROM MT_仕入先台帳 ORDER BY ja_key(仕先かな名), 仕先ID")
          : QStringLiteral("SELECT 仕先ID, 会社名, 新住所, 郵便番号 FROM MT_仕入先台帳 ORDER BY 訪問順, 仕先ID");
  QList<仕入先> r;
  db::Query q(共通接続, sql);
  while (q.next()) r.append({q.text("仕先ID"), q.text("会社名"), q.text("新住所"), q.text("郵便番号")});
  return r;
}

QString 郵便番号書式(const QString& 郵便番号) { return 郵便番号.left(3) + u'-' + 郵便番号.right(4); }

int スクロール最大値(double 内容高さ, double 表示高さtwips) {
  // nearbyint rounds halves to even in the default rounding mode.
  return std::max(0, int(std::nearbyint(内容高さ - 表示高さtwips / 行高)));
}

}  // namespace supplier_register

namespace {

using printing::行末;
namespace sr = supplier_register;

const QString 罫線 = QString(84, u'-');
constexpr int 名前列 = 10, 住所列 = 34, 郵便列 = 77;
constexpr int16_t 名前幅 = 20, 住所幅 = 40;
constexpr int16_t 頁行数上限 = 62;  // heading 2 + 20 blocks of 3

// Names-only list: ten rows a column, three columns a block, five blocks a page.
constexpr int 列行数 = 10, 組列数 = 3, 頁件数 = 150;
constexpr double 画面列間隔 = 22 * sr::文字幅;
constexpr double 用紙列間隔 = 3500, 用紙行間隔 = 250;

}  // namespace

仕入先名簿作成::仕入先名簿作成(printing::キャンバス& 画面) : 画面_(画面) {}

void 仕入先名簿作成::ヘッター(printing::キャンバス& 先) {
  // The canvas shows one page: its heading always says 1.
  ++頁;
  行数 += 2;
  // At the start of the line, wherever the printer was left.
  先.CurrentX = 先.ScaleLeft;
  先.Print(QStringLiteral("No.") + printing::数値印字文字(紙(先) ? 頁 : 1), 行末::継続);
  先.Tab(8);
  先.Print(FUN年月和暦表示(見出し月), 行末::継続);
  先.Tab(35);
  先.Print(QStringLiteral("仕先名簿"), 行末::継続);
  先.Tab(68);
  先.Print(QStringLiteral("印刷日 ") + QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")));
  先.Print(罫線);
}

void 仕入先名簿作成::変数三組分初期化() { 組_ = {}; }

void 仕入先名簿作成::分割印字(printing::キャンバス& 先, const QString& 文字列, int16_t 幅, int 列) {
  QString 前半, 後半;
  バイト幅分割(文字列, 幅, 前半, 後半);
  先.Print(前半);
  先.Tab(列);
  先.Print(後半);
}

void 仕入先名簿作成::名簿三組分作成(printing::キャンバス& 先) {
  for (int s = 0; s < 3; ++s) {
    const double y = 先.CurrentY;
    bool 二行 = false;
    先.Print(組_.ID[s], 行末::継続);

    先.Tab(名前列);
    if (FUNバイト長(組_.名[s]) > 名前幅) {
      分割印字(先, 組_.名[s], 名前幅, 名前列);
      先.CurrentY = y;
      二行 = true;
    } else {
      先.Print(組_.名[s], 行末::継続);
    }

    先.Tab(住所列);
    if (FUNバイト長(組_.住所[s]) > 住所幅) {
      QString 住所 = 組_.住所[s];
      FUN空白除去(住所);
      分割印字(先, 住所, 住所幅, 住所列);
      先.CurrentY = y;
      二行 = true;
    } else {
      先.Print(組_.住所[s], 行末::継続);
    }

    先.Tab(郵便列);
    先.Print(組_.郵便[s]);
    if (二行) 先.Print();
  }
  if (!紙(先)) return;
  // A block counts three lines, its second lines of long names and
  // addresses not: a page holds twenty blocks whatever they hold.
  行数 += 3;
  if (行数 >= 頁行数上限) {
    先.EndDoc();
    行数 = 0;
    ヘッター(先);
  }
}

void 仕入先名簿作成::全仕入先名簿(printing::キャンバス* 用紙) {
  printing::キャンバス& 先 = 用紙 ? *用紙 : 画面_;
  if (!用紙) 画面_.Cls();
  頁 = 0;
  行数 = 0;
  ヘッター(先);
  変数三組分初期化();
  const QList<sr::仕入先> 一覧 = sr::仕入先一覧(並び順);
  if (一覧.isEmpty()) {
    // The heading alone still goes out as its own job, so it cannot run
    // into the next one.
    if (用紙) 用紙->EndDoc();
    return;
  }
  const qsizetype 件数 = std::min<qsizetype>(一覧.size(), std::max<int>(0, 仕入先最大登録数));
  for (qsizetype n = 0; n < 件数; ++n) {
    const sr::仕入先& s = 一覧[n];
    const QString 名 = 半角空白除去(s.会社名);
    if (用紙) 画面_.Print(s.ID.rightJustified(6) + QStringLiteral("  ") + 名);
    const int i = 組_.件数++;
    組_.ID[i] = s.ID;
    組_.名[i] = 名;
    組_.住所[i] = 半角空白除去(s.新住所);
    組_.郵便[i] = sr::郵便番号書式(s.郵便番号);
    if (組_.件数 == 3) {
      名簿三組分作成(先);
      変数三組分初期化();
    }
  }
  if (組_.件数 > 0) 名簿三組分作成(先);
  内容高さ = 画面_.CurrentY / sr::行高 + 0.5;
  // A full last page has already printed the next page's heading; that
  // page goes out too.
  if (用紙) 用紙->EndDoc();
}

void 仕入先名簿作成::全仕入先氏名ヘッター(printing::キャンバス& 用紙) {
  ++頁;
  用紙.CurrentX = 用紙.ScaleLeft;
  用紙.Print(QStringLiteral("[  ") + FUN年月和暦表示(見出し月) + QStringLiteral("  ]"), 行末::継続);
  用紙.Tab(30);
  用紙.Print(QStringLiteral("全仕先名簿"), 行末::継続);
  用紙.Tab(69);
  用紙.Print(QStringLiteral("[  P. ") + printing::数値印字文字(頁) + QStringLiteral("  ]"));
  用紙.Print(罫線);
}

void 仕入先名簿作成::全仕入先氏名(printing::キャンバス* 用紙) {
  if (用紙) {
    頁 = 0;
    全仕入先氏名ヘッター(*用紙);
  } else {
    画面_.Cls();
    印字位置設定(画面_, int16_t(28 * sr::文字幅), 0);
    画面_.Print(QStringLiteral("仕先名簿"));
    画面_.Print(QString(79, u'-'));
  }
  const QList<sr::仕入先> 一覧 = sr::仕入先一覧(並び順);
  if (一覧.isEmpty()) {
    if (用紙) 用紙->EndDoc();
    return;
  }
  int 最下行 = 0;
  int j = 0;  // the entry's place on the page (on the canvas: in the whole list)
  for (qsizetype n = 0; n < 一覧.size(); ++n) {
    const QString 項目 = QString::number(n + 1).rightJustified(4) + QStringLiteral("  ") + 幅で切る(一覧[n].会社名, 10);
    const int 組番 = j / (列行数 * 組列数), 列 = (j / 列行数) % 組列数, 行 = j % 列行数;
    const int 行位置 = 2 + 11 * 組番 + 行;
    if (用紙) {
      用紙->CurrentX = 列 * 用紙列間隔;
      用紙->CurrentY = 行位置 * 用紙行間隔;
      用紙->Print(項目);
      if (++j == 頁件数) {
        印字位置設定(*用紙, 0, 0);
        用紙->EndDoc();
        全仕入先氏名ヘッター(*用紙);
        j = 0;
      }
    } else {
      画面_.CurrentX = 列 * 画面列間隔;
      画面_.CurrentY = 行位置 * sr::行高;
      画面_.Print(項目);
      最下行 = std::max(最下行, 行位置);
      ++j;
    }
  }
  if (用紙) 用紙->EndDoc();
  else 内容高さ = 最下行 + 1;
}
