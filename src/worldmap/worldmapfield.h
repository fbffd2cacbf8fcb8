#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QColor>
#include <QMetaType>
#include <QObject>

#include <memory>
#include <typeinfo>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::creatures {
class TCreature;
}

namespace marok::worldmap {

// A stack position with the instance found there; nothing is position 0 with no instance.
struct TStackPositionAndInstance
{
    quint8 stackPosition = 0;
    std::shared_ptr<marok::appearances::TAppearanceInstance> pInstance;
};

// What the client knows to stand on one map field: at most ten appearance instances in the
// server's stack order (ground, borders, objects and creature placeholders), and the caches
// that drawing, picking, walking and the minimap read every frame. Stack positions are
// unsigned 8-bit; a position not below the stack size means no instance (append for an
// insert), and 255 stands for none.
class TWorldMapField : public QObject
{
    Q_OBJECT

public:
    using TInstance = std::shared_ptr<marok::appearances::TAppearanceInstance>;
    using TInstances = std::vector<TInstance>;

    static constexpr quint8 NO_STACK_POSITION = 255;
    static constexpr quint8 MAX_STACK_SIZE = 10;

    explicit TWorldMapField(const TWorldMapCoordinate& coordinate, QObject* pParent = nullptr);
    // The creatures still in the stack are told they left the map.
    ~TWorldMapField() override;

    virtual bool isEmpty() const;
    virtual TWorldMapCoordinate getCoordinate() const;
    virtual const TInstances& getAppearanceInstances() const;
    virtual const TInstances& getDrawOrderInstances() const;
    // One entry per creature instance in stack order; empty where the creature is gone.
    virtual std::vector<std::shared_ptr<marok::creatures::TCreature>> getCreatures() const;
    // Replaces the whole stack in list order; elements beyond the tenth are dropped.
    virtual void setAppearanceInstances(const TInstances& instances);
    // The same stack and the same creatures marked on and off the map as setAppearanceInstances,
    // announced once: a map message only needs its receivers to see the final stack.
    virtual void replaceAppearanceInstances(const TInstances& instances);
    // Returns the instance pushed out of a full stack. An empty instance changes nothing.
    virtual TInstance insertAppearanceInstance(const TInstance& pInstance, quint8 stackPosition);
    // Places the instance by its insert priority; returns the pushed-out or refused instance.
    virtual TInstance addAppearanceInstance(const TInstance& pInstance);
    virtual TInstance removeAppearanceInstance(quint8 stackPosition);
    virtual TInstance getAppearanceInstance(quint8 stackPosition) const;
    virtual TStackPositionAndInstance getTopMoveObject() const;
    virtual TStackPositionAndInstance getTopUseObject() const;
    virtual TStackPositionAndInstance getTopCorpseContainer() const;
    virtual TStackPositionAndInstance getTopLookObject() const;
    virtual TStackPositionAndInstance getTopMultiUseObject() const;
    virtual TInstance getTopCreaturePlaceholder() const;
    // The same without copying the pointer, for the paths that ask every frame or at every
    // pointer move; empty when no instance of the stack is a creature.
    const TInstance& topCreaturePlaceholder() const;
    // By identity; NO_STACK_POSITION when the instance is not in the stack.
    virtual quint8 getStackPosition(const TInstance& pInstance) const;
    // Removes only a creature instance.
    virtual TInstance removeCreaturePlaceholder(quint8 stackPosition);
    // Returns the removed instance; whatever the insert pushes out is dropped.
    virtual TInstance replaceAppearanceInstance(const TInstance& pInstance, quint8 stackPosition);
    virtual bool hasLookableGroundOrBottom() const;
    virtual bool hasGround() const;
    virtual bool hasBottom() const;
    virtual bool blocksSight() const;
    virtual bool hasDontHide() const;
    virtual bool isTranslucent() const;
    virtual bool isAvoidedOrOccupied() const;
    virtual bool isBlocking() const;
    virtual bool hasUnpassableObject() const;
    virtual bool getCoversLowerFloors() const;
    virtual bool getBlocksView() const;
    virtual quint8 getElevation() const;
    // 255 without ground.
    virtual quint16 getGroundSpeed() const;
    // 0 walkable, 1 blocked, 2 not to be entered by automatic walking.
    virtual quint8 getWalkability() const;
    virtual void updateAnimations(quint64 now);
    // Invalid when no instance has a minimap colour.
    virtual QColor getMinimapColor() const;
    // True for a field of this very class with no creature in its stack: then the getters of
    // the walking and minimap answers only return what the last stack change cached, and a
    // reader asking field after field may read those caches in place.
    bool answersFromCaches() const { return !m_holdsCreature && typeid(*this) == typeid(TWorldMapField); }
    // False when no instance of the stack is a lying object and each draws its own sprite alone,
    // which keeps its type: a frame looking for lying objects may then pass the field by.
    bool mayHoldLyingObject() const { return m_mayHoldLyingObject; }
    virtual void updateElevations();
    virtual void updateDrawOrder();
    virtual void updateCoverFlags();

Q_SIGNALS:
    void appearanceInstancesChanged(const marok::worldmap::TWorldMapField* pWorldMapField);

private:
    // The storage hands a field that left the map window to a cell that entered it, stack and
    // connection kept, so that the next map message can keep the objects that match.
    friend class TWorldMapStorage;

    void updateCachesAndNotify();
    // What the minimap and the walking questions read of the objects; a creature's answers
    // change without the stack, so a stack with a creature is asked each time.
    void updateObjectAnswers();
    quint8 computeWalkability() const;
    bool computeAvoidedOrOccupied() const;
    // Only for a field nobody else holds and whose stack holds no creature.
    void moveTo(const TWorldMapCoordinate& coordinate);
    bool holdsCreature() const;

    TInstances m_appearanceInstances;
    TInstances m_drawOrderInstances;
    TWorldMapCoordinate m_coordinate;
    quint8 m_elevation = 0;
    quint8 m_maxStackSize = MAX_STACK_SIZE;
    quint8 m_coversLowerFloors = 0;
    quint8 m_blocksView = 0;
    // Where the last creature of the draw order stands, found when the order is made.
    quint8 m_topCreatureIndex = NO_STACK_POSITION;
    // The answers of an empty stack until the first change.
    QColor m_minimapColor;
    quint16 m_groundSpeed = 255;
    quint8 m_walkability = 2;
    bool m_avoidedOrOccupied = false;
    bool m_unpassableObject = false;
    bool m_holdsCreature = false;
    bool m_mayHoldLyingObject = false;
};

}  // namespace marok::worldmap

Q_DECLARE_METATYPE(const marok::worldmap::TWorldMapField*)
