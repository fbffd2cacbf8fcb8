/*
 * Maps numeric vocations and world kinds to translated names, looking the text up at each call, so
 * the result follows the translation installed at that time.
 */
#include "shared/text/gametermtext.h"

#include <iterator>

namespace marok::uihelpers {

QString vocationName(quint8 vocation, bool promoted)
{
    switch (vocation) {
    case 1:
        return promoted ? qtTrId("knight_promoted") : qtTrId("knight");
    case 2:
        return promoted ? qtTrId("paladin_promoted") : qtTrId("paladin");
    case 3:
        return promoted ? qtTrId("sorcerer_promoted") : qtTrId("sorcerer");
    case 4:
        return promoted ? qtTrId("druid_promoted") : qtTrId("druid");
    // Promotion makes no difference here: 0 and anything above 4 give the same text.
    default:
        return qtTrId("none");
    }
}

QString worldPvpTypeName(unsigned int type)
{
    static const char* const WORLD_PVP_TYPE_IDS[] = {"world_pvp_open", "world_pvp_optional", "world_pvp_hardcore",
                                                     "world_pvp_retro_open", "world_pvp_retro_hardcore"};
    // The type is unsigned, so this one comparison covers every value outside the table; 4 is the
    // last valid index.
    if (type >= std::size(WORLD_PVP_TYPE_IDS))
        return qtTrId("dummy_unknown");
    return qtTrId(WORLD_PVP_TYPE_IDS[type]);
}

}  // namespace marok::uihelpers
