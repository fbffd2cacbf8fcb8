/*
 * Rewrites inline colour codes as HTML in one pass: the text between matches is copied through,
 * and each match is replaced by a font tag around its escaped text.
 */
#include "shared/text/colorcodingtext.h"

#include <QColor>
#include <QRegularExpression>

namespace marok::shared {

QString replaceColorCodingsWithHtmlTags(const QString& text)
{
    static const QRegularExpression COLOR_CODING(QStringLiteral("\\{(#[0-9a-fA-F]{6})\\|([^\\}]*)\\}"));
    QString result;
    result.reserve(text.size());
    int copiedUpTo = 0;
    QRegularExpressionMatchIterator matches = COLOR_CODING.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += text.midRef(copiedUpTo, match.capturedStart() - copiedUpTo);
        // The pattern admits only six hex digits, so the colour parses; name() writes it in lower
        // case, "#FF00AA" as "#ff00aa".
        result += QStringLiteral("<font color=\"%1\">").arg(QColor(match.captured(1)).name());
        result += match.captured(2).toHtmlEscaped();
        result += QStringLiteral("</font>");
        copiedUpTo = match.capturedEnd();
    }
    result += text.midRef(copiedUpTo);
    return result;
}

}  // namespace marok::shared
