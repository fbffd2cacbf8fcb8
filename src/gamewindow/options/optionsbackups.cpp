/*
 * Writes backup archives of the options and the minimap and restores them, turning failures into a
 * caption and text for the player. Both exports first have the running client's state saved or
 * serialised, then pack it with files collected from disk. The import reads and checks the
 * archive, restores its folders and then reloads what the client holds in memory. The order
 * matters: files are collected after the saves, and the reloads follow the restore.
 */
#include "gamewindow/options/optionsbackups.h"

#include "config/characterconfigurationmanagerbase.h"
#include "config/clientoptions.h"
#include "config/configbackup.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilestorage.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QtDebug>

#include <algorithm>
#include <stdexcept>

namespace marok::gamewindow {

namespace {

// The folders the reader is given at an import. importAllOptions names the same three again in its
// two restore calls, so a folder added here needs a place in one of those as well.
const QStringList RESTORED_DIRECTORIES{QStringLiteral("conf"), QStringLiteral("characterdata"),
                                       QStringLiteral("minimap")};

TOptionsBackupResult backupExportSucceeded()
{
    return {qtTrId("optionsmenu_file_export_success_caption"), qtTrId("optionsmenu_file_export_success_text")};
}

// The exception's own text is what the player reads, so a text thrown inside the try blocks below
// ends up in the dialog under a translated caption.
TOptionsBackupResult backupExportFailed(const std::exception& error)
{
    qWarning() << "Exporting a backup failed:" << error.what();
    return {qtTrId("optionsmenu_file_export_error_caption"), QString::fromStdString(error.what())};
}

// A restored options file that does not parse would be moved aside at the reload and leave the
// player with defaults, so such an archive is refused before anything is written.
void checkArchivedOptions(const config::TConfigBackupReader& reader)
{
    // An archive without this entry passes the check, for instance one that holds the minimap
    // alone. The name is compared in full, so a file of the same name in another folder is not
    // examined.
    const QString optionsEntry = QStringLiteral("conf/") + marok::shared::CLIENT_OPTIONS_FILE_NAME;
    for (const config::TConfigBackupEntry& entry : reader.getEntries()) {
        if (entry.name != optionsEntry)
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(entry.data, &error);
        // The root must be an object, so a text such as [1,2] is refused too, although it parses.
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            qWarning() << "The backup's options do not parse:" << error.errorString();
            throw config::TConfigBackupReader::TConfigBackupException(qtTrId("configbackup_unpack_failed"));
        }
    }
}

}  // namespace

TOptionsBackups::TOptionsBackups(std::shared_ptr<config::TClientOptions> pClientOptions,
                                 std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper,
                                 std::shared_ptr<minimap::TMinimapDiskIO> pMinimapDiskIO,
                                 std::shared_ptr<minimap::TMinimapTileStorage> pMinimapStorage)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pMinimapDiskIO(std::move(pMinimapDiskIO))
    , m_pMinimapStorage(std::move(pMinimapStorage))
{
}

TOptionsBackupResult TOptionsBackups::exportAllOptions(
    const QString& targetPath, config::TCharacterConfigurationManagerBase* pCharacterConfiguration) const
{
    try {
        // Thrown inside the try so that a missing collaborator takes the same path as a failed
        // write: logged, then returned as an error result.
        if (!m_pClientOptions || !m_pFileSystemHelper)
            throw std::runtime_error("There are no options to export.");
        if (pCharacterConfiguration != nullptr)
            pCharacterConfiguration->saveConfiguration();
        // The archive's copy leaves the address out; the store and its file keep it, so that no
        // crash between here and the next save can lose it.
        const QString email = m_pClientOptions->getStringOption(config::EClientOption::LoginEmailAddress);
        m_pClientOptions->setStringOption(config::EClientOption::LoginEmailAddress, QString());
        const QByteArray exportedOptions = m_pClientOptions->toJson().toJson();
        m_pClientOptions->setStringOption(config::EClientOption::LoginEmailAddress, email);

        // The file list is gathered after the character settings were saved, since the archive
        // takes those from disk.
        config::TConfigBackupWriter writer(m_pFileSystemHelper->getFileSystemHelper(),
                                           config::collectConfigurationBackupFiles(*m_pFileSystemHelper));
        // The options come from memory instead of the file, so settings that were applied but not
        // yet saved go into the archive too.
        writer.replaceFileData(m_pFileSystemHelper->getConfigFilePath(marok::shared::CLIENT_OPTIONS_FILE_NAME),
                               exportedOptions);
        writer.writeBackup(targetPath);
        return backupExportSucceeded();
    } catch (const std::exception& error) {
        return backupExportFailed(error);
    }
}

