/*
 * Restores the client window's position, size and state from the stored options and writes them
 * back when the player changes them. The free functions do the arithmetic on plain rectangles;
 * TClientWindowGeometryKeeper applies their results to the window. Window changes restart a timer
 * whose timeout stores the geometry, while a change of the stored options from elsewhere applies
 * them to the window again. The keeper stops listening to the options during its own store, which
 * keeps the two directions from feeding each other. Once the window manager has added a frame, the
 * window is fitted a second time.
 */
#include "client/clientwindowgeometry.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"

#include <QEvent>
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
    // The function is looked up by name at run time; where the platform has none, the result is
    // null and the call is skipped.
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
    // The minimum is applied after the limit and therefore wins over it: a stored 3000 with limit
    // 600 and minimum 800 gives 800.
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
    // The primary screen may already be among the siblings. Listing it twice does no harm, because
    // the search in storedGeometryToApply wants a strictly larger overlap to change its choice.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        areas.primary = primary->availableGeometry();
        areas.screens.push_back(areas.primary);
    }
    return areas;
}

// How far [start, start + length) and [areaStart, areaStart + areaLength) share, 0 when apart.
qint64 sharedLength(qint64 start, qint64 length, qint64 areaStart, qint64 areaLength)
{
    // For example, [100, 300) and [250, 400) share min(300, 400) - max(100, 250) = 50.
    return std::max<qint64>(0, std::min(start + length, areaStart + areaLength) - std::max(start, areaStart));
}

// A start within [lowest, highest]; one that cannot fit starts at `lowest`, which keeps the title
// bar and the window's top left corner on the screen.
qint64 fittedStart(qint64 start, qint64 lowest, qint64 highest)
{
    // The comparison has to come first, since std::clamp is undefined when its lower bound exceeds
    // the upper one.
    return highest < lowest ? lowest : std::clamp(start, lowest, highest);
}

}  // namespace

// Starts from the stored options, so whatever the new state does not touch, such as the borderless
// flag, is carried over. An empty result means that there is nothing to store.
std::optional<config::TClientWindowOptions> clientWindowOptionsAfterChange(const config::TClientWindowOptions& stored,
                                                                           Qt::WindowState state, const QRect& geometry,
                                                                           const QString& screenName)
{
    config::TClientWindowOptions options = stored;
    // A null name, which the keeper passes for a window without a screen, keeps the stored one.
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
        // The maximized rectangle is deliberately left out: the stored position and size remain
        // those of the last normal window, to which it can return.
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

// Cuts the size to the target screen, finds the screen that the result overlaps most, falls back
// to the primary screen if there is none, and finally fits the window and its frame into the
// chosen screen.
std::optional<QRect> storedGeometryToApply(const config::TClientWindowOptions& stored, const TScreenAreas& screens,
                                           const QSize& minimumSize, const QMargins& frame)
{
    // The caller answers an empty result with firstWindowGeometry.
    if (stored.width <= 0 || stored.height <= 0)
        return std::nullopt;
    const QRect sizeLimit = screens.target.isValid() ? screens.target : screens.primary;
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    // With no valid screen the limit is 0, which fittedLength takes as no limit.
    qint64 width = fittedLength(stored.width, sizeLimit.isValid() ? sizeLimit.width() - frameWidth : 0,
                                minimumSize.width());
    qint64 height = fittedLength(stored.height, sizeLimit.isValid() ? sizeLimit.height() - frameHeight : 0,
                                 minimumSize.height());
    // Held in 64 bits so that adding a length to an extreme stored position cannot overflow.
    qint64 x = stored.positionX;
    qint64 y = stored.positionY;

    // The screen it is shown on: the one it shares the most with.
    const QRect* pShownOn = nullptr;
    qint64 mostShared = 0;
    for (const QRect& screen : screens.screens) {
        const qint64 shared = sharedLength(x, width, screen.x(), screen.width())
            * sharedLength(y, height, screen.y(), screen.height());
        // Of equal overlaps the first screen stays chosen, and a window that touches no screen
        // leaves the pointer null.
        if (shared > mostShared) {
            mostShared = shared;
            pShownOn = &screen;
        }
    }
    if (pShownOn == nullptr && screens.primary.isValid()) {
        const QRect& primary = screens.primary;
        width = fittedLength(width, primary.width() - frameWidth, minimumSize.width());
        height = fittedLength(height, primary.height() - frameHeight, minimumSize.height());
        // Offset by 20 pixels, or by less if the room is short: on a primary screen 1920 wide, a
        // width of 800 starts 20 from the left edge and a width of 1910 starts 10 from it.
        x = primary.x() + std::clamp<qint64>(primary.width() - width, 0, OFF_SCREEN_REPLACEMENT_POSITION.x());
        y = primary.y() + std::clamp<qint64>(primary.height() - height, 0, OFF_SCREEN_REPLACEMENT_POSITION.y());
        pShownOn = &primary;
    }
    // Stored on a larger screen, or in part beside this one: the window and its frame are cut to
    // the screen and moved inside it, so that neither the title bar nor the chat line lies beyond
    // its edges. That screen may be smaller than the one the size was first cut to.
    if (pShownOn != nullptr) {
        const QRect& area = *pShownOn;
        width = fittedLength(width, area.width() - frameWidth, minimumSize.width());
        height = fittedLength(height, area.height() - frameHeight, minimumSize.height());
        // With an area from 0 to 1920, side frames of 5 and a width of 800, the highest start is
        // 1920 - 5 - 800 = 1115, so a stored x of 1500 becomes 1115.
        x = fittedStart(x, qint64(area.x()) + frame.left(), qint64(area.x()) + area.width() - frame.right() - width);
        y = fittedStart(y, qint64(area.y()) + frame.top(), qint64(area.y()) + area.height() - frame.bottom() - height);
    }
    // QRect adds the size to the position in int.
    x = std::clamp<qint64>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - width);
    y = std::clamp<qint64>(y, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() - height);
    return QRect(int(x), int(y), int(width), int(height));
}

