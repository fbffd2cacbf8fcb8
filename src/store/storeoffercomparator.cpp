/*
 * Gives sorting a strict order over offers: a numeric key decides if the sort order names one and
 * the two values differ, otherwise the names do.
 */
#include "store/storeoffercomparator.h"

#include "store/storestorage.h"

namespace marok::store {

TStoreOfferComparator::TStoreOfferComparator(int sortOrder, const QCollator& collator)
    : m_sortOrder(sortOrder)
    , m_collator(collator)
{
}

QCollator TStoreOfferComparator::createNameCollator()
{
    QCollator collator;
    collator.setNumericMode(true);
    return collator;
}

bool TStoreOfferComparator::operator()(const TStoreOfferData& left, const TStoreOfferData& right) const
{
    if (m_sortOrder == TStoreStorage::SORT_ORDER_NEWEST && left.newness != right.newness)
        return left.newness > right.newness;
    if (m_sortOrder == TStoreStorage::SORT_ORDER_POPULARITY && left.popularity != right.popularity)
        return left.popularity > right.popularity;
    // Equal names give false in both directions, so such offers count as equivalent.
    return m_collator.compare(left.name, right.name) < 0;
}

}  // namespace marok::store
