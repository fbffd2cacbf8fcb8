#pragma once

#include "creatures/creaturestep.h"
#include "shared/clock/timeunits.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

namespace marok::appearances {
class TCreaturePlaceholderAppearanceInstance;
class TOutfitAppearanceInstance;
}  // namespace marok::appearances

namespace marok::creatures {

// The server's id of a creature.
using TCreatureID = quint32;

// One creature the server has revealed: a player, a monster, an NPC or a summon. It always
// lives in a std::shared_ptr; others hold it by shared or weak pointer.
class TCreature
    : public QObject
    , public std::enable_shared_from_this<TCreature>
{
    Q_OBJECT

public:
    TCreature();
    ~TCreature() override;

    // The server's id; 0 until the creature storage creates it under one.
    virtual quint32 getId() const;
    virtual void setId(quint32 id);
    // What stands for the creature in a map field's stack: one per creature, made on first use.
    virtual std::shared_ptr<marok::appearances::TCreaturePlaceholderAppearanceInstance> getPlaceholderInstance();

    virtual QString getName() const;
    virtual void setName(const QString& name);
    virtual std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> getOutfitInstance() const;
    virtual void setOutfitInstance(const std::shared_ptr<marok::appearances::TOutfitAppearanceInstance>& pOutfit);

    // True for the client's own character.
    virtual bool isPlayer() const;
    virtual void markAsPlayer();
    // 0 player, 1 monster, 2 NPC, 3 player summon.
    virtual quint8 getCreatureType() const;
    virtual void setCreatureType(quint8 creatureType);
    // Whether the creature blocks its field.
    virtual bool isUnpassable() const;
    virtual void setUnpassable(bool unpassable);
    // Whether it stands on a map field that the client holds.
    virtual bool isOnMap() const;
    virtual void setOnMap();
    virtual void clearOnMap();

    virtual marok::worldmap::TWorldMapCoordinate getPosition() const;
    // A new floor ends the running step first; every call announces the position.
    virtual void setPosition(const marok::worldmap::TWorldMapCoordinate& position);
    // 0 north, 1 east, 2 south, 3 west.
    virtual quint8 getDirection() const;
    virtual quint8 getMovementDirection() const;
    virtual void setDirection(quint8 direction);
    virtual void setMovementDirection(quint8 direction);
    // Whether the creature is shown on its mount.
    virtual bool isMounted() const;
    virtual void setMounted(bool mounted);
    // As the server sends it; the speed calculator turns it into step durations.
    virtual quint16 getSpeed() const;
    virtual void setSpeed(quint16 speed);
    // Turns the creature into the step's direction and keeps the step as the running one.
    virtual void startMovement(const TCreatureStep& step);
    // Drops the running step at once and announces the position.
    virtual void resetMovement();
    // The end of the running step in ms; 0 while the creature stands.
    virtual qint64 getMovementEndTime() const;
    // A step of the client's own prediction: from the current field to a neighbouring one
    // (duration in ms, at least 1); the creature belongs to the destination at once.
    virtual void startWalk(const marok::worldmap::TWorldMapCoordinate& destination,
                           ::shared::TMilliseconds startTimestamp, ::shared::TMilliseconds duration);
    // Whether the picture is still sliding from the step's origin.
    virtual bool isWalking() const;
    // Advances the running step to the time the next frame is shown; allocates nothing, as it
    // runs every frame for the player's creature.
    virtual void updateMovement(const ::shared::TMilliseconds& NextFramePredictedTimestamp);
    // Field times 32 plus the walking displacement, on the creature's floor.
    virtual marok::worldmap::TWorldMapSubfieldCoordinate getSubfieldPosition() const;

Q_SIGNALS:
    void positionWasUpdated(marok::worldmap::TWorldMapCoordinate Coordinate);

private:
    quint32 m_id = 0;
    std::shared_ptr<marok::appearances::TCreaturePlaceholderAppearanceInstance> m_pPlaceholderInstance;
    QString m_name;
    bool m_isPlayer = false;
    bool m_mounted = false;
    quint8 m_creatureType = 0;
    bool m_unpassable = false;
    bool m_onMap = false;
    marok::worldmap::TWorldMapCoordinate m_position;
    quint8 m_direction = LOOK_NORTH;
    quint8 m_movementDirection = LOOK_NORTH;
    quint16 m_speed = 0;
    TCreatureStep m_step;
    bool m_walking = false;
    // The picture's displacement from the field it belongs to, in subfields.
    qint32 m_walkOffsetX = 0;
    qint32 m_walkOffsetY = 0;
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> m_pOutfitInstance;
};

}  // namespace marok::creatures

Q_DECLARE_METATYPE(std::weak_ptr<marok::creatures::TCreature>)
