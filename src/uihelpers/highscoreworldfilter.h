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

}  // namespace marok::shared
