#pragma once
// Before-states of the later upgrade steps (59, 76-113), made from the
// starter book on 共通接続.
#include <vector>

namespace testsupport::旧帳簿 {

const std::vector<int>& 後期対応段階();
// False for a step this file does not know.
bool 後期段階前(int 番号);

}  // namespace testsupport::旧帳簿
