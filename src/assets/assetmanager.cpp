/*
 * Drives the loading of all assets as a state machine that starts with the two catalogues. Once
 * both are read, their entries are requested from the loader, and each loaded file is passed on by
 * signal. Sets of file names record what is expected, loaded, settled and rejected; loading is
 * complete when the settled names equal the expected ones. A consumer may ask for more assets
 * during a delivery, which enlarges the expected set before completion is checked. The sets have
 * no lock, so the slots must run on one thread.
 */
#include "assets/assetmanager.h"

#include "assets/assetasyncloader.h"
#include "assets/catalogdocument.h"
#include "assets/contentcatalog.h"
#include "assets/soundcatalog.h"
#include "shared/files/readonlymemoryblob.h"

#include <QStringList>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace marok::assets {

// Both names must stay defined above CATALOGS. Objects in one source file are initialised in the
// order of their definition, and CATALOGS copies these strings.
const QString TAssetManager::CONTENT_CATALOG_FILENAME = QStringLiteral("catalog-content.json");
const QString TAssetManager::SOUND_CATALOG_FILENAME = QStringLiteral("catalog-sound.json");

namespace {

const char* const NO_APPEARANCES_TEXT = "The catalogue lists no appearances.";

// The catalogues in the order they are requested, and their failures are reported.
const TAsset CATALOGS[] = {TAsset(AssetTypeContentCatalog, TAssetManager::CONTENT_CATALOG_FILENAME),
                           TAsset(AssetTypeSoundCatalog, TAssetManager::SOUND_CATALOG_FILENAME)};
constexpr int CATALOG_COUNT = int(sizeof(CATALOGS) / sizeof(CATALOGS[0]));

// Gives the position in CATALOGS by type alone: 0 for the content catalogue, 1 for the sound
// catalogue, -1 for an asset that is no catalogue.
int catalogIndex(const TAsset& asset)
{
    for (int index = 0; index < CATALOG_COUNT; ++index)
        if (CATALOGS[index].m_Type == asset.m_Type)
            return index;
    return -1;
}

}  // namespace

// The text brings its own leading space, so a message still reads well without a loader: "Failed
// to load asset 'a.png': reason" instead of "Failed to load asset 'a.png' from 'folder': reason".
QString TAssetManager::folderText(const TAsset& asset, const char* preposition) const
{
    if (!m_pLoader)
        return QString();
    return QStringLiteral(" %1 '%2'").arg(QLatin1String(preposition), m_pLoader->assetDirectoryPath(asset));
}

QString TAssetManager::loadFailureText(const TAsset& asset, const QString& reason) const
{
    // One arg call with all three values fills the places in a single pass. With chained calls, a
    // file name containing "%2" would itself be filled in.
    return QStringLiteral("Failed to load asset '%1'%2: %3").arg(asset.m_Filename, folderText(asset, "from"), reason);
}

QString TAssetManager::decodeFailureText(const TAsset& asset, const char* reason) const
{
    return QStringLiteral("Failed to decode data from '%1'%2: %3")
        .arg(asset.m_Filename, folderText(asset, "in"), QString::fromUtf8(reason));
}

TAssetManager::TAssetManager(std::shared_ptr<TAssetAsyncLoader> pLoader, QObject* pParent)
    : QObject(pParent)
    , m_pLoader(std::move(pLoader))
    , m_pContentCatalog(std::make_shared<TContentCatalog>())
{
    registerAssetMetaTypes();
    ::shared::registerNormalizedProgressMetaType();
    if (m_pLoader) {
        connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoaded, this, &TAssetManager::assetLoaded);
        connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoadError, this, &TAssetManager::assetLoadError);
        connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoadErrorIgnored, this,
                &TAssetManager::assetLoadErrorIgnored);
    }
}

TAssetManager::~TAssetManager() = default;

void TAssetManager::reportError(const QString& text)
{
    // Logged where it is shown, so that the log holds it once.
    Q_EMIT error(text);
}

// Records the outcome of one catalogue, with an empty text for success. The first answer for a
// catalogue counts and later ones are ignored. Nothing is reported until both have answered: if
// the sound catalogue fails first, its text waits for the content catalogue's outcome.
void TAssetManager::settleCatalog(const TAsset& catalog, const QString& failure)
{
    const int index = catalogIndex(catalog);
    if (index < 0 || m_catalogAnswers.contains(index))
        return;
    m_catalogAnswers.insert(index, failure);
    if (m_catalogAnswers.size() != CATALOG_COUNT)
        return;
    // One report for the whole failed start, in the order the catalogues were asked for.
    QStringList failures;
    for (const QString& text : std::as_const(m_catalogAnswers))
        if (!text.isEmpty())
            failures.append(text);
    if (!failures.isEmpty())
        reportError(failures.join(QLatin1Char('\n')));
}

