/*
 * Checks the helpers that turn brace codings and line breaks in chat text into markup. The
 * replacing helpers change their argument in place, so small wrappers take a copy and return the
 * result, while link() builds the one anchor form that the keyword tests expect. The tests with
 * callbacks also record what each callback was given. The table at the end runs the colour pass
 * and then the keyword pass over the same text, compares the result, and holds each tag found
 * against the few forms the helpers write.
 */
#include "chat/htmlformattinghelper.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <string>
#include <utility>
#include <vector>

namespace marok::chat {
namespace {

using H = THtmlFormattingHelper;

// Written as "#20a0ff" in the markup, the value that link() has in its style attribute.
const QColor KEYWORD_BLUE(32, 160, 255);

QString colorCoded(QString text)
{
    H::replaceColorCodingsWithHtmlTags(text);
    return text;
}

QString keywordLinked(QString text)
{
    H::replaceBraceCodingsWithHtmlTags(text, KEYWORD_BLUE);
    return text;
}

// One arg() fills both places of %1, the target and the shown text. The phrase goes in as it is,
// so a caller passes it already escaped.
QString link(const QString& phrase)
{
    return QStringLiteral("<a href=\"%1\" style=\"color:#20a0ff; text-decoration:none\">%1</a>").arg(phrase);
}

TEST(HtmlFormatting, TurnsColourCodingsIntoFontTags)
{
    EXPECT_EQ(colorCoded(QStringLiteral("a {#ff0000|Sword} b")),
              QStringLiteral("a <font color=\"#ff0000\">Sword</font> b"));
    // The colour is written anew from its value, so "00FF00" comes out in lower case. A coding
    // with an empty text still gives a complete pair of tags.
    EXPECT_EQ(colorCoded(QStringLiteral("{#00FF00|x}{#0000ff|}")),
              QStringLiteral("<font color=\"#00ff00\">x</font><font color=\"#0000ff\"></font>"));
    // Not a colour coding: five digits, no bar, or no closing brace.
    EXPECT_EQ(colorCoded(QStringLiteral("{#ff000|x} {#ff0000 x} {#ff0000|x")),
              QStringLiteral("{#ff000|x} {#ff0000 x} {#ff0000|x"));
}

TEST(HtmlFormatting, NeverScansAReplacementAgain)
{
    QString text = QStringLiteral("{#ff0000|a}{#00ff00|b}");
    std::vector<std::pair<QString, QString>> calls;
    H::replaceColorCodings(text, [&calls](const QColor& color, const QString& codedText) {
        calls.emplace_back(color.name(), codedText);
        // The replacement is itself a valid colour coding. A scan that went on from the start of
        // the replacement instead of its end would find it again and never finish; two calls for
        // two codings show that it does not.
        return QStringLiteral("{#0000ff|again}");
    });
    EXPECT_EQ(text, QStringLiteral("{#0000ff|again}{#0000ff|again}"));
    EXPECT_EQ(calls, (std::vector<std::pair<QString, QString>>{{"#ff0000", "a"}, {"#00ff00", "b"}}));

    // A replacement equal to the coding leaves the text unchanged, so neither progress nor the end
    // of the loop may be judged by comparing the text before and after.
    QString same = QStringLiteral("{#ff0000|a}");
    int sameCalls = 0;
    H::replaceColorCodings(same, [&sameCalls](const QColor&, const QString&) {
        ++sameCalls;
        return QStringLiteral("{#ff0000|a}");
    });
    EXPECT_EQ(sameCalls, 1);
    EXPECT_EQ(same, QStringLiteral("{#ff0000|a}"));
}

TEST(HtmlFormatting, CallsBackWithTheSixteenBitObjectType)
{
    // Only the low 16 bits of the number reach the callback: 65537 - 65536 = 1. The last number
    // does not even fit into 64 bits, so a conversion that rejects or clamps on overflow would
    // give another id than the one expected below.
    QString text = QStringLiteral("You see {3031|gold coins}, {65537|a sword} and {123456789012345678901|junk}.");
    std::vector<std::pair<quint16, QString>> calls;
    H::replaceObjectTypeCodings(text, [&calls](quint16 objectTypeId, const QString& name) {
        calls.emplace_back(objectTypeId, name);
        return QStringLiteral("[%1]").arg(name);
    });
    EXPECT_EQ(text, QStringLiteral("You see [gold coins], [a sword] and [junk]."));
    // 123456789012345678901 mod 65536.
    const quint16 truncated = 27701;
    EXPECT_EQ(calls,
              (std::vector<std::pair<quint16, QString>>{{3031, "gold coins"}, {1, "a sword"}, {truncated, "junk"}}));
}

TEST(HtmlFormatting, JoinsAdjacentKeywordsIntoOneLink)
{
    // The white space between two keywords becomes part of the joined link, here a space and below
    // a tab. With nothing between them the words run together as "bankdeposit", and a comma keeps
    // the links apart.
    EXPECT_EQ(keywordLinked(QStringLiteral("Ask me for a {job} {trade}.")),
              QStringLiteral("Ask me for a %1.").arg(link(QStringLiteral("job trade"))));
    EXPECT_EQ(keywordLinked(QStringLiteral("{bank}{deposit}\t{all}")), link(QStringLiteral("bankdeposit\tall")));
    EXPECT_EQ(keywordLinked(QStringLiteral("{a}, {b}")),
              QStringLiteral("%1, %2").arg(link(QStringLiteral("a")), link(QStringLiteral("b"))));
}

TEST(HtmlFormatting, AddsLineBreaksFontsAndBullets)
{
    // The newline stays behind each "<br>", also at the end of the text, so the text is not
    // reduced to one line.
    QString text = QStringLiteral("one\ntwo\n");
    H::replaceNewlinesWithHtmlBreaks(text);
    EXPECT_EQ(text, QStringLiteral("one<br>\ntwo<br>\n"));

    // The text is wrapped without being escaped, so "<b>" remains a tag. Text from outside has to
    // be escaped before it gets here.
    QString line = QStringLiteral("<b>mine</b>");
    H::wrapWithFontColor(line, QColor(240, 180, 0));
    EXPECT_EQ(line, QStringLiteral("<font color=\"#f0b400\"><b>mine</b></font>"));

    EXPECT_EQ(H::formatBulletListItem(QStringLiteral("item")), QStringLiteral("&bull; item<br>"));
    // A single arg() sets both the margin and the negative indent, so the two cancel out for the
    // first line and only the wrapped lines are moved in.
    EXPECT_EQ(HTML_HANGING_INDENT_PARAGRAPH_OPEN.arg(10),
              QStringLiteral("<p style=\"margin-left:10px; text-indent:-10px\">"));
}

// The tags the helpers themselves write, with their attributes as the client writes them.
const QRegularExpression CLIENT_TAG(QStringLiteral("^(<font color=\"#[0-9a-f]{6}\">|</font>|<a href=\"[^\"<>]*\" "
                                                   "style=\"color:#[0-9a-f]{6}; text-decoration:none\">|</a>)$"));

// Every tag in the text, in order.
QStringList tagsOf(const QString& html)
{
    QStringList tags;
    // A match ends at the first ">", even inside a quoted attribute. A raw ">" in a link target
    // would therefore cut the tag short, and the piece would not match CLIENT_TAG.
    QRegularExpressionMatchIterator matches = QRegularExpression(QStringLiteral("<[^>]*>")).globalMatch(html);
    while (matches.hasNext())
        tags.push_back(matches.next().captured(0));
    return tags;
}

struct THostileCase
{
    // Used as the last part of the test's name, where gtest accepts only letters, digits and
    // underscores and needs each name to be unique.
    const char* name;
    QString input;
    QString expected;
};

class HostileTexts : public ::testing::TestWithParam<THostileCase>
{
};

TEST_P(HostileTexts, GainNoMarkupButTheClientsOwn)
{
    const THostileCase& c = GetParam();
    QString html = c.input;
    // The keyword pass runs over the output of the colour pass, so the rows also show that the
    // font tags and escaped texts of the first pass come through the second unchanged.
    H::replaceColorCodingsWithHtmlTags(html);
    H::replaceBraceCodingsWithHtmlTags(html, KEYWORD_BLUE);
    EXPECT_EQ(html, c.expected);
    for (const QString& tag : tagsOf(html))
        EXPECT_TRUE(CLIENT_TAG.match(tag).hasMatch()) << tag.toStdString();
    // CLIENT_TAG accepts "</font>" and "</a>" wherever they stand, so a closing tag taken over
    // from the input would pass the loop above. It would upset these counts.
    EXPECT_EQ(html.count(QStringLiteral("<font")), html.count(QStringLiteral("</font>")));
    EXPECT_EQ(html.count(QStringLiteral("<a ")), html.count(QStringLiteral("</a>")));
}

// An entity in the input is text like any other: "&amp;" has its ampersand escaped and becomes
// "&amp;amp;", so the reader sees the five characters that were sent. Quotes are escaped as well,
// since a keyword also stands inside the quoted link target.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileTexts,
    ::testing::Values(
        THostileCase{"BoldInAColourCoding", QStringLiteral("{#ff0000|<b>loud</b>}"),
                     QStringLiteral("<font color=\"#ff0000\">&lt;b&gt;loud&lt;/b&gt;</font>")},
        THostileCase{"BoldInAKeyword", QStringLiteral("{<b>job</b>}"), link(QStringLiteral("&lt;b&gt;job&lt;/b&gt;"))},
        THostileCase{"EntityInAColourCoding", QStringLiteral("{#00ff00|&amp;}"),
                     QStringLiteral("<font color=\"#00ff00\">&amp;amp;</font>")},
        THostileCase{"EntityInAKeyword", QStringLiteral("{fish &amp; chips}"),
                     link(QStringLiteral("fish &amp;amp; chips"))},
        THostileCase{"QuoteInAKeyword", QStringLiteral("{job\" onclick=\"steal}"),
                     link(QStringLiteral("job&quot; onclick=&quot;steal"))},
        THostileCase{
            "FontCloseInAColourCoding", QStringLiteral("{#ff0000|</font><font color=\"#000000\">}"),
            QStringLiteral("<font color=\"#ff0000\">&lt;/font&gt;&lt;font color=&quot;#000000&quot;&gt;</font>")},
        THostileCase{"LinkCloseInAKeyword", QStringLiteral("{a</a><a href=\"x\">b}"),
                     link(QStringLiteral("a&lt;/a&gt;&lt;a href=&quot;x&quot;&gt;b"))}),
    [](const ::testing::TestParamInfo<THostileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marok::chat
