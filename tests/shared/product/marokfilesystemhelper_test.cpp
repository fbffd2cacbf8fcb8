/*
 * Drives one TMarokFileSystemHelper over a throwaway directory tree and checks the paths it
 * builds, what it leaves on disk, and how it reports failure: by exception, null document, empty
 * value or log line. The shared fixture makes a new base directory and helper for each test, so
 * nothing on disk carries over between tests. User data starts out equal to the base, and tests
 * that need the two apart call setUserDataDirectory before anything else. Environment variables
 * and the locale codec belong to the whole process, so tests that change them have to undo it
 * themselves.
 */
#include "main/messagecapture.h"

#include "main/testfiles.h"
#include "minimap/minimaptilefilenames.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>

#include <functional>

#include <gtest/gtest.h>

using namespace marok::shared;
using marok::test::readBytes;
using marok::test::writeBytes;

namespace {

// Changes slashes to backslashes on Windows and nothing on Unix. Expected values go through it
// wherever the helper joins a path itself. Root paths and the paths quoted in JSON errors are
// compared without it, because they come back as they were given.
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A temporary install tree: <tmp>/install is the base directory, <tmp>/userdata the user data.
class ProductPathsTest : public ::testing::Test
{
protected:
    // The base folder has to exist before the helper is built, since the constructor throws for a
    // missing one. The userData folder is left uncreated, so a test can see which calls bring it
    // into being.
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        base = temporary.filePath(QStringLiteral("install"));
        userData = temporary.filePath(QStringLiteral("userdata"));
        ASSERT_TRUE(QDir().mkpath(base));
        helper = std::make_unique<TMarokFileSystemHelper>(QDir(base), fileSystem);
    }

