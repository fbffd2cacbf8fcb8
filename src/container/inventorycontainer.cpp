#include "container/inventorycontainer.h"

#include "appearances/objectappearanceinstance.h"
#include "protobuf/protocol/shared_objects.pb.h"

namespace marok::container {

namespace {

namespace protocol = marok::protobuf::protocol;

std::set<int> positionRange(int first, int last)
{
    std::set<int> positions;
    for (int position = first; position <= last; ++position)
        positions.insert(position);
    return positions;
}

}  // namespace

const std::set<int>& inventoryPositionsWithStoreInbox()
{
    static const std::set<int> POSITIONS = positionRange(protocol::INVENTORY_POSITION_HEAD,
                                                         protocol::INVENTORY_POSITION_STORE_INBOX);
    return POSITIONS;
}

const std::set<int>& inventoryBodyPositions()
{
    static const std::set<int> POSITIONS = positionRange(protocol::INVENTORY_POSITION_HEAD,
                                                         protocol::INVENTORY_POSITION_HIP);
    return POSITIONS;
}

const std::array<TLightFlickerWave, 3>& lightFlickerWaves()
{
    static const std::array<TLightFlickerWave, 3> WAVES = {{
        {15500, 0.5f, 1.0f, 0.25f},
        {21500, 0.25f, -0.25f, 0.5f},
        {33500, 0.125f, 0.25f, 1.0f},
    }};
    return WAVES;
}

TInventoryContainer::TInventoryContainer(QObject* pParent)
    : QObject(pParent)
{
}

TInventoryContainer::~TInventoryContainer() = default;

void TInventoryContainer::setObjectAt(int position, const TObjectPtr& pObject)
{
    if (inventoryPositionsWithStoreInbox().count(position) == 0)
        return;
    TObjectPtr& pStored = m_objects[position];
    if (pStored == pObject)
        return;
    pStored = pObject;
    Q_EMIT inventoryChanged();
}

TInventoryContainer::TObjectPtr TInventoryContainer::getObjectAt(int position) const
{
    const auto found = m_objects.find(position);
    return found == m_objects.end() ? nullptr : found->second;
}

bool TInventoryContainer::isObjectTypeWorn(quint16 typeId, std::optional<quint8> tier) const
{
    Q_UNUSED(tier);
    for (const int position : inventoryBodyPositions()) {
        const TObjectPtr pObject = getObjectAt(position);
        if (pObject && pObject->getAppearanceType().m_id == typeId)
            return true;
    }
    return false;
}

void TInventoryContainer::setTutorialMarker(qint32 markerId, int position)
{
    m_tutorialMarkers[position] = markerId;
    Q_EMIT inventoryChanged();
}

qint32 TInventoryContainer::getTutorialMarker(int position) const
{
    const auto found = m_tutorialMarkers.find(position);
    return found == m_tutorialMarkers.end() ? 0 : found->second;
}

void TInventoryContainer::removeAllTutorialMarkers()
{
    m_tutorialMarkers.clear();
    Q_EMIT inventoryChanged();
}

}  // namespace marok::container
