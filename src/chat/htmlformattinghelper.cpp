/*
 * Rewrites brace markup into the chat's HTML subset and turns rich text back into plain text. The
 * colour, object and plain brace codings share one matcher, which copies the text between matches
 * and puts a callback's result in place of each match. The plain brace pattern also fits colour
 * and object codings, so a text that mixes them must have those two replaced first. The way back
 * tries the light markup reader and builds a text document only when that gives nothing.
 */
#include "chat/htmlformattinghelper.h"

#include "chat/markupplaintext.h"
#include "shared/text/colorcodingtext.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace marok::chat {

const QString HTML_HANGING_INDENT_PARAGRAPH_OPEN = QStringLiteral("<p style=\"margin-left:%1px; text-indent:-%1px\">");
const QString HTML_PARAGRAPH_CLOSE = QStringLiteral("</p>");
const QString HTML_FONT_OPEN = QStringLiteral("<font color=\"%1\">");
const QString HTML_FONT_CLOSE = QStringLiteral("</font>");
const QString HTML_KEYWORD_LINK_OPEN = QStringLiteral("<a href=\"\\1\" style=\"color:%1; text-decoration:none\">");
const QString HTML_KEYWORD_LINK_CLOSE = QStringLiteral("</a>");
const QString BRACE_OPEN = QStringLiteral("{");
const QString BRACE_CLOSE = QStringLiteral("}");

namespace {

using TMatchReplacement = std::function<QString(const QRegularExpressionMatch& match)>;

// Replaces every match from left to right; the search goes on behind each match in the original
// text, so a replacement is never scanned again.
void replaceEachMatch(QString& text, const QRegularExpression& expression, const TMatchReplacement& replacement)
{
    QString result;
    int copiedUpTo = 0;
    QRegularExpressionMatchIterator matches = expression.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += text.midRef(copiedUpTo, match.capturedStart() - copiedUpTo);
        result += replacement(match);
        copiedUpTo = match.capturedEnd();
    }
    result += text.midRef(copiedUpTo);
    // Only now may the text change, since the pieces copied above are views into it.
    text = result;
}

// The decimal number truncated to its lowest 16 bits, however long it is.
quint16 truncatedObjectTypeId(QStringView digits)
{
    quint32 value = 0;
    // Masking after each digit gives the same low bits as masking at the end and keeps value * 10
    // + 9 within 32 bits. 65537 goes through 6, 65, 655 and 6553 and ends as 65537 & 0xFFFF = 1.
    for (const QChar digit : digits)
        value = (value * 10 + static_cast<quint32>(digit.unicode() - u'0')) & 0xFFFFu;
    return static_cast<quint16>(value);
}

QString fontOpen(const QColor& color)
{
    return HTML_FONT_OPEN.arg(color.name());
}

}  // namespace

void THtmlFormattingHelper::replaceColorCodings(QString& text, const TColorCodingCallback& callback)
{
    // Exactly six hex digits are needed. The text may be empty and ends at the first '}', so a
    // coding cannot hold a closing brace.
    static const QRegularExpression COLOR_CODING(QStringLiteral("\\{(#[0-9a-fA-F]{6})\\|([^\\}]*)\\}"));
    replaceEachMatch(text, COLOR_CODING, [&callback](const QRegularExpressionMatch& match) {
        return callback(QColor(match.captured(1)), match.captured(2));
    });
}

void THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(QString& text)
{
    // The qualified name is needed: the plain one would find this member function instead of the
    // shared one.
    text = marok::shared::replaceColorCodingsWithHtmlTags(text);
}

QString THtmlFormattingHelper::colorCodedTextToHtml(const QString& plainTextWithColorCodings)
{
    // Escaping first leaves the codings intact (their characters are not HTML's) and makes their
    // contents rich text already, so the font tags take them as they are.
    QString rich = plainTextWithColorCodings.toHtmlEscaped();
    // The break tags go in after the escaping, which would otherwise turn them into visible text.
    replaceNewlinesWithHtmlBreaks(rich);
    replaceColorCodings(rich, [](const QColor& color, QString richText) {
        wrapWithFontColor(richText, color);
        return richText;
    });
    return rich;
}

void THtmlFormattingHelper::replaceObjectTypeCodings(QString& text, const TObjectTypeCodingCallback& callback)
{
    static const QRegularExpression OBJECT_TYPE_CODING(QStringLiteral("\\{([0-9]+)\\|([^\\}]*)\\}"));
    replaceEachMatch(text, OBJECT_TYPE_CODING, [&callback](const QRegularExpressionMatch& match) {
        return callback(truncatedObjectTypeId(match.capturedView(1)), match.captured(2));
    });
}

void THtmlFormattingHelper::replaceBraceCodings(QString& text, const TBraceCodingCallback& callback)
{
    static const QRegularExpression ADJACENT_BRACES(QStringLiteral("\\}(\\s*)\\{"));
    static const QRegularExpression BRACED_PHRASE(QStringLiteral("\\{([^\\}]*)\\}"));
    // The white space between the words stays: "{buy} {fish}" becomes "{buy fish}", one phrase,
    // while "{buy}{fish}" becomes "{buyfish}".
    text.replace(ADJACENT_BRACES, QStringLiteral("\\1"));
    replaceEachMatch(text, BRACED_PHRASE,
                     [&callback](const QRegularExpressionMatch& match) { return callback(match.captured(1)); });
}

void THtmlFormattingHelper::replaceBraceCodingsWithHtmlTags(QString& text, const QColor& color)
{
    replaceBraceCodings(text,
                        [&color](const QString& phrase) { return formatKeywordLink(phrase.toHtmlEscaped(), color); });
}

QString THtmlFormattingHelper::formatKeywordLink(const QString& richPhrase, const QColor& color)
{
    // The colour goes in before the phrase, so a phrase that contains "%1" is not taken for the
    // colour's place.
    return HTML_KEYWORD_LINK_OPEN.arg(color.name()).replace(QStringLiteral("\\1"), richPhrase) + richPhrase
        + HTML_KEYWORD_LINK_CLOSE;
}

void THtmlFormattingHelper::wrapWithFontColor(QString& text, const QColor& color)
{
    text = fontOpen(color) + text + HTML_FONT_CLOSE;
}

void THtmlFormattingHelper::replaceNewlinesWithHtmlBreaks(QString& text)
{
    // The newline stays behind the tag; plainTextOfChatMarkup drops it as white space at a line's
    // start, so one break reads as one line end.
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
}

QString THtmlFormattingHelper::formatBulletListItem(const QString& text)
{
    return QStringLiteral("&bull; %1<br>").arg(text);
}

QString THtmlFormattingHelper::toPlainText(const QString& richText)
{
    // A text document costs a chat line more than all the rest of its way to the screen; the
    // chat's own markup is read without one.
    if (std::optional<QString> plain = plainTextOfChatMarkup(richText))
        return *std::move(plain);
    // Reached only when the light reader gave no result; an empty string from it counts as one.
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

}  // namespace marok::chat