    // Declared first and so destroyed last: the helper is gone before QTemporaryDir deletes the
    // tree.
    QTemporaryDir temporary;
    QString base;
    QString userData;
    // Kept by the fixture as well as handed to the helper, so that SmallAccessors can check that
    // the same object comes back.
    std::shared_ptr<shared::TFileSystemHelper> fileSystem = std::make_shared<shared::TFileSystemHelper>();
    std::unique_ptr<TMarokFileSystemHelper> helper;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Directory types

struct DirectoryCase
{
    // Held as a plain number and cast in the test, so that a row can use a value such as 200,
    // which is expected to give an empty name and an empty root.
    unsigned type;
    const char* name;
    // Names the expected root instead of storing its path: the temporary directory differs for
    // each test and is not known when the table is built. NONE stands for an empty root.
    enum ERoot { BASE, USER_DATA, APPLICATION, TUTORIAL, NONE } root;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DirectoryCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const DirectoryCase& c, std::ostream* out)
{
    *out << c.type;
}

class DirectoryTypeTable
    : public ProductPathsTest
    , public ::testing::WithParamInterface<DirectoryCase>
{
};

// Runs once per table row, each time with a new fixture.
TEST_P(DirectoryTypeTable, NameRootAndPath)
{
    const DirectoryCase& c = GetParam();
    const auto type = static_cast<EDirectoryType>(c.type);
    // Moves user data away from the base; otherwise the rows for conf and characterdata would pass
    // even if they used the wrong root.
    helper->setUserDataDirectory(QDir(userData));
    EXPECT_EQ(helper->getDirectoryName(type), QString::fromLatin1(c.name));

    QString root;
    switch (c.root) {
    case DirectoryCase::BASE:
        root = base;
        break;
    case DirectoryCase::USER_DATA:
        root = userData;
        break;
    case DirectoryCase::APPLICATION:
        root = QCoreApplication::applicationDirPath();
        break;
    case DirectoryCase::TUTORIAL:
        root = QStringLiteral(":/tutorial");
        break;
    case DirectoryCase::NONE:
        break;
    }
    EXPECT_EQ(helper->getRootPath(type), root);
    // A type without a name is its root itself, with no slash added: type 14 gives ":/tutorial"
    // and type 9 an empty string. Type 4 has a name, so it gives <tmp>/userdata/conf.
    const QString expectedPath = QString::fromLatin1(c.name).isEmpty() ? root : native(root + "/" + c.name);
    EXPECT_EQ(helper->getDirectoryPath(type), expectedPath);
    // Nothing was created on the way.
    if (c.root == DirectoryCase::BASE) {
        // The base tree is new for each test, so a folder found here could only come from the
        // calls above.
        EXPECT_FALSE(QFileInfo::exists(expectedPath));
    }
}

// The lambda turns each row into a test name such as "type4". GoogleTest requires these names to
// be unique, so a type number may appear in only one row.
INSTANTIATE_TEST_SUITE_P(
    Types, DirectoryTypeTable,
    ::testing::Values(
        DirectoryCase{0, "assets", DirectoryCase::BASE}, DirectoryCase{1, "minimap", DirectoryCase::BASE},
        DirectoryCase{2, "tempminimap", DirectoryCase::BASE}, DirectoryCase{3, "cache", DirectoryCase::BASE},
        DirectoryCase{4, "conf", DirectoryCase::USER_DATA}, DirectoryCase{5, "log", DirectoryCase::BASE},
        DirectoryCase{6, "crashdump", DirectoryCase::BASE}, DirectoryCase{7, "storeimages", DirectoryCase::BASE},
        DirectoryCase{8, "3rdpartylicences", DirectoryCase::BASE}, DirectoryCase{9, "", DirectoryCase::NONE},
        DirectoryCase{10, "angle_v1", DirectoryCase::APPLICATION},
        DirectoryCase{11, "angle_current", DirectoryCase::APPLICATION},
        DirectoryCase{12, "characterdata", DirectoryCase::USER_DATA},
        DirectoryCase{13, "screenshots", DirectoryCase::BASE}, DirectoryCase{14, "", DirectoryCase::TUTORIAL},
        DirectoryCase{15, "sounds", DirectoryCase::BASE}, DirectoryCase{16, "", DirectoryCase::NONE},
        DirectoryCase{200, "", DirectoryCase::NONE}),
    [](const auto& info) { return "type" + std::to_string(info.param.type); });

// Ties the literal names in the table to the shared constants: if one side is renamed alone,
// either this test or the table fails.
TEST_F(ProductPathsTest, DirectoryNamesAreTheSharedConstants)
{
    EXPECT_EQ(helper->getDirectoryName(ASSETS), ASSETS_DIRECTORY_NAME);
    EXPECT_EQ(helper->getDirectoryName(LICENSES), LICENSES_DIRECTORY_NAME);
    EXPECT_EQ(helper->getDirectoryName(static_cast<EDirectoryType>(16)), NO_DIRECTORY_NAME);
    EXPECT_TRUE(NO_DIRECTORY_NAME.isEmpty());
    EXPECT_EQ(helper->getRootPath(TUTORIAL), TUTORIAL_RESOURCE_PATH);
}

// The ":/" prefix makes Qt read from the resources built into the program, not from disk, so this
// type does not depend on the base or the user data directory.
TEST_F(ProductPathsTest, TutorialFilePathIsInTheEmbeddedFolder)
{
    EXPECT_EQ(helper->getDirectoryPath(TUTORIAL), QStringLiteral(":/tutorial"));
    EXPECT_EQ(helper->getFilePath(TUTORIAL, QStringLiteral("clientoptions.json")),
              native(QStringLiteral(":/tutorial/clientoptions.json")));
}

TEST_F(ProductPathsTest, GetDirectoryCreatesAndFilePathsJoin)
{
    // getFilePath only joins strings, while getFilePathInDirectory also creates the folder. The
    // check that nothing exists yet must therefore stay between the two calls.
    EXPECT_EQ(helper->getFilePath(ASSETS, QStringLiteral("x.bin")), native(base + "/assets/x.bin"));
    EXPECT_FALSE(QFileInfo::exists(base + "/assets"));
    EXPECT_EQ(helper->getFilePathInDirectory(ASSETS, QStringLiteral("x.bin")), native(base + "/assets/x.bin"));
    EXPECT_TRUE(QFileInfo(base + "/assets").isDir());

    const QDir log = helper->getLogDirectory();
    EXPECT_TRUE(log.exists());
    EXPECT_EQ(log.path(), native(base + "/log"));
    for (const QDir& directory :
         {helper->getAssetsDirectory(), helper->getSoundsDirectory(), helper->getMinimapDirectory(),
          helper->getCacheDirectory(), helper->getScreenshotsDirectory(), helper->getCrashDumpDirectory(),
          helper->getLicenseDirectory(), helper->getStoreImagesDirectory()})
        EXPECT_TRUE(directory.exists()) << directory.path().toStdString();
}

TEST_F(ProductPathsTest, GetDirectoryThatCannotBeCreatedThrows)
{
    // A plain file occupying the name makes creating the folder fail for any user, root included,
    // so the test does not rely on permissions.
    writeBytes(base + "/cache", "a file where the directory should be");
    try {
        helper->getCacheDirectory();
        // FAIL records the failure and returns; it throws nothing, so the catch below cannot
        // mistake it for the expected error.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromStdString(error.what()),
                  QStringLiteral("Failed to create folder: '%1'.").arg(native(base + "/cache")));
    }
}

// ---------------------------------------------------------------------------------------------
// Construction and the user-data directory

