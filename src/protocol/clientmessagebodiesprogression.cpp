// The client bodies of one feature group: Prey, daily reward, forge, imbuing, exiva options, tournament, highscores, quest log, outfits, inspection, contacts, reports, dialogs, news and object requests.
#include "protocol/clientbodywritergroups.h"

namespace marok::protocol {

TClientBodyWriterEntries progressionAndRequestClientBodyWriters()
{
    return {};
}

}  // namespace marok::protocol
