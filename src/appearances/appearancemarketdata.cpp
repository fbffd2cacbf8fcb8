/*
 * Compares two NPC currencies by value, reading a missing one as object type 0, so the two count
 * as equal.
 */
#include "appearances/appearancemarketdata.h"

namespace marok::appearances {

bool isSameNpcCurrency(const TNpcCurrency& first, const TNpcCurrency& second)
{
    const TNpcCurrencyValue left = first.value_or(TNpcCurrencyValue(quint16(0)));
    const TNpcCurrencyValue right = second.value_or(TNpcCurrencyValue(quint16(0)));
    return left == right;
}

}  // namespace marok::appearances
