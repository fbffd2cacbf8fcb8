#pragma once

#include "store/storerecords.h"

#include <QCollator>

namespace marok::store {

// Orders offers newest first (3), most popular first (1) or by name (any other order); ties
// fall through to the name, compared with digits as numbers so that "Pack 2" precedes
// "Pack 10".
class TStoreOfferComparator
{
public:
    // `collator` compares names; it must be in numeric mode and outlive the comparator.
    TStoreOfferComparator(int sortOrder, const QCollator& collator);

    // A collator for names in the default locale, in numeric mode.
    static QCollator createNameCollator();

    bool operator()(const TStoreOfferData& left, const TStoreOfferData& right) const;

private:
    int m_sortOrder;
    const QCollator& m_collator;
};

}  // namespace marok::store