TEST(ProductPaths, MissingBaseDirectoryThrowsInvalidArgument)
{
    // Does without the fixture, whose SetUp would already have created a valid base.
    QTemporaryDir temporary;
    const QString missing = temporary.filePath(QStringLiteral("not-there"));
    try {
        TMarokFileSystemHelper helper(QDir(missing), std::make_shared<shared::TFileSystemHelper>());
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(QString::fromLocal8Bit(error.what()),
                  QStringLiteral("base directory '%1' does not exist").arg(missing));
    }
    // Without a helper nothing is checked.
    EXPECT_NO_THROW(TMarokFileSystemHelper(QDir(missing), nullptr));
}

// The check looks at the disk on each call and does not reuse the constructor's result, so a base
// deleted later is noticed.
TEST_F(ProductPathsTest, VerifyBaseDirectoryChecksAgain)
{
    EXPECT_NO_THROW(helper->verifyBaseDirectory());
    ASSERT_TRUE(QDir(base).removeRecursively());
    EXPECT_THROW(helper->verifyBaseDirectory(), std::invalid_argument);
}

TEST_F(ProductPathsTest, UserDataDirectoryStartsAtTheBaseAndCanBeReset)
{
    EXPECT_EQ(helper->getDirectoryPath(CONF), native(base + "/conf"));
    helper->setUserDataDirectory(QDir(userData));
    EXPECT_EQ(helper->getDirectoryPath(CONF), native(userData + "/conf"));
    EXPECT_EQ(helper->getDirectoryPath(CHARACTERDATA), native(userData + "/characterdata"));
    EXPECT_EQ(helper->getDirectoryPath(ASSETS), native(base + "/assets"));
    // An empty path is the signal to go back to the base. QDir by itself would take an empty
    // string as the working directory, so the setter has to tell the two apart.
    helper->setUserDataDirectory(QDir(QString()));
    EXPECT_EQ(helper->getDirectoryPath(CONF), native(base + "/conf"));
}

TEST(ProductPaths, DefaultUserDataDirectoryFollowsTheEnvironment)
{
    // The value and the "was set" flag are saved separately, because qgetenv returns an empty
    // array both for an unset variable and for an empty one.
    const QByteArray previous = qgetenv("MAROK_USER_DATA_DIR");
    const bool wasSet = qEnvironmentVariableIsSet("MAROK_USER_DATA_DIR");
    qputenv("MAROK_USER_DATA_DIR", "/tmp/marok-user-data-test");
    EXPECT_EQ(defaultUserDataDirectory().path(), QStringLiteral("/tmp/marok-user-data-test"));
    qunsetenv("MAROK_USER_DATA_DIR");
    // The fallback location depends on the platform and the application's name, so it is asked of
    // QStandardPaths here and not written out.
    EXPECT_EQ(defaultUserDataDirectory().path(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).path());
    // If the variable was unset at the start, the qunsetenv above has already restored that state.
    if (wasSet)
        qputenv("MAROK_USER_DATA_DIR", previous);
}

