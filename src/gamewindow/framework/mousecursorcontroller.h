#pragma once

// The mouse cursor of the whole window: which part of it the pointer is over and which cursor that
// part asks for.

#include "gameactions/gameaction.h"

#include <QCursor>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

#include <memory>
#include <vector>

class QQmlEngine;

namespace shared {
class IClockService;
}
namespace marok::config {
class TClientOptions;
}

namespace marok::gamewindow {

// The name under which marok::gamewindow::TMouseCursorController sets itself as a property of the QML
// engine's root context.
extern const QString MOUSE_CURSOR_CONTROLLER_PROPERTY_NAME;

// The parts of the window that show a cursor of their own.
enum EMouseCursorRegion : int {
    MOUSE_CURSOR_REGION_NONE = 0,
    MOUSE_CURSOR_REGION_MAP_WINDOW = 1,
    MOUSE_CURSOR_REGION_BATTLE_LIST = 2,
    MOUSE_CURSOR_REGION_CONTAINER = 3,
    MOUSE_CURSOR_REGION_CONTAINER_NO_DROP = 4,
    MOUSE_CURSOR_REGION_MINIMAP = 5,
    MOUSE_CURSOR_REGION_TUTORIAL_OVERLAY = 6,
    MOUSE_CURSOR_REGION_CYCLOPEDIA_MAP = 7,
};

enum EMouseCursorShape : int {
    MOUSE_CURSOR_ATTACK = 0,
    MOUSE_CURSOR_CROSSHAIR = 1,
    MOUSE_CURSOR_CROSSHAIR_REJECT = 2,
    MOUSE_CURSOR_DEFAULT = 3,
    MOUSE_CURSOR_DEFAULT_REJECT = 4,
    MOUSE_CURSOR_LOOK = 5,
    MOUSE_CURSOR_OPEN = 6,
    MOUSE_CURSOR_REJECT = 7,
    MOUSE_CURSOR_RESIZE_HORIZONTAL = 8,
    MOUSE_CURSOR_RESIZE_VERTICAL = 9,
    MOUSE_CURSOR_TALK = 10,
    MOUSE_CURSOR_USE = 11,
    MOUSE_CURSOR_WALK = 12,
    MOUSE_CURSOR_LENS_HELP = 13,
    MOUSE_CURSOR_POINTING_HAND = 14,
    MOUSE_CURSOR_QUICK_LOOT = 15,
};

// The cursor shape for hovering where a left click runs the action; the default shape when
// none applies.
int cursorTypeForGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction);
// The same for an action of that type that wraps no other.
int cursorTypeForGameActionType(int TypeId);

// One shape's cursors: one for a static cursor, one per strip frame for an animated one. Never
// empty.
struct TMouseCursorRecord
{
    std::vector<QCursor> frames;
    int framesPerSecond = 0;
};

// Decides the mouse cursor of the whole application and shows it as the one override cursor it
// keeps. State flags come first (a drag or target selection, the lens help, resizing, a link, a
// container to open), then the shape the innermost entered region set. The options choose
// system cursors, animated ones and double size. A 60 ms timer keeps animations running and
// shows shapes that regions set; the window system gets a cursor only when the shown one changes.
class TMouseCursorController : public QObject
{
    Q_OBJECT

public:
    static constexpr int UPDATE_INTERVAL_MSEC = 60;

    // The clock gives the animation frames; without one the client's clock, else the wall clock.
    TMouseCursorController(QQmlEngine* pEngine, std::shared_ptr<config::TClientOptions> pOptions,
                           std::shared_ptr<::shared::IClockService> pClock = nullptr);
    // Takes its override cursor back.
    ~TMouseCursorController() override;

    // Written by their owners, who call updateCursor after each change.
    bool lensHelp = false;
    bool dragOrTargetSelection = false;

    // Shows the cursor the state asks for.
    void updateCursor();
    // The shape a region shows from the next update on; it shows the default shape before.
    void setCursorForRegion(int region, int shape);
    // The shape the state asks for now.
    int currentShape() const;
    const TMouseCursorRecord& cursorRecord(int shape) const;
    // The frame the clock gives for the shape now.
    QCursor currentCursor() const;
    // Innermost last.
    const QVector<int>& enteredRegions() const { return m_enteredRegions; }
    // How often a cursor was handed to the window system: only when the shown one differs.
    int appliedCursorCount() const { return m_appliedCursorCount; }

