// The session-dump catalogue as the tutorial's resource and a download give it.
#include "sessiondump/sessiondumpcatalog.h"

#include "main/casenames.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marok::sessiondump {

// For the expectations over whole entry lists.
bool operator==(const TSessiondumpCatalogEntry& a, const TSessiondumpCatalogEntry& b)
{
    // The operator stands in the entry's own namespace because the comparison of two vectors finds
    // it there through its arguments; in the unnamed namespace below it would not be found.
    return a.url == b.url && a.hintsUrl == b.hintsUrl && a.fileSize == b.fileSize
        && a.durationMilliseconds == b.durationMilliseconds && a.hasHints == b.hasHints;
}

// GoogleTest finds this by the argument's namespace as well and uses it when an expectation fails,
// so the entries are shown by their fields and not as raw bytes.
void PrintTo(const TSessiondumpCatalogEntry& entry, std::ostream* pStream)
{
    *pStream << entry.url.toString().toStdString() << " hints=" << entry.hintsUrl.toString().toStdString()
             << " size=" << entry.fileSize << " duration=" << entry.durationMilliseconds
             << " hasHints=" << entry.hasHints;
}

}  // namespace marok::sessiondump

namespace {

using marok::sessiondump::TSessiondumpCatalog;
using marok::sessiondump::TSessiondumpCatalogEntry;

struct TCatalogCase
{
    // Used as the test's name, so it has to be unique and made of letters, digits and underscores.
    std::string name;
    QByteArray json;
    std::vector<TSessiondumpCatalogEntry> entries;
    // -1 stands for no autoplay, which is also what a value that is not a number gives.
    int autoplayIndex;
};

TSessiondumpCatalogEntry entry(const char* url, const char* hints, int fileSize, qint64 duration)
{
    TSessiondumpCatalogEntry result;
    result.url = QUrl(QString::fromUtf8(url));
    result.hintsUrl = QUrl(QString::fromUtf8(hints));
    result.fileSize = fileSize;
    result.durationMilliseconds = duration;
    // Derived from the address, so an expected entry cannot contradict itself: an empty hints text
    // gives an empty QUrl and therefore false.
    result.hasHints = result.hintsUrl != QUrl();
    return result;
}

class SessiondumpCatalogTest : public ::testing::TestWithParam<TCatalogCase>
{
};

TEST_P(SessiondumpCatalogTest, ParsesEntriesInOrderWithTheirDefaults)
{
    const TCatalogCase& c = GetParam();
    TSessiondumpCatalog catalog;
    // For text that is not JSON, fromJson returns a null document; parseJson has to accept it and
    // leave the list empty and the index at -1.
    catalog.parseJson(QJsonDocument::fromJson(c.json));
    EXPECT_EQ(catalog.getEntries(), c.entries);
    EXPECT_EQ(catalog.getAutoplayIndex(), c.autoplayIndex);
}

// Missing or mistyped fields fall back and do not drop the entry: a "filesize" of "big" counts as
// 0, and an entry without "url" stays in the list with an empty address.
INSTANTIATE_TEST_SUITE_P(
    Documents, SessiondumpCatalogTest,
    ::testing::Values(
        TCatalogCase{"TwoEntriesWithoutAutoplay",
                     R"({"sessiondumps": [
                          {"url": "https://dumps.example/a.sdump", "filesize": 1200, "durationMilliseconds": 90000,
                           "hints": "https://dumps.example/a.json"},
                          {"url": "https://dumps.example/b.sdump"}]})",
                     {entry("https://dumps.example/a.sdump", "https://dumps.example/a.json", 1200, 90000),
                      entry("https://dumps.example/b.sdump", "", 0, 0)},
                     -1},
        TCatalogCase{"EmptyHintsMeansNoHints",
                     R"({"sessiondumps": [{"url": "file:///a.sdump", "hints": ""}], "autoplayIndex": 0})",
                     {entry("file:///a.sdump", "", 0, 0)},
                     0},
        TCatalogCase{"AutoplayIndexThatIsNoNumber", R"({"sessiondumps": [], "autoplayIndex": "x"})", {}, -1},
        TCatalogCase{
            "EntryWithoutUrlKeepsAnEmptyOne", R"({"sessiondumps": [{"filesize": "big"}]})", {entry("", "", 0, 0)}, -1},
        TCatalogCase{"EmptyDocument", "{}", {}, -1}, TCatalogCase{"NotJson", "sessiondumps", {}, -1}),
    marok::test::TCaseNameMember());

// parseJson does not clear what is there: one entry parsed twice gives two, so a caller that wants
// a fresh list needs a new catalogue.
TEST(SessiondumpCatalog, ParsingAgainAppendsEntries)
{
    TSessiondumpCatalog catalog;
    const QJsonDocument document = QJsonDocument::fromJson(R"({"sessiondumps": [{"url": "file:///a.sdump"}]})");
    catalog.parseJson(document);
    catalog.parseJson(document);
    EXPECT_EQ(catalog.getEntries().size(), 2u);
}

}  // namespace
