/*
 * Does the minimap's file work synchronously and reports trouble through null results and log
 * lines. Loading checks what it reads and hands unusable files to the move-aside routines; when a
 * move fails, they record a refusal that the save routines look up before writing. A load can
 * therefore decide what a later save may do, and one mutex guards that shared record. Saving a
 * tile that is not loaded yet runs a load itself, to merge the disk copy beneath the live pixels.
 */
#include "minimap/minimapdiskio.h"

#include "shared/files/fileaside.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>
#include <stdexcept>

namespace marok::minimap {

using marok::protobuf::minimap::MinimapMarkerFileContent;
using marok::worldmap::TWorldMapCoordinate;

namespace {

const QString BROKEN_KIND = QStringLiteral("broken");

// Falls back to a new helper when the given one holds none, so the caller can use the result
// without a null check.
std::shared_ptr<::shared::TFileSystemHelper> fileSystemOf(const marok::shared::TMarokFileSystemHelper& helper)
{
    std::shared_ptr<::shared::TFileSystemHelper> pFileSystem = helper.getFileSystemHelper();
    return pFileSystem ? pFileSystem : std::make_shared<::shared::TFileSystemHelper>();
}

QString coordinateText(const TWorldMapCoordinate& coordinate)
{
    return QStringLiteral("%1,%2,%3").arg(coordinate.x).arg(coordinate.y).arg(coordinate.z);
}

// The null test has to come first, since the others dereference the pointer. A 32-bit image of the
// right size is refused by its format alone.
bool isTileImage(const std::shared_ptr<QImage>& pImage)
{
    return pImage && pImage->format() == QImage::Format_Indexed8 && pImage->width() == TMinimapTile::SIZE
        && pImage->height() == TMinimapTile::SIZE;
}

// Why a present tile file cannot be used; empty when it can.
QString tileFileProblem(const QString& path, const std::shared_ptr<QImage>& pImage)
{
    // Existence is tested first, so that an absent half of a tile is reported as missing and not
    // as an unreadable PNG.
    if (!QFileInfo::exists(path))
        return QStringLiteral("the file '%1' is missing").arg(path);
    if (!pImage)
        return QStringLiteral("the file '%1' is not a readable PNG image").arg(path);
    // The single arg(TMinimapTile::SIZE) fills both %2 places.
    if (!isTileImage(pImage))
        return QStringLiteral("the file '%1' is not a %2 x %2 8-bit indexed image").arg(path).arg(TMinimapTile::SIZE);
    return QString();
}

// The name of a temporary file the atomic writer makes beside its target: the target's name, a
// dot and six letters or digits.
bool isTemporaryFileOf(const QString& name, const QRegularExpression& targetPattern)
{
    // "Minimap_Color_1_2_7.png.aB3xY9" ends in such a suffix, and what stands before it is a tile
    // name, so it counts. "notes.backup" has a fitting suffix too, but "notes" fails the target
    // pattern and the file stays.
    static const QRegularExpression SUFFIX(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch suffix = SUFFIX.match(name);
    return suffix.hasMatch() && targetPattern.match(name.left(suffix.capturedStart())).hasMatch();
}

}  // namespace

TMinimapDiskIO::TMinimapDiskIO(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                               QObject* pParent)
    : QObject(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    // Signals that cross threads through queued connections need their argument types registered.
    // The name given for the marker content is spelled as in the signal's declaration, because it
    // is looked up by that text.
    registerMinimapTileMetaTypes();
    qRegisterMetaType<MinimapMarkerFileContent>("marok::protobuf::minimap::MinimapMarkerFileContent");
}

TMinimapDiskIO::~TMinimapDiskIO() = default;

// A null result stands both for a tile without files and for one whose files were just found
// unusable; only the second case logs a warning and touches the disk.
std::shared_ptr<TMinimapTile> TMinimapDiskIO::loadTileFromDisk(const TWorldMapCoordinate& origin)
{
    const QString colorPath = m_pFileSystemHelper->getMinimapColorTilePath(origin);
    const QString costPath = m_pFileSystemHelper->getMinimapWaypointCostTilePath(origin);
    // A tile nobody saved yet is no error.
    if (!QFileInfo::exists(colorPath) && !QFileInfo::exists(costPath))
        return nullptr;
    QString problem;
    try {
        const std::shared_ptr<QImage> pColors = m_pFileSystemHelper->loadMinimapColorTile(origin);
        const std::shared_ptr<QImage> pCosts = m_pFileSystemHelper->loadMinimapWaypointCostTile(origin);
        // A tile needs both images. If only the colour file exists, the cost check reports the
        // other as missing, the load fails, and the colour file is moved aside.
        problem = tileFileProblem(colorPath, pColors);
        if (problem.isEmpty())
            problem = tileFileProblem(costPath, pCosts);
        if (problem.isEmpty())
            return std::make_shared<TMinimapTile>(origin, *pColors, *pCosts);
    } catch (const std::runtime_error& error) {
        problem = QString::fromUtf8(error.what());
    }
    qWarning().noquote() << "Failed to load minimap tile at coordinate" << coordinateText(origin)
                         << "due to:" << problem;
    // Clears the two names for a later save, or records the refusal that blocks it.
    moveDamagedTileFilesAside(origin);
    return nullptr;
}

void TMinimapDiskIO::saveTileToDisk(const std::shared_ptr<TMinimapTile>& pTile)
{
    if (!pTile)
        return;
    const TWorldMapCoordinate origin = pTile->getCoordinate();
    // Checked before the load below, so a tile already refused costs no disk access.
    if (isTileRefused(origin))
        return;
    // A tile whose disk copy was never read (the client closed while the read ran) would
    // otherwise replace the older exploration on disk; the live pixels win where both know.
    std::shared_ptr<TMinimapTile> pToWrite = pTile;
    if (!pTile->isLoaded()) {
        if (const auto pOnDisk = loadTileFromDisk(origin)) {
            // The merge goes into a new tile object, since the caller may still be using the one
            // it passed in.
            pToWrite = std::make_shared<TMinimapTile>(*pTile);
            pToWrite->fillUnknownFrom(*pOnDisk);
        }
        // The load above may itself have found damaged files it could not move, and refused the
        // tile only then. Without this second check the writes below would replace those files.
        if (isTileRefused(origin))
            return;
    }
    try {
        m_pFileSystemHelper->saveMinimapColorTile(origin, pToWrite->getColorImage());
        m_pFileSystemHelper->saveMinimapWaypointCostTile(origin, pToWrite->getWaypointCostImage());
    } catch (const std::runtime_error& error) {
        // A failed write ends here in the log; the caller gets no result to test.
        qWarning().noquote() << "Failed to write minimap tile at coordinate" << coordinateText(origin)
                             << "to disk due to:" << QString::fromUtf8(error.what());
    }
}

std::shared_ptr<MinimapMarkerFileContent> TMinimapDiskIO::loadMarkerFileContentFromDisk()
{
    auto pContent = std::make_shared<MinimapMarkerFileContent>();
    QString path;
    try {
        // Throws when the minimap folder cannot be made; the run goes on without markers.
        path = m_pFileSystemHelper->getMinimapMarkersPath();
    } catch (const std::exception& error) {
        qDebug().noquote() << "Did not load any minimap markers from disk due to:" << QString::fromUtf8(error.what());
        // No path is known at this point, so nothing is moved aside and later saves are not
        // refused.
        return nullptr;
    }
    // No file yet means no markers: the fresh, empty content is a success, unlike the null
    // returned for a file that cannot be used.
    if (!QFileInfo::exists(path))
        return pContent;
    QByteArray bytes;
    try {
        // Unlike the helper's readMinimapMarkers, an existing file that cannot be opened is an
        // error here: taking it as empty would let the next save replace the user's markers.
        bytes = fileSystemOf(*m_pFileSystemHelper)->readFile(path);
    } catch (const std::runtime_error& error) {
        const QString text = QString::fromUtf8(error.what());
        qDebug().noquote() << "Did not load any minimap markers from disk due to:" << text;
        moveDamagedMarkersFileAside();
        return nullptr;
    }
    // A failed parse may leave the message partly filled, so null is returned in its place.
    if (!pContent->ParseFromArray(bytes.constData(), bytes.size())) {
        const QString problem = QStringLiteral("the file '%1' is not a minimap markers file").arg(path);
        qDebug().noquote() << "Did not load any minimap markers from disk due to:" << problem;
        moveDamagedMarkersFileAside();
        return nullptr;
    }
    return pContent;
}

void TMinimapDiskIO::saveMarkerFileContentToDisk(const std::shared_ptr<MinimapMarkerFileContent>& pFileContent)
{
    if (!pFileContent)
        return;
    {
        // The lock covers the two flags only; it is released at the end of this block, before the
        // encoding and the file write.
        std::lock_guard<std::mutex> lock(m_refusalsMutex);
        if (m_markerSavesRefused) {
            if (!m_markerRefusalLogged) {
                m_markerRefusalLogged = true;
                qWarning().noquote() << "Minimap markers are not saved in this run: the damaged markers file"
                                     << m_pFileSystemHelper->getMinimapMarkersPath() << "could not be moved aside";
            }
            return;
        }
    }
    try {
        const size_t size = pFileContent->ByteSizeLong();
        // The buffer and the encoder take an int size, so anything above 2147483647 bytes would
        // not survive the cast below. The exception is caught at the end of this same block and
        // logged like a failed write.
        if (size > size_t(std::numeric_limits<int>::max()))
            throw std::runtime_error("The minimap markers are too large to be saved.");
        // The buffer can start uninitialized because it has exactly the encoded size and the
        // encoder fills it.
        QByteArray bytes(int(size), Qt::Uninitialized);
        if (!pFileContent->SerializeToArray(bytes.data(), bytes.size()))
            throw std::runtime_error("The minimap markers could not be encoded.");
        m_pFileSystemHelper->writeMinimapMarkers(bytes);
    } catch (const std::runtime_error& error) {
        qWarning().noquote() << "Failed to write minimap markers to disk due to:" << QString::fromUtf8(error.what());
    }
}

// Moves both files even if only one was damaged, since neither makes a tile without the other.
void TMinimapDiskIO::moveDamagedTileFilesAside(const TWorldMapCoordinate& origin)
{
    bool allMoved = true;
    for (const QString& path : {m_pFileSystemHelper->getMinimapColorTilePath(origin),
                                m_pFileSystemHelper->getMinimapWaypointCostTilePath(origin)}) {
        // An absent file needs no move and does not count as a failure.
        if (!QFileInfo::exists(path))
            continue;
        const QString keptPath = moveFileAside(path);
        if (keptPath.isEmpty()) {
            allMoved = false;
            qWarning().noquote() << "Could not move the damaged minimap file" << path << "aside; the tile at coordinate"
                                 << coordinateText(origin) << "is not saved in this run";
        } else {
            qWarning().noquote() << "Moved the damaged minimap file" << path << "to" << keptPath;
        }
    }
    // One file left in place refuses the whole tile: if the colour file moved and the cost file
    // did not, later saves write neither.
    if (!allMoved) {
        std::lock_guard<std::mutex> lock(m_refusalsMutex);
        m_refusedTileOrigins.insert(origin);
    }
}

void TMinimapDiskIO::moveDamagedMarkersFileAside()
{
    const QString path = m_pFileSystemHelper->getMinimapMarkersPath();
    const QString keptPath = moveFileAside(path);
    if (!keptPath.isEmpty()) {
        qWarning().noquote() << "Moved the damaged minimap markers file" << path << "to" << keptPath;
        return;
    }
    qWarning().noquote() << "Could not move the damaged minimap markers file" << path
                         << "aside; minimap markers are not saved in this run";
    std::lock_guard<std::mutex> lock(m_refusalsMutex);
    m_markerSavesRefused = true;
    // The warning above already serves as the one notice for this run, so later saves return
    // silently.
    m_markerRefusalLogged = true;
}

// The callers read an empty result as failure and then refuse further saves, so an override has to
// keep to that.
QString TMinimapDiskIO::moveFileAside(const QString& path) const
{
    return ::shared::moveFileAside(path, BROKEN_KIND);
}

// Takes the mutex itself, and std::mutex is not recursive, so it must not be called with the lock
// held.
bool TMinimapDiskIO::isTileRefused(const TWorldMapCoordinate& origin)
{
    std::lock_guard<std::mutex> lock(m_refusalsMutex);
    return m_refusedTileOrigins.count(origin) > 0;
}

// Has to run before this run's first write: a temporary file that is still being written has the
// same kind of name and would be deleted.
void TMinimapDiskIO::removeLeftoverTemporaryFiles()
{
    QDir directory = m_pFileSystemHelper->getMinimapDirectory();
    const QString markersName = QFileInfo(m_pFileSystemHelper->getMinimapMarkersPath()).fileName();
    // Accepts names such as "Minimap_WaypointCost_-5_12_7.png", with an optional minus sign on
    // each number, or the exact markers file name. That name is escaped so that its dot matches
    // only a dot.
    const QRegularExpression targetPattern(
        QStringLiteral("^(Minimap_(Color|WaypointCost)_-?\\d+_-?\\d+_-?\\d+\\.png|%1)$")
            .arg(QRegularExpression::escape(markersName)));
    int removed = 0;
    // entryList returns a finished list of names, so removing files inside the loop does not
    // disturb it.
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden)) {
        if (!isTemporaryFileOf(name, targetPattern))
            continue;
        if (directory.remove(name))
            ++removed;
        else
            qWarning().noquote() << "Could not remove the temporary minimap file" << directory.filePath(name);
    }
    if (removed > 0)
        qWarning().noquote() << QStringLiteral("Removed %1 temporary minimap files left by an earlier run in %2")
                                    .arg(removed)
                                    .arg(directory.absolutePath());
}

}  // namespace marok::minimap
