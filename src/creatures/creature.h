#pragma once

#include "shared/clock/timeunits.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

namespace marok::appearances {
class TOutfitAppearanceInstance;
}

namespace marok::creatures {

// One creature the server has revealed: a player, a monster, an NPC or a summon. It always
// lives in a std::shared_ptr; others hold it by shared or weak pointer.
class TCreature : public QObject, public std::enable_shared_from_this<TCreature>
{
    Q_OBJECT

public:
    TCreature();
    ~TCreature() override;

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

    // The field it stands on; while it walks, the field it walks to.
    virtual marok::worldmap::TWorldMapCoordinate getPosition() const;
    // Places it on a field at once, ending any walk.
    virtual void setPosition(const marok::worldmap::TWorldMapCoordinate& position);
    // Starts a step to a neighbouring field: the creature belongs to the destination at once and
    // its picture slides there from the field it leaves during the duration (ms, at least 1).
    virtual void startWalk(const marok::worldmap::TWorldMapCoordinate& destination,
                           ::shared::TMilliseconds startTimestamp, ::shared::TMilliseconds duration);
    virtual bool isWalking() const;
    // Advances the walk to the time the next frame is shown; allocates nothing, as it runs every
    // frame for the player's creature.
    virtual void updateMovement(const ::shared::TMilliseconds& NextFramePredictedTimestamp);
    // Field times 32 plus the walking displacement, on the creature's floor.
    virtual marok::worldmap::TWorldMapSubfieldCoordinate getSubfieldPosition() const;

private:
    QString m_Name;
    bool m_isPlayer = false;
    quint8 m_creatureType = 0;
    bool m_unpassable = false;
    bool m_onMap = false;
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> m_pOutfitInstance;
    marok::worldmap::TWorldMapCoordinate m_Position;
    // Where the picture stood when the walk began, in subfields relative to the destination.
    qint32 m_WalkStartOffsetX = 0;
    qint32 m_WalkStartOffsetY = 0;
    qint32 m_WalkOffsetX = 0;
    qint32 m_WalkOffsetY = 0;
    ::shared::TMilliseconds m_WalkStart = 0;
    ::shared::TMilliseconds m_WalkDuration = 0;
};

}  // namespace marok::creatures

Q_DECLARE_METATYPE(std::weak_ptr<marok::creatures::TCreature>)
