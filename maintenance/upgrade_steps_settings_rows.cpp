#include <QFile>

#include "books/fixed_accounts.h"
#include "common/globals.h"
#include "common/settings.h"
#include "maintenance/backup.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_older_layouts.h"
#include "platform/db.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/text.h"

namespace 更新 {

void 組点検(const std::vector<設定行>& 行) {
  if (行.empty() || 設定行有無(行.front().項目)) return;
  for (const 設定行& r : 行)
    if (!設定行有無(r.項目)) 設定値追加(r.NO, r.項目, r.値);
}

namespace {

// The five rows of a name block, all under one NO, empty unless given.
void 社名組点検(const QString& NO, const QString& 頭, const QStringList& 値 = {}) {
  const QStringList 末 = {"郵便番号", "住所1", "住所2", "社名", "電話"};
  std::vector<設定行> 行;
  for (int i = 0; i < 末.size(); ++i) 行.push_back({NO, 頭 + 末[i], 値.value(i)});
  組点検(行);
}

}  // namespace

// --- the settings-row steps ---

void 葉書用データー点検() { 社名組点検("82", "葉書"); }
void 請求書控え点検() { 設定行点検({{"17", "請求書控え発行", ""}}); }
void 〆日設定有無点検() { 設定行点検({{"30", "請求書〆日印字", "無"}}); }
void 基本自社名用データー点検() { 社名組点検("81", "自社"); }
void 摘要コメント自動挿入設定値点検() { 設定行点検({{"85", "摘要文_仕訳文利用", "1"}}); }
void 税差異計算法設定値点検() { 設定行点検({{"87", "税差異計算法", "1"}}); }
void 顧客活動情報登録有無設定値点検() { 設定行点検({{"89", "顧客活動情報登録利用有無", "0"}}); }
void レシート用社名データー点検() { 社名組点検("821", "レシート"); }

void 領収書用データー点検() {
  // The probed key is not the first of the group: it is looked for itself.
  if (設定行有無("領収書郵便番号")) return;
  for (const auto& [k, v] : {std::pair{"領収書社名", "店名セット位置"}, {"領収書郵便番号", "住所等セット位置"},
                             {"領収書住所1", "店名や住所等は"}, {"領収書住所2", "自社名情報フォームで"},
                             {"領収書電話", "登録出来ます"}})
    if (!設定行有無(k)) 設定値追加("822", k, v);
}

// --- step 28 ---

QString 旧バックアップ先ドライブイメージ(const QString& パス) {
  if (パス.startsWith("//") || パス.startsWith("\\\\") || パス.startsWith('\\')) return {};
  const QString 絵 = backup::Funドライブイメージ(パス);
  // A network destination is not carried over: the default takes its place.
  return 絵 == "TV1.wmf" ? QString() : 絵;
}

namespace {

constexpr int 旧記録長 = 700;

QByteArray 旧先記録(const QString& パス1, const QString& 絵) {
  QByteArray r(旧記録長, ' ');
  records::整数16書き(r, 0, 0);
  records::文字書き(r, 2, 100, パス1);
  records::文字書き(r, 302, 100, 絵);
  records::文字書き(r, 602, 10, "設定済み");
  return r;
}

void 旧バックアップ先ディレクトリーパス移設() {
  const QString 二 = paths::プログラムフォルダ() + "backup_Path_2.dat";
  const QString 一 = paths::プログラムフォルダ() + "backup_Path.dat";
  {
    records::RecordFile f(二, 旧記録長);
    const QByteArray r = f.読込み(1);
    if (records::文字読み(r, 602, 10) == "設定済み") return;
    f.書込み(1, 旧先記録(backup::FUNディレクトリー取得(backup::組込み既定バックアップ先()), "ハードディスク.WMF"));
  }
  QString p;
  {
    QFile f(一);
    if (f.open(QIODevice::ReadOnly)) {
      const QByteArray r = f.read(250);
      if (r.size() >= 2) {
        const int n = records::符号無16読み(r, 0);
        p = cp932::復号(r.mid(2, n)).trimmed();
      }
    }
  }
  const QString 絵 = p.isEmpty() ? QString() : 旧バックアップ先ドライブイメージ(p);
  if (!絵.isEmpty()) {
    records::RecordFile f(二, 旧記録長);
    f.書込み(1, 旧先記録(p, 絵));
  }
  QFile::remove(一);
}

}  // namespace

void バックアップ先点検() {
  // The files lie outside the book: they change only once the upgraded
  // book has been written.
  文脈().後処理.push_back(旧バックアップ先ディレクトリーパス移設);
}

// --- steps 32 and 72 ---

void 主力で使う口座名点検() {
  設定行点検({{"041", "主力口座", "当座預金"}});
  if (表有無("簡単入力用仕訳データ")) {
    db::exec(共通接続, "UPDATE 簡単入力用仕訳データ SET 処理項目 = '口座の出金' WHERE 処理項目 = '当座の出金'");
    db::exec(共通接続, "UPDATE 簡単入力用仕訳データ SET 処理項目 = '口座の入金' WHERE 処理項目 = '当座の入金'");
  }
  // The work copy's own chart: the next steps post on its accounts.
  固定科目ID設定();
}

// --- steps 68 and 71 to 75 ---

namespace {

// The legacy table is copied into the new automatic-account table later; a
// book without it (one made with the new table) has nothing to add.
void 自動科目処理追加(const QStringList& 処理) {
  if (!表有無("自動設定用科目")) return;
  if (db::scalar(共通接続, "SELECT 1 FROM 自動設定用科目 WHERE 処理 = ?", {処理.front()}).isValid()) return;
  for (const QString& p : 処理) db::exec(共通接続, "INSERT INTO 自動設定用科目 (処理) VALUES (?)", {p});
}

}  // namespace

void 売掛振替_自動科目設定用項目_点検追加() { 自動科目処理追加({"売掛振替"}); }
void 顧客呼出方式点検() { 設定行点検({{"895", "顧客呼出方式", "通常"}}); }
void 自動設定用科目の項目追加() {
  待機();
  自動科目処理追加({"口座の入金", "口座の出金"});
}

void 勘定科目変更禁止フィールド有無点検() {
  if (列有無("MT_勘定科目", "固定科目")) return;
  列追加("MT_勘定科目", {"固定科目", "TEXT(10)"});
  待機();
  // An account missing from the chart is passed over; the others get theirs.
  for (const char* id : {"1111", "1112", "1118", "1121", "1122", "1399", "2111", "2112", "2115", "3297", "3298", "3299",
                         "4111", "4112", "4113", "4219", "5211", "5311", "9998", "9999"})
    db::exec(共通接続, "UPDATE MT_勘定科目 SET 固定科目 = '固定' WHERE 科目ID = ?", {QString::fromLatin1(id)});
}

void バーコード印刷用プリンターの選択_各種設定値点検() { 設定行点検({{"936", "バーコード印刷用プリンタ", "A4"}}); }

}  // namespace 更新
