// A downloaded catalogue: what is announced, what is dropped, and what is only logged.
#include "main/messagecapture.h"
#include "sessiondump/sessiondumpcatalogloader.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using marok::sessiondump::TSessiondumpCatalog;
using marok::sessiondump::TSessiondumpCatalogLoader;

namespace sessiondumpcatalogloader_test {

// Names under .invalid are reserved and never resolve. The tests hand over the data themselves and
// use this address only as the one the data came from, which the log messages repeat.
const QUrl CATALOG_URL(QStringLiteral("https://dumps.example.invalid/catalog.json"));

struct TCatalogCase
{
    const char* name;
    QByteArray json;
    // The number of entries left after the loader has dropped those it does not accept.
    std::size_t entries;
    int autoplayIndex;
    // Checked from the front for as many entries as it lists, so it may be shorter than the
    // catalogue, and an empty one checks nothing. A longer one would make at() throw.
    std::vector<bool> hasHints;
};

class SessiondumpCatalogLoader : public ::testing::TestWithParam<TCatalogCase>
{
};

std::shared_ptr<TSessiondumpCatalog> deliver(TSessiondumpCatalogLoader& loader, const QByteArray& data)
{
    // Stays null when the loader announces nothing, which is how a caller can tell.
    std::shared_ptr<TSessiondumpCatalog> pCatalog;
    QObject::connect(&loader, &TSessiondumpCatalogLoader::catalogAvailable,
                     [&pCatalog](const std::shared_ptr<TSessiondumpCatalog>& pAvailable) { pCatalog = pAvailable; });
    // Calls the slot by its name, as the end of a real download would, without any network. The
    // loader lives in this thread, so the call is direct and has finished when it returns. The
    // name is looked up only at run time, so renaming the slot still compiles.
    QMetaObject::invokeMethod(&loader, "onDownloadSuccess", Q_ARG(QUrl, CATALOG_URL), Q_ARG(QByteArray, data));
    return pCatalog;
}

TEST_P(SessiondumpCatalogLoader, AnnouncesTheParsedCatalogue)
{
    TSessiondumpCatalogLoader loader;
    const auto pCatalog = deliver(loader, GetParam().json);
    // Stops the test here, as the lines below dereference the pointer.
    ASSERT_TRUE(pCatalog);
    ASSERT_EQ(pCatalog->getEntries().size(), GetParam().entries);
    EXPECT_EQ(pCatalog->getAutoplayIndex(), GetParam().autoplayIndex);
    for (std::size_t index = 0; index < GetParam().hasHints.size(); ++index)
        EXPECT_EQ(pCatalog->getEntries().at(index).hasHints, GetParam().hasHints.at(index)) << index;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessiondumpCatalogLoader,
    ::testing::Values(
        TCatalogCase{"TwoEntriesWithoutAutoplayIndex",
                     R"({"sessiondumps": [{"url": "https://a.invalid/1.dmp", "hints": "https://a.invalid/1.json"},
                                          {"url": "https://a.invalid/2.dmp"}]})",
                     2,
                     -1,
                     {true, false}},
        TCatalogCase{"EmptyHintsAreNoHints",
                     R"({"sessiondumps": [{"url": "https://a.invalid/1.dmp", "hints": ""}]})",
                     1,
                     -1,
                     {false}},
        TCatalogCase{"AutoplayIndexNotANumber",
                     R"({"sessiondumps": [{"url": "https://a.invalid/1.dmp"}], "autoplayIndex": "x"})",
                     1,
                     -1,
                     {}},
        TCatalogCase{"EmptyDocument", "{}", 0, -1, {}},
        TCatalogCase{"LocalAndPlainHttpEntriesAreDropped",
                     R"({"sessiondumps": [{"url": "file:///etc/passwd"}, {"url": "http://a.invalid/2.dmp"},
                                          {"url": "http://127.0.0.1:9/3.dmp"}, {"url": "https://a.invalid/4.dmp"}],
                         "autoplayIndex": 3})",
                     2,
                     1,
                     {false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SessiondumpCatalogLoaderFailures, InvalidJsonAndFailedDownloadsAreLoggedAndNothingIsAnnounced)
{
    TSessiondumpCatalogLoader loader;
    QSignalSpy available(&loader, &TSessiondumpCatalogLoader::catalogAvailable);
    qRegisterMetaType<QNetworkReply::NetworkError>();
    // Started before both failures, so that it catches the message of each.
    marok::test::TMessageCapture capture;
    // Unlike "{}", which is valid and is announced as an empty catalogue, this cannot be parsed at
    // all.
    deliver(loader, "{not json");
    QMetaObject::invokeMethod(&loader, "onDownloadFailed", Q_ARG(QUrl, CATALOG_URL),
                              Q_ARG(QNetworkReply::NetworkError, QNetworkReply::HostNotFoundError),
                              Q_ARG(QString, QStringLiteral("Host not found")));
    EXPECT_EQ(available.count(), 0);
    // The whole list is compared, so the order counts and any further critical message fails the
    // test. The parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(
        capture.messages(QtCriticalMsg),
        (QStringList{"Sessiondump catalog 'https://dumps.example.invalid/catalog.json' could not be parsed to json",
                     "Sessiondump catalog 'https://dumps.example.invalid/catalog.json' could not be downloaded: "
                     "Host not found"}));
}

}  // namespace sessiondumpcatalogloader_test
