/*
 * Builds two-row messages as display bytes and writes them to the port the calling screen hands
 * in. The functions in 客表示 only compose bytes; the operations after them check the setting and the
 * failure flag, then send. Initialisation, greeting and connection test open the port, while
 * goods, totals, change and thanks write to it as it stands, so one of the opening calls has to
 * come first. カスタマディスプレイ異常FLAG is the state they share: a failed open sets it and the connection
 * test clears it.
 */
#include "counter/customer_display.h"

#include <QSerialPort>

#include "common/globals.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/serial.h"
#include "platform/text.h"

int16_t カスタマディスプレイ異常FLAG = 0;

namespace {

// The length is given explicitly, so the array does not depend on how the literal ends.
const QByteArray 表初期化("\x1b\x74\x01", 3);
const QByteArray 消去("\x0c", 1);
const QByteArray 一行目("\x0b", 1);
// VT returns to the start of row 1 and LF steps down from there, so row 2 is reached wherever the
// cursor stood.
const QByteArray 二行目("\x0b\x0a", 2);

bool 利用する() { return 設定値数値(FUN端末設定値読込み("カスタマディスプレィ利用")) != 0; }
bool 表示可() { return 利用する() && カスタマディスプレイ異常FLAG != 1; }

int 設定ポート番号() {
  double n = 0;
  // A port setting that is missing or not a number falls back to COM1.
  if (!vb::IsNumeric(FUN端末設定値読込み("COMポート設定値"), &n)) return 1;
  return int(n);
}

// Display text: one byte a character; control bytes of stored data would
// move the display's cursor, so they never reach it.
QByteArray 表示バイト(const QString& s) { return cp932::符号化(cp932::制御文字除去(s)); }

// Pads only: text longer than 幅 comes back whole, unlike 右寄せ切詰め, which keeps the last 幅
// characters.
QString 右寄せ(const QString& s, int 幅) { return s.size() >= 幅 ? s : QString(幅 - s.size(), ' ') + s; }
QString 右寄せ切詰め(const QString& s, int 幅) { return (QString(幅, ' ') + s).right(幅); }
QString 金額(double v) { return vb::Format(v, "#,###"); }

QByteArray 二行(const QString& 上, const QString& 下) { return 一行目 + 表示バイト(上) + 二行目 + 表示バイト(下); }

void 書く(QSerialPort* 通信, const QByteArray& b) {
  // A screen without a port makes every write a no-op.
  if (通信) serial::書込み(*通信, b);
}

// Port number and open; 0 or the error number with its description.
int 接続(QSerialPort* 通信, int 番号, QString& 説明) {
  // A missing port is reported as an ordinary error number, so callers handle it like a failed
  // open.
  if (!通信) {
    説明 = QStringLiteral("通信ポートが有りません");
    return serial::その他の障害;
  }
  const int e = serial::ポート番号設定(*通信, 番号);
  if (e) {
    説明 = QStringLiteral("ポートは既に開いています");
    return e;
  }
  return serial::開く(*通信, &説明);
}

void 障害表示(int 番号, int e, const QString& 説明) {
  QString s = QStringLiteral("カスタマディスプレーに 表示出来ません\r\r");
  if (e == serial::ポート使用中)
    s += QStringLiteral("COM%1 ポートは　他の 機器が 利用している可能性が在ります。").arg(番号);
  else if (e == serial::無効ポート番号)
    s += QStringLiteral("COM%1 ポートは　利用出来ません。").arg(番号);
  else
    s += 説明;
  msgbox::MsgBox(s, msgbox::vbOKOnly);
}

// Opens the screen's port as the settings say; false after the message.
bool 設定ポートを開く(QSerialPort* 通信) {
  const int 番号 = 設定ポート番号();
  QString 説明;
  const int e = 接続(通信, 番号, 説明);
  if (e == 0) return true;
  障害表示(番号, e, 説明);
  // Set after the message, so the user is told once and 表示可 then silences the later operations.
  カスタマディスプレイ異常FLAG = 1;
  return false;
}

}  // namespace