    Q_INVOKABLE void setResizeHorizontal(bool Enabled);
    Q_INVOKABLE void setResizeVertical(bool Enabled);
    Q_INVOKABLE void setPointingHand(bool Enabled);
    Q_INVOKABLE void setOpenContainer(bool Enabled);
    // Clears every state flag but the window-frame one; the regions stay.
    Q_INVOKABLE void setDefaultCursor();
    Q_INVOKABLE void onEnterRegion(int Region);
    Q_INVOKABLE void onExitRegion(int Region);
    Q_INVOKABLE void onMapWindowEntered() { onEnterRegion(MOUSE_CURSOR_REGION_MAP_WINDOW); }
    Q_INVOKABLE void onMapWindowExited() { onExitRegion(MOUSE_CURSOR_REGION_MAP_WINDOW); }
    Q_INVOKABLE void onMinimapEntered() { onEnterRegion(MOUSE_CURSOR_REGION_MINIMAP); }
    Q_INVOKABLE void onMinimapExited() { onExitRegion(MOUSE_CURSOR_REGION_MINIMAP); }
    Q_INVOKABLE void onContainerEntered() { onEnterRegion(MOUSE_CURSOR_REGION_CONTAINER); }
    Q_INVOKABLE void onContainerExited() { onExitRegion(MOUSE_CURSOR_REGION_CONTAINER); }
    Q_INVOKABLE void onContainerNoDropEntered() { onEnterRegion(MOUSE_CURSOR_REGION_CONTAINER_NO_DROP); }
    Q_INVOKABLE void onContainerNoDropExited() { onExitRegion(MOUSE_CURSOR_REGION_CONTAINER_NO_DROP); }
    Q_INVOKABLE void onBattleListEntered() { onEnterRegion(MOUSE_CURSOR_REGION_BATTLE_LIST); }
    Q_INVOKABLE void onBattleListExited() { onExitRegion(MOUSE_CURSOR_REGION_BATTLE_LIST); }
    Q_INVOKABLE void onTutorialOverlayEntered() { onEnterRegion(MOUSE_CURSOR_REGION_TUTORIAL_OVERLAY); }
    Q_INVOKABLE void onTutorialOverlayExited() { onExitRegion(MOUSE_CURSOR_REGION_TUTORIAL_OVERLAY); }
    Q_INVOKABLE void onCyclopediaMapEntered() { onEnterRegion(MOUSE_CURSOR_REGION_CYCLOPEDIA_MAP); }
    Q_INVOKABLE void onCyclopediaMapExited() { onExitRegion(MOUSE_CURSOR_REGION_CYCLOPEDIA_MAP); }

private Q_SLOTS:
    // Rebuilds the cursor table from the options.
    void onOptionsChanged();

private:
    void setCursorImage(int shape, const QString& path, int hotSpotX, int hotSpotY, int framesPerSecond);
    void setSystemCursor(int shape, Qt::CursorShape cursorShape);
    void copyRecord(int shape, int fromShape);
    qint64 nowMilliseconds() const;

    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    QTimer m_updateTimer;
    QVector<int> m_enteredRegions;
    QMap<int, int> m_regionShapes;
    QMap<int, TMouseCursorRecord> m_cursorTable;
    bool m_resizeHorizontal = false;
    bool m_resizeVertical = false;
    bool m_pointingHand = false;
    bool m_openContainer = false;
    // No native frame filter exists on this platform: the system keeps the frame's cursors.
    bool m_pointerOverWindowFrame = false;
    bool m_overrideCursorSet = false;
    int m_appliedCursorCount = 0;
};

// The process-wide mouse-cursor controller that every component changing the cursor uses;
// empty until the game client makes one. Assigning a new one releases the previous one.
extern std::shared_ptr<TMouseCursorController> mouseCursorControllerInstance;

}  // namespace marok::gamewindow
