// The client bodies of one feature group: Store and currency, market, cyclopedia, bestiary and bosstiary.
#include "protocol/clientbodywritergroups.h"

namespace marok::protocol {

TClientBodyWriterEntries storeMarketAndCyclopediaClientBodyWriters()
{
    return {};
}

}  // namespace marok::protocol
