/*
 * Turns directory types into paths and reads, writes and clears the client's files below them. A
 * type selects a root and usually a folder name; getDirectoryPath only joins the two, while
 * getDirectory also has the folder created. The asset and user data roots start at the base
 * directory and can be moved later, so paths are worked out anew on each call. Most disk access
 * goes through the injected file system helper. The free functions at the end choose default
 * directories and find and start the launcher.
 */
#include "shared/product/marokfilesystemhelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <optional>
#include <stdexcept>

namespace marok::shared {

// These names are joined to a root to form the paths on disk. Changing one makes the client look
// elsewhere, and nothing here moves existing files along.
const QString ASSETS_DIRECTORY_NAME = QStringLiteral("assets");
const QString MINIMAP_DIRECTORY_NAME = QStringLiteral("minimap");
const QString TEMPMINIMAP_DIRECTORY_NAME = QStringLiteral("tempminimap");
const QString CACHE_DIRECTORY_NAME = QStringLiteral("cache");
const QString CONF_DIRECTORY_NAME = QStringLiteral("conf");
const QString LOG_DIRECTORY_NAME = QStringLiteral("log");
const QString CRASHDUMP_DIRECTORY_NAME = QStringLiteral("crashdump");
const QString STOREIMAGES_DIRECTORY_NAME = QStringLiteral("storeimages");
const QString LICENSES_DIRECTORY_NAME = QStringLiteral("3rdpartylicences");
const QString ANGLE_V1_DIRECTORY_NAME = QStringLiteral("angle_v1");
const QString ANGLE_CURRENT_DIRECTORY_NAME = QStringLiteral("angle_current");
const QString CHARACTERDATA_DIRECTORY_NAME = QStringLiteral("characterdata");
const QString SCREENSHOTS_DIRECTORY_NAME = QStringLiteral("screenshots");
// The leading colon marks a path in Qt's resource system, which is read-only, so this root must
// not go through the methods that create folders.
const QString TUTORIAL_RESOURCE_PATH = QStringLiteral(":/tutorial");
const QString SOUNDS_DIRECTORY_NAME = QStringLiteral("sounds");
const QString NO_DIRECTORY_NAME;
const QString CONFIG_INI_FILE_NAME = QStringLiteral("config.ini");
const QString CLIENT_LOG_FILE_NAME = QStringLiteral("client.log");
const QString FRAME_DURATIONS_FILE_NAME = QStringLiteral("framedurations.csv");
const QString CLIENT_OPTIONS_FILE_NAME = QStringLiteral("clientoptions.json");
const QString GPU_BLACKLIST_FILE_NAME = QStringLiteral("gpublacklist.json");
const QString MINIMAP_MARKERS_FILE_NAME = QStringLiteral("minimapmarkers.bin");
const QString COMPENDIUM_FILE_NAME = QStringLiteral("compendium.json");
const QString ONLINE_NUMBERS_FILE_NAME = QStringLiteral("onlinenumbers.json");
const QString BOOSTED_CREATURE_FILE_NAME = QStringLiteral("boostedcreature.json");
const QString SYSTEM_SURVEY_FILE_NAME = QStringLiteral("systemsurvey.txt");
const QString EVENT_SCHEDULE_FILE_NAME = QStringLiteral("eventschedule.json");
const QString CLIENT_EXECUTABLE_FILE_NAME = QStringLiteral("Marok.exe");
const QString LAUNCHER_EXECUTABLE_FILE_NAME = QStringLiteral("client_launcher.exe");
const QString TRANSLATION_FILE_NAME = QStringLiteral("client.en");
const QString FORCE_PATCH_MARKER_FILE_NAME = QStringLiteral("FORCE_PATCH");

namespace {

// Where a directory type is anchored. The first three are members that hold a directory,
// APPLICATION is asked of Qt at each call, TUTORIAL lies in the resources, and NONE answers for a
// value without a case.
enum class ERoot { BASE, ASSET_BASE, USER_DATA, APPLICATION, TUTORIAL, NONE };

// A new directory type needs a case here and another in getDirectoryName; with only one of them
// its path lacks either the root or the folder.
ERoot rootOf(EDirectoryType type)
{
    switch (type) {
    // Sounds share the root of the assets, so setAssetBaseDirectory moves both together.
    case ASSETS:
    case SOUNDS:
        return ERoot::ASSET_BASE;
    case MINIMAP:
    case TEMPMINIMAP:
    case CACHE:
    case LOG:
    case CRASHDUMP:
    case STOREIMAGES:
    case LICENSES:
    case SCREENSHOTS:
        return ERoot::BASE;
    // Just these two follow the user data directory. Logs, screenshots, minimap and cache stay
    // below the base directory even when user data is moved.
    case CONF:
    case CHARACTERDATA:
        return ERoot::USER_DATA;
    case ANGLE_V1:
    case ANGLE_CURRENT:
        return ERoot::APPLICATION;
    case TUTORIAL:
        return ERoot::TUTORIAL;
    }
    return ERoot::NONE;
}

QString fileNamePart(const QString& path)
{
    const QString normalized = QDir::fromNativeSeparators(path);
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and the whole text is kept.
    // "crashdump/a.dmp" gives "a.dmp", and a path ending in a slash gives an empty name.
    return normalized.mid(normalized.lastIndexOf(QLatin1Char('/')) + 1);
}

// The file a save through the link writes: its targets followed as the atomic save follows them,
// or nothing when they loop.
std::optional<QFileInfo> fileALinkLeadsTo(QFileInfo link)
{
    // The limit ends a chain such as a to b to a, which would never stop by itself. A chain still
    // at a link after 128 steps counts as a loop.
    for (int depth = 0; depth < 128 && link.isSymLink(); ++depth)
        link.setFile(link.symLinkTarget());
    if (link.isSymLink())
        return std::nullopt;
    return link;
}

// A link that loops or leads nowhere reads as no file; what the next save makes of it depends on
// where it leads, which the user should hear of before.
QString linkToNoFileText(const QFileInfo& link)
{
    const QString start = QStringLiteral("The options file '%1' is a symbolic link, but ").arg(link.filePath());
    const std::optional<QFileInfo> target = fileALinkLeadsTo(link);
    if (!target)
        return start
            + QStringLiteral("it loops: the defaults are used, and the next save replaces the link with a "
                             "regular file");
    const QString targetPath = target->filePath();
    // path() is the folder that holds the target: for "/a/b.json" it is "/a". A save can make the
    // missing file but not the missing folder, hence the separate message.
    const QFileInfo folder(target->path());
    // Both arguments go in with one arg call, so a "%2" that happens to be part of the target path
    // is not taken for a placeholder.
    if (!folder.isDir())
        return start
            + QStringLiteral("it leads to '%1' in the folder '%2', which is not there: the defaults are used, "
                             "and no save can write the options until the link or its folder is mended")
                  .arg(targetPath, folder.filePath());
    // One argument fills both places marked %1. The arg call binds to this literal alone, so
    // percent signs in the link's own path, already part of start, are left as they are.
    return start
        + QStringLiteral("it leads to '%1', which is not there: the defaults are used, and the next save writes "
                         "the options to '%1' through the link")
              .arg(targetPath);
}

QString minimapTileFileName(const QString& kind, const ::shared::TCoordinate& coordinate)
{
    // Kind "Color" at x 32000, y 31744, z 7 gives "Minimap_Color_32000_31744_7.png". Loading and
    // saving both build the name here, so a changed pattern would leave stored tiles unfound.
    return QStringLiteral("Minimap_%1_%2_%3_%4.png").arg(kind).arg(coordinate.x).arg(coordinate.y).arg(coordinate.z);
}

}  // namespace

// The three roots are equal at first; the setters below move two of them. Throws
// std::invalid_argument when the base directory does not exist.
TMarokFileSystemHelper::TMarokFileSystemHelper(const QDir& base, std::shared_ptr<::shared::TFileSystemHelper> helper)
    : baseDirectory(base)
    , assetBaseDirectory(base)
    , userDataDirectory(base)
    , fileSystemHelper(std::move(helper))
{
    // Needs the members above to be set. A null helper skips the check, but the methods that work
    // through the helper require one.
    verifyBaseDirectory();
}

TMarokFileSystemHelper::~TMarokFileSystemHelper() = default;

QString TMarokFileSystemHelper::getDirectoryName(EDirectoryType type) const
{
    switch (type) {
    case ASSETS:
        return ASSETS_DIRECTORY_NAME;
    case MINIMAP:
        return MINIMAP_DIRECTORY_NAME;
    case TEMPMINIMAP:
        return TEMPMINIMAP_DIRECTORY_NAME;
    case CACHE:
        return CACHE_DIRECTORY_NAME;
    case CONF:
        return CONF_DIRECTORY_NAME;
    case LOG:
        return LOG_DIRECTORY_NAME;
    case CRASHDUMP:
        return CRASHDUMP_DIRECTORY_NAME;
    case STOREIMAGES:
        return STOREIMAGES_DIRECTORY_NAME;
    case LICENSES:
        return LICENSES_DIRECTORY_NAME;
    case ANGLE_V1:
        return ANGLE_V1_DIRECTORY_NAME;
    case ANGLE_CURRENT:
        return ANGLE_CURRENT_DIRECTORY_NAME;
    case CHARACTERDATA:
        return CHARACTERDATA_DIRECTORY_NAME;
    case SCREENSHOTS:
        return SCREENSHOTS_DIRECTORY_NAME;
    // The tutorial files lie directly in their root, so there is no folder to add.
    case TUTORIAL:
        return NO_DIRECTORY_NAME;
    case SOUNDS:
        return SOUNDS_DIRECTORY_NAME;
    }
    return NO_DIRECTORY_NAME;
}

QString TMarokFileSystemHelper::getRootPath(EDirectoryType type) const
{
    switch (rootOf(type)) {
    case ERoot::BASE:
        return baseDirectory.path();
    case ERoot::ASSET_BASE:
        return assetBaseDirectory.path();
    case ERoot::USER_DATA:
        return userDataDirectory.path();
    case ERoot::APPLICATION:
        // Not stored, because Qt knows the application directory only once the application object
        // exists.
        return QCoreApplication::applicationDirPath();
    case ERoot::TUTORIAL:
        return TUTORIAL_RESOURCE_PATH;
    case ERoot::NONE:
        break;
    }
    return NO_DIRECTORY_NAME;
}

QDir TMarokFileSystemHelper::getDirectory(EDirectoryType type) const
{
    // Asking for a directory can therefore change the disk, and can fail. Use getDirectoryPath
    // where a mere look must leave no folder behind.
    return fileSystemHelper->createDirectory(getDirectoryPath(type));
}

QString TMarokFileSystemHelper::getDirectoryPath(EDirectoryType type) const
{
    const QString root = getRootPath(type);
    const QString name = getDirectoryName(type);
    // A type without a folder name stands for its root: TUTORIAL gives ":/tutorial", while LOG
    // with the base "/games/marok" gives "/games/marok/log".
    if (name.isEmpty())
        return root;
    return fileSystemHelper->joinPath({root, name});
}

QString TMarokFileSystemHelper::getFilePath(EDirectoryType type, const QString& name) const
{
    // Works on the path alone and creates nothing, which suits resource paths and reads that
    // should not leave an empty folder.
    return fileSystemHelper->joinPath({getDirectoryPath(type), name});
}

QString TMarokFileSystemHelper::getFilePathInDirectory(EDirectoryType type, const QString& name) const
{
    // Has the folder created first, so a write to the returned path finds it. The name is simply
    // joined on; names handed in from outside go through getConfinedFilePathInDirectory instead.
    return fileSystemHelper->joinPath({getDirectory(type).path(), name});
}

QString TMarokFileSystemHelper::getConfinedFilePathInDirectory(EDirectoryType type, const QString& name) const
{
    // The helper resolves the name against the directory instead of plainly joining it. Log files,
    // screenshots and character folders take this way because their names come from callers. The
    // result has the platform's separators.
    return QDir::toNativeSeparators(fileSystemHelper->absoluteFilePath(getDirectory(type), name));
}

QDir TMarokFileSystemHelper::getAssetsDirectory() const
{
    // Like the getters that follow, this goes through getDirectory, so the call can create the
    // folder.
    return getDirectory(ASSETS);
}

QDir TMarokFileSystemHelper::getSoundsDirectory() const
{
    return getDirectory(SOUNDS);
}

QDir TMarokFileSystemHelper::getLogDirectory() const
{
    return getDirectory(LOG);
}

QDir TMarokFileSystemHelper::getMinimapDirectory() const
{
    return getDirectory(MINIMAP);
}

QDir TMarokFileSystemHelper::getCacheDirectory() const
{
    return getDirectory(CACHE);
}

QDir TMarokFileSystemHelper::getScreenshotsDirectory() const
{
    return getDirectory(SCREENSHOTS);
}

QDir TMarokFileSystemHelper::getCrashDumpDirectory() const
{
    return getDirectory(CRASHDUMP);
}

QDir TMarokFileSystemHelper::getLicenseDirectory() const
{
    return getDirectory(LICENSES);
}

QDir TMarokFileSystemHelper::getStoreImagesDirectory() const
{
    return getDirectory(STOREIMAGES);
}

QDir TMarokFileSystemHelper::getCharacterDataSubdirectory(const QString& name) const
{
    // Two folders are made in turn: the inner call has the character data folder created, then the
    // named one inside it.
    return fileSystemHelper->createDirectory(getConfinedFilePathInDirectory(CHARACTERDATA, name));
}

void TMarokFileSystemHelper::deleteAllCrashDumps() const
{
    QDir directory = getDirectory(CRASHDUMP);
    // Three patterns are needed because "*.dmp" matches only names that end there: "a.dmp" but not
    // its companions "a.dmp.json" and "a.dmp.session". Other files in the folder stay.
    const QStringList dumps = directory.entryList(
        {QStringLiteral("*.dmp"), QStringLiteral("*.dmp.json"), QStringLiteral("*.dmp.session")}, QDir::Files);
    for (const QString& dump : dumps)
        directory.remove(dump);  // a file that cannot be removed is skipped
}

QString TMarokFileSystemHelper::getOldestCrashDumpPath() const
{
    const QDir directory = getDirectory(CRASHDUMP);
    // QDir::Time puts the newest first, so Reversed brings the dump with the oldest modification
    // time to the front. The pattern leaves out the companion files, which could otherwise be
    // returned as dumps.
    const QStringList dumps = directory.entryList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Time | QDir::Reversed);
    if (dumps.isEmpty())
        return QString();
    return fileSystemHelper->joinPath({directory.absolutePath(), dumps.first()});
}

