#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace marok::chat {

// Markup fragments of the chat's rich text. The paragraph's %1 is a pixel width (both places),
// the font's and the link's %1 a colour name; the link's \1 is the keyword phrase.
extern const QString HTML_HANGING_INDENT_PARAGRAPH_OPEN;
extern const QString HTML_PARAGRAPH_CLOSE;
extern const QString HTML_FONT_OPEN;
extern const QString HTML_FONT_CLOSE;
extern const QString HTML_KEYWORD_LINK_OPEN;
extern const QString HTML_KEYWORD_LINK_CLOSE;
extern const QString BRACE_OPEN;
extern const QString BRACE_CLOSE;

// Turns the brace markup of server texts into the HTML subset of the text items. Every function
// rewrites the text in place. The text around the codings passes through as it is, so it must be
// rich text already (server and player parts escaped by the caller). The text a function copies
// into a font tag or a link, the link's target included, is HTML-escaped, so the contents of a
// coding can never open a tag or an attribute of its own; colours enter only as QColor names.
// Replacements are never scanned again.
class THtmlFormattingHelper
{
public:
    using TColorCodingCallback = std::function<QString(const QColor& Color, const QString& Text)>;
    using TObjectTypeCodingCallback = std::function<QString(quint16 ObjectTypeId, const QString& Text)>;
    using TBraceCodingCallback = std::function<QString(const QString& Phrase)>;

    // Each "{#rrggbb|text}" becomes what the callback returns for the colour and the text as
    // written; the callback's result is inserted as it is.
    static void replaceColorCodings(QString& text, const TColorCodingCallback& callback);
    // Each "{#rrggbb|text}" becomes the escaped text in a font tag of that colour.
    static void replaceColorCodingsWithHtmlTags(QString& text);
    // The rich text of plain text with colour codings: all of it escaped, its line breaks kept,
    // each coding a font tag of its colour.
    static QString colorCodedTextToHtml(const QString& plainTextWithColorCodings);
    // Each "{digits|text}" becomes what the callback returns for the number, truncated to 16
    // bits, and the text as written; the callback's result is inserted as it is.
    static void replaceObjectTypeCodings(QString& text, const TObjectTypeCodingCallback& callback);
    // Braced words separated only by white space join into one phrase; each braced phrase becomes
    // what the callback returns for the phrase as written; the callback's result is inserted as it
    // is.
    static void replaceBraceCodings(QString& text, const TBraceCodingCallback& callback);
    // Braced words separated only by white space join into one phrase; each braced phrase becomes
    // a link of that colour whose target and text are the escaped phrase.
    static void replaceBraceCodingsWithHtmlTags(QString& text, const QColor& color);
    // A keyword link of that colour whose target and text are the phrase, which must be rich text
    // already.
    static QString formatKeywordLink(const QString& richPhrase, const QColor& color);
    // Wraps rich text (a whole line, markup included) in a font tag of the colour.
    static void wrapWithFontColor(QString& text, const QColor& color);
    // What the rich text reads as, with tags dropped and entities resolved.
    static QString toPlainText(const QString& richText);
    static void replaceNewlinesWithHtmlBreaks(QString& text);
    // The rich text as one bullet line.
    static QString formatBulletListItem(const QString& text);
};

}  // namespace marok::chat