TEST(ProductPaths, ApplicationBaseDirectoryIsTheParentOfTheExecutableDirectory)
{
    QDir expected(QCoreApplication::applicationDirPath());
    expected.cdUp();
    EXPECT_EQ(applicationBaseDirectory().absolutePath(), expected.absolutePath());
    // cdUp leaves the directory unchanged when it fails. This second check catches that case, in
    // which the expected value would still name the executable's own folder.
    EXPECT_NE(applicationBaseDirectory().absolutePath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
}

// ---------------------------------------------------------------------------------------------
// Configuration and JSON documents

TEST_F(ProductPathsTest, LoadConfigIniTakesTheUserFileOrTheEmbeddedDefault)
{
    helper->setUserDataDirectory(QDir(userData));
    // No user file exists yet, so the settings come from the embedded resource. The choice is made
    // on each call: the same helper picks up the user's file below as soon as it has been written.
    const auto embedded = helper->loadConfigIni();
    EXPECT_EQ(embedded->fileName(), QStringLiteral(":/conf/config.ini"));

    QDir().mkpath(userData + "/conf");

    writeBytes(userData + "/conf/config.ini", "[NETWORK]\nmaxConcurrentDownloads=7\n");
    const auto user = helper->loadConfigIni();
    EXPECT_EQ(user->fileName(), native(userData + "/conf/config.ini"));
    // QSettings addresses a key in an INI section as "section/key", so this reads
    // maxConcurrentDownloads under [NETWORK].
    EXPECT_EQ(user->value(QStringLiteral("NETWORK/maxConcurrentDownloads")).toInt(), 7);
}

TEST_F(ProductPathsTest, GetConfigFilePathSwallowsTheCreateError)
{
    helper->setUserDataDirectory(QDir(userData));
    // With a file where the conf folder belongs, the path is still returned. getCacheDirectory
    // throws in the same situation.
    writeBytes(userData + "/conf", "blocking file");
    EXPECT_EQ(helper->getConfigFilePath(QStringLiteral("clientoptions.json")),
              native(userData + "/conf/clientoptions.json"));
}

TEST_F(ProductPathsTest, OnlyAWriteCreatesTheConfigFolder)
{
    helper->setUserDataDirectory(QDir(userData));
    // The results of these three calls are dropped on purpose of the test: only their effect on
    // the disk counts.
    helper->getConfigFilePath(QStringLiteral("clientoptions.json"));
    helper->loadConfigIni();
    helper->readClientOptionsDocument();
    EXPECT_FALSE(QFileInfo::exists(userData + "/conf")) << "a read or a path leaves the user's folder as it was";

    // Neither userdata nor conf exists at this point, so the write has to create both levels
    // before the file.
    helper->writeClientOptionsDocument(QJsonDocument(QJsonObject{}));
    EXPECT_TRUE(QFileInfo(userData + "/conf/clientoptions.json").isFile());
}

TEST_F(ProductPathsTest, ClientOptionsDocumentRoundTripsIndented)
{
    helper->setUserDataDirectory(QDir(userData));
    // A file that does not exist is a null document and not an error, which is the normal state
    // before the first write.
    EXPECT_TRUE(helper->readClientOptionsDocument().isNull());
    QJsonObject options{{QStringLiteral("version"), 3}};
    helper->writeClientOptionsDocument(QJsonDocument(options));
    const QByteArray written = readBytes(userData + "/conf/clientoptions.json");
    // The line break and four spaces belong to Qt's indented JSON; the compact form would be
    // {"version":3}.
    EXPECT_TRUE(written.contains("\n    \"version\": 3"));
    EXPECT_EQ(helper->readClientOptionsDocument().object(), options);
}

TEST_F(ProductPathsTest, ReadJsonDocumentOfAMalformedFileThrows)
{
    writeBytes(base + "/broken.json", "{");
    try {
        helper->readJsonDocument(base + "/broken.json");
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromStdString(error.what()),
                  QStringLiteral("Unable to load '%1', file might be corrupted").arg(base + "/broken.json"));
    }
    // Missing and malformed are kept apart: a missing file gives a null document, and only a file
    // that exists but cannot be parsed throws.
    EXPECT_TRUE(helper->readJsonDocument(base + "/missing.json").isNull());
}

// The lenient counterpart of readJsonDocument: unparsable content becomes an empty object instead
// of an exception. A missing file still gives a null document, so a caller can tell the two cases
// apart with isNull().
TEST_F(ProductPathsTest, ReadJsonFileOrEmptyObject)
{
    writeBytes(base + "/garbage.json", "garbage");
    const QJsonDocument garbage = helper->readJsonFileOrEmptyObject(base + "/garbage.json");
    EXPECT_TRUE(garbage.isObject());
    EXPECT_TRUE(garbage.object().isEmpty());
    EXPECT_TRUE(helper->readJsonFileOrEmptyObject(base + "/missing.json").isNull());
}

TEST_F(ProductPathsTest, CachedDocumentsLiveInTheCacheDirectory)
{
    // The path checks are what tell the four caches apart, since the same document is written to
    // each of them below.
    EXPECT_EQ(helper->getCompendiumPath(), native(base + "/cache/compendium.json"));
    EXPECT_EQ(helper->getEventSchedulePath(), native(base + "/cache/eventschedule.json"));
    EXPECT_EQ(helper->getOnlineNumbersPath(), native(base + "/cache/onlinenumbers.json"));
    EXPECT_EQ(helper->getBoostedCreaturePath(), native(base + "/cache/boostedcreature.json"));
    const QJsonDocument document(QJsonObject{{QStringLiteral("a"), 1}});
    // The cache folder does not exist before this first write, so writing has to create it.
    helper->writeCompendium(document);
    helper->writeEventSchedule(document);
    helper->writeOnlineNumbers(document);
    helper->writeBoostedCreature(document);
    EXPECT_EQ(helper->readCompendium(), document);
    EXPECT_EQ(helper->readEventSchedule(), document);
    EXPECT_EQ(helper->readOnlineNumbers(), document);
    EXPECT_EQ(helper->readBoostedCreature(), document);
}

