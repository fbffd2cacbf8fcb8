// The chat window's lines: the plain-text prefix of an entry, the escaped and coded body, the
// hanging indent and the shown length.
#include "chat/chatlineformatting.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace marok::chat {
namespace {

// QColor::name() gives this as "#f0f0f0" (240 is 0xf0). bodyOf() and the last test spell that
// value out in the font tag, so a change here has to be made there as well.
const QColor LINE_COLOR(240, 240, 240);

// Each entry carries the same UTC time, so the expected prefixes can be literals. Minute 3 and
// second 9 have one digit, which makes "14:03:09" also check the padding with zeros.
TChatEntry entryOf(int kind, const QString& text, const QString& author = QString(), quint16 level = 0,
                   bool traded = false)
{
    TChatEntry entry;
    entry.kind = kind;
    entry.timestamp = QDateTime(QDate(2026, 3, 1), QTime(14, 3, 9), QTimeZone::utc());
    entry.text = text;
    entry.author = author;
    entry.authorLevel = level;
    entry.traded = traded;
    entry.color = LINE_COLOR;
    return entry;
}

// The body as the line shows it: the markup between the line's own font tag and paragraph.
QString bodyOf(const TFormattedChatLine& line)
{
    const QString open = QStringLiteral("<p style=\"margin-left:10px; text-indent:-10px\"><font color=\"#f0f0f0\">");
    const QString close = QStringLiteral("</font></p>");
    // A line with another frame comes back with a message in front of it, so the comparison in the
    // caller fails and prints the whole line instead of a body cut at the wrong places.
    if (!line.html.startsWith(open) || !line.html.endsWith(close))
        return QStringLiteral("unexpected frame: ") + line.html;
    return line.html.mid(open.length(), line.html.length() - open.length() - close.length());
}

// Formats with timestamp, seconds and level off. The line goes in with a selection and view data
// already set, so the body cases run on a line that was used before. That these are reset is
// checked only in the last test.
TFormattedChatLine formatted(const TChatEntry& entry)
{
    TFormattedChatLine line;
    line.selectionStart = 4;
    line.selectionEnd = 9;
    line.viewData = {1, 2, 3};
    formatChatLine(line, entry, false, false, false);
    return line;
}

// The three show flags are passed on in the order in which formatChatEntryPrefix() takes them. The
// expected text includes the space after the colon or the time, since the body follows it
// directly.
struct TPrefixCase
{
    const char* name;
    int kind;
    bool traded;
    bool showTimestamp;
    bool showSeconds;
    bool showLevel;
    const char* expected;
};

TEST(ChatLineFormatting, PrefixShowsTimestampSpeakerTradedMarkAndLevelByKind)
{
    const TPrefixCase cases[] = {
        {"player line with every option", TChatEntry::TALK, true, true, true, true, "14:03:09 Tom (Traded) [25]: "},
        {"player line without seconds", TChatEntry::TALK, true, true, false, true, "14:03 Tom (Traded) [25]: "},
        {"seconds need the timestamp", TChatEntry::TALK, false, false, true, true, "Tom [25]: "},
        {"player line without level", TChatEntry::TALK, false, true, false, false, "14:03 Tom: "},
        {"keyword line has no traded mark nor level", TChatEntry::AUTHOR, true, true, true, true, "14:03:09 Tom: "},
        {"client line has no speaker", TChatEntry::SYSTEM, true, true, false, true, "14:03 "},
        {"client line without timestamp is empty", TChatEntry::SYSTEM, true, false, false, true, ""},
        {"coloured line has no speaker", TChatEntry::LOOT, true, false, true, true, ""},
    };
    for (const TPrefixCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Author "Tom" and level 25 are set for each row, even for kinds that show neither. A
        // prefix without them therefore follows from the kind or the flags, not from an entry that
        // lacks the data.
        const TChatEntry entry = entryOf(c.kind, QStringLiteral("hi"), QStringLiteral("Tom"), 25, c.traded);
        EXPECT_EQ(formatChatEntryPrefix(entry, c.showTimestamp, c.showSeconds, c.showLevel),
                  QString::fromUtf8(c.expected));
    }
}

struct TBodyCase
{
    const char* name;
    int kind;
    const char* text;
    const char* expectedBody;
    // Counts the characters that the reader sees in the body, without the prefix and without
    // markup. "ask {trade} now" has 15 characters but shows "ask trade now", so 13; an escaped
    // "&lt;" counts as one, and so does a line break, although it is written as "<br>" and a
    // newline.
    quint32 expectedLength;
};

TEST(ChatLineFormatting, BodyIsEscapedAndOnlyTheKindsCodingsBecomeMarkup)
{
    const TBodyCase cases[] = {
        {"a bold tag shows literally", TChatEntry::SYSTEM, "<b>", "&lt;b&gt;", 3},
        {"line breaks become breaks", TChatEntry::SYSTEM, "a\nb", "a<br>\nb", 3},
        {"braces stay braces outside keyword lines", TChatEntry::TALK, "{a}", "{a}", 3},
        {"keywords become blue links", TChatEntry::AUTHOR, "ask {trade} now",
         "ask <a href=\"trade\" style=\"color:#20a0ff; text-decoration:none\">trade</a> now", 13},
        {"keywords apart only by white space join", TChatEntry::AUTHOR, "{a} {b}",
         "<a href=\"a b\" style=\"color:#20a0ff; text-decoration:none\">a b</a>", 3},
        {"a keyword is escaped once", TChatEntry::AUTHOR, "{a&b}",
         "<a href=\"a&amp;b\" style=\"color:#20a0ff; text-decoration:none\">a&amp;b</a>", 3},
        {"colour codings become font tags", TChatEntry::LOOT, "got {#ff8000|a <sword>}",
         "got <font color=\"#ff8000\">a &lt;sword&gt;</font>", 13},
        {"a coloured text cannot end the font tag early", TChatEntry::LOOT, "{#00ff00|x\"><b>}",
         "<font color=\"#00ff00\">x&quot;&gt;&lt;b&gt;</font>", 6},
        {"braces stay braces outside coloured lines", TChatEntry::SYSTEM, "{#ff8000|a}", "{#ff8000|a}", 11},
    };
    for (const TBodyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TChatEntry entry = entryOf(c.kind, QString::fromUtf8(c.text), QStringLiteral("Ann"));
        // Lines with a speaker start with it; the body follows.
        const QString prefix = formatChatEntryPrefix(entry, false, false, false);
        const TFormattedChatLine line = formatted(entry);
        // The flags above have to match the ones in formatted(), or the two prefixes differ. The
        // plain prefix can stand in front of the escaped body only because "Ann: " holds nothing
        // to escape; for SYSTEM and LOOT it is empty.
        EXPECT_EQ(bodyOf(line), prefix + QString::fromUtf8(c.expectedBody));
        EXPECT_EQ(line.textLength, static_cast<quint32>(prefix.length()) + c.expectedLength);
    }
}

TEST(ChatLineFormatting, PrefixIsEscapedAndCountedWithTheBody)
{
    // The angle brackets around the author show that the prefix is escaped too, not only the text.
    const TChatEntry entry = entryOf(TChatEntry::TALK, QStringLiteral("hi <3"), QStringLiteral("<Tom>"), 7, true);
    TFormattedChatLine line;
    line.selectionStart = 2;
    line.selectionEnd = 5;
    line.viewData = {7, 8, 9};
    formatChatLine(line, entry, true, false, true);

    EXPECT_EQ(line.html,
              QStringLiteral("<p style=\"margin-left:10px; text-indent:-10px\"><font color=\"#f0f0f0\">"
                             "14:03 &lt;Tom&gt; (Traded) [7]: hi &lt;3</font></p>"));
    // The length is that of the unescaped line, 31 characters. Each of the three angle brackets
    // takes four characters in the markup, so counting the escaped text would give 40.
    EXPECT_EQ(line.textLength, static_cast<quint32>(QStringLiteral("14:03 <Tom> (Traded) [7]: hi <3").length()));
    // The old offsets 2 and 5 belonged to the former content of the line, so formatting has to
    // drop them together with the view data.
    EXPECT_EQ(line.selectionStart, -1);
    EXPECT_EQ(line.selectionEnd, -1);
    EXPECT_EQ(line.viewData, (std::array<quint32, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace marok::chat
