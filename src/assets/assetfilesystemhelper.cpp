/*
 * Turns an asset into a path below one of two folders, chosen by asset type, and hands that path
 * to the shared file-system helper, which does the reading, writing and deleting. The constructor
 * fetches both folders once, and paths are built from these kept copies. Each path made from a
 * file name goes through confinedAssetFilePath, so a bad name throws before the helper is called
 * with it. loadAsset compares a second time with links resolved, because the first check works on
 * the text of the path alone.
 */
#include "assets/assetfilesystemhelper.h"

#include "shared/files/filesystemhelper.h"
#include "shared/files/readonlymemoryblob.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

namespace marok::assets {

namespace {

// The slash is added so that a sibling with the same beginning does not match:
// "/base/assets2/a.png" is not inside "/base/assets". A directory already ending in a slash, such
// as the root "/", is taken as it is.
bool isInside(const QString& path, const QString& directory)
{
    return path.startsWith(directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/'));
}

[[noreturn]] void throwOutside(const QString& fileName)
{
    throw std::runtime_error(
        QStringLiteral("The file name '%1' leaves its asset directory").arg(fileName).toStdString());
}

}  // namespace

QString confinedAssetFilePath(const QDir& directory, const QString& fileName)
{
    // Both slashes separate parts on every platform, so "a\..\b" is refused as "a/../b" is. Whole
    // parts are compared, which lets a name such as "a..b.png" pass.
    static const QRegularExpression SEPARATORS(QStringLiteral("[/\\\\]"));
    if (fileName.isEmpty() || QDir::isAbsolutePath(fileName) || fileName.startsWith(QLatin1Char('\\'))
        || fileName.split(SEPARATORS).contains(QStringLiteral("..")))
        throwOutside(fileName);
    const QString root = QDir::cleanPath(directory.absolutePath());
    const QString path = QDir::cleanPath(QDir(root).filePath(fileName));
    // Catches names that pass the first test yet name no file below the root: "." cleans to the
    // root itself, which is not inside itself.
    if (!isInside(path, root))
        throwOutside(fileName);
    return path;
}

TAssetFileSystemHelper::TAssetFileSystemHelper(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper)
    : m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    if (!m_pFileSystemHelper)
        throw std::invalid_argument("TAssetFileSystemHelper needs a file-system helper");
    m_assetsDirectory = m_pFileSystemHelper->getAssetsDirectory();
    m_soundsDirectory = m_pFileSystemHelper->getSoundsDirectory();
}

TAssetFileSystemHelper::~TAssetFileSystemHelper() = default;

bool TAssetFileSystemHelper::isSoundAssetType(int type)
{
    return type == AssetTypeSoundCatalog || type == AssetTypeSounds || type == AssetTypeSoundEffect
        || type == AssetTypeSoundStream;
}

QDir TAssetFileSystemHelper::directoryOf(const TAsset& asset) const
{
    return isSoundAssetType(asset.m_Type) ? m_soundsDirectory : m_assetsDirectory;
}

void TAssetFileSystemHelper::removeFileFromAssetsDirectory(const QString& fileName) const
{
    m_pFileSystemHelper->getFileSystemHelper()->removeFile(confinedAssetFilePath(m_assetsDirectory, fileName));
}

QString TAssetFileSystemHelper::getAssetFilePath(const TAsset& asset) const
{
    return confinedAssetFilePath(directoryOf(asset), asset.m_Filename);
}

// Asks the shared helper anew, unlike the path building, which uses the copy kept by the
// constructor.
QDir TAssetFileSystemHelper::getAssetsDirectory() const
{
    return m_pFileSystemHelper->getAssetsDirectory();
}

QDir TAssetFileSystemHelper::getSoundsDirectory() const
{
    return m_pFileSystemHelper->getSoundsDirectory();
}

void TAssetFileSystemHelper::forEachLocalFileDecideWhetherItShouldBeRetained(
    const std::function<bool(const QString&)>& decide) const
{
    // Tested up front, so that an empty function throws even when the directory holds no files.
    if (!decide)
        throw std::bad_function_call();
    m_pFileSystemHelper->getFileSystemHelper()->forEachFileInDirectory(
        m_assetsDirectory.absolutePath(), [this, &decide](const ::shared::TLocalFileInfo& info) {
            const QString fileName = QFileInfo(info.filePath).fileName();
            if (!decide(fileName))
                removeFileFromAssetsDirectory(fileName);
        });
}

void TAssetFileSystemHelper::removeAssetFile(const TAsset& asset) const
{
    removeFileFromAssetsDirectory(asset.m_Filename);
}

QByteArray TAssetFileSystemHelper::readAssetFile(const TAsset& asset) const
{
    return m_pFileSystemHelper->getFileSystemHelper()->readFile(getAssetFilePath(asset));
}

std::shared_ptr<::shared::TReadOnlyMemoryBlob> TAssetFileSystemHelper::loadAsset(const TAsset& asset) const
{
    const QDir directory = directoryOf(asset);
    const QString path = confinedAssetFilePath(directory, asset.m_Filename);
    auto pBlob = m_pFileSystemHelper->getFileSystemHelper()->loadFile(path);
    // A link inside the directory must not lead out of it either.
    const QString canonicalFile = QFileInfo(pBlob->getFileName()).canonicalFilePath();
    // The folder is resolved like the file. If the folder itself were reached through a link, a
    // resolved file would not begin with the unresolved folder path and would be refused.
    const QString canonicalDirectory = QFileInfo(directory.absolutePath()).canonicalFilePath();
    if (!canonicalFile.isEmpty() && !canonicalDirectory.isEmpty() && !isInside(canonicalFile, canonicalDirectory))
        throwOutside(asset.m_Filename);
    return pBlob;
}

void TAssetFileSystemHelper::writeAssetFile(const TAsset& asset, const QByteArray& data) const
{
    m_pFileSystemHelper->getFileSystemHelper()->writeFile(getAssetFilePath(asset), data);
}

}  // namespace marok::assets
