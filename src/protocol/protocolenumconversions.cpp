/*
 * Translates enumeration numbers between the protocol and the client, and throws for a number
 * outside the accepted set. The tables hold pairs of numbers, and one group of functions fixes
 * both the table and the direction, so a caller cannot mix them up. A second group has no table:
 * it checks a range or a bit pattern and then hands the value back. Nothing here changes after the
 * tables are built, so a result depends on the argument alone.
 */
#include "protocol/protocolenumconversions.h"

#include <QString>

#include <algorithm>
#include <stdexcept>

namespace marok::protocol {

namespace {

// Searches with find because operator[] is not available on a const map, and on a mutable one it
// would insert 0 for an unknown key instead of reporting it.
int lookUp(const std::map<int, int>& table, int value)
{
    const auto found = table.find(value);
    if (found == table.end())
        throw std::runtime_error("unhandled enum value");
    return found->second;
}

bool isBetween(int value, int first, int last)
{
    return value >= first && value <= last;
}

[[noreturn]] void throwNotConverted(const char* pattern, int value)
{
    // The pattern needs a %1 for arg to fill: a chat mode of 60 gives "EChatmessageMode 60
    // couldn't be converted". Being noreturn, the call can end a failed check without a return
    // after it.
    throw std::runtime_error(QString::fromLatin1(pattern).arg(value).toStdString());
}

}  // namespace

// The list is copied into a vector and passed in parentheses, which selects the vector
// constructor, so both ways of building a table share one filling loop.
TEnumBimap::TEnumBimap(std::initializer_list<std::pair<int, int>> pairs)
    : TEnumBimap(std::vector<std::pair<int, int>>(pairs))
{
}

TEnumBimap::TEnumBimap(const std::vector<std::pair<int, int>>& pairs)
{
    for (const auto& [protocolValue, clientValue] : pairs) {
        // Pairs should be unique on both sides for a round trip to work. A later pair overwrites
        // an equal key, but only in the map where the key repeats: {1, 1}, {1, 2} leaves 1 to 2 in
        // the forward map, while the reverse map sends both 1 and 2 to 1.
        m_forward[protocolValue] = clientValue;
        m_reverse[clientValue] = protocolValue;
    }
}

TEnumBimap TEnumBimap::identity(int first, int last)
{
    std::vector<std::pair<int, int>> pairs;
    // Both ends are included, so 0 to 3 gives four pairs. A first above last gives an empty table,
    // whose lookups all throw; last must stay below the largest int because value is incremented
    // past it.
    for (int value = first; value <= last; ++value)
        pairs.emplace_back(value, value);
    return TEnumBimap(pairs);
}

int TEnumBimap::toClient(int protocolValue) const
{
    return lookUp(m_forward, protocolValue);
}

int TEnumBimap::toProtocol(int clientValue) const
{
    return lookUp(m_reverse, clientValue);
}

// The client's dialog modes have one without a protocol value (5); configuring a show-off
// socket is 6 there.
const TEnumBimap outfitDialogModeConversion{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 6}};
// The client orders none, melee, ranged.
const TEnumBimap monsterAttackRangeConversion{{0, 1}, {1, 2}, {2, 0}};
// The client's numbers start at 1 here, so 0 is valid only on the protocol side: toClient(0) gives
// 1, while toProtocol(0) throws.
const TEnumBimap lootDropConversion{{0, 1}, {1, 2}};
// The range starts at -1, so the value must arrive as a signed number; a byte widened without its
// sign would be 255 and throw.
const TEnumBimap vocationFilterConversion = TEnumBimap::identity(-1, 4);
// The numbers between 4 and 99 are left out on purpose of the lookup: 5 or 98 throws instead of
// passing through, which an identity range up to 100 would not do.
const TEnumBimap sessionEndInformationConversion{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {99, 99}, {100, 100}};
const TEnumBimap resourceTypeConversion{{0, 0},   {1, 1},   {2, 2},   {10, 10}, {20, 20}, {21, 21}, {30, 30},
                                        {40, 40}, {50, 50}, {60, 60}, {70, 70}, {71, 71}, {72, 72}};
const TEnumBimap depotSearchRetrieveSourceConversion{{1, 1}, {2, 2}};
const TEnumBimap creatureSexConversion{{1, 1}, {2, 2}};

