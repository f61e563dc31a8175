/*
 * Composes the exception's text as UTF-8 for what(); words "A" with reason "B" read "A (B)", and
 * an empty reason adds no brackets.
 */
#include "platform/print_error.h"

namespace printing {

印刷エラー::印刷エラー(int 番号, const QString& 内容) : std::runtime_error(内容.toStdString()), 番号_(番号) {}

印刷エラー::印刷エラー(int 番号, const QString& 案内, const QString& 詳細)
    : std::runtime_error((詳細.isEmpty() ? 案内 : 案内 + QStringLiteral(" (") + 詳細 + u')').toStdString()),
      番号_(番号),
      案内_(案内),
      詳細_(詳細) {}

印刷エラー::印刷エラー(int 番号, const QString& 内容, QString ファイル, int システム番号)
    : std::runtime_error(内容.toStdString()), 番号_(番号), ファイル_(std::move(ファイル)), システム番号_(システム番号) {}

}  // namespace printing
