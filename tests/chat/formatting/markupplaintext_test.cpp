// A chat line's markup reads as the text document reads it, with or without one: the chat's own
// markup without, anything else through the document.

#include "chat/htmlformattinghelper.h"
#include "chat/markupplaintext.h"

#include "main/casenames.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <ostream>

namespace marok::chat {
namespace {

struct TMarkupCase
{
    const char* name;
    // UTF-8, since some rows hold characters beyond ASCII.
    const char* markup;
    // Whether the chat writes markup like this, which is then read without a document.
    bool chatsOwn;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TMarkupCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const TMarkupCase& markupCase, std::ostream* pOut)
{
    *pOut << markupCase.markup;
}

// The reference for each row. toPlainText() gives line breaks as newlines and no-break spaces as
// ordinary spaces, so the reading without a document has to do the same.
QString documentReading(const QString& markup)
{
    QTextDocument document;
    document.setHtml(markup);
    return document.toPlainText();
}

class MarkupPlainText : public ::testing::TestWithParam<TMarkupCase>
{
};

TEST_P(MarkupPlainText, ReadsAsTheTextDocumentReadsIt)
{
    const QString markup = QString::fromUtf8(GetParam().markup);
    EXPECT_EQ(THtmlFormattingHelper::toPlainText(markup), documentReading(markup));
    // The comparison above cannot tell which way the text was read, as a fallback to the document
    // would pass it too. An empty optional means that the markup is left to the document; the
    // "Empty" row needs an optional that holds an empty string.
    EXPECT_EQ(plainTextOfChatMarkup(markup).has_value(), GetParam().chatsOwn);
}

// Neighbouring rows mark the border between the two ways. Spaces before the only paragraph are
// read directly, spaces after it are not. "&#x42;" and "&#X41;" are read directly, while "&#0;"
// and "&#x110000;", one past the last code point 0x10FFFF, go to the document, as do a lone "<" or
// "&" and an entity without its semicolon. A lone ">" is read directly. When the direct reading
// learns a new form, its row has to change to true and still match the document.
INSTANTIATE_TEST_SUITE_P(
    Markup, MarkupPlainText,
    ::testing::Values(
        TMarkupCase{"Empty", "", true}, TMarkupCase{"Plain", "hello there", true},
        TMarkupCase{"SpacesCollapse", "a  b\t\tc\r\nd \n e", true}, TMarkupCase{"NoSpaceAtTheStart", "  \n a", true},
        TMarkupCase{"SpaceAtTheEndStays", "a  ", true},
        TMarkupCase{"SpacesCollapseAcrossTags", "a <b> b</b> <font> </font> c", true},
        TMarkupCase{"ChatLine",
                    "<p style=\"margin-left:40px; text-indent:-40px\">12:00 <font color=\"#f0f000\">Brina Holt "
                    "[8]: hi <a href=\"trade\" style=\"color:#20a0ff; text-decoration:none\">trade</a></font></p>",
                    true},
        TMarkupCase{"ParagraphWithSpaces", "<p> a </p>", true},
        TMarkupCase{"SpaceBeforeTheParagraph", "  <p>a</p>", true},
        TMarkupCase{"SpaceAfterTheParagraph", "<p>a</p>  ", false},
        TMarkupCase{"UpperCaseTags", "<P><FONT COLOR=\"#ffffff\">a</FONT><BR>b</P>", true},
        TMarkupCase{"LineBreaks", "a<br>\n b<br/>c<br />d <br>e<br><br>f", true},
        TMarkupCase{"LineBreakAtTheEnds", "<br>x<br>", true},
        TMarkupCase{"EscapedCharacters", "&amp;&lt;&gt;&quot;&apos; x&bull;y", true},
        TMarkupCase{"NoBreakSpacesNeverCollapse", "a&nbsp; b &nbsp;c\u00a0 d", true},
        TMarkupCase{"NumericReferences", "&#65;&#x42;&#160;&#8226;", true},
        TMarkupCase{"QuotedGreaterThanInAnAttribute", "<a href=\"x>y\" title='>'>z</a>", true},
        TMarkupCase{"GreaterThanAlone", "a>b", true}, TMarkupCase{"OutsideTheFirstPlane", "a \U0001F600 b", true},
        TMarkupCase{"ParagraphsInTheMiddle", "a<p>b</p>c", false},
        TMarkupCase{"TwoParagraphs", "<p>a</p><p>b</p>", false}, TMarkupCase{"EmptyParagraphFirst", "<p></p>a", false},
        TMarkupCase{"OpenParagraphAtTheEnd", "a<p>", false}, TMarkupCase{"ParagraphClosedOnly", "a </p>b", false},
        TMarkupCase{"LessThanAlone", "a < b", false}, TMarkupCase{"UnclosedTag", "a<b", false},
        TMarkupCase{"AmpersandAlone", "a & b", false}, TMarkupCase{"EntityWithoutSemicolon", "a &amp b", false},
        TMarkupCase{"UnknownEntity", "&unknown;", false}, TMarkupCase{"UpperCaseHexReference", "&#X41;", true},
        TMarkupCase{"NullReference", "&#0;", false}, TMarkupCase{"ReferenceBeyondUnicode", "&#x110000;", false},
        TMarkupCase{"Table", "<table><tr><td>a</td><td>b</td></tr></table>", false},
        TMarkupCase{"List", "<ul><li>a</li><li>b</li></ul>", false},
        TMarkupCase{"Preformatted", "<pre>a  b</pre>", false}, TMarkupCase{"Image", "a<img src=\"x\">b", false},
        TMarkupCase{"Comment", "a<!-- b -->c", false},
        TMarkupCase{"StyleSheet", "<style>p { color: red }</style>a", false},
        TMarkupCase{"HtmlAndBody", "<html><body>a</body></html>", false},
        TMarkupCase{"LineSeparatorCharacter", "a\u2028b", false}),
    marok::test::TCaseNameMember());

}  // namespace
}  // namespace marok::chat
