// The layout editor's entry, the reading of a layout's paper and the save:
// the checks before it, the question, and the layout written in one
// transaction.
#include "common/settings.h"
#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "direct_mail/dm_layouts.h"
#include "direct_mail/ui/dm_layout_editor.h"
#include "direct_mail/ui/dm_layout_editor_parts.h"
#include "name_block/ui/name_block_widgets.h"
#include "platform/msgbox.h"

using namespace dm_editor;
using dm_layout::挨拶文数;

// Opens the editor on a layout, reads its parts into the widgets, and on saving checks them and
// stores them in one call. 文面編集入口 sets the answer "キャンセル" first, so a closed window or a failed
// reading returns that word. 文面データ読込み notes the name it read in 元文面名, which later decides between
// overwriting and a new name. Both ways of saving meet in 保存確認, which asks, checks and then lets
// 文面データ保存実行 write, fill the return fields and close.
void DmLayoutEditor::文面編集入口(QString& 編集, QString& 抽出区分, QString& 文面名, QString& 用紙) {
  編集区分 = 編集;
  返却文面名 = QStringLiteral("キャンセル");
  TXT_FNAME->setText(編集 == QStringLiteral("修正") ? 文面名 : QString());
  Combo抽出区分->setEditText(抽出区分);
  Combo用紙サイズ->setEditText(用紙);
  bool 読めた = 障害表示(this, [this] { 文面データ読込み(TXT_FNAME->text()); });
  // exec() deletes a window that goes when it closes before it returns:
  // the results are read first and the window goes afterwards.
  const bool 破棄 = testAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_DeleteOnClose, false);
  if (読めた) exec();
  抽出区分 = 返却抽出区分;
  用紙 = 返却用紙サイズ;
  文面名 = 返却文面名;
  if (破棄) deleteLater();
}

// The orientation comes before the scale, and the scale before the parts placed with it. 元文面名 is
// set last, so a reading that throws leaves the former name in place.
void DmLayoutEditor::文面データ読込み(const QString& 文面名) {
  初期値設定();
  用紙向きデータ読込み(文面名);
  縮小率適用();
  画像用データ読込み(文面名);
  挨拶文用データ読込み(文面名);
  共通文用データ読込み(文面名);
  個別文用データ読込み(文面名);
  モニター表示();
  画像サムネール表示(選択画像番号);
  元文面名 = 文面名;
}

void DmLayoutEditor::初回活性化() {
  起動済み = true;
  障害表示(this, [this] { 用紙向きデータ読込み(TXT_FNAME->text()); });
  Combo縮小率->setEditText(QStringLiteral("全体表示"));
  縮小率適用();
  Option共通文編集タブ->setChecked(true);
  タブ_Click(0);
}

void DmLayoutEditor::用紙向きデータ読込み(const QString& 文面名) {
  const auto h = dm_layout::見出し読込み(文面名);
  // A name without a stored heading, such as the blank one of a new layout, gets "縦置き". The slider
  // limits are set after the orientation.
  Combo用紙向き->setEditText(h ? h->用紙向き : QStringLiteral("縦置き"));
  各スライダーバーのMAX設定();
}

// Gathers the whole layout before a single call writes it. The return value carries failures after
// the commit, which the caller reports.
確定後失敗 DmLayoutEditor::用紙向きデータ保存実行(const QString& 抽出区分, const QString& 文面名, const QString& 用紙) {
  dm_layout::文面 d;
  d.区分TBL = 抽出区分;
  d.用紙向き = Combo用紙向き->currentText().trimmed();
  d.用紙サイズ = 用紙;
  d.画像 = 画像用データ保存実行();
  d.共通文 = 行収集(種類::共通文);
  d.挨拶文 = 行収集(種類::挨拶文);
  d.個別文 = 行収集(種類::個別文);
  return dm_layout::文面保存(文面名, d);
}

QVector<dm_layout::文行> DmLayoutEditor::行収集(種類 k) const {
  QVector<dm_layout::文行> v;
  auto* self = const_cast<DmLayoutEditor*>(this);
  for (int i = 0; i < 数(k); ++i) {
    const 行& r = self->部品(k, i);
    dm_layout::文行 x;
    x.NO = i;
    QString t;
    // Read through the copy t, so the parsing cannot alter the text in the boxes.
    t = r.X->text();
    x.POSX = FUNコンマ除去数値(t);
    t = r.Y->text();
    x.POSY = FUNコンマ除去数値(t);
    t = r.サイズ->currentText();
    x.サイズ = FUNコンマ除去数値(t);
    x.書体 = r.書体->currentText();
    x.色 = r.色->色();
    x.表示有無 = r.表示->isChecked() ? 1 : 0;
    // These rows carry no text of their own: the comment is one blank and the group number comes
    // from the label, or is a blank when the label holds no number.
    if (k == 種類::個別文) {
      x.コメント = QStringLiteral(" ");
      const QString 組 = Lblセット文番号[size_t(i)]->text();
      x.共通文組番号 = 数値か(組) ? 組.trimmed() : QStringLiteral(" ");
    } else {
      x.コメント = 文字(k, i);
    }
    v << x;
  }
  return v;
}

