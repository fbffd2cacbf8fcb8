#pragma once

#include <QtGlobal>

#include <unordered_map>

namespace marok::worldmap {

// Tells which occurrence of a warning is the first for its key, so that a warning the server
// can repeat on every field is logged once and the rest only counted.
class TRepeatedWarningCounter
{
public:
    // True for the first occurrence of the key.
    bool countOccurrence(quint32 key);
    // How often the key occurred, the first time included; 0 for a key never seen.
    quint64 getOccurrences(quint32 key) const;
    // The keys seen, each with its occurrences.
    const std::unordered_map<quint32, quint64>& getAllOccurrences() const { return m_occurrences; }

private:
    std::unordered_map<quint32, quint64> m_occurrences;
};

}  // namespace marok::worldmap
