#pragma once
// 各プリンター.dat: the printer chosen for each document role, and the
// margins kept per printer in the settings table.
#include <QString>

// Record of the role: 主 1, レシート 2, 請求書 3, 納品書 4, 見積書 5,
// 仮納品書 6; any other role text reads the main printer.
int プリンター記録番号(const QString& 用途);

QString FUNプリンター名取得(const QString& 用途);
void プリンター名保存(const QString& 主, const QString& 請求書, const QString& 納品書, const QString& 見積書,
                      const QString& 仮納品書, const QString& レシート);

// Margins in millimetres as text; a printer never saved gives "0" and "0".
void 印刷余白読込み(const QString& プリンター名, QString& 上下余白, QString& 左右余白);
void 印刷余白保存(const QString& プリンター名, const QString& 上下余白, const QString& 左右余白);
