#pragma once

#include "shared/files/filesystemhelper.h"
#include "shared/geometry/coordinate.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

class QImage;

namespace marok::shared {

// Product file-system names; the directory names in the order of EDirectoryType.
extern const QString ASSETS_DIRECTORY_NAME;
extern const QString MINIMAP_DIRECTORY_NAME;
extern const QString TEMPMINIMAP_DIRECTORY_NAME;
extern const QString CACHE_DIRECTORY_NAME;
extern const QString CONF_DIRECTORY_NAME;
extern const QString LOG_DIRECTORY_NAME;
extern const QString CRASHDUMP_DIRECTORY_NAME;
extern const QString STOREIMAGES_DIRECTORY_NAME;
extern const QString LICENSES_DIRECTORY_NAME;
extern const QString ANGLE_V1_DIRECTORY_NAME;
extern const QString ANGLE_CURRENT_DIRECTORY_NAME;
extern const QString CHARACTERDATA_DIRECTORY_NAME;
extern const QString SCREENSHOTS_DIRECTORY_NAME;
extern const QString TUTORIAL_RESOURCE_PATH;
extern const QString SOUNDS_DIRECTORY_NAME;
extern const QString NO_DIRECTORY_NAME;
extern const QString CONFIG_INI_FILE_NAME;
extern const QString CLIENT_LOG_FILE_NAME;
// The largest clientoptions.json that is read: a real one is some hundred kilobytes at most.
constexpr qint64 MAXIMUM_CLIENT_OPTIONS_FILE_SIZE = 8 * 1024 * 1024;
extern const QString FRAME_DURATIONS_FILE_NAME;
extern const QString CLIENT_OPTIONS_FILE_NAME;
extern const QString GPU_BLACKLIST_FILE_NAME;
extern const QString MINIMAP_MARKERS_FILE_NAME;
extern const QString COMPENDIUM_FILE_NAME;
extern const QString ONLINE_NUMBERS_FILE_NAME;
extern const QString BOOSTED_CREATURE_FILE_NAME;
extern const QString SYSTEM_SURVEY_FILE_NAME;
extern const QString EVENT_SCHEDULE_FILE_NAME;
extern const QString CLIENT_EXECUTABLE_FILE_NAME;
extern const QString LAUNCHER_EXECUTABLE_FILE_NAME;
extern const QString TRANSLATION_FILE_NAME;
extern const QString FORCE_PATCH_MARKER_FILE_NAME;

// The directory types of the product. Value 9 names no directory; a value above
// 15 has an empty name and an empty root.
enum EDirectoryType : unsigned {
    ASSETS = 0,
    MINIMAP = 1,
    TEMPMINIMAP = 2,
    CACHE = 3,
    CONF = 4,
    LOG = 5,
    CRASHDUMP = 6,
    STOREIMAGES = 7,
    LICENSES = 8,
    ANGLE_V1 = 10,
    ANGLE_CURRENT = 11,
    CHARACTERDATA = 12,
    SCREENSHOTS = 13,
    TUTORIAL = 14,
    SOUNDS = 15,
};

// What appendToLogTextFile did: the text went to `path`, or `error` says why it did not.
struct TLogTextFileAppendResult
{
    QString path;   // the log text file of the name; empty when even that could not be made
    QString error;  // empty when every byte was written; otherwise a sentence to show the user
    bool succeeded() const { return error.isEmpty(); }
};

// Knows where every file of the client lives. Names that can come from outside
// (character, channel, screenshot and log names) are confined to their directory with the
// containment rule of ::shared::TFileSystemHelper::absoluteFilePath.
class TMarokFileSystemHelper
{
public:
    // Throws std::invalid_argument "base directory '%1' does not exist" when a helper is given
    // and the base directory is missing.
    TMarokFileSystemHelper(const QDir& baseDirectory, std::shared_ptr<::shared::TFileSystemHelper> fileSystemHelper);
    virtual ~TMarokFileSystemHelper();

