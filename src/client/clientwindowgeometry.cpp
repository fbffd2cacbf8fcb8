#include "client/clientwindowgeometry.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QtDebug>

#include <exception>

namespace marok::client {

namespace {

const QPoint OFF_SCREEN_REPLACEMENT_POSITION(20, 20);

// Qt's platform function that keeps a border on full-screen windows; absent on most platforms.
using TSetHasBorderInFullScreen = void (*)(QWindow*, bool);

void setHasBorderInFullScreen(QWindow* window)
{
    const auto function = reinterpret_cast<TSetHasBorderInFullScreen>(
        QGuiApplication::platformFunction(QByteArrayLiteral("WindowsSetHasBorderInFullScreen")));
    if (function != nullptr && window != nullptr)
        function(window, true);
}

}  // namespace

std::optional<config::TClientWindowOptions> clientWindowOptionsAfterChange(const config::TClientWindowOptions& stored,
                                                                           Qt::WindowState state, const QRect& geometry,
                                                                           const QString& screenName)
{
    config::TClientWindowOptions options = stored;
    if (!screenName.isNull())
        options.screenName = screenName;
    switch (state) {
    case Qt::WindowNoState:
        options.positionX = geometry.x();
        options.positionY = geometry.y();
        options.width = geometry.width();
        options.height = geometry.height();
        options.isMaximized = false;
        break;
    case Qt::WindowMaximized: options.isMaximized = true; break;
    case Qt::WindowMinimized:
    case Qt::WindowFullScreen: return std::nullopt;
    default: break;
    }
    return options;
}

std::optional<QRect> storedGeometryToApply(const config::TClientWindowOptions& stored,
                                           const QRect& availableVirtualGeometry)
{
    QRect geometry(stored.positionX, stored.positionY, stored.width, stored.height);
    if (geometry.width() <= 0 || geometry.height() <= 0)
        return std::nullopt;
    if (!geometry.intersects(availableVirtualGeometry))
        geometry.moveTopLeft(OFF_SCREEN_REPLACEMENT_POSITION);
    return geometry;
}

TClientWindowGeometryKeeper::TClientWindowGeometryKeeper(config::TClientOptions& options, QObject* parent)
    : QObject(parent)
    , m_pOptions(&options)
{
    m_reactionTimer.setSingleShot(true);
    m_reactionTimer.setInterval(REACTION_DELAY_MSEC);
    connect(&m_reactionTimer, &QTimer::timeout, this, &TClientWindowGeometryKeeper::storeWindowGeometry);
}

void TClientWindowGeometryKeeper::attachWindow(QQuickWindow* window)
{
    m_pWindow = window;
    applyStoredWindowGeometry();
    followStoredOptions(true);
    const auto restart = &TClientWindowGeometryKeeper::startClientWindowChangedReactionTimer;
    connect(window, &QWindow::xChanged, this, restart);
    connect(window, &QWindow::yChanged, this, restart);
    connect(window, &QWindow::widthChanged, this, restart);
    connect(window, &QWindow::heightChanged, this, restart);
    connect(window, &QWindow::screenChanged, this, restart);
    connect(window, &QWindow::windowStateChanged, this, restart);
    if (window->screen() != nullptr)
        connect(window->screen(), &QScreen::virtualGeometryChanged, this, restart);
}

void TClientWindowGeometryKeeper::setBoundsChecksSwitch(std::function<void(bool)> setBoundsChecksEnabled)
{
    m_setBoundsChecksEnabled = std::move(setBoundsChecksEnabled);
}

void TClientWindowGeometryKeeper::applyStoredWindowGeometry()
{
    try {
        applyStoredWindowGeometryOrThrow();
    } catch (const std::exception& error) {
        qWarning() << "Could not apply the stored window geometry:" << error.what();
    }
}

void TClientWindowGeometryKeeper::applyStoredWindowGeometryOrThrow()
{
    QQuickWindow* window = m_pWindow.data();
    setHasBorderInFullScreen(window);
    const config::TClientWindowOptions stored = m_pOptions->getClientWindowOptions();
    const int mapWindowHeight = m_pOptions->getIntOption(config::EClientOption::MapWindowHeight);
    if (window == nullptr)
        return;

    if (QScreen* current = window->screen()) {
        for (QScreen* sibling : current->virtualSiblings()) {
            if (sibling->name() == stored.screenName) {
                window->setScreen(sibling);
                break;
            }
        }
    }
    setBoundsChecksEnabled(false);
    window->setWindowState(Qt::WindowNoState);
    const QRect available = window->screen() != nullptr ? window->screen()->availableVirtualGeometry() : QRect();
    if (const auto geometry = storedGeometryToApply(stored, available))
        window->setGeometry(*geometry);
    if (stored.isMaximized)
        window->setWindowState(Qt::WindowMaximized);
    if (stored.isBorderless)
        window->setWindowState(Qt::WindowFullScreen);
    setBoundsChecksEnabled(true);

    // Listeners of the map height lay out again once the new geometry is in place.
    QPointer<config::TClientOptions> weakOptions = m_pOptions;
    QTimer::singleShot(0, qApp, [weakOptions, mapWindowHeight]() {
        config::TClientOptions* const options = weakOptions.data();
        if (options == nullptr)
            return;
        try {
            options->setIntOption(config::EClientOption::MapWindowHeight, mapWindowHeight - 1);
            options->setIntOption(config::EClientOption::MapWindowHeight, mapWindowHeight);
        } catch (const std::exception& error) {
            qWarning() << "Could not renew the map window height:" << error.what();
        }
    });
}

void TClientWindowGeometryKeeper::startClientWindowChangedReactionTimer()
{
    m_reactionTimer.start();
}

void TClientWindowGeometryKeeper::storeWindowGeometry()
{
    try {
        storeWindowGeometryOrThrow();
    } catch (const std::exception& error) {
        followStoredOptions(true);
        qWarning() << "Could not store the window geometry:" << error.what();
    }
}

void TClientWindowGeometryKeeper::storeWindowGeometryOrThrow()
{
    QQuickWindow* window = m_pWindow.data();
    if (window == nullptr)
        return;
    const QString screenName = window->screen() != nullptr ? window->screen()->name() : QString();
    const auto options = clientWindowOptionsAfterChange(m_pOptions->getClientWindowOptions(), window->windowState(),
                                                        window->geometry(), screenName);
    if (!options.has_value())
        return;
    // Our own store must not re-apply the geometry it just read.
    followStoredOptions(false);
    m_pOptions->setClientWindowOptions(*options);
    followStoredOptions(true);
}

void TClientWindowGeometryKeeper::followStoredOptions(bool follow)
{
    disconnect(m_storedOptionsConnection);
    if (follow)
        m_storedOptionsConnection =
            connect(m_pOptions, &config::TClientOptions::clientWindowOptionsChanged, this,
                    &TClientWindowGeometryKeeper::applyStoredWindowGeometry);
}

void TClientWindowGeometryKeeper::setBoundsChecksEnabled(bool enabled)
{
    if (m_setBoundsChecksEnabled)
        m_setBoundsChecksEnabled(enabled);
}

}  // namespace marok::client
