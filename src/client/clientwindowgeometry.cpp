#include "client/clientwindowgeometry.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <limits>

namespace marok::client {

namespace {

const QPoint OFF_SCREEN_REPLACEMENT_POSITION(20, 20);
// The longest side Qt gives a window.
constexpr qint64 LARGEST_WINDOW_LENGTH = (1 << 24) - 1;

// Qt's platform function that keeps a border on full-screen windows; absent on most platforms.
using TSetHasBorderInFullScreen = void (*)(QWindow*, bool);

void setHasBorderInFullScreen(QWindow* window)
{
    const auto function = reinterpret_cast<TSetHasBorderInFullScreen>(
        QGuiApplication::platformFunction(QByteArrayLiteral("WindowsSetHasBorderInFullScreen")));
    if (function != nullptr && window != nullptr)
        function(window, true);
}

// A stored length cut to `limit` (none when not positive) and raised to `minimum`, within
// the largest window Qt accepts.
qint64 fittedLength(qint64 stored, int limit, int minimum)
{
    qint64 length = limit > 0 ? std::min<qint64>(stored, limit) : stored;
    length = std::max<qint64>(length, minimum);
    return std::clamp<qint64>(length, 1, LARGEST_WINDOW_LENGTH);
}

TScreenAreas screenAreasOf(const QWindow* window)
{
    TScreenAreas areas;
    if (window->screen() != nullptr) {
        areas.target = window->screen()->availableGeometry();
        for (const QScreen* screen : window->screen()->virtualSiblings())
            areas.screens.push_back(screen->availableGeometry());
    }
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        areas.primary = primary->availableGeometry();
        areas.screens.push_back(areas.primary);
    }
    return areas;
}

bool overlaps(qint64 start, qint64 length, qint64 areaStart, qint64 areaLength)
{
    return areaLength > 0 && start < areaStart + areaLength && areaStart < start + length;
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
    case Qt::WindowMaximized:
        options.isMaximized = true;
        break;
    case Qt::WindowMinimized:
    case Qt::WindowFullScreen:
        return std::nullopt;
    default:
        break;
    }
    return options;
}

std::optional<QRect> storedGeometryToApply(const config::TClientWindowOptions& stored, const TScreenAreas& screens,
                                           const QSize& minimumSize)
{
    if (stored.width <= 0 || stored.height <= 0)
        return std::nullopt;
    const QRect sizeLimit = screens.target.isValid() ? screens.target : screens.primary;
    qint64 width = fittedLength(stored.width, sizeLimit.isValid() ? sizeLimit.width() : 0, minimumSize.width());
    qint64 height = fittedLength(stored.height, sizeLimit.isValid() ? sizeLimit.height() : 0, minimumSize.height());
    qint64 x = stored.positionX;
    qint64 y = stored.positionY;

    const bool onAScreen = std::any_of(screens.screens.begin(), screens.screens.end(), [&](const QRect& screen) {
        return overlaps(x, width, screen.x(), screen.width()) && overlaps(y, height, screen.y(), screen.height());
    });
    if (!onAScreen && screens.primary.isValid()) {
        const QRect& primary = screens.primary;
        width = fittedLength(width, primary.width(), minimumSize.width());
        height = fittedLength(height, primary.height(), minimumSize.height());
        x = primary.x() + std::clamp<qint64>(primary.width() - width, 0, OFF_SCREEN_REPLACEMENT_POSITION.x());
        y = primary.y() + std::clamp<qint64>(primary.height() - height, 0, OFF_SCREEN_REPLACEMENT_POSITION.y());
    }
    // QRect adds the size to the position in int.
    x = std::clamp<qint64>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - width);
    y = std::clamp<qint64>(y, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - height);
    return QRect(int(x), int(y), int(width), int(height));
}

QRect firstWindowGeometry(const QSize& defaultSize, const TScreenAreas& screens, const QSize& minimumSize)
{
    const QRect area = screens.target.isValid() ? screens.target : screens.primary;
    if (!area.isValid())
        return QRect(QPoint(0, 0), defaultSize);
    const QSize size(int(fittedLength(defaultSize.width(), area.width(), minimumSize.width())),
                     int(fittedLength(defaultSize.height(), area.height(), minimumSize.height())));
    // A minimum larger than the screen keeps the top left corner, with the title bar, on it.
    const QPoint topLeft(area.x() + std::max(0, (area.width() - size.width()) / 2),
                         area.y() + std::max(0, (area.height() - size.height()) / 2));
    return QRect(topLeft, size);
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
    // The size the window's own document gives, before anything is applied.
    m_defaultSize = window != nullptr ? window->size() : QSize();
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
    const TScreenAreas screens = screenAreasOf(window);
    if (const auto geometry = storedGeometryToApply(stored, screens, window->minimumSize()))
        window->setGeometry(*geometry);
    else
        window->setGeometry(firstWindowGeometry(m_defaultSize, screens, window->minimumSize()));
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
        m_storedOptionsConnection = connect(m_pOptions, &config::TClientOptions::clientWindowOptionsChanged, this,
                                            &TClientWindowGeometryKeeper::applyStoredWindowGeometry);
}

void TClientWindowGeometryKeeper::setBoundsChecksEnabled(bool enabled)
{
    if (m_setBoundsChecksEnabled)
        m_setBoundsChecksEnabled(enabled);
}

}  // namespace marok::client