QString TMarokFileSystemHelper::getCrashDumpJsonFileName(const QString& dumpPath) const
{
    return appendJsonSuffixToFileName(dumpPath);
}

QString TMarokFileSystemHelper::getCrashDumpSessionFileName(const QString& dumpPath) const
{
    // Gives a bare name without a folder: "/x/a.dmp" becomes "a.dmp.session".
    return fileNamePart(dumpPath) + QStringLiteral(".session");
}

QByteArray TMarokFileSystemHelper::readFileIfExists(const QString& path) const
{
    return fileSystemHelper->readFileIfExists(path);
}

QByteArray TMarokFileSystemHelper::readCrashDumpJson(const QString& dumpPath) const
{
    // Only the file name of dumpPath counts. For "/x/a.dmp" the file read is "a.dmp.json" in the
    // crash dump folder, not in "/x".
    return readFileIfExists(getFilePathInDirectory(CRASHDUMP, fileNamePart(dumpPath) + QStringLiteral(".json")));
}

QString TMarokFileSystemHelper::getConfigFilePath(const QString& name) const
{
    // A read or a look at the path leaves the user's folder as it was; the write makes the folder.
    return getFilePath(CONF, name);
}

QString TMarokFileSystemHelper::getFilePathInCreatedDirectory(const QDir& directory, const QString& name) const
{
    try {
        // Called for its effect only. The path is returned whether or not the folder could be
        // made.
        fileSystemHelper->createDirectory(directory.path());
    } catch (const std::runtime_error&) {
        // The later write fails with its own I/O error.
    }
    return fileSystemHelper->joinPath({directory.path(), name});
}

