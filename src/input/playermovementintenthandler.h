#pragma once

#include "input/playermovementintent.h"
#include "shared/clock/timeunits.h"
#include "shared/geometry/creaturemovedirection.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
}
namespace marok::chat {
class TTextStorage;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::creatures {
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
}  // namespace marok::creatures
namespace marok::game {
class TPlayerData;
struct TPlayerMovementIntentHandlerConfiguration;
}  // namespace marok::game
namespace marok::minimap {
class TMinimapTileStorage;
}
namespace marok::worldmap {
class TWorldMapStorage;
}

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {

class IPlayerMovementWorld;

// Turns the player's movement intents into walk, turn, stop and path requests: repeats held
// keys, walks clicked targets piece by piece with local prediction of each step, and gives up
// or retries on the server's snap-backs. It sees the world through IPlayerMovementWorld; until
// the session hands one in, every intent is ignored.
class TPlayerMovementIntentHandler : public QObject
{
    Q_OBJECT

public:
    // The collaborators are kept for the planning; the settings section may be empty.
    TPlayerMovementIntentHandler(std::shared_ptr<marok::game::TPlayerMovementIntentHandlerConfiguration> pConfiguration,
                                 std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                 std::shared_ptr<::shared::IClockService> pClockService,
                                 std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
                                 std::shared_ptr<marok::chat::TTextStorage> pTextStorage,
                                 std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                 std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
                                 std::shared_ptr<QObject> pCharacterSettingsSection,
                                 std::shared_ptr<marok::game::TPlayerData> pPlayerData, QObject* pParent = nullptr);
    ~TPlayerMovementIntentHandler() override;

    virtual void setMinimapTileStorage(std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage);
    void setWorld(std::shared_ptr<IPlayerMovementWorld> pWorld);
    std::shared_ptr<marok::minimap::TMinimapTileStorage> getMinimapTileStorage() const { return m_pMinimapTileStorage; }
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }
    // The session's movement timer has run out. Nothing starts it yet (see
    // requestTimedCallback): the frame wake-ups drive every step.
    virtual void onTimedCallback();
    // Once per frame, on the GUI thread.
    virtual void update();
    // While a key is held or a walk waits for its next step: what update does then is due by
    // time, not by news, so the frames must not rest.
    bool isWalking() const { return m_repeatCommand != 0 || m_stepInFlight; }
    // The server put the player back and turned it to the direction (0 north .. 3 west).
    virtual void onSnapBack(quint8 direction);
    virtual void clearPathAndTarget();
    // The server stopped the player: the walk ends where the server has the player, so steps
    // predicted here that the server never reported are taken back.
    virtual void onServerStop();
    virtual void onPlayerPositionUpdated(const marok::worldmap::TWorldMapCoordinate& position);
    virtual void handleIntent(std::shared_ptr<TPlayerMovementIntent> pIntent);
    virtual void emitRotate(quint8 direction);
    virtual void emitGoPath(const std::vector<marok::creatures::ECreatureMoveDirection>& path);
    virtual bool canStepInto(marok::creatures::ECreatureMoveDirection direction) const;
    virtual qint64 computeStepDelay(const marok::worldmap::TWorldMapCoordinate& from,
                                    const marok::worldmap::TWorldMapCoordinate& to) const;
    virtual void setLastKnownPosition(const marok::worldmap::TWorldMapCoordinate& position);
    virtual void updateWalkingLook(EPlayerMovementIntentType intentType);
    virtual void predictStep(const marok::worldmap::TWorldMapExtent& step);
    virtual void performWalkCommand(int command);
    virtual bool isTimeForNextStep();
    virtual void getPredictedPosition(int& x, int& y, int& z) const;
    virtual void takeNextStep();
    virtual int recomputePath();
    virtual int walkTo(int x, int y, int z, bool enterUnpassableTarget, bool allowDirectDiagonal);
    virtual void resetWalk();
    virtual int getPathLength() const;
    // Throws std::out_of_range outside the path.
    virtual marok::creatures::ECreatureMoveDirection getPathStep(int index) const;
    virtual bool onStepRejected(quint8 direction);
    virtual void goTo(int x, int y, int z, bool enterUnpassableTarget, bool allowDirectDiagonal);

Q_SIGNALS:
    void sendGoNorth();
    void sendGoEast();
    void sendGoSouth();
    void sendGoWest();
    void sendGoNorthEast();
    void sendGoSouthEast();
    void sendGoSouthWest();
    void sendGoNorthWest();
    void sendStop();
    void sendCancel();
    void sendGoPath(std::vector<marok::creatures::ECreatureMoveDirection> Steps);
    void sendRotateNorth();
    void sendRotateEast();
    void sendRotateSouth();
    void sendRotateWest();
    // Declared for the session's wiring; never emitted.
    void sendFollowZero();
    // Would start the session's movement timer for this time of the session clock, which then
    // calls onTimedCallback; declared for the session's wiring and never emitted.
    void requestTimedCallback(::shared::TMilliseconds When);
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void setPlayerCreature(std::weak_ptr<marok::creatures::TCreature> pPlayer);
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    struct TStep
    {
        int dx = 0;
        int dy = 0;
        bool isZero() const { return dx == 0 && dy == 0; }
        bool operator==(const TStep& other) const { return dx == other.dx && dy == other.dy; }
    };

    void executeWalkCommand(int command);
    void sendNextMovement();
    void cancelChaseAndFollow();
    void countStep(int dx, int dy, int groundSpeed);
    void showFailureText(const char* textId);
    qint64 now() const;
    bool hasTarget() const { return m_target.x != 0; }

    std::shared_ptr<marok::game::TPlayerMovementIntentHandlerConfiguration> m_pConfiguration;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<marok::chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    std::shared_ptr<QObject> m_pCharacterSettingsSection;
    std::shared_ptr<marok::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<marok::minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::weak_ptr<marok::creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<IPlayerMovementWorld> m_pWorld;

    qint64 m_nextStepTime = 0;
    std::shared_ptr<TPlayerMovementIntent> m_pCurrentIntent;
    std::optional<marok::worldmap::TWorldMapCoordinate> m_lastKnownPosition;
    int m_snapBackCount = 0;
    marok::worldmap::TWorldMapCoordinate m_snapBackPosition;
    // Start of the key repeat's interval on the session clock; nullopt until the first frame.
    std::optional<qint64> m_repeatStart;
    int m_repeatCommand = 0;
    int m_repeatCount = 0;
    bool m_stepInFlight = false;
    // Predicted locally, not yet confirmed by the server.
    TStep m_pendingStep;
    // Where the server last put the player; position updates during a local prediction are not
    // the server's.
    std::optional<marok::worldmap::TWorldMapCoordinate> m_serverPosition;
    bool m_movingLocally = false;
    marok::worldmap::TWorldMapCoordinate m_target;
    bool m_enterUnpassableTarget = false;
    bool m_allowDirectDiagonal = false;
    std::vector<marok::creatures::ECreatureMoveDirection> m_path;
    int m_stepsTaken = 0;
    // A stop was sent because the target changed during a walk.
    bool m_stopRequested = false;
};

}  // namespace marok::input
