#include "counter/receipt.h"

#include <QDateTime>
#include <QFont>
#include <algorithm>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/failure_text.h"
#include "common/globals.h"
#include "common/receipt_control.h"
#include "common/settings.h"
#include "counter/cash_drawer.h"
#include "counter/slip_state.h"
#include "name_block/name_block.h"
#include "name_block/name_block_drawing.h"
#include "platform/db.h"
#include "platform/escpos.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/receipt_device.h"

using printing::キャンバス;
using printing::行末;

namespace レシート {

namespace {

const QString ゴシック = QStringLiteral("ＭＳ ゴシック");

// The printer's device fonts do not exist off the printer; paper and
// previews draw them in the gothic face.
void 装置書体置換() {
  static const bool 済み = [] {
    for (const char* n : {"Japanese11", "Japanese12", "Japanese22"})
      QFont::insertSubstitution(QString::fromUtf8(n), QStringLiteral("IPAGothic"));
    return true;
  }();
  (void)済み;
}

QString 右寄せ(const QString& 文字列, int 幅) { return 文字列.size() >= 幅 ? 文字列 : QString(幅 - 文字列.size(), u' ') + 文字列; }

template <class T>
T 要素(const std::vector<T>& v, int i) {
  return i < int(v.size()) ? v[size_t(i)] : T{};
}

double 行金額(const 売上内容& s, int i) { return s.税合計 != 0 ? 要素(s.税込金額, i) : 要素(s.税抜金額, i); }

double 合計額(const 売上内容& s) {
  double t = 0;
  for (int i = 0; i < 行数; ++i)
    if (要素(s.数量, i) != 0) t += 行金額(s, i);
  return t;
}

// The start character on paper, or the clearing of the picture; then the
// page opened without moving down. False after a failure, already shown.
bool 開始(キャンバス& 先, 出力 種類, const QString& 書体) {
  try {
    if (種類 == 出力::画面) {
      先.Cls();
    } else if (設定値数値(FUN端末設定値読込み(QStringLiteral("レシート初回印刷FLAG"))) == 0) {
      制御文字印字(先, u'g');
      制御文字送信(先, u'g');
      端末設定値書込み(QStringLiteral("レシート初回印刷FLAG"), QStringLiteral("1"));
    }
    先.FontName = 書体;
    先.FontSize = 5;
    const double y = 先.CurrentY;
    先.Print();
    先.CurrentY = y;
    return true;
  } catch (const printing::印刷エラー& e) {
    msgbox::MsgBox(e.案内() + QStringLiteral("\r\r") + 未発行の案内, msgbox::vbOKOnly, {}, e.text());
  } catch (const receipt_device::機器エラー& e) {
    msgbox::MsgBox(e.案内() + QStringLiteral("\r\r") + 未発行の案内, msgbox::vbOKOnly, {}, e.text());
  } catch (const db::DbError&) {
    失敗説明::通知(std::current_exception(), {}, {});
  }
  if (先.文書中()) 先.KillDoc();
  return false;
}

// The closing character, the drawer and the end of the job.
void 終了(キャンバス& 先, 出力 種類) {
  QChar c = u'6';
  bool USB = false;
  if (設定値数値(FUN端末設定値読込み(QStringLiteral("ドロワー開く"))) == 1 && ドロワー開済み != QStringLiteral("開済み")) {
    ドロワー開済み.clear();
    if (FUN端末設定値読込み(QStringLiteral("ドロワー種")).trimmed() == QStringLiteral("DKD")) c = u'B';
    else USB = true;
  }
  制御文字印字(先, c);
  if (種類 == 出力::画面) return;
  if (USB) ドロワーOPEN::ドロワーを開く();
  // The screen goes on while the job is followed: the closing goes to the
  // printer the receipt went to, whatever is chosen meanwhile.
  const std::shared_ptr<printing::出力先> 機 = 先.出力共有();
  先.EndDoc();
  // The driver's job is queued first, so the cut follows the paper.
  制御文字送信(*機, c);
}

// The factor (at most 1) that brings 幅 twips drawn at full size, and 固定
// twips that do not scale, inside what the roll prints across: the
// canvas's page, and no more than the printer's dots (48 mm of a 58 mm
// roll, 72 of an 80 mm one). The layout's type shrinks with its columns as
// the printer's driver would scale it.
double 収まる倍率(const キャンバス& 先, int 紙幅, double 幅, double 固定 = 0) {
  const double 印字 = std::min(先.ScaleWidth(), escpos::印字幅(紙幅) * escpos::ドット) - 固定;
  return 幅 > 印字 ? 印字 / 幅 : 1.0;
}

// The width of 桁 half-width cells in the gothic face of that size.
double 桁の幅(キャンバス& 先, double 大きさ, int 桁) {
  const QString 元書体 = 先.FontName;
  const double 元サイズ = 先.FontSize;
  先.FontName = ゴシック;
  先.FontSize = 大きさ;
  const double w = 先.TextWidth(QString(桁, u'0'));
  先.FontName = 元書体;
  先.FontSize = 元サイズ;
  return w;
}

}  // namespace

QString FUN商品名(const QString& 商品ID) {
  return db::scalar(共通接続, QStringLiteral("SELECT 品名 FROM MT_商品 WHERE 商品ID = ?"), {商品ID}).toString().trimmed();
}

QString FUN品種名2(const QString& 商品ID) {
  return db::scalar(共通接続,
                    QStringLiteral("SELECT b.分類1名 FROM MT_商品 s JOIN MT_分類1 b ON b.分類1ID = s.分類1ID "
                                   "WHERE s.商品ID = ?"),
                    {商品ID})
      .toString()
      .trimmed();
}

QString FUN仕訳した日付(const QString& 仕訳番号) {
  return db::scalar(共通接続, QStringLiteral("SELECT 日付 FROM 主仕訳 WHERE 仕訳番号 = ?"), {仕訳番号}).toString();
}

QString 日付行(const QString& 仕訳番号) {
  const QString d = FUN仕訳した日付(仕訳番号).trimmed();
  QDateTime t = QDateTime::fromString(d, QStringLiteral("yyyy/MM/dd HH:mm:ss"));
  if (!t.isValid()) t = QDateTime(QDate::fromString(d.left(10), QStringLiteral("yyyy/MM/dd")), QTime(0, 0));
  if (!t.isValid()) return {};
  static const char16_t* 曜日[] = {u"月", u"火", u"水", u"木", u"金", u"土", u"日"};
  return FUN日付変換(d.left(10), QStringLiteral("gggee年mm月dd日"), 日付エラー文) + u'(' +
         QString::fromUtf16(曜日[t.date().dayOfWeek() - 1]) + QStringLiteral(") ") +
         t.time().toString(QStringLiteral("HH:mm"));
}

QString 表題(bool 掛売, bool 割賦) { return 掛売 || 割賦 ? QStringLiteral("納 品 書") : QStringLiteral("領 収 書"); }

bool 預り行有り(const 売上内容& s, double 合計) {
  return !s.割賦 && !s.掛売 && s.預り金額 != 0 && s.預り金額 != 合計;
}

int 紙幅読込み() {
  const int w = int(設定値数値(FUN端末設定値読込み(QStringLiteral("レシート紙幅"))));
  return w == 0 ? 58 : w;
}

void 自社名欄印刷_通常(キャンバス& 先, 出力 種類, int 紙幅, const QString& 仕訳番号) {
  const QString 番号 = 仕訳番号 + QStringLiteral("00");
  double s = 紙幅 >= 80 ? 0.9 : 0.66;
  // The block's frame (its pen of 4 dots aside) and the receipt number
  // after it (a cell more for the type's rounding) grow with s.
  const double 枠端 = 0.2 * 90 * s + 自社名欄::枠幅 * s;
  const double 番号端 = 38 * (90 * s) + 桁の幅(先, 9 * s, int(番号.size()) + 1);
  s *= std::min(収まる倍率(先, 紙幅, 枠端, 2 * escpos::ドット), 収まる倍率(先, 紙幅, 番号端));
  先.ScaleLeft = 0;
  自社名欄::自社名欄印刷(自社名欄::レシート画面名, 先, 種類 == 出力::紙 ? 自社名欄::印字先::紙 : 自社名欄::印字先::画面, s,
                  0.3, 0.2, 90 * s, 180 * s);
  先.CurrentX = 38 * (90 * s);
  先.CurrentY = 13 * (180 * s);
  先.ForeColor = 0;
  先.FontName = ゴシック;
  先.FontSize = 9 * s;
  先.Print(番号, 行末::継続);
}

void 自社名欄印刷_簡易(キャンバス& 先, double r, int16_t 折返し幅) {
  装置書体置換();
  int16_t w = 折返し幅;
  // Each split leaves the width one less for the lines after it.
  auto 折返し印字 = [&](QString t) {
    if (FUNバイト長(t) > w) {
      QString 前, 後;
      バイト幅分割(t, w, 前, 後);
      先.Print(前);
      t = 後;
    }
    先.Print(t);
    先.CurrentY += 50;
  };
  先.FontSize = 11 * r;
  先.FontName = QStringLiteral("Japanese22");
  折返し印字(FUN設定値読込み(QStringLiteral("レシート社名")));
  先.FontName = QStringLiteral("Japanese11");
  w = 40;
  for (const char* k : {"レシート郵便番号", "レシート住所1", "レシート住所2", "レシート電話"}) {
    if (QString::fromUtf8(k) == QStringLiteral("レシート電話")) 先.FontName = QStringLiteral("Japanese11");
    折返し印字(FUN設定値読込み(QString::fromUtf8(k)));
  }
}

bool レシート印刷通常(キャンバス& 先, 出力 種類, const 売上内容& 売上, int 紙幅) {
  const bool 広 = 紙幅 >= 80;
  const int c = 広 ? 2 : 0;
  const ロール紙 ロール(先, 紙幅);
  // The amounts, right-aligned in 9 from column c + 25, end the widest
  // line; a cell more leaves room for the type's rounding at its size.
  double r = 広 ? 1.4 : 1.1;
  r *= 収まる倍率(先, 紙幅, 桁の幅(先, 8 * r, c + 34));
  // The built-in printer's file is told without a box: the cashier goes on
  // with the next sale without a key for it.
  printing::印刷一括 一括(printing::印刷一括::案内::箱なし);
  if (!開始(先, 種類, ゴシック)) {
    一括.終了();
    return false;
  }
  自社名欄印刷_通常(先, 種類, 紙幅, 売上.仕訳番号);
  先.ScaleLeft = 0;
  先.FontSize = 8 * r;
  先.Print();
  先.Tab(c + 4);
  先.Print(日付行(売上.仕訳番号));
  先.Print();
  先.Tab(c + 10);
  先.FontSize = 16 * r;
  // The title's line ends in the title's size, so the rule below it starts
  // under the title rather than half way down through it.
  先.Print(表題(売上.掛売, 売上.割賦));
  先.FontSize = 8 * r;
  先.Tab(c + 7);
  先.Print(QStringLiteral("====================="));
  先.Print();
  for (int i = 0; i < 行数; ++i) {
    const double 数 = 要素(売上.数量, i);
    if (数 == 0) continue;
    const QString id = 要素(売上.商品ID, i);
    先.Print(FUN品種名2(id), 行末::継続);
    先.Tab(c + 20);
    先.Print(vb::Format(数 * 要素(売上.貸借区分, i), QStringLiteral("@@@@")), 行末::継続);
    先.Tab(c + 25);
    先.Print(右寄せ(vb::Format(行金額(売上, i), QStringLiteral("#,###")), 9));
    先.FontSize = 6 * r;
    const QString 名 = FUN商品名(id);
    if (FUNバイト長(名) > 22) {
      int16_t w = 22;
      QString 前, 後;
      バイト幅分割(名, w, 前, 後);
      先.Print(前);
      先.Print(後);
    } else {
      先.Print(名);
    }
    先.FontSize = 8 * r;
  }
  const double 合計 = 合計額(売上);
  先.Print();
  先.Print(QStringLiteral("合  計"), 行末::継続);
  先.Tab(c + 25);
  先.Print(右寄せ(vb::Format(合計, QStringLiteral("#,##0")), 9));
  if (売上.税合計 != 0) {
    先.Print(QStringLiteral("内税計"), 行末::継続);
    先.Tab(c + 25);
    先.Print(右寄せ(vb::Format(売上.税合計, QStringLiteral("#,###")), 9));
  }
  if (預り行有り(売上, 合計)) {
    先.Print();
    先.Print(QStringLiteral("お預り"), 行末::継続);
    先.Tab(c + 25);
    先.Print(右寄せ(vb::Format(売上.預り金額, QStringLiteral("#,##0")), 9));
    先.Print(QStringLiteral("お釣り"), 行末::継続);
    先.Tab(c + 25);
    先.Print(右寄せ(vb::Format(売上.預り金額 - 合計, QStringLiteral("#,##0")), 9));
  }
  先.Print();
  先.Print(QStringLiteral("お買い上げ有難う御座います。"));
  先.Print();
  先.Print();
  終了(先, 種類);
  一括.終了();
  return true;
}

bool レシート印刷エプソン_高速(キャンバス& 先, 出力 種類, const 売上内容& 売上, int 紙幅, int 簡易MD) {
  装置書体置換();
  const bool 広 = 紙幅 >= 80;
  const double r = 広 ? 1.4 : 1.15;
  const int c1 = 広 ? 6 : 0, c2 = 広 ? 10 : 0;
  const QString J11 = QStringLiteral("Japanese11"), J12 = QStringLiteral("Japanese12"),
                J22 = QStringLiteral("Japanese22");
  先.ScaleLeft = 0;
  const ロール紙 ロール(先, 紙幅);
  printing::印刷一括 一括(printing::印刷一括::案内::箱なし);
  if (!開始(先, 種類, J11)) {
    一括.終了();
    return false;
  }
  先.ScaleLeft = 0;
  if (簡易MD == 1) {
    // The text header's large type is the header's own; the body keeps the
    // size set at the start, or its amounts would run past the paper.
    const double 本文 = 先.FontSize;
    自社名欄印刷_簡易(先, r, 20);
    先.FontSize = 本文;
  } else {
    自社名欄印刷_通常(先, 種類, 紙幅, 売上.仕訳番号);
  }
  先.FontName = J11;
  先.Print();
  先.Tab(c1);
  先.Print(日付行(売上.仕訳番号));
  先.Print();
  先.Tab(c1 + 7);
  先.FontName = J22;
  先.Print(表題(売上.掛売, 売上.割賦), 行末::継続);
  先.FontName = J11;
  先.Tab(c1 + 4);
  先.Print(QStringLiteral("====================="));
  先.Print();
  for (int i = 0; i < 行数; ++i) {
    const double 数 = 要素(売上.数量, i);
    if (数 == 0) continue;
    const QString 名 = FUN商品名(要素(売上.商品ID, i));
    QString 前 = 名, 後;
    const bool 分割 = FUNバイト長(名) > 18;
    if (分割) {
      int16_t w = 18;
      バイト幅分割(名, w, 前, 後);
    }
    先.Print(前, 行末::継続);
    if (広) {
      先.Tab(22);
      先.Print(右寄せ(FUN数量文字2(数 * 要素(売上.貸借区分, i)), 5), 行末::継続);
    }
    先.Tab(c2 + 20);
    先.Print(右寄せ(vb::Format(行金額(売上, i), QStringLiteral("#,###")), 11));
    if (分割) 先.Print(後);
    先.CurrentY += 50;
  }
  const double 合計 = 合計額(売上);
  先.Print();
  先.FontName = J12;
  先.Print(QStringLiteral("合  計"), 行末::継続);
  先.Tab(c2 + 20);
  先.Print(右寄せ(vb::Format(合計, QStringLiteral("#,##0")), 11));
  先.CurrentY += 50;
  先.FontName = J11;
  if (売上.税合計 != 0) {
    先.Print(QStringLiteral("内税計"), 行末::継続);
    先.Tab(c2 + 20);
    先.Print(右寄せ(vb::Format(売上.税合計, QStringLiteral("#,###")), 11));
  }
  if (預り行有り(売上, 合計)) {
    先.Print();
    先.Print(QStringLiteral("お預り"), 行末::継続);
    先.Tab(c2 + 20);
    先.Print(右寄せ(vb::Format(売上.預り金額, QStringLiteral("#,##0")), 11));
    先.Print(QStringLiteral("お釣り"), 行末::継続);
    先.Tab(c2 + 20);
    先.Print(右寄せ(vb::Format(売上.預り金額 - 合計, QStringLiteral("#,##0")), 11));
  }
  先.Print();
  先.Print(QStringLiteral("お買い上げ有難う御座います。"));
  先.Print();
  先.Print();
  終了(先, 種類);
  一括.終了();
  return true;
}

}  // namespace レシート
