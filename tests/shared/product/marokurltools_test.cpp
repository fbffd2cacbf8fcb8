// The URL tools that defuse web-address-like text, and the clipboard helper that applies them.

#include "shared/product/marokurltools.h"

#include "main/casenames.h"
#include "shared/clipboard/clipboardhelper.h"
#include "shared/product/marokclipboardhelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using marok::shared::TMarokUrlTools;

// One row of the sanitizing table. A row whose sanitized text equals its text states that the
// input must come back untouched, as a wrong replacement is as much a failure as a missed one.
struct TSanitizeCase
{
    std::string name;
    QString text;
    QString sanitized;
};

class SanitizeLinks : public ::testing::TestWithParam<TSanitizeCase>
{
};

// Replacement works on the dotted chain, not on the whole text. In "ünd. mehr ä.b" the first dot
// is followed by a space and joins nothing, so its ü stays, while "ä.b" is one chain and its ä
// becomes a question mark.
TEST_P(SanitizeLinks, CleansDottedWordChainsOnly)
{
    EXPECT_EQ(TMarokUrlTools().sanitizeLinks(GetParam().text), GetParam().sanitized);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SanitizeLinks,
    ::testing::Values(
        TSanitizeCase{"NoDottedWordKeepsNonAsciiLetters", QStringLiteral("Grüße aus Köln!"),
                      QStringLiteral("Grüße aus Köln!")},
        // The second letter of the host is a Cyrillic a (U+0430).
        TSanitizeCase{"CyrillicLetterInAHostName", QStringLiteral("visit w\u0430ll.example.com now, friend"),
                      QStringLiteral("visit w?ll.example.com now, friend")},
        TSanitizeCase{"PlainHostNameStays", QStringLiteral("see www.example.com"),
                      QStringLiteral("see www.example.com")},
        TSanitizeCase{"WeightIsNoLink", QStringLiteral("It weighs 3.50 oz. Müll"),
                      QStringLiteral("It weighs 3.50 oz. Müll")},
        TSanitizeCase{"TrailingDotKeepsItsDot", QStringLiteral("Schöne Grüße."), QStringLiteral("Schöne Grüße.")},
        TSanitizeCase{"DotWithSpaceJoinsNothing", QStringLiteral("ünd. mehr ä.b"), QStringLiteral("ünd. mehr ?.b")}),
    marok::test::TCaseNameMember());

struct TLinkCandidateCase
{
    std::string name;
    QString text;
    bool candidate;
};

class LinkCandidates : public ::testing::TestWithParam<TLinkCandidateCase>
{
};

// A dot makes a candidate when it joins characters on both sides: "a.b" does, "the end." does not.
// The ideographic full stop U+3002 does not count as a dot, and in "12.50 oz at x.y" the weight
// must not hide the host after it.
TEST_P(LinkCandidates, AreDottedRunsThatAreNoWeight)
{
    EXPECT_EQ(TMarokUrlTools().containsLinkCandidate(GetParam().text), GetParam().candidate);
}

INSTANTIATE_TEST_SUITE_P(Texts, LinkCandidates,
                         ::testing::Values(TLinkCandidateCase{"Weight", QStringLiteral("a bag of 3.50 oz"), false},
                                           TLinkCandidateCase{"NoDot", QStringLiteral("hi there, a:b/c"), false},
                                           TLinkCandidateCase{"OtherScriptsDot", QStringLiteral("a\u3002b"), false},
                                           TLinkCandidateCase{"Host", QStringLiteral("go to a.b"), true},
                                           TLinkCandidateCase{"SentenceEnd", QStringLiteral("the end."), false},
                                           TLinkCandidateCase{"WeightAndHost", QStringLiteral("12.50 oz at x.y"),
                                                              true}),
                         marok::test::TCaseNameMember());

TEST(MarokUrlTools, DisallowedCharactersLieOutsideTheAllowedSet)
{
    TMarokUrlTools tools;
    QString text = QStringLiteral("a b<c@d~é");
    // The text is changed in place, one question mark for each disallowed character, so its length
    // stays the same: the space, ~ and é are replaced here.
    tools.replaceDisallowedCharacters(text);
    // < and the at sign lie in the range from + to _.
    EXPECT_EQ(text, QStringLiteral("a?b<c@d??"));
    // Lower-case letters, & and $ lie outside the range from + to _, so the set has to admit them
    // separately.
    EXPECT_FALSE(tools.containsDisallowedCharacters(QStringLiteral("https://x.y/p?q=1&r=$;[]^_,")));
    EXPECT_TRUE(tools.containsDisallowedCharacters(QStringLiteral("x y")));
    EXPECT_TRUE(tools.containsDisallowedCharacters(QStringLiteral("{}")));
}

// Keeps what reached the clipboard instead of the system clipboard.
class TRecordingClipboardHelper : public ::shared::TClipboardHelper
{
public:
    // Appends instead of overwriting, so that a test sees the number and the order of the copies.
    void setText(const QString& text) override { copied.append(text); }

    QStringList copied;
};

TEST(MarokClipboardHelper, SanitisesWhatItCopiesUnlessToldNotTo)
{
    const auto pClipboard = std::make_shared<TRecordingClipboardHelper>();
    marok::shared::TMarokClipboardHelper helper(pClipboard, std::make_shared<TMarokUrlTools>());

    // The same text goes through both setters, so a difference between the two recorded entries
    // can come only from the sanitizing.
    helper.setText(QStringLiteral("visit w\u0430ll.example.com"));
    helper.setTextUnchanged(QStringLiteral("visit w\u0430ll.example.com"));

    EXPECT_EQ(pClipboard->copied,
              QStringList({QStringLiteral("visit w?ll.example.com"), QStringLiteral("visit w\u0430ll.example.com")}));
}

}  // namespace
