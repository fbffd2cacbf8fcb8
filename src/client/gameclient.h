#pragma once

#include "client/gameclientbase.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <cstddef>
#include <memory>

class QQmlEngine;


namespace shared {
class TDownloadPool;
}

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

    // Runs the init phases and hands the placeholder's window to the composition root.
    void start(int startMode);

public Q_SLOTS:
    void onExitClientRequested();

Q_SIGNALS:
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    void clientReadyToClose();
    void numberOfSidebarsChanged(size_t NewNumber);
    void newLeftAndRightStatusActionBarWidth(int NewWidth);

private:
    QPointer<QQuickItem> m_pPlaceholderItem;
    ::shared::TDownloadPool* m_pDownloadPool;
    bool m_packageIsUpToDate = false;
};

}  // namespace marok::client