QString TMarokFileSystemHelper::getLogFilePath(const QString& name) const
{
    // Unlike getConfigFilePath, this has the folder created even if the caller only wants the
    // path.
    return getConfinedFilePathInDirectory(LOG, name);
}

std::unique_ptr<QSettings> TMarokFileSystemHelper::loadConfigIni() const
{
    const QString path = getConfigFilePath(CONFIG_INI_FILE_NAME);
    // The user's file wins; without one the settings come from the copy in the resources, which is
    // read-only, so values changed there cannot be stored.
    if (fileSystemHelper->fileExists(path))
        return fileSystemHelper->createSettings(path);
    return fileSystemHelper->createSettings(QStringLiteral(":/conf/") + CONFIG_INI_FILE_NAME);
}

QJsonDocument TMarokFileSystemHelper::readClientOptionsDocument() const
{
    return readClientOptionsDocument(QFileInfo(getConfigFilePath(CLIENT_OPTIONS_FILE_NAME)));
}

QJsonDocument TMarokFileSystemHelper::readClientOptionsDocument(const QFileInfo& file) const
{
    const QString path = file.filePath();
    // exists() follows the link, so the two conditions together mean a link that loops or leads
    // nowhere. This only warns; the read below goes on.
    if (file.isSymLink() && !file.exists())
        qWarning().noquote() << linkToNoFileText(file);
    // Catches a folder of that name, for example, which would otherwise reach the JSON reader.
    if (file.exists() && !file.isFile())
        throw std::runtime_error(QStringLiteral("Unable to load '%1': it is not a file").arg(path).toStdString());
    // Not read at all: parsing a huge document would take the memory and time of the start.
    if (file.exists() && file.size() > MAXIMUM_CLIENT_OPTIONS_FILE_SIZE)
        throw std::runtime_error(QStringLiteral("Unable to load '%1': it holds %2 bytes, more than the %3 an options "
                                                "file may have")
                                     .arg(path)
                                     .arg(file.size())
                                     .arg(MAXIMUM_CLIENT_OPTIONS_FILE_SIZE)
                                     .toStdString());
    // A missing file gets this far, as the two checks above concern existing ones, and so does a
    // file of exactly the maximum size.
    return readJsonDocument(path);
}

