/*
 * Stores the player's objects and tutorial markers by inventory position, and answers questions
 * about them by walking one of two fixed position sets. The wider set bounds what setObject
 * accepts and what countObjects sums; the narrower one limits hasEquipped to the body. Changes to
 * objects or markers are announced by the same inventoryChanged signal, which does not say what
 * changed, so receivers read the state again.
 */
#include "container/inventorycontainer.h"

#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/objectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "protobuf/protocol/shared_objects.pb.h"

namespace marok::container {

namespace {

namespace protocol = marok::protobuf::protocol;

// Both ends are included: 1 to 11 gives eleven positions. A first position above the last gives an
// empty set.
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
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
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
    // The periods are 31, 43 and 67 times 500 ms. These factors share no divisor, so the three
    // waves together repeat only after 31 * 43 * 67 * 500 ms, about 12.4 hours, and the flicker
    // shows no short cycle. The amplitudes bound the sum to 0.25 + 0.5 + 1.0 = 1.75 either way.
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

void TInventoryContainer::setObject(int position, const TObjectPtr& pObject)
{
    if (!isValidPosition(position))
        return;
    // The lookup adds a null entry for a position not used before. Null stands for an empty
    // position, so clearing one that is already empty counts as no change and sends no signal.
    TObjectPtr& pStored = m_objects[position];
    if (pStored == pObject)
        return;
    pStored = pObject;
    Q_EMIT inventoryChanged();
}

TInventoryContainer::TObjectPtr TInventoryContainer::getObject(int position) const
{
    const auto found = m_objects.find(position);
    return found == m_objects.end() ? nullptr : found->second;
}

bool TInventoryContainer::isValidPosition(int position) const
{
    return inventoryPositionsWithStoreInbox().count(position) > 0;
}

quint32 TInventoryContainer::countObjects(quint16 typeId) const
{
    // Summed in 32 bits: stacks of up to 255 each over eleven positions overflow a byte.
    quint32 count = 0;
    for (const int position : inventoryPositionsWithStoreInbox()) {
        const TObjectPtr pObject = getObject(position);
        if (!pObject || pObject->getAppearanceType().m_id != typeId)
            continue;
        const auto* pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pObject.get());
        // The condition takes in both tests before the question mark: a stack of 100 and another
        // of 25 add up to 125, while an object that is not a stack adds 1.
        count += pObject->getAppearanceType().m_cumulative && pStack ? pStack->getCount() : 1;
    }
    return count;
}

bool TInventoryContainer::hasEquipped(const TObjectKey& key) const
{
    for (const int position : inventoryBodyPositions()) {
        const TObjectPtr pObject = getObject(position);
        if (!pObject || pObject->getAppearanceType().m_id != key.typeId)
            continue;
        // For a type without upgrade classification the type alone decides, and a tier in the key
        // is ignored.
        if (!pObject->getAppearanceType().m_upgradeClassification)
            return true;
        const auto* pUpgradeable = dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(
            pObject.get());
        // An object that carries no tier of its own is treated as tier 0, so a key with tier 0
        // matches it.
        const quint8 tier = pUpgradeable ? pUpgradeable->getTier() : 0;
        return key.tier && *key.tier == tier;
    }
    return false;
}

// Unlike setObject, this takes any position and signals even when the marker stays the same. A
// second marker on a position replaces the first.
void TInventoryContainer::setTutorialMarker(quint32 markerId, int position)
{
    m_tutorialMarkers[position] = markerId;
    Q_EMIT inventoryChanged();
}

quint32 TInventoryContainer::getTutorialMarker(int position) const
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