void TAssetManager::start()
{
    // The state never returns to INITIAL, so a second call throws, even after a start that failed.
    if (m_State != INITIAL)
        throw std::runtime_error("m_State != INITIAL");
    m_State = LOADING_CATALOGS;
    emitProgressAndCheckCompletion();
    for (const TAsset& catalog : CATALOGS) {
        TAsset request = catalog;
        request.m_Valid = true;
        if (!m_pLoader) {
            reportError(QStringLiteral("Could not add asset '%1' to queue: Loader is already terminated")
                            .arg(request.m_Filename));
            // Leaves after the first catalogue, as the second would only repeat the same report.
            return;
        }
        try {
            m_pLoader->addAssetToQueue(request, true);
        } catch (const std::exception& failure) {
            reportError(decodeFailureText(request, failure.what()));
            return;
        }
    }
}

// Gives up the manager's share of the loader after stopping it; a second call does nothing. Later
// requests find the null pointer and are reported as errors.
void TAssetManager::terminateLoader()
{
    if (!m_pLoader)
        return;
    m_pLoader->stopLoading();
    m_pLoader.reset();
}

// The caller must have checked m_pLoader. The name is noted after queueing, so an asset whose
// queueing throws is not expected and cannot hold up completion. A file name requested twice is
// expected once.
void TAssetManager::requestAsset(const TAsset& asset, bool prioritized)
{
    m_pLoader->addAssetToQueue(asset, prioritized);
    m_expectedAssets.insert(asset.m_Filename);
}

void TAssetManager::onNewAdditionalAssetToLoad(marok::assets::TAsset AssetToLoad, bool Prioritized)
{
    if (!m_pLoader) {
        reportError(QStringLiteral("Could not add asset '%1' to queue: Loader is already terminated")
                        .arg(AssetToLoad.m_Filename));
        return;
    }
    try {
        requestAsset(AssetToLoad, Prioritized);
    } catch (const std::exception& failure) {
        reportError(loadFailureText(AssetToLoad, QString::fromUtf8(failure.what())));
    }
}

void TAssetManager::loadCatalog(const TAsset& asset, const ::shared::TReadOnlyMemoryBlob& blob)
{
    if (asset.m_Type == AssetTypeContentCatalog) {
        // Filled and checked as a separate object, so a catalogue that fails to read or lists no
        // appearances leaves the current one in place.
        auto pCatalog = std::make_shared<TContentCatalog>();
        readCatalogData(*pCatalog, blob.getData());
        // The user interface starts on the appearances: without them the start would wait for ever.
        const auto& entries = pCatalog->getEntries();
        if (std::none_of(entries.begin(), entries.end(),
                         [](const TAsset& entry) { return entry.m_Type == AssetTypeAppearances; }))
            throw std::runtime_error(NO_APPEARANCES_TEXT);
        m_pContentCatalog = std::move(pCatalog);
        m_contentCatalogLoaded = true;
    } else if (asset.m_Type == AssetTypeSoundCatalog) {
        auto pCatalog = std::make_shared<TSoundCatalog>();
        readCatalogData(*pCatalog, blob.getData());
        m_pSoundCatalog = std::move(pCatalog);
    }
}

void TAssetManager::requestCatalogEntries()
{
    // Set before the requests, because assetLoaded decides by the state whether a file is read as
    // a catalogue or delivered to the handler.
    m_State = LOADING_ASSETS;
    if (m_pLoader) {
        // The appearances and the sound metadata go to the priority deque, so they are opened
        // ahead of the mass of other entries.
        for (const TAsset& entry : m_pContentCatalog->getEntries())
            requestAsset(entry, entry.m_Type == AssetTypeAppearances);
        for (const TAsset& entry : m_pSoundCatalog->getEntries())
            requestAsset(entry, entry.m_Type == AssetTypeSounds);
    }
    // Requesting an entry only queues it, so the handler receives the metadata before the first
    // delivery, as the appearances require.
    Q_EMIT spritesheetMetadataComplete(m_pContentCatalog->getSpritesheetsMetadataManager());
}

