#pragma once
// Small helpers the upgrade tests share: SQL on 共通接続, settings rows,
// columns, files, and running one step the way the driver does.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace testsupport::更新試験 {

void 実行(const QString& sql, const QVariantList& p = {});
QVariant 値(const QString& sql, const QVariantList& p = {});
int 件数(const QString& sql, const QVariantList& p = {});

// Drops a column or a table where it stands; a missing one is left alone.
void 落とす(const QString& 表, const QString& 列);
void 表削除(const QString& 表);
void 鍵削除(const QStringList& 鍵);
// Takes away the stock value totals and their triggers, which books older
// than this program never had (their triggers name columns such books lack).
void 在庫額月計削除();

// The first value of a settings key, and every row of it as
// "NO|設定項目|設定値|初期値".
QString 設定(const QString& 鍵);
QStringList 設定行(const QString& 鍵);
QStringList 列名(const QString& 表);
QByteArray 中身(const QString& file);

// Runs step 番号 in one transaction, as the driver does.
void 段階実行(int 番号);
// The same, then the work the step left for after the commit.
void 段階と後処理実行(int 番号);

}  // namespace testsupport::更新試験
