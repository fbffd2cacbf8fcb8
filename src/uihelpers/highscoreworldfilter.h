#pragma once

#include <QString>

#include <vector>

namespace marok::shared {

struct THighscoreWorldTypeEntry
{
    int m_worldType = 0;
    QString m_name;
};

// The selectable PvP world types 0 to 4 with their translated names, in that order.
std::vector<THighscoreWorldTypeEntry> highscoreWorldTypeFilterEntries();

struct THighscoreProtectionCategoryEntry
{
    // As the server numbers a world's protection category; -1 is any.
    int m_value = -1;
    QString m_name;
};

// The protection categories -1 (any), 0, 1 and 2 with their translated names, in that order.
std::vector<THighscoreProtectionCategoryEntry> highscoreProtectionCategoryFilterEntries();

}  // namespace marok::shared