TEST_F(ProductPathsTest, TheAssetBaseDirectoryMovesOnlyTheAssetsAndTheSounds)
{
    QTemporaryDir kit;
    ASSERT_TRUE(kit.isValid());
    // Affects the two asset getters from here on; cache and log stay under the base. With kit as
    // the asset base, assets become <kit>/assets.
    helper->setAssetBaseDirectory(QDir(kit.path()));
    EXPECT_EQ(helper->getAssetsDirectory().absolutePath(), QDir(kit.filePath("assets")).absolutePath());
    EXPECT_EQ(helper->getSoundsDirectory().absolutePath(), QDir(kit.filePath("sounds")).absolutePath());
    EXPECT_EQ(helper->getCacheDirectory().absolutePath(), QDir(base + "/cache").absolutePath());
    EXPECT_EQ(helper->getLogDirectory().absolutePath(), QDir(base + "/log").absolutePath());

    // An empty path undoes the override, as it does for setUserDataDirectory.
    helper->setAssetBaseDirectory(QDir(QString()));
    EXPECT_EQ(helper->getAssetsDirectory().absolutePath(), QDir(base + "/assets").absolutePath());

    // defaultAssetBaseDirectory reads the environment on each call and falls back to its argument.
    // It only returns a directory and leaves the helper's own setting alone.
    qputenv("MAROK_ASSET_BASE_DIR", kit.path().toUtf8());
    EXPECT_EQ(defaultAssetBaseDirectory(QDir(base)), QDir(kit.path()));
    qunsetenv("MAROK_ASSET_BASE_DIR");
    EXPECT_EQ(defaultAssetBaseDirectory(QDir(base)), QDir(base));
}

// A directory where a cache file belongs cannot be read, whoever runs the test: the cache counts
// as empty, and the log says which file and why.
TEST_F(ProductPathsTest, AnUnreadableCacheIsEmptyWithALogLine)
{
    // Creates a folder named eventschedule.json, along with the cache folder above it.
    ASSERT_TRUE(QDir().mkpath(helper->getEventSchedulePath()));
    marok::test::TMessageCapture capture;
    EXPECT_TRUE(helper->readEventSchedule().object().isEmpty());
    const QString warnings = capture.warnings().join('\n');
    EXPECT_TRUE(warnings.contains(helper->getEventSchedulePath())) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains(QStringLiteral("taken as empty"))) << warnings.toStdString();

    // Takes out the warnings of the first read, so that the check below sees only what
    // readOnlineNumbers logs.
    capture.takeMessages(QtWarningMsg);
    EXPECT_TRUE(helper->readOnlineNumbers().object().isEmpty());
    EXPECT_TRUE(capture.warnings().isEmpty()) << "a cache not written yet is no fault";
}

TEST_F(ProductPathsTest, SoundCatalogIsReadFromTheAssets)
{
    // Without a catalog file the result is a null document, as for the other JSON reads.
    EXPECT_TRUE(helper->readSoundCatalog().isNull());
    writeBytes(base + "/assets/catalog-sound.json", "{\"sounds\": []}");
    EXPECT_TRUE(helper->readSoundCatalog().object().contains(QStringLiteral("sounds")));
    // No tutorial resources are linked into this test: a missing resource is a null document.
    EXPECT_TRUE(helper->readTutorialCatalog().isNull());
}

// ---------------------------------------------------------------------------------------------
// Minimap

TEST_F(ProductPathsTest, MinimapTilePathsUseTheMinimapNaming)
{
    // The three coordinates go into the file name in order, joined by underscores: (32000, 31000,
    // 7) gives Minimap_Color_32000_31000_7.png.
    const shared::TCoordinate coordinate(32000, 31000, 7);
    EXPECT_EQ(helper->getMinimapColorTilePath(coordinate), native(base + "/minimap/Minimap_Color_32000_31000_7.png"));
    // The helper and the minimap code must agree on the name, or tiles saved under one would not
    // be found under the other.
    EXPECT_EQ(QFileInfo(helper->getMinimapColorTilePath(coordinate)).fileName(),
              marok::minimap::makeMinimapColorTileFileName(coordinate));
    // Negative values keep their sign and nothing is padded, so (5, -3, 15) becomes 5_-3_15.
    EXPECT_EQ(helper->getMinimapWaypointCostTilePath(shared::TCoordinate(5, -3, 15)),
              native(base + "/minimap/Minimap_WaypointCost_5_-3_15.png"));
    EXPECT_EQ(marok::minimap::makeMinimapWaypointCostTileFileName(shared::TCoordinate(5, -3, 15)),
              QStringLiteral("Minimap_WaypointCost_5_-3_15.png"));
    EXPECT_EQ(helper->getMinimapMarkersPath(), native(base + "/minimap/minimapmarkers.bin"));
}