QRect firstWindowGeometry(const QSize& defaultSize, const TScreenAreas& screens, const QSize& minimumSize,
                          const QMargins& frame)
{
    const QRect screen = screens.target.isValid() ? screens.target : screens.primary;
    // With no screen to fit into, the default size is used as it is, at the origin.
    if (!screen.isValid())
        return QRect(QPoint(0, 0), defaultSize);
    // The window with its frame is centred on the screen.
    const QRect area = screen.marginsRemoved(frame);
    // A screen of 1920 by 1040 at the origin with a top frame of 30 leaves an area 1010 high
    // starting at y 30. A default height of 700 then puts the window at y 30 + (1010 - 700) / 2 =
    // 185.
    const QSize size(int(fittedLength(defaultSize.width(), area.width(), minimumSize.width())),
                     int(fittedLength(defaultSize.height(), area.height(), minimumSize.height())));
    // A minimum larger than the screen keeps the top left corner, with the title bar, on it.
    const QPoint topLeft(area.x() + std::max(0, (area.width() - size.width()) / 2),
                         area.y() + std::max(0, (area.height() - size.height()) / 2));
    return QRect(topLeft, size);
}

// A window that already fits and meets the minimum comes back unchanged. In an area of 1920 by
// 1040 at the origin with a top frame of 30, a window filling the whole area becomes 1010 high and
// moves down to y 30.
QRect fittedWithFrame(const QRect& geometry, const QMargins& frame, const QRect& area, const QSize& minimumSize)
{
    const QRect inner = area.marginsRemoved(frame);
    const qint64 width = fittedLength(geometry.width(), inner.width(), minimumSize.width());
    const qint64 height = fittedLength(geometry.height(), inner.height(), minimumSize.height());
    const qint64 x = fittedStart(geometry.x(), inner.x(), qint64(inner.x()) + inner.width() - width);
    const qint64 y = fittedStart(geometry.y(), inner.y(), qint64(inner.y()) + inner.height() - height);
    return QRect(int(x), int(y), int(width), int(height));
}

// Stores the address of the options without owning them, so they have to outlive the keeper's use
// of them.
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
    // Applied before the signals below are connected, so this first placement does not start the
    // timer through them.
    applyStoredWindowGeometry();
    followStoredOptions(true);
    const auto restart = &TClientWindowGeometryKeeper::startClientWindowChangedReactionTimer;
    connect(window, &QWindow::xChanged, this, restart);
    connect(window, &QWindow::yChanged, this, restart);
    connect(window, &QWindow::widthChanged, this, restart);
    connect(window, &QWindow::heightChanged, this, restart);
    connect(window, &QWindow::screenChanged, this, restart);
    connect(window, &QWindow::windowStateChanged, this, restart);
    // The frame is known once the window manager has put the shown window into it.
    window->installEventFilter(this);
    if (window->screen() != nullptr)
        connect(window->screen(), &QScreen::virtualGeometryChanged, this, restart);
}

bool TClientWindowGeometryKeeper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_pWindow.data() && (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize))
        fitToFrame();
    // The event is only observed; handing it to the base class lets it go on to the window.
    return QObject::eventFilter(watched, event);
}

void TClientWindowGeometryKeeper::fitToFrame()
{
    QWindow* window = m_pWindow.data();
    if (window == nullptr || !window->isVisible() || window->screen() == nullptr
        || window->windowState() != Qt::WindowNoState)
        return;
    const QMargins frame = window->frameMargins();
    // Acting just when the frame changes leaves the player free to drag the window partly off the
    // screen; otherwise each move would push it back.
    if (frame == m_fittedFrame)
        return;
    // Recorded before setGeometry, whose move and resize events can lead back into this method.
    m_fittedFrame = frame;
    const QRect fitted = fittedWithFrame(window->geometry(), frame, window->screen()->availableGeometry(),
                                         window->minimumSize());
    if (fitted != window->geometry())
        window->setGeometry(fitted);
}

