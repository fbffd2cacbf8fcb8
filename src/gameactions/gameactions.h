#pragma once

// Every game action of this component, for the few places that need them all (the test of the id
// table). Everything else includes the areas it uses, so that a change to one area rebuilds only
// the users of that area. Actions that carry a value of a component above this one (chat channel
// identifiers, minimap markers, sprite identifiers, store parameters, VIP records) are declared
// beside that value, in the same namespace.

#include "gameactions/chatactions.h"
#include "gameactions/clipboardactions.h"
#include "gameactions/combatactions.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/creatureactions.h"
#include "gameactions/cyclopediaactions.h"
#include "gameactions/dialogactions.h"
#include "gameactions/gameaction.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/lootactions.h"
#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "gameactions/movementactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/optionsactions.h"
#include "gameactions/outfitactions.h"
#include "gameactions/reportactions.h"
#include "gameactions/sessionactions.h"
#include "gameactions/socialactions.h"
#include "gameactions/stashactions.h"
#include "gameactions/tutorialactions.h"
#include "gameactions/websiteactions.h"