QJsonDocument TMarokFileSystemHelper::readJsonDocument(const QString& path) const
{
    bool parseFailed = false;
    QJsonDocument document = fileSystemHelper->readJsonFileAsQJsonDocument(path, parseFailed);
    // Here a parse failure becomes an exception, so that damaged options are reported and not
    // mistaken for empty ones. readJsonFileOrEmptyObject handles the same flag by falling back.
    if (parseFailed) {
        throw std::runtime_error(
            QStringLiteral("Unable to load '%1', file might be corrupted").arg(path).toStdString());
    }
    return document;
}

QJsonDocument TMarokFileSystemHelper::readTutorialClientOptionsDocument() const
{
    // getFilePath is essential here: getFilePathInDirectory would try to create a folder inside
    // the read-only resources.
    return readJsonDocument(getFilePath(TUTORIAL, CLIENT_OPTIONS_FILE_NAME));
}

void TMarokFileSystemHelper::writeJsonDocument(const QString& path, const QJsonDocument& document) const
{
    fileSystemHelper->writeFile(path, document.toJson(QJsonDocument::Indented));
}

void TMarokFileSystemHelper::writeClientOptionsDocument(const QJsonDocument& document) const
{
    // getDirectoryPath names the folder without creating it, and the outer call creates it with
    // failures swallowed. A folder that cannot be made thus shows up as the failure of the write.
    writeJsonDocument(getFilePathInCreatedDirectory(QDir(getDirectoryPath(CONF)), CLIENT_OPTIONS_FILE_NAME), document);
}

