/*
 * Adds the number of free slots to the inherited counts, with its own change signal, so either can
 * change without announcing the other.
 */
#include "container/stashstorage.h"

namespace marok::container {

TStashStorage::TStashStorage(QObject* pParent)
    : TObjectCountStorage(pParent)
{
}

TStashStorage::~TStashStorage() = default;

void TStashStorage::setRemainingDepotStashSlots(qint16 remainingSlots)
{
    if (m_remainingDepotStashSlots == remainingSlots)
        return;
    m_remainingDepotStashSlots = remainingSlots;
    Q_EMIT remainingDepotStashSlotsChanged();
}

}  // namespace marok::container