TEST_F(ProductPathsTest, MinimapTilesAndMarkersRoundTrip)
{
    const shared::TCoordinate coordinate(256, 512, 7);
    // A tile that was never saved gives an empty result that tests as false. It has to be checked
    // before it is dereferenced, hence the ASSERT before pixelColor below.
    EXPECT_FALSE(helper->loadMinimapColorTile(coordinate));
    QImage color(256, 256, QImage::Format_ARGB32);
    color.fill(QColor(0, 128, 0));
    helper->saveMinimapColorTile(coordinate, color);
    helper->saveMinimapWaypointCostTile(coordinate, color);
    ASSERT_TRUE(helper->loadMinimapColorTile(coordinate));
    // PNG is lossless, so the colour can be compared exactly after the round trip.
    EXPECT_EQ(helper->loadMinimapColorTile(coordinate)->pixelColor(3, 3), QColor(0, 128, 0));
    EXPECT_TRUE(helper->loadMinimapWaypointCostTile(coordinate));

    EXPECT_TRUE(helper->readMinimapMarkers().isEmpty());
    helper->writeMinimapMarkers("markers");
    EXPECT_EQ(helper->readMinimapMarkers(), QByteArray("markers"));
}

// Selection goes by file ending: .png and .bin files are deleted, while the folder itself and any
// other file stay.
TEST_F(ProductPathsTest, ClearTemporaryMinimapRemovesImagesAndBinaries)
{
    const QString directory = base + "/tempminimap/";
    writeBytes(directory + "a.png", "x");
    writeBytes(directory + "b.bin", "x");
    writeBytes(directory + "keep.txt", "x");
    helper->clearTemporaryMinimap();
    EXPECT_EQ(QDir(directory).entryList(QDir::Files), QStringList{"keep.txt"});
}

// ---------------------------------------------------------------------------------------------
// Crash dumps

TEST_F(ProductPathsTest, OldestCrashDumpIsTheLeastRecentlyModified)
{
    // With no dump present the answer is an empty string, not an error.
    EXPECT_EQ(helper->getOldestCrashDumpPath(), QString());
    const QString directory = base + "/crashdump/";
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QStringList names{"newest.dmp", "oldest.dmp", "middle.dmp"};
    // Seconds before now, matched to names by index. The oldest dump sits in the middle, so it is
    // neither the first nor the last one written.
    const int ages[] = {10, 1000, 100};
    for (int i = 0; i < names.size(); ++i) {
        writeBytes(directory + names[i], "dump");
        QFile file(directory + names[i]);
        // setFileTime works only on an open file. The times are set by hand because the three
        // files are created within moments of each other.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(now.addSecs(-ages[i]), QFileDevice::FileModificationTime));
    }
    writeBytes(directory + "older-but-not-a-dump.txt", "x");
    EXPECT_EQ(helper->getOldestCrashDumpPath(), native(QDir(directory).absoluteFilePath("oldest.dmp")));
}

// The .json and .session files that accompany a dump are deleted with it, so none is left without
// its dump.
TEST_F(ProductPathsTest, DeleteAllCrashDumpsKeepsOtherFiles)
{
    const QString directory = base + "/crashdump/";
    for (const char* name : {"a.dmp", "a.dmp.json", "a.dmp.session", "notes.txt"})
        writeBytes(directory + name, "x");
    helper->deleteAllCrashDumps();
    EXPECT_EQ(QDir(directory).entryList(QDir::Files), QStringList{"notes.txt"});
}

