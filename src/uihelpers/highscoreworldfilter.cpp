#include "uihelpers/highscoreworldfilter.h"

namespace marok::shared {

std::vector<THighscoreWorldTypeEntry> highscoreWorldTypeFilterEntries()
{
    return {{0, qtTrId("highscores_world_pvp_open")},
            {1, qtTrId("highscores_world_pvp_optional")},
            {2, qtTrId("highscores_world_pvp_hardcore")},
            {3, qtTrId("highscores_world_pvp_retro_open")},
            {4, qtTrId("highscores_world_pvp_retro_hardcore")}};
}

}  // namespace marok::shared