std::shared_ptr<QImage> TMarokFileSystemHelper::loadMinimapColorTile(const ::shared::TCoordinate& coordinate) const
{
    return fileSystemHelper->loadImage(getMinimapColorTilePath(coordinate), "PNG");
}

std::shared_ptr<QImage> TMarokFileSystemHelper::loadMinimapWaypointCostTile(
    const ::shared::TCoordinate& coordinate) const
{
    return fileSystemHelper->loadImage(getMinimapWaypointCostTilePath(coordinate), "PNG");
}

void TMarokFileSystemHelper::saveMinimapColorTile(const ::shared::TCoordinate& coordinate, const QImage& image) const
{
    // The format is given explicitly and must agree with the ".png" ending that
    // minimapTileFileName builds and with the format used for loading.
    fileSystemHelper->saveImage(image, getMinimapColorTilePath(coordinate), "PNG");
}

void TMarokFileSystemHelper::saveMinimapWaypointCostTile(const ::shared::TCoordinate& coordinate,
                                                         const QImage& image) const
{
    fileSystemHelper->saveImage(image, getMinimapWaypointCostTilePath(coordinate), "PNG");
}

QByteArray TMarokFileSystemHelper::readMinimapMarkers() const
{
    return fileSystemHelper->readFileIfExists(getMinimapMarkersPath());
}

void TMarokFileSystemHelper::writeMinimapMarkers(const QByteArray& bytes) const
{
    fileSystemHelper->writeFile(getMinimapMarkersPath(), bytes);
}

