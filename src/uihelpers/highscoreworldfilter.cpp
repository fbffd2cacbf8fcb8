/*
 * Builds both filter lists anew on a call, so the names come from the translation installed at
 * that moment; a list fetched earlier keeps its old texts.
 */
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

std::vector<THighscoreProtectionCategoryEntry> highscoreProtectionCategoryFilterEntries()
{
    // Any needs a number of its own, -1, because 0 is already a real category.
    return {{-1, qtTrId("highscores_protection_category_any")},
            {0, qtTrId("highscores_protection_category_0")},
            {1, qtTrId("highscores_protection_category_1")},
            {2, qtTrId("highscores_protection_category_2")}};
}

}  // namespace marok::shared
