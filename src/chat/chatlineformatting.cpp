/*
 * Turns a chat entry into one indented rich-text paragraph and records how many characters it
 * shows. The prefix stays plain text until it is joined to the body, which is already rich text by
 * then.
 */
#include "chat/chatlineformatting.h"

#include "chat/htmlformattinghelper.h"

namespace marok::chat {

const QColor KEYWORD_COLOR(32, 160, 255);

namespace {

// The body is escaped before its codings are replaced, so the callbacks get rich text already.
QString formatBody(const TChatEntry& entry)
{
    if (entry.kind == TChatEntry::LOOT)
        return THtmlFormattingHelper::colorCodedTextToHtml(entry.text);
    QString body = entry.text.toHtmlEscaped();
    // Must follow the escaping, or the inserted break tags would be escaped too and show as text.
    THtmlFormattingHelper::replaceNewlinesWithHtmlBreaks(body);
    if (entry.kind == TChatEntry::AUTHOR) {
        THtmlFormattingHelper::replaceBraceCodings(body, [](const QString& richPhrase) {
            return THtmlFormattingHelper::formatKeywordLink(richPhrase, KEYWORD_COLOR);
        });
    }
    return body;
}

}  // namespace

QString formatChatEntryPrefix(const TChatEntry& entry, bool showTimestamp, bool showSeconds, bool showLevel)
{
    QString prefix;
    if (showTimestamp)
        prefix = entry.timestamp.toString(showSeconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"))
            + QLatin1Char(' ');
    // A traded TALK entry by Ann at level 8 gives "Ann (Traded) [8]: ".
    if (entry.kind == TChatEntry::AUTHOR || entry.kind == TChatEntry::TALK) {
        prefix += entry.author;
        if (entry.kind == TChatEntry::TALK) {
            if (entry.traded)
                prefix += QStringLiteral(" (Traded)");
            if (showLevel)
                prefix += QStringLiteral(" [%1]").arg(entry.authorLevel);
        }
        prefix += QStringLiteral(": ");
    }
    return prefix;
}

void formatChatLine(TFormattedChatLine& line, const TChatEntry& entry, bool showTimestamp, bool showSeconds,
                    bool showLevel)
{
    line.selectionStart = -1;
    line.selectionEnd = -1;
    const QString prefix = formatChatEntryPrefix(entry, showTimestamp, showSeconds, showLevel);
    const QString body = formatBody(entry);
    // Measured without markup, so a "<" counts as one character although its escaped form has
    // four.
    line.textLength = static_cast<quint32>(prefix.length() + THtmlFormattingHelper::toPlainText(body).length());
    QString html = prefix.toHtmlEscaped() + body;
    THtmlFormattingHelper::wrapWithFontColor(html, entry.color);
    // arg() runs on the opening tag alone, so a "%1" inside the chat text stays as written.
    line.html = HTML_HANGING_INDENT_PARAGRAPH_OPEN.arg(CHAT_LINE_HANGING_INDENT) + html + HTML_PARAGRAPH_CLOSE;
    line.viewData = {};
}

}  // namespace marok::chat
