#pragma once

// The body writers of the client messages, one table per feature group, so that every group
// lives in its own source file. `clientBodyWriter` looks a type up in all of them.

#include "protocol/clientbodywriter.h"

#include <google/protobuf/message_lite.h>

#include <utility>
#include <vector>

namespace marok::protocol {

using TClientBodyWriterEntries = std::vector<std::pair<int, TClientBodyWriterFunction>>;

// The body of a client message as its generated class.
template <typename Body>
const Body& clientBodyAs(const google::protobuf::MessageLite& message)
{
    return static_cast<const Body&>(message);
}

// One table row: the body's envelope type (its extension number) and its writer.
template <typename Body>
std::pair<int, TClientBodyWriterFunction> clientBodyEntry(TClientBodyWriterFunction writer)
{
    return {Body::kExtensionFieldNumber, writer};
}

// Login, movement, objects and containers, chat, creatures and party.
TClientBodyWriterEntries coreClientBodyWriters();
// Stash, depot search and quick loot; NPC and player trade; friends, analysers, team finder,
// skill wheel, houses and reports.
TClientBodyWriterEntries stashTradeAndSocialClientBodyWriters();
// Store and currency, market, cyclopedia, bestiary and bosstiary.
TClientBodyWriterEntries storeMarketAndCyclopediaClientBodyWriters();
// Prey, daily reward, forge, imbuing, exiva options, tournament, highscores, quest log,
// outfits, inspection, contacts, reports, dialogs, news and object requests.
TClientBodyWriterEntries progressionAndRequestClientBodyWriters();

}  // namespace marok::protocol