void TAssetManager::deliverAsset(const TAsset& asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pBlob)
{
    // Forgets a refusal from an earlier delivery of the same file; otherwise a new delivery that
    // succeeds would still count as refused.
    m_rejectedAssets.remove(asset.m_Filename);
    Q_EMIT assetDataAccessible(asset, pBlob);
    // The handler is connected directly: a refusal has arrived by now, and the asset stays unsettled.
    if (m_rejectedAssets.contains(asset.m_Filename))
        return;
    // Noted after the signal. Further assets requested by the consumer are in the expected set by
    // now, so settling this one cannot complete the loading too early.
    m_loadedAssets.insert(asset.m_Filename);
    m_settledAssets.insert(asset.m_Filename);
    if (asset.m_Type == AssetTypeAppearances && m_State == LOADING_ASSETS)
        m_State = APPEARANCES_LOADED;
}

void TAssetManager::assetLoaded(marok::assets::TAsset Asset,
                                std::shared_ptr<::shared::TReadOnlyMemoryBlob> ReadOnlyMemoryBlob)
{
    switch (m_State) {
    case LOADING_CATALOGS:
        try {
            if (!ReadOnlyMemoryBlob)
                throw std::runtime_error("no data");
            loadCatalog(Asset, *ReadOnlyMemoryBlob);
        } catch (const std::exception& failure) {
            settleCatalog(Asset, decodeFailureText(Asset, failure.what()));
            return;
        }
        settleCatalog(Asset, QString());
        // Runs after each catalogue that was read, and holds for the second one, whichever that
        // is. When either catalogue failed, the state stays LOADING_CATALOGS and no entries are
        // requested.
        if (m_contentCatalogLoaded && m_pContentCatalog->isValid() && m_pSoundCatalog && m_pSoundCatalog->isValid())
            requestCatalogEntries();
        emitProgressAndCheckCompletion();
        return;
    case LOADING_ASSETS:
    case APPEARANCES_LOADED:
        deliverAsset(Asset, ReadOnlyMemoryBlob);
        emitProgressAndCheckCompletion();
        return;
    // Files that arrive before the start or after completion are dropped without a signal.
    default:
        return;
    }
}

void TAssetManager::assetLoadError(marok::assets::TAsset Asset, std::string ErrorText)
{
    const QString text = loadFailureText(Asset, QString::fromStdString(ErrorText));
    // A catalogue's failure is held back for the joint report. Any other failure is reported at
    // once and does not settle its asset, so an expected file that failed keeps assetsComplete
    // from being sent.
    if (m_State == LOADING_CATALOGS && catalogIndex(Asset) >= 0)
        settleCatalog(Asset, text);
    else
        reportError(text);
}

void TAssetManager::onAssetDataRejected(marok::assets::TAsset Asset, QString Reason)
{
    // Read back by deliverAsset as soon as its signal returns, so the name must be in the set
    // before this slot ends.
    m_rejectedAssets.insert(Asset.m_Filename);
    reportError(loadFailureText(Asset, Reason));
}

void TAssetManager::assetLoadErrorIgnored(marok::assets::TAsset Asset)
{
    if (m_State != LOADING_ASSETS && m_State != APPEARANCES_LOADED)
        return;
    // Settled but not loaded: the file no longer holds up completion, yet it does not count
    // towards the progress.
    m_settledAssets.insert(Asset.m_Filename);
    emitProgressAndCheckCompletion();
}

void TAssetManager::emitProgressAndCheckCompletion()
{
    if (m_State == INITIAL || m_State == LOADING_CATALOGS)
        Q_EMIT normalizedProgress(::shared::NormalizedProgress{0, 1});
    else
        Q_EMIT normalizedProgress(::shared::NormalizedProgress{
            m_loadedAssets.size(), static_cast<int>(m_pContentCatalog->getEntries().size())});
    // Containment and equal size together mean that both sets are equal. With a, b and c expected,
    // settled a and b fail on size, and settled a, b and x fail on containment. The empty check
    // prevents completion before anything has settled.
    if (m_State == COMPLETE || m_settledAssets.isEmpty() || !m_expectedAssets.contains(m_settledAssets)
        || m_settledAssets.size() != m_expectedAssets.size())
        return;
    // Set before the signal, so a slot that leads back here finds COMPLETE and assetsComplete is
    // not sent twice.
    m_State = COMPLETE;
    qDebug().noquote() << "Asset loading complete";
    Q_EMIT assetsComplete();
}

}  // namespace marok::assets
