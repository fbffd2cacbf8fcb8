/*
 * Offers the conversions between protocol and client enumeration numbers both as tables and as
 * functions. Apart from the connection type and the flag, they work on plain int, so the compiler
 * cannot notice a value given to the wrong table or in the wrong direction. A refused value ends
 * in an exception and not in a special result, so a caller must be ready for one wherever the
 * number comes from input.
 */
#pragma once

#include "network/connectiontypes.h"

#include <QtGlobal>

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace marok::protocol {

// A two-way table of (protocol value, client value) pairs; a lookup that finds no pair throws
// std::runtime_error "unhandled enum value". Built once before main and only read afterwards.
class TEnumBimap
{
public:
    // Brace initialisation prefers this constructor, which lets a table be written as a plain list
    // of pairs, protocol value first.
    TEnumBimap(std::initializer_list<std::pair<int, int>> pairs);
    // Explicit, so that a vector of pairs does not silently turn into a table when passed as an
    // argument.
    explicit TEnumBimap(const std::vector<std::pair<int, int>>& pairs);

    // Every value from first to last mapped to itself.
    static TEnumBimap identity(int first, int last);

    // Leaves the table unchanged even when the lookup fails, since an unknown value is never
    // added.
    int toClient(int protocolValue) const;
    int toProtocol(int clientValue) const;

private:
    // Keyed by the protocol value.
    std::map<int, int> m_forward;
    // Keyed by the client value and filled from the same pairs, so that the way back is a search
    // by key too. If two protocol values share a client value, the later pair wins here.
    std::map<int, int> m_reverse;
};

// Tables whose pairs are not all equal or that carry values outside the protocol enumeration.
extern const TEnumBimap outfitDialogModeConversion;
// The extern matters: a const object at namespace scope would otherwise be local to its source
// file, and the definitions get their external linkage from these declarations.
extern const TEnumBimap monsterAttackRangeConversion;
extern const TEnumBimap lootDropConversion;
extern const TEnumBimap vocationFilterConversion;
// Has gaps, so being between the smallest and the largest number is not enough to be accepted.
extern const TEnumBimap sessionEndInformationConversion;
extern const TEnumBimap resourceTypeConversion;
extern const TEnumBimap depotSearchRetrieveSourceConversion;
extern const TEnumBimap creatureSexConversion;

// Identity tables over the values the client knows.
extern const TEnumBimap playerIconConversion;
extern const TEnumBimap creatureIconConversion;
extern const TEnumBimap friendGroupConversion;
extern const TEnumBimap outfitTypeConversion;
extern const TEnumBimap getOutfitConversion;
extern const TEnumBimap monsterDifficultyConversion;
extern const TEnumBimap monsterRarityConversion;
extern const TEnumBimap monsterUnlockConversion;
extern const TEnumBimap lootRarityConversion;
extern const TEnumBimap monsterBonusTypeConversion;
extern const TEnumBimap damageTypeConversion;
extern const TEnumBimap characterInfoDataConversion;
extern const TEnumBimap characterInfoErrorConversion;
extern const TEnumBimap outfitSourceConversion;
extern const TEnumBimap viewpointTypeConversion;
extern const TEnumBimap exploreGradeConversion;
extern const TEnumBimap storeOpenTypeConversion;
extern const TEnumBimap storeCategoryDeeplinkConversion;
extern const TEnumBimap storeOfferDeeplinkConversion;
extern const TEnumBimap storeVisualisationTypeConversion;
extern const TEnumBimap storeSortOrderConversion;
extern const TEnumBimap storeOpenOption8Conversion;
extern const TEnumBimap storeTryOnConversion;
extern const TEnumBimap transactionTypeConversion;
extern const TEnumBimap transactionCurrencyConversion;
extern const TEnumBimap lootListTypeConversion;
// Filled from the network layer's enumerators instead of a number range, so its two sides need not
// be equal.
extern const TEnumBimap connectionTypeConversion;
extern const TEnumBimap highscoresResultConversion;
extern const TEnumBimap highscoresValueTypeConversion;
extern const TEnumBimap tournamentMovementConversion;
extern const TEnumBimap tournamentLeaderboardConversion;
extern const TEnumBimap tournamentTicketStateConversion;
extern const TEnumBimap tournamentTicketActionConversion;
extern const TEnumBimap tournamentPhaseConversion;
extern const TEnumBimap tournamentPlaytimeConversion;
extern const TEnumBimap characterTradeDataTypeConversion;
extern const TEnumBimap characterTradeHighlightCategoryConversion;
extern const TEnumBimap spellModificationConversion;
extern const TEnumBimap ruleViolationConversion;
extern const TEnumBimap fusionBonusConversion;
extern const TEnumBimap bossRarityConversion;
extern const TEnumBimap bossUnlockGradeConversion;
extern const TEnumBimap soundEffectTypeConversion;
extern const TEnumBimap soundSourceConversion;
extern const TEnumBimap clientTypeConversion;

// Switch conversions: the accepted values pass unchanged, anything else throws.
int convertInventorySlot(int value);
int convertVocation(int value);
// Looks at the low byte only, so numbers that differ by 256 give the same result.
int convertVocationToProtocol(int value);
// The exception text names the refused number, which the fixed texts of the inventory slot and
// vocation checks do not.
int convertChatmessageMode(int value);
int convertChatmessageModeToProtocol(int value);
int convertBuddyStatus(int value);
int convertPreyBonusType(int value);
bool protocolFlagEnumToBool(int value);
// Takes a single flag; a combination such as 3 throws, so a mask has to be split into its bits
// first.
int convertBlessingFlag(int value);
int convertWorldType(int value);
int convertObjectCategoryToProtocol(int value);
int convertStoreCurrency(int value);

// Table lookups as functions.
int convertFriendGroup(int value);
// The client-to-protocol counterpart of convertFriendGroup.
int convertFriendSystemEnum(int value);
int convertOutfitType(int value);
int convertOutfitDialogMode(int value);
int convertMonsterDifficulty(int value);
int convertMonsterRarity(int value);
int convertMonsterUnlock(int value);
int convertDamageType(int value);
int convertCyclopediaCharacterInfoType(int value);
// Accepts -1 in addition to the 0 to 4 that convertVocation allows, so the two are not
// interchangeable.
int convertVocationFilter(int value);
int convertTournamentRuleEnum(int value);
int convertBossRarity(int value);
int convertStoreSortOrder(int value);
int convertStoreSortOrderToProtocol(int value);
int convertStoreOpenOption8(int value);

// The protocol's CONNECTION_TYPE and the network layer's connection type.
marok::network::EConnectionType convertConnectionType(int protocolValue);
// Throws for an enumerator that has no pair in the table, so a new connection type needs an entry
// there before it is used.
int convertConnectionTypeToProtocol(marok::network::EConnectionType connectionType);

}  // namespace marok::protocol