// These objects are filled by code that runs at start-up. The order of such initialisation between
// source files is not fixed, so a global elsewhere must not look anything up here from its own
// initialiser.
const TEnumBimap playerIconConversion = TEnumBimap::identity(0, 22);
const TEnumBimap creatureIconConversion = TEnumBimap::identity(0, 5);
const TEnumBimap friendGroupConversion = TEnumBimap::identity(0, 3);
const TEnumBimap outfitTypeConversion = TEnumBimap::identity(0, 3);
const TEnumBimap getOutfitConversion = TEnumBimap::identity(0, 3);
const TEnumBimap monsterDifficultyConversion = TEnumBimap::identity(0, 5);
const TEnumBimap monsterRarityConversion = TEnumBimap::identity(0, 3);
const TEnumBimap monsterUnlockConversion = TEnumBimap::identity(0, 4);
const TEnumBimap lootRarityConversion = TEnumBimap::identity(0, 4);
const TEnumBimap monsterBonusTypeConversion = TEnumBimap::identity(0, 2);
const TEnumBimap damageTypeConversion = TEnumBimap::identity(0, 11);
const TEnumBimap characterInfoDataConversion = TEnumBimap::identity(0, 12);
const TEnumBimap characterInfoErrorConversion = TEnumBimap::identity(0, 3);
const TEnumBimap outfitSourceConversion = TEnumBimap::identity(0, 2);
const TEnumBimap viewpointTypeConversion = TEnumBimap::identity(0, 1);
const TEnumBimap exploreGradeConversion = TEnumBimap::identity(0, 3);
const TEnumBimap storeOpenTypeConversion = TEnumBimap::identity(0, 5);
const TEnumBimap storeCategoryDeeplinkConversion = TEnumBimap::identity(0, 7);
const TEnumBimap storeOfferDeeplinkConversion = TEnumBimap::identity(0, 15);
const TEnumBimap storeVisualisationTypeConversion = TEnumBimap::identity(0, 4);
const TEnumBimap storeSortOrderConversion = TEnumBimap::identity(0, 3);
const TEnumBimap storeOpenOption8Conversion = TEnumBimap::identity(0, 3);
const TEnumBimap storeTryOnConversion = TEnumBimap::identity(0, 2);
const TEnumBimap transactionTypeConversion = TEnumBimap::identity(0, 1);
const TEnumBimap transactionCurrencyConversion = TEnumBimap::identity(0, 1);
const TEnumBimap lootListTypeConversion = TEnumBimap::identity(0, 1);
// The client side is taken from the enumerators themselves, so renumbering them in the network
// layer changes this table with them, while the protocol side stays 0 and 1.
const TEnumBimap connectionTypeConversion{{0, static_cast<int>(marok::network::EConnectionType::Protected)},
                                          {1, static_cast<int>(marok::network::EConnectionType::Unprotected)}};
const TEnumBimap highscoresResultConversion = TEnumBimap::identity(0, 2);
const TEnumBimap highscoresValueTypeConversion = TEnumBimap::identity(0, 2);
const TEnumBimap tournamentMovementConversion = TEnumBimap::identity(0, 2);
const TEnumBimap tournamentLeaderboardConversion = TEnumBimap::identity(0, 2);
const TEnumBimap tournamentTicketStateConversion = TEnumBimap::identity(0, 3);
const TEnumBimap tournamentTicketActionConversion = TEnumBimap::identity(0, 2);
const TEnumBimap tournamentPhaseConversion = TEnumBimap::identity(0, 2);
const TEnumBimap tournamentPlaytimeConversion = TEnumBimap::identity(0, 2);
const TEnumBimap characterTradeDataTypeConversion = TEnumBimap::identity(0, 4);
const TEnumBimap characterTradeHighlightCategoryConversion = TEnumBimap::identity(0, 13);
const TEnumBimap spellModificationConversion = TEnumBimap::identity(0, 2);
const TEnumBimap ruleViolationConversion = TEnumBimap::identity(0, 4);
const TEnumBimap fusionBonusConversion = TEnumBimap::identity(0, 8);
const TEnumBimap bossRarityConversion = TEnumBimap::identity(0, 2);
const TEnumBimap bossUnlockGradeConversion = TEnumBimap::identity(0, 3);
const TEnumBimap soundEffectTypeConversion = TEnumBimap::identity(0, 2);
const TEnumBimap soundSourceConversion = TEnumBimap::identity(0, 3);
const TEnumBimap clientTypeConversion = TEnumBimap::identity(0, 7);

int convertInventorySlot(int value)
{
    if (!isBetween(value, 1, 13))
        throw std::runtime_error("unhandled enum value");
    return value;
}

int convertVocation(int value)
{
    if (!isBetween(value, 0, 4))
        throw std::runtime_error("unhandled enum value");
    return value;
}

int convertVocationToProtocol(int value)
{
    // Only the low eight bits are checked and returned: 259 becomes 3 and passes, while -1 becomes
    // 255 and throws.
    return convertVocation(value & 0xFF);
}

