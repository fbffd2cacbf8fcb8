// The whole loading road over real worker threads and files: a copy of the kit's small set
// arrives at every consumer, and each error variant of the kit ends with the reported text and
// the state the run stops in.

#include "assetpipeline.h"

#include "appearances/appearancesmanager.h"
#include "assetkitfiles.h"
#include "assets/assethandler.h"
#include "assets/assetloadresult.h"
#include "assets/catalogdocument.h"
#include "assets/contentcatalog.h"
#include "assets/staticdata.h"
#include "main/casenames.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "sound/soundmanager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSignalSpy>
#include <QTest>

#include <SFML/Audio/SoundBuffer.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

using marok::assets::TAsset;
using marok::assets::TAssetManager;
using marok::assets::test::TAssetDirectoryCopy;
using marok::assets::test::TAssetPipeline;
namespace kit = marok::test::assetkit;

TEST(AssetLoading, KitArrivesAtEveryConsumerThroughTheStatesInOrder)
{
    // Created before the pipeline, so that messages from its construction and start are captured
    // too.
    marok::test::TMessageCapture capture;
    const TAssetDirectoryCopy copy(kit::kitDirectory());
    TAssetPipeline pipeline(copy.basePath());
    pipeline.start();
    ASSERT_TRUE(pipeline.waitForCompletionOrError());
    ASSERT_TRUE(pipeline.m_errors.isEmpty()) << pipeline.m_errors.join('\n').toStdString();
    // Later deliveries would be dropped; none may report completion again.
    QTest::qWait(50);

    using marok::assets::EAssetManagerState;
    // Whole lists are compared, so a state that is skipped, repeated or entered out of order
    // fails.
    EXPECT_EQ(pipeline.m_states,
              (std::vector<int>{EAssetManagerState::INITIAL, EAssetManagerState::LOADING_CATALOGS,
                                EAssetManagerState::LOADING_ASSETS, EAssetManagerState::APPEARANCES_LOADED,
                                EAssetManagerState::COMPLETE}));
    EXPECT_EQ(pipeline.m_completeCount, 1);
    // count() on a string list counts entries equal to the text, so a longer message that merely
    // contains it doesn't match.
    EXPECT_EQ(capture.messages(QtDebugMsg).count(QStringLiteral("Asset loading complete")), 1);

    const QJsonObject& manifest = kit::manifest();
    const QJsonArray sheets = manifest.value("sheets").toArray();
    // The sheets are the variable part of the content catalogue; the other four entries are single
    // files.
    const int contentEntries = sheets.size() + 4;  // appearances, static data, static map data, the map
    // The map asset asks for its images, which no catalogue lists.
    const QJsonArray mapImages = manifest.value("map").toObject().value("images").toArray();
    const int soundFiles = manifest.value("sounds").toObject().value("sounds").toObject().size();
    // And the sound metadata with its files.
    const int allEntries = contentEntries + mapImages.size() + 1 + soundFiles;
    // A worked example: 10 sheets, 2 map images and 5 sounds give 14 content entries and 14 + 2 +
    // 1 + 5 = 22 entries in all. The progress list then has 1 + 2 + 22 = 25 values.
    ASSERT_FALSE(pipeline.m_progress.empty());
    EXPECT_EQ(pipeline.m_progress.front(), (::shared::NormalizedProgress{0, 1}));
    // The first number counts every asset that arrived. The second stays at the content
    // catalogue's entries and doesn't grow with map images or sound files, so the last pair of the
    // example is 22 and 14.
    EXPECT_EQ(pipeline.m_progress.back(), (::shared::NormalizedProgress{allEntries, contentEntries}));
    // One progress value at the start, one per catalogue and one per asset.
    EXPECT_EQ(static_cast<int>(pipeline.m_progress.size()), 1 + 2 + allEntries);
    EXPECT_EQ(pipeline.m_pManager->getExpectedAssetCount(), allEntries);

    // Every sheet and every map image sits in the spritesheet manager, still compressed.
    ASSERT_FALSE(mapImages.isEmpty());
    // The presence of each file is checked here, and the total below rules out anything beyond
    // them.
    for (const QJsonArray& files : {sheets, mapImages})
        for (const QJsonValue& file : files)
            EXPECT_TRUE(
                pipeline.m_pSpritesheetManager->hasCompressedSpritesheet(file.toObject().value("file").toString()))
                << file.toObject().value("file").toString().toStdString();
    EXPECT_EQ(pipeline.m_pSpritesheetManager->compressedSpritesheetCount(), sheets.size() + mapImages.size());

    // The appearances: every category's types of the manifest.
    const QJsonObject types = manifest.value("appearances").toObject().value("types").toObject();
    // The manifest names the categories, while the appearances manager is asked by number. This
    // list ties the two together.
    const std::vector<std::pair<QString, int>> categories{{"object", 0}, {"outfit", 1}, {"effect", 2}, {"missile", 3}};
    for (const auto& [name, category] : categories)
        for (const QString& id : types.value(name).toObject().keys())
            EXPECT_TRUE(pipeline.m_pAppearancesManager->hasAppearanceType(category, id.toUInt()))
                << name.toStdString() << " " << id.toStdString();

    // The trader storage: every NPC offer with a buy price, turned around.
    std::map<QString, std::set<quint16>> expectedTraders;
    const QJsonObject objects = types.value("object").toObject();
    // The manifest lists offers per object, the storage answers per trader. If objects 100 and 200
    // both have an offer of trader A with a buy price of 5, A must give {100, 200}. A price of 0
    // or none at all adds nothing, and the set folds repeated offers into one.
    for (auto it = objects.begin(); it != objects.end(); ++it)
        for (const QJsonValue& offer : it.value().toObject().value("flags").toObject().value("npcsaledata").toArray())
            if (offer.toObject().value("buy_price").toInt() > 0)
                expectedTraders[offer.toObject().value("name").toString()].insert(it.key().toUShort());
    // An empty map would let the loop below pass without a single comparison.
    ASSERT_FALSE(expectedTraders.empty());
    for (const auto& [trader, objectTypes] : expectedTraders)
        EXPECT_EQ(pipeline.m_pTraderStorage->getObjectTypesOfTrader(trader), objectTypes) << trader.toStdString();

    // The static tables.
    const QJsonObject records = manifest.value("staticData").toObject().value("records").toObject();
    // These tables are reached through free functions and not through the pipeline. The exact
    // sizes would also fail if a second load in the same process added to the first.
    EXPECT_EQ(static_cast<int>(marok::assets::getStaticMonsters().size()), records.value("monsters").toInt());
    EXPECT_EQ(static_cast<int>(marok::assets::getStaticBossMonsters().size()), records.value("boss_monsters").toInt());
    EXPECT_EQ(static_cast<int>(marok::assets::getStaticHouses().size()), records.value("houses").toInt());
    EXPECT_EQ(static_cast<int>(marok::assets::getStaticHouseMapAreas().size()),
              manifest.value("staticMapData").toObject().value("houseIds").toArray().size());

    // Every sound file of the metadata was requested and arrived: effects decoded on the pool
    // (plain and packed, each format), streams registered by the path of their plain file.
    const QJsonObject sounds = manifest.value("sounds").toObject().value("sounds").toObject();
    marok::sound::TSoundManager& soundManager = *pipeline.m_pSoundManager;
    EXPECT_EQ(soundManager.getRequestedCount(), static_cast<quint32>(sounds.size()));
    // Loading is complete once the data has been handed over, but effects are still being decoded
    // on the pool. The stored count therefore needs its own wait before the sounds are looked at.
    ASSERT_TRUE(QTest::qWaitFor([&] { return soundManager.getStoredCount() == soundManager.getRequestedCount(); },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(capture.messages(QtDebugMsg).count(QStringLiteral("All sound assets loaded")), 1);
    for (auto it = sounds.begin(); it != sounds.end(); ++it) {
        const QJsonObject described = it.value().toObject();
        // The manifest's key is the sound id as text, and it is under this id that the manager
        // must have filed the file.
        const marok::sound::TSoundAsset asset = soundManager.getSoundAsset(it.key().toUShort());
        EXPECT_TRUE(asset.isValid()) << it.key().toStdString();
        EXPECT_EQ(asset.filename, described.value("file").toString());
        EXPECT_EQ(asset.isStream, described.value("stream").toBool());
        // A stream is known by its path, an effect by its decoded buffer. The length may differ by
        // 1 ms, because a whole number of samples seldom gives a whole number of milliseconds.
        if (asset.isStream)
            EXPECT_EQ(asset.filePath(), copy.soundsPath(described.value("file").toString()));
        else
            EXPECT_NEAR(asset.buffer()->getDuration().asMilliseconds(), described.value("milliseconds").toInt(), 1)
                << it.key().toStdString();
    }
}

// The reason the appearances manager gives for the variant's appearances asset, empty when it
// takes it.
std::string appearancesFailure(const QString& baseDirectory)
{
    // The catalogue comes first, because the appearances are checked against its sheet metadata.
    // It is read outside the try block, so a broken catalogue ends the test and isn't taken for a
    // refusal of the appearances.
    marok::assets::TContentCatalog catalog;
    marok::assets::readCatalogData(catalog, kit::readAsset(baseDirectory, "assets", "catalog-content.json"));
    marok::appearances::TAppearancesManager manager;
    try {
        // Both steps are inside the try block, since a variant may be refused either while loading
        // or in the postprocessing that follows.
        manager.loadAppearances(kit::readAsset(baseDirectory, "assets", "appearances.dat"),
                                catalog.getSpritesheetsMetadataManager());
        manager.postprocessAppearances(*catalog.getSpritesheetsMetadataManager());
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::string();
}

// Asks Qt's own parser for the reason, so that the expected wording follows the Qt in use. The
// parsed document itself is dropped.
QString jsonParseError(const QByteArray& bytes)
{
    QJsonParseError error;
    QJsonDocument::fromJson(bytes, &error);
    return error.errorString();
}

// One kit variant with what its run must report and where it must stop. The name serves twice: as
// the variant's directory and, after conversion, as the test's name.
struct VariantCase
{
    std::string name;
    // The expected error texts, from the copy of the variant.
    std::function<QStringList(const TAssetDirectoryCopy&)> errors;
    // The state is compared after all requests have been answered, so it is the resting state and
    // not one passed on the way.
    int state;
};

class AssetLoadingVariantTest : public ::testing::TestWithParam<VariantCase>
{
};

TEST_P(AssetLoadingVariantTest, ReportsTheFailureAndStopsInItsState)
{
    // The errors are given as a function because their texts contain this copy's paths, which
    // aren't known when the table is built.
    const TAssetDirectoryCopy copy(kit::variantDirectory(QString::fromStdString(GetParam().name)));
    TAssetPipeline pipeline(copy.basePath());
    pipeline.start();
    ASSERT_TRUE(pipeline.waitForCompletionOrError());
    // An error can come while other loads are still running. This waits for their answers, and the
    // short wait after it lets late signals through before the lists are compared.
    ASSERT_TRUE(pipeline.waitUntilEveryRequestHasAnswered());
    QTest::qWait(20);
    // The complete list is compared, so a second report of the same failure is an error as well.
    EXPECT_EQ(pipeline.m_errors, GetParam().errors(copy));
    EXPECT_EQ(pipeline.m_pManager->getState(), GetParam().state);
    // Completion is reported exactly once when the run ends in COMPLETE, and not at all in any
    // other final state.
    EXPECT_EQ(pipeline.m_completeCount, GetParam().state == marok::assets::COMPLETE ? 1 : 0);
}

// The folders the loader looks in, as its messages name them.
QString kitCopyAssetsFolder(const TAssetDirectoryCopy& copy)
{
    // The messages name the folder by its absolute path, so the copy's path is brought into the
    // same form.
    return QDir(copy.assetsPath()).absolutePath();
}

QString kitCopySoundsFolder(const TAssetDirectoryCopy& copy)
{
    return QDir(copy.soundsPath()).absolutePath();
}

// The three texts go into one arg() call, which replaces them in a single pass. A percent sign in
// a path or reason is then not taken for a place marker.
QStringList catalogDecodeFailure(const QString& catalog, const QString& folder, const QString& reason)
{
    return {QStringLiteral("Failed to decode data from '%1' in '%2': %3").arg(catalog, folder, reason)};
}

// Gets the reason by running the appearances manager directly on the same copy, then wraps it in
// the text that the loader puts around it. If the manager accepts the data, no error is expected.
QStringList appearancesLoadFailure(const TAssetDirectoryCopy& copy)
{
    const std::string reason = appearancesFailure(copy.basePath());
    if (reason.empty())
        return {};
    return {QStringLiteral("Failed to load asset 'appearances.dat' from '%1': %2")
                .arg(kitCopyAssetsFolder(copy), QString::fromStdString(reason))};
}

// The plain name of the manifest's first sheet, to which the parent-directory case adds its "../".
QString firstSheet()
{
    return kit::manifest().value("sheets").toArray().first().toObject().value("file").toString();
}

// The final state tells how far a run got. A catalogue that is missing or refused leaves it in
// LOADING_CATALOGS, refused appearances in LOADING_ASSETS, and a sheet that can't be opened in
// APPEARANCES_LOADED. The names contain hyphens, which gtest doesn't allow, so caseName converts
// them.
INSTANTIATE_TEST_SUITE_P(
    KitVariants, AssetLoadingVariantTest,
    ::testing::Values(
        VariantCase{"missing-content-catalog",
                    [](const TAssetDirectoryCopy& copy) {
                        // The message holds two paths: the folder that was searched, and the full
                        // path of the file that wasn't there.
                        return QStringList{
                            QStringLiteral("Failed to load asset 'catalog-content.json' from '%1': I/O "
                                           "error on file '%2': File does not exist")
                                .arg(kitCopyAssetsFolder(copy), copy.assetsPath("catalog-content.json"))};
                    },
                    marok::assets::LOADING_CATALOGS},
        VariantCase{"missing-sound-catalog",
                    [](const TAssetDirectoryCopy& copy) {
                        // The same wording as for the content catalogue, but with the sounds
                        // folder, so a mix-up of the two folders would show.
                        return QStringList{QStringLiteral("Failed to load asset 'catalog-sound.json' from '%1': I/O "
                                                          "error on file '%2': File does not exist")
                                               .arg(kitCopySoundsFolder(copy), copy.soundsPath("catalog-sound.json"))};
                    },
                    marok::assets::LOADING_CATALOGS},
        VariantCase{"invalid-content-catalog",
                    [](const TAssetDirectoryCopy& copy) {
                        // Parses the copy's own broken file to learn the reason, instead of
                        // writing Qt's wording into the table.
                        QFile file(copy.assetsPath("catalog-content.json"));
                        file.open(QIODevice::ReadOnly);
                        return catalogDecodeFailure("catalog-content.json", kitCopyAssetsFolder(copy),
                                                    jsonParseError(file.readAll()));
                    },
                    marok::assets::LOADING_CATALOGS},
        VariantCase{"invalid-sound-catalog",
                    [](const TAssetDirectoryCopy& copy) {
                        // The reason here is the catalogue reader's fixed text and not one of the
                        // JSON parser's.
                        return catalogDecodeFailure("catalog-sound.json", kitCopySoundsFolder(copy),
                                                    "Invalid catalog data.");
                    },
                    marok::assets::LOADING_CATALOGS},
        VariantCase{"unknown-type",
                    [](const TAssetDirectoryCopy& copy) {
                        return catalogDecodeFailure("catalog-content.json", kitCopyAssetsFolder(copy),
                                                    "Invalid catalog data.");
                    },
                    marok::assets::LOADING_CATALOGS},
        VariantCase{"duplicate-sheet",
                    [](const TAssetDirectoryCopy& copy) {
                        // The reason comes from the sheet metadata, which takes a sheet name once.
                        // It passes through the catalogue reader unchanged.
                        return catalogDecodeFailure("catalog-content.json", kitCopyAssetsFolder(copy),
                                                    "Spritesheet already stored");
                    },
                    marok::assets::LOADING_CATALOGS},
        VariantCase{"parent-directory-name",
                    [](const TAssetDirectoryCopy& copy) {
                        // The name stands twice in the message, and arg() fills both places marked
                        // %1. The appearances still load, so the run gets past them and then waits
                        // for a sheet that never arrives.
                        const QString name = QStringLiteral("../") + firstSheet();
                        return QStringList{QStringLiteral("Failed to load asset '%1' from '%2': The file name '%1' "
                                                          "leaves its asset directory")
                                               .arg(name, kitCopyAssetsFolder(copy))};
                    },
                    marok::assets::APPEARANCES_LOADED},
        // The sheet is not decoded while loading: the run completes.
        VariantCase{"undecodable-sheet", [](const TAssetDirectoryCopy&) { return QStringList(); },
                    marok::assets::COMPLETE},
        // Without appearances the user interface never starts: the catalogue is refused at once.
        VariantCase{"no-appearances-entry",
                    [](const TAssetDirectoryCopy& copy) {
                        // This catalogue is refused while it is being read, so none of its assets
                        // is awaited and the state doesn't move on.
                        return catalogDecodeFailure("catalog-content.json", kitCopyAssetsFolder(copy),
                                                    "The catalogue lists no appearances.");
                    },
                    marok::assets::LOADING_CATALOGS},
        VariantCase{"truncated-appearances", appearancesLoadFailure, marok::assets::LOADING_ASSETS},
        VariantCase{"container-cumulative-conflict", appearancesLoadFailure, marok::assets::LOADING_ASSETS},
        VariantCase{"missing-expiry-target", appearancesLoadFailure, marok::assets::LOADING_ASSETS},
        VariantCase{"missing-effect-13", appearancesLoadFailure, marok::assets::LOADING_ASSETS}),
    marok::test::TCaseNameMember(marok::test::caseName));

// Without either catalogue the start cannot go on: one report names both, in the order they were
// asked for, so that the player sees one dialog.
TEST(AssetLoading, BothCataloguesMissingGiveOneReportNamingBoth)
{
    const TAssetDirectoryCopy copy(kit::kitDirectory());
    // Removed from the copy, so the kit itself stays whole for other tests. The removals are
    // asserted, because with one catalogue left the run would test something else.
    ASSERT_TRUE(QFile::remove(copy.assetsPath("catalog-content.json")));
    ASSERT_TRUE(QFile::remove(copy.soundsPath("catalog-sound.json")));
    TAssetPipeline pipeline(copy.basePath());
    pipeline.start();
    ASSERT_TRUE(pipeline.waitForCompletionOrError());
    // Both catalogues have to be answered before the report is complete, so the texts are compared
    // only after the last answer.
    ASSERT_TRUE(pipeline.waitUntilEveryRequestHasAnswered());
    QTest::qWait(20);
    const QString content = QStringLiteral("Failed to load asset 'catalog-content.json' from '%1': I/O error on file "
                                           "'%2': File does not exist")
                                .arg(kitCopyAssetsFolder(copy), copy.assetsPath("catalog-content.json"));
    const QString sound = QStringLiteral("Failed to load asset 'catalog-sound.json' from '%1': I/O error on file "
                                         "'%2': File does not exist")
                              .arg(kitCopySoundsFolder(copy), copy.soundsPath("catalog-sound.json"));
    // A list with one entry: the two texts joined by a line break, content first. Two separate
    // reports, or the reverse order, would fail.
    EXPECT_EQ(pipeline.m_errors, QStringList{content + QLatin1Char('\n') + sound});
    EXPECT_EQ(pipeline.m_pManager->getState(), marok::assets::LOADING_CATALOGS);
}

TEST(AssetLoading, AppearanceVariantsReallyFailInTheAppearancesManager)
{
    // Guards the table above: its appearance cases expect an error only if the manager refuses.
    for (const char* variant :
         {"truncated-appearances", "container-cumulative-conflict", "missing-expiry-target", "missing-effect-13"})
        EXPECT_FALSE(appearancesFailure(kit::variantDirectory(variant)).empty()) << variant;
}

TEST(AssetLoading, HandlerTurnsAMissingConsumerIntoARefusalInsteadOfAnException)
{
    // The handler is the delivery's error boundary: nothing may travel back through the signal.
    marok::assets::registerAssetMetaTypes();
    // Every consumer is null, so whatever the handler tried to pass on would have no receiver.
    marok::assets::TAssetHandler handler(nullptr, nullptr, nullptr, nullptr, nullptr, {}, {}, nullptr);
    // The spy stores the signal's arguments as QVariant, which is why the asset types are
    // registered before it is created.
    QSignalSpy refusals(&handler, &marok::assets::TAssetHandler::assetDataRejected);
    const TAsset sprite(marok::assets::AssetTypeSprite, QStringLiteral("sprites-1.bin"));

    // The data is null as well as the consumers. The call has to return normally and report the
    // problem through its signal.
    EXPECT_NO_THROW(handler.handleAssetData(sprite, nullptr));

    // Fatal, because the next lines read the first recorded signal.
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals.at(0).at(0).value<TAsset>().m_Filename, sprite.m_Filename);
    // The second argument is the reason, and it names the condition that stopped the delivery:
    // here the missing data.
    EXPECT_EQ(refusals.at(0).at(1).toString(), QStringLiteral("pData == nullptr"));
}

}  // namespace