TEST_F(ProductPathsTest, CrashDumpCompanionFileNames)
{
    // Only the last path component is kept, and the suffix is added after .dmp instead of
    // replacing it.
    EXPECT_EQ(helper->getCrashDumpJsonFileName(QStringLiteral("/x/y/abc.dmp")), QStringLiteral("abc.dmp.json"));
    EXPECT_EQ(helper->getCrashDumpSessionFileName(QStringLiteral("/x/y/abc.dmp")), QStringLiteral("abc.dmp.session"));
    EXPECT_EQ(appendJsonSuffixToFileName(QStringLiteral("plain")), QStringLiteral("plain.json"));
    // A path ending in a slash has an empty file name, so the suffix alone remains.
    EXPECT_EQ(appendJsonSuffixToFileName(QStringLiteral("dir/")), QStringLiteral(".json"));

    writeBytes(base + "/crashdump/abc.dmp.json", "{\"Version\": \"13.10\"}");
    // Only the dump's file name counts. The folder in the argument is ignored, and the JSON is
    // read from <base>/crashdump/abc.dmp.json.
    EXPECT_EQ(helper->readCrashDumpJson(QStringLiteral("/elsewhere/abc.dmp")), QByteArray("{\"Version\": \"13.10\"}"));
    EXPECT_TRUE(helper->readCrashDumpJson(QStringLiteral("/elsewhere/none.dmp")).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Names from outside stay in their directory

TEST_F(ProductPathsTest, OutsideNamesAreConfinedToTheirDirectory)
{
    helper->setUserDataDirectory(QDir(userData));

    const QDir character = helper->getCharacterDataSubdirectory(QStringLiteral("12345"));
    EXPECT_EQ(character.path(), native(userData + "/characterdata/12345"));
    EXPECT_TRUE(character.exists());
    // The name is cut to its last component before it is joined, so "../../evil" becomes "evil".
    const QDir escaped = helper->getCharacterDataSubdirectory(QStringLiteral("../../evil"));
    EXPECT_EQ(escaped.path(), native(userData + "/characterdata/evil"));
    // A plain join would have led here: <tmp>/userdata/characterdata/../../evil is <tmp>/evil.
    EXPECT_FALSE(QFileInfo::exists(temporary.filePath("evil")));

    EXPECT_EQ(helper->getScreenshotPath(QStringLiteral("shot.png")), native(base + "/screenshots/shot.png"));
    EXPECT_EQ(helper->getScreenshotPath(QStringLiteral("../../shot.png")), native(base + "/screenshots/shot.png"));
    EXPECT_EQ(helper->getLogTextFilePath(QStringLiteral("Default")), native(base + "/log/Default.txt"));
    // getLogTextFilePath adds .txt itself, while getLogFilePath below expects the complete file
    // name.
    EXPECT_EQ(helper->getLogTextFilePath(QStringLiteral("../../../etc/chan")), native(base + "/log/chan.txt"));
    EXPECT_EQ(helper->getLogFilePath(QStringLiteral("client.log")), native(base + "/log/client.log"));
    EXPECT_EQ(helper->getLogFilePath(QStringLiteral("../client.log")), native(base + "/log/client.log"));

    const TLogTextFileAppendResult written = helper->appendToLogTextFile(QStringLiteral("../Local Chat"),
                                                                         QStringLiteral("hello\n"));
    EXPECT_TRUE(written.succeeded()) << written.error.toStdString();
    // The result carries the path actually written, which a caller cannot infer from the name it
    // passed in.
    EXPECT_EQ(written.path, native(base + "/log/Local Chat.txt"));
    EXPECT_TRUE(helper->appendToLogTextFile(QStringLiteral("Local Chat"), QStringLiteral("again\n")).succeeded());
    // Both spellings of the name reached one file. Nothing is put between the two texts, so line
    // breaks are up to the caller.
    EXPECT_EQ(readBytes(base + "/log/Local Chat.txt"), QByteArray("hello\nagain\n"));
}

// ---------------------------------------------------------------------------------------------
// Log text files (chat saves, exports)

namespace {

// Makes the locale's text codec Latin-1 for one test, so that a write in the locale's encoding
// shows itself on a machine whose locale is UTF-8.
class LatinLocaleCodec
{
public:
    LatinLocaleCodec() { QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1")); }
    // Runs even when an ASSERT leaves the test early, so the codec change cannot reach later
    // tests.
    ~LatinLocaleCodec() { QTextCodec::setCodecForLocale(m_pPrevious); }

private:
    // The initialiser runs before the constructor's body, so this holds the codec from before the
    // switch. Qt owns codec objects, so it is not deleted here.
    QTextCodec* m_pPrevious = QTextCodec::codecForLocale();
};

struct UnwritableLogCase
{
    // Also used as the generated test's name, so it may hold only letters, digits and underscores
    // and must be unique.
    const char* name;
    // Spoils the base directory so that "Local Chat" cannot be written; false skips the case.
    std::function<bool(const QString& base)> spoil;
};

void PrintTo(const UnwritableLogCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnwritableLogTable
    : public ProductPathsTest
    , public ::testing::WithParamInterface<UnwritableLogCase>
{
};

}  // namespace

TEST_F(ProductPathsTest, LogTextFileIsAppendedInUtf8WhateverTheLocale)
{
    const LatinLocaleCodec latin;
    // Mixes characters that Latin-1 has with some it lacks. Even the former differ in bytes: ü is
    // FC in Latin-1 but C3 BC in UTF-8, so a write through the locale codec fails the comparison.
    const QString line = QStringLiteral("Grüße aus Köln \u2713 \u65e5\u672c\n");
    ASSERT_TRUE(helper->appendToLogTextFile(QStringLiteral("Local Chat"), line).succeeded());
    ASSERT_TRUE(helper->appendToLogTextFile(QStringLiteral("Local Chat"), line).succeeded());
    EXPECT_EQ(readBytes(base + "/log/Local Chat.txt"), (line + line).toUtf8());
}

// Running as root opens any file whatever its mode bits, so the folder is spoilt in ways that
// hold for root too.
TEST_P(UnwritableLogTable, AppendingToAnUnwritableLogTextFileReportsTheError)
{
    // The helper was built on a good base in SetUp; only what lies below it is spoilt now, so the
    // failure shows up in the append and not in the constructor.
    if (!GetParam().spoil(base))
        GTEST_SKIP() << "this machine cannot build the case";
    const TLogTextFileAppendResult result = helper->appendToLogTextFile(QStringLiteral("Local Chat"),
                                                                        QStringLiteral("hello\n"));
    EXPECT_FALSE(result.succeeded());
    EXPECT_FALSE(result.error.isEmpty());
}

// The cases fail at different steps: creating the folder, opening the file, and writing the data.
INSTANTIATE_TEST_SUITE_P(
    Spoilt, UnwritableLogTable,
    ::testing::Values(
        UnwritableLogCase{"LogFolderIsAFile",
                          [](const QString& base) { return QFile(base + "/log").open(QIODevice::WriteOnly); }},
        UnwritableLogCase{"LogFileIsAFolder",
                          [](const QString& base) { return QDir().mkpath(base + "/log/Local Chat.txt"); }},
        UnwritableLogCase{"DiskIsFull",
                          [](const QString& base) {
                              // /dev/full is a Linux device that opens normally and refuses every
                              // write as if the disk were full. The link puts it in the log file's
                              // place, so the error appears only once data is written out. Systems
                              // without the device return false and the case is skipped.
                              return QFileInfo::exists(QStringLiteral("/dev/full")) && QDir().mkpath(base + "/log")
                                  && QFile::link(QStringLiteral("/dev/full"), base + "/log/Local Chat.txt");
                          }}),
    [](const ::testing::TestParamInfo<UnwritableLogCase>& info) { return std::string(info.param.name); });

TEST_F(ProductPathsTest, ScreenshotsAndSystemSurveyAreWritten)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    helper->saveScreenshot(QStringLiteral("../shot.png"), image);
    // A missing or undecodable file loads as a null image of size 0x0, so comparing the size also
    // proves that the file exists and can be read.
    EXPECT_TRUE(QImage(base + "/screenshots/shot.png").size() == QSize(8, 8));

    helper->writeSystemSurvey(QStringLiteral("cpu: 8 cores"));
    // The text is stored as given, with no line break added at the end.
    EXPECT_EQ(readBytes(base + "/log/systemsurvey.txt"), QByteArray("cpu: 8 cores"));
    helper->writeTextFile(QStringLiteral("text"), base + "/plain.txt");
    EXPECT_EQ(readBytes(base + "/plain.txt"), QByteArray("text"));
}

// ---------------------------------------------------------------------------------------------
// Licence texts, small accessors

TEST_F(ProductPathsTest, LicenseTextsAreJoinedWithAnEmptyLine)
{
    // Without a licence folder the result is an empty string.
    EXPECT_EQ(helper->getAllLicenseTexts(), QString());
    writeBytes(base + "/3rdpartylicences/a.txt", "Licence A");
    writeBytes(base + "/3rdpartylicences/b.txt", "Licence B \xc3\xa4");
    const QString texts = helper->getAllLicenseTexts();
    const QString a = QStringLiteral("Licence A");
    // The bytes C3 A4 are ä in UTF-8, so this matches only if the files are decoded as UTF-8.
    const QString b = QString::fromUtf8("Licence B \xc3\xa4");
    // The file system's order, unsorted.
    EXPECT_TRUE(texts == a + "\n\n" + b || texts == b + "\n\n" + a) << texts.toStdString();
}

TEST_F(ProductPathsTest, SmallAccessors)
{
    EXPECT_EQ(helper->getApplicationDirectoryPath(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(helper->getTranslationFileName(), QStringLiteral("client.en"));
    EXPECT_EQ(helper->getFileSystemHelper(), fileSystem);
    // Absence gives an empty array and no exception, so a missing file looks the same as an empty
    // one here.
    EXPECT_EQ(helper->readFileIfExists(base + "/missing"), QByteArray());
}

TEST(ProductPaths, AngleDirectoryFallsBackToTheApplicationDirectory)
{
    // Has to exist before the call, because the warning is logged while the directory is being
    // looked up.
    marok::test::TMessageCapture capture;
    const QDir directory = getAngleDirectory(true);
    EXPECT_EQ(directory.absolutePath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
    // An ASSERT, because first() must not be called on an empty list.
    ASSERT_EQ(capture.warnings().size(), 1);
    EXPECT_TRUE(capture.warnings().first().startsWith(QStringLiteral("Could not find Google ANGLE subdirectory in:")));
}
