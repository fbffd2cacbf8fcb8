// The client bodies of one feature group: Stash, depot search and quick loot; NPC and player trade; friends, analysers, team finder, skill wheel, houses and reports.
#include "protocol/clientbodywritergroups.h"

namespace marok::protocol {

TClientBodyWriterEntries stashTradeAndSocialClientBodyWriters()
{
    return {};
}

}  // namespace marok::protocol
