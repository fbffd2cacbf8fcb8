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

// The objects the player wears and carries in the inventory slots.
class TInventoryContainer : public QObject
{
    Q_OBJECT

public:
    explicit TInventoryContainer(QObject* pParent = nullptr);
    ~TInventoryContainer() override;

    using TObjectPtr = std::shared_ptr<marok::appearances::TObjectAppearanceInstance>;

    // Positions outside the carried ones are ignored.
    virtual void setObjectAt(int position, const TObjectPtr& pObject);
    virtual TObjectPtr getObjectAt(int position) const;
    // Whether an object of the type lies on one of the body positions. The objects do not carry
    // their upgrade tier yet, so a tier asked for matches every tier of the type.
    virtual bool isObjectTypeWorn(quint16 typeId, std::optional<quint8> tier) const;
    virtual void setTutorialMarker(qint32 markerId, int position);
    virtual qint32 getTutorialMarker(int position) const;
    virtual void removeAllTutorialMarkers();

Q_SIGNALS:
    void inventoryChanged();

private:
    std::map<int, TObjectPtr> m_objects;
    std::map<int, qint32> m_tutorialMarkers;
};

}  // namespace marok::container
