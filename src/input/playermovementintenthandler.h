#pragma once

#include "shared/clock/timeunits.h"
#include "shared/geometry/creaturemovedirection.h"

#include <QObject>

#include <memory>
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

namespace marok::input {

class IGameAction;

// Turns the player's movement intents into walk, turn, stop and path requests at the moment
// the current step allows the next one. Planning the steps is not modelled yet: no intent is
// taken, so no request and no timed callback is ever asked for.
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
    std::shared_ptr<marok::minimap::TMinimapTileStorage> getMinimapTileStorage() const { return m_pMinimapTileStorage; }
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }
    // The moment asked for with requestTimedCallback has come.
    virtual void onTimedCallback();
    // Once per frame, on the GUI thread.
    virtual void update();
    // The server put the player back and turned it to the direction (0 north .. 3 west).
    virtual void onSnapBack(quint8 direction);
    // The server stopped the player: the walk ends where it is.
    virtual void clearPathAndTarget();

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
    // Asks to be called back (onTimedCallback) at this time of the session clock.
    void requestTimedCallback(::shared::TMilliseconds When);
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void setPlayerCreature(std::weak_ptr<marok::creatures::TCreature> pPlayer);
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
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
};

}  // namespace marok::input
