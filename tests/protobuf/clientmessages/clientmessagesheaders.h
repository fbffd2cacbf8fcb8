#pragma once

// Every generated header of the client message bodies, for the tests that walk them all.

#include "protocol/envelopes.pb.h"
#include "protocol/gameclient_chat.pb.h"
#include "protocol/gameclient_creatures_party.pb.h"
#include "protocol/gameclient_cyclopedia.pb.h"
#include "protocol/gameclient_features.pb.h"
#include "protocol/gameclient_login.pb.h"
#include "protocol/gameclient_market.pb.h"
#include "protocol/gameclient_movement.pb.h"
#include "protocol/gameclient_objects.pb.h"
#include "protocol/gameclient_outfits_contacts.pb.h"
#include "protocol/gameclient_prey_rewards_forge.pb.h"
#include "protocol/gameclient_reports_requests.pb.h"
#include "protocol/gameclient_stash_loot.pb.h"
#include "protocol/gameclient_store.pb.h"
#include "protocol/gameclient_tournament_highscores.pb.h"
#include "protocol/gameclient_trade.pb.h"
