/*
 * Mounting and teleporting requests, of which only the teleport carries data, namely its
 * destination.
 */
#pragma once

#include "gameactions/gameaction.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <utility>

// The own character's moves that are no walking intent: teleporting, mounting.

namespace marok::gameactions {

// Does not say which state is wanted, so the outcome depends on whether the character is mounted
// when it is handled. Use the separate mount (64) and unmount (65) actions to ask for a definite
// state.
class TGameActionToggleMounted : public IGameAction
{
public:
    static constexpr int TYPE_ID = 66;
    int getType() const override { return TYPE_ID; }
};

class TGameActionTeleportToCoordinate : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 24;
    // The coordinate is stored without a check, so whether it can be reached has to be decided
    // elsewhere.
    explicit TGameActionTeleportToCoordinate(marok::worldmap::TWorldMapCoordinate coordinate)
        : TGameActionSimple(TYPE_ID)
        , m_coordinate(std::move(coordinate))
    {
    }
    marok::worldmap::TWorldMapCoordinate getCoordinate() const { return m_coordinate; }

private:
    marok::worldmap::TWorldMapCoordinate m_coordinate;
};

class TGameActionMountPlayer : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 64;
    TGameActionMountPlayer()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionUnmountPlayer : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 65;
    TGameActionUnmountPlayer()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

}  // namespace marok::gameactions
