#pragma once
// Caps Lock while the program runs, and the program-wide values loaded at
// start and again where screens need them fresh.

// Switches Caps Lock on when it is off, then lets pending events run.
void CapsLock入れる();
// Switches Caps Lock off when it is on.
void CapsLock切る();

// 仕入先最大登録数, 顧客最大登録数, 勘定科目最大登録数 from the settings
// "仕入先最大数", "顧客先最大数", "勘定科目最大数" as 16-bit integers. A text
// that is not a number throws std::invalid_argument, one out of range
// std::overflow_error.
void 最大数読込み();

// 分類1見出し..分類3見出し from the settings "分類1".."分類3", unchanged.
void 分類名読込み();