void TClientWindowGeometryKeeper::setBoundsChecksSwitch(std::function<void(bool)> setBoundsChecksEnabled)
{
    m_setBoundsChecksEnabled = std::move(setBoundsChecksEnabled);
}

void TClientWindowGeometryKeeper::applyStoredWindowGeometry()
{
    // This runs as a slot, and Qt does not support exceptions that leave a slot and pass through
    // its signal delivery.
    try {
        applyStoredWindowGeometryOrThrow();
    } catch (const std::exception& error) {
        qWarning() << "Could not apply the stored window geometry:" << error.what();
    }
}

// The order matters: first the screen, then the normal state, then the geometry, and last the
// maximized or full-screen state, which covers the normal rectangle set before it.
void TClientWindowGeometryKeeper::applyStoredWindowGeometryOrThrow()
{
    QWindow* window = m_pWindow.data();
    setHasBorderInFullScreen(window);
    const config::TClientWindowOptions stored = m_pOptions->getClientWindowOptions();
    // Read before the window is resized, so the value written back later is the one from before
    // the change.
    const int mapWindowHeight = m_pOptions->getIntOption(config::EClientOption::MapWindowHeight);
    if (window == nullptr)
        return;

    // This has to precede screenAreasOf, which takes its target from the window's current screen.
    // If no sibling bears the stored name, the window stays where it is.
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
    // Empty until the window manager has framed a shown window; fitToFrame then places it again.
    const QMargins frame = window->frameMargins();
    if (const auto geometry = storedGeometryToApply(stored, screens, window->minimumSize(), frame))
        window->setGeometry(*geometry);
    else
        window->setGeometry(firstWindowGeometry(m_defaultSize, screens, window->minimumSize(), frame));
    // Tells fitToFrame which frame this placement allowed for, so it steps in only when a
    // different one turns up.
    m_fittedFrame = frame;
    if (stored.isMaximized)
        window->setWindowState(Qt::WindowMaximized);
    // Set last, so full screen wins when both flags are stored.
    if (stored.isBorderless)
        window->setWindowState(Qt::WindowFullScreen);
    setBoundsChecksEnabled(true);

    // Listeners of the map height lay out again once the new geometry is in place.
    QPointer<config::TClientOptions> weakOptions = m_pOptions;
    // Runs when control returns to the event loop. Its context is the application, not the keeper,
    // so it also runs if the keeper has gone; the options may have gone too, hence the weak
    // pointer.
    QTimer::singleShot(0, qApp, [weakOptions, mapWindowHeight]() {
        config::TClientOptions* const options = weakOptions.data();
        if (options == nullptr)
            return;
        try {
            // Writing two different values makes sure that at least one differs from the current
            // one: 400 goes to 399 and back to 400.
            options->setIntOption(config::EClientOption::MapWindowHeight, mapWindowHeight - 1);
            options->setIntOption(config::EClientOption::MapWindowHeight, mapWindowHeight);
        } catch (const std::exception& error) {
            qWarning() << "Could not renew the map window height:" << error.what();
        }
    });
}

void TClientWindowGeometryKeeper::startClientWindowChangedReactionTimer()
{
    // Starting a running timer begins its delay anew, so a drag that sends many changes leads to
    // one store after the last of them.
    m_reactionTimer.start();
}

void TClientWindowGeometryKeeper::storeWindowGeometry()
{
    try {
        storeWindowGeometryOrThrow();
    } catch (const std::exception& error) {
        // The failure may have come while the connection was cut, so it is restored here;
        // otherwise later option changes would go unnoticed.
        followStoredOptions(true);
        qWarning() << "Could not store the window geometry:" << error.what();
    }
}

void TClientWindowGeometryKeeper::storeWindowGeometryOrThrow()
{
    QWindow* window = m_pWindow.data();
    if (window == nullptr)
        return;
    const QString screenName = window->screen() != nullptr ? window->screen()->name() : QString();
    const auto options = clientWindowOptionsAfterChange(m_pOptions->getClientWindowOptions(), window->windowState(),
                                                        window->geometry(), screenName);
    // A minimized or full-screen window leaves the stored options untouched.
    if (!options.has_value())
        return;
    // Our own store must not re-apply the geometry it just read.
    followStoredOptions(false);
    m_pOptions->setClientWindowOptions(*options);
    followStoredOptions(true);
}

void TClientWindowGeometryKeeper::followStoredOptions(bool follow)
{
    // Disconnecting first makes repeated calls harmless: there is never more than one connection,
    // and a single change is not applied twice.
    disconnect(m_storedOptionsConnection);
    if (follow)
        m_storedOptionsConnection = connect(m_pOptions, &config::TClientOptions::clientWindowOptionsChanged, this,
                                            &TClientWindowGeometryKeeper::applyStoredWindowGeometry);
}

void TClientWindowGeometryKeeper::setBoundsChecksEnabled(bool enabled)
{
    // The switch is optional; while none has been set, the request is ignored.
    if (m_setBoundsChecksEnabled)
        m_setBoundsChecksEnabled(enabled);
}

}  // namespace marok::client