// Reports failures in the result instead of throwing, as long as they are std::runtime_error;
// other exceptions pass through.
TLogTextFileAppendResult TMarokFileSystemHelper::appendToLogTextFile(const QString& name, const QString& text) const
{
    TLogTextFileAppendResult result;
    try {
        // Making the path creates the log folder, which can fail as well.
        result.path = getLogTextFilePath(name);
        // The path is already in the result at this point, so a failed append returns both path
        // and error, while a failure in making the path leaves the path unset.
        fileSystemHelper->appendTextFile(result.path, text);
    } catch (const std::runtime_error& error) {
        result.error = QString::fromStdString(error.what());
    }
    return result;
}

QJsonDocument TMarokFileSystemHelper::readCompendium() const
{
    // The files kept in the cache folder are read leniently: a damaged one counts as an empty
    // object, so it cannot stop the client and the next write replaces it.
    return readJsonFileOrEmptyObject(getCompendiumPath());
}

void TMarokFileSystemHelper::writeCompendium(const QJsonDocument& document) const
{
    writeJsonDocument(getCompendiumPath(), document);
}

QJsonDocument TMarokFileSystemHelper::readEventSchedule() const
{
    return readJsonFileOrEmptyObject(getEventSchedulePath());
}

void TMarokFileSystemHelper::writeEventSchedule(const QJsonDocument& document) const
{
    writeJsonDocument(getEventSchedulePath(), document);
}

QJsonDocument TMarokFileSystemHelper::readOnlineNumbers() const
{
    return readJsonFileOrEmptyObject(getOnlineNumbersPath());
}

void TMarokFileSystemHelper::writeOnlineNumbers(const QJsonDocument& document) const
{
    writeJsonDocument(getOnlineNumbersPath(), document);
}

QJsonDocument TMarokFileSystemHelper::readBoostedCreature() const
{
    return readJsonFileOrEmptyObject(getBoostedCreaturePath());
}

void TMarokFileSystemHelper::writeBoostedCreature(const QJsonDocument& document) const
{
    writeJsonDocument(getBoostedCreaturePath(), document);
}

void TMarokFileSystemHelper::writeTextFile(const QString& text, const QString& path) const
{
    fileSystemHelper->writeTextFile(path, text);
}

QJsonDocument TMarokFileSystemHelper::readTutorialCatalog() const
{
    return readJsonFileOrEmptyObject(QStringLiteral(":/tutorial/tutorial-catalog.json"));
}

QJsonDocument TMarokFileSystemHelper::readSoundCatalog() const
{
    // The sound catalog is looked up in the assets folder, not in the sounds folder.
    return readJsonFileOrEmptyObject(getFilePathInDirectory(ASSETS, QStringLiteral("catalog-sound.json")));
}

void TMarokFileSystemHelper::writeSystemSurvey(const QString& text) const
{
    fileSystemHelper->writeTextFile(
        fileSystemHelper->joinPath({getDirectory(LOG).absolutePath(), SYSTEM_SURVEY_FILE_NAME}), text);
}

QString TMarokFileSystemHelper::getAllLicenseTexts() const
{
    QStringList texts;
    // The lambda holds the list by reference, so it must run before forEachFileInDirectory
    // returns. Texts are joined in the order in which the helper visits the files, and an empty
    // file still adds its separator.
    fileSystemHelper->forEachFileInDirectory(getDirectory(LICENSES).path(), [&](const ::shared::TLocalFileInfo& file) {
        texts.append(QString::fromUtf8(readFileIfExists(file.filePath)));
    });
    return texts.join(QStringLiteral("\n\n"));
}

QString TMarokFileSystemHelper::getApplicationDirectoryPath() const
{
    return QCoreApplication::applicationDirPath();
}

QString TMarokFileSystemHelper::getTranslationFileName() const
{
    return TRANSLATION_FILE_NAME;
}

std::shared_ptr<::shared::TFileSystemHelper> TMarokFileSystemHelper::getFileSystemHelper() const
{
    // Callers share ownership of the same helper; it is not a copy.
    return fileSystemHelper;
}

void TMarokFileSystemHelper::saveScreenshot(const QString& name, const QImage& image) const
{
    fileSystemHelper->saveImage(image, getScreenshotPath(name), "PNG");
}

void TMarokFileSystemHelper::openDirectoryInExplorer(const QDir& directory) const
{
    // Whether the desktop could open the folder is not passed on.
    QDesktopServices::openUrl(QUrl::fromLocalFile(directory.path()));
}

