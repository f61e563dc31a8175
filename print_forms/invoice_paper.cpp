/*
 * Looks up the drawing values of a paper size and orientation in fixed tables and reads the stored
 * paper choice, replacing what the tables do not know by A4 portrait.
 */
#include "print_forms/invoice_paper.h"

#include "common/settings.h"

namespace 請求書用紙 {

namespace {

struct 請求レイアウト {
  const char* サイズ;
  const char* 向き;
  float 行数, 倍率, 左余白, 文字;
  int 用紙, 向きコード;
};

// Holds one row for each pair of 用紙サイズ一覧 and 用紙向き一覧; a size added to those lists needs its rows
// here too, or the lookup returns false.
constexpr 請求レイアウト 請求表[] = {
    {"A4", "縦", 77, 1.0f, 800, 10, 9, 1},  {"A5", "縦", 77, 0.75f, 200, 7, 11, 1},
    {"B5", "縦", 77, 0.9f, 300, 9, 13, 1},  {"A4", "横", 37, 1.4f, 1200, 12, 9, 2},
    {"A5", "横", 37, 1.0f, 800, 10, 11, 2}, {"B5", "横", 37, 1.23f, 900, 11, 13, 2},
};

struct 一覧レイアウト {
  const char* サイズ;
  float 左余白, 文字;
  int 用紙;
};

constexpr 一覧レイアウト 一覧表[] = {{"A4", 800, 11, 9}, {"A5", 500, 9, 11}, {"B5", 500, 10, 13}};

}  // namespace

bool 請求用紙レイアウト値設定(const QString& サイズ, const QString& 向き, float& 頁最大行数, float& 倍率, float& 左余白,
                            float& 文字サイズ, int& 用紙コード, int& 向きコード) {
  const QString s = サイズ.trimmed();
  for (const 請求レイアウト& r : 請求表) {
    if (s != QString::fromUtf8(r.サイズ) || 向き != QString::fromUtf8(r.向き)) continue;
    頁最大行数 = r.行数;
    倍率 = r.倍率;
    左余白 = r.左余白;
    文字サイズ = r.文字;
    用紙コード = r.用紙;
    向きコード = r.向きコード;
    return true;
  }
  return false;
}

bool 一覧表用紙レイアウト値設定(const QString& サイズ, float& 左余白, float& 文字サイズ, int& 用紙コード) {
  const QString s = サイズ.trimmed();
  for (const 一覧レイアウト& r : 一覧表) {
    if (s != QString::fromUtf8(r.サイズ)) continue;
    左余白 = r.左余白;
    文字サイズ = r.文字;
    用紙コード = r.用紙;
    return true;
  }
  return false;
}

用紙選択 用紙初期データ読込み() {
  用紙選択 r;
  // The orientation is kept under a setting named for a row count.
  r.向き = FUN設定値読込み(QStringLiteral("請求書用紙行数"));
  r.サイズ = FUN設定値読込み(QStringLiteral("請求書用紙種類"));
  r.客名欄TOP = float(設定値数値(FUN設定値読込み(QStringLiteral("請求書客名欄TOP"))));
  r.客名欄LEFT = float(設定値数値(FUN設定値読込み(QStringLiteral("請求書客名欄LEFT"))));
  // After these two replacements the pair is one of the six in 請求表, so 請求用紙レイアウト値設定 finds a layout
  // for it.
  if (!用紙サイズ一覧.contains(r.サイズ)) r.サイズ = QStringLiteral("A4");
  if (!用紙向き一覧.contains(r.向き)) r.向き = QStringLiteral("縦");
  return r;
}

}  // namespace 請求書用紙
