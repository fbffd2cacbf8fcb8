#pragma once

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

// The game client: the composition root of the long-lived services under the main window's
// placeholder item. For now it holds the start screen and quits when asked to.
class TGameClient : public QObject
{
    Q_OBJECT

public:
    TGameClient(QQmlEngine* engine, QQuickItem* placeholderItem,
                std::shared_ptr<shared::TMarokFileSystemHelper> fileSystemHelper,
                std::shared_ptr<config::TClientOptions> options, std::shared_ptr<config::TMarokConfig> config,
                std::shared_ptr<::shared::TDownloadPool> downloadPool, QObject* parent = nullptr);
    ~TGameClient() override;

    void setPackageIsUpToDate(bool packageIsUpToDate) { m_packageIsUpToDate = packageIsUpToDate; }
    bool packageIsUpToDate() const { return m_packageIsUpToDate; }

    // Switches the bounds checks of the widget items while the window geometry is applied.
    void setTriggerCheckBoundsEnabled(bool enabled);

    void start(int startMode);

public Q_SLOTS:
    void onExitClientRequested();

Q_SIGNALS:
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    void clientReadyToClose();
    void numberOfSidebarsChanged(size_t NewNumber);
    void newLeftAndRightStatusActionBarWidth(int NewWidth);

private:
    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pPlaceholderItem;
    std::shared_ptr<shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<config::TMarokConfig> m_pConfig;
    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    bool m_packageIsUpToDate = false;
};

}  // namespace marok::client