int convertChatmessageMode(int value)
{
    if (!isBetween(value, 0, 54))
        throwNotConverted("EChatmessageMode %1 couldn't be converted", value);
    return value;
}

int convertChatmessageModeToProtocol(int value)
{
    // The mask comes before the range check, so 310 is reduced to 54 and accepted. An exception
    // therefore names the masked number, not the one passed in.
    return convertChatmessageMode(value & 0xFF);
}

int convertBuddyStatus(int value)
{
    if (!isBetween(value, 0, 5))
        throwNotConverted("EBuddyStatus %1 couldn't be converted", value);
    return value;
}

int convertPreyBonusType(int value)
{
    // The exception type differs from that of the table lookups: std::invalid_argument is a
    // logic_error, so a handler for std::runtime_error does not catch it. A caller that uses both
    // kinds needs std::exception or two handlers.
    if (!isBetween(value, 0, 3))
        throw std::invalid_argument("Invalid enum value");
    return value;
}

bool protocolFlagEnumToBool(int value)
{
    // Other non-zero numbers are refused rather than read as true, so 2 throws.
    if (!isBetween(value, 0, 1))
        throw std::invalid_argument("Invalid enum value");
    return value == 1;
}

int convertBlessingFlag(int value)
{
    // Accepts exactly one set bit, from 1 up to 256. Subtracting 1 clears the lowest set bit and
    // sets those below it, so 8 & 7 is 0 and passes, while 6 & 5 is 4 and throws. The lower bound
    // is tested first because 0 would pass the bit test.
    if (value < 1 || value > 256 || (value & (value - 1)) != 0)
        throw std::invalid_argument("Invalid enum value");
    return value;
}

int convertWorldType(int value)
{
    if (!isBetween(value, 0, 4))
        throw std::invalid_argument("invalid protocol world type enum value");
    return value;
}

int convertObjectCategoryToProtocol(int value)
{
    // 26 is a hole inside the otherwise continuous range and has to be excluded by itself.
    if (!isBetween(value, 1, 31) || value == 26)
        throwNotConverted("EObjectCategory %1 couldn't be converted", value);
    return value;
}

int convertStoreCurrency(int value)
{
    if (!isBetween(value, 0, 2))
        throwNotConverted("Protobuf EStoreCurrency %1 couldn't be converted", value);
    return value;
}

int convertFriendGroup(int value)
{
    return friendGroupConversion.toClient(value);
}

int convertFriendSystemEnum(int value)
{
    // Reads the same table as convertFriendGroup in the opposite direction. The results agree only
    // while that table stays an identity.
    return friendGroupConversion.toProtocol(value);
}

int convertOutfitType(int value)
{
    return outfitTypeConversion.toClient(value);
}

int convertOutfitDialogMode(int value)
{
    return outfitDialogModeConversion.toClient(value);
}

int convertMonsterDifficulty(int value)
{
    return monsterDifficultyConversion.toClient(value);
}

int convertMonsterRarity(int value)
{
    return monsterRarityConversion.toClient(value);
}

int convertMonsterUnlock(int value)
{
    return monsterUnlockConversion.toClient(value);
}

int convertDamageType(int value)
{
    return damageTypeConversion.toClient(value);
}

int convertCyclopediaCharacterInfoType(int value)
{
    // The argument is a client value, unlike in the neighbouring functions, which take the
    // protocol's number.
    return characterInfoDataConversion.toProtocol(value);
}

int convertVocationFilter(int value)
{
    return vocationFilterConversion.toClient(value);
}

int convertTournamentRuleEnum(int value)
{
    // Depends on the playtime table, so widening that table also widens what is accepted here.
    return tournamentPlaytimeConversion.toClient(value);
}

int convertBossRarity(int value)
{
    return bossRarityConversion.toClient(value);
}

int convertStoreSortOrder(int value)
{
    return storeSortOrderConversion.toClient(value);
}

int convertStoreSortOrderToProtocol(int value)
{
    return storeSortOrderConversion.toProtocol(value);
}

int convertStoreOpenOption8(int value)
{
    return storeOpenOption8Conversion.toClient(value);
}

marok::network::EConnectionType convertConnectionType(int protocolValue)
{
    // The cast can only produce Protected or Unprotected, because the lookup throws before it for
    // a number other than 0 or 1.
    return static_cast<marok::network::EConnectionType>(connectionTypeConversion.toClient(protocolValue));
}

int convertConnectionTypeToProtocol(marok::network::EConnectionType connectionType)
{
    return connectionTypeConversion.toProtocol(static_cast<int>(connectionType));
}

}  // namespace marok::protocol