namespace 客表示 {

QByteArray 商品行(const QString& かな名, const QString& 数量, const QString& 税込額) {
  // Stripped by characters, so the cut below counts what the display shows.
  QString 名;
  for (QChar c : かな名)
    if (c.unicode() >= 0x20 && c.unicode() != 0x7F) 名 += c;
  // 14 columns of name and 6 of quantity fill the 20 of the row. The blanks are added before the
  // cut, so a short or empty name still takes its 14.
  const QString 上 = 幅で切る(名 + QString(14, ' '), 14) + 右寄せ切詰め(vb::Format(数量, "#,###"), 6);
  const QString 下 = QStringLiteral("ｷﾝｶﾞｸ") + 右寄せ切詰め(vb::Format(税込額, "#,###"), 15);
  return 二行(上, 下);
}

QByteArray 合計行(const QString& 税抜合計, const QString& 税込合計) {
  QString a = 税抜合計, b = 税込合計;
  const double 税抜 = FUNコンマ除去数値(a), 税込 = FUNコンマ除去数値(b);
  // Tax is derived, not passed in: 1000 and 1100 show a total of 1100 with tax 100, and equal
  // totals show tax as 0 through 金額.
  const double 差 = 税込 - 税抜;
  const double 合計 = 差 != 0 ? 税込 : 税抜;
  const double 税 = 差 != 0 ? 差 : 0;
  return 二行(QStringLiteral("ｺﾞｳｹｲ") + 右寄せ(金額(合計), 15), QStringLiteral("ｼｮｳﾋｾﾞｲ") + 右寄せ(金額(税), 13));
}

QByteArray 預り釣銭行(const QString& 預り額, const QString& 釣銭) {
  QString a = 預り額, b = 釣銭;
  const double 預り = FUNコンマ除去数値(a), 釣り = FUNコンマ除去数値(b);
  // Each label takes 6 columns, the second by its three blanks, which leaves 14 for the amount.
  return 二行(QStringLiteral("ｵｱｽﾞｶﾘ") + 右寄せ(vb::Format(預り, "#,#"), 14),
              QStringLiteral("ｵﾂﾘ   ") + 右寄せ(vb::Format(釣り, "#,#"), 14));
}

}  // namespace 客表示

void カスタマディスプレイ初期化(QSerialPort* 通信) {
  // Tests the setting alone, not the flag, so an earlier failure does not stop a new attempt here.
  if (!利用する()) return;
  if (!設定ポートを開く(通信)) return;
  書く(通信, 表初期化);
  書く(通信, 消去);
  書く(通信, 一行目);
  書く(通信, 一行目 + "*");
}

int32_t FUNカスタマディスプレイ接続テスト(QSerialPort* 通信, int16_t ポート番号, QString* 障害説明) {
  // Cleared before the attempt, so success switches the other operations back on.
  カスタマディスプレイ異常FLAG = 0;
  QString 説明;
  const int e = 接続(通信, ポート番号, 説明);
  if (e) {
    カスタマディスプレイ異常FLAG = 1;
    if (障害説明) *障害説明 = 説明;
    return e;
  }
  書く(通信, 消去);
  書く(通信, 一行目 + "*");
  return 0;
}

void カスタマディスプレイ歓迎表示(QSerialPort* 通信) {
  if (!表示可()) return;
  if (!設定ポートを開く(通信)) return;
  書く(通信, 消去);
  書く(通信, 一行目 + 表示バイト(QStringLiteral("ｲﾗｯｼｬｲﾏｾ")));
}

void カスタマディスプレイ商品表示(QSerialPort* 通信, const QString& 分類名, const QString& 数量,
                                  const QString& 税込額) {
  if (!表示可()) return;
  // No clear goes first: both rows are padded to the full 20 columns and overwrite what is shown.
  書く(通信, 客表示::商品行(FUN分類かな名(分類名), 数量, 税込額));
}

void カスタマディスプレイ合計表示(QSerialPort* 通信, const QString& 税抜合計, const QString& 税込合計) {
  if (!表示可()) return;
  書く(通信, 消去);
  書く(通信, 客表示::合計行(税抜合計, 税込合計));
}

void カスタマディスプレイ預り釣銭表示(QSerialPort* 通信, const QString& 預り額, const QString& 釣銭) {
  if (!表示可()) return;
  書く(通信, 消去);
  書く(通信, 客表示::預り釣銭行(預り額, 釣銭));
}

void カスタマディスプレイ御礼表示(QSerialPort* 通信) {
  if (!表示可()) return;
  書く(通信, 消去);
  書く(通信, 一行目 + 表示バイト(QStringLiteral("ｱﾘｶﾞﾄｳｺﾞｻﾞｲﾏｼﾀ")));
}

QString FUN分類かな名(const QString& 分類名) {
  if (分類名.isEmpty()) return {};
  db::Query q(共通接続, "SELECT かな1名 FROM MT_分類1 WHERE 分類1名 = ?", {分類名});
  if (!q.next()) return {};
  const QVariant v = q.value("かな1名");
  // The blank tells a known class without kana from an unknown one; 商品行 pads both to the same
  // empty name field.
  return v.isNull() || v.toString().isEmpty() ? QStringLiteral(" ") : v.toString();
}
