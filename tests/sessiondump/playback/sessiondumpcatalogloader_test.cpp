// A downloaded catalogue: what is announced, what is dropped, and what is only logged.
#include "main/messagecapture.h"
#include "sessiondump/sessiondumpcatalogloader.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using marok::sessiondump::TSessiondumpCatalog;
using marok::sessiondump::TSessiondumpCatalogLoader;

namespace sessiondumpcatalogloader_test {

const QUrl CATALOG_URL(QStringLiteral("https://dumps.example.invalid/catalog.json"));

struct TCatalogCase
{
    const char* name;
    QByteArray json;
    std::size_t entries;
    int autoplayIndex;
    std::vector<bool> hasHints;
};

class SessiondumpCatalogLoader : public ::testing::TestWithParam<TCatalogCase>
{
};

std::shared_ptr<TSessiondumpCatalog> deliver(TSessiondumpCatalogLoader& loader, const QByteArray& data)
{
    std::shared_ptr<TSessiondumpCatalog> pCatalog;
    QObject::connect(&loader, &TSessiondumpCatalogLoader::catalogAvailable,
                     [&pCatalog](const std::shared_ptr<TSessiondumpCatalog>& pAvailable) { pCatalog = pAvailable; });
    QMetaObject::invokeMethod(&loader, "onDownloadSuccess", Q_ARG(QUrl, CATALOG_URL), Q_ARG(QByteArray, data));
    return pCatalog;
}

TEST_P(SessiondumpCatalogLoader, AnnouncesTheParsedCatalogue)
{
    TSessiondumpCatalogLoader loader;
    const auto pCatalog = deliver(loader, GetParam().json);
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
    marok::test::TMessageCapture capture;
    deliver(loader, "{not json");
    QMetaObject::invokeMethod(&loader, "onDownloadFailed", Q_ARG(QUrl, CATALOG_URL),
                              Q_ARG(QNetworkReply::NetworkError, QNetworkReply::HostNotFoundError),
                              Q_ARG(QString, QStringLiteral("Host not found")));
    EXPECT_EQ(available.count(), 0);
    EXPECT_EQ(
        capture.messages(QtCriticalMsg),
        (QStringList{"Sessiondump catalog 'https://dumps.example.invalid/catalog.json' could not be parsed to json",
                     "Sessiondump catalog 'https://dumps.example.invalid/catalog.json' could not be downloaded: "
                     "Host not found"}));
}

// Which entries a catalogue may name depends on where the catalogue itself came from: one that
// came with the client or from the user's disk may name bundled and local dumps too.
TEST(SessiondumpCatalogLoaderSources, ACatalogueMayNameOnlyPlacesAsTrustedAsItself)
{
    const QByteArray catalogue = R"({"sessiondumps": [{"url": "qrc:/tutorial/a.sdump", "hints": "qrc:/tutorial/a.json"},
                                                       {"url": "file:///dumps/b.sdump"},
                                                       {"url": "https://a.invalid/c.dmp", "hints": "file:///c.json"},
                                                       {"url": "http://a.invalid/d.dmp"}],
                                      "autoplayIndex": 2})";
    const struct
    {
        const char* source;
        std::vector<const char*> kept;
        int autoplayIndex;
    } cases[] = {
        {"qrc:/tutorial/tutorial-catalog.json",
         {"qrc:/tutorial/a.sdump", "file:///dumps/b.sdump", "https://a.invalid/c.dmp"},
         2},
        {"file:///home/player/catalog.json",
         {"qrc:/tutorial/a.sdump", "file:///dumps/b.sdump", "https://a.invalid/c.dmp"},
         2},
        {"https://dumps.example.invalid/catalog.json", {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        marok::test::TMessageCapture capture;
        QString error;
        const auto pCatalog = TSessiondumpCatalogLoader::loadCatalog(QUrl(QString::fromLatin1(c.source)), catalogue,
                                                                     error);
        ASSERT_TRUE(pCatalog) << error.toStdString();
        std::vector<std::string> kept;
        for (const auto& entry : pCatalog->getEntries())
            kept.push_back(entry.url.toString().toStdString());
        EXPECT_EQ(kept, std::vector<std::string>(c.kept.begin(), c.kept.end()));
        EXPECT_EQ(pCatalog->getAutoplayIndex(), c.autoplayIndex);
        EXPECT_EQ(capture.warnings().size(), 4 - int(c.kept.size())) << "each dropped entry is named";
    }
    QString error;
    EXPECT_FALSE(TSessiondumpCatalogLoader::loadCatalog(QUrl(QStringLiteral("qrc:/x.json")), "{not json", error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace sessiondumpcatalogloader_test
