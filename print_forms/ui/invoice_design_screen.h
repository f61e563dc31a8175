#pragma once
// 設定_請求書デザイン: the invoice design on a live sample: frame width and
// colours, the heading font, three foot comments and the addressee block,
// moved with the mouse. Nothing is written before a confirmed save.
#include <QDialog>
#include <QImage>
#include <array>
#include <memory>

#include "print_forms/invoice_design.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QScrollBar;
class ColourSwatch;
namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

class InvoiceDesignScreen : public QDialog {
  Q_OBJECT
 public:
  explicit InvoiceDesignScreen(QWidget* parent = nullptr);
  ~InvoiceDesignScreen() override;

  // Load and write of the controls.
  void 各枠色_書体_太さ_読込み();
  void 各枠色_書体_太さ_書き込み();
  void 請求書下段コメントデーター読込み();
  void 請求書下段コメントデーター書込み();
  void 下段コメント横位置範囲はみ出し修正(int 番号);
  void 下段文字列幅点検修正(int 番号);
  void 顧客名欄場所設定(double 上, double 左);
  void 用紙サイズ_請求日_読込み();
  void 請求書宛名位置保存();
  void フォントの有無点検(QString& フォント名);

  // The sample, on the sheet or on any canvas (a printout of it).
  void 請求書見本表示(double 桁単位, double 行単位);
  void 見本描画(printing::キャンバス& p, double c, double r);
  void 書体と太さの一覧作成();
  void ロゴ_コントロール配列作成() {}

  // Handlers, public so the roads and tests reach them by name.
  void 見本押下(double x, double y);
  void 保存();
  void 色選択(ColourSwatch* 箱);
  void 標準色(bool カラー);
  void 枠カラー編集();
  void 宛名表示位置編集();
  void 下段コメント編集(int 先 = 0);
  void 自社名欄の編集();
  void 宛名余白確定(bool 縦);
  void 下段コメント確定(int n);
  void 下段位置確定(int n);
  void 宛名押下(QMouseEvent* e);
  void 宛名移動(QMouseEvent* e);
  void 宛名離す();
  void 帯押下(int n, QMouseEvent* e);
  void 帯移動(int n, QMouseEvent* e);
  void 帯離す(int n);

  // The sheet as last drawn, and the text width of a comment strip (twips).
  QImage 見本画像() const;
  double 帯文字幅(const QString& 文) const;
  // The addressee box's place on the sheet, twips from the sheet's origin.
  double 宛名上() const { return 箱上_; }
  double 宛名左() const { return 箱左_; }
  double 帯左(int n) const { return 帯左_[size_t(n)]; }

  QFrame *Picture外側, *Picture2;
  QLabel *Picture1, *Picture顧客名欄;
  std::array<QLabel*, 3> Picture下段コメント{};
  QScrollBar* VScroll1;
  QPushButton *Com保存, *Comキャンセル, *Option枠カラー編集, *Option宛名表示位置, *Option下段コメント編集, *Com自社名欄の編集,
      *Comモノクロ標準, *Comカラー標準;
  QFrame* Frameカラー設定;
  QGroupBox *Frame下段コメント, *Frame宛名表示位置;
  QComboBox *Combo1, *Combo項目フォント名;
  ColourSwatch *Picture枠, *Picture項目枠内, *Picture項目文字色, *Picture固定文字色;
  std::array<QLineEdit*, 3> Text下段コメント{}, Text下段_X{};
  std::array<ColourSwatch*, 3> Picture下段コメント色{};
  QLineEdit *Txt宛名位置_Y, *Txt宛名位置_X;

  float 押下位置X = 0, 押下位置Y = 0;
  QString 見本基本フォント名 = QStringLiteral("ＭＳ 明朝");
  float 見本基本文字サイズ = 9;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 宛名置く();
  void 帯置く(int n);
  void 余白表示();
  void 枠作成(printing::キャンバス& p, double c, double r, int 太さ, int 枠色, int 枠内色, int 文字色, const QString& フォント名);
  void 見本合計欄表示(printing::キャンバス& p, double c, double r, const QString& フォント名, int 文字色, const QString& 書式);
  void 請求書フッターメッセージ(double r);
  void 宛名欄描画();
  void 窓配置();

  std::shared_ptr<printing::プレビュー出力先> 先_;
  std::unique_ptr<printing::キャンバス> 面_;
  double 箱上_ = 0, 箱左_ = 0;
  std::array<double, 3> 帯左_{};
  // The addressee box was moved or a margin typed: only then the save
  // writes its position (the conversions are not inverses).
  bool 宛名変更_ = false;
  bool 読込み中_ = true;
};
using 設定_請求書デザイン = InvoiceDesignScreen;
