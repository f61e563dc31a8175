#pragma once
// The paper of DM letters and postcards. The postcard has no code that every
// printer shares: its code is found once per printer by trying the codes
// until one gives a 100 × 148 mm page, and kept under "葉書値" + device name.
#include <QString>
#include <functional>

namespace printing {
class キャンバス;
}

// The setting that holds the printer's postcard code.
QString 葉書値キー(const printing::キャンバス& p);

// Gives the printer its row ("0", not yet detected) when it has none; a row
// that cannot be added is told, naming the printer, and false returned.
bool 葉書値行用意(const printing::キャンバス& p);

// Tries the codes 1 to 1024; 残り is told how many remain (1023 down to 0).
// The found code as text, or "2000" (a user page) when none fits.
QString FUN葉書サイズ値検出(printing::キャンバス& p, const std::function<void(int)>& 残り = {});

// Tests the stored code v on the printer in portrait; a refused or wrong
// one starts a detection whose result is stored. The orientation is kept.
void 葉書サイズに設定(printing::キャンバス& p, double v, const std::function<void(int)>& 残り = {});

// Sets the postcard paper from the stored code, detecting it while it is 0
// or refused. 検出数 counts the run's detections; past 上限 the message
// "プリンター設定に以上有り" is shown and false returned.
bool 葉書用紙設定(printing::キャンバス& p, int& 検出数, int 上限, const std::function<void(int)>& 残り = {});

// The letter paper of the paper box's text: "B4" 12, "A4" 9, "A5" 11,
// "B5" 13, "葉書" the postcard (three detections); other texts nothing.
// False when the postcard paper could not be set.
bool 用紙サイズ設定(printing::キャンバス& p, const QString& 紙名, const std::function<void(int)>& 残り = {});