TOptionsBackupResult TOptionsBackups::exportMinimap(const QString& targetPath) const
{
    // Declared outside the try so that the reload at the end runs on success and failure alike,
    // and the minimap comes back even when the archive could not be written.
    TOptionsBackupResult result;
    bool flushed = false;
    try {
        if (!m_pFileSystemHelper)
            throw std::runtime_error("There is no minimap to export.");
        if (m_pMinimapStorage) {
            m_pMinimapStorage->saveAllTilesToDisk();
            // Set once the save has returned. Without a tile storage it stays false, which also
            // keeps the signal at the end from being emitted through a null pointer.
            flushed = true;
        }
        if (m_pMinimapDiskIO)
            m_pMinimapDiskIO->waitForPendingDiskOperations();
        config::TConfigBackupWriter writer(m_pFileSystemHelper->getFileSystemHelper(),
                                           config::collectMinimapBackupFiles(*m_pFileSystemHelper));
        writer.writeBackup(targetPath);
        result = backupExportSucceeded();
    } catch (const std::exception& error) {
        result = backupExportFailed(error);
    }
    // The flush also took the tiles out of memory; the minimap shows them again.
    if (flushed)
        Q_EMIT m_pMinimapStorage->reloadVisibleMinimap();
    return result;
}

TOptionsBackups::TImportResult TOptionsBackups::importAllOptions(
    const QString& backupPath, config::TCharacterConfigurationManagerBase* pCharacterConfiguration) const
{
    TImportResult result;
    bool reloadMinimap = false;
    try {
        if (!m_pClientOptions || !m_pFileSystemHelper)
            throw std::runtime_error("There are no options to import into.");
        // Both values are taken before the restore, as the reload further down replaces them in
        // place and the comparison needs the old ones.
        const config::EQtRenderer rendererBefore = m_pClientOptions->getRenderer();
        const bool vSyncBefore = m_pClientOptions->getBoolOption(config::EClientOption::VSyncEnabled);

        const config::TConfigBackupReader reader(m_pFileSystemHelper->getFileSystemHelper(), backupPath,
                                                 RESTORED_DIRECTORIES);
        checkArchivedOptions(reader);
        const auto& entries = reader.getEntries();
        // Decided before the first write, so the flag holds even if a restore throws halfway. The
        // word is searched anywhere in an entry's name; a match outside the minimap folder costs
        // no more than a reload.
        reloadMinimap = std::any_of(entries.begin(), entries.end(), [](const config::TConfigBackupEntry& entry) {
            return entry.name.contains(QLatin1String("minimap"));
        });
        // The options and the characters' files live in the user-data directory, the minimap
        // beside the client: each folder goes back under its own root.
        reader.restore(QDir(m_pFileSystemHelper->getRootPath(marok::shared::CONF)),
                       {QStringLiteral("conf"), QStringLiteral("characterdata")});
        reader.restore(QDir(m_pFileSystemHelper->getRootPath(marok::shared::MINIMAP)), {QStringLiteral("minimap")});

        if (reader.containsConfiguration()) {
            m_pClientOptions->loadFromFile();
            // Set before the character settings reload, so the pages still follow the new options
            // if that step throws and the message turns into an error.
            result.optionsReloaded = true;
            if (pCharacterConfiguration != nullptr)
                pCharacterConfiguration->reloadConfigurationFromDisk();
        }
        // With VSync on before and off in the restored options, this is false and the info text is
        // chosen. An archive without configuration skips the reload, so both values are equal and
        // plain success is reported.
        const bool unchanged = m_pClientOptions->getRenderer() == rendererBefore
            && m_pClientOptions->getBoolOption(config::EClientOption::VSyncEnabled) == vSyncBefore;
        result.message = unchanged ? TOptionsBackupResult{qtTrId("optionsmenu_file_import_success_caption"),
                                                          qtTrId("optionsmenu_file_import_success_text")}
                                   : TOptionsBackupResult{qtTrId("optionsmenu_file_import_info_caption"),
                                                          qtTrId("optionsmenu_file_import_info_text")};
    } catch (const std::exception& error) {
        qWarning() << "Importing a backup failed:" << error.what();
        result.message = {qtTrId("optionsmenu_file_import_error_caption"), QString::fromStdString(error.what())};
    }
    // Restored minimap files replace what the minimap shows, also when a later entry failed.
    if (reloadMinimap) {
        // The marker file is read back first, so the redraw that follows can show the restored
        // markers.
        if (m_pMinimapDiskIO)
            m_pMinimapDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
        if (m_pMinimapStorage)
            Q_EMIT m_pMinimapStorage->reloadVisibleMinimap();
    }
    return result;
}

}  // namespace marok::gamewindow
