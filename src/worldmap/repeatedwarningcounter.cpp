#include "worldmap/repeatedwarningcounter.h"

namespace marok::worldmap {

bool TRepeatedWarningCounter::countOccurrence(quint32 key)
{
    return ++m_occurrences[key] == 1;
}

quint64 TRepeatedWarningCounter::getOccurrences(quint32 key) const
{
    const auto found = m_occurrences.find(key);
    return found == m_occurrences.end() ? 0 : found->second;
}

}  // namespace marok::worldmap
