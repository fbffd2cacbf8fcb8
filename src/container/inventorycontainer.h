#pragma once

#include <QObject>
#include <QtGlobal>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace marok::appearances {
class TObjectAppearanceInstance;
}

namespace marok::container {

// The protocol's inventory positions, head (1) to store inbox (11), that hold carried objects.
const std::set<int>& inventoryPositionsWithStoreInbox();
// The positions worn on the body, head (1) to hip (10).
const std::set<int>& inventoryBodyPositions();

// One sine wave of the light map's flicker sum.
struct TLightFlickerWave
{
    qint64 periodMs;
    float firstPositionWeight;
    float secondPositionWeight;
    float amplitude;
};

const std::array<TLightFlickerWave, 3>& lightFlickerWaves();

// An object type as the equipment test asks for it; the tier matters for upgradeable types only.
struct TObjectKey
{
    quint16 typeId = 0;
    std::optional<quint8> tier;
};

// The objects the player wears and carries in the inventory slots, and the tutorial markers
// on those slots.
class TInventoryContainer : public QObject
{
    Q_OBJECT

public:
    explicit TInventoryContainer(QObject* pParent = nullptr);
    ~TInventoryContainer() override;

    using TObjectPtr = std::shared_ptr<marok::appearances::TObjectAppearanceInstance>;

    // Positions outside the carried ones are ignored.
    virtual void setObject(int position, const TObjectPtr& pObject);
    virtual TObjectPtr getObject(int position) const;
    virtual bool isValidPosition(int position) const;
    // The objects of the type over every carried position: a stack counts its size, any other
    // object one.
    virtual quint32 countObjects(quint16 typeId) const;
    // Whether an object of the key's type lies on a body position; for an upgradeable type
    // only an object of the key's tier counts, and a key without tier matches none.
    virtual bool hasEquipped(const TObjectKey& key) const;
    virtual void setTutorialMarker(quint32 markerId, int position);
    virtual quint32 getTutorialMarker(int position) const;
    virtual void removeAllTutorialMarkers();

Q_SIGNALS:
    void inventoryChanged();

private:
    std::map<int, TObjectPtr> m_objects;
    std::map<int, quint32> m_tutorialMarkers;
};

}  // namespace marok::container
