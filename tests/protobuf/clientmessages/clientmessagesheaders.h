#pragma once

// Every generated header of the client message bodies, for the tests that walk them all.

#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_creatures_party.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "protobuf/protocol/gameclient_prey_rewards_forge.pb.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameclient_stash_loot.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameclient_tournament_highscores.pb.h"
#include "protobuf/protocol/gameclient_trade.pb.h"
