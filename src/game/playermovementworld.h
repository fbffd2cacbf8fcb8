/*
 * Declares the adapter through which the movement code in marok::input reads and changes the
 * session's world, behind the IPlayerMovementWorld interface. The storages are shared with the
 * rest of the session, while the path data belongs to this object alone. The constructor takes
 * everything but the tile storage, which setTileStorage adds or replaces later. Forward
 * declarations are enough here because the members are smart pointers and a function.
 */
#pragma once

#include "input/iplayermovementworld.h"

#include <functional>
#include <memory>

namespace marok::chat {
class TTextStorage;
}
namespace marok::creatures {
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
}  // namespace marok::creatures
namespace marok::minimap {
class TMinimapPathFinderData;
class TMinimapTileStorage;
}  // namespace marok::minimap
namespace marok::worldmap {
class TWorldMapStorage;
}

namespace marok::game {

class TPlayerData;
struct TPlayerMovementIntentHandlerConfiguration;

// The live session's world as the movement intent handler sees it. Any collaborator may be
// null: the answers then say "no player", "nothing stored" and "no path data".
class TPlayerMovementWorld : public marok::input::IPlayerMovementWorld
{
public:
    using TPlayerSource = std::function<std::shared_ptr<marok::creatures::TCreature>()>;

    // The player source is called again for each query, so whatever it captures has to stay valid
    // as long as this object does.
    TPlayerMovementWorld(std::shared_ptr<TPlayerMovementIntentHandlerConfiguration> pConfiguration,
                         std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
                         std::shared_ptr<marok::chat::TTextStorage> pTextStorage,
                         std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                         std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
                         std::shared_ptr<TPlayerData> pPlayerData, TPlayerSource playerSource);
    // Defined in the source file, where TMinimapPathFinderData is complete; the unique_ptr member
    // cannot delete an incomplete type.
    ~TPlayerMovementWorld() override;

    // Not part of the interface. It may be called repeatedly, and null removes the path data.
    void setTileStorage(std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage);

    bool hasPlayer() const override;
    marok::worldmap::TWorldMapCoordinate playerPosition() const override;
    bool isPlayerDead() const override;
    bool isPlayerStepFinished() const override;
    void turnPlayer(quint8 direction) override;
    void setKeepsWalkingLook(bool keepsWalkingLook) override;
    void movePlayerLocally(const marok::worldmap::TWorldMapCoordinate& from,
                           const marok::worldmap::TWorldMapCoordinate& to) override;
    // Milliseconds to wait after a step begins before the next request may leave; 0 without a
    // player or a speed calculator.
    qint64 stepDelay(const marok::worldmap::TWorldMapCoordinate& from,
                     const marok::worldmap::TWorldMapCoordinate& to) const override;
    bool isStored(const marok::worldmap::TWorldMapCoordinate& field) const override;
    bool hasField(const marok::worldmap::TWorldMapCoordinate& field) const override;
    int walkability(const marok::worldmap::TWorldMapCoordinate& field) const override;
    int groundSpeed(const marok::worldmap::TWorldMapCoordinate& field) const override;
    bool fieldFlag(const marok::worldmap::TWorldMapCoordinate& field) const override;
    std::vector<int> playerStates() const override;
    quint32 followTargetId() const override;
    quint32 attackTargetId() const override;
    marok::input::TPlayerTactics tactics() const override;
    void showFailureText(const QString& text) override;
    // Borrowed, possibly null, and valid until the next setTileStorage() or the end of this
    // object.
    const marok::input::IPathFinderData* pathData() const override;
    void refreshBlockedFields() override;

private:
    // Read on each stepDelay() call, so a change to the shared settings applies from the next step
    // on. Null means waiting for the whole step.
    std::shared_ptr<TPlayerMovementIntentHandlerConfiguration> m_pConfiguration;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<marok::chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    std::shared_ptr<TPlayerData> m_pPlayerData;
    TPlayerSource m_playerSource;
    // Set together with m_pPathData: either both are present or both are null.
    std::shared_ptr<marok::minimap::TMinimapTileStorage> m_pTileStorage;
    // Declared after the tile storage and therefore destroyed before it.
    std::unique_ptr<marok::minimap::TMinimapPathFinderData> m_pPathData;
};

}  // namespace marok::game
