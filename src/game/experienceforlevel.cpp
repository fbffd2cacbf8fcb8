#include "game/experienceforlevel.h"

namespace marok::game {

qint64 remainingExperienceForLevel(quint16 level, qint64 experience)
{
    const qint64 l = level;
    // The division comes before the multiplication, as the server counts.
    const qint64 needed = 100 * ((((l - 6) * l + 17) * l - 12) / 6);
    return needed > experience ? needed - experience : 0;
}

}  // namespace marok::game
