/*
 * Decides whether an object type, at a given tier, satisfies the user's filter choices. accepts()
 * joins the conditions with AND and leaves most of them to small helpers, which pass the object
 * when their selection sets no limit. Missing data does not mean the same everywhere: a type
 * without market data passes the level and vocation checks, while one without a clothing slot or
 * NPC trade data fails a condition that asks for it. The filter holds only the choices, so the
 * player is handed in on each call.
 */
#include "gamewindow/itemlists/appearancetypefilter.h"

#include "appearances/appearancemarketdata.h"
#include "appearances/appearancetype.h"
#include "game/playerdata.h"

#include <algorithm>

namespace marok::gamewindow {

namespace {

// The clothing slots of weapons held in one hand and of those that take both.
constexpr quint16 appearanceTypeFilterOneHandSlot = 6;
constexpr quint16 appearanceTypeFilterTwoHandSlot = 0;
// The pickers' entry that stands for every weapon category at once.
constexpr int appearanceTypeFilterAllWeaponsCategory = 29;

bool appearanceTypeFilterPassesLevel(const appearances::TAppearanceType& type, const game::TPlayerData& player)
{
    // The minimum is inclusive: with a minimum level of 50, a player of level 49 fails and one of
    // level 50 passes.
    const auto pMarket = type.getMarketProperties();
    return !pMarket || pMarket->m_minimumLevel <= player.getLevel();
}

bool appearanceTypeFilterPassesVocation(const appearances::TAppearanceType& type, const game::TPlayerData& player)
{
    const auto pMarket = type.getMarketProperties();
    // The list names the vocations that are let in, not those shut out, so an empty list means no
    // restriction and has to be caught before the search, which would find nothing in it.
    if (!pMarket || pMarket->m_restrictedVocations.empty())
        return true;
    const auto& vocations = pMarket->m_restrictedVocations;
    return std::find(vocations.begin(), vocations.end(), player.getVocation()) != vocations.end();
}

bool appearanceTypeFilterPassesClassification(const appearances::TObjectFilterSelection& selection,
                                              const std::optional<quint8>& classification)
{
    // A missing classification differs from a classification of 0: the first passes only
    // OBJECT_FILTER_CLASS_NONE, the second only a selected value of 0. With 2 selected, a type
    // classified 2 passes, while 3 or none fails.
    switch (selection.m_kind) {
    case appearances::OBJECT_FILTER_CLASS_NONE:
        return !classification;
    case appearances::OBJECT_FILTER_VALUE:
        return classification && int(*classification) == selection.m_value;
    default:
        return true;
    }
}

bool appearanceTypeFilterPassesTier(const appearances::TObjectFilterSelection& selection,
                                    const std::optional<quint8>& tier)
{
    if (selection.m_kind != appearances::OBJECT_FILTER_VALUE)
        return true;
    // Unlike the classification, a missing tier counts as tier 0: a selected 0 lets rows without a
    // tier through, a selected 3 does not.
    return tier ? int(*tier) == selection.m_value : selection.m_value <= 0;
}

// Only an NPC who pays for the object counts: one that merely sells it is no buyer.
bool appearanceTypeFilterPassesNpc(const appearances::TObjectFilterSelection& selection,
                                   const appearances::TAppearanceType& type)
{
    if (selection.m_kind != appearances::OBJECT_FILTER_VALUE)
        return true;
    if (!type.m_pNpcTradeData)
        return false;
    const auto& offers = *type.m_pNpcTradeData;
    // One matching offer is enough. The name must match exactly, including case, and an empty
    // offer list fails.
    return std::any_of(offers.begin(), offers.end(), [&selection](const appearances::TNpcTradeData& offer) {
        return offer.m_buyPrice > 0 && offer.m_npcName == selection.m_text;
    });
}

}  // namespace

TObjectCategoryFilter::TObjectCategoryFilter(bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons,
                                             bool onlyTwoHandWeapons, const TObjectFilterSelection& classification,
                                             const TObjectFilterSelection& tier)
    : TObjectCategoryFilter(filterByLevel, filterByVocation, onlyOneHandWeapons, onlyTwoHandWeapons, classification,
                            tier, TObjectFilterSelection())
{
}

TObjectCategoryFilter::TObjectCategoryFilter(bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons,
                                             bool onlyTwoHandWeapons, const TObjectFilterSelection& classification,
                                             const TObjectFilterSelection& tier, const TObjectFilterSelection& npc)
    : m_filterByLevel(filterByLevel)
    , m_filterByVocation(filterByVocation)
    , m_onlyOneHandWeapons(onlyOneHandWeapons)
    , m_onlyTwoHandWeapons(onlyTwoHandWeapons)
    , m_classification(classification)
    , m_tier(tier)
    , m_npc(npc)
{
}

bool TObjectCategoryFilter::operator==(const TObjectCategoryFilter& other) const
{
    // Compares each field. The list proxy refilters only when this reports a difference, so a
    // field added to the struct but left out here would change without the rows following.
    return m_filterByLevel == other.m_filterByLevel && m_filterByVocation == other.m_filterByVocation
        && m_onlyOneHandWeapons == other.m_onlyOneHandWeapons && m_onlyTwoHandWeapons == other.m_onlyTwoHandWeapons
        && m_classification == other.m_classification && m_tier == other.m_tier && m_npc == other.m_npc;
}

bool TObjectCategoryFilter::accepts(const appearances::TAppearanceType& type, std::optional<quint8> tier,
                                    const game::TPlayerData* pPlayerData) const
{
    if (pPlayerData && m_filterByLevel && !appearanceTypeFilterPassesLevel(type, *pPlayerData))
        return false;
    if (pPlayerData && m_filterByVocation && !appearanceTypeFilterPassesVocation(type, *pPlayerData))
        return false;
    // 0xFFFF stands in for a missing slot because 0 is itself the two-hand slot: with 0 as the
    // fallback, every type without a slot would pass as a two-handed weapon. With both flags set
    // nothing passes, as one slot cannot be 6 and 0 at once.
    if (m_onlyOneHandWeapons && type.m_clothesSlot.value_or(0xFFFF) != appearanceTypeFilterOneHandSlot)
        return false;
    if (m_onlyTwoHandWeapons && type.m_clothesSlot.value_or(0xFFFF) != appearanceTypeFilterTwoHandSlot)
        return false;
    return appearanceTypeFilterPassesClassification(m_classification, type.m_upgradeClassification)
        && appearanceTypeFilterPassesTier(m_tier, tier) && appearanceTypeFilterPassesNpc(m_npc, type);
}

bool isWeaponCategory(int objectCategory)
{
    // Relies on the weapon categories being numbered without gaps from ammunition to wands and
    // rods; the combined entry 29 lies outside that range and needs its own test.
    return (objectCategory >= appearances::CATEGORY_AMMUNITION && objectCategory <= appearances::CATEGORY_WANDS_RODS)
        || objectCategory == appearanceTypeFilterAllWeaponsCategory;
}

}  // namespace marok::gamewindow
