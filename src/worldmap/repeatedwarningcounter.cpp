#include "worldmap/repeatedwarningcounter.h"

namespace marok::worldmap {

bool TRepeatedWarningCounter::countOccurrence(quint32 key)
{
    TRecentKey& recent = m_recentKeys[key % RECENT_KEYS];
    if (recent.pCount && recent.key == key) {
        ++*recent.pCount;
        return false;
    }
    quint64& count = m_occurrences[key];
    recent = {key, &count};
    return ++count == 1;
}

quint64 TRepeatedWarningCounter::getOccurrences(quint32 key) const
{
    const auto found = m_occurrences.find(key);
    return found == m_occurrences.end() ? 0 : found->second;
}

}  // namespace marok::worldmap