// Stops at the first failed check, shows its message and returns 1; 0 lets the save go on.
int16_t DmLayoutEditor::FUN保存前点検() {
  const QString 名 = TXT_FNAME->text().trimmed();
  if (名.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("文面のパターン名がありません\r\rパターン名をキー入力して下さい"));
    return 1;
  }
  const QString 向き = Combo用紙向き->currentText().trimmed();
  if (向き != QStringLiteral("縦置き") && 向き != QStringLiteral("横置き")) {
    msgbox::MsgBox(QStringLiteral("用紙の向きの設定が間違っています\r\r[ 縦置き ] 又は [ 横置き ]で 設定します"));
    return 1;
  }
  if (Combo抽出区分->currentText().trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("抽出区分が設定されてません"));
    return 1;
  }
  for (int i = 0; i < 挨拶文数; ++i)
    if (文字(種類::挨拶文, i).size() >= 255) {
      msgbox::MsgBox(QString::number(i + 1) + QStringLiteral(" 番目の 挨拶文の 文字数が 多すぎます"),
                     msgbox::vbOKOnly | msgbox::vbCritical);
      return 1;
    }
  if (編集区分 == QStringLiteral("修正")) {
    // A renamed layout may replace another one after a Yes. An unchanged name needs no question
    // here, since 保存確認 has asked already.
    if (名 != 元文面名 && dm_layout::文面有無(名)) {
      if (msgbox::MsgBox(QStringLiteral("既に 同名の文面のファイルが 有ります\r\r既存の [ ") + 名 +
                             QStringLiteral(" ] は 書換えられます\r\r書換えよろしいですか"),
                         msgbox::vbYesNo) == msgbox::vbNo)
        return 1;
    }
  } else if (dm_layout::文面有無(名)) {
    msgbox::MsgBox(QStringLiteral("既に 同名の文面のファイルが 有ります\r\rファイル名を変更してください"));
    return 1;
  }
  return 0;
}

// The question comes before the checks. The button with a changed name asks nothing, while Enter
// asks in both cases.
bool DmLayoutEditor::保存確認(bool Enterで) {
  const QString 名 = TXT_FNAME->text().trimmed();
  if (名 == 元文面名) {
    if (msgbox::MsgBox(QStringLiteral("上書き保存します。　よろしいですか"), msgbox::vbYesNo) == msgbox::vbNo) return false;
  } else if (Enterで) {
    if (msgbox::MsgBox(QStringLiteral("文面データを保存します"), msgbox::vbYesNo) == msgbox::vbNo) return false;
  }
  if (FUN保存前点検() == 1) return false;
  文面データ保存実行(Combo抽出区分->currentText(), 名, Combo用紙サイズ->currentText());
  return true;
}

void DmLayoutEditor::Com保存_Click() { 保存確認(false); }

void DmLayoutEditor::TXT_FNAME_Enter() {
  if (TXT_FNAME->text().trimmed().isEmpty()) return;
  障害表示(this, [this] { 保存確認(true); });
}

void DmLayoutEditor::文面データ保存実行(const QString& 抽出区分, const QString& 文面名, const QString& 用紙) {
  // One transaction: a failure leaves the earlier layout whole and the
  // editor open as it was. Once it is committed the layout is saved, and
  // the editor hands it back and closes whatever the steps after it do.
  確定後失敗 後 = 用紙向きデータ保存実行(抽出区分, 文面名, 用紙);
  // Filled only after the write has returned, so a write that throws leaves the answer at "キャンセル".
  返却文面名 = 文面名;
  返却用紙サイズ = 用紙;
  返却抽出区分 = Combo抽出区分->currentText();
  保存済み_ = true;
  // Only a layout begun as new has a blank 元文面名. The list screen reads this setting as the paper
  // size of the next new layout.
  if (元文面名.trimmed().isEmpty())
    確定後手順(後, QStringLiteral("次の 新しい文面の 用紙サイズの 記憶"),
               [&] { 設定値書込み(QStringLiteral("DM印刷文面用紙サイズ"), 用紙); });
  確定後障害表示(this, QStringLiteral("文面 [ ") + 文面名 + QStringLiteral(" ] は 保存しました"), 後);
  accept();
}
