/*
 * Records values outside their enumeration: the first as text, the later ones as a count.
 */
#include "protocol/checkedenum.h"

#include <limits>

namespace marok::protocol {

void TEnumerationGuard::noteValueOutsideEnumeration(const char* fieldName, qint64 value)
{
    // The empty text marks that nothing is noted yet; the count stops at its maximum instead of
    // overflowing.
    if (m_problem.isEmpty())
        m_problem = QStringLiteral("value %1 of %2 outside its enumeration").arg(value).arg(QLatin1String(fieldName));
    else if (m_furtherProblems < std::numeric_limits<int>::max())
        ++m_furtherProblems;
}

}  // namespace marok::protocol
