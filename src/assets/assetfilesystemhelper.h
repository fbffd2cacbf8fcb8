#pragma once

#include "shared/assets/asset.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>
#include <memory>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::assets {

// Knows where the asset files lie and opens them: sound assets (types 4, 9, 10, 11) in the
// sounds directory, every other in the assets directory. A file name is used only inside its
// directory: an empty or absolute name, a name with a ".." part, or one whose file lies
// outside the directory throws std::runtime_error with the reason, and nothing is opened.
class TAssetFileSystemHelper
{
public:
    // Takes the two directories once, creating them when missing.
    explicit TAssetFileSystemHelper(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper);

    // Deletes a file of the assets directory.
    virtual void removeFileFromAssetsDirectory(const QString& fileName) const;
    virtual QString getAssetFilePath(const TAsset& asset) const;
    virtual ~TAssetFileSystemHelper();
    virtual QDir getAssetsDirectory() const;
    virtual QDir getSoundsDirectory() const;
    // Deletes every file of the assets directory (not of the sounds directory) for which
    // `decide`, given the bare file name, returns false. An empty `decide` throws
    // std::bad_function_call.
    virtual void forEachLocalFileDecideWhetherItShouldBeRetained(
        const std::function<bool(const QString&)>& decide) const;
    // Always in the assets directory, whatever the asset's type.
    virtual void removeAssetFile(const TAsset& asset) const;
    virtual QByteArray readAssetFile(const TAsset& asset) const;
    // Checks that the file (or its ".lzma" sibling) exists; reads nothing. A missing file
    // throws "I/O error on file '%1': File does not exist".
    virtual std::shared_ptr<::shared::TReadOnlyMemoryBlob> loadAsset(const TAsset& asset) const;
    virtual void writeAssetFile(const TAsset& asset, const QByteArray& data) const;

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> getFileSystemHelper() const { return m_pFileSystemHelper; }

    static bool isSoundAssetType(int type);
    // The folder the asset is looked for in: the sounds directory for sound assets, else the
    // assets directory.
    QDir directoryOf(const TAsset& asset) const;

private:
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    QDir m_assetsDirectory;
    QDir m_soundsDirectory;
};

// `fileName` joined to `directory`, or std::runtime_error with the reason when the name would
// leave the directory.
QString confinedAssetFilePath(const QDir& directory, const QString& fileName);

}  // namespace marok::assets
