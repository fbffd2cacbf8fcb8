#pragma once

#include "config/clientoptionsections.h"

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QQuickWindow;
class QWindow;

namespace marok::config {
class TClientOptions;
}

namespace marok::client {

// The record to store after the window reached `state` with `geometry` on the screen named
// `screenName` (null: the window has no screen, the stored name stays). Nothing to store while
// minimized or full screen; maximized keeps the stored normal geometry.
std::optional<config::TClientWindowOptions> clientWindowOptionsAfterChange(const config::TClientWindowOptions& stored,
                                                                           Qt::WindowState state, const QRect& geometry,
                                                                           const QString& screenName);

// The available geometries a stored placement is checked against.
struct TScreenAreas
{
    // The screen the window is placed on.
    QRect target;
    // Where a window that would lie off every screen goes.
    QRect primary;
    // Every screen, the two above included.
    std::vector<QRect> screens;
};

// The stored geometry to apply: empty when it has no area. The stored values come from a file
// the user can edit, so they are checked in 64 bits: the size is cut to the target screen but
// never below `minimumSize`, and a window that would lie off every screen goes on the primary
// one, 20 pixels in from its top left corner as far as it fits. Then the window with its `frame`
// (the window manager's title bar and borders) is cut to the screen it shares the most with, the
// one it is shown on, and moved inside it.
std::optional<QRect> storedGeometryToApply(const config::TClientWindowOptions& stored, const TScreenAreas& screens,
                                           const QSize& minimumSize = QSize(), const QMargins& frame = QMargins());

// Where a window with no stored placement opens: at `defaultSize`, cut to the target screen's
// available area (the primary's when it has none) less the `frame`, but never below
// `minimumSize`, centred on it with its frame.
// Without any screen area the default size stays where it is.
QRect firstWindowGeometry(const QSize& defaultSize, const TScreenAreas& screens, const QSize& minimumSize = QSize(),
                          const QMargins& frame = QMargins());

// `geometry` (the client area) cut to `area` less the `frame` around it, never below
// `minimumSize`, and moved so that the window with its frame lies within `area`; a window too
// large for it keeps its frame's top left corner, with the title bar, on the area.
QRect fittedWithFrame(const QRect& geometry, const QMargins& frame, const QRect& area,
                      const QSize& minimumSize = QSize());

// Keeps the main window's placement in the client options: applies the stored one, and stores
// the window's own once a burst of moves and resizes has been quiet for 50 ms.
class TClientWindowGeometryKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int REACTION_DELAY_MSEC = 50;

    // The options are the application's and must outlive the keeper.
    explicit TClientWindowGeometryKeeper(config::TClientOptions& options, QObject* parent = nullptr);

    // Applies the stored placement to `window` and follows it from then on.
    void attachWindow(QQuickWindow* window);
    // Called around applying a placement (the game client's widget bounds checks).
    void setBoundsChecksSwitch(std::function<void(bool)> setBoundsChecksEnabled);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // A burst of moves and resizes is under way: its store is still to come.
    bool isStorePending() const { return m_reactionTimer.isActive(); }

public Q_SLOTS:
    void applyStoredWindowGeometry();
    void startClientWindowChangedReactionTimer();
    void storeWindowGeometry();

private:
    void applyStoredWindowGeometryOrThrow();
    void storeWindowGeometryOrThrow();
    void followStoredOptions(bool follow);
    // Once the window manager has framed the shown window (or its frame changed), moves the
    // window and its frame onto its screen.
    void fitToFrame();
    void setBoundsChecksEnabled(bool enabled);

    config::TClientOptions* m_pOptions;
    // As a QWindow: the filter still sees it while its destructor runs, past its QQuickWindow part.
    QPointer<QWindow> m_pWindow;
    QSize m_defaultSize;
    QTimer m_reactionTimer;
    std::function<void(bool)> m_setBoundsChecksEnabled;
    QMetaObject::Connection m_storedOptionsConnection;
    // The frame the window was last placed with.
    QMargins m_fittedFrame;
};

}  // namespace marok::client
