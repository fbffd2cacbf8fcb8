#include "protocol/checkedenum.h"

namespace marok::protocol {

void TEnumerationGuard::noteValueOutsideEnumeration(const char* fieldName, qint64 value)
{
    if (m_problem.isEmpty())
        m_problem = QStringLiteral("value %1 of %2 outside its enumeration").arg(value).arg(QLatin1String(fieldName));
}

}  // namespace marok::protocol
