#pragma once

#include "client/gameclientbase.h"
#include "shared/assets/asset.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <cstddef>
#include <memory>

class QQmlEngine;


namespace shared {
class TDownloadPool;
class TReadOnlyMemoryBlob;
}  // namespace shared


namespace marok::config {
class TClientOptions;
class TMarokConfig;
}  // namespace marok::config

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::client {

// The game client: builds the long-lived services through its composition root and holds the
// start screen under the main window's placeholder item. For now it quits when asked to.
class TGameClient : public TGameClientBase
{
    Q_OBJECT

public:
    // The options are shared with the composition root, which hands them on to its services.
    // The download pool (none: no downloads) is the application's, which outlives the game
    // client.
    TGameClient(QQmlEngine* engine, QQuickItem* placeholderItem,
                std::shared_ptr<shared::TMarokFileSystemHelper> fileSystemHelper,
                std::shared_ptr<config::TClientOptions> options, std::shared_ptr<config::TMarokConfig> config,
                ::shared::TDownloadPool* pDownloadPool, QObject* parent = nullptr);
    ~TGameClient() override;

    void setPackageIsUpToDate(bool packageIsUpToDate) { m_packageIsUpToDate = packageIsUpToDate; }
    bool packageIsUpToDate() const { return m_packageIsUpToDate; }

    // Switches the bounds checks of the widget items while the window geometry is applied.
    void setTriggerCheckBoundsEnabled(bool enabled);

    // Runs the init phases, hands the placeholder's window to the composition root and starts
    // loading the assets in the background.
    void start(int startMode);

    // Whether the user-interface start has run (after the appearances asset arrived).
    bool isUserInterfaceStarted() const { return m_UserInterfaceStarted; }

public Q_SLOTS:
    void onExitClientRequested();
    // The first appearances asset disconnects this slot and starts the user interface from a
    // zero-delay single shot, while the other assets keep arriving.
    void onAssetFinishedLoading(const marok::assets::TAsset& Asset,
                                const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pBlob);

Q_SIGNALS:
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    void userInterfaceStarted();
    void clientReadyToClose();
    void numberOfSidebarsChanged(size_t NewNumber);
    void newLeftAndRightStatusActionBarWidth(int NewWidth);

private:
    void startUserInterface();

    QPointer<QQuickItem> m_pPlaceholderItem;
    ::shared::TDownloadPool* m_pDownloadPool;
    bool m_packageIsUpToDate = false;
    bool m_UserInterfaceStarted = false;
    QMetaObject::Connection m_AssetFinishedLoadingConnection;
};

}  // namespace marok::client
