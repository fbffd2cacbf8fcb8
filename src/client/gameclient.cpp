#include "client/gameclient.h"

#include "assets/assetmanager.h"
#include "config/clientoptions.h"
#include "config/marokconfig.h"
#include "shared/network/downloadpool.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QQuickItem>
#include <QTimer>
#include <QtDebug>

namespace marok::client {

TGameClient::TGameClient(QQmlEngine* engine, QQuickItem* placeholderItem,
                         std::shared_ptr<shared::TMarokFileSystemHelper> fileSystemHelper,
                         std::shared_ptr<config::TClientOptions> options, std::shared_ptr<config::TMarokConfig> config,
                         ::shared::TDownloadPool* pDownloadPool, QObject* parent)
    : TGameClientBase(engine, std::move(fileSystemHelper), std::move(options), std::move(config), parent)
    , m_pPlaceholderItem(placeholderItem)
    , m_pDownloadPool(pDownloadPool)
{
    if (const auto pOptions = getClientOptions())
        connect(pOptions.get(), &config::TClientOptions::failedToSaveClientOptions, this,
                &TGameClient::showErrorAsPopupAndCriticalLog);
}

TGameClient::~TGameClient() = default;

void TGameClient::setTriggerCheckBoundsEnabled(bool enabled)
{
    if (m_pPlaceholderItem.isNull())
        return;
    for (QQuickItem* item : m_pPlaceholderItem->childItems())
        if (item->property("triggerCheckBoundsEnabled").isValid())
            item->setProperty("triggerCheckBoundsEnabled", enabled);
}

void TGameClient::start(int startMode)
{
    Q_UNUSED(startMode)
    initialize();
    // Until the client builds its user interface, the window it will live in is handed over
    // at once, so that the composition root's window phases run in every start.
    setMainWindow(m_pPlaceholderItem.isNull() ? nullptr : m_pPlaceholderItem->window());

    const auto pAssetManager = getAssetManager();
    // The manager logs the reason at critical level; the user sees it in the error popup.
    connect(pAssetManager.get(), &assets::TAssetManager::error, this, &TGameClient::showErrorAsPopupAndCriticalLog);
    m_AssetFinishedLoadingConnection = connect(pAssetManager.get(), &assets::TAssetManager::assetDataAccessible, this,
                                               &TGameClient::onAssetFinishedLoading);
    pAssetManager->start();
}

void TGameClient::onAssetFinishedLoading(const marok::assets::TAsset& Asset,
                                         const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pBlob)
{
    Q_UNUSED(pBlob)
    if (Asset.m_Type != assets::AssetTypeAppearances)
        return;
    disconnect(m_AssetFinishedLoadingConnection);
    QTimer::singleShot(0, this, &TGameClient::startUserInterface);
}

void TGameClient::startUserInterface()
{
    if (m_UserInterfaceStarted)
        return;
    m_UserInterfaceStarted = true;
    qInfo().noquote() << "The appearances are loaded: starting the user interface";
    Q_EMIT userInterfaceStarted();
}

void TGameClient::onExitClientRequested()
{
    // No session to end yet: the client is ready to close at once.
    Q_EMIT clientReadyToClose();
}

}  // namespace marok::client
