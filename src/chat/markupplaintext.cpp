/*
 * Reads chat markup in one pass over the characters and gives up with an empty result at the first
 * thing outside its subset. The main loop hands each '<' to readTag and each '&' to readEntity,
 * which report the index of their last character, and goes on behind it. Whatever becomes text
 * goes through the writer, whose two flags hold the white space state. Opening and closing tags
 * are not matched with one another, except that a closing paragraph needs an open one.
 */
#include "chat/markupplaintext.h"

#include <QStringView>

namespace marok::chat {

namespace {

// The white space the HTML import collapses; any other space character is left to the document.
bool isCollapsibleSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool isInlineTag(QStringView name)
{
    static const char* const INLINE_TAGS[] = {"font", "a", "b", "i", "u", "s", "span", "strong", "em"};
    for (const char* tag : INLINE_TAGS)
        if (name.compare(QLatin1String(tag), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A tag read from the character after its '<' up to and including its '>'.
struct TTag
{
    QStringView name;
    bool closing = false;
    // Index of the '>', set on every tag that readTag returns.
    int end = -1;
};

std::optional<TTag> readTag(const QString& text, int from)
{
    TTag tag;
    int position = from;
    if (position < text.size() && text.at(position) == u'/') {
        tag.closing = true;
        ++position;
    }
    const int nameStart = position;
    // Only ASCII letters make up the name, so "br/" reads as "br" and its slash is passed over
    // with the attributes.
    while (position < text.size() && text.at(position).isLetter() && text.at(position).unicode() < 128)
        ++position;
    if (position == nameStart)
        return std::nullopt;
    tag.name = QStringView(text).mid(nameStart, position - nameStart);
    // Attributes up to the '>', whose quoted values may hold any character.
    QChar quote;
    for (; position < text.size(); ++position) {
        const QChar c = text.at(position);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            tag.end = position;
            return tag;
        } else if (c == u'<') {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The character of an entity read from the character after its '&' up to and including its ';'.
std::optional<QChar> readEntity(const QString& text, int from, int& end)
{
    const int semicolon = text.indexOf(u';', from);
    // At most 8 characters may stand between '&' and ';', so a lone '&' far before some semicolon
    // is not taken for an entity.
    if (semicolon < 0 || semicolon - from > 8)
        return std::nullopt;
    // Set even if the name then turns out to be unknown, so the caller may use it only when a
    // character is returned.
    end = semicolon;
    const QStringView name = QStringView(text).mid(from, semicolon - from);
    static const struct
    {
        const char* name;
        char16_t character;
    } NAMED[] = {{"amp", u'&'},   {"lt", u'<'},     {"gt", u'>'},    {"quot", u'"'},
                 {"apos", u'\''}, {"nbsp", 0x00A0}, {"bull", 0x2022}};
    for (const auto& entity : NAMED)
        if (name == QLatin1String(entity.name))
            return QChar(entity.character);
    if (name.size() < 2 || name.at(0) != u'#')
        return std::nullopt;
    bool read = false;
    // "#x2022" is read as hexadecimal from its third character and gives the bullet; "#160" is
    // read as decimal from its second and gives the no-break space.
    const uint code = name.at(1) == u'x' || name.at(1) == u'X' ? name.mid(2).toString().toUInt(&read, 16)
                                                               : name.mid(1).toString().toUInt(&read, 10);
    // Control characters, surrogates and characters beyond the first plane are the document's.
    if (!read || code < 0x20 || code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF) || (code >= 0x7F && code < 0xA0))
        return std::nullopt;
    return QChar(static_cast<char16_t>(code));
}

class TPlainTextWriter
{
public:
    // No tag, entity or character yields more text than it takes up itself, so the input's length
    // is room enough for the result.
    explicit TPlainTextWriter(int capacity) { m_text.reserve(capacity); }

    void character(QChar c)
    {
        // A no-break space reads as a plain space but never collapses.
        m_text += c == QChar::Nbsp ? QChar(u' ') : c;
        m_afterSpace = false;
        m_lineStart = false;
    }
    void space()
    {
        // Only the first space of a run is written, and none after a line break or at the very
        // start: "a", three spaces and "b" read as "a b", while "<br> b" reads as a line end and
        // "b".
        if (m_afterSpace || m_lineStart)
            return;
        m_text += u' ';
        m_afterSpace = true;
    }
    void lineBreak()
    {
        m_text += u'\n';
        m_afterSpace = false;
        m_lineStart = true;
    }
    // Moves the text out of the writer, so it has to be the last call.
    QString take() { return std::move(m_text); }

private:
    QString m_text;
    bool m_afterSpace = false;
    bool m_lineStart = true;
};

bool isParagraph(QStringView name)
{
    return name.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0;
}

bool isLineBreak(QStringView name)
{
    return name.compare(QLatin1String("br"), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<QString> plainTextOfChatMarkup(const QString& richText)
{
    TPlainTextWriter writer(richText.size());
    bool anythingRead = false;
    bool paragraphOpen = false;
    bool paragraphClosed = false;
    for (int position = 0; position < richText.size(); ++position) {
        const QChar c = richText.at(position);
        // Even white space after the paragraph's end reads as something of its own.
        if (paragraphClosed)
            return std::nullopt;
        if (c == u'<') {
            const std::optional<TTag> tag = readTag(richText, position + 1);
            if (!tag)
                return std::nullopt;
            if (isParagraph(tag->name)) {
                // One paragraph around the whole text: opened before anything, closed at the end.
                if (tag->closing ? !paragraphOpen : anythingRead)
                    return std::nullopt;
                paragraphOpen = !tag->closing;
                paragraphClosed = tag->closing;
            } else if (isLineBreak(tag->name)) {
                if (tag->closing)
                    return std::nullopt;
                writer.lineBreak();
            } else if (!isInlineTag(tag->name)) {
                return std::nullopt;
            }
            position = tag->end;
        } else if (c == u'&') {
            int end = position;
            const std::optional<QChar> entity = readEntity(richText, position + 1, end);
            if (!entity)
                return std::nullopt;
            writer.character(*entity);
            position = end;
        } else if (isCollapsibleSpace(c)) {
            writer.space();
        } else if (c.isHighSurrogate() && position + 1 < richText.size()
                   && richText.at(position + 1).isLowSurrogate()) {
            // A surrogate pair is copied as a whole; a half without its partner falls to the next
            // branch and gives nothing.
            writer.character(c);
            writer.character(richText.at(++position));
        } else if (c != QChar::Nbsp
                   && (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSpace() || c.isSurrogate()
                       || c == QChar::ObjectReplacementCharacter)) {
            return std::nullopt;
        } else {
            writer.character(c);
        }
        // Judged by the first character of what was just read, so tags and entities count too:
        // white space may come before the paragraph, but "<b><p>" gives nothing.
        anythingRead = anythingRead || !isCollapsibleSpace(c);
    }
    return writer.take();
}

}  // namespace marok::chat
