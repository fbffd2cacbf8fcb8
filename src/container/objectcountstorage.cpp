/*
 * Keeps a map from type and tier to a count, and signals only when a call really changes its
 * contents.
 */
#include "container/objectcountstorage.h"

namespace marok::container {

TObjectCountStorage::TObjectCountStorage(QObject* pParent)
    : QObject(pParent)
{
}

TObjectCountStorage::~TObjectCountStorage() = default;

void TObjectCountStorage::setObjectCounts(const TObjectCounts& objectCounts)
{
    if (objectCounts == m_objectCounts)
        return;
    m_objectCounts = objectCounts;
    Q_EMIT objectCountsChanged();
}

void TObjectCountStorage::clear()
{
    if (m_objectCounts.empty())
        return;
    m_objectCounts.clear();
    Q_EMIT objectCountsChanged();
}

quint32 TObjectCountStorage::getObjectCount(quint16 typeId, quint8 tier) const
{
    const auto found = m_objectCounts.find(TObjectCountKey{typeId, tier});
    // A type and tier without an entry counts as 0; the lookup never adds an entry.
    return found == m_objectCounts.end() ? 0 : found->second;
}

}  // namespace marok::container
