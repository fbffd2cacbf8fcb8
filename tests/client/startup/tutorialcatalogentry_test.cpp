// The entry `--tutorial` plays from a catalogue: the autoplay entry, else the first; a catalogue
// that cannot be read gives the reason and no entry.
#include "client/tutorialcatalogentry.h"
#include "main/casenames.h"
#include "main/messagecapture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace tutorialcatalogentry_test {

using marok::client::readTutorialCatalogEntry;

// One row of the table. An empty dump doubles as the switch between the two outcomes: the test
// then expects a refusal instead of an entry.
struct TCatalogCase
{
    std::string name;
    QByteArray catalog;
    // The chosen dump's URL; empty when the catalogue is refused.
    QString dump;
};

class TutorialCatalogEntry : public ::testing::TestWithParam<TCatalogCase>
{
};

// The member alone, without the braces of the object around it: each row adds the opening brace
// and its own ending, so that an autoplayIndex can follow the list.
const QByteArray TWO_ENTRIES = R"("sessiondumps": [{"url": "file:///a.sdump", "hints": "file:///a.json"},
                                                  {"url": "file:///b.sdump", "filesize": 7}])";

// Writes the row's bytes to a real file, since the function under test takes a URL and opens the
// catalogue itself.
TEST_P(TutorialCatalogEntry, PicksTheAutoplayEntryElseTheFirst)
{
    const TCatalogCase& c = GetParam();
    QTemporaryDir directory;
    QFile file(directory.filePath("catalog.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.catalog);
    // Closing flushes the buffered bytes; the reader opens the file anew by its name and could
    // otherwise find it empty or cut short.
    file.close();
    QString error;
    const auto entry = readTutorialCatalogEntry(QUrl::fromLocalFile(file.fileName()), error);
    // A refusal has two halves, no entry and a reason, and both are checked.
    if (c.dump.isEmpty()) {
        EXPECT_FALSE(entry);
        EXPECT_FALSE(error.isEmpty());
        return;
    }
    // An assertion that ends the test here, because the next line dereferences the entry.
    ASSERT_TRUE(entry) << error.toStdString();
    EXPECT_EQ(entry->sessiondumpUrl, QUrl(c.dump));
}

// The index counts from zero: with two entries, 1 picks b.sdump, while 2 is one past the end and
// falls back to a.sdump just as a missing index does. The last three rows give an empty dump and
// so expect a refusal: an object without the list, JSON cut off inside it, and an array where an
// object is needed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialCatalogEntry,
    ::testing::Values(TCatalogCase{"AutoplayIndex", "{" + TWO_ENTRIES + R"(, "autoplayIndex": 1})", "file:///b.sdump"},
                      TCatalogCase{"NoAutoplayIndex", "{" + TWO_ENTRIES + "}", "file:///a.sdump"},
                      TCatalogCase{"AutoplayIndexPastTheEnd", "{" + TWO_ENTRIES + R"(, "autoplayIndex": 2})",
                                   "file:///a.sdump"},
                      TCatalogCase{"NoEntries", "{}", {}}, TCatalogCase{"NotJson", "{\"sessiondumps\": [", {}},
                      TCatalogCase{"AnArray", "[]", {}}),
    marok::test::TCaseNameMember());

// A relative name was logged as "only https addresses are played" while the dialog said the
// catalogue held no session dump: both now give the same rule.
TEST(TutorialCatalogEntry, ARelativeEntryIsRefusedWithTheRuleItBreaks)
{
    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("catalog.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"sessiondumps": [{"url": "tutorial.sdump"}]})");
    file.close();
    // In place before the read, so that the warning the read logs is caught.
    marok::test::TMessageCapture capture;
    QString error;
    EXPECT_FALSE(readTutorialCatalogEntry(QUrl::fromLocalFile(path), error));
    EXPECT_EQ(error,
              QStringLiteral("its session dumps are named neither by https addresses nor by absolute local "
                             "file names"));
    const QStringList logged = capture.messages(QtWarningMsg);
    // Exactly one warning may be logged, and the check must end the test on failure because
    // first() needs a list that is not empty.
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(
        logged.first().endsWith(QStringLiteral("only https addresses and absolute local file names are played")))
        << logged.first().toStdString();
}

// Two sources that give no entry but must give a reason: an https URL, and a local path where no
// file exists.
TEST(TutorialCatalogEntry, TheBundledCatalogueNeedsTheResourceFileAndOnlyLocalCataloguesAreRead)
{
    QString error;
    EXPECT_FALSE(readTutorialCatalogEntry(QUrl("https://catalog.example.invalid/c.json"), error));
    EXPECT_FALSE(error.isEmpty());
    // Emptied so that the last check sees the second call's reason and not the one left by the
    // first.
    error.clear();
    EXPECT_FALSE(readTutorialCatalogEntry(QUrl::fromLocalFile("/nonexistent/catalog.json"), error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace tutorialcatalogentry_test
