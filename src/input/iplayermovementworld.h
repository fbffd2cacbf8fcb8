#pragma once

#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::input {

class IPathFinderData;

// The character's combat settings.
struct TPlayerTactics
{
    quint32 attackMode = 0;
    quint32 chaseMode = 0;
    quint32 secureMode = 0;
    quint32 pvpMode = 0;
};

// What the movement intent handler reads and changes of the world: the player's creature, the
// world map, the player's states and targets, the on-map texts and the path data. Those live in
// components above input, so the session hands them in through this interface.
class IPlayerMovementWorld
{
public:
    virtual ~IPlayerMovementWorld() = default;

    virtual bool hasPlayer() const = 0;
    virtual marok::worldmap::TWorldMapCoordinate playerPosition() const = 0;
    virtual bool isPlayerDead() const = 0;
    // The player's current step animation has ended.
    virtual bool isPlayerStepFinished() const = 0;
    virtual void turnPlayer(quint8 direction) = 0;
    virtual void setKeepsWalkingLook(bool keepsWalkingLook) = 0;
    // Moves the player's creature to the neighbouring field before the server confirms it.
    virtual void movePlayerLocally(const marok::worldmap::TWorldMapCoordinate& from,
                                   const marok::worldmap::TWorldMapCoordinate& to) = 0;
    // How long the step may take before the next is sent, in milliseconds.
    virtual qint64 stepDelay(const marok::worldmap::TWorldMapCoordinate& from,
                             const marok::worldmap::TWorldMapCoordinate& to) const = 0;

    virtual bool isStored(const marok::worldmap::TWorldMapCoordinate& field) const = 0;
    virtual bool hasField(const marok::worldmap::TWorldMapCoordinate& field) const = 0;
    // 0 can be entered, 1 cannot, 2 only on explicit request; 1 without a stored field.
    virtual int walkability(const marok::worldmap::TWorldMapCoordinate& field) const = 0;
    // 255 without a stored field.
    virtual int groundSpeed(const marok::worldmap::TWorldMapCoordinate& field) const = 0;
    // Whether a step out of this field into an occupied neighbour may be requested.
    virtual bool fieldFlag(const marok::worldmap::TWorldMapCoordinate& field) const = 0;

    virtual std::vector<int> playerStates() const = 0;
    virtual quint32 followTargetId() const = 0;
    virtual quint32 attackTargetId() const = 0;
    virtual TPlayerTactics tactics() const = 0;

    virtual void showFailureText(const QString& text) = 0;
    // Null while the session has no path data.
    virtual const IPathFinderData* pathData() const = 0;
    // Drops the blocked fields the world map no longer stores.
    virtual void refreshBlockedFields() = 0;
};

}  // namespace marok::input
