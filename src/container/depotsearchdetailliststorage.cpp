/*
 * Holds the result of one depot search and replaces it as a whole, either with new details or with
 * nothing. Each replacement ends in a single detailListChanged, sent once all fields agree with
 * each other. The counts by tier sit in a shared storage that is refilled in place, so whoever
 * holds it keeps seeing the current result.
 */
#include "container/depotsearchdetailliststorage.h"

#include "appearances/objectappearanceinstance.h"

namespace marok::container {

// Tier 2 packs to 1 | 512 = 513. A present tier 0 packs to 1, which keeps it apart from no tier,
// packed as 0.
quint16 packOptionalTier(std::optional<quint8> tier)
{
    return tier ? static_cast<quint16>(1 | (*tier << 8)) : 0;
}

std::optional<quint8> unpackOptionalTier(quint16 packedTier)
{
    // Any low byte other than 0 counts as present; 513 has low byte 1 and gives 513 >> 8 = 2.
    if ((packedTier & 0xFF) == 0)
        return std::nullopt;
    return static_cast<quint8>(packedTier >> 8);
}

TDepotSearchDetailListStorage::TDepotSearchDetailListStorage(QObject* pParent)
    : QObject(pParent)
    , m_pObjectCounts(std::make_shared<TObjectCountStorage>())
{
}

TDepotSearchDetailListStorage::~TDepotSearchDetailListStorage() = default;

void TDepotSearchDetailListStorage::clear()
{
    m_objectTypeId = 0;
    m_tier = 0;
    m_depotObjects.clear();
    m_depotCount = 0;
    m_inboxObjects.clear();
    m_inboxCount = 0;
    m_pObjectCounts->clear();
    Q_EMIT detailListChanged();
}

void TDepotSearchDetailListStorage::setDetails(const quint16& objectTypeId, quint16 tier,
                                               const std::vector<TObjectPtr>& depotObjects, const quint32& depotCount,
                                               const std::vector<TObjectPtr>& inboxObjects, const quint32& inboxCount,
                                               const TObjectCountStorage::TObjectCounts& counts)
{
    m_objectTypeId = objectTypeId;
    m_tier = tier;
    m_depotObjects = depotObjects;
    // The totals are taken as given, not derived from the lengths of the object lists.
    m_depotCount = depotCount;
    m_inboxObjects = inboxObjects;
    m_inboxCount = inboxCount;
    m_pObjectCounts->setObjectCounts(counts);
    Q_EMIT detailListChanged();
}

TObjectCountStorage::TObjectCounts TDepotSearchDetailListStorage::getObjectCounts() const
{
    return m_pObjectCounts->getObjectCounts();
}

int TDepotSearchDetailListStorage::getObjectCountEntries() const
{
    return static_cast<int>(m_pObjectCounts->getObjectCounts().size());
}

}  // namespace marok::container
