#pragma once

#include <QtGlobal>

#include <array>
#include <unordered_map>

namespace marok::worldmap {

// Tells which occurrence of a warning is the first for its key, so that a warning the server
// can repeat on every field is logged once and the rest only counted.
class TRepeatedWarningCounter
{
public:
    TRepeatedWarningCounter() = default;
    // The recent keys point into the own map.
    TRepeatedWarningCounter(const TRepeatedWarningCounter&) = delete;
    TRepeatedWarningCounter& operator=(const TRepeatedWarningCounter&) = delete;

    // True for the first occurrence of the key.
    bool countOccurrence(quint32 key);
    // How often the key occurred, the first time included; 0 for a key never seen.
    quint64 getOccurrences(quint32 key) const;
    // The keys seen, each with its occurrences.
    const std::unordered_map<quint32, quint64>& getAllOccurrences() const { return m_occurrences; }

private:
    // A key repeated field after field is counted without hashing: a few recent keys remember
    // where their count lives (the map's nodes never move).
    struct TRecentKey
    {
        quint32 key = 0;
        quint64* pCount = nullptr;
    };
    static constexpr std::size_t RECENT_KEYS = 64;

    std::unordered_map<quint32, quint64> m_occurrences;
    std::array<TRecentKey, RECENT_KEYS> m_recentKeys{};
};

}  // namespace marok::worldmap