    virtual QString getDirectoryName(EDirectoryType type) const;
    virtual QString getRootPath(EDirectoryType type) const;
    virtual QDir getDirectory(EDirectoryType type) const;
    virtual QString getDirectoryPath(EDirectoryType type) const;
    virtual QString getFilePath(EDirectoryType type, const QString& name) const;
    virtual QString getFilePathInDirectory(EDirectoryType type, const QString& name) const;
    virtual QDir getAssetsDirectory() const;
    virtual QDir getSoundsDirectory() const;
    virtual QDir getLogDirectory() const;
    virtual QDir getMinimapDirectory() const;
    virtual QDir getCacheDirectory() const;
    virtual QDir getScreenshotsDirectory() const;
    virtual QDir getCrashDumpDirectory() const;
    virtual QDir getLicenseDirectory() const;
    virtual QDir getStoreImagesDirectory() const;
    virtual QDir getCharacterDataSubdirectory(const QString& name) const;
    virtual void deleteAllCrashDumps() const;
    virtual QString getOldestCrashDumpPath() const;
    virtual QString getCrashDumpJsonFileName(const QString& dumpPath) const;
    virtual QString getCrashDumpSessionFileName(const QString& dumpPath) const;
    virtual QByteArray readFileIfExists(const QString& path) const;
    virtual QByteArray readCrashDumpJson(const QString& dumpPath) const;
    virtual QString getConfigFilePath(const QString& name) const;
    virtual QString getFilePathInCreatedDirectory(const QDir& directory, const QString& name) const;
    virtual QString getLogFilePath(const QString& name) const;
    virtual std::unique_ptr<QSettings> loadConfigIni() const;
    // Throws std::runtime_error, naming the path, for something that is not a file or is larger
    // than MAXIMUM_CLIENT_OPTIONS_FILE_SIZE, and for unparsable JSON.
    virtual QJsonDocument readClientOptionsDocument() const;
    // The same for the options file the caller names (getConfigFilePath(CLIENT_OPTIONS_FILE_NAME))
    // and looks at itself as well: what is learnt of the file here stays in `file`.
    virtual QJsonDocument readClientOptionsDocument(const QFileInfo& file) const;
    virtual QJsonDocument readJsonDocument(const QString& path) const;
    virtual QJsonDocument readTutorialClientOptionsDocument() const;
    virtual void writeJsonDocument(const QString& path, const QJsonDocument& document) const;
    virtual void writeClientOptionsDocument(const QJsonDocument& document) const;
    virtual std::shared_ptr<QImage> loadMinimapColorTile(const ::shared::TCoordinate& coordinate) const;
    virtual std::shared_ptr<QImage> loadMinimapWaypointCostTile(const ::shared::TCoordinate& coordinate) const;
    virtual void saveMinimapColorTile(const ::shared::TCoordinate& coordinate, const QImage& image) const;
    virtual void saveMinimapWaypointCostTile(const ::shared::TCoordinate& coordinate, const QImage& image) const;
    virtual QByteArray readMinimapMarkers() const;
    virtual void writeMinimapMarkers(const QByteArray& bytes) const;
    // Appends the text in UTF-8 to the log text file of the name (chat saves, exports).
    virtual TLogTextFileAppendResult appendToLogTextFile(const QString& name, const QString& text) const;
    virtual QJsonDocument readCompendium() const;
    virtual void writeCompendium(const QJsonDocument& document) const;
    virtual QJsonDocument readEventSchedule() const;
    virtual void writeEventSchedule(const QJsonDocument& document) const;
    virtual QJsonDocument readOnlineNumbers() const;
    virtual void writeOnlineNumbers(const QJsonDocument& document) const;
    virtual QJsonDocument readBoostedCreature() const;
    virtual void writeBoostedCreature(const QJsonDocument& document) const;
    // The text comes first here, the path first in the generic helper.
    virtual void writeTextFile(const QString& text, const QString& path) const;
    virtual QJsonDocument readTutorialCatalog() const;
    virtual QJsonDocument readSoundCatalog() const;
    virtual void writeSystemSurvey(const QString& text) const;
    virtual QString getAllLicenseTexts() const;
    virtual QString getApplicationDirectoryPath() const;
    virtual QString getTranslationFileName() const;
    virtual std::shared_ptr<::shared::TFileSystemHelper> getFileSystemHelper() const;
    virtual void saveScreenshot(const QString& name, const QImage& image) const;
    virtual void openDirectoryInExplorer(const QDir& directory) const;
    virtual void clearTemporaryMinimap() const;
    // The folder that holds "assets" and "sounds"; an empty directory gives the base directory.
    virtual void setAssetBaseDirectory(const QDir& directory);
    virtual void setUserDataDirectory(const QDir& directory);
    virtual void verifyBaseDirectory() const;
    virtual QString getMinimapColorTilePath(const ::shared::TCoordinate& coordinate) const;
    virtual QString getMinimapWaypointCostTilePath(const ::shared::TCoordinate& coordinate) const;
    virtual QString getMinimapMarkersPath() const;
    virtual QString getLogTextFilePath(const QString& name) const;
    virtual QString getCompendiumPath() const;
    virtual QString getScreenshotPath(const QString& name) const;
    virtual QString getEventSchedulePath() const;
    virtual QString getOnlineNumbersPath() const;
    virtual QString getBoostedCreaturePath() const;
    virtual QJsonDocument readJsonFileOrEmptyObject(const QString& path) const;

