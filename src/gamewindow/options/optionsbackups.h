#pragma once

#include <QString>

#include <memory>

namespace marok::config {
class TClientOptions;
class TCharacterConfigurationManagerBase;
}  // namespace marok::config
namespace marok::minimap {
class TMinimapDiskIO;
class TMinimapTileStorage;
}  // namespace marok::minimap
namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::gamewindow {

// What the options dialog tells the player after an export or import.
struct TOptionsBackupResult
{
    QString caption;
    QString text;
};

// The options dialog's archives: all options with every character's settings, the minimap, and
// their import. Failures come back as results with the error caption, never as exceptions.
class TOptionsBackups
{
public:
    TOptionsBackups(std::shared_ptr<config::TClientOptions> pClientOptions,
                    std::shared_ptr<shared::TMarokFileSystemHelper> pFileSystemHelper,
                    std::shared_ptr<minimap::TMinimapDiskIO> pMinimapDiskIO,
                    std::shared_ptr<minimap::TMinimapTileStorage> pMinimapStorage);

    // The archive's options never hold the login e-mail address; the file on disk and the
    // running client keep it.
    TOptionsBackupResult exportAllOptions(const QString& targetPath,
                                          config::TCharacterConfigurationManagerBase* pCharacterConfiguration) const;
    // Lists the minimap files only after the tile saves it started have reached the disk.
    TOptionsBackupResult exportMinimap(const QString& targetPath) const;

    struct TImportResult
    {
        TOptionsBackupResult message;
        // The options were reloaded from the restored file: the pages must follow.
        bool optionsReloaded = false;
    };
    // Restores into the user-data directory; an archive whose options do not parse is refused
    // before anything is written. With configuration in the archive, the options and the
    // session's character settings reload.
    TImportResult importAllOptions(const QString& backupPath,
                                   config::TCharacterConfigurationManagerBase* pCharacterConfiguration) const;

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<minimap::TMinimapDiskIO> m_pMinimapDiskIO;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimapStorage;
};

}  // namespace marok::gamewindow
