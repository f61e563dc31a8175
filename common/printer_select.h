#pragma once
// Making a printer the current printer by its device name, the main
// printer's defaults, and the probe before printing.
#include <QString>
#include <cstdint>
#include <functional>

// The installed printer whose device name equals the name exactly becomes
// the current printer, else a device file of that name that exists; with
// none, the current printer stays as it was.
void プリンター選択(const QString& プリンター名);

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

// The steady clock (milliseconds) the probe measures with; tests inject a
// clock to play a slow printer. Returns the previous one; an empty function
// restores the real clock.
std::function<qint64()> 点検時計設定(std::function<qint64()> 時計);