void TMarokFileSystemHelper::clearTemporaryMinimap() const
{
    QDir directory = getDirectory(TEMPMINIMAP);
    // Limited to the endings of the minimap tiles and of the marker file. Files with other endings
    // and subfolders remain.
    const QStringList files = directory.entryList({QStringLiteral("*.png"), QStringLiteral("*.bin")}, QDir::Files);
    for (const QString& file : files)
        directory.remove(file);  // failures are skipped
}

void TMarokFileSystemHelper::setAssetBaseDirectory(const QDir& directory)
{
    // QDir made from an empty string means the working directory and is read here as "not set",
    // which returns to the base directory. The new directory is not checked for existence, unlike
    // the base directory in the constructor.
    assetBaseDirectory = directory == QDir(QString()) ? baseDirectory : directory;
}

void TMarokFileSystemHelper::setUserDataDirectory(const QDir& directory)
{
    // The same rule as for the asset base. Paths handed out earlier keep pointing to the old
    // directory.
    if (directory == QDir(QString()))
        userDataDirectory = baseDirectory;
    else
        userDataDirectory = directory;
}

void TMarokFileSystemHelper::verifyBaseDirectory() const
{
    // The null test comes first because the check itself needs the helper.
    if (fileSystemHelper && !fileSystemHelper->directoryExists(baseDirectory.path())) {
        const QString text = QStringLiteral("base directory '%1' does not exist").arg(baseDirectory.path());
        throw std::invalid_argument(text.toLocal8Bit().toStdString());
    }
}

QString TMarokFileSystemHelper::getMinimapColorTilePath(const ::shared::TCoordinate& coordinate) const
{
    return getFilePathInDirectory(MINIMAP, minimapTileFileName(QStringLiteral("Color"), coordinate));
}

QString TMarokFileSystemHelper::getMinimapWaypointCostTilePath(const ::shared::TCoordinate& coordinate) const
{
    return getFilePathInDirectory(MINIMAP, minimapTileFileName(QStringLiteral("WaypointCost"), coordinate));
}

QString TMarokFileSystemHelper::getMinimapMarkersPath() const
{
    return getFilePathInDirectory(MINIMAP, MINIMAP_MARKERS_FILE_NAME);
}

QString TMarokFileSystemHelper::getLogTextFilePath(const QString& name) const
{
    // The ending is added whatever the name is: "chat" gives "chat.txt", and "chat.txt" would give
    // "chat.txt.txt".
    return getConfinedFilePathInDirectory(LOG, QStringLiteral("%1.txt").arg(name));
}

QString TMarokFileSystemHelper::getCompendiumPath() const
{
    return getFilePathInDirectory(CACHE, COMPENDIUM_FILE_NAME);
}

QString TMarokFileSystemHelper::getScreenshotPath(const QString& name) const
{
    return getConfinedFilePathInDirectory(SCREENSHOTS, name);
}

QString TMarokFileSystemHelper::getEventSchedulePath() const
{
    return getFilePathInDirectory(CACHE, EVENT_SCHEDULE_FILE_NAME);
}

QString TMarokFileSystemHelper::getOnlineNumbersPath() const
{
    return getFilePathInDirectory(CACHE, ONLINE_NUMBERS_FILE_NAME);
}

QString TMarokFileSystemHelper::getBoostedCreaturePath() const
{
    return getFilePathInDirectory(CACHE, BOOSTED_CREATURE_FILE_NAME);
}

QJsonDocument TMarokFileSystemHelper::readJsonFileOrEmptyObject(const QString& path) const
{
    bool parseFailed = false;
    QJsonDocument document = fileSystemHelper->readJsonFileAsQJsonDocument(path, parseFailed);
    // An empty object and not a null document, so callers can look up keys and simply find none. A
    // document that parses is returned as it is, whatever its top level.
    if (parseFailed)
        return QJsonDocument::fromJson(QByteArrayLiteral("{}"));
    return document;
}

QString appendJsonSuffixToFileName(const QString& path)
{
    return fileNamePart(path) + QStringLiteral(".json");
}

QDir applicationBaseDirectory()
{
    QDir directory(QCoreApplication::applicationDirPath());
    // For an application in "/opt/marok/bin" the base becomes "/opt/marok".
    directory.cdUp();  // unchanged when there is no parent
    return directory;
}

