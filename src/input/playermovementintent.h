#pragma once

#include "gameactions/gameaction.h"
#include "shared/geometry/creaturemovedirection.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QtGlobal>

#include <memory>

namespace marok::input {

enum EPlayerMovementIntentType : qint32 {
    TargetCoordinate = 0,
    Direction = 1,
    Rotate = 2,
    Stop = 3,
};

// What the player wants the own character to do next: walk to a field, step, turn or stop.
// Intents never change after construction and are shared by whoever keeps them.
class TPlayerMovementIntent
{
public:
    virtual ~TPlayerMovementIntent() = default;
    virtual EPlayerMovementIntentType getIntentType() const = 0;
    virtual bool isEqual(const TPlayerMovementIntent& other) const = 0;
    bool isDifferent(const TPlayerMovementIntent& other) const { return !isEqual(other); }
};

class TMovementIntentStop : public TPlayerMovementIntent
{
public:
    EPlayerMovementIntentType getIntentType() const override { return Stop; }
    bool isEqual(const TPlayerMovementIntent& other) const override;
};

class TMovementIntentRotate : public TPlayerMovementIntent
{
public:
    // 0 north, 1 east, 2 south, 3 west.
    explicit TMovementIntentRotate(quint8 direction)
        : m_direction(direction)
    {
    }
    EPlayerMovementIntentType getIntentType() const override { return Rotate; }
    bool isEqual(const TPlayerMovementIntent& other) const override;
    quint8 getDirection() const { return m_direction; }

private:
    quint8 m_direction;
};

class TMovementIntentDirection : public TPlayerMovementIntent
{
public:
    explicit TMovementIntentDirection(marok::creatures::ECreatureMoveDirection direction)
        : m_direction(direction)
    {
    }
    EPlayerMovementIntentType getIntentType() const override { return Direction; }
    bool isEqual(const TPlayerMovementIntent& other) const override;
    marok::creatures::ECreatureMoveDirection getDirection() const { return m_direction; }

private:
    marok::creatures::ECreatureMoveDirection m_direction;
};

// With enterUnpassableTarget the walk ends on the target even when path costs mark it
// impassable; without, it ends next to such a field.
class TMovementIntentTargetCoordinate : public TPlayerMovementIntent
{
public:
    TMovementIntentTargetCoordinate(const marok::worldmap::TWorldMapCoordinate& target, bool enterUnpassableTarget)
        : m_pTarget(target)
        , m_enterUnpassableTarget(enterUnpassableTarget)
    {
    }
    EPlayerMovementIntentType getIntentType() const override { return TargetCoordinate; }
    bool isEqual(const TPlayerMovementIntent& other) const override;
    marok::worldmap::TWorldMapCoordinate getTarget() const { return m_pTarget; }
    bool getEnterUnpassableTarget() const { return m_enterUnpassableTarget; }

private:
    marok::worldmap::TWorldMapCoordinate m_pTarget;
    bool m_enterUnpassableTarget;
};

class TGameActionPlayerMovementIntent : public gameactions::IGameAction
{
public:
    static constexpr int TYPE_ID = 41;
    explicit TGameActionPlayerMovementIntent(std::shared_ptr<TPlayerMovementIntent> pIntent)
        : m_pIntent(std::move(pIntent))
    {
    }
    int getType() const override { return TYPE_ID; }
    virtual EPlayerMovementIntentType getIntentType() const { return m_pIntent->getIntentType(); }
    std::shared_ptr<TPlayerMovementIntent> getIntent() const { return m_pIntent; }

private:
    std::shared_ptr<TPlayerMovementIntent> m_pIntent;
};

// A walk to the field wrapped as game action 41.
std::shared_ptr<gameactions::IGameAction> createMoveToCoordinateGameAction(
    const marok::worldmap::TWorldMapCoordinate& target, bool enterUnpassableTarget);

}  // namespace marok::input
