#pragma once
// Making a printer the current printer by its device name, the main
// printer's defaults, and the probe before printing.
#include <QString>
#include <cstdint>
#include <functional>

namespace printing {
class 印刷エラー;
}

// The installed printer whose device name equals the name exactly becomes
// the current printer, else a device file of that name that exists. A role
// whose printer is not there never prints elsewhere unseen (the printer
// left current by the last document may be the receipt printer):
// - no printer chosen for a role other than the main: the main printer's
//   road, as 主プリンター名 names it;
// - no main printer chosen: the system's default printer, unless that is the
//   receipt printer or another printer of ESC/POS commands;
// - otherwise the current printer refuses every job and probe, naming the
//   role and the printer (a printer back later is chosen at the next
//   selection or probe).
// A raw queue or a device file (a printer of ESC/POS commands) is taken
// only for the role "レシート": for any other it is refused the same way,
// the role and the printer named, since its pages would print as raster on
// the receipt roll.
void プリンター選択(const QString& プリンター名, const QString& 用途 = QStringLiteral("主"));

// Whether a printer of that device name is there: an installed printer, or
// a device file (a name beginning with "/") that exists.
bool プリンター有り(const QString& プリンター名);

// Selects 主プリンター名 and sets 12 points of "ＭＳ 明朝" with ScaleLeft
// -1000, so that x = 0 lies 1000 twips right of the printable area's edge.
void 主プリンター設定();

// 0 when the current printer accepted a job; 1 when it failed or took more
// than 15 seconds. The job is cancelled, so nothing comes out, and the
// print position is put back.
int16_t FUNプリンター点検();

// Why the last probe gave 1: 案内 names the printer and the cause in the
// shop's words, 詳細 is the system's own text (the print server's reason).
// Both empty after a probe that gave 0.
struct 点検理由 {
  QString 案内;
  QString 詳細;
};
const 点検理由& 最終点検理由();

// The box of a failed probe: 見出し (the caller's own words), then the
// printer and the cause of the last probe, then 続き (the caller's question
// or advice, when it has one); the system's text behind the detail button.
// Returns the button pressed.
int 点検異常表示(const QString& 見出し, const QString& 続き = {}, int 形式 = 0);

// A refused job's cause in the shop's words as a paragraph of its own
// ("\r\r" first), for a box whose own words come first; empty when the
// error has only the system's text (behind the detail button).
QString 印刷エラーの案内(const printing::印刷エラー& e);

// The steady clock (milliseconds) the probe measures with; tests inject a
// clock to play a slow printer. Returns the previous one; an empty function
// restores the real clock.
std::function<qint64()> 点検時計設定(std::function<qint64()> 時計);