    QDir getBaseDirectory() const { return baseDirectory; }
    QDir getAssetBaseDirectory() const { return assetBaseDirectory; }
    QDir getUserDataDirectory() const { return userDataDirectory; }

private:
    // In(type, name) confined to the type's directory: a name that climbs out keeps only its
    // last component, so names from outside never leave their directory.
    QString getConfinedFilePathInDirectory(EDirectoryType type, const QString& name) const;

    QDir baseDirectory;
    QDir assetBaseDirectory;
    QDir userDataDirectory;
    std::shared_ptr<::shared::TFileSystemHelper> fileSystemHelper;
};

// The file-name part of the path (after the last separator) followed by ".json".
QString appendJsonSuffixToFileName(const QString& path);

// A QDir on the application directory moved one level up (unchanged when there is no parent).
QDir applicationBaseDirectory();

// The folder that holds "assets" and "sounds": $MAROK_ASSET_BASE_DIR when set and not empty,
// otherwise the base directory.
QDir defaultAssetBaseDirectory(const QDir& base);

// The user-data directory: $MAROK_USER_DATA_DIR when set and not empty, otherwise
// QStandardPaths::AppLocalDataLocation.
QDir defaultUserDataDirectory();

// The external launcher's modes; any other value starts it without arguments.
enum ELauncherMode : int {
    FIRST_LAUNCH = 1,
    SKIP_SELFUPDATE = 2,
    SHOW_UI = 3,
    PATCH = 4,
};

// The command-line arguments of a mode; the argument is used by PATCH only.
QStringList launcherArguments(ELauncherMode mode, const QString& argument);

// The launcher "Marok.exe", looked for only in the application directory and then in the
// installation's base directory; an empty string when neither holds it as a regular file. A
// file of that name elsewhere (the working directory included) is never used, nor is a
// relative directory searched.
QString findLauncher(const QDir& applicationDirectory, const QDir& baseDirectory);

// Starts the launcher at `launcherPath` detached, with the mode's arguments and the working
// directory set to the launcher's canonical directory. False when it could not be started.
bool startLauncherAt(const QString& launcherPath, ELauncherMode mode, const QString& argument);

// findLauncher on the application directory and applicationBaseDirectory, then startLauncherAt;
// false (with a warning) when the launcher is missing or does not start.
bool startLauncher(ELauncherMode mode, const QString& argument);

// Creates (or truncates) the empty file "FORCE_PATCH" in applicationBaseDirectory.
void createForcePatchMarker();
// The same in the given base directory; false (with a warning) when the file cannot be made.
bool createForcePatchMarkerIn(const QDir& baseDirectory);

// The application directory entered into "angle_v1" (flag set) or "angle_current"; the
// application directory itself, with a warning, when that subdirectory is missing.
QDir getAngleDirectory(bool useAngleV1);

}  // namespace marok::shared