QDir defaultAssetBaseDirectory(const QDir& base)
{
    // An unset variable and an empty one both read as empty, so either leaves the assets at the
    // base directory.
    const QString overridden = qEnvironmentVariable("MAROK_ASSET_BASE_DIR");
    return overridden.isEmpty() ? base : QDir(overridden);
}

QDir defaultUserDataDirectory()
{
    const QString overridden = qEnvironmentVariable("MAROK_USER_DATA_DIR");
    if (!overridden.isEmpty())
        return QDir(overridden);
    // Qt builds this location from the organization and application names, so they must be set
    // before the call or the folder will be a different one.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

// Only PATCH uses the argument; the other modes ignore it.
QStringList launcherArguments(ELauncherMode mode, const QString& argument)
{
    switch (mode) {
    case FIRST_LAUNCH:
        return {QStringLiteral("--first-launch")};
    case SKIP_SELFUPDATE:
        return {QStringLiteral("--skip-selfupdate")};
    case SHOW_UI:
        return {QStringLiteral("--show-ui")};
    case PATCH:
        return {QStringLiteral("--patch"), argument};
    }
    // A value outside the enumeration starts the launcher without arguments.
    return {};
}

QString findLauncher(const QDir& applicationDirectory, const QDir& baseDirectory)
{
    // Only these two directories: never a file found higher up or in the working directory.
    // A relative directory (what an empty application path turns into before the application
    // object exists) would resolve against the working directory, so it is never searched.
    for (const QDir& directory : {applicationDirectory, baseDirectory}) {
        if (directory.isRelative())
            continue;
        const QFileInfo candidate(directory.absoluteFilePath(CLIENT_EXECUTABLE_FILE_NAME));
        // The application directory comes first in the list, so its file wins when both
        // directories have one. isFile rules out a folder of that name; if neither directory has
        // the file, the result is empty.
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return QString();
}

bool startLauncherAt(const QString& launcherPath, ELauncherMode mode, const QString& argument)
{
    const QFileInfo launcher(launcherPath);
    // The path is checked again because callers can pass one that did not come from findLauncher.
    if (launcherPath.isEmpty() || !launcher.isFile())
        return false;
    // The launcher runs on independently of this process, with its own folder, links resolved, as
    // the working directory. True means only that the process was started, not that it did its
    // work.
    return QProcess::startDetached(launcher.absoluteFilePath(), launcherArguments(mode, argument),
                                   launcher.canonicalPath());
}

bool startLauncher(ELauncherMode mode, const QString& argument)
{
    const QString launcherPath = findLauncher(QDir(QCoreApplication::applicationDirPath()), applicationBaseDirectory());
    // Not found and not started are told apart only by the logged warnings; the caller gets false
    // for both.
    if (launcherPath.isEmpty()) {
        qWarning() << "Could not find the launcher" << CLIENT_EXECUTABLE_FILE_NAME << "in"
                   << QCoreApplication::applicationDirPath() << "or" << applicationBaseDirectory().absolutePath();
        return false;
    }
    if (!startLauncherAt(launcherPath, mode, argument)) {
        qWarning() << "Could not start the launcher" << launcherPath;
        return false;
    }
    return true;
}

void createForcePatchMarker()
{
    // The outcome is dropped here, so a failure shows only in the warning. Callers who need to
    // know use createForcePatchMarkerIn.
    createForcePatchMarkerIn(applicationBaseDirectory());
}

bool createForcePatchMarkerIn(const QDir& baseDirectory)
{
    QFile marker(baseDirectory.absoluteFilePath(FORCE_PATCH_MARKER_FILE_NAME));
    // Opening creates the file, and nothing is written to it. Truncate empties a marker that
    // already exists, so a repeated call ends in the same state.
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << "Could not create" << marker.fileName() << ":" << marker.errorString();
        return false;
    }
    marker.close();
    return true;
}

QDir getAngleDirectory(bool useAngleV1)
{
    const QString applicationDirectory = QCoreApplication::applicationDirPath();
    QDir directory(applicationDirectory);
    // cd moves the directory only on success. On failure the caller gets the application directory
    // itself, so the returned path alone does not show that the subdirectory was found.
    if (!directory.cd(useAngleV1 ? ANGLE_V1_DIRECTORY_NAME : ANGLE_CURRENT_DIRECTORY_NAME)) {
        qWarning() << "Could not find Google ANGLE subdirectory in:" << QDir(applicationDirectory).canonicalPath();
        return QDir(applicationDirectory);
    }
    return directory;
}

}  // namespace marok::shared
